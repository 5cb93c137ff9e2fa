// The field cipher front: known answers from files the format has always produced.

#include <gtest/gtest.h>

#include "file/UKodowanie.h"

namespace {

TEST(FieldCipher, KnownAnswers)
{
    EXPECT_EQ(EncipherField(""), "vZWLKUH3JnA=");
    EXPECT_EQ(EncipherField("2"), "j5WLKUH3JnE=");
}

} // namespace

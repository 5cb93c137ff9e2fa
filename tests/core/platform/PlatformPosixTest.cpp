// The POSIX side of the platform layer: the XDG settings folder.

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "core/platform/Platform.h"

#include <pwd.h>
#include <unistd.h>

namespace {

// Sets or removes an environment variable for one test and restores it afterwards.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : name_(name)
    {
        if (const char* old = std::getenv(name))
            old_ = old;
        Set(value);
    }
    ~ScopedVariable() { Set(old_ ? old_->c_str() : nullptr); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    void Set(const char* value)
    {
        if (value)
            ::setenv(name_, value, 1);
        else
            ::unsetenv(name_);
    }
    const char* name_;
    std::optional<std::string> old_;
};

TEST(UserConfigFolder, FollowsTheXdgRules)
{
    const passwd* user = ::getpwuid(::getuid());
    ASSERT_TRUE(user && user->pw_dir && *user->pw_dir == '/') << "the test needs a user with a home folder";
    const std::string userHome = std::string(user->pw_dir) + "/.config";
    struct Case {
        const char* configHome;
        const char* home;
        const char* expected;
    };
    const Case cases[] = {
        {"/x/config", "/home/u", "/x/config"},
        {nullptr, "/home/u", "/home/u/.config"},
        {"", "/home/u", "/home/u/.config"},
        {"relative/config", "/home/u", "/home/u/.config"},  // not absolute: ignored
        // No usable $HOME: the user's home folder from the password database, never a
        // folder relative to wherever the program was started.
        {nullptr, nullptr, userHome.c_str()},
        {nullptr, "relative/home", userHome.c_str()},
    };
    for (const Case& c : cases) {
        const ScopedVariable configHome("XDG_CONFIG_HOME", c.configHome);
        const ScopedVariable home("HOME", c.home);
        EXPECT_EQ(platform::UserConfigFolder(), std::filesystem::path(c.expected)) << (c.configHome ? c.configHome : "(unset)");
    }
}

}  // namespace

/*
 * Reseeds the shared Mersenne Twister engine from the clock and draws bounded integers from it.
 */
#include "core/settings/RandomSource.h"

#include <chrono>

void RandomSource::SeedFromClock()
{
    const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
    // Folds the tick count's high 32 bits into its low 32, so both halves affect the seed.
    Seed(static_cast<std::uint32_t>(ticks) ^ static_cast<std::uint32_t>(static_cast<std::uint64_t>(ticks) >> 32));
}

int RandomSource::UniformInt(int low, int high)
{
    // A new distribution each call holds no state, so every draw depends only on the engine.
    std::uniform_int_distribution<int> distribution(low, high);
    return distribution(engine_);
}

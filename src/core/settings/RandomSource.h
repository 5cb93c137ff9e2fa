#pragma once
// The program's source of random numbers, an object its owner passes to whoever needs it.
//
// It starts from a fixed seed, so everything drawn before SeedFromClock (the settings file
// written at the very first start) is the same on every machine; tests seed it themselves.

#include <cstdint>
#include <random>

class RandomSource {
public:
    static constexpr std::uint32_t DefaultSeed = 5489u;

    explicit RandomSource(std::uint32_t seed = DefaultSeed) : engine_(seed) { }

    void Seed(std::uint32_t seed) { engine_.seed(seed); }
    // Called once start-up is complete, after the settings have been loaded.
    void SeedFromClock();

    // A number drawn uniformly from low .. high, both included (low <= high).
    int UniformInt(int low, int high);

private:
    std::mt19937 engine_;
};

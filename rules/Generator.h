// The random numbers of what is sampled: the xoshiro256** generator, seeded the same way every time, so that what is
// sampled comes out the same on every CPU.
#pragma once

#include "rules/BattleArithmetic.h"

#include <cstdint>

class Generator
{
public:
    Generator()
    {
        std::uint64_t seed = 0x4B6F72766174680AULL;
        for (std::uint64_t &word : State) {
            // splitmix64
            seed += 0x9E3779B97F4A7C15ULL;
            std::uint64_t z = seed;
            z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
            z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
            word = z ^ (z >> 31);
        }
    }

    /// A number from 0 below 1, each of its 2^53 as likely.
    double Unit() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }

    /// A whole number from 0 below bound, each as likely: the high half of a draw × the bound, the few draws whose
    /// low half would favour some numbers drawn again. Only a low half below the bound needs the remainder that
    /// tells them, a division the other draws are spared.
    std::uint64_t Below(std::uint64_t bound)
    {
        WideUnsigned product = static_cast<WideUnsigned>(Next()) * bound;
        auto low = static_cast<std::uint64_t>(product);
        if (low < bound) {
            const std::uint64_t threshold = (0 - bound) % bound;
            while (low < threshold) {
                product = static_cast<WideUnsigned>(Next()) * bound;
                low = static_cast<std::uint64_t>(product);
            }
        }
        return static_cast<std::uint64_t>(product >> 64);
    }

private:
    static std::uint64_t Rotated(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

    std::uint64_t Next()
    {
        const std::uint64_t result = Rotated(State[1] * 5, 7) * 9;
        const std::uint64_t t = State[1] << 17;
        State[2] ^= State[0];
        State[3] ^= State[1];
        State[1] ^= State[2];
        State[0] ^= State[3];
        State[2] ^= t;
        State[3] = Rotated(State[3], 45);
        return result;
    }

    std::uint64_t State[4];
};

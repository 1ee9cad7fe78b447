// CrosswordRandom: the generator's source of uniform numbers in [0, 1).
// One process-wide engine behind a lock, so the worker thread and tests may
// draw concurrently; seedable so a test can replay a sequence.
#pragma once

#include <cstddef>
#include <cstdint>

class CrosswordRandom {
public:
    /// A uniform number in [0, 1).
    static double next();
    /// A uniform index in [0, count); 0 when count is 0.
    static size_t index(size_t count);
    /// Restarts the sequence from seed.
    static void seed(std::uint64_t seed);
};

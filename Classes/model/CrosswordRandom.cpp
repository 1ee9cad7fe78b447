// CrosswordRandom: a locked 64-bit Mersenne Twister seeded from the system.
// Owns the one engine; every draw takes the lock, so threads never share state unguarded.
#include "model/CrosswordRandom.h"

#include <mutex>
#include <random>

namespace {
struct Source {
    std::mutex mutex;
    std::mt19937_64 engine{std::random_device{}()};
};
Source& source() {
    static Source s;
    return s;
}
}  // namespace

double CrosswordRandom::next() {
    Source& s = source();
    std::lock_guard<std::mutex> lock(s.mutex);
    return std::uniform_real_distribution<double>(0.0, 1.0)(s.engine);
}

size_t CrosswordRandom::index(size_t count) {
    const size_t i = static_cast<size_t>(next() * static_cast<double>(count));
    return i < count ? i : (count == 0 ? 0 : count - 1);
}

void CrosswordRandom::seed(std::uint64_t seed) {
    Source& s = source();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.engine.seed(seed);
}

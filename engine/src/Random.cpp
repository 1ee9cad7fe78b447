// One generator per thread, so the crossword worker never shares state with
// the main thread.
#include "engine/Random.h"

#include <random>
#include <utility>

namespace eng {

static std::mt19937& generator() {
    thread_local std::mt19937 g{std::random_device{}()};
    return g;
}

float random01() {
    // generate_canonical can round up to 1.0f; draw again in that rare case.
    std::uniform_real_distribution<float> d(0.f, 1.f);
    float v;
    do v = d(generator());
    while (v >= 1.f);
    return v;
}

int randomInt(int lo, int hi) {
    if (lo > hi) std::swap(lo, hi);
    return std::uniform_int_distribution<int>(lo, hi)(generator());
}

void setRandomSeed(std::uint32_t seed) { generator().seed(seed); }

}  // namespace eng

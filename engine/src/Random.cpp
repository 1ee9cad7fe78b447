// One generator per thread, so the crossword worker never shares state with
// the main thread.
#include "engine/Random.h"

#include <atomic>
#include <random>
#include <utility>

namespace eng {

namespace {
// The seed of threads yet to draw, with bit 32 set once one was given.
std::atomic<std::uint64_t> gSharedSeed{0};
constexpr std::uint64_t kGiven = std::uint64_t{1} << 32;

std::uint32_t firstSeed() {
    const std::uint64_t shared = gSharedSeed.load(std::memory_order_relaxed);
    return (shared & kGiven) ? static_cast<std::uint32_t>(shared) : std::random_device{}();
}
}  // namespace

static std::mt19937& generator() {
    thread_local std::mt19937 g{firstSeed()};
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

void setRandomSeedForAllThreads(std::uint32_t seed) {
    gSharedSeed.store(kGiven | seed, std::memory_order_relaxed);
    setRandomSeed(seed);
}

}  // namespace eng

// Random numbers: ranges, repeatability per thread, independence of threads.
#include <gtest/gtest.h>

#include <set>
#include <thread>
#include <vector>

#include "engine/Random.h"

namespace {

// The eight draws advance the calling thread's generator, so two results match only when both
// start from the same state. Seed directly before calling.
std::vector<int> draw() {
    std::vector<int> v;
    for (int i = 0; i < 8; ++i) v.push_back(eng::randomInt(0, 1000000));
    return v;
}

TEST(RandomTest, ValuesStayInTheirRangesAndCoverThem) {
    eng::setRandomSeed(1);
    std::set<int> seen;
    float lo = 1, hi = 0;
    for (int i = 0; i < 20000; ++i) {
        float f = eng::random01();
        ASSERT_GE(f, 0.f);
        ASSERT_LT(f, 1.f);
        lo = std::min(lo, f);
        hi = std::max(hi, f);
        int n = eng::randomInt(5, -2);  // reversed bounds are swapped
        ASSERT_GE(n, -2);
        ASSERT_LE(n, 5);
        seen.insert(n);
    }
    // The range from -2 to 5 holds eight whole numbers, so a count of 8 shows that both bounds can
    // come up.
    EXPECT_EQ(seen.size(), 8u);
    EXPECT_LT(lo, 0.01f);
    EXPECT_GT(hi, 0.99f);
    EXPECT_EQ(eng::randomInt(3, 3), 3);
}

TEST(RandomTest, SeedingRepeatsThisThreadsSequenceOnly) {
    eng::setRandomSeed(42);
    std::vector<int> first = draw();
    eng::setRandomSeed(42);
    // The join ends the other thread's seeding and draw before this thread draws, so a generator
    // shared between them would already be disturbed.
    std::thread other([] { eng::setRandomSeed(7); eng::random01(); });
    other.join();
    EXPECT_EQ(draw(), first);
}

// A run given a seed repeats on every thread, the ones started later included.
TEST(RandomTest, ASeedForAllThreadsReachesThreadsStartedLater) {
    eng::setRandomSeedForAllThreads(9);
    const std::vector<int> here = draw();
    std::vector<int> there[2];
    // Joining inside the loop means out is filled before the next thread starts and before the
    // comparisons read it.
    for (std::vector<int>& out : there) std::thread([&out] { out = draw(); }).join();
    EXPECT_EQ(there[0], here);
    EXPECT_EQ(there[1], here);
}

}  // namespace

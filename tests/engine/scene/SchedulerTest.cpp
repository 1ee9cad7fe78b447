// Scheduler: one-shot keys, replacement, repeats, pausing, re-entrant changes
// and the main-thread queue fed from other threads.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "engine/Scheduler.h"

using eng::Scheduler;

namespace {

// Steps a Scheduler by hand with chosen frame times and checks when, how often and in what order
// its callbacks run. Each test builds its own Scheduler, so no entry carries over; the two ints
// lend only their addresses as targets and their values are not used. No callback here runs before
// an update call. The last test fills the function queue from four threads and lets update empty
// it on the test's own thread.
int targetA, targetB;  // addresses serve as targets

TEST(SchedulerTest, OneShotFiresOnceAfterItsDelayAndReschedulingReplacesIt) {
    Scheduler s;
    std::vector<int> fired;
    s.scheduleOnce([&](float) { fired.push_back(1); }, &targetA, 0.5f, "k");
    s.update(0.3f);
    EXPECT_TRUE(fired.empty());
    // 0.3 s of the first delay have passed here. If the old time were kept, the next update would
    // reach 0.6 s, past 0.5, and fire too early; restarted, the entry fires only on the update
    // after that.
    s.scheduleOnce([&](float) { fired.push_back(2); }, &targetA, 0.5f, "k");  // replaces, restarts the delay
    s.update(0.3f);
    EXPECT_TRUE(fired.empty());
    EXPECT_TRUE(s.isScheduled("k", &targetA));
    s.update(0.3f);
    EXPECT_EQ(fired, std::vector<int>{2});
    EXPECT_FALSE(s.isScheduled("k", &targetA));
    s.update(1);
    EXPECT_EQ(fired.size(), 1u);
}

TEST(SchedulerTest, KeysAreScopedByTargetAndUnscheduleRemovesOne) {
    Scheduler s;
    int a = 0, b = 0;
    s.scheduleOnce([&](float) { ++a; }, &targetA, 0, "same");
    s.scheduleOnce([&](float) { ++b; }, &targetB, 0, "same");
    s.unschedule("same", &targetA);
    // Removing a key that was never scheduled must leave the other entries alone.
    s.unschedule("absent", &targetA);
    s.update(0.016f);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
}

TEST(SchedulerTest, ZeroDelayOneShotWaitsForTheNextUpdate) {
    Scheduler s;
    int calls = 0;
    s.scheduleOnce([&](float) { ++calls; }, &targetA, 0, "now");
    EXPECT_EQ(calls, 0);
    s.update(0);
    EXPECT_EQ(calls, 1);
}

TEST(SchedulerTest, IntervalRepeatsAndPausedTargetsKeepTheirTime) {
    Scheduler s;
    int calls = 0;
    s.schedule([&](float) { ++calls; }, &targetA, 0.1f, 2, 0, false, "rep");  // 3 calls in all
    s.update(0.1f);
    s.pauseTarget(&targetA);
    // Five seconds span fifty intervals; none of them may be made up after the target resumes.
    s.update(5);
    EXPECT_EQ(calls, 1);
    s.resumeTarget(&targetA);
    s.update(0.1f);
    s.update(0.1f);
    s.update(0.1f);
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(s.isScheduled("rep", &targetA));
    // Entries made for an already paused target start paused.
    s.pauseTarget(&targetB);
    s.scheduleOnce([&](float) { ++calls; }, &targetB, 0, "later");
    s.update(1);
    EXPECT_EQ(calls, 3);
}

TEST(SchedulerTest, CallbacksMayChangeTheScheduleWhileItRuns) {
    Scheduler s;
    std::vector<const char*> order;
    s.scheduleOnce([&](float) {
        order.push_back("first");
        // Takes out an entry that is due in this same update, so the running pass must notice
        // removals.
        s.unschedule("second", &targetA);
        s.scheduleOnce([&](float) { order.push_back("added"); }, &targetA, 0, "added");
    }, &targetA, 0, "first");
    s.scheduleOnce([&](float) { order.push_back("second"); }, &targetA, 0, "second");
    s.schedule([&](float) {
        order.push_back("self");
        // Removes the entry whose callback is still running. With no interval and endless repeats
        // it would otherwise run again on the second update.
        s.unscheduleAllForTarget(&targetB);
    }, &targetB, 0, Scheduler::REPEAT_FOREVER, 0, false, "self");
    s.update(0.016f);
    // "second" was removed before its turn; "added" waits for the next frame.
    EXPECT_EQ(order, (std::vector<const char*>{"first", "self"}));
    s.update(0.016f);
    EXPECT_EQ(order, (std::vector<const char*>{"first", "self", "added"}));
    EXPECT_EQ(s.getEntryCount(), 0u);  // "self" removed itself with its target's entries
}

TEST(SchedulerTest, MainThreadQueueRunsFunctionsPostedFromOtherThreadsOnce) {
    Scheduler s;
    std::atomic<int> ran{0};
    std::thread::id mainId = std::this_thread::get_id();
    std::atomic<int> offMain{0};
    std::vector<std::thread> workers;
    for (int w = 0; w < 4; ++w)
        workers.emplace_back([&] {
            for (int i = 0; i < 250; ++i)
                s.performFunctionInMainThread([&] {
                    if (std::this_thread::get_id() != mainId) ++offMain;
                    ++ran;
                });
        });
    // Joining first guarantees that all 4 × 250 posts are queued before update drains them.
    for (auto& t : workers) t.join();
    EXPECT_EQ(ran.load(), 0);  // nothing runs until the frame
    s.update(0.016f);
    EXPECT_EQ(ran.load(), 1000);
    EXPECT_EQ(offMain.load(), 0);
    s.update(0.016f);
    EXPECT_EQ(ran.load(), 1000);
}

}  // namespace

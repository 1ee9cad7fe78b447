// The jobs of a build without threads (a browser page): they run on the calling
// thread, in the order posted across workers, between frames and inside waits.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/WorkerThread.h"

using eng::WorkerThread;

TEST(WorkerThreadMainLoopTest, JobsWaitForTheLoopThenRunInPostOrderAcrossWorkers) {
    WorkerThread a("a"), b("b");
    std::vector<std::string> ran;
    a.post([&] { ran.push_back("a1"); });
    b.post([&] { ran.push_back("b1"); });
    a.post([&] { ran.push_back("a2"); });
    EXPECT_TRUE(ran.empty());  // nothing runs at post time
    EXPECT_FALSE(a.isIdle());
    WorkerThread::runQueuedJobs(10.0);
    EXPECT_EQ(ran, (std::vector<std::string>{"a1", "b1", "a2"}));
    EXPECT_TRUE(a.isIdle() && b.isIdle());
}

TEST(WorkerThreadMainLoopTest, ABudgetStopsBetweenJobsButAtLeastOneRuns) {
    WorkerThread w("slow");
    int ran = 0;
    for (int i = 0; i < 3; ++i)
        w.post([&ran] {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            ++ran;
        });
    WorkerThread::runQueuedJobs(0.0);
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(WorkerThread::waitUntilAllIdle(10.0, "test"));
    EXPECT_EQ(ran, 3);
}

TEST(WorkerThreadMainLoopTest, WaitsRunTheJobsAndDroppedOnesNeverRun) {
    WorkerThread w("w"), other("other");
    int ran = 0, dropped = 0;
    w.post([&] { ++ran; });
    other.post([&] { ++dropped; });
    EXPECT_EQ(other.cancelPending(), 1u);
    w.waitUntilIdle();
    EXPECT_EQ(ran, 1);
    // A job that waits for every worker runs the others' jobs, never its own worker's next.
    w.post([&] {
        other.post([&] { ran += 10; });
        EXPECT_FALSE(WorkerThread::waitUntilAllIdle(10.0, "job"));  // its own job is still running
        w.waitUntilIdle();  // its own worker: logged, no deadlock
    });
    w.post([&] { ran += 100; });
    EXPECT_TRUE(WorkerThread::waitUntilAllIdle(10.0, "test"));
    EXPECT_EQ(ran, 111);
    EXPECT_EQ(dropped, 0);
}

TEST(WorkerThreadMainLoopTest, AFailingJobIsLoggedAndTheNextRuns) {
    WorkerThread w("w");
    bool next = false;
    w.post([] { throw std::runtime_error("broken"); });
    w.post([&] { next = true; });
    EXPECT_TRUE(WorkerThread::waitUntilAllIdle(10.0, "test"));
    EXPECT_TRUE(next);
}

TEST(WorkerThreadMainLoopTest, ADestroyedWorkersQueuedJobsNeverRun) {
    bool ran = false;
    {
        WorkerThread w("short-lived");
        w.post([&] { ran = true; });
    }
    WorkerThread::runQueuedJobs(10.0);
    EXPECT_FALSE(ran);
    EXPECT_TRUE(WorkerThread::waitUntilAllIdle(1.0, "test"));
}

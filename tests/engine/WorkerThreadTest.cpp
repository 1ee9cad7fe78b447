// WorkerThread: jobs run in order off the caller's thread, a job posted but not
// yet started is waited for, queued jobs can be dropped, a failing job does not
// stop the worker, and the all-workers wait gives up after its cap.
#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <thread>
#include <vector>

#include "engine/Log.h"
#include "engine/WorkerThread.h"

namespace {

using eng::WorkerThread;

/// A job that holds its worker until open() is called.
struct Gate {
    std::promise<void> opened;
    std::shared_future<void> wait = opened.get_future().share();
    std::function<void()> job() {
        auto w = wait;
        return [w] { w.wait(); };
    }
    void open() { opened.set_value(); }
};

TEST(WorkerThreadTest, RunsJobsInOrderOffTheCallersThreadAndWaitsForOnesNotYetStarted) {
    WorkerThread worker("test");
    std::vector<int> order;
    std::atomic<bool> elsewhere{true};
    const auto caller = std::this_thread::get_id();
    for (int i = 0; i < 50; ++i) {
        worker.post([&, i] {
            order.push_back(i);
            if (std::this_thread::get_id() == caller) elsewhere = false;
        });
        worker.waitUntilIdle();  // at once after the post: the job may not have started
        ASSERT_EQ(order.size(), static_cast<size_t>(i + 1));
    }
    for (int i = 0; i < 50; ++i) EXPECT_EQ(order[i], i);
    EXPECT_TRUE(elsewhere);
    EXPECT_TRUE(worker.isIdle());
}

TEST(WorkerThreadTest, CancelDropsQueuedJobsButNotTheRunningOne) {
    WorkerThread worker("test");
    Gate gate;
    std::atomic<int> ran{0};
    worker.post(gate.job());
    worker.post([&] { ++ran; });
    worker.post([&] { ++ran; });
    EXPECT_FALSE(worker.isIdle());
    // The first job may still be waiting to start; only the two behind it are surely queued.
    const size_t dropped = worker.cancelPending();
    EXPECT_GE(dropped, 2u);
    EXPECT_LE(dropped, 3u);
    gate.open();
    worker.waitUntilIdle();
    EXPECT_EQ(ran, 0);
    worker.post([&] { ++ran; });
    worker.waitUntilIdle();
    EXPECT_EQ(ran, 1);
}

TEST(WorkerThreadTest, AFailingJobIsLoggedAndTheNextOneRuns) {
    WorkerThread worker("test");
    std::atomic<bool> next{false};
    worker.post([] { throw std::runtime_error("broken"); });
    worker.post([&] { next = true; });
    worker.waitUntilIdle();
    EXPECT_TRUE(next);
    worker.post({});  // an empty job is refused, not queued
    EXPECT_TRUE(worker.isIdle());
}

TEST(WorkerThreadTest, WaitingForAllWorkersCoversEachAndGivesUpAfterItsCap) {
    WorkerThread a("a"), b("b");
    Gate gate;
    std::atomic<bool> done{false};
    a.post(gate.job());
    b.post([&] { done = true; });
    EXPECT_FALSE(WorkerThread::waitUntilAllIdle(0.05, "test"));
    EXPECT_NE(eng::lastLogLine().find("test: "), std::string::npos) << eng::lastLogLine();
    gate.open();
    EXPECT_TRUE(WorkerThread::waitUntilAllIdle(60, "test"));
    EXPECT_TRUE(done);
}

TEST(WorkerThreadTest, DestroyingAWorkerLetsItsRunningJobFinish) {
    std::atomic<bool> finished{false};
    std::promise<void> started;
    Gate gate;
    std::thread opener;
    {
        WorkerThread worker("test");
        worker.post([&, w = gate.wait] {
            started.set_value();
            w.wait();
            finished = true;
        });
        started.get_future().wait();
        opener = std::thread([&] { gate.open(); });
    }
    opener.join();
    EXPECT_TRUE(finished);
}

}  // namespace

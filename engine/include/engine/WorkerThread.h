// WorkerThread: one background thread that runs posted jobs one at a time, in
// order, each inside its own autorelease pool. Its owner can wait for it and
// drop what has not started; every worker's queued and running jobs also count
// towards one process-wide tally that a fixed-clock frame waits on.
//
//   post(job)            queues a job (the thread starts on the first post)
//   cancelPending()      drops queued jobs that have not started
//   waitUntilIdle()      returns once nothing is queued or running
//   isIdle()
//   waitUntilAllIdle(s, who)  every worker idle, at most s seconds of real time
//   runQueuedJobs(s)     a build without threads: runs queued jobs here
//
// A job that throws is logged and the worker goes on. Destroying a worker
// drops its queue, waits for the running job and joins the thread.
//
// The build links one of two implementations: WorkerThread.cpp gives each
// worker a thread; WorkerThreadMainLoop.cpp (a browser page without threads)
// runs jobs on the main thread, between frames (`Director` calls
// runQueuedJobs) and inside the waits, so a job should be short: a few
// milliseconds, not a whole batch.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace eng {

class WorkerThread {
public:
    /// name appears in log lines.
    explicit WorkerThread(std::string name);
    ~WorkerThread();
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    /// Queues job to run after those already queued; thread-safe.
    void post(std::function<void()> job);
    /// Drops the queued jobs that have not started; the number dropped.
    std::size_t cancelPending();
    /// Blocks until no job of this worker is queued or running. Never call it from a job.
    void waitUntilIdle();
    /// No job is queued or running.
    bool isIdle() const;

    /// Blocks until no job of any worker is queued or running, or maxSeconds of real time
    /// have passed; true when all were idle, else false and a log line naming waiter.
    static bool waitUntilAllIdle(double maxSeconds, const char* waiter);
    /// Without threads: runs queued jobs, oldest first, on the calling thread until none is
    /// left or about maxSeconds have passed (at least one runs). With threads: does nothing.
    static void runQueuedJobs(double maxSeconds);

private:
    void run();        // with threads: the thread's loop
    void finishOne();  // with threads: a job ended
    void runOne();             // without threads: runs the oldest queued job here
    static bool runNextJob();  // without threads: the oldest job of any idle worker; false when none

    std::string _name;
    mutable std::mutex _mutex;
    std::condition_variable _wake;  // a job was queued, or the worker stops
    std::condition_variable _idle;  // a job ended or was dropped
    std::deque<std::function<void()>> _queue;
    bool _busy = false;
    bool _stopping = false;
    std::thread _thread;
};

}  // namespace eng

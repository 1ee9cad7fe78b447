// WorkerThread: a queue, one thread, and the process-wide tally of jobs that
// are queued or running. A job counts from its post until it ends or is
// dropped, so a waiter never misses one that has been posted but not started.
#include "engine/WorkerThread.h"

#include <chrono>
#include <utility>

#include "engine/Log.h"
#include "RunJob.h"

namespace eng {

namespace {

struct Tally {
    std::mutex mutex;
    std::condition_variable changed;
    std::size_t jobs = 0;
};

// Never destroyed: workers owned by shared instances may still post at exit.
Tally& tally() {
    static Tally* t = new Tally();
    return *t;
}

void countJobs(std::ptrdiff_t delta) {
    Tally& t = tally();
    {
        std::lock_guard<std::mutex> lock(t.mutex);
        t.jobs = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(t.jobs) + delta);
    }
    if (delta < 0) t.changed.notify_all();
}

}  // namespace

WorkerThread::WorkerThread(std::string name) : _name(std::move(name)) {}

WorkerThread::~WorkerThread() {
    cancelPending();
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _stopping = true;
    }
    _wake.notify_all();
    if (_thread.joinable()) _thread.join();
}

void WorkerThread::post(std::function<void()> job) {
    if (!job) {
        log("WorkerThread %s: an empty job is ignored", _name.c_str());
        return;
    }
    countJobs(+1);
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _queue.push_back(std::move(job));
        if (!_thread.joinable()) _thread = std::thread([this] { run(); });
    }
    _wake.notify_one();
}

std::size_t WorkerThread::cancelPending() {
    std::deque<std::function<void()>> dropped;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        dropped.swap(_queue);
    }
    if (dropped.empty()) return 0;
    countJobs(-static_cast<std::ptrdiff_t>(dropped.size()));
    _idle.notify_all();
    return dropped.size();
}

void WorkerThread::waitUntilIdle() {
    std::unique_lock<std::mutex> lock(_mutex);
    _idle.wait(lock, [this] { return _queue.empty() && !_busy; });
}

bool WorkerThread::isIdle() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _queue.empty() && !_busy;
}

bool WorkerThread::waitUntilAllIdle(double maxSeconds, const char* waiter) {
    Tally& t = tally();
    std::unique_lock<std::mutex> lock(t.mutex);
    if (t.changed.wait_for(lock, std::chrono::duration<double>(maxSeconds), [&t] { return t.jobs == 0; })) return true;
    const std::size_t jobs = t.jobs;
    lock.unlock();
    log("%s: %zu background job(s) still running after %g s of real time, going on", waiter, jobs, maxSeconds);
    return false;
}

void WorkerThread::runQueuedJobs(double) {}  // every worker has its own thread

void WorkerThread::run() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock<std::mutex> lock(_mutex);
            _wake.wait(lock, [this] { return _stopping || !_queue.empty(); });
            if (_queue.empty()) return;  // stopping
            job = std::move(_queue.front());
            _queue.pop_front();
            _busy = true;
        }
        runJob(_name, job);
        finishOne();
    }
}

void WorkerThread::finishOne() {
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _busy = false;
    }
    countJobs(-1);
    _idle.notify_all();
}

}  // namespace eng

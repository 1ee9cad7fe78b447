// WorkerThread for a build without threads (a browser page served without
// cross-origin isolation): each worker keeps its queue, one process-wide list
// of posts keeps their order across workers, and the main thread runs them
// between frames and inside every wait. Everything here runs on one thread.
#include "engine/WorkerThread.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "engine/Log.h"
#include "RunJob.h"

namespace eng {

namespace {

struct Posts {
    std::deque<WorkerThread*> order;  // one entry a post; entries of dropped jobs are skipped
    std::size_t jobs = 0;             // queued or running
};

// Never destroyed: workers owned by shared instances may still post at exit.
Posts& posts() {
    static Posts* p = new Posts();
    return *p;
}

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

WorkerThread::WorkerThread(std::string name) : _name(std::move(name)) {}

WorkerThread::~WorkerThread() {
    _stopping = true;
    cancelPending();
    auto& order = posts().order;
    order.erase(std::remove(order.begin(), order.end(), this), order.end());
}

void WorkerThread::post(std::function<void()> job) {
    if (!job || _stopping) {
        log("WorkerThread %s: an empty job, or one posted while the worker goes, is ignored", _name.c_str());
        return;
    }
    _queue.push_back(std::move(job));
    posts().order.push_back(this);
    ++posts().jobs;
}

std::size_t WorkerThread::cancelPending() {
    const std::size_t dropped = _queue.size();
    _queue.clear();
    posts().jobs -= dropped;
    return dropped;
}

void WorkerThread::waitUntilIdle() {
    if (_busy) {
        log("WorkerThread %s: a job waited for its own worker; going on", _name.c_str());
        return;
    }
    while (!_queue.empty()) runOne();
}

bool WorkerThread::isIdle() const { return _queue.empty() && !_busy; }

bool WorkerThread::waitUntilAllIdle(double maxSeconds, const char* waiter) {
    const auto start = std::chrono::steady_clock::now();
    while (posts().jobs > 0 && secondsSince(start) < maxSeconds && runNextJob()) {
    }
    if (posts().jobs == 0) return true;
    log("%s: %zu background job(s) still queued or running after %g s, going on", waiter, posts().jobs,
        secondsSince(start));
    return false;
}

void WorkerThread::runQueuedJobs(double maxSeconds) {
    const auto start = std::chrono::steady_clock::now();
    while (runNextJob() && secondsSince(start) < maxSeconds) {
    }
}

bool WorkerThread::runNextJob() {
    auto& order = posts().order;
    for (;;) {
        // A worker whose job is running (a wait inside that job) cannot start another.
        auto next = std::find_if(order.begin(), order.end(), [](WorkerThread* w) { return !w->_busy; });
        if (next == order.end()) return false;
        WorkerThread* worker = *next;
        order.erase(next);
        if (worker->_queue.empty()) continue;  // its job was dropped or already run by a wait
        worker->runOne();
        return true;
    }
}

void WorkerThread::runOne() {
    std::function<void()> job = std::move(_queue.front());
    _queue.pop_front();
    _busy = true;
    runJob(_name, job);
    _busy = false;
    --posts().jobs;
}

}  // namespace eng

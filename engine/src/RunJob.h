// Internal: how both job runners (a thread, or the main loop) run one job.
#pragma once

#include <exception>
#include <functional>
#include <string>

#include "engine/Log.h"
#include "engine/Ref.h"

namespace eng {

// Runs job inside a pool of its own (the main pool is drained every frame, which
// would free the job's objects mid-job); what it throws is logged, never passed on.
inline void runJob(const std::string& worker, const std::function<void()>& job) {
    try {
        AutoreleasePool pool;
        job();
    } catch (const std::exception& e) {
        log("WorkerThread %s: a job failed: %s", worker.c_str(), e.what());
    } catch (...) {
        log("WorkerThread %s: a job failed", worker.c_str());
    }
}

}  // namespace eng

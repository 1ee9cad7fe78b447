// ReportWriter: writes the children's files (reports and the users list) on one
// background thread, so that a completed word never waits for the disk. Engine
// core only. The caller hands over the finished text, a snapshot taken on its
// own thread; a queued write that has not started yet is replaced by a later
// one to the same file. Every file is still replaced atomically (temporary
// file, then rename). Nothing is lost when the disk refuses: a failed text
// stays pending, readers of its file get it in place of the stale file, and it
// is written again with the next write (a newer text of the same file wins).
#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>

#include "engine/WorkerThread.h"

class ReportWriter {
public:
    /// Called, on the writer's thread, after each write that failed.
    using FailureHook = std::function<void(const std::string& path)>;

    /// The one writer of the process: every store's files go through it, so a reader waits for all.
    static ReportWriter& shared();

    /// Queues text to become the file at path (with every pending text); replaces a queued write to
    /// path that has not started.
    void write(const std::string& path, std::string text);
    /// Blocks until every write requested so far has ended. False when one of those ended since the
    /// previous wait failed (each failure is also logged when it happens).
    bool wait();
    /// Waits, then gives the text of path that could not be written yet; false when none is pending.
    bool pendingText(const std::string& path, std::string& text);
    /// Installs the hook told of failed writes (empty: none).
    void setFailureHook(FailureHook hook);

private:
    ReportWriter() : _worker("reports") {}
    /// The job: takes every queued text and writes it.
    void writeQueued();

    eng::WorkerThread _worker;
    std::mutex _mutex;
    std::map<std::string, std::string> _queued;   // path → text; guarded by _mutex
    std::map<std::string, std::string> _pending;  // path → text a write failed for; guarded by _mutex
    bool _jobPosted = false;                       // a job will take _queued; guarded by _mutex
    bool _failed = false;                          // guarded by _mutex
    FailureHook _failureHook;                      // guarded by _mutex
};

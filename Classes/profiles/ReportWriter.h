// ReportWriter: writes the report files on one background thread, so that a
// completed word never waits for the disk. Engine core only. The caller hands
// over the finished text, a snapshot taken on its own thread; a queued write
// that has not started yet is replaced by a later one to the same file. Every
// file is still replaced atomically (temporary file, then rename).
#pragma once

#include <map>
#include <mutex>
#include <string>

#include "engine/WorkerThread.h"

class ReportWriter {
public:
    /// The one writer of the process: every store's files go through it, so a reader waits for all.
    static ReportWriter& shared();

    /// Queues text to become the file at path; replaces a queued write to path that has not started.
    void write(const std::string& path, std::string text);
    /// Blocks until every write requested so far has ended. False when one of those ended since the
    /// previous wait failed (each failure is also logged when it happens).
    bool wait();

private:
    ReportWriter() : _worker("reports") {}
    /// The job: takes every queued text and writes it.
    void writeQueued();

    eng::WorkerThread _worker;
    std::mutex _mutex;
    std::map<std::string, std::string> _queued;  // path → text; guarded by _mutex
    bool _jobPosted = false;                      // a job will take _queued; guarded by _mutex
    bool _failed = false;                         // guarded by _mutex
};

// ReportWriter: a queue of whole files, one per path, drained by one worker job.
#include "profiles/ReportWriter.h"

#include <utility>

#include "engine/FileUtils.h"
#include "engine/Log.h"

ReportWriter& ReportWriter::shared() {
    // Never destroyed: the application's tear-down waits for every worker, this one included.
    static ReportWriter* writer = new ReportWriter();
    return *writer;
}

void ReportWriter::write(const std::string& path, std::string text) {
    std::lock_guard<std::mutex> lock(_mutex);
    _queued[path] = std::move(text);
    if (_jobPosted) return;  // the posted job has not started: it takes this text too
    _jobPosted = true;
    _worker.post([this] { writeQueued(); });
}

void ReportWriter::writeQueued() {
    std::map<std::string, std::string> files;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        files.swap(_queued);
        _jobPosted = false;
    }
    for (const auto& [path, text] : files) {
        if (eng::FileUtils::getInstance().writeStringToFile(text, path)) continue;
        eng::log("QOERROR::ReportWriter: could not write %s", path.c_str());
        std::lock_guard<std::mutex> lock(_mutex);
        _failed = true;
    }
}

bool ReportWriter::wait() {
    _worker.waitUntilIdle();
    std::lock_guard<std::mutex> lock(_mutex);
    const bool succeeded = !_failed;
    _failed = false;
    return succeeded;
}

// ReportWriter: a queue of whole files, one per path, drained by one worker job;
// what the disk refused waits beside it for the next write.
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
    _queued.insert(_pending.begin(), _pending.end());  // a newer text of the same file stays
    _pending.clear();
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
    for (auto& [path, text] : files) {
        const bool written = eng::FileUtils::getInstance().writeStringToFile(text, path);
        FailureHook hook;
        {
            std::lock_guard<std::mutex> lock(_mutex);
            if (written) {
                _pending.erase(path);
                continue;
            }
            _failed = true;
            // A newer text queued meanwhile replaces this one.
            if (!_queued.count(path)) _pending[path] = std::move(text);
            hook = _failureHook;
        }
        eng::log("QOERROR::ReportWriter: could not write %s; kept until a later write succeeds", path.c_str());
        if (hook) hook(path);
    }
}

bool ReportWriter::wait() {
    _worker.waitUntilIdle();
    std::lock_guard<std::mutex> lock(_mutex);
    const bool succeeded = !_failed;
    _failed = false;
    return succeeded;
}

bool ReportWriter::pendingText(const std::string& path, std::string& text) {
    _worker.waitUntilIdle();
    std::lock_guard<std::mutex> lock(_mutex);
    const auto it = _pending.find(path);
    if (it == _pending.end()) return false;
    text = it->second;
    return true;
}

void ReportWriter::setFailureHook(FailureHook hook) {
    std::lock_guard<std::mutex> lock(_mutex);
    _failureHook = std::move(hook);
}

// The engine's log: single printf-style lines to stderr and, once a file is
// set, appended to that file too. Safe from any thread.
#pragma once

#include <string>

namespace eng {

/// Writes one line (a newline is added). Lines over 16 KiB are cut.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

/// Also appends every later line to this file (empty path: stderr only).
void setLogFile(const std::string& path);

/// Silences stderr output (the file still receives lines); for noisy tests.
void setLogToStderr(bool enabled);

/// The last line written, for tests that check a log message.
std::string lastLogLine();

}  // namespace eng

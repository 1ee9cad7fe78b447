// The engine's log: single printf-style lines to stderr and, once a file is
// set, appended to that file too. Safe from any thread.
//
// A log that stays a log: every %s and %c value is written escaped (backslash,
// quotes, tab, CR and LF as \\ \" \' \t \r \n, other control bytes as \xNN), so a
// value cannot end its line or close its quotes. The file is opened for append
// without following a link (a link is refused), private (0600) when new, and at
// 1 MiB it becomes "<name>.1" (one old file kept) and a new one starts. Of lines
// of one kind (one format) in a row, the first 20 are written and the rest
// counted: "  and 199,987 more lines like the one above" when the run ends.
#pragma once

#include <string>

namespace eng {

/// Writes one line (a newline is added). Lines over 16 KiB are cut; %n is not run.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

/// Also appends every later line to this file (empty path: stderr only).
void setLogFile(const std::string& path);

/// Silences stderr output (the file still receives lines); for noisy tests.
void setLogToStderr(bool enabled);

/// The last line written, for tests that check a log message.
std::string lastLogLine();

}  // namespace eng

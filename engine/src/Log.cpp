// Log lines to stderr and an optional file, serialised by one mutex.
#include "engine/Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace eng {

namespace {
// Each message is formatted in a stack buffer, then kept as the last line and written to the
// enabled outputs. g_mutex guards the other globals, so lines from several threads do not mix.
std::mutex g_mutex;
FILE* g_file = nullptr;
bool g_stderr = true;
std::string g_last;
}  // namespace

void log(const char* format, ...) {
    // Longer messages are cut to 16383 characters plus the terminator.
    char buf[16384];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buf, sizeof buf, format, args);
    va_end(args);
    std::lock_guard<std::mutex> lock(g_mutex);
    g_last = buf;
    if (g_stderr) std::fprintf(stderr, "%s\n", buf);
    if (g_file) {
        std::fprintf(g_file, "%s\n", buf);
        // Flushed per line, so the file is current if the process dies.
        std::fflush(g_file);
    }
}

void setLogFile(const std::string& path) {
    std::lock_guard<std::mutex> lock(g_mutex);
    if (g_file) std::fclose(g_file);
    g_file = path.empty() ? nullptr : std::fopen(path.c_str(), "a");
}

void setLogToStderr(bool enabled) {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_stderr = enabled;
}

std::string lastLogLine() {
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_last;
}

}  // namespace eng

// Log lines to stderr and an optional file, serialised by one mutex. Every %s
// value is escaped, so that a name or a path read from a file can neither end a
// line nor close the quotes around it; the format's own text is written as it is.
#include "engine/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace eng {

namespace {

// Measured after escaping and without the newline writeOut adds. formatLine cuts by bytes, so the
// cut can fall inside an escape sequence.
constexpr std::size_t kMaxLineBytes = 16383;
constexpr off_t kMaxFileBytes = 1 << 20;  // then the file becomes "<name>.1" and a new one starts
constexpr unsigned long kRunShown = 20;   // lines of one kind in a row written before they are counted

// The mutex guards every other field. openFile, writeOut and endRun expect the caller to hold it,
// and since it is not recursive they must not call log().
struct LogState {
    std::mutex mutex;
    int fd = -1;
    std::string path;
    // Taken from fstat when the file is opened, then advanced by this process's own writes.
    off_t size = 0;
    bool toStderr = true;
    std::string last;
    // Compared by address, not by text; null means that no run is open.
    const char* runFormat = nullptr;  // the kind of the lines in a row: their format
    unsigned long runLength = 0;
};

// Never destroyed: objects torn down after it may still log.
LogState& state() {
    static LogState* s = new LogState();
    return *s;
}

// Bytes from 0x80 up pass unchanged, which keeps UTF-8 text readable, while other control bytes
// become hex: 0x1b is written as \x1b. The explicit length allows text without a terminator, and a
// zero byte from %c.
void appendEscaped(std::string& out, const char* text, std::size_t length) {
    for (std::size_t i = 0; i < length; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '"': out += "\\\""; break;
            case '\'': out += "\\'"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20 || c == 0x7f) {
                    char hex[5];
                    std::snprintf(hex, sizeof hex, "\\x%02x", c);
                    out += hex;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
}

// piece must hold exactly one conversion whose type matches T, because snprintf trusts it. The
// result is cut at 511 characters, for example for a width of 600.
template <typename T>
void appendFormatted(std::string& out, const std::string& piece, T value) {
    char buf[512];
    std::snprintf(buf, sizeof buf, piece.c_str(), value);
    out += buf;
}

// printf, with each string and character argument escaped.
std::string formatLine(const char* format, va_list args) {
    // Each conversion is taken apart and rebuilt in piece, so numbers can go through snprintf one
    // by one while strings and characters go through appendEscaped. The arguments must be taken in
    // the format's order and with the types the caller passed, or all later ones are misread.
    std::string out;
    for (const char* f = format; *f; ++f) {
        if (*f != '%') {
            out += *f;
            continue;
        }
        if (f[1] == '%') {
            out += '%';
            ++f;
            continue;
        }
        std::string piece = "%";
        ++f;
        while (*f && std::strchr("-+ #0'", *f)) piece += *f++;
        if (*f == '*') {
            // A negative width works too: -5 turns %*d into %-5d, which snprintf reads as
            // left-justified.
            piece += std::to_string(va_arg(args, int));
            ++f;
        }
        while (*f >= '0' && *f <= '9') piece += *f++;
        // Stays -1 when no precision is given, and %s then takes the whole string.
        long precision = -1;
        if (*f == '.') {
            piece += *f++;
            if (*f == '*') {
                precision = va_arg(args, int);
                piece += std::to_string(precision);
                ++f;
            } else {
                // With no digits, as in "%.s", strtol gives 0 and no text is written. It does not
                // move f, so the digits are stepped over separately.
                precision = std::strtol(f, nullptr, 10);
                while (*f >= '0' && *f <= '9') piece += *f++;
            }
        }
        std::string length;
        while (*f && std::strchr("hlLqjzt", *f)) length += *f++;
        const char conversion = *f;
        // A format that ends inside a conversion loses that unfinished piece. Going on would let
        // the loop's ++f step past the terminator.
        if (!conversion) break;
        switch (conversion) {
            case 's': {
                const char* text = va_arg(args, const char*);
                if (!text) text = "(null)";
                // strnlen reads no further than the precision, so "%.*s" can be given a buffer
                // that has no terminator.
                const std::size_t n = precision >= 0 ? strnlen(text, static_cast<std::size_t>(precision)) : std::strlen(text);
                appendEscaped(out, text, n);
                break;
            }
            case 'c': {
                const char c = static_cast<char>(va_arg(args, int));
                appendEscaped(out, &c, 1);
                break;
            }
            case 'd':
            case 'i':
                // Variadic calls promote short and char to int, so h and hh share the last branch;
                // piece keeps the modifier and snprintf narrows the value.
                piece += length + conversion;
                if (length == "ll" || length == "q") appendFormatted(out, piece, va_arg(args, long long));
                else if (length == "l") appendFormatted(out, piece, va_arg(args, long));
                else if (length == "z") appendFormatted(out, piece, va_arg(args, std::size_t));
                else if (length == "j") appendFormatted(out, piece, va_arg(args, std::intmax_t));
                else if (length == "t") appendFormatted(out, piece, va_arg(args, std::ptrdiff_t));
                else appendFormatted(out, piece, va_arg(args, int));
                break;
            case 'u':
            case 'o':
            case 'x':
            case 'X':
                piece += length + conversion;
                if (length == "ll" || length == "q") appendFormatted(out, piece, va_arg(args, unsigned long long));
                else if (length == "l") appendFormatted(out, piece, va_arg(args, unsigned long));
                else if (length == "z") appendFormatted(out, piece, va_arg(args, std::size_t));
                else if (length == "j") appendFormatted(out, piece, va_arg(args, std::uintmax_t));
                else if (length == "t") appendFormatted(out, piece, va_arg(args, std::ptrdiff_t));
                else appendFormatted(out, piece, va_arg(args, unsigned));
                break;
            case 'f': case 'F': case 'e': case 'E': case 'g': case 'G': case 'a': case 'A':
                piece += length + conversion;
                if (length == "L") appendFormatted(out, piece, va_arg(args, long double));
                else appendFormatted(out, piece, va_arg(args, double));
                break;
            case 'p': appendFormatted(out, piece + "p", va_arg(args, void*)); break;
            default: out += piece + length + conversion; break;  // %n and unknown conversions are not run
        }
        // This leaves the loop, not the switch. Plain text skips the check through continue, so
        // the line may still be too long afterwards and is cut to size below.
        if (out.size() > kMaxLineBytes) break;
    }
    if (out.size() > kMaxLineBytes) out.resize(kMaxLineBytes);
    return out;
}

// Works from the right, so an insertion never shifts the positions still to come: 1234567 becomes
// 1234,567 at index 4, then 1,234,567 at index 1. Up to three digits stay as they are.
std::string withThousands(unsigned long n) {
    std::string digits = std::to_string(n);
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(static_cast<std::size_t>(at), ",");
    return digits;
}

// Expects no file to be open. O_NOFOLLOW makes open fail with ELOOP when the last part of the path
// is a symbolic link, and mode 0600 applies only to a file created here. On failure fd stays -1
// and writeOut skips the file.
void openFile(LogState& s) {
    s.fd = ::open(s.path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    struct stat st;
    if (s.fd >= 0 && (::fstat(s.fd, &st) != 0 || !S_ISREG(st.st_mode))) {
        ::close(s.fd);
        s.fd = -1;
        // Set by hand because a successful fstat on something other than a regular file leaves no
        // error to report.
        errno = EINVAL;
    }
    if (s.fd < 0) {
        // Goes straight to stderr, since log() would wait for the mutex the caller already holds.
        std::fprintf(stderr, "QOERROR::log the file %s is not used: %s\n", s.path.c_str(),
                     errno == ELOOP ? "it is a link" : std::strerror(errno));
        return;
    }
    s.size = st.st_size;
}

void writeOut(LogState& s, const std::string& line) {
    if (s.toStderr) std::fprintf(stderr, "%s\n", line.c_str());
    if (s.fd < 0) return;
    // The 1 is the newline. With 1048570 bytes in the file, a line of 5 brings it to exactly
    // 1048576 and still fits; a line of 6 starts a new file. An empty file is never moved away.
    if (s.size > 0 && s.size + static_cast<off_t>(line.size()) + 1 > kMaxFileBytes) {
        ::close(s.fd);
        s.fd = -1;
        // The rename replaces an earlier ".1", so one older file is kept at most. If it fails, the
        // same file is reopened with its real size and the next line tries again.
        const std::string old = s.path + ".1";
        ::rename(s.path.c_str(), old.c_str());
        openFile(s);
        if (s.fd < 0) return;
    }
    // One write for both, since two calls would let another process appending to the file get in
    // between.
    const std::string bytes = line + "\n";
    if (::write(s.fd, bytes.data(), bytes.size()) > 0) s.size += static_cast<off_t>(bytes.size());
}

// The lines of a run past the first ones are counted; the count is written once the run ends.
void endRun(LogState& s) {
    // After 25 lines in a row, 20 are in the log and this reports 5 more; a run of exactly 20 adds
    // nothing.
    if (s.runLength > kRunShown)
        writeOut(s, "  and " + withThousands(s.runLength - kRunShown) + " more lines like the one above");
    s.runFormat = nullptr;
    s.runLength = 0;
}

// Without this, the count of a run still open at exit would be lost. setLogFile registers it.
void endRunAtExit() {
    LogState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    endRun(s);
}

}  // namespace

// Formatting happens before the lock is taken, so threads wait for each other only while writing.
// The format's address is remembered after the call, so pass a string literal.
void log(const char* format, ...) {
    va_list args;
    va_start(args, format);
    const std::string line = formatLine(format, args);
    va_end(args);
    LogState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    // Kept even when the line itself is only counted, so lastLogLine still returns it.
    s.last = line;
    if (format != s.runFormat) {
        endRun(s);
        s.runFormat = format;
    }
    if (++s.runLength <= kRunShown) writeOut(s, line);
}

void setLogFile(const std::string& path) {
    // A static initialiser runs once, so repeated calls do not register the handler again.
    static const bool registered = std::atexit(endRunAtExit) == 0;
    (void)registered;
    LogState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    // Must come before the descriptor changes, so that the count lands in the file holding the
    // lines it refers to. An empty path then leaves file logging off.
    endRun(s);
    if (s.fd >= 0) ::close(s.fd);
    s.fd = -1;
    s.path = path;
    if (!path.empty()) openFile(s);
}

void setLogToStderr(bool enabled) {
    LogState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.toStderr = enabled;
}

std::string lastLogLine() {
    LogState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    // Copied while the lock is held, because another thread may replace the string right after.
    return s.last;
}

}  // namespace eng

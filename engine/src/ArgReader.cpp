// Command-line reading shared by every program of the project.
#include "engine/ArgReader.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>

namespace eng {

// Picks options out of the argument list by name, marking each argument it uses in _taken so that
// no later call uses it again. The readers of valued options go through take, which returns 0 when
// the option is absent, 1 when its last occurrence had a value and -1 when it had none. The order
// of calls matters: with "--out --fast", reading --out first swallows --fast as its value, while
// flag("--fast") first leaves --out without one. Mistakes are collected by fail, and finish
// belongs after all the reads because it reports whatever is still untaken.
int ArgReader::take(const std::string& name, std::string& value) {
    int found = 0;
    for (std::size_t i = 0; i < _args.size(); ++i) {
        if (_taken[i] || _args[i] != name) continue;
        _taken[i] = true;
        // Only the argument right after it on the command line: one taken already is another's value or
        // an option, and what a taken option leaves is no value of this one.
        if (i + 1 < _args.size() && !_taken[i + 1]) {
            value = _args[i + 1];
            _taken[++i] = true;
            found = 1;
        } else {
            found = -1;
        }
    }
    return found;
}

bool ArgReader::flag(const std::string& name) {
    bool present = false;
    for (std::size_t i = 0; i < _args.size(); ++i) {
        if (!_taken[i] && _args[i] == name) {
            _taken[i] = true;
            present = true;
        }
    }
    return present;
}

// False means absent or malformed; only the recorded error tells them apart, and out keeps its old
// value in both cases.
bool ArgReader::text(const std::string& name, const std::string& what, std::string& out) {
    std::string value;
    const int found = take(name, value);
    if (found == 0) return false;
    if (found < 0 || value.empty()) return fail(name + " takes " + what);
    out = value;
    return true;
}

bool ArgReader::wholeNumber(const std::string& text, long min, long max, long& out) {
    // strtol would accept leading spaces and a sign, so anything but digits is refused first.
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    errno = 0;
    const long parsed = std::strtol(text.c_str(), nullptr, 10);
    // On overflow strtol returns LONG_MAX, which could pass the range test; errno, cleared above,
    // exposes it.
    if (errno != 0 || parsed < min || parsed > max) return false;
    out = parsed;
    return true;
}

bool ArgReader::number(const std::string& name, long min, long max, const std::string& what, long& out) {
    std::string value;
    const int found = take(name, value);
    if (found == 0) return false;
    if (found < 0 || !wholeNumber(value, min, max, out)) return fail(name + " takes " + what);
    return true;
}

bool ArgReader::choice(const std::string& name, const std::vector<std::string>& choices, int& out) {
    std::string value;
    const int found = take(name, value);
    if (found == 0) return false;
    const auto it = std::find(choices.begin(), choices.end(), value);
    if (found > 0 && it != choices.end()) {
        out = static_cast<int>(it - choices.begin());
        return true;
    }
    std::string list;
    // Choices a, b and c read "a, b or c".
    for (std::size_t i = 0; i < choices.size(); ++i)
        list += (i == 0 ? "" : i + 1 == choices.size() ? " or " : ", ") + choices[i];
    return fail(name + " takes " + list);
}

bool ArgReader::fail(const std::string& message) {
    // The first error wins, so a leftover argument found by finish does not hide it.
    if (_error.empty()) _error = message;
    return false;
}

std::vector<std::string> ArgReader::rest() const {
    std::vector<std::string> left;
    for (std::size_t i = 0; i < _args.size(); ++i)
        if (!_taken[i]) left.push_back(_args[i]);
    return left;
}

bool ArgReader::finish() {
    const std::vector<std::string> left = rest();
    if (!left.empty()) fail("unknown argument " + quoted(left.front()) + " (see --help)");
    return _error.empty();
}

std::string ArgReader::quoted(const std::string& text) {
    static const char kHex[] = "0123456789abcdef";
    std::string out = "\"";
    for (const char c : text) {
        // A signed char would make UTF-8 bytes negative and have them escaped as control
        // characters. Byte 0x1b becomes \x1b.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\n') out += "\\n";
        else if (c == '\t') out += "\\t";
        else if (c == '\r') out += "\\r";
        else if (byte < 0x20 || byte == 0x7f) out += std::string("\\x") + kHex[byte >> 4] + kHex[byte & 15];
        else out += c;
    }
    return out + "\"";
}

}  // namespace eng

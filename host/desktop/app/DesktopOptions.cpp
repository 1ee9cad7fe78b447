// Command-line parsing of the desktop program.
#include "DesktopOptions.h"

#include <cerrno>
#include <cstdlib>
#include <utility>

namespace {

// Turns the argument list into a DesktopOptions in one pass from left to right, stopping at the
// first mistake with a message in error. Flags stand alone, while the other options take the
// argument after them, checked by parseWindow(), parseLong() or just for being non-empty. Path
// options share one table of names and fields, so a new one needs only a row there and a line in
// usage(). When an option is repeated, the last one wins.
bool parseLong(const std::string& text, long min, long max, long& out) {
    if (text.empty() || text[0] == '-' || text[0] == '+') return false;
    // strtol sets errno on overflow but does not clear it on success, so an old error would
    // otherwise reject a good number.
    errno = 0;
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    // The end pointer must reach the terminator: "12px" stops at "p" and "abc" at its first
    // letter, and both are refused. out is written only on success.
    if (errno != 0 || *end != '\0' || value < min || value > max) return false;
    out = value;
    return true;
}

/// "WxH" with both sides within 64 ... 16384.
bool parseWindow(const std::string& text, int& width, int& height) {
    // For "1920x1080" the x is at index 4, leaving "1920" and "1080". In "800x600x2" the second
    // part is "600x2", which parseLong() refuses.
    const std::size_t x = text.find_first_of("xX");
    long w = 0, h = 0;
    if (x == std::string::npos || !parseLong(text.substr(0, x), 64, 16384, w) ||
        !parseLong(text.substr(x + 1), 64, 16384, h))
        return false;
    // Both sides are at most 16384 here, so the casts lose nothing, and width and height change
    // together or not at all.
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

/// The field a path-valued option fills, or null.
std::string DesktopOptions::*pathOption(const std::string& arg) {
    static const std::pair<const char*, std::string DesktopOptions::*> options[] = {
        {"--screenshot", &DesktopOptions::screenshot}, {"--input", &DesktopOptions::input},
        {"--user-dir", &DesktopOptions::userDir},      {"--share-dir", &DesktopOptions::shareDir},
        {"--assets", &DesktopOptions::assets},
    };
    for (const auto& [name, field] : options)
        if (arg == name) return field;
    // Null makes the condition in parse() false, which leads on to the unknown-argument error.
    return nullptr;
}

}  // namespace

bool DesktopOptions::parse(const std::vector<std::string>& args, DesktopOptions& out, std::string& error) {
    // Starts from the defaults, so nothing of an earlier parse remains. After a failure out holds
    // whatever was read before the mistake and should not be used.
    out = DesktopOptions();
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        // Takes the next argument and moves the loop index past it, so it is not read again as an
        // option. It is taken whatever it looks like: "--input --headless" makes "--headless" the
        // input path. A missing or empty value fails.
        auto value = [&](std::string& into) {
            if (!hasValue) return false;
            into = args[++i];
            return !into.empty();
        };
        std::string text;
        if (arg == "--help" || arg == "-h") {
            out.help = true;
        } else if (arg == "--version") {
            out.version = true;
        } else if (arg == "--fullscreen") {
            out.fullscreen = true;
        } else if (arg == "--headless") {
            out.headless = true;
        } else if (arg == "--window") {
            if (!value(text) || !parseWindow(text, out.width, out.height)) {
                error = "--window wants WIDTHxHEIGHT, each 64 to 16384 (for example 1920x1080)";
                return false;
            }
        } else if (arg == "--frames") {
            if (!value(text) || !parseLong(text, 1, 100000000, out.frames)) {
                error = "--frames wants a whole number of frames, at least 1";
                return false;
            }
        } else if (std::string DesktopOptions::*path = pathOption(arg)) {
            // The value goes straight into the field the table names. arg still refers to the
            // option itself although the index has moved, so the message names the right one.
            if (!value(out.*path)) {
                error = arg + " wants a path";
                return false;
            }
        } else {
            error = "unknown argument " + quoted(arg) + " (see --help)";
            return false;
        }
    }
    return true;
}

std::string DesktopOptions::quoted(const std::string& text) {
    static const char kHex[] = "0123456789abcdef";
    std::string out = "\"";
    for (const char c : text) {
        // Where char is signed, bytes from 0x80 up are negative and would pass for control
        // characters; as unsigned they fall through and UTF-8 text stays readable.
        const auto byte = static_cast<unsigned char>(c);
        // Control characters are spelled out so that the message stays on one line: byte 0x1b has
        // the halves 1 and 11 and becomes \x1b.
        if (c == '\n') out += "\\n";
        else if (c == '\t') out += "\\t";
        else if (c == '\r') out += "\\r";
        else if (byte < 0x20 || byte == 0x7f) out += std::string("\\x") + kHex[byte >> 4] + kHex[byte & 15];
        else out += c;
    }
    return out + "\"";
}

std::string DesktopOptions::usage() {
    return "Usage: tamsel-crosswords [options]\n"
           "  --help              this text\n"
           "  --version           the program's version\n"
           "  --fullscreen        start in fullscreen (F11 toggles it)\n"
           "  --window WxH        window size in points (default 1024x768)\n"
           "  --user-dir DIR      the folder for the children's files\n"
           "  --share-dir DIR     the folder shared with other programs (exports, imports)\n"
           "  --assets DIR        the asset tree to use\n"
           "  --headless          no window: offscreen drawing, no sound, a fixed clock\n"
           "  --frames N          stop after N frames\n"
           "  --screenshot FILE   write the last frame as a PNG\n"
           "  --input FILE        replay scripted input, one event a line:\n"
           "                        FRAME down|move|up X Y   (design units, 1024x768 area)\n"
           "                        FRAME key NAME           (back, enter, space, left, ...)\n"
           "Escape is the back key.\n";
}

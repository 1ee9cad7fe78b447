// The XML escaper.
#include "engine/XmlEscape.h"

namespace eng {

namespace {
// Prepares text for XML by dropping control characters below 0x20 except tab, newline and carriage
// return; escapeXml also replaces markup characters, while xmlCarried leaves what it keeps
// unchanged. The unsigned cast lets UTF-8 bytes from 0x80 up pass, as they are negative where char
// is signed.
bool carried(char c) { return static_cast<unsigned char>(c) >= 0x20 || c == '\t' || c == '\n' || c == '\r'; }
}  // namespace

std::string escapeXml(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            // Written as references because an XML parser turns literal tabs and line breaks in
            // attribute values into spaces.
            case '\t': out += "&#9;"; break;
            case '\n': out += "&#10;"; break;
            case '\r': out += "&#13;"; break;
            default:
                if (carried(c)) out += c;
                break;
        }
    }
    return out;
}

std::string xmlCarried(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text)
        if (carried(c)) out += c;
    return out;
}

}  // namespace eng

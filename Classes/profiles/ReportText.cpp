// ReportText: quoting and escaping of the exported reports.
#include "profiles/ReportText.h"

#include "engine/XmlEscape.h"
#include "platform/QoLocalization.h"
#include "platform/QoStr.h"

namespace ReportText {

std::string tr(const std::string& key) { return QoLocalization::getString(key, ""); }

namespace {
// A spreadsheet runs a cell that starts with one of these as a formula.
bool startsLikeAFormula(const std::string& text) {
    return !text.empty() && std::string("=+-@\t\r").find(text.front()) != std::string::npos;
}
}  // namespace

std::string csvField(const std::string& text) {
    std::string field = "\"";
    if (startsLikeAFormula(text)) field += '\'';
    for (const char c : text) field += c == '"' ? std::string("\"\"") : std::string(1, c);
    return field + "\"";
}

std::string html(const std::string& text) {
    std::string out = eng::escapeXml(text);
    return QoStr::replace(out, "'", "&#39;");
}

std::string fill(const std::string& format, const std::vector<std::string>& values) {
    std::string out;
    std::size_t from = 0;
    for (const std::string& value : values) {
        const std::size_t at = format.find("%s", from);
        if (at == std::string::npos) break;
        out += format.substr(from, at - from) + value;
        from = at + 2;
    }
    return out + format.substr(from);
}

}  // namespace ReportText

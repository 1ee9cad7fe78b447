// ReportText: texts of the reports that leave the device, made safe for their
// readers: CSV fields quoted with their quotes doubled and formula starts
// defused, HTML texts escaped, markers filled once each. Stateless; engine core
// and platform text helpers only.
#pragma once

#include <string>
#include <vector>

namespace ReportText {
/// key through the language table.
std::string tr(const std::string& key);
/// text as one quoted CSV field (no separator); a start a spreadsheet would run gets a "'".
std::string csvField(const std::string& text);
/// text with the HTML specials (& < > " ') escaped.
std::string html(const std::string& text);
/// format with its "%s" markers filled in order, each once: a value holding "%s" stays as it is.
std::string fill(const std::string& format, const std::vector<std::string>& values);
}  // namespace ReportText

// escapeXml: the one XML escaper of the project (property lists, the users and
// reports files, exported pages). The result is safe inside an element or a
// double-quoted attribute value, and an XML reader gives the text back.
#pragma once

#include <string>

namespace eng {

/// text with & < > " as entities, tab, line feed and carriage return as
/// character references (attribute values keep them), and the other control
/// characters dropped (XML 1.0 cannot carry them). Bytes from 0x80 pass as they are.
std::string escapeXml(const std::string& text);

/// text without what escapeXml drops: what a reader keeps of a value it loaded, so
/// that saving it again writes it unchanged.
std::string xmlCarried(const std::string& text);

}  // namespace eng

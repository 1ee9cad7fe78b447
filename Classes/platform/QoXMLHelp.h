// QoXMLHelp: two reading conveniences on tinyxml2 elements. Stateless; never
// takes ownership of the document.
#pragma once

#include <string>
#include <vector>

namespace tinyxml2 {
class XMLElement;
}

class QoXMLHelp {
public:
    /// parent's first child element named name, then every later sibling element of any name; empty when none.
    static std::vector<tinyxml2::XMLElement*> elementsForName(tinyxml2::XMLElement* parent, const std::string& name);
    /// The attribute's value, or "" when absent (or element is null).
    static std::string treatAttribute(const tinyxml2::XMLElement* element, const std::string& name);
};

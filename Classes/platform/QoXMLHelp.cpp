// Reading conveniences on tinyxml2; the document stays the caller's.
#include "platform/QoXMLHelp.h"

#include <tinyxml2.h>

// Null-tolerant reads: a null element gives an empty list or text. The returned pointers belong to
// the caller's document and must not outlive it, while attribute text is copied.
std::vector<tinyxml2::XMLElement*> QoXMLHelp::elementsForName(tinyxml2::XMLElement* parent, const std::string& name) {
    std::vector<tinyxml2::XMLElement*> elements;
    if (!parent) return elements;
    for (auto* e = parent->FirstChildElement(name.c_str()); e; e = e->NextSiblingElement()) elements.push_back(e);
    return elements;
}

std::string QoXMLHelp::treatAttribute(const tinyxml2::XMLElement* element, const std::string& name) {
    const char* value = element ? element->Attribute(name.c_str()) : nullptr;
    // A missing attribute is null too, and a std::string must not be built from null.
    return value ? value : "";
}

// aResult: factory and its line in the reports file.
#include "profiles/QoResult.h"

#include "engine/XmlEscape.h"

aResult* aResult::create() {
    auto* sub = new aResult();
    sub->autorelease();
    return sub;
}

std::string aResult::toXML(const std::string& indent) const {
    return indent + "<aResult name=\"" + eng::escapeXml(getName()) + "\" result=\"" +
           eng::escapeXml(getResult()) + "\" details=\"" +
           eng::escapeXml(getDetails()) + "\" />";
}

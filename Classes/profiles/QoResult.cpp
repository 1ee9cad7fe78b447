// aResult: factory and its line in the reports file.
#include "profiles/QoResult.h"

#include "profiles/QoProfilesXMLHelper.h"

// Makes sub-results and writes each as one element line whose three texts are cleaned and escaped.
// The new object is autoreleased, so a caller keeping it must retain it.
aResult* aResult::create() {
    auto* sub = new aResult();
    sub->autorelease();
    return sub;
}

std::string aResult::toXML(const std::string& indent) const {
    return indent + "<aResult name=\"" + QoProfilesXMLHelper::escapeAttribute(getName()) + "\" result=\"" +
           QoProfilesXMLHelper::escapeAttribute(getResult()) + "\" details=\"" +
           QoProfilesXMLHelper::escapeAttribute(getDetails()) + "\" />";
}

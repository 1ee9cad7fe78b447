// ActivityResult: sub-results, the report summary line, history and XML.
#include "profiles/ActivityResult.h"

#include "platform/QoHelp.h"
#include "platform/QoLocalization.h"
#include "profiles/QoProfilesActivities.h"
#include "profiles/QoProfilesXMLHelper.h"

namespace {
// Turns one recorded result into text for the screen and for the reports file, and links it with
// its neighbours. The flags in the details string are found by substring search and shown as
// localised answers. Sub-results point back to this object, and the history is looked up through
// the parent list, so a result outside a list has none.
std::string yesNo(bool yes) {
    return QoLocalization::getString(yes ? "Yes" : "No", "");
}
}  // namespace

ActivityResult* ActivityResult::create() {
    auto* result = new ActivityResult();
    result->autorelease();
    return result;
}

ActivityResult::~ActivityResult() {
    // Others may still hold a reference to a sub-result, so its back pointer is cleared before
    // this object is gone.
    for (const auto& sub : _subResults) sub->setParent(nullptr);
}

void ActivityResult::addResult(aResult* sub) {
    if (!sub) return;
    sub->setParent(this);
    _subResults.emplace_back(sub);
}

std::string ActivityResult::getOverview(bool aligned) const {
    const bool solution = QoHelp::stringContains(_details, "solution");
    const bool crossword = QoHelp::stringContains(_details, "crossword");
    std::string line = QoLocalization::getString("Solution Viewed:", "") + " " + yesNo(solution);
    if (aligned)
        line += solution ? "   " : "    ";
    else
        line += ", ";
    return line + QoLocalization::getString("Crossword,", "") + "  " + yesNo(crossword);
}

std::vector<ActivityResult*> ActivityResult::getHistory(int max) const {
    std::vector<ActivityResult*> history;
    if (!_parent) return history;
    for (const auto& other : _parent->getResults()) {
        // Tested before each addition, so a max of zero or less gives an empty history.
        if (static_cast<int>(history.size()) >= max) break;
        if (other.get() != this && other->getName() == _name) history.push_back(other.get());
    }
    return history;
}

std::string ActivityResult::toXML(const std::string& indent) const {
    // Name and details are free text and are escaped so that a quote in them can't end the
    // attribute early.
    std::string xml = indent + "<ActivityResult name=\"" + QoProfilesXMLHelper::escapeAttribute(_name) +
                      "\" date=\"" + std::to_string(_date) + "\" details=\"" +
                      QoProfilesXMLHelper::escapeAttribute(_details) + "\">\n";
    // Each level puts one more tab in front of its sub-results.
    for (const auto& sub : _subResults) xml += sub->toXML("\t" + indent) + "\n";
    return xml + indent + "</ActivityResult>\n\n";
}

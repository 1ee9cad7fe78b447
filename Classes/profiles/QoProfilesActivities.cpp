// QoProfilesActivities: date-ordered, capped result lists and their XML.
#include "profiles/QoProfilesActivities.h"

#include <algorithm>

#include "profiles/QoProfilesXMLHelper.h"
#include "profiles/QoProfilesReports.h"

namespace {
// Must be strict, as stable_sort requires: equal dates compare as neither newer, which is what
// keeps their order.
bool newerThan(const eng::RefPtr<ActivityResult>& a, const eng::RefPtr<ActivityResult>& b) {
    return a->getDate() > b->getDate();
}
}  // namespace

QoProfilesActivities* QoProfilesActivities::create(const std::string& userId, const std::string& name) {
    auto* list = new QoProfilesActivities();
    list->_userId = userId;
    list->_name = name;
    list->autorelease();
    return list;
}

// Results are counted and may outlive the list when someone else holds them; their parent pointer
// must not keep pointing here.
QoProfilesActivities::~QoProfilesActivities() {
    for (const auto& result : _results) detach(result.get());
}

void QoProfilesActivities::detach(ActivityResult* result) const {
    // A result that was since added to another list has that one as its parent and keeps it.
    if (result->getParent() == this) result->setParent(nullptr);
}

void QoProfilesActivities::addActivityResult(ActivityResult* result, Tie tie) {
    if (!result) return;
    // The result's date must be set before this call, since its place is derived from it; after a
    // later change of date sortByDate is needed.
    result->setParent(this);
    const bool before = tie == Tie::BeforeEqualDates;
    // Found from the end: a file read in order appends every result at once.
    const auto after = std::find_if(_results.rbegin(), _results.rend(), [&](const eng::RefPtr<ActivityResult>& r) {
        // With dates 9, 5, 5, 2 and a new 5, BeforeEqualDates stops at the 9 and inserts at index
        // 1, while AfterEqualDates stops at the second 5 and inserts at index 3.
        return before ? r->getDate() > result->getDate() : r->getDate() >= result->getDate();
    });
    // base() of a reverse iterator is the position just behind the element found, or the beginning
    // when none was.
    const auto at = after.base();
    _results.emplace(at, result);
    // In a full list a new result older than the rest is itself the one dropped. It is detached
    // first, because pop_back may free it.
    while (_results.size() > kMaxResults) {
        detach(_results.back().get());
        _results.pop_back();
    }
}

void QoProfilesActivities::sortByDate() {
    std::stable_sort(_results.begin(), _results.end(), newerThan);
}

void QoProfilesActivities::removeAllResults() {
    for (const auto& result : _results) detach(result.get());
    _results.clear();
}

std::vector<ActivityResult*> QoProfilesActivities::getAllActivityResultNamed(const std::string& name,
                                                                            int max) const {
    std::vector<ActivityResult*> found;
    for (const auto& result : _results) {
        // Compared as int, so a max of zero or less gives an empty answer.
        if (static_cast<int>(found.size()) >= max) break;
        if (result->getName() == name) found.push_back(result.get());
    }
    return found;
}

std::string QoProfilesActivities::getUserName() const {
    return _store ? _store->getUserName(_userId) : "undefined";
}

std::string QoProfilesActivities::toXML(const std::string& indent) const {
    std::string xml = indent + "<ProfileActivities name=\"" + QoProfilesXMLHelper::escapeAttribute(_name) +
                      "\" userId=\"" + QoProfilesXMLHelper::escapeAttribute(_userId) + "\" userName=\"" +
                      QoProfilesXMLHelper::escapeAttribute(getUserName()) + "\">\n";
    const std::string inner = "\t" + indent;
    for (const auto& result : _results) xml += result->toXML(inner) + "\n";
    return xml + indent + "</ProfileActivities>\n\n";
}

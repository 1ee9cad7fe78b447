// TopPhonicGroups: a label's family and the display order, from the language's
// labels (PhonicLabels) and the cluster prefixes; an unknown label is its own family.
#include "model/TopPhonicGroups.h"

#include <algorithm>
#include <utility>

#include "engine/Create.h"
#include "engine/Log.h"
#include "model/ClusterKinds.h"
#include "model/PhonicLabels.h"
#include "platform/QoStr.h"

namespace {

// Assigns labels to families and keeps the family titles in display order. A label is resolved by
// its table row first, then as the all-sounds label, then by its prefix; adding a group and asking
// for its index both use this one path, so they agree on the title. Titles gather in the order
// labels are added until reorderTopPhonicGroup replaces them with the fixed order.
const char* const kVowelDigraphs = "Vowel::Digraphs/Diphtongs (word lists based on letters, not sound)";
const char* const kConsonantClusterFamily = "Consonant::Clusters (word lists based on letters, not sound)";
const char* const kMyStarting = "My Lists: Words starting with (edit this list in My Lists)";
const char* const kMyEnding = "My Lists: Words ending with (edit this list in My Lists)";
const char* const kMyContaining = "My Lists: Words containing (edit this list in My Lists)";
const char* const kAllSounds = "All::sounds";

// The first matching prefix wins. The titles must be the same texts that reorderTopPhonicGroup
// appends, or getIndexForPhonicGroup would give -1 for these clusters.
const std::pair<const char*, const char*> kPrefixFamilies[] = {
    {kVowelClusters, kVowelDigraphs}, {kConsonantClusters, kConsonantClusterFamily}, {kEndClusters, kMyEnding},
    {kStartClusters, kMyStarting},    {kContainsClusters, kMyContaining},
};

}  // namespace

TopPhonicGroups* TopPhonicGroups::create() {
    auto* families = new TopPhonicGroups();
    return eng::finishCreate(families, families->initObj());
}

bool TopPhonicGroups::initObj() {
    _families.clear();
    _titles.clear();
    return true;
}


std::string TopPhonicGroups::fromGroupToTopGroup(const std::string& label) {
    if (const PhonicLabels::Label* row = PhonicLabels::current()->find(label)) return row->family;
    if (label == kAllSoundsLabel) return kAllSounds;
    for (const auto& [prefix, title] : kPrefixFamilies)
        if (QoStr::hasPrefix(label, prefix)) return title;
    eng::log("Error::fromGroupToTopGroup: %s NOT FOUND", label.c_str());
    return label;
}

void TopPhonicGroups::addPhonicGroup(const std::string& label) {
    const std::string title = fromGroupToTopGroup(label);
    if (std::find(_families.begin(), _families.end(), title) != _families.end()) return;
    _families.push_back(title);
    _titles.push_back(title);
}

void TopPhonicGroups::reorderTopPhonicGroup() {
    // Held through the whole method, so families and clusters come from one table even if another
    // is loaded meanwhile.
    const std::shared_ptr<const PhonicLabels> labels = PhonicLabels::current();
    // Titles gathered by addPhonicGroup are dropped here. "All::sounds" is not appended below, so
    // it has a position afterwards only if the labels file names it as a family.
    _families = labels->families();
    // Lists by letters exist only for a language that has built-in clusters; the parent's own always do.
    if (!labels->vowelClusters().empty()) _families.push_back(kVowelDigraphs);
    if (!labels->consonantClusters().empty()) _families.push_back(kConsonantClusterFamily);
    for (const char* mine : {kMyStarting, kMyEnding, kMyContaining}) _families.push_back(mine);
    _titles = _families;
}

int TopPhonicGroups::getIndexForPhonicGroup(const std::string& label) const {
    const auto found = std::find(_families.begin(), _families.end(), fromGroupToTopGroup(label));
    return found == _families.end() ? -1 : static_cast<int>(found - _families.begin());
}

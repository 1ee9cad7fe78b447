// PhonicGroup: the group record and its description, from the language's labels
// (PhonicLabels); cluster labels are described by their prefix.
#include "model/PhonicGroup.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "engine/Create.h"
#include "model/ClusterKinds.h"
#include "model/PhonicLabels.h"
#include "platform/QoLocalization.h"
#include "platform/QoStr.h"

namespace {

// Collects words under one label and turns that label into readable text. A group starts empty,
// takes words one at a time and can then be sorted; its display name is worked out anew on each
// call, so the count follows later additions. The description comes from the shared label table
// when the label has a row there, and the cluster prefixes are tried only after that.
std::string withoutPrefix(const std::string& label, const char* prefix) {
    return QoStr::replaceOnlyFirst(label, prefix, "");
}

}  // namespace

PhonicGroup* PhonicGroup::createWithPhonic(const std::string& label) {
    auto* group = new PhonicGroup();
    return eng::finishCreate(group, group->initObjWithPhonic(label));
}

bool PhonicGroup::initObjWithPhonic(const std::string& label) {
    _phonic = label;
    return true;
}

void PhonicGroup::addWord(WordBO* word) {
    if (word) _words.emplace_back(word);
}

void PhonicGroup::sortWords() {
    // The comparison gets plain pointers, and none is null because addWord drops null words.
    std::stable_sort(_words.begin(), _words.end(), [](const eng::RefPtr<WordBO>& a, const eng::RefPtr<WordBO>& b) {
        return WordBO::lessOnLevel(a.get(), b.get());
    });
}

std::string PhonicGroup::getPhonicDescription(const std::string& label) { return label; }

std::string PhonicGroup::getUSPhonicDescription(const std::string& label) {
    if (const PhonicLabels::Label* row = PhonicLabels::current()->find(label)) return row->description;
    if (label == kAllSoundsLabel) return "All sounds";
    if (QoStr::hasPrefix(label, kVowelClusters)) return withoutPrefix(label, kVowelClusters);
    if (QoStr::hasPrefix(label, kConsonantClusters)) return withoutPrefix(label, kConsonantClusters);
    // The dash stands for the rest of the word: an end cluster "nd" is shown as "-nd", a start
    // cluster "st" as "st-".
    if (QoStr::hasPrefix(label, kEndClusters)) return "-" + withoutPrefix(label, kEndClusters);
    if (QoStr::hasPrefix(label, kStartClusters)) return withoutPrefix(label, kStartClusters) + "-";
    if (QoStr::hasPrefix(label, kContainsClusters)) return withoutPrefix(label, kContainsClusters);
    return label;
}

std::string PhonicGroup::getDisplayName() const {
    // The language file turns the fixed description (the key) into a text for parents.
    const std::string description = getUSPhonicDescription(_phonic);
    return QoLocalization::getString(description, description) + " (" + std::to_string(_words.size()) + ")";
}

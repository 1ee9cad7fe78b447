// PhonicGroup: the group record and the fixed descriptions of the US sound labels.
// Labels are compared by NFC equality; cluster labels are described by their prefix.
#include "model/PhonicGroup.h"

#include <algorithm>
#include <cstdio>
#include <unordered_map>
#include <utility>

#include "engine/Create.h"
#include "model/ClusterKinds.h"
#include "model/TextMatch.h"
#include "platform/QoLocalization.h"
#include "platform/QoStr.h"

namespace {

const std::pair<const char*, const char*> kDescriptions[] = {
    {"b", "b sound - as in bag"},
    {"z", "s sound 2 - as in rose"},
    {"ʃ", "sh sound - as in ship or tissue"},
    {"aʊ", "ow sound - as in couch or cow"},
    {"y", "y sound - as in yellow"},
    {"d", "d sound - as in dice"},
    {"θ", "th sound - as in thumb"},
    {"e", "short e - as in net or thread"},
    {"eɪ", "long a - as in lake or gray"},
    {"f", "f sound - as in fan"},
    {"g", "g sound - as in pig"},
    {"h", "h sound - as in hat"},
    {"ə", "schwa sound - as in canal"},
    {"wh", "wh sound - as in white"},
    {"ʊ", "short oo sound - as in foot or bull"},
    {"j", "j sound as in jar"},
    {"k", "k sound - as in cat or snake"},
    {"oʊ", "long o sound - as in rose or soap"},
    {"ʌ", "short u sound - as in cup"},
    {"l", "l sound - as in lake"},
    {"uu", "long oo sound - as in tools or blue"},
    {"m", "m sound - as in ham"},
    {"tʃ", "tch sound - as in chips"},
    {"ii", "long e sound - as in berry, peak or coffee"},
    {"n", "n sound - as in net"},
    {"AAAA", "All sounds"},
    {"emuet", "silent e - as in lake"},
    {"æ", "short a - as in cat"},
    {"p", "p sound - as in pan"},
    {"juu", "long u - as in cube"},
    {"ghmuet", "silent gh - as in night"},
    {"r", "r sound - as in rock"},
    {"s", "s sound - as in salt or ace"},
    {"aɪ", "long i - as in five"},
    {"t", "t sound - as in cat"},
    {"v", "v sound - as in van"},
    {"ŋ", "ng sound - as in ring"},
    {"w", "w sound - as in worm"},
    {"ɑɑ", "ar - as in dart"},
    {"ɒ", "short o - as in dog or claw"},
    {"ɪ", "short i sound - as in pig"},
    {"ɔɪ", "oi sound - as in boy or soil"},
    {"dʒ", "j sound - as in jar"},
    {"wmuet", "silent w - as in wrist"},
    {"kmuet", "silent k - as in knob"},
    {"ck", "ck sound - as in rock"},
    {"ks", "x sound - as in box"},
    {"ts", "ts sound - as in pizza"},
    {"bmuet", "silent b - as in thumb"},
    {"tmuet", "silent t - as in castle"},
    {"hmuet", "silent h - as in ghost"},
    {"ɜʳ", "er sound (/ɝ/ r-controlled sound) - as in bird"},
    {"er", "er sound (/ɚ/ r-controlled sound) - as in tiger"},
    {"ar", "ar sound (r-controlled sound) - as in car"},
    {"or", "or sound (r-controlled sound) - as in horn"},
};

// Descriptions by the NFC form of their label, built once (thread-safe static).
const std::unordered_map<std::string, const char*>& descriptionByLabel() {
    static const std::unordered_map<std::string, const char*> table = [] {
        std::unordered_map<std::string, const char*> t;
        for (const auto& [label, description] : kDescriptions) t.emplace(nfcKey(label), description);
        return t;
    }();
    return table;
}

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
    std::stable_sort(_words.begin(), _words.end(), [](const eng::RefPtr<WordBO>& a, const eng::RefPtr<WordBO>& b) {
        return WordBO::lessOnLevel(a.get(), b.get());
    });
}

std::string PhonicGroup::getPhonicDescription(const std::string& label) { return label; }

std::string PhonicGroup::getUSPhonicDescription(const std::string& label) {
    const auto found = descriptionByLabel().find(nfcKey(label));
    if (found != descriptionByLabel().end()) return found->second;
    if (QoStr::hasPrefix(label, kVowelClusters)) return withoutPrefix(label, kVowelClusters);
    if (QoStr::hasPrefix(label, kConsonantClusters)) return withoutPrefix(label, kConsonantClusters);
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

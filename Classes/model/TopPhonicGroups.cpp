// TopPhonicGroups: the label-to-family table and the fixed display order.
// Depends only on the cluster prefixes; an unknown label is its own family.
#include "model/TopPhonicGroups.h"

#include <algorithm>
#include <initializer_list>
#include <unordered_map>

#include "engine/Create.h"
#include "engine/Log.h"
#include "model/ClusterKinds.h"
#include "model/TextMatch.h"
#include "platform/QoStr.h"

namespace {

const char* const kShortVowels = "Short::Vowel Sounds";
const char* const kLongVowels = "Long::Vowel Sounds";
const char* const kOtherVowels = "Other::Vowel Sounds";
const char* const kConsonants = "Consonant::Sounds";
const char* const kConsonantDigraphs = "Consonant::Digraphs Sounds";
const char* const kSilent = "Silent::Letters";
const char* const kVowelDigraphs = "Vowel::Digraphs/Diphtongs (word lists based on letters, not sound)";
const char* const kConsonantClusterFamily = "Consonant::Clusters (word lists based on letters, not sound)";
const char* const kMyStarting = "My Lists: Words starting with (edit this list in My Lists)";
const char* const kMyEnding = "My Lists: Words ending with (edit this list in My Lists)";
const char* const kMyContaining = "My Lists: Words containing (edit this list in My Lists)";
const char* const kAllSounds = "All::sounds";

const char* const kListed[] = {kShortVowels,  kLongVowels,    kOtherVowels,            kConsonants,
                               kConsonantDigraphs, kSilent,   kVowelDigraphs,          kConsonantClusterFamily,
                               kMyStarting,   kMyEnding,      kMyContaining};

struct Family {
    const char* title;
    std::initializer_list<const char*> labels;
};

const Family kFamilies[] = {
    {kConsonants, {"b", "z", "y", "d", "f", "g", "h", "j", "k", "l", "m", "n", "p", "r", "s", "t", "v", "dʒ", "w", "ks", "ts"}},
    {kConsonantDigraphs, {"ʃ", "θ", "wh", "tʃ", "ŋ", "ck"}},
    {kShortVowels, {"e", "ʌ", "æ", "ɒ", "ɪ"}},
    {kLongVowels, {"eɪ", "oʊ", "ii", "juu", "aɪ"}},
    {kOtherVowels, {"aʊ", "ə", "ə2", "u:", "ʊ", "ɔɔ", "uu", "ɑɑ", "ɔɪ", "ar", "or", "er", "ɜʳ"}},
    {kSilent, {"emuet", "ghmuet", "wmuet", "kmuet", "bmuet", "tmuet", "hmuet"}},
    {kAllSounds, {"AAAA"}},
};

const std::pair<const char*, const char*> kPrefixFamilies[] = {
    {kVowelClusters, kVowelDigraphs}, {kConsonantClusters, kConsonantClusterFamily}, {kEndClusters, kMyEnding},
    {kStartClusters, kMyStarting},    {kContainsClusters, kMyContaining},
};

// Family titles by the NFC form of their labels, built once (thread-safe static).
const std::unordered_map<std::string, const char*>& familyByLabel() {
    static const std::unordered_map<std::string, const char*> table = [] {
        std::unordered_map<std::string, const char*> t;
        for (const Family& family : kFamilies)
            for (const char* known : family.labels) t.emplace(nfcKey(known), family.title);
        return t;
    }();
    return table;
}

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
    const auto found = familyByLabel().find(nfcKey(label));
    if (found != familyByLabel().end()) return found->second;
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
    _families.assign(std::begin(kListed), std::end(kListed));
    _titles = _families;
}

int TopPhonicGroups::getIndexForPhonicGroup(const std::string& label) const {
    const auto found = std::find(_families.begin(), _families.end(), fromGroupToTopGroup(label));
    return found == _families.end() ? -1 : static_cast<int>(found - _families.begin());
}

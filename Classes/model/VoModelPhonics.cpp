// VoModel: the sound groups, the cluster groups and the parent's cluster lists
// kept in "clusters-user.txt" (one file for every profile).
#include <algorithm>
#include <unordered_map>

#include "engine/Log.h"
#include "model/ClusterKinds.h"
#include "model/TextMatch.h"
#include "model/VoModel.h"
#include "platform/QoFileHelper.h"
#include "platform/QoHelp.h"
#include "platform/QoStr.h"

namespace {

const char* const kClustersFile = "clusters-user.txt";

// Finds the group of key, creating and announcing it on first need.
class GroupIndex {
public:
    GroupIndex(std::vector<eng::RefPtr<PhonicGroup>>& groups, TopPhonicGroups* families)
        : _groups(groups), _families(families) {}

    PhonicGroup* groupFor(const std::string& key, const std::string& label) {
        auto& group = _byKey[key];
        if (!group) {
            group = PhonicGroup::createWithPhonic(label);
            _groups.emplace_back(group);
            _families->addPhonicGroup(label);
        }
        return group;
    }

private:
    std::vector<eng::RefPtr<PhonicGroup>>& _groups;
    TopPhonicGroups* _families;
    std::unordered_map<std::string, PhonicGroup*> _byKey;
};

void sortEveryGroup(std::vector<eng::RefPtr<PhonicGroup>>& groups) {
    for (auto& group : groups) group->sortWords();
}

}  // namespace

void VoModel::createPhonicsAndLettersGroups() {
    _topPhonicGroups = nullptr;
    _phonicsGroups.clear();
    _topPhonicGroups = TopPhonicGroups::create();
    GroupIndex index(_phonicsGroups, _topPhonicGroups.get());
    for (const auto& word : getWordList())
        for (const std::string& label : QoHelp::split(word->getGroups(), ","))
            // Labels are keyed by their NFC form, which is what stringEquals compares.
            index.groupFor(nfcKey(label), label)->addWord(word.get());
    // createLettersGroups sorts every group, these included, and reorders the families.
    createLettersGroups();
}

void VoModel::createLettersGroups() {
    GroupIndex index(_phonicsGroups, _topPhonicGroups.get());
    loadWordListClusters();
    auto join = [](const char* prefix, const std::string& cluster) { return prefix + cluster; };
    for (const auto& word : getWordList()) {
        const std::string w = word->getWord();
        for (const char* c : kBuiltInVowelClusters)
            if (QoStr::contains(w, c)) index.groupFor(c, join(kVowelClusters, c))->addWord(word.get());
        for (const char* c : kBuiltInConsonantClusters)
            if (QoStr::contains(w, c)) index.groupFor(c, join(kConsonantClusters, c))->addWord(word.get());
        for (const std::string& c : _startingClusters)
            if (QoStr::hasPrefix(w, c)) {
                const std::string label = join(kStartClusters, c);
                index.groupFor(label, label)->addWord(word.get());
            }
        for (const std::string& c : _endingClusters)
            if (QoStr::hasSuffix(w, c)) {
                const std::string label = join(kEndClusters, c);
                index.groupFor(label, label)->addWord(word.get());
            }
        for (const std::string& c : _containingClusters)
            if (QoStr::contains(w, c)) {
                const std::string label = join(kContainsClusters, c);
                index.groupFor(label, label)->addWord(word.get());
            }
    }
    sortEveryGroup(_phonicsGroups);
    _topPhonicGroups->reorderTopPhonicGroup();
}

void VoModel::loadWordListClusters() {
    const std::string path = QoFileHelper::userPathForFile(kClustersFile);
    if (!QoFileHelper::fileExistAtPath(path)) QoFileHelper::saveStringFile(path, " ");
    _startingClusters.clear();
    _endingClusters.clear();
    _containingClusters.clear();
    for (const std::string& line : QoHelp::split(QoFileHelper::readStringFile(path), "\n")) {
        if (!QoStr::contains(line, "::")) continue;
        const Strings pieces = QoHelp::split(line, "::");
        // split drops empty pieces: a line starting with "::" would otherwise take its clusters as the key.
        if (pieces.size() < 2 || !QoStr::hasPrefix(line, pieces[0])) continue;
        Strings* list = getInternalWordClustersListForKey(pieces[0]);
        if (!list) {
            eng::log("Error ----!!!!!!!--> list not found for p_key  %s", pieces[0].c_str());
            continue;
        }
        for (const std::string& cluster : QoHelp::split(pieces[1], ";")) list->push_back(cluster);
        std::sort(list->begin(), list->end());
    }
}

VoModel::Strings* VoModel::getInternalWordClustersListForKey(const std::string& key) {
    if (key == "MyListStartingWithKey") return &_startingClusters;
    if (key == "MyListEndingWithkey") return &_endingClusters;
    if (key == "MyListContainingKey") return &_containingClusters;
    return nullptr;
}

VoModel::Strings VoModel::getWordClustersList(const std::string& kind) const {
    if (kind == kEndClusters) return _endingClusters;
    if (kind == kStartClusters) return _startingClusters;
    if (kind == kContainsClusters) return _containingClusters;
    return {};
}

int VoModel::getNumbersOfWordsWithClusters(const std::string& cluster, const std::string& kind) const {
    bool (*matches)(const std::string&, const std::string&) = nullptr;
    if (kind == kStartClusters) matches = QoStr::hasPrefix;
    if (kind == kEndClusters) matches = QoStr::hasSuffix;
    if (kind == kContainsClusters) matches = QoStr::contains;
    if (!matches) return 0;
    int count = 0;
    for (const auto& word : getWordList()) count += matches(word->getWord(), cluster) ? 1 : 0;
    return count;
}

eng::RefPtr<PhonicGroup> VoModel::getCurrentPhonicGroup() const {
    std::lock_guard<std::mutex> lock(_listsMutex);
    return _currentPhonicGroup;
}

void VoModel::setCurrentPhonicGroup(PhonicGroup* group) {
    std::lock_guard<std::mutex> lock(_listsMutex);
    _currentPhonicGroup = group;
}

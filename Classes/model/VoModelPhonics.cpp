// VoModel: the sound groups, the cluster groups and the parent's cluster lists
// kept in "clusters-user.txt" (one file for every profile).
#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "engine/Log.h"
#include "model/ClusterKinds.h"
#include "model/ClusterListFile.h"
#include "model/PhonicLabels.h"
#include "model/TextMatch.h"
#include "model/VoModel.h"
#include "platform/QoFileHelper.h"
#include "platform/QoHelp.h"
#include "platform/QoStr.h"

namespace {

// Finds the group of key, creating and announcing it on first need.
class GroupIndex {
public:
    // Starts with no keys, even when groups already holds entries: only groups made through this
    // index are found again. It keeps a reference and a raw pointer, so both targets must outlive
    // it.
    GroupIndex(std::vector<eng::RefPtr<PhonicGroup>>& groups, TopPhonicGroups* families)
        : _groups(groups), _families(families) {}

    PhonicGroup* groupFor(const std::string& key, const std::string& label) {
        // A new key gets a null entry here, and since group is a reference into the map, the
        // assignment below fills that entry.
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
    // Plain pointers: the counted references in _groups keep the groups alive, so that vector must
    // not be cleared while the index is in use.
    std::unordered_map<std::string, PhonicGroup*> _byKey;
};

enum class Place { Start, End, Anywhere };

// The clusters of one list that word holds at place, in the list's (sorted) order, each once. The word's
// own pieces are looked up, so a list of 200,000 clusters costs a word no more than a list of ten.
std::vector<std::string> clustersIn(const std::string& word, const std::unordered_set<std::string>& clusters,
                                    Place place) {
    std::vector<std::string> found;
    if (clusters.empty()) return found;
    // Start keeps begin at 0 and End keeps end at the word's length. For "ship", Start tries s,
    // sh, shi, ship; End tries ship, hip, ip, p; Anywhere tries all ten pieces. A piece has at
    // least one byte, so an empty cluster in the list matches nothing.
    for (size_t begin = 0; begin < word.size() && (place != Place::Start || begin == 0); ++begin) {
        for (size_t end = place == Place::End ? word.size() : begin + 1; end <= word.size(); ++end) {
            std::string piece = word.substr(begin, end - begin);
            if (clusters.count(piece)) found.push_back(std::move(piece));
        }
    }
    // Anywhere can find one piece twice, as "an" in "banana". Sorting puts equal pieces side by
    // side, which unique needs, and the word then joins each group once.
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

void sortEveryGroup(std::vector<eng::RefPtr<PhonicGroup>>& groups) {
    for (auto& group : groups) group->sortWords();
}

}  // namespace

void VoModel::createPhonicsAndLettersGroups() {
    // The search paths name the language's own labels, so each rebuild follows the language on show.
    PhonicLabels::loadCurrent();
    _topPhonicGroups = nullptr;
    _phonicsGroups.clear();
    _topPhonicGroups = TopPhonicGroups::create();
    // Built only after the new families exist, because the index keeps their raw pointer.
    GroupIndex index(_phonicsGroups, _topPhonicGroups.get());
    for (const auto& word : getWordList())
        for (const std::string& label : QoHelp::split(word->getGroups(), ","))
            // Labels are keyed by their NFC form, which is what stringEquals compares.
            index.groupFor(nfcKey(label), label)->addWord(word.get());
    // createLettersGroups sorts every group, these included, and reorders the families.
    createLettersGroups();
}

// Appends without clearing, with an index that knows none of the earlier groups, so a second call
// alone would add the cluster groups again. It also needs _topPhonicGroups set;
// createPhonicsAndLettersGroups prepares both.
void VoModel::createLettersGroups() {
    GroupIndex index(_phonicsGroups, _topPhonicGroups.get());
    // Must come before the sets below, which copy the three lists.
    loadWordListClusters();
    auto join = [](const char* prefix, const std::string& cluster) { return prefix + cluster; };
    struct List {
        const char* prefix;
        std::unordered_set<std::string> clusters;
        Place place;
    };
    const List lists[] = {
        {kStartClusters, {_startingClusters.begin(), _startingClusters.end()}, Place::Start},
        {kEndClusters, {_endingClusters.begin(), _endingClusters.end()}, Place::End},
        {kContainsClusters, {_containingClusters.begin(), _containingClusters.end()}, Place::Anywhere},
    };
    // Held through the loop so that the cluster lists being walked stay alive.
    const std::shared_ptr<const PhonicLabels> labels = PhonicLabels::current();
    // Groups appear in the order in which words first need them, and a cluster that no word holds
    // gets no group.
    for (const auto& word : getWordList()) {
        const std::string w = word->getWord();
        for (const std::string& c : labels->vowelClusters())
            if (QoStr::contains(w, c)) index.groupFor(c, join(kVowelClusters, c))->addWord(word.get());
        for (const std::string& c : labels->consonantClusters())
            if (QoStr::contains(w, c)) index.groupFor(c, join(kConsonantClusters, c))->addWord(word.get());
        for (const auto& [prefix, clusters, place] : lists)
            for (const std::string& c : clustersIn(w, clusters, place)) {
                // The prefix is part of the key here, while the built-in clusters use the bare
                // cluster. So "st" in both the start and end lists gives two groups: "stop" joins
                // the first, "nest" the second.
                const std::string label = join(prefix, c);
                index.groupFor(label, label)->addWord(word.get());
            }
    }
    sortEveryGroup(_phonicsGroups);
    _topPhonicGroups->reorderTopPhonicGroup();
}

void VoModel::loadWordListClusters() {
    ClusterListFile::ensureExists();
    const std::vector<Strings> lists = ClusterListFile::readAll();
    for (int kind : {ClusterListFile::kStarting, ClusterListFile::kEnding, ClusterListFile::kContaining}) {
        Strings* list = getInternalWordClustersListForKey(ClusterListFile::keyFor(kind));
        *list = lists[kind];
        std::sort(list->begin(), list->end());
    }
}

// The pointer leads into the model's own list. A change made through it lasts only until the next
// rebuild, which overwrites the list from the file.
VoModel::Strings* VoModel::getInternalWordClustersListForKey(const std::string& key) {
    switch (ClusterListFile::kindOfKey(key)) {
        case ClusterListFile::kStarting: return &_startingClusters;
        case ClusterListFile::kEnding: return &_endingClusters;
        case ClusterListFile::kContaining: return &_containingClusters;
        default: return nullptr;
    }
}

VoModel::Strings VoModel::getWordClustersList(const std::string& kind) const {
    if (kind == kEndClusters) return _endingClusters;
    if (kind == kStartClusters) return _startingClusters;
    if (kind == kContainsClusters) return _containingClusters;
    return {};
}

// Counts over the whole word list rather than the groups, so the cluster need not be in any list
// yet. A word counts once however often it holds the cluster.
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

// The group is not checked against _phonicsGroups, and a rebuild leaves the choice alone, so it
// can be a group from before the rebuild. Null clears it, as switchLanguage does.
void VoModel::setCurrentPhonicGroup(PhonicGroup* group) {
    std::lock_guard<std::mutex> lock(_listsMutex);
    _currentPhonicGroup = group;
}

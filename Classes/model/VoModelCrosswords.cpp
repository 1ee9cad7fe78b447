// VoModel: the current crossword and the history of previous words. setCrosswords
// runs on the generator's worker thread: the history shares the settings lock
// with every other write of the game settings file.
#include <algorithm>

#include "model/VoModel.h"
#include "platform/QoEventNames.h"
#include "platform/QoHelp.h"

namespace {
const char* const kPreviousWordsKey = "previousWords";
}

void VoModel::setCrosswords(const CrossWordList& list) {
    recordInHistory(list);
    {
        std::lock_guard<std::mutex> lock(_crosswordsMutex);
        const bool same = std::equal(list.begin(), list.end(), _crosswords.begin(), _crosswords.end(),
                                     [](const auto& a, const auto& b) { return a.get() == b.get(); });
        if (!same) {
            _crosswords.clear();
            for (const auto& entry : list)
                if (entry) _crosswords.push_back(entry);
        }
    }
    notifyEvent(QoEvents::kNewCrossword);
    // Written after the announcement so the game shows without waiting for the disk; the next
    // job reads the history from memory, and every save writes the whole current map.
    saveInternalSettingsOnDisk();
}

CrossWordList VoModel::getCrosswords() const {
    std::lock_guard<std::mutex> lock(_crosswordsMutex);
    return _crosswords;
}

void VoModel::addToPreviousCrosswords(const CrossWordList& list) {
    recordInHistory(list);
    saveInternalSettingsOnDisk();
}

void VoModel::recordInHistory(const CrossWordList& list) {
    std::lock_guard<std::recursive_mutex> lock(settingsMutex());
    Strings words = _previousCrosswords;
    for (const auto& entry : list)
        if (entry && entry->getWordBO()) words.insert(words.begin(), entry->getWordBO()->getWord());
    if (words.size() > static_cast<size_t>(_previousWordsLimit)) words.resize(_previousWordsLimit);
    _previousCrosswords = words;
    putInternalSetting(kPreviousWordsKey, eng::Value(QoHelp::joinVectorString(words, ";")));
}

VoModel::Strings VoModel::getPreviousCrosswords() const {
    std::lock_guard<std::recursive_mutex> lock(settingsMutex());
    return _previousCrosswords;
}

void VoModel::setPreviousCrosswords(const Strings& words) {
    std::lock_guard<std::recursive_mutex> lock(settingsMutex());
    _previousCrosswords = words;
}

bool VoModel::isACrossword() const {
    std::lock_guard<std::mutex> lock(_crosswordsMutex);
    return _crosswords.size() > 1;
}

bool VoModel::isDigraphsEnabledForCurrentCrossword() const {
    std::lock_guard<std::mutex> lock(_crosswordsMutex);
    return _useDigraph && _crosswords.size() == 1;
}

int VoModel::getAllTimeWordsCompleted() const {
    return _profiles ? _profiles->getAllTimeWordCompletedForCurrentUser() : 0;
}

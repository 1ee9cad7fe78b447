// VoModel: themes (grouping, absorbing small themes into "autres", ordering,
// display names and pictures), the digraph dictionary and the word list.
#include <algorithm>
#include <cstdio>

#include "engine/Log.h"
#include "model/TextMatch.h"
#include "model/VoModel.h"
#include "platform/QoLocalization.h"

namespace {

// This key is also the raw theme name looked for in the word list, so words filed under it
// directly and words absorbed from small themes share one list.
const char* const kCatchAllTheme = "autres";
// A theme with 5 words stays; one with 4 is absorbed.
const size_t kSmallestTheme = 5;

struct ThemePicture {
    std::initializer_list<const char*> keys;
    const char* picture;
};

// Searched from top to bottom by getImagesForTheme, where the first matching key wins.
const ThemePicture kThemePictures[] = {
    {{"nature", "Nature", "plage"}, "sea.png"},  {{"nourriture", "Food"}, "epi.png"},
    {{"habits", "Clothes"}, "shorts.png"},       {{"ville", "City"}, "street.png"},
    {{"vehicules", "Vehicles"}, "bus.png"},      {{"jeux", "Games"}, "de.png"},
    {{"maison", "House"}, "canape.png"},         {{"animaux", "Animals"}, "crab.png"},
    {{"corps humain", "Human Body"}, "thumb.png"}, {{"couleurs", "Colors"}, "blue.png"},
    {{"humain", "Family"}, "baby.png"},          {{"Christmas"}, "santa.png"},
};

// Words are added in list order, so a word already in a theme is its last entry.
bool endsWith(const WordList& words, const WordBO* word) { return !words.empty() && words.back().get() == word; }

}  // namespace

// Rebuilds the theme tables in stages that depend on each other: group words by theme, absorb
// small themes, sort, then derive names and pictures. The counts in the names and the fallback
// pictures are right only because they are read after absorbing and sorting.
void VoModel::createThemes() {
    _themes.clear();
    Strings keys;  // first-appearance order, so equal-sized themes keep a stable order
    for (const auto& word : getWordList()) {
        for (const std::string& key : word->getThemes()) {
            auto& holder = _themes[key];
            if (!holder) {
                holder = QoVectorWordBO::create({});
                keys.push_back(key);
            }
            // Guards against a word that names one theme twice: for the pieces "a,b,a" the word is
            // still the last entry of "a" when the second "a" arrives, so it is not added again.
            if (!endsWith(holder->words(), word.get())) holder->words().push_back(word);
        }
    }

    Strings kept;
    for (const std::string& key : keys) {
        // The catch-all theme is exempt from the size test and must not be absorbed into itself;
        // it is put back after the sort.
        if (key == kCatchAllTheme) continue;
        const size_t count = _themes[key]->size();
        if (count == 0 || count >= kSmallestTheme) {
            kept.push_back(key);
            continue;
        }
        // A list without the catch-all theme still gets one, so small themes are never lost.
        auto& catchAll = _themes[kCatchAllTheme];
        if (!catchAll) catchAll = QoVectorWordBO::create({});
        for (const auto& word : _themes[key]->words()) catchAll->words().push_back(word);
        // Erased only after its words are copied. Its key is not in kept, so the later lookups
        // with at() do not meet a missing theme.
        _themes.erase(key);
    }

    for (auto& [key, holder] : _themes)
        std::stable_sort(holder->words().begin(), holder->words().end(),
                         [](const eng::RefPtr<WordBO>& a, const eng::RefPtr<WordBO>& b) {
                             return sortWordOnLevel(a.get(), b.get());
                         });
    // Smallest theme first; a stable sort leaves equal sizes in order of first appearance.
    std::stable_sort(kept.begin(), kept.end(),
                     [this](const std::string& a, const std::string& b) { return sortThemeOnCardinality(a, b); });
    // Appended after sorting so that it comes last whatever its size.
    if (_themes.count(kCatchAllTheme)) kept.push_back(kCatchAllTheme);

    _themeKeys = kept;
    // The names and pictures are filled in the same loop, so position i in _themeKeys,
    // _localizedThemes and _themesImages means the same theme.
    _themeKeyByDisplayName.clear();
    _localizedThemes.clear();
    _themesImages.clear();
    for (const std::string& key : _themeKeys) {
        char name[512];
        // The count is part of the name: a theme shown as "Animals" with 7 words becomes "Animals
        // (7)". Text beyond 511 bytes is cut, and the map and the list both receive the cut form.
        std::snprintf(name, sizeof name, "%s (%i)", QoLocalization::getString(key, "").c_str(),
                      static_cast<int>(_themes[key]->size()));
        _themeKeyByDisplayName[name] = key;
        _localizedThemes.push_back(name);
        _themesImages.push_back(getImagesForTheme(key));
    }
}

bool VoModel::sortThemeOnCardinality(const std::string& a, const std::string& b) const {
    return _themes.at(a)->size() < _themes.at(b)->size();
}

// A theme outside the picture table borrows the image of its first word, which after createThemes
// is the first in level order.
std::string VoModel::getImagesForTheme(const std::string& key) const {
    for (const ThemePicture& entry : kThemePictures)
        for (const char* known : entry.keys)
            if (textEquals(key, known)) return entry.picture;
    const auto found = _themes.find(key);
    if (found == _themes.end() || found->second->size() == 0) return "";
    return found->second->words().front()->getImage();
}

// Needs the exact text produced by createThemes, count included; a name kept from before a rebuild
// may no longer match and then yields an empty list.
WordList VoModel::getThemeDictionaryFromLocalizedName(const std::string& displayName) const {
    const auto key = _themeKeyByDisplayName.find(displayName);
    if (key == _themeKeyByDisplayName.end()) return {};
    const auto theme = _themes.find(key->second);
    return theme == _themes.end() ? WordList{} : theme->second->getWords();
}

// Collects the runs under both settings of the R-controlled switch. getDigraphs reads that switch
// through the model, so the field is flipped for the second pass and put back before returning.
// Runs under the current setting come first, and repeats are skipped.
VoModel::Strings VoModel::getExistingDigraphs() {
    Strings digraphs;
    const WordList words = getWordList();
    const bool useRControlled = _useRControlled;
    for (bool pass : {useRControlled, !useRControlled}) {
        _useRControlled = pass;
        for (const auto& word : words)
            for (const std::string& run : word->getDigraphs(false))
                if (std::find(digraphs.begin(), digraphs.end(), run) == digraphs.end()) digraphs.push_back(run);
    }
    _useRControlled = useRControlled;
    return digraphs;
}

// Returns a copy, so callers loop over the words without holding the lock; a setWordList during
// such a loop does not affect it.
WordList VoModel::getWordList() const {
    std::lock_guard<std::mutex> lock(_listsMutex);
    return _wordList;
}

void VoModel::setWordList(const WordList& words) {
    std::lock_guard<std::mutex> lock(_listsMutex);
    _wordList = words;
}

WordList VoModel::getCurrentTheme() const {
    std::lock_guard<std::mutex> lock(_listsMutex);
    return _currentTheme;
}

void VoModel::setCurrentTheme(const WordList& words) {
    std::lock_guard<std::mutex> lock(_listsMutex);
    _currentTheme = words;
}

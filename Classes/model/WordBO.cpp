// WordBO: splitting of the phonetic strings and the digraph queries.
// Every label comparison is NFC equality; letter counts never normalise.
#include "model/WordBO.h"

#include <algorithm>

#include "engine/Create.h"
#include "engine/Log.h"
#include "model/TextMatch.h"
#include "model/VoModel.h"
#include "platform/QoHelp.h"

namespace {
// The result is index-parallel to the labels: key i belongs to label i, which the digraph methods
// rely on.
WordBO::Strings keysOf(const WordBO::Strings& labels) {
    WordBO::Strings keys;
    keys.reserve(labels.size());
    for (const std::string& label : labels) keys.push_back(nfcKey(label));
    return keys;
}

}  // namespace

WordBO* WordBO::create() {
    auto* word = new WordBO();
    return eng::finishCreate(word, word->init());
}

// Copies the fields directly instead of calling setters, so nothing is parsed or logged again and
// the derived keys and colour rank arrive unchanged. A field added to the class has to be added
// here too.
WordBO* WordBO::createWithCopy(const WordBO* other) {
    if (!other) return nullptr;
    WordBO* word = create();
    if (!word) return nullptr;
    word->_letters = other->_letters;
    word->_phonics = other->_phonics;
    word->_themes = other->_themes;
    word->_phonicsRControlled = other->_phonicsRControlled;
    word->_phonicKeys = other->_phonicKeys;
    word->_phonicKeysRControlled = other->_phonicKeysRControlled;
    word->_color = other->_color;
    word->_colourRank = other->_colourRank;
    word->_english = other->_english;
    word->_groups = other->_groups;
    word->_groupsRControlled = other->_groupsRControlled;
    word->_image = other->_image;
    word->_phonetic = other->_phonetic;
    word->_phoneticRControlled = other->_phoneticRControlled;
    word->_sound = other->_sound;
    word->_theme = other->_theme;
    word->_word = other->_word;
    return word;
}

bool WordBO::init() { return true; }

// Text alternates letter part and label: "c,k,a,a,t,t" gives letters c, a, t and labels k, a, t.
// Set the word first, because the length check and the log lines use it. Empty text keeps the
// earlier letters and labels but still runs the checks.
void WordBO::setPhonetic(const std::string& text) {
    _phonetic = text;
    if (!text.empty()) {
        _letters.clear();
        _phonics.clear();
        const Strings pieces = QoHelp::split(text, ",");
        if (pieces.size() % 2 != 0)
            eng::log("!!!!!*************************ERROR -> phonetic array length is not even: %s", _word.c_str());
        // Stepping by whole pairs ignores an odd last piece: of 5 pieces, those at 0 to 3 are
        // used.
        for (size_t i = 0; i + 1 < pieces.size(); i += 2) {
            _letters.push_back(pieces[i]);
            _phonics.push_back(pieces[i + 1]);
        }
        _phonicKeys = keysOf(_phonics);
    }
    // A split fills both lists equally, so this can differ only when the text is empty and the
    // lists were set separately.
    if (_letters.size() != _phonics.size())
        eng::log("!!!!!*************************ERROR -> m_phonics array length is not equal to m_phonics count for word=%s",
                 _word.c_str());
    if (_phonics.size() != static_cast<size_t>(QoHelp::numberOfLetter(_word)))
        eng::log("!!!!!*************************ERROR -> m_phonics array length is not equal to word length for word=%s",
                 _word.c_str());
}

// Must follow setPhonetic, since the label count is compared with the ordinary one. Empty text
// leaves earlier R-controlled labels in place.
void WordBO::setPhoneticRControlled(const std::string& text) {
    _phoneticRControlled = text;
    if (text.empty()) return;
    _phonicsRControlled.clear();
    const Strings pieces = QoHelp::split(text, ",");
    if (pieces.size() % 2 != 0)
        eng::log("!!!!!*************************ERROR -> phonetic RControlled array length is not even: %s", _word.c_str());
    // Only the labels are kept; the letter parts of this text are ignored, so both breakdowns
    // share _letters.
    for (size_t i = 0; i + 1 < pieces.size(); i += 2) _phonicsRControlled.push_back(pieces[i + 1]);
    _phonicKeysRControlled = keysOf(_phonicsRControlled);
    if (_phonicsRControlled.size() != _phonics.size())
        eng::log("!!!!!*************************ERROR -> phonetic RControlled array length is not equal to m_phonics count "
                 "for word=%s",
                 _word.c_str());
    if (_phonicsRControlled.size() != static_cast<size_t>(QoHelp::numberOfLetter(_word)))
        eng::log("!!!!!*************************ERROR -> phonetic RControlled array length is not equal to word length for "
                 "word=%s",
                 _word.c_str());
}

void WordBO::setTheme(const std::string& text) {
    _theme = text;
    _themes.clear();
    if (!text.empty()) _themes = QoHelp::split(text, ",");
}

// The keys are rebuilt with the labels because digraph comparisons read the keys, not the labels.
void WordBO::setPhonics(const Strings& v) {
    _phonics = v;
    _phonicKeys = keysOf(v);
}

// The emptiness test comes first, so a word without R-controlled labels does not consult the
// model.
bool WordBO::reportsRControlled() const {
    return !_phonicsRControlled.empty() && VoModel::shared()->getUseRControlled();
}

// This and activeKeys make the same choice, which keeps labels and keys index-parallel. Both
// return references to members, valid until those are changed.
const WordBO::Strings& WordBO::activePhonics() const {
    return reportsRControlled() ? _phonicsRControlled : _phonics;
}

const WordBO::Strings& WordBO::activeKeys() const {
    return reportsRControlled() ? _phonicKeysRControlled : _phonicKeys;
}

// Tests the group string, not the labels, so a word may fall back to its ordinary groups while
// still using R-controlled labels, or the reverse.
std::string WordBO::getGroups() const {
    if (!_groupsRControlled.empty() && VoModel::shared()->getUseRControlled()) return _groupsRControlled;
    return _groups;
}

WordBO::Strings WordBO::getPhonics() const { return activePhonics(); }

int WordBO::getLevel() const {
    // Indexed by colour rank 0 to 4: green has rank 4 and gives level 3, while rank 3, the other
    // colours, gives 0 just as pink does.
    static const int levelOfRank[] = {0, 1, 2, 0, 3};
    return levelOfRank[_colourRank];
}

namespace {
// The ranks are sort positions as well as indexes into the table in getLevel, so a change here
// must be matched there.
int colourRank(const std::string& colour) {
    if (textEquals(colour, "pink")) return 0;
    if (textEquals(colour, "blue")) return 1;
    if (textEquals(colour, "violet")) return 2;
    if (textEquals(colour, "green")) return 4;
    return 3;
}
}  // namespace

void WordBO::setColor(const std::string& v) {
    _color = v;
    _colourRank = colourRank(v);
}

bool WordBO::lessOnLevel(const WordBO* a, const WordBO* b) {
    const int rankA = a->_colourRank;
    const int rankB = b->_colourRank;
    if (rankA != rankB) return rankA < rankB;
    // All other colours share rank 3; comparing their text keeps words of one colour together
    // before length decides.
    if (rankA == 3 && a->_color != b->_color) return a->_color < b->_color;
    return QoHelp::numberOfLetter(a->_word) < QoHelp::numberOfLetter(b->_word);
}

// With letters c, h, a, t and labels S, S, a, t, the run becomes "ch" at index 1 and is stored at
// index 2, where the label changes. The two lists grow together, so entry i of the runs and of the
// labels describe the same digraph.
WordBO::Strings WordBO::getDigraphs(bool labels) const {
    const Strings& phonics = activePhonics();
    const Strings& keys = activeKeys();
    Strings runs;
    Strings runLabels;
    std::string run;
    std::string runLabel;
    std::string previous;
    // A label only continues a run when a letter part exists at that index.
    const size_t count = std::min(phonics.size(), _letters.size());
    for (size_t i = 0; i < count; ++i) {
        // The index test keeps an empty first label from matching the initially empty previous
        // key.
        if (i > 0 && keys[i] == previous) {
            // A run opens on its second letter, so the first one is fetched back from i - 1; later
            // letters are just appended.
            run = run.empty() ? _letters[i - 1] + _letters[i] : run + _letters[i];
            if (runLabel.empty()) runLabel = phonics[i];
        } else if (!run.empty()) {
            runs.push_back(run);
            runLabels.push_back(runLabel);
            run.clear();
            runLabel.clear();
        }
        previous = keys[i];
    }
    // A run that reaches the end of the word meets no label change, so it is stored here.
    if (!run.empty()) {
        runs.push_back(run);
        runLabels.push_back(runLabel);
    }
    return labels ? runLabels : runs;
}

// Looks only forward: with letters n, i, g, h, t and one label on i, g, h, index 1 gives "igh",
// index 2 gives "gh" and index 3 gives "". Callers wanting whole digraphs must pass the first
// letter of the run.
std::string WordBO::isDigraphStartAt(int index) const {
    const Strings& keys = activeKeys();
    const int count = static_cast<int>(std::min(keys.size(), _letters.size()));
    if (index < 0 || index >= count - 1) return "";
    std::string run = _letters[index];
    int length = 1;
    for (int j = index + 1; j < count && keys[j] == keys[index]; ++j, ++length)
        run += _letters[j];
    return length >= 2 ? run : "";
}

bool WordBO::isLetterDigraphAtIndex(int index) const {
    const Strings& keys = activeKeys();
    const int last = static_cast<int>(keys.size()) - 1;
    if (index < 0 || index > last) return false;
    if (index >= 1 && keys[index] == keys[index - 1]) return true;
    return index < last && keys[index] == keys[index + 1];
}

// A letter beyond the last label counts as outside any digraph, since isLetterDigraphAtIndex
// returns false there.
WordBO::Strings WordBO::getLettersNotInDigraphs() const {
    Strings result;
    for (size_t i = 0; i < _letters.size(); ++i)
        if (!isLetterDigraphAtIndex(static_cast<int>(i))) result.push_back(_letters[i]);
    return result;
}

// For parts "ch", "a", "t", index 0 gives 1 and index 1 gives 2. A negative index gives -1; one
// past the end gives the last letter.
int WordBO::phonogramIndexToLetterIndex(int index) const {
    int total = 0;
    for (int i = 0; i <= index && i < static_cast<int>(_letters.size()); ++i) total += QoHelp::numberOfLetter(_letters[i]);
    return total - 1;
}

bool WordBO::hasConsistentBreakdown() const {
    const size_t letters = static_cast<size_t>(QoHelp::numberOfLetter(_word));
    if (_letters.size() != letters || _phonics.size() != letters) return false;
    for (const std::string& label : _phonics)
        if (label.empty()) return false;
    return true;
}

// Compares with the ordinary labels, so it proves one label per letter only once
// hasConsistentBreakdown has held.
bool WordBO::hasConsistentRControlled() const {
    return _phonicsRControlled.empty() || _phonicsRControlled.size() == _phonics.size();
}

// Empty labels and an empty group string are what make activePhonics and getGroups fall back, so
// both are cleared together with the keys.
void WordBO::dropRControlled() {
    _phonicsRControlled.clear();
    _phonicKeysRControlled.clear();
    _phoneticRControlled.clear();
    _groupsRControlled.clear();
}

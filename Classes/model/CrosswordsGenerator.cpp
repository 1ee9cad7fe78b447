// CrosswordsGenerator: candidate lists by colour, the history window, the first
// word and the crossing words. Restarts are a loop over the depth, each pass a
// fresh attempt with a shorter history; nothing here can draw without bound.
#include "model/CrosswordsGenerator.h"

#include <algorithm>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_set>

#include "engine/Log.h"
#include "model/CrosswordRandom.h"
#include "model/TextMatch.h"
#include "model/VoModel.h"
#include "platform/QoHelp.h"
#include "platform/QoStr.h"

namespace {

using Strings = std::vector<std::string>;

const int kHistoryLimit = 200;
const int kHistoryStep = 5;
const size_t kUnexcluded = 4;
const size_t kMaxCrossingLetters = 4;
const int kRow = 3;

std::mutex& jobMutex() {
    static std::mutex mutex;
    return mutex;
}

std::string nfcKey(const std::string& s) { return isAsciiText(s) ? s : QoStr::nfc(s); }

struct Candidates {
    WordList pink, blue, violet, green, pinkAndBlue, all;
};

Candidates candidatesByColour(const WordList& words) {
    Candidates c;
    for (const auto& word : words) {
        if (!word) continue;
        const std::string colour = word->getColor();
        if (textEquals(colour, "pink")) {
            c.pink.push_back(word);
            c.pinkAndBlue.push_back(word);
        } else if (textEquals(colour, "blue")) {
            c.blue.push_back(word);
            c.pinkAndBlue.push_back(word);
        } else if (textEquals(colour, "violet")) {
            c.violet.push_back(word);
        } else if (textEquals(colour, "green")) {
            c.green.push_back(word);
        } else {
            continue;
        }
        c.all.push_back(word);
    }
    return c;
}

// What the level asks for: the candidate list, the number of words and the first word's letters.
struct Game {
    const WordList* candidates = nullptr;
    int words = 1;
    int minLetters = 3;
    int maxLetters = 6;
    int level = 0;
};

std::optional<Game> gameFor(int level, bool forceOneWord, const Candidates& c) {
    switch (level) {
        case 0: return Game{&c.pink, 1, 3, 6, 0};
        case 1: return forceOneWord ? Game{&c.blue, 1, 3, 6, 1} : Game{&c.pinkAndBlue, 2, 4, 6, 1};
        case 2: return Game{&c.violet, 1, 3, 6, 2};
        case 3: return forceOneWord ? Game{&c.green, 1, 3, 6, 3} : Game{&c.all, 3, 4, 6, 3};
        default: return std::nullopt;
    }
}

class History {
public:
    History(const Strings& previous, int depth, size_t candidates) {
        const size_t byDepth = static_cast<size_t>(std::max(0, kHistoryLimit - kHistoryStep * depth));
        const size_t byCandidates = candidates > kUnexcluded ? candidates - kUnexcluded : 0;
        const size_t count = std::min({previous.size(), byDepth, byCandidates});
        for (size_t i = 0; i < count; ++i) _words.insert(nfcKey(previous[i]));
    }
    bool excludes(const WordBO* word) const { return !_words.empty() && _words.count(nfcKey(word->getWord())); }

private:
    std::unordered_set<std::string> _words;
};

CrossWordBO* place(WordBO* word, int x, int y, bool vertical) {
    CrossWordBO* placed = CrossWordBO::createWithWord(word);
    placed->setX(x);
    placed->setY(y);
    placed->setVertical(vertical);
    return placed;
}

WordBO* drawFirstWord(const Game& game, const WordList& levelWords, const History& history) {
    if (levelWords.empty()) return nullptr;
    const size_t attempts = game.candidates->size() + 1;
    for (size_t attempt = 0; attempt < attempts; ++attempt) {
        WordBO* word = levelWords[CrosswordRandom::index(levelWords.size())].get();
        const int letters = QoHelp::numberOfLetter(word->getWord());
        if (letters >= game.minLetters && letters <= game.maxLetters && !history.excludes(word)) return word;
    }
    return nullptr;
}

// A vertical word crossing the first word's letter at column; span limits the rows that the
// vertical words cover together (given the earlier vertical word), or is unused for the first one.
CrossWordBO* drawCrossingWord(const Game& game, const Strings& taken, const History& history,
                              const std::string& target, int column, const CrossWordBO* earlier) {
    const WordList& candidates = *game.candidates;
    const size_t attempts = candidates.size() + 1;
    for (size_t attempt = 0; attempt < attempts; ++attempt) {
        WordBO* word = candidates[CrosswordRandom::index(candidates.size())].get();
        const std::string text = word->getWord();
        if (!CrosswordsGenerator::doNotContainWord(text, taken) || history.excludes(word)) continue;
        const Strings letters = QoHelp::lettersOfWord(text);
        if (letters.size() > kMaxCrossingLetters) continue;
        const int length = static_cast<int>(letters.size());
        std::optional<int> row;
        for (int k = 0; k < std::min(length, kRow); ++k) {
            if (!textEquals(letters[k], target)) continue;
            if (earlier) {
                const int earlierLength = QoHelp::numberOfLetter(earlier->getWordBO()->getWord());
                const int top = std::min(earlier->getY(), kRow - k);
                const int bottom = std::max(earlier->getY() + earlierLength, kRow - k + length);
                if (bottom - top > 4) break;
            }
            row = kRow - k;
        }
        if (row) return place(word, column, *row, true);
    }
    return nullptr;
}

enum class Outcome { Done, Restart };

// One pass at one depth; a first word that found no crossing words is kept in fallback.
Outcome attempt(VoModel* model, const Game& game, const WordList& levelWords, const Strings& previous, int depth,
                CrossWordList& fallback) {
    const History history(previous, depth, game.candidates->size());
    WordBO* first = drawFirstWord(game, levelWords, history);
    if (!first) return Outcome::Restart;
    CrossWordList result{place(first, 0, kRow, false)};
    fallback = result;
    const Strings letters = QoHelp::lettersOfWord(first->getWord());
    Strings taken{first->getWord()};
    CrossWordBO* second = nullptr;
    if (game.words >= 2) {
        second = drawCrossingWord(game, taken, history, letters[1], 1, nullptr);
        if (!second) return Outcome::Restart;
        result.emplace_back(second);
        taken.push_back(second->getWordBO()->getWord());
    }
    if (game.words >= 3) {
        CrossWordBO* third = drawCrossingWord(game, taken, history, letters[3], 3, second);
        if (!third) return Outcome::Restart;
        result.emplace_back(third);
    }
    model->setCrosswords(result);
    return Outcome::Done;
}

WordBO* firstGameWord(const Candidates& c) {
    for (const auto& word : c.all)
        if (textEquals(word->getWord(), "cat")) return word.get();
    return nullptr;
}

void createFromList(const WordList& words) {
    VoModel* model = VoModel::shared();
    if (words.empty()) {
        eng::log("CrosswordsGenerator: the chosen group or theme has no word, no game made");
        return;
    }
    int k = model->getNextPhonicGroupIndex();
    if (k < 0 || static_cast<size_t>(k) >= words.size()) k = 0;
    model->setNextPhonicGroupIndex(static_cast<size_t>(k) + 1 >= words.size() ? 0 : k + 1);
    model->setCrosswords({place(words[k].get(), 0, kRow, false)});
}

}  // namespace

bool CrosswordsGenerator::doNotContainWord(const std::string& word, const std::vector<std::string>& list) {
    return std::none_of(list.begin(), list.end(), [&word](const std::string& entry) { return textEquals(entry, word); });
}

void CrosswordsGenerator::createInBackground() {
    std::thread([] { create(0); }).detach();
}

void CrosswordsGenerator::createWordForPhonicGroup() {
    std::lock_guard<std::mutex> lock(jobMutex());
    const eng::RefPtr<PhonicGroup> group = VoModel::shared()->getCurrentPhonicGroup();
    createFromList(group ? group->getWords() : WordList{});
}

void CrosswordsGenerator::createWordForTheme() {
    std::lock_guard<std::mutex> lock(jobMutex());
    createFromList(VoModel::shared()->getCurrentTheme());
}

void CrosswordsGenerator::create(int depth) {
    VoModel* model = VoModel::shared();
    if (model->getUsePhonicGroup()) return createWordForPhonicGroup();
    if (model->getUseTheme()) return createWordForTheme();

    std::lock_guard<std::mutex> lock(jobMutex());
    const WordList words = model->getWordList();
    if (words.empty()) return;
    const Candidates candidates = candidatesByColour(words);
    const int level = model->getLevel();
    const std::optional<Game> game = gameFor(level, model->getForceOneWord(), candidates);
    if (!game) {
        eng::log("CrosswordsGenerator: level %i has no words, no game made", level);
        return;
    }
    const Strings previous = model->getPreviousCrosswords();
    if (previous.empty() && level == 0) {
        if (WordBO* cat = firstGameWord(candidates)) return model->setCrosswords({CrossWordBO::createWithWord(cat)});
    }

    WordList levelWords;
    for (const auto& word : *game->candidates)
        if (word->getLevel() == level) levelWords.push_back(word);
    CrossWordList fallback;
    for (int d = std::max(0, depth); d <= kMaxDepth; ++d)
        if (attempt(model, *game, levelWords, previous, d, fallback) == Outcome::Done) return;
    if (!fallback.empty()) {
        eng::log("CrosswordsGenerator: no crossing word fits \"%s\", it is played alone",
                 fallback.front()->getWordBO()->getWord().c_str());
        return model->setCrosswords(fallback);
    }
    eng::log("CrosswordsGenerator: no first word of level %i fits, no game made", level);
}

// CrosswordsGenerator: candidate lists by colour, the history window, the first
// word and the crossing words, and the worker the crossword screen's jobs run
// on. Restarts are a loop over the depth, each pass a fresh attempt with a
// shorter history; nothing here can draw without bound. Only Settings::fromModel
// reads the model; a job only writes its result to it.
#include "model/CrosswordsGenerator.h"

#include <algorithm>
#include <optional>
#include <unordered_map>

#include "engine/Log.h"
#include "engine/WorkerThread.h"
#include "model/CrosswordRandom.h"
#include "model/LanguageFirstWord.h"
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

// Never destroyed, like the model its jobs write to.
eng::WorkerThread& worker() {
    static eng::WorkerThread* thread = new eng::WorkerThread("crosswords");
    return *thread;
}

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

// One word of the candidate list with what the draws test, computed once per job.
struct Candidate {
    WordBO* word;
    std::string key;  // NFC text, for comparisons
    Strings letters;
    size_t historyIndex;  // position in the previous words; npos when absent
    int level;
    std::string lookAlike;  // the look-alike group's key; empty for none
};

std::vector<Candidate> describe(const WordList& words, const Strings& previous) {
    std::unordered_map<std::string, size_t> firstIndex;
    for (size_t i = 0; i < previous.size(); ++i) firstIndex.emplace(nfcKey(previous[i]), i);
    std::vector<Candidate> out;
    out.reserve(words.size());
    for (const auto& word : words) {
        const std::string text = word->getWord();
        Candidate c{word.get(), nfcKey(text), QoHelp::lettersOfWord(text), std::string::npos, word->getLevel(),
                    word->getLookAlike()};
        const auto found = firstIndex.find(c.key);
        if (found != firstIndex.end()) c.historyIndex = found->second;
        out.push_back(std::move(c));
    }
    return out;
}

// The previous words that a pass at one depth avoids: the most recent ones, fewer at each restart,
// and never so many that fewer than four candidates are left.
size_t historyWindow(size_t previous, int depth, size_t candidates) {
    const size_t byDepth = static_cast<size_t>(std::max(0, kHistoryLimit - kHistoryStep * depth));
    const size_t byCandidates = candidates > kUnexcluded ? candidates - kUnexcluded : 0;
    return std::min({previous, byDepth, byCandidates});
}

CrossWordBO* place(WordBO* word, int x, int y, bool vertical) {
    CrossWordBO* placed = CrossWordBO::createWithWord(word);
    placed->setX(x);
    placed->setY(y);
    placed->setVertical(vertical);
    return placed;
}

struct Pass {
    const Game& game;
    const std::vector<Candidate>& candidates;
    const std::vector<size_t>& levelWords;  // indexes of the candidates of the game's level
    size_t window;

    bool excluded(const Candidate& c) const { return c.historyIndex < window; }
    bool firstFits(const Candidate& c) const {
        const int letters = static_cast<int>(c.letters.size());
        return letters >= game.minLetters && letters <= game.maxLetters && !excluded(c);
    }
};

// Draws are only made when some candidate can be accepted: a pass that cannot succeed
// restarts at once instead of spending its draws.
const Candidate* drawFirstWord(const Pass& pass) {
    const auto fits = [&pass](size_t i) { return pass.firstFits(pass.candidates[i]); };
    if (std::none_of(pass.levelWords.begin(), pass.levelWords.end(), fits)) return nullptr;
    const size_t attempts = pass.candidates.size() + 1;
    for (size_t attempt = 0; attempt < attempts; ++attempt) {
        const size_t i = pass.levelWords[CrosswordRandom::index(pass.levelWords.size())];
        if (fits(i)) return &pass.candidates[i];
    }
    return nullptr;
}

// The row at which a vertical word of the candidate crosses target on row 3, given the
// earlier vertical word (whose rows and this one's together span at most 4), or -1.
int crossingRow(const Candidate& c, const std::string& target, const CrossWordBO* earlier, int earlierLength) {
    const int length = static_cast<int>(c.letters.size());
    int row = -1;
    for (int k = 0; k < std::min(length, kRow); ++k) {
        if (!textEquals(c.letters[k], target)) continue;
        if (earlier) {
            const int top = std::min(earlier->getY(), kRow - k);
            const int bottom = std::max(earlier->getY() + earlierLength, kRow - k + length);
            if (bottom - top > 4) break;
        }
        row = kRow - k;
    }
    return row;
}

// The words already in the crossword: their texts and their look-alike groups.
struct Taken {
    Strings keys;
    Strings lookAlikes;

    void add(const Candidate& c) {
        keys.push_back(c.key);
        if (!c.lookAlike.empty()) lookAlikes.push_back(c.lookAlike);
    }
    bool refuses(const Candidate& c) const {
        return !CrosswordsGenerator::doNotContainWord(c.key, keys) ||
               (!c.lookAlike.empty() && std::find(lookAlikes.begin(), lookAlikes.end(), c.lookAlike) != lookAlikes.end());
    }
};

const Candidate* drawCrossingWord(const Pass& pass, const Taken& taken, const std::string& target, int column,
                                  const CrossWordBO* earlier, int earlierLength, CrossWordBO*& placed) {
    const auto rowOf = [&](const Candidate& c) {
        if (c.letters.size() > kMaxCrossingLetters || pass.excluded(c) || taken.refuses(c)) return -1;
        return crossingRow(c, target, earlier, earlierLength);
    };
    if (std::none_of(pass.candidates.begin(), pass.candidates.end(), [&](const Candidate& c) { return rowOf(c) >= 0; }))
        return nullptr;
    const size_t attempts = pass.candidates.size() + 1;
    for (size_t attempt = 0; attempt < attempts; ++attempt) {
        const Candidate& c = pass.candidates[CrosswordRandom::index(pass.candidates.size())];
        const int row = rowOf(c);
        if (row >= 0) {
            placed = place(c.word, column, row, true);
            return &c;
        }
    }
    return nullptr;
}

enum class Outcome { Done, Restart };

// One pass at one depth; a first word that found no crossing words is kept in fallback.
Outcome attempt(VoModel* model, const Pass& pass, CrossWordList& fallback) {
    const Candidate* first = drawFirstWord(pass);
    if (!first) return Outcome::Restart;
    CrossWordList result{place(first->word, 0, kRow, false)};
    fallback = result;
    Taken taken;
    taken.add(*first);
    CrossWordBO* second = nullptr;
    if (pass.game.words >= 2) {
        const Candidate* drawn = drawCrossingWord(pass, taken, first->letters[1], 1, nullptr, 0, second);
        if (!drawn) return Outcome::Restart;
        result.emplace_back(second);
        taken.add(*drawn);
    }
    if (pass.game.words >= 3) {
        const int secondLength = QoHelp::numberOfLetter(second->getWordBO()->getWord());
        CrossWordBO* third = nullptr;
        if (!drawCrossingWord(pass, taken, first->letters[3], 3, second, secondLength, third))
            return Outcome::Restart;
        result.emplace_back(third);
    }
    model->setCrosswords(result);
    return Outcome::Done;
}

// The language's first word when the level's own candidates hold it: the first game keeps to the level's colour.
WordBO* firstGameWord(const WordList& candidates, const std::string& firstWord) {
    if (firstWord.empty()) return nullptr;
    for (const auto& word : candidates)
        if (textEquals(word->getWord(), firstWord)) return word.get();
    return nullptr;
}

void createFromList(const WordList& words, int k) {
    VoModel* model = VoModel::shared();
    if (words.empty()) {
        eng::log("CrosswordsGenerator: the chosen group or theme has no word, no game made");
        return;
    }
    if (k < 0 || static_cast<size_t>(k) >= words.size()) k = 0;
    model->setNextPhonicGroupIndex(static_cast<size_t>(k) + 1 >= words.size() ? 0 : k + 1);
    model->setCrosswords({place(words[k].get(), 0, kRow, false)});
}

}  // namespace

bool CrosswordsGenerator::doNotContainWord(const std::string& word, const std::vector<std::string>& list) {
    return std::none_of(list.begin(), list.end(), [&word](const std::string& entry) { return textEquals(entry, word); });
}

CrosswordsGenerator::Settings CrosswordsGenerator::Settings::fromModel() {
    const VoModel* model = VoModel::shared();
    Settings s;
    s.usePhonicGroup = model->getUsePhonicGroup();
    s.useTheme = model->getUseTheme();
    s.level = model->getLevel();
    s.forceOneWord = model->getForceOneWord();
    s.nextIndex = model->getNextPhonicGroupIndex();
    if (s.usePhonicGroup) {
        const eng::RefPtr<PhonicGroup> group = model->getCurrentPhonicGroup();
        if (group) s.listWords = group->getWords();
    } else if (s.useTheme) {
        s.listWords = model->getCurrentTheme();
    } else {
        s.wordList = model->getWordList();
        s.previous = model->getPreviousCrosswords();
        if (s.previous.empty() && s.level == 0) s.firstWord = languageFirstWord(model->getLanguage());
    }
    return s;
}

void CrosswordsGenerator::createInBackground() {
    worker().cancelPending();
    worker().post([settings = Settings::fromModel()] { create(settings, 0); });
}

void CrosswordsGenerator::cancelPending() {
    if (const size_t dropped = worker().cancelPending())
        eng::log("CrosswordsGenerator: %zu crossword job(s) dropped before they started", dropped);
}

void CrosswordsGenerator::waitUntilIdle() { worker().waitUntilIdle(); }

void CrosswordsGenerator::createWordForPhonicGroup() {
    const VoModel* model = VoModel::shared();
    const eng::RefPtr<PhonicGroup> group = model->getCurrentPhonicGroup();
    createFromList(group ? group->getWords() : WordList{}, model->getNextPhonicGroupIndex());
}

void CrosswordsGenerator::createWordForTheme() {
    const VoModel* model = VoModel::shared();
    createFromList(model->getCurrentTheme(), model->getNextPhonicGroupIndex());
}

void CrosswordsGenerator::create(int depth) { create(Settings::fromModel(), depth); }

void CrosswordsGenerator::create(const Settings& settings, int depth) {
    if (settings.usePhonicGroup || settings.useTheme) return createFromList(settings.listWords, settings.nextIndex);

    VoModel* model = VoModel::shared();
    const WordList& words = settings.wordList;
    if (words.empty()) return;
    const Candidates candidates = candidatesByColour(words);
    const int level = settings.level;
    const std::optional<Game> game = gameFor(level, settings.forceOneWord, candidates);
    if (!game) {
        eng::log("CrosswordsGenerator: level %i has no words, no game made", level);
        return;
    }
    const Strings& previous = settings.previous;
    if (previous.empty() && level == 0) {
        if (WordBO* first = firstGameWord(*game->candidates, settings.firstWord))
            return model->setCrosswords({CrossWordBO::createWithWord(first)});
    }

    const std::vector<Candidate> described = describe(*game->candidates, previous);
    std::vector<size_t> levelWords;
    for (size_t i = 0; i < described.size(); ++i)
        if (described[i].level == level) levelWords.push_back(i);
    CrossWordList fallback;
    for (int d = std::max(0, depth); d <= kMaxDepth; ++d) {
        const Pass pass{*game, described, levelWords, historyWindow(previous.size(), d, described.size())};
        if (attempt(model, pass, fallback) == Outcome::Done) return;
    }
    if (!fallback.empty()) {
        eng::log("CrosswordsGenerator: no crossing word fits \"%s\", it is played alone",
                 fallback.front()->getWordBO()->getWord().c_str());
        return model->setCrosswords(fallback);
    }
    eng::log("CrosswordsGenerator: no first word of level %i fits, no game made", level);
}

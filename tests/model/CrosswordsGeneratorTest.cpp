// CrosswordsGenerator: level rules, the first game, the history window, one-word
// games from a list, and the ends it must reach without a crossword.
#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <thread>

#include "CrosswordCheck.h"
#include "LogCapture.h"
#include "ModelFixture.h"
#include "model/CrosswordRandom.h"
#include "model/LetterBO.h"
#include "model/CrosswordsGenerator.h"
#include "model/VoModel.h"

namespace {

using model_testing::entry;
using model_testing::plainPhonetic;
using model_testing::wordList;
using Strings = std::vector<std::string>;

using Counter = model_testing::Events;

std::string words(const std::string& colour, const Strings& list) {
    std::string xml;
    for (const std::string& w : list) xml += entry(w, colour, plainPhonetic(w));
    return xml;
}

// Every level has first words of 4-6 letters and short crossing words for their 2nd and 4th letters.
std::string richList() {
    // The orange words are there for UnknownColoursAreNeverDrawn, which expects never to meet
    // them. The word map is entered twice, once as pink and once as blue.
    return wordList(
        words("pink", {"cat", "sun", "hat", "map", "pig", "bed", "ant", "ax", "at", "ate", "tan", "oak"}) +
        words("blue", {"hand", "bank", "lamp", "camp", "card", "farm", "safe", "tape", "map"}) +
        words("violet", {"rain", "boat", "coat", "goat", "frog", "drum"}) +
        words("green", {"pants", "camel", "ladder", "banana", "tablet", "magnet", "rocket"}) +
        words("orange", {"zzz", "zazz", "zozo"}));
}

// Needs a crossword in the model, because front() of an empty list is undefined; check the size
// first where a game may not have been built.
std::string firstWord() { return VoModel::shared()->getCrosswords().front()->getWordBO()->getWord(); }

// The member order matters: the fixture is built before VoModel::shared() is first asked for, and
// is destroyed after the counter. The model pointer does not own anything. Tests that need another
// word list build their own ModelFixture instead of using this class.
class GeneratorTest : public ::testing::Test {
protected:
    void SetUp() override {
        CrosswordRandom::seed(7);
        fixture.boot();
        model->addModelListener(counter.get());
    }
    // Levels count from 0 here, so 3 stands for LEVEL_4. create() does its work on the calling
    // thread, which lets a test read the crossword and the event count as soon as this returns.
    void play(int level, bool forceOneWord) {
        model->setLevel(static_cast<VoLevel>(level));
        model->setForceOneWord(forceOneWord);
        CrosswordsGenerator::create(0);
    }
    model_testing::ModelFixture fixture{richList()};
    VoModel* model = VoModel::shared();
    eng::RefPtr<Counter> counter = Counter::make();
};

TEST_F(GeneratorTest, EveryLevelBuildsValidGames) {
    // Levels 0 and 2 have one-word games anyway, so forcing one word is tried only on 1 and 3.
    const std::pair<int, bool> games[] = {{0, false}, {1, false}, {1, true}, {2, false}, {3, false}, {3, true}};
    for (const auto& [level, force] : games) {
        for (int round = 0; round < 60; ++round) {
            const int events = counter->crosswords();
            play(level, force);
            // Exactly one event for each game: a missing one and a doubled one both fail.
            ASSERT_EQ(counter->crosswords(), events + 1);
            const CrossWordList game = model->getCrosswords();
            ASSERT_EQ(CrosswordCheck::problem(game, level, force), "") << CrosswordCheck::draw(game);
            // No main loop runs in a test, so autoreleased objects of each round stay until the
            // pool is drained by hand.
            eng::AutoreleasePool::main().drain();
        }
    }
}

TEST(GeneratorLookAlikeTest, WordsOfOneLookAlikeGroupNeverShareACrossword) {
    // dove can only be crossed at its o by crow, dodo (its look-alikes) or hot
    model_testing::ModelFixture fixture(wordList(words("blue", {"dove"}) + words("pink", {"crow", "dodo", "hot"})));
    // Has to be written before boot() so that it is in place when the game's data is loaded. The
    // word crow stands in two groups, and its second group must not undo the first: it still may
    // not cross dove.
    fixture.writeAsset("data/lookalikes.txt", "# grey birds\ndove, crow,dodo\nowl,crow\n");
    CrosswordRandom::seed(3);
    fixture.boot();
    VoModel* model = VoModel::shared();
    model->setLevel(static_cast<VoLevel>(1));
    model->setForceOneWord(false);
    std::set<std::string> crossing;
    for (int round = 0; round < 40; ++round) {
        // History is emptied each round, so that hot comes up because of the look-alike rule and
        // not because crow or dodo was played lately.
        model->setPreviousCrosswords({});
        CrosswordsGenerator::create(0);
        const CrossWordList game = model->getCrosswords();
        ASSERT_EQ(game.size(), 2u) << CrosswordCheck::draw(game);
        crossing.insert(game[1]->getWordBO()->getWord());
        eng::AutoreleasePool::main().drain();
    }
    EXPECT_EQ(crossing, std::set<std::string>{"hot"});
}

TEST(CrosswordRecordsTest, PlacementsKeepTheirWordAndTilesTheirKind) {
    EXPECT_EQ(CrossWordBO::createWithWord(nullptr), nullptr);
    eng::RefPtr<WordBO> word = WordBO::create();
    eng::RefPtr<CrossWordBO> placed = CrossWordBO::createWithWord(word.get());
    EXPECT_EQ(placed->getX(), 0);
    EXPECT_EQ(placed->getY(), 0);
    EXPECT_FALSE(placed->getVertical());
    // Setting no word is ignored: a placement keeps the word it was created with.
    placed->setWordBO(nullptr);
    EXPECT_EQ(placed->getWordBO(), word.get());
    // Has to be checked before the drain below, which gives up the pool's reference.
    EXPECT_EQ(word->getReferenceCount(), 3u);  // ours, the pool's, the placement's
    eng::RefPtr<LetterBO> digraph = LetterBO::createDigraph("sh");
    EXPECT_TRUE(digraph->isDigraph());
    EXPECT_EQ(digraph->getImage(), "");
    EXPECT_FALSE(LetterBO::create("a", "a.png")->isDigraph());
    eng::AutoreleasePool::main().drain();
}

TEST(GeneratorHistoryTest, TheHistoryExcludesRecentWordsButLeavesFourCandidates) {
    const Strings pink = {"cat", "sun", "hat", "map", "pig", "bed", "jam", "leg"};
    model_testing::ModelFixture fixture(wordList(words("pink", pink)));
    fixture.boot();
    VoModel* model = VoModel::shared();
    struct Case {
        Strings history;
        size_t excluded;  // how many of the most recent are never drawn
    };
    const Case cases[] = {
        {{"cat", "sun", "hat"}, 3},
        {{"cat", "sun", "hat", "map"}, 4},
        {pink, 4},  // all eight recent: only |C| - 4 of them count
    };
    for (const Case& c : cases) {
        std::set<std::string> drawn;
        for (int i = 0; i < 200; ++i) {
            // Set again before each draw, because every game adds its own words to the history and
            // would shift which ones count as recent.
            model->setPreviousCrosswords(c.history);
            CrosswordsGenerator::create(0);
            drawn.insert(firstWord());
            eng::AutoreleasePool::main().drain();
        }
        // The history starts with the most recent word. With all eight pink words in it, 8 - 4 = 4
        // count, so cat, sun, hat and map are never drawn while pig, bed, jam and leg all turn up
        // within the 200 draws.
        for (size_t i = 0; i < c.excluded; ++i) EXPECT_EQ(drawn.count(c.history[i]), 0u) << c.history[i];
        EXPECT_EQ(drawn.size(), pink.size() - c.excluded);
    }
}

TEST_F(GeneratorTest, FirstLevelOneGameOfANewUserIsCatThenRandom) {
    play(0, false);
    ASSERT_EQ(model->getCrosswords().size(), 1u);
    EXPECT_EQ(firstWord(), "cat");
    int cats = 0;
    for (int i = 0; i < 20; ++i) {
        play(0, false);
        cats += firstWord() == "cat";
    }
    // Chance may bring cat again, so the test only asks that some later game opens with another
    // word.
    EXPECT_LT(cats, 20);
}

// The first word is the language's, as its languages file names it; without one the first game is drawn.
TEST(GeneratorFirstGameTest, TheLanguagesFileNamesTheFirstWord) {
    // In the first case the French entry comes first, so taking the first entry in place of the
    // one for the current language would give sun and fail.
    const struct {
        const char* languages;
        const char* first;  // "" when any pink word may open
    } cases[] = {
        {R"([{"code":"fr","firstWord":"sun"},{"code":"en","firstWord":"hat"}])", "hat"},
        {R"([{"code":"en","firstWord":"tree"}])", ""},  // no such word: drawn
        {R"([{"code":"en"}])", ""},
        {"not json", ""},
    };
    for (const auto& c : cases) {
        model_testing::ModelFixture fixture(wordList(words("pink", {"cat", "sun", "hat", "map", "pig", "bed"})));
        fixture.writeAsset("lang/languages.json", c.languages);
        fixture.boot();
        // Captured only from here on, so a message logged during boot() does not count for the
        // check below.
        LogCapture log;
        VoModel* model = VoModel::shared();
        model->setLevel(static_cast<VoLevel>(0));
        CrosswordsGenerator::create(0);
        ASSERT_EQ(model->getCrosswords().size(), 1u) << c.languages;
        if (*c.first) {
            EXPECT_EQ(firstWord(), c.first);
        } else if (std::string(c.languages).find("tree") == std::string::npos) {
            // These cases have no first word to read, which must be logged. The entry with tree
            // does name one, only not one of the word list, so nothing is asked of the log there.
            EXPECT_TRUE(log.has("QOERROR::languageFirstWord")) << c.languages;
        }
        eng::AutoreleasePool::main().drain();
    }
}

// "cat" once opened the first game whatever its colour: as a green word, the first game of the pink level
// is drawn from the pink words like any other.
TEST(GeneratorFirstGameTest, CatOpensOnlyALevelWhoseColourItHas) {
    for (const char* colour : {"blue", "violet", "green", "orange"}) {
        model_testing::ModelFixture fixture(
            wordList(words(colour, {"cat"}) + words("pink", {"sun", "hat", "map", "pig", "bed"})));
        fixture.boot();
        VoModel* model = VoModel::shared();
        model->setLevel(static_cast<VoLevel>(0));
        model->setForceOneWord(false);
        // The rule for the first game needs an empty history. Were something left in it, the check
        // below could pass without that rule being tried at all.
        ASSERT_TRUE(model->getPreviousCrosswords().empty());
        CrosswordsGenerator::create(0);
        ASSERT_EQ(model->getCrosswords().size(), 1u) << colour;
        EXPECT_NE(firstWord(), "cat") << colour;
        eng::AutoreleasePool::main().drain();
    }
}

TEST_F(GeneratorTest, AFullHistoryStillLeavesWordsToDraw) {
    Strings history;
    for (int i = 0; i < 4; ++i)
        for (const auto& w : model->getWordList()) history.push_back(w->getWord());
    // Brings the history to exactly 200 entries, the most the model keeps. richList() has 37
    // entries, so four copies make 148 and resize() fills up with empty strings.
    history.resize(200);
    model->setPreviousCrosswords(history);
    for (int level = 0; level < 4; ++level) {
        play(level, false);
        EXPECT_EQ(CrosswordCheck::problem(model->getCrosswords(), level, false), "") << level;
    }
}

TEST(GeneratorEdgeTest, SmallCandidateListsExcludeNothing) {
    model_testing::ModelFixture fixture(wordList(words("violet", {"rain", "boat", "coat"})));
    fixture.boot();
    VoModel* model = VoModel::shared();
    model->setLevel(LEVEL_3);
    for (int i = 0; i < 10; ++i) {
        // All three candidates are recent. |C| - 4 would be -1 here, so the number of excluded
        // words has to stop at 0, or no word would be left to draw.
        model->setPreviousCrosswords({"rain", "boat", "coat"});
        CrosswordsGenerator::create(0);
        EXPECT_EQ(model->getCrosswords().size(), 1u);
    }
}

TEST(GeneratorEdgeTest, GamesFromAGroupOrAThemeComeInListOrderAndStartAgain) {
    model_testing::ModelFixture fixture(wordList(words("pink", {"sun", "hat", "map"})));
    fixture.boot();
    VoModel* model = VoModel::shared();
    eng::RefPtr<PhonicGroup> group = PhonicGroup::createWithPhonic("x");
    for (const auto& w : model->getWordList()) group->addWord(w.get());
    model->setCurrentPhonicGroup(group.get());
    model->setUsePhonicGroup(true);
    Strings played;
    // Six games over three words, so the list has to start again after its third.
    for (int i = 0; i < 6; ++i) {
        CrosswordsGenerator::create(0);
        played.push_back(firstWord());
        // A one-word game taken from a list is placed on row 3.
        EXPECT_EQ(model->getCrosswords().front()->getY(), 3);
    }
    EXPECT_EQ(played, Strings({"sun", "hat", "map", "sun", "hat", "map"}));
    // Group mode goes off before theme mode is tried, so the theme's list is the only one in use.
    // The model lets go of the group while the local reference still holds it.
    model->setUsePhonicGroup(false);
    model->setCurrentPhonicGroup(nullptr);

    model->setUseTheme(true);
    model->setCurrentTheme({model->getWordList()[2]});
    model->setNextPhonicGroupIndex(5);  // past the end after the list changed
    CrosswordsGenerator::create(0);
    EXPECT_EQ(firstWord(), "map");
    // Index 5 is past the end of the one-word theme, so the game starts again at 0 and plays map.
    // The step after the only entry then leads back to 0 once more.
    EXPECT_EQ(model->getNextPhonicGroupIndex(), 0);
    model->setUseTheme(false);
}

TEST(GeneratorEdgeTest, UnknownColoursAreNeverDrawn) {
    model_testing::ModelFixture fixture(richList());
    fixture.boot();
    VoModel* model = VoModel::shared();
    model->setLevel(LEVEL_4);
    // The orange words zazz and zozo share an a and an o with green words such as pants and
    // rocket, so letters alone would not keep them out; the colour has to.
    for (int i = 0; i < 200; ++i) {
        CrosswordsGenerator::create(0);
        for (const auto& w : model->getCrosswords()) ASSERT_NE(w->getWordBO()->getColor(), "orange");
        eng::AutoreleasePool::main().drain();
    }
}

TEST(GeneratorEdgeTest, WhatCannotBeBuiltEndsWithoutAGameOrWithOneWord) {
    struct Case {
        const char* name;
        std::string list;
        int level;
        size_t words;  // 0: no game
    };
    // Two kinds of end are covered. Without a usable first word there is no game: ox and ax are
    // green but shorter than the four letters a first word needs. With a first word but too few
    // crossing words the game falls back to one word: ax can cross pants at its a, yet nothing is
    // left for another letter, and the result is pants alone, not a pair.
    const Case cases[] = {
        {"empty list", wordList(""), 0, 0},
        {"no green word", wordList(words("pink", {"sun", "hat"})), 3, 0},
        {"green words too short", wordList(words("green", {"ox", "ax"}) + words("pink", {"sun"})), 3, 0},
        {"a level past the last", wordList(words("pink", {"sun", "hat"})), 7, 0},
        {"no word crosses", wordList(words("blue", {"hand", "bend"}) + words("pink", {"zzz"})), 1, 1},
        {"no third word fits", wordList(words("green", {"pants"}) + words("pink", {"ax"})), 3, 1},
        {"only the group mode without a group", wordList(words("pink", {"sun"})), -1, 0},
    };
    for (const Case& c : cases) {
        LogCapture log;
        model_testing::ModelFixture fixture(c.list);
        fixture.boot();
        VoModel* model = VoModel::shared();
        auto counter = Counter::make();
        model->addModelListener(counter.get());
        // Any entry will do: a history that is not empty keeps the rule for a new user's first
        // game out of these cases.
        model->setPreviousCrosswords({"sun"});
        // Level -1 marks the group case. It turns on group mode with no group set, and the level
        // handed to the model below is then 0.
        model->setUsePhonicGroup(c.level < 0);
        model->setLevel(static_cast<VoLevel>(std::max(c.level, 0)));
        // Emptied so that a size of 0 below really means that no game was made. The counter is
        // cleared after this and not before, so that events from the settings are not counted.
        model->setCrosswords({});
        counter->clear();
        CrosswordsGenerator::create(0);
        EXPECT_EQ(counter->crosswords(), c.words ? 1 : 0) << c.name;
        EXPECT_EQ(model->getCrosswords().size(), c.words) << c.name;
        // Only the empty list, with level 0 and no words, may end without a message; every other
        // case must be explained in the log.
        if (c.level != 0 || c.words) {
            EXPECT_TRUE(log.has("CrosswordsGenerator:")) << c.name;
        }
        model->setUsePhonicGroup(false);
    }
}

// Jobs on other threads while this one reads the model, as the crossword screen does.
class GeneratorThreadsTest : public GeneratorTest {};

TEST_F(GeneratorThreadsTest, ConcurrentJobsAndReadersSeeWholeCrosswords) {
    model->setLevel(LEVEL_4);
    std::atomic<bool> done{false};
    std::vector<std::thread> workers;
    // 4 threads with 25 jobs each give the 100 events expected below, so no event may be lost when
    // jobs overlap.
    for (int t = 0; t < 4; ++t)
        workers.emplace_back([] {
            for (int i = 0; i < 25; ++i) CrosswordsGenerator::create(0);
        });
    std::thread reader([&] {
        while (!done) {
            // Read once and checked as a whole: two reads could come from different games, since
            // the workers go on replacing the crossword.
            const CrossWordList game = model->getCrosswords();
            if (!game.empty()) {
                EXPECT_EQ(CrosswordCheck::problem(game, 3, false), "");
            }
            EXPECT_LE(model->getPreviousCrosswords().size(), 200u);
        }
    });
    for (int i = 0; i < 20; ++i) model->setLayoutType(i % 2 ? LAYOUT_TAMS : LAYOUT_KEYBOARD);
    // The reader loops until done is set, so the workers are joined first and the flag comes after
    // them. In this order it reads for as long as games are being made, and its own join cannot
    // hang.
    for (auto& w : workers) w.join();
    done = true;
    reader.join();
    EXPECT_EQ(counter->crosswords(), 100);
    // A level 4 game here has more than one word, so 100 games bring at least 200 entries, and the
    // history stops at that limit.
    EXPECT_EQ(model->getPreviousCrosswords().size(), 200u);
    eng::AutoreleasePool::main().drain();
}

TEST_F(GeneratorThreadsTest, ScreensThatLeaveDuringJobsAreNeverCalledAfterTheirEnd) {
    model->setLevel(LEVEL_2);
    std::thread worker([] {
        for (int i = 0; i < 60; ++i) CrosswordsGenerator::create(0);
    });
    for (int i = 0; i < 200; ++i) {
        auto screen = Counter::make();  // gone at the end of this turn unless an event holds it
        model->addModelListener(screen.get());
        // Gives the worker a chance to send an event while the screen is registered, which is the
        // overlap this test is after.
        std::this_thread::yield();
        model->removeModelListener(screen.get());
        if (i % 20 == 0) eng::AutoreleasePool::main().drain();
    }
    worker.join();
    EXPECT_EQ(model->getFirstListener(), nullptr);
    eng::AutoreleasePool::main().drain();
}

TEST_F(GeneratorThreadsTest, BackgroundJobsAreWaitedForFromTheirRequestAndUseTheSettingsOfThatMoment) {
    for (int i = 0; i < 50; ++i) {
        // Asked for a one-word violet game; the settings change before the job has run.
        model->setLevel(LEVEL_3);
        CrosswordsGenerator::createInBackground();
        model->setLevel(LEVEL_4);
        CrosswordsGenerator::waitUntilIdle();  // at once: the job may not have started yet
        // The wait has to cover a job that was requested but has not started, and the job's event
        // must have arrived before the wait ends. Fifty rounds give the race many chances to show.
        ASSERT_EQ(counter->crosswords(), i + 1);
        ASSERT_EQ(CrosswordCheck::problem(model->getCrosswords(), LEVEL_3, false), "") << i;
        // Tells the two settings apart: the first word of a LEVEL_4 game would be green, so violet
        // proves that the job kept the level it was requested with.
        ASSERT_EQ(model->getCrosswords().front()->getWordBO()->getColor(), "violet") << i;
    }
}

}  // namespace

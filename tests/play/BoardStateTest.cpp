// The crossword's board state without a sprite: cells of crossing words and
// digraphs, forced order, judging, what a letter says here, same-sound
// neighbours, other spellings and the solution covers' flags.
#include <gtest/gtest.h>

#include "HandMadeCrossword.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "play/BoardState.h"

namespace {

using play_test::Placed;

// GoogleTest builds a new fixture for each test, so each one starts with an empty board of its own
// and fills it through build(). Within a test, build() may run again on the same board.
class BoardStateTest : public ::testing::Test {
protected:
    // No frame loop runs in these tests, so the pool is drained here. Without it, autoreleased
    // objects would pile up from one test to the next.
    void TearDown() override { eng::AutoreleasePool::main().drain(); }
    // A Placed gives the word, a list alternating each letter with its phonic label, the column
    // and row of the first letter, and true for a down word. "s,s,e,ee,a,ee" therefore reads s as
    // "s", then e and a both as "ee".
    void build(const std::vector<Placed>& placed, bool digraphs = false, bool forcedOrder = false) {
        board.build(play_test::handMadeCrossword(placed), {digraphs, forcedOrder});
    }
    BoardState board;
};

// "sun" across and "sea" down share their "s" square.
const std::vector<Placed> kCrossing = {{"sun", "s,s,u,u,n,n", 1, 0, false}, {"sea", "s,s,e,ee,a,ee", 1, 0, true}};

TEST_F(BoardStateTest, CrossingWordsGetACellEachInTheSameSquareAndAreJudgedOneByOne) {
    build(kCrossing);
    const BoardState::Extent e = board.extent();
    EXPECT_EQ(e.minCol, 1);
    EXPECT_EQ(e.minRow, 0);
    // maxRow stops at the last letter, while rows also counts the picture's square: "sea" fills
    // rows 0 to 2, yet rows is 4.
    EXPECT_EQ(e.maxRow, 2);
    EXPECT_EQ(e.columns, 4) << "an across word's letters and its picture";
    EXPECT_EQ(e.rows, 4) << "a down word's letters and its picture";
    ASSERT_EQ(board.cellCount(), 6);
    // Cells are numbered word after word, so "sun" owns 0 to 2 and "sea" 3 to 5. The shared "s"
    // square thus has two cells, 0 and 3, each with its own index.
    EXPECT_EQ(board.cellsOfWord(0), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(board.cellsOfWord(1), (std::vector<int>{3, 4, 5}));
    const BoardState::Span a = board.span(0), b = board.span(3), last = board.span(5);
    EXPECT_EQ(std::make_pair(a.firstCol, a.firstRow), std::make_pair(b.firstCol, b.firstRow));
    EXPECT_EQ(std::make_pair(last.lastCol, last.lastRow), std::make_pair(1, 2));
    // The text a cell expects is the written letter, and its phonic is the sound. Cell 4 is the
    // "e" of "sea", labelled "ee".
    EXPECT_EQ(board.expectedText(4), "e");
    EXPECT_EQ(board.cell(4).phonic, "ee");

    board.markCompleted(0);
    board.markCompleted(3);  // one drop on the crossing fills both
    // Judging looks at the whole word of the given cell: the "s" is in, but "u" and "n" are still
    // waiting.
    EXPECT_FALSE(board.judge(0).wordCompleted);
    board.markCompleted(1);
    board.markCompleted(2);
    const BoardState::Verdict sun = board.judge(2);
    EXPECT_EQ(sun.word, 0);
    EXPECT_TRUE(sun.wordCompleted);
    EXPECT_FALSE(sun.crosswordCompleted);
    EXPECT_FALSE(board.isDone());
    board.markCompleted(4);
    board.markCompleted(5);
    const BoardState::Verdict sea = board.judge(5);
    EXPECT_EQ(sea.word, 1);
    EXPECT_TRUE(sea.crosswordCompleted);
    EXPECT_TRUE(board.isDone());

    // Clearing removes the cells but not the words or the done state. Only the next build() resets
    // that, as the checks below show.
    board.clearCells();
    EXPECT_EQ(board.cellCount(), 0);
    EXPECT_EQ(board.words().size(), 2u) << "the words stay until the next crossword";
    EXPECT_TRUE(board.isDone());
    build(kCrossing);
    EXPECT_FALSE(board.isDone());
    EXPECT_FALSE(board.isCompleted(0));
}

// With digraphs on, the neighbours "s" and "h", both labelled "sh", merge into cell 0 with span 2.
// Cell indices then run behind letter indices: "i" is cell 1 but letter 2.
TEST_F(BoardStateTest, ADigraphIsOneCellOnlyWhenDigraphsAreOn) {
    const Placed ship{"ship", "s,sh,h,sh,i,i,p,p", 0, 0, false};
    build({ship}, true);
    ASSERT_EQ(board.cellCount(), 3);
    EXPECT_EQ(board.expectedText(0), "sh");
    EXPECT_EQ(board.cell(0).span, 2);
    EXPECT_EQ(board.span(0).lastCol, 1);
    EXPECT_EQ(board.cell(1).letterIndex, 2);
    // The second argument counts letters of the word, not cells, so letter 1 is looked up in cell
    // 0.
    EXPECT_FALSE(board.isLetterCompletedAt(0, 1));
    board.markCompleted(0);
    EXPECT_TRUE(board.isLetterCompletedAt(0, 0));
    EXPECT_TRUE(board.isLetterCompletedAt(0, 1)) << "the digraph's second letter is in its cell";
    EXPECT_FALSE(board.isLetterCompletedAt(0, 2));
    // An index past the end of the word answers false.
    EXPECT_FALSE(board.isLetterCompletedAt(0, 9));
    EXPECT_EQ(board.phonicsToSay("sh"), "sh");
    EXPECT_EQ(board.phonicsToSay("ch"), "") << "a digraph absent from the first word says nothing";

    build({ship}, false);
    ASSERT_EQ(board.cellCount(), 4);
    EXPECT_EQ(board.expectedText(1), "h");
    // With digraphs off, the two letters have a cell each and are tied only by their common label
    // "sh". The cell asked about is not in its own list.
    EXPECT_EQ(board.sameSoundNeighbours(0), std::vector<int>{1});
    EXPECT_EQ(board.sameSoundNeighbours(1), std::vector<int>{0});
    EXPECT_TRUE(board.sameSoundNeighbours(2).empty());
}

TEST_F(BoardStateTest, ForcedOrderHoldsOnlyForASingleWord) {
    const struct {
        std::vector<Placed> words;
        bool forced;
        bool secondCellAccepts;
    } cases[] = {
        {{kCrossing.front()}, true, false},
        {{kCrossing.front()}, false, true},
        {kCrossing, true, true},
    };
    // In forced order, cell 1 of a single word waits until cell 0 is completed. With two crossing
    // words the option has no effect, so cell 1 accepts from the start.
    for (const auto& c : cases) {
        build(c.words, false, c.forced);
        EXPECT_TRUE(board.acceptsLetters(0));
        EXPECT_EQ(board.acceptsLetters(1), c.secondCellAccepts) << c.words.size() << " words, forced " << c.forced;
        board.markCompleted(0);
        EXPECT_FALSE(board.acceptsLetters(0)) << "a completed cell takes nothing";
        EXPECT_TRUE(board.acceptsLetters(1));
        // Indices just outside the range, on either side, are refused, so a caller may pass -1 for
        // no cell.
        EXPECT_FALSE(board.acceptsLetters(-1));
        EXPECT_FALSE(board.acceptsLetters(board.cellCount()));
    }
}

TEST_F(BoardStateTest, ALetterSaysTheSoundOfItsFirstOccurrenceStillWaiting) {
    // The same letter sounds different in the two words: "g" is labelled "j" in "gem" and "g" in
    // "go". The answer therefore shows which occurrence was chosen.
    build({{"gem", "g,j,e,e,m,m", 0, 1, false}, {"go", "g,g,o,oa", 6, 0, true}});
    EXPECT_EQ(board.phonicsToSay("g"), "j");
    EXPECT_EQ(board.phonicsToSay("z"), "z") << "a letter in no word says itself";
    EXPECT_EQ(board.phonicsToSay("sh"), "") << "a digraph absent from the first word says nothing";
    board.markCompleted(board.cellsOfWord(0).front());
    EXPECT_EQ(board.phonicsToSay("g"), "g") << "the next occurrence still waiting";
    board.markCompleted(board.cellsOfWord(1).front());
    EXPECT_EQ(board.phonicsToSay("g"), "j") << "all placed: the first occurrence";
}

TEST_F(BoardStateTest, OtherSpellingsOfASoundComeFromTheWords) {
    build({{"cat", "c,k,a,a,t,t", 0, 0, false}, {"kid", "k,k,i,i,d,d", 5, 0, true}});
    // Both "c" in "cat" and "k" in "kid" carry the label "k", so each is the other's alternative.
    // The letter asked about is left out of the answer.
    EXPECT_EQ(board.alternativeSpellings("k"), std::vector<std::string>{"c"});
    EXPECT_EQ(board.alternativeSpellings("c"), std::vector<std::string>{"k"});
    EXPECT_TRUE(board.alternativeSpellings("t").empty());
}

TEST_F(BoardStateTest, AWordWithoutPhonicLabelsStillKnowsItsLetters) {
    build({{"sun", "", 0, 0, false}});
    ASSERT_EQ(board.cellCount(), 3);
    EXPECT_EQ(board.expectedText(2), "n");
    EXPECT_EQ(board.cell(2).phonic, "");
    EXPECT_TRUE(board.sameSoundNeighbours(0).empty());
    EXPECT_EQ(board.phonicsToSay("s"), "s");
}

// Open and seen are separate states: closing a cover resets the first and keeps the second. Seen
// is asked by the word's text, open by its index.
TEST_F(BoardStateTest, ACoverTurnedOnceCountsAsSeenUntilTheCellsAreCleared) {
    build(kCrossing);
    EXPECT_FALSE(board.hasSeenSolution("sea"));
    board.setSolutionOpen(1, true);
    EXPECT_TRUE(board.isSolutionOpen(1));
    EXPECT_TRUE(board.hasSeenSolution("sea"));
    EXPECT_FALSE(board.hasSeenSolution("sun"));
    board.setSolutionOpen(1, false);
    EXPECT_FALSE(board.isSolutionOpen(1));
    EXPECT_TRUE(board.hasSeenSolution("sea")) << "covered again, but it was read";
    board.setSolutionOpen(7, true);  // no such word: ignored
    board.clearCells();
    EXPECT_FALSE(board.hasSeenSolution("sea"));
}

TEST_F(BoardStateTest, AnUnknownCellIsLoggedAndNeverJudged) {
    build(kCrossing);
    EXPECT_EQ(board.expectedText(99), "");
    EXPECT_FALSE(board.markCompleted(99));
    EXPECT_FALSE(board.isCompleted(-1));
    // A verdict with word -1 means that no cell was found, so check it before using it as an
    // index.
    EXPECT_EQ(board.judge(99).word, -1);
    EXPECT_NE(eng::lastLogLine().find("does not find the crossword from placeholder"), std::string::npos);
    EXPECT_TRUE(board.cellsOfWord(5).empty());
}

}  // namespace

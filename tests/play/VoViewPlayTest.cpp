// Playing on the crossword screen over hand-made crosswords: forced letter
// order on the grid, the details of a recorded word, the finish show, digraph
// cells, drop zones and the one capital "s" of "santa".
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "HandMadeCrossword.h"
#include "ScreenFixture.h"
#include "engine/EventDispatcher.h"
#include "engine/Label.h"
#include "engine/Touch.h"
#include "model/VoModel.h"
#include "platform/QoHelp.h"
#include "play/VoView.h"
#include "profiles/ProfilesReports.h"
#include "profiles/QoProfilesActivities.h"
#include "toolkit/QoLayerColor.h"

namespace {

using play_test::Placed;
using play_test::ScreenFixture;

class VoViewPlayTest : public ScreenFixture {
protected:
    void TearDown() override {
        VoModel* model = VoModel::shared();
        model->setForceWordLetterOrder(false);
        model->setShowSolution(false);
        model->setLetterType(LETTER_CAPITALS);
        ScreenFixture::TearDown();
    }
    /// The screen showing exactly these words (after its own first crossword is drawn).
    VoView* show(const std::vector<Placed>& words, bool freshScreen = true) {
        if (freshScreen) {
            view = VoView::create();
            eng::Scene* scene = eng::Scene::create();
            scene->addChild(view);
            director()->runWithScene(scene);
            director()->tick(0);
            VoModel::shared()->addModelListener(view);
        }
        if (!advanceUntil([this] { return view->isBoardReady() && !view->getBoardState().isDone(); })) return nullptr;
        const CrossWordList crossword = play_test::handMadeCrossword(words);
        VoModel::shared()->setCrosswords(crossword);
        // The same records, not the same first word: a generated one-word crossword may start alike.
        if (!advanceUntil([&] {
                const CrossWordList& drawn = view->getBoardState().words();
                return view->isBoardReady() && !drawn.empty() && drawn.front().get() == crossword.front().get();
            }))
            return nullptr;
        return view;
    }
    /// The board cell of a word's letter (or digraph) and its sprite.
    int cell(int word, std::size_t index) const { return view->getBoardState().cellsOfWord(word).at(index); }
    eng::Sprite* sprite(int word, std::size_t index) const { return view->getCellSprite(cell(word, index)); }
    void place(int word, std::size_t index) {
        view->setLetterCompletedForPlaceHolder(cell(word, index), true, view->getLettersSprite().front());
    }
    const ActivityResult* lastResult() const {
        const auto& results = VoModel::shared()->getProfiles()->getActivities("SpellingWords")->getResults();
        return results.empty() ? nullptr : results.front().get();  // newest first
    }
    VoView* view = nullptr;
};

TEST_F(VoViewPlayTest, ForcedOrderHoldsOnlyForASingleWord) {
    VoModel::shared()->setForceWordLetterOrder(true);
    ASSERT_NE(show({{"sun", "s,s,u,u,n,n", 0, 0, false}}), nullptr);
    const BoardState& board = view->getBoardState();
    EXPECT_TRUE(board.acceptsLetters(cell(0, 0)));
    EXPECT_FALSE(board.acceptsLetters(cell(0, 1)));
    // The grey tint is what tells the child that the cell is still locked; it must go as soon as
    // the cell before is filled.
    EXPECT_EQ(sprite(0, 1)->getColor(), eng::Color3B(200, 200, 200)) << "grey until its turn";
    place(0, 0);
    EXPECT_FALSE(board.acceptsLetters(cell(0, 0))) << "completed";
    EXPECT_TRUE(board.acceptsLetters(cell(0, 1)));
    EXPECT_EQ(sprite(0, 1)->getColor(), eng::Color3B::WHITE);

    // The setting is still on, but with two words the last letter of each is open at once. This
    // call also replaces the view, so the board reference above belongs to the earlier screen and
    // the state is read anew.
    ASSERT_NE(show({{"gem", "g,j,e,e,m,m", 0, 1, false}, {"go", "g,g,o,oa", 6, 0, true}}), nullptr);
    EXPECT_TRUE(view->getBoardState().acceptsLetters(cell(0, 2)));
    EXPECT_TRUE(view->getBoardState().acceptsLetters(cell(1, 1)));
}

// A cover opens on the first tap (even while it still fades in) and shuts on the next; the word
// stays recorded as seen.
TEST_F(VoViewPlayTest, AWordOfACrosswordWhoseSolutionWasOpenedIsRecordedWithBothDetails) {
    // Set before the crossword is shown, so that the solution pane is laid out with its covers.
    VoModel::shared()->setShowSolution(true);
    ASSERT_NE(show({{"gem", "g,j,e,e,m,m", 0, 1, false}, {"go", "g,g,o,oa", 6, 0, true}}), nullptr);
    eng::Node* cover = view->getSolutionPane()->getChildByTag(VoView::kCoverTag);
    ASSERT_NE(cover, nullptr);
    const SolutionPane::Entry& first = view->getSolutionPane()->entries().front();
    // The cover's position is relative to the pane but is used as a screen position, which holds
    // while the pane adds no offset of its own.
    tap(cover->getPosition());
    EXPECT_TRUE(view->getBoardState().isSolutionOpen(0));
    // Long enough for the turn from cover to word to end; the board state has already changed at
    // the tap, ahead of the animation.
    advance(0.6f);
    EXPECT_TRUE(first.layer->isVisible()) << "the word shows where the cover was";
    tap(cover->getPosition());
    EXPECT_FALSE(view->getBoardState().isSolutionOpen(0)) << "a second tap covers it again";
    tap(cover->getPosition());  // while that turn still runs
    EXPECT_TRUE(view->getBoardState().isSolutionOpen(0));
    advance(0.6f);
    // The turn squeezes the nodes sideways, so a third tap in the middle of it could leave scaleX
    // behind scaleY. Both the cover and the word must end at full shape.
    EXPECT_FLOAT_EQ(cover->getScaleX(), cover->getScaleY()) << "a turn cut short leaves no squeezed cover";
    EXPECT_FLOAT_EQ(first.layer->getScaleX(), 1.f);
    EXPECT_EQ(first.layer->getOpacity(), 255);
    // "go" is finished first although it is the second word, so the opened solution of "gem" must
    // not rub off on it. The two words share no cell, so filling one does not fill part of the
    // other.
    place(1, 0);
    place(1, 1);
    ASSERT_NE(lastResult(), nullptr);
    EXPECT_EQ(lastResult()->getName(), "go");
    // Without an opened solution the text ends in a space: the second detail is left empty, but
    // the separator stays.
    EXPECT_EQ(lastResult()->getDetails(), "crossword ");
    for (std::size_t i = 0; i < 3; ++i) place(0, i);
    EXPECT_EQ(lastResult()->getName(), "gem");
    EXPECT_EQ(lastResult()->getDetails(), "crossword solution") << "the first cover belongs to the first word";
}

TEST_F(VoViewPlayTest, FirstFinishShowsFireworkOneLaterOnesTwoOrThreeAndATouchEndsThemWithTimeZero) {
    VoModel* model = VoModel::shared();
    const int animationTime = model->getAnimationTime();
    model->setAnimationTime(0);
    const Placed sun{"sun", "s,s,u,u,n,n", 0, 0, false};
    ASSERT_NE(show({sun}), nullptr);
    for (int round = 0; round < 3; ++round) {
        if (round > 0) {
            // The same screen goes on to its next crossword, so the finish show can tell a first
            // finish from later ones.
            ASSERT_NE(show({sun}, false), nullptr);
        }
        for (std::size_t i = 0; i < 3; ++i) place(0, i);
        ASSERT_TRUE(view->getBoardState().isDone());
        CrosswordFinish& finish = view->getFinish();
        // Starts the show at once instead of waiting for the screen to reach it.
        finish.gotoFinish();
        ASSERT_TRUE(finish.isRunning());
        if (round == 0) {
            EXPECT_EQ(finish.getFireworkType(), 1);
        } else {
            // Either type is right for a later finish, so the test does not depend on which one is
            // picked.
            EXPECT_TRUE(finish.getFireworkType() == 2 || finish.getFireworkType() == 3) << finish.getFireworkType();
        }
        EXPECT_EQ(view->getChildByTag(AbstractView::kBackButtonTag)->getOpacity(), 255);
        // The buttons are still fully opaque when the show starts, so their fade needs this time
        // before it can be read.
        advance(1.1f);
        EXPECT_EQ(view->getChildByTag(AbstractView::kBackButtonTag)->getOpacity(), 0) << "buttons fade for the show";
        tap(eng::Vec2(500, 400));
        EXPECT_FALSE(finish.isRunning()) << "with time 0 the first touch ends the show";
        EXPECT_TRUE(view->isProgressShown()) << "and the next crossword is on its way";
    }
    model->setAnimationTime(animationTime);
}

TEST_F(VoViewPlayTest, ADigraphGetsOneWideCellAndItsOwnTileThatPlacesOverIt) {
    VoModel* model = VoModel::shared();
    // Must come before the crossword is shown, since the switch decides how letters are grouped
    // into cells: s and h share the label "sh" and become one cell, so the four letters of "ship"
    // give three cells.
    model->setUseDigraph(true);
    ASSERT_NE(show({{"ship", "s,sh,h,sh,i,i,p,p", 0, 0, false}}), nullptr);
    ASSERT_EQ(view->getPlaceholderSprites().size(), 3u);
    eng::Sprite* wide = sprite(0, 0);
    EXPECT_EQ(view->getBoardState().expectedText(cell(0, 0)), "sh");
    // The middle of two column centres: with columns at 100 and 180 the wide cell sits at 140.
    EXPECT_NEAR(wide->getPositionX(), (view->getXBoardPosition(0) + view->getXBoardPosition(1)) / 2, 1e-3)
        << "centred on the two columns it spans";
    // Gives the tiles time to come onto the keyboard before their visibility and positions are
    // read.
    advance(1.2f);
    LetterSprite* tile = nullptr;
    for (LetterSprite* t : view->getDigraphsSprite())
        if (t->isVisible()) {
            // The tile is still null at the first visible digraph, so this fails as soon as a
            // second one turns up.
            EXPECT_EQ(tile, nullptr) << "only the digraph the word needs comes onto the keyboard";
            tile = t;
        }
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->getLetter(), "sh");
    for (LetterSprite* letter : view->getLettersSprite()) {
        // Two tiles are in the same row when their heights differ by less than 1. Each letter
        // there must lie left of the digraph, which therefore closes the row.
        if (letter->isVisible() && std::abs(letter->getPositionY() - tile->getPositionY()) < 1) {  // the last row
            EXPECT_LT(letter->getPositionX(), tile->getPositionX()) << letter->getLetter();
        }
    }
    // The tile's position is relative to its parent and has to be converted, because the drag
    // works in screen positions.
    drag(tile->getParent()->convertToWorldSpace(tile->getPosition()), wide->getPosition());
    EXPECT_TRUE(view->getBoardState().isCompleted(cell(0, 0)));
    // Two letters, but one entry in the list: the digraph is placed as a single tile.
    ASSERT_EQ(view->getPlacedLetters().size(), 1u);
    EXPECT_TRUE(view->getPlacedLetters().at(0)->isDigraphTile());
    model->setUseDigraph(false);
}

// The report learns each word's wrong drops (a crossing counts for its own word only), that it
// was dragged, the level and the seconds, all through the real drag path.
TEST_F(VoViewPlayTest, AFinishedWordIsRecordedWithItsWrongDropsItsInputAndItsLevel) {
    VoModel::shared()->setLevel(LEVEL_2);
    ASSERT_NE(show({{"gem", "g,j,e,e,m,m", 0, 1, false}, {"go", "g,g,o,oa", 6, 0, true}}), nullptr);
    advance(1.2f);
    auto tileOf = [this](const std::string& letter) -> LetterSprite* {
        for (LetterSprite* t : view->getLettersSprite())
            if (t->isVisible() && t->getLetter() == letter) return t;
        return nullptr;
    };
    auto dropOn = [&](const std::string& letter, int word, std::size_t index) {
        LetterSprite* tile = tileOf(letter);
        ASSERT_NE(tile, nullptr) << letter;
        drag(tile->getParent()->convertToWorldSpace(tile->getPosition()), sprite(word, index)->getPosition());
        advance(1.5f);  // the tile is home again
    };
    dropOn("m", 1, 1);  // letters of the crossword: the others do not leave the keyboard
    dropOn("e", 1, 1);
    dropOn("o", 0, 1);  // gem's, not go's
    dropOn("g", 1, 0);
    dropOn("o", 1, 1);
    ASSERT_NE(lastResult(), nullptr);
    ASSERT_EQ(lastResult()->getName(), "go");
    const auto& facts = lastResult()->getWordFacts();
    ASSERT_TRUE(facts);
    EXPECT_EQ(facts->wrongTries, 2);
    EXPECT_EQ(facts->input, WordFacts::Input::Dragged);
    EXPECT_EQ(facts->level, 2);
    EXPECT_GE(facts->seconds, 0);
    VoModel::shared()->setLevel(LEVEL_1);
}

// A single word has a far taller drop zone than a crossword's cells, but never taller than the board.
TEST_F(VoViewPlayTest, ASingleWordHasATallerDropZone) {
    ASSERT_NE(show({{"sun", "s,s,u,u,n,n", 0, 0, false}}), nullptr);
    TouchController* touch = view->getTouchController();
    eng::Sprite* c = sprite(0, 1);
    // The height as drawn, with the sprite's scale; the content size alone ignores it.
    const float h = c->getContentSize().height * c->getScaleY();
    // A point 20 units, scaled like the cell, above its top edge. The wide border of a single word
    // takes it in, while the narrow one of a crossword leaves it out, so the same distance tells
    // the two cases apart.
    const eng::Vec2 above = c->getPosition() + eng::Vec2(0, h / 2 + 20 * c->getScaleY());
    EXPECT_EQ(touch->getBorderY(), 50);
    EXPECT_TRUE(touch->testOverPlaceHolder(c, above));
    // A whole board height above the cell's centre is refused in spite of the wide border.
    EXPECT_FALSE(touch->testOverPlaceHolder(c, c->getPosition() + eng::Vec2(0, view->getBoardHeight())));

    ASSERT_NE(show({{"gem", "g,j,e,e,m,m", 0, 1, false}, {"go", "g,g,o,oa", 6, 0, true}}, false), nullptr);
    c = sprite(0, 1);
    // The controller belongs to the view that was kept, so the pointer still holds, but the cell
    // sprite had to be fetched again because the board was rebuilt.
    EXPECT_LE(touch->getBorderY(), 4);
    EXPECT_FALSE(touch->testOverPlaceHolder(c, c->getPosition() + eng::Vec2(0, c->getContentSize().height * c->getScaleY() / 2 + 20 * c->getScaleY())));
    EXPECT_TRUE(touch->testOverPlaceHolder(c, c->getPosition()));
}

// A word without a phonetic breakdown still knows its letters, so it can be completed.
TEST_F(VoViewPlayTest, AWordWithoutPhonicLabelsCanStillBeSpelled) {
    ASSERT_NE(show({{"sun", "", 0, 0, false}}), nullptr);
    ASSERT_EQ(view->getPlaceholderSprites().size(), 3u);
    const char* letters[] = {"s", "u", "n"};
    for (std::size_t i = 0; i < 3; ++i) {
        // With no labels to group them, the letters each get a cell of their own, in the order of
        // the word.
        EXPECT_EQ(view->getBoardState().expectedText(cell(0, i)), letters[i]);
        place(0, i);
    }
    EXPECT_TRUE(view->getBoardState().isDone());
    ASSERT_NE(lastResult(), nullptr);
    EXPECT_EQ(lastResult()->getName(), "sun");
}

TEST_F(VoViewPlayTest, SantaShowsItsPlacedSAsACapitalAtEightTenths) {
    VoModel::shared()->setLetterType(LETTER_LOWER_CASE);
    ASSERT_NE(show({{"santa", "s,s,a,a,n,n,t,t,a,a", 0, 0, false}}), nullptr);
    // Two letters are enough: the "s" that is treated specially and an "a" to compare it with.
    place(0, 0);
    place(0, 1);
    // The scale is read after the tiles have come to rest, as it would not yet be the final one in
    // flight.
    advance(1.2f);
    const auto& placed = view->getPlacedLetters();
    ASSERT_EQ(placed.size(), 2u);
    // The capital replaces the lower-case form the model asks for, and the smaller scale goes with
    // it: a board ratio of 0.5 gives 0.4 for the "s" and stays 0.5 for the "a".
    EXPECT_EQ(placed.at(0)->getCurrentLetterType(), LETTER_CAPITALS);
    EXPECT_NEAR(placed.at(0)->getScale(), view->getRatioForBoardLetter() * 0.8f, 1e-4);
    EXPECT_EQ(placed.at(1)->getCurrentLetterType(), LETTER_LOWER_CASE);
    EXPECT_NEAR(placed.at(1)->getScale(), view->getRatioForBoardLetter(), 1e-4);
}

// Keys go through the engine's key and text input, as the window's keyboard sends them.
bool cursorOn(const eng::Sprite* square) { return square->getChildByTag(TouchController::kCursorTag) != nullptr; }

// A typed letter goes only into the cursor square and is judged there; the cursor follows the
// keys; Backspace takes a letter back; Enter goes on once the crossword is done.
TEST_F(VoViewPlayTest, TypedLettersGoOnlyIntoTheCursorSquareWhichTheKeysMove) {
    ASSERT_NE(show({{"sun", "s,s,u,u,n,n", 0, 0, false}, {"nut", "n,n,u,u,t,t", 0, 2, false}}), nullptr);
    const BoardState& board = view->getBoardState();
    EXPECT_FALSE(cursorOn(sprite(0, 0))) << "no cursor before the first key";
    input()->handleTextInput("n");  // the n of sun is empty, but the cursor is on its s
    EXPECT_FALSE(board.isCompleted(cell(0, 2)));
    EXPECT_NE(view->getChildByTag(VoView::kErrorCellTag), nullptr) << "refused like a wrong drop";
    EXPECT_EQ(board.tries(0).wrong, 1);
    EXPECT_TRUE(cursorOn(sprite(0, 0)));
    input()->handleTextInput("S");
    EXPECT_TRUE(board.isCompleted(cell(0, 0)));
    EXPECT_TRUE(board.tries(0).typed);
    EXPECT_TRUE(cursorOn(sprite(0, 1))) << "on to the next empty square";

    input()->handleKeyPressed(eng::KeyCode::TAB);
    EXPECT_TRUE(cursorOn(sprite(0, 2)));
    input()->handleKeyPressed(eng::KeyCode::DOWN);
    EXPECT_TRUE(cursorOn(sprite(1, 2))) << "the square below on the grid";
    input()->handleKeyPressed(eng::KeyCode::LEFT);
    EXPECT_TRUE(cursorOn(sprite(1, 1)));
    input()->handleKeyPressed(eng::KeyCode::RIGHT);
    input()->handleKeyPressed(eng::KeyCode::RIGHT);  // nothing further right: it stays
    EXPECT_TRUE(cursorOn(sprite(1, 2)));
    input()->handleTextInput("t");
    EXPECT_TRUE(board.isCompleted(cell(1, 2)));
    EXPECT_EQ(view->getPlacedLetters().size(), 2u);

    input()->handleKeyPressed(eng::KeyCode::BACKSPACE);  // the t goes, the cursor with it
    EXPECT_FALSE(board.isCompleted(cell(1, 2)));
    EXPECT_EQ(view->getPlacedLetters().size(), 1u);
    EXPECT_TRUE(cursorOn(sprite(1, 2)));
    input()->handleKeyPressed(eng::KeyCode::UP);
    input()->handleKeyPressed(eng::KeyCode::LEFT);
    input()->handleTextInput("un");
    ASSERT_NE(lastResult(), nullptr);
    EXPECT_EQ(lastResult()->getName(), "sun");
    input()->handleKeyPressed(eng::KeyCode::BACKSPACE);  // a finished word keeps its letters
    EXPECT_TRUE(board.isWordCompleted(0));
    input()->handleKeyPressed(eng::KeyCode::ENTER);
    EXPECT_FALSE(view->isProgressShown()) << "Enter goes on only once the crossword is done";
    input()->handleTextInput("nut");
    EXPECT_TRUE(board.isDone());
    EXPECT_EQ(lastResult()->getName(), "nut");
    input()->handleKeyPressed(eng::KeyCode::ENTER);
    EXPECT_TRUE(view->isProgressShown()) << "the next crossword is being made";
}

// Running through the alphabet spells nothing: after a few wrong letters in one word the cursor
// square waits until the word is heard again (Space), refusing letters unjudged meanwhile.
TEST_F(VoViewPlayTest, TheAlphabetTypedOnceFinishesNoWordAndSpaceLetsTheChildTryAgain) {
    ASSERT_NE(show({{"hop", "h,h,o,o,p,p", 0, 0, false}}), nullptr);
    const BoardState& board = view->getBoardState();
    for (char c = 'a'; c <= 'z'; ++c) input()->handleTextInput(std::string(1, c));
    EXPECT_EQ(view->getPlacedLetters().size(), 0u);
    EXPECT_TRUE(view->getTouchController()->isWaitingForListening());
    EXPECT_EQ(board.tries(0).wrong, TouchController::kWrongTypedBeforeListening) << "waiting letters are no tries";
    const auto spaceHint = [&]() -> eng::Label* {
        const eng::Node* cursor = sprite(0, 0)->getChildByTag(TouchController::kCursorTag);
        return cursor ? dynamic_cast<eng::Label*>(cursor->getChildByTag(TouchController::kSpaceHintTag)) : nullptr;
    };
    ASSERT_NE(spaceHint(), nullptr) << "the waiting square says what ends the wait";
    EXPECT_EQ(spaceHint()->getString(), "Press Space to hear the word");
    input()->handleKeyPressed(eng::KeyCode::SPACE);
    EXPECT_FALSE(view->getTouchController()->isWaitingForListening());
    EXPECT_EQ(spaceHint(), nullptr);
    input()->handleTextInput("hop");
    EXPECT_TRUE(board.isDone());
    ASSERT_NE(lastResult(), nullptr);
    EXPECT_EQ(lastResult()->getName(), "hop");
}

// In a portrait window, on a tablet or a phone, every picture and cell lies whole inside the window.
TEST_F(VoViewPlayTest, APortraitCrosswordLiesWholeOnScreen) {
    const struct {
        const char* name;
        int dpi;
        std::vector<Placed> words;
    } cases[] = {
        {"a long word on a tablet", 96, {{"pumpkin", "p,p,u,u,m,m,p,p,k,k,i,i,n,n", 0, 3, false}}},
        {"a long word on a phone", 288, {{"pumpkin", "p,p,u,u,m,m,p,p,k,k,i,i,n,n", 0, 3, false}}},
        {"a crossword on a phone", 288,
         {{"banana", "b,b,a,a,n,n,a,a,n,n,a,a", 0, 3, false}, {"cab", "c,c,a,a,b,b", 1, 2, true},
          {"ant", "a,a,n,n,t,t", 3, 3, true}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        window(768, 1024, c.dpi);
        ASSERT_NE(show(c.words), nullptr);
        advance(4.f);  // the pictures have flown in
        const eng::Rect screen(QoDevice::shared()->getOrigin(), QoDevice::shared()->getWinSize());
        auto inside = [&](const eng::Rect& r) {
            return r.getMinX() >= screen.getMinX() - 0.5f && r.getMaxX() <= screen.getMaxX() + 0.5f &&
                   r.getMinY() >= screen.getMinY() - 0.5f && r.getMaxY() <= screen.getMaxY() + 0.5f;
        };
        for (ImageSprite* picture : view->getBoardPictures())
            EXPECT_TRUE(inside(picture->getBoundingBox())) << "the picture of " << picture->getWord();
        for (eng::Sprite* cell : view->getPlaceholderSprites()) EXPECT_TRUE(inside(cell->getBoundingBox()));
        ASSERT_FALSE(view->getBoardPictures().empty());
        EXPECT_LE(view->getBoardPictures().front()->getBoundingBox().getMaxX(), sprite(0, 0)->getBoundingBox().getMinX() + 1)
            << "the first word's picture stays off its first square";
        for (eng::Node* card : view->getSolutionPane()->getChildren())
            if (card->isVisible()) {
                EXPECT_TRUE(inside(card->getBoundingBox())) << "a card of the pane";
            }
    }
}

TEST_F(VoViewPlayTest, ADigraphCellTakesItsLettersTypedInTurn) {
    VoModel::shared()->setUseDigraph(true);
    ASSERT_NE(show({{"ship", "s,sh,h,sh,i,i,p,p", 0, 0, false}}), nullptr);
    const BoardState& board = view->getBoardState();
    input()->handleTextInput("s");
    EXPECT_FALSE(board.isCompleted(cell(0, 0))) << "waits for the h";
    EXPECT_EQ(view->getChildByTag(VoView::kErrorCellTag), nullptr);
    input()->handleTextInput("h");
    EXPECT_TRUE(board.isCompleted(cell(0, 0)));
    input()->handleTextInput("s");
    input()->handleTextInput("i");  // the s was wrong on the i square; the i goes in
    EXPECT_TRUE(board.isCompleted(cell(0, 1)));
    VoModel::shared()->setUseDigraph(false);
}

/// Where a glyph's ink lies on screen: the bounding box of its frame's pixels with alpha above 40.
eng::Rect inkOnScreen(const eng::Sprite* glyph) {
    const eng::SpriteFrame* frame = glyph->getSpriteFrame();
    // An empty rectangle stands for a glyph that could not be measured. Callers have to check the
    // width, or it would pass as ink of no size.
    if (!frame || frame->isRotated()) return {};
    const eng::Rect px = frame->getRectInPixels();
    const eng::Size design = frame->getRect().size;
    // Design units for one texture pixel: a frame 40 units wide stored in 80 pixels gives 0.5. The
    // width serves for both axes, so the picture must be scaled evenly.
    const float perPixel = design.width / px.size.width;
    // Start values the wrong way round, so that the first ink pixel sets all four and a glyph
    // without ink can be told by minX being greater than maxX.
    int minX = INT_MAX, minY = INT_MAX, maxX = INT_MIN, maxY = INT_MIN;
    for (int y = 0; y < static_cast<int>(px.size.height); ++y)
        for (int x = 0; x < static_cast<int>(px.size.width); ++x)
            if (frame->getTexture()->getPixel(static_cast<int>(px.origin.x) + x, static_cast<int>(px.origin.y) + y).a > 40) {
                // The upper bounds lie one past the last ink pixel, so a single pixel at x = 3
                // spans 3 to 4 and has a width of 1, not 0.
                minX = std::min(minX, x), maxX = std::max(maxX, x + 1);
                minY = std::min(minY, y), maxY = std::max(maxY, y + 1);
            }
    if (minX > maxX) return {};
    // The frame's rectangle sits centred in the sprite's content, moved by the frame's offset.
    const eng::Size content = glyph->getContentSize();
    const eng::Vec2 base((content.width - design.width) / 2 + frame->getOffset().x,
                         (content.height - design.height) / 2 + frame->getOffset().y);
    // Pixel rows count downwards and node coordinates upwards, so the vertical bounds change
    // places: in a frame 80 pixels high, ink in rows 10 to 60 lies between 20 and 70 from the
    // bottom.
    const eng::Vec2 a = glyph->convertToWorldSpace(base + eng::Vec2(minX, px.size.height - maxY) * perPixel);
    const eng::Vec2 b = glyph->convertToWorldSpace(base + eng::Vec2(maxX, px.size.height - minY) * perPixel);
    // Taking the smaller corner and the absolute differences keeps the size positive even if the
    // glyph is mirrored. Two corners are enough as long as it is not turned at an angle.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

/// The white inside of a cell's drawn square on screen (inside its outline).
eng::Rect squareInside(const eng::Sprite* cell) {
    const eng::Rect box = cell->getBoundingBox();
    // Only the corner is converted to the screen; the size is used as it is, which holds while no
    // node above the cell is scaled.
    const eng::Vec2 lowerLeft = cell->getParent()->convertToWorldSpace(box.origin);
    // The inset follows the height on all four sides, so a wide digraph cell does not get a
    // thicker outline: a cell of 160 by 80 loses 6 on each side and leaves 148 by 68.
    const float inset = 0.075f * box.size.height;
    return {lowerLeft.x + inset, lowerLeft.y + inset, box.size.width - 2 * inset, box.size.height - 2 * inset};
}

// Every letter a-z, and the digraphs of single words, rest inside their squares in each letter type.
TEST_F(VoViewPlayTest, PlacedLettersKeepTheirInkInsideTheirSquares) {
    VoModel* model = VoModel::shared();
    // The alphabet is split over two words without labels, so each letter gets a square. The
    // digraph words stand alone, and that is how the loop below knows when to turn digraphs on.
    const std::vector<std::vector<Placed>> crosswords = {
        {{"abcdefghijklm", "", 0, 0, false}, {"nopqrstuvwxyz", "", 0, 2, false}},
        {{"watch", "w,w,a,ɒ,t,tʃ,c,tʃ,h,tʃ", 0, 0, false}},  // a three-letter digraph
        {{"shark", "s,ʃ,h,ʃ,a,ar,r,ar,k,k", 0, 0, false}},     // a digraph and an r-controlled vowel
    };
    // The first pass creates the screen; the other eight reuse it, so the letter type and digraph
    // switch must also take effect on a view already on stage.
    bool fresh = true;
    for (LetterType type : {LETTER_CAPITALS, LETTER_LOWER_CASE, LETTER_CURSIVE}) {
        model->setLetterType(type);
        for (const auto& words : crosswords) {
            model->setUseDigraph(words.size() == 1);
            // The board is full at the end of each pass, and show() waits for one that is not
            // done, so the screen has to move on first.
            if (!fresh) view->resetOK(nullptr);  // the next button: away from the completed crossword
            ASSERT_NE(show(words, fresh), nullptr);
            fresh = false;
            // Digraphs count as one cell: "watch" has three (w, a, tch) and so has "shark" (sh,
            // ar, k).
            const int cells = view->getBoardState().cellCount();
            for (int c = 0; c < cells; ++c)
                view->setLetterCompletedForPlaceHolder(c, true, view->getLettersSprite().front());
            advance(1.5f);  // the tiles have flown in and settled
            // Stops here on a mismatch, because the loop below pairs tile c with cell c. That
            // pairing rests on the cells having been filled in ascending order.
            ASSERT_EQ(static_cast<int>(view->getPlacedLetters().size()), cells) << words.front().word;
            for (int c = 0; c < cells; ++c) {
                LetterSprite* tile = view->getPlacedLetters().at(static_cast<std::size_t>(c));
                const eng::Rect inside = squareInside(view->getCellSprite(c));
                int glyphs = 0;
                for (eng::Node* child : tile->getChildren()) {
                    auto* glyph = dynamic_cast<eng::Sprite*>(child);
                    // Relies on the lower-case tag lying between the capital and the cursive one;
                    // other children, such as a frame, fall outside the range.
                    const bool isGlyph = child->getTag() >= LetterSprite::kCapitalTag && child->getTag() <= LetterSprite::kCursiveTag;
                    if (!glyph || !glyph->isVisible() || !isGlyph) continue;
                    const eng::Rect ink = inkOnScreen(glyph);
                    ++glyphs;
                    // Both rectangles are upright, so two opposite corners inside the square mean
                    // that all of the ink is inside. The width check keeps an unmeasured glyph
                    // from passing.
                    EXPECT_TRUE(ink.size.width > 0 && inside.containsPoint(ink.origin) &&
                                inside.containsPoint(eng::Vec2(ink.getMaxX(), ink.getMaxY())))
                        << "type " << type << " letter " << tile->getLetter() << " ink " << ink.origin.x << ","
                        << ink.origin.y << " " << ink.size.width << "x" << ink.size.height << " square "
                        << inside.origin.x << "," << inside.origin.y << " " << inside.size.width << "x"
                        << inside.size.height;
                }
                // Also catches a tile with no visible glyph, for which the loop above would have
                // checked nothing: "tch" must have shown three.
                EXPECT_EQ(glyphs, QoHelp::numberOfLetter(tile->getLetter())) << tile->getLetter();
            }
        }
    }
    model->setUseDigraph(false);
}

}  // namespace

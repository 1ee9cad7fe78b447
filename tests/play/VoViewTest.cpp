// The crossword screen end to end on the headless engine: drawing a generated
// crossword, dragging tiles through the real touch path, judging, recording
// and moving on; and the keyboard arrangements.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>

#include "ScreenFixture.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "model/VoModel.h"
#include "platform/QoDevice.h"
#include "platform/QoEntryPoints.h"
#include "platform/QoEventNames.h"
#include "play/HelpBubblePlacer.h"
#include "play/VoView.h"
#include "profiles/ProfilesReports.h"
#include "profiles/QoProfilesActivities.h"
#include "toolkit/QoHelpNodeArrow.h"
#include "toolkit/QoLayerColor.h"

namespace {

using play_test::ScreenFixture;

// Tests call start() first: it fills view, and the other helpers read that pointer without a null
// check. The tests then act through drag() and tap() and move time on with advance() or
// advanceUntil(), so any check after an animation needs enough time let through before it.
class VoViewTest : public ScreenFixture {
protected:
    // Overwrites view on each call, so the tests that loop over window sizes must fetch tiles,
    // buttons and panes again after it. The new view is also returned, which lets the caller
    // assert that it is not null.
    VoView* start() { return view = show(VoView::create()); }
    // Both conditions count: the placeholders are already there while the crossword still makes
    // its entrance, as the help bubbles test shows, so the cells alone do not mean that the board
    // takes drags. The result is false when the wait runs out, so callers assert it.
    bool waitForBoard() {
        return advanceUntil([this] { return view->isBoardReady() && !view->getPlaceholderSprites().empty(); });
    }
    /// Where a keyboard tile is on screen.
    static eng::Vec2 tileOnScreen(const LetterSprite* tile) {
        // A tile's position is relative to its parent, so it goes through the parent's transform
        // before it can serve as a touch point. The cells' positions are used as touch points just
        // as they are.
        return tile->getParent()->convertToWorldSpace(tile->getPosition());
    }
    // The first visible tile that carries exactly this text, or null. Digraph tiles are searched
    // too, because a cell may expect more than one letter. Hidden tiles are passed over, as a
    // touch could not pick them up.
    LetterSprite* tileFor(const std::string& letter) const {
        for (LetterSprite* tile : view->getLettersAndDigraphsSprites())
            if (tile->isVisible() && tile->getLetter() == letter) return tile;
        return nullptr;
    }
    // How many spelling results the current profile holds. Tests compare it before and after an
    // action, so results that were there earlier do no harm.
    int results() const {
        return static_cast<int>(VoModel::shared()->getProfiles()->getActivities("SpellingWords")->getResults().size());
    }
    VoView* view = nullptr;
};

TEST_F(VoViewTest, SpellingEveryCellCompletesTheCrosswordRecordsEachWordAndNextBringsAnother) {
    ASSERT_NE(start(), nullptr);
    ASSERT_TRUE(waitForBoard());
    // The reference is read again after every drag and even after the next crossword has come, so
    // it has to stay bound to the view's own state. The word list below is a copy and keeps the
    // words of this first crossword.
    const BoardState& board = view->getBoardState();
    const CrossWordList words = board.words();
    ASSERT_FALSE(words.empty());
    EXPECT_EQ(view->getBoardPictures().size(), words.size());
    // Both totals may start above zero, so the checks below look at the growth: one more per word
    // of the crossword.
    const int before = VoModel::shared()->getAllTimeWordsCompleted();
    const int resultsBefore = results();
    for (int w = 0; w < static_cast<int>(words.size()); ++w) {
        for (int cell : board.cellsOfWord(w)) {
            if (board.isCompleted(cell)) continue;  // a crossing placed by the other word
            LetterSprite* tile = tileFor(board.expectedText(cell));
            ASSERT_NE(tile, nullptr) << board.expectedText(cell);
            advance(0.7f);  // the previous tile is home again
            // The drop is judged within the drag itself: the cell counts as completed right after
            // it, with no further time let through.
            drag(tileOnScreen(tile), view->getCellSprite(cell)->getPosition());
            EXPECT_TRUE(board.isCompleted(cell)) << words[static_cast<std::size_t>(w)]->getWordBO()->getWord();
        }
        // A word may be completed without a drag of its own for each cell, since the crossings
        // filled by earlier words count for it too.
        EXPECT_TRUE(board.isWordCompleted(w));
    }
    EXPECT_TRUE(board.isDone());
    EXPECT_EQ(VoModel::shared()->getAllTimeWordsCompleted(), before + static_cast<int>(words.size()));
    // This must stop the test on a mismatch: the loop below subtracts unsigned sizes, and with
    // fewer results than words the index would wrap round to a huge number.
    ASSERT_EQ(results(), resultsBefore + static_cast<int>(words.size()));
    const auto& recorded = VoModel::shared()->getProfiles()->getActivities("SpellingWords")->getResults();
    for (std::size_t i = 0; i < words.size(); ++i) {
        const ActivityResult* result = recorded[recorded.size() - words.size() + i].get();
        // The trailing space is part of the recorded text. A lone word is no crossword and gets
        // empty details.
        EXPECT_EQ(result->getDetails(), words.size() > 1 ? "crossword " : "");
    }
    // The finish button comes when the sparkle ends (2.5 s), also while a spelled replay still speaks.
    VoModel* model = VoModel::shared();
    const float due = 2.5f;
    // The button is looked for on both sides of its due time: at 2.35 s it must be missing, at
    // 2.65 s it must be there. Time runs from the last drag, so nothing that advances the clock
    // may come between that drag and this block. With the setting off, the check is left out.
    if (model->getInteractAfterCompletion()) {
        advance(due - 0.15f);
        EXPECT_EQ(view->getChildByTag(VoView::kFinishButtonTag), nullptr);
        advance(0.3f);
        EXPECT_NE(view->getChildByTag(VoView::kFinishButtonTag), nullptr);
    }

    // Moves on as the next button would, without a touch. The progress display has to be up as
    // soon as the call returns, before any frame has run.
    view->resetOK(nullptr);
    EXPECT_TRUE(view->isProgressShown());
    ASSERT_TRUE(waitForBoard());
    // The same reference now describes the new crossword, which starts with no cell filled.
    EXPECT_FALSE(board.isDone());
    for (int cell = 0; cell < board.cellCount(); ++cell) EXPECT_FALSE(board.isCompleted(cell));
}

// Turning a tablet redraws the screen for the new size: the same crossword comes back with every
// letter placed and the cover turned as the child left them; only the next crossword starts empty.
// The count of completed words speaks the language in use (it was English whatever the language).
TEST_F(VoViewTest, TheCounterSpeaksTheLanguageInUse) {
    // The switch comes before the screen is made, so that the counter is drawn in French from the
    // start.
    ASSERT_TRUE(VoModel::shared()->switchLanguage("fr"));
    ASSERT_NE(start(), nullptr);
    ASSERT_TRUE(waitForBoard());
    // The cast gives null for a missing child as well as for one that is not a label, so the one
    // assertion below covers both.
    auto* counter = dynamic_cast<eng::Label*>(view->getChildByTag(VoView::kWordsCompletedTag));
    // English comes back before the first assertion that could end the test, otherwise a failure
    // would leave French to the tests that follow. The label keeps the text it was drawn with, so
    // it can still be compared afterwards.
    VoModel::shared()->switchLanguage("en");
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->getString(), "Mot terminé : 0");
}

// Spells word 0, turns the cover of word 1, then changes the frame size and compares the redrawn
// screen with what was noted before. The last part asks for the next crossword, to show that the
// kept state belongs to one crossword and not to the screen.
TEST_F(VoViewTest, AResizeKeepsThePlacedLettersAndTheTurnedCover) {
    VoModel* model = VoModel::shared();
    // Both settings are made before start(): this level gives more than one word, and the solution
    // pane gives the covers. Word 0 can then be spelled while word 1 stays open for its cover to
    // be turned.
    model->setLevel(LEVEL_4);
    model->setShowSolution(true);
    ASSERT_NE(start(), nullptr);
    ASSERT_TRUE(waitForBoard());
    const BoardState& board = view->getBoardState();
    const CrossWordList words = board.words();
    ASSERT_GE(words.size(), 2u);
    for (int cell : board.cellsOfWord(0)) {
        if (board.isCompleted(cell)) continue;
        advance(0.7f);
        drag(tileOnScreen(tileFor(board.expectedText(cell))), view->getCellSprite(cell)->getPosition());
    }
    ASSERT_TRUE(board.isWordCompleted(0));
    const int recorded = results();
    // The pane's entries run parallel to the board's words, so entry 1 is the card of word 1. This
    // pointer serves for the tap only; after the redraw the entry is looked up afresh.
    const eng::Sprite* cover = view->getSolutionPane()->entries().at(1).cover;
    tap(cover->getPosition());
    ASSERT_TRUE(board.isSolutionOpen(1));
    // Cell numbers are gathered in rising order. The checks after the redraw pair them with the
    // placed letters by position, so the view has to put the letters back in that same order.
    std::vector<int> placed;
    for (int cell = 0; cell < board.cellCount(); ++cell)
        if (board.isCompleted(cell)) placed.push_back(cell);

    // The engine gets the new size first and the app is told second, so the size is already in
    // force when the view answers. The redraw has to be under way as soon as the second call
    // returns.
    director()->setFrameSize(768, 1024);
    cppFrameSizeChanged(768, 1024);
    ASSERT_TRUE(view->isRedrawing());
    // The redraw flag is asked first, because a board that is ready could still be the old
    // drawing. Only when the flag is down does the inner wait look for the new cells.
    ASSERT_TRUE(advanceUntil([this] { return !view->isRedrawing() && waitForBoard(); }));
    ASSERT_EQ(board.words().size(), words.size());
    // Pointers are compared, not spellings: a new crossword that happened to use the same words
    // would not pass.
    for (std::size_t w = 0; w < words.size(); ++w) EXPECT_EQ(board.words()[w].get(), words[w].get()) << "the same crossword";
    ASSERT_EQ(view->getPlacedLetters().size(), placed.size());
    for (std::size_t i = 0; i < placed.size(); ++i) {
        EXPECT_TRUE(board.isCompleted(placed[i]));
        const LetterSprite* tile = view->getPlacedLetters().at(i);
        EXPECT_EQ(tile->getLetter(), board.expectedText(placed[i]));
        // The tile is taken to screen coordinates before the comparison, as it hangs under another
        // parent than the cell. Half a point is left for rounding.
        EXPECT_LT(tileOnScreen(tile).distance(view->getCellSprite(placed[i])->getPosition()), 0.5f) << "in its cell";
    }
    // Putting letters back completes word 0 again on the board, but that must not count as the
    // child spelling it again.
    EXPECT_EQ(results(), recorded) << "nothing is recorded twice";
    EXPECT_TRUE(board.isSolutionOpen(1));
    // A turned card is a hidden cover together with a visible twin and layer. Checking the cover
    // alone would let an empty card pass. Card 0 must still be covered, although its word is
    // spelled: placing letters does not turn a cover.
    const SolutionPane::Entry& open = view->getSolutionPane()->entries().at(1);
    EXPECT_FALSE(open.cover->isVisible());
    EXPECT_TRUE(open.twin->isVisible() && open.layer->isVisible()) << "the word still shows on its card";
    EXPECT_TRUE(view->getSolutionPane()->entries().at(0).cover->isVisible());

    view->resetOK(nullptr);
    ASSERT_TRUE(waitForBoard());
    EXPECT_TRUE(view->getPlacedLetters().empty());
    for (int cell = 0; cell < board.cellCount(); ++cell) EXPECT_FALSE(board.isCompleted(cell));
    EXPECT_FALSE(board.isSolutionOpen(1));
    // The model is shared by the tests, so the level and the solution setting go back to the
    // values the others start from.
    model->setLevel(LEVEL_1);
    model->setShowSolution(false);
}

// Follows one wrong tile through refusal, a touch on its way home and its rest there, then takes
// the right tile to the same cell too slowly to be a drag. Cell 0 stays empty throughout.
TEST_F(VoViewTest, WrongTileIsRefusedAndFliesHomeAndATapNeverPlaces) {
    ASSERT_NE(start(), nullptr);
    ASSERT_TRUE(waitForBoard());
    const BoardState& board = view->getBoardState();
    eng::Sprite* cell = view->getCellSprite(0);
    const std::string expected = board.expectedText(0);
    LetterSprite* wrong = nullptr;
    // Any tile that does not fit cell 0 will do; the loop keeps the last one it meets. Tiles
    // disabled for the current words are left out, so that the refusal comes from judging the
    // letter.
    for (LetterSprite* tile : view->getLettersSprite())
        if (tile->getLetter() != expected && !tile->getDisabledForCurrentWords()) wrong = tile;
    ASSERT_NE(wrong, nullptr);
    // The home is in the coordinates of the tile's parent, like getPosition(), so the two compare
    // directly. Touches need tileOnScreen() instead.
    const eng::Vec2 home = wrong->getLayoutPosition();
    drag(tileOnScreen(wrong), cell->getPosition());
    EXPECT_FALSE(board.isCompleted(0));
    EXPECT_NE(view->getChildByTag(VoView::kErrorCellTag), nullptr);
    // Caught while it shakes on its way home, it snaps to its place instead of being picked up.
    advance(0.2f);
    // The touch is sent by hand because drag() would also move and release it, and the state to
    // check lies between the press and the release. One frame is run before looking.
    input()->handleTouchesBegan({2}, {tileOnScreen(wrong)});
    director()->tick(1.f / 60);
    // The comparison is exact on purpose: a snap sets the position outright, while a tile still in
    // flight would be somewhere near.
    EXPECT_EQ(wrong->getPosition(), home);
    EXPECT_EQ(wrong->getRotation(), 0);
    EXPECT_FALSE(view->getTouchController()->isDragging(wrong));
    // Lifting the finger ends touch 2, so it is not still down when the next drag begins.
    input()->handleTouchesEnded({2}, {tileOnScreen(wrong)});
    advance(1.5f);
    EXPECT_EQ(view->getChildByTag(VoView::kErrorCellTag), nullptr);
    EXPECT_NEAR(wrong->getPosition().distance(home), 0, 0.5f);
    EXPECT_NEAR(std::remainder(wrong->getRotation(), 360.0f), 0, 0.01f);  // a full turn is upright too

    // Creeping in steps of at most 4 points never counts as a drag.
    LetterSprite* right = tileFor(expected);
    ASSERT_NE(right, nullptr);
    const eng::Vec2 from = tileOnScreen(right), to = cell->getPosition();
    // Cutting off the fraction and adding one keeps each step under 4 points: 203 points give 50 +
    // 1 = 51 steps of about 3.98. Without the added step, 50 steps of 4.06 would be too long.
    drag(from, to, static_cast<int>(from.distance(to) / 4) + 1);
    EXPECT_FALSE(board.isCompleted(0));
}

TEST_F(VoViewTest, MenuButtonsAskBeforeGoingHomeShowHelpAndSayTheSettingsAreNotThereYet) {
    int homes = 0;
    AbstractView::setHomeSceneFactory([&homes] {
        ++homes;
        eng::Scene* home = eng::Scene::create();
        home->setTag(4242);
        return home;
    });
    ASSERT_NE(start(), nullptr);
    ASSERT_TRUE(waitForBoard());
    // Looks the button up at each call instead of keeping it, since the back button and its
    // question take turns on the screen. A tag that is not there would be a null access, so the
    // tests first make sure of it.
    auto centre = [this](int tag) { return view->getChildByTag(tag)->getPosition(); };

    EXPECT_TRUE(view->isHelpShown()) << "the first crossword of a user brings the help by itself";
    tap(centre(AbstractView::kHelpButtonTag));
    EXPECT_FALSE(view->isHelpShown());
    // The help counts as hidden at once, while its layer still needs a moment to go. The wait lets
    // that end before the same button is pressed again.
    advance(0.6f);
    tap(centre(AbstractView::kHelpButtonTag));
    ASSERT_TRUE(view->isHelpShown());
    eng::Node* help = view->getChildByTag(AbstractView::kHelpLayerTag);
    ASSERT_NE(help, nullptr);
    EXPECT_GE(help->getChildrenCount(), 6u) << "three menu arrows and the screen's own";
    tap(eng::Vec2(500, 420));
    EXPECT_FALSE(view->isHelpShown()) << "any touch hides the help";
    advance(0.6f);
    EXPECT_EQ(view->getChildByTag(AbstractView::kHelpLayerTag), nullptr);

    tap(centre(AbstractView::kSettingsButtonTag));
    ASSERT_NE(view->getChildByTag(AbstractView::kSettingsPopupTag), nullptr);
    view->menuBackAction();  // the back key closes the popup, not the screen
    advance(0.4f);
    EXPECT_EQ(view->getChildByTag(AbstractView::kSettingsPopupTag), nullptr);

    tap(centre(AbstractView::kBackButtonTag));
    // The first press only asks: the question takes the place of the back button, so the two are
    // never expected together. No home scene may have been made by then.
    ASSERT_TRUE(view->isGoBackAsked());
    EXPECT_EQ(view->getChildByTag(AbstractView::kBackButtonTag), nullptr);
    ASSERT_NE(view->getChildByTag(AbstractView::kGoBackQuestionTag), nullptr);
    tap(eng::Vec2(500, 420));
    EXPECT_FALSE(view->isGoBackAsked()) << "a touch elsewhere restores the plain back button";
    EXPECT_NE(view->getChildByTag(AbstractView::kBackButtonTag), nullptr);
    EXPECT_EQ(homes, 0);

    tap(centre(AbstractView::kBackButtonTag));
    advance(0.4f);
    // Only the press on the question leaves the screen. The scene is made at once, hence the count
    // of 1 straight away, but it becomes the running one after the change of scenes, hence the
    // second of waiting.
    tap(centre(AbstractView::kGoBackQuestionTag));
    EXPECT_EQ(homes, 1);
    advance(1.0f);
    ASSERT_NE(director()->getRunningScene(), nullptr);
    EXPECT_EQ(director()->getRunningScene()->getTag(), 4242);
    AbstractView::setHomeSceneFactory(nullptr);
}

// In portrait the counter hangs under the next button, where the help's arrows fall: it gives way
// while the help is up and comes back whichever way the help goes.
TEST_F(VoViewTest, TheCounterGivesWayToTheHelpAndComesBackHoweverTheHelpGoes) {
    // Each entry pairs a name for the failure message with one way to make the help go. They run
    // one after another on the same screen, and the resize stands last because it leaves the
    // window at another size for whatever follows.
    const struct {
        const char* way;
        std::function<void(VoView*)> hide;
    } ways[] = {
        {"a touch", [](VoView*) { tap(eng::Vec2(500, 420)); }},
        {"the help button", [](VoView* v) { tap(v->getChildByTag(AbstractView::kHelpButtonTag)->getPosition()); }},
        {"the next word", [](VoView* v) { v->resetOK(nullptr); }},
        {"a resize", [](VoView*) {
             director()->setFrameSize(768, 1024);
             cppFrameSizeChanged(768, 1024);
         }},
    };
    window(560, 840);
    ASSERT_NE(start(), nullptr);
    ASSERT_TRUE(waitForBoard());
    // What shows of the counter: its text or its backing, whichever is the more opaque.
    auto counterOpacity = [this] {
        eng::Node* counter = view->getChildByTag(VoView::kWordsCompletedTag);
        if (!counter) return -1;
        int shown = counter->getDisplayedOpacity();
        for (eng::Node* part : counter->getChildren()) shown = std::max<int>(shown, part->getDisplayedOpacity());
        return shown;
    };
    for (const auto& w : ways) {
        SCOPED_TRACE(w.way);
        // The button toggles, so it is pressed only when the help is down. In the first round the
        // help may have come by itself, and a press would then hide it.
        if (!view->isHelpShown()) tap(view->getChildByTag(AbstractView::kHelpButtonTag)->getPosition());
        ASSERT_TRUE(view->isHelpShown());
        EXPECT_TRUE(advanceUntil([&] { return counterOpacity() == 0; }));
        w.hide(view);
        // All three must hold together: the redraw is over, the help layer is really gone and the
        // counter is fully opaque again. The opacity alone could be met by a drawing about to be
        // replaced.
        EXPECT_TRUE(advanceUntil(
            [&] {
                return !view->isRedrawing() && view->getChildByTag(AbstractView::kHelpLayerTag) == nullptr &&
                       counterOpacity() == 255;
            },
            10));
        // The next word and the resize draw the board anew, so each round ends with a finished
        // board for the next to work on.
        ASSERT_TRUE(waitForBoard());
    }
}

// The settings open while a crossword is being made; the spinner keeps turning over the screen, under them.
TEST_F(VoViewTest, TheSpinnerWaitsUnderTheOptionsPopup) {
    ASSERT_NE(start(), nullptr);
    // Waits for the settings button and not for the board: once the crossword is there, the
    // spinner is gone and there would be nothing to compare.
    ASSERT_TRUE(advanceUntil([this] { return view->getChildByTag(AbstractView::kSettingsButtonTag) != nullptr; }));
    tap(view->getChildByTag(AbstractView::kSettingsButtonTag)->getPosition());
    eng::Node* spinner = view->getChildByTag(VoView::kSpinnerTag);
    eng::Node* popup = view->getChildByTag(AbstractView::kSettingsPopupTag);
    ASSERT_NE(spinner, nullptr) << "still waiting for the crossword";
    ASSERT_NE(popup, nullptr);
    for (eng::Node* child : view->getChildren()) {
        // The popup is the one child allowed above the spinner. The comparison admits equal
        // orders, which also lets the spinner pass when the loop comes to it.
        if (child == popup) continue;
        EXPECT_LE(child->getLocalZOrder(), spinner->getLocalZOrder()) << "tag " << child->getTag();
    }
    EXPECT_LT(spinner->getLocalZOrder(), popup->getLocalZOrder());
    ASSERT_TRUE(waitForBoard());
    EXPECT_EQ(view->getChildByTag(VoView::kSpinnerTag), nullptr);
}

// The notification is handed to the view directly with the window unchanged. A redraw is for a
// size other than the drawn one; this one would throw the child's crossword off the screen for
// nothing.
TEST_F(VoViewTest, FrameSizeOfTheDrawnSizeCausesNoRedraw) {
    ASSERT_NE(start(), nullptr);
    ASSERT_TRUE(waitForBoard());
    view->newNotification(QoEvents::kFrameSize);
    EXPECT_FALSE(view->isRedrawing());
}

// The grid, its pictures and the counter keep clear of the buttons along the top and of the covers.
TEST_F(VoViewTest, NothingDrawnCoversTheButtons) {
    const struct { eng::Size size; VoLevel level; bool solution; } cases[] = {
        {{1024, 768}, LEVEL_4, false},  // crosswords with down words, whose pictures sit on top
        {{1366, 768}, LEVEL_4, false},
        {{1366, 768}, LEVEL_4, true},
        {{1024, 768}, LEVEL_1, true},  // a single word: its cover sits in the top-right corner
        {{768, 1024}, LEVEL_4, true},  // portrait: the pane is a row above the grid, the counter under the buttons
        {{560, 840}, LEVEL_4, true},   // narrow portrait
        {{560, 840}, LEVEL_1, true},
        {{1280, 720}, LEVEL_4, true},
        {{1920, 1080}, LEVEL_4, true},
        {{1920, 1080}, LEVEL_1, true},
    };
    for (const auto& c : cases) {
        const eng::Size size = c.size;
        window(size.width, size.height);
        VoModel::shared()->setLevel(c.level);
        VoModel::shared()->setShowSolution(c.solution);
        ASSERT_NE(start(), nullptr);
        ASSERT_TRUE(waitForBoard()) << size.width << "x" << size.height << " level " << c.level;
        // Makes sure that the level gives the kind of board the case is meant for: several words
        // at LEVEL_4, a single one otherwise.
        ASSERT_EQ(view->getBoardState().words().size() > 1, c.level == LEVEL_4);
        advance(1.0f);
        std::vector<eng::Rect> buttons;
        for (int tag : {AbstractView::kBackButtonTag, AbstractView::kSettingsButtonTag, AbstractView::kHelpButtonTag,
                        VoView::kNextButtonTag}) {
            eng::Node* button = view->getChildByTag(tag);
            ASSERT_NE(button, nullptr) << tag;
            buttons.push_back(button->getBoundingBox());
        }
        // From here to the end of the round the name means this rectangle and hides the fixture's
        // window() used above to set the size.
        const eng::Rect window(QoDevice::shared()->getOrigin(), QoDevice::shared()->getWinSize());
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            EXPECT_TRUE(window.containsPoint(buttons[i].origin) &&
                        window.containsPoint(eng::Vec2(buttons[i].getMaxX(), buttons[i].getMaxY())))
                << "button " << i << " whole on screen, " << size.width << "x" << size.height;
            // Each pair is looked at once, j staying below i: four buttons make six pairs. The
            // covers are not in the list yet, so they are not held against the buttons here.
            for (std::size_t j = 0; j < i; ++j)
                EXPECT_FALSE(buttons[i].intersectsRect(buttons[j])) << "buttons " << j << " and " << i << ", "
                                                                    << size.width << "x" << size.height;
        }
        // The visible covers join the buttons as areas to keep free. Turned or missing ones take
        // no room and are left out.
        for (eng::Node* child : view->getSolutionPane()->getChildren())
            if (child->getTag() == VoView::kCoverTag && child->isVisible()) buttons.push_back(child->getBoundingBox());
        std::vector<eng::Node*> drawn(view->getBoardPictures().begin(), view->getBoardPictures().end());
        drawn.insert(drawn.end(), view->getPlaceholderSprites().begin(), view->getPlaceholderSprites().end());
        eng::Node* counter = view->getChildByTag(VoView::kWordsCompletedTag);
        drawn.push_back(counter);
        EXPECT_TRUE(window.containsPoint(eng::Vec2(counter->getBoundingBox().getMinX(), counter->getBoundingBox().getMinY())) &&
                    window.containsPoint(eng::Vec2(counter->getBoundingBox().getMaxX(), counter->getBoundingBox().getMaxY())))
            << "the counter is whole on screen, " << size.width << "x" << size.height << " level " << c.level;
        // Boxes are compared without conversion, which holds as long as the pane and the view
        // share one origin. Boxes are used rather than pictures, so even transparent corners have
        // to stay clear.
        for (eng::Node* node : drawn)
            for (const eng::Rect& button : buttons)
                EXPECT_FALSE(node->getBoundingBox().intersectsRect(button))
                    << size.width << "x" << size.height << " level " << c.level << " solution " << c.solution
                    << " tag " << node->getTag() << " at " << node->getPositionX() << "," << node->getPositionY();
        VoModel::shared()->addModelListener(nullptr);
    }
    VoModel::shared()->setLevel(LEVEL_1);
    VoModel::shared()->setShowSolution(false);
}

// The help's bubbles can all be read and each arrow ends on what its bubble names, at every
// window size, also when the help comes while the crossword still makes its entrance.
TEST_F(VoViewTest, HelpBubblesKeepClearAndPointAtWhatTheyName) {
    const struct { eng::Size size; VoLevel level; } cases[] = {
        {{560, 840}, LEVEL_4},  {{768, 1024}, LEVEL_4}, {{1024, 768}, LEVEL_4}, {{1280, 720}, LEVEL_4},
        {{1920, 1080}, LEVEL_4}, {{1024, 768}, LEVEL_1}, {{560, 840}, LEVEL_1},
    };
    VoModel::shared()->setShowSolution(true);
    VoModel::shared()->setDidShowAutoHelpforVoView();  // only the help shown here
    for (const auto& c : cases) {
        const std::string at = std::to_string(static_cast<int>(c.size.width)) + "x" +
                               std::to_string(static_cast<int>(c.size.height)) + " level " + std::to_string(c.level);
        SCOPED_TRACE(at);
        window(c.size.width, c.size.height);
        VoModel::shared()->setLevel(c.level);
        ASSERT_NE(start(), nullptr);
        // Only the placeholders are awaited, so that the help is asked for while the entrance
        // still runs. The next assertion stops the test if the board was ready too soon.
        ASSERT_TRUE(advanceUntil([this] { return !view->getPlaceholderSprites().empty(); }));
        ASSERT_FALSE(view->isBoardReady());
        view->showHelp();
        eng::Node* layer = view->getChildByTag(AbstractView::kHelpLayerTag);
        ASSERT_NE(layer, nullptr);
        // The help is at rest when none of the layer's direct children has an action running. Its
        // bubbles are measured only after that.
        auto settled = [layer] {
            for (eng::Node* child : layer->getChildren())
                if (child->getNumberOfRunningActions() > 0) return false;
            return true;
        };
        ASSERT_TRUE(advanceUntil(settled));
        ASSERT_FALSE(view->isBoardReady()) << "still in the entrance";
        for (const SolutionPane::Entry& card : view->getSolutionPane()->entries())
            EXPECT_TRUE(card.cover->isVisible() && card.cover->getDisplayedOpacity() == 255) << "a card pointed at shows";
        // The targets are measured once the entrance is over. The bubbles were placed earlier, so
        // they pass only if they aimed at where things come to rest and not at where they were at
        // that moment.
        ASSERT_TRUE(advanceUntil([this] { return view->isBoardReady(); }));

        // Screen areas by the exact text of the bubble that points at them, line breaks included.
        // A bubble whose text is not a key here gets an empty list further down and fails, since
        // no area can hold its tip.
        std::map<std::string, std::vector<eng::Rect>> named;
        const std::pair<const char*, int> buttons[] = {{"Exit", AbstractView::kBackButtonTag},
                                                       {"Settings", AbstractView::kSettingsButtonTag},
                                                       {"Help", AbstractView::kHelpButtonTag},
                                                       {"Next Word", VoView::kNextButtonTag}};
        for (const auto& b : buttons) named[b.first].push_back(view->getChildByTag(b.second)->getBoundingBox());
        for (const SolutionPane::Entry& card : view->getSolutionPane()->entries())
            named["Solution"].push_back(card.cover->getBoundingBox());
        for (const ImageSprite* picture : view->getBoardPictures())
            named["Touch image to hear\nthe word again"].push_back(picture->getBoundingBox());
        for (const eng::Sprite* cell : view->getPlaceholderSprites())
            named["Tap white rectangles\nto hear sounds/phonics"].push_back(cell->getBoundingBox());
        // Tiles hang under another parent than the buttons and cells, so the corner of their box
        // is taken to screen coordinates. The size is kept, which is right while that parent is
        // not scaled.
        for (const LetterSprite* tile : view->getLettersAndDigraphsSprites()) {
            if (!tile->isVisible()) continue;
            const eng::Rect box = tile->getBoundingBox();
            named["Move letters from alphabet\nto white rectangles to\ncomplete the word"].emplace_back(
                tile->getParent()->convertToWorldSpace(box.origin), box.size);
        }

        const eng::Rect window(QoDevice::shared()->getOrigin(), QoDevice::shared()->getWinSize());
        std::vector<std::pair<std::string, eng::Rect>> bubbles;
        for (eng::Node* child : layer->getChildren()) {
            // The layer has other children besides the bubbles; they are passed over.
            auto* bubble = dynamic_cast<QoHelpNodeArrow*>(child);
            if (!bubble) continue;
            const std::string text =
                static_cast<eng::Label*>(bubble->getChildByTag(QoHelpNodeArrow::kLabelTag))->getString();
            const eng::Rect box = HelpBubblePlacer::boxOf(bubble);
            EXPECT_TRUE(box.getMinX() >= window.getMinX() && box.getMaxX() <= window.getMaxX() &&
                        box.getMinY() >= window.getMinY() && box.getMaxY() <= window.getMaxY())
                << text << " inside the window";
            // Each bubble is held against those already seen, so every pair is tested once.
            // Buttons and cards are tested for each bubble separately.
            for (const auto& other : bubbles)
                EXPECT_FALSE(HelpBubblePlacer::overlap(box, other.second)) << text << " over " << other.first;
            for (const auto& b : buttons)
                EXPECT_FALSE(HelpBubblePlacer::overlap(box, named[b.first].front())) << text << " over " << b.first;
            for (const eng::Rect& card : named["Solution"])
                EXPECT_FALSE(HelpBubblePlacer::overlap(box, card)) << text << " over a card";
            // An arrow ends on its target or just off its edge, as the menu's arrows do.
            const eng::Vec2 tip = bubble->getArrowPoint();
            const auto& targets = named[text];
            // The target grows by 12 points on each side: one that spans 100 to 200 takes a tip
            // from 88 to 212. Several targets may share a name, such as the cells, and hitting one
            // of them is enough.
            EXPECT_TRUE(std::any_of(targets.begin(), targets.end(),
                                    [&](const eng::Rect& t) {
                                        return eng::Rect(t.origin - eng::Vec2(12, 12), eng::Size(t.size.width + 24, t.size.height + 24))
                                            .containsPoint(tip);
                                    }))
                << text << " ends at " << tip.x << "," << tip.y;
            bubbles.emplace_back(text, box);
        }
        // One for each of the eight names gathered above: four buttons, the solution, the picture,
        // the cells and the letters. Without the count, a bubble that never appeared would go
        // unnoticed.
        EXPECT_EQ(bubbles.size(), 8u);
        VoModel::shared()->addModelListener(nullptr);
    }
    VoModel::shared()->setLevel(LEVEL_1);
    VoModel::shared()->setShowSolution(false);
}

// A window size and an arrangement with the number of tiles expected in each row, from the top
// down. Each list adds up to 26, as in 7 + 7 + 6 + 6.
struct LayoutCase {
    float width, height;
    VoLayoutType layout;
    std::vector<int> rows;
};

TEST_F(VoViewTest, KeyboardRowsFollowTheArrangementAndOrientation) {
    const LayoutCase cases[] = {
        {1024, 768, LAYOUT_ALPHABETICAL, {13, 13}},
        {1024, 768, LAYOUT_KEYBOARD, {10, 9, 7}},
        {768, 1024, LAYOUT_TAMS, {7, 7, 6, 6}},
        {768, 1024, LAYOUT_KEYBOARD, {10, 9, 7}},
    };
    for (const auto& c : cases) {
        window(c.width, c.height);
        VoModel::shared()->setLayoutType(c.layout);
        ASSERT_NE(start(), nullptr);
        advance(0.6f);
        // The rows are read from the layout positions, the places the tiles belong to, so no time
        // has to pass for them to get there.
        view->layoutLetters(false);
        // Tiles are grouped by their height, the largest first. The key is an exact float, so all
        // tiles of a row need the very same y; the smallest difference would split the row and
        // change the counts.
        std::map<float, int, std::greater<float>> rows;
        for (LetterSprite* tile : view->getOrderedLetters()) ++rows[tile->getLayoutPosition().y];
        std::vector<int> counts;
        for (const auto& r : rows) counts.push_back(r.second);
        EXPECT_EQ(counts, c.rows) << c.width << "x" << c.height << " layout " << c.layout;
        for (LetterSprite* tile : view->getOrderedLetters()) {
            // Half the scaled width on either side of the layout position gives the edges: a tile
            // 100 wide at scale 0.5 and x = 25 starts at 0. One point beyond the window is
            // tolerated.
            EXPECT_GE(tile->getLayoutPosition().x - tile->getContentSize().width * tile->getScale() / 2, -1.f);
            EXPECT_LE(tile->getLayoutPosition().x + tile->getContentSize().width * tile->getScale() / 2, c.width + 1.f);
        }
        // Tells this arrangement from the alphabetical one, which the row counts alone would not
        // do: there "b" would stand at index 1, here "e" does and "b" comes at index 6.
        if (c.layout == LAYOUT_TAMS) {
            const auto& ordered = view->getOrderedLetters();
            EXPECT_EQ(ordered.at(0)->getLetter(), "a");
            EXPECT_EQ(ordered.at(1)->getLetter(), "e");
            EXPECT_EQ(ordered.at(6)->getLetter(), "b");
        }
        VoModel::shared()->addModelListener(nullptr);
    }
    VoModel::shared()->setLayoutType(LAYOUT_ALPHABETICAL);
}

}  // namespace

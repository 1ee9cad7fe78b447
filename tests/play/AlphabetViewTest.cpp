// The alphabet screen on the headless engine, every touch through the event
// dispatcher: copies out of the keyboard, where a dropped letter ends up, the
// bin, erase, several fingers, the hold animations, redraws and the help.
#include <gtest/gtest.h>

#include "LogCapture.h"
#include "ScreenFixture.h"
#include "audio/RecordingHost.h"
#include "engine/Log.h"
#include "model/VoModel.h"
#include "platform/QoEventNames.h"
#include "play/AlphabetTouchController.h"
#include "play/AlphabetView.h"
#include "play/HelpBubblePlacer.h"
#include "toolkit/QoHelpNodeArrow.h"

namespace {

using play_test::ScreenFixture;

class AlphabetViewTest : public ScreenFixture {
protected:
    /// The screen drawn, its keyboard at rest; a child new to it gets the help by itself.
    AlphabetView* start(bool newChild = false) {
        if (!newChild) VoModel::shared()->setDidShowAutoHelpforAlphabet();
        if (!(view = show(AlphabetView::create()))) return nullptr;
        const bool drawn = advanceUntil([this] { return !view->isRedrawing() && keyboardAtRest(); });
        return drawn ? view : nullptr;
    }
    bool keyboardAtRest() const {
        for (LetterSprite* tile : view->getLettersSprite())
            if (tile->getNumberOfRunningActions() > 0) return false;
        return !view->getLettersSprite().empty();
    }
    LetterSprite* key(const std::string& letter) const {
        for (LetterSprite* tile : view->getLettersSprite())
            if (tile->getLetter() == letter) return tile;
        return nullptr;
    }
    static eng::Vec2 onScreen(const eng::Node* node) { return node->getParent()->convertToWorldSpace(node->getPosition()); }
    /// The board y below which the keyboard area lies (its share of the window, from the board's foot).
    float keyboardEdge() const { return view->getAvailableHeightForKeyboard(); }
    /// A point of the free area, as a share of its width and height, on screen.
    eng::Vec2 freeArea(float x, float y) const {
        const eng::Size w = QoDevice::shared()->getWinSize();
        const float low = keyboardEdge();
        return QoDevice::shared()->getOrigin() + eng::Vec2(x * w.width, low + y * (0.8f * w.height - low));
    }
    /// Drags a keyboard letter to a point of the screen and answers the copy left there.
    LetterSprite* copyTo(const std::string& letter, const eng::Vec2& to) {
        LetterSprite* tile = key(letter);
        if (!tile || !advanceUntil([tile] { return tile->getNumberOfRunningActions() == 0; })) return nullptr;
        const std::size_t before = added();
        drag(onScreen(tile), to);
        return added() == before + 1 ? view->getLettersSpriteAdded().back() : nullptr;
    }
    std::size_t added() const { return view->getLettersSpriteAdded().size(); }
    std::size_t onBoard() const { return view->getBoard()->getChildrenCount(); }
    std::size_t keyboardTiles() const { return view->getLettersAndDigraphsSprites().size(); }
    AlphabetTouchController* controller() const { return view->getTouchController(); }
    int bubbles() const {
        eng::Node* layer = view->getChildByTag(AbstractView::kHelpLayerTag);
        int count = 0;
        if (layer)
            for (eng::Node* child : layer->getChildren()) count += dynamic_cast<QoHelpNodeArrow*>(child) != nullptr;
        return count;
    }

    AlphabetView* view = nullptr;
};

TEST_F(AlphabetViewTest, KeyboardLettersLeaveCopiesAndGoHomeWhileATapLeavesNothing) {
    ASSERT_NE(start(), nullptr);
    const float r = view->getRatioForLetter();
    LetterSprite* t = key("t");
    ASSERT_NE(t, nullptr);
    const eng::Vec2 home = t->getLayoutPosition();
    for (float x : {0.4f, 0.6f}) {  // a repeated letter is a second copy of the same tile
        LetterSprite* copy = copyTo("t", freeArea(x, 0.5f));
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->getLetter(), "t");
        EXPECT_NEAR(onScreen(copy).distance(freeArea(x, 0.5f)), 0, 0.5f);
        EXPECT_FLOAT_EQ(copy->getScale(), 1.4f * r) << "a fresh copy keeps its drop size";
        EXPECT_NEAR(t->getPosition().distance(home), 0, 0.01f);
        // Tapped again while it shrinks home it cannot be picked.
        input()->handleTouchesBegan({2}, {onScreen(t)});
        EXPECT_FALSE(controller()->isDragging(t));
        input()->handleTouchesEnded({2}, {onScreen(t)});
        EXPECT_EQ(added(), x < 0.5f ? 1u : 2u);
    }
    advance(0.6f);
    EXPECT_FLOAT_EQ(t->getScale(), r);

    // A tap makes a copy on the keyboard area, which goes away at once.
    const std::size_t board = onBoard();
    tap(onScreen(t));
    EXPECT_EQ(added(), 2u);
    advance(0.9f);
    EXPECT_EQ(onBoard(), board);
}

// A dropped keyboard letter comes home big and shrinks; meanwhile the letters it overlaps
// stay in reach (at 16:9, "p" grows over the "u" above it).
TEST_F(AlphabetViewTest, AKeyboardLetterShrinkingHomeLeavesItsNeighboursInReach) {
    window(1920, 1080);
    ASSERT_NE(start(), nullptr);
    LetterSprite* p = key("p");
    ASSERT_NE(copyTo("p", freeArea(0.3f, 0.5f)), nullptr);
    ASSERT_GT(p->getNumberOfRunningActions(), 0u) << "still shrinking";
    const eng::Rect grown = p->getTouchBox(eng::Vec2(), p->getScaleX(), p->getScaleY());
    std::vector<LetterSprite*> covered;
    for (LetterSprite* tile : view->getLettersSprite())
        if (tile != p && grown.containsPoint(tile->getPosition())) covered.push_back(tile);
    ASSERT_FALSE(covered.empty()) << "the grown letter covers a neighbour";
    for (LetterSprite* tile : covered) {
        SCOPED_TRACE(tile->getLetter());
        const std::size_t before = added();
        drag(onScreen(tile), freeArea(0.6f, 0.5f));
        ASSERT_EQ(added(), before + 1);
        EXPECT_EQ(view->getLettersSpriteAdded().back()->getLetter(), tile->getLetter());
    }
}

// Typed letters (through the engine's text and key input) are laid as a line in the free area.
TEST_F(AlphabetViewTest, TypedLettersLineUpInTheFreeAreaAndBackspaceTakesTheNewestAway) {
    ASSERT_NE(start(), nullptr);
    input()->handleTextInput("Cat");
    ASSERT_EQ(added(), 3u);
    eng::Vector<LetterSprite*> letters = view->getLettersSpriteAdded();
    EXPECT_EQ(letters.at(0)->getLetter() + letters.at(1)->getLetter() + letters.at(2)->getLetter(), "cat");
    EXPECT_LT(letters.at(0)->getPositionX(), letters.at(1)->getPositionX());
    EXPECT_FLOAT_EQ(letters.at(0)->getPositionY(), letters.at(2)->getPositionY());
    EXPECT_GT(letters.at(0)->getPositionY(), static_cast<float>(view->getMinYForLetters())) << "above the keyboard";
    input()->handleKeyPressed(eng::KeyCode::BACKSPACE);
    EXPECT_EQ(added(), 2u);
    input()->handleTextInput("t");
    input()->handleKeyPressed(eng::KeyCode::ENTER);
    input()->handleTextInput("x");
    ASSERT_EQ(added(), 4u);
    letters = view->getLettersSpriteAdded();
    EXPECT_LT(letters.at(3)->getPositionY(), letters.at(0)->getPositionY()) << "a new line below";
    EXPECT_GT(letters.at(3)->getPositionY(), static_cast<float>(view->getMinYForLetters()));
}

// The read-aloud button says each word's letters in turn, then the word when it is one of ours.
TEST_F(AlphabetViewTest, TheReadAloudButtonSaysTheLettersThenAWordOfOurs) {
    RecordingHost host;
    ASSERT_NE(start(), nullptr);
    input()->handleTextInput("cat");
    input()->handleKeyPressed(eng::KeyCode::SPACE);
    input()->handleKeyPressed(eng::KeyCode::SPACE);
    input()->handleTextInput("zq");
    input()->handleKeyPressed(eng::KeyCode::ENTER);
    input()->handleTextInput("dog");
    eng::Node* button = view->getChildByTag(AlphabetView::kReadAloudButtonTag);
    ASSERT_NE(button, nullptr);
    host.audio.calls.clear();
    tap(onScreen(button));
    advance(8.f);
    std::vector<std::string> said;
    for (const std::string& call : host.audio.calls) {
        const std::size_t slash = call.rfind('/');
        if (call.rfind("playSound", 0) == 0 && slash != std::string::npos) said.push_back(call.substr(slash + 1, call.find(' ', slash) - slash - 1));
    }
    const std::vector<std::string> expected = {"c-eng.3gp", "a-eng.3gp", "t-eng.3gp", "cat.3gp", "z-eng.3gp",
                                               "q-eng.3gp", "d-eng.3gp", "o-eng.3gp", "g-eng.3gp", "dog.3gp"};
    EXPECT_EQ(said, expected);
}

// In French a tile says its French sound (c says /k/, h nothing but its snap), looked for in
// French's folder only: no English file ever plays, whether or not the French one is shipped.
TEST_F(AlphabetViewTest, InFrenchTheTilesSayTheirFrenchSoundsAndNeverAnEnglishFile) {
    RecordingHost host;
    LogCapture logs;
    ASSERT_TRUE(VoModel::shared()->switchLanguage("fr"));
    ASSERT_NE(start(), nullptr);
    input()->handleTextInput("chat");
    eng::Node* button = view->getChildByTag(AlphabetView::kReadAloudButtonTag);
    ASSERT_NE(button, nullptr);
    host.audio.calls.clear();
    tap(onScreen(button));
    advance(8.f);
    VoModel::shared()->switchLanguage("en");
    std::string calls;
    for (const std::string& call : host.audio.calls) calls += call + "\n";
    for (const char* sound : {"k-fra", "a-fra", "t-fra", "chat"}) {
        const std::string file = std::string("fr/element/") + sound + ".3gp";
        EXPECT_TRUE(calls.find("playSound " + file) != std::string::npos || logs.has("no sound " + file))
            << sound << "\n" << calls;
    }
    EXPECT_EQ(calls.find("h-fra"), std::string::npos) << calls;
    EXPECT_EQ(calls.find("c-fra"), std::string::npos) << calls;
    EXPECT_EQ(calls.find("base/element"), std::string::npos) << calls;
    EXPECT_NE(calls.find("snap-letter"), std::string::npos) << calls;
}

// Where a letter of the free area ends up, at 4:3 and at 16:9 (whose visible origin is not zero).
TEST_F(AlphabetViewTest, DroppedLettersAreBinnedRemovedOnTheKeyboardOrKeptInReach) {
    const eng::Size windows[] = {{1024, 768}, {1920, 1080}};
    for (const eng::Size& size : windows) {
        SCOPED_TRACE(size.width);
        window(size.width, size.height);
        ASSERT_NE(start(), nullptr);
        const eng::Size w = QoDevice::shared()->getWinSize();
        const eng::Vec2 o = QoDevice::shared()->getOrigin();
        const float minY = keyboardEdge();
        eng::Node* bin = view->getChildByTag(AlphabetView::kTrashTag);
        ASSERT_NE(bin, nullptr);
        const struct {
            const char* name;
            eng::Vec2 to;  // on screen
            bool kept;
            eng::Vec2 at;  // board position when kept
        } cases[] = {
            {"in the free area", o + eng::Vec2(0.5f * w.width, minY + 60), true, {0.5f * w.width, minY + 60}},
            {"just above the keyboard", o + eng::Vec2(0.3f * w.width, minY + 10), true, {0.3f * w.width, minY + 10}},
            {"on the keyboard", o + eng::Vec2(0.5f * w.width, minY - 30), false, {}},
            {"on the bin", onScreen(bin), false, {}},
            {"past the left edge", o + eng::Vec2(-90, minY + 60), true, {0, minY + 60}},
            {"past the right edge", o + eng::Vec2(w.width + 90, minY + 60), true, {w.width, minY + 60}},
        };
        // Past the top, or on a button of the toolbar, a letter comes down just below the buttons it touched.
        eng::Node* help = view->getChildByTag(AbstractView::kHelpButtonTag);
        ASSERT_NE(help, nullptr);
        for (const eng::Vec2& to : {o + eng::Vec2(0.5f * w.width, w.height + 80), onScreen(help)}) {
            LetterSprite* letter = copyTo("m", freeArea(0.5f, 0.5f));
            ASSERT_NE(letter, nullptr);
            drag(onScreen(letter), to);
            ASSERT_TRUE(view->isAddedLetter(letter));
            // The glyphs on show, on screen (the board starts at the visible origin).
            const eng::Size glyphs(letter->getContentSize().width * letter->getScale(),
                                   letter->getContentSize().height * letter->getScale());
            const eng::Rect seen(letter->getPosition() + o - eng::Vec2(glyphs.width / 2, glyphs.height / 2), glyphs);
            float lowest = w.height + o.y;
            for (const eng::Rect& button : view->toolbarBoxes()) {
                EXPECT_FALSE(seen.intersectsRect(button)) << "under a button";
                if (button.getMinX() < seen.getMaxX() && seen.getMinX() < button.getMaxX())
                    lowest = std::min(lowest, button.getMinY());
            }
            EXPECT_NEAR(seen.getMaxY(), lowest, 8) << "just below the button";
            EXPECT_NEAR(letter->getPositionX(), to.x - o.x, 0.5f);
            view->eraseCallback();
        }
        for (const auto& c : cases) {
            LetterSprite* letter = copyTo("m", freeArea(0.5f, 0.5f));
            ASSERT_NE(letter, nullptr) << c.name;
            drag(onScreen(letter), c.to);
            EXPECT_EQ(view->isAddedLetter(letter), c.kept) << c.name;
            if (c.kept) {
                EXPECT_NEAR(letter->getPosition().distance(c.at), 0, 0.5f) << c.name;
            }
            EXPECT_FALSE(view->isTrashHighlighted()) << c.name;
            view->eraseCallback();
        }
    }
}

TEST_F(AlphabetViewTest, TheBinLightsUnderAHeldLetterAndABinnedLetterCannotBeCaughtAgain) {
    ASSERT_NE(start(), nullptr);
    eng::Node* bin = view->getChildByTag(AlphabetView::kTrashTag);
    eng::RefPtr<LetterSprite> letter(copyTo("a", freeArea(0.5f, 0.5f)));
    ASSERT_TRUE(bin && letter);
    const std::size_t board = onBoard();
    input()->handleTouchesBegan({1}, {onScreen(letter.get())});
    input()->handleTouchesMoved({1}, {onScreen(bin)});
    EXPECT_TRUE(view->isTrashHighlighted());
    input()->handleTouchesEnded({1}, {onScreen(bin)});
    EXPECT_FALSE(view->isTrashHighlighted());
    EXPECT_FALSE(view->isAddedLetter(letter.get()));
    // Shrinking away it is out of reach of a finger, and then off the board.
    input()->handleTouchesBegan({2}, {onScreen(letter.get())});
    EXPECT_EQ(controller()->getDraggedCount(), 0u);
    input()->handleTouchesEnded({2}, {onScreen(letter.get())});
    advance(0.9f);
    EXPECT_EQ(onBoard(), board - 1);
    EXPECT_EQ(letter->getParent(), nullptr);
}

TEST_F(AlphabetViewTest, ATouchOnAPileTakesTheLetterOnTop) {
    ASSERT_NE(start(), nullptr);
    const eng::Vec2 spot = freeArea(0.3f, 0.5f);
    LetterSprite* under = copyTo("o", spot);
    LetterSprite* over = copyTo("o", spot);
    ASSERT_TRUE(under && over);
    const eng::Vec2 up(180, 0);  // farther than a letter is wide
    drag(spot, spot + up);
    EXPECT_NEAR(onScreen(over).distance(spot + up), 0, 0.5f);
    // Picked last, the other one now lies on top of it.
    drag(spot, spot + up);
    drag(spot + up, spot + up * 2);
    EXPECT_NEAR(onScreen(under).distance(spot + up * 2), 0, 0.5f);
    EXPECT_NEAR(onScreen(over).distance(spot + up), 0, 0.5f);
}

TEST_F(AlphabetViewTest, FiveFingersDragFiveLettersAndAFingerOnAHeldLetterIsIgnored) {
    ASSERT_NE(start(), nullptr);
    const std::vector<std::string> letters = {"a", "e", "i", "o", "u"};
    std::vector<int> ids;
    std::vector<eng::Vec2> from, to;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        ids.push_back(static_cast<int>(i) + 1);
        from.push_back(onScreen(key(letters[i])));
        to.push_back(freeArea(0.15f + 0.17f * static_cast<float>(i), 0.5f));
    }
    input()->handleTouchesBegan(ids, from);
    EXPECT_EQ(controller()->getDraggedCount(), 5u);
    input()->handleTouchesBegan({9}, {from[2]});  // a sixth finger on a letter already held
    EXPECT_EQ(controller()->getDraggedCount(), 5u);
    input()->handleTouchesMoved({9}, {to[2]});
    for (int step = 1; step <= 4; ++step) {
        std::vector<eng::Vec2> at;
        for (std::size_t i = 0; i < from.size(); ++i) at.push_back(from[i] + (to[i] - from[i]) * (step / 4.f));
        input()->handleTouchesMoved(ids, at);
    }
    input()->handleTouchesEnded(ids, to);
    input()->handleTouchesEnded({9}, {to[2]});
    ASSERT_EQ(added(), 5u);
    for (std::size_t i = 0; i < letters.size(); ++i) {
        EXPECT_EQ(view->getLettersSpriteAdded().at(i)->getLetter(), letters[i]);
        EXPECT_NEAR(onScreen(view->getLettersSpriteAdded().at(i)).distance(to[i]), 0, 0.5f);
    }
}

// Hundreds of letters, a finger dragging a keyboard letter and another a placed one: erase ends both drags.
TEST_F(AlphabetViewTest, EraseEndsEveryDragAndLeavesOnlyTheKeyboard) {
    ASSERT_NE(start(), nullptr);
    LetterSprite* b = key("b");
    for (int i = 0; i < 300; ++i)
        view->addLetter(b, view->getBoard()->convertToNodeSpace(freeArea((i % 30) / 30.f, (i / 30) / 10.f)), 3 + i, false);
    ASSERT_EQ(added(), 300u);
    LetterSprite* held = view->getLettersSpriteAdded().at(285);  // in the top row, clear of the buttons
    LetterSprite* k = key("k");
    input()->handleTouchesBegan({1, 2}, {onScreen(k), onScreen(held)});
    input()->handleTouchesMoved({1, 2}, {freeArea(0.3f, 0.9f), freeArea(0.6f, 0.9f)});
    ASSERT_EQ(controller()->getDraggedCount(), 2u);
    const eng::Vec2 erase = view->getChildByTag(AlphabetView::kEraseButtonTag)->getPosition();
    input()->handleTouchesBegan({3}, {erase});
    input()->handleTouchesEnded({3}, {erase});
    EXPECT_EQ(added(), 0u);
    EXPECT_EQ(controller()->getDraggedCount(), 0u);
    EXPECT_EQ(k->getPosition(), k->getLayoutPosition()) << "the keyboard letter is home again";
    EXPECT_FLOAT_EQ(k->getScale(), view->getRatioForLetter());
    // The fingers go on and lift: nothing more happens.
    input()->handleTouchesMoved({1, 2}, {freeArea(0.4f, 0.8f), freeArea(0.5f, 0.8f)});
    input()->handleTouchesEnded({1, 2}, {freeArea(0.4f, 0.8f), freeArea(0.5f, 0.8f)});
    EXPECT_EQ(added(), 0u);
    EXPECT_EQ(k->getPosition(), k->getLayoutPosition());
    advance(1.1f);
    EXPECT_EQ(onBoard(), keyboardTiles());
}

TEST_F(AlphabetViewTest, TogglesAnimateLettersPickedAfterTheTapOnly) {
    ASSERT_NE(start(), nullptr);
    LetterSprite* first = copyTo("s", freeArea(0.3f, 0.5f));
    LetterSprite* second = copyTo("z", freeArea(0.7f, 0.5f));
    ASSERT_TRUE(first && second);
    const float firstScale = first->getScale();
    input()->handleTouchesBegan({4}, {onScreen(first)});
    EXPECT_EQ(first->getNumberOfRunningActions(), 0) << "both toggles are off";
    tap(view->getChildByTag(AlphabetView::kRotationToggleTag)->getPosition());
    tap(view->getChildByTag(AlphabetView::kSizeToggleTag)->getPosition());
    ASSERT_TRUE(view->isRotAnimated() && view->isSizeAnimated());
    input()->handleTouchesBegan({3}, {onScreen(second)});
    advance(1.0f);
    EXPECT_EQ(first->getRotation(), 0);
    EXPECT_FLOAT_EQ(first->getScale(), firstScale);
    EXPECT_NEAR(second->getRotation(), 120, 3);
    EXPECT_GT(second->getScale(), view->getRatioForLetter() * 1.2f);
    const float angle = second->getRotation(), scale = second->getScale();
    input()->handleTouchesEnded({3, 4}, {onScreen(second), onScreen(first)});
    advance(0.5f);
    EXPECT_EQ(second->getRotation(), angle) << "a dropped letter keeps the angle and size it reached";
    EXPECT_FLOAT_EQ(second->getScale(), scale);
}

// A scene change or a lost focus cancels the touches: a held keyboard letter is dropped and leaves its copy.
TEST_F(AlphabetViewTest, ACancelledTouchEndsAsADrop) {
    for (bool sceneChange : {false, true}) {
        SCOPED_TRACE(sceneChange);
        window(1024, 768);
        ASSERT_NE(start(), nullptr);
        eng::RefPtr<AlphabetView> keep(view);
        input()->handleTouchesBegan({1}, {onScreen(key("d"))});
        input()->handleTouchesMoved({1}, {freeArea(0.5f, 0.5f)});
        if (sceneChange) {
            director()->replaceScene(eng::Scene::create());
            director()->tick(1.f / 60);
        } else {
            input()->cancelAllTouches();
        }
        EXPECT_EQ(added(), 1u);
        EXPECT_EQ(controller()->getDraggedCount(), 0u);
    }
}

// A redraw rebuilds the board: the free area comes back on it, inside the new window, and drags end.
TEST_F(AlphabetViewTest, ARedrawKeepsTheFreeAreaInsideTheNewWindowAndTheHelpOnlyWhenItWasUp) {
    ASSERT_NE(start(true), nullptr);
    ASSERT_TRUE(advanceUntil([this] { return view->isHelpShown(); })) << "a new child gets the help by itself";
    LetterSprite* right = copyTo("r", freeArea(0.98f, 0.9f));  // the next window is narrower and lower
    LetterSprite* held = copyTo("h", freeArea(0.4f, 0.5f));
    ASSERT_TRUE(right && held);
    input()->handleTouchesBegan({5}, {onScreen(held)});
    view->showHelp();
    const auto redraw = [this](float w, float h) {
        director()->setFrameSize(w, h);
        QoDevice::shared()->updateScreenView({w, h}, true);
        view->newNotification(QoEvents::kFrameSize);
        return advanceUntil([this] { return !view->isRedrawing(); });
    };
    ASSERT_TRUE(redraw(1024, 900));
    const eng::Size w = QoDevice::shared()->getWinSize();
    EXPECT_EQ(added(), 2u);
    for (LetterSprite* letter : view->getLettersSpriteAdded()) {
        EXPECT_EQ(letter->getParent(), view->getBoard());
        EXPECT_GE(letter->getPositionX(), 0);
        EXPECT_LE(letter->getPositionX(), w.width);
        EXPECT_GE(letter->getPositionY(), keyboardEdge());
        EXPECT_LE(letter->getPositionY(), w.height);
    }
    EXPECT_EQ(controller()->getDraggedCount(), 0u);
    const eng::Vec2 at = held->getPosition();
    input()->handleTouchesMoved({5}, {freeArea(0.1f, 0.1f)});
    input()->handleTouchesEnded({5}, {freeArea(0.1f, 0.1f)});
    EXPECT_EQ(held->getPosition(), at) << "the drag ended with the redraw";
    EXPECT_TRUE(advanceUntil([this] { return view->isHelpShown(); })) << "it was up";

    view->hideHelp();
    ASSERT_TRUE(redraw(1024, 768));
    advance(3.0f);
    EXPECT_FALSE(view->isHelpShown()) << "it was not up";
}

TEST_F(AlphabetViewTest, ALetterShapeChangeReachesTheFreeArea) {
    ASSERT_NE(start(), nullptr);
    LetterSprite* letter = copyTo("w", freeArea(0.5f, 0.5f));
    ASSERT_NE(letter, nullptr);
    const LetterType other = VoModel::shared()->getLetterType() == LETTER_CURSIVE ? LETTER_CAPITALS : LETTER_CURSIVE;
    VoModel::shared()->setLetterType(other);
    EXPECT_EQ(letter->getCurrentLetterType(), other);
    EXPECT_GT(key("w")->getLocalZOrder(), letter->getLocalZOrder()) << "the new layout keeps the keyboard on top";
}

TEST_F(AlphabetViewTest, ALetterTouchingTheBinIsOverItAndAnEnlargedOneReachesFurther) {
    ASSERT_NE(start(), nullptr);
    eng::Node* bin = view->getChildByTag(AlphabetView::kTrashTag);
    LetterSprite* letter = copyTo("n", freeArea(0.5f, 0.5f));
    ASSERT_TRUE(bin && letter);
    const float sx = bin->getScaleX();
    const float binLeft = bin->getPositionX() - bin->getContentSize().width * sx / 2 - 5 * sx;
    const int side = static_cast<int>(90 * sx);
    const eng::Vec2 o = QoDevice::shared()->getOrigin();
    const float y = bin->getPositionY() - o.y;
    // The square's right edge is at x - side/2 + side: touching the bin's left edge, and one unit short.
    const float touching = binLeft - o.x - static_cast<float>(side - side / 2);
    const struct { float x, scale; bool over; } cases[] = {
        {touching, 1.0f, true},
        {touching - 1, 1.0f, false},
        {touching - 1 - 25, 1.5f, true},  // 60 × 1.5 wider, half of it on each side
        {touching - 1 - 46, 1.5f, false},
    };
    for (const auto& c : cases) {
        letter->setPosition(c.x, y);
        letter->setScale(c.scale);
        EXPECT_EQ(view->isOnTrash(letter), c.over) << c.x << " at scale " << c.scale;
    }
}

TEST_F(AlphabetViewTest, HelpComesOnceByItselfWithItsBubblesAndAMissingButtonGivesNoPlace) {
    ASSERT_NE(start(true), nullptr);
    advance(1.9f);  // start() returned as the keyboard came to rest, 0.5 s after the drawing
    EXPECT_FALSE(view->isHelpShown());
    advance(0.2f);
    ASSERT_TRUE(view->isHelpShown()) << "2.5 s after the first drawing";
    EXPECT_TRUE(VoModel::shared()->hasShowAutoHelpforAlphabet());
    EXPECT_EQ(bubbles(), 3 + 7);
    // On the narrow window the last bubble of the row stays whole too.
    const float right = QoDevice::shared()->getOrigin().x + QoDevice::shared()->getWinSize().width;
    for (eng::Node* bubble : view->getChildByTag(AbstractView::kHelpLayerTag)->getChildren()) {
        if (eng::Node* panel = bubble->getChildByTag(QoHelpNodeArrow::kPanelTag)) {
            EXPECT_LE(bubble->getPositionX() + panel->getBoundingBox().getMaxX(), right + 0.5f);
        }
    }
    tap(freeArea(0.5f, 0.5f));
    EXPECT_FALSE(view->isHelpShown()) << "any touch hides it";

    // The next time the screen opens for this child the help stays away.
    window(1024, 768);
    ASSERT_NE(start(true), nullptr);
    advance(3.0f);
    EXPECT_FALSE(view->isHelpShown());

    view->removeChildByTag(AbstractView::kHelpButtonTag);
    EXPECT_EQ(view->positionToShowSubViewButton(AlphabetView::kEraseButtonTag), eng::Vec2());
    EXPECT_EQ(eng::lastLogLine(), "no help button ?");
}

// The help's bubbles leave the bin and the buttons in sight, at every window shape.
TEST_F(AlphabetViewTest, HelpBubblesKeepOffTheBinAndTheButtons) {
    const eng::Size windows[] = {{1024, 768}, {768, 1024}, {1920, 1080}, {1280, 720}};
    for (const eng::Size& size : windows) {
        SCOPED_TRACE(std::to_string(static_cast<int>(size.width)) + "x" + std::to_string(static_cast<int>(size.height)));
        window(size.width, size.height);
        ASSERT_NE(start(), nullptr);
        view->showHelp();
        advance(1.5f);  // the bubbles slide in
        eng::Node* layer = view->getChildByTag(AbstractView::kHelpLayerTag);
        eng::Node* bin = view->getChildByTag(AlphabetView::kTrashTag);
        ASSERT_TRUE(layer && bin);
        std::vector<eng::Rect> controls = view->toolbarBoxes();
        controls.push_back(bin->getBoundingBox());
        int checked = 0;
        for (eng::Node* child : layer->getChildren()) {
            auto* bubble = dynamic_cast<QoHelpNodeArrow*>(child);
            if (!bubble) continue;
            const eng::Rect box = HelpBubblePlacer::boxOf(bubble);
            const eng::Rect seen(box.origin + bubble->getPosition(), box.size);
            for (const eng::Rect& control : controls) EXPECT_FALSE(HelpBubblePlacer::overlap(seen, control));
            ++checked;
        }
        EXPECT_EQ(checked, 3 + 7);
    }
}

// The buttons and the bin stay whole inside the window, none over another; a window too narrow for
// one row (a phone held upright) puts erase and what follows it on a second row. The help's
// bubbles stay inside too.
TEST_F(AlphabetViewTest, TheToolbarAndItsHelpStayInsideTheWindowWithNoButtonOverAnother) {
    const struct { float w, h; bool twoRows; } windows[] = {
        {1024, 768, false}, {1920, 1080, false}, {2532, 1170, false}, {768, 1024, false},
        {1170, 2532, true}, {750, 1334, true}, {1080, 2400, true},
    };
    for (const auto& size : windows) {
        SCOPED_TRACE(std::to_string(static_cast<int>(size.w)) + "x" + std::to_string(static_cast<int>(size.h)));
        window(size.w, size.h);
        ASSERT_NE(start(), nullptr);
        std::vector<eng::Rect> boxes = view->toolbarBoxes();
        ASSERT_EQ(boxes.size(), 7u);
        boxes.push_back(view->getChildByTag(AlphabetView::kTrashTag)->getBoundingBox());
        const eng::Rect screen(QoDevice::shared()->getOrigin(), QoDevice::shared()->getWinSize());
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            const eng::Rect& a = boxes[i];
            EXPECT_GE(a.getMinX(), screen.getMinX() - 0.5f) << "box " << i;
            EXPECT_LE(a.getMaxX(), screen.getMaxX() + 0.5f) << "box " << i;
            EXPECT_GE(a.getMinY(), screen.getMinY() - 0.5f) << "box " << i;
            EXPECT_LE(a.getMaxY(), screen.getMaxY() + 0.5f) << "box " << i;
            for (std::size_t j = i + 1; j < boxes.size(); ++j) {
                const eng::Rect& b = boxes[j];
                const float across = std::min(a.getMaxX(), b.getMaxX()) - std::max(a.getMinX(), b.getMinX());
                const float down = std::min(a.getMaxY(), b.getMaxY()) - std::max(a.getMinY(), b.getMinY());
                EXPECT_FALSE(across > 0.5f && down > 0.5f) << "boxes " << i << " and " << j << " overlap";
            }
        }
        const float helpY = view->getChildByTag(AbstractView::kHelpButtonTag)->getPositionY();
        const float eraseY = view->getChildByTag(AlphabetView::kEraseButtonTag)->getPositionY();
        EXPECT_EQ(eraseY < helpY - 1, size.twoRows);

        // The help's bubbles stay whole inside the window too.
        view->showHelp();
        advance(1.5f);  // the bubbles slide in
        for (eng::Node* bubble : view->getChildByTag(AbstractView::kHelpLayerTag)->getChildren()) {
            if (eng::Node* panel = bubble->getChildByTag(QoHelpNodeArrow::kPanelTag)) {
                EXPECT_GE(bubble->getPositionX() + panel->getBoundingBox().getMinX(), screen.getMinX() - 0.5f);
                EXPECT_LE(bubble->getPositionX() + panel->getBoundingBox().getMaxX(), screen.getMaxX() + 0.5f);
            }
        }
    }
}

TEST_F(AlphabetViewTest, WhileTheGoBackQuestionIsUpATouchOnALetterOnlyBringsTheBackButtonBack) {
    ASSERT_NE(start(), nullptr);
    tap(view->getChildByTag(AbstractView::kBackButtonTag)->getPosition());
    ASSERT_TRUE(view->isGoBackAsked());
    view->showHelp();
    EXPECT_EQ(bubbles(), 0) << "none over it";
    input()->handleTouchesBegan({1}, {onScreen(key("q"))});
    EXPECT_FALSE(view->isGoBackAsked());
    EXPECT_NE(view->getChildByTag(AbstractView::kBackButtonTag), nullptr);
    EXPECT_EQ(controller()->getDraggedCount(), 0u);
    input()->handleTouchesEnded({1}, {onScreen(key("q"))});
    EXPECT_EQ(added(), 0u);
}

// Overlapping cursive letters of the free area at 16:9, where the board does not start at the screen's foot.
TEST_F(AlphabetViewTest, CursiveLettersOnAPileGoToTheStrokeThatReachesTheTouch) {
    window(1920, 1080);
    VoModel::shared()->setLetterType(LETTER_CURSIVE);
    ASSERT_NE(start(), nullptr);
    ASSERT_GT(QoDevice::shared()->getOrigin().y, 0);
    const eng::Vec2 touch = freeArea(0.5f, 0.5f);
    const eng::Vec2 at = view->getBoard()->convertToNodeSpace(touch);
    const struct { const char* other; float dy; const char* expected; } cases[] = {
        {"b", -20, "b"},  // an ascender below the touch reaches up to it
        {"b", 30, "a"},   // one above does not: the nearest, the "a", is taken
        {"g", 20, "g"},   // a descender above reaches down to it
    };
    for (const auto& c : cases) {
        view->eraseCallback();
        view->addLetter(key("a"), at, 3, false);
        view->addLetter(key(c.other), at + eng::Vec2(0, c.dy), 4, false);
        input()->handleTouchesBegan({1}, {touch});
        ASSERT_EQ(controller()->getDraggedCount(), 1u) << c.other << c.dy;
        std::string held;
        for (LetterSprite* letter : view->getLettersSpriteAdded())
            if (controller()->isDragging(letter)) held = letter->getLetter();
        EXPECT_EQ(held, c.expected) << c.other << c.dy;
        input()->handleTouchesEnded({1}, {touch});
    }
}

TEST_F(AlphabetViewTest, TheSettingsButtonOpensTheOptionsPopupAndBackClosesIt) {
    ASSERT_NE(start(), nullptr);
    tap(view->getChildByTag(AbstractView::kSettingsButtonTag)->getPosition());
    ASSERT_NE(view->getChildByTag(AbstractView::kSettingsPopupTag), nullptr);
    view->menuBackAction();  // the back key closes the popup, not the screen
    advance(0.4f);
    EXPECT_EQ(view->getChildByTag(AbstractView::kSettingsPopupTag), nullptr);
}

}  // namespace

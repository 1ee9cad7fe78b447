// The word-or-crossword chooser of levels 2 and 4: each button starts its game
// at the remembered level; closing it starts nothing and gives the home screen
// its notifications back; a resize rebuilds its buttons for the new shape.
#include "HomeFixture.h"
#include "platform/QoNotification.h"
#include "screens/GameLayer.h"
#include "screens/WordCrosswordChoose.h"

namespace screens_test {
namespace {

class ChooserTest : public HomeFixture {
protected:
    /// Taps the level button and lets the chooser slide in.
    WordCrosswordChoose* openChooser(int levelTag) {
        // The chooser appears as a child of the home layer. The result is null when the tap opened
        // none, so callers check it first.
        tap(home()->getChildByTag(levelTag));
        advance(0.5f);
        return dynamic_cast<WordCrosswordChoose*>(home()->getChildByTag(HomeLayer::kChooserTag));
    }
    // The answer buttons hang on the toast's panel and not on the chooser itself, hence the lookup
    // in two steps.
    static eng::Node* panelChild(WordCrosswordChoose* chooser, int tag) {
        return chooser->getChildByTag(QoToastNode::kPanelTag)->getChildByTag(tag);
    }
};

TEST_F(ChooserTest, EachButtonStartsItsGameAtTheLevelAsked) {
    struct Case {
        int levelTag;
        VoLevel level;
        int buttonTag;
        bool oneWord;
    };
    const Case cases[] = {
        {HomeLayer::kLevel2Tag, LEVEL_2, WordCrosswordChoose::kSingleWordTag, true},
        {HomeLayer::kLevel2Tag, LEVEL_2, WordCrosswordChoose::kCrosswordTag, false},
        {HomeLayer::kLevel4Tag, LEVEL_4, WordCrosswordChoose::kSingleWordTag, true},
        {HomeLayer::kLevel4Tag, LEVEL_4, WordCrosswordChoose::kCrosswordTag, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.levelTag << " " << c.buttonTag);
        VoModel* model = VoModel::shared();
        // Level and mode start out different from what the case expects, so a value left alone
        // cannot pass: a case with oneWord true begins with false, and LEVEL_1 is never the level
        // asked for.
        model->setLevel(LEVEL_1);
        model->setForceOneWord(!c.oneWord);
        showHome();
        WordCrosswordChoose* chooser = openChooser(c.levelTag);
        ASSERT_NE(chooser, nullptr);
        EXPECT_TRUE(home()->isChooserPending());
        EXPECT_EQ(home()->getChooserLevel(), c.level);
        EXPECT_EQ(model->getLevel(), LEVEL_1);  // nothing starts before the answer
        tap(panelChild(chooser, c.buttonTag));
        // Time for the game's scene to take the stage before its layer is looked up.
        advance(0.8f);
        EXPECT_NE(onStage<GameLayer>(GameLayer::kLayerTag), nullptr);
        EXPECT_EQ(model->getLevel(), c.level);
        EXPECT_EQ(model->getForceOneWord(), c.oneWord);
    }
}

TEST_F(ChooserTest, ClosingWithoutAnAnswerStartsNothing) {
    HomeLayer* layer = showHome();
    eng::RefPtr<WordCrosswordChoose> chooser(openChooser(HomeLayer::kLevel4Tag));  // outlives its removal
    ASSERT_TRUE(chooser);
    // Unlike the answer buttons, the close button belongs to the overlay.
    eng::Node* close = chooser->getChildByTag(QoToastNode::kOverlayTag)->getChildByTag(QoToastNode::kCloseTag);
    ASSERT_NE(close, nullptr);
    tap(close);
    advance(0.8f);
    EXPECT_EQ(chooser->getWordCase(), WordCrosswordChoose::kNoChoice);
    // The same layer object is still on stage: the home screen was neither left nor built anew.
    EXPECT_EQ(home(), layer);
    EXPECT_EQ(layer->getChildByTag(HomeLayer::kChooserTag), nullptr);
    EXPECT_FALSE(layer->isChooserPending());
    // The home layer must be the listener again, under its own label, or later notifications such
    // as a resize would not reach it.
    EXPECT_EQ(QoNotification::shared()->getListener(), layer);
    EXPECT_EQ(QoNotification::shared()->getListenerLabel(), "HomeLayer");
}

TEST_F(ChooserTest, ResizeRebuildsTheButtonsForTheNewShape) {
    showHome();
    WordCrosswordChoose* chooser = openChooser(HomeLayer::kLevel2Tag);
    ASSERT_NE(chooser, nullptr);
    // Looks both buttons up on each call, because resetDraw replaces them and a pointer kept from
    // before would be stale.
    auto sideBySide = [&] {
        return panelChild(chooser, WordCrosswordChoose::kSingleWordTag)->getPositionX() <
               panelChild(chooser, WordCrosswordChoose::kCrosswordTag)->getPositionX();
    };
    EXPECT_TRUE(sideBySide());
    resize(768, 1024);
    // Called directly, so the check does not depend on a notification or on the home screen's
    // delayed redraw.
    chooser->resetDraw();
    EXPECT_FALSE(sideBySide());  // stacked in portrait
    // The y axis points up, so the greater y is the upper button.
    EXPECT_GT(panelChild(chooser, WordCrosswordChoose::kSingleWordTag)->getPositionY(),
              panelChild(chooser, WordCrosswordChoose::kCrosswordTag)->getPositionY());
    // A tap on a rebuilt button must still give its answer, so the new buttons are wired as well
    // as placed.
    tap(panelChild(chooser, WordCrosswordChoose::kCrosswordTag));
    EXPECT_EQ(chooser->getWordCase(), WordCrosswordChoose::kCrossword);
}

}  // namespace
}  // namespace screens_test

// The panels the home screen opens over itself: the themes list (a pick
// starts a theme game) and closing a panel with the back key through its
// dismissal (the listener and the music come back).
#include "HomeFixture.h"
#include "audio/QoSound.h"
#include "engine/Director.h"
#include "engine/Scheduler.h"
#include "engine/ui/ScrollView.h"
#include "platform/QoNotification.h"
#include "screens/GameLayer.h"
#include "toolkit/QoCellLayout.h"
#include "toolkit/QoModalNode.h"
#include "toolkit/QoPaneList.h"
#include "toolkit/QoScrollController.h"

namespace screens_test {
namespace {

class HomePanelsTest : public HomeFixture {
protected:
    /// Taps the button of tag and lets the panel slide in.
    QoModalNode* open(int buttonTag, int panelTag) {
        tap(home()->getChildByTag(buttonTag));
        advance(0.5f);
        return dynamic_cast<QoModalNode*>(home()->getChildByTag(panelTag));
    }
    template <class T>
    static T* listOf(QoModalNode* panel) {
        return panel ? dynamic_cast<T*>(panel->getScrollController()->getCurrentView()) : nullptr;
    }
    static QoCellLayout* row(QoScrollNode* list, int index) {
        return dynamic_cast<QoCellLayout*>(list->getScrollView(false)->getChildByTag(index));
    }
};

TEST_F(HomePanelsTest, ThemeButtonListsTheThemesAndAPickStartsThatTheme) {
    VoModel* model = VoModel::shared();
    HomeLayer* layer = showHome();
    QoModalNode* panel = open(HomeLayer::kThemeTag, HomeLayer::kThemesPanelTag);
    QoPaneList* themes = listOf<QoPaneList>(panel);
    ASSERT_NE(themes, nullptr);
    EXPECT_TRUE(layer->isPanelOpen());
    EXPECT_EQ(themes->getRowCount(), model->getLocalizedThemes().size());
    EXPECT_EQ(themes->getListId(), HomeLayer::kThemesListId);
    EXPECT_EQ(themes->getTitleSprite(false)->getChildByTag(QoNode::kBackTag), nullptr);

    model->setUseTheme(false);
    tap(row(themes, 0));  // the first theme too: nothing is marked beforehand
    advance(0.8f);
    ASSERT_NE(onStage<GameLayer>(GameLayer::kLayerTag), nullptr);
    EXPECT_TRUE(model->getUseTheme());
}

TEST_F(HomePanelsTest, BackKeyClosesAPanelThroughItsDismissal) {
    HomeLayer* layer = showHome();
    ASSERT_NE(open(HomeLayer::kThemeTag, HomeLayer::kThemesPanelTag), nullptr);
    EXPECT_FALSE(QoSound::shared()->isBackgroundPlaying());
    backKey();
    advance(0.5f);
    EXPECT_EQ(home(), layer);  // only the panel closed
    EXPECT_EQ(layer->getChildByTag(HomeLayer::kThemesPanelTag), nullptr);
    EXPECT_FALSE(layer->isPanelOpen());
    EXPECT_EQ(QoNotification::shared()->getListener(), layer);
    EXPECT_TRUE(QoSound::shared()->isBackgroundPlaying());
}

TEST_F(HomePanelsTest, AnOpenPanelHoldsTheBubblesStillUntilItCloses) {
    HomeLayer* layer = showHome();
    const eng::Node* bubbles = layer->getChildByTag(HomeLayer::kParticleTag);
    ASSERT_NE(bubbles, nullptr);
    eng::Scheduler* scheduler = eng::Director::getInstance()->getScheduler();
    EXPECT_EQ(eng::Director::getInstance()->getRestTimeout(), 0);  // the bubbles move

    ASSERT_NE(open(HomeLayer::kThemeTag, HomeLayer::kThemesPanelTag), nullptr);
    advance(0.5f);
    EXPECT_TRUE(scheduler->isTargetPaused(bubbles));
    EXPECT_NE(eng::Director::getInstance()->getRestTimeout(), 0);  // nothing left to draw: the window may sleep

    backKey();
    advance(0.5f);
    EXPECT_FALSE(scheduler->isTargetPaused(bubbles));
    EXPECT_EQ(eng::Director::getInstance()->getRestTimeout(), 0);
}

}  // namespace
}  // namespace screens_test

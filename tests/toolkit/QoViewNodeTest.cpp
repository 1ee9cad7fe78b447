// Views, modal tables and popups: showing, swallowing touches and the wheel,
// dismissal once only, outside touches, and the parents' check in front of the content.
#include <vector>

#include "ToolkitFixture.h"
#include "engine/EventDispatcher.h"
#include "engine/Label.h"
#include "engine/ui/ScrollView.h"
#include "toolkit/QoButton.h"
#include "toolkit/QoLayerColor.h"
#include "toolkit/QoModalNode.h"
#include "toolkit/QoPopupNode.h"
#include "toolkit/QoScrollController.h"

namespace {

using toolkit_test::ToolkitFixture;

// Panel is a bare view that counts how often its content is built: at once when there is no
// parents' check, otherwise after the right answer. Showing a view means adding it to the scene
// and then preparing its layout, which also starts the slide in. Tests advance the clock to points
// inside and after the movements, and a shared watcher records which views were dismissed and in
// what order. Modal tables and popups report to the same delegate.
struct Panel : QoViewNode {
    static Panel* create(bool parentCheck) {
        auto* p = new Panel();
        p->initWithTitle("Settings", parentCheck);
        p->autorelease();
        return p;
    }
    void rebuildView() override { ++builds; }
    int builds = 0;
};

struct Watcher : QoViewNodeDelegate {
    void dismissByViewNode(eng::Node* node) override {
        gone.push_back(node);
        // Noted during the call, since the view is taken out of the scene soon afterwards and the
        // answer would then be different.
        stillInScene.push_back(node->getParent() != nullptr);
    }
    std::vector<eng::Node*> gone;
    std::vector<bool> stillInScene;
};

class QoViewNodeTest : public ToolkitFixture {
protected:
    // The view joins the scene before the layout call that starts its slide in. At order 6000 it
    // lies above the test's other nodes, such as a button at 1000.
    Panel* shownPanel(bool parentCheck) {
        Panel* panel = Panel::create(parentCheck);
        panel->setDelegate(&watcher);
        scene->addChild(panel, 6000);
        panel->prepareLayoutWithSize({600, 400});
        return panel;
    }
    // A view with no colour layer at the background tag reads as 0, the same as a fully clear one.
    static std::uint8_t dimming(QoViewNode* view) {
        auto* layer = dynamic_cast<QoLayerColor*>(view->getChildByTag(QoNode::kBackgroundTag));
        return layer ? layer->getColorSprite()->getOpacity() : 0;
    }
    static eng::Label* titleOf(QoNode* node) {
        return node->getTitleLabel("", false);
    }
    Watcher watcher;
};

TEST_F(QoViewNodeTest, ViewWithoutCheckBuildsAtOnceAndSlidesInThenDims) {
    Panel* panel = shownPanel(false);
    // Counted before any time has passed, so the content is built by the layout call and not at
    // the end of the slide.
    EXPECT_EQ(panel->builds, 1);
    EXPECT_EQ(titleOf(panel)->getString(), "Settings");
    EXPECT_EQ(panel->getPosition(), panel->getHiddenPosition());
    EXPECT_FLOAT_EQ(panel->getHiddenPosition().y, -768);
    // The slide takes about 0.2 seconds: half way through, the view is still below its place and
    // not loaded, and at 0.22 it has arrived. The dimming reaches its full 190 after that.
    advance(0.1f);
    EXPECT_LT(panel->getPositionY(), 0);
    EXPECT_FALSE(panel->isViewLoaded());
    advance(0.12f);
    EXPECT_EQ(panel->getPosition(), eng::Vec2(0, 0));
    EXPECT_TRUE(panel->isViewLoaded());
    advance(0.05f);
    EXPECT_EQ(dimming(panel), 190);
    // The root node is centred in the window, with the pieces at their tags.
    eng::Node* root = panel->getChildByTag(QoNode::kRootTag);
    // Half of what the 600 by 400 panel leaves free in the window: (1024 - 600) / 2 = 212 and (768
    // - 400) / 2 = 184.
    EXPECT_EQ(root->getPosition(), eng::Vec2(212, 184));
    EXPECT_NE(root->getChildByTag(QoNode::kTitleBarTag)->getChildByTag(QoNode::kCloseTag), nullptr);
    EXPECT_NE(root->getChildByTag(QoNode::kContentTag)->getChildByTag(QoNode::kTinyBorderTag), nullptr);
}

TEST_F(QoViewNodeTest, ViewWithCheckShowsTheQuestionUntilTheRightProduct) {
    Panel* panel = shownPanel(true);
    EXPECT_EQ(panel->builds, 0);
    EXPECT_EQ(titleOf(panel)->getString(), "Parental Control");
    QoParentNode* check = panel->getParentCheck();
    ASSERT_NE(check, nullptr);
    EXPECT_TRUE(panel->isInParentCheckin());
    // The expected product is 12, so the digit 1 alone changes nothing and the 2 that completes it
    // unlocks the view with no confirming key. The panel has then dropped its check, so the
    // pointer is not used again.
    check->setFactors(3, 4);
    check->didAddFigure(1);
    EXPECT_EQ(panel->builds, 0);
    check->didAddFigure(2);
    EXPECT_EQ(panel->builds, 1);
    EXPECT_FALSE(panel->isInParentCheckin());
    EXPECT_EQ(panel->getParentCheck(), nullptr);
    EXPECT_EQ(titleOf(panel)->getString(), "Settings");
}

TEST_F(QoViewNodeTest, KeypadTapsUnlockTheView) {
    Panel* panel = shownPanel(true);
    // The taps go to real screen positions, so the slide in has to be over before the centres of
    // the keys are taken.
    advance(0.3f);
    QoParentNode* check = panel->getParentCheck();
    // The product is 8. A wrong 9 stays typed and does not lock or close the view; it has to be
    // erased before the 8 can count.
    check->setFactors(2, 4);
    eng::Node* keypad = check->getChildByTag(QoParentNode::kKeypadPanelTag);
    tap(centreOf(keypad->getChildByTag(9)));
    EXPECT_EQ(check->getTyped(), "9");
    tap(centreOf(keypad->getChildByTag(QoParentNode::kEraseKeyTag)));
    EXPECT_EQ(check->getTyped(), "");
    EXPECT_EQ(check->getAnswerLabel()->getString(), "?");
    tap(centreOf(keypad->getChildByTag(8)));
    EXPECT_EQ(panel->builds, 1);
}

TEST_F(QoViewNodeTest, CrossTappedTwiceHidesOnceAndTellsTheDelegateBeforeLeaving) {
    Panel* panel = shownPanel(false);
    advance(0.3f);
    QoButton* cross = panel->getDismissCrossButton();
    ASSERT_NE(cross, nullptr);
    tap(centreOf(cross));
    // Lands while the view is already hiding and must not start a second dismissal, or the
    // delegate would be told twice.
    tap(centreOf(cross));
    EXPECT_TRUE(panel->isDismissing());
    // The delegate has been told by now, while the view still had its parent; the scene is checked
    // to be empty after a further wait.
    advance(0.12f);
    ASSERT_EQ(watcher.gone.size(), 1u);
    EXPECT_EQ(watcher.gone[0], panel);
    EXPECT_TRUE(watcher.stillInScene[0]);
    advance(0.3f);
    EXPECT_EQ(watcher.gone.size(), 1u);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(QoViewNodeTest, DismissDuringTheSlideInDoesNotReloadTheView) {
    Panel* panel = shownPanel(false);
    advance(0.05f);
    panel->dismiss();
    // In total 0.05 + 0.17 = 0.22 seconds, when an undisturbed slide in would have marked the view
    // as loaded and begun the dimming. Neither may happen to a view that is on its way out.
    advance(0.17f);  // past the end of the slide in, before the removal
    ASSERT_EQ(panel->getParent(), scene);
    EXPECT_FALSE(panel->isViewLoaded());
    EXPECT_EQ(dimming(panel), 0);
    advance(0.3f);
    EXPECT_EQ(watcher.gone.size(), 1u);
}

TEST_F(QoViewNodeTest, ViewSwallowsTouchesMeantForButtonsBelow) {
    QoButton* below = QoButton::buttonWithTitleAndSize("Below", {200, 60}, QO_BT_Default);
    below->setPosition(100, 100);
    scene->addChild(below, 1000);
    int clicks = 0;
    below->addClickEventListener([&](eng::Ref*) { ++clicks; });
    // Shows that the button does react when uncovered, so the unchanged count further down means
    // the touch was swallowed. The point lies outside the panel, whose corner is at (212, 184), so
    // the view takes touches beyond its visible panel too.
    tap({100, 100});
    EXPECT_EQ(clicks, 1);
    shownPanel(false);
    advance(0.3f);
    tap({100, 100});
    EXPECT_EQ(clicks, 1);
}

TEST_F(QoViewNodeTest, StackedViewsCloseTopFirst) {
    Panel* lower = shownPanel(false);
    Panel* upper = Panel::create(false);
    upper->setDelegate(&watcher);
    scene->addChild(upper, 6001);
    upper->prepareLayoutWithSize({600, 400});
    advance(0.3f);
    // Kept as a point, because the upper view is gone by the second tap. With both crosses on one
    // spot, the order in the scene alone decides which view closes.
    const eng::Vec2 cross = centreOf(upper->getDismissCrossButton());
    ASSERT_EQ(cross, centreOf(lower->getDismissCrossButton()));  // the same spot on both
    tap(cross);
    advance(0.3f);
    EXPECT_EQ(watcher.gone, std::vector<eng::Node*>{upper});
    EXPECT_FALSE(lower->isDismissing());
    tap(cross);
    advance(0.3f);
    EXPECT_EQ(watcher.gone, (std::vector<eng::Node*>{upper, lower}));
}

TEST_F(QoViewNodeTest, ViewShownWithoutMovementFadesInAndOut) {
    Panel* panel = Panel::create(false);
    panel->setDelegate(&watcher);
    scene->addChild(panel);
    panel->prepareTableNodeLayout({600, 400}, true);
    // Takes the place of the slide: the view is in its final position from the start, and opacity
    // alone runs from 0 to 255 and back to 0 on dismissal.
    panel->showWithoutMovement();
    EXPECT_EQ(panel->getPosition(), panel->getShownPosition());
    EXPECT_EQ(panel->getOpacity(), 0);
    advance(0.22f);
    EXPECT_EQ(panel->getOpacity(), 255);
    EXPECT_TRUE(panel->isViewLoaded());
    panel->dismiss();
    advance(0.12f);
    EXPECT_EQ(panel->getPosition(), panel->getShownPosition());  // no slide
    EXPECT_EQ(panel->getOpacity(), 0);
    EXPECT_EQ(watcher.gone.size(), 1u);
}

TEST_F(QoViewNodeTest, OutsideTouchClosesAPopupButNotAModalTable) {
    QoModalNode* modal = QoModalNode::create("Users", true);
    ASSERT_NE(modal, nullptr);
    modal->setDelegate(&watcher);
    scene->addChild(modal, 6000);
    advance(0.3f);
    // The modal table's node covers the whole window while its root has just the table's size, so
    // a touch beside the table still reaches the node.
    EXPECT_EQ(modal->getContentSize(), eng::Size(1024, 768));
    EXPECT_EQ(modal->getChildByTag(QoNode::kRootTag)->getContentSize(), QoDevice::shared()->getModalTableSize());
    EXPECT_EQ(modal->getScrollController()->getScrollControllerDelegate(), modal);
    tap({2, 2});
    advance(0.3f);
    EXPECT_TRUE(watcher.gone.empty());
    // Plain removal does not go through the delegate, so the list of dismissed nodes is still
    // empty for the popup.
    modal->removeFromParent();

    const float p = QoDevice::shared()->getPadding();
    // Anchored one padding in from the corner, so p + 50 falls on the popup and (1000, 700) on the
    // dimmed area.
    QoPopupNode* popup = QoPopupNode::createPopup({p, p}, true, QO_Popup_Left, "");
    ASSERT_NE(popup, nullptr);
    popup->setDelegate(&watcher);
    scene->addChild(popup, 6050);
    advance(0.3f);
    EXPECT_EQ(popup->getBackgroundOpacity(), 140);
    EXPECT_TRUE(popup->getPanelRect().containsPoint({p + 50, p + 50}));
    tap({p + 50, p + 50});  // on the popup itself
    advance(0.3f);
    EXPECT_TRUE(watcher.gone.empty());
    tap({1000, 700});  // on the dimmed area
    advance(0.3f);
    EXPECT_EQ(watcher.gone, std::vector<eng::Node*>{popup});
}

TEST_F(QoViewNodeTest, PopupHonoursAListsRequestToCloseOnce) {
    QoPopupNode* popup = QoPopupNode::createPopup({10, 10}, false, QO_Popup_Right, "");
    popup->setDelegate(&watcher);
    scene->addChild(popup);
    advance(0.3f);
    // This popup waits two window widths to the right, 2048, before it slides in.
    EXPECT_FLOAT_EQ(popup->getHiddenPosition().x, 2 * 1024);
    // Two requests with no time between them: the second meets a popup that is already closing and
    // must be ignored.
    popup->getScrollController()->tableNodeDismiss();
    popup->getScrollController()->tableNodeDismiss();
    advance(0.3f);
    EXPECT_EQ(watcher.gone.size(), 1u);
}

TEST_F(QoViewNodeTest, PopupIsAModalTableOnSmallScreens) {
    QoPopupNode* tablet = QoPopupNode::createPopup({0, 0}, false, QO_Popup_Left, "");
    EXPECT_TRUE(tablet->isPopup());
    // At 300 dpi the sides are about 3.4 and 2.6 inches, a diagonal of about 4.3.
    window(1024, 768, 300);  // about 4 inches: a phone
    QoPopupNode* phone = QoPopupNode::createPopup({0, 0}, false, QO_Popup_Left, "");
    EXPECT_FALSE(phone->isPopup());
}

TEST_F(QoViewNodeTest, TheWheelDoesNotReachAListUnderAPanel) {
    eng::ui::ScrollView* beneath = eng::ui::ScrollView::create();
    beneath->setContentSize(QoDevice::shared()->getWinSize());
    beneath->setPosition(QoDevice::shared()->getOrigin());
    // Far taller than the window, so the list has room to move and a position that stays put can
    // be blamed on the panel.
    beneath->setInnerContainerSize({100, 5000});
    scene->addChild(beneath);
    const float top = beneath->getInnerContainerPosition().y;
    Panel* panel = shownPanel(false);
    const eng::Size win = QoDevice::shared()->getWinSize();
    const eng::Vec2 middle = QoDevice::shared()->getOrigin() + eng::Vec2(win.width / 2, win.height / 2);
    // No time has passed since the panel was shown, so it stops the wheel even while it is still
    // at its hidden position.
    input()->handleScroll(middle, {0, 200});
    EXPECT_FLOAT_EQ(beneath->getInnerContainerPosition().y, top);
    panel->removeFromParent();
    // The same scroll with the panel gone moves the list by the full 200, which proves that the
    // point was over the list.
    input()->handleScroll(middle, {0, 200});
    EXPECT_FLOAT_EQ(beneath->getInnerContainerPosition().y, top + 200);
}

}  // namespace

// Toasts: panel size on tablets and phones, the show and dimmer timings, the
// title cross-fade, and the close button ending the toast for good.
#include "ToolkitFixture.h"
#include "engine/Label.h"
#include "engine/ui/Layout.h"
#include "toolkit/QoButton.h"
#include "toolkit/QoToastNode.h"
#include "toolkit/QoViewNode.h"

namespace {

using toolkit_test::ToolkitFixture;

// Toasts are made by a small subclass with fixed pictures and colours, so that tests vary just the
// size factor and the title. Time moves in steps through advance(), and the checks between steps
// pin down when a slide or a fade has begun or ended. A watcher stands in as the delegate, which
// the toast needs in order to leave the scene.
struct Toast : QoToastNode {
    static Toast* create(float sizeFactor, const std::string& title = "Pick a game") {
        auto* t = new Toast();
        t->initQoToastNode(0.5f, sizeFactor, false, false, title, "qoui/qo-cuikit-rounded9top.png",
                           "qoui/qo-cuikit-rounded9bot.png", {34, 100, 141}, {255, 255, 255}, {0, 0, 0});
        t->autorelease();
        // Lays the toast out before it is handed over, since tests look up its children by tag
        // straight away.
        t->resetDraw();
        return t;
    }
};

struct Watcher : QoViewNodeDelegate {
    void dismissByViewNode(eng::Node* node) override {
        ++calls;
        // Sampled inside the call, because by the time the tap returns the toast has already left
        // its parent.
        hadParent = node->getParent() != nullptr;
    }
    int calls = 0;
    bool hadParent = false;
};

class QoToastNodeTest : public ToolkitFixture {
protected:
    // Looked up afresh at each use, since a title change replaces the label node.
    static eng::Node* title(Toast* t) { return t->getPanel()->getChildByTag(QoToastNode::kTitleTag); }
};

TEST_F(QoToastNodeTest, PanelKeepsTheSameMarginOnBothAxes) {
    Toast* toast = Toast::create(0.8f);
    // In the 1024 by 768 window the height gives 0.8 * 768 = 614.4, which leaves (768 - 614.4) / 2
    // = 76.8 on either side. The same 76.8 is taken off the width: 1024 - 153.6 = 870.4, not 0.8 *
    // 1024.
    EXPECT_NEAR(toast->getInnerSize().width, 870.4f, 1e-3);
    EXPECT_NEAR(toast->getInnerSize().height, 614.4f, 1e-3);
    EXPECT_NEAR(toast->getPanel()->getPositionX(), 76.8f, 1e-3);
    EXPECT_NEAR(toast->getPanel()->getPositionY(), 76.8f, 1e-3);
    EXPECT_FLOAT_EQ(toast->getHeightSepar(), 307.2f);
    EXPECT_TRUE(toast->getPanel()->isClippingEnabled());

    EXPECT_FLOAT_EQ(Toast::create(0.6f)->getSizeFactor(), 0.6f);
    window(1024, 768, 300);  // a phone
    // The phone lifts 0.6 to 0.86 but leaves 0.9 alone, so 0.86 acts as a lower limit there.
    EXPECT_FLOAT_EQ(Toast::create(0.6f)->getSizeFactor(), 0.86f);
    EXPECT_FLOAT_EQ(Toast::create(0.9f)->getSizeFactor(), 0.9f);
}

TEST_F(QoToastNodeTest, SlidesUpInPointTwoSecondsThenFadesTheDimmerIn) {
    Toast* toast = Toast::create(0.8f);
    // One window height below its place, so the slide has 768 to cover.
    toast->setPosition(0, -768);
    scene->addChild(toast);
    eng::Node* dimmer = toast->getChildByTag(QoToastNode::kDimmerTag);
    dimmer->setOpacity(0);
    toast->selfShow();
    advance(0.1f);
    // Half of the 0.2 seconds gives about half the way, -768 / 2 = -384; the tolerance of 20
    // leaves room for the frame steps.
    EXPECT_NEAR(toast->getPositionY(), -384, 20);
    // The dimmer waits for the slide to end, so it is still clear here and part way through its
    // fade 0.1 seconds after the arrival.
    EXPECT_EQ(dimmer->getOpacity(), 0);
    advance(0.1f);
    EXPECT_EQ(toast->getPosition(), eng::Vec2(0, 0));
    advance(0.1f);
    EXPECT_GT(dimmer->getOpacity(), 50);
    EXPECT_LT(dimmer->getOpacity(), 200);
    advance(0.12f);
    EXPECT_EQ(dimmer->getOpacity(), opacityShow);
}

TEST_F(QoToastNodeTest, CloseButtonTellsTheDelegateAndLaterLayoutsDrawNothing) {
    Watcher watcher;
    Toast* toast = Toast::create(0.8f);
    toast->setDelegate(&watcher);
    scene->addChild(toast);
    toast->resetTitle("Something else");  // an animation under way
    eng::Node* close = toast->getChildByTag(QoToastNode::kOverlayTag)->getChildByTag(QoToastNode::kCloseTag);
    ASSERT_NE(close, nullptr);
    tap(centreOf(static_cast<QoComplexButton*>(close)->getButton()));
    EXPECT_EQ(watcher.calls, 1);
    EXPECT_TRUE(watcher.hadParent);
    EXPECT_EQ(toast->getParent(), nullptr);
    EXPECT_TRUE(toast->isRemoving());
    eng::Node* body = toast->getPanel()->getChildByTag(QoToastNode::kBodyTag);
    toast->resetDraw();
    // The same body node as before shows that resetDraw() built nothing new once the toast was
    // being removed.
    EXPECT_EQ(toast->getPanel()->getChildByTag(QoToastNode::kBodyTag), body);
}

TEST_F(QoToastNodeTest, WithoutADelegateTheToastStays) {
    Toast* toast = Toast::create(0.8f);
    scene->addChild(toast);
    // Asking to be dismissed is not enough by itself: with no delegate set the toast keeps its
    // parent.
    toast->onDismissNode();
    EXPECT_EQ(toast->getParent(), scene);
}

TEST_F(QoToastNodeTest, TitleCrossFadesAndTheSameTextIsRebuiltAtOnce) {
    Toast* toast = Toast::create(0.8f);
    scene->addChild(toast);
    eng::Node* first = title(toast);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(static_cast<eng::Label*>(first)->getString(), "Pick a game");
    advance(0.35f);
    EXPECT_EQ(first->getOpacity(), 255);

    // An unchanged text still gets a new label at once, starting clear and fading in, with no fade
    // out of the old one first.
    toast->resetTitle("Pick a game");
    eng::Node* same = title(toast);
    EXPECT_NE(same, first);
    EXPECT_EQ(same->getOpacity(), 0);
    advance(0.35f);

    toast->resetTitle("");  // keeps the old title, fading out and in again
    // Part way through the fade out the old label is still in place; 0.2 seconds later a new one
    // with the same text has taken over.
    advance(0.15f);
    EXPECT_EQ(title(toast), same);
    EXPECT_LT(same->getOpacity(), 255);
    advance(0.2f);
    eng::Node* again = title(toast);
    EXPECT_NE(again, same);
    EXPECT_EQ(static_cast<eng::Label*>(again)->getString(), "Pick a game");
    EXPECT_EQ(toast->getCurrentTitle(), "Pick a game");
    const eng::Size panel = toast->getInnerSize();
    // The title may take up to 80 percent of the panel's width, here 0.8 * 870.4 = 696.32, plus a
    // little for rounding.
    EXPECT_LE(again->getBoundingBox().size.width, 0.8f * panel.width + 0.01f);
}

TEST_F(QoToastNodeTest, TakesEveryTouch) {
    QoButton* below = QoButton::buttonWithTitleAndSize("Below", {200, 60}, QO_BT_Default);
    below->setPosition(500, 400);
    scene->addChild(below);
    int clicks = 0;
    below->addClickEventListener([&](eng::Ref*) { ++clicks; });
    scene->addChild(Toast::create(0.8f), 6000);
    // This is the button's own position, and it also lies within the toast's panel, which spans
    // 76.8 to 947.2 across and 76.8 to 691.2 up.
    tap({500, 400});
    EXPECT_EQ(clicks, 0);
}

}  // namespace

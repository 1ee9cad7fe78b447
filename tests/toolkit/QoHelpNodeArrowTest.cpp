// Help bubbles: arrow or not, where the text goes for each side, the line and
// head turned by the angle of the direction, wrapping, and the entrance.
#include <cmath>

#include "ToolkitFixture.h"
#include "engine/Label.h"
#include "platform/QoMathHelper.h"
#include "toolkit/QoHelpNodeArrow.h"

namespace {

using toolkit_test::ToolkitFixture;
using QoHelpNodeArrowTest = ToolkitFixture;

// Builds help bubbles and reads their parts back by tag: a label, a panel and its shadow, and,
// when a second point differs from the first, a line and a head. The parts stand in the bubble's
// own coordinates, so the label sits at the given point while the whole node slides in from off
// screen to (0, 0). Geometry is read straight after creation or after setLeft and setRight. The
// entrance needs more: the bubble must be in the scene, then showWithDelay starts it and advance
// moves the clock.
TEST_F(QoHelpNodeArrowTest, NoArrowWithoutASecondPoint) {
    for (QoHelpNodeArrow* bubble : {QoHelpNodeArrow::create("Drag a letter", {300, 300}),
                                    QoHelpNodeArrow::createWithArrow("Drag a letter", {300, 300}, {300, 300})}) {
        ASSERT_NE(bubble, nullptr);
        EXPECT_FALSE(bubble->hasArrow());
        EXPECT_EQ(bubble->getChildByTag(QoHelpNodeArrow::kArrowTag), nullptr);
        EXPECT_EQ(bubble->getChildByTag(QoHelpNodeArrow::kLineTag), nullptr);
        EXPECT_EQ(bubble->getChildByTag(QoHelpNodeArrow::kLabelTag)->getPosition(), eng::Vec2(300, 300));
        // Creation leaves the bubble hidden; showWithDelay is what makes it visible.
        EXPECT_FALSE(bubble->isVisible());
    }
}

TEST_F(QoHelpNodeArrowTest, TextSitsBesideThePointAndTheArrowFollowsTheDirection) {
    const eng::Vec2 p{500, 400};
    struct Case {
        eng::Vec2 arrow;
        int side;
        float dx, dy;  // label offset in label widths / heights
    } cases[] = {
        {{300, 400}, QoHelpNodeArrow::kLeft, 0.5f, 0},  {{700, 350}, QoHelpNodeArrow::kRight, -0.5f, 0},
        {{500, 600}, QoHelpNodeArrow::kAbove, 0, 0.5f}, {{500, 100}, QoHelpNodeArrow::kBelow, 0, -0.5f},
        {{200, 700}, QoHelpNodeArrow::kLeft, 0.5f, 0},
    };
    // The side tells where the arrow lies from p, and the label point moves half a label the other
    // way: an arrow at (300, 400) is left of (500, 400), so the text goes right by half its width.
    // At (700, 350) the 200 across outweighs the 50 down, so the side is still right. The last
    // case is 300 both ways, and the horizontal side wins.
    for (const Case& c : cases) {
        QoHelpNodeArrow* bubble = QoHelpNodeArrow::createWithArrow("Tap here", p, c.arrow);
        ASSERT_NE(bubble, nullptr);
        EXPECT_EQ(bubble->getSide(), c.side);
        const eng::Size label = bubble->getChildByTag(QoHelpNodeArrow::kLabelTag)->getContentSize();
        EXPECT_EQ(bubble->getLabelPoint(), eng::Vec2(p.x + c.dx * label.width, p.y + c.dy * label.height));

        const float a = QoMathHelper::angleFromVector(p, c.arrow);
        eng::Node* head = bubble->getChildByTag(QoHelpNodeArrow::kArrowTag);
        eng::Node* line = bubble->getChildByTag(QoHelpNodeArrow::kLineTag);
        ASSERT_TRUE(head && line);
        EXPECT_EQ(head->getPosition(), c.arrow);
        // Both parts take the negated angle. A wrong sign would mirror the slanted case: the line
        // aimed at (200, 700) would end at (200, 100), which the end point check below catches.
        EXPECT_FLOAT_EQ(head->getRotation(), -a);
        EXPECT_FLOAT_EQ(line->getRotation(), -a);
        // The line starts at p and is as long as the distance, so turning it about its start is
        // enough to reach the arrow: for (700, 350) that is about 206.2.
        EXPECT_EQ(line->getPosition(), p);
        EXPECT_FLOAT_EQ(line->getContentSize().width, p.distance(c.arrow));
        // The line's far end, turned by the engine, lands on the arrow point.
        const eng::Vec2 end = line->convertToWorldSpace({line->getContentSize().width, 1.0f});
        EXPECT_NEAR(end.x, c.arrow.x, 0.05f);
        EXPECT_NEAR(end.y, c.arrow.y, 0.05f);
    }
}

TEST_F(QoHelpNodeArrowTest, LongTextWrapsAtFourFifthsOfTheScreenAndThePanelGrows) {
    std::string text;
    // Sixty copies of 16 characters make 960, far more than four lines can hold at a width of
    // 819.2.
    for (int i = 0; i < 60; ++i) text += "drag the letter ";
    QoHelpNodeArrow* bubble = QoHelpNodeArrow::create(text, {512, 384});
    auto* label = static_cast<eng::Label*>(bubble->getChildByTag(QoHelpNodeArrow::kLabelTag));
    EXPECT_FLOAT_EQ(label->getWidth(), 0.8f * 1024);
    EXPECT_GT(label->getLineCount(), 4u);
    eng::Node* panel = bubble->getChildByTag(QoHelpNodeArrow::kPanelTag);
    // The 40 is the panel's margin over the text for both edges together, 20 on each.
    EXPECT_FLOAT_EQ(panel->getContentSize().height, label->getBoundingBox().size.height + 40);
    eng::Node* shadow = bubble->getChildByTag(QoHelpNodeArrow::kShadowTag);
    EXPECT_EQ(shadow->getPosition(), panel->getPosition() + eng::Vec2(3, -4));
}

TEST_F(QoHelpNodeArrowTest, LeftAndRightAlignTheTextOnTheLabelPoint) {
    QoHelpNodeArrow* bubble = QoHelpNodeArrow::create("Letters", {400, 300});
    eng::Node* panel = bubble->getChildByTag(QoHelpNodeArrow::kPanelTag);
    const float w = panel->getContentSize().width;
    bubble->setLeft();
    // The text, not the panel, starts at the point: with a panel 140 wide the centre is 400 + 70 -
    // 20 = 450, the panel's edge is at 380 and the text begins 20 further in, at 400.
    EXPECT_FLOAT_EQ(panel->getPositionX(), 400 + 0.5f * w - 20);
    EXPECT_EQ(bubble->getChildByTag(QoHelpNodeArrow::kLabelTag)->getPosition(), panel->getPosition());
    bubble->setRight();
    // Measured from 400 again, so setRight does not build on the shift that setLeft made.
    EXPECT_FLOAT_EQ(panel->getPositionX(), 400 - 0.5f * w + 20);
}

TEST_F(QoHelpNodeArrowTest, BubbleInTheLowerHalfSlidesInFromBelowAfterTheDelay) {
    // One height on each side of 384, the middle of the 768 high screen: 200 starts a full screen
    // below, 600 a full screen above.
    for (float y : {200.f, 600.f}) {
        QoHelpNodeArrow* bubble = QoHelpNodeArrow::create("Next", {512, y});
        scene->addChild(bubble);
        bubble->showWithDelay(0.5f);
        EXPECT_TRUE(bubble->isVisible());
        EXPECT_FLOAT_EQ(bubble->getPositionY(), y < 384 ? -768.f : 768.f);
        EXPECT_EQ(bubble->getChildByTag(QoHelpNodeArrow::kShadowTag)->getOpacity(), 150);
        advance(0.5f);
        // The delay has just run out, so the bubble is still at its starting place.
        EXPECT_FLOAT_EQ(bubble->getPositionY(), y < 384 ? -768.f : 768.f);
        EXPECT_EQ(bubble->getChildByTag(QoHelpNodeArrow::kPanelTag)->getOpacity(), 255);
        advance(0.55f);
        EXPECT_EQ(bubble->getPosition(), eng::Vec2(0, 0));
    }
}

}  // namespace

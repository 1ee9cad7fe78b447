// The toggle, the segmented control and the complex button: what they show
// and what they report for real touches.
#include <vector>

#include "ToolkitFixture.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "toolkit/QoComplexButton.h"
#include "toolkit/QoMultiButton.h"
#include "toolkit/QoTwoStateButton.h"

namespace {

using toolkit_test::ToolkitFixture;
using QoButtonFamilyTest = ToolkitFixture;

// Checks three composite controls by touches through the fixture and by direct calls, with
// Recorder standing in as the delegate of two of them. It stores reports in order, so a test sees
// both what was reported and how often. The controls get it as a plain pointer, so it is declared
// before them and has to last through all touches. Segments of a row are found by tag, which is
// their index.
struct Recorder : QoMultiButtonDelegate, QoCpButtonDelegate {
    void multiButtonAndDidIndex(QoMultiButton*, unsigned index) override { indexes.push_back(index); }
    void clicByQoCpButton(eng::Node* node) override { clicked.push_back(node); }
    std::vector<unsigned> indexes;
    std::vector<eng::Node*> clicked;
};

TEST_F(QoButtonFamilyTest, ToggleShowsTheChosenPictureAndSkipsUnchangedStates) {
    QoTwoStateButton* toggle = QoTwoStateButton::create("qoui/qo-switch-off.png", "qoui/qo-switch-on.png");
    ASSERT_NE(toggle, nullptr);
    // A new toggle has no picture, not even the "off" one, until setSelected() is first called.
    EXPECT_EQ(toggle->getImage(), nullptr);
    toggle->setSelected(true);
    eng::Sprite* on = toggle->getImage();
    ASSERT_NE(on, nullptr);
    EXPECT_TRUE(toggle->isTwoStateSelected());
    toggle->setSelected(true);
    EXPECT_EQ(toggle->getImage(), on);  // not rebuilt
    toggle->setSelected(false);
    EXPECT_NE(toggle->getImage(), on);
    EXPECT_FALSE(toggle->isTwoStateSelected());
}

TEST_F(QoButtonFamilyTest, SegmentsAreCentredOnZeroWithSpacers) {
    QoMultiButton* row = QoMultiButton::createWithText({"One", "Two", "Three"}, {120, 40}, true, 1.0f);
    ASSERT_NE(row, nullptr);
    std::vector<QoButton*> segments;
    for (unsigned i = 0; i < 3; ++i) segments.push_back(dynamic_cast<QoButton*>(row->getChildByTag(int(i))));
    const float spacer = QoDevice::shared()->getButtonSpacer();
    // Three segments have two gaps between them.
    float total = 2 * spacer, before = 0;
    for (QoButton* s : segments) total += s->getContentSize().width;
    EXPECT_FLOAT_EQ(row->getContentSize().width, total);
    for (QoButton* s : segments) {
        const float w = s->getContentSize().width;
        // Positions count from the row's middle. With widths of 120 and a spacer of 10 the total
        // is 380, and the centres fall at -130, 0 and 130.
        EXPECT_FLOAT_EQ(s->getPositionX(), before + w / 2 - total / 2);
        // The scale does not enter the layout: the widths summed above are unscaled.
        EXPECT_FLOAT_EQ(s->getScale(), 0.9f);
        EXPECT_EQ(s->getLocalZOrder(), 10);
        before += w + spacer;
    }
}

TEST_F(QoButtonFamilyTest, ReleaseOnASegmentMarksItAndTellsTheDelegate) {
    Recorder recorder;
    QoMultiButton* row = QoMultiButton::createWithText({"One", "Two"}, {120, 40}, true, 1.0f);
    row->setDelegate(&recorder);
    row->setPosition(500, 400);
    scene->addChild(row);
    const eng::Vec2 second = centreOf(row->getChildByTag(1));
    tap(second);
    ASSERT_EQ(recorder.indexes, std::vector<unsigned>{1});
    // Fetched only after the tap, since marking a segment may replace its node and leave an
    // earlier pointer stale.
    auto* marked = dynamic_cast<QoButton*>(row->getChildByTag(1));
    auto* other = dynamic_cast<QoButton*>(row->getChildByTag(0));
    // The tint for "selected" is put on the normal renderer, so the mark stays visible after the
    // release.
    EXPECT_EQ(marked->getRendererNormal()->getColor(), marked->colorSelect());
    EXPECT_EQ(other->getRendererNormal()->getColor(), other->colorNormal());
}

TEST_F(QoButtonFamilyTest, RowThatIsNotSelectableOnlyReports) {
    Recorder recorder;
    QoMultiButton* row = QoMultiButton::createWithText({"One", "Two"}, {120, 40}, false, 1.0f);
    row->setDelegate(&recorder);
    eng::Node* before = row->getChildByTag(0);
    // Called directly, so the row needs neither a scene nor a touch.
    row->buttonHit(0);
    EXPECT_EQ(recorder.indexes, std::vector<unsigned>{0});
    EXPECT_EQ(row->getChildByTag(0), before);  // not rebuilt
    // Segment 0 was hit but keeps its normal tint like the other, since this row reports without
    // selecting.
    for (int i = 0; i < 2; ++i) {
        auto* s = dynamic_cast<QoButton*>(row->getChildByTag(i));
        EXPECT_EQ(s->getRendererNormal()->getColor(), s->colorNormal());
    }
}

TEST_F(QoButtonFamilyTest, OverlaysGrowWhileTouchedFromTheirOwnRestingScale) {
    Recorder recorder;
    QoComplexButton* button = QoComplexButton::createButton({80, 80}, "qoui/qo-table-close-circle.png",
                                                            "qoui/qo-table-close.png", {10, 20, 30}, {255, 255, 255},
                                                            false);
    ASSERT_NE(button, nullptr);
    button->setDelegate(&recorder);
    button->setPosition(400, 400);
    scene->addChild(button);
    eng::Node* plain = button->getButton()->getChildByTag(QoComplexButton::kOverlayTag);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(button->getButton()->getRendererNormal()->getDisplayedColor(), eng::Color3B(10, 20, 30));
    EXPECT_EQ(plain->getDisplayedColor(), eng::Color3B(255, 255, 255));  // the disc's tint stays off the cross
    // A second overlay under the same tag, with 0.8 as both name and scale. A press must find both
    // overlays and add 0.1 to each one's own rest: 0.8 becomes 0.9, and 1.0 becomes 1.1.
    eng::Sprite* named = eng::Sprite::create("qoui/qo-table-close.png");
    named->setName("0.8");
    named->setScale(0.8f);
    button->getButton()->addChild(named, 1, QoComplexButton::kOverlayTag);

    const eng::Vec2 at = centreOf(button->getButton());
    down(at);
    EXPECT_FLOAT_EQ(named->getScale(), 0.9f);
    EXPECT_FLOAT_EQ(plain->getScale(), 1.1f);
    up(at);
    // Each overlay returns to its own rest; resetting all of them to 1.0 would spoil the smaller
    // one.
    EXPECT_FLOAT_EQ(named->getScale(), 0.8f);
    EXPECT_FLOAT_EQ(plain->getScale(), 1.0f);
    // The report carries the outer control and not the inner button that took the touch.
    EXPECT_EQ(recorder.clicked, std::vector<eng::Node*>{button});

    // A cancelled touch restores the scales but is no click, so the count stays at 1.
    down(at);
    cancel(at);
    EXPECT_FLOAT_EQ(named->getScale(), 0.8f);
    EXPECT_EQ(recorder.clicked.size(), 1u);
}

}  // namespace

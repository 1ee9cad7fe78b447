// The too-stretched warning: full window, no title bar or cross, the icon on
// the left of the message, and the icon alone in a very narrow portrait window.
#include "ToolkitFixture.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "toolkit/QoTooStretchedMessage.h"

namespace {

using toolkit_test::ToolkitFixture;
using QoTooStretchedMessageTest = ToolkitFixture;

// The warning is inspected from the outside, by going from the view to its tagged root, on to the
// content panel, and then to the panel's children by type. One test works out where the label
// belongs from the measured edge of the icon, the other expects no label at all.
eng::Node* panelOf(QoTooStretchedMessage* view) {
    return view->getChildByTag(QoNode::kRootTag)->getChildByTag(QoNode::kContentTag);
}

// Returns the first direct child of type T, or null when there is none. Deeper descendants are not
// searched.
template <class T>
T* childOfType(eng::Node* parent) {
    for (eng::Node* child : parent->getChildren())
        if (auto* found = dynamic_cast<T*>(child)) return found;
    return nullptr;
}

TEST_F(QoTooStretchedMessageTest, MessageStandsRightOfTheIcon) {
    QoTooStretchedMessage* view = QoTooStretchedMessage::create();
    ASSERT_NE(view, nullptr);
    eng::Node* panel = panelOf(view);
    EXPECT_EQ(panel->getContentSize(), QoDevice::shared()->getWinSize());
    EXPECT_EQ(view->getChildByTag(QoNode::kRootTag)->getChildByTag(QoNode::kTitleBarTag), nullptr);
    auto* label = childOfType<eng::Label>(panel);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), view->getMessage());
    auto* icon = childOfType<eng::Sprite>(panel);
    ASSERT_NE(icon, nullptr);
    const float e = icon->getBoundingBox().getMaxX();
    const float padding = QoDevice::shared()->getPadding();
    // The label lies centred between the icon's right edge e and the window's edge at 1024, with
    // half the padding free on either side. With e = 200 the centre is 512 + 100 = 612, the middle
    // of 200 and 1024.
    EXPECT_NEAR(label->getWidth(), 1024 - padding - e, 0.01f);
    EXPECT_NEAR(label->getPositionX(), 512 + 0.5f * e, 0.01f);
    EXPECT_NEAR(icon->getPositionY(), 384, 0.01f);  // vertically centred in landscape
}

TEST_F(QoTooStretchedMessageTest, VeryNarrowPortraitWindowShowsOnlyTheIcon) {
    window(90, 1000);
    // Both conditions are asserted first, because a missing label proves little if the window did
    // not count as portrait and too stretched.
    ASSERT_TRUE(QoDevice::shared()->isPortraitLayout());
    ASSERT_TRUE(QoDevice::shared()->isTooStretched(true));
    QoTooStretchedMessage* view = QoTooStretchedMessage::create();
    ASSERT_NE(view, nullptr);
    eng::Node* panel = panelOf(view);
    EXPECT_EQ(childOfType<eng::Label>(panel), nullptr);
    eng::Sprite* icon = childOfType<eng::Sprite>(panel);
    ASSERT_NE(icon, nullptr);
    EXPECT_LE(icon->getBoundingBox().size.width, QoDevice::shared()->sizeWidth() - 10 + 0.01f);
}

}  // namespace

// The platform's scene-layer half: the device metrics on the real Director and
// the node conveniences of QoHelp.
#include <gtest/gtest.h>

#include "TempDir.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListener.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "platform/QoDevice.h"
#include "platform/QoDeviceDirector.h"
#include "platform/QoHelpNodes.h"

namespace {

// Director and shared device outlive each test, so both are prepared before it and reset after it.
// The node helpers read their measurements from the shared device, which is why the screen is
// connected there.
class QoPlatformSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        director()->reset();
        director()->setDpi(96);
        QoDevice::shared()->setScreen(&_screen);
    }
    void TearDown() override {
        // The shared device holds a pointer to a member of this fixture and must let go of it
        // before the fixture is destroyed.
        QoDevice::shared()->setScreen(nullptr);
        director()->reset();
        // The tests never release the nodes they create, so draining the pool is what frees them
        // between tests.
        eng::AutoreleasePool::main().drain();
    }
    static eng::Director* director() { return eng::Director::getInstance(); }

    QoDeviceDirector _screen;
};

TEST_F(QoPlatformSceneTest, DeviceSetsTheDirectorAndReadsItsVisibleArea) {
    QoDevice device;
    device.setScreen(&_screen);
    device.updateScreenView({1920, 1080}, true);
    EXPECT_EQ(director()->getFrameSize(), eng::Size(1920, 1080));
    EXPECT_EQ(director()->getWinSize(), eng::Size(1024, 768));
    EXPECT_FLOAT_EQ(director()->getContentScaleFactor(), 2.0f);
    // The scale is the larger of 1920 / 1024 = 1.875 and 1080 / 768 = 1.406, so the picture fills
    // the frame. The height that remains visible is 1080 / 1.875 = 576, and the hidden 768 - 576 =
    // 192 is split evenly, which gives the origin 96.
    EXPECT_NEAR(device.sizeWidth(), 1024, 1e-3);
    EXPECT_NEAR(device.sizeHeight(), 576, 1e-3);
    EXPECT_NEAR(device.getOrigin().y, 96, 1e-3);
    // The diagonal of 1920 x 1080 pixels is about 2202.9, and dividing by the 96 dots per inch set
    // in SetUp gives about 22.9 inches.
    EXPECT_NEAR(device.computeDiagonal(), 2202.9f / 96, 1e-2);  // the Director's dpi

    device.updateScreenView({480, 320}, false);
    EXPECT_FLOAT_EQ(director()->getContentScaleFactor(), 0.46875f);
    EXPECT_EQ(device.getRes(), "sd");
}

TEST_F(QoPlatformSceneTest, ResizeToFitScreenCoversTheVisibleArea) {
    QoDevice::shared()->updateScreenView({1920, 1080}, true);  // visible 1024 x 576
    eng::Sprite* sprite = eng::Sprite::create();
    sprite->setContentSize({512, 512});
    EXPECT_EQ(QoHelpNodes::resizeToFitScreen(sprite), sprite);
    // Width needs 1024 / 512 = 2 and height 576 / 512 = 1.125. The larger factor is taken so that
    // no edge stays uncovered, at the price of cutting off some height.
    EXPECT_FLOAT_EQ(sprite->getScale(), 2.0f);
    // The sprite is placed at half the visible width and height.
    EXPECT_EQ(sprite->getPosition(), eng::Vec2(512, 288));

    // A sprite without a picture has no size, so no factor can be computed by division; it comes
    // back with its scale untouched.
    eng::Sprite* empty = eng::Sprite::create();
    EXPECT_EQ(QoHelpNodes::resizeToFitScreen(empty), empty);
    EXPECT_FLOAT_EQ(empty->getScale(), 1.0f);
    EXPECT_EQ(QoHelpNodes::resizeToFitScreen(nullptr), nullptr);
}

TEST_F(QoPlatformSceneTest, NodeAutoResizeOnlyShrinks) {
    eng::Node* fits = eng::Node::create();
    fits->setContentSize({100, 50});
    QoHelpNodes::nodeAutoResize(fits, {200, 200});
    // The node could grow to twice its size within 200 x 200, but a node that already fits keeps
    // its scale.
    EXPECT_FLOAT_EQ(fits->getScale(), 1.0f);

    eng::Node* big = eng::Node::create();
    big->setContentSize({400, 100});
    // The earlier scale must be replaced and not multiplied, which would give 1.5 x 0.75 = 1.125.
    // Of the factors 300 / 400 and 300 / 100 the smaller one is used, so both sides fit.
    big->setScale(1.5f);
    QoHelpNodes::nodeAutoResize(big, {300, 300});
    EXPECT_FLOAT_EQ(big->getScale(), 0.75f);  // 400 x 0.75 = 300
}

TEST_F(QoPlatformSceneTest, RemoveByTagTakesListenersAndChildrenAlong) {
    eng::Node* parent = eng::Node::create();
    eng::Node* child = eng::Node::create();
    eng::Node* grandChild = eng::Node::create();
    child->addChild(grandChild);
    parent->addChild(child, 0, 42);
    auto* input = director()->getEventDispatcher();
    // Only the difference matters, so the test does not depend on how many listeners exist
    // already.
    const size_t listenersBefore = input->getListenerCount();
    input->addEventListenerWithSceneGraphPriority(eng::EventListenerTouchOneByOne::create(), child);
    // Removal gives up the parent's reference, so this extra one keeps the child valid for the
    // checks below. It is given back at the end.
    child->retain();

    QoHelpNodes::removeByTag(parent, 7);  // no such child: nothing happens
    EXPECT_EQ(parent->getChildByTag(42), child);
    QoHelpNodes::removeByTag(parent, 42);
    EXPECT_EQ(parent->getChildByTag(42), nullptr);
    // The child is emptied as well as detached, so somebody who still holds it does not keep the
    // whole subtree alive.
    EXPECT_TRUE(child->getChildren().empty());
    EXPECT_EQ(input->getListenerCount(), listenersBefore);
    QoHelpNodes::removeByTag(nullptr, 42);
    child->release();
}

TEST_F(QoPlatformSceneTest, RemoveCreateAddGraphicReplacesTheTaggedChild) {
    eng::Node* parent = eng::Node::create();
    parent->addChild(eng::Node::create(), 0, 5);
    // The old child is removed before the new picture is loaded, so a missing file leaves the
    // parent with no child under this tag.
    EXPECT_EQ(QoHelpNodes::removeCreateAddGraphic(parent, "no/such/picture.png", 5, 3), nullptr);
    EXPECT_EQ(parent->getChildByTag(5), nullptr);  // the old one is gone even so
}

TEST_F(QoPlatformSceneTest, SystemLabelIsCentredAndLeftAligned) {
    eng::Label* label = QoHelpNodes::createSysLabel("Hello");
    // Stops the test here on failure, as the lines below use the pointer.
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "Hello");
    // The anchor centres the label as a whole on its position, while the alignment below concerns
    // the lines of text inside it.
    EXPECT_EQ(label->getAnchorPoint(), eng::Vec2(0.5f, 0.5f));
    EXPECT_EQ(label->getHorizontalAlignment(), eng::TextHAlignment::LEFT);
    // The expected size is read from the shared device because it depends on the current metrics
    // and is not a constant.
    EXPECT_FLOAT_EQ(label->getSystemFontSize(), QoDevice::shared()->getFontSize());
}

}  // namespace

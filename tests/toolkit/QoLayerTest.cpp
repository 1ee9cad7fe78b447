// The full-screen layer bases: window size on entry, emptied on exit, buttons
// placed by tag, and the game layer's scene.
#include "ToolkitFixture.h"
#include "toolkit/QoGameLayer.h"
#include "toolkit/QoLayer.h"

namespace {

using toolkit_test::ToolkitFixture;
using QoLayerTest = ToolkitFixture;

// Puts a small QoLayer into the scene and moves its buttons by tag. Menu returns the tag as x,
// with y 10 for shown and -100 for hidden, so a position tells which tag was asked for and which
// state was applied. setButtonTags names the children to place before showAllImmediatly moves
// them. The game layer is checked only through the scene it creates.
struct Menu : QoLayer {
    static Menu* create() {
        auto* m = new Menu();
        m->init();
        m->autorelease();
        return m;
    }
    eng::Vec2 positionToShowButton(int tag) override { return {float(tag), 10}; }
    eng::Vec2 positionToHideButton(int tag) override { return {float(tag), -100}; }
};

TEST_F(QoLayerTest, ButtonsGoToTheirShownOrHiddenPlaces) {
    // Comes before the layer enters the scene, because that is when it takes the window's size.
    window(1920, 1080);
    Menu* menu = Menu::create();
    scene->addChild(menu);
    EXPECT_EQ(menu->getContentSize(), QoDevice::shared()->getWinSize());
    eng::Node* a = eng::Node::create();
    menu->addChild(a, 0, 7);
    menu->setButtonTags({7, 8});  // 8 is absent and skipped
    menu->showAllImmediatly(false);
    EXPECT_EQ(a->getPosition(), eng::Vec2(7, -100));
    EXPECT_FALSE(a->isVisible());
    menu->showAllImmediatly(true);
    EXPECT_EQ(a->getPosition(), eng::Vec2(7, 10));
    EXPECT_TRUE(a->isVisible());
    menu->removeFromParent();
    EXPECT_EQ(menu->getChildrenCount(), 0u);
}

TEST_F(QoLayerTest, GameSceneHoldsItsLayerUnderItsTag) {
    eng::Scene* game = QoGameLayer::createScene();
    ASSERT_NE(game, nullptr);
    EXPECT_NE(dynamic_cast<QoGameLayer*>(game->getChildByTag(QoGameLayer::kLayerTag)), nullptr);
}

}  // namespace

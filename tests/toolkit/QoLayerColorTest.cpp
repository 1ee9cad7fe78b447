// The colour layer: sizes, where colour and opacity live, reset and failure.
#include "ToolkitFixture.h"
#include "engine/Log.h"
#include "engine/NineSliceSprite.h"
#include "toolkit/QoLayerColor.h"
#include "toolkit/QoVectorSprite.h"

namespace {

using toolkit_test::ToolkitFixture;
using QoLayerColorTest = ToolkitFixture;

// Builds colour layers and compares the layer node with the sprite inside it: the size goes to
// both, while colour and opacity are set on the sprite alone. Values enter through create,
// resetLayer or a fade, and are read back through getColorSprite. Only the fade needs the scene
// and the clock. Failure is provoked by pointing the file search at folders without the picture,
// and the sprite list is checked by its reference counts.
TEST_F(QoLayerColorTest, SizesAreSetOnlyWhenOneSideIsPositive) {
    struct Case {
        float w, h;
        eng::Size want;
    } cases[] = {{0, 0, {0, 0}}, {0, 50, {0, 50}}, {120, 40, {120, 40}}};
    for (const Case& c : cases) {
        QoLayerColor* layer = QoLayerColor::create({10, 20, 30, 40}, c.w, c.h);
        ASSERT_NE(layer, nullptr);
        eng::Node* sprite = layer->getColorSprite();
        ASSERT_NE(dynamic_cast<eng::NineSliceSprite*>(sprite), nullptr);
        EXPECT_EQ(layer->getContentSize(), c.want) << c.w << "x" << c.h;
        EXPECT_EQ(sprite->getPosition(), eng::Vec2(c.w / 2, c.h / 2));
        // One positive side is enough, and the zero beside it is then applied too, as in 0 by 50.
        // At 0 by 0 no size is set, so nothing is expected of the sprite's own size.
        if (c.want.width > 0 || c.want.height > 0) {
            EXPECT_EQ(sprite->getContentSize(), c.want);
        }
    }
}

TEST_F(QoLayerColorTest, ColourAndOpacityLiveOnTheSpriteNotTheLayer) {
    QoLayerColor* layer = QoLayerColor::create({30, 30, 30, 190}, 10, 10);
    eng::Node* sprite = layer->getColorSprite();
    EXPECT_EQ(sprite->getColor(), eng::Color3B(30, 30, 30));
    EXPECT_EQ(sprite->getOpacity(), 190);
    EXPECT_EQ(sprite->getLocalZOrder(), 1);
    EXPECT_EQ(sprite->getTag(), QoLayerColor::kSpriteTag);
    // Code that asks the layer for its opacity gets 255, not the 190 passed to create.
    EXPECT_EQ(layer->getColor(), eng::Color3B(255, 255, 255));
    EXPECT_EQ(layer->getOpacity(), 255);
}

TEST_F(QoLayerColorTest, ResetWithNoSizeChangesNothingAndOtherwiseResizesAndSetsOpacity) {
    QoLayerColor* layer = QoLayerColor::create({0, 0, 0, 100}, 40, 20);
    layer->resetLayer(0, 0, 7);
    // The call is dropped as a whole: the opacity of 7 is not applied either.
    EXPECT_EQ(layer->getColorSprite()->getOpacity(), 100);
    EXPECT_EQ(layer->getContentSize(), eng::Size(40, 20));

    layer->resetLayer(200, 60, 7);
    EXPECT_EQ(layer->getColorSprite()->getOpacity(), 7);
    EXPECT_EQ(layer->getContentSize(), eng::Size(200, 60));
    EXPECT_EQ(layer->getColorSprite()->getContentSize(), eng::Size(200, 60));
    // The sprite is placed by its centre, so a resize has to move it to half of 200 by 60 as well.
    EXPECT_EQ(layer->getColorSprite()->getPosition(), eng::Vec2(100, 30));
}

TEST_F(QoLayerColorTest, FadeReachesTheClampedOpacityOnTheSprite) {
    QoLayerColor* layer = QoLayerColor::create({0, 0, 0, 0}, 10, 10);
    scene->addChild(layer);
    // 300 is beyond what an opacity can hold and is cut to 255.
    layer->fadeToOpacityWithDuration(300, 0.2f);
    advance(0.1f);
    const int half = layer->getColorSprite()->getOpacity();
    // Halfway through the fade the value should be near 127; the wide band leaves room for the
    // size of the frame steps.
    EXPECT_GT(half, 60);
    EXPECT_LT(half, 200);
    advance(0.15f);
    EXPECT_EQ(layer->getColorSprite()->getOpacity(), 255);
}

TEST_F(QoLayerColorTest, MissingPictureGivesNullAndOneLogLine) {
    eng::FileUtils::getInstance().setSearchPaths({"no-such-folder"});
    eng::FileUtils::getInstance().setAssetRoot("/nonexistent-assets");
    EXPECT_EQ(QoLayerColor::create({1, 2, 3, 4}, 5, 5), nullptr);
    EXPECT_NE(eng::lastLogLine().find("error on layerColor initLayer square9"), std::string::npos);
}

TEST_F(QoLayerColorTest, SpriteListHoldsAReferenceToEverySprite) {
    eng::Sprite* sprite = eng::Sprite::create();
    const unsigned before = sprite->getReferenceCount();
    eng::Vector<eng::Sprite*> list;
    list.pushBack(sprite);
    QoVectorSprite* holder = QoVectorSprite::create(list);
    // Drops the list's own reference, so the one left over the starting count can only be the
    // holder's.
    list.clear();
    EXPECT_EQ(sprite->getReferenceCount(), before + 1);
    ASSERT_EQ(holder->getSprites().size(), 1u);
    EXPECT_EQ(holder->getSprites().at(0), sprite);
}

}  // namespace

// Animate: one frame per delay over the loops, the original frame restored on
// request, and the reverse playing the frames backwards.
#include <vector>

#include <gtest/gtest.h>

#include "RunningScene.h"
#include "engine/Actions.h"
#include "engine/Animate.h"
#include "engine/Animation.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"

using namespace eng;

namespace {

// The sprite starts on frames[0], which animation() leaves out, so shown() giving 0 means the
// original frame is on show and 1 to 3 mean a frame of the animation.
class AnimateTest : public testing_support::RunningScene {
protected:
    void SetUp() override {
        RunningScene::SetUp();
        // Sixteen pixels of four bytes, all opaque white: the tests compare frames by identity
        // through getIndex(), so the picture's content does not matter.
        const std::vector<std::uint8_t> pixels(4 * 4 * 4, 255);
        Texture2D* texture = Texture2D::createWithRGBA(pixels.data(), 4, 4);
        for (int i = 0; i < 4; ++i) {
            SpriteFrame* f = SpriteFrame::create(texture, Rect(float(i), 0, 1, 4), false, Vec2(), Size(1, 4));
            frames.pushBack(f);
        }
        sprite = Sprite::createWithSpriteFrame(frames.at(0));
        scene->addChild(sprite);
    }
    // frames[1..3] animate; frames[0] is the sprite's own.
    Animation* animation(unsigned loops = 1) {
        Vector<SpriteFrame*> list;
        for (int i = 1; i < 4; ++i) list.pushBack(frames.at(i));
        return Animation::create(list, 0.1f, loops);
    }
    long shown() const { return frames.getIndex(sprite->getSpriteFrame()); }

    Vector<SpriteFrame*> frames;
    Sprite* sprite = nullptr;
};

TEST_F(AnimateTest, ShowsOneFramePerDelayAcrossLoops) {
    Animate* animate = Animate::create(animation(2));
    // 3 frames × 0.1 s × 2 loops = 0.6 s.
    EXPECT_FLOAT_EQ(animate->getDuration(), 0.6f);
    sprite->runAction(animate);
    std::vector<long> seen;
    for (int i = 0; i < 6; ++i) {
        advance(0.1f);
        seen.push_back(shown());
    }
    // Frame 1 covers the first 0.1 s, so the first reading, taken at its end, already finds frame
    // 2. At 0.3 s the second loop starts with 1 again, but at 0.6 s there is no loop left and the
    // last frame stays, hence 3 twice.
    EXPECT_EQ(seen, (std::vector<long>{2, 3, 1, 2, 3, 3}));
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0);
}

TEST_F(AnimateTest, RestoresTheOriginalFrameAndReversePlaysBackwards) {
    Animation* a = animation();
    a->setRestoreOriginalFrame(true);
    sprite->runAction(Sequence::create(Animate::create(a), Animate::create(a)->reverse()));
    advance(0.05f);
    EXPECT_EQ(shown(), 1);
    advance(0.3f);  // 0.35 s: the first ended on the original frame, the reverse shows its first (3)
    EXPECT_EQ(shown(), 3);
    advance(0.1f);
    EXPECT_EQ(shown(), 2);
    // 0.65 s is past the 0.6 s that both halves take. Index 0 shows that the reverse also puts
    // back the frame it started from, so reverse() carries the restore setting over.
    advance(0.2f);
    EXPECT_EQ(shown(), 0);
    EXPECT_EQ(Animate::create(nullptr), nullptr);
}

TEST_F(AnimateTest, LeavesANodeThatIsNotASpriteAlone) {
    Node* node = Node::create();
    scene->addChild(node);
    node->runAction(Animate::create(animation()));
    // Longer than the animation's 0.3 s, so the action has to run out normally on a node that has
    // no frame to change.
    advance(0.5f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);
}

}  // namespace

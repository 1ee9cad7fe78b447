// The play screens' first pictures: the sheets decoded once and kept, and what
// the home screen preloads reaching the next screen without a decode.
#include <gtest/gtest.h>

#include "ScreenFixture.h"
#include "engine/Director.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "engine/WorkerThread.h"
#include "platform/QoNotification.h"
#include "play/PlayPictures.h"
#include "play/VoView.h"

namespace {

using play_test::ScreenFixture;

class PlayPicturesTest : public ScreenFixture {
protected:
    static std::uint64_t loads() { return eng::TextureCache::getInstance()->getLoadCount(); }
    /// What building a screen asks for first: the sheets' frames and the background.
    static void takeFirstPictures() {
        PlayPictures::addFrames();
        EXPECT_NE(eng::SpriteFrameCache::getInstance()->getSpriteFrameByName("a.png"), nullptr);
        EXPECT_NE(eng::Sprite::create(PlayPictures::kBackground), nullptr);
    }
};

// Back home from a crossword: the home screen preloads (at the child's first touch), then
// the scene lands and the purges run; the next screen decodes none of its first pictures.
TEST_F(PlayPicturesTest, AfterAScreenChangeTheNextScreenDecodesNoneOfItsFirstPictures) {
    ASSERT_NE(show(VoView::create()), nullptr);
    // As the home screen takes over: the model and the notifications drop the view.
    VoModel::shared()->addModelListener(nullptr);
    QoNotification::shared()->setNotificationListener(nullptr, "PlayPicturesTest");
    director()->replaceScene(eng::Scene::create());
    PlayPictures::preload();
    director()->tick(1.f / 60);
    director()->purgeCachedData();  // frames and every texture nothing holds go
    ASSERT_TRUE(eng::WorkerThread::waitUntilAllIdle(60, "PlayPicturesTest"));
    const std::uint64_t before = loads();
    takeFirstPictures();
    EXPECT_EQ(loads(), before);
    EXPECT_NE(show(VoView::create()), nullptr);
}

TEST_F(PlayPicturesTest, PicturesPreloadedOnAWorkerReachTheScreenWithoutADecodeOnTheMainThread) {
    PlayPictures::preload();
    ASSERT_TRUE(eng::WorkerThread::waitUntilAllIdle(60, "PlayPicturesTest"));
    const std::uint64_t before = loads();
    takeFirstPictures();
    EXPECT_EQ(loads(), before);
}

// Without a preload the screen still gets its pictures; the sheets are decoded once.
TEST_F(PlayPicturesTest, WithoutAPreloadTheSheetsAreDecodedOnceAndKept) {
    PlayPictures::addFrames();
    director()->purgeCachedData();
    const std::uint64_t before = loads();
    PlayPictures::addFrames();
    EXPECT_EQ(loads(), before);
    EXPECT_NE(eng::SpriteFrameCache::getInstance()->getSpriteFrameByName("a.png"), nullptr);
}

}  // namespace

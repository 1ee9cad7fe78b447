// The play screens' sheets: decoded once, ahead of the first screen when
// preloaded, and still there for the next screen after a screen change's purge.
#include <gtest/gtest.h>

#include "ScreenFixture.h"
#include "engine/Director.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "engine/WorkerThread.h"
#include "play/PlaySheets.h"
#include "play/VoView.h"

namespace {

using play_test::ScreenFixture;

class PlaySheetsTest : public ScreenFixture {
protected:
    static std::uint64_t loads() { return eng::TextureCache::getInstance()->getLoadCount(); }
    static bool hasLetterFrames() { return eng::SpriteFrameCache::getInstance()->getSpriteFrameByName("a.png"); }
};

TEST_F(PlaySheetsTest, ASecondScreenAfterTheScreenChangePurgeDecodesNoSheetAgain) {
    ASSERT_NE(show(VoView::create()), nullptr);
    director()->replaceScene(eng::Scene::create());
    director()->tick(1.f / 60);
    director()->purgeCachedData();  // frames and every texture nothing shows go
    for (const char* sheet : {"letters-cursive.plist", "letters-script.plist", "wait-spritesheet.plist",
                              "letterSuccess_sheet.plist"})
        EXPECT_NE(eng::TextureCache::getInstance()->getTextureForKey(eng::SpriteFrameCache::picturePathOf(sheet)),
                  nullptr)
            << sheet;
    const std::uint64_t before = loads();
    PlaySheets::addFrames();
    EXPECT_EQ(loads(), before);
    EXPECT_TRUE(hasLetterFrames());
    EXPECT_NE(show(VoView::create()), nullptr);
}

TEST_F(PlaySheetsTest, PreloadedSheetsReachTheScreenWithoutADecodeOnTheMainThread) {
    PlaySheets::preload();
    ASSERT_TRUE(eng::WorkerThread::waitUntilAllIdle(60, "PlaySheetsTest"));
    const std::uint64_t before = loads();
    PlaySheets::addFrames();
    EXPECT_EQ(loads(), before);
    EXPECT_TRUE(hasLetterFrames());
}

}  // namespace

// Shared set-up for play-screen tests: a director on a fixed clock with a
// running scene, the generated asset tree on the search paths of the "sd"
// class and the play atlases in the frame cache. Everything is reset after
// each test so no node outlives it.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/SpriteFrameCache.h"
#include "platform/QoSearchPaths.h"

namespace play_test {

class PlayFixture : public ::testing::Test {
protected:
    void SetUp() override {
        const char* assets = std::getenv("TAMSEL_ASSETS");
        ASSERT_NE(assets, nullptr) << "TAMSEL_ASSETS must name the generated asset tree";
        eng::FileUtils& files = eng::FileUtils::getInstance();
        files.setAssetRoot(assets);
        QoSearchPaths::load("sd");
        director()->reset();
        director()->setFixedClock(true);
        eng::SpriteFrameCache* cache = eng::SpriteFrameCache::getInstance();
        for (const char* sheet : {"letters-cursive.plist", "letters-script.plist", "wait-spritesheet.plist",
                                  "letterSuccess_sheet.plist"})
            ASSERT_TRUE(cache->addSpriteFramesWithFile(sheet)) << sheet;
        scene = eng::Scene::create();
        director()->runWithScene(scene);
    }
    void TearDown() override {
        director()->reset();
        eng::SpriteFrameCache::getInstance()->removeSpriteFrames();
        eng::AutoreleasePool::main().drain();
    }
    static eng::Director* director() { return eng::Director::getInstance(); }
    /// Runs frames of dt seconds.
    static void advance(float seconds, float dt = 1.f / 60) {
        for (float t = 0; t < seconds - 1e-4f; t += dt) director()->tick(dt);
    }

    eng::Scene* scene = nullptr;
};

}  // namespace play_test

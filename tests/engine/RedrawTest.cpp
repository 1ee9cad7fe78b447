// Frames redrawn only where they changed: every kind of change gives exactly
// the pixels of a whole frame, a small change redraws a small area, and a frame
// with nothing new redraws nothing.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "TempDir.h"
#include "engine/ActionManager.h"
#include "engine/Actions.h"
#include "engine/Application.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/NineSliceSprite.h"
#include "engine/ParticleSystem.h"
#include "engine/Random.h"
#include "engine/Renderer.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"
#include "engine/ui/ScrollView.h"
#include "scene/SceneFixture.h"

using namespace eng;

namespace {

// Each test first assigns builder.build, then calls start(), then steps the app. start() selects
// Checked drawing, and the tests read its verdict from getFramesThatDiffered(), which must stay 0.
class RedrawTest : public scene_test::SceneFixture {
protected:
    // The app goes down before the texture cache is emptied, and the base fixture comes last.
    // Without the emptying, pictures of one test would stay cached for the next.
    void TearDown() override {
        app.tearDown();
        TextureCache::getInstance()->removeAllTextures();
        SceneFixture::TearDown();
    }
    std::string picture(const char* name, SDL_Color left, SDL_Color right, int w, int h) {
        const std::string path = dir.path() + name;
        EXPECT_TRUE(scene_test::writePng(path, w, h, left, right));
        return path;
    }
    /// A w × h PNG of 3 × 3 pixel cells, each its own colour: any texel picked wrongly shows.
    std::string cells(const char* name, int w, int h) {
        const std::string path = dir.path() + name;
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // Rows are pitch bytes apart, which may be more than four bytes times the width.
                // RGBA32 fixes the byte order as red, green, blue, alpha on any machine.
                auto* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
                p[0] = static_cast<Uint8>(x / 3 * 37);
                p[1] = static_cast<Uint8>(y / 3 * 53);
                p[2] = static_cast<Uint8>((x / 3 + y / 3) * 91);
                // Every fourth diagonal of cells is translucent: the cell at column 2, row 2 has
                // the sum 4 and gets alpha 140. Pixels drawn twice, or over the wrong background,
                // therefore come out in another colour.
                p[3] = (x / 3 + y / 3) % 4 == 0 ? 140 : 255;
            }
        EXPECT_EQ(IMG_SavePNG(s, path.c_str()), 0);
        SDL_FreeSurface(s);
        return path;
    }
    /// A w × h PNG of 3 × 3 cells, opaque inside a clear rim `rim` texels wide whose
    /// corners are cut off further: an opaque middle, as a button's picture has.
    std::string framed(const char* name, int w, int h, int rim) {
        const std::string path = dir.path() + name;
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                auto* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
                // edge is the distance to the nearest side, corner the sum of the distances to the
                // nearest vertical and horizontal sides. With a rim of 3, texel (3, 3) clears the
                // rim but has the corner sum 6, under 9, and is transparent; texel (4, 5) reaches
                // 9 and is opaque.
                const int edge = std::min(std::min(x, w - 1 - x), std::min(y, h - 1 - y));
                const int corner = std::min(x, w - 1 - x) + std::min(y, h - 1 - y);
                p[0] = static_cast<Uint8>(x / 3 * 37);
                p[1] = static_cast<Uint8>(y / 3 * 53);
                p[2] = 90;
                p[3] = edge < rim || corner < 3 * rim ? 0 : 255;
            }
        EXPECT_EQ(IMG_SavePNG(s, path.c_str()), 0);
        SDL_FreeSurface(s);
        return path;
    }
    void start() {
        Application::Config config;
        config.headless = true;
        ASSERT_TRUE(app.setUp(&builder, config));
        renderer()->setFrameDrawing(Renderer::FrameDrawing::Checked);
    }
    // Static, so that a lambda which captures nothing, such as drawn below, can call it too.
    static Renderer* renderer() { return Director::getInstance()->getRenderer(); }

    testing_support::TempDir dir;
    Application app;
    scene_test::SceneBuilder builder;
};

// One scene holds every kind of piece the test knows, each changing on its own rhythm, so damaged
// areas of different pieces meet and overlap. No single area is measured here; the test asks only
// that no frame differs.
TEST_F(RedrawTest, EveryKindOfChangeGivesThePixelsOfAWholeFrame) {
    const std::string halves = picture("halves.png", {255, 0, 0, 255}, {0, 0, 255, 160}, 40, 30);
    const std::string sky = cells("sky.png", 64, 48);
    const std::string box = cells("box.png", 30, 30);
    int frame = 0;
    builder.build = [&] {
        Scene* scene = Scene::create();
        scene->addChild(LayerColor::create(Color4B(0, 0, 80, 255)));
        // Scaled, tinted and hanging off the frame's edge: cut by every damaged area.
        Sprite* backdrop = Sprite::create(sky);
        // The two scales are uneven and fractional, so texel edges fall between pixels. The
        // picture becomes 876.8 wide and, centred on 430, starts at -8.4, outside the frame.
        backdrop->setScaleX(13.7f);
        backdrop->setScaleY(11.3f);
        backdrop->setPosition(430, 400);
        backdrop->setColor(Color3B(240, 220, 255));
        scene->addChild(backdrop);
        Sprite* mover = Sprite::create(halves);
        mover->setPosition(100, 300);
        // The two moves cancel out, so the path repeats without drifting away. The fractional
        // distances put the sprite between pixels most of the time.
        mover->runAction(RepeatForever::create(Sequence::create(MoveBy::create(0.7f, Vec2(613.3f, 41.7f)),
                                                                MoveBy::create(0.7f, Vec2(-613.3f, -41.7f)))));
        scene->addChild(mover, 2);
        Sprite* turner = Sprite::create(halves);
        turner->setScale(2.5f);
        turner->setPosition(300, 500);
        // The turning changes the sprite's bounding box from frame to frame, so the area to redraw
        // has to cover both the old box and the new.
        turner->runAction(RepeatForever::create(RotateBy::create(1.3f, 360)));
        scene->addChild(turner, 1);
        Sprite* mirrored = Sprite::create(box);
        mirrored->setFlippedX(true);
        mirrored->setScale(3.7f);
        mirrored->setPosition(320, 470);  // under the turning one
        mirrored->runAction(RepeatForever::create(Sequence::create(FadeTo::create(0.4f, 40), FadeTo::create(0.4f, 255))));
        scene->addChild(mirrored);
        Sprite* stillMirror = Sprite::create(box);  // drawn by SDL, which a clip cuts differently
        stillMirror->setFlippedY(true);
        stillMirror->setScale(6.3f);
        stillMirror->setPosition(420, 330);
        scene->addChild(stillMirror);
        NineSliceSprite* panel = NineSliceSprite::create(box);
        panel->setPosition(700, 200);
        panel->setContentSize(Size(200, 60));
        scene->addChild(panel);
        // The label lies on the panel, so new text must also bring back the panel under the old
        // digits, and a resized panel must redraw the label above it.
        Label* counter = Label::createWithSystemFont("0", "", 30);
        counter->setPosition(710, 205);
        scene->addChild(counter);
        // A fixed seed gives the same sparks on each run, so a frame that differs can be
        // reproduced.
        setRandomSeed(5);
        ValueMap sparks{{"maxParticles", Value(40)}, {"particleLifespan", Value(0.6)}, {"startParticleSize", Value(14.0)},
                        {"finishParticleSize", Value(4.0)}, {"speed", Value(120.0)}, {"angleVariance", Value(180.0)},
                        {"startColorRed", Value(1.0)}, {"startColorGreen", Value(0.8)}, {"startColorBlue", Value(0.2)},
                        {"startColorAlpha", Value(1.0)}, {"finishColorAlpha", Value(0.2)},
                        {"blendFuncSource", Value(770)}, {"blendFuncDestination", Value(1)},
                        {"sourcePositionx", Value(820.0)}, {"sourcePositiony", Value(560.0)},
                        {"textureFileName", Value(box)}};
        scene->addChild(ParticleSystem::createWithDictionary(sparks, ""), 3);
        ui::ScrollView* list = ui::ScrollView::create();
        list->setContentSize(Size(160, 200));
        list->setPosition(60, 40);
        // The nine rows stand 100 apart and fill 900 pixels of height, of which the view shows
        // 200. Rows are cut at the view's edge, and a redraw must not spill past it.
        list->setInnerContainerSize(Size(160, 900));
        for (int i = 0; i < 9; ++i) {
            LayerColor* row = LayerColor::create(Color4B(40 * i % 255, 200, 90, 255), 150, 90);
            row->setPosition(5, static_cast<float>(i * 100));
            list->addChild(row);
        }
        scene->addChild(list);
        // front and back overlap around (560, 620). Moving back from order 0 to 2 and down again
        // changes neither position nor size, only which of the two is on top.
        Sprite* front = Sprite::create(halves);
        front->setPosition(560, 620);
        scene->addChild(front, 1);
        Sprite* back = Sprite::create(box);
        back->setScale(2.2f);
        back->setPosition(575, 630);
        scene->addChild(back, 0);
        // The changes no action makes: text, size, order, visibility, scrolling, children.
        scene->schedule(
            [=, &frame](float) {
                // The node pointers are copied, since the locals of build are gone when this runs;
                // frame is a reference to the test's own counter. The differing periods make the
                // changes coincide in varying pairs: frame 35 has new text and a scroll, frame 55
                // a scroll and a resize.
                ++frame;
                if (frame % 7 == 0) counter->setString(std::to_string(frame));
                // The width shrinks as well as grows: 244 at frame 44, then 205 at frame 55. When
                // it shrinks, the strip the panel gives up must be redrawn from what lies beneath.
                if (frame % 11 == 0) panel->setContentSize(Size(200.f + static_cast<float>(frame % 50), 60));
                if (frame % 13 == 0) scene->reorderChild(back, frame % 26 == 0 ? 0 : 2);
                if (frame % 17 == 0) mover->setVisible(!mover->isVisible());
                // The position wraps round, from 90 percent at frame 30 to 5 percent at frame 35,
                // so the list jumps back as well as on.
                if (frame % 5 == 0) list->jumpToPercentVertical(static_cast<float>(frame * 3 % 100));
                if (frame % 19 == 0) {
                    // A piece that appears and removes itself after 0.2 seconds: its place must be
                    // redrawn although the node is no longer in the scene.
                    Sprite* extra = Sprite::create(halves);
                    extra->setPosition(static_cast<float>(frame * 7 % 900), 120);
                    extra->runAction(Sequence::create(DelayTime::create(0.2f), RemoveSelf::create()));
                    scene->addChild(extra, 4);
                }
            },
            0, "changes");
        Director::getInstance()->runWithScene(scene);
    };
    start();
    for (int i = 0; i < 150; ++i) ASSERT_TRUE(app.step());
    EXPECT_EQ(renderer()->getFramesThatDiffered(), 0u);
    // Shows that the scheduled changes really ran; a scene in which nothing changed would also
    // have no differing frames.
    EXPECT_GT(frame, 140);
}

TEST_F(RedrawTest, ASmallChangeRedrawsASmallAreaAndNoChangeNothing) {
    const std::string halves = picture("halves.png", {255, 0, 0, 255}, {0, 0, 255, 255}, 40, 30);
    const std::string pattern = cells("cells.png", 40, 30);
    // Kept outside build because the test moves these two between steps. The scene holds the
    // nodes, so the pointers are good only while it runs.
    Sprite *mover = nullptr, *spinner = nullptr;
    builder.build = [&] {
        Scene* scene = Scene::create();
        scene->addChild(LayerColor::create(Color4B(0, 0, 80, 255)));
        Sprite* backdrop = Sprite::create(pattern);
        // 40 by 30 texels at scale 30 make 1200 by 900 pixels, enough to cover the whole 1024 by
        // 768 frame. A redraw anywhere thus includes a piece of this sprite.
        backdrop->setScale(30);
        backdrop->setPosition(512, 384);
        scene->addChild(backdrop);
        Sprite* mirror = Sprite::create(pattern);  // SDL draws mirrored pieces, and cuts them its own way
        mirror->setFlippedX(true);
        mirror->setScale(7.3f);
        mirror->setPosition(700, 500);
        scene->addChild(mirror);
        spinner = Sprite::create(halves);
        spinner->setPosition(700, 500);
        scene->addChild(spinner);
        mover = Sprite::create(halves);
        mover->setPosition(200, 200);
        scene->addChild(mover);
        Director::getInstance()->runWithScene(scene);
    };
    start();
    ASSERT_TRUE(app.step());
    const Rect first = renderer()->getLastDrawnPixels();
    EXPECT_EQ(first.size.width * first.size.height, 1024.f * 768.f) << "the first frame is drawn whole";

    mover->setPosition(230, 210);
    ASSERT_TRUE(app.step());
    const Rect moved = renderer()->getLastDrawnPixels();
    // The old place (180..220 by 185..215, rows down from 768) and the new one, and a pixel around.
    EXPECT_LE(moved.getMinX(), 180);
    EXPECT_GE(moved.getMaxX(), 250);
    EXPECT_LE(moved.getMinY(), 768 - 225);
    EXPECT_GE(moved.getMaxY(), 768 - 185);
    // The old and new places together span 70 by 40 pixels, or 72 by 42 with the pixel around.
    // That is 3,024 against the limit of 6,000, while a whole frame has 786,432.
    EXPECT_LT(moved.size.width * moved.size.height, 100.f * 60.f);

    spinner->runAction(RepeatForever::create(RotateBy::create(2, 360)));
    for (int i = 0; i < 30; ++i) ASSERT_TRUE(app.step());
    // With the actions gone nothing moves any more. The step that follows takes in whatever the
    // last turn left to redraw, so that the frame after it has no reason to draw.
    Director::getInstance()->getActionManager()->removeAllActions();
    ASSERT_TRUE(app.step());
    Director::getInstance()->drawScene();  // a frame asked for with nothing new in it
    EXPECT_EQ(renderer()->getLastDrawnPixels().size.width * renderer()->getLastDrawnPixels().size.height, 0.f);
    EXPECT_EQ(renderer()->getFramesThatDiffered(), 0u);
}

// A particle's pixels are decided by where it lands in whole pixels: a drift under
// half a pixel changes none, a drift past one redraws its old and new places only,
// and half under an opaque piece drawn after it, only the half that shows.
TEST_F(RedrawTest, AParticleDriftingByLessThanAPixelRedrawsNothing) {
    const std::string bubble = cells("bubble.png", 32, 32);
    const std::string opaque = picture("opaque.png", {255, 0, 0, 255}, {0, 0, 255, 255}, 200, 100);
    ParticleSystem* still = nullptr;
    builder.build = [&] {
        Scene* scene = Scene::create();
        scene->addChild(LayerColor::create(Color4B(0, 0, 80, 255)));
        // Speed 0, equal start and finish values and a life of 1000 seconds keep the particle from
        // changing by itself, so each redrawn pixel below comes from setPosition().
        ValueMap one{{"maxParticles", Value(1)}, {"particleLifespan", Value(1000.0)}, {"startParticleSize", Value(30.0)},
                     {"finishParticleSize", Value(30.0)}, {"speed", Value(0.0)}, {"startColorRed", Value(1.0)},
                     {"startColorGreen", Value(1.0)}, {"startColorBlue", Value(1.0)}, {"startColorAlpha", Value(0.6)},
                     {"finishColorRed", Value(1.0)}, {"finishColorGreen", Value(1.0)}, {"finishColorBlue", Value(1.0)},
                     {"finishColorAlpha", Value(0.6)}, {"blendFuncSource", Value(770)}, {"blendFuncDestination", Value(771)},
                     {"sourcePositionx", Value(0.0)}, {"sourcePositiony", Value(0.0)}, {"textureFileName", Value(bubble)}};
        still = ParticleSystem::createWithDictionary(one, "");
        // Grouped makes the particle already out follow its system, which lets the test place it
        // exactly.
        still->setPositionType(ParticleSystem::PositionType::Grouped);
        still->setEmissionRate(1000);  // out at once
        still->setPosition(200.1f, 600.1f);
        scene->addChild(still);
        Sprite* button = Sprite::create(opaque);  // pixels 400..600 across, 418..518 down
        button->setPosition(500, 300);
        scene->addChild(button);
        Director::getInstance()->runWithScene(scene);
    };
    start();
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(app.step());
    auto drawn = [] {
        const Rect r = renderer()->getLastDrawnPixels();
        return r.size.width * r.size.height;
    };
    // The left edge goes from 185.1 to 185.3, which is pixel 185 both times, and the vertical
    // edges stay on their pixels too.
    still->setPosition(200.3f, 600.3f);
    ASSERT_TRUE(app.step());
    EXPECT_EQ(drawn(), 0.f);
    still->setPosition(203.3f, 600.3f);
    ASSERT_TRUE(app.step());
    // The particle covered pixels 185 to 215 and now covers 188 to 218, so both places together
    // are 33 wide and still 30 high.
    EXPECT_EQ(drawn(), 33.f * 30.f) << "its 30 × 30 pixels, before and after a move of 3";
    // This step takes in the long jump to the button's right edge, so the next one measures only
    // the move of 3.
    still->setPosition(600.1f, 300.1f);
    ASSERT_TRUE(app.step());
    still->setPosition(600.1f, 303.1f);
    ASSERT_TRUE(app.step());
    // The particle spans 585 to 615 across and the button hides all up to 600, which leaves 15.
    // Upwards it moved by 3, so the two places are 33 high together.
    EXPECT_EQ(drawn(), 15.f * 33.f) << "the half right of the button, before and after a move of 3";
    EXPECT_EQ(renderer()->getFramesThatDiffered(), 0u);
}

// The glow changes nearly every frame while the board under it seldom does, so the pixels below it
// are worth keeping. The scheduled changes strike above the glow, beside it and under it, and only
// those under it make the kept pixels out of date.
TEST_F(RedrawTest, AGlowOverAStillBoardKeepsItsPixelsRightWhateverChangesAroundIt) {
    const std::string pattern = cells("cells.png", 40, 30);
    const std::string halves = picture("halves.png", {255, 0, 0, 255}, {0, 0, 255, 160}, 40, 30);
    int frame = 0;
    builder.build = [&] {
        Scene* scene = Scene::create();
        scene->addChild(LayerColor::create(Color4B(0, 0, 80, 255)));
        Sprite* backdrop = Sprite::create(pattern);
        backdrop->setScale(27.3f);
        backdrop->setPosition(512, 384);
        scene->addChild(backdrop);
        Sprite* mirror = Sprite::create(pattern);  // SDL's, under the glow's edge
        mirror->setFlippedX(true);
        // Scaled, the mirror spans 268 to 392 across and the glow 318 to 482, so the glow's left
        // edge runs through the mirror.
        mirror->setScale(3.1f);
        mirror->setPosition(330, 400);
        scene->addChild(mirror);
        Sprite* cell = Sprite::create(halves);
        cell->setScale(3.3f);
        cell->setPosition(400, 400);
        scene->addChild(cell);
        // Breathes in and out over the cell, to nothing and back.
        Sprite* glow = Sprite::create(pattern);
        glow->setScale(4.1f);
        glow->setPosition(400, 400);
        glow->setOpacity(0);
        // One round lasts 0.7 seconds, the last 0.1 of it at opacity 0. The glow thus vanishes
        // completely and returns, which must leave no trace on the board.
        glow->runAction(RepeatForever::create(Sequence::create(FadeTo::create(0.3f, 150), FadeTo::create(0.3f, 0),
                                                               DelayTime::create(0.1f))));
        scene->addChild(glow, 1);
        Sprite* above = Sprite::create(halves);  // over the glow, and sometimes moved
        above->setPosition(420, 410);
        scene->addChild(above, 2);
        Sprite* elsewhere = Sprite::create(halves);
        elsewhere->setPosition(800, 200);
        scene->addChild(elsewhere, 2);
        scene->schedule(
            [=, &frame](float) {
                ++frame;
                // This piece is drawn after the glow and stays over it, at 443 in frame 23 and 426
                // in frame 46. Its moves uncover glow and board together.
                if (frame % 23 == 0) above->setPosition(420.f + static_cast<float>(frame % 40), 410);
                // From 600 on, the sprite never reaches the glow, which ends at 482: a change in
                // the same frame that does not concern the kept pixels.
                if (frame % 29 == 0) elsewhere->setPosition(static_cast<float>(600 + frame % 300), 200);
                // Changes under the glow: the kept pixels are no longer the board's.
                if (frame % 37 == 0) cell->setColor(frame % 74 == 0 ? Color3B::WHITE : Color3B(120, 250, 90));
                // Fading the backdrop changes the whole frame, hiding the mirror only a part under
                // the glow's edge. Each happens once, so a stale copy would go on showing in the
                // frames after it.
                if (frame == 61) backdrop->setOpacity(200);
                if (frame == 97) mirror->setVisible(false);
            },
            0, "changes");
        Director::getInstance()->runWithScene(scene);
    };
    start();
    for (int i = 0; i < 160; ++i) ASSERT_TRUE(app.step());
    EXPECT_EQ(renderer()->getFramesThatDiffered(), 0u);
    EXPECT_GT(frame, 150);
}

// Bubbles drifting for good over a still screen: the screen under them is kept
// whole once they have drifted a while, and must stay right whatever changes
// under them, among them or above them.
TEST_F(RedrawTest, BubblesDriftingOverAStillScreenKeepItsPixelsRightWhateverChanges) {
    const std::string pattern = cells("cells.png", 40, 30);
    const std::string bubble = cells("bubble.png", 32, 32);
    const std::string halves = picture("halves.png", {255, 0, 0, 255}, {0, 0, 255, 160}, 40, 30);
    int frame = 0;
    builder.build = [&] {
        Scene* scene = Scene::create();
        scene->addChild(LayerColor::create(Color4B(0, 0, 80, 255)));
        Sprite* backdrop = Sprite::create(pattern);
        backdrop->setScale(27.3f);
        backdrop->setPosition(512, 384);
        scene->addChild(backdrop);
        Sprite* mirror = Sprite::create(pattern);  // SDL's, among the bubbles
        mirror->setFlippedX(true);
        mirror->setScale(3.1f);
        mirror->setPosition(330, 400);
        scene->addChild(mirror);
        // Set before the system is created, so births, sizes and turns are the same on each run.
        setRandomSeed(8);
        // Slow, growing, fading bubbles over the whole screen; some of them turning.
        ValueMap drift{{"maxParticles", Value(30)}, {"particleLifespan", Value(1.5)}, {"particleLifespanVariance", Value(0.5)},
                       {"startParticleSize", Value(30.0)}, {"startParticleSizeVariance", Value(15.0)},
                       {"finishParticleSize", Value(50.0)}, {"speed", Value(30.0)}, {"angle", Value(90.0)},
                       {"angleVariance", Value(20.0)}, {"rotationEndVariance", Value(40.0)},
                       {"startColorRed", Value(1.0)}, {"startColorGreen", Value(1.0)}, {"startColorBlue", Value(1.0)},
                       {"startColorAlpha", Value(0.6)}, {"finishColorAlpha", Value(0.0)},
                       {"blendFuncSource", Value(770)}, {"blendFuncDestination", Value(771)},
                       {"sourcePositionx", Value(512.0)}, {"sourcePositiony", Value(384.0)},
                       {"sourcePositionVariancex", Value(512.0)}, {"sourcePositionVariancey", Value(384.0)},
                       {"textureFileName", Value(bubble)}};
        // Order 1 puts the bubbles above the backdrop and mirror, which can be kept as one still
        // picture, and below the sprite of order 2, which has to be drawn over them again.
        ParticleSystem* bubbles = ParticleSystem::createWithDictionary(drift, "");
        scene->addChild(bubbles, 1);
        Sprite* above = Sprite::create(halves);
        above->setScale(4.2f);
        above->setPosition(600, 380);
        scene->addChild(above, 2);
        scene->schedule(
            [=, &frame](float) {
                ++frame;
                // The upper piece goes to 623 at frame 23 and back to 609 at frame 69. It hides
                // some bubbles and uncovers others without altering the screen beneath them.
                if (frame % 23 == 0) above->setPosition(600.f + static_cast<float>(frame % 60), 380);
                // Changes under the bubbles: the kept screen is no longer theirs.
                if (frame == 70) backdrop->setOpacity(200);
                // The single changes at frames 70, 130 and 170 lie at least 40 frames apart, which
                // gives the bubbles time to drift over an unchanged screen again before the next
                // one.
                if (frame == 130) mirror->setVisible(false);
                // Tints the bubbles themselves while the screen under them stays as it was, so
                // only the particles have to look different.
                if (frame == 170) bubbles->setColor(Color3B(200, 255, 120));
            },
            0, "changes");
        Director::getInstance()->runWithScene(scene);
    };
    start();
    for (int i = 0; i < 230; ++i) ASSERT_TRUE(app.step());
    EXPECT_EQ(renderer()->getFramesThatDiffered(), 0u);
    EXPECT_GT(frame, 220);
}

// Bubbles drifting in and out from under opaque pieces, some of which move or fade.
TEST_F(RedrawTest, BubblesUnderOpaquePiecesKeepThePixelsOfAWholeFrame) {
    // Only the opaque middle may hide a bubble. Through the clear rim and the cut corners it still
    // shows, so treating the sprite's whole box as cover would lose pixels there.
    const std::string button = framed("button.png", 60, 40, 3);
    const std::string bubble = cells("bubble.png", 32, 32);
    int frame = 0;
    builder.build = [&] {
        Scene* scene = Scene::create();
        scene->addChild(LayerColor::create(Color4B(0, 0, 80, 255)));
        setRandomSeed(5);
        ValueMap drift{{"maxParticles", Value(40)}, {"particleLifespan", Value(1.5)}, {"particleLifespanVariance", Value(0.5)},
                       {"startParticleSize", Value(20.0)}, {"startParticleSizeVariance", Value(15.0)},
                       {"finishParticleSize", Value(40.0)}, {"speed", Value(40.0)}, {"angle", Value(90.0)},
                       {"angleVariance", Value(40.0)}, {"rotationEndVariance", Value(40.0)},
                       {"startColorRed", Value(1.0)}, {"startColorGreen", Value(1.0)}, {"startColorBlue", Value(1.0)},
                       {"startColorAlpha", Value(0.6)}, {"finishColorAlpha", Value(0.0)},
                       {"blendFuncSource", Value(770)}, {"blendFuncDestination", Value(771)},
                       {"sourcePositionx", Value(512.0)}, {"sourcePositiony", Value(384.0)},
                       {"sourcePositionVariancex", Value(400.0)}, {"sourcePositionVariancey", Value(300.0)},
                       {"textureFileName", Value(bubble)}};
        scene->addChild(ParticleSystem::createWithDictionary(drift, ""));
        Sprite* plain = Sprite::create(button);  // copied texel for texel
        plain->setPosition(300, 400);
        scene->addChild(plain);
        Sprite* big = Sprite::create(button);
        big->setScale(5.3f);
        big->setPosition(600, 380);
        scene->addChild(big);
        Sprite* odd = Sprite::create(button);  // shrunk, and stretched unevenly
        // Scaled like this, the rim of 3 texels is 2.1 pixels wide at the sides and 8.7 at top and
        // bottom. The covered area then ends inside a pixel, and such a pixel must not count as
        // hidden.
        odd->setScaleX(0.7f);
        odd->setScaleY(2.9f);
        odd->setPosition(850, 300);
        scene->addChild(odd);
        scene->schedule(
            [=, &frame](float) {
                ++frame;
                // Each move uncovers a strip on one side, where bubbles left undrawn so far must
                // appear, and covers one on the other.
                if (frame % 23 == 0) big->setPosition(600.f + static_cast<float>(frame % 50), 380);
                // From frame 60 to 89 the button is translucent and bubbles show through its
                // middle. At 90 it is opaque again, so whether a piece hides what is below must be
                // judged afresh when its opacity changes.
                if (frame == 60) plain->setOpacity(120);
                if (frame == 90) plain->setOpacity(255);
                // Once hidden, the sprite covers nothing, and the bubbles behind it must be drawn
                // in full.
                if (frame == 120) odd->setVisible(false);
            },
            0, "changes");
        Director::getInstance()->runWithScene(scene);
    };
    start();
    for (int i = 0; i < 200; ++i) ASSERT_TRUE(app.step());
    EXPECT_EQ(renderer()->getFramesThatDiffered(), 0u);
    // Confirms that the frame count got past 120, so the move, fade and hide steps above all took
    // part.
    EXPECT_GT(frame, 190);
}

}  // namespace

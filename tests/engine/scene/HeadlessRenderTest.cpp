// Headless drawing end to end: a small scene drawn by the software renderer
// into a 1024 × 768 surface, written with renderToPNG and checked pixel by pixel.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "SceneFixture.h"
#include "TempDir.h"
#include "engine/Application.h"
#include "engine/LayerColor.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/NineSliceSprite.h"
#include "engine/ParticleSystem.h"
#include "engine/Renderer.h"
#include "engine/ScissorNode.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/TextureCache.h"
#include "engine/ui/Button.h"

using namespace eng;
using scene_test::SceneFixture;

namespace {

// Draws whole scenes with a headless Application and compares single pixels of the saved picture
// with the colours expected there. Each test first fills delegate.build, which app.setUp runs at
// launch to make and start the scene. renderAndLoad then steps one frame, writes it as a PNG and
// loads it into shot, which at and expectColor read, so neither may be used before it. The build
// lambdas capture locals of the test by reference and store pointers that are read after the
// frame.
class HeadlessRenderTest : public SceneFixture {
protected:
    // The base class goes last because it resets the director and drains the autorelease pool. The
    // fixture's members still exist here, since GoogleTest calls TearDown before the destructor.
    void TearDown() override {
        app.tearDown();
        TextureCache::getInstance()->removeAllTextures();
        SceneFixture::TearDown();
    }
    /// Draws one frame and reads the PNG back; pixel (x, y) in design units (y up).
    void renderAndLoad() {
        ASSERT_TRUE(app.step());
        // The name is joined without a separator, so dir.path() has to end in one for the file to
        // land inside the directory.
        std::string png = dir.path() + "frame.png";
        ASSERT_TRUE(app.renderToPNG(png));
        SDL_Surface* loaded = IMG_Load(png.c_str());
        ASSERT_NE(loaded, nullptr);
        // RGBA32 puts the bytes in the order red, green, blue, alpha in memory on either
        // endianness. That lets at index bytes 0 to 3 whatever format the PNG was loaded in.
        shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        ASSERT_NE(shot, nullptr);
        // The tests use design units as pixel positions one to one, and at flips rows with a fixed
        // 767, so any other size would make the probes read the wrong places.
        ASSERT_EQ(shot->w, 1024);
        ASSERT_EQ(shot->h, 768);
    }
    // Rows are stored from the top down, so y = 0 reads row 767 and y = 767 reads row 0. The row
    // step is the pitch because a surface may pad its rows. x must lie in 0 to 1023 and y in 0 to
    // 767.
    SDL_Color at(int x, int y) const {
        const auto* p = static_cast<const Uint8*>(shot->pixels) + (767 - y) * shot->pitch + x * 4;
        return SDL_Color{p[0], p[1], p[2], p[3]};
    }
    // Each channel may differ by up to 8, so a blue of 80 accepts 72 to 88. Alpha is not compared.
    void expectColor(int x, int y, SDL_Color want, const char* what) const {
        SDL_Color got = at(x, y);
        EXPECT_TRUE(std::abs(got.r - want.r) <= 8 && std::abs(got.g - want.g) <= 8 && std::abs(got.b - want.b) <= 8)
            << what << " at " << x << "," << y << ": got " << int(got.r) << "," << int(got.g) << "," << int(got.b);
    }
    ~HeadlessRenderTest() override {
        if (shot) SDL_FreeSurface(shot);
    }

    // Declared first so that it is destroyed last, after the members that may still use its files.
    testing_support::TempDir dir;
    Application app;
    // setUp receives its address. TearDown shuts the application down while this member still
    // exists.
    scene_test::SceneBuilder delegate;
    // Owned by the fixture and null until renderAndLoad has loaded a frame.
    SDL_Surface* shot = nullptr;
};

// Navy is the background in each scene. Its blue of 80 is far enough from 0 and 255 that no other
// colour here passes for it within the tolerance.
const SDL_Color kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kGreen{0, 255, 0, 255}, kWhite{255, 255, 255, 255},
    kNavy{0, 0, 80, 255}, kYellow{255, 255, 0, 255};

// One frame holds all the cases, each in its own area of the surface, so a probe reads one case
// and the background around it.
TEST_F(HeadlessRenderTest, SpritesNineSliceLabelAndClippingLandOnTheRightPixels) {
    std::string halves = dir.path() + "halves.png", box = dir.path() + "box.png";
    // Columns 0 to 19 are red and 20 to 39 blue, which makes turning, mirroring and cutting
    // visible. The box changes from green to white at column 15, so its two end caps differ.
    ASSERT_TRUE(scene_test::writePng(halves, 40, 40, kRed, kBlue));
    ASSERT_TRUE(scene_test::writePng(box, 30, 30, kGreen, kWhite));
    const std::string plainWhite = dir.path() + "white.png";
    ASSERT_TRUE(scene_test::writePng(plainWhite, 40, 40, kWhite, kWhite));
    // Set inside build and read after the frame for its size. The running scene keeps the label
    // alive until then.
    Label* label = nullptr;
    delegate.build = [&] {
        Scene* scene = Scene::create();
        scene->addChild(LayerColor::create(Color4B(0, 0, 80, 255)));
        // Centred on (200, 600), the sprite covers x 180 to 220, so the probes at 190 and 210 sit
        // in the middle of each half.
        Sprite* plain = Sprite::create(halves);
        plain->setPosition(200, 600);
        scene->addChild(plain);
        Sprite* turned = Sprite::create(halves);
        turned->setPosition(400, 600);
        turned->setRotation(90);  // clockwise: the red left half ends on top
        scene->addChild(turned);
        Sprite* mirrored = Sprite::create(halves);
        mirrored->setPosition(600, 600);
        mirrored->setFlippedX(true);
        scene->addChild(mirrored);
        Sprite* tintedTurn = Sprite::create(plainWhite);
        // White multiplied by the tint gives pure red. The probe is at the centre, which the
        // rotation leaves in place.
        tintedTurn->setColor(Color3B(255, 0, 0));
        tintedTurn->setRotation(30);
        tintedTurn->setPosition(100, 450);
        scene->addChild(tintedTurn);
        Sprite* faded = Sprite::create(halves);
        faded->setPosition(800, 600);
        faded->setOpacity(0);
        scene->addChild(faded);

        NineSliceSprite* bar = NineSliceSprite::create(box);
        // The bar spans x 362 to 662 and y 390 to 410, lower than its 30-pixel source. The probes
        // at 365 and 658 are just inside the ends, and the one at y 415 is 5 above the top edge.
        bar->setContentSize(Size(300, 20));
        bar->setPosition(512, 400);
        scene->addChild(bar);

        // Fractional size and place: the pieces must still meet without a seam.
        NineSliceSprite* odd = NineSliceSprite::create(box);
        // Centred on (512.3, 460.6), this covers about x 361.65 to 662.95 and y 449.75 to 471.45.
        // The seam scan below stays inside those edges.
        odd->setContentSize(Size(301.3f, 21.7f));
        odd->setPosition(512.3f, 460.6f);
        scene->addChild(odd);

        label = Label::createWithSystemFont("Hello", "", 40);
        label->setPosition(200, 200);
        scene->addChild(label);

        // The clip covers x 700 to 750 and y 100 to 150 while the layer reaches (900, 300).
        // Without clipping the probe at (780, 120) would therefore be yellow.
        ScissorNode* clip = ScissorNode::create(Size(50, 50));
        clip->setPosition(700, 100);
        clip->addChild(LayerColor::create(Color4B(255, 255, 0, 255), 200, 200));
        scene->addChild(clip);

        // Nested clips intersect; the outer one is back in force after the inner one.
        ScissorNode* outer = ScissorNode::create(Size(100, 100));
        outer->setPosition(850, 50);
        ScissorNode* inner = ScissorNode::create(Size(100, 100));
        // The outer clip covers x 850 to 950 and y 50 to 150, the inner one x 900 to 1000 and y
        // 100 to 200. They share x 900 to 950 and y 100 to 150. The probes at x 925, 975 and 875
        // on y 125 hit both, the inner alone and the outer alone.
        inner->setPosition(50, 50);  // overlaps the outer clip in its top-right quarter only
        inner->addChild(LayerColor::create(Color4B(255, 255, 0, 255), 300, 300));
        outer->addChild(inner);
        LayerColor* after = LayerColor::create(Color4B(0, 255, 0, 255), 300, 40);
        // The layer runs from x 750 to 1050 and y 50 to 90, wider than the outer clip on both
        // sides. At z 1 it draws after the inner clip, so it shows green at (900, 70) and nothing
        // at (840, 70) only if the outer clip is in force again.
        after->setPosition(-100, 0);
        outer->addChild(after, 1);
        scene->addChild(outer);

        // A sprite cut by a clip: its right (blue) half falls outside.
        ScissorNode* half = ScissorNode::create(Size(20, 40));
        // The clip covers x 100 to 120 and y 50 to 90. The sprite's centre lands on (120, 70), so
        // the clip edge runs exactly along the border between red and blue.
        half->setPosition(100, 50);
        Sprite* cut = Sprite::create(halves);
        cut->setPosition(20, 20);
        half->addChild(cut);
        scene->addChild(half);

        // A clip given in framebuffer pixels (origin bottom-left), as the toolkit's lists do.
        struct PixelClip : Node {
            // The clip is pushed before the base visit and popped after it, so it covers the
            // children. Both calls have the same null test, which keeps pushes and pops balanced
            // when there is no renderer.
            void visit(Renderer* r, const AffineTransform& t, bool dirty) override {
                if (r) r->pushScissorInPixels(Rect(20, 20, 30, 30));
                Node::visit(r, t, dirty);
                if (r) r->popScissor();
            }
        };
        // autorelease gives the reference from new to the pool. The scene then keeps the node
        // alive.
        auto* pixelClip = new PixelClip();
        pixelClip->autorelease();
        pixelClip->addChild(LayerColor::create(Color4B(255, 255, 0, 255), 100, 100));
        scene->addChild(pixelClip);
        Director::getInstance()->runWithScene(scene);
    };
    Application::Config config;
    config.headless = true;
    // build runs inside this call, so delegate.build has to be set before it.
    ASSERT_TRUE(app.setUp(&delegate, config));
    renderAndLoad();

    expectColor(190, 600, kRed, "plain sprite, left half");
    expectColor(210, 600, kBlue, "plain sprite, right half");
    expectColor(400, 612, kRed, "turned sprite, top");
    expectColor(400, 588, kBlue, "turned sprite, bottom");
    expectColor(590, 600, kBlue, "mirrored sprite, left");
    expectColor(610, 600, kRed, "mirrored sprite, right");
    expectColor(800, 600, kNavy, "transparent sprite");
    expectColor(100, 450, kRed, "tinted turned sprite");
    expectColor(150, 600, kNavy, "background");

    expectColor(365, 400, kGreen, "nine-slice left cap");
    expectColor(658, 400, kWhite, "nine-slice right cap");
    expectColor(512, 415, kNavy, "above the nine-slice");
    // Counts pixels that show the background through the fractional bar. The match on red 0 and
    // blue 80 is exact: the bar's green has blue 0 and its white has red 255, so neither counts.
    int seams = 0;
    // 296 columns on three rows, near the bottom, middle and top of the bar, make 888 pixels. Gaps
    // between columns and between rows of pieces can both show.
    for (int x = 365; x <= 660; ++x)
        for (int y : {452, 460, 468})
            if (at(x, y).b == 80 && at(x, y).r == 0) ++seams;
    EXPECT_EQ(seams, 0) << "background shows between nine-slice pieces";

    expectColor(720, 120, kYellow, "inside the scissor");
    expectColor(780, 120, kNavy, "clipped by the scissor");
    expectColor(925, 125, kYellow, "inside both nested clips");
    expectColor(975, 125, kNavy, "inside the inner clip only");
    expectColor(875, 125, kNavy, "inside the outer clip only");
    expectColor(900, 70, kGreen, "outer clip restored after the inner one");
    expectColor(840, 70, kNavy, "outside the restored outer clip");
    expectColor(110, 70, kRed, "clipped sprite, kept half");
    expectColor(130, 70, kNavy, "clipped sprite, cut half");
    expectColor(35, 35, kYellow, "inside the pixel clip");
    expectColor(60, 35, kNavy, "right of the pixel clip");
    expectColor(35, 10, kNavy, "below the pixel clip");

    // Some pixels of the label's box are the white text, none outside it.
    Size ls = label->getContentSize();
    ASSERT_GT(ls.width, 40);
    int bright = 0;
    // The box is centred on (200, 200). A height of 46, for instance, scans rows 177 to 222.
    for (int y = static_cast<int>(200 - ls.height / 2); y < 200 + ls.height / 2; ++y)
        for (int x = static_cast<int>(200 - ls.width / 2); x < 200 + ls.width / 2; ++x)
            if (at(x, y).r > 200 && at(x, y).g > 200) ++bright;
    EXPECT_GT(bright, 50);
    expectColor(static_cast<int>(200 + ls.width / 2 + 4), 200, kNavy, "right of the label");
}

// The button is pressed before the picture is taken and released after it, so one frame shows the
// pressed image and the listener still sees a whole tap.
TEST_F(HeadlessRenderTest, PressedButtonAndParticlesShowInTheFrame) {
    std::string normal = dir.path() + "normal.png", pressed = dir.path() + "pressed.png", dot = dir.path() + "dot.png";
    ASSERT_TRUE(scene_test::writePng(normal, 80, 40, kRed, kRed));
    ASSERT_TRUE(scene_test::writePng(pressed, 80, 40, kGreen, kGreen));
    ASSERT_TRUE(scene_test::writePng(dot, 8, 8, kWhite, kWhite));
    std::vector<ui::Widget::TouchEventType> events;
    delegate.build = [&] {
        Scene* scene = Scene::create();
        scene->addChild(LayerColor::create(Color4B(0, 0, 80, 255)));
        ui::Button* button = ui::Button::create(normal, pressed);
        button->setPosition(Vec2(300, 300));
        button->addTouchEventListener([&](Ref*, ui::Widget::TouchEventType t) { events.push_back(t); });
        scene->addChild(button);
        // Speed 0 keeps the particles at the emitter, and size 16 at both ends of their life keeps
        // them within 8 of it. The probe 40 above must therefore stay navy.
        ValueMap fx;
        auto set = [&](const char* k, float v) { fx[k] = Value(v); };
        set("maxParticles", 40);
        set("duration", -1);
        set("emitterType", 0);
        set("particleLifespan", 2);
        set("speed", 0);
        set("startParticleSize", 16);
        set("finishParticleSize", 16);
        // Start and finish colours are equal, so the particles look the same at whatever age the
        // frame catches them.
        for (const char* k : {"startColorRed", "startColorGreen", "startColorBlue", "startColorAlpha", "finishColorRed",
                              "finishColorGreen", "finishColorBlue", "finishColorAlpha"})
            set(k, 1);
        set("blendFuncSource", 770);
        set("blendFuncDestination", 1);
        // The name has no directory. The folder is the second argument of createWithDictionary.
        fx["textureFileName"] = Value("dot.png");
        ParticleSystem* particles = ParticleSystem::createWithDictionary(fx, dir.path());
        ASSERT_NE(particles, nullptr);
        particles->setPosition(Vec2(700, 300));
        scene->addChild(particles);
        Director::getInstance()->runWithScene(scene);
    };
    Application::Config config;
    config.headless = true;
    ASSERT_TRUE(app.setUp(&delegate, config));
    // Gives the emitter some frames to produce particles before the picture is taken.
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(app.step());
    // The finger stays down through renderAndLoad. Releasing it earlier would bring back the red
    // image.
    input()->handleTouchesBegan({1}, {Vec2(300, 300)});  // a synthetic finger on the button
    renderAndLoad();
    expectColor(300, 300, kGreen, "button while pressed");
    expectColor(700, 300, kWhite, "particles at the emitter");
    expectColor(700, 340, kNavy, "beyond the particles");
    input()->handleTouchesEnded({1}, {Vec2(300, 300)});
    ASSERT_TRUE(app.step());
    // The whole list is compared, so an extra or repeated event fails as well as a missing one.
    EXPECT_EQ(events, (std::vector<ui::Widget::TouchEventType>{ui::Widget::TouchEventType::BEGAN,
                                                                ui::Widget::TouchEventType::ENDED}));
}

// A source rectangle past its texture once read outside the pixels (upright, scaled,
// tinted or turned), and non-finite geometry reached float-to-int conversions: the
// renderer draws none of them, says so once, and draws everything else.
TEST_F(HeadlessRenderTest, DrawsOutsideTheTextureOrWithBrokenGeometryAreRefusedOnce) {
    // The texture is plain red on navy, so whatever is drawn from a refused sprite would show.
    const std::string small = dir.path() + "small.png";
    ASSERT_TRUE(scene_test::writePng(small, 8, 8, kRed, kRed));
    delegate.build = [&] {
        Scene* scene = Scene::create();
        scene->addChild(LayerColor::create(Color4B(0, 0, 80, 255)));
        Texture2D* texture = TextureCache::getInstance()->addImage(small);
        // All sprites share y 400 and stand 100 apart, so each probe belongs to one case. The
        // rectangle goes into the frame as given, even where it leaves the texture.
        auto add = [&](const Rect& rect, bool rotated, float x, float rotation, float scale, Color3B tint) {
            Sprite* s = Sprite::createWithSpriteFrame(SpriteFrame::create(texture, rect, rotated, Vec2::ZERO, rect.size));
            s->setPosition(x, 400);
            s->setRotation(rotation);
            s->setScale(scale);
            s->setColor(tint);
            scene->addChild(s);
        };
        const Color3B white(255, 255, 255), grey(128, 128, 128);
        // The texture is 8 wide and this rectangle starts at x 8, so it lies wholly past the right
        // edge.
        add(Rect(8, 2, 4, 6), false, 100, 0, 1, white);    // plain copy
        add(Rect(8, 2, 4, 6), false, 200, 0, 3, grey);     // scaled and tinted
        // Starts inside the texture but ends at (12, 12), so only part of it is outside.
        add(Rect(4, 4, 8, 8), false, 300, 30, 2, white);   // turned
        // Stored turned, the 8 by 4 frame takes up 4 columns and 8 rows. From y 6 it would reach
        // row 14 of 8.
        add(Rect(0, 6, 8, 4), true, 400, 0, 2, white);     // stored turned, past the bottom
        // This rectangle and the next fit the texture exactly, so only the NaN position or the
        // infinite scale can cause the refusal.
        add(Rect(0, 0, 8, 8), false, std::nanf(""), 0, 1, white);
        add(Rect(0, 0, 8, 8), false, 500, 0, std::numeric_limits<float>::infinity(), white);
        add(Rect(0, 0, 8, 8), false, 600, 0, 2, white);    // the one good sprite
        Director::getInstance()->runWithScene(scene);
    };
    Application::Config config;
    config.headless = true;
    ASSERT_TRUE(app.setUp(&delegate, config));
    // The refusals are expected, so they are kept off stderr. lastLogLine still returns them.
    setLogToStderr(false);
    renderAndLoad();
    // Taken before the next step, so that it can be compared with the last line after a second
    // frame.
    const std::string refusal = lastLogLine();
    ASSERT_TRUE(app.step());  // the same refusals again: not logged again
    EXPECT_EQ(lastLogLine(), refusal);
    setLogToStderr(true);
    EXPECT_NE(refusal.find("draw refused"), std::string::npos) << refusal;
    for (int x : {100, 200, 300, 400}) expectColor(x, 400, kNavy, "refused sprite");
    expectColor(600, 400, kRed, "good sprite");
}

}  // namespace

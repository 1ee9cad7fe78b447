// Headless frames of the motion half: a button held down by a synthetic touch,
// additive particles, a clipping layout and a scroll bar, read back from the PNG.
#include <cstdlib>

#include <gtest/gtest.h>

#include "TempDir.h"
#include "engine/Application.h"
#include "engine/FileUtils.h"
#include "engine/LayerColor.h"
#include "engine/ParticleSystem.h"
#include "engine/Random.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "scene/SceneFixture.h"

using namespace eng;

namespace {

class MotionRenderTest : public scene_test::SceneFixture {
protected:
    void TearDown() override {
        // The texture read back from the picture is let go while the application still exists; the
        // shared cache is emptied after the application is down, so nothing is left for the next
        // test.
        frame = nullptr;
        app.tearDown();
        TextureCache::getInstance()->removeAllTextures();
        SceneFixture::TearDown();
    }
    /// Runs `frames` frames and keeps the last one as a texture to read pixels from.
    void render(int frames = 1) {
        for (int i = 0; i < frames; ++i) ASSERT_TRUE(app.step());
        const std::string png = dir.path() + "frame.png";
        ASSERT_TRUE(app.renderToPNG(png));
        frame = Texture2D::createWithImageData(FileUtils::getInstance().getDataFromFile(png));
        ASSERT_NE(frame, nullptr);
        // at() reads one pixel per design point and turns y over as 767 - y, so point 600 is row
        // 167. A picture of another scale would make it read the wrong places.
        ASSERT_EQ(frame->getPixelsWide(), 1024);
    }
    /// Pixel at design point (x, y), y up.
    Color4B at(int x, int y) const { return frame->getPixel(x, 767 - y); }
    // Allows 8 steps per colour channel for blending and rounding, and leaves alpha out. The
    // channels widen to int before the subtraction, so a negative difference does not wrap.
    static bool near(const Color4B& a, const Color4B& b) {
        return std::abs(a.r - b.r) <= 8 && std::abs(a.g - b.g) <= 8 && std::abs(a.b - b.b) <= 8;
    }
    // Both colours given to writePng() are the same, which makes the picture plain. EXPECT is used
    // here because ASSERT cannot be used in a function that returns a value.
    std::string picture(const char* name, SDL_Color c, int w, int h) {
        std::string path = dir.path() + name;
        EXPECT_TRUE(scene_test::writePng(path, w, h, c, c));
        return path;
    }

    testing_support::TempDir dir;
    Application app;
    scene_test::SceneBuilder builder;
    RefPtr<Texture2D> frame;
};

const Color4B kNavy(0, 0, 80, 255), kRed(255, 0, 0, 255), kGreen(0, 255, 0, 255), kWhite(255, 255, 255, 255);

TEST_F(MotionRenderTest, PressedButtonParticlesClippingAndScrollBar) {
    const std::string red = picture("red.png", {255, 0, 0, 255}, 100, 60);
    const std::string green = picture("green.png", {0, 255, 0, 255}, 100, 60);
    const std::string white = picture("white.png", {255, 255, 255, 255}, 100, 100);
    // Declared outside the builder so that the button made in there can still be checked after the
    // frames have run.
    ui::Button* held = nullptr;
    // Captures the local paths and held by reference, so the builder may only run while this test
    // body does.
    builder.build = [&] {
        Scene* scene = Scene::create();
        scene->addChild(LayerColor::create(Color4B(0, 0, 80, 255)));
        held = ui::Button::create(red, green);
        held->setPosition(200, 600);
        scene->addChild(held);
        // The control for the held button: same pictures, never touched, so it must keep showing
        // red.
        ui::Button* idle = ui::Button::create(red, green);
        idle->setPosition(400, 600);
        scene->addChild(idle);

        // Fixes the random numbers before the particles are made, so the frame comes out the same
        // on each run.
        setRandomSeed(3);
        // Thirty particles living 1 s come at 30 per second. No speed is given, so they stay on
        // the emitter, and squares of 40 reach 20 units from it. That is why the probe 50 units
        // higher must find the background.
        ValueMap fire{{"maxParticles", Value(30)}, {"particleLifespan", Value(1.0)},
                      {"startParticleSize", Value(40.0)}, {"finishParticleSize", Value(-1.0)},
                      {"startColorRed", Value(0.5)}, {"startColorGreen", Value(0.0)},
                      {"startColorBlue", Value(0.0)}, {"startColorAlpha", Value(1.0)},
                      {"finishColorRed", Value(0.5)}, {"finishColorGreen", Value(0.0)},
                      {"finishColorBlue", Value(0.0)}, {"finishColorAlpha", Value(1.0)},
                      {"blendFuncSource", Value(770)}, {"blendFuncDestination", Value(1)},
                      {"sourcePositionx", Value(700.0)}, {"sourcePositiony", Value(600.0)},
                      {"textureFileName", Value(white)}};
        scene->addChild(ParticleSystem::createWithDictionary(fire, ""));

        ui::Layout* clip = ui::Layout::create();
        clip->setContentSize(Size(100, 100));
        clip->setPosition(100, 100);
        clip->setClippingEnabled(true);
        // The child is 300 × 300 in a layout of 100 × 100 at (100, 100). Unclipped it would reach
        // 400, so the probe at 250 would be green; with the clip, green ends at 200.
        clip->addChild(LayerColor::create(Color4B(0, 255, 0, 255), 300, 300));
        scene->addChild(clip);

        ui::ScrollView* list = ui::ScrollView::create();
        list->setContentSize(Size(200, 200));
        list->setPosition(500, 100);
        // The view covers 500 to 700 across and 100 to 300 up. With content four times its height
        // and no scrolling yet, the bar is short and sits at the top, by the right edge.
        list->setInnerContainerSize(Size(200, 800));
        // A plain white, fully opaque bar, so that its pixel can be compared with kWhite without
        // the background mixing in.
        list->setScrollBarColor(Color3B::WHITE);
        list->setScrollBarOpacity(255);
        scene->addChild(list);
        Director::getInstance()->runWithScene(scene);
    };
    Application::Config config;
    config.headless = true;
    ASSERT_TRUE(app.setUp(&builder, config));
    render(2);  // a touch needs a scene on stage
    // Goes straight to the dispatcher, in the same design coordinates as the button's position. No
    // end of the touch is ever sent, so the button stays pressed through the frames that follow.
    Director::getInstance()->getEventDispatcher()->handleTouchesBegan({1}, {Vec2(200, 600)});
    render(30);  // half a second of particles

    EXPECT_TRUE(held->isHighlighted());
    EXPECT_TRUE(near(at(200, 600), kGreen)) << "held button shows its pressed picture";
    EXPECT_TRUE(near(at(400, 600), kRed)) << "untouched button";
    EXPECT_TRUE(near(at(300, 600), kNavy)) << "between the buttons";

    // Additive dark red squares pile up at the emitter: brighter than one alone.
    const Color4B centre = at(700, 600);
    // One square adds 0.5 × 255, about 128, of red to a background that has none, so more than 200
    // takes at least two on top of each other. The low green shows that the white picture is
    // tinted by the particle's colour.
    EXPECT_GT(centre.r, 200);
    EXPECT_LT(centre.g, 20);
    EXPECT_TRUE(near(at(700, 650), kNavy)) << "beyond the particles";

    EXPECT_TRUE(near(at(150, 150), kGreen)) << "inside the layout's clip";
    EXPECT_TRUE(near(at(250, 150), kNavy)) << "cut off by the layout's clip";

    EXPECT_TRUE(near(at(695, 280), kWhite)) << "scroll bar at the top right";
    EXPECT_TRUE(near(at(695, 150), kNavy)) << "below the scroll bar";
    EXPECT_TRUE(near(at(690, 280), kNavy)) << "left of the scroll bar";
}

}  // namespace

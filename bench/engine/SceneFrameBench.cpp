// One frame of a busy scene (500 sprites of 32-64 px, 50 labels) drawn by the
// software renderer into a 1024 × 768 headless surface. "Static" redraws an
// unchanged scene whole; "Moving" moves every sprite each frame so transforms are
// recomputed; "TenthRotated" turns one sprite in ten (drawn as triangles);
// "Modulated" scales, tints and fades every sprite and adds one in three.
// The "Changed" ones draw only where a frame changed, as windows and headless
// runs do: every sprite moving (the cost of finding what changed on top of a
// whole frame), one sprite moving, and nothing new (finding that out only).
// "InWindow" and "InWindowGpu" run frames of the moving scene in a real
// window (composed by our blitter, or by SDL's GPU renderer) through the run
// loop, presenting each, and "InWindowOneMoving" moves one sprite: their CPU
// time is a window's cost per frame. They need a display (skipped without
// DISPLAY, e.g. run under xvfb-run).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/LayerColor.h"
#include "engine/Label.h"
#include "engine/Random.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

namespace {

using namespace eng;

Texture2D* makeDisc(int size, Color4B color) {
    std::vector<std::uint8_t> px(static_cast<std::size_t>(size * size * 4));
    float r = static_cast<float>(size) / 2;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float dx = static_cast<float>(x) + 0.5f - r, dy = static_cast<float>(y) + 0.5f - r;
            std::uint8_t* p = &px[static_cast<std::size_t>((y * size + x) * 4)];
            p[0] = color.r;
            p[1] = color.g;
            p[2] = color.b;
            p[3] = dx * dx + dy * dy <= r * r ? color.a : 0;
        }
    return Texture2D::createWithRGBA(px.data(), size, size);
}

enum class Variant { Plain, TenthRotated, Modulated };

struct BusyScene : ApplicationDelegate {
    explicit BusyScene(Variant v) : variant(v) {}
    Variant variant;
    std::vector<Sprite*> sprites;
    bool applicationDidFinishLaunching() override {
        setRandomSeed(7);
        Scene* scene = Scene::create();
        scene->addChild(LayerColor::create(Color4B(30, 40, 90, 255)));
        Texture2D* textures[] = {makeDisc(32, Color4B(250, 80, 80, 255)), makeDisc(48, Color4B(80, 220, 120, 255)),
                                 makeDisc(64, Color4B(240, 210, 60, 230))};
        for (int i = 0; i < 500; ++i) {
            Sprite* s = Sprite::createWithTexture(textures[i % 3]);
            s->setPosition(random01() * 1024, random01() * 768);
            if (variant == Variant::TenthRotated && i % 10 == 0) s->setRotation(random01() * 360);
            if (variant == Variant::Modulated) {
                s->setScale(1.5f);
                s->setColor(Color3B(200, 230, 160));
                s->setOpacity(180);
                if (i % 3 == 0) s->setBlendMode(BlendMode::Additive);
            }
            scene->addChild(s, i % 5);
            sprites.push_back(s);
        }
        for (int i = 0; i < 50; ++i) {
            Label* l = Label::createWithSystemFont("Word " + std::to_string(i), "", 24);
            l->setPosition(random01() * 1024, random01() * 768);
            scene->addChild(l, 10);
        }
        Director::getInstance()->runWithScene(scene);
        return true;
    }
};

enum class Motion { None, All, One };

/// Moves every sprite, or the first one, a pixel along a back-and-forth path.
void move(BusyScene& scene, Motion motion, float& t) {
    t = t > 100 ? 0 : t + 1;
    const Vec2 step(t > 50 ? -1.f : 1.f, 0);
    if (motion == Motion::One) scene.sprites.front()->setPosition(scene.sprites.front()->getPosition() + step);
    if (motion == Motion::All)
        for (Sprite* s : scene.sprites) s->setPosition(s->getPosition() + step);
}

void frames(benchmark::State& state, Motion motion, Variant variant, Renderer::FrameDrawing drawing) {
    Application app;
    BusyScene delegate(variant);
    Application::Config config;
    config.headless = true;
    if (!app.setUp(&delegate, config)) {
        state.SkipWithError("headless set-up failed");
        return;
    }
    Director* director = Director::getInstance();
    director->getRenderer()->setFrameDrawing(drawing);
    director->mainLoop();  // first frame renders the label textures
    float t = 0;
    for (auto _ : state) {
        move(delegate, motion, t);
        director->drawScene();
    }
    app.tearDown();
    director->reset();
}

void inWindow(benchmark::State& state, bool gpu, Motion motion) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no display");
        return;
    }
    Application app;
    BusyScene delegate(Variant::Plain);
    Application::Config config;
    config.gpu = gpu;
    config.resizable = false;
    if (!app.setUp(&delegate, config)) {
        state.SkipWithError("no window");
        return;
    }
    app.setKeepAwake(true);
    float t = 0;
    for (auto _ : state) {
        move(delegate, motion, t);
        app.step();
    }
    app.tearDown();
    Director::getInstance()->reset();
}

using Drawing = Renderer::FrameDrawing;
void BM_FrameStatic(benchmark::State& state) { frames(state, Motion::None, Variant::Plain, Drawing::Whole); }
void BM_FrameMoving(benchmark::State& state) { frames(state, Motion::All, Variant::Plain, Drawing::Whole); }
void BM_FrameTenthRotated(benchmark::State& state) { frames(state, Motion::None, Variant::TenthRotated, Drawing::Whole); }
void BM_FrameModulated(benchmark::State& state) { frames(state, Motion::None, Variant::Modulated, Drawing::Whole); }
void BM_FrameMovingChanged(benchmark::State& state) { frames(state, Motion::All, Variant::Plain, Drawing::Changed); }
void BM_FrameOneMovingChanged(benchmark::State& state) { frames(state, Motion::One, Variant::Plain, Drawing::Changed); }
void BM_FrameNothingNewChanged(benchmark::State& state) { frames(state, Motion::None, Variant::Plain, Drawing::Changed); }
void BM_FrameInWindow(benchmark::State& state) { inWindow(state, false, Motion::All); }
void BM_FrameInWindowOneMoving(benchmark::State& state) { inWindow(state, false, Motion::One); }
void BM_FrameInWindowGpu(benchmark::State& state) { inWindow(state, true, Motion::All); }

BENCHMARK(BM_FrameStatic)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameMoving)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameTenthRotated)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameModulated)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameMovingChanged)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameOneMovingChanged)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameNothingNewChanged)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameInWindow)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_FrameInWindowOneMoving)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_FrameInWindowGpu)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace

BENCHMARK_MAIN();

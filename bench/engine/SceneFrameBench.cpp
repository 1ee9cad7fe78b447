// One frame of a busy scene (500 sprites of 32-64 px, 50 labels) drawn by the
// software renderer into a 1024 × 768 headless surface. "Static" redraws an
// unchanged scene; "Moving" moves every sprite each frame so transforms are
// recomputed; "TenthRotated" turns one sprite in ten (drawn as triangles);
// "Modulated" scales, tints and fades every sprite and adds one in three.
// "InWindow" and "InWindowGpu" run whole frames of the moving scene in a real
// window (composed by our blitter, or by SDL's GPU renderer) through the run
// loop, presenting each: their CPU time is a window's cost per frame. They
// need a display (skipped without DISPLAY, e.g. run under xvfb-run).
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

void frames(benchmark::State& state, bool moving, Variant variant) {
    Application app;
    BusyScene delegate(variant);
    Application::Config config;
    config.headless = true;
    if (!app.setUp(&delegate, config)) {
        state.SkipWithError("headless set-up failed");
        return;
    }
    Director* director = Director::getInstance();
    director->mainLoop();  // first frame renders the label textures
    float t = 0;
    for (auto _ : state) {
        if (moving) {
            t += 1;
            for (Sprite* s : delegate.sprites) s->setPosition(s->getPosition() + Vec2(t > 50 ? -1.f : 1.f, 0));
            if (t > 100) t = 0;
        }
        director->drawScene();
    }
    app.tearDown();
    director->reset();
}

void inWindow(benchmark::State& state, bool gpu) {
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
        t = t > 100 ? 0 : t + 1;
        for (Sprite* s : delegate.sprites) s->setPosition(s->getPosition() + Vec2(t > 50 ? -1.f : 1.f, 0));
        app.step();
    }
    app.tearDown();
    Director::getInstance()->reset();
}

void BM_FrameStatic(benchmark::State& state) { frames(state, false, Variant::Plain); }
void BM_FrameMoving(benchmark::State& state) { frames(state, true, Variant::Plain); }
void BM_FrameTenthRotated(benchmark::State& state) { frames(state, false, Variant::TenthRotated); }
void BM_FrameModulated(benchmark::State& state) { frames(state, false, Variant::Modulated); }
void BM_FrameInWindow(benchmark::State& state) { inWindow(state, false); }
void BM_FrameInWindowGpu(benchmark::State& state) { inWindow(state, true); }

BENCHMARK(BM_FrameStatic)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameMoving)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameTenthRotated)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameModulated)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameInWindow)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_FrameInWindowGpu)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace

BENCHMARK_MAIN();

// The settings' help page on the desktop's page host: laying it out and
// painting it (what a load or a resize costs, at the panel widths of a
// 1024 × 768 and a 1920 × 1080 window), and one headless 1024 × 768 frame of a
// web view showing it while the page scrolls (what every frame costs: no layout).
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <vector>

#include "HtmlPageHost.h"
#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/ui/WebView.h"

namespace {

std::string pageText() {
    std::ifstream in(WEB_BENCH_PAGE);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Panel widths in pixels and pixels per CSS pixel (the window's scale × the page scale of 23/16).
void BM_LayoutAndPaint(benchmark::State& state) {
    const int widthPx = static_cast<int>(state.range(0));
    const float ratio = static_cast<float>(state.range(1)) / 1000;
    const std::string html = pageText();
    HtmlPageHost pages;
    std::vector<std::uint8_t> rgba;
    for (auto _ : state) {
        auto page = pages.layout(html, "", widthPx, ratio);
        rgba.assign(static_cast<std::size_t>(page->getWidth()) * page->getHeight() * 4, 255);
        page->paint(0, page->getHeight(), rgba.data());
        benchmark::DoNotOptimize(rgba.data());
    }
}
BENCHMARK(BM_LayoutAndPaint)->Args({968, 1438})->Args({2438, 2695})->Unit(benchmark::kMillisecond);

struct PageScene : eng::ApplicationDelegate {
    eng::ui::WebView* view = nullptr;
    bool applicationDidFinishLaunching() override {
        eng::Scene* scene = eng::Scene::create();
        view = eng::ui::WebView::create();
        view->setContentSize(eng::Size(968, 656));
        view->setPosition(28, 28);
        view->setPageScale(23.0f / 16);
        scene->addChild(view);
        view->loadHTMLString(pageText());
        eng::Director::getInstance()->runWithScene(scene);
        return true;
    }
};

void BM_FrameWhileScrolling(benchmark::State& state) {
    HtmlPageHost pages;
    eng::ui::WebView::setPageHost(&pages);
    eng::Application app;
    PageScene delegate;
    eng::Application::Config config;
    config.headless = true;
    if (!app.setUp(&delegate, config)) {
        state.SkipWithError("headless set-up failed");
        return;
    }
    eng::Director* director = eng::Director::getInstance();
    director->mainLoop();
    float step = 4;
    for (auto _ : state) {
        const float before = delegate.view->getInnerContainerPosition().y;
        delegate.view->scrollBy(step);
        if (delegate.view->getInnerContainerPosition().y == before) step = -step;  // up and down the page
        director->drawScene();
    }
    app.tearDown();
    director->reset();
    eng::ui::WebView::setPageHost(nullptr);
}
BENCHMARK(BM_FrameWhileScrolling)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

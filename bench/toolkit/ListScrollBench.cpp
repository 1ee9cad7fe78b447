// Frame cost of a long list: 1000 action rows in a modal table, drawn by the
// software renderer at 1024 × 768. Mean and worst frame while a finger drags
// the list, while it coasts after a fling, and the time of one reload().
// Usage: bench_list_scroll [asset-dir] (default: the build's asset tree).
#include <chrono>
#include <cstdio>
#include <string>

#include "FrameTiming.h"
#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/FileUtils.h"
#include "engine/Scene.h"
#include "engine/ui/ScrollView.h"
#include "platform/QoDevice.h"
#include "platform/QoDeviceDirector.h"
#include "toolkit/QoCellLayout.h"
#include "toolkit/QoModalNode.h"
#include "toolkit/QoScrollController.h"
#include "toolkit/QoScrollNode.h"

namespace {

constexpr unsigned kRows = 1000;

struct LongList : QoScrollNode, QoCellProtocol {
    static LongList* create(const eng::Size& size) {
        auto* list = new LongList();
        list->initAsSubViewAndType(size, false, QO_Scroll_Main, "1000 rows", false);
        list->autorelease();
        return list;
    }
    void rebuildIndex() override { _rowCount = kRows; }
    void rebuildScrollView() override {
        QoScrollNode::rebuildScrollView();
        buildRows([this](QoCellLayout* cell, unsigned i) {
            cell->setDelegate(this);
            cell->updateCell(i, "Row number " + std::to_string(i), QO_Cell_SubList);
        });
    }
    void tagDidClick(QoCellLayout*, unsigned) override {}
};

struct ListScene : eng::ApplicationDelegate {
    QoDeviceDirector screen;
    LongList* list = nullptr;
    bool applicationDidFinishLaunching() override {
        QoDevice::shared()->setScreen(&screen);
        QoDevice::shared()->updateScreenView(eng::Director::getInstance()->getFrameSize(), true);
        eng::Scene* scene = eng::Scene::create();
        QoModalNode* modal = QoModalNode::create("", false);
        if (!modal) return false;
        scene->addChild(modal, 6000);
        list = LongList::create(QoDevice::shared()->getModalTableSize());
        modal->getScrollController()->addMainViewAndSubHide(list, false);
        eng::Director::getInstance()->runWithScene(scene);
        return true;
    }
};

void print(const char* phase, const bench::Figures& f) {
    std::printf("  %s: %d frames, mean %.2f ms, worst %.2f ms\n", phase, f.frames, f.mean, f.worst);
}

}  // namespace

int main(int argc, char** argv) {
    eng::FileUtils& files = eng::FileUtils::getInstance();
    files.setAssetRoot(argc > 1 ? argv[1] : TAMSEL_BENCH_ASSETS);
    eng::Application app;
    ListScene delegate;
    eng::Application::Config config;
    config.headless = true;
    config.width = 1024;
    config.height = 768;
    if (!app.setUp(&delegate, config)) return std::fprintf(stderr, "headless set-up failed\n"), 1;
    for (int i = 0; i < 30; ++i) app.step();  // the modal slides in, the row labels are drawn once

    eng::ui::ScrollView* scroll = delegate.list->getScrollView(false);
    eng::EventDispatcher* input = eng::Director::getInstance()->getEventDispatcher();
    const eng::Vec2 from(512, 200);
    input->handleTouchesBegan({1}, {from});
    app.step();
    // Drag: the finger moves the list up slowly for two seconds.
    const bench::Figures drag = bench::measure(app, 120, [&](int i) {
        input->handleTouchesMoved({1}, {from + eng::Vec2(0, 3.f * static_cast<float>(i % 150))});
        return true;
    });
    input->handleTouchesEnded({1}, {from + eng::Vec2(0, 357)});
    app.step();
    // Fling: a fast stroke, then the list coasts until it stops.
    input->handleTouchesBegan({1}, {from});
    app.step();
    for (int i = 1; i <= 4; ++i) {
        input->handleTouchesMoved({1}, {from + eng::Vec2(0, 100.f * i)});
        app.step();
    }
    input->handleTouchesEnded({1}, {from + eng::Vec2(0, 400)});
    const bench::Figures fling = bench::measure(app, 60 * 10, [&](int) { return scroll->isScrolling(); });

    const auto start = std::chrono::steady_clock::now();
    delegate.list->reload();
    const double reloadMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    const bench::Figures rest = bench::measure(app, 60, [](int) { return true; });

    std::printf("list of %u rows in a modal table, software renderer 1024x768\n", kRows);
    print("drag", drag);
    print("fling", fling);
    print("at rest after reload", rest);
    std::printf("  reload(): %.1f ms\n", reloadMs);
    app.tearDown();
    return 0;
}

// What the play-screen benchmarks share: a headless 1024 × 768 application
// over the build's asset tree with one play screen on stage; frame timing is
// the benchmarks' common FrameTiming.h.
#pragma once

#include <functional>
#include <string>

#include "FrameTiming.h"
#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Scene.h"
#include "model/VoModel.h"
#include "platform/QoDevice.h"
#include "platform/QoDeviceDirector.h"

namespace play_bench {

/// The launch: device metrics, the booted model, then the screen View on stage as the model's listener.
template <class View>
struct PlayScene : eng::ApplicationDelegate {
    View* view = nullptr;
    QoDeviceDirector screen;
    std::function<void()> beforeView;  // model settings the screen must find
    bool applicationDidFinishLaunching() override {
        QoDevice::shared()->setScreen(&screen);
        QoDevice::shared()->updateScreenView(eng::Director::getInstance()->getFrameSize(), true);
        VoModel::shared()->bootstrapInit();
        if (beforeView) beforeView();
        view = View::create();
        if (!view) return false;
        eng::Scene* scene = eng::Scene::create();
        scene->addChild(view);
        eng::Director::getInstance()->runWithScene(scene);
        VoModel::shared()->addModelListener(view);
        return true;
    }
};

/// Sets up the headless application over the asset tree (argv[1], else the build's) and a user folder.
inline bool setUp(eng::Application& app, eng::ApplicationDelegate& delegate, int argc, char** argv,
                  const std::string& userDir) {
    eng::FileUtils& files = eng::FileUtils::getInstance();
    files.setAssetRoot(argc > 1 ? argv[1] : TAMSEL_BENCH_ASSETS);
    files.createDirectory(userDir);
    files.setWritablePath(userDir);
    eng::Application::Config config;
    config.headless = true;
    config.width = 1024;
    config.height = 768;
    return app.setUp(&delegate, config);
}

using bench::Figures;
using bench::measure;
using bench::runUntil;

}  // namespace play_bench

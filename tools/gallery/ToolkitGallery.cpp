// toolkit-gallery <asset dir> <output dir>: draws every gallery piece headless at
// 1024 x 768 and 1920 x 1080 and writes <output>/<w>x<h>/<piece>.png. Exits 1
// when the window cannot be made or a picture cannot be written.
#include <cstdio>
#include <filesystem>
#include <string>

#include "HtmlPageHost.h"
#include "GalleryPieces.h"
#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Scene.h"
#include "platform/QoDevice.h"
#include "platform/QoDeviceDirector.h"

namespace {

struct Launch : eng::ApplicationDelegate {
    bool applicationDidFinishLaunching() override { return true; }
};

bool drawAll(const std::string& outDir, int width, int height) {
    eng::Application app;
    Launch launch;
    eng::Application::Config config;
    config.headless = true;
    config.width = width;
    config.height = height;
    if (!app.setUp(&launch, config)) return false;
    // The offscreen driver knows no dpi; a desktop monitor's keeps the inch-based sizes sensible.
    eng::Director::getInstance()->setDpi(96);
    static QoDeviceDirector screen;
    QoDevice::shared()->setScreen(&screen);
    eng::Director* director = eng::Director::getInstance();
    QoDevice::shared()->updateScreenView(director->getFrameSize(), true);

    const std::string folder = outDir + "/" + std::to_string(width) + "x" + std::to_string(height) + "/";
    eng::FileUtils::getInstance().createDirectory(folder);
    bool ok = true;
    std::vector<GalleryPiece> pieces = galleryPieces();
    for (GalleryPiece& piece : webPagePieces()) pieces.push_back(std::move(piece));
    for (const GalleryPiece& piece : pieces) {
        eng::Scene* scene = piece.build();
        if (director->getRunningScene()) director->replaceScene(scene);
        else director->runWithScene(scene);
        const int frames = static_cast<int>(piece.settle * 60) + 2;
        for (int i = 0; i < frames; ++i) app.step();
        const std::string file = folder + piece.name + ".png";
        if (!app.renderToPNG(file)) {
            std::fprintf(stderr, "toolkit-gallery: could not write %s\n", file.c_str());
            ok = false;
        }
    }
    app.tearDown();
    director->reset();
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: toolkit-gallery <asset dir> <output dir>\n");
        return 2;
    }
    // Pictures are opened from the resolved path, so the root must not depend on the working folder.
    eng::FileUtils::getInstance().setAssetRoot(std::filesystem::absolute(argv[1]).string());
    static HtmlPageHost pages;
    eng::ui::WebView::setPageHost(&pages);
    const bool ok = drawAll(argv[2], 1024, 768) && drawAll(argv[2], 1920, 1080);
    return ok ? 0 : 1;
}

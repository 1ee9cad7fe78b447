// What the fuzz targets share: the input as text or as NUL-separated parts, a quiet
// log, a scratch folder as the user folder over the source asset tree, a small
// headless window to draw in, and a check that stops the run when an invariant
// breaks. Fuzzing only; the game never includes this.
#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace fuzz {

inline std::string text(const std::uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

/// The input cut at every NUL byte; at least `count` parts (missing ones empty).
inline std::vector<std::string> parts(const std::uint8_t* data, std::size_t size, std::size_t count = 1) {
    std::vector<std::string> out(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0) out.emplace_back();
        else out.back() += static_cast<char>(data[i]);
    }
    if (out.size() < count) out.resize(count);
    return out;
}

/// Stops the run, naming the broken invariant, so libFuzzer keeps the input.
inline void require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "fuzz: invariant broken: %s\n", what);
    std::abort();
}

/// A folder of this process (in memory where /dev/shm exists: every save flushes to
/// disk), removed at exit; set as the writable folder over the source asset tree the
/// first time it is asked for.
inline const std::string& scratch() {
    static const std::string path = [] {
        std::error_code ec;
        char pattern[64];
        std::snprintf(pattern, sizeof pattern, "%s/tamsel-fuzz-XXXXXX",
                      std::filesystem::is_directory("/dev/shm", ec) ? "/dev/shm" : "/tmp");
        const char* made = mkdtemp(pattern);
        std::string dir = made ? std::string(made) + "/" : "/tmp/";
        eng::setLogToStderr(false);
        eng::FileUtils& files = eng::FileUtils::getInstance();
        files.setAssetRoot(TAMSEL_SOURCE_ASSETS);
        files.setWritablePath(dir);
        static const std::string removeAtExit = dir;
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(removeAtExit, ec);
        });
        return dir;
    }();
    return path;
}

/// Writes a w × h opaque white PNG at path; false when it cannot.
inline bool writePicture(const std::string& path, int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    SDL_FillRect(s, nullptr, 0xffffffffu);
    const bool saved = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return saved;
}

/// A running scene in a 160 × 120 headless window, set up once; each input adds its
/// nodes to a fresh scene and draws with step().
class Window : eng::ApplicationDelegate {
public:
    static Window& shared() {
        static Window* window = new Window();
        return *window;
    }
    /// A new empty scene on stage (the old one and its nodes go).
    eng::Scene* freshScene() {
        eng::Scene* scene = eng::Scene::create();
        eng::Director::getInstance()->replaceScene(scene);
        _app.step();
        return scene;
    }
    /// Draws n frames.
    void step(int n) {
        for (int i = 0; i < n; ++i) _app.step();
    }

private:
    Window() {
        scratch();
        eng::Application::Config config;
        config.headless = true;
        config.width = 160;
        config.height = 120;
        eng::Director::getInstance()->setFixedClock(true);
        require(_app.setUp(this, config), "the headless window opens");
    }
    bool applicationDidFinishLaunching() override {
        eng::Director::getInstance()->runWithScene(eng::Scene::create());
        return true;
    }
    eng::Application _app;
};

}  // namespace fuzz

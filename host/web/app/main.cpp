// tamsel-crosswords in a browser page: reads the program's options from the
// page's address (the page turns its query string into arguments), hands the
// page's host parts to the game's start-up and its page host to the engine,
// and leaves the frames to the browser. The robot logs to the console.
#include <SDL.h>
#include <emscripten/emscripten.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "FrameTiming.h"
#include "ProgramOptions.h"
#include "RobotPlayer.h"
#include "WebAudio.h"
#include "WebBrowser.h"
#include "WebHost.h"
#include "app/AppMapper.h"
#include "app/AppStartup.h"
#include "engine/Application.h"
#include "engine/ArgReader.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/ui/WebView.h"
#include "platform/LocaleHelper.h"
#include "platform/QoDevice.h"
#include "screens/AppDelegate.h"
#include "screens/AppLifecycle.h"

namespace {

// Where the page's loader puts the asset tree.
const char* const kAssetRoot = "/assets";

// The game's lifecycle, plus the robot's verdict once the loop ends.
class PageLifecycle : public AppLifecycle {
public:
    PageLifecycle(eng::ApplicationDelegate& game, QoHostActivity* activity, RobotPlayer& robot)
        : AppLifecycle(game, activity), _robot(robot) {}
    void applicationWillQuit() override {
        AppLifecycle::applicationWillQuit();
        // The browser tests wait for this line.
        if (_robot.isEnabled()) eng::log("tamsel-crosswords: robot finished with status %d", _robot.end());
        tamsel_program_ended();
    }

private:
    RobotPlayer& _robot;
};

// Everything the page's frames use, alive until the page closes.
struct Page {
    WebAudio audio;
    AppDelegate game;
    RobotOptions robotOptions;
    ProgramOptions options;
    eng::Application app;
};

Page* g_page = nullptr;

int fail(const std::string& message) {
    eng::log("tamsel-crosswords: %s", message.c_str());
    return 2;
}

}  // namespace

// The page calls these (page/tamsel.js).
extern "C" {

/// The canvas now has this many pixels (a resize, a turn, another pixel ratio).
EMSCRIPTEN_KEEPALIVE void tamsel_canvas_resized(int widthPx, int heightPx) {
    if (g_page) g_page->app.resizeWindow(widthPx, heightPx);
}

/// The browser's back gesture: what Escape does. Handed to the engine's input straight away (the
/// page calls between frames): an event pushed into SDL's queue from here never arrived.
EMSCRIPTEN_KEEPALIVE void tamsel_back() {
    eng::EventDispatcher* input = eng::Director::getInstance()->getEventDispatcher();
    input->handleKeyPressed(eng::KeyCode::BACK);
    input->handleKeyReleased(eng::KeyCode::BACK);
}
}

int main(int argc, char** argv) {
    const auto started = std::chrono::steady_clock::now();
    static Page* page = new Page();
    g_page = page;
    eng::ArgReader args(argc, argv);  // one reader for both, as on the desktop
    std::string error;
    if (!RobotOptions::extract(args, page->robotOptions, error)) return fail(error);
    if (!ProgramOptions::parse(args, page->options, error)) return fail(error);
    eng::FileUtils::getInstance().setAssetRoot(kAssetRoot);

    WebHost& host = WebHost::shared();
    const QoHostParts parts = host.parts(&page->audio);
    AppStartup::install(parts, WebHost::kUserDir);
    if (!page->options.language.empty()) LocaleHelper::setRequestedLanguage(page->options.language);
    // The page loads one resolution class's pictures, chosen from the canvas at load: a later
    // size scales them rather than asking for pictures that are not there.
    QoDevice::shared()->keepFirstResolutionClass();
    eng::ui::WebView::setPageHost(&host.webPages());

    static RobotPlayer robot(page->robotOptions);
    static PageLifecycle delegate(page->game, parts.activity, robot);
    eng::Application::Config config;
    config.title = "Tamsel Crosswords";
    config.width = page->options.width;
    config.height = page->options.height;
    // The page sizes the canvas in pixels from its CSS size and pixel ratio.
    config.pixelSized = true;
    config.resizable = false;
    config.maxFrames = page->options.frames;
    static bool homeReady = false, homeLogged = false;
    AppMapper::setSceneReadyWatcher([] { homeReady = true; });
    if (!page->app.setUp(&delegate, config)) return fail("the canvas could not be set up (see the log)");
    eng::Director::getInstance()->getRenderer()->setFrameDrawing(
        static_cast<eng::Renderer::FrameDrawing>(page->options.redraw));
    page->app.setBeforeEachStep([started] {
        if (homeReady && !homeLogged) {
            // The page's tests and benchmarks wait for this line; the frame before showed the home screen.
            homeLogged = true;
            const std::chrono::duration<double, std::milli> ms = std::chrono::steady_clock::now() - started;
            eng::log("tamsel-crosswords: first home frame (frame %lu, %.1f ms after start)",
                     eng::Director::getInstance()->getTotalFrames(), ms.count());
            if (page->options.timeFrames > 0)
                FrameTiming::logWholeFrames(page->options.timeFrames,
                                            static_cast<eng::Renderer::FrameDrawing>(page->options.redraw));
        }
        robot.update();
    });
    return page->app.loop();
}

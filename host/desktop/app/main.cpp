// tamsel-crosswords: the desktop program. Reads the options, finds the asset
// tree, hands the desktop's host parts to the game's start-up and its page host to the engine,
// and runs the game's delegate, replaying scripted input and writing a screenshot when asked.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "AssetLocator.h"
#include "DesktopHost.h"
#include "DesktopHostAudio.h"
#include "FrameTiming.h"
#include "ProgramOptions.h"
#include "InputScript.h"
#include "RobotPlayer.h"
#include "engine/Application.h"
#include "engine/ArgReader.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Renderer.h"
#include "engine/ui/WebView.h"
#include "app/AppMapper.h"
#include "app/AppStartup.h"
#include "platform/LocaleHelper.h"
#include "screens/AppDelegate.h"
#include "screens/AppLifecycle.h"

namespace {

// Returns 2 so that main can report a start-up failure and leave in one statement. Status 2 then
// means nothing was played, apart from 1 for a failed screenshot and 3 for frames that differed.
int fail(const std::string& message) {
    std::fprintf(stderr, "tamsel-crosswords: %s\n", message.c_str());
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    const auto started = std::chrono::steady_clock::now();
    ProgramOptions options;
    std::string error;
    eng::ArgReader args(argc, argv);  // one reader for both: a value is only ever the argument after its option
    RobotOptions robotOptions;
    if (!RobotOptions::extract(args, robotOptions, error)) return fail(error);
    if (!ProgramOptions::parse(args, options, error)) return fail(error);
    if (options.help) return std::fputs((ProgramOptions::usage() + RobotOptions::usage()).c_str(), stdout), 0;
    if (options.version) return std::printf("tamsel-crosswords %s\n", TAMSEL_VERSION), 0;

    if (options.seed >= 0) {
        // Before any thread draws: bubbles, jiggles and crosswords then repeat run for run.
        eng::setRandomSeedForAllThreads(static_cast<std::uint32_t>(options.seed));
        AppStartup::seedRandom(static_cast<std::uint64_t>(options.seed));
    }
    InputScript script;
    if (!options.input.empty() && !script.load(options.input, error)) return fail(error);

    const std::string assets =
        AssetLocator::locate(options.assets, AssetLocator::executableDir(), &AssetLocator::looksLikeAssetTree);
    if (assets.empty()) return fail("no asset tree found beside the program; give one with --assets DIR");
    if (!AssetLocator::looksLikeAssetTree(assets))
        return fail("no asset tree at " + eng::ArgReader::quoted(assets) + " (no base folder)");
    eng::FileUtils::getInstance().setAssetRoot(assets);

    DesktopHost& host = DesktopHost::shared();
    if (!options.userDir.empty()) host.setUserDir(options.userDir);
    if (!options.shareDir.empty()) host.setShareDir(options.shareDir);
    // Headless runs have no sound output: no audio thread to wake, nor to wait for at exit.
    desktop_audio::setDecoderModule(desktop_audio::decoderModuleFor(AssetLocator::executableDir()));
    desktop_audio::DesktopHostAudio audio(options.headless ? desktop_audio::AudioOutput::None
                                                           : desktop_audio::AudioOutput::Device);
    const QoHostParts parts = host.parts(&audio);
    AppStartup::install(parts, host.userDir());
    if (!options.language.empty()) LocaleHelper::setRequestedLanguage(options.language);
    eng::ui::WebView::setPageHost(&host.webPages());  // the game's pages, laid out by litehtml

    AppDelegate game;
    AppLifecycle delegate(game, parts.activity);
    eng::Application::Config config;
    config.title = "Tamsel Crosswords";
    config.width = options.width;
    config.height = options.height;
    config.fullscreen = options.fullscreen;
    config.headless = options.headless;
    config.gpu = options.gpu;
    config.maxFrames = options.frames;

    bool homeReady = false, homeLogged = false;
    AppMapper::setSceneReadyWatcher([&homeReady] { homeReady = true; });
    eng::Application app;
    if (!app.setUp(&delegate, config)) return fail("the window could not be opened (see the log)");
    eng::Director* director = eng::Director::getInstance();
    eng::Renderer* renderer = director->getRenderer();
    const auto drawing = static_cast<eng::Renderer::FrameDrawing>(options.redraw);
    renderer->setFrameDrawing(drawing);
    RobotPlayer robot(robotOptions);
    for (bool more = true; more;) {
        script.deliver(static_cast<std::int64_t>(director->getTotalFrames()), *director->getEventDispatcher());
        robot.update();
        const auto& events = script.events();
        app.setKeepAwake(robot.isEnabled() ||
                         (!events.empty() && static_cast<std::int64_t>(director->getTotalFrames()) <= events.back().frame));
        more = app.step();
        if (homeReady && !homeLogged) {
            // The start-up benchmark waits for this line; the frame just drawn showed the home screen.
            homeLogged = true;
            const std::chrono::duration<double, std::milli> ms = std::chrono::steady_clock::now() - started;
            eng::log("tamsel-crosswords: first home frame (frame %lu, %.1f ms after start)", director->getTotalFrames(),
                     ms.count());
            if (options.timeFrames > 0) FrameTiming::logWholeFrames(options.timeFrames, drawing);
        }
    }
    AppMapper::setSceneReadyWatcher({});

    if (robot.isEnabled() && !options.headless) {
        // The smoothness benchmark reads this line.
        const eng::Application::FrameStats& frames = app.getFrameStats();
        eng::log("tamsel-crosswords: %lu frames presented, %lu late while moving, worst gap %.1f ms", frames.presented,
                 frames.late, frames.worstGap * 1000);
    }
    int status = robot.isEnabled() ? robot.end() : 0;
    if (drawing == eng::Renderer::FrameDrawing::Checked) {
        const unsigned long differed = renderer->getFramesThatDiffered();
        eng::log("tamsel-crosswords: %lu of %lu frames drawn where they changed differed from whole ones", differed,
                 director->getDrawnFrames());
        if (differed > 0) status = 3;
    }
    if (!options.screenshot.empty() && !app.renderToPNG(options.screenshot)) status = 1;
    app.tearDown();
    eng::ui::WebView::setPageHost(nullptr);
    AppStartup::uninstall(parts);
    return status;
}

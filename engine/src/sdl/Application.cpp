// The run loop: pump events, run one director frame, present it when it drew
// (an interval after the last one), or pace to the frame interval, or, when
// nothing moves, sleep until the next event, timer or end of a wait. Headless
// runs flat out on a fixed clock and never sleeps.
#include "engine/Application.h"

#include <SDL.h>

#include <algorithm>

#include "Backend.h"
#include "RunLoop.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/WorkerThread.h"

namespace eng {

// The instance whose setUp last opened a backend; tearDown clears it only if it still points to
// the one being closed.
static Application* g_current = nullptr;

Application::Application() = default;

Application::~Application() { tearDown(); }

Application* Application::getInstance() { return g_current; }

// Any earlier session is closed first. The current instance, frame size, renderer and clock are in
// place before the delegate launches, so it can already use them. A refused launch goes through
// tearDown, so the delegate still gets applicationWillQuit; a backend that fails to open calls no
// delegate method. The delegate must live until tearDown.
bool Application::setUp(ApplicationDelegate* delegate, const Config& config) {
    tearDown();
    _config = config;
    _delegate = delegate;
    _backend = std::make_unique<Backend>();
    if (!_backend->open(config)) {
        _backend.reset();
        return false;
    }
    g_current = this;
    Director* director = Director::getInstance();
    SDL_Point px = _backend->frameSizeInPixels();
    director->setFrameSize(static_cast<float>(px.x), static_cast<float>(px.y));
    director->setRenderer(_backend->renderer());
    director->setFixedClock(config.headless || config.fixedClock);
    if (_delegate && !_delegate->applicationDidFinishLaunching()) {
        log("Application: the delegate refused to launch");
        tearDown();
        return false;
    }
    return true;
}

// Returns false once the director is ending or when no backend is open.
bool Application::step() {
    if (!_backend) return false;
    Director* director = Director::getInstance();
    // The frame starts before its input: work done in an event handler counts toward the interval.
    const Uint64 start = SDL_GetPerformanceCounter();
    for (Backend::WindowEvent e; (e = _backend->poll()) != Backend::WindowEvent::None;) {
        switch (e) {
            case Backend::WindowEvent::Quit: director->end(); break;
            case Backend::WindowEvent::Background:
                // The _background flag makes repeated events of the same kind reach the delegate
                // once.
                if (!_background && _delegate) _delegate->applicationDidEnterBackground();
                _background = true;
                break;
            case Backend::WindowEvent::Foreground:
                if (_background && _delegate) _delegate->applicationWillEnterForeground();
                _background = false;
                break;
            case Backend::WindowEvent::Resized: {
                // When the backend cannot follow the new size, the run ends instead of drawing
                // with the old one.
                if (!_backend->frameResized()) {
                    director->end();
                    break;
                }
                SDL_Point px = _backend->frameSizeInPixels();
                director->setFrameSize(static_cast<float>(px.x), static_cast<float>(px.y));
                if (_delegate) _delegate->applicationFrameSizeChanged(px.x, px.y);
                break;
            }
            case Backend::WindowEvent::Exposed: director->setNeedsRedraw(); break;
            case Backend::WindowEvent::ToggleFullscreen: _backend->toggleFullscreen(); break;
            case Backend::WindowEvent::None: break;
        }
    }
    _backend->syncTextInput();
    // Comparing the count before and after mainLoop tells whether this frame drew anything; only
    // then is it presented.
    const unsigned long drawn = director->getDrawnFrames();
    director->mainLoop();
    const bool presented = director->getDrawnFrames() != drawn;
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    if (presented && _lastPresent != 0 && !_backend->hasVsync()) {
        // Frames of uneven cost still reach the screen one interval apart.
        const double since = static_cast<double>(SDL_GetPerformanceCounter() - _lastPresent) / frequency;
        // At an interval of 16.7 ms and a last present 10 ms ago, this waits 6.7 ms. With
        // _lastPresent at 0, after a frame that drew nothing, the new one is shown at once.
        const double left = director->getAnimationInterval() - since;
        if (left > 0) runloop::sleep(left);
    }
    if (presented) _backend->present();
    if (!_backend->isHeadless()) {
        countPresent(presented);
        const double rest = _keepAwake || director->isFixedClock() || director->isEnding() ? 0 : director->getRestTimeout();
        // A non-zero rest hands the wait to waitForEvent. A frame presented without vsync takes
        // neither branch, since the wait before the next present already spaces it.
        if (rest != 0) {
            runloop::waitForEvent(*_backend, rest);
        } else if (!presented || _backend->hasVsync()) {
            // Vsync paces the GPU renderer when it presents; sleep out the rest otherwise.
            double spent = static_cast<double>(SDL_GetPerformanceCounter() - start) / frequency;
            // Measured from the start of the step: 5 ms spent of 16.7 leaves 11.7 to sleep. A
            // remainder of 2 ms or less is not slept.
            double left = director->getAnimationInterval() - spent;
            if (left > 0.002) runloop::sleep(left);
        }
    }
    // A negative maxFrames means no limit; 0 ends the run after the first step.
    if (_config.maxFrames >= 0 && static_cast<long>(director->getTotalFrames()) >= _config.maxFrames) director->end();
    return !director->isEnding();
}

// A frame without a present resets the clock, so a stretch of stillness is not counted as one long
// gap. At 60 frames a second, a gap above 25 ms counts as late.
void Application::countPresent(bool presented) {
    if (!presented) {
        _lastPresent = 0;
        return;
    }
    const Uint64 now = SDL_GetPerformanceCounter();
    ++_frameStats.presented;
    if (_lastPresent != 0) {
        const double gap = static_cast<double>(now - _lastPresent) / static_cast<double>(SDL_GetPerformanceFrequency());
        _frameStats.worstGap = std::max(_frameStats.worstGap, gap);
        if (gap > 1.5 * Director::getInstance()->getAnimationInterval()) ++_frameStats.late;
    }
    _lastPresent = now;
}

int Application::run(ApplicationDelegate* delegate, const Config& config) {
    if (!setUp(delegate, config)) return 1;
    return loop();
}

// The hook runs ahead of each step, so it can still affect the frame about to be made.
int Application::loop() {
    return runloop::run(*this, [this] {
        if (_beforeEachStep) _beforeEachStep();
        return step();
    });
}

// The backend marks an open session, so a second call, such as the destructor's, does nothing. The
// delegate goes first, while the backend still exists, and jobs it posts while quitting are
// covered by the wait of up to five seconds.
void Application::tearDown() {
    if (!_backend) return;
    if (_delegate) _delegate->applicationWillQuit();
    // A job cut off at exit could leave a half-written file behind.
    WorkerThread::waitUntilAllIdle(5.0, "Application");
    Director* director = Director::getInstance();
    // Another Application may have installed its own renderer since, and that one must stay.
    if (director->getRenderer() == _backend->renderer()) director->setRenderer(nullptr);
    _backend.reset();
    if (g_current == this) g_current = nullptr;
}

bool Application::renderToPNG(const std::string& path) {
    if (!_backend || !_backend->savePNG(path)) {
        log("Application::renderToPNG: cannot write \"%s\": %s", path.c_str(), SDL_GetError());
        return false;
    }
    return true;
}

void Application::toggleFullscreen() {
    if (_backend) _backend->toggleFullscreen();
}

void Application::resizeWindow(int width, int height) {
    // Sizes of zero or less are ignored, as is a call while no backend is open.
    if (_backend && width > 0 && height > 0) _backend->resize(width, height);
}

void Application::setWindowTitle(const std::string& title) {
    if (_backend) _backend->setTitle(title);
}

}  // namespace eng

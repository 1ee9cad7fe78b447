// Application: the program's run loop over the SDL backend, and the delegate a
// host program implements. The engine knows nothing of the game.
//
//   ApplicationDelegate   applicationDidFinishLaunching, applicationDidEnterBackground,
//                         applicationWillEnterForeground, applicationFrameSizeChanged,
//                         applicationWillQuit
//   Application::Config   title, window size (pixels), resizable, fullscreen,
//                         headless, gpu, fixed clock, frame limit
//   run(delegate, config) opens the window (or the headless surface), calls the
//                         delegate, loops until Director::end or the window closes;
//                         returns the process exit code. In a browser it returns 0
//                         at once and the browser's animation frames step it:
//                         the Application must outlive the caller
//   loop()                after setUp: steps until the end, as run does
//   setBeforeEachStep(f)  f runs before every step of loop (a driver such as the robot)
//   renderToPNG(path)     writes the current frame; false (logged) on failure
//   toggleFullscreen, resizeWindow, setWindowTitle, getInstance (the running one, or null)
//   setKeepAwake(on)      no sleeping between frames (frame-counting drivers)
//   getFrameStats         frames presented, late ones while moving, the worst gap
//
// Headless: SDL's offscreen/dummy video driver, the software renderer drawing into
// a surface, and a fixed clock. A window draws the same way into its framebuffer
// (SDL's GL renderer only with `gpu`), draws only frames that differ and, when
// nothing is moving, sleeps until the next event or timer. Focus loss and minimise go to
// applicationDidEnterBackground, focus gain and restore to applicationWillEnterForeground.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace eng {

class ApplicationDelegate {
public:
    virtual ~ApplicationDelegate() = default;
    /// The window and director are ready; build the first scene. false ends the run.
    virtual bool applicationDidFinishLaunching() = 0;
    /// Focus lost or minimised.
    virtual void applicationDidEnterBackground() {}
    /// Focus back or restored.
    virtual void applicationWillEnterForeground() {}
    /// The drawing surface changed size (pixels); the director already knows.
    virtual void applicationFrameSizeChanged(int widthPx, int heightPx) { (void)widthPx; (void)heightPx; }
    /// The loop is ending (window closed or Director::end).
    virtual void applicationWillQuit() {}
};

class Backend;

class Application {
public:
    struct Config {
        std::string title = "Tamsel";
        int width = 1024, height = 768;  // window size in screen points; pixels may be more on HiDPI
        bool resizable = true;
        bool pixelSized = false;     // width and height are pixels, sized by the host (a browser page's canvas)
        bool fullscreen = false;
        bool headless = false;       // no window: offscreen surface, software renderer, fixed clock
        bool gpu = false;            // draw a window with SDL's accelerated renderer, not our own blitter
        bool fixedClock = false;     // every frame advances by exactly the frame interval
        long maxFrames = -1;         // stop after this many frames (-1: no limit)
    };

    Application();
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// The application currently running (or set up), or null.
    static Application* getInstance();

    /// Sets up the backend without looping (tests drive frames with step()); false on failure.
    bool setUp(ApplicationDelegate* delegate, const Config& config);
    /// Pumps input, runs one director frame and presents it; false when the loop should end.
    bool step();
    /// setUp, then step until the end; returns 0 on a normal end, 1 on failure.
    int run(ApplicationDelegate* delegate, const Config& config);
    /// After setUp: steps until the end, then tears down; the exit code. In a browser it returns
    /// 0 at once and the browser's animation frames step it: this must outlive the caller.
    int loop();
    /// Work to run before every step of loop (empty: none).
    void setBeforeEachStep(std::function<void()> hook) { _beforeEachStep = std::move(hook); }
    /// Closes the window and the backend; called by run and the destructor.
    void tearDown();

    /// Writes the last drawn frame as a PNG; false (logged) on failure.
    bool renderToPNG(const std::string& path);
    void toggleFullscreen();
    /// Resizes the window (screen points, or pixels when pixelSized); a resize follows as for
    /// one the user made.
    void resizeWindow(int width, int height);
    void setWindowTitle(const std::string& title);
    /// While on, a window never sleeps between frames: drivers that count frames
    /// (input scripts, the robot) need every one.
    void setKeepAwake(bool awake) { _keepAwake = awake; }

    /// Smoothness of a window so far. A gap counts only between two frames presented by
    /// consecutive steps (something was moving); late means over 1.5 frame intervals.
    struct FrameStats {
        unsigned long presented = 0;
        unsigned long late = 0;
        double worstGap = 0;  // seconds
    };
    const FrameStats& getFrameStats() const { return _frameStats; }

private:
    void countPresent(bool presented);

    std::unique_ptr<Backend> _backend;
    std::function<void()> _beforeEachStep;
    ApplicationDelegate* _delegate = nullptr;
    Config _config;
    bool _background = false;
    bool _keepAwake = false;
    FrameStats _frameStats;
    std::uint64_t _lastPresent = 0;  // performance counter at the last present; 0 when the last step presented nothing
};

}  // namespace eng

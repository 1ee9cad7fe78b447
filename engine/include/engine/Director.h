// Director: the one running scene, the frame loop and the screen geometry.
// Owns the scheduler, the action manager, the event dispatcher and the
// autorelease drain; the backend (window or headless surface) feeds it frames.
//
//   scenes     runWithScene, replaceScene (a transition scene blocks input until
//              it finishes), getRunningScene, end (quit at the end of the frame)
//   frames     mainLoop (one frame by the clock), drawScene, setAnimationInterval,
//              stopAnimation / startAnimation (no time jump on resume),
//              setFixedClock (tests: every frame advances by the interval and waits
//              for background jobs), tick(dt)
//   rest       setNeedsRedraw (a node changed), needsRedraw, getRestTimeout (how long
//              the run loop may sleep), getDrawnFrames (a tick with no change draws nothing)
//   geometry   setFrameSize (pixels), setDesignResolutionSize (no border),
//              getFrameSize, getWinSize (design size), getVisibleSize, getVisibleOrigin,
//              set/getContentScaleFactor, getDpi, designToFrame / frameToDesign
//   managers   getScheduler, getActionManager, getEventDispatcher, getRenderer
//   caches     purgeCachedData (textures, sprite frames, label textures)
//
// Main thread only, except Scheduler::performFunctionInMainThread. The director
// is never destroyed; reset() returns it to its first state for tests.
#pragma once

#include "engine/Types.h"

namespace eng {

class ActionManager;
class EventDispatcher;
class Renderer;
class Scene;
class Scheduler;

class Director {
public:
    /// The shared director (created on first use, never destroyed).
    static Director* getInstance();

    // ---- scenes -------------------------------------------------------------
    /// Makes the first scene the running one (retained) and enters it.
    void runWithScene(Scene* scene);
    /// Replaces the running scene at the start of the next frame; the old one exits and is
    /// cleaned up. A TransitionScene runs to its end first (input is dropped meanwhile).
    void replaceScene(Scene* scene);
    /// The scene on show (a transition while one runs), or null.
    Scene* getRunningScene() const { return _runningScene; }
    /// True while a transition scene is running.
    bool isInTransition() const;
    /// Asks the run loop to end after this frame; exits and releases the scene.
    void end();
    /// True once end() was called.
    bool isEnding() const { return _ending; }

    // ---- frames -------------------------------------------------------------
    /// Seconds per frame (default 1/60).
    void setAnimationInterval(double seconds);
    double getAnimationInterval() const { return _animationInterval; }
    /// Stops advancing time and drawing (background); the frame loop idles.
    void stopAnimation();
    /// Resumes; the first frame after counts as one interval, never the time away.
    void startAnimation();
    bool isAnimating() const { return !_stopped; }
    /// When on, every frame advances time by exactly one interval and first waits (up to 5 s of
    /// real time, then logged) for the jobs of every WorkerThread (tests, headless, the robot).
    void setFixedClock(bool fixed) { _fixedClock = fixed; }
    bool isFixedClock() const { return _fixedClock; }
    /// One frame: measures dt by the clock (or the fixed interval) and runs it. After
    /// the run loop rested, actions and schedules made since advance by one interval
    /// at most (what input starts never jumps by the time slept); timers and the
    /// actions that were waiting get it all.
    void mainLoop();
    /// One frame of dt seconds: main-thread queue, schedules, actions, pending scene
    /// change, drawing (when a renderer is set and something changed) and the
    /// autorelease drain.
    void tick(float dt);
    /// Draws the running scene with the current renderer (nothing without one).
    void drawScene();
    /// Frames run since start (for tests and the demo).
    unsigned long getTotalFrames() const { return _totalFrames; }
    /// Seconds of the last frame's dt.
    float getDeltaTime() const { return _deltaTime; }

    // ---- rest -----------------------------------------------------------------
    /// Notes that the next frame differs from the last one drawn (nodes call it when
    /// their content, transform, colour, opacity, visibility or children change).
    void setNeedsRedraw() { _needsRedraw = true; }
    bool needsRedraw() const { return _needsRedraw; }
    /// Seconds until a tick could change anything: 0 while a redraw, a scene change,
    /// queued functions, actions that are not waiting or per-frame schedules are pending;
    /// the time to the next timer or the end of a wait otherwise; negative when only
    /// input can change the screen.
    double getRestTimeout() const;
    /// Frames drawn since start (ticks with nothing changed draw none).
    unsigned long getDrawnFrames() const { return _drawnFrames; }

    // ---- geometry -------------------------------------------------------------
    /// The drawing surface in pixels; recomputes the no-border mapping.
    void setFrameSize(float widthPx, float heightPx);
    Size getFrameSize() const { return _frameSize; }
    /// The design resolution, filled without borders (default 1024 × 768).
    void setDesignResolutionSize(float width, float height);
    /// The design resolution size (design units).
    Size getWinSize() const { return _designSize; }
    /// The part of the design area that is on screen (design units).
    Size getVisibleSize() const { return _visibleSize; }
    /// The lower-left corner of the visible area (design units).
    Vec2 getVisibleOrigin() const { return _visibleOrigin; }
    /// Frame pixels per design unit: max(frameW / designW, frameH / designH).
    float getFrameScale() const { return _frameScale; }
    /// Asset pixels per design unit (2.0, 1.0 or 0.46875 by resolution class).
    void setContentScaleFactor(float factor);
    float getContentScaleFactor() const { return _contentScaleFactor; }
    /// Dots per inch of the screen (0 when unknown); set by the backend.
    int getDpi() const { return _dpi; }
    void setDpi(int dpi) { _dpi = dpi; }
    /// Frame pixel (origin top-left, y down) to design units, and back.
    Vec2 frameToDesign(const Vec2& pixel) const;
    Vec2 designToFrame(const Vec2& point) const;

    // ---- managers -----------------------------------------------------------------
    Scheduler* getScheduler() const { return _scheduler; }
    ActionManager* getActionManager() const { return _actionManager; }
    EventDispatcher* getEventDispatcher() const { return _eventDispatcher; }
    /// The renderer nodes draw with (not owned; null when drawing is off).
    void setRenderer(Renderer* renderer) { _renderer = renderer; _needsRedraw = true; }
    Renderer* getRenderer() const { return _renderer; }

    // ---- caches ---------------------------------------------------------------------
    /// Frees the sprite frames, unused textures and cached label textures.
    void purgeCachedData();

    /// Exits and drops the scenes, clears the managers and restores the defaults (tests).
    void reset();

private:
    Director();
    void updateMapping();
    /// One frame: dt for what ran before it, freshDt for actions and schedules added since.
    void step(float dt, float freshDt);
    void setNextScene();

    Scene* _runningScene = nullptr;
    Scene* _nextScene = nullptr;
    Scheduler* _scheduler = nullptr;
    ActionManager* _actionManager = nullptr;
    EventDispatcher* _eventDispatcher = nullptr;
    Renderer* _renderer = nullptr;
    double _animationInterval = 1.0 / 60;
    bool _stopped = false;
    bool _resumed = false;
    bool _fixedClock = false;
    bool _ending = false;
    double _lastTime = -1;
    float _deltaTime = 0;
    unsigned long _totalFrames = 0;
    unsigned long _drawnFrames = 0;
    bool _needsRedraw = true;
    bool _rested = false;  // the last tick ended with nothing left to animate
    Size _frameSize{1024, 768};
    Size _designSize{1024, 768};
    Size _visibleSize{1024, 768};
    Vec2 _visibleOrigin;
    float _frameScale = 1;
    float _contentScaleFactor = 1;
    int _dpi = 0;
};

}  // namespace eng

// The director: scene hand-over, the per-frame order (queue and schedules,
// actions, scene change, drawing, autorelease drain, the unused pictures of a
// scene that left), what a frame needs (nothing when nothing changed) and the
// no-border mapping between frame pixels and design units.
#include "engine/Director.h"

#include <algorithm>
#include <chrono>

#include "engine/ActionManager.h"
#include "engine/EventDispatcher.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/Transition.h"
#include "engine/BitmapFont.h"
#include "engine/Label.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "engine/WorkerThread.h"

namespace eng {

static double nowSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

Director* Director::getInstance() {
    static Director* instance = new Director();
    return instance;
}

Director::Director()
    : _scheduler(new Scheduler()), _actionManager(new ActionManager()), _eventDispatcher(new EventDispatcher()) {
    updateMapping();
}

// ---- scenes -------------------------------------------------------------------

void Director::runWithScene(Scene* scene) {
    if (!scene) {
        log("Director::runWithScene: null scene");
        return;
    }
    if (_runningScene) {
        replaceScene(scene);
        return;
    }
    scene->retain();
    _runningScene = scene;
    _needsRedraw = true;
    scene->onEnter();
}

void Director::replaceScene(Scene* scene) {
    if (!scene) {
        log("Director::replaceScene: null scene");
        return;
    }
    if (!_runningScene) {
        runWithScene(scene);
        return;
    }
    scene->retain();
    if (_nextScene) _nextScene->release();
    _nextScene = scene;
}

bool Director::isInTransition() const {
    auto* t = dynamic_cast<TransitionScene*>(_runningScene);
    return t && !t->isFinished();
}

void Director::setNextScene() {
    Scene* next = _nextScene;
    _nextScene = nullptr;
    auto* running = dynamic_cast<TransitionScene*>(_runningScene);
    auto* incoming = dynamic_cast<TransitionScene*>(next);
    if (running && !running->isFinished() && incoming) {
        // A transition over a transition: land the running one first.
        running->finish();  // exits its out scene and queues its in scene, already entered
        Scene* landed = _nextScene;
        _nextScene = nullptr;
        _runningScene->onExit();
        _runningScene->cleanup();
        _runningScene->release();
        _runningScene = landed;
    }
    Scene* old = _runningScene;
    _eventDispatcher->cancelAllTouches();
    if (old) {
        if (incoming) {
            incoming->setOutScene(old);  // the transition exits it when it ends
        } else {
            old->onExit();
            old->cleanup();
        }
    }
    _runningScene = next;
    _needsRedraw = true;
    if (old) old->release();
    if (!next->isRunning()) next->onEnter();
    _eventDispatcher->setEnabled(!incoming);
}

void Director::end() { _ending = true; }

// ---- frames -----------------------------------------------------------------------

void Director::setAnimationInterval(double seconds) {
    if (seconds <= 0) {
        log("Director::setAnimationInterval: %f is not a positive interval", seconds);
        return;
    }
    _animationInterval = seconds;
}

void Director::stopAnimation() { _stopped = true; }

void Director::startAnimation() {
    if (_stopped) _resumed = _needsRedraw = true;
    _stopped = false;
}

void Director::mainLoop() {
    if (_stopped) return;
    double now = nowSeconds();
    float dt;
    if (_fixedClock || _lastTime < 0 || _resumed) {
        dt = static_cast<float>(_animationInterval);
    } else {
        dt = static_cast<float>(now - _lastTime);
    }
    _lastTime = now;
    _resumed = false;
    // After the run loop slept, timers get the whole time; what input started meanwhile gets a frame.
    step(dt, _rested && !_fixedClock ? std::min(dt, static_cast<float>(_animationInterval)) : dt);
}

void Director::tick(float dt) { step(dt, dt); }

void Director::step(float dt, float freshDt) {
    // A fixed clock promises the same frames on any machine, so work posted in an earlier
    // frame lands before this one; the cap keeps a stuck job from hanging the run.
    if (_fixedClock) WorkerThread::waitUntilAllIdle(5.0, "Director");
    // Without threads, jobs take up to half an interval here; with threads this does nothing.
    else WorkerThread::runQueuedJobs(_animationInterval / 2);
    _deltaTime = std::max(0.f, dt);
    const float fresh = std::max(0.f, freshDt);
    _scheduler->update(_deltaTime, fresh);
    _actionManager->update(_deltaTime, fresh);
    // A scene that lands for good (not a transition) leaves the old one's pictures unused.
    const bool landed = _nextScene && !dynamic_cast<TransitionScene*>(_nextScene);
    if (_nextScene) setNextScene();
    if (_needsRedraw) {
        if (_renderer && _runningScene) {
            drawScene();
            ++_drawnFrames;
        }
        _needsRedraw = false;  // after drawing: lazy layout inside the draw is already on screen
    }
    ++_totalFrames;
    AutoreleasePool::main().drain();
    if (landed) TextureCache::getInstance()->removeUnusedTextures();
    if (_ending && _runningScene) {
        _runningScene->onExit();
        _runningScene->cleanup();
        _runningScene->release();
        _runningScene = nullptr;
    }
    _rested = getRestTimeout() != 0;
}

double Director::getRestTimeout() const {
    if (_stopped) return -1;
    if (_needsRedraw || _nextScene) return 0;
    const double waits = _actionManager->getQuietTime(), timers = _scheduler->getTimeToNextCallback();
    if (waits == 0 || timers == 0) return 0;
    if (waits < 0 || timers < 0) return std::max(waits, timers);
    return std::min(waits, timers);
}

void Director::drawScene() {
    if (_renderer && _runningScene) _renderer->drawFrame(_runningScene);
}

// ---- geometry -------------------------------------------------------------------

void Director::setFrameSize(float widthPx, float heightPx) {
    if (widthPx <= 0 || heightPx <= 0) {
        log("Director::setFrameSize: ignored %g x %g", widthPx, heightPx);
        return;
    }
    _frameSize = Size(widthPx, heightPx);
    updateMapping();
    _needsRedraw = true;
}

void Director::setDesignResolutionSize(float width, float height) {
    if (width <= 0 || height <= 0) {
        log("Director::setDesignResolutionSize: ignored %g x %g", width, height);
        return;
    }
    _designSize = Size(width, height);
    updateMapping();
}

void Director::updateMapping() {
    // No border: fill the frame, crop the overflowing dimension evenly.
    _frameScale = std::max(_frameSize.width / _designSize.width, _frameSize.height / _designSize.height);
    _visibleSize = Size(_frameSize.width / _frameScale, _frameSize.height / _frameScale);
    _visibleOrigin = Vec2((_designSize.width - _visibleSize.width) / 2, (_designSize.height - _visibleSize.height) / 2);
}

void Director::setContentScaleFactor(float factor) {
    if (factor <= 0) {
        log("Director::setContentScaleFactor: ignored %g", factor);
        return;
    }
    _contentScaleFactor = factor;
}

Vec2 Director::frameToDesign(const Vec2& pixel) const {
    return Vec2(pixel.x / _frameScale + _visibleOrigin.x, (_frameSize.height - pixel.y) / _frameScale + _visibleOrigin.y);
}

Vec2 Director::designToFrame(const Vec2& point) const {
    return Vec2((point.x - _visibleOrigin.x) * _frameScale, _frameSize.height - (point.y - _visibleOrigin.y) * _frameScale);
}

// ---- caches ---------------------------------------------------------------------

void Director::purgeCachedData() {
    SpriteFrameCache::getInstance()->removeSpriteFrames();
    Label::purgeCachedFonts();
    BitmapFont::purgeCache();
    TextureCache::getInstance()->removeUnusedTextures();
}

void Director::reset() {
    if (_nextScene) {
        _nextScene->release();
        _nextScene = nullptr;
    }
    _eventDispatcher->cancelAllTouches();
    _eventDispatcher->setTextInputTarget(nullptr);
    if (_runningScene) {
        if (_runningScene->isRunning()) _runningScene->onExit();
        _runningScene->cleanup();
        _runningScene->release();
        _runningScene = nullptr;
    }
    _eventDispatcher->removeAllEventListeners();  // fixed-priority ones belong to no scene
    AutoreleasePool::main().drain();
    _eventDispatcher->setEnabled(true);
    _animationInterval = 1.0 / 60;
    _stopped = _resumed = _fixedClock = _ending = false;
    _lastTime = -1;
    _totalFrames = _drawnFrames = 0;
    _needsRedraw = true;
    _rested = false;
    _frameSize = Size(1024, 768);
    _designSize = Size(1024, 768);
    _contentScaleFactor = 1;
    updateMapping();
}

}  // namespace eng

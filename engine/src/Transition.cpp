// Transitions pose the two scenes directly each frame rather than running
// actions on them, so they neither need nor disturb the scenes' own actions.
#include "engine/Transition.h"

#include <algorithm>
#include <cmath>

#include "engine/Create.h"
#include "engine/Director.h"
#include "engine/Log.h"

namespace eng {

// Shows two scenes together for a set time, then leaves the stage to the incoming one. onEnter
// starts the incoming scene, update turns elapsed time into a progress value, and the subclass's
// pose turns that into placement. finish undoes the posing, closes the outgoing scene and passes
// the incoming one to the Director. _finished settles who closes the scenes: once it is set,
// onExit and cleanup leave both alone. The transition holds a reference to each scene until its
// destructor.
TransitionScene::~TransitionScene() {
    if (_inScene) _inScene->release();
    if (_outScene) _outScene->release();
}

bool TransitionScene::initWithDuration(float seconds, Scene* scene) {
    if (!scene) {
        log("TransitionScene: null incoming scene");
        return false;
    }
    if (!Scene::init()) return false;
    // A negative duration becomes zero, which ends the transition at its first update.
    _duration = std::max(0.f, seconds);
    _inScene = scene;
    _inScene->retain();
    return true;
}

void TransitionScene::setOutScene(Scene* scene) {
    // Retain comes before release, so setting the scene that is already held can't free it in
    // between.
    if (scene) scene->retain();
    if (_outScene) _outScene->release();
    _outScene = scene;
}

void TransitionScene::onEnter() {
    Scene::onEnter();
    if (!_inScene->isRunning()) _inScene->onEnter();
    // Posed at once, so the incoming scene isn't drawn at its resting place before the first
    // update.
    pose(0);
    scheduleUpdate();
}

void TransitionScene::update(float dt) {
    if (_finished) return;
    _elapsed += dt;
    // Tested before the division, so a zero duration finishes here and never divides by zero. It
    // also keeps the progress passed to pose below 1; the end state comes from resetPose.
    if (_elapsed >= _duration) {
        finish();
        return;
    }
    pose(_elapsed / _duration);
}

void TransitionScene::finish() {
    if (_finished) return;
    // Set before replaceScene, which can lead to this transition's own onExit and cleanup; those
    // must then spare the incoming scene.
    _finished = true;
    unscheduleUpdate();
    resetPose(_inScene);
    if (_outScene) {
        resetPose(_outScene);
        // The outgoing scene leaves the stage before its cleanup, and the incoming one takes over
        // only after both.
        if (_outScene->isRunning()) _outScene->onExit();
        _outScene->cleanup();
    }
    Director::getInstance()->replaceScene(_inScene);
}

void TransitionScene::onExit() {
    Scene::onExit();
    // Replaced before the end: neither scene stays on stage.
    if (!_finished) {
        if (_outScene && _outScene->isRunning()) _outScene->onExit();
        if (_inScene->isRunning()) _inScene->onExit();
    }
}

void TransitionScene::cleanup() {
    Scene::cleanup();
    // After a normal finish the outgoing scene is already cleaned up and the incoming one is in
    // use, so cleaning again would strip a live scene.
    if (!_finished) {
        if (_outScene) _outScene->cleanup();
        _inScene->cleanup();
    }
}

void TransitionScene::visit(Renderer* renderer, const AffineTransform& parentToWorld, bool parentDirty) {
    // The two scenes are not added as children here, so they are visited by hand, the incoming one
    // after the outgoing one.
    if (_outScene) _outScene->visit(renderer, parentToWorld, parentDirty);
    _inScene->visit(renderer, parentToWorld, parentDirty);
    Scene::visit(renderer, parentToWorld, parentDirty);
}

// Sets fixed defaults and does not restore earlier values: a position or scale the scene had
// before the transition is lost.
void TransitionScene::resetPose(Scene* scene) {
    scene->setAnchorPoint(Vec2::ZERO);
    scene->setPosition(Vec2::ZERO);
    scene->setScale(1);
    scene->setRotation(0);
    scene->setVisible(true);
}

// ---- rotate and zoom ----------------------------------------------------------

TransitionRotoZoom* TransitionRotoZoom::create(float seconds, Scene* scene) {
    auto* t = new TransitionRotoZoom();
    return finishCreate(t, t->initWithDuration(seconds, scene));
}

// At p = 0.25, out is 0.5 and in is 0: the old scene has half its size and has turned 180 degrees,
// the new one has scale 0. At p = 0.75, out is 1 and in is 0.5: the old scene is hidden and the
// new one is at half size, turned -180 degrees.
void TransitionRotoZoom::pose(float p) {
    Size win = Director::getInstance()->getWinSize();
    Vec2 centre(win.width / 2, win.height / 2);
    // First half: the old scene spins away; second half: the new one spins in.
    float out = std::min(1.f, p * 2), in = std::max(0.f, p * 2 - 1);
    for (Scene* s : {_outScene, _inScene}) {
        if (!s) continue;
        // Anchor and position both move to the middle, so that scaling and turning happen about
        // the centre of the window.
        s->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
        s->setPosition(centre);
    }
    if (_outScene) {
        _outScene->setScale(1 - out);
        _outScene->setRotation(360 * out);
        // Hidden once its scale has reached zero.
        _outScene->setVisible(out < 1);
    }
    _inScene->setScale(in);
    _inScene->setRotation(-360 * (1 - in));
}

// ---- slides -------------------------------------------------------------------

TransitionSlideInR* TransitionSlideInR::create(float seconds, Scene* scene) {
    auto* t = new TransitionSlideInR();
    return finishCreate(t, t->initWithDuration(seconds, scene));
}

TransitionSlideInL* TransitionSlideInL::create(float seconds, Scene* scene) {
    auto* t = new TransitionSlideInL();
    return finishCreate(t, t->initWithDuration(seconds, scene));
}

void TransitionSlideInR::pose(float p) {
    float width = Director::getInstance()->getWinSize().width;
    float eased = std::pow(p, 0.5f);  // ease-out, rate 2
    // At p = 0.25 eased is 0.5. With a width of 800 and a direction of 1, the incoming scene is
    // then at 400 and the outgoing one at -400.
    float offset = direction() * width * (1 - eased);
    _inScene->setPosition(offset, 0);
    // Exactly one width apart at every step, so the scenes move as one strip without gap or
    // overlap.
    if (_outScene) _outScene->setPosition(offset - direction() * width, 0);
}

}  // namespace eng

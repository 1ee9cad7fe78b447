// Scene transitions: a TransitionScene shows the outgoing and the incoming
// scene for a duration, then hands the stage to the incoming one.
//
//   TransitionRotoZoom::create(seconds, scene)   out spins and shrinks, in spins and grows
//   TransitionSlideInR::create(seconds, scene)   in slides from the right, pushing out
//   TransitionSlideInL::create(seconds, scene)   in slides from the left
//   getInScene, getOutScene, getDuration, finish (jump to the end now)
//
// Pass to Director::replaceScene. The incoming scene enters when the transition
// starts; the outgoing one exits and is cleaned up when it ends. The director
// drops input while a transition runs. A null scene gives a null transition.
#pragma once

#include "engine/Scene.h"

namespace eng {

class TransitionScene : public Scene {
public:
    ~TransitionScene() override;
    Scene* getInScene() const { return _inScene; }
    Scene* getOutScene() const { return _outScene; }
    float getDuration() const { return _duration; }
    /// Called by the director when the transition goes on stage (retains the scene).
    void setOutScene(Scene* scene);
    /// Ends the transition at once: the in scene takes the stage next frame.
    void finish();
    bool isFinished() const { return _finished; }

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    void update(float dt) override;
    void visit(Renderer* renderer, const AffineTransform& parentToWorld, bool parentDirty) override;

protected:
    TransitionScene() = default;
    bool initWithDuration(float seconds, Scene* scene);
    /// Poses the two scenes for progress p in 0..1.
    virtual void pose(float p) = 0;
    /// Puts a scene back to its untransformed state.
    static void resetPose(Scene* scene);

    Scene* _inScene = nullptr;
    Scene* _outScene = nullptr;

private:
    float _duration = 0;
    float _elapsed = 0;
    bool _finished = false;
};

class TransitionRotoZoom : public TransitionScene {
public:
    static TransitionRotoZoom* create(float seconds, Scene* scene);

protected:
    void pose(float p) override;
};

class TransitionSlideInR : public TransitionScene {
public:
    static TransitionSlideInR* create(float seconds, Scene* scene);

protected:
    /// +1: the in scene comes from the right; -1: from the left.
    virtual float direction() const { return 1; }
    void pose(float p) override;
};

class TransitionSlideInL : public TransitionSlideInR {
public:
    static TransitionSlideInL* create(float seconds, Scene* scene);

protected:
    float direction() const override { return -1; }
};

}  // namespace eng

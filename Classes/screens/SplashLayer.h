// SplashLayer: the first screen. Shows the splash picture while the game model
// boots, then hands over to the home screen. Listens to host notifications
// while up. Invariant: it leaves at most once (timer and "ACT_START" race).
#pragma once

#include <string>

#include "platform/QoNotificationListener.h"
#include "toolkit/QoLayer.h"

namespace eng {
class Scene;
}

class SplashLayer : public QoLayer, public QoNotificationListener {
public:
    static constexpr int kLayerTag = 19950001;
    static constexpr int kBackgroundTag = 19800003;
    static constexpr int kPictureTag = 19800002;
    /// Seconds from entering to the first attempt to leave.
    static constexpr float kSplashDelay = 3.0f;
    /// Seconds of the splash picture's fade-out.
    static constexpr float kFadeOut = 0.3f;

    /// A new scene holding a splash layer (tag 19950001); autoreleased.
    static eng::Scene* createScene();
    /// An autoreleased splash layer, or null.
    static SplashLayer* create();
    ~SplashLayer() override;

    /// Takes the notifications, starts the model and the departure timer.
    void onEnter() override;
    void onExit() override;
    /// The back key quits the application.
    void onKeyReleased(eng::KeyCode key, eng::Event* event) override;
    /// "FRAMESIZE" redraws; "ACT_START" leaves now.
    void newNotification(const std::string& name) override;

    /// Draws the splash and schedules the departure after the splash delay.
    void startLayer();
    /// (Re)builds the background and the splash picture for the current window.
    void resetDraw();
    /// Leaves the splash, once.
    void afterSplash();
    /// Fades the splash picture out (if any), then loadNextSceneAfterFadeOut.
    void loadNextScene();
    /// Gives up the notifications and replaces the scene by the home screen.
    void loadNextSceneAfterFadeOut();
    /// The departure has begun (timer or "ACT_START").
    bool isLeaving() const { return _leaving; }

protected:
    SplashLayer() = default;

private:
    float _splashDelay = kSplashDelay;
    bool _leaving = false;
};

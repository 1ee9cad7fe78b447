// Launch and background handling of the game.
#include "screens/AppDelegate.h"

#include "app/AppMapper.h"
#include "engine/Director.h"
#include "platform/QoDevice.h"
#include "screens/AppLifecycle.h"
#include "screens/HomeLayer.h"
#include "screens/PlayScreens.h"
#include "screens/SplashLayer.h"
#include "settings/QoSettingsStore.h"

void AppDelegate::installHooks() {
    QoSettingsStore::setChangeHook(&AppMapper::onQoSettingsChange);
    PlayScreens::setHomeSceneFactory(&HomeLayer::createScene);
}

bool AppDelegate::applicationDidFinishLaunching() {
    installHooks();
    eng::Director* director = eng::Director::getInstance();
    // The window itself is the engine's (opened before launch); only its title is ours.
    if (eng::Application* app = eng::Application::getInstance()) app->setWindowTitle(AppMapper::appTitle());
    director->setAnimationInterval(1.0 / 60);
    QoDevice::shared()->updateScreenView(director->getFrameSize(), true);
    QoDevice::shared()->prepareVersion();
    director->runWithScene(SplashLayer::createScene());
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    eng::Director::getInstance()->stopAnimation();
    AppLifecycle::pause();
}

void AppDelegate::applicationWillEnterForeground() {
    eng::Director::getInstance()->startAnimation();
    AppLifecycle::resume(false);
}

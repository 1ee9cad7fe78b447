// Launch and background handling of the game.
#include "screens/AppDelegate.h"

#include "app/AppMapper.h"
#include "engine/Director.h"
#include "platform/QoDevice.h"
#include "platform/QoDeviceDirector.h"
#include "screens/AppBackground.h"
#include "screens/HomeLayer.h"
#include "screens/OptionPopup.h"
#include "screens/PlayScreens.h"
#include "screens/SplashLayer.h"
#include "settings/QoSettingsStore.h"

namespace {

// The device metrics talk to the engine's director unless a test installed its own screen.
void installDefaultScreen() {
    static QoDeviceDirector* screen = new QoDeviceDirector();
    if (!QoDevice::shared()->hasScreen()) QoDevice::shared()->setScreen(screen);
}

}  // namespace

void AppDelegate::installHooks() {
    QoSettingsStore::setChangeHook(&AppMapper::onQoSettingsChange);
    PlayScreens::setHomeSceneFactory(&HomeLayer::createScene);
    PlayScreens::setOptionsFactory([](const eng::Size& size, const std::string& title, bool parentLock) {
        return static_cast<QoScrollNode*>(OptionPopup::createView(size, false, QO_Scroll_Main, title, parentLock));
    });
}

bool AppDelegate::applicationDidFinishLaunching() {
    installHooks();
    eng::Director* director = eng::Director::getInstance();
    // The window itself is the engine's (opened before launch); only its title is ours.
    if (eng::Application* app = eng::Application::getInstance()) app->setWindowTitle(AppMapper::appTitle());
    director->setAnimationInterval(1.0 / 60);
    installDefaultScreen();
    QoDevice::shared()->updateScreenView(director->getFrameSize(), true);
    QoDevice::shared()->prepareVersion();
    director->runWithScene(SplashLayer::createScene());
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    eng::Director::getInstance()->stopAnimation();
    AppBackground::enter();
}

void AppDelegate::applicationWillEnterForeground() {
    eng::Director::getInstance()->startAnimation();
    AppBackground::leave(false);
}

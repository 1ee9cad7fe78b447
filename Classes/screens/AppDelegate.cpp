// Launch and background handling of the game.
#include "screens/AppDelegate.h"

#include "app/AppMapper.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"
#include "platform/QoDevice.h"
#include "platform/QoDeviceDirector.h"
#include "profiles/ReportWriter.h"
#include "screens/AppBackground.h"
#include "screens/HomeLayer.h"
#include "screens/LanguageRedraw.h"
#include "screens/OptionPopup.h"
#include "screens/PlayScreens.h"
#include "screens/SplashLayer.h"
#include "settings/QoSettingsStore.h"
#include "toolkit/QoMessageToast.h"

namespace {

// The device metrics talk to the engine's director unless a test installed its own screen.
void installDefaultScreen() {
    static QoDeviceDirector* screen = new QoDeviceDirector();
    if (!QoDevice::shared()->hasScreen()) QoDevice::shared()->setScreen(screen);
}

// A child's progress or a new user that could not be saved: the parent hears it once a session, in
// words of the screen, and play goes on (the writer keeps what it could not write and tries again).
void tellSaveFailed() {
    static bool told = false;
    if (told) return;
    told = true;
    eng::log("AppDelegate: the parent is told that the children's progress could not be saved");
    QoMessageToast::showInRunningScene(
        AppMapper::localized("Progress not saved"),
        AppMapper::localized("This computer did not let the game save the children's progress: the disk may be full "
                             "or the folder read-only. Playing can go on; the game tries again after the next word."));
}

}  // namespace

void AppDelegate::installHooks() {
    ReportWriter::shared().setFailureHook([](const std::string&) {
        eng::Director::getInstance()->getScheduler()->performFunctionInMainThread(&tellSaveFailed);
    });
    QoSettingsStore::setChangeHook(&AppMapper::onQoSettingsChange);
    PlayScreens::setHomeSceneFactory(&HomeLayer::createScene);
    LanguageRedraw::install();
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

// The running screen is rebuilt rather than patched: every text, picture, tile
// and word of a screen comes from the language, so a new screen is the one
// that surely shows none of the old language.
#include "screens/LanguageRedraw.h"

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "model/VoModel.h"
#include "platform/QoAppHooks.h"
#include "platform/QoEventNames.h"
#include "platform/QoNotification.h"
#include "screens/GameLayer.h"
#include "screens/HomeLayer.h"
#include "screens/HomeTags.h"
#include "screens/PlayScreens.h"
#include "screens/ScreenScene.h"

namespace {
constexpr int kGameLayerTag = GameLayer::kLayerTag;

eng::Scene* playSceneLike(eng::Node* oldView) {
    eng::Node* view = PlayScreens::createSameKind(oldView);
    if (!view) return nullptr;
    eng::Scene* scene = GameLayer::createSceneWithView(view);
    if (!scene) return nullptr;
    PlayScreens::deactivated(oldView);
    QoNotification::shared()->setNotificationListener(nullptr, "LanguageRedraw");
    VoModel::shared()->addModelListener(view);
    VoModel::shared()->notifyEvent(QoEvents::kBootstrapChange);
    PlayScreens::activated(view);
    return scene;
}
}  // namespace

void LanguageRedraw::install() {
    QoAppHooks::shared()->languageChanged = [] {
        // Out of the touch that chose the language: the old screen finishes its call first.
        eng::Director::getInstance()->getScheduler()->performFunctionInMainThread(&redrawRunningScreen);
    };
}

void LanguageRedraw::redrawRunningScreen() {
    eng::Director* director = eng::Director::getInstance();
    eng::Scene* running = director->getRunningScene();
    if (!running) return;
    eng::Scene* scene = nullptr;
    const char* screen = "home screen";
    if (eng::Node* game = running->getChildByTag(kGameLayerTag)) {
        scene = playSceneLike(game->getChildByTag(GameLayer::kViewTag));
        screen = "play screen";
    } else if (running->getChildByTag(HomeTags::kLayerTag)) {
        scene = HomeLayer::createScene();
    }
    if (!scene) {
        eng::log("LanguageRedraw: the screen on show is not rebuilt; the new language shows on the next screen");
        return;
    }
    eng::log("LanguageRedraw: the %s is built again in %s", screen, VoModel::shared()->getLanguage().c_str());
    director->replaceScene(scene);
}

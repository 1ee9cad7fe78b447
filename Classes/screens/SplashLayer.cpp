// The splash screen: model boot behind a picture, then the home screen.
#include "screens/SplashLayer.h"

#include "app/AppMapper.h"
#include "engine/Actions.h"
#include "engine/Create.h"
#include "engine/Director.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Transition.h"
#include "model/VoModel.h"
#include "platform/LocaleHelper.h"
#include "platform/QoAppHelper.h"
#include "platform/QoDevice.h"
#include "platform/QoEventNames.h"
#include "platform/QoHelp.h"
#include "platform/QoHelpNodes.h"
#include "platform/QoNotification.h"
#include "platform/QoSystemContext.h"
#include "screens/AppBackground.h"
#include "screens/HomeLayer.h"
#include "screens/ScreenPictures.h"
#include "screens/ScreenScene.h"

namespace {
// Shows a picture while the model boots, then replaces itself with the home scene. onEnter draws
// the splash, starts the timer and boots the model; the timer or "ACT_START" then calls
// afterSplash, which fades the picture and swaps the scene. The _leaving flag ties these paths
// together: it lets only the first departure through and tells resetDraw to spare a fading
// picture.
const char* const kDepartureKey = "SplashLayer.afterSplash";
}

eng::Scene* SplashLayer::createScene() { return ScreenScene::withLayer(create(), kLayerTag); }

SplashLayer* SplashLayer::create() {
    // The picture table must be in place before the layer draws, because resetDraw looks up its
    // background by tag.
    ScreenPictures::install();
    auto* layer = new SplashLayer();
    return eng::finishCreate(layer, layer->init());
}

SplashLayer::~SplashLayer() = default;

void SplashLayer::onEnter() {
    QoLayer::onEnter();
    QoNotification::shared()->setNotificationListener(this, "SplashLayer");
    AppMapper::markModelStarted();
    AppBackground::leave(true);
    QoAppHelper::prepareImportPath();
    QoSystemContext::shared()->setImportPath(QoAppHelper::getImportPath());
    // Drawing and the timer come before the boot, so an "ACT_START" raised during the boot finds a
    // picture to fade and a timer to cancel.
    startLayer();
    VoModel::shared()->bootstrapInit();
}

void SplashLayer::onExit() {
    unschedule(kDepartureKey);
    QoLayer::onExit();
}

void SplashLayer::onKeyReleased(eng::KeyCode key, eng::Event*) {
    if (key == eng::KeyCode::BACK) quitApp();
}

void SplashLayer::newNotification(const std::string& name) {
    if (name == QoEvents::kFrameSize) {
        resetDraw();
    } else if (name == QoEvents::kActStart) {
        afterSplash();
    }
}

void SplashLayer::startLayer() {
    resetDraw();
    scheduleOnce([this](float) { afterSplash(); }, _splashDelay, kDepartureKey);
}

void SplashLayer::resetDraw() {
    eng::SpriteFrameCache::getInstance()->removeSpriteFrames();
    QoDevice* device = QoDevice::shared();

    ScreenScene::addBackground(this, LocaleHelper::pngByTag(kBackgroundTag), kBackgroundTag, 1);

    // A picture that is being faded out keeps fading: no new one replaces it.
    if (_leaving && getChildByTag(kPictureTag)) return device->resetDrawLayerEnded();
    QoHelpNodes::removeByTag(this, kPictureTag);
    if (eng::Sprite* picture = eng::Sprite::create("splashscreen.png")) {
        const float width = picture->getContentSize().width;
        // Scales to the full width and keeps the proportions: a picture 2048 wide on a width of
        // 1024 gets 0.5. The check avoids dividing by zero.
        if (width > 0) picture->setScale(device->sizeWidth() / width);
        picture->setPosition(QoHelp::centerOfScreen() - eng::Vec2(0, device->sizeHeight() * 0.05f));
        addChild(picture, 2, kPictureTag);
    }
    device->resetDrawLayerEnded();
}

void SplashLayer::afterSplash() {
    if (_leaving) return;
    // Set before anything else happens, so a second trigger returns above. With "ACT_START" after
    // 1 second, the timer is cancelled and the scene changes at about 1.3 seconds.
    _leaving = true;
    unschedule(kDepartureKey);
    loadNextScene();
}

void SplashLayer::loadNextScene() {
    eng::Node* picture = getChildByTag(kPictureTag);
    if (!picture) return loadNextSceneAfterFadeOut();
    // The scene change hangs on the picture's own action. Removing the picture during the fade
    // would drop the callback, and as _leaving is already set, no later trigger would start it
    // again.
    picture->runAction(eng::Sequence::create(eng::FadeTo::create(kFadeOut, 0),
                                             eng::CallFunc::create([this] { loadNextSceneAfterFadeOut(); })));
}

void SplashLayer::loadNextSceneAfterFadeOut() {
    // Cleared before the home scene is built, so this call cannot wipe out a listener that the new
    // screen sets.
    QoNotification::shared()->setNotificationListener(nullptr, "remove SplashLayer");
    eng::Director::getInstance()->replaceScene(eng::TransitionRotoZoom::create(0, HomeLayer::createScene()));
}

// The home screen: life cycle, games, panels, notifications, redraws and back key.
#include "screens/HomeLayer.h"

#include "app/AppMapper.h"
#include "audio/QoSound.h"
#include "engine/Create.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListener.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "model/VoModel.h"
#include "platform/QoDevice.h"
#include "platform/QoEventNames.h"
#include "platform/QoHelpNodes.h"
#include "platform/QoLocalization.h"
#include "platform/QoNotification.h"
#include "profiles/ProfileScrollMenu.h"
#include "screens/GameLayer.h"
#include "screens/PhonicsTopViewNode.h"
#include "screens/PlayScreens.h"
#include "screens/QoForParentNode.h"
#include "screens/ScreenPictures.h"
#include "screens/ScreenScene.h"
#include "screens/SettingsNode.h"
#include "screens/WordCrosswordChoose.h"
#include "toolkit/QoModalNode.h"
#include "toolkit/QoScrollController.h"
#include "toolkit/QoToastNode.h"
#include "toolkit/QoTooStretchedMessage.h"

namespace {
// Shared by delayResetDraw, which schedules under it, and unscheduleRedrawCalls, which cancels by
// it; the two must use the same key.
const char* const kResetDrawKey = "HomeLayer.resetDraw";
}

eng::Scene* HomeLayer::createScene() { return ScreenScene::withLayer(create(), kLayerTag); }

HomeLayer* HomeLayer::create() {
    ScreenPictures::install();
    auto* layer = new HomeLayer();
    return eng::finishCreate(layer, layer->init());
}

HomeLayer::~HomeLayer() = default;

bool HomeLayer::init() {
    if (!QoHomeLayer::init()) return false;
    setButtonTags({kTitleTag, kUnusedButtonTag, kParentsTag, kUsersTag, kRateTag, kSettingsTag, kLevel1Tag, kLevel2Tag,
                   kLevel3Tag, kLevel4Tag, kFocusTag, kAlphabetTag, kThemeTag});
    VoModel::shared()->setSceneType(SCENE_HOME);
    drawBackground();
    return true;
}

void HomeLayer::onEnter() {
    QoHomeLayer::onEnter();
    // Without a scene only the base class's part runs: no listener is taken and nothing is built.
    if (!getScene()) return;
    QoNotification::shared()->setNotificationListener(this, "HomeLayer");
    drawBackground();
    // The buttons are created hidden and must exist before showIntroAnim moves them in.
    createButtons();
    showGraphics();
    showIntroAnim();
    // The play screens' pictures are decoded from the first touch: a finger on a tile comes
    // well before the screen is built, and a home screen left alone holds none of them.
    auto* firstTouch = eng::EventListenerTouchOneByOne::create();
    // Works once: the first touch starts the preparation and removes the listener. Returning false
    // leaves the touch unclaimed, so the button under the finger can still take it.
    firstTouch->onTouchBegan = [this](eng::Touch*, eng::Event*) {
        PlayScreens::prepare();
        stopPreparingOnTouch();
        return false;
    };
    // If the layer enters again with a listener still registered, that one is removed first;
    // overwriting the pointer would leave it in the dispatcher with no way to remove it.
    stopPreparingOnTouch();
    _prepareOnTouch = firstTouch;
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(firstTouch, -1);
    QoDevice* device = QoDevice::shared();
    // The rest is for the first home screen of a run. Later ones, such as after a game, stop here.
    if (!device->isFirstCall()) return;
    device->setFirstCallEnd();
    AppMapper::sceneReady();
}

void HomeLayer::stopPreparingOnTouch() {
    // The null check makes repeated calls harmless: the touch itself, onEnter and onExit all come
    // through here.
    if (!_prepareOnTouch) return;
    eng::Director::getInstance()->getEventDispatcher()->removeEventListener(_prepareOnTouch);
    _prepareOnTouch = nullptr;
}

void HomeLayer::onExit() {
    // The listener has a fixed priority and its callback holds this layer, so it has to go before
    // the layer does.
    stopPreparingOnTouch();
    unscheduleRedrawCalls();
    QoHomeLayer::onExit();
}

// ---- games ------------------------------------------------------------------------

void HomeLayer::doOneWord(VoLevel level) { startGame(level, true); }

void HomeLayer::doCrossword(VoLevel level) { startGame(level, false); }

// The model is shared and may still hold the last game's theme or phonics group, so both are
// switched off explicitly. Everything is set before the last call, which builds the play screen
// from the model at once.
void HomeLayer::startGame(VoLevel level, bool oneWord) {
    VoModel* model = VoModel::shared();
    model->setForceOneWord(oneWord);
    model->setUsePhonicGroup(false);
    model->setUseTheme(false);
    model->setLevel(level);
    goToMainMainSceneWitNewCrossword();
}

void HomeLayer::themeSelected(const std::string& name) {
    VoModel* model = VoModel::shared();
    const WordList words = model->getThemeDictionaryFromLocalizedName(name);
    // An unknown name leaves before the first setter, so the model keeps its previous state.
    if (words.empty()) {
        eng::log("QOERROR::HomeLayer::themeSelected no theme named \"%s\"", name.c_str());
        return;
    }
    model->setUsePhonicGroup(false);
    model->setUseTheme(true);
    model->setNextPhonicGroupIndex(0);
    model->setCurrentTheme(words);
    goToMainMainSceneWitNewCrossword();
}

void HomeLayer::phonicSelectedAndIsBuiltInPhonics(PhonicGroup* group) {
    if (!group) return;
    VoModel* model = VoModel::shared();
    // The mirror of themeSelected: one of the two flags goes on and the other off, so a theme
    // picked earlier cannot compete with the group.
    model->setUsePhonicGroup(true);
    model->setUseTheme(false);
    model->setNextPhonicGroupIndex(0);
    model->setCurrentPhonicGroup(group);
    goToMainMainSceneWitNewCrossword();
}

void HomeLayer::selectWordorCrossword(VoLevel level) {
    // Stored before the chooser shows, because the answer comes later, through dismissByViewNode,
    // which starts the game at this level.
    _chooserPending = true;
    _chooserLevel = level;
    const float factor = QoDevice::shared()->isTablet() ? 0.6f : 0.8f;
    const std::string title = QoLocalization::getString("Please, choose:", "Please, choose:");
    WordCrosswordChoose* chooser = WordCrosswordChoose::createWithTitle(factor, title, "");
    if (!chooser) {
        eng::log("QOERROR::HomeLayer::selectWordorCrossword the chooser could not be built");
        _chooserPending = false;
        return;
    }
    chooser->setDelegate(this);
    // A chooser still up is replaced, so looking up the tag finds the new one.
    QoHelpNodes::removeByTag(this, kChooserTag);
    addChild(chooser, kPanelZ, kChooserTag);
    chooser->selfShow();
}

void HomeLayer::doAlphabet() { hostView(PlayScreens::createAlphabetView()); }

void HomeLayer::goToMainMainSceneWitNewCrossword() { hostView(PlayScreens::createCrosswordView()); }

// The common way into every play screen. A null view passes through: it is not registered with the
// model, and the scene gets an empty game layer.
void HomeLayer::hostView(eng::Node* view) {
    prepareView(view);
    PlayScreens::activated(view);
    showScene(GameLayer::createSceneWithView(view));
    deactivated();
}

void HomeLayer::prepareView(eng::Node* view) {
    // The notifications are given up first, so a resize or resume during the hand-over no longer
    // reaches this screen.
    QoNotification::shared()->setNotificationListener(nullptr, "HomeLayer remove");
    VoModel* model = VoModel::shared();
    // The view is registered before the event below is sent, so that it receives this first
    // change.
    if (view) model->addModelListener(view);
    model->notifyEvent(QoEvents::kBootstrapChange);
    QoSound::shared()->stopBackground();
}

void HomeLayer::showScene(eng::Scene* scene) {
    // A redraw still waiting would otherwise rebuild the buttons of a screen that is sliding away.
    unscheduleRedrawCalls();
    QoSound::shared()->stopBackground();
    ScreenScene::slideTo(scene, true);
}

// ---- panels ---------------------------------------------------------------------

std::vector<int> HomeLayer::getTagsForUIView() {
    // The chooser's tag is left out on purpose: it is a question over the screen, so removePanels
    // and dismissOpenPanel pass it by. Code that needs it too, such as resetDrawWithDelay, adds
    // it.
    return {kSettingsPanelTag, kParentsPanelTag, kProfilesPanelTag, kUnusedPanelTag, kPhonicsPanelTag,
            kThemesPanelTag};
}

void HomeLayer::prepareForUIVIew() {
    deactivated();
    removePanels();
    // Must follow removePanels, which clears the flag.
    _panelOpen = true;
    holdBubbles(true);
}

void HomeLayer::showPanel(QoViewNode* panel, int tag, const char* name, int z) {
    // Undoes prepareForUIVIew: without this the music would stay paused and the bubbles held, with
    // no panel whose closing could restart them.
    if (!panel) {
        eng::log("QOERROR::HomeLayer: the %s panel could not be built", name);
        _panelOpen = false;
        activated();
        return;
    }
    // As delegate, this layer hears of the closing in dismissByViewNode.
    panel->setDelegate(this);
    addChild(panel, z, tag);
}

void HomeLayer::doSettings() {
    prepareForUIVIew();
    showPanel(SettingsNode::create(QoDevice::shared()->getModalTableSize()), kSettingsPanelTag, "settings");
}
void HomeLayer::showListPanel(QoScrollNode* list, int tag, const char* name) {
    QoModalNode* panel = QoModalNode::create("", false);
    // Both failures go through showPanel with null, so they are logged and undone in one place.
    if (!panel || !list) return showPanel(nullptr, tag, name);
    // The list goes into the panel's scroll controller, not straight onto the panel;
    // dismissOpenPanel relies on that to let the lists close themselves.
    panel->getScrollController()->addMainViewAndSubHide(list, false);
    showPanel(panel, tag, name);
}

void HomeLayer::doProfiles() {
    prepareForUIVIew();
    showListPanel(ProfileScrollMenu::createView(QoDevice::shared()->getModalTableSize(), false, QO_Scroll_Main,
                                                QoLocalization::getString("Users & Quiz Reports", "Users & Quiz Reports"),
                                                VoModel::shared()->getParentsCheckForReports()),
                  kProfilesPanelTag, "users and reports");
}

void HomeLayer::doParents() {
    prepareForUIVIew();
    QoForParentNode* list = QoForParentNode::createView(QoDevice::shared()->getModalTableSize(), false, QO_Scroll_Main,
                                                        QoLocalization::getString("For Parents", "For Parents"), false);
    // The users and reports panel takes this one's place, with its own lock; on the next frame, as
    // the row that asked is still handling its touch.
    if (list)
        list->setReportsOpener([this] { scheduleOnce([this](float) { doProfiles(); }, 0, "HomeLayer.openReports"); });
    showListPanel(list, kParentsPanelTag, "For Parents");
}
void HomeLayer::doPhonics() {
    prepareForUIVIew();
    PhonicsTopViewNode* panel = PhonicsTopViewNode::create();
    // Two delegates with two jobs: this one receives the picked group, the one set in showPanel
    // hears of the closing.
    if (panel) panel->setPhonicsTopViewDelegate(this);
    showPanel(panel, kPhonicsPanelTag, "sound-focus", kPhonicsPanelZ);
}

void HomeLayer::doTheme() {
    prepareForUIVIew();
    VoModel* model = VoModel::shared();
    const std::string title = QoLocalization::getString("Themes", "Themes");
    const VoModel::Strings themes = model->getLocalizedThemes();
    // A pick starts a game: no theme is marked beforehand, so every row can be tapped.
    const auto none = static_cast<unsigned>(themes.size());
    // With 8 themes the rows are 0 to 7, so the marked index 8 matches none of them.
    QoPaneList* list = QoPaneList::create(QoDevice::shared()->getModalTableSize(), title, kThemesListId, none,
                                          themes, model->getThemesImages(), QO_Scroll_Main);
    if (list) {
        // The list is the panel's first, so it has nowhere to go back to.
        list->setPaneDelegate(this);
        if (eng::Node* bar = list->getTitleSprite(false)) bar->removeChildByTag(QoNode::kBackTag);
    }
    showListPanel(list, kThemesPanelTag, "themes");
}

void HomeLayer::selectorPaneDid(unsigned listId, unsigned index) {
    if (listId != kThemesListId) return;
    // The pick is only an index, so the names are read again from the call that filled the list;
    // an index past the end is logged and starts nothing.
    const VoModel::Strings themes = VoModel::shared()->getLocalizedThemes();
    if (index >= themes.size()) {
        eng::log("QOERROR::HomeLayer::selectorPaneDid no theme at %u", index);
        return;
    }
    themeSelected(themes[index]);
}

bool HomeLayer::removePanels() {
    bool removed = false;
    // Takes the panels straight off the layer without asking them to dismiss, and goes through all
    // tags instead of stopping at the first.
    for (int tag : getTagsForUIView()) {
        if (eng::Node* panel = getChildByTag(tag)) {
            panel->removeFromParent();
            removed = true;
        }
    }
    _panelOpen = false;
    return removed;
}

bool HomeLayer::dismissOpenPanel() {
    for (int tag : getTagsForUIView()) {
        eng::Node* panel = getChildByTag(tag);
        if (!panel) continue;
        auto* view = dynamic_cast<QoViewNode*>(panel);
        // A node that is no QoViewNode has no dismissal to report back, so the flag, music and
        // bubbles are put right here.
        if (!view) {
            panel->removeFromParent();
            _panelOpen = false;
            activated();
            return true;
        }
        // The lists close their panel themselves after writing what they hold.
        QoScrollController* lists = view->getScrollController();
        // With no list in the controller there is nothing to write, and the panel is dismissed
        // directly.
        if (lists && lists->getViewCount() > 0) lists->dismissViewsFromContainer();
        else view->dismiss();
        return true;
    }
    return false;
}

void HomeLayer::dismissByViewNode(eng::Node* node) {
    // A null node counts as tag 0 and gets only the general part below.
    const int tag = node ? node->getTag() : 0;
    if (tag == kSettingsPanelTag) enableMenusAccordingToSettings();
    if (tag == kProfilesPanelTag) updateProfileUserName();
    // The chooser never set this flag, so its closing leaves it alone.
    if (tag != kChooserTag) _panelOpen = false;
    QoNotification::shared()->setNotificationListener(this, "HomeLayer");
    activated();
    if (tag != kChooserTag) return;
    // Last, so that a game being started keeps the listener and the music stopped.
    _chooserPending = false;
    const auto* chooser = dynamic_cast<const WordCrosswordChoose*>(node);
    // Without a choice neither game starts, and the home screen simply carries on.
    const int choice = chooser ? chooser->getWordCase() : WordCrosswordChoose::kNoChoice;
    if (choice == WordCrosswordChoose::kCrossword) doCrossword(_chooserLevel);
    if (choice == WordCrosswordChoose::kSingleWord) doOneWord(_chooserLevel);
}

// ---- notifications and redraws -------------------------------------------------------

void HomeLayer::newNotification(const std::string& name) {
    if (name == QoEvents::kFrameSize) {
        delayResetDraw(0.3f);
    } else if (name == QoEvents::kActStart) {
        // Under an open panel the music stays paused; closing the panel restarts it through
        // activated.
        if (!_panelOpen) QoSound::shared()->resumeBackgroundMusic();
        AppMapper::sceneReady();
    } else if (name == QoEvents::kActStop) {
        unscheduleRedrawCalls();
    }
}

void HomeLayer::delayResetDraw(float seconds) {
    if (!QoNotification::shared()->getAppHasFocus()) return;
    // Each call restarts the wait, so a burst of size changes ends in one redraw: calls at 0 and
    // 0.2 seconds with a delay of 0.3 redraw once, at 0.5.
    unscheduleRedrawCalls();
    scheduleOnce([this](float) { resetDraw(); }, seconds, kResetDrawKey);
}

void HomeLayer::resetDraw() {
    // Two timed steps: the first takes over the new window size, the second rebuilds what is
    // drawn. Both can be cancelled through _redraw.
    _redraw.start({{0.3f, [this] { resetDrawWithDelayFirst(); }}, {0.1f, [this] { resetDrawWithDelay(); }}});
}

void HomeLayer::resetDrawWithDelayFirst() {
    setContentSize(QoDevice::shared()->getWinSize());
    if (eng::Node* particles = getChildByTag(kParticleTag)) reorderChild(particles, 1);
}

void HomeLayer::resetDrawWithDelay() {
    drawBackground();
    createButtons();
    // The new buttons start hidden, and no intro runs on a redraw, so they are shown at once.
    showAllImmediatly(true);
    std::vector<int> panels = getTagsForUIView();
    panels.push_back(kChooserTag);
    for (int tag : panels) {
        eng::Node* panel = getChildByTag(tag);
        if (!panel) continue;
        if (auto* view = dynamic_cast<QoNode*>(panel)) view->resetDraw();
        if (auto* toast = dynamic_cast<QoToastNode*>(panel)) toast->resetDraw();
        // Keeps open panels above the rebuilt buttons: 6000 against kButtonZ, 1000.
        reorderChild(panel, kPanelZ);
    }
    // Removed first in any case, so the warning is never doubled and disappears once the window
    // has a fitting shape.
    QoHelpNodes::removeByTag(this, kTooStretchedTag);
    if (QoDevice::shared()->isTooStretched(false)) {
        if (QoTooStretchedMessage* message = QoTooStretchedMessage::create())
            addChild(message, kWarningZ, kTooStretchedTag);
    }
    QoDevice::shared()->resetDrawLayerEnded();
}

void HomeLayer::unscheduleRedrawCalls() {
    // A redraw can be in either of two stages, waiting under the key or already running its steps;
    // both are cancelled.
    unschedule(kResetDrawKey);
    _redraw.cancel();
}

// ---- back key and music ---------------------------------------------------------------

void HomeLayer::onKeyReleased(eng::KeyCode key, eng::Event*) {
    if (key != eng::KeyCode::BACK) return;
    // The chooser is a question, not a panel: back closes it without an answer.
    if (auto* chooser = dynamic_cast<WordCrosswordChoose*>(getChildByTag(kChooserTag))) {
        if (!chooser->isRemoving()) return chooser->onDismissNode();
    }
    // Closing through the dismissal writes the settings, refreshes the buttons and brings the music back.
    if (dismissOpenPanel()) return;
    quitApp();
}

void HomeLayer::activated() {
    QoSound::shared()->preloadAndPlayBackgroundMusic(kBackgroundTrack, kMusicVolume);
    holdBubbles(false);
}

// Pauses where prepareView stops: a panel is a short break, after which the track goes on.
void HomeLayer::deactivated() { QoSound::shared()->pauseBackgroundMusic(); }

void HomeLayer::holdBubbles(bool held) {
    // Under a panel's dimming, moving bubbles would cost a whole frame 60 times a second.
    eng::Node* particles = getChildByTag(kParticleTag);
    // There are no particles until showGraphics has run, and then there is nothing to hold.
    if (!particles) return;
    eng::Scheduler* scheduler = eng::Director::getInstance()->getScheduler();
    // Pausing the node's scheduled updates stops the motion only; the bubbles stay on the layer
    // until they are resumed.
    if (held) scheduler->pauseTarget(particles);
    else scheduler->resumeTarget(particles);
}

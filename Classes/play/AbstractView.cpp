// AbstractView: construction, notifications, the redraw cycle, the menu
// buttons, the go-back confirmation, the help overlay and phonics.
#include "play/AbstractView.h"

#include "audio/QoAudioRecordHelper.h"
#include "audio/QoSound.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "engine/Touch.h"
#include "engine/Transition.h"
#include "model/VoModel.h"
#include "platform/LocaleHelper.h"
#include "platform/QoDevice.h"
#include "platform/QoEventNames.h"
#include "platform/QoHelp.h"
#include "platform/QoHelpNodes.h"
#include "play/HelpBubblePlacer.h"
#include "platform/QoLocalization.h"
#include "platform/QoNotification.h"
#include "platform/QoStr.h"
#include "play/PlayPictures.h"
#include "toolkit/QoButton.h"
#include "toolkit/QoHelpNodeArrow.h"
#include "toolkit/QoLayerColor.h"
#include "toolkit/QoNodeMaker.h"
#include "toolkit/QoPopupNode.h"
#include "toolkit/QoScrollController.h"
#include "toolkit/QoScrollNode.h"
#include "toolkit/QoTooStretchedMessage.h"
#include "toolkit/QoTwoStateButton.h"

namespace {

// Shared by activated and dismissByViewNode, which must start the same piece at the same volume.
const char* const kMusic = "forest_background_sound";

// The static lives inside the function, so it is built on the first call and a factory can be
// installed at any time, even during static initialisation. It is empty until then, which backHome
// tests before calling it.
AbstractView::SceneFactory& homeFactory() {
    static AbstractView::SceneFactory factory;
    return factory;
}

// Built on first use like homeFactory. While it is empty, doOptionsView still opens its popup, but
// without a list.
AbstractView::OptionsFactory& optionsFactory() {
    static AbstractView::OptionsFactory factory;
    return factory;
}

}  // namespace

// The assignment goes through the returned reference into the one stored factory, so it replaces
// the earlier one for every view.
void AbstractView::setHomeSceneFactory(SceneFactory factory) { homeFactory() = std::move(factory); }
void AbstractView::setOptionsFactory(OptionsFactory factory) { optionsFactory() = std::move(factory); }

AbstractView::~AbstractView() = default;

// Asked from the device each time and not cached, so that newNotification can compare the present
// size with _laidOutSize.
eng::Size AbstractView::winSize() const { return QoDevice::shared()->getWinSize(); }
eng::Vec2 AbstractView::origin() const { return QoDevice::shared()->getOrigin(); }

// When this returns true the view has only its background: the menu and the letters are built
// later, by the second step of the redraw that resetDraw starts. Code that runs right after init
// must not expect to find them.
bool AbstractView::init() {
    if (!eng::Node::init()) return false;
    setContentSize(winSize());
    PlayPictures::addFrames();
    setTheBackground(PlayPictures::kBackground);
    VoModel::shared()->setSceneType(SCENE_PLAY);
    resetDraw();
    return true;
}

void AbstractView::activated() { QoSound::shared()->preloadAndPlayBackgroundMusic(kMusic, 0.6f); }

void AbstractView::deactivated() { QoSound::shared()->pauseBackgroundMusic(); }

void AbstractView::newNotification(const std::string& name) {
    if (name == QoEvents::kFrameSize) {
        // _laidOutSize is the size the last finished redraw used, so a notice that brings no real
        // change does not tear the view down again.
        if (!QoHelp::sizeEquals(winSize(), _laidOutSize)) resetDraw();
    } else if (name == QoEvents::kActStart) {
        QoSound::shared()->resumeBackgroundMusic();
    } else if (name == QoEvents::kActStop) {
        _redraw.cancel();
        _redrawing = false;
    }
}

void AbstractView::modelChanged(const std::string& name) {
    if (name == QoEvents::kLetterTypeChanged) {
        // A change of case needs no new tiles or positions, whereas a change of layout goes
        // through layoutLetters.
        updateLetterCase();
    } else if (name == QoEvents::kLayoutTypeChanged) {
        layoutLetters(true);
    }
}

// doOptionsView stops the music outright, so it is started again by name here and not merely
// resumed. The node passed in is not used, so it does not matter which one was dismissed.
void AbstractView::dismissByViewNode(eng::Node*) {
    QoNotification::shared()->setNotificationListener(this, "AbstractView");
    QoSound::shared()->preloadAndPlayBackgroundMusic(kMusic, 0.6f);
}

// The board is made on first demand and found by its tag afterwards. The result is null when the
// layer cannot be created, so callers test it.
eng::Node* AbstractView::getBoard() {
    if (eng::Node* board = getChildByTag(kBoardTag)) return board;
    const eng::Size size = winSize();
    // Alpha 0 makes the green invisible; the board serves as a container.
    QoLayerColor* board = QoLayerColor::create(eng::Color4B(0, 255, 0, 0), size.width, size.height);
    if (!board) return nullptr;
    board->setPosition(origin());
    addChild(board, 50, kBoardTag);
    return board;
}

void AbstractView::setTheBackground(const std::string& file) {
    // The old background goes before the new one is made, so there are never two under the tag; if
    // the new one cannot be made, the view is left without any.
    QoHelpNodes::removeByTag(this, kBackgroundTag);
    if (eng::Sprite* background = QoNodeMaker::doBackground(file)) {
        const eng::Size size = background->getContentSize();
        // Half the scaled size is added to the origin: a picture 1000 wide at scale 1.2 is placed
        // at origin.x + 600. With the unscaled 500 it would sit too far to the left.
        background->setPosition(origin() + eng::Vec2(size.width * background->getScaleX() / 2,
                                                     size.height * background->getScaleY() / 2));
        addChild(background, 0, kBackgroundTag);
    }
    if (eng::Node* board = getChildByTag(kBoardTag)) board->setLocalZOrder(50);
}

// ---- redraw cycle -------------------------------------------------------------------

void AbstractView::resetDraw() {
    // Stays true until endResetDrawWithDelay has finished or kActStop cancels the steps.
    _redrawing = true;
    // The layer is removed at once and not faded by hideHelp, because its bubbles point at button
    // positions that are about to change. _helpShown must be cleared with it, or the next tap on
    // the help button would only hide help that is no longer there.
    QoHelpNodes::removeByTag(this, kHelpLayerTag);
    _helpShown = false;
    // Frames go now and come back later so the engine drops the old textures first.
    eng::SpriteFrameCache::getInstance()->removeSpriteFrames();
    // The frames are loaded in the first step because the second one builds the buttons and
    // letters from pictures.
    _redraw.start({{0.3f, [] { PlayPictures::addFrames(); }}, {0.2f, [this] { endResetDrawWithDelay(); }}});
}

// The second half of the redraw. The ratios are computed before the letters are created, and
// subRedraw comes last so that it finds menu, ratios and letters of the new size in place;
// _redrawing is still true while it runs.
void AbstractView::endResetDrawWithDelay() {
    setContentSize(winSize());
    _laidOutSize = winSize();
    setTheBackground(PlayPictures::kBackground);
    if (eng::Node* board = getBoard()) {
        // getBoard places the board only when it creates it, so one that survives from an earlier
        // layout has to be moved to the present origin.
        board->setPosition(origin());
        board->setLocalZOrder(50);
    }
    for (int tag : {kSettingsButtonTag, kBackButtonTag})
        if (eng::Node* button = getChildByTag(tag)) button->setLocalZOrder(990);
    // An open settings popup survives the redraw. 6050 keeps it above the menu buttons at 1000 and
    // below the too-stretched message at 7000.
    if (eng::Node* popup = getChildByTag(kSettingsPopupTag)) popup->setLocalZOrder(6050);
    // Builds the buttons anew at positions for the present size. Through addBackButton it also
    // withdraws a go-back question that was open.
    setUpMenu();
    updateRatio();
    createLetters();
    updateLetterCase();
    // Removed before the test, so the message disappears once the screen has an acceptable shape
    // again.
    QoHelpNodes::removeByTag(this, kTooStretchedTag);
    if (QoDevice::shared()->isTooStretched(false)) {
        if (QoTooStretchedMessage* message = QoTooStretchedMessage::create()) {
            message->setDelegate(this);
            addChild(message, 7000, kTooStretchedTag);
        }
    }
    subRedraw();
    _redrawing = false;
}

// Each axis has its own ratio: a window twice the design width but of the design height gives 2
// and 1. Both stay as they are until the next redraw.
void AbstractView::updateRatio() {
    _widthRatio = winSize().width / QoDevice::kDesignWidth;
    _heightRatio = winSize().height / QoDevice::kDesignHeight;
}

// ---- menu -----------------------------------------------------------------------------

QoButton* AbstractView::addMenuButton(const std::string& picture, int tag, int z, int scaleType,
                                      std::function<void()> tap) {
    QoHelpNodes::removeByTag(this, tag);
    QoButton* button = QoButton::createWithImageAlone(picture, eng::Size());
    if (!button) return nullptr;
    button->setScaleType(static_cast<QO_BT_ScaleType>(scaleType));
    button->addClickEventListener([tap](eng::Ref*) { tap(); });
    addChild(button, z, tag);
    // This must follow addChild: positionToShowButton looks the button up by its tag and returns
    // (0, 0) when it is not yet a child.
    button->setPosition(positionToShowButton(tag));
    return button;
}

// The order matters. Each button is placed from its left neighbour, settings from back and help
// from settings, so the neighbour must already exist.
void AbstractView::setUpMenu() {
    addBackButton();
    addMenuButton("settings.png", kSettingsButtonTag, 1000, QO_BT_ScaleBasicAlt, [this] { doOptionsView(); });
    addMenuButton("help.png", kHelpButtonTag, 50, QO_BT_ScaleBasicAlt, [this] { doHelp(); });
}

// Also the way to cancel the question: it clears _goBackAsked and removes the question and the dim
// layer before the plain button returns.
void AbstractView::addBackButton() {
    _goBackAsked = false;
    for (int tag : {kBackButtonTag, kGoBackQuestionTag, kGoBackDimTag})
        QoHelpNodes::removeByTag(this, tag);
    addMenuButton("goback.png", kBackButtonTag, 1000, QO_BT_ScaleBasicAlt, [this] {
        hideHelp();
        didGoBackButton();
    });
}

// Swaps the back button for a question button in the same place over a darkened view. Tapping the
// question leaves the view; a touch elsewhere is handled by answerGoBackQuestion.
void AbstractView::didGoBackButton() {
    hideHelp();
    for (int tag : {kBackButtonTag, kGoBackDimTag, kGoBackQuestionTag})
        QoHelpNodes::removeByTag(this, tag);
    _goBackAsked = true;
    const eng::Size size = winSize();
    if (QoLayerColor* dim = QoLayerColor::create(eng::Color4B(30, 30, 30, 0), size.width, size.height)) {
        dim->setPosition(origin());
        addChild(dim, 1000, kGoBackDimTag);
        dim->fadeToOpacityWithDuration(210, 0.3f);
    }
    addMenuButton("goback-question.png", kGoBackQuestionTag, 1000, QO_BT_ScaleSmaller, [this] { backHome(); });
}

// True tells the caller that the question is open and the touch belongs to it. Only the first
// touch counts: outside the question it cancels, inside it nothing is done here because the
// button's own listener goes home. If the question button could not be made, any touch cancels, so
// the player is not stuck behind the dim layer.
bool AbstractView::answerGoBackQuestion(const std::vector<eng::Touch*>& touches) {
    if (!_goBackAsked) return false;
    eng::Node* question = getChildByTag(kGoBackQuestionTag);
    if (!touches.empty() && (!question || !question->getBoundingBox().containsPoint(touches.front()->getLocation())))
        addBackButton();
    return true;
}

void AbstractView::showGoBack(float delay) {
    // The button is looked up when the timer fires, not now, since a redraw or a tap may have
    // replaced or removed it in the meantime.
    scheduleOnce([this](float) {
        if (auto* back = dynamic_cast<QoButton*>(getChildByTag(kBackButtonTag))) {
            back->runAction(eng::FadeIn::create(1.f));
            back->setEnabled(true);
        }
    }, delay, "AbstractView.showGoBack");
}

// Worked out from left to right. With padding 40, q is 10; take origin (0, 0), window height 600
// and buttons of 100 by 100 at scale 0.5. Back is at x = 10 + 25 = 35 and y = 600 - 5 - 25 = 570.
// Settings is at x = 35 + 20 + 50 = 105 and help at 175, both with the same y. Tags outside the
// menu range and absent buttons give (0, 0).
eng::Vec2 AbstractView::positionToShowButton(int tag) {
    auto* button = dynamic_cast<QoButton*>(getChildByTag(tag));
    if (!button || tag < kBackButtonTag || tag > kGoBackQuestionTag) return {};
    // The resting scale is used so that a button caught in the middle of a press animation does
    // not shift the result.
    const float s = button->restingScale();
    const float q = QoDevice::shared()->getPadding() * 0.25f;
    const eng::Vec2 o = origin();
    const eng::Size own = button->getContentSize();
    if (tag == kBackButtonTag || tag == kGoBackQuestionTag)
        return {o.x + q + s * own.width / 2, o.y + winSize().height - q / 2 - s * own.height / 2};
    const int leftTag = tag == kSettingsButtonTag ? kBackButtonTag : kSettingsButtonTag;
    auto* left = dynamic_cast<QoButton*>(getChildByTag(leftTag));
    if (!left) return {};
    // The recursion ends at the back button, whose branch above needs no neighbour.
    const eng::Vec2 l = positionToShowButton(leftTag);
    return {l.x + 2 * q + s * left->getContentSize().width, l.y};
}

QoTwoStateButton* AbstractView::addToggleButton(int tag, const std::string& offPicture, const std::string& onPicture) {
    eng::Node* board = getBoard();
    if (!board) return nullptr;
    if (board->getChildByTag(tag)) board->removeChildByTag(tag);
    QoTwoStateButton* button = QoTwoStateButton::create(offPicture, onPicture);
    if (!button) return nullptr;
    button->setScaleType(QO_BT_ScaleBasicAlt);
    // The button starts hidden and gets no position here, so whoever asked for it has to place and
    // show it.
    button->setVisible(false);
    button->addClickEventListener([this](eng::Ref* sender) { letterTypeMenuCallback(sender); });
    addChild(button, 1000, tag);
    return button;
}

void AbstractView::setToggleButtonSelected(int tag, bool selected) {
    // A missing button, or a child of another type under that tag, is ignored.
    if (auto* button = dynamic_cast<QoTwoStateButton*>(getChildByTag(tag))) button->setSelected(selected);
}

void AbstractView::letterTypeMenuCallback(eng::Ref*) { hideHelp(); }

// Closes the settings if they are open, otherwise leaves for home at once, without the question
// that didGoBackButton asks.
void AbstractView::menuBackAction() {
    if (auto* popup = dynamic_cast<QoPopupNode*>(getChildByTag(kSettingsPopupTag))) {
        // Closing through the dismissal writes the settings and brings the listener and the music back.
        QoScrollController* lists = popup->getScrollController();
        // The popup can be open with no view in it, when doOptionsView got no options list; then
        // there is nothing to dismiss from the container and the popup is closed directly.
        if (lists->getViewCount() > 0) lists->dismissViewsFromContainer();
        else popup->dismiss();
        return;
    }
    stopAllActions();
    backHome();
}

void AbstractView::backHome() {
    eng::TextureCache::getInstance()->removeUnusedTextures();
    if (!homeFactory()) {
        eng::log("QOERROR::AbstractView::backHome no home scene factory installed");
        return;
    }
    // The first pair of brackets fetches the stored factory, the second runs it. If it yields no
    // scene, the view simply stays.
    if (eng::Scene* home = homeFactory()())
        eng::Director::getInstance()->replaceScene(eng::TransitionSlideInL::create(0.6f, home));
}

void AbstractView::doOptionsView() {
    QoSound::shared()->stopBackground();
    hideHelp();
    // Removing an earlier popup first keeps at most one under the tag, which is how menuBackAction
    // finds it.
    QoHelpNodes::removeByTag(this, kSettingsPopupTag);
    QoDevice* device = QoDevice::shared();
    const float padding = device->getPadding();
    QoPopupNode* popup = QoPopupNode::createPopup({padding, padding}, true, QO_Popup_Left, "");
    if (!popup) {
        eng::log("QOERROR::AbstractView::doOptionsView the popup could not be built");
        return;
    }
    // The delegate link is what leads back to dismissByViewNode, where the music stopped above is
    // started again.
    popup->setDelegate(this);
    addChild(popup, 6050, kSettingsPopupTag);
    QoScrollNode* options = optionsFactory()
                                ? optionsFactory()(device->getModePopupSize(), QoLocalization::getString("Settings", ""),
                                                   VoModel::shared()->getParentLockSettings())
                                : nullptr;
    // The empty popup is left open on purpose; it can still be closed, as menuBackAction handles a
    // container without views.
    if (!options) {
        eng::log("QOERROR::AbstractView::doOptionsView no options list; the popup opens empty");
        return;
    }
    options->setPosition(device->getModalTableSize().width, 0);
    popup->getScrollController()->addMainViewAndSubHide(options, false);
}

// ---- help -------------------------------------------------------------------------------

void AbstractView::doHelp() {
    if (_helpShown) {
        hideHelp();
    } else {
        showHelp();
    }
}

void AbstractView::showHelp() {
    // A layer that hideHelp is still fading stays a child for half a second. Without this removal
    // a quick second tap would leave two layers under one tag, and the lookup in showHelpSprites
    // could return the dying one.
    QoHelpNodes::removeByTag(this, kHelpLayerTag);
    _helpShown = true;
    // Alpha 0 again: the layer only holds the arrows so that they can be found and removed
    // together.
    if (QoLayerColor* layer = QoLayerColor::create(eng::Color4B(150, 0, 255, 0), 100, 100))
        addChild(layer, 1000, kHelpLayerTag);
    showHelpSprites();
}

void AbstractView::hideHelp() {
    // Makes repeated calls harmless: a tap on the back button calls this twice, and the second
    // call must not start another fade.
    if (!_helpShown) return;
    _helpShown = false;
    eng::Node* layer = getChildByTag(kHelpLayerTag);
    if (!layer) return;
    // The fade is run on the parts inside each arrow, two levels below the layer. It takes 0.3 s,
    // and the layer removes itself after 0.5 s, so nothing vanishes in mid-fade.
    for (eng::Node* arrow : layer->getChildren())
        for (eng::Node* part : arrow->getChildren()) part->runAction(eng::FadeOut::create(0.3f));
    layer->runAction(eng::Sequence::create(eng::DelayTime::create(0.5f), eng::RemoveSelf::create()));
}

void AbstractView::showHelpSprites() {
    eng::Node* layer = getChildByTag(kHelpLayerTag);
    // While the go-back question is shown the back button is gone, and positionToShowButton would
    // give (0, 0) for settings, which is placed from it.
    if (getChildByTag(kGoBackQuestionTag) || !layer) return;
    using Text = HelpBubblePlacer::Text;
    // e moves the tip sideways from the button's centre and d is how far the bubble hangs below
    // the tip. d shrinks by 70 from one button to the next, so neighbouring texts start out at
    // different heights.
    const struct { int tag; const char* text; float e, d; Text side; } arrows[] = {
        {kBackButtonTag, "Exit", 5, 210, Text::StartsThere},
        {kSettingsButtonTag, "Settings", 0, 140, Text::Centred},
        {kHelpButtonTag, "Help", 0, 70, Text::Centred},
    };
    // Each bubble hangs under its button, moved aside only where the screen has something there.
    HelpBubblePlacer placer(eng::Rect(origin(), winSize()), helpKeepClear());
    for (const auto& a : arrows) {
        eng::Node* button = getChildByTag(a.tag);
        if (!button) continue;
        const eng::Vec2 p = positionToShowButton(a.tag);
        const float h = button->getBoundingBox().size.height;
        // The tip lies 10 below the button's lower edge: a centre at y = 570 and a height of 50
        // give 570 - 25 - 10 = 535.
        const eng::Vec2 tip(p.x + a.e, p.y - h / 2 - 10);
        QoHelpNodeArrow* arrow = placer.place(QoLocalization::getString(a.text, ""), tip, eng::Vec2(0, -a.d), 0, a.side);
        // A bubble that could not be made is left out, and the others are still shown.
        if (!arrow) continue;
        layer->addChild(arrow, 10);
        arrow->showWithDelay(0);
    }
}

// The areas the bubbles should not cover. Buttons that are absent at the moment contribute
// nothing.
std::vector<eng::Rect> AbstractView::helpKeepClear() {
    std::vector<eng::Rect> keep;
    for (int tag : {kBackButtonTag, kSettingsButtonTag, kHelpButtonTag})
        if (eng::Node* button = getChildByTag(tag)) keep.push_back(button->getBoundingBox());
    return keep;
}

// ---- phonics ----------------------------------------------------------------------------

void AbstractView::letterHasBeenTouched(LetterSprite* tile) {
    if (VoModel::shared()->getAudioForPhonics()) {
        playPhonic(tile);
    } else {
        QoSound::shared()->playEffect("snap-letter", 0.4f);
    }
}

void AbstractView::playPhonic(LetterSprite* tile) {
    // An empty tile makes no sound at all, not even the snap.
    if (!tile || !tile->getLetterBO() || tile->getLetter().empty()) return;
    // A tile whose letter is silent in this language (French h) says nothing but its snap.
    if (!LocaleHelper::isEnglishLanguageSet() && QoStr::hasSuffix(getPhonicsToSay(tile->getLetter()), "muet")) {
        // The snap has to be chosen here, because phonicSoundName returns "" for such a letter and
        // playPhonicString would then stay silent.
        QoSound::shared()->playEffect("snap-letter", 0.4f);
        return;
    }
    // The letter itself is passed, not its phonic; true makes playPhonicString do the translation.
    playPhonicString(tile->getLetter(), 0, true);
}

std::string AbstractView::getPhonicsToSay(const std::string& letter) { return LocaleHelper::tileSound(letter); }

// Turns a phonic into the name of its sound, or "" when nothing should be heard. In English "a"
// gives "a-eng" and "r" gives "r-eng", or "r-eng-old" with the alternate r switched on; "q" gives
// "" when its sound is switched off. In other languages the phonic gets the language's suffix, and
// these settings are not consulted.
std::string AbstractView::phonicSoundName(const std::string& phonic) const {
    VoModel* model = VoModel::shared();
    if (phonic.empty()) return "";
    if (!LocaleHelper::isEnglishLanguageSet()) {
        // A silent letter has no sound of its own.
        if (QoStr::hasSuffix(phonic, "muet")) return "";
        return phonic + LocaleHelper::getLangSuffixForDefaultLetterSound();
    }
    // English's q and its other r and l sounds are settings of English phonics only.
    if (phonic == "q" && !model->getPlayQSound()) return "";
    std::string name = phonic + "-eng";
    if ((name == "r-eng" && model->getAlternateRPhonics()) || (name == "l-eng" && model->getAlternateLPhonics()))
        name += "-old";
    return name;
}

// With askSubclass false, text is taken to be a phonic already and is not translated. The unnamed
// float has no effect.
void AbstractView::playPhonicString(const std::string& text, float, bool askSubclass) {
    if (text.empty()) return;
    const std::string name = phonicSoundName(askSubclass ? getPhonicsToSay(text) : text);
    // Returning here leaves the recorder's context on the previous sound instead of setting it to
    // an empty name.
    if (name.empty()) return;
    // The context must be set first: playContextFile takes no name and relies on what was stored
    // just before.
    QoAudioRecordHelper::shared()->updateContext(name, "");
    QoAudioRecordHelper::shared()->playContextFile();
}

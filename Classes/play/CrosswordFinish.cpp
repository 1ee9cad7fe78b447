// CrosswordFinish: the finish button, the fireworks and their end.
#include "play/CrosswordFinish.h"

#include <algorithm>
#include <cstdio>

#include "audio/QoSound.h"
#include "engine/Actions.h"
#include "engine/Label.h"
#include "engine/ParticleSystem.h"
#include "engine/Random.h"
#include "engine/Touch.h"
#include "engine/ui/Widget.h"
#include "model/VoModel.h"
#include "platform/QoDevice.h"
#include "platform/QoHelpNodes.h"
#include "play/EmitterFit.h"
#include "play/VoView.h"
#include "toolkit/QoButton.h"
#include "toolkit/QoLayerColor.h"

namespace {

// Runs the show between a completed crossword and the next one. afterCelebration leads to
// gotoFinish, either directly or through the finish button, and gotoFinish chooses how the show
// ends before showParticles puts it on the screen. Touches then steer the emitters through follow,
// and the first steering touch also fades the grid. end takes the show down, brings the menu back
// and asks the view for a new crossword. showFinishButton and gotoFinish do nothing until the
// board is done. The key below names the timer that ends the show.
const char* const kAutoEndKey = "VoView.autoEnd";

}  // namespace

CrosswordFinish::CrosswordFinish(VoView& view) : _view(view) {}
CrosswordFinish::~CrosswordFinish() = default;

void CrosswordFinish::afterCelebration() {
    if (VoModel::shared()->getInteractAfterCompletion()) {
        showFinishButton();
    } else {
        gotoFinish();
    }
}

void CrosswordFinish::showFinishButton() {
    if (!_view.getBoardState().isDone()) return;
    _view.getSolutionPane()->hide(0.5f);
    // Removing a button left from an earlier call keeps it to one.
    QoHelpNodes::removeByTag(&_view, kFinishButtonTag);
    QoButton* button = QoButton::createWithImageAlone("animation_button.png", eng::Size());
    if (!button) return;
    button->setScaleType(QO_BT_ScaleBasicAlt);
    button->setScale(QoDevice::shared()->basicButtonScaledHeight(false));
    button->addClickEventListener([this](eng::Ref*) {
        QoHelpNodes::removeByTag(&_view, kFinishButtonTag);
        gotoFinish();
    });
    _view.addChild(button, 1000, kFinishButtonTag);
    button->setPosition(_view.positionToShowSubViewButton(kFinishButtonTag));
    button->runAction(eng::RepeatForever::create(eng::Sequence::create(
        eng::EaseOut::create(eng::ScaleTo::create(0.5f, 0.7f), 2), eng::EaseOut::create(eng::ScaleTo::create(0.5f, 1.0f), 2))));
}

void CrosswordFinish::gotoFinish() {
    if (!_view.getBoardState().isDone()) return;
    _touchEnds = false;
    // A time of 30 ends the show after 30 s and 0 ends it on a touch; a negative time or one above
    // 9998 sets up neither.
    const int t = VoModel::shared()->getAnimationTime();
    if (t > 0 && t <= 9998) {
        _view.scheduleOnce([this](float) {
            // The timer can fire after end() has already run, so it checks that a show is on.
            if (_running) end();
        }, static_cast<float>(t), kAutoEndKey);
    } else if (t == 0) {
        _touchEnds = true;
    }
    _running = true;
    showParticles();
}

void CrosswordFinish::showParticles() {
    int type = 1;
    if (_firstFireworkType == 0) {
        _firstFireworkType = 1;
    } else {
        // _firstFireworkType stays 1 after the first show, so later ones draw until they get 2 or
        // 3: remainders 0, 1, 2 give types 1, 2, 3, and 1 is drawn again. The limit of 99 keeps
        // the loop finite.
        for (int draw = 0; draw < 99; ++draw) {
            type = eng::randomInt(0, 1 << 20) % 3 + 1;
            if (type != _firstFireworkType) break;
        }
    }
    _fireworkType = type;
    removeEmitters();
    _emitter = createEmitter(type);
    if (_emitter) _view.addChild(_emitter.get(), 0);
    for (LetterSprite* tile : _view.getLettersSprite()) tile->runAction(eng::FadeOut::create(1.0f));
    for (LetterSprite* tile : _view.getDigraphsSprite()) tile->runAction(eng::FadeOut::create(1.0f));
    _view.getSolutionPane()->hide(1.0f);
    setMenuShown(false);
    QoSound::shared()->resumeBackgroundMusic();
    if (_messagePending && !_touchEnds && VoModel::shared()->getSessionNumber() < 5) showMessage();
    // The grid stays until the first steering touch, when follow fades it.
    _boardFadePending = true;
    // Touch pointers from an earlier show must not count towards this one.
    _touches.clear();
}

void CrosswordFinish::showMessage() {
    // Cleared before anything can fail, so the strip is tried only once.
    _messagePending = false;
    const eng::Size w = QoDevice::shared()->getWinSize();
    const float h = w.height / 5.5f;
    QoLayerColor* strip = QoLayerColor::create(eng::Color4B(255, 255, 255, 200), w.width, h);
    if (!strip) return;
    // The strip lies along the top edge: height 1100 gives h 200 and an offset of 900.
    strip->setPosition(QoDevice::shared()->getOrigin() + eng::Vec2(0, w.height - h));
    if (eng::Label* label = eng::Label::createWithBMFont("font42.fnt", "Touch to interact with animation !")) {
        label->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        label->setColor(kLetterInk);  // dark on the pale strip
        const float width = label->getContentSize().width;
        // Shrinks a long label to 90 percent of the width: 1200 on a width of 1000 gives scale
        // 0.75.
        if (width > 0.9f * w.width) label->setScale(0.9f * w.width / width);
        label->setPosition(w.width / 2, h / 2);
        strip->addChild(label, 1);
    }
    _view.addChild(strip, 6000);
    VoView* view = &_view;
    strip->runAction(eng::Sequence::create(eng::DelayTime::create(2.5f), eng::FadeOut::create(0.8f),
                                           eng::CallFuncN::create([view](eng::Node* node) {
                                               if (node->getParent() == view) node->removeFromParent();
                                           })));
}

// Only creates and fits the emitter; the caller must keep it and add it to the view.
eng::ParticleSystem* CrosswordFinish::createEmitter(int type) {
    char name[32];
    std::snprintf(name, sizeof name, "pd_fw%i.plist", type);
    eng::ParticleSystem* emitter = eng::ParticleSystem::create(name);
    fitEmitterToPhone(emitter, _view.getScreenRatio(), QoDevice::shared()->basicScaledHeight(false), true);
    return emitter;
}

void CrosswordFinish::setMenuShown(bool shown) {
    for (int tag : {AbstractView::kBackButtonTag, AbstractView::kSettingsButtonTag, AbstractView::kHelpButtonTag,
                    VoView::kNextButtonTag}) {
        eng::Node* button = _view.getChildByTag(tag);
        if (!button) continue;
        button->runAction(shown ? static_cast<eng::Action*>(eng::FadeIn::create(0.5f)) : eng::FadeOut::create(1.0f));
        // Disabled as the fade starts, so a fading button takes no clicks.
        if (auto* widget = dynamic_cast<eng::ui::Widget*>(button)) widget->setEnabled(shown);
    }
    eng::Node* label = _view.getChildByTag(VoView::kWordsCompletedTag);
    if (!label) return;
    if (shown) {
        // A fade-out still running would work against the fade-in.
        label->stopAllActions();
        label->runAction(eng::FadeIn::create(0.5f));
    } else {
        label->runAction(eng::FadeOut::create(1.0f));
    }
}

void CrosswordFinish::follow(const std::vector<eng::Touch*>& touches, bool began) {
    if (_touchEnds && began) {
        end();
        return;
    }
    if (touches.empty()) return;
    if (began) _touches.insert(_touches.end(), touches.begin(), touches.end());
    auto track = [](eng::ParticleSystem* emitter, eng::Touch* touch) {
        emitter->setPosition(touch->getLocation());
        emitter->setPosVar(eng::Vec2(10, 10));
    };
    // Counts the touches of this one call, not those in _touches.
    if (touches.size() >= 2) {
        if (!_secondEmitter) {
            _secondEmitter = createEmitter(_fireworkType);
            if (_secondEmitter) _view.addChild(_secondEmitter.get(), 990);
        }
        if (_secondEmitter) {
            // touchesEnded stops this emitter but keeps it, so a returning second finger restarts
            // it.
            if (!_secondEmitter->isActive()) _secondEmitter->resetSystem();
            track(_secondEmitter.get(), touches[1]);
        }
    }
    if (_boardFadePending) {
        _view.fadeOutGrid(3.0f);
        _view.showGoBack(1.0f);
        _boardFadePending = false;
    }
    if (_emitter) track(_emitter.get(), touches.front());
}

void CrosswordFinish::touchesEnded(const std::vector<eng::Touch*>& touches) {
    if (_touchEnds) return;
    for (eng::Touch* touch : touches) _touches.erase(std::remove(_touches.begin(), _touches.end(), touch), _touches.end());
    if (_touches.size() < 2 && _secondEmitter) _secondEmitter->stopSystem();
}

void CrosswordFinish::removeEmitters() {
    // Walks over the members' addresses, so that both members themselves become null.
    for (eng::RefPtr<eng::ParticleSystem>* emitter : {&_emitter, &_secondEmitter}) {
        if (!*emitter) continue;
        (*emitter)->removeFromParent();
        *emitter = nullptr;
    }
}

void CrosswordFinish::end() {
    QoSound::shared()->stopBackground();
    removeEmitters();
    for (LetterSprite* tile : _view.getLettersSprite()) {
        // The fade-out from showParticles must stop first, or it could lower the opacity again.
        tile->stopAllActions();
        tile->setOpacity(255);
    }
    setMenuShown(true);
    _running = false;
    _view.getTouchController()->resetAll();
    _view.generateCrosswordAsync();
}

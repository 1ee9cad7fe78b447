// VoView: after the last word — the finish button, the fireworks the child
// can steer with one or two fingers, and the way on to the next crossword.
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
#include "play/VoView.h"
#include "toolkit/QoButton.h"
#include "toolkit/QoLayerColor.h"

namespace {

// The controls that fade out and stop reacting during the fireworks and come back afterwards. A
// tag with no child at that moment is skipped by both loops.
const int kMenuTags[] = {AbstractView::kBackButtonTag, AbstractView::kSettingsButtonTag, AbstractView::kHelpButtonTag,
                         VoView::kNextButtonTag};

// The cast fails on null and on nodes that are not widgets, and both are then ignored.
void setEnabled(eng::Node* node, bool enabled) {
    if (auto* widget = dynamic_cast<eng::ui::Widget*>(node)) widget->setEnabled(enabled);
}

}  // namespace

// Can be called late from a timer, so it first checks that the crossword still counts as
// completed. Any earlier button is removed before a new one is added, which leaves at most one.
void VoView::showFinishButton() {
    if (!_crosswordCompleted) return;
    hideSolutionsSprites(0.5f);
    QoHelpNodes::removeByTag(this, kFinishButtonTag);
    QoButton* button = QoButton::createWithImageAlone("animation_button.png", eng::Size());
    if (!button) return;
    button->setScaleType(QO_BT_ScaleBasicAlt);
    button->setScale(QoDevice::shared()->basicButtonScaledHeight(false));
    button->addClickEventListener([this](eng::Ref*) { finishButtonCallback(); });
    addChild(button, 1000, kFinishButtonTag);
    button->setPosition(positionToShowSubViewButton(kFinishButtonTag));
    button->runAction(eng::RepeatForever::create(eng::Sequence::create(
        eng::EaseOut::create(eng::ScaleTo::create(0.5f, 0.7f), 2), eng::EaseOut::create(eng::ScaleTo::create(0.5f, 1.0f), 2))));
}

void VoView::finishButtonCallback() {
    // The button goes first, so a second tap cannot start the finish again.
    QoHelpNodes::removeByTag(this, kFinishButtonTag);
    gotoFinish(nullptr);
}

// Decides how the show will end. From 1 to 9998 the setting is a number of seconds, so 30 ends the
// show after half a minute; 0 lets the first new touch end it; other values set neither. The flag
// is settled before showFinish because the message there depends on it.
void VoView::gotoFinish(eng::Ref*) {
    if (!_crosswordCompleted) return;
    _touchEndsAnimation = false;
    const int t = VoModel::shared()->getAnimationTime();
    if (t > 0 && t <= 9998) {
        scheduleOnce([this](float) {
            // The show may already have been ended another way when the timer fires, and ending it
            // twice would ask for two crosswords.
            if (_finishRunning) endFinishParticle();
        }, static_cast<float>(t), "VoView.autoEnd");
    } else if (t == 0) {
        _touchEndsAnimation = true;
    }
    showFinish();
}

void VoView::showFinish() {
    _finishRunning = true;
    showFinishParticle();
}

// Starts the fireworks and clears the screen for them. The grid itself stays visible until the
// first touch, when handleTouchOnFinishAndBegan fades it.
void VoView::showFinishParticle() {
    int type = 1;
    if (_firstFireworkType == 0) {
        _firstFireworkType = 1;
    } else {
        // The first show uses type 1. Later ones draw from 1 to 3 and draw again on a match with
        // that first type, so they get 2 or 3. The limit of 99 draws guarantees that the loop
        // ends.
        for (int draw = 0; draw < 99; ++draw) {
            type = eng::randomInt(0, 1 << 20) % 3 + 1;
            if (type != _firstFireworkType) break;
        }
    }
    _fireworkType = type;
    // An emitter left from an earlier show gives back both its place in the view and the reference
    // taken by retain below.
    if (_finishEmitter) {
        _finishEmitter->removeFromParent();
        _finishEmitter->release();
    }
    _finishEmitter = createFinishEmitter(type);
    if (_finishEmitter) {
        _finishEmitter->retain();
        addChild(_finishEmitter, 0);
    }
    for (LetterSprite* tile : _lettersSprite) tile->runAction(eng::FadeOut::create(1.0f));
    for (LetterSprite* tile : _digraphsSprite) tile->runAction(eng::FadeOut::create(1.0f));
    hideSolutionsSprites(1.0f);
    hideButtonsForAnimation();
    QoSound::shared()->resumeBackgroundMusic();
    // The message is shown once per pending flag, in early sessions only, and not when a touch
    // would end the show, since its text invites the child to touch.
    if (_finishMessagePending && !_touchEndsAnimation && VoModel::shared()->getSessionNumber() < 5) {
        _finishMessagePending = false;
        const eng::Size w = winSize();
        const float h = w.height / 5.5f;
        if (QoLayerColor* strip = QoLayerColor::create(eng::Color4B(255, 255, 255, 200), w.width, h)) {
            strip->setPosition(origin() + eng::Vec2(0, w.height - h));
            if (eng::Label* label = eng::Label::createWithBMFont("font42.fnt", "Touch to interact with animation !")) {
                label->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
                label->setPosition(w.width / 2, h / 2);
                strip->addChild(label, 1);
            }
            addChild(strip, 6000);
            strip->runAction(eng::Sequence::create(eng::DelayTime::create(2.5f), eng::FadeOut::create(0.8f),
                                                   eng::CallFuncN::create([this](eng::Node* node) {
                                                       // The strip may have been taken off the view before
                                                       // its fade ends, so the parent is checked first.
                                                       if (node->getParent() == this) node->removeFromParent();
                                                   })));
        }
    }
    _boardFadePending = true;
    _finishTouches.clear();
}

// Type 2 loads "pd_fw2.plist". The result can be null, and callers that keep it must retain it, as
// both do.
eng::ParticleSystem* VoView::createFinishEmitter(int type) {
    char name[32];
    std::snprintf(name, sizeof name, "pd_fw%i.plist", type);
    eng::ParticleSystem* emitter = eng::ParticleSystem::create(name);
    if (emitter) adaptEmitterForPhone(emitter, QoDevice::shared()->basicScaledHeight(false), true);
    return emitter;
}

void VoView::hideSolutionsSprites(float duration) {
    for (ImageSprite* picture : _solutionPictures) picture->runAction(eng::FadeOut::create(duration));
    for (eng::Sprite* cover : _solutionCovers) {
        cover->runAction(eng::FadeOut::create(duration));
        // The count test comes first because the [] lookup of an absent cover would add an empty
        // entry, and that would then be dereferenced.
        if (_coverFlipped.count(cover)) _coverFlipped[cover]->runAction(eng::FadeOut::create(duration));
        cover->setVisible(false);
        if (_coverLayer.count(cover)) _coverLayer[cover]->setVisible(false);
    }
}

void VoView::hideButtonsForAnimation() {
    for (int tag : kMenuTags) {
        if (eng::Node* button = getChildByTag(tag)) {
            button->runAction(eng::FadeOut::create(1.0f));
            // Buttons stop reacting at once, although their fade takes a second.
            setEnabled(button, false);
        }
    }
    if (eng::Node* label = getChildByTag(kWordsCompletedTag)) label->runAction(eng::FadeOut::create(1.0f));
}

void VoView::showButtonsAfterAnimation() {
    for (int tag : kMenuTags) {
        if (eng::Node* button = getChildByTag(tag)) {
            button->runAction(eng::FadeIn::create(0.5f));
            setEnabled(button, true);
        }
    }
    if (eng::Node* label = getChildByTag(kWordsCompletedTag)) {
        // The show can end within the second that the fade-out takes; stopping it keeps the two
        // fades from fighting over the opacity.
        label->stopAllActions();
        label->runAction(eng::FadeIn::create(0.5f));
    }
}

// Handles both new touches and moves during the show. The first finger carries the main emitter
// and a second finger in the same event carries another one, made when first needed.
void VoView::handleTouchOnFinishAndBegan(const std::vector<eng::Touch*>& touches, bool began) {
    // Returns at once, because ending the show releases the emitters used below. Moves do not end
    // it, only a new touch.
    if (_touchEndsAnimation && began) {
        endFinishParticle();
        return;
    }
    if (touches.empty()) return;
    if (began)
        for (eng::Touch* touch : touches) _finishTouches.push_back(touch);
    auto follow = [](eng::ParticleSystem* emitter, eng::Touch* touch) {
        emitter->setPosition(touch->getLocation());
        // Gathers the particles close around the finger.
        emitter->setPosVar(eng::Vec2(10, 10));
    };
    if (touches.size() >= 2) {
        if (!_secondEmitter) {
            _secondEmitter = createFinishEmitter(_fireworkType);
            if (_secondEmitter) {
                _secondEmitter->retain();
                addChild(_secondEmitter, 990);
            }
        }
        if (_secondEmitter) {
            // handleEndTouchOnFinish stops this emitter but keeps it, so it is restarted here when
            // a second finger returns.
            if (!_secondEmitter->isActive()) _secondEmitter->resetSystem();
            follow(_secondEmitter, touches[1]);
        }
    }
    // The flag makes this happen once per show, on the first touch: the grid fades over three
    // seconds and the way back appears.
    if (_boardFadePending) {
        for (ImageSprite* picture : _boardPictures) picture->runAction(eng::FadeOut::create(3.0f));
        for (eng::Sprite* cell : _placeholders) cell->runAction(eng::FadeOut::create(3.0f));
        for (LetterSprite* tile : _placedLetters) tile->runAction(eng::FadeOut::create(3.0f));
        showGoBack(1.0f);
        _boardFadePending = false;
    }
    if (_finishEmitter) follow(_finishEmitter, touches.front());
}

void VoView::handleEndTouchOnFinish(const std::vector<eng::Touch*>& touches) {
    if (_touchEndsAnimation) return;
    for (eng::Touch* touch : touches)
        _finishTouches.erase(std::remove(_finishTouches.begin(), _finishTouches.end(), touch), _finishTouches.end());
    // The second emitter runs while at least two fingers are down. Lifting one of three leaves it
    // on; lifting one of two stops it.
    if (_finishTouches.size() < 2 && _secondEmitter) _secondEmitter->stopSystem();
}

void VoView::hideFinishParticle() {
    QoSound::shared()->stopBackground();
    // The loop goes over the addresses of the members so that each can be set to null after its
    // release; later tests then see that there is no emitter.
    for (eng::ParticleSystem** emitter : {&_finishEmitter, &_secondEmitter}) {
        if (!*emitter) continue;
        (*emitter)->removeFromParent();
        (*emitter)->release();
        *emitter = nullptr;
    }
    for (LetterSprite* tile : _lettersSprite) {
        // A fade-out still running would lower the opacity again after it is set, so it is stopped
        // first.
        tile->stopAllActions();
        tile->setOpacity(255);
    }
    showButtonsAfterAnimation();
}

// The common end for the timer and the touch. Clearing _finishRunning makes a timer still waiting
// do nothing, and touch state is reset before the next crossword is requested.
void VoView::endFinishParticle() {
    hideFinishParticle();
    _finishRunning = false;
    _touchController->resetAll();
    generateCrosswordAsync();
}

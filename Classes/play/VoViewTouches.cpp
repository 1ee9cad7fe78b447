// VoView: routing the touches of a gesture, and the taps on grid pictures and
// on the solution pane.
#include "audio/QoSound.h"
#include "engine/Actions.h"
#include "engine/Touch.h"
#include "model/VoModel.h"
#include "platform/QoDevice.h"
#include "play/VoView.h"
#include "toolkit/QoLayerColor.h"

namespace {

eng::Rect centredBox(const eng::Node* node) {
    const eng::Size s = node->getContentSize();
    const float w = s.width * node->getScaleX(), h = s.height * node->getScaleY();
    return {node->getPositionX() - w / 2, node->getPositionY() - h / 2, w, h};
}

}  // namespace

void VoView::onTouchesBegan(const std::vector<eng::Touch*>& touches, eng::Event*) {
    hideHelp();
    if (touches.empty()) return;
    if (answerGoBackQuestion(touches)) return;
    if (_finishRunning) {
        handleTouchOnFinishAndBegan(touches, true);
        return;
    }
    if (_boardReady)
        for (eng::Touch* touch : touches)
            if (testCoverSolution(touch) || testImageTouch(touch)) return;
    _touchController->touchesBegan(touches);
}

void VoView::onTouchesMoved(const std::vector<eng::Touch*>& touches, eng::Event*) {
    if (_finishRunning) {
        handleTouchOnFinishAndBegan(touches, false);
    } else {
        _touchController->touchesMoved(touches);
    }
}

void VoView::onTouchesEnded(const std::vector<eng::Touch*>& touches, eng::Event*) {
    if (_finishRunning) {
        handleEndTouchOnFinish(touches);
    } else {
        _touchController->touchesEnded(touches);
    }
}

void VoView::onTouchesCancelled(const std::vector<eng::Touch*>& touches, eng::Event* event) {
    onTouchesEnded(touches, event);
}

bool VoView::testImageTouch(eng::Touch* touch) {
    const float zoom = QoDevice::shared()->isTablet() ? 2.0f : 2.5f;
    const eng::Vec2 centre = origin() + eng::Vec2(winSize().width / 2, winSize().height / 2);
    for (ImageSprite* picture : _boardPictures) {
        if (picture->getNumberOfRunningActions() > 0 || !pointOnSpriteAndSprite(touch->getLocation(), picture)) continue;
        reorderChild(picture, 51);
        const eng::Vec2 home = picture->getOrgPosition();
        const eng::Vec2 out = home + (centre - home) * 0.3f;
        picture->runAction(eng::Sequence::create(
            eng::Spawn::create(eng::EaseOut::create(eng::MoveTo::create(0.3f, out), 3),
                               eng::EaseOut::create(eng::ScaleTo::create(0.3f, _pictureScale * zoom), 3)),
            eng::Spawn::create(eng::EaseIn::create(eng::MoveTo::create(0.3f, home), 3),
                               eng::EaseIn::create(eng::ScaleTo::create(0.3f, _pictureScale), 3)),
            eng::CallFunc::create([this, picture] { reorderChild(picture, 51); })));
        if (VoModel::shared()->getAudioForWords()) playAudioWord(picture->getWord());
        return true;
    }
    return false;
}

void VoView::flipCover(eng::Sprite* cover) {
    auto flip = [] { return eng::OrbitCamera::create(0.5f, 1, 0, 270, 90, 0, 0); };
    QoLayerColor* layer = _coverLayer.count(cover) ? _coverLayer[cover] : nullptr;
    eng::Sprite* twin = _coverFlipped.count(cover) ? _coverFlipped[cover] : nullptr;
    if (cover->getOpacity() == 255) {
        cover->runAction(eng::Spawn::create(flip(), eng::Sequence::create(eng::DelayTime::create(0.25f),
                                                                          eng::FadeTo::create(0, 0))));
        if (layer) {
            layer->setVisible(true);
            layer->setOpacity(0);
            layer->runAction(eng::Sequence::create(eng::DelayTime::create(0.25f), eng::FadeTo::create(0, 255)));
        }
        if (twin) twin->setVisible(false);
        QoSound::shared()->playEffect("swoosh-slow", 1.0f);
        if (VoModel::shared()->getAudioForWords()) {
            const std::string word = _coverWord[cover];
            runSpeechAction(0.2f, [this, word] { playAudioWord(word); });
        }
        return;
    }
    if (layer) layer->runAction(eng::Spawn::create(flip(), eng::FadeOut::create(0.5f)));
    cover->setVisible(true);
    cover->setOpacity(0);
    cover->runAction(eng::Sequence::create(eng::DelayTime::create(0.1f), eng::FadeIn::create(0.5f)));
    QoSound::shared()->playEffect("swoosh-slow", 1.0f);
}

bool VoView::testCoverSolution(eng::Touch* touch) {
    VoModel* model = VoModel::shared();
    if (_crosswordCompleted || !model->getShowSolution()) return false;
    const eng::Vec2 p = touch->getLocation();
    const float zoom = QoDevice::shared()->isTablet() ? 2.0f : 2.5f;
    for (ImageSprite* picture : _solutionPictures) {
        if (!centredBox(picture).containsPoint(p)) continue;
        reorderChild(picture, 51);
        picture->runAction(eng::Sequence::create(
            eng::EaseOut::create(eng::ScaleTo::create(0.3f, _pictureScale * zoom), 3),
            eng::EaseIn::create(eng::ScaleTo::create(0.3f, picture->getCreationScale()), 3),
            eng::CallFunc::create([this, picture] { reorderChild(picture, 51); })));
        if (model->getAudioForWords()) {
            playAudioWord(picture->getWord());
            return true;
        }
        break;
    }
    for (eng::Sprite* cover : _solutionCovers) {
        if (!centredBox(cover).containsPoint(p)) continue;
        _seenSolutionWords.push_back(_coverWord[cover]);
        flipCover(cover);
        return true;
    }
    return false;
}

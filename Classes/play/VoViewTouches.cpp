// VoView: routing the touches of a gesture, typed letters and keys, and the taps
// on grid pictures and on the solution pane.
#include "engine/Actions.h"
#include "engine/Touch.h"
#include "model/VoModel.h"
#include "platform/QoDevice.h"
#include "play/VoView.h"

namespace {

/// How much a tapped picture grows.
float zoomForDevice() { return QoDevice::shared()->isTablet() ? 2.0f : 2.5f; }

}  // namespace

// A new touch goes to one receiver at a time, in a fixed order: the go-back question, the running
// finish, then, once the board is ready, the solution pane and the grid pictures, and last the
// touch controller. The first to take it ends the routing.
void VoView::onTouchesBegan(const std::vector<eng::Touch*>& touches, eng::Event*) {
    hideHelp();
    if (touches.empty()) return;
    if (answerGoBackQuestion(touches)) return;
    if (_finish.isRunning()) {
        _finish.touchesBegan(touches);
        return;
    }
    // One hit uses up the whole set, so the controller does not see the other touches of that
    // event begin. Their moves and ends still reach it, because the handlers for those do not
    // repeat these tests.
    if (_boardReady)
        for (eng::Touch* touch : touches)
            if (testCoverSolution(touch) || testImageTouch(touch)) return;
    _touchController->touchesBegan(touches);
}

void VoView::onTextTyped(const std::string& text) {
    hideHelp();
    if (_goBackAsked) addBackButton();
    if (_finish.isRunning() || _cells.empty()) return;
    _touchController->typed(text);
}

void VoView::onKeyPressed(eng::KeyCode key) {
    if (key == eng::KeyCode::BACK) return;  // the game layer's
    hideHelp();
    if (_goBackAsked) addBackButton();
    // While the finish runs, ENTER ends it and other keys are dropped. The return keeps that same
    // ENTER from also reaching resetOK below.
    if (_finish.isRunning()) {
        if (key == eng::KeyCode::ENTER) _finish.end();
        return;
    }
    switch (key) {
        case eng::KeyCode::ENTER:
            if (_board.isDone()) resetOK(nullptr);
            break;
        case eng::KeyCode::SPACE:
            // Cell 0 is a valid cell; a negative number means there is no cursor cell to speak.
            if (const int cell = _touchController->cursorCell(); cell >= 0) sayWordOfCell(cell);
            break;
        case eng::KeyCode::BACKSPACE: _touchController->takeBack(); break;
        case eng::KeyCode::TAB:
        case eng::KeyCode::LEFT:
        case eng::KeyCode::RIGHT:
        case eng::KeyCode::UP:
        case eng::KeyCode::DOWN: _touchController->moveCursor(key); break;
        default: break;
    }
}

void VoView::onTouchesMoved(const std::vector<eng::Touch*>& touches, eng::Event*) {
    if (_finish.isRunning()) {
        _finish.touchesMoved(touches);
    } else {
        _touchController->touchesMoved(touches);
    }
}

void VoView::onTouchesEnded(const std::vector<eng::Touch*>& touches, eng::Event*) {
    if (_finish.isRunning()) {
        _finish.touchesEnded(touches);
    } else {
        _touchController->touchesEnded(touches);
    }
}

void VoView::onTouchesCancelled(const std::vector<eng::Touch*>& touches, eng::Event* event) {
    onTouchesEnded(touches, event);
}

bool VoView::testImageTouch(eng::Touch* touch) {
    const float zoom = zoomForDevice();
    const eng::Vec2 centre = origin() + eng::Vec2(winSize().width / 2, winSize().height / 2);
    for (ImageSprite* picture : _boardPictures) {
        // A picture still moving is skipped, so a second tap cannot start another zoom from a
        // half-way position.
        if (picture->getNumberOfRunningActions() > 0 || !pointOnSpriteAndSprite(touch->getLocation(), picture)) continue;
        reorderChild(picture, 51);
        const eng::Vec2 home = picture->getOrgPosition();
        // Three tenths of the way to the centre: from home (100, 100) with the centre at (500,
        // 300), the picture moves out to (220, 160).
        const eng::Vec2 out = home + (centre - home) * 0.3f;
        // Out and back take 0.3 s each. Both scales are absolute, so a picture at 0.5 on a tablet
        // grows to 1.0 and ends at 0.5 again.
        picture->runAction(eng::Sequence::create(
            eng::Spawn::create(eng::EaseOut::create(eng::MoveTo::create(0.3f, out), 3),
                               eng::EaseOut::create(eng::ScaleTo::create(0.3f, _pictureScale * zoom), 3)),
            eng::Spawn::create(eng::EaseIn::create(eng::MoveTo::create(0.3f, home), 3),
                               eng::EaseIn::create(eng::ScaleTo::create(0.3f, _pictureScale), 3)),
            eng::CallFunc::create([this, picture] { reorderChild(picture, 51); })));
        if (VoModel::shared()->getAudioForWords()) playAudioWord(picture->getWord());
        _touchController->wordHeard();
        return true;
    }
    return false;
}

bool VoView::testCoverSolution(eng::Touch* touch) {
    VoModel* model = VoModel::shared();
    // False leaves the touch to testImageTouch, so grid pictures still answer when the pane does
    // not.
    if (_board.isDone() || !model->getShowSolution()) return false;
    const eng::Vec2 p = touch->getLocation();
    if (ImageSprite* picture = _pane->pictureAt(p)) {
        _pane->zoom(picture, _pictureScale * zoomForDevice());
        if (model->getAudioForWords()) {
            playAudioWord(picture->getWord());
            return true;
        }
    }
    const SolutionPane::Entry* entry = _pane->coverAt(p);
    if (!entry) return false;
    // The board holds the open state. The pane is turned to the new value and the board is given
    // the same one, so the two agree.
    const bool open = !_board.isSolutionOpen(entry->word);
    _pane->turn(*entry, open);
    _board.setSolutionOpen(entry->word, open);
    if (open && model->getAudioForWords()) {
        // The text is copied because the speech runs 0.2 s later, when the entry may no longer be
        // there.
        const std::string word = entry->text;
        runSpeechAction(0.2f, [this, word] { playAudioWord(word); });
    }
    return true;
}

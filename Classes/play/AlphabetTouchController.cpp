// AlphabetTouchController: pick, hold animations, drag, bin highlight and drop
// on the alphabet screen.
#include "play/AlphabetTouchController.h"

#include <algorithm>
#include <unordered_set>

#include "engine/Actions.h"
#include "engine/Touch.h"
#include "model/VoModel.h"
#include "platform/QoDevice.h"
#include "play/AlphabetView.h"
#include "play/CursivePick.h"
#include "play/LetterSprite.h"

// The controller comes back autoreleased, so whoever keeps it must retain it.
AlphabetTouchController* AlphabetTouchController::create(AlphabetView* view) {
    auto* controller = new AlphabetTouchController(view);
    controller->autorelease();
    return controller;
}

AlphabetTouchController::~AlphabetTouchController() = default;

void AlphabetTouchController::resetAll() {
    endAllDrags();
    // Dragged letters start above the keyboard tiles, which the layout puts at z order 1.
    _zCounter = 3;
}

// Breaks off the drags without dropping: keyboard tiles jump home, letters of the free area stay
// where they are. A later move or end of one of these touches finds no entry and is ignored.
void AlphabetTouchController::endAllDrags() {
    for (LetterSprite* tile : _draggedLetters) {
        // Needed for free letters too, because their hold animation repeats forever.
        tile->stopAllActions();
        if (!isKeyboardTile(tile)) continue;
        tile->setRotation(0);
        tile->setScale(_view->getRatioForLetter());
        tile->setPosition(tile->getLayoutPosition());
    }
    _tileForTouch.clear();
    _startPositions.clear();
    _draggedLetters.clear();
    _view->normalTrash();
}

bool AlphabetTouchController::isKeyboardTile(const LetterSprite* tile) const {
    return _view->getLettersSprite().contains(tile);
}

// The keyboard is asked before the free area, so a keyboard tile wins over a loose letter lying on
// it. Returns null when nothing is hit.
LetterSprite* AlphabetTouchController::checkLetterUnderPoint(eng::Touch* touch) {
    const eng::Vec2 p = touch->getLocation();
    const eng::Vec2 o = QoDevice::shared()->getOrigin();
    const bool cursive = VoModel::shared()->getLetterType() == LETTER_CURSIVE;
    const float r = _view->getRatioForLetter();
    auto pick = [&](const std::vector<LetterSprite*>& candidates) -> LetterSprite* {
        std::vector<LetterSprite*> found;
        for (LetterSprite* tile : candidates) {
            if (!tile->isVisible()) continue;
            // Keyboard tiles are hit at their resting size: one that still shrinks after its drop
            // would otherwise cover the tile above it and, being busy, take the touch from it.
            const bool resting = isKeyboardTile(tile);
            const float sx = resting ? r : tile->getScaleX(), sy = resting ? r : tile->getScaleY();
            if (!tile->getTouchBox(o, sx, sy).containsPoint(p)) continue;
            // Print letters take the first hit; for cursive, where neighbouring boxes may overlap,
            // the hits are gathered and pickCursiveLetter decides.
            if (!cursive) return tile;
            found.push_back(tile);
        }
        return pickCursiveLetter(found, p - o);
    };
    const eng::Vector<LetterSprite*>& keyboard = _view->getLettersSprite();
    if (LetterSprite* tile = pick(std::vector<LetterSprite*>(keyboard.begin(), keyboard.end()))) return tile;
    // The free area from the top down: on a pile the touch takes the letter the child sees.
    const eng::Vector<LetterSprite*> added = _view->getLettersSpriteAdded();
    eng::Node* board = _view->getBoard();
    if (added.empty() || !board) return nullptr;
    const std::unordered_set<const eng::Node*> inFreeArea(added.begin(), added.end());
    std::vector<LetterSprite*> topFirst;
    const auto& children = board->getChildren();
    // Later children are drawn on top, so walking backwards gives the topmost first.
    for (auto it = children.end(); it != children.begin();) {
        eng::Node* child = *--it;
        if (inFreeArea.count(child)) topFirst.push_back(static_cast<LetterSprite*>(child));
    }
    return pick(topFirst);
}

void AlphabetTouchController::ccTouchesBegan(const std::vector<eng::Touch*>& touches) {
    for (eng::Touch* touch : touches) {
        LetterSprite* tile = checkLetterUnderPoint(touch);
        // One tile follows one finger: a second touch on a dragged tile is ignored, as is a touch
        // that already holds a tile.
        if (!tile || isDragging(tile) || _tileForTouch.count(touch)) continue;
        const bool keyboard = isKeyboardTile(tile);
        if (keyboard && tile->getNumberOfRunningActions() > 0) continue;  // still on its way home
        _draggedLetters.pushBack(tile);
        _tileForTouch[touch] = tile;
        // Tiles with running actions were refused above, so for a keyboard tile this is its
        // resting place, to which the drop returns it.
        _startPositions[touch] = tile->getPosition();
        if (tile->getParent()) tile->getParent()->reorderChild(tile, _zCounter);
        ++_zCounter;
        // The counter rises with each pick, so the letter touched last lies above the earlier
        // ones.
        _view->updateAlphabetLetterZ(_zCounter + 1);
        if (keyboard) {
            const float duration = QoDevice::shared()->isTablet() ? 0.25f : 0.15f;
            tile->runAction(eng::ScaleTo::create(duration, 1.8f * tile->getScaleX()));
        } else {
            startHoldAnimation(tile);
        }
        _view->letterHasBeenTouched(tile);
    }
}

void AlphabetTouchController::startHoldAnimation(LetterSprite* tile) {
    const float r = _view->getRatioForLetter();
    const eng::Size w = QoDevice::shared()->getWinSize();
    const eng::Size c = tile->getContentSize();
    // The size check also keeps the divisions below from dividing by zero.
    if (_view->isSizeAnimated() && c.width > 0 && c.height > 0) {
        const float big = std::min({r * 2.2f, w.width / c.width, 2 * w.height / c.height});
        // With r 0.8, a tile at scale 1.0 and a window large enough not to limit it, the letter
        // swings between 0.8 * 2.2 = 1.76 and max(0.45, 0.6) = 0.6.
        const float small = std::max(tile->getScaleX() / 2.2f, r - 0.2f);
        tile->runAction(eng::RepeatForever::create(
            eng::Sequence::create(eng::ScaleTo::create(1.5f, big), eng::ScaleTo::create(1.5f, small))));
    }
    // A separate action, so turning and resizing can run together until stopAllActions ends both.
    if (_view->isRotAnimated()) tile->runAction(eng::RepeatForever::create(eng::RotateBy::create(3.0f, 360)));
}

void AlphabetTouchController::moveLetter(LetterSprite* tile, const eng::Vec2& from, const eng::Vec2& to) {
    // Shifting by the finger's movement keeps the point where the letter was grabbed under the
    // finger, instead of jumping its centre there.
    tile->setPosition(tile->getPosition() + (to - from));
}

void AlphabetTouchController::ccTouchesMoved(const std::vector<eng::Touch*>& touches) {
    bool dragging = false;
    for (eng::Touch* touch : touches) {
        auto it = _tileForTouch.find(touch);
        if (it == _tileForTouch.end()) continue;
        moveLetter(it->second, touch->getPreviousLocation(), touch->getLocation());
        dragging = true;
    }
    if (dragging) updateTrash();
}

// Looks at the letters still held, so with several fingers the bin stays lit as long as one of
// them is over it.
void AlphabetTouchController::updateTrash() {
    const bool over = std::any_of(_draggedLetters.begin(), _draggedLetters.end(),
                                  [this](LetterSprite* tile) { return _view->isOnTrash(tile); });
    if (over) {
        _view->highlightTrash();
    } else {
        _view->normalTrash();
    }
}

void AlphabetTouchController::ccTouchesEnded(const std::vector<eng::Touch*>& touches) {
    bool dropped = false;
    for (eng::Touch* touch : touches) {
        auto it = _tileForTouch.find(touch);
        if (it == _tileForTouch.end()) continue;
        // Holds a reference of its own, since the tile leaves the list of dragged letters before
        // the work on it is finished.
        eng::RefPtr<LetterSprite> tile(it->second);
        const eng::Vec2 start = _startPositions[touch];
        _tileForTouch.erase(touch);
        _startPositions.erase(touch);
        _draggedLetters.eraseObject(tile.get());
        dropped = true;
        LetterSprite* letter = tile.get();
        if (isKeyboardTile(letter)) {
            // The drop point is read before the tile is sent home; the new letter in the free area
            // is placed there.
            const eng::Vec2 p = letter->getPosition();
            letter->stopAllActions();
            letter->setPosition(start);
            // The tile reappears at home large and shrinks to its resting size. During that half
            // second it has a running action, so ccTouchesBegan does not pick it.
            letter->setScale(2.2f);
            letter->runAction(eng::ScaleTo::create(0.5f, _view->getRatioForLetter()));
            letter = _view->addLetter(letter, p, _zCounter, !VoModel::shared()->getAudioForPhonics());
            ++_zCounter;
        }
        // From here on the letter is the one addLetter returned, which may be null, or the loose
        // letter that was dragged.
        if (letter && _view->isAddedLetter(letter)) settleDropped(letter);
    }
    // Runs after the dropped letters have left the list, so the bin goes dark once no held letter
    // is over it.
    if (dropped) updateTrash();
}

void AlphabetTouchController::settleDropped(LetterSprite* letter) {
    letter->stopAllActions();  // a held letter keeps the size and angle its animation reached
    // A letter let go below the lower limit of the free area is removed just as on the bin, so
    // putting it back down there discards it.
    if (_view->isOnTrash(letter) || letter->getPositionY() < static_cast<float>(_view->getMinYForLetters())) {
        _view->removeLetter(letter);
        return;
    }
    _view->keepInsideWindow(letter);
}

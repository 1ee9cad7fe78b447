// TouchController: pick, drag, highlight and drop on the crossword screen.
#include "play/TouchController.h"

#include <cmath>
#include <cstdio>

#include "engine/Actions.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "model/VoModel.h"
#include "platform/QoDevice.h"
#include "platform/QoHelp.h"
#include "play/CursivePick.h"
#include "play/CellPicture.h"
#include "play/LetterSprite.h"
#include "play/VoView.h"

// Carries a keyboard tile from pick-up to drop. A touch that begins either picks up the tile under
// it or, when no tile can be picked, sounds the grid cell there; moves shift the tile and light
// the cells below it; the end of the touch compares the tile's letter with the text each cell
// expects, then places it or sends it home. The maps keyed by touch tie these stages together,
// while the lists beside them keep the tiles alive. The borders must be set for the current
// crossword first, since highlighting, dropping and sounding all rely on the same hit test.
TouchController* TouchController::create(VoView* view) {
    auto* controller = new TouchController(view);
    controller->autorelease();
    return controller;
}

TouchController::~TouchController() = default;

// The values are unscaled; testOverPlaceHolder multiplies them by the cell's own scale. They are
// cached here, so this has to run again when the kind of crossword changes.
void TouchController::reinitBorderForPlaceHolders() {
    const bool tablet = QoDevice::shared()->isTablet();
    _singleWordBorder = !VoModel::shared()->isACrossword();
    _borderY = _singleWordBorder ? 50 : (tablet ? 4 : 3);
    _borderX = tablet ? 3 : 0;
}

// Clears the bookkeeping only: tiles keep their present position and scale. Highlights leave the
// screen before the list that retains them is emptied.
void TouchController::resetAll() {
    _draggedTiles.clear();
    _draggedList.clear();
    _startPositions.clear();
    for (auto& entry : _highlights) entry.second->removeFromParent();
    _highlights.clear();
    _highlightNodes.clear();
    _zCounter = 52;
}

// The map is keyed by touch, so finding a tile means searching its values. Typed letters use this
// too, to leave alone a tile that a finger holds.
bool TouchController::isDragging(const LetterSprite* tile) const {
    for (const auto& entry : _draggedTiles)
        if (entry.second == tile) return true;
    return false;
}

LetterSprite* TouchController::checkLetterUnderPoint(eng::Touch* touch) {
    const eng::Vec2 p = touch->getLocation();
    const eng::Vec2 o = QoDevice::shared()->getOrigin();
    const float r = _view->getRatioForLetter();
    const bool cursive = VoModel::shared()->getLetterType() == LETTER_CURSIVE;
    std::vector<LetterSprite*> hits;
    for (LetterSprite* tile : _view->getLettersAndDigraphsSprites()) {
        if (!tile->isVisible()) continue;
        if (!tile->getTouchBox(o, r, r).containsPoint(p)) continue;
        // Outside cursive the first tile hit wins. In cursive every hit is collected, so that
        // pickCursiveLetter can choose among overlapping tiles.
        if (!cursive) return tile;
        hits.push_back(tile);
    }
    // Tiles sit on the board, which starts at the visible origin.
    return pickCursiveLetter(hits, p - o);
}

// Only the first touch of the batch is considered; further touches that begin in the same call
// pick nothing up.
void TouchController::touchesBegan(const std::vector<eng::Touch*>& touches) {
    if (touches.empty()) return;
    eng::Touch* touch = touches.front();
    LetterSprite* tile = checkLetterUnderPoint(touch);
    // A tile still animating is put straight back in its layout place instead of being picked.
    // Picking it in mid-flight would record a passing point as its start position, and it would
    // later be sent home to that point. The touch then counts as one on the grid.
    if (tile && tile->getNumberOfRunningActions() > 0) {
        tile->stopAllActions();
        tile->setRotation(0);
        tile->setScale(_view->getRatioForLetter());
        tile->setPosition(tile->getLayoutPosition());
        tile = nullptr;
    } else if (tile && isDragging(tile)) {
        tile = nullptr;
    }
    if (!tile) {
        playPhonicsForPlaceHolder(touch);
        return;
    }
    // The map holds a plain pointer; the list on the next line is what retains the tile during the
    // drag. Both entries must be added and removed together.
    _draggedTiles[touch] = tile;
    _draggedList.pushBack(tile);
    _startPositions[touch] = tile->getPosition();
    // The counter only grows between resets, so the tile picked last is drawn above those picked
    // earlier.
    ++_zCounter;
    if (tile->getParent()) tile->getParent()->reorderChild(tile, _zCounter);
    const float scale = _view->getScaleForDraggedLetter();
    tile->runAction(eng::ScaleTo::create(0.25f, scale));
    if (!VoModel::shared()->isDigraphsEnabledForCurrentCrossword()) checkForDigraph(tile, 0.25f, scale);
    _view->letterHasBeenTouched(tile);
}

// Pulses the tiles the view relates to this one, without picking them up. Each one's present scale
// is read while the action is built, so it shrinks back to that size. With a duration of 0.25 the
// pulse lasts 0.25 + 0.3 + 0.25 = 0.8 seconds.
void TouchController::checkForDigraph(LetterSprite* tile, float duration, float scale) {
    for (LetterSprite* other : _view->getDigraphForLetter(tile)) {
        ++_zCounter;
        if (other->getParent()) other->getParent()->reorderChild(other, _zCounter);
        other->runAction(eng::Sequence::create(eng::ScaleTo::create(duration, scale), eng::DelayTime::create(0.3f),
                                               eng::ScaleTo::create(duration, other->getScale())));
    }
}

// Stops at the first cell under the touch. The flash depends on the word-letter audio setting
// alone; the sound needs the phonics setting as well.
void TouchController::playPhonicsForPlaceHolder(eng::Touch* touch) {
    VoModel* model = VoModel::shared();
    if (!model->getAudioOnWordLetters()) return;
    const BoardState& board = _view->getBoardState();
    for (int cell = 0; cell < board.cellCount(); ++cell) {
        if (!testOverPlaceHolder(_view->getCellSprite(cell), touch->getLocation())) continue;
        if (!model->isDigraphsEnabledForCurrentCrossword())
            for (int neighbour : board.sameSoundNeighbours(cell)) higlightBrieflyPlaceHolder(neighbour, true);
        higlightBrieflyPlaceHolder(cell, true);
        if (model->getAudioForPhonics()) _view->playPhonicsForPlaceHolder(cell);
        return;
    }
}

// Moves by the difference between the points, not to the second point, so the tile keeps its
// offset from the finger and does not jump to centre itself.
void TouchController::moveLetter(LetterSprite* tile, const eng::Vec2& from, const eng::Vec2& to, bool animated) {
    const eng::Vec2 delta = to - from;
    if (animated) {
        tile->runAction(eng::MoveBy::create(0.1f, delta));
    } else {
        tile->setPosition(tile->getPosition() + delta);
    }
}

void TouchController::touchesMoved(const std::vector<eng::Touch*>& touches) {
    for (eng::Touch* touch : touches) {
        auto it = _draggedTiles.find(touch);
        if (it == _draggedTiles.end() || it->second->getDisabledForCurrentWords()) continue;
        LetterSprite* tile = it->second;
        tile->showCase(false);
        moveLetter(tile, touch->getPreviousLocation(), touch->getLocation(), false);
        checkifOnPlaceHolder(touch);
        // Marks a real drag: one move event must cover more than 5 units. touchesEnded tries the
        // cells only for marked tiles, so a plain tap never counts as a wrong answer.
        if (touch->getDelta().length() > 5 && !_movedTiles.contains(tile)) _movedTiles.pushBack(tile);
    }
    removePlaceHolderHighlight(touches, false);
}

bool TouchController::testOverPlaceHolder(eng::Node* cell, const eng::Vec2& point) {
    if (!cell) return false;
    const eng::Vec2 c = cell->getPosition();
    const float sx = cell->getScaleX(), sy = cell->getScaleY();
    const float w = cell->getContentSize().width * sx, h = cell->getContentSize().height * sy;
    const float f = _singleWordBorder ? 2.f : 1.f;
    // The extra height is split evenly above and below. For a single word with a cell 50 high at
    // scale 0.5, it is 2 * 50 * 0.5 = 50, giving a zone 100 high.
    float e = f * static_cast<float>(_borderY) * sy;
    // Keeps the zone no taller than the board: with a board height of 80, the same cell gets 80 -
    // 50 = 30 extra instead of 50.
    if (h + e > _view->getBoardHeight()) e = _view->getBoardHeight() - h;
    const eng::Rect box(c.x - w / 2 - sx * _borderX, c.y - h / 2 - e / 2, w + sx * _borderX, h + e);
    return box.containsPoint(point);
}

std::string TouchController::highlightPicture(int letters) {
    return cellPicture("case-highlight.png", "case-highlight-large-%iletters.png", letters);
}

void TouchController::checkifOnPlaceHolder(eng::Touch* touch) {
    const float scale = _view->getRatioForCase();
    const float grow = QoDevice::shared()->isTablet() ? 1.1f : 1.2f;
    const BoardState& board = _view->getBoardState();
    for (int cell = 0; cell < board.cellCount(); ++cell) {
        // A cell already lit is skipped; otherwise each move event would stack another highlight
        // on it.
        if (_highlights.count(cell) || !board.acceptsLetters(cell) ||
            !testOverPlaceHolder(_view->getCellSprite(cell), touch->getLocation()))
            continue;
        const int letters = QoHelp::numberOfLetter(board.expectedText(cell));
        eng::Sprite* highlight = eng::Sprite::create(highlightPicture(letters));
        if (!highlight) continue;
        highlight->setPosition(_view->getCellSprite(cell)->getPosition());
        _view->addChild(highlight, 30, VoView::kHighlightTag);
        highlight->setScale(scale * 0.8f);
        highlight->runAction(eng::ScaleTo::create(0.2f, scale * grow));
        _highlights[cell] = highlight;
        _highlightNodes.pushBack(highlight);
    }
}

void TouchController::removePlaceHolderHighlight(const std::vector<eng::Touch*>& touches, bool all) {
    const float scale = _view->getRatioForCase();
    // Cells are collected first and erased afterwards, because erasing from the map inside the
    // range loop would invalidate its iterator.
    std::vector<int> gone;
    for (const auto& entry : _highlights) {
        bool over = false;
        for (eng::Touch* touch : touches)
            over = over || testOverPlaceHolder(_view->getCellSprite(entry.first), touch->getLocation());
        if (all || !over) gone.push_back(entry.first);
    }
    for (int cell : gone) {
        eng::Node* highlight = _highlights[cell];
        // Erased before the fade has finished, so the cell can be lit again at once if the finger
        // returns.
        _highlights.erase(cell);
        highlight->runAction(eng::Sequence::create(
            eng::Spawn::create(eng::ScaleTo::create(0.2f, scale * 0.8f),
                               eng::Sequence::create(eng::DelayTime::create(0.1f), eng::FadeOut::create(0.1f))),
            eng::RemoveSelf::create()));
        _highlightNodes.eraseObject(highlight);
    }
}

// This highlight is not entered in the map, so drag clean-up does not touch it and it removes
// itself. The whole pulse takes 0.2 + 0.1 + 0.2 = 0.5 seconds when quick, and 0.2 + 0.6 + 0.2 = 1
// second otherwise.
void TouchController::higlightBrieflyPlaceHolder(int cell, bool quick) {
    const std::string expected = _view->getBoardState().expectedText(cell);
    if (expected.empty()) return;
    eng::Sprite* highlight = eng::Sprite::create(highlightPicture(QoHelp::numberOfLetter(expected)));
    if (!highlight) return;
    const float scale = _view->getRatioForCase();
    highlight->setPosition(_view->getCellSprite(cell)->getPosition());
    highlight->setScale(scale);
    _view->addChild(highlight, 30);
    highlight->runAction(eng::Sequence::create(
        eng::ScaleTo::create(0.2f, scale * 1.15f),
        eng::Spawn::create(eng::ScaleTo::create(0.2f, scale),
                           eng::Sequence::create(eng::DelayTime::create(quick ? 0.1f : 0.6f), eng::FadeOut::create(0.2f))),
        eng::RemoveSelf::create()));
}

void TouchController::touchesEnded(const std::vector<eng::Touch*>& touches) {
    for (eng::Touch* touch : touches) {
        auto it = _draggedTiles.find(touch);
        if (it == _draggedTiles.end()) continue;
        LetterSprite* tile = it->second;
        // Erasing the tile from the lists below releases it, so an extra reference keeps it valid
        // until the end of the loop body.
        tile->retain();
        tile->stopAllActions();
        const eng::Vec2 p = touch->getLocation();
        const eng::Vec2 start = _startPositions[touch];
        const bool moved = _movedTiles.contains(tile);
        bool placed = false;
        const BoardState& board = _view->getBoardState();
        // There is no break after a match: where two words cross, two cells can lie under the
        // point, and one drop fills both. Only the first placement passes true to the view.
        for (int index = 0; moved && index < board.cellCount(); ++index) {
            eng::Sprite* cell = _view->getCellSprite(index);
            if (!testOverPlaceHolder(cell, p) || !board.acceptsLetters(index)) continue;
            if (QoHelp::stringEquals(board.expectedText(index), tile->getLetter())) {
                _view->noteTry(index, true, false);
                _view->setLetterCompletedForPlaceHolder(index, !placed, tile);
                placed = true;
                continue;
            }
            _view->noteTry(index, false, false);
            showError(index);
        }
        if (placed) {
            // The tile itself goes back to the keyboard even after a correct drop. It reappears
            // enlarged at its start position and shrinks to its normal size.
            tile->setPosition(start);
            tile->setScale(2.2f);
            tile->runAction(eng::Sequence::create(eng::ScaleTo::create(0.5f, _view->getRatioForLetter()),
                                                  eng::CallFunc::create([tile] { tile->showCase(true); })));
        } else {
            sendHome(tile, start, tile->getPosition());
        }
        _startPositions.erase(touch);
        _draggedTiles.erase(touch);
        _draggedList.eraseObject(tile);
        _movedTiles.eraseObject(tile, true);
        tile->release();
    }
    // Clears the highlights of other fingers still dragging as well; their next move event lights
    // the cells again.
    removePlaceHolderHighlight(touches, true);
}

// Takes the cell's own scale so that the error picture covers it. Removal is left to the view's
// delayed clean-up.
void TouchController::showError(int index) {
    eng::Sprite* cell = _view->getCellSprite(index);
    const int letters = QoHelp::numberOfLetter(_view->getBoardState().expectedText(index));
    eng::Sprite* error = eng::Sprite::create(cellPicture("case-error.png", "case-error-%iletters.png", letters));
    if (!error) return;
    error->setPosition(cell->getPosition());
    error->setScaleX(cell->getScaleX());
    error->setScaleY(cell->getScaleY());
    _view->addChild(error, 40, VoView::kErrorCellTag);
    _view->removeErrorSpriteWithDelay();
}

// Four wobbles take 0.6 seconds, the flight 0.5 and the straightening 0.1. The flight starts from
// wherever the tile is; end serves only to decide on the sound.
void TouchController::sendHome(LetterSprite* tile, const eng::Vec2& start, const eng::Vec2& end) {
    const float ratio = _view->getRatioForLetter();
    auto easeIn = [](eng::ActionInterval* a) { return eng::EaseIn::create(a, 2); };
    const float turn = eng::random01() < 0.5f ? -360.f : 360.f;
    tile->runAction(eng::Sequence::createWithVector({
        easeIn(eng::RotateTo::create(0.15f, 40)), easeIn(eng::RotateTo::create(0.15f, -40)),
        easeIn(eng::RotateTo::create(0.15f, 40)), easeIn(eng::RotateTo::create(0.15f, -40)),
        eng::Spawn::create(easeIn(eng::MoveTo::create(0.5f, start)), easeIn(eng::RotateBy::create(0.5f, turn)),
                           eng::EaseOut::create(eng::ScaleTo::create(0.5f, ratio), 2)),
        eng::EaseOut::create(eng::RotateTo::create(0.1f, 0), 2),
        eng::CallFunc::create([tile] { tile->showCase(true); }),
    }));
    // With phonics on, a tile that ended close to its start returns silently: at a ratio of 0.5
    // the limit is 25 units. With phonics off the sound is played whatever the distance.
    if (end.distance(start) > 50 * ratio || !VoModel::shared()->getAudioForPhonics()) _view->playMoveBackSoundWithDelay();
}

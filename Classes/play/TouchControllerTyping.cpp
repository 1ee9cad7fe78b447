// TouchController: keyboard play — the cursor square, letters typed into it
// (judged, heard and recorded as a drop there, or refused like a wrong drop),
// moving the cursor, taking a letter back, and the pause after too many wrong
// letters that only hearing the word again ends.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/Actions.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "platform/QoHelp.h"
#include "platform/QoLocalization.h"
#include "play/CellPicture.h"
#include "play/LetterSprite.h"
#include "play/TouchController.h"
#include "play/VoView.h"

namespace {

// Routes hardware-keyboard letters into a single cursor square. Each letter is matched to a
// keyboard tile and appended to the digraph letters typed so far; the result is placed, kept as a
// prefix or refused. Refusals are counted per word until the square stops taking letters, and
// hearing the word reopens it. The cursor index, prefix and counts refer to the current board, so
// resetCursor must run when the crossword changes. The cursor sprite is rebuilt from this state
// after each change rather than adjusted.
const eng::Color3B kWaitingGrey(150, 150, 150);

/// Under the waiting square, a third of its height tall: the grey square alone does not say what
/// ends the wait.
void addSpaceHint(eng::Sprite* cursor) {
    eng::Label* hint = eng::Label::createWithBMFont(
        "font42.fnt", QoLocalization::getString("Press Space to hear the word", ""), eng::TextHAlignment::CENTER);
    // Also guards the two divisions below against a zero label height or a zero cursor scale.
    if (!hint || hint->getContentSize().height <= 0 || cursor->getScaleX() <= 0) return;
    const eng::Size size = cursor->getContentSize();
    const float scaleY = 0.3f * size.height / hint->getContentSize().height;
    hint->setScaleY(scaleY);
    // The hint inherits the cursor's scale. With scaleY 0.6 and a cursor scaled 2 by 1, this gives
    // 0.3, which appears as 0.6 on screen, equal to the height.
    hint->setScaleX(scaleY * cursor->getScaleY() / cursor->getScaleX());  // not stretched with the square
    hint->setAnchorPoint(eng::Vec2(0.5f, 1.f));
    hint->setPosition(size.width / 2, -0.08f * size.height);
    hint->setColor(kLetterInk);
    cursor->addChild(hint, 1, TouchController::kSpaceHintTag);
}

// True only for a strictly longer text; a full match is tested separately before this is called.
bool startsWith(const std::string& text, const std::string& prefix) {
    return text.size() > prefix.size() && text.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

void TouchController::typed(const std::string& text) {
    const BoardState& board = _view->getBoardState();
    for (const std::string& typed : QoHelp::lettersOfWord(text)) {
        if (typed == " " || typed == "\t" || typed == "\n") continue;  // Space and Tab come as keys
        const std::string letter = QoHelp::toLower(typed);
        LetterSprite* key = nullptr;
        for (LetterSprite* tile : _view->getLettersSprite())
            if (QoHelp::stringEquals(tile->getLetter(), letter)) key = tile;
        if (!key) {
            eng::log("TouchController::typed \"%s\" is no letter of the keyboard", typed.c_str());
            continue;
        }
        if (isDragging(key)) continue;  // the finger has it
        _cursorShown = true;
        // Looked up afresh for each letter, so several letters arriving in one text fill
        // successive squares as the board stops accepting the earlier ones.
        const int cell = cursorCell();
        if (cell < 0) continue;
        _cursor = cell;
        _view->letterHasBeenTouched(key);
        // A waiting square sends the tile home without noting a try or raising the wrong count.
        if (_waitingForListening) {
            sendHome(key, key->getLayoutPosition(), key->getPosition());
            continue;
        }
        // For a square expecting "ch", "c" is kept as the prefix, and a following "h" makes "ch",
        // which is placed.
        const std::string wanted = _typedPrefix + letter;
        const std::string expected = board.expectedText(cell);
        // Cleared before judging, so a wrong second letter makes the child start the digraph again
        // from its first letter.
        _typedPrefix.clear();
        if (QoHelp::stringEquals(expected, wanted)) {
            LetterSprite* digraph = QoHelp::numberOfLetter(wanted) > 1 ? _view->getDigraphSprite(wanted) : nullptr;
            _view->noteTry(cell, true, true);
            placeTyped(cell, digraph && digraph->isVisible() ? digraph : key);
        } else if (startsWith(expected, wanted)) {
            _typedPrefix = wanted;  // a digraph square waits for its next letter
        } else {
            refuseTyped(cell, key);
        }
    }
    refreshCursor();
}

void TouchController::refuseTyped(int cell, LetterSprite* key) {
    _view->noteTry(cell, false, true);
    showError(cell);
    sendHome(key, key->getLayoutPosition(), key->getPosition());
    const auto word = static_cast<std::size_t>(_view->getBoardState().cell(cell).word);
    // The list starts empty and grows to the highest word index refused so far, with new counts at
    // zero.
    if (_wrongTyped.size() <= word) _wrongTyped.resize(word + 1, 0);
    if (++_wrongTyped[word] < kWrongTypedBeforeListening) return;
    // Guessing letter after letter teaches nothing: the square waits, saying its sound, until the
    // child hears the word again.
    _waitingForListening = true;
    _view->playPhonicsForPlaceHolder(cell);
}

// Clears the counts of every word, not only those of the word that was heard.
void TouchController::wordHeard() {
    _waitingForListening = false;
    _wrongTyped.clear();
    refreshCursor();
}

void TouchController::placeTyped(int cell, LetterSprite* tile) {
    const BoardState& board = _view->getBoardState();
    const BoardState::Span at = board.span(cell);
    const std::string expected = board.expectedText(cell);
    // The cells are gathered before any is filled, so the test for the crossing word cannot be
    // affected by the first placement. The cursor's cell comes first and is the one passed as true
    // below.
    std::vector<int> cells{cell};
    for (int other = 0; other < board.cellCount(); ++other) {
        const BoardState::Span s = board.span(other);
        if (other != cell && board.acceptsLetters(other) && board.expectedText(other) == expected &&
            s.firstCol == at.firstCol && s.firstRow == at.firstRow)
            cells.push_back(other);
    }
    for (std::size_t i = 0; i < cells.size(); ++i) _view->setLetterCompletedForPlaceHolder(cells[i], i == 0, tile);
    const float ratio = _view->getRatioForLetter();
    // The tile may still be flying home from an earlier refusal; its actions are stopped and its
    // place restored before the new pulse begins.
    tile->stopAllActions();
    tile->setPosition(tile->getLayoutPosition());
    tile->runAction(eng::Sequence::create(eng::ScaleTo::create(0.15f, ratio * 1.4f), eng::ScaleTo::create(0.3f, ratio),
                                          eng::CallFunc::create([tile] { tile->showCase(true); })));
}

int TouchController::nextEmptyCell(int from, bool backwards) const {
    const BoardState& board = _view->getBoardState();
    const int n = board.cellCount();
    if (n == 0) return -1;
    // The span of -1 values matches no square, so nothing is skipped when there is no starting
    // cell.
    const BoardState::Span here = from >= 0 && from < n ? board.span(from) : BoardState::Span{-1, -1, -1, -1};
    for (int step = 1; step <= n; ++step) {
        // Adding n keeps the remainder from going negative: with 5 cells, going back from 0 gives
        // (0 - 1 + 5) % 5 = 4, and forward from -1 gives 0. The last step comes back to the
        // starting cell, which is returned if it is the only one still empty.
        const int cell = ((from < 0 ? (backwards ? 0 : -1) : from) + (backwards ? -step : step) % n + n) % n;
        if (!board.acceptsLetters(cell)) continue;
        const BoardState::Span s = board.span(cell);
        // A crossing word has its own cell on the same square; stopping there would look as if the
        // cursor had not moved.
        if (s.firstCol == here.firstCol && s.firstRow == here.firstRow && cell != from) continue;  // the same square
        return cell;
    }
    return -1;
}

// Does not store what it finds. A filled cursor cell stays as the point from which the search goes
// on.
int TouchController::cursorCell() const {
    const BoardState& board = _view->getBoardState();
    if (_cursor >= 0 && board.acceptsLetters(_cursor)) return _cursor;
    return nextEmptyCell(_cursor, false);
}

void TouchController::moveCursor(eng::KeyCode key) {
    _cursorShown = true;
    const int from = cursorCell();
    // A half-typed digraph belongs to the square being left, so it is dropped on any cursor key.
    _typedPrefix.clear();
    if (from < 0) return refreshCursor();
    if (key == eng::KeyCode::TAB) {
        _cursor = nextEmptyCell(from, false);
        return refreshCursor();
    }
    // An arrow: the nearest empty square that way on the grid, keeping to the line where it can.
    const BoardState& board = _view->getBoardState();
    const BoardState::Span at = board.span(from);
    const int dx = key == eng::KeyCode::RIGHT ? 1 : key == eng::KeyCode::LEFT ? -1 : 0;
    const int dy = key == eng::KeyCode::DOWN ? 1 : key == eng::KeyCode::UP ? -1 : 0;
    if (dx == 0 && dy == 0) return refreshCursor();
    int best = -1;
    long bestScore = std::numeric_limits<long>::max();
    for (int cell = 0; cell < board.cellCount(); ++cell) {
        if (!board.acceptsLetters(cell)) continue;
        const BoardState::Span s = board.span(cell);
        const int along = dx != 0 ? (s.firstCol - at.firstCol) * dx : (s.firstRow - at.firstRow) * dy;
        const int across = dx != 0 ? std::abs(s.firstRow - at.firstRow) : std::abs(s.firstCol - at.firstCol);
        if (along <= 0) continue;
        // Distance off the line outweighs distance along it: a square 5 columns away in the same
        // row scores 5, while one a row off and 1 column away scores 1001. On equal scores the
        // lower cell index stays.
        const long score = static_cast<long>(across) * 1000 + along;
        if (score < bestScore) {
            bestScore = score;
            best = cell;
        }
    }
    // Arrows do not wrap: with no empty square that way, the cursor stays put.
    if (best >= 0) _cursor = best;
    refreshCursor();
}

bool TouchController::takeBack() {
    _cursorShown = true;
    // Dropping the prefix counts as a whole step back, so no placed letter leaves the grid on the
    // same key press.
    if (!_typedPrefix.empty()) {
        _typedPrefix.clear();
        refreshCursor();
        return true;
    }
    const int cell = _view->takeBackLetter();
    if (cell >= 0) _cursor = cell;
    refreshCursor();
    return cell >= 0;
}

// Whether the cursor is shown is left unchanged, so a child already using the keyboard sees it at
// once in the new crossword.
void TouchController::resetCursor() {
    _cursor = -1;
    _typedPrefix.clear();
    _waitingForListening = false;
    _wrongTyped.clear();
    refreshCursor();
}

void TouchController::refreshCursor() {
    if (_cursorSprite) {
        _cursorSprite->removeFromParent();
        _cursorSprite = nullptr;
    }
    const BoardState& board = _view->getBoardState();
    const int cell = cursorCell();
    // The index is also checked against the placeholder sprites, since the board may hold cells
    // for which no sprite is there to carry the cursor.
    if (!_cursorShown || cell < 0 || cell >= static_cast<int>(_view->getPlaceholderSprites().size())) return;
    eng::Sprite* square = _view->getCellSprite(cell);
    eng::Sprite* cursor = eng::Sprite::create(highlightPicture(QoHelp::numberOfLetter(board.expectedText(cell))));
    if (!cursor) return;
    // A child of its square: it follows the square's entrance and goes with it.
    const eng::Size size = square->getContentSize();
    // Position and scale are in the square's unscaled content units, because the square's own
    // scale applies to its children. A picture 80 wide on a square 100 wide gets 1.25.
    cursor->setPosition(size.width / 2, size.height / 2);
    cursor->setScaleX(size.width / cursor->getContentSize().width);
    cursor->setScaleY(size.height / cursor->getContentSize().height);
    square->addChild(cursor, 1, kCursorTag);
    if (_waitingForListening) {
        cursor->setColor(kWaitingGrey);
        addSpaceHint(cursor);
    } else {
        cursor->runAction(eng::RepeatForever::create(
            eng::Sequence::create(eng::FadeTo::create(0.6f, 130), eng::FadeTo::create(0.6f, 255))));
    }
    _cursorSprite = cursor;
}

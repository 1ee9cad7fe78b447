// TouchController: keyboard play — letters typed on a hardware keyboard take
// the same way as a drag: the tile, the cell it lands on, the judging, the
// sounds, or the refusal of a wrong drop.
#include <string>
#include <vector>

#include "engine/Actions.h"
#include "engine/Log.h"
#include "platform/QoHelp.h"
#include "play/LetterSprite.h"
#include "play/TouchController.h"
#include "play/VoView.h"

// Plays typed letters as though their tiles had been dropped on the board. Each letter is matched
// with a keyboard tile, then with the first open cell whose expected text starts with it. A full
// match is placed, a partial one waits in _typedPrefix, and a letter that matches nothing flashes
// an error and sends its tile home. The prefix is a member, so a digraph may be spread over two
// calls.
void TouchController::typed(const std::string& text) {
    for (const std::string& typed : QoHelp::lettersOfWord(text)) {
        const std::string letter = QoHelp::toLower(typed);
        LetterSprite* key = nullptr;
        for (LetterSprite* tile : _view->getLettersSprite())
            if (QoHelp::stringEquals(tile->getLetter(), letter)) key = tile;
        if (!key) {
            eng::log("TouchController::typed \"%s\" is no letter of the keyboard", typed.c_str());
            continue;
        }
        if (isDragging(key)) continue;  // the finger has it
        _view->letterHasBeenTouched(key);
        // A digraph cell waits for its next letter; a letter that does not go on with it starts afresh.
        std::vector<std::string> tries;
        // The longer text goes first: after a waiting "c", an "h" tries "ch" and then "h" alone.
        if (!_typedPrefix.empty()) tries.push_back(_typedPrefix + letter);
        tries.push_back(letter);
        // Cleared before the search, so that only a new partial match sets it again.
        _typedPrefix.clear();
        bool handled = false;
        for (const std::string& wanted : tries) {
            const int cell = firstCellStartingWith(wanted);
            if (cell < 0) continue;
            handled = true;
            if (!QoHelp::stringEquals(_view->getBoardState().expectedText(cell), wanted)) {
                _typedPrefix = wanted;
            } else {
                // Without a visible digraph tile, the tile of the last letter typed stands in.
                LetterSprite* digraph = QoHelp::numberOfLetter(wanted) > 1 ? _view->getDigraphSprite(wanted) : nullptr;
                placeTyped(cell, digraph && digraph->isVisible() ? digraph : key);
            }
            break;
        }
        if (handled) continue;
        // An empty text is the start of any other, so this finds the first open cell. On a full
        // board it is -1 and only the tile reacts.
        const int next = firstCellStartingWith("");
        if (next >= 0) showError(next);
        sendHome(key, key->getLayoutPosition(), key->getPosition());
    }
}

int TouchController::firstCellStartingWith(const std::string& text) const {
    const BoardState& board = _view->getBoardState();
    for (int cell = 0; cell < board.cellCount(); ++cell)
        if (board.acceptsLetters(cell) && board.expectedText(cell).compare(0, text.size(), text) == 0) return cell;
    return -1;
}

void TouchController::placeTyped(int cell, LetterSprite* tile) {
    const BoardState& board = _view->getBoardState();
    const BoardState::Span at = board.span(cell);
    const std::string expected = board.expectedText(cell);
    std::vector<int> cells{cell};
    for (int other = 0; other < board.cellCount(); ++other) {
        const BoardState::Span s = board.span(other);
        // Two words cross here when another open cell starts at the same column and row and
        // expects the same text.
        if (other != cell && board.acceptsLetters(other) && board.expectedText(other) == expected &&
            s.firstCol == at.firstCol && s.firstRow == at.firstRow)
            cells.push_back(other);
    }
    // The list is complete before the first placement, so placing cannot affect which cells are
    // found. Only the typed cell, at the front, passes true.
    for (std::size_t i = 0; i < cells.size(); ++i) _view->setLetterCompletedForPlaceHolder(cells[i], i == 0, tile);
    const float ratio = _view->getRatioForLetter();
    // Ends an earlier pulse or flight, so the new pulse starts from the tile's place on the
    // keyboard.
    tile->stopAllActions();
    tile->setPosition(tile->getLayoutPosition());
    tile->runAction(eng::Sequence::create(eng::ScaleTo::create(0.15f, ratio * 1.4f), eng::ScaleTo::create(0.3f, ratio),
                                          eng::CallFunc::create([tile] { tile->showCase(true); })));
}

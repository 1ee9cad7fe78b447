// AlphabetTouchController: all dragging on the alphabet screen. A finger takes
// a keyboard letter, which leaves a copy where it lets go, or a letter of the
// free area, which it moves, bins or drops back on the keyboard; several
// fingers drag several letters. Owns the drag state of every touch; holds the
// screen without owning it. Invariant: a tile is dragged by at most one touch.
#pragma once

#include <unordered_map>
#include <vector>

#include "engine/Ref.h"
#include "engine/Types.h"
#include "engine/Vector.h"

namespace eng {
class Touch;
}
class AlphabetView;
class LetterSprite;

class AlphabetTouchController : public eng::Ref {
public:
    /// A controller for the screen (not retained), autoreleased.
    static AlphabetTouchController* create(AlphabetView* view);
    ~AlphabetTouchController() override;

    /// Ends every drag (see endAllDrags) and starts the z-orders again.
    void resetAll();
    /// Ends every drag: keyboard letters go home, held letters stop where they are.
    /// The touches' later moves and ends are ignored.
    void endAllDrags();

    /// Every touch of the event may pick one tile.
    void ccTouchesBegan(const std::vector<eng::Touch*>& touches);
    void ccTouchesMoved(const std::vector<eng::Touch*>& touches);
    /// Drops (a cancelled touch is dropped the same way).
    void ccTouchesEnded(const std::vector<eng::Touch*>& touches);

    /// The tile under the touch: keyboard letters first, then the free area's from the top.
    LetterSprite* checkLetterUnderPoint(eng::Touch* touch);
    /// Moves the tile at once by (to − from).
    void moveLetter(LetterSprite* tile, const eng::Vec2& from, const eng::Vec2& to);

    bool isDragging(const LetterSprite* tile) const { return _draggedLetters.contains(tile); }
    std::size_t getDraggedCount() const { return _draggedLetters.size(); }
    int getZCounter() const { return _zCounter; }

private:
    explicit AlphabetTouchController(AlphabetView* view) : _view(view) {}
    bool isKeyboardTile(const LetterSprite* tile) const;
    /// The hold animation of a free-area letter, by the screen's toggles.
    void startHoldAnimation(LetterSprite* tile);
    /// A dropped letter of the free area: binned, removed on the keyboard area, or kept in reach.
    void settleDropped(LetterSprite* letter);
    /// The bin is lit while a dragged tile is over it.
    void updateTrash();

    int _zCounter = 3;
    AlphabetView* _view;
    eng::Vector<LetterSprite*> _draggedLetters;
    std::unordered_map<eng::Touch*, LetterSprite*> _tileForTouch;  // tiles retained by _draggedLetters
    std::unordered_map<eng::Touch*, eng::Vec2> _startPositions;
};

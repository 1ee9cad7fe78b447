// TouchController: picking keyboard tiles on the crossword screen, dragging
// them over the grid with drop-target highlights, and dropping them on cells
// (placing, refusing or sending home). Owns the drag state of every touch.
// Asks the screen's board state what each cell expects and accepts; placing
// and judging are the screen's. Holds the screen without owning it.
// Invariant: a tile is dragged by at most one touch.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/EventListener.h"
#include "engine/Ref.h"
#include "engine/Sprite.h"
#include "engine/Types.h"
#include "engine/Vector.h"

namespace eng {
class Node;
class Sprite;
class Touch;
}  // namespace eng
class LetterSprite;
class VoView;

class TouchController : public eng::Ref {
public:
    /// The cursor square's picture, a child of the cell sprite it is on.
    static constexpr int kCursorTag = 18600016;
    /// The line under a waiting cursor square that says how to hear the word, a child of the cursor.
    static constexpr int kSpaceHintTag = 18600017;

    /// A controller for the screen (not retained), autoreleased.
    static TouchController* create(VoView* view);
    ~TouchController() override;

    /// The cells' extra hit height and width for the crossword on screen.
    void reinitBorderForPlaceHolders();
    /// Forgets every drag and highlight.
    void resetAll();
    void touchesBegan(const std::vector<eng::Touch*>& touches);
    void touchesMoved(const std::vector<eng::Touch*>& touches);
    void touchesEnded(const std::vector<eng::Touch*>& touches);

    /// The visible keyboard tile under the touch (cursive prefers ascenders and descenders), or null.
    LetterSprite* checkLetterUnderPoint(eng::Touch* touch);
    /// The point lies in the cell's drop zone.
    bool testOverPlaceHolder(eng::Node* cell, const eng::Vec2& point);
    void checkifOnPlaceHolder(eng::Touch* touch);
    void removePlaceHolderHighlight(const std::vector<eng::Touch*>& touches, bool all);
    /// A short pulse on a board cell that expects a letter (quick fades sooner).
    void higlightBrieflyPlaceHolder(int cell, bool quick);
    void playPhonicsForPlaceHolder(eng::Touch* touch);
    void checkForDigraph(LetterSprite* tile, float duration, float scale);
    void moveLetter(LetterSprite* tile, const eng::Vec2& from, const eng::Vec2& to, bool animated);

    // ---- keyboard play (TouchControllerTyping.cpp) ------------------------------------
    /// After this many wrong letters typed into one word the cursor square waits for the word to
    /// be heard again (Space), so that running through the alphabet never spells a word.
    static constexpr int kWrongTypedBeforeListening = 3;
    /// Letters typed on a hardware keyboard (UTF-8, any case): each goes only into the cursor
    /// square, judged, heard and recorded as a drop there; a digraph square takes its letters typed
    /// in turn. While the square waits for the word to be heard, letters are refused unjudged.
    void typed(const std::string& text);
    /// Tab: the next empty square in word order; an arrow: the nearest empty square that way.
    void moveCursor(eng::KeyCode key);
    /// Backspace: the newest letter of a word not finished yet leaves the grid (a digraph's
    /// letters typed so far go first); the cursor goes to its square. False when none can.
    bool takeBack();
    /// The word was heard again: the waiting square takes letters again.
    void wordHeard();
    /// The square typed letters go to: the cursor's, else the next empty one after it; -1 for none.
    int cursorCell() const;
    bool isCursorShown() const { return _cursorShown; }
    bool isWaitingForListening() const { return _waitingForListening; }
    /// Draws the cursor over its square again (after a placement or a redraw of the grid); shown
    /// from the first key a child uses on this screen.
    void refreshCursor();
    /// A new crossword: the cursor starts at its first empty square.
    void resetCursor();

    int getBorderX() const { return _borderX; }
    int getBorderY() const { return _borderY; }
    bool isDragging(const LetterSprite* tile) const;
    std::size_t getHighlightCount() const { return _highlights.size(); }

private:
    explicit TouchController(VoView* view) : _view(view) {}
    /// The highlight picture of a cell by its expected letter count.
    static std::string highlightPicture(int letters);
    void sendHome(LetterSprite* tile, const eng::Vec2& start, const eng::Vec2& end);
    /// The red flash of a wrong drop on a cell.
    void showError(int cell);
    /// The first cell in word order that accepts a letter and whose expected text starts with
    /// text; -1 for none.
    int firstCellStartingWith(const std::string& text) const;
    /// Places a typed tile in the cell and in a crossing cell of the other word at the same place.
    void placeTyped(int cell, LetterSprite* tile);
    /// A wrong typed letter: refused on the cursor square, counted against its word.
    void refuseTyped(int cell, LetterSprite* key);
    /// The empty square after (or before, backwards) the given one in word order, wrapping; -1 for none.
    int nextEmptyCell(int from, bool backwards) const;

    bool _singleWordBorder = false;
    int _zCounter = 52;
    int _borderX = 3;
    int _borderY = 10;
    VoView* _view;
    eng::Vector<LetterSprite*> _movedTiles;
    std::unordered_map<int, eng::Node*> _highlights;  // board cell -> highlight, retained below
    eng::Vector<eng::Node*> _highlightNodes;
    std::unordered_map<eng::Touch*, LetterSprite*> _draggedTiles;  // tiles retained below
    eng::Vector<LetterSprite*> _draggedList;
    std::unordered_map<eng::Touch*, eng::Vec2> _startPositions;
    std::string _typedPrefix;  // the letters typed so far of a digraph cell
    int _cursor = -1;          // the cursor's square; -1: the first empty one
    bool _cursorShown = false;
    bool _waitingForListening = false;
    std::vector<int> _wrongTyped;  // per word, since it was last heard
    eng::RefPtr<eng::Sprite> _cursorSprite;
};

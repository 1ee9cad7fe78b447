// VoView: the crossword play screen. Wires its parts: the board state (what
// each cell expects and holds, judging), the grid it draws from it (cells,
// word pictures, placed tiles), the solution pane, the touch controller that
// drags keyboard tiles and the finish piece. The crossword comes from the
// generator on a worker thread; the screen only schedules work for the main
// thread from there. Must not use screens/.
// Invariant: the grid's cell sprites are the board state's cells, in its order.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Vector.h"
#include "play/AbstractView.h"
#include "play/BoardState.h"
#include "play/CrosswordFinish.h"
#include "play/ImageSprite.h"
#include "play/SolutionPane.h"
#include "play/TouchController.h"

namespace eng {
class SpriteFrame;
}

class VoView : public AbstractView {
public:
    static constexpr int kFinishButtonTag = CrosswordFinish::kFinishButtonTag;
    static constexpr int kWordsCompletedTag = 18600002;
    static constexpr int kNextButtonTag = 18600004;
    static constexpr int kSpinnerTag = 18600005;
    /// Over the screen's own layers, under the popups and panels a child may open while waiting.
    static constexpr int kSpinnerZ = 5000;
    static constexpr int kErrorCellTag = 18600006;
    static constexpr int kCoverTag = SolutionPane::kCoverTag;
    static constexpr int kGridPictureTag = 18600008;
    static constexpr int kSolutionPictureTag = SolutionPane::kPictureTag;
    static constexpr int kFirstCellTag = 18600010;
    static constexpr int kMiddleCellTag = 18600011;
    static constexpr int kLastCellTag = 18600012;
    static constexpr int kHighlightTag = 18600013;
    static constexpr int kSpeechActionTag = 18600014;

    /// The crossword screen, autoreleased; null on failure.
    static VoView* create();
    ~VoView() override;
    void onEnter() override;

    // ---- overrides of the base ---------------------------------------------------
    void newNotification(const std::string& name) override;
    /// May run on the generator's thread for "NEW_CROSSWORD": then it only posts to the main thread.
    void modelChanged(const std::string& name) override;
    void layoutLetters(bool animated) override;
    /// The sound a keyboard letter makes in the crossword on the grid.
    std::string getPhonicsToSay(const std::string& text) override;
    void subRedraw() override;
    /// Ends the finish show when it runs, else asks before going home.
    void didGoBackButton() override;
    bool takeMoreSpaceForABCLayout() override;
    void showHelpSprites() override;
    void updateLetterCase() override;

    // ---- touches of a gesture: to the finish show, the pictures and pane, or the controller ----
    void onTouchesBegan(const std::vector<eng::Touch*>& touches, eng::Event* event);
    void onTouchesCancelled(const std::vector<eng::Touch*>& touches, eng::Event* event);
    void onTouchesEnded(const std::vector<eng::Touch*>& touches, eng::Event* event);
    void onTouchesMoved(const std::vector<eng::Touch*>& touches, eng::Event* event);
    /// Letters typed on a hardware keyboard: into the cursor square, as if dragged there (nothing
    /// during the finish show).
    void onTextTyped(const std::string& text);
    /// Keys of a hardware keyboard: Tab and the arrows move the cursor square, Backspace takes the
    /// newest letter back, Space says the cursor's word again, Enter goes on once the crossword is done.
    void onKeyPressed(eng::KeyCode key);

    // ---- the parts ---------------------------------------------------------------------
    const BoardState& getBoardState() const { return _board; }
    /// A letter tried on a cell, for the word's report: wrong or right, typed or dragged.
    void noteTry(int cell, bool right, bool typed) { _board.noteTry(cell, right, typed); }
    SolutionPane* getSolutionPane() const { return _pane; }
    CrosswordFinish& getFinish() { return _finish; }
    TouchController* getTouchController() const { return _touchController; }

    // ---- the grid: cell sprites are numbered as the board state's cells --------------------
    const eng::Vector<eng::Sprite*>& getPlaceholderSprites() const { return _cells; }
    eng::Sprite* getCellSprite(int cell) const { return _cells.at(static_cast<std::size_t>(cell)); }
    const eng::Vector<ImageSprite*>& getBoardPictures() const { return _boardPictures; }
    const eng::Vector<LetterSprite*>& getPlacedLetters() const { return _placedLetters; }
    /// Centre of a grid column or row on the screen (rows grow downwards).
    float getXBoardPosition(int col) const;
    float getYBoardPosition(int row) const;
    float getRatioForCase() const { return _gridScale; }
    float getBoardHeight() const { return _boardHeight; }
    float getRatioForBoardLetter() const { return _ratioForBoardLetter; }
    /// Scale of a keyboard tile while it is dragged over the grid.
    float getScaleForDraggedLetter() const;
    /// Window size / design size, per axis.
    eng::Vec2 getScreenRatio() const { return {_widthRatio, _heightRatio}; }
    bool isBoardReady() const { return _boardReady; }
    bool isProgressShown() const { return _progressShown; }
    /// Where the screen's own buttons and counter go ((0, 0) for a missing child).
    eng::Vec2 positionToShowSubViewButton(int tag);
    /// Pictures, cells and placed tiles fade out (the finish show takes the screen).
    void fadeOutGrid(float duration);

    // ---- playing (the touch controller's drops and taps) ----------------------------------
    /// A correct drop on a cell: its own tile flies in from the dropped one, then the word is judged.
    void setLetterCompletedForPlaceHolder(int cell, bool firstDrop, LetterSprite* tile);
    /// The keyboard letters that spell the sound of tile's letter another way in these words.
    std::vector<LetterSprite*> getDigraphForLetter(LetterSprite* tile);
    void playPhonicsForPlaceHolder(int cell);
    /// Says the word of the cell again (the user's own recording first).
    void sayWordOfCell(int cell);
    /// Backspace: the newest placed letter of a word not finished leaves its square (and the
    /// crossing square it filled with it); answers that square, or -1 when none can go.
    int takeBackLetter();
    void removeErrorSpriteWithDelay();
    void playMoveBackSoundWithDelay();

    // ---- moving on -------------------------------------------------------------------------
    /// The next button: a new crossword unless one is being made.
    void resetOK(eng::Ref* sender);
    /// Clears the grid, shows the spinner and asks the generator for a crossword.
    void generateCrosswordAsync();

private:
    /// What the help bubbles must leave readable: the buttons, the cards, the grid.
    std::vector<eng::Rect> helpKeepClear() override;
    static eng::Rect restingBox(const ImageSprite* picture);
    /// Where a cell rests once its entrance (a jiggle and a turn) is over.
    eng::Rect cellRestingBox(int index);
    static eng::Node* nearestTo(const eng::Vec2& point, const std::vector<eng::Node*>& nodes);
    static eng::Vec2 worldCentre(const eng::Node* node);
    VoView() : _finish(*this) {}
    bool init() override;
    void addVoViewButtons();
    void updateWordsCompleted();
    /// The words-completed counter's size on screen with its backing (zero without it).
    eng::Size counterSize() const;
    /// Fades the counter out until helpLayer leaves the scene.
    void giveCounterWayToHelp(eng::Node* helpLayer);
    void showProgress();
    void hideProgress();
    void showStartParticle();
    bool isPortraitLayoutLikeMode() const;
    float getAvailableWidthForBoard() const;
    /// Height of the strip along the top that the menu buttons take (0 without them).
    float menuBandHeight();
    void initData();
    void reinitBoard();
    /// Removes what the grid draws; the board state stays, so the same crossword can be drawn again.
    void clearBoard();
    void refreshBoardForNewCrossword();
    /// A new crossword has arrived: draw it.
    void refreshBoardForNewCrosswordAfterDelay();
    /// How far a word's picture stands off its first cell, before the width ratio (design units).
    static float pictureGap(bool tablet, bool single);
    void addWordPicture(CrossWordBO* word);
    void addCellSprites();
    SolutionPane::Layout paneLayout() const;
    void runEntranceAnimation();
    /// Seconds from the start of a drawing until the board takes taps.
    float entranceTime() const;
    void createPlaceholdersAnimations();
    void createAnimationForEmptyPlaceHolder(int cell, bool next);
    void updatePlaceholderAnimationsAfterCompletedLetter(int cell);
    /// Shows or hides every empty cell's idle hint at once.
    void showIdleHints(bool shown);
    /// The tile of a completed cell at rest on the grid; null when no letter record spells the cell.
    LetterSprite* addPlacedTile(int cell);
    /// A placed tile in the letter type of the game, at its scale and place in its cell.
    void restOnCell(LetterSprite* tile, int cell);
    /// The scale at which every letter of the current type fits inside a grid square.
    float boardLetterScale() const;
    eng::Sprite* makeSparkle(int cell);
    void celebrate(const BoardState::Verdict& verdict, int cell, bool firstDrop);
    /// Records the word with how its tries went, and one more completed word, in a single save.
    void saveInReports(const std::string& word, const BoardState::Tries& tries);
    /// Speaks a word, the user's own recording first.
    void playAudioWord(const std::string& word);
    bool testImageTouch(eng::Touch* touch);
    bool testCoverSolution(eng::Touch* touch);
    /// Runs an action on the screen tagged as delayed speech.
    void runSpeechAction(float delay, std::function<void()> fn);
    /// Stops every delayed speaking action of the screen.
    void stopSpeech();

    BoardState _board;
    CrosswordFinish _finish;
    SolutionPane* _pane = nullptr;  // a child of the screen
    TouchController* _touchController = nullptr;
    bool _crosswordReady = false;
    bool _boardReady = false;
    bool _progressShown = false;
    BoardState::Extent _extent;
    float _cellHeight = 0, _cellWidth = 0;
    float _gridOriginX = 0, _gridOriginY = 0;
    float _boardWidth = 0, _boardHeight = 0;
    float _paneWidth = 0, _paneHeight = 0;
    float _solutionScale = 1, _gridScale = 1, _pictureScale = 1;
    long _wordClockStart = 0;  // when the crossword came, or its last word was finished (seconds)
    eng::Vector<eng::Sprite*> _cells;
    eng::Vector<ImageSprite*> _boardPictures;
    eng::Vector<LetterSprite*> _placedLetters;
    std::vector<int> _placedCells;  // the cell of each placed tile
    std::vector<eng::RefPtr<eng::Sprite>> _idleSparkles;  // idle hints per cell, null once placed
    eng::Vector<eng::SpriteFrame*> _successFrames;
};

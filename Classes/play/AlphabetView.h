// AlphabetView: the free-play screen. Over the keyboard of the play-screen
// base lies the free area, where the child leaves copies of keyboard letters
// to build words; a bin takes letters away, the erase button clears them all,
// and two toggles make a held letter turn or grow. Owns the free area's
// letters (children of the board) and its touch controller. Must not use
// screens/. Invariant: a letter is in `lettersSpriteAdded` exactly while it is
// on the board and not shrinking away.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "play/AbstractView.h"

class AlphabetTouchController;

class AlphabetView : public AbstractView {
public:
    static constexpr int kTrashTag = 18800001;
    static constexpr int kTrashHighlightTag = 18800002;
    static constexpr int kSizeToggleTag = 18800003;
    static constexpr int kRotationToggleTag = 18800004;
    static constexpr int kEraseButtonTag = 18800007;
    static constexpr int kReadAloudButtonTag = 18800008;

    /// The alphabet screen, autoreleased; null on failure.
    static AlphabetView* create();
    ~AlphabetView() override;
    void onEnter() override;

    // ---- overrides of the base ---------------------------------------------------
    void layoutLetters(bool animated) override;
    void updateLetterCase() override;
    void resetDraw() override;
    void subRedraw() override;
    void letterTypeMenuCallback(eng::Ref* sender) override;
    void showHelpSprites() override;
    /// The help's bubbles keep off every button of the toolbar and the bin.
    std::vector<eng::Rect> helpKeepClear() override;

    // ---- touches (all of a gesture at once) ------------------------------------------
    void onTouchesBegan(const std::vector<eng::Touch*>& touches, eng::Event* event);
    void onTouchesCancelled(const std::vector<eng::Touch*>& touches, eng::Event* event);
    void onTouchesEnded(const std::vector<eng::Touch*>& touches, eng::Event* event);
    void onTouchesMoved(const std::vector<eng::Touch*>& touches, eng::Event* event);

    // ---- buttons -------------------------------------------------------------------------
    /// Rebuilds and places the erase button, the two toggles, read-aloud and the bin; brings the help when due.
    void updateButtons();
    void addEraseButton();
    void addReadAloudButton();
    // A toolbar button that closes the help before its action (updateButtons places it).
    void addToolbarButton(const std::string& picture, int tag, std::function<void()> action);
    /// Where the bin, the erase button, a toggle or read-aloud sits ((0, 0) when it is missing).
    eng::Vec2 positionToShowSubViewButton(int tag);
    bool isRotAnimated() const { return _rotAnimated; }
    bool isSizeAnimated() const { return _sizeAnimated; }

    // ---- the free area ---------------------------------------------------------------------
    /// Letters dropped with their centre lower than this board y go away (the keyboard area).
    int getMinYForLetters() const;
    /// A new copy of tile's letter on the board at position and z, growing in from 1.4 times.
    LetterSprite* addLetter(LetterSprite* tile, const eng::Vec2& position, int z, bool withSound);
    /// Takes a letter out of the free area at once; it shrinks away over 0.8 s.
    void removeLetter(LetterSprite* tile);
    /// Ends every drag and shrinks every letter of the free area away over 1.0 s.
    void eraseCallback();
    /// Keeps the keyboard above the free area's letters.
    void updateAlphabetLetterZ(int z);
    /// Keeps a letter's centre inside the window (not past the left, right or top edge) and the
    /// letter out from under the toolbar's buttons: one let go over a button comes down below it.
    void keepInsideWindow(LetterSprite* tile) const;
    /// The toolbar's buttons but the bin, as boxes on the screen.
    std::vector<eng::Rect> toolbarBoxes() const;
    void normalTrash();
    void highlightTrash();
    bool isTrashHighlighted() const;
    /// The letter's square touches the bin's rectangle.
    bool isOnTrash(const LetterSprite* tile);
    bool isAddedLetter(const LetterSprite* tile) const { return _lettersSpriteAdded.contains(tile); }
    eng::Vector<LetterSprite*> getLettersSpriteAdded() const { return _lettersSpriteAdded; }
    AlphabetTouchController* getTouchController() const { return _touchController; }

    // ---- reading aloud (AlphabetViewReading.cpp) -------------------------------------------
    /// The free area as words: its lines from the top, each left to right, a wide gap ending a word.
    std::vector<std::vector<LetterSprite*>> builtWords() const;
    /// The read-aloud button: every word's letters said in turn, each bouncing, then the word
    /// itself when it is one of the word list's. Answers what will be said, in order.
    std::vector<std::string> readAloud();
    static bool isOurWord(const std::string& text);

    // ---- keyboard play (AlphabetViewTyping.cpp) --------------------------------------------
    /// Letters typed on a hardware keyboard: copies laid left to right in the free area, from its
    /// top, a new line when one is full; each says its sound as a touched tile.
    void typed(const std::string& text);
    /// Space leaves a gap, Enter starts a new line, Backspace takes the newest typed letter away.
    void keyPressed(eng::KeyCode key);

private:
    AlphabetView() = default;
    bool init() override;
    /// Puts the free area's letters back on the board rebuilt by a redraw.
    void restoreFreeArea();
    /// A plain picture of the screen at z 2 (null, logged, when the file is missing).
    eng::Sprite* addTrashPicture(const std::string& file, int tag);
    /// The erase button's place (s its scale, own its size, q the gap): it leads the toolbar's row
    /// or, when the window is too narrow for the row, a second one.
    eng::Vec2 erasePlace(float s, const eng::Size& own, float q);
    void shrinkAway(LetterSprite* tile, float duration);
    void listenToKeys();
    /// How far apart typed letters lie.
    float typingStep() const;
    /// The next typed letter starts a line below the last (the top one again past the free area).
    void newTypingLine();

    bool _rotAnimated = false;
    bool _sizeAnimated = false;
    bool _helpRequested = false;
    bool _helpWasShown = false;  // the help was up when the redraw began
    bool _listeningToKeys = false;
    eng::Vector<LetterSprite*> _lettersSpriteAdded;
    eng::Vector<LetterSprite*> _typedLetters;  // typed copies, oldest first (some may be gone since)
    eng::Vec2 _typingAt;                       // where the next typed letter goes (board); y 0: nowhere yet
    AlphabetTouchController* _touchController = nullptr;
};

// VoView: the crossword play screen. Owns the grid cells, the word pictures,
// the solution pane, the tiles placed on the grid, the celebration and the
// finish animation, and the touch controller that drags keyboard tiles.
// The crossword comes from the generator on a worker thread; the screen only
// schedules work for the main thread from there. Must not use screens/.
// Invariant: every cell is in `placeholders` and in exactly one word's list
// (a crossing cell is shared as two sprites, one per word).
#pragma once

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/Vector.h"
#include "model/CrossWordBO.h"
#include "play/AbstractView.h"
#include "play/ImageSprite.h"
#include "play/TouchController.h"

namespace eng {
class Label;
class ParticleSystem;
class SpriteFrame;
}  // namespace eng
class QoLayerColor;

class VoView : public AbstractView {
public:
    static constexpr int kFinishButtonTag = 18600001;
    static constexpr int kWordsCompletedTag = 18600002;
    static constexpr int kNextButtonTag = 18600004;
    static constexpr int kSpinnerTag = 18600005;
    static constexpr int kErrorCellTag = 18600006;
    static constexpr int kCoverTag = 18600007;
    static constexpr int kGridPictureTag = 18600008;
    static constexpr int kSolutionPictureTag = 18600009;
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
    std::string getPhonicsToSay(const std::string& text) override;
    void subRedraw() override;
    void didGoBackButton() override;
    bool takeMoreSpaceForABCLayout() override;
    void showHelpSprites() override;
    void updateLetterCase() override;

    // ---- touches (routed as one gesture) ---------------------------------------------
    void onTouchesBegan(const std::vector<eng::Touch*>& touches, eng::Event* event);
    void onTouchesCancelled(const std::vector<eng::Touch*>& touches, eng::Event* event);
    void onTouchesEnded(const std::vector<eng::Touch*>& touches, eng::Event* event);
    void onTouchesMoved(const std::vector<eng::Touch*>& touches, eng::Event* event);
    bool testImageTouch(eng::Touch* touch);
    bool testCoverSolution(eng::Touch* touch);

    // ---- drawing -------------------------------------------------------------------
    void refreshBoardForNewCrosswordAfterDelay();
    void refreshBoardForNewCrossword();
    void generateCrosswordAsync();
    void clearBoard();
    void updateWordsCompleted();
    eng::Vec2 positionToShowSubViewButton(int tag);
    bool isPortraitLayoutLikeMode() const;
    float getAvailableWidthForBoard() const;
    float getXBoardPosition(int col) const;
    float getYBoardPosition(int row) const;
    std::string getSolutionFontFile() const;
    void showProgress();
    void hideProgress();

    // ---- cells and judging ---------------------------------------------------------------
    const eng::Vector<eng::Sprite*>& getPlaceholderSprites() const { return _placeholders; }
    std::string getPlaceHolderLetter(eng::Node* cell) const;
    bool isPlaceHolderSpriteCompleted(eng::Node* cell) const;
    bool isNextLetterToCompleteWord(eng::Node* cell) const;
    bool isPlaceHolderSpriteAcceptingLetters(eng::Node* cell) const;
    bool isLetterCompletedAndLetterIndex(CrossWordBO* word, int letterIndex) const;
    bool isWordCompleted(CrossWordBO* word) const;
    bool isCrosswordCompleted() const;
    CrossWordBO* getCrosswordFromPlaceHolder(eng::Node* cell) const;
    /// The cells of a word in letter order (empty for an unknown word).
    std::vector<eng::Sprite*> getCellsOfWord(CrossWordBO* word) const;
    void setLetterCompletedForPlaceHolder(eng::Sprite* cell, bool firstDrop, LetterSprite* tile);
    void checkforCompletedWordOrCrossword(CrossWordBO* word, eng::Sprite* cell, bool firstDrop);
    float getVerySpecificScaleCorrectionOnPlaceholder(LetterSprite* tile);
    std::vector<LetterSprite*> getDigraphForLetter(LetterSprite* tile);
    std::vector<eng::Sprite*> getNextPlaceHoldersWithSamePhonics(eng::Node* cell);
    void playPhonicsForPlaceHolder(eng::Node* cell);
    void higlightBrieflyPlaceHolderAfter(eng::Sprite* cell);
    void playAudioWord(const std::string& word);
    /// Records the word (none when empty) and one more completed word in a single save.
    void saveInReports(const std::string& word);
    bool hasSeenSolutionForWord(const std::string& word) const;
    void removeErrorSpriteWithDelay();
    void playMoveBackSoundWithDelay();
    /// The next button.
    void resetOK(eng::Ref* sender);
    float getScaleForDraggedLetter() const;
    float getRatioForCase() const { return _gridScale; }
    float getBoardHeight() const { return _boardHeight; }
    float getRatioForBoardLetter() const { return _ratioForBoardLetter; }
    TouchController* getTouchController() const { return _touchController; }
    const eng::Vector<LetterSprite*>& getPlacedLetters() const { return _placedLetters; }
    const eng::Vector<ImageSprite*>& getBoardPictures() const { return _boardPictures; }
    bool isCrosswordReady() const { return _crosswordReady; }
    bool isBoardReady() const { return _boardReady; }
    bool isFinishRunning() const { return _finishRunning; }
    bool isCrosswordDone() const { return _crosswordCompleted; }
    bool isProgressShown() const { return _progressShown; }
    int getFireworkType() const { return _fireworkType; }
    /// The crossword on the grid (the words the cells were made for).
    const CrossWordList& getDrawnWords() const { return _words; }

    // ---- finishing ---------------------------------------------------------------------------
    void showFinishButton();
    void finishButtonCallback();
    void gotoFinish(eng::Ref* sender);
    void showFinish();
    void showFinishParticle();
    eng::ParticleSystem* createFinishEmitter(int type);
    void hideSolutionsSprites(float duration);
    void hideButtonsForAnimation();
    void showButtonsAfterAnimation();
    void handleTouchOnFinishAndBegan(const std::vector<eng::Touch*>& touches, bool began);
    void handleEndTouchOnFinish(const std::vector<eng::Touch*>& touches);
    void hideFinishParticle();
    void endFinishParticle();

private:
    VoView() = default;
    bool init() override;
    void addVoViewButtons();
    void showStartParticle();
    void initData();
    /// Height of the strip along the top that the menu buttons take (0 without them).
    float menuBandHeight();
    void reinitBoard();
    void addWordCells(CrossWordBO* word, int wordIndex);
    void addSolutionEntry(CrossWordBO* word, std::size_t index, eng::Vec2& offset);
    void runEntranceAnimation();
    void createPlaceholdersAnimations(const std::vector<eng::Sprite*>& cells);
    void createAnimationForEmptyPlaceHolder(eng::Sprite* cell, bool next);
    void updatePlaceholderAnimationsAfterCompletedLetter(eng::Sprite* cell);
    eng::Sprite* makeSparkle(eng::Sprite* cell);
    /// Runs an action on the screen tagged as delayed speech.
    void runSpeechAction(float delay, std::function<void()> fn);
    /// Stops every delayed speaking action of the screen.
    void stopSpeech();
    void flipCover(eng::Sprite* cover);
    void adaptEmitterForPhone(eng::ParticleSystem* emitter, float radiusScale, bool sizes);
    bool isSingleWord() const { return _words.size() == 1; }

    bool _crosswordReady = false;
    bool _crosswordCompleted = false;
    bool _boardReady = false;
    bool _progressShown = false;
    bool _finishRunning = false;
    int _maxRow = 0, _minCol = 0, _minRow = 0;
    int _columns = 0, _rows = 0;
    float _cellHeight = 0, _cellWidth = 0;
    float _gridOriginX = 0, _gridOriginY = 0;
    float _boardWidth = 0, _boardHeight = 0;
    float _paneWidth = 0, _paneHeight = 0;
    float _solutionScale = 1, _gridScale = 1, _pictureScale = 1;
    float _backingRatio = 1, _backingWidth = 80, _paneGap = 12;
    TouchController* _touchController = nullptr;
    CrossWordList _words;
    eng::Vector<eng::Sprite*> _placeholders;
    std::vector<std::pair<CrossWordBO*, std::vector<eng::Sprite*>>> _wordPlaceholders;
    std::unordered_map<eng::Node*, std::string> _placeholderLetter;
    std::unordered_map<eng::Node*, std::string> _placeholderPhonic;
    std::unordered_map<eng::Node*, int> _completedCells;
    eng::Vector<ImageSprite*> _boardPictures;
    eng::Vector<LetterSprite*> _placedLetters;
    std::unordered_map<eng::Node*, eng::Sprite*> _emptyAnimations;  // retained by _emptyAnimationList
    eng::Vector<eng::Sprite*> _emptyAnimationList;
    eng::Vector<eng::SpriteFrame*> _successFrames;
    eng::Vector<ImageSprite*> _solutionPictures;
    eng::Vector<eng::Sprite*> _solutionCovers;
    std::unordered_map<eng::Node*, eng::Sprite*> _coverFlipped;
    std::unordered_map<eng::Node*, std::string> _coverWord;
    std::unordered_map<eng::Node*, QoLayerColor*> _coverLayer;
    std::unordered_map<eng::Node*, eng::Sprite*> _pictureCover;
    eng::Vector<eng::Node*> _paneNodes;  // keeps every pane node of the maps alive
    eng::Vector<eng::Label*> _solutionLabels;
    std::vector<std::string> _seenSolutionWords;
    int _fireworkType = 1;
    int _firstFireworkType = 0;  // 0: no finish animation yet
    eng::ParticleSystem* _finishEmitter = nullptr;
    eng::ParticleSystem* _secondEmitter = nullptr;
    std::vector<eng::Touch*> _finishTouches;
    bool _touchEndsAnimation = false;
    bool _boardFadePending = false;
    bool _finishMessagePending = true;
};

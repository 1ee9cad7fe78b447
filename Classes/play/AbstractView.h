// AbstractView: the common base of the play screens. Owns the background, the
// board (the full-window layer carrying every letter tile), the keyboard of
// letter and digraph tiles in its three arrangements, the menu buttons, the
// go-back confirmation, the help overlay and the three-step redraw cycle.
// Must not use screens/: the way home is a factory the screens install.
// Invariant: every keyboard tile is a child of the board and in the tile lists.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListener.h"
#include "engine/Node.h"
#include "engine/Vector.h"
#include "model/CrossWordBO.h"
#include "model/LetterBO.h"
#include "model/ModelListener.h"
#include "platform/QoNotificationListener.h"
#include "play/LetterSprite.h"
#include "toolkit/QoTimedSteps.h"
#include "toolkit/QoViewNode.h"

namespace eng {
class Scene;
class Touch;
class Event;
}  // namespace eng
class QoButton;
class QoScrollNode;
class QoTwoStateButton;

class AbstractView : public eng::Node, public QoNotificationListener, public ModelListener, public QoViewNodeDelegate {
public:
    static constexpr int kBackgroundTag = 18900001;
    static constexpr int kBoardTag = 18900002;
    static constexpr int kBackButtonTag = 18900003;
    static constexpr int kHelpButtonTag = 18900004;
    static constexpr int kSettingsButtonTag = 18900005;
    static constexpr int kGoBackQuestionTag = 18900006;
    static constexpr int kGoBackDimTag = 18900007;
    static constexpr int kSettingsPopupTag = 18900101;
    static constexpr int kTooStretchedTag = 18900102;
    static constexpr int kHelpLayerTag = 18900103;

    using SceneFactory = std::function<eng::Scene*()>;
    /// Installs what builds the home scene (the screens do, at start-up); without one backHome only logs.
    static void setHomeSceneFactory(SceneFactory factory);
    /// Builds the list of the settings popup: (size, title, parents' lock) -> an autoreleased list or null.
    using OptionsFactory = std::function<QoScrollNode*(const eng::Size&, const std::string&, bool)>;
    /// Installs what builds that list (the screens do, at start-up); without one the popup opens empty.
    static void setOptionsFactory(OptionsFactory factory);

    // ---- overridable operations, in slot order ------------------------------
    void newNotification(const std::string& name) override;
    void modelChanged(const std::string& name) override;
    void dismissByViewNode(eng::Node* node) override;
    /// Lays out the keyboard in the model's arrangement (moving over 0.5 s when animated).
    virtual void layoutLetters(bool animated);
    /// The text whose phonic is spoken for a letter (the letter itself here).
    virtual std::string getPhonicsToSay(const std::string& letter);
    /// The subclass's part of a redraw (nothing here).
    virtual void subRedraw() {}
    /// A menu button's on-screen position ((0, 0) for a missing button or another tag).
    virtual eng::Vec2 positionToShowButton(int tag);
    virtual eng::Vec2 positionToHideButton(int tag) { return positionToShowButton(tag); }
    /// The back button: ask to confirm going home.
    virtual void didGoBackButton();
    virtual bool takeMoreSpaceForABCLayout() { return false; }
    /// Starts the three-step redraw.
    virtual void resetDraw();
    /// A toggle made by addToggleButton was tapped.
    virtual void letterTypeMenuCallback(eng::Ref* sender);
    /// Fills the help overlay with the menu arrows.
    virtual void showHelpSprites();
    /// What the help's bubbles keep off (the menu buttons here; a screen adds its own things).
    virtual std::vector<eng::Rect> helpKeepClear();

    // ---- start ----------------------------------------------------------------
    /// Starts the screen's background music.
    void activated();
    /// The screen is hidden by its host: its music pauses.
    void deactivated();
    /// The board, created when missing.
    eng::Node* getBoard();
    void setTheBackground(const std::string& file);

    // ---- keyboard geometry ------------------------------------------------------
    float getKeyboardPadding() const;
    float getAvailableWidthForKeyboard() const;
    float getAvailableHeightForKeyboard() const;
    float getRatioForLetter() const { return _ratioForLetter; }
    float getRatio() const { return 1.f; }
    float getKeyboardTop() const { return _keyboardTop; }
    float getKeyboardOverflow() const { return _keyboardOverflow; }
    bool isRedrawing() const { return _redrawing; }
    bool isHelpShown() const { return _helpShown; }
    bool isGoBackAsked() const { return _goBackAsked; }

    // ---- tiles --------------------------------------------------------------------
    const eng::Vector<LetterSprite*>& getLettersSprite() const { return _lettersSprite; }
    void setLettersSprite(const eng::Vector<LetterSprite*>& list) { _lettersSprite = list; }
    const eng::Vector<LetterSprite*>& getDigraphsSprite() const { return _digraphsSprite; }
    const eng::Vector<LetterSprite*>& getLettersAndDigraphsSprites() const { return _lettersAndDigraphsSprites; }
    const eng::Vector<LetterSprite*>& getOrderedLetters() const { return _orderedLetters; }
    /// The keyboard tiles in the order of the model's arrangement.
    eng::Vector<LetterSprite*> getOrderedAlphabet() const;
    /// Every tile gets the model's letter type, then the keyboard is laid out again.
    virtual void updateLetterCase();
    /// A keyboard tile was picked up: its phonic, or the snap effect when phonics are off.
    void letterHasBeenTouched(LetterSprite* tile);
    void playPhonic(LetterSprite* tile);
    /// Speaks text's phonic (through getPhonicsToSay when askSubclass); delay is unused.
    void playPhonicString(const std::string& text, float delay, bool askSubclass);
    void playPhonicAfter(const std::string& text) { playPhonicString(text, 0, false); }
    /// The sound name said for a phonic ("" when nothing is said).
    std::string phonicSoundName(const std::string& phonic) const;
    void jiggleLetters();
    /// Dims the keyboard letters no word needs.
    void showOnlyUsefullLetters(const CrossWordList& words);
    /// Brings the digraph tiles the words need onto the keyboard, making room in the last row.
    void showNeededDigraphs(const CrossWordList& words);
    void hideAlphabetLetter(LetterSprite* tile);
    void showAlphabetLetter(LetterSprite* tile, const eng::Vec2& position);
    LetterSprite* getDigraphSprite(const std::string& text) const;
    static bool isStringInSet(const std::string& text, const std::vector<std::string>& list);
    /// The tile's generous touch box (5 more left, 12 more below than the sprite).
    static bool pointOnSpriteAndSprite(const eng::Vec2& point, const eng::Node* sprite);

    // ---- menu -------------------------------------------------------------------------
    QoTwoStateButton* addToggleButton(int tag, const std::string& offPicture, const std::string& onPicture);
    void setToggleButtonSelected(int tag, bool selected);
    /// The host's back key: closes the settings popup if open, else goes home.
    void menuBackAction();
    void backHome();
    void setUpMenu();
    void addBackButton();
    void showGoBack(float delay);
    void doOptionsView();
    void doHelp();
    void showHelp();
    void hideHelp();

protected:
    AbstractView() = default;
    ~AbstractView() override;
    bool init() override;
    /// Hands every touch of a gesture to the screen's four touch operations (once, however often it enters).
    template <class Screen>
    void listenToTouches(Screen* screen);
    /// With the go-back question up, a touch outside it brings the plain back button back; true when the
    /// question was up (the touch is then used up).
    bool answerGoBackQuestion(const std::vector<eng::Touch*>& touches);
    /// The keyboard without digraphs.
    void layoutLettersNoDigraph(bool animated);
    /// Cumulative tile counts of the rows of the current arrangement, for the tiles of orderedLetters.
    std::vector<int> keyboardRowEnds() const;
    /// The row that needs the most tile widths, counting the keyboard's stagger.
    static int widestRow(const std::vector<int>& rowEnds, bool keyboard);
    void createLetters();
    void updateRatio();
    /// Step 3 of the redraw.
    void endResetDrawWithDelay();
    QoButton* addMenuButton(const std::string& picture, int tag, int z, int scaleType, std::function<void()> tap);
    /// The letters the words need (without digraph letters when asked).
    static std::vector<std::string> lettersOfWords(const CrossWordList& words, bool withoutDigraphs);
    eng::Size winSize() const;
    eng::Vec2 origin() const;

    bool _helpShown = false;
    bool _goBackAsked = false;
    bool _redrawing = false;
    float _ratioForLetter = 1.f;
    float _ratioForBoardLetter = 1.f;
    float _widthRatio = 1.f;
    float _heightRatio = 1.f;
    eng::Vector<LetterSprite*> _lettersSprite;
    eng::Vector<LetterSprite*> _digraphsSprite;
    eng::Vector<LetterSprite*> _lettersAndDigraphsSprites;
    eng::Vector<LetterBO*> _lettersBO;
    eng::Vector<LetterBO*> _digraphsBO;
    eng::Vector<LetterSprite*> _orderedLetters;
    float _keyboardTop = 0;
    float _keyboardOverflow = 0;
    eng::Size _laidOutSize;
    QoTimedSteps _redraw{this, "AbstractView.redraw"};
    bool _listeningToTouches = false;
};

template <class Screen>
void AbstractView::listenToTouches(Screen* screen) {
    if (_listeningToTouches) return;
    _listeningToTouches = true;
    auto* listener = eng::EventListenerTouchAllAtOnce::create();
    listener->onTouchesBegan = [screen](const std::vector<eng::Touch*>& t, eng::Event* e) { screen->onTouchesBegan(t, e); };
    listener->onTouchesMoved = [screen](const std::vector<eng::Touch*>& t, eng::Event* e) { screen->onTouchesMoved(t, e); };
    listener->onTouchesEnded = [screen](const std::vector<eng::Touch*>& t, eng::Event* e) { screen->onTouchesEnded(t, e); };
    listener->onTouchesCancelled = [screen](const std::vector<eng::Touch*>& t, eng::Event* e) {
        screen->onTouchesCancelled(t, e);
    };
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

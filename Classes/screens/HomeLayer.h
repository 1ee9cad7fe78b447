// HomeLayer: the home screen. Owns its buttons, the intro animation, the
// particles and the background track while on show; starts the games through
// the game model and hosts the play screen (GameLayer, via PlayScreens).
// Must not name a play-screen class. Invariant: at most one panel of its view
// tags is up, and whoever closes one gives the notifications back to it.
#pragma once

#include <string>
#include <vector>

#include "model/ModelListener.h"
#include "model/VoTypes.h"
#include "platform/QoNotificationListener.h"
#include "screens/PhonicsSelectionProtocol.h"
#include "screens/HomeTags.h"
#include "toolkit/QoHomeLayer.h"
#include "toolkit/QoPaneList.h"
#include "toolkit/QoTimedSteps.h"
#include "toolkit/QoViewNode.h"

class PhonicGroup;
class QoScrollNode;
class QoButton;
namespace eng {
class Scene;
}

class HomeLayer : public QoHomeLayer,
                  public HomeTags,
                  public QoViewNodeDelegate,
                  public QoNotificationListener,
                  public QoPaneDelegate,
                  public ModelListener,
                  public PhonicsTopSelectionProtocol {
public:
    /// The themes list's id, given back with a pick.
    static constexpr unsigned kThemesListId = 1001001;
    // ---- z-orders ------------------------------------------------------------
    static constexpr int kButtonZ = 1000;
    static constexpr int kParticleZ = 990;
    static constexpr int kPanelZ = 6000;
    static constexpr int kPhonicsPanelZ = 1004;
    static constexpr int kWarningZ = 7000;
    // ---- sound ---------------------------------------------------------------
    static constexpr const char* kBackgroundTrack = "forest_background_sound";
    static constexpr float kMusicVolume = 0.6f;

    /// A new scene holding a new home layer (tag 19950002); autoreleased.
    static eng::Scene* createScene();
    /// An autoreleased home layer, or null.
    static HomeLayer* create();
    ~HomeLayer() override;

    /// Marks the model's scene as the home screen and draws the background.
    bool init() override;
    /// Inside a scene: takes the notifications, builds the buttons, music, particles, intro.
    void onEnter() override;
    void onExit() override;
    /// Back: closes the open panel, or quits when none is open.
    void onKeyReleased(eng::KeyCode key, eng::Event* event) override;
    /// Where the node of tag stands on screen (design units); (0, 0) when it does not exist.
    eng::Vec2 positionToShowButton(int tag) override;
    /// The same point: buttons fly in from off-screen instead.
    eng::Vec2 positionToHideButton(int tag) override;
    /// "FRAMESIZE" redraws, "ACT_START" resumes the music, "ACT_STOP" cancels redraws.
    void newNotification(const std::string& name) override;
    /// The home screen follows no model change.
    void modelChanged(const std::string&) override {}
    /// A panel or the chooser closed: act on it, then take the notifications back.
    void dismissByViewNode(eng::Node* node) override;
    /// A theme was picked in the themes list: its crossword starts.
    void selectorPaneDid(unsigned listId, unsigned index) override;

    // ---- games ---------------------------------------------------------------
    /// A one-word game at level.
    void doOneWord(VoLevel level);
    /// A crossword at level.
    void doCrossword(VoLevel level);
    /// A crossword of the theme with that display name (the themes list's pick); nothing (logged) when unknown.
    void themeSelected(const std::string& name);
    /// A crossword of the phonics group (the sound-focus screen's pick); nothing for null.
    void phonicSelectedAndIsBuiltInPhonics(PhonicGroup* group) override;
    /// Asks single word or crossword for level (the answer arrives on dismissal).
    void selectWordorCrossword(VoLevel level);
    /// The alphabet play screen.
    void doAlphabet();
    /// A crossword play screen for the model as now set.
    void goToMainMainSceneWitNewCrossword();

    // ---- panels ---------------------------------------------------------------------
    /// Pauses the music, removes any open panel and marks one open.
    void prepareForUIVIew();
    void doSettings();
    void doProfiles();
    void doParents();
    void doPhonics();
    void doTheme();
    /// The panels of this screen, by tag.
    static std::vector<int> getTagsForUIView();

    // ---- drawing ---------------------------------------------------------------
    /// Background picture, or the plain blue layer without it.
    void drawBackground();
    /// (Re)creates every button and the title at their scales, hidden.
    void createButtons();
    /// Dims and disables the games the settings switch off.
    void enableMenusAccordingToSettings();
    void enableMenu(int tag, bool on);
    /// The current child's name on the users button.
    void updateProfileUserName();
    /// Chimes, the background track and the particles.
    void showGraphics();
    /// The buttons fly in, one after the other.
    void showIntroAnim();
    /// Seconds each intro entry waits before it moves, in entry order.
    static std::vector<float> introDelays();

    // ---- redraw chain ------------------------------------------------------------
    void delayResetDraw(float seconds);
    void resetDraw();
    void resetDrawWithDelayFirst();
    void resetDrawWithDelay();
    void unscheduleRedrawCalls();

    // ---- music -------------------------------------------------------------------
    /// Music on and the bubbles moving (no panel open), or the music paused.
    void activated();
    void deactivated();
    /// Stops or restarts the bubbles' motion while a panel covers the window.
    void holdBubbles(bool held);

    bool isPanelOpen() const { return _panelOpen; }
    bool isChooserPending() const { return _chooserPending; }
    VoLevel getChooserLevel() const { return _chooserLevel; }

protected:
    HomeLayer() = default;

private:
    /// Removes the listener that starts decoding the play screens' pictures at the first touch.
    void stopPreparingOnTouch();
    eng::EventListener* _prepareOnTouch = nullptr;  // owned by the dispatcher while added
    /// A level game by level alone (no theme, no phonics group), one word or a crossword.
    void startGame(VoLevel level, bool oneWord);
    /// The steps of handing over to a play screen (view may be null: an empty game layer).
    void prepareView(eng::Node* view);
    void showScene(eng::Scene* scene);
    void hostView(eng::Node* view);
    /// Removes every open panel; true when one was open.
    bool removePanels();
    /// Closes the open panel as its close button would (its lists write what they hold); true when one was open.
    bool dismissOpenPanel();
    /// Shows a panel built by a do… operation, with this layer as its delegate.
    void showPanel(QoViewNode* panel, int tag, const char* name, int z = kPanelZ);
    /// Shows a modal table whose main view is list (null: the panel could not be built).
    void showListPanel(QoScrollNode* list, int tag, const char* name);
    void onButton(int tag);
    /// A hidden picture button of tag that calls onButton when released; null when its picture is missing.
    QoButton* addButton(int tag);
    /// Scaled size of a node (content size times scale).
    static eng::Size scaledSize(const eng::Node* node);

    bool _panelOpen = false;
    QoTimedSteps _redraw{this, "HomeLayer.redraw"};
    bool _chooserPending = false;
    VoLevel _chooserLevel = LEVEL_1;
};

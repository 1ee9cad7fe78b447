// RobotPlayer: plays crosswords the way a child would, only through the engine's
// touch path: it reads where buttons, tiles and grid cells are on screen and sends
// touch down, moves and up, now and then with a slip (a wrong tile, or a letter out
// of turn when the order is forced) that must be refused and sent home. It never
// calls the game's judging, only watches the screen. Main thread, one step a frame.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "RobotErrands.h"
#include "RobotOptions.h"
#include "RobotScene.h"
#include "RobotSoundFocus.h"
#include "engine/EventListener.h"
#include "engine/Ref.h"
#include "engine/Sprite.h"
#include "engine/Types.h"
#include "play/LetterSprite.h"

class AlphabetView;
class VoView;

class RobotPlayer {
public:
    explicit RobotPlayer(const RobotOptions& options) : _options(options), _soundFocus(options, hands()) {}
    /// Whether --robot was given; the other calls do nothing when it was not.
    bool isEnabled() const { return _options.enabled; }
    /// One frame of play: the next queued touch, or the next decision.
    void update();
    /// Called once the frame loop has stopped: the exit status, 0 once the crosswords are completed,
    /// else 1 with a log line saying why (also when the program stopped before the robot was done).
    int end();

private:
    enum class State { WaitHome, WaitChooser, WaitBoard, Play, Verify, WaitFinish, EndFinish, WaitNext, Alphabet, Errand, SoundFocus };
    struct Step {
        // Held so that a redraw cannot free it under a queued drag, and so that
        // a new board's cell can never reuse its address.
        eng::RefPtr<eng::Sprite> cell;
        std::string letter;  // what the cell shows when placed
    };
    enum class Slip { None, WrongTile, OutOfTurn };

    void enter(State state, float budgetSeconds);
    void giveUp(const std::string& why);
    void finish();
    VoView* findView() const;
    eng::Node* findHome() const;
    void tapNode(eng::Node* node);
    /// Queues text as the keyboard's text input, into the field that has focus (tap it first).
    void typeText(const std::string& text);
    void dragTile(LetterSprite* tile, const eng::Vec2& to);
    /// Queues a key of the keyboard, pressed and released.
    void pressKey(eng::KeyCode key);
    /// Typing mode: Tab until the cursor is on the cell's square, then the letters typed; false while
    /// the cursor is still on its way.
    bool typeInto(VoView* view, eng::Sprite* cell, const std::string& letters);
    /// One finger per start point, moving together to their ends over frames, then held still holdFrames;
    /// beforeLift runs there, the fingers still down.
    void dragFingers(const std::vector<eng::Vec2>& from, const std::vector<eng::Vec2>& to,
                     const std::function<void()>& beforeLift = {}, int frames = robot_scene::kDragFrames,
                     int holdFrames = 0);
    /// The hands the panels' drivers touch with.
    RobotSoundFocus::Hands hands();
    /// The sound-focus panel's steps (--cluster, --focus), then the game they start.
    void soundFocusStep();
    LetterSprite* tileFor(VoView* view, const std::string& letter) const;
    LetterSprite* wrongTileFor(VoView* view, const std::string& letter) const;
    /// The slip due at this placement, if any, with its tile and the cell it is dropped on.
    Slip chooseSlip(VoView* view, LetterSprite*& tile, eng::Sprite*& cell) const;
    void planBoard(VoView* view);
    void playNext(VoView* view);
    void applySettings();
    void logCompleted(VoView* view);
    /// Writes the frame on show as a picture of the first crossword.
    void shoot(const char* suffix);
    /// After the last crossword: back home from the play screen, then the export errand.
    void startExport();
    /// One frame of the errand on; when it is done, the user-adding one goes back home, the export one finishes.
    void runErrand();

    // ---- the alphabet screen (RobotAlphabet.cpp) ---------------------------------
    bool alphabetMode() const { return !_options.alphabet.empty(); }
    AlphabetView* findAlphabetView() const;
    /// One step of the alphabet play: waits for the last step's check, or starts the next step.
    void playAlphabet();
    /// Starts alphabet step n on the view; false while the screen is not ready for it.
    bool startAlphabetStep(AlphabetView* view, std::size_t n);
    /// Where the i-th letter of a row of count letters goes, on screen, in the free area's row (0 or 1).
    eng::Vec2 rowSlot(AlphabetView* view, std::size_t i, std::size_t count, int row) const;

    RobotOptions _options;
    RobotSoundFocus _soundFocus;
    State _state = State::WaitHome;
    long _frame = 0, _stateFrame = 0, _budget = 0, _lastTap = -1000;
    int _exitCode = 1;
    int _completed = 0;
    bool _done = false;
    bool _midShot = false;
    bool _touchedFireworks = false;
    RobotErrands _errands;
    bool _userAdded = false;
    bool _exporting = false;
    std::deque<std::function<void()>> _events;
    std::vector<Step> _plan;
    std::size_t _next = 0;
    // The drop being watched: the tile, which slip it was, its home and the tiles placed before.
    eng::RefPtr<LetterSprite> _watched;
    Slip _watchedSlip = Slip::None;
    bool _slipped = false;  // this placement already had its slip
    bool _tookBack = false;    // typing mode: this crossword's first letter was taken back once
    bool _takingBack = false;  // the Backspace is on its way: Verify waits for the letter to go
    bool _sawError = false;
    eng::Vec2 _watchedHome;
    std::size_t _placedBefore = 0;
    // The alphabet play: the step under way and the check that ends it ("" when it held, else why not).
    std::size_t _alphabetStep = 0;
    std::function<std::string()> _alphabetCheck;
    long _checkAt = 0;
    long _helpSince = -1;  // the frame the help was first seen up
};

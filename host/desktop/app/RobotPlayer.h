// RobotPlayer: plays crosswords the way a child would, only through the
// engine's touch path. It reads where buttons, keyboard tiles and grid cells
// are on screen and sends touch down, move and up events, now and then with a
// wrong tile that must be refused and sent home. It never calls the game's
// judging; it only watches what the screen shows. Main thread, one step a frame.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "RobotOptions.h"
#include "engine/Types.h"

namespace eng {
class Node;
class Sprite;
}  // namespace eng
class LetterSprite;
class VoView;

class RobotPlayer {
public:
    explicit RobotPlayer(const RobotOptions& options) : _options(options) {}
    bool isEnabled() const { return _options.enabled; }
    /// One frame of play: the next queued touch, or the next decision.
    void update();
    /// 0 once the crosswords are completed, 1 when the robot gave up (its log line says why); 1 before.
    int exitCode() const { return _exitCode; }
    int completed() const { return _completed; }

private:
    enum class State { WaitHome, WaitChooser, WaitBoard, Play, Verify, WaitFinish, WaitNext };
    struct Step {
        eng::Sprite* cell;   // not owned: the view keeps it while its crossword is on show
        std::string letter;  // what the cell shows when placed
    };

    void enter(State state, float budgetSeconds);
    void giveUp(const std::string& why);
    void finish();
    VoView* findView() const;
    eng::Node* findHome() const;
    void tapNode(eng::Node* node);
    void dragTile(LetterSprite* tile, const eng::Vec2& to);
    LetterSprite* tileFor(VoView* view, const std::string& letter) const;
    LetterSprite* wrongTileFor(VoView* view, const std::string& letter) const;
    void planBoard(VoView* view);
    void playNext(VoView* view);
    void applySettings();
    void logCompleted(VoView* view);
    /// Writes the frame on show as a picture of the first crossword.
    void shoot(const char* suffix);

    RobotOptions _options;
    State _state = State::WaitHome;
    long _frame = 0, _stateFrame = 0, _budget = 0;
    int _exitCode = 1;
    int _completed = 0;
    int _placements = 0;
    bool _done = false;
    bool _midShot = false;
    std::deque<std::function<void()>> _events;
    std::vector<Step> _plan;
    std::size_t _next = 0;
    // The drop being watched: the tile, whether it was the wrong one, its home and the tiles placed before.
    LetterSprite* _watched = nullptr;
    bool _watchedWrong = false;
    bool _sawError = false;
    eng::Vec2 _watchedHome;
    std::size_t _placedBefore = 0;
};

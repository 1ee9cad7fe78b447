// InputScript: scripted input for the program (--input), so that any
// screen can be reached and pictured from the command line. Parses the whole
// file up front; replays into the engine's event dispatcher frame by frame.
// A script of plain frame numbers is delivered by frame (file order kept
// within a frame). Once it uses "+N" frames or taps, its lines run in file
// order, each no earlier than the one before; a tap waits until its node has
// settled on screen, so scripts need not guess how long a slide takes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/EventListener.h"
#include "engine/Types.h"

namespace eng {
class EventDispatcher;
class Node;
}

class InputScript {
public:
    enum class Kind { Down, Move, Up, Key, Text, Scroll, Tap, Wait, Quit };
    struct Event {
        std::int64_t frame = 0;  // absolute, or frames after the previous event when relative
        bool relative = false;   // written "+N"
        Kind kind = Kind::Down;
        eng::Vec2 point;         // design units (touches, scrolls)
        float delta = 0;         // scrolls: how far the content moves up, design units
        eng::KeyCode key = eng::KeyCode::NONE;
        std::string text;        // typed text (UTF-8): a line's text, or a letter key's letter
        std::vector<int> path;   // tags of a tap, each found below the one before
    };

    /// Parses script text, a line each: "FRAME down|move|up X Y", "FRAME scroll X Y DY" (a wheel
    /// turn over X Y moving the content up by DY, as a finger would), "FRAME key NAME" (a
    /// one-letter NAME types that letter), "FRAME tap TAG[/TAG...]", "FRAME wait TAG[/TAG...]" (a tap's
    /// wait without the tap), "FRAME text TEXT" (the rest of the line typed into the focused field;
    /// \n, \t, \\ and \xHH escapes, '#' written \x23) or "FRAME quit" (the program ends after that frame), where FRAME
    /// is a frame number or "+N"; '#' starts a comment.
    /// false with error naming the first bad line ("line N: ...").
    bool parse(const std::string& text, std::string& error);
    /// Reads and parses a file; false with error when unreadable or bad.
    bool load(const std::string& path, std::string& error);
    /// Delivers the events that are due at frame (touch id 0; a key is pressed and released; a
    /// letter is typed text; a tap presses and releases at its node's centre and logs "input: tap PATH at (X, Y), opacity O").
    void deliver(std::int64_t frame, eng::EventDispatcher& dispatcher);
    const std::vector<Event>& events() const { return _events; }
    /// True once every event has been delivered.
    bool isFinished() const { return _next >= _events.size(); }
    /// The key of a name ("back", "escape", "enter", ...), NONE when unknown.
    static eng::KeyCode keyNamed(const std::string& name);
    /// escaped with \n, \t, \\ and \xHH read; false for a bad or unfinished escape.
    static bool unescape(const std::string& escaped, std::string& text);
    /// The node a tap aims at, once it stands still on screen in the running scene: every tag of
    /// the path found breadth-first below the one before, visible, no action running on it or
    /// above it, no list scrolling it, its centre inside every clip; null otherwise.
    static eng::Node* settledNode(const std::vector<int>& path);
    /// node is in the running scene and stands still there, as settledNode asks of its target.
    static bool isSettled(const eng::Node* node);

private:
    std::vector<Event> _events;
    std::size_t _next = 0;   // first event not yet delivered
    std::int64_t _lastFrame = 0;  // frame of the last delivery
};

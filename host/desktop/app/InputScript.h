// InputScript: scripted input for the desktop program (--input), so that any
// screen can be reached and pictured from the command line. Parses the whole
// file up front; replays into the engine's event dispatcher frame by frame.
// Invariant: events of one frame are delivered in file order.
#pragma once

#include <string>
#include <vector>

#include "engine/EventListener.h"
#include "engine/Types.h"

namespace eng {
class EventDispatcher;
}

class InputScript {
public:
    enum class Kind { Down, Move, Up, Key, Text };
    struct Event {
        long frame = 0;
        Kind kind = Kind::Down;
        eng::Vec2 point;  // design units (touches)
        eng::KeyCode key = eng::KeyCode::NONE;
        std::string text;  // a letter key's letter
    };

    /// Parses script text: "FRAME down|move|up X Y" or "FRAME key NAME" a line (a one-letter NAME
    /// types that letter); '#' starts a comment. false with error naming the first bad line ("line N: ...").
    bool parse(const std::string& text, std::string& error);
    /// Reads and parses a file; false with error when unreadable or bad.
    bool load(const std::string& path, std::string& error);
    /// Delivers the events of frame (touch id 0; a key is pressed and released; a letter is typed text).
    void deliver(long frame, eng::EventDispatcher& dispatcher) const;
    const std::vector<Event>& events() const { return _events; }
    /// The key of a name ("back", "escape", "enter", ...), NONE when unknown.
    static eng::KeyCode keyNamed(const std::string& name);

private:
    std::vector<Event> _events;  // sorted by frame, file order kept within a frame
};

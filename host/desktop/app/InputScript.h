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
    enum class Kind { Down, Move, Up, Key, Scroll };
    struct Event {
        long frame = 0;
        Kind kind = Kind::Down;
        eng::Vec2 point;  // design units (touches, scrolls)
        float delta = 0;  // scrolls: how far the content moves up, design units
        eng::KeyCode key = eng::KeyCode::NONE;
    };

    /// Parses script text: "FRAME down|move|up X Y", "FRAME scroll X Y DY" (a wheel turn over
    /// X Y moving the content up by DY, as a finger would) or "FRAME key NAME" a line; '#' starts a
    /// comment. false with error naming the first bad line ("line N: ...").
    bool parse(const std::string& text, std::string& error);
    /// Reads and parses a file; false with error when unreadable or bad.
    bool load(const std::string& path, std::string& error);
    /// Delivers the events of frame (touch id 0; a key is pressed and released).
    void deliver(long frame, eng::EventDispatcher& dispatcher) const;
    const std::vector<Event>& events() const { return _events; }
    /// The key of a name ("back", "escape", "enter", ...), NONE when unknown.
    static eng::KeyCode keyNamed(const std::string& name);

private:
    std::vector<Event> _events;  // sorted by frame, file order kept within a frame
};

// Parsing and replay of scripted input.
#include "InputScript.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <sstream>
#include <utility>

#include "engine/EventDispatcher.h"

namespace {

// Reads a script of touches, keys and letters, one event a line, and plays it into the engine's
// dispatcher frame by frame. load() reads the file and leaves the rest to parse(), which checks
// each line, sorts the events by frame and keeps them in _events. deliver() looks up the events of
// one frame by binary search, so it relies on that sorting. It keeps no position: the caller
// passes each frame number once, and the events of a skipped number are not sent.
std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

eng::KeyCode InputScript::keyNamed(const std::string& name) {
    static const std::pair<const char*, eng::KeyCode> keys[] = {
        {"back", eng::KeyCode::BACK},        {"escape", eng::KeyCode::BACK},  {"enter", eng::KeyCode::ENTER},
        {"backspace", eng::KeyCode::BACKSPACE}, {"tab", eng::KeyCode::TAB},   {"space", eng::KeyCode::SPACE},
        {"left", eng::KeyCode::LEFT},        {"right", eng::KeyCode::RIGHT},  {"up", eng::KeyCode::UP},
        {"down", eng::KeyCode::DOWN},        {"delete", eng::KeyCode::DELETE}, {"home", eng::KeyCode::HOME},
        {"end", eng::KeyCode::END},          {"menu", eng::KeyCode::MENU},
    };
    const std::string wanted = lower(name);
    for (const auto& [keyName, code] : keys)
        if (wanted == keyName) return code;
    // NONE marks an unknown name, which parse() turns into an error.
    return eng::KeyCode::NONE;
}

bool InputScript::parse(const std::string& text, std::string& error) {
    std::vector<Event> events;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        // Cuts a comment off; without a "#" find gives npos and the whole line stays. A line with
        // nothing left is skipped but still counted, so error messages match the file.
        line = line.substr(0, line.find('#'));
        std::istringstream fields(line);
        std::string frameText, what;
        if (!(fields >> frameText)) continue;  // blank or comment
        auto fail = [&](const std::string& why) {
            error = "line " + std::to_string(number) + ": " + why;
            return false;
        };
        Event event;
        std::size_t used = 0;
        try {
            event.frame = std::stol(frameText, &used);
        } catch (...) {
            // stol throws on text without a number and on overflow. Zero characters used never
            // equals the length of the non-empty word, so the test below refuses both.
            used = 0;
        }
        // The whole word must be the number: "12a" uses 2 of 3 characters and is refused.
        if (used != frameText.size() || event.frame < 0) return fail("the frame \"" + frameText + "\" is not a whole number");
        if (!(fields >> what)) return fail("an event (down, move, up or key) is missing");
        what = lower(what);
        if (what == "key") {
            std::string name;
            if (!(fields >> name)) return fail("unknown key \"\"");
            // One letter is typed text and is not looked up among the key names. name was not put
            // in lower case, so "A" types a capital.
            if (name.size() == 1 && std::isalpha(static_cast<unsigned char>(name[0]))) {
                // A letter key types its letter, as the window's text input does.
                event.kind = Kind::Text;
                event.text = name;
            } else if ((event.key = keyNamed(name)) == eng::KeyCode::NONE) {
                return fail("unknown key \"" + name + "\"");
            } else {
                event.kind = Kind::Key;
            }
        } else {
            if (what == "down") event.kind = Kind::Down;
            else if (what == "move") event.kind = Kind::Move;
            else if (what == "up") event.kind = Kind::Up;
            else return fail("unknown event \"" + what + "\" (down, move, up or key)");
            if (!(fields >> event.point.x >> event.point.y) || !std::isfinite(event.point.x) ||
                !std::isfinite(event.point.y))
                return fail("a touch wants X and Y in design units");
        }
        std::string extra;
        // Anything after the last expected field is an error, so a slip such as a third coordinate
        // does not pass unnoticed.
        if (fields >> extra) return fail("unexpected \"" + extra + "\" at the end");
        events.push_back(event);
    }
    // Lines may come in any frame order. The stable sort keeps the file's order within a frame, so
    // a down and an up both on frame 10 arrive as written.
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) { return a.frame < b.frame; });
    // Reached only when every line was good; after an error the earlier script stays in place.
    _events = std::move(events);
    return true;
}

bool InputScript::load(const std::string& path, std::string& error) {
    // A command-line path: relative to the working folder, not to the asset search paths.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read \"" + path + "\"";
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (!parse(text.str(), error)) {
        error = path + " " + error;
        return false;
    }
    return true;
}

void InputScript::deliver(long frame, eng::EventDispatcher& dispatcher) const {
    // Finds the first event not before this frame; the loop then stops at the first later one, so
    // a frame without events sends nothing.
    auto first = std::lower_bound(_events.begin(), _events.end(), frame,
                                  [](const Event& e, long f) { return e.frame < f; });
    for (auto it = first; it != _events.end() && it->frame == frame; ++it) {
        // Every touch uses id 0, so a script plays a single finger.
        const std::vector<int> ids{0};
        const std::vector<eng::Vec2> at{it->point};
        switch (it->kind) {
            case Kind::Down: dispatcher.handleTouchesBegan(ids, at); break;
            case Kind::Move: dispatcher.handleTouchesMoved(ids, at); break;
            case Kind::Up: dispatcher.handleTouchesEnded(ids, at); break;
            case Kind::Key:
                // Press and release go out in the same frame, so a script cannot hold a key down.
                dispatcher.handleKeyPressed(it->key);
                dispatcher.handleKeyReleased(it->key);
                break;
            case Kind::Text: dispatcher.handleTextInput(it->text); break;
        }
    }
}

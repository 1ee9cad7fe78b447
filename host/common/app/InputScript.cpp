// Parsing and replay of scripted input.
#include "InputScript.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <sstream>
#include <utility>

#include "engine/ArgReader.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Transition.h"
#include "engine/ui/ScrollView.h"

namespace {

// The cast to unsigned char matters: std::tolower is undefined for negative values, which bytes of
// non-ASCII text have where char is signed.
std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

/// "19890101/12500001/15" as tags; false when a part is not a whole number.
bool parsePath(const std::string& text, std::vector<int>& path) {
    // Appends to path without clearing it, so callers pass an empty vector. An empty part, as in
    // "12//15", makes std::stoi throw and the whole path is refused.
    std::istringstream parts(text);
    std::string part;
    while (std::getline(parts, part, '/')) {
        std::size_t used = 0;
        try {
            path.push_back(std::stoi(part, &used));
        } catch (...) {
            return false;
        }
        // std::stoi stops quietly at the first odd character: "15b" gives 15 with used = 1, and
        // only this comparison with the length 3 refuses it.
        if (used != part.size()) return false;
    }
    return !path.empty();
}

// Searches one level at a time, so of several nodes with the same tag the one nearest to root
// wins, and within a level the earlier in child order. root itself is never tested, which lets a
// path repeat a tag further down.
eng::Node* findBreadthFirst(eng::Node* root, int tag) {
    std::vector<eng::Node*> level{root};
    while (!level.empty()) {
        std::vector<eng::Node*> next;
        for (eng::Node* node : level)
            for (eng::Node* child : node->getChildren()) {
                if (child->getTag() == tag) return child;
                next.push_back(child);
            }
        level = std::move(next);
    }
    return nullptr;
}

// The reverse of parsePath, for the log: {12, 15} gives "12/15".
std::string pathText(const std::vector<int>& path) {
    std::string text;
    for (int tag : path) text += (text.empty() ? "" : "/") + std::to_string(tag);
    return text;
}

// The middle is taken in the node's own coordinates and then converted, so the position and scale
// of the node and its parents are counted in.
eng::Vec2 centreOf(const eng::Node* node) {
    const eng::Size s = node->getContentSize();
    return node->convertToWorldSpace({s.width / 2, s.height / 2});
}

}  // namespace

// Each tag narrows the search to the subtree of the node found before. The lookup starts afresh
// from the running scene on every call, so no node pointer is held between frames.
eng::Node* InputScript::settledNode(const std::vector<int>& path) {
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    if (!scene || dynamic_cast<eng::TransitionScene*>(scene)) return nullptr;
    eng::Node* node = scene;
    for (int tag : path)
        if (!(node = findBreadthFirst(node, tag))) return nullptr;
    return isSettled(node) ? node : nullptr;
}

// Walks from the node up to the running scene, since a moving, hidden or scrolling ancestor
// unsettles the node as much as its own state does. The scene's own visibility and actions are
// tested too before the walk ends in true.
bool InputScript::isSettled(const eng::Node* node) {
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    if (!node || !scene || dynamic_cast<eng::TransitionScene*>(scene)) return false;
    const eng::Vec2 centre = centreOf(node);
    for (const eng::Node* n = node; n; n = n->getParent()) {
        if (!n->isVisible() || n->getNumberOfRunningActions() > 0) return false;
        const auto* widget = dynamic_cast<const eng::ui::Widget*>(n);
        // Only ancestors can clip the node out of sight, so its own clipping is left out. The
        // centre is what gets tested because that is where a tap lands.
        if (n != node && widget && widget->isClippingEnabled() && !widget->getClippingRect().containsPoint(centre))
            return false;
        const auto* list = dynamic_cast<const eng::ui::ScrollView*>(n);
        if (list && list->isScrolling()) return false;
        if (n == scene) return true;
    }
    return false;  // not in the running scene
}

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
    return eng::KeyCode::NONE;
}

// Works byte by byte, so UTF-8 passes through unchanged. For example a\x23b becomes a#b. On false,
// text holds whatever was read up to the bad escape.
bool InputScript::unescape(const std::string& escaped, std::string& text) {
    text.clear();
    for (std::size_t i = 0; i < escaped.size(); ++i) {
        if (escaped[i] != '\\') {
            text += escaped[i];
            continue;
        }
        // Steps onto the character after the backslash; a backslash at the very end has none and
        // is refused.
        if (++i >= escaped.size()) return false;
        const char c = escaped[i];
        if (c == 'n') text += '\n';
        else if (c == 't') text += '\t';
        else if (c == '\\') text += '\\';
        else if (c == 'x' && i + 2 < escaped.size() && std::isxdigit(static_cast<unsigned char>(escaped[i + 1])) &&
                 std::isxdigit(static_cast<unsigned char>(escaped[i + 2]))) {
            // i stands on the 'x' here. Adding 2 puts it on the second hex digit and the loop's
            // own ++i moves past it. Values above 7F become single bytes, so a UTF-8 character is
            // written as several escapes.
            text += static_cast<char>(std::stoi(escaped.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else return false;
    }
    return true;
}

// Collects into a local list and touches the members only once every line has passed, so a failed
// parse leaves the earlier script and its replay position as they were.
bool InputScript::parse(const std::string& text, std::string& error) {
    std::vector<Event> events;
    bool sequential = false;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        // The cut comes before any field is read and so applies to text lines too, which is why a
        // typed '#' has to be escaped. Without a '#', find gives npos and the line stays whole.
        line = line.substr(0, line.find('#'));
        std::istringstream fields(line);
        std::string frameText, what;
        if (!(fields >> frameText)) continue;  // blank or comment
        auto fail = [&](const std::string& why) {
            error = "line " + std::to_string(number) + ": " + why;
            return false;
        };
        Event event;
        event.relative = frameText[0] == '+';
        const std::string digits = event.relative ? frameText.substr(1) : frameText;
        std::size_t used = 0;
        try {
            event.frame = std::stoll(digits, &used);
        } catch (...) {
            used = 0;
        }
        // The empty test is needed for a lone "+": its digits are empty and used is 0, so the
        // lengths would match. A number too large for 64 bits throws above, leaves used at 0 and
        // is refused here.
        if (digits.empty() || used != digits.size() || event.frame < 0)
            return fail("the frame " + eng::ArgReader::quoted(frameText) + " is not a whole number or +N");
        if (!(fields >> what)) return fail("an event (down, move, up, scroll, key, text, tap, wait or quit) is missing");
        what = lower(what);
        // One relative line anywhere switches the whole script to file order, including the
        // absolute lines before it.
        sequential = sequential || event.relative;
        if (what == "text") {
            std::string rest;
            std::getline(fields, rest);
            // Only the one separating space is dropped; further leading spaces belong to the typed
            // text. This branch skips the check for extra fields below, because the rest of the
            // line is all text.
            if (!rest.empty() && rest.front() == ' ') rest.erase(0, 1);
            if (!unescape(rest, event.text) || event.text.empty())
                return fail("a text wants the text to type (escapes \\n, \\t, \\\\, \\xHH)");
            event.kind = Kind::Text;
            events.push_back(event);
            continue;
        }
        if (what == "quit") {
            event.kind = Kind::Quit;
        } else if (what == "tap" || what == "wait") {
            std::string path;
            if (!(fields >> path) || !parsePath(path, event.path)) return fail("a " + what + " wants TAG or TAG/TAG/...");
            event.kind = what == "tap" ? Kind::Tap : Kind::Wait;
            // How long a tap or wait holds is known only during replay, so such a script cannot be
            // sorted by frame beforehand.
            sequential = true;
        } else if (what == "key") {
            std::string name;
            if (!(fields >> name)) return fail("unknown key " + eng::ArgReader::quoted(name));
            if (name.size() == 1 && std::isalpha(static_cast<unsigned char>(name[0]))) {
                // A letter key types its letter, as the window's text input does.
                event.kind = Kind::Text;
                // Uses name as written, not lowered, so "key A" types a capital. A single digit
                // does not come this way: it goes to keyNamed and is refused as unknown.
                event.text = name;
            } else if ((event.key = keyNamed(name)) == eng::KeyCode::NONE) {
                return fail("unknown key " + eng::ArgReader::quoted(name));
            } else {
                event.kind = Kind::Key;
            }
        } else {
            if (what == "down") event.kind = Kind::Down;
            else if (what == "move") event.kind = Kind::Move;
            else if (what == "up") event.kind = Kind::Up;
            else if (what == "scroll") event.kind = Kind::Scroll;
            else
                return fail("unknown event " + eng::ArgReader::quoted(what) + " (down, move, up, scroll, key, text, tap, wait or quit)");
            if (!(fields >> event.point.x >> event.point.y) || !std::isfinite(event.point.x) ||
                !std::isfinite(event.point.y))
                return fail("a touch wants X and Y in design units");
            if (event.kind == Kind::Scroll && (!(fields >> event.delta) || !std::isfinite(event.delta)))
                return fail("a scroll wants X, Y and DY in design units");
        }
        // Catches surplus fields: in "10 down 5 6 7" the 7 is left over and fails the line.
        std::string extra;
        if (fields >> extra) return fail("unexpected " + eng::ArgReader::quoted(extra) + " at the end");
        events.push_back(event);
    }
    // Frames 30, 10, 10 become 10, 10, 30, the two tens in file order. Sequential scripts stay
    // unsorted, because +N has a meaning only after the line before it.
    if (!sequential)
        std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) { return a.frame < b.frame; });
    // A successful parse also rewinds the replay, so a leading +N counts from frame 0.
    _events = std::move(events);
    _next = 0;
    _lastFrame = 0;
    return true;
}

bool InputScript::load(const std::string& path, std::string& error) {
    // A command-line path: relative to the working folder, not to the asset search paths.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read " + eng::ArgReader::quoted(path);
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (!parse(text.str(), error)) {
        // Puts the file name before parse's own "line N: ..." message.
        error = eng::ArgReader::quoted(path) + " " + error;
        return false;
    }
    return true;
}

// Sends events until the first one that is not due, so several can go out in one frame. With the
// last delivery at frame 100, a +5 event waits at 104 (4 < 5) and goes at 105. In a sequential
// script an absolute frame already past is delivered at once.
void InputScript::deliver(std::int64_t frame, eng::EventDispatcher& dispatcher) {
    for (; _next < _events.size(); ++_next) {
        const Event& e = _events[_next];
        if (e.relative ? frame - _lastFrame < e.frame : frame < e.frame) return;  // never sums: +N may be huge
        const std::vector<int> ids{0};
        std::vector<eng::Vec2> at{e.point};
        switch (e.kind) {
            case Kind::Down: dispatcher.handleTouchesBegan(ids, at); break;
            case Kind::Move: dispatcher.handleTouchesMoved(ids, at); break;
            case Kind::Up: dispatcher.handleTouchesEnded(ids, at); break;
            case Kind::Scroll: dispatcher.handleScroll(e.point, eng::Vec2(0, e.delta)); break;
            case Kind::Key:
                dispatcher.handleKeyPressed(e.key);
                dispatcher.handleKeyReleased(e.key);
                break;
            case Kind::Text: dispatcher.handleTextInput(e.text); break;
            case Kind::Quit: eng::Director::getInstance()->end(); break;
            case Kind::Wait:
                // Returning here leaves _next on this event, so the next call tries it again and
                // nothing behind it can overtake.
                if (!settledNode(e.path)) return;  // the rest of the script waits with it
                break;
            case Kind::Tap: {
                eng::Node* node = settledNode(e.path);
                if (!node) return;
                // The centre is taken at the moment of delivery, once the node stands still, and
                // replaces the event's unused point.
                at[0] = centreOf(node);
                eng::log("input: tap %s at (%.0f, %.0f), opacity %d", pathText(e.path).c_str(), at[0].x, at[0].y,
                         static_cast<int>(node->getOpacity()));
                dispatcher.handleTouchesBegan(ids, at);
                dispatcher.handleTouchesEnded(ids, at);
                break;
            }
        }
        // Records the frame of actual delivery, not the one asked for: a +10 after a tap that had
        // to wait counts from when the tap went through.
        _lastFrame = frame;
    }
}

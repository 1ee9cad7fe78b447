// QoTouchSwallower: the one-by-one listener by which a modal node takes every
// touch that reaches it, and the scroll listener by which it keeps the wheel
// from lists beneath it (scene-graph priority, so the node's own buttons and
// lists, drawn above it, still come first). Engine only.
#pragma once

#include <functional>

namespace eng {
class Event;
class EventListenerScroll;
class EventListenerTouchOneByOne;
class Node;
class Touch;
}

/// Registers for node a swallowing listener whose touch-began is began; the dispatcher keeps it.
eng::EventListenerTouchOneByOne* swallowTouches(eng::Node* node, std::function<bool(eng::Touch*, eng::Event*)> began);
/// Registers for node a listener that takes every wheel or swipe scroll while node is visible.
eng::EventListenerScroll* swallowScrolls(eng::Node* node);

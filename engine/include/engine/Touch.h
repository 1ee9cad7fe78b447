// Touch: one finger (or the mouse) from began to ended, in design units.
//
//   getId, getLocation, getPreviousLocation, getStartLocation, getDelta
//
// The same Touch object is handed to every phase of one finger, so listeners may
// compare pointers. Owned by the event dispatcher; retain to keep it.
#pragma once

#include "engine/Ref.h"
#include "engine/Types.h"

namespace eng {

class Touch : public Ref {
public:
    /// A touch with an id at a location (design units); autoreleased.
    static Touch* create(int id, const Vec2& location);

    int getId() const { return _id; }
    /// Where the finger is now.
    Vec2 getLocation() const { return _location; }
    /// Where it was at the previous event.
    Vec2 getPreviousLocation() const { return _previous; }
    /// Where it went down.
    Vec2 getStartLocation() const { return _start; }
    /// location − previous location.
    Vec2 getDelta() const { return _location - _previous; }
    /// Moves the touch (the current location becomes the previous one).
    void moveTo(const Vec2& location) { _previous = _location; _location = location; }

private:
    Touch(int id, const Vec2& location) : _id(id), _location(location), _previous(location), _start(location) {}
    int _id;
    Vec2 _location, _previous, _start;
};

}  // namespace eng

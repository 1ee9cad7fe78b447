// Interval actions that drive one node property from a start value captured
// in startWithTarget to an end value. No composition here (see Composite).
#include <algorithm>
#include <cmath>

#include "engine/Actions.h"
#include "engine/Node.h"
#include "Autoreleased.h"

namespace eng {

namespace {
// Each action that changes a node records the start value in startWithTarget, and update computes
// the property afresh from that start and the fraction t. Nothing is added to the previous frame's
// value, so rounding errors do not build up. Clones are made from the creation values and not from
// a captured start, so a clone can run on another node.
float lerp(float a, float b, float t) { return a + (b - a) * t; }
constexpr float kRadiansPerDegree = 3.14159265358979f / 180.0f;
}  // namespace

MoveTo* MoveTo::create(float d, const Vec2& position) { return autoreleased(new MoveTo(d, position)); }
void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = target->getPosition();
    _delta = _end - _start;
}
void MoveTo::update(float t) {
    if (_target) _target->setPosition(_start + _delta * t);
}
MoveTo* MoveTo::clone() const { return create(_duration, _end); }

// MoveBy stores its delta in _end and keeps the delta whatever the start.
MoveBy* MoveBy::create(float d, const Vec2& delta) { return autoreleased(new MoveBy(d, delta)); }
// Goes straight to ActionInterval's version, because MoveTo's would treat _end as a position and
// replace the delta with _end - _start.
void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = target->getPosition();
    _delta = _end;
}
MoveBy* MoveBy::clone() const { return create(_duration, _end); }
// Moves back by the same distance from wherever the node is when the reverse starts, not to a
// remembered position.
MoveBy* MoveBy::reverse() const { return create(_duration, -_end); }

ScaleTo* ScaleTo::create(float d, float scale) { return create(d, scale, scale); }
ScaleTo* ScaleTo::create(float d, float sx, float sy) { return autoreleased(new ScaleTo(d, sx, sy)); }
void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _startX = target->getScaleX();
    _startY = target->getScaleY();
}
void ScaleTo::update(float t) {
    if (!_target) return;
    _target->setScaleX(lerp(_startX, _endX, t));
    _target->setScaleY(lerp(_startY, _endY, t));
}
ScaleTo* ScaleTo::clone() const { return create(_duration, _endX, _endY); }

RotateTo* RotateTo::create(float d, float degrees) { return autoreleased(new RotateTo(d, degrees)); }
// Picks the shorter way round. From 350 to 10 the difference is -340, which is below -180, so
// _delta becomes 20 and the node turns on to 370. The final rotation therefore equals _end only up
// to whole turns. A difference of exactly 180 or -180 keeps its direction.
void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = std::fmod(target->getRotation(), 360.0f);
    _delta = std::fmod(_end - _start, 360.0f);
    if (_delta > 180) _delta -= 360;
    if (_delta < -180) _delta += 360;
}
void RotateTo::update(float t) {
    if (_target) _target->setRotation(_start + _delta * t);
}
RotateTo* RotateTo::clone() const { return create(_duration, _end); }

RotateBy* RotateBy::create(float d, float degrees) { return autoreleased(new RotateBy(d, degrees)); }
// Unlike RotateTo, nothing is wrapped: a delta of 720 makes two full turns.
void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = target->getRotation();
}
void RotateBy::update(float t) {
    if (_target) _target->setRotation(_start + _delta * t);
}
RotateBy* RotateBy::clone() const { return create(_duration, _delta); }
RotateBy* RotateBy::reverse() const { return create(_duration, -_delta); }

FadeTo* FadeTo::create(float d, std::uint8_t opacity) { return autoreleased(new FadeTo(d, opacity)); }
void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = target->getOpacity();
}
void FadeTo::update(float t) {
    // Rounds because a bare cast would cut the fraction off: halfway from 0 to 255 is 127.5, which
    // becomes 128 and not 127.
    if (_target) _target->setOpacity(static_cast<std::uint8_t>(std::lround(lerp(_start, _end, t))));
}
FadeTo* FadeTo::clone() const { return create(_duration, _end); }

FadeIn* FadeIn::create(float d) { return autoreleased(new FadeIn(d)); }
FadeIn* FadeIn::clone() const { return create(_duration); }
// Reversing gives the opposite fade, not a return to the opacity the node had before.
FadeTo* FadeIn::reverse() const { return FadeOut::create(_duration); }

FadeOut* FadeOut::create(float d) { return autoreleased(new FadeOut(d)); }
FadeOut* FadeOut::clone() const { return create(_duration); }
FadeTo* FadeOut::reverse() const { return FadeIn::create(_duration); }

DelayTime* DelayTime::create(float d) { return autoreleased(new DelayTime(d)); }
DelayTime* DelayTime::clone() const { return create(_duration); }
DelayTime* DelayTime::reverse() const { return create(_duration); }
// The time left, such as 1.5 for a 2 s delay at elapsed 0.5. The max keeps an overshoot in the
// last frame from giving a negative time.
float DelayTime::getQuietTime() const { return _started ? std::max(0.f, _duration - _elapsed) : 0; }

OrbitCamera* OrbitCamera::create(float d, float radius, float deltaRadius, float angleZ,
                                 float deltaAngleZ, float angleX, float deltaAngleX) {
    return autoreleased(
        new OrbitCamera(d, radius, deltaRadius, angleZ, deltaAngleZ, angleX, deltaAngleX));
}
void OrbitCamera::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Every update multiplies this captured scale; reading the node's scale there instead would
    // squeeze an already squeezed value.
    _baseScaleX = target->getScaleX();
    _baseScaleY = target->getScaleY();
}
// Imitates a turn in depth by scaling each axis with a cosine. With _angleZ at 0 and _deltaAngleZ
// at 180, the X scale goes from the full base through 0 at t = 0.5 to the negative base, which
// mirrors the node.
void OrbitCamera::update(float t) {
    if (!_target) return;
    _target->setScaleX(_baseScaleX * std::cos((_angleZ + _deltaAngleZ * t) * kRadiansPerDegree));
    _target->setScaleY(_baseScaleY * std::cos((_angleX + _deltaAngleX * t) * kRadiansPerDegree));
}
OrbitCamera* OrbitCamera::clone() const {
    return create(_duration, _radius, _deltaRadius, _angleZ, _deltaAngleZ, _angleX, _deltaAngleX);
}

}  // namespace eng

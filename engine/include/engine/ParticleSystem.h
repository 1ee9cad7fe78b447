// ParticleSystem: an emitter of textured points loaded from a particle property
// list, in gravity mode (direction, speed, gravity, radial and tangential
// acceleration) or radius mode (particles circling and closing in on the emitter).
//
//   create(file) / createWithDictionary(map, folder)   null when unreadable (logged)
//   resetSystem, stopSystem, isActive, getParticleCount, update(dt)
//   set/get: position variance, start/end size (+variance), start/end colour
//   (+variance), start/end radius (+variance), angle, speed, gravity, life,
//   emission rate, duration, blend (additive), position type, auto-remove
//
// Must not depend on SDL. Units: design units, seconds, degrees counter-clockwise
// for emission angles; colours 0..1. Invariant: with the FREE position type
// particles stay where they were emitted in world space when the emitter moves.
// A file's maxParticles is cut to kMaxParticles (logged); below 1 or not a number
// the file is refused.
#pragma once

#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/Value.h"

namespace eng {

class Texture2D;

class ParticleSystem : public Node {
public:
    static constexpr std::size_t kMaxParticles = 10000;

    enum class Mode { Gravity = 0, Radius = 1 };
    /// FREE: particles keep their world place; GROUPED: they move with the emitter.
    enum class PositionType { Free, Grouped };
    /// finishParticleSize value meaning "same as the start size".
    static constexpr float START_SIZE_EQUAL_TO_END_SIZE = -1;
    /// duration value meaning "emit forever".
    static constexpr float DURATION_INFINITY = -1;

    /// Loads a particle property list (found on the search paths); the texture comes
    /// from textureFileName beside the file, else from textureImageData. Null on failure.
    static ParticleSystem* create(const std::string& plistFile);
    /// As create, from an already parsed map; `folder` is where textureFileName is looked up.
    static ParticleSystem* createWithDictionary(const ValueMap& map, const std::string& folder);
    ~ParticleSystem() override;

    void onEnter() override;
    void onExit() override;
    /// Advances the simulation by dt seconds: emits, moves and retires particles.
    void update(float dt) override;
    void draw(Renderer* renderer, const AffineTransform& nodeToWorld) override;

    /// Kills every particle and starts emitting again from time 0.
    void resetSystem();
    /// Stops emitting; live particles finish their lives.
    void stopSystem();
    /// True while the system emits (false after stopSystem or when the duration ran out).
    bool isActive() const { return _active; }
    /// Live particles now.
    std::size_t getParticleCount() const { return _particles.size(); }
    /// The most particles alive at once.
    std::size_t getTotalParticles() const { return _maxParticles; }
    /// Removes the node from its parent once inactive with no particle left.
    void setAutoRemoveOnFinish(bool remove) { _autoRemove = remove; }

    Mode getEmitterMode() const { return _mode; }
    void setPositionType(PositionType type) { _positionType = type; }
    PositionType getPositionType() const { return _positionType; }
    void setBlendAdditive(bool additive) { _additive = additive; }
    bool isBlendAdditive() const { return _additive; }
    Texture2D* getTexture() const { return _texture; }
    /// Replaces the texture (retained; null draws plain squares).
    void setTexture(Texture2D* texture);

    void setDuration(float seconds) { _duration = seconds; }
    float getDuration() const { return _duration; }
    /// Particles per second.
    void setEmissionRate(float rate) { _emissionRate = rate; }
    float getEmissionRate() const { return _emissionRate; }
    void setLife(float seconds) { _life = seconds; }
    float getLife() const { return _life; }
    void setLifeVar(float seconds) { _lifeVar = seconds; }
    void setAngle(float degrees) { _angle = degrees; }
    float getAngle() const { return _angle; }
    void setAngleVar(float degrees) { _angleVar = degrees; }
    /// Spread of the emission point around the emitter (±, design units).
    void setPosVar(const Vec2& variance) { _posVar = variance; }
    const Vec2& getPosVar() const { return _posVar; }

    void setStartSize(float size) { _startSize = size; }
    float getStartSize() const { return _startSize; }
    void setStartSizeVar(float v) { _startSizeVar = v; }
    float getStartSizeVar() const { return _startSizeVar; }
    void setEndSize(float size) { _endSize = size; }
    float getEndSize() const { return _endSize; }
    void setEndSizeVar(float v) { _endSizeVar = v; }
    float getEndSizeVar() const { return _endSizeVar; }
    void setStartSpin(float degrees) { _startSpin = degrees; }
    void setEndSpin(float degrees) { _endSpin = degrees; }

    void setStartColor(const Color4F& c) { _startColor = c; }
    const Color4F& getStartColor() const { return _startColor; }
    void setStartColorVar(const Color4F& c) { _startColorVar = c; }
    void setEndColor(const Color4F& c) { _endColor = c; }
    const Color4F& getEndColor() const { return _endColor; }
    void setEndColorVar(const Color4F& c) { _endColorVar = c; }

    // gravity mode
    void setGravity(const Vec2& g) { _gravity = g; }
    const Vec2& getGravity() const { return _gravity; }
    void setSpeed(float speed) { _speed = speed; }
    float getSpeed() const { return _speed; }
    void setSpeedVar(float v) { _speedVar = v; }
    void setRadialAccel(float a) { _radialAccel = a; }
    void setTangentialAccel(float a) { _tangentialAccel = a; }

    // radius mode (the start radius is the file's maxRadius, the end radius its minRadius)
    void setStartRadius(float r) { _startRadius = r; }
    float getStartRadius() const { return _startRadius; }
    void setStartRadiusVar(float v) { _startRadiusVar = v; }
    float getStartRadiusVar() const { return _startRadiusVar; }
    void setEndRadius(float r) { _endRadius = r; }
    float getEndRadius() const { return _endRadius; }
    void setEndRadiusVar(float v) { _endRadiusVar = v; }
    void setRotatePerSecond(float degrees) { _rotatePerSecond = degrees; }

    struct Particle {
        Vec2 pos;        // offset from the emission origin (node units)
        Vec2 origin;     // FREE: emitter's world position at emission
        Vec2 dir;        // gravity mode: velocity
        float radialAccel, tangentialAccel;
        float angle, degreesPerSecond, radius, deltaRadius;  // radius mode (radians)
        Color4F color, deltaColor;
        float size, deltaSize;
        float rotation, deltaRotation;
        float timeToLive;
    };
    /// The live particles (for tests and custom drawing).
    const std::vector<Particle>& getParticles() const { return _particles; }

protected:
    ParticleSystem() = default;
    bool initWithDictionary(const ValueMap& map, const std::string& folder);

private:
    void emit();
    void advance(Particle& p, float dt) const;

    std::vector<Particle> _particles;
    Texture2D* _texture = nullptr;
    Mode _mode = Mode::Gravity;
    PositionType _positionType = PositionType::Free;
    bool _additive = false;
    bool _active = true;
    bool _autoRemove = false;
    std::size_t _maxParticles = 0;
    float _duration = DURATION_INFINITY;
    float _elapsed = 0;
    float _emitCounter = 0;
    float _emissionRate = 0;
    float _life = 1, _lifeVar = 0;
    float _angle = 0, _angleVar = 0;
    Vec2 _posVar;
    float _startSize = 0, _startSizeVar = 0, _endSize = 0, _endSizeVar = 0;
    float _startSpin = 0, _startSpinVar = 0, _endSpin = 0, _endSpinVar = 0;
    Color4F _startColor, _startColorVar{0, 0, 0, 0}, _endColor, _endColorVar{0, 0, 0, 0};
    Vec2 _gravity;
    float _speed = 0, _speedVar = 0;
    float _radialAccel = 0, _radialAccelVar = 0, _tangentialAccel = 0, _tangentialAccelVar = 0;
    float _startRadius = 0, _startRadiusVar = 0, _endRadius = 0, _endRadiusVar = 0;
    float _rotatePerSecond = 0, _rotatePerSecondVar = 0;
};

}  // namespace eng

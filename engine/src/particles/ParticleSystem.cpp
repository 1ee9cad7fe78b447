// The particle system: reads the emitter description, emits at a steady rate
// and moves each particle by its mode's rules; draws two triangles per particle.
// Randomness comes from the engine's per-thread generator, so tests can seed it.
#include "engine/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "EmbeddedImage.h"
#include "engine/Create.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Renderer.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

namespace eng {

namespace {
// Builds an emitter from a map of named values, then simulates and draws its particles. Creation
// fills the fields and the texture, and entering the scene schedules update. Each update ages and
// moves the particles, drops the dead ones, emits new ones and finally checks whether the system
// is spent; draw turns what is left into one batch of triangles. _particles, _active, _elapsed and
// _emitCounter carry the state between frames. Particle positions are offsets from the emitter,
// and in the Free position type each particle also keeps the world point where it was born.
constexpr float kRadiansPerDegree = 3.14159265358979f / 180.0f;
constexpr int kGlOne = 1;  // blendFuncDestination value of additive blending

// The fallback stands in for a missing key only; a key that is present is converted whatever it
// holds.
float number(const ValueMap& map, const char* key, float fallback = 0) {
    auto it = map.find(key);
    return it == map.end() ? fallback : it->second.asFloat();
}

std::string text(const ValueMap& map, const char* key) {
    auto it = map.find(key);
    return it == map.end() ? std::string() : it->second.asString();
}

Color4F colour(const ValueMap& map, const std::string& prefix, float fallback) {
    return {number(map, (prefix + "Red").c_str(), fallback), number(map, (prefix + "Green").c_str(), fallback),
            number(map, (prefix + "Blue").c_str(), fallback), number(map, (prefix + "Alpha").c_str(), fallback)};
}

// Uniform in [-1, 1).
float spread() { return random01() * 2 - 1; }

float clamp01(float v) { return std::min(1.0f, std::max(0.0f, v)); }

// Each channel gets its own random draw, so the hue varies and not just the brightness. Clamping
// keeps a large variance inside 0 to 1.
Color4F varied(const Color4F& base, const Color4F& variance) {
    return {clamp01(base.r + variance.r * spread()), clamp01(base.g + variance.g * spread()),
            clamp01(base.b + variance.b * spread()), clamp01(base.a + variance.a * spread())};
}

// Keeps the slash so that a file name can be appended directly: "fx/fire.plist" gives "fx/", and a
// path without a slash gives an empty string.
std::string folderOf(const std::string& path) {
    std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The texture named in the file (beside it, then on the search paths), else the embedded one.
Texture2D* loadTexture(const ValueMap& map, const std::string& folder) {
    const std::string name = text(map, "textureFileName");
    FileUtils& files = FileUtils::getInstance();
    if (!name.empty()) {
        for (const std::string& candidate : {folder + name, name}) {
            if (!files.isFileExist(candidate)) continue;
            // An image that exists but does not load is passed over, so the next candidate and
            // then the embedded data still get their turn.
            if (Texture2D* t = TextureCache::getInstance()->addImage(candidate)) return t;
        }
    }
    const std::string data = text(map, "textureImageData");
    if (data.empty()) return nullptr;
    // Text that is not base64 decodes to nothing, and nothing inflates to nothing, so the one
    // check below covers both failures.
    std::vector<std::uint8_t> image = inflateGzip(decodeBase64(data));
    if (image.empty()) {
        log("ParticleSystem: textureImageData is not base64 of a gzip stream");
        return nullptr;
    }
    return Texture2D::createWithImageData(image);
}
}  // namespace

ParticleSystem* ParticleSystem::create(const std::string& plistFile) {
    const std::string path = FileUtils::getInstance().fullPathForFilename(plistFile);
    // An empty map stands for every failure here: a file not found, one that cannot be read and
    // one without entries.
    ValueMap map = path.empty() ? ValueMap() : FileUtils::getInstance().getValueMapFromFile(path);
    if (map.empty()) {
        log("ParticleSystem: cannot read particle file %s", plistFile.c_str());
        return nullptr;
    }
    return createWithDictionary(map, folderOf(path));
}

ParticleSystem* ParticleSystem::createWithDictionary(const ValueMap& map, const std::string& folder) {
    ParticleSystem* system = new ParticleSystem();
    return finishCreate(system, system->initWithDictionary(map, folder));
}

ParticleSystem::~ParticleSystem() {
    if (_texture) _texture->release();
}

bool ParticleSystem::initWithDictionary(const ValueMap& map, const std::string& folder) {
    if (!Node::init()) return false;
    float maxParticles = number(map, "maxParticles");
    // Written as a negated comparison so that NaN is refused too.
    if (!(maxParticles >= 1)) {
        log("ParticleSystem: maxParticles must be at least 1");
        return false;
    }
    if (maxParticles > static_cast<float>(kMaxParticles)) {
        log("ParticleSystem: maxParticles %g cut to %zu", static_cast<double>(maxParticles), kMaxParticles);
        maxParticles = static_cast<float>(kMaxParticles);
    }
    _maxParticles = static_cast<std::size_t>(maxParticles);
    // update emits only while the count is below _maxParticles, so this single allocation is
    // enough for its emissions.
    _particles.reserve(_maxParticles);
    // Plain number keys, each straight into its field (0 when absent).
    static const struct {
        const char* key;
        float ParticleSystem::*field;
    } kNumbers[] = {
        {"particleLifespanVariance", &ParticleSystem::_lifeVar},
        {"angle", &ParticleSystem::_angle},
        {"angleVariance", &ParticleSystem::_angleVar},
        {"startParticleSize", &ParticleSystem::_startSize},
        {"startParticleSizeVariance", &ParticleSystem::_startSizeVar},
        {"finishParticleSize", &ParticleSystem::_endSize},
        {"finishParticleSizeVariance", &ParticleSystem::_endSizeVar},
        {"rotationStart", &ParticleSystem::_startSpin},
        {"rotationStartVariance", &ParticleSystem::_startSpinVar},
        {"rotationEnd", &ParticleSystem::_endSpin},
        {"rotationEndVariance", &ParticleSystem::_endSpinVar},
        {"speed", &ParticleSystem::_speed},
        {"speedVariance", &ParticleSystem::_speedVar},
        {"radialAcceleration", &ParticleSystem::_radialAccel},
        {"radialAccelVariance", &ParticleSystem::_radialAccelVar},
        {"tangentialAcceleration", &ParticleSystem::_tangentialAccel},
        {"tangentialAccelVariance", &ParticleSystem::_tangentialAccelVar},
        {"maxRadius", &ParticleSystem::_startRadius},
        {"maxRadiusVariance", &ParticleSystem::_startRadiusVar},
        {"minRadius", &ParticleSystem::_endRadius},
        {"minRadiusVariance", &ParticleSystem::_endRadiusVar},
        {"rotatePerSecond", &ParticleSystem::_rotatePerSecond},
        {"rotatePerSecondVariance", &ParticleSystem::_rotatePerSecondVar},
    };
    // Writes through a pointer to member, so another plain number key needs just a row in the
    // table. The maxRadius keys fill the start radius and the minRadius keys the end radius:
    // particles in Radius mode travel from the first to the second.
    for (const auto& entry : kNumbers) this->*entry.field = number(map, entry.key);
    _duration = number(map, "duration", DURATION_INFINITY);
    _mode = number(map, "emitterType") == 1 ? Mode::Radius : Mode::Gravity;
    _life = number(map, "particleLifespan", 1);
    // Chosen so that births balance deaths at the full count: 100 particles living 2 s need 50 per
    // second. Without a positive lifespan the whole count is emitted per second.
    _emissionRate = _life > 0 ? maxParticles / _life : maxParticles;
    setPosition(number(map, "sourcePositionx"), number(map, "sourcePositiony"));
    _posVar = Vec2(number(map, "sourcePositionVariancex"), number(map, "sourcePositionVariancey"));
    _gravity = Vec2(number(map, "gravityx"), number(map, "gravityy"));
    _startColor = colour(map, "startColor", 1);
    _startColorVar = colour(map, "startColorVariance", 0);
    _endColor = colour(map, "finishColor", 1);
    _endColorVar = colour(map, "finishColorVariance", 0);
    // Every value other than kGlOne, the default 771 included, selects alpha blending in draw.
    _additive = number(map, "blendFuncDestination", 771) == kGlOne;
    const bool wantsTexture = !text(map, "textureFileName").empty() || !text(map, "textureImageData").empty();
    setTexture(loadTexture(map, folder));
    // Having no texture is accepted when the description names none; it is a failure only when one
    // was asked for.
    if (wantsTexture && !_texture) {
        log("ParticleSystem: no usable texture (%s)", text(map, "textureFileName").c_str());
        return false;
    }
    return true;
}

void ParticleSystem::setTexture(Texture2D* texture) {
    // Retaining before releasing matters when the same texture is set again: the other order could
    // destroy it in between.
    if (texture) texture->retain();
    if (_texture) _texture->release();
    _texture = texture;
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void ParticleSystem::onExit() {
    // Only the updates stop. Particles and counters stay as they are, and the simulation goes on
    // from there after the next onEnter.
    unscheduleUpdate();
    Node::onExit();
}

void ParticleSystem::resetSystem() {
    _active = true;
    _elapsed = 0;
    _emitCounter = 0;
    // Has to be tested before the clear, since afterwards nothing would show that old particles
    // must vanish from the screen.
    if (!_particles.empty()) setNeedsRedraw();
    _particles.clear();
    // A spent system has unscheduled itself in update and needs scheduling again. Outside a
    // running scene this is left to onEnter.
    if (isRunning()) scheduleUpdate();
}

// Ends the emission only: living particles play out in update, which then finds the system spent.
void ParticleSystem::stopSystem() {
    _active = false;
    _elapsed = _duration;
    _emitCounter = 0;
}

void ParticleSystem::emit() {
    Particle p{};
    p.timeToLive = std::max(0.0f, _life + _lifeVar * spread());
    // The floor keeps the per-second rates below from dividing by zero when variance brings the
    // lifetime to 0. Such a particle is dropped at the next update without being moved.
    const float life = std::max(p.timeToLive, 1e-6f);
    p.pos = Vec2(_posVar.x * spread(), _posVar.y * spread());
    // A Free particle remembers where the emitter stood at its birth, so later moves of the
    // emitter do not carry it along.
    p.origin = _positionType == PositionType::Free ? convertToWorldSpace(Vec2::ZERO) : Vec2::ZERO;

    p.color = varied(_startColor, _startColorVar);
    const Color4F end = varied(_endColor, _endColorVar);
    // Change per second that reaches the end colour as the life runs out: alpha from 1 to 0 over 2
    // s gives -0.5.
    p.deltaColor = {(end.r - p.color.r) / life, (end.g - p.color.g) / life, (end.b - p.color.b) / life,
                    (end.a - p.color.a) / life};
    p.size = std::max(0.0f, _startSize + _startSizeVar * spread());
    // The marker value means the size stays constant. It is compared before any variance is added,
    // so the end variance plays no part in that case.
    const float endSize =
        _endSize == START_SIZE_EQUAL_TO_END_SIZE ? p.size : std::max(0.0f, _endSize + _endSizeVar * spread());
    p.deltaSize = (endSize - p.size) / life;
    p.rotation = _startSpin + _startSpinVar * spread();
    p.deltaRotation = (_endSpin + _endSpinVar * spread() - p.rotation) / life;

    const float angle = (_angle + _angleVar * spread()) * kRadiansPerDegree;
    if (_mode == Mode::Gravity) {
        const float speed = _speed + _speedVar * spread();
        // An angle of 90 gives (0, speed), straight up, since node y runs up.
        p.dir = Vec2(std::cos(angle), std::sin(angle)) * speed;
        p.radialAccel = _radialAccel + _radialAccelVar * spread();
        p.tangentialAccel = _tangentialAccel + _tangentialAccelVar * spread();
    } else {
        p.radius = _startRadius + _startRadiusVar * spread();
        p.deltaRadius = (_endRadius + _endRadiusVar * spread() - p.radius) / life;
        p.angle = angle;
        // Holds radians per second despite its name, because the conversion happens here. advance
        // adds it to p.angle, which is in radians as well.
        p.degreesPerSecond = (_rotatePerSecond + _rotatePerSecondVar * spread()) * kRadiansPerDegree;
    }
    _particles.push_back(p);
}

// Moves one particle by dt. Gravity mode integrates a velocity, while Radius mode recomputes the
// position from angle and radius and ignores the previous one.
void ParticleSystem::advance(Particle& p, float dt) const {
    if (_mode == Mode::Gravity) {
        Vec2 radial;
        const float length = p.pos.length();
        // A particle exactly at the emitter has no outward direction, and dividing by its zero
        // length must be avoided.
        if (length > 0) radial = p.pos / length;
        // The outward direction turned a quarter counterclockwise: (1, 0) becomes (0, 1).
        const Vec2 tangential(-radial.y, radial.x);
        // The velocity changes first and the move uses the new value: a y speed of 100 under
        // gravity -50 with dt 0.1 becomes 95 and moves the particle by 9.5.
        p.dir += (radial * p.radialAccel + tangential * p.tangentialAccel + _gravity) * dt;
        p.pos += p.dir * dt;
    } else {
        p.angle += p.degreesPerSecond * dt;
        p.radius += p.deltaRadius * dt;
        // The minus signs put angle 0 on the left of the emitter, at (-radius, 0).
        p.pos = Vec2(-std::cos(p.angle) * p.radius, -std::sin(p.angle) * p.radius);
    }
    p.color = {p.color.r + p.deltaColor.r * dt, p.color.g + p.deltaColor.g * dt, p.color.b + p.deltaColor.b * dt,
               p.color.a + p.deltaColor.a * dt};
    p.size = std::max(0.0f, p.size + p.deltaSize * dt);
    p.rotation += p.deltaRotation * dt;
}

void ParticleSystem::update(float dt) {
    // Asked before the dead are erased, so the frame in which the last particle disappears is
    // redrawn as well.
    if (!_particles.empty()) setNeedsRedraw();
    for (Particle& p : _particles) {
        p.timeToLive -= dt;
        if (p.timeToLive > 0) advance(p, dt);
    }
    // Erasing before the emission frees places that new particles can take in the same frame. The
    // survivors keep their order, and so does the drawing.
    _particles.erase(std::remove_if(_particles.begin(), _particles.end(),
                                    [](const Particle& p) { return p.timeToLive <= 0; }),
                     _particles.end());
    if (_active && _emissionRate > 0) {
        const float interval = 1 / _emissionRate;
        // No time is saved up while the system is full; otherwise a burst would follow once places
        // came free.
        if (_particles.size() < _maxParticles) _emitCounter += dt;
        // One frame may owe several particles: with an interval of 0.02 and a counter of 0.05, two
        // are emitted and about 0.01 is kept for the next frame.
        while (_particles.size() < _maxParticles && _emitCounter >= interval) {
            emit();
            setNeedsRedraw();
            _emitCounter -= interval;
        }
        _elapsed += dt;
        // Checked after the emission, so the last frame still emits. A negative duration never
        // ends by itself.
        if (_duration >= 0 && _elapsed >= _duration) stopSystem();
    }
    if (!_active && _particles.empty()) {
        // Spent: nothing moves until resetSystem, so the run loop may rest.
        unscheduleUpdate();
        // Stays the last statement, because the parent may hold the last reference and no member
        // may be touched after the removal.
        if (_autoRemove && getParent()) removeFromParent();
    }
}

void ParticleSystem::draw(Renderer* renderer, const AffineTransform& nodeToWorld) {
    if (!renderer || _particles.empty()) return;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    vertices.reserve(_particles.size() * 4);
    indices.reserve(_particles.size() * 6);
    const float opacity = getDisplayedOpacity() / 255.0f;
    // Texture v runs down the picture; node y runs up.
    static const Vec2 kCorners[4] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    static const Vec2 kTexCoords[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    for (const Particle& p : _particles) {
        // A copy, so that the node's opacity fades the drawn colour without altering the
        // particle's own.
        Color4F c = p.color;
        c.a *= opacity;
        const Color4B colour = c.toColor4B();
        const float radians = -p.rotation * kRadiansPerDegree;  // positive rotation is clockwise
        const float cs = std::cos(radians), sn = std::sin(radians);
        // Vertices of all particles share one list, so each quad's indices are offset by those
        // before it: the second particle starts at 4 and gets 4, 5, 6 and 4, 6, 7.
        const int base = static_cast<int>(vertices.size());
        for (int i = 0; i < 4; ++i) {
            const Vec2 corner = kCorners[i] * p.size;
            const Vec2 local(p.pos.x + corner.x * cs - corner.y * sn, p.pos.y + corner.x * sn + corner.y * cs);
            Vec2 world;
            if (_positionType == PositionType::Free) {
                // World-anchored: only the emitter's scale and rotation apply to the offset.
                world = p.origin + Vec2(nodeToWorld.a * local.x + nodeToWorld.c * local.y,
                                        nodeToWorld.b * local.x + nodeToWorld.d * local.y);
            } else {
                // The full transform includes the translation, so these particles follow the
                // emitter wherever it goes.
                world = nodeToWorld.apply(local);
            }
            vertices.push_back({world, kTexCoords[i], colour});
        }
        for (int i : {0, 1, 2, 0, 2, 3}) indices.push_back(base + i);
    }
    // All particles go out in a single call with one texture and one blend mode. _texture is null
    // here if the description named none.
    renderer->drawTriangles(_texture, vertices, indices, _additive ? BlendMode::Additive : BlendMode::Alpha);
}

}  // namespace eng

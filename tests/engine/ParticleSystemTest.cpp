// Particle files, emission over fixed steps, both motion modes and world-space particles.
#include <cmath>

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>

#include "RecordingRenderer.h"
#include "RunningScene.h"
#include "TempDir.h"
#include "engine/FileUtils.h"
#include "engine/ParticleSystem.h"
#include "engine/Random.h"
#include "engine/Texture2D.h"
#include "scene/SceneFixture.h"

using namespace eng;

namespace {

class ParticleSystemTest : public testing_support::RunningScene {
protected:
    // A steady emitter: 64 particles living 2 s, so one every 1/32 s, no variance.
    static ValueMap steady() {
        // Finish values other than the colour's alpha are left out or, for the size, given as -1,
        // which keeps the starting size. With these numbers the counts and positions in the tests
        // can be worked out by hand.
        return {{"maxParticles", Value(64)},        {"duration", Value(-1)},
                {"emitterType", Value(0)},          {"particleLifespan", Value(2.0)},
                {"angle", Value(90.0)},             {"speed", Value(100.0)},
                {"gravityx", Value(0.0)},           {"gravityy", Value(-100.0)},
                {"startParticleSize", Value(8.0)},  {"finishParticleSize", Value(-1.0)},
                {"startColorAlpha", Value(0.7)},    {"finishColorAlpha", Value(0.5)},
                {"blendFuncSource", Value(770)},    {"blendFuncDestination", Value(1)},
                {"sourcePositionx", Value(300.0)},  {"sourcePositiony", Value(200.0)}};
    }
    ParticleSystem* make(const ValueMap& map) {
        // Seeding for each system gives them all the same random numbers, wherever in a test they
        // are made. A map that is refused gives null, which is passed on without touching the
        // scene.
        setRandomSeed(7);
        ParticleSystem* system = ParticleSystem::createWithDictionary(map, "");
        if (system) scene->addChild(system);
        return system;
    }
};

TEST_F(ParticleSystemTest, ReadsTheFileKeys) {
    ValueMap map = steady();
    map["emitterType"] = Value(1);
    map["maxRadius"] = Value(120.0);
    map["maxRadiusVariance"] = Value(5.0);
    map["minRadius"] = Value(10.0);
    map["sourcePositionVariancex"] = Value(30.0);
    ParticleSystem* system = make(map);
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->getEmitterMode(), ParticleSystem::Mode::Radius);
    EXPECT_EQ(system->getTotalParticles(), 64u);
    // Not a key of its own but the maximum over the lifespan: 64 / 2 s = 32 per second.
    EXPECT_FLOAT_EQ(system->getEmissionRate(), 32);
    // In the file the maximum radius is where a particle starts and the minimum radius where it
    // ends, so particles travel inwards.
    EXPECT_FLOAT_EQ(system->getStartRadius(), 120);
    EXPECT_FLOAT_EQ(system->getStartRadiusVar(), 5);
    EXPECT_FLOAT_EQ(system->getEndRadius(), 10);
    EXPECT_EQ(system->getPosition(), Vec2(300, 200));
    // Only the x variance is in the map; the missing y key reads as 0.
    EXPECT_EQ(system->getPosVar(), Vec2(30, 0));
    EXPECT_TRUE(system->isBlendAdditive());
    EXPECT_FLOAT_EQ(system->getStartColor().a, 0.7f);
    // The source stays at 770, so the destination alone is enough to make the blend no longer
    // additive.
    map["blendFuncDestination"] = Value(771);
    EXPECT_FALSE(make(map)->isBlendAdditive());
}

TEST_F(ParticleSystemTest, RefusesUnusableFiles) {
    EXPECT_EQ(ParticleSystem::create("no-such-particles.plist"), nullptr);
    ValueMap empty = steady();
    empty["maxParticles"] = Value(0);
    EXPECT_EQ(make(empty), nullptr);
    ValueMap missingTexture = steady();
    // A named texture that cannot be found refuses the whole system, and embedded data that does
    // not decode, added below, does not rescue it.
    missingTexture["textureFileName"] = Value("no-such-texture.png");
    EXPECT_EQ(make(missingTexture), nullptr);
    missingTexture["textureImageData"] = Value("not base64 !");
    EXPECT_EQ(make(missingTexture), nullptr);
}

// maxParticles of 1e30, infinity or NaN overflowed a conversion, and 2e9 reserved
// about 200 GB; broken numbers elsewhere must not stop the frames either.
TEST_F(ParticleSystemTest, MaxParticlesIsCappedOrRefusedAndBrokenNumbersStillRun) {
    const double inf = std::numeric_limits<double>::infinity();
    // Values above the cap, infinity included, come down to kMaxParticles. Those that leave no
    // whole particle are refused: 0.5 as well as negative infinity, and NaN, which has no usable
    // size. 64 passes unchanged.
    const struct {
        double maxParticles;
        std::size_t total;  // 0: refused
    } kCases[] = {{1e30, ParticleSystem::kMaxParticles}, {inf, ParticleSystem::kMaxParticles},
                  {2e9, ParticleSystem::kMaxParticles}, {std::nan(""), 0}, {-inf, 0}, {0.5, 0}, {64, 64}};
    for (const auto& c : kCases) {
        ValueMap map = steady();
        map["maxParticles"] = Value(c.maxParticles);
        ParticleSystem* system = make(map);
        // A refused system is null and counts as 0 here, so one column can hold both kinds of
        // outcome.
        EXPECT_EQ(system ? system->getTotalParticles() : 0u, c.total) << c.maxParticles;
    }
    // maxParticles stays valid, so the system is created and the broken values reach the emission,
    // the movement and the drawing.
    ValueMap broken = steady();
    for (const char* key : {"speed", "particleLifespan", "startParticleSize", "angle", "startColorAlpha",
                            "blendFuncDestination", "sourcePositionx"})
        broken[key] = Value(std::nan(""));
    broken["gravityy"] = Value(inf);
    ParticleSystem* system = make(broken);
    ASSERT_NE(system, nullptr);
    testing_support::RecordingRenderer renderer;
    // Updates and draws in turn for 1 s, because a NaN can do harm in the conversion to vertices
    // and colours as well as in the movement. Nothing is claimed about where the particles are,
    // just that some exist.
    for (int i = 0; i < 30; ++i) {
        system->update(1 / 30.0f);
        system->draw(&renderer, AffineTransform::IDENTITY);
    }
    EXPECT_GT(system->getParticleCount(), 0u);
}

TEST_F(ParticleSystemTest, EmitsAtMaxOverLifeAndHoldsAtTheCap) {
    ParticleSystem* system = make(steady());
    // Four steps of 0.25 s at 32 per second give 32 particles. After the next second there are 64,
    // the maximum, and none has yet reached its 2 s.
    advance(0.25f, 4);
    EXPECT_EQ(system->getParticleCount(), 32u);
    advance(0.25f, 4);
    EXPECT_EQ(system->getParticleCount(), 64u);
    advance(0.25f, 8);  // old ones die as new ones come
    EXPECT_EQ(system->getParticleCount(), 64u);
    EXPECT_TRUE(system->isActive());
}

TEST_F(ParticleSystemTest, DurationStopStartAndAutoRemove) {
    ValueMap map = steady();
    map["duration"] = Value(1.0);
    ParticleSystem* system = make(map);
    system->setAutoRemoveOnFinish(true);
    // Auto-removal takes away the scene's reference, and the test goes on using the system after
    // that; the release() at the end gives this one back.
    system->retain();
    // One second is the whole duration: emission ends with 4 × 8 = 32 particles alive, and they
    // live on although the system is no longer active.
    advance(0.25f, 4);
    EXPECT_FALSE(system->isActive());
    EXPECT_EQ(system->getParticleCount(), 32u);
    // This brings the time to 2.75 s. The batches of 8 came at 0.25, 0.5, 0.75 and 1 s and die 2 s
    // later, so those due at 2.25, 2.5 and 2.75 are gone.
    advance(0.25f, 7);  // only the last batch, born at 1 s, is still within its 2 s
    EXPECT_EQ(system->getParticleCount(), 8u);
    EXPECT_EQ(system->getParent(), scene);
    // At 3 s the last batch dies, and the system leaves its parent in the same step. Being
    // inactive was not enough for that: it waits until no particle is left.
    advance(0.25f);
    EXPECT_EQ(system->getParticleCount(), 0u);
    EXPECT_EQ(system->getParent(), nullptr);

    scene->addChild(system);
    // The duration had run out, so without a reset the system would come back to the scene and
    // emit nothing.
    system->resetSystem();
    EXPECT_TRUE(system->isActive());
    advance(0.25f);
    EXPECT_EQ(system->getParticleCount(), 8u);
    // Stopping ends the emission but leaves the living particles alone: still 8 after the next
    // step, where a running system would have 16.
    system->stopSystem();
    advance(0.25f);
    EXPECT_EQ(system->getParticleCount(), 8u);
    system->release();
}

TEST_F(ParticleSystemTest, GravityModeMovesByVelocityAndGravity) {
    ParticleSystem* system = make(steady());
    // Exactly the time between two particles, so one is born, at the end of the step and not yet
    // moved.
    advance(1.0f / 32);
    ASSERT_EQ(system->getParticleCount(), 1u);
    // More particles are born in this step; front() is still the first one, now 0.25 s old.
    advance(0.25f);
    const ParticleSystem::Particle& p = system->getParticles().front();
    // dir = (0, 100) + (0, -100) × 0.25; pos = dir × 0.25
    EXPECT_NEAR(p.pos.x, 0, 1e-3f);
    // The velocity is updated before the position: 100 - 25 = 75, and 75 × 0.25 = 18.75. Moving
    // first would give 25, so this fixes the order of the two within a step.
    EXPECT_NEAR(p.pos.y, 18.75f, 1e-3f);
    EXPECT_NEAR(p.color.a, 0.7f - 0.1f * 0.25f, 1e-4f);  // 0.7 → 0.5 over 2 s
    // A finish size of -1 keeps the starting size of 8.
    EXPECT_FLOAT_EQ(p.size, 8);
}

TEST_F(ParticleSystemTest, RadiusModeCirclesInwards) {
    ValueMap map = steady();
    map["emitterType"] = Value(1);
    // One particle at most and a life of 1 s make the rate 1 per second, so the first step of 1 s
    // yields exactly one, and half a second more does not add another.
    map["particleLifespan"] = Value(1.0);
    map["maxParticles"] = Value(1);
    map["maxRadius"] = Value(100.0);
    map["minRadius"] = Value(0.0);
    map["rotatePerSecond"] = Value(90.0);
    map["angle"] = Value(0.0);
    ParticleSystem* system = make(map);
    advance(1);
    ASSERT_EQ(system->getParticleCount(), 1u);
    advance(0.5f);
    const Vec2 pos = system->getParticles().front().pos;
    // Half of its life later the radius has shrunk from 100 to 50, and 90 degrees per second have
    // turned it by 45. Both coordinates are negative because the angle points from the particle to
    // the emitter: at angle 0 it sits to the left.
    const float r = 50, a = 3.14159265f / 4;
    EXPECT_NEAR(pos.x, -std::cos(a) * r, 1e-2f);
    EXPECT_NEAR(pos.y, -std::sin(a) * r, 1e-2f);
}

TEST_F(ParticleSystemTest, FreeParticlesStayInWorldSpaceWhenTheEmitterMoves) {
    // Two particles over 2 s give one per second. With neither speed nor gravity a particle stays
    // where it was born, so any shift in the drawing comes from moving the emitter.
    ValueMap map = steady();
    map["maxParticles"] = Value(2);
    map["gravityy"] = Value(0.0);
    map["speed"] = Value(0.0);
    ParticleSystem* free = make(map);
    ParticleSystem* grouped = make(map);
    // The other system keeps the default position type, which is the free one.
    grouped->setPositionType(ParticleSystem::PositionType::Grouped);
    advance(1);  // one particle each, at (300, 200)
    free->setPosition(500, 500);
    grouped->setPosition(500, 500);
    testing_support::RecordingRenderer renderer;
    // Both get the transform of the emitter's new place. The free one has to cancel that move for
    // its old particle, while the grouped one takes it along.
    free->draw(&renderer, free->getNodeToWorldTransform());
    grouped->draw(&renderer, grouped->getNodeToWorldTransform());
    ASSERT_EQ(renderer.batches.size(), 2u);
    // Corners 0 and 2 of a particle's quad lie diagonally opposite, so halfway between them is its
    // centre, and their distance in x is the size of 8 checked below.
    const auto centre = [](const testing_support::RecordingRenderer::Batch& b) {
        return (b.vertices[0].position + b.vertices[2].position) / 2;
    };
    EXPECT_TRUE(centre(renderer.batches[0]).fuzzyEquals(Vec2(300, 200), 1e-3f));
    EXPECT_TRUE(centre(renderer.batches[1]).fuzzyEquals(Vec2(500, 500), 1e-3f));
    EXPECT_EQ(renderer.batches[0].blend, BlendMode::Additive);
    EXPECT_NEAR(renderer.batches[0].vertices[2].position.x - renderer.batches[0].vertices[0].position.x, 8, 1e-3f);
}

TEST_F(ParticleSystemTest, EmbeddedTextureIsBase64OfGzippedPng) {
    ValueMap map = steady();
    // A 2 × 2 opaque red PNG, gzipped, base64.
    map["textureImageData"] = Value(
        "H4sIAAAAAAACA+sM8HPn5ZLiYmBg4PX0cAkC0kwgzMEGJIu28aoAKUFPF8eQijnJP84f+CDfIpnAw+B+iv1nemTedqAkg6ern8s6p4QmAGq3RGxKAAAA");
    ParticleSystem* system = make(map);
    // The map names no texture file, so a texture here can only have come from the embedded data.
    ASSERT_NE(system, nullptr);
    ASSERT_NE(system->getTexture(), nullptr);
    EXPECT_EQ(system->getTexture()->getPixelsWide(), 2);
    EXPECT_EQ(system->getTexture()->getPixel(1, 1), Color4B(255, 0, 0, 255));
}

TEST_F(ParticleSystemTest, FileTextureIsFoundBesideTheFile) {
    testing_support::TempDir dir;
    ASSERT_TRUE(scene_test::writePng(dir.path() + "dot.png", 4, 4, {255, 255, 255, 255}, {255, 255, 255, 255}));
    ValueMap map = steady();
    // A bare name, and the temporary folder is not added to the search paths: the picture can be
    // found only by looking in the folder of the particle file.
    map["textureFileName"] = Value("dot.png");
    ASSERT_TRUE(FileUtils::getInstance().writeValueMapToFile(map, dir.path() + "fx.plist"));
    ParticleSystem* system = ParticleSystem::create(dir.path() + "fx.plist");
    ASSERT_NE(system, nullptr);
    ASSERT_NE(system->getTexture(), nullptr);
    EXPECT_EQ(system->getTexture()->getPixelsWide(), 4);
}

// The particle files the game ships, when the asset tree has been built.
TEST_F(ParticleSystemTest, ShippedParticleFilesLoadAndEmit) {
    const char* assets = std::getenv("TAMSEL_ASSETS");
    // A std::string must not be built from a null pointer, so an unset variable becomes an empty
    // string here, and the condition below tests the pointer itself again.
    const std::string folder = std::string(assets ? assets : "") + "/particle/";
    if (!assets || !FileUtils::getInstance().isFileExist(folder + "pd_start.plist"))
        GTEST_SKIP() << "asset tree not built";
    // SCOPED_TRACE adds the name to any failure, which would otherwise not tell which of the five
    // files it was.
    for (const char* name : {"menu_particle", "pd_start", "pd_fw1", "pd_fw2", "pd_fw3"}) {
        SCOPED_TRACE(name);
        ParticleSystem* system = ParticleSystem::create(folder + name + ".plist");
        ASSERT_NE(system, nullptr);
        EXPECT_NE(system->getTexture(), nullptr);
        scene->addChild(system);
        // Half a second in steps of 0.1 s, enough for each of these files to have particles alive.
        advance(0.1f, 5);
        EXPECT_GT(system->getParticleCount(), 0u);
    }
}

}  // namespace

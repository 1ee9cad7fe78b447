// The generated sheet and particle property lists, read back with the
// engine's own plist reader: the types the engine expects survive the trip.
// Needs the built asset tree (TAMSEL_ASSETS); writes nothing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/Plist.h"

namespace {

// Loads property lists by relative path from the folder named in the environment and checks the
// type of values as well as their content, since a number or flag written as text could look right
// and still be wrong. The sheets are checked in three resolution folders against one set of frame
// counts, the particle files one by one.
eng::ValueMap readAsset(const std::string& relative) {
    const char* root = std::getenv("TAMSEL_ASSETS");
    // An unset variable counts as empty text, because a std::string must not be built from null. A
    // file that cannot be opened gives empty text to the parser, not an error here.
    std::ifstream in(std::string(root ? root : "") + "/" + relative);
    std::stringstream text;
    text << in.rdbuf();
    return eng::plist::parse(text.str()).asValueMap();
}

using Type = eng::Value::Type;

TEST(ArtPlist, SheetsReadAsFramesAndMetadata) {
    const std::pair<const char*, size_t> sheets[] = {
        {"wait-spritesheet", 12}, {"letterSuccess_sheet", 19}};
    for (const char* res : {"sd", "ipad", "ipadhd"}) {
        for (const auto& [name, count] : sheets) {
            // The checks are shared by six sheets, so a failure has to say which folder and sheet
            // it came from.
            SCOPED_TRACE(std::string(res) + "/" + name);
            eng::ValueMap sheet = readAsset(std::string("ui/") + res + "/" + name + ".plist");
            const eng::ValueMap& frames = sheet["frames"].asValueMap();
            // A wrong count ends the whole test, so the sheets after it are not checked in that
            // run.
            ASSERT_EQ(frames.size(), count);
            for (const auto& [frameName, frame] : frames) {
                const eng::ValueMap& f = frame.asValueMap();
                // Type and value are checked apart, so the text "false" would not pass for a flag.
                EXPECT_EQ(f.at("rotated").getType(), Type::BOOLEAN) << frameName;
                EXPECT_FALSE(f.at("rotated").asBool());
                EXPECT_EQ(f.at("frame").getType(), Type::STRING);
                EXPECT_EQ(f.at("offset").asString(), "{0,0}");
            }
            const eng::ValueMap& meta = sheet["metadata"].asValueMap();
            EXPECT_EQ(meta.at("format").getType(), Type::INTEGER);
            EXPECT_EQ(meta.at("format").asInt(), 2);
            EXPECT_EQ(meta.at("textureFileName").asString(), std::string(name) + ".png");
        }
    }
}

TEST(ArtPlist, ParticlesReadWithNumbersAndTexture) {
    for (const char* name : {"pd_start", "pd_fw1", "pd_fw2", "pd_fw3", "menu_particle"}) {
        SCOPED_TRACE(name);
        eng::ValueMap p = readAsset(std::string("particle/") + name + ".plist");
        EXPECT_EQ(p["maxParticles"].getType(), Type::INTEGER);
        EXPECT_GT(p["maxParticles"].asInt(), 0);
        // A looser check than for maxParticles, which has to be stored as an integer.
        EXPECT_TRUE(p["duration"].isNumber());
        EXPECT_TRUE(p["startColorAlpha"].isNumber());
        EXPECT_EQ(p["blendFuncSource"].asInt(), 770);
        EXPECT_FALSE(p["textureFileName"].asString().empty());
    }
}

}  // namespace

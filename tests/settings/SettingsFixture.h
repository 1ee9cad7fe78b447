// A file sandbox for settings files, plus small builders for schema entries.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "FileSandbox.h"
#include "engine/FileUtils.h"
#include "engine/Ref.h"
#include "engine/Value.h"

namespace settings_test {

// Builds schema entries and writes them, with defaults and user values, as property lists into a
// sandbox of asset and user folders. Tests write their files first and then create the objects
// that read them.
inline eng::ValueMap group(const std::string& title, const std::string& footer = "") {
    eng::ValueMap entry{{"Type", eng::Value("PSGroupSpecifier")}, {"Title", eng::Value(title)}};
    // Without a footer text the entry has no "FooterText" at all.
    if (!footer.empty()) entry["FooterText"] = eng::Value(footer);
    return entry;
}

inline eng::ValueMap toggle(const std::string& title, const std::string& key) {
    return {{"Type", eng::Value("PSToggleSwitchSpecifier")}, {"Title", eng::Value(title)}, {"Key", eng::Value(key)}};
}

// The sandbox is a protected base: tests reach its assets and user folders, outside code does not.
class SettingsFixture : public ::testing::Test, protected testing_support::FileSandbox {
protected:
    void SetUp() override {
        install();
        // Schemas and defaults go into this subfolder, so it must exist before the first write.
        std::filesystem::create_directories(assets.file("settings"));
    }
    // Runs while the sandbox still exists, so objects waiting for release do not carry over into
    // the next test.
    void TearDown() override { eng::AutoreleasePool::main().drain(); }

    // Wraps the entries, in order, in the "PreferenceSpecifiers" list.
    void writeSchema(const std::string& name, const std::vector<eng::ValueMap>& entries) {
        eng::ValueVector list;
        for (const auto& e : entries) list.emplace_back(e);
        writeAssetMap("settings/" + name + ".plist", {{"PreferenceSpecifiers", eng::Value(list)}});
    }
    // A failed ASSERT leaves only this helper; the calling test goes on, marked as failed.
    void writeAssetMap(const std::string& name, const eng::ValueMap& map) {
        ASSERT_TRUE(eng::FileUtils::getInstance().writeValueMapToFile(map, assets.file(name)));
    }
    void writeDefaults(const eng::ValueMap& map) { writeAssetMap("settings/QoSettings-defaultValues.plist", map); }
    void writeUserMap(const std::string& name, const eng::ValueMap& map) {
        ASSERT_TRUE(eng::FileUtils::getInstance().writeValueMapToFile(map, user.file(name)));
    }
    eng::ValueMap readUserMap(const std::string& name) const {
        return eng::FileUtils::getInstance().getValueMapFromFile(user.file(name));
    }
};

}  // namespace settings_test

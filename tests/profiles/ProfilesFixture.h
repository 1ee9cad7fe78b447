// A user folder and an asset tree with the two shipped profile defaults, wired
// into the engine's file utilities for one test.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "TempDir.h"
#include "engine/FileUtils.h"
#include "engine/Ref.h"

namespace profiles_test {

inline const char* const kDefaultUsers =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ProfilesAndReports>\n"
    "\t<User name=\"Player 1\" id=\"0\" currentUser=\"true\"/>\n</ProfilesAndReports>\n";
inline const char* const kDefaultReport =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ProfilesAndReports>\n</ProfilesAndReports>\n";

class ProfilesFixture : public ::testing::Test {
protected:
    void SetUp() override {
        auto& files = eng::FileUtils::getInstance();
        files.setSearchPaths({});
        files.setAssetRoot(assets.path());
        files.setWritablePath(user.path());
        writeAsset("data/users.xml", kDefaultUsers);
        writeAsset("data/reports-default.xml", kDefaultReport);
    }
    void TearDown() override { eng::AutoreleasePool::main().drain(); }

    void writeAsset(const std::string& name, const std::string& text) {
        std::filesystem::create_directories(std::filesystem::path(assets.file(name)).parent_path());
        ASSERT_TRUE(eng::FileUtils::getInstance().writeStringToFile(text, assets.file(name)));
    }
    void writeUserFile(const std::string& name, const std::string& text) {
        ASSERT_TRUE(eng::FileUtils::getInstance().writeStringToFile(text, user.file(name)));
    }
    std::string readUserFile(const std::string& name) const {
        return eng::FileUtils::getInstance().getStringFromFile(user.file(name));
    }
    bool userFileExists(const std::string& name) const { return std::filesystem::exists(user.file(name)); }
    /// Names in the user folder, sorted, so a test can see stray or backup files.
    std::vector<std::string> userFolder() const { return eng::FileUtils::getInstance().listFiles(user.path()); }

    testing_support::TempDir assets;
    testing_support::TempDir user;
};

}  // namespace profiles_test

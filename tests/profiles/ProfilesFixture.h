// A file sandbox holding the two shipped profile defaults, for one test.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FileSandbox.h"
#include "engine/Ref.h"
#include "profiles/ProfilesReports.h"
#include "profiles/QoProfilesReports.h"

namespace profiles_test {

inline const char* const kDefaultUsers =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ProfilesAndReports>\n"
    "\t<User name=\"Player 1\" id=\"0\" currentUser=\"true\"/>\n</ProfilesAndReports>\n";
inline const char* const kDefaultReport =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ProfilesAndReports>\n</ProfilesAndReports>\n";

class ProfilesFixture : public ::testing::Test, protected testing_support::FileSandbox {
protected:
    void SetUp() override {
        install();
        ASSERT_TRUE(writeAsset("data/users.xml", kDefaultUsers));
        ASSERT_TRUE(writeAsset("data/reports-default.xml", kDefaultReport));
    }
    void TearDown() override {
        // A report write still queued would land in a folder already gone.
        QoProfilesReports::waitForWrites();
        eng::AutoreleasePool::main().drain();
    }

    void writeUserFile(const std::string& name, const std::string& text) {
        ASSERT_TRUE(eng::FileUtils::getInstance().writeStringToFile(text, user.file(name)));
    }
    std::string readUserFile(const std::string& name) const {
        return eng::FileUtils::getInstance().getStringFromFile(user.file(name));
    }
    /// A store as the game makes it at start-up.
    eng::RefPtr<ProfilesReports> boot(QoProfilesReportsDelegate* delegate = nullptr) {
        eng::RefPtr<ProfilesReports> store(ProfilesReports::create(delegate));
        store->loadUsers();
        store->loadActivitiesForCurrentUser();
        return store;
    }
    /// Names in the user folder, sorted, so a test can see stray or backup files.
    std::vector<std::string> userFolder() const { return eng::FileUtils::getInstance().listFiles(user.path()); }
};

}  // namespace profiles_test

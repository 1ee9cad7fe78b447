// Needs the built asset tree (TAMSEL_ASSETS).
// The shipped default user list and report start a fresh device with the root
// user current and no results.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "TempDir.h"
#include "engine/FileUtils.h"
#include "profiles/ProfilesReports.h"

namespace {

TEST(ShippedProfilesTest, FreshDeviceStartsWithTheRootUserCurrentAndAnEmptyReport) {
    const char* root = std::getenv("TAMSEL_ASSETS");
    ASSERT_NE(root, nullptr);
    if (!std::filesystem::exists(std::string(root) + "/data/users.xml")) GTEST_SKIP() << "no shipped users file";
    testing_support::TempDir user;
    auto& files = eng::FileUtils::getInstance();
    files.setSearchPaths({});
    files.setAssetRoot(root);
    files.setWritablePath(user.path());

    eng::RefPtr<ProfilesReports> store(ProfilesReports::create(nullptr));
    EXPECT_TRUE(store->loadUsers());
    store->loadActivitiesForCurrentUser();
    EXPECT_NE(store->getRootUserName(), "Root User not found");
    EXPECT_EQ(store->getCurrentUser(), store->getRootUserName());
    EXPECT_EQ(store->getCurrentUserStringId(), "0");
    EXPECT_TRUE(std::filesystem::exists(user.file("reports0.xml")));
    EXPECT_EQ(store->getAllTimeWordCompletedForCurrentUser(), 0);
    EXPECT_TRUE(store->getActivities("SpellingWords")->getResults().empty());
    eng::AutoreleasePool::main().drain();
}

}  // namespace

// Finding the asset tree: the explicit folder, the build tree, the installed prefix.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "AssetLocator.h"

namespace {

// Checks the order in which AssetLocator picks a folder, using a set of paths in place of the
// disk, and then its real disk and program lookups. The second test needs TAMSEL_ASSETS to name a
// generated asset tree.
TEST(AssetLocatorTest, PrefersExplicitThenBuildTreeThenPrefix) {
    struct Case {
        std::string explicitDir, exeDir;
        std::set<std::string> trees;
        std::string expected;
    };
    // In the first row the explicit folder is absent from the set and still wins, losing its
    // trailing slash. In the last, an empty program folder gives nothing, although "" + "/assets"
    // is in the set.
    const Case cases[] = {
        {"/opt/assets/", "/b", {"/b/assets"}, "/opt/assets"},
        {"", "/b", {"/b/assets", "/b/../share/tamsel-crosswords/assets"}, "/b/assets"},
        {"", "/usr/bin", {"/usr/bin/../share/tamsel-crosswords/assets"}, "/usr/bin/../share/tamsel-crosswords/assets"},
        {"", "/usr/bin/", {"/usr/bin/../share/tamsel-crosswords/assets"}, "/usr/bin/../share/tamsel-crosswords/assets"},
        {"", "/nowhere", {}, ""},
        {"", "", {"/assets"}, ""},
    };
    for (const Case& c : cases) {
        const auto isTree = [&](const std::string& p) { return c.trees.count(p) > 0; };
        EXPECT_EQ(AssetLocator::locate(c.explicitDir, c.exeDir, isTree), c.expected) << c.exeDir;
    }
}

TEST(AssetLocatorTest, FindsTheGeneratedTreeAndTheRunningProgram) {
    const char* assets = std::getenv("TAMSEL_ASSETS");
    ASSERT_NE(assets, nullptr);
    EXPECT_TRUE(AssetLocator::looksLikeAssetTree(assets));
    // An existing directory is not enough to pass as an asset tree.
    EXPECT_FALSE(AssetLocator::looksLikeAssetTree("/proc/self"));
    EXPECT_FALSE(AssetLocator::executableDir().empty());
    EXPECT_EQ(AssetLocator::executableDir()[0], '/');
}

}  // namespace

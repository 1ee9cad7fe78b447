// Folder work stays inside the sharable root: "..", outside absolute paths and
// symbolic links that lead out are refused, and nothing outside is touched.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "SharedFolder.h"
#include "TempDir.h"

namespace fs = std::filesystem;

namespace {

// Each test gets a sandbox with a root and a sibling folder outside it, joined by the link
// root/escape. SharedFolder is bound to the root and asked to create or clear folders by path. The
// tests check its answer and then the disk, since a refusal must also leave no trace. The file
// keep.txt in the outside folder shows whether a deletion went through a link.
class SharedFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(_sandbox.path() + "root");
        fs::create_directories(_sandbox.path() + "outside");
        touch(_sandbox.path() + "outside/keep.txt");
        fs::create_directory_symlink(_sandbox.path() + "outside", root() + "/escape");
    }
    std::string root() const { return _sandbox.path() + "root"; }
    std::string outside() const { return _sandbox.path() + "outside"; }
    static void touch(const std::string& path) { std::ofstream(path) << "x"; }

    testing_support::TempDir _sandbox;
    // Members initialise in declaration order, so _sandbox must stay above this line. The root
    // does not exist yet here: SetUp creates it after the fixture is constructed.
    SharedFolder _folder{_sandbox.path() + "root"};
};

TEST_F(SharedFolderTest, CreatesFoldersInsideTheRoot) {
    EXPECT_TRUE(_folder.createSubFolders(root(), "export"));
    EXPECT_TRUE(fs::is_directory(root() + "/export"));
    EXPECT_TRUE(_folder.createSubFolders(root() + "/", "reports/csv"));
    EXPECT_TRUE(fs::is_directory(root() + "/reports/csv"));
    EXPECT_TRUE(_folder.createSubFolders(root(), "export"));  // already there
}

TEST_F(SharedFolderTest, RefusesToCreateOutsideOrThroughALink) {
    struct Case { std::string base, name; };
    // The second row goes down one folder and up two, so root/a/../../evil lands beside the root,
    // just as ../evil does. The last three rows depend on the link and the file made below.
    const Case cases[] = {
        {root(), "../evil"},
        {root(), "a/../../evil"},
        {root() + "/..", "evil"},
        {outside(), "evil"},
        {"/", "tmp-evil"},
        {root() + "/escape", "evil"},  // a link inside leading out
        {root(), "escape/evil"},
        {root(), ""},
        {root(), "export"},      // a link to a folder that is inside the root: still no folder of ours
        {root(), "csv"},         // a file in the folder's place
        {root(), "export/sub"},
    };
    // The link's target is inside the root, so a check of the resolved path alone would accept it.
    // The rows are refused because a link stands where the folder should be.
    fs::create_directories(root() + "/real");
    fs::create_directory_symlink(root() + "/real", root() + "/export");
    touch(root() + "/csv");
    for (const auto& c : cases) {
        EXPECT_FALSE(_folder.createSubFolders(c.base, c.name)) << c.base << " + " << c.name;
    }
    // These are the places the rows would reach if a path were followed: beside the root, through
    // the escape link, and through the export link.
    EXPECT_FALSE(fs::exists(_sandbox.path() + "evil"));
    EXPECT_FALSE(fs::exists(outside() + "/evil"));
    EXPECT_FALSE(fs::exists(root() + "/real/sub"));
}

TEST_F(SharedFolderTest, ClearsOnlyInsideAndNeverFollowsLinks) {
    fs::create_directories(root() + "/export/sub");
    touch(root() + "/export/a.csv");
    touch(root() + "/export/sub/b.html");
    fs::create_directory_symlink(outside(), root() + "/export/link-out");

    EXPECT_TRUE(_folder.clearDirectory(root() + "/export"));
    EXPECT_TRUE(fs::is_directory(root() + "/export"));
    EXPECT_TRUE(fs::is_empty(root() + "/export"));
    EXPECT_TRUE(fs::exists(outside() + "/keep.txt"));  // the link went, not its target

    // The root itself is refused in each spelling, including export/.. which resolves back to it.
    // A missing folder also counts as a failure, not as already cleared.
    const std::string refused[] = {root(), root() + "/", root() + "/escape", root() + "/export/..",
                                   outside(), root() + "/../outside", root() + "/missing"};
    for (const auto& path : refused) EXPECT_FALSE(_folder.clearDirectory(path)) << path;
    EXPECT_TRUE(fs::exists(outside() + "/keep.txt"));
    EXPECT_TRUE(fs::exists(root() + "/escape"));
}

}  // namespace

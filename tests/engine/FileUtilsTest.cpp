/*
 * Drives file lookup, writing and removal against a temporary folder holding a small asset tree.
 * Reads by bare name go through the search paths in order and then the asset root, while writes
 * use full paths into the temporary folder. FileUtils is one shared instance, so SetUp points it
 * at the tree and TearDown clears the search paths and the root for whatever test runs next.
 */
#include "engine/FileUtils.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "TempDir.h"

using namespace eng;
using testing_support::TempDir;

class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        fu.setAssetRoot(dir.path() + "assets");
        fu.createDirectory(dir.path() + "assets/qores/ipad");
        fu.createDirectory(dir.path() + "assets/base");
        fu.setSearchPaths({"qores/ipad", "base"});
    }
    void TearDown() override {
        fu.setSearchPaths({});
        fu.setAssetRoot("");
    }
    FileUtils& fu = FileUtils::getInstance();
    TempDir dir;
};

TEST_F(FileUtilsTest, SearchPathsInOrderThenRoot) {
    ASSERT_TRUE(fu.writeStringToFile("ipad", dir.path() + "assets/qores/ipad/a.txt"));
    ASSERT_TRUE(fu.writeStringToFile("base", dir.path() + "assets/base/a.txt"));
    ASSERT_TRUE(fu.writeStringToFile("root", dir.path() + "assets/r.txt"));
    EXPECT_EQ(fu.getStringFromFile("a.txt"), "ipad");
    EXPECT_EQ(fu.getStringFromFile("r.txt"), "root");
    // Neither search folder contains a base/a.txt, so this is found from the root, although base
    // is itself a search folder.
    EXPECT_EQ(fu.getStringFromFile("base/a.txt"), "base");
    EXPECT_EQ(fu.fullPathForFilename("missing.txt"), "");
    EXPECT_EQ(fu.getStringFromFile("missing.txt"), "");
    EXPECT_FALSE(fu.isFileExist("qores"));  // a folder is not a file
}

TEST_F(FileUtilsTest, CacheHoldsUntilPurged) {
    ASSERT_TRUE(fu.writeStringToFile("base", dir.path() + "assets/base/b.txt"));
    EXPECT_EQ(fu.getStringFromFile("b.txt"), "base");
    ASSERT_TRUE(fu.writeStringToFile("ipad", dir.path() + "assets/qores/ipad/b.txt"));
    // The first lookup is remembered, so the newer file stays unseen even though its folder comes
    // first. Code that adds files while running has to purge the cache to have them found.
    EXPECT_EQ(fu.getStringFromFile("b.txt"), "base");
    fu.purgeCachedEntries();
    EXPECT_EQ(fu.getStringFromFile("b.txt"), "ipad");
}

TEST_F(FileUtilsTest, AtomicWriteReplacesAndLeavesNoTemporaryFiles) {
    std::string target = dir.file("data.bin");
    ASSERT_TRUE(fu.writeDataToFile(Data{1, 2, 3}, target));
    // Shorter than the first write on purpose: a third byte left over would show that the file was
    // overwritten in place and not replaced.
    ASSERT_TRUE(fu.writeDataToFile(Data{0, 255}, target));
    EXPECT_EQ(fu.getDataFromFile(target), (Data{0, 255}));
    EXPECT_EQ(fu.listFiles(dir.path()), (std::vector<std::string>{"assets", "data.bin"}));
    EXPECT_FALSE(fu.writeStringToFile("x", dir.file("no/such/folder/f.txt")));
    // The failed write must not leave anything behind either: still just "assets" and "data.bin".
    EXPECT_EQ(fu.listFiles(dir.path()).size(), 2u);
}

TEST_F(FileUtilsTest, PlistFilesAndFolders) {
    std::string path = dir.file("settings.plist");
    ValueMap map{{"level", Value(2)}, {"name", Value("Léa")}};
    ASSERT_TRUE(fu.writeValueMapToFile(map, path));
    EXPECT_EQ(fu.getValueMapFromFile(path), map);
    EXPECT_TRUE(fu.getValueVectorFromFile(path).empty());  // root is a dict
    EXPECT_TRUE(fu.removeFile(path));
    // Removing a file that is already gone counts as success, so callers need not check first.
    EXPECT_TRUE(fu.removeFile(path));
    EXPECT_TRUE(fu.getValueMapFromFile(path).empty());

    // Creates the missing parents x and x/y too; the removal below then takes the folder with
    // everything in it.
    EXPECT_TRUE(fu.createDirectory(dir.file("x/y/z")));
    EXPECT_TRUE(fu.isDirectoryExist(dir.file("x/y")));
    EXPECT_TRUE(fu.removeDirectory(dir.file("x")));
    EXPECT_FALSE(fu.isDirectoryExist(dir.file("x")));
}

TEST_F(FileUtilsTest, WritablePathAlwaysEndsWithSeparator) {
    fu.setWritablePath("/tmp/abc");
    EXPECT_EQ(fu.getWritablePath(), "/tmp/abc/");
    fu.setWritablePath("/tmp/abc/");
    EXPECT_EQ(fu.getWritablePath(), "/tmp/abc/");
    // An empty path becomes the current folder. Adding just a separator would give "/", and file
    // names joined to it would land at the root of the file system.
    fu.setWritablePath("");
    EXPECT_EQ(fu.getWritablePath(), "./");
}

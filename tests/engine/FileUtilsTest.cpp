/*
 * Runs the file layer against real files in a temporary folder: lookup through search paths,
 * atomic writes, property lists, links, file modes and the change observer. FileUtils is one
 * shared instance, so the fixture points it at its own asset tree before each test and resets it
 * afterwards. A second fixture builds on the first and adds a user folder as the writable path,
 * plus a folder outside it whose one file must survive whatever links are planted.
 */
#include "engine/FileUtils.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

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
    // The instance outlives the test, so a root or search path left set would send lookups of
    // later tests into this test's folder.
    void TearDown() override {
        fu.setSearchPaths({});
        fu.setAssetRoot("");
    }
    FileUtils& fu = FileUtils::getInstance();
    TempDir dir;
};

// a.txt is in both search folders and the first one listed wins. The name base/a.txt is in neither
// of them, so it resolves from the asset root, which is tried last.
TEST_F(FileUtilsTest, SearchPathsInOrderThenRoot) {
    ASSERT_TRUE(fu.writeStringToFile("ipad", dir.path() + "assets/qores/ipad/a.txt"));
    ASSERT_TRUE(fu.writeStringToFile("base", dir.path() + "assets/base/a.txt"));
    ASSERT_TRUE(fu.writeStringToFile("root", dir.path() + "assets/r.txt"));
    EXPECT_EQ(fu.getStringFromFile("a.txt"), "ipad");
    EXPECT_EQ(fu.getStringFromFile("r.txt"), "root");
    EXPECT_EQ(fu.getStringFromFile("base/a.txt"), "base");
    EXPECT_EQ(fu.fullPathForFilename("missing.txt"), "");
    EXPECT_EQ(fu.getStringFromFile("missing.txt"), "");
    EXPECT_FALSE(fu.isFileExist("qores"));  // a folder is not a file
}

// The new copy in qores/ipad comes first in the search order, yet the earlier result is still
// served. Code that adds files after a lookup has to purge before it can see them.
TEST_F(FileUtilsTest, CacheHoldsUntilPurged) {
    ASSERT_TRUE(fu.writeStringToFile("base", dir.path() + "assets/base/b.txt"));
    EXPECT_EQ(fu.getStringFromFile("b.txt"), "base");
    ASSERT_TRUE(fu.writeStringToFile("ipad", dir.path() + "assets/qores/ipad/b.txt"));
    EXPECT_EQ(fu.getStringFromFile("b.txt"), "base");
    fu.purgeCachedEntries();
    EXPECT_EQ(fu.getStringFromFile("b.txt"), "ipad");
}

// The second content is shorter than the first, two bytes after three, so a write over the old
// bytes without truncation would leave a 2 behind. The folder listings catch any temporary file,
// after a good write and after a failed one.
TEST_F(FileUtilsTest, AtomicWriteReplacesAndLeavesNoTemporaryFiles) {
    std::string target = dir.file("data.bin");
    ASSERT_TRUE(fu.writeDataToFile(Data{1, 2, 3}, target));
    ASSERT_TRUE(fu.writeDataToFile(Data{0, 255}, target));
    EXPECT_EQ(fu.getDataFromFile(target), (Data{0, 255}));
    EXPECT_EQ(fu.listFiles(dir.path()), (std::vector<std::string>{"assets", "data.bin"}));
    EXPECT_FALSE(fu.writeStringToFile("x", dir.file("no/such/folder/f.txt")));
    EXPECT_EQ(fu.listFiles(dir.path()).size(), 2u);
}

TEST_F(FileUtilsTest, PlistFilesAndFolders) {
    std::string path = dir.file("settings.plist");
    ValueMap map{{"level", Value(2)}, {"name", Value("Léa")}};
    ASSERT_TRUE(fu.writeValueMapToFile(map, path));
    EXPECT_EQ(fu.getValueMapFromFile(path), map);
    EXPECT_TRUE(fu.getValueVectorFromFile(path).empty());  // root is a dict
    EXPECT_TRUE(fu.removeFile(path));
    // Removing a file that is already gone counts as success: the call promises its absence, not
    // that it did the deleting.
    EXPECT_TRUE(fu.removeFile(path));
    EXPECT_TRUE(fu.getValueMapFromFile(path).empty());

    // Missing parents are made on the way, and removal takes the whole tree, since x still holds
    // y/z.
    EXPECT_TRUE(fu.createDirectory(dir.file("x/y/z")));
    EXPECT_TRUE(fu.isDirectoryExist(dir.file("x/y")));
    EXPECT_TRUE(fu.removeDirectory(dir.file("x")));
    EXPECT_FALSE(fu.isDirectoryExist(dir.file("x")));
}

// A separator is added only when the path lacks one, so callers can append a file name directly.
TEST_F(FileUtilsTest, WritablePathAlwaysEndsWithSeparator) {
    fu.setWritablePath("/tmp/abc");
    EXPECT_EQ(fu.getWritablePath(), "/tmp/abc/");
    fu.setWritablePath("/tmp/abc/");
    EXPECT_EQ(fu.getWritablePath(), "/tmp/abc/");
    fu.setWritablePath("");
    EXPECT_EQ(fu.getWritablePath(), "./");
}

namespace fs = std::filesystem;

// Links planted in the user folder by someone else who can write there.
class PlantedLinkTest : public FileUtilsTest {
public:
    void SetUp() override {
        FileUtilsTest::SetUp();
        fs::create_directories(root);
        fs::create_directories(outside);
        std::ofstream(victim) << "precious";
        fu.setWritablePath(root);
    }
    void TearDown() override {
        fu.setWritablePath("");
        FileUtilsTest::TearDown();
    }
    // Reads with a plain stream, which follows links, so the check does not depend on the code
    // under test.
    std::string slurp(const std::string& path) {
        std::ifstream in(path);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // These are public because the plant functions reach them through a PlantedLinkTest reference,
    // which protected access from a derived test would not allow. victim is built from outside, so
    // it must be declared after it.
    std::string root = dir.file("user");
    std::string outside = dir.file("outside");
    std::string victim = outside + "/victim.txt";
};

TEST_F(PlantedLinkTest, AWriteNeverFollowsOrReplacesALink) {
    struct Case {
        const char* what;
        std::string file;  // under the user folder
        std::function<void(PlantedLinkTest&)> plant;
        bool written;
    };
    const Case cases[] = {
        {"links under every temporary name the writer used to pick", "users.xml",
         [](PlantedLinkTest& t) {
             // The links take 2000 names made of the process id and a counter. The write must
             // still succeed, through a temporary name that touches none of them.
             for (int n = 0; n < 2000; ++n)
                 fs::create_symlink(t.victim, t.root + "/users.xml.tmp-" + std::to_string(::getpid()) + "-" + std::to_string(n));
         },
         true},
        {"the target is a link", "users.xml", [](PlantedLinkTest& t) { fs::create_symlink(t.victim, t.root + "/users.xml"); },
         false},
        {"a folder on the way is a link", "sounds/victim.txt",
         [](PlantedLinkTest& t) { fs::create_directory_symlink(t.outside, t.root + "/sounds"); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from an empty user folder. remove_all deletes the links themselves and
        // not what they point to, so the victim stays in place between cases.
        fs::remove_all(root);
        fs::create_directories(root);
        c.plant(*this);
        EXPECT_EQ(fu.writeStringToFile("settings list", root + "/" + c.file), c.written);
        EXPECT_EQ(slurp(victim), "precious");
        if (c.written) {
            // symlink_status looks at the entry itself; plain status would follow a link and
            // report the regular file behind it.
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(root + "/" + c.file)));
            EXPECT_EQ(slurp(root + "/" + c.file), "settings list");
        }
    }
}

TEST_F(PlantedLinkTest, ReadsAndBackupsRefuseLinks) {
    fs::permissions(victim, fs::perms::owner_read | fs::perms::owner_write);
    fs::create_symlink(victim, root + "/users.xml");
    std::string text = "untouched";
    EXPECT_FALSE(fu.readStringFromFile(root + "/users.xml", text));
    EXPECT_EQ(text, "");
    EXPECT_FALSE(fu.copyFile(root + "/users.xml", root + "/users.xml.bad"));
    EXPECT_FALSE(fs::exists(root + "/users.xml.bad"));
    // A real file is copied with its own mode.
    std::ofstream(root + "/reports0.xml") << "<broken";
    // Group read makes the mode 0640, unlike the 0600 a new file gets, so a copy that ignored the
    // source's mode would show.
    fs::permissions(root + "/reports0.xml", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_TRUE(fu.copyFile(root + "/reports0.xml", root + "/reports0.xml.1"));
    EXPECT_EQ(fs::status(root + "/reports0.xml.1").permissions(), fs::status(root + "/reports0.xml").permissions());
}

TEST_F(PlantedLinkTest, NewFilesArePrivateAndAParentsModeIsKept) {
    // With the umask at 0 nothing is masked off, so the modes seen below are the ones FileUtils
    // asked for. It is put back before the first ASSERT, which could leave the test early.
    const mode_t before = ::umask(0);
    EXPECT_TRUE(fu.createDirectory(root + "/a/b"));
    EXPECT_TRUE(fu.writeStringToFile("1", root + "/a/b/users.xml"));
    ::umask(before);
    struct stat st;
    ASSERT_EQ(::stat((root + "/a").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    ASSERT_EQ(::stat((root + "/a/b/users.xml").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    ::chmod((root + "/a/b/users.xml").c_str(), 0640);
    // Rewriting keeps the 0640 set by hand instead of returning to 0600, although the content is
    // replaced.
    EXPECT_TRUE(fu.writeStringToFile("2", root + "/a/b/users.xml"));
    ASSERT_EQ(::stat((root + "/a/b/users.xml").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}

// The fault is set on the class and not on one object, so it must be cleared here or later tests
// could not write. The checks before that are EXPECTs, which do not end the test early.
TEST_F(FileUtilsTest, AWriteFaultFailsEveryWriteUntilCleared) {
    FileUtils::setWriteFault(ENOSPC);
    errno = 0;
    EXPECT_FALSE(fu.writeStringToFile("x", dir.file("f.txt")));
    EXPECT_EQ(errno, ENOSPC);
    FileUtils::setWriteFault(0);
    EXPECT_TRUE(fu.writeStringToFile("x", dir.file("f.txt")));
}

// A browser host flushes its storage from this observer: a change it misses is lost at reload.
TEST_F(FileUtilsTest, ChangeObserverHearsWritesAndRemovalsNotFailures) {
    // Three reports name the file: two writes and the first removal. The folder is reported once,
    // for its removal and not its creation. The observer refers to the local list, so it is taken
    // off before the list goes away; the last write is then not heard.
    std::vector<std::string> heard;
    fu.setChangeObserver([&heard](const std::string& path) { heard.push_back(path); });
    const std::string file = dir.path() + "assets/base/seen.txt", folder = dir.path() + "assets/gone";
    EXPECT_TRUE(fu.writeStringToFile("x", file));
    EXPECT_TRUE(fu.writeDataToFile({1, 2}, file));
    EXPECT_FALSE(fu.writeStringToFile("x", dir.path() + "no/such/folder/f.txt"));
    EXPECT_TRUE(fu.removeFile(file));
    EXPECT_TRUE(fu.removeFile(file));  // already gone: nothing changed
    ASSERT_TRUE(fu.createDirectory(folder));
    EXPECT_TRUE(fu.removeDirectory(folder));
    fu.setChangeObserver({});
    EXPECT_TRUE(fu.writeStringToFile("x", file));
    EXPECT_EQ(heard, (std::vector<std::string>{file, file, file, folder}));
}

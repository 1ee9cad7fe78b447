// Where the desktop keeps the user folder and the sharable root.
#include <gtest/gtest.h>

#include <filesystem>

#include "DesktopPaths.h"
#include "ScopedEnv.h"
#include "TempDir.h"
#include "engine/FileUtils.h"

namespace {

// Checks how the two folders are chosen from the environment. A TAMSEL_ variable comes first, then
// the XDG setting, then a default under HOME; for the sharable root the XDG setting is the
// documents entry of user-dirs.dirs. Folders come back ending in a slash, and an unusable
// documents entry gives an empty text.
TEST(DesktopPaths, DocumentsEntryOfUserDirs) {
    struct Case { const char* text; const char* documents; };
    // $HOME is replaced only when a slash or the closing quote follows, so $HOMEX/a is not taken
    // as a use of it.
    const Case cases[] = {
        {"XDG_DOCUMENTS_DIR=\"$HOME/Documents\"\n", "/home/kid/Documents/"},
        {"# comment\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n  XDG_DOCUMENTS_DIR=\"/data/docs\" \n", "/data/docs/"},
        {"XDG_DOCUMENTS_DIR=\"$HOME/\"\n", "/home/kid/"},
        {"XDG_DOCUMENTS_DIR=\"$HOME\"\n", "/home/kid/"},
        {"XDG_DOCUMENTS_DIR=\"Documents\"\n", ""},      // relative: invalid
        {"XDG_DOCUMENTS_DIR=$HOME/Documents\n", ""},    // unquoted: invalid
        {"XDG_DOCUMENTS_DIR=\"$HOMEX/a\"\n", ""},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(DesktopPaths::documentsDirFrom(c.text, "/home/kid"), c.documents) << c.text;
}

TEST(DesktopPaths, XdgDefaultsAndOverrides) {
    testing_support::TempDir home;
    testing_support::ScopedEnv env;
    env.set("HOME", home.path().c_str());
    // Cleared so that settings of the machine running the test cannot decide the answers.
    env.set("TAMSEL_USER_DIR", nullptr);
    env.set("TAMSEL_SHARE_DIR", nullptr);
    env.set("XDG_DATA_HOME", nullptr);
    env.set("XDG_CONFIG_HOME", nullptr);

    EXPECT_EQ(DesktopPaths::userDir(), home.path() + ".local/share/tamsel-crosswords/");
    EXPECT_EQ(DesktopPaths::sharableRoot(), home.path() + "Tamsel Crosswords/");  // no user-dirs file

    eng::FileUtils::getInstance().createDirectory(home.path() + "cfg");
    eng::FileUtils::getInstance().writeStringToFile("XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n",
                                                    home.path() + "cfg/user-dirs.dirs");
    // The file's $HOME is the HOME set above, which ends in a slash; the answer must still have a
    // single one before Dokumente.
    env.set("XDG_CONFIG_HOME", (home.path() + "cfg").c_str());
    env.set("XDG_DATA_HOME", "/xdg/data");
    EXPECT_EQ(DesktopPaths::sharableRoot(), home.path() + "Dokumente/Tamsel Crosswords/");
    EXPECT_EQ(DesktopPaths::userDir(), "/xdg/data/tamsel-crosswords/");

    env.set("XDG_DATA_HOME", "relative/data");  // not absolute: ignored
    EXPECT_EQ(DesktopPaths::userDir(), home.path() + ".local/share/tamsel-crosswords/");

    // One value without a closing slash and one with it: both answers end in exactly one.
    env.set("TAMSEL_USER_DIR", "/tmp/u");
    env.set("TAMSEL_SHARE_DIR", "/tmp/s/");
    EXPECT_EQ(DesktopPaths::userDir(), "/tmp/u/");
    EXPECT_EQ(DesktopPaths::sharableRoot(), "/tmp/s/");
    env.set("TAMSEL_SHARE_DIR", "rel/./share");  // made absolute, so every later path means the same folder
    EXPECT_EQ(DesktopPaths::sharableRoot(), DesktopPaths::withSlash(std::filesystem::current_path().string()) + "rel/share/");
}

}  // namespace

// The literal scanner and the search-path resolver on small fixtures: what
// counts as an asset name, and that lookups follow the path order and sheets.
#include <gtest/gtest.h>

#include <fstream>

#include "AssetManifest.h"
#include "TempDir.h"
#include "engine/FileUtils.h"

using asset_manifest::AssetResolver;
using asset_manifest::assetLiterals;

namespace {

// Everything before the last '/' is taken as the folder, so path must contain one.
void write(const std::string& path, const std::string& text) {
    eng::FileUtils::getInstance().createDirectory(path.substr(0, path.rfind('/')));
    std::ofstream(path) << text;
}

}  // namespace

TEST(ManifestScan, KeepsCodeNamesAndSkipsCommentsPatternsAndFragments) {
    // The src delimiter lets the fixture hold its own raw string: the inner )" does not end the
    // outer literal.
    const std::string source = R"src(
        // "commented.png" is only talk
        /* "block.png" too,
           "second-line.plist" */
        auto a = Sprite::create("cat.png");
        const char* q = "say \"quoted.png\" now";
        char c = '"'; auto b = load("qoui/qo-add.png");
        snprintf(n, 9, "case-%iletters.png", 3);
        auto suffix = name + "-m.png" + ".png";
        std::string user = "element/<name>.3gp";
        auto raw = R"(raw.fnt)";
        std::string notAsset = "cat.pngx";
        std::string spaced = " no file.png";
    )src";
    // The escaped quotes stay inside one string whose text has spaces, so quoted.png is not a name
    // by itself. The '"' character literal must not open a string, or qoui/qo-add.png would be
    // lost.
    EXPECT_EQ(assetLiterals(source),
              (std::vector<std::string>{"cat.png", "qoui/qo-add.png", "raw.fnt"}));
}

TEST(ManifestScan, AnUnclosedCommentOrStringEndsTheScan) {
    // The name found before the open comment is kept; only the rest of the text is given up.
    EXPECT_EQ(assetLiterals("f(\"a.png\"); /* open"), std::vector<std::string>{"a.png"});
    // Without a closing quote the collected text is dropped, although it ends in a known
    // extension.
    EXPECT_TRUE(assetLiterals("f(\"a.png").empty());
}

TEST(ManifestNameList, CommentsAndBlankLinesAreSkipped) {
    testing_support::TempDir dir;
    // One text covers a whole-line comment, a trailing comment, an empty line, leading blanks and
    // a tab, and a carriage return that must not stay on the name.
    write(dir.file("names.txt"), "# why\n  a.png  # trailing\n\n\tb.plist\r\n");
    EXPECT_EQ(asset_manifest::readNameList(dir.file("names.txt")), (std::vector<std::string>{"a.png", "b.plist"}));
    EXPECT_TRUE(asset_manifest::readNameList(dir.file("missing.txt")).empty());
}

TEST(ManifestResolver, FollowsThePathOrderTheRootAndSheetFrames) {
    testing_support::TempDir dir;
    write(dir.file("ui/sd/button.png"), "x");
    write(dir.file("ui/ipad/button.png"), "x");
    write(dir.file("base/element/cat.3gp"), "x");
    write(dir.file("base/version.txt"), "1");
    // Only the keys inside "frames" become names, so an empty dict is enough for a frame.
    write(dir.file("packer/sheet.plist"),
          "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>frames</key><dict>"
          "<key>spin-01.png</key><dict/></dict></dict></plist>");
    // A property list without "frames" is no sheet; its key "other" must not resolve.
    write(dir.file("packer/plain.plist"),
          "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>other</key><string>x</string></dict></plist>");

    AssetResolver sd(dir.path(), {"base", "ui/sd", "packer"});
    EXPECT_EQ(sd.fileFor("button.png"), dir.file("ui/sd/button.png"));
    EXPECT_TRUE(sd.resolves("element/cat.3gp"));
    EXPECT_TRUE(sd.resolves("base/version.txt"));  // the asset root is searched last
    EXPECT_TRUE(sd.resolves("spin-01.png"));
    // A frame has no file of its own, so it resolves while its path stays empty.
    EXPECT_EQ(sd.fileFor("spin-01.png"), "");
    EXPECT_FALSE(sd.resolves("other"));
    EXPECT_FALSE(sd.resolves("missing.png"));

    // This constructor points the shared file utilities at new paths, so sd must not be asked for
    // files after it. ui/ipadhd was never written and packer is not listed, which leaves neither
    // the button nor the frame to find.
    AssetResolver hd(dir.path(), {"base", "ui/ipadhd"});
    EXPECT_FALSE(hd.resolves("button.png"));
    EXPECT_FALSE(hd.resolves("spin-01.png"));
}

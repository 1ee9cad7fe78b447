// The include-graph checker: how a README's "May use:" sentence reads, what a
// small tree with upward includes reports, and the real tree against its READMEs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "IncludeGraph.h"
#include "TempDir.h"

using include_graph::Violation;

namespace {

// Makes the parent folders first, because an ofstream does not create directories. The stream is a
// temporary, so the file is closed and complete before the next statement runs.
void write(const std::string& root, const std::string& file, const std::string& text) {
    const std::filesystem::path path = std::filesystem::path(root) / file;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

std::string describe(const std::vector<Violation>& violations) {
    std::string text;
    for (const auto& v : violations) text += v.file + ":" + std::to_string(v.line) + ": " + v.include + ": " + v.reason + "\n";
    return text;
}

}  // namespace

TEST(IncludeGraph, MayUseReadsFoldersFromTheFirstSentenceOnly) {
    // mayUse answers only with names from this set, which is why `nowhere/` and SDL give an empty
    // result below.
    const std::set<std::string> folders{"engine", "platform", "model", "play"};
    struct Case {
        const char* readme;
        // The second case starts after an introduction and wraps over a line break. There
        // `engine/Value.h` counts as engine and `Classes/platform` as platform.
        std::set<std::string> expected;
    } cases[] = {
        {"May use: `platform/`, `model/`.", {"platform", "model"}},
        {"Intro.\n\nMay use: the engine core (`engine/Value.h`), `Classes/platform`\nand tinyxml2.", {"engine", "platform"}},
        {"May use: `platform/`. Must not use: `play/` or the engine.", {"platform"}},
        {"May use: `nowhere/`, SDL.", {}},
        {"No table here; `play/` is only mentioned.", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(include_graph::mayUse(c.readme, folders), c.expected) << c.readme;
}

TEST(IncludeGraph, UpwardIncludesOfSourcesAndTestsAreReported) {
    testing_support::TempDir tree;
    const std::string root = tree.path();
    write(root, "engine/README.md", "May use: the standard library.\n");
    write(root, "engine/include/engine/Ref.h", "");
    write(root, "Classes/low/README.md", "May use: the engine core.\n");
    write(root, "Classes/high/README.md", "May use: `low/` and the engine.\n");
    // The last row names Classes/lost, which no write below creates, so the table itself yields
    // the first violation.
    write(root, "tests/README.md",
          "| test folder | mirrors |\n|---|---|\n| `tests/low/` | `Classes/low/` |\n| `tests/high/` | `Classes/high/` |\n"
          "| `tests/lost/` | `Classes/lost/` |\n");
    // L2.h exists nowhere in this tree, yet it must not be reported.
    write(root, "Classes/low/L.h", "#include \"engine/Ref.h\"\n#include \"L2.h\"\n");
    write(root, "Classes/low/L.cpp", "#include \"low/L.h\"\n\n#include \"high/H.h\"\n");
    // The relative spelling reaches Classes/high just as "high/H.h" does, so it has to be reported
    // too.
    write(root, "Classes/low/deep/D.cpp", "#include \"../../high/H.h\"\n");
    // Nothing here is reported: the folder's own header, the permitted low/ and an angle-bracket
    // include.
    write(root, "Classes/high/H.cpp", "#include \"high/H.h\"\n#include \"low/L.h\"\n#include <high/angled.h>\n");
    // tests/low is held to the README of Classes/low through the table, so only its second line is
    // a violation.
    write(root, "tests/low/LTest.cpp", "#include \"low/L.h\"\n#include \"high/H.h\"\n#include \"Fixture.h\"\n");
    write(root, "tests/high/HTest.cpp", "#include \"high/H.h\"\n#include \"low/L.h\"\n");
    // This file lies directly in tests/, under no row of the table, and is expected to pass.
    write(root, "tests/Shared.h", "#include \"high/H.h\"\n");

    const std::vector<Violation> found = include_graph::check(root);
    // A fatal check, since the lines below index found[0] to found[3].
    ASSERT_EQ(found.size(), 4u) << describe(found);
    EXPECT_EQ(found[0].file, "tests/README.md");
    EXPECT_EQ(found[0].include, "Classes/lost");
    EXPECT_EQ(found[1].file, "Classes/low/L.cpp");
    EXPECT_EQ(found[1].line, 3);
    EXPECT_EQ(found[1].include, "high/H.h");
    EXPECT_EQ(found[2].file, "Classes/low/deep/D.cpp");
    EXPECT_EQ(found[3].file, "tests/low/LTest.cpp");
    EXPECT_EQ(found[3].line, 2);
}

TEST(IncludeGraph, TheSourceTreeKeepsToItsReadmes) {
    const std::vector<Violation> found = include_graph::check(TAMSEL_SOURCE_ROOT);
    EXPECT_TRUE(found.empty()) << describe(found);
}

// The include-graph checker: how a README's sentences read, a small tree with
// a library list where every way round the table is planted once, and the
// real tree against its READMEs and its build's libraries.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "IncludeGraph.h"
#include "TempDir.h"

using include_graph::Names;
using include_graph::Violation;

namespace {

namespace fs = std::filesystem;

void write(const std::string& root, const std::string& file, const std::string& text) {
    const fs::path path = fs::path(root) / file;
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

std::string describe(const std::vector<Violation>& violations) {
    std::string text;
    for (const auto& v : violations) text += v.file + ":" + std::to_string(v.line) + ": " + v.include + ": " + v.reason + "\n";
    return text;
}

// A tree and the list of its libraries, published the way the build does: links to headers (or
// to a whole folder) under build/include/LIBRARY/.
class Tree {
public:
    std::string root() const { return _dir.path(); }
    std::string list() const { return _dir.path() + "build/include/libraries.txt"; }

    void file(const std::string& path, const std::string& text) { write(root(), path, text); }
    void library(const std::string& name, const std::vector<std::string>& sources) {
        std::string& lines = _sources[name];
        for (const std::string& s : sources) lines += "source " + root() + s + "\n";
        fs::create_directories(publishRoot(name));
        save();
    }
    // spelled under the library's folder links to path (a file or a folder).
    void publish(const std::string& name, const std::string& spelled, const std::string& path) {
        const fs::path link = fs::path(publishRoot(name)) / spelled;
        fs::create_directories(link.parent_path());
        fs::create_symlink(fs::path(root()) / path, link);
    }

private:
    std::string publishRoot(const std::string& name) const { return root() + "build/include/" + name; }
    void save() const {
        std::string text;
        for (const auto& [name, sources] : _sources) text += "library " + name + "\nroot " + publishRoot(name) + "\n" + sources;
        write(root(), "build/include/libraries.txt", text);
    }

    testing_support::TempDir _dir;
    std::map<std::string, std::string> _sources;
};

}  // namespace

TEST(IncludeGraph, ASentenceNamesFoldersLibrariesTheEngineAndOutsideLibraries) {
    struct Case {
        const char* readme;
        const char* lead;
        Names expected;
    } cases[] = {
        {"May use: `platform/`, `Classes/model`.", "May use:", {{"platform", "model"}, {}, {}}},
        {"Intro.\n\nMay use: the engine core (`engine/Value.h`), `Classes/platform`\nand tinyxml2.", "May use:",
         {{"platform"}, {"engine_core"}, {}}},
        {"May use: the engine's scene graph, `host/common/`. Must not use: `play/`, SDL or FFmpeg.", "May use:",
         {{"host/common"}, {"engine"}, {}}},
        {"May use: `platform/`. Must not use: `play/`, SDL or FFmpeg.", "Must not use:", {{"play"}, {}, {"SDL", "FFmpeg"}}},
        {"May use: the engine core. `tamsel_x_scene` may also use: the engine, `tamsel_toolkit`.", "`tamsel_x_scene` may also use:",
         {{}, {"engine", "tamsel_toolkit"}, {}}},
        {"No table here; `play/` is only mentioned.", "May use:", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(include_graph::namesAfter(c.readme, c.lead), c.expected) << c.readme;
}

// Each hole an include could once slip through, planted once, beside includes that are fine.
TEST(IncludeGraph, EveryWayRoundTheTableIsCaught) {
    Tree t;
    t.file("engine/README.md", "May use: the standard library. `engine` may also use: the engine core.\n");
    t.file("engine/include/engine/Ref.h", "");
    t.file("engine/include/engine/Node.h", "#include \"engine/Ref.h\"\n");
    t.file("engine/src/Ref.cpp", "#include \"engine/Ref.h\"\n");
    t.file("engine/src/Node.cpp", "#include \"engine/Node.h\"\n#include \"Private.h\"\n");
    t.file("engine/src/Private.h", "");
    t.library("engine_core", {"engine/src/Ref.cpp"});
    t.publish("engine_core", "engine/Ref.h", "engine/include/engine/Ref.h");
    t.library("engine", {"engine/src/Node.cpp"});
    t.publish("engine", "engine", "engine/include/engine");

    // low: core only; split: a store and its screens in one folder; high above both; a host.
    t.file("Classes/low/README.md", "May use: the engine core. Must not use: SDL, `high/`.\n");
    t.file("Classes/split/README.md",
           "May use: the engine core, `low/`. `tamsel_split_scene` may also use: the engine.\n");
    t.file("Classes/high/README.md", "May use: `low/`, `split/` and the engine.\n");
    t.file("Classes/core/README.md", "May use: the engine core, `split/`.\n");
    t.file("host/h/README.md", "May use: the engine, `Classes/high`.\n");
    t.file("Classes/low/L.h", "#include \"engine/Ref.h\"\n");
    t.file("Classes/low/L.cpp",
           "#include \"low/L.h\"\n"
           "#include \"engine/Node.h\"\n"      // 2: the core is not the engine
           "#include <high/H.h>\n"             // 3: angled
           "#include <SDL.h>\n"                // 4: an outside library its README forbids
           "#include \"HostThing.h\"\n"        // 5: a host's bare name
           "#include \"../high/H.h\"\n");      // 6: out of its folder
    t.file("Classes/split/Store.h", "");
    t.file("Classes/split/Store.cpp", "#include \"split/Store.h\"\n#include \"split/Screen.h\"\n#include \"Screen.h\"\n");
    t.file("Classes/split/Screen.h", "#include \"engine/Node.h\"\n#include \"Store.h\"\n");
    t.file("Classes/split/Screen.cpp", "#include \"split/Screen.h\"\n");
    t.file("Classes/core/C.cpp", "#include \"split/Store.h\"\n#include \"split/Screen.h\"\n");
    t.file("Classes/high/H.h", "#include \"split/Screen.h\"\n#include \"low/L.h\"\n");
    t.file("Classes/high/H.cpp", "#include \"high/H.h\"\n");
    t.file("host/h/HostThing.h", "#include \"high/H.h\"\n");
    t.file("host/h/HostThing.cpp", "#include \"HostThing.h\"\n");
    t.library("tamsel_low", {"Classes/low/L.cpp"});
    t.publish("tamsel_low", "low/L.h", "Classes/low/L.h");
    t.library("tamsel_split", {"Classes/split/Store.cpp"});
    t.publish("tamsel_split", "split/Store.h", "Classes/split/Store.h");
    t.library("tamsel_split_scene", {"Classes/split/Screen.cpp"});
    t.publish("tamsel_split_scene", "split/Screen.h", "Classes/split/Screen.h");
    t.library("tamsel_core", {"Classes/core/C.cpp"});
    t.library("tamsel_high", {"Classes/high/H.cpp"});
    t.publish("tamsel_high", "high/H.h", "Classes/high/H.h");
    t.library("tamsel_h", {"host/h/HostThing.cpp"});
    t.publish("tamsel_h", "HostThing.h", "host/h/HostThing.h");

    // Two areas that allow each other and include each other round a cycle.
    t.file("Classes/a/README.md", "May use: `b/`.\n");
    t.file("Classes/b/README.md", "May use: `a/`.\n");
    t.file("Classes/a/A.cpp", "#include \"b/B.h\"\n");
    t.file("Classes/b/B.h", "#include \"a/A.h\"\n");
    t.file("Classes/a/A.h", "");
    t.library("tamsel_a", {"Classes/a/A.cpp"});
    t.publish("tamsel_a", "a/A.h", "Classes/a/A.h");
    t.library("tamsel_b", {});
    t.publish("tamsel_b", "b/B.h", "Classes/b/B.h");

    t.file("Classes/odd/README.md", "May use: `low/`. Must not use: `low/`.\n");
    t.file("tests/README.md",
           "| test folder | mirrors |\n|---|---|\n| `tests/low/` | `Classes/low/` |\n| `tests/high/` | `Classes/high/` |\n"
           "| `tests/lost/` | `Classes/lost/` |\n");
    t.file("tests/low/Helper.h", "#include \"low/L.h\"\n");
    t.file("tests/low/LTest.cpp",
           "#include \"low/L.h\"\n#include \"Helper.h\"\n#include \"Shared.h\"\n#include <SDL_image.h>\n"
           "#include \"HostThing.h\"\n"    // 5: a test's bare host name
           "#include \"high/H.h\"\n");
    t.file("tests/high/HTest.cpp", "#include \"high/H.h\"\n#include \"low/Helper.h\"\n#include \"split/Screen.h\"\n");
    t.file("tests/Shared.h", "#include \"high/H.h\"\n");

    const std::vector<Violation> found = include_graph::check(t.root(), t.list());
    struct Expected {
        const char* file;
        int line;
        const char* reason;  // a word of it
    } expected[] = {
        {"Classes/odd/README.md", 0, "both"},
        {"tests/README.md", 0, "mirrors"},
        {"Classes/core/C.cpp", 2, "May use"},     // the screens need the engine, which core may not use
        {"Classes/low/L.cpp", 2, "May use"},      // the engine's scene graph, in a core-only area
        {"Classes/low/L.cpp", 3, "Must not"},     // <high/H.h>
        {"Classes/low/L.cpp", 4, "SDL"},
        {"Classes/low/L.cpp", 5, "May use"},
        {"Classes/low/L.cpp", 6, "out of its folder"},
        {"Classes/split/Store.cpp", 2, "May use"},  // the store into its own folder's screens
        {"Classes/split/Store.cpp", 3, "May use"},  // the same, as a bare neighbour
        {"tests/low/LTest.cpp", 5, "May use"},
        {"tests/low/LTest.cpp", 6, "May use"},
        {"Classes/a/A.cpp", 1, "cycle"},           // allowed both ways, still a cycle
        {"Classes/split/Store.cpp", 2, "cycle"},
        {"host/h/HostThing.h", 1, "cycle"},        // low -> h -> high -> low
    };
    ASSERT_EQ(found.size(), std::size(expected)) << describe(found);
    for (std::size_t i = 0; i < found.size(); ++i) {
        EXPECT_EQ(found[i].file, expected[i].file) << describe(found);
        EXPECT_EQ(found[i].line, expected[i].line) << found[i].file;
        EXPECT_NE(found[i].reason.find(expected[i].reason), std::string::npos) << found[i].reason;
    }
}

TEST(IncludeGraph, TheSourceTreeKeepsToItsReadmes) {
    const std::vector<Violation> found = include_graph::check(TAMSEL_SOURCE_ROOT, TAMSEL_LIBRARY_LIST);
    EXPECT_TRUE(found.empty()) << describe(found);
}

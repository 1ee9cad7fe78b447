// The include-graph check: READMEs read into a table of areas, then every
// quoted include of every source file held against its area's row.
#include "IncludeGraph.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace fs = std::filesystem;

namespace include_graph {

namespace {

// A file that cannot be opened yields an empty string, which the callers treat as a file with
// nothing to report.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The generic form uses forward slashes on every platform, so these paths can serve as map keys
// and be compared with the folders written in the READMEs.
std::string relativeTo(const fs::path& path, const fs::path& root) {
    return fs::relative(path, root).generic_string();
}

// One row of the table: the area folder, its own include folders and what it may use.
struct Area {
    // Holds names as they are spelled at the start of an include, not paths; a file may use the
    // names in either set.
    std::set<std::string> own;
    std::set<std::string> allowed;
};

class Table {
public:
    explicit Table(const fs::path& root) : _root(root), _folders(includeFolders(root.string())) {
        // The order matters: mayUse keeps just the names already in _names, and readMirrors copies
        // areas that readAreas must have stored.
        for (const auto& [name, _] : _folders) _names.insert(name);
        readAreas();
        readMirrors();
    }

    // Faults in the tables themselves, gathered during construction; check() starts its result
    // with them.
    std::vector<Violation> problems;

    // The area a source file follows, or null for files outside every area.
    const Area* areaOf(const std::string& file) const {
        // Test folders are tried first, deepest first. A file elsewhere follows its nearest
        // ancestor with an area: for Classes/model/x/A.cpp the tries are Classes/model/x,
        // Classes/model, then Classes. The path must be relative, since the climb ends when the
        // parent becomes empty.
        std::string dir = fs::path(file).parent_path().generic_string();
        for (const std::string& testDir : _testDirs)
            if (within(dir, testDir)) return &_testAreas.at(testDir);
        // A test folder with no row in the table follows no area, so its includes are not checked.
        if (within(dir, "tests")) return nullptr;
        for (; !dir.empty(); dir = fs::path(dir).parent_path().generic_string())
            if (const Area* area = find(dir)) return area;
        return nullptr;
    }

    bool isIncludeFolder(const std::string& name) const { return _names.count(name) > 0; }

private:
    static bool within(const std::string& dir, const std::string& folder) {
        // The added slash stops tests/model from also claiming tests/modelling.
        return dir == folder || dir.rfind(folder + "/", 0) == 0;
    }

    const Area* find(const std::string& dir) const {
        auto it = _areas.find(dir);
        return it == _areas.end() ? nullptr : &it->second;
    }

    void readAreas() {
        for (const char* top : {"Classes", "engine", "host", "tools", "bench"}) {
            if (!fs::is_directory(_root / top)) continue;
            for (const auto& entry : fs::recursive_directory_iterator(_root / top)) {
                if (!entry.is_regular_file() || entry.path().filename() != "README.md") continue;
                const std::string text = readFile(entry.path());
                // A README without the phrase creates no area, so files beneath it follow an area
                // further up, if there is one.
                if (text.find("May use:") == std::string::npos) continue;
                const std::string dir = relativeTo(entry.path().parent_path(), _root);
                Area area;
                area.allowed = mayUse(text, _names);
                // The engine area can own several names, one for each folder under engine/include;
                // a folder directly under Classes owns its own name.
                for (const auto& [name, owner] : _folders)
                    if (owner == dir) area.own.insert(name);
                _areas[dir] = area;
            }
        }
    }

    // tests/README.md: table rows "| `tests/x/` | `area/` | extra folders |".
    void readMirrors() {
        const fs::path readme = _root / "tests" / "README.md";
        if (!fs::exists(readme)) return;
        // Captures the test folder, the area and the raw third cell, dropping a trailing slash
        // from the first two so that they match the stored paths. Heading and divider rows do not
        // match and are skipped.
        static const std::regex row(R"(^\|\s*`(tests/[^`]*?)/?`\s*\|\s*`([^`]*?)/?`\s*\|([^|]*))");
        std::istringstream lines(readFile(readme));
        std::string line;
        while (std::getline(lines, line)) {
            std::smatch m;
            if (!std::regex_search(line, m, row)) continue;
            // The area must be named exactly; unlike areaOf, this lookup does not climb to a
            // parent.
            const Area* mirrored = find(m[2]);
            if (!mirrored) {
                problems.push_back({"tests/README.md", 0, m[2], "mirrors a folder whose README has no \"May use:\""});
                continue;
            }
            // Works on a copy, so the extra folders granted to the tests do not widen the area
            // they mirror.
            Area area = *mirrored;
            // Wrapping the cell as a sentence lets mayUse parse it by the same rules as a README.
            for (const std::string& extra : mayUse("May use: " + m[3].str() + ".", _names)) area.allowed.insert(extra);
            _testAreas[m[1]] = area;
            _testDirs.push_back(m[1]);
        }
        // The deepest test folder wins.
        std::sort(_testDirs.begin(), _testDirs.end(),
                  [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
    }

    fs::path _root;
    std::map<std::string, std::string> _folders;
    std::set<std::string> _names;
    std::map<std::string, Area> _areas;
    std::map<std::string, Area> _testAreas;
    std::vector<std::string> _testDirs;
};

}  // namespace

std::map<std::string, std::string> includeFolders(const std::string& root) {
    std::map<std::string, std::string> folders;
    const fs::path base(root);
    // An empty owner means that each folder owns itself, so Classes/model is stored as model with
    // owner Classes/model. Folders under engine/include all belong to engine. The engine is read
    // second, so it wins if both hold the same name.
    for (const auto& [parent, owner] : {std::pair<fs::path, std::string>{base / "Classes", ""},
                                        std::pair<fs::path, std::string>{base / "engine" / "include", "engine"}}) {
        if (!fs::is_directory(parent)) continue;
        for (const auto& entry : fs::directory_iterator(parent)) {
            if (!entry.is_directory()) continue;
            const std::string name = entry.path().filename().string();
            folders[name] = owner.empty() ? "Classes/" + name : owner;
        }
    }
    return folders;
}

std::set<std::string> mayUse(const std::string& readmeText, const std::set<std::string>& folders) {
    std::set<std::string> used;
    const size_t start = readmeText.find("May use:");
    if (start == std::string::npos) return used;
    // The sentence ends at a full stop followed by a space or a line end.
    size_t end = start;
    // A dot inside a name such as README.md is passed over, because a letter follows it. If no
    // full stop qualifies, the sentence runs to the end of the text.
    while ((end = readmeText.find('.', end + 1)) != std::string::npos)
        if (end + 1 >= readmeText.size() || readmeText[end + 1] == ' ' || readmeText[end + 1] == '\n') break;
    std::string sentence = readmeText.substr(start, end == std::string::npos ? std::string::npos : end - start);
    // Joins wrapped lines, so that "the engine" is still found when a line break falls between the
    // two words.
    std::replace(sentence.begin(), sentence.end(), '\n', ' ');

    static const std::regex quoted("`(?:Classes/)?([A-Za-z_]+)/?`");
    // Quoted names that are not include folders are dropped, so the sentence may mention other
    // things in backticks.
    for (std::sregex_iterator it(sentence.begin(), sentence.end(), quoted), last; it != last; ++it)
        if (folders.count((*it)[1])) used.insert((*it)[1]);
    if (sentence.find("the engine") != std::string::npos && folders.count("engine")) used.insert("engine");
    return used;
}

std::vector<Violation> check(const std::string& root) {
    const fs::path base = fs::path(root);
    Table table(base);
    // Table problems come first in the result, followed by violations in order of file and line.
    std::vector<Violation> found = table.problems;
    // Matches the quoted form alone, so system headers in angle brackets are not checked.
    static const std::regex include(R"(^\s*#\s*include\s*"([^"]+)\")");

    std::vector<std::string> files;
    for (const char* top : {"Classes", "engine", "host", "tools", "bench", "tests"}) {
        if (!fs::is_directory(base / top)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(base / top)) {
            const std::string ext = entry.path().extension().string();
            if (entry.is_regular_file() && (ext == ".h" || ext == ".cpp")) files.push_back(relativeTo(entry.path(), base));
        }
    }
    // Directory iteration has no fixed order; sorting keeps the report the same from run to run.
    std::sort(files.begin(), files.end());

    for (const std::string& file : files) {
        const Area* area = table.areaOf(file);
        if (!area) continue;
        std::istringstream lines(readFile(base / file));
        std::string line;
        for (int number = 1; std::getline(lines, line); ++number) {
            std::smatch m;
            if (!std::regex_search(line, m, include)) continue;
            const std::string spelled = m[1];
            // Tested before the folder lookup, so even a path that climbs out and lands in an
            // allowed folder is reported, and just once.
            if (spelled.rfind("../", 0) == 0) {
                found.push_back({file, number, spelled, "reaches out of its folder; include by folder name"});
                continue;
            }
            const size_t slash = spelled.find('/');
            if (slash == std::string::npos) continue;  // a neighbour in the same folder
            const std::string folder = spelled.substr(0, slash);
            // For engine/ui/CheckBox.h the folder is engine. A first part that is no include
            // folder, such as a subfolder or another library, passes unchecked; a known one must
            // be in the area's own or allowed names.
            if (!table.isIncludeFolder(folder) || area->own.count(folder) || area->allowed.count(folder)) continue;
            found.push_back({file, number, spelled, "\"" + folder + "/\" is not in the \"May use:\" line of its README"});
        }
    }
    return found;
}

}  // namespace include_graph

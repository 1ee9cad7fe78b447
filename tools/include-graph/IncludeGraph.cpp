// The include-graph check: the build's libraries and the READMEs read into a
// table of areas, then every include of every source file resolved to a file
// and held against the row of the area that includes it.
#include "IncludeGraph.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <sstream>

namespace fs = std::filesystem;

namespace include_graph {

namespace {

const char* const kTops[] = {"Classes", "engine", "host", "tools", "bench", "tests"};

// A file that cannot be opened yields an empty string, which the callers treat as a file with
// nothing to report.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool within(const std::string& path, const std::string& folder) {
    return path == folder || path.rfind(folder + "/", 0) == 0;
}

std::string parentOf(const std::string& path) { return fs::path(path).parent_path().generic_string(); }

// The sentence of text that starts at lead, on one line; "" when there is none.
std::string sentenceAfter(const std::string& text, const std::string& lead) {
    const size_t start = text.find(lead);
    if (start == std::string::npos) return "";
    size_t end = start + lead.size() - 1;
    while ((end = text.find('.', end + 1)) != std::string::npos)
        if (end + 1 >= text.size() || text[end + 1] == ' ' || text[end + 1] == '\n') break;
    std::string sentence = text.substr(start + lead.size(), end == std::string::npos ? std::string::npos : end - start - lead.size());
    std::replace(sentence.begin(), sentence.end(), '\n', ' ');
    return sentence;
}

// An area: a library, or a folder whose files are in no library ("dir:Classes/x").
using Area = std::string;

struct Row {
    std::set<Area> own;
    std::set<Area> allowed;
    std::set<Area> byFolder;  // those of allowed granted by naming their folder
    std::set<Area> extra;     // what its own "may also use:" sentence adds to its folder's line
    std::set<Area> forbidden;
    std::set<std::string> outside;  // SDL, FFmpeg
};

class Table {
public:
    Table(const fs::path& root, const std::string& libraryList) : _root(root) {
        readLibraries(libraryList);
        readReadmes();
        for (const auto& [library, _] : _roots) _libraryFolder[library] = folderOf(library);
        for (auto& [dir, readme] : _readmes) resolveRows(dir, readme);
        settleFolderGrants();
        readMirrors();
    }

    // Faults in the tables themselves, gathered during construction; check() starts its result
    // with them.
    std::vector<Violation> problems;

    // The row a source file follows, or null for files outside every area.
    const Row* rowOf(const std::string& file) const {
        const std::string dir = parentOf(file);
        for (const std::string& testDir : _testDirs)
            if (within(dir, testDir)) return &_testRows.at(testDir);
        if (within(dir, "tests")) return nullptr;
        auto it = _rows.find(areaOf(file));
        return it == _rows.end() ? nullptr : &it->second;
    }

    // The areas that own a file: its library, the folder of a file in none, or for a test
    // helper the areas of the folder its test folder mirrors; empty for the shared helpers.
    std::set<Area> ownersOf(const std::string& file) const {
        if (within(file, "tests")) {
            for (const std::string& testDir : _testDirs)
                if (within(parentOf(file), testDir)) return _testRows.at(testDir).own;
            return {};
        }
        const Area area = areaOf(file);
        if (area.empty()) return {};
        return {area};
    }

    // The file an include names, relative to the root; "" when it is outside the tree.
    std::string resolve(const std::string& file, const std::string& spelled, bool quoted) const {
        if (quoted) {
            const fs::path beside = _root / parentOf(file) / spelled;
            if (fs::is_regular_file(beside)) return relative(beside);
        }
        auto it = _published.find(spelled);
        if (it != _published.end()) return it->second;
        if (within(file, "tests") && fs::is_regular_file(_root / "tests" / spelled)) return "tests/" + spelled;
        return "";
    }

    static std::string nameOf(const Area& area) { return area.rfind("dir:", 0) == 0 ? area.substr(4) : area; }

private:
    Area areaOf(const std::string& file) const {
        auto owned = _ownerOfFile.find(file);
        if (owned != _ownerOfFile.end()) return owned->second;
        // A private header belongs to the library of its source, else of its neighbours.
        owned = _ownerOfFile.find((fs::path(file).replace_extension(".cpp")).generic_string());
        if (owned != _ownerOfFile.end()) return owned->second;
        for (const auto& [path, library] : _ownerOfFile)
            if (parentOf(path) == parentOf(file)) return library;
        for (std::string dir = parentOf(file); !dir.empty(); dir = parentOf(dir))
            if (_readmes.count(dir)) return "dir:" + dir;
        return "";
    }

    // The nearest README folder above a library's first source (or header).
    std::string folderOf(const std::string& library) const {
        std::string file;
        for (const auto& [path, owner] : _ownerOfFile)
            if (owner == library && (file.empty() || path < file)) file = path;
        for (std::string dir = parentOf(file); !dir.empty(); dir = parentOf(dir))
            if (_readmes.count(dir)) return dir;
        return "";
    }

    std::string relative(const fs::path& path) const {
        return fs::relative(fs::weakly_canonical(path), fs::weakly_canonical(_root)).generic_string();
    }

    void readLibraries(const std::string& libraryList) {
        if (libraryList.empty() || !fs::exists(libraryList)) return;
        std::istringstream lines(readFile(libraryList));
        std::string line, library;
        std::map<std::string, std::set<std::string>> sources;
        while (std::getline(lines, line)) {
            const size_t space = line.find(' ');
            if (space == std::string::npos) continue;
            const std::string key = line.substr(0, space), value = line.substr(space + 1);
            if (key == "library") library = value;
            else if (key == "root") _roots[library] = value;
            else if (key == "source") sources[library].insert(relative(value));
        }
        // A header published by several libraries (the engine's core headers are the engine's
        // too) belongs to the one that publishes the fewest.
        std::map<std::string, std::size_t> counts;
        std::map<std::string, std::vector<std::string>> publishers;
        for (const auto& [name, folder] : _roots) {
            if (!fs::is_directory(folder)) continue;
            for (auto it = fs::recursive_directory_iterator(folder, fs::directory_options::follow_directory_symlink);
                 it != fs::recursive_directory_iterator(); ++it) {
                if (!it->is_regular_file()) continue;
                const std::string target = relative(it->path());
                _published[it->path().lexically_relative(folder).generic_string()] = target;
                publishers[target].push_back(name);
                ++counts[name];
            }
        }
        for (const auto& [target, names] : publishers)
            _ownerOfFile[target] = *std::min_element(names.begin(), names.end(), [&](const auto& a, const auto& b) {
                return counts[a] < counts[b];
            });
        for (const auto& [name, files] : sources)
            for (const std::string& file : files) _ownerOfFile[file] = name;
    }

    void readReadmes() {
        for (const char* top : kTops) {
            if (std::string(top) == "tests" || !fs::is_directory(_root / top)) continue;
            for (const auto& entry : fs::recursive_directory_iterator(_root / top)) {
                if (!entry.is_regular_file() || entry.path().filename() != "README.md") continue;
                const std::string text = readFile(entry.path());
                if (text.find("May use:") != std::string::npos) _readmes[relative(entry.path().parent_path())] = text;
            }
        }
    }

    // The libraries of a README folder (the folder itself when none); with scoped false, only
    // those without a "may also use:" sentence of their own.
    std::set<Area> areasOfFolder(const std::string& dir, bool scoped = true) const {
        std::set<Area> areas;
        const std::string& text = _readmes.at(dir);
        for (const auto& [library, folder] : _libraryFolder)
            if (folder == dir && (scoped || text.find("`" + library + "` may also use:") == std::string::npos))
                areas.insert(library);
        if (areas.empty()) areas.insert("dir:" + dir);
        return areas;
    }

    // The areas names grant: into byFolder those of a named folder (every library there that
    // the namer can use whole, settled later), into named the libraries named outright.
    void areasNamed(const Names& names, std::set<Area>& named, std::set<Area>& byFolder, bool withCore = true) const {
        for (std::string folder : names.folders) {
            if (!_readmes.count(folder)) folder = "Classes/" + folder;
            if (_readmes.count(folder))
                for (const Area& a : areasOfFolder(folder)) byFolder.insert(a);
        }
        for (const std::string& library : names.libraries) {
            if (_roots.count(library)) named.insert(library);
            else if (library == "engine" && _readmes.count("engine")) named.insert("dir:engine");
        }
        if (withCore && names.libraries.count("engine") && _roots.count("engine_core")) named.insert("engine_core");
    }

    std::set<Area> areasNamed(const Names& names, bool withCore = true) const {
        std::set<Area> all, byFolder;
        areasNamed(names, all, byFolder, withCore);
        all.insert(byFolder.begin(), byFolder.end());
        return all;
    }

    // Naming a folder grants its libraries, those with a sentence of their own only when the namer
    // may use what that sentence adds: a core-only area that names profiles/ gets the store, not
    // the screens that need the scene graph. A library's grants are settled before those of the
    // areas that name its folder.
    void settleFolderGrants() {
        std::set<Area> settled, visiting;
        std::function<void(const Area&)> settle = [&](const Area& area) {
            if (settled.count(area) || visiting.count(area)) return;
            visiting.insert(area);
            Row& row = _rows.at(area);
            for (const Area& granted : row.byFolder)
                if (_rows.count(granted)) settle(granted);
            for (auto it = row.byFolder.begin(); it != row.byFolder.end();) {
                const std::set<Area>& needs = _rows.count(*it) ? _rows.at(*it).extra : std::set<Area>{};
                const bool covered = std::all_of(needs.begin(), needs.end(), [&](const Area& a) {
                    return row.allowed.count(a) || row.own.count(a) || a == *it;
                });
                if (covered) {
                    ++it;
                } else {
                    row.allowed.erase(*it);
                    it = row.byFolder.erase(it);
                }
            }
            visiting.erase(area);
            settled.insert(area);
        };
        for (const auto& [area, _] : _rows) settle(area);
    }

    void resolveRows(const std::string& dir, const std::string& text) {
        const Names may = namesAfter(text, "May use:"), mustNot = namesAfter(text, "Must not use:");
        Row base;
        areasNamed(may, base.allowed, base.byFolder);
        for (const Area& named : base.allowed) base.byFolder.erase(named);  // named outright stays
        base.allowed.insert(base.byFolder.begin(), base.byFolder.end());
        base.forbidden = areasNamed(mustNot, false);
        base.outside = mustNot.outside;
        for (const Area& a : base.forbidden)
            if (base.allowed.count(a))
                problems.push_back({dir + "/README.md", 0, nameOf(a), "both in \"May use:\" and in \"Must not use:\""});
        const std::set<Area> unscoped = areasOfFolder(dir, false);
        for (const Area& area : areasOfFolder(dir)) {
            Row row = base;
            row.own = {area};
            if (!unscoped.count(area)) {
                // A library with a sentence of its own is built on the folder's others.
                row.allowed.insert(unscoped.begin(), unscoped.end());
                std::set<Area> byFolder;
                areasNamed(namesAfter(text, "`" + area + "` may also use:"), row.extra, byFolder);
                for (const Area& named : row.extra) byFolder.erase(named);
                row.extra.insert(byFolder.begin(), byFolder.end());
                row.allowed.insert(row.extra.begin(), row.extra.end());
                row.byFolder.insert(byFolder.begin(), byFolder.end());
            }
            _rows[area] = row;
        }
    }

    // tests/README.md: table rows "| `tests/x/` | `area/` | extra folders |".
    void readMirrors() {
        const fs::path readme = _root / "tests" / "README.md";
        if (!fs::exists(readme)) return;
        static const std::regex row(R"(^\|\s*`(tests/[^`]*?)/?`\s*\|\s*`([^`]*?)/?`\s*\|([^|]*))");
        std::istringstream lines(readFile(readme));
        std::string line;
        while (std::getline(lines, line)) {
            std::smatch m;
            if (!std::regex_search(line, m, row)) continue;
            if (!_readmes.count(m[2])) {
                problems.push_back({"tests/README.md", 0, m[2], "mirrors a folder whose README has no \"May use:\""});
                continue;
            }
            // A test may use the whole folder it mirrors and all that any of its libraries may.
            Row test;
            for (const Area& area : areasOfFolder(m[2])) {
                const Row& r = _rows.at(area);
                test.own.insert(area);
                test.allowed.insert(r.allowed.begin(), r.allowed.end());  // SDL stays free: tests read pictures
            }
            for (const Area& a : areasNamed(namesAfter("May use: " + m[3].str() + ".", "May use:"))) test.allowed.insert(a);
            _testRows[m[1]] = test;
            _testDirs.push_back(m[1]);
        }
        // The deepest test folder wins.
        std::sort(_testDirs.begin(), _testDirs.end(),
                  [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
    }

    fs::path _root;
    std::map<std::string, std::string> _roots;          // library -> its published include folder
    std::map<std::string, std::string> _published;      // spelled include -> file
    std::map<std::string, std::string> _ownerOfFile;    // file -> library
    std::map<std::string, std::string> _libraryFolder;  // library -> its README folder
    std::map<std::string, std::string> _readmes;        // README folder -> its text
    std::map<Area, Row> _rows;
    std::map<std::string, Row> _testRows;
    std::vector<std::string> _testDirs;
};

// An outside library an include names: SDL (SDL.h, SDL_image.h, SDL2/...) or FFmpeg (libav*/, libsw*/).
std::string outsideOf(const std::string& spelled) {
    if (spelled.rfind("SDL", 0) == 0) return "SDL";
    if (spelled.rfind("libav", 0) == 0 || spelled.rfind("libsw", 0) == 0) return "FFmpeg";
    return "";
}

// One include between two areas, for the cycles.
struct Edge {
    std::string file;
    int line;
    std::string include;
};

// Every cycle of areas (a strongly connected set of more than one), one violation each.
std::vector<Violation> cyclesOf(const std::map<Area, std::map<Area, Edge>>& edges) {
    std::map<Area, int> index, low;
    std::vector<Area> stack;
    std::set<Area> onStack;
    std::vector<Violation> found;
    int next = 0;
    std::function<void(const Area&)> visit = [&](const Area& a) {
        index[a] = low[a] = next++;
        stack.push_back(a);
        onStack.insert(a);
        auto out = edges.find(a);
        if (out != edges.end())
            for (const auto& [b, _] : out->second) {
                if (!index.count(b)) {
                    visit(b);
                    low[a] = std::min(low[a], low[b]);
                } else if (onStack.count(b)) {
                    low[a] = std::min(low[a], index[b]);
                }
            }
        if (low[a] != index[a]) return;
        std::vector<Area> members;
        Area b;
        do {
            b = stack.back();
            stack.pop_back();
            onStack.erase(b);
            members.push_back(b);
        } while (b != a);
        if (members.size() < 2) return;
        std::sort(members.begin(), members.end());
        std::string names;
        for (const Area& m : members) names += (names.empty() ? "" : ", ") + Table::nameOf(m);
        // Name one include of the cycle: from its first area to another of it.
        for (const auto& [to, edge] : edges.at(members[0]))
            if (std::find(members.begin(), members.end(), to) != members.end()) {
                found.push_back({edge.file, edge.line, edge.include, "closes a cycle of areas: " + names});
                break;
            }
    };
    for (const auto& [a, _] : edges)
        if (!index.count(a)) visit(a);
    return found;
}

}  // namespace

Names namesAfter(const std::string& text, const std::string& lead) {
    Names names;
    const std::string sentence = sentenceAfter(text, lead);
    if (sentence.empty()) return names;
    static const std::regex quoted("`([A-Za-z_][A-Za-z_/]*?)/?`");
    for (std::sregex_iterator it(sentence.begin(), sentence.end(), quoted), last; it != last; ++it) {
        const std::string word = (*it)[1];
        const bool library = word.rfind("tamsel_", 0) == 0 || word == "engine_core";
        (library ? names.libraries : names.folders).insert(word.rfind("Classes/", 0) == 0 ? word.substr(8) : word);
    }
    for (size_t at = sentence.find("the engine"); at != std::string::npos; at = sentence.find("the engine", at + 1))
        names.libraries.insert(sentence.compare(at, 15, "the engine core") == 0 ? "engine_core" : "engine");
    static const std::regex outside(R"(\b(SDL|FFmpeg)\b)");
    for (std::sregex_iterator it(sentence.begin(), sentence.end(), outside), last; it != last; ++it)
        names.outside.insert((*it)[1]);
    return names;
}

std::vector<Violation> check(const std::string& root, const std::string& libraryList) {
    const fs::path base = fs::path(root);
    Table table(base, libraryList);
    std::vector<Violation> found = table.problems;
    static const std::regex include(R"(^\s*#\s*include\s*([<"])([^">]+)[">])");

    std::vector<std::string> files;
    for (const char* top : kTops) {
        if (!fs::is_directory(base / top)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(base / top)) {
            const std::string ext = entry.path().extension().string();
            if (entry.is_regular_file() && (ext == ".h" || ext == ".cpp"))
                files.push_back(fs::relative(entry.path(), base).generic_string());
        }
    }
    std::sort(files.begin(), files.end());

    std::map<Area, std::map<Area, Edge>> edges;
    for (const std::string& file : files) {
        const Row* row = table.rowOf(file);
        if (!row) continue;
        const bool isTest = within(file, "tests");
        std::istringstream lines(readFile(base / file));
        std::string line;
        for (int number = 1; std::getline(lines, line); ++number) {
            std::smatch m;
            if (!std::regex_search(line, m, include)) continue;
            const bool quoted = m[1] == "\"";
            const std::string spelled = m[2];
            if (spelled.rfind("../", 0) == 0) {
                found.push_back({file, number, spelled, "reaches out of its folder; include by folder name"});
                continue;
            }
            const std::string target = table.resolve(file, spelled, quoted);
            if (target.empty()) {
                const std::string outside = outsideOf(spelled);
                if (!outside.empty() && row->outside.count(outside))
                    found.push_back({file, number, spelled, outside + " is in the \"Must not use:\" line of its README"});
                continue;
            }
            const std::set<Area> owners = table.ownersOf(target);
            if (owners.empty()) continue;  // a shared test helper
            bool own = false, allowed = false, forbidden = false;
            for (const Area& a : owners) {
                own |= row->own.count(a) > 0;
                allowed |= row->allowed.count(a) > 0;
                forbidden |= row->forbidden.count(a) > 0;
            }
            if (own) continue;
            const std::string name = Table::nameOf(*owners.begin());
            if (!isTest)
                for (const Area& from : row->own) edges[from].emplace(*owners.begin(), Edge{file, number, spelled});
            if (forbidden)
                found.push_back({file, number, spelled, "\"" + name + "\" is in the \"Must not use:\" line of its README"});
            else if (!allowed)
                found.push_back({file, number, spelled, "\"" + name + "\" is not in the \"May use:\" line of its README"});
        }
    }
    for (Violation& v : cyclesOf(edges)) found.push_back(v);
    return found;
}

}  // namespace include_graph

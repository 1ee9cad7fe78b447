// IncludeGraph: holds the includes of a source tree to the folder table its
// READMEs write down. A folder whose README.md has a "May use:" sentence is an
// area; every .h/.cpp below it (down to the next area) may include, by its
// folder name ("model/VoModel.h"), its own area and the areas that sentence
// names. tests/README.md maps each test folder to the area it mirrors; a test
// follows that area's rules. Standard library only, so it can judge any tree.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace include_graph {

/// One include a table does not allow.
struct Violation {
    std::string file;     // relative to the tree's root
    int line = 0;         // 1-based
    std::string include;  // as spelled between the quotes
    std::string reason;   // one line
};

/// The include folders of a tree: every folder of Classes/ and of
/// engine/include/, mapped to the area folder that owns it ("model" ->
/// "Classes/model", "engine" -> "engine").
std::map<std::string, std::string> includeFolders(const std::string& root);

/// The include folders named by the first "May use:" sentence of a README
/// text: `model/`, `Classes/model` and the words "the engine"; empty when
/// there is no such sentence.
std::set<std::string> mayUse(const std::string& readmeText, const std::set<std::string>& folders);

/// Every include under root that its area's table does not allow, in file and
/// line order; problems with the tables themselves (a README or mirror naming
/// an unknown folder) come back as violations too.
std::vector<Violation> check(const std::string& root);

}  // namespace include_graph

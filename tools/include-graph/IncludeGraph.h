// IncludeGraph: holds the includes of a source tree to the table its READMEs
// write down. The areas are the libraries the build publishes (their include
// folders, listed in the build's include/libraries.txt): a library follows the
// README of its folder, the nearest one above its sources with a "May use:"
// sentence, and a README may give one of its libraries more ("`tamsel_x` may
// also use: ..."). Every include, quoted, angled or bare, is resolved to the
// file it names (a neighbour first, then the published folders, then for tests
// the tests' own folder) and judged by the area that owns that file. A
// "Must not use:" sentence is read too (SDL and FFmpeg included), and areas
// that include each other round a cycle fail. Files in no library follow their
// folder's README; tests/README.md maps each test folder to the folder it
// mirrors. Standard library only, so it can judge any tree.
#pragma once

#include <set>
#include <string>
#include <vector>

namespace include_graph {

/// One include a table does not allow.
struct Violation {
    std::string file;     // relative to the tree's root
    int line = 0;         // 1-based
    std::string include;  // as spelled between the quotes or angles
    std::string reason;   // one line
};

/// What one sentence of a README names.
struct Names {
    std::set<std::string> folders;    // "Classes/model", "host/common" (as written, without a trailing "/")
    std::set<std::string> libraries;  // "tamsel_profiles_scene", "engine", "engine_core"
    std::set<std::string> outside;    // "SDL", "FFmpeg"
    bool operator==(const Names& o) const {
        return folders == o.folders && libraries == o.libraries && outside == o.outside;
    }
};

/// The names in the sentence of text that starts with lead ("May use:", "Must not use:",
/// "`tamsel_x` may also use:"): backquoted folders (`model/`, `Classes/model`, `host/common/`) and
/// libraries (`tamsel_x`), "the engine core" (engine_core), "the engine" otherwise (engine), SDL and
/// FFmpeg. A sentence ends at a full stop followed by a space or a line end.
Names namesAfter(const std::string& text, const std::string& lead);

/// Every include under root that its area's table does not allow, in file and
/// line order, then the cycles; problems with the tables themselves (a mirror
/// naming an unknown folder, a README allowing what it forbids) come first.
/// libraryList is the build's include/libraries.txt ("" or missing: every
/// area is a folder).
std::vector<Violation> check(const std::string& root, const std::string& libraryList);

}  // namespace include_graph

// AssetManifest: the asset names the game's sources spell out, and whether a
// name resolves in the built tree through a resolution class's search paths.
// Uses the engine core only (files, property lists); never the game classes,
// so it can judge any source tree. A name resolves when a file is found on the
// search paths or it is a frame of a sprite sheet found on them.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace asset_manifest {

/// The string literals of C++ text that name an asset (by extension), comments
/// skipped; run-time patterns ("%", "<"), bare suffixes (".png", "-m.png") and
/// names with spaces are left out.
std::vector<std::string> assetLiterals(const std::string& cppText);

/// Every asset literal under a folder (.cpp and .h, recursively) mapped to the
/// first file (relative to the folder) that spells it; empty for a missing folder.
std::map<std::string, std::string> scanSources(const std::string& dir);

/// The names of a list file: one a line, "#" starts a comment, blanks skipped;
/// empty (logged) when the file cannot be read.
std::vector<std::string> readNameList(const std::string& path);

/// Looks names up as the game does, under one asset root and search-path list.
/// Uses the shared eng::FileUtils: one resolver at a time.
class AssetResolver {
public:
    /// Points the shared file utilities at root with these search paths and
    /// gathers the frame names of every sprite sheet found on them.
    AssetResolver(const std::string& root, const std::vector<std::string>& searchPaths);
    /// True when name is a file on the search paths or a sheet frame.
    bool resolves(const std::string& name) const;
    /// Full path of a file on the search paths; "" when none (frames included).
    std::string fileFor(const std::string& name) const;

private:
    std::set<std::string> _frames;
};

}  // namespace asset_manifest

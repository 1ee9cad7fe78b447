// AssetManifest: literal scanning and search-path resolution of asset names.
// Sheet frames are gathered once per resolver, so a lookup is a set probe or
// one cached file-utils lookup.
#include "AssetManifest.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace asset_manifest {

namespace {

const char* const kExtensions[] = {".png", ".plist", ".fnt", ".3gp", ".html", ".json", ".xml", ".txt"};

// The length test comes first, because the subtraction would wrap around for a text shorter than
// the tail.
bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Refuses patterns and spaced text first, then fragments by their first character: "-m.png" fails
// while "cat.png" passes. The empty test must come before s[0] is read.
bool namesAsset(const std::string& s) {
    if (s.empty() || s.find_first_of("%<> $") != std::string::npos) return false;
    if (s[0] == '.' || s[0] == '-' || s[0] == '_') return false;
    return std::any_of(std::begin(kExtensions), std::end(kExtensions),
                       [&](const char* ext) { return endsWith(s, ext) && s.size() > std::string(ext).size(); });
}

// Index just past the literal that opens at i (a quote or a raw-string prefix);
// body is its text, empty when it never closes.
size_t literalEnd(const std::string& t, size_t i, std::string* body) {
    // The delimiter starts two characters on, after R and the quote. For R"x(a.fnt)x" the text
    // ends only at )x", so quotes and backslashes within it have no effect.
    if (t[i] == 'R') {
        const size_t open = t.find('(', i + 2);
        if (open == std::string::npos) return t.size();
        const std::string close = ")" + t.substr(i + 2, open - i - 2) + "\"";
        const size_t end = t.find(close, open + 1);
        if (end == std::string::npos) return t.size();
        *body = t.substr(open + 1, end - open - 1);
        return end + close.size();
    }
    const char quote = t[i];
    size_t j = i + 1;
    // An ordinary literal cannot run over a line end, so a stray quote costs at most the rest of
    // its line.
    for (; j < t.size() && t[j] != quote && t[j] != '\n'; ++j) {
        // Drops the backslash and takes the next character as it is, so \" adds a plain quote to
        // the text.
        if (t[j] == '\\' && j + 1 < t.size()) ++j;  // an escaped quote does not close
        *body += t[j];
    }
    if (j >= t.size() || t[j] != quote) body->clear();  // unclosed: no literal
    // After an unclosed literal the scan resumes on the next line. At the end of the text this
    // goes past t.size(), which ends the caller's loop.
    return j + 1;
}

// The cast is needed because isalnum is undefined for negative char values.
bool isIdentChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

}  // namespace

std::vector<std::string> assetLiterals(const std::string& t) {
    std::vector<std::string> names;
    size_t i = 0;
    while (i < t.size()) {
        // Comments and literals are each skipped as a whole, so a quote in a comment opens nothing
        // and "//" inside a string starts no comment.
        if (t.compare(i, 2, "//") == 0) {
            i = t.find('\n', i);
        } else if (t.compare(i, 2, "/*") == 0) {
            i = t.find("*/", i + 2);
            // Adding 2 to npos would wrap to 1 and send the scan back to the start of the text.
            if (i != std::string::npos) i += 2;
        } else if (t[i] == '"' || t[i] == '\'' ||
                   (t.compare(i, 2, "R\"") == 0 && (i == 0 || !isIdentChar(t[i - 1])))) {
            std::string body;
            // Character literals are consumed as well, so that '"' does not open a string, but
            // their text is never taken as a name.
            const bool isString = t[i] != '\'';
            i = literalEnd(t, i, &body);
            if (isString && namesAsset(body)) names.push_back(body);
        } else {
            ++i;
        }
        if (i == std::string::npos) break;
    }
    return names;
}

std::map<std::string, std::string> scanSources(const std::string& dir) {
    namespace fs = std::filesystem;
    std::map<std::string, std::string> found;
    // With an error code, a folder that is absent or cannot be opened does not throw here.
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
        eng::log("asset-manifest: no source folder %s", dir.c_str());
        return found;
    }
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(dir, ec)) {
        const auto ext = entry.path().extension();
        if (entry.is_regular_file() && (ext == ".cpp" || ext == ".h")) files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());  // the "first file" is stable across runs
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        // emplace leaves an existing entry alone, so with the files in sorted order the first one
        // to spell a name stays on record.
        for (const auto& name : assetLiterals(text.str()))
            found.emplace(name, fs::relative(file, dir, ec).string());
    }
    return found;
}

std::vector<std::string> readNameList(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> names;
    if (!in) {
        eng::log("asset-manifest: cannot read the name list %s", path.c_str());
        return names;
    }
    std::string line;
    while (std::getline(in, line)) {
        // Without a '#', find gives npos and substr keeps the whole line.
        line = line.substr(0, line.find('#'));
        const size_t first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos) continue;
        // Trims both ends: for "  a.png  " the first kept index is 2 and the last is 6, so five
        // characters remain.
        names.push_back(line.substr(first, line.find_last_not_of(" \t\r") - first + 1));
    }
    return names;
}

// Changes the shared file utilities for the whole program, and the latest resolver's root and
// paths are the ones in force. They are set before the sheets are read.
AssetResolver::AssetResolver(const std::string& root, const std::vector<std::string>& searchPaths) {
    auto& files = eng::FileUtils::getInstance();
    files.setAssetRoot(root);
    files.setSearchPaths(searchPaths);
    for (const auto& dir : searchPaths) {
        const std::string folder = root + "/" + dir + "/";
        for (const auto& name : files.listFiles(folder)) {
            if (!endsWith(name, ".plist")) continue;
            const eng::ValueMap sheet = files.getValueMapFromFile(folder + name);
            const auto frames = sheet.find("frames");
            // Property lists whose "frames" is absent or not a map are not sheets and add no
            // names.
            if (frames == sheet.end() || frames->second.getType() != eng::Value::Type::MAP) continue;
            for (const auto& frame : frames->second.asValueMap()) _frames.insert(frame.first);
        }
    }
}

// The frame set is tried first, so a frame name needs no file lookup.
bool AssetResolver::resolves(const std::string& name) const {
    return _frames.count(name) || !fileFor(name).empty();
}

// Asks the shared utilities at the time of the call, so the answer follows the paths set last,
// even by another resolver.
std::string AssetResolver::fileFor(const std::string& name) const {
    return eng::FileUtils::getInstance().fullPathForFilename(name);
}

}  // namespace asset_manifest

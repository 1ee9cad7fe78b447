// Text .fnt parsing: each line is a tag followed by key=value pairs, values
// optionally quoted. Unknown tags and keys are ignored.
#include "engine/BitmapFont.h"

#include <sstream>

#include "engine/Create.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Map.h"
#include "engine/TextureCache.h"

namespace eng {

namespace {
std::unordered_map<std::string, std::string> pairsOf(const std::string& line, std::string& tag) {
    std::unordered_map<std::string, std::string> out;
    std::size_t i = 0, n = line.size();
    while (i < n && line[i] == ' ') ++i;
    std::size_t start = i;
    while (i < n && line[i] != ' ') ++i;
    tag = line.substr(start, i - start);
    while (i < n) {
        while (i < n && line[i] == ' ') ++i;
        std::size_t keyStart = i;
        while (i < n && line[i] != '=' && line[i] != ' ') ++i;
        if (i >= n || line[i] != '=') continue;
        std::string key = line.substr(keyStart, i - keyStart);
        ++i;
        std::string value;
        if (i < n && line[i] == '"') {
            std::size_t close = line.find('"', i + 1);
            if (close == std::string::npos) close = n;
            value = line.substr(i + 1, close - i - 1);
            i = close + 1;
        } else {
            std::size_t valueStart = i;
            while (i < n && line[i] != ' ') ++i;
            value = line.substr(valueStart, i - valueStart);
        }
        out[key] = value;
    }
    return out;
}

int intOf(const std::unordered_map<std::string, std::string>& m, const char* key) {
    auto it = m.find(key);
    return it == m.end() ? 0 : std::atoi(it->second.c_str());
}

Map<std::string, BitmapFont*>& cache() {
    static Map<std::string, BitmapFont*>* fonts = new Map<std::string, BitmapFont*>();
    return *fonts;
}
}  // namespace

BitmapFont::Data BitmapFont::parse(const std::string& text) {
    Data data;
    bool haveCommon = false;
    std::istringstream in(text);
    std::string line, tag;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        auto kv = pairsOf(line, tag);
        if (tag == "info") {
            data.size = intOf(kv, "size");
        } else if (tag == "common") {
            data.lineHeight = intOf(kv, "lineHeight");
            data.base = intOf(kv, "base");
            haveCommon = true;
        } else if (tag == "page") {
            auto id = static_cast<std::size_t>(std::max(0, intOf(kv, "id")));
            if (data.pageFiles.size() <= id) data.pageFiles.resize(id + 1);
            data.pageFiles[id] = kv["file"];
        } else if (tag == "char") {
            Glyph g;
            g.x = intOf(kv, "x");
            g.y = intOf(kv, "y");
            g.width = intOf(kv, "width");
            g.height = intOf(kv, "height");
            g.xOffset = intOf(kv, "xoffset");
            g.yOffset = intOf(kv, "yoffset");
            g.xAdvance = intOf(kv, "xadvance");
            g.page = intOf(kv, "page");
            data.glyphs[static_cast<std::uint32_t>(intOf(kv, "id"))] = g;
        } else if (tag == "kerning") {
            data.kernings[{static_cast<std::uint32_t>(intOf(kv, "first")), static_cast<std::uint32_t>(intOf(kv, "second"))}] =
                intOf(kv, "amount");
        }
    }
    if (!haveCommon || data.glyphs.empty() || data.pageFiles.empty()) {
        log("BitmapFont::parse: no common line, pages or chars");
        return Data();
    }
    data.ok = true;
    return data;
}

BitmapFont* BitmapFont::getOrLoad(const std::string& fntFile) {
    FileUtils& files = FileUtils::getInstance();
    std::string path = files.fullPathForFilename(fntFile);
    if (path.empty()) {
        log("BitmapFont: \"%s\" not found", fntFile.c_str());
        return nullptr;
    }
    if (BitmapFont* cached = cache().at(path)) return cached;
    Data data = parse(files.getStringFromFile(path));
    if (!data.ok) {
        log("BitmapFont: \"%s\" is not a text .fnt file", path.c_str());
        return nullptr;
    }
    auto* font = new BitmapFont();
    std::string dir = path.substr(0, path.find_last_of('/') + 1);
    for (const std::string& page : data.pageFiles) {
        Texture2D* texture = page.empty() ? nullptr : TextureCache::getInstance()->addImage(dir + page);
        if (!texture) {
            log("BitmapFont: page \"%s\" of \"%s\" missing", page.c_str(), path.c_str());
            delete font;
            return nullptr;
        }
        font->_pages.pushBack(texture);
    }
    font->_data = std::move(data);
    finishCreate(font, true);
    cache().insert(path, font);
    return font;
}

void BitmapFont::purgeCache() {
    for (const std::string& key : cache().keys())
        if (cache().at(key)->getReferenceCount() == 1) cache().erase(key);
}

const BitmapFont::Glyph* BitmapFont::glyph(std::uint32_t codepoint) const {
    auto it = _data.glyphs.find(codepoint);
    return it == _data.glyphs.end() ? nullptr : &it->second;
}

int BitmapFont::kerning(std::uint32_t first, std::uint32_t second) const {
    auto it = _data.kernings.find({first, second});
    return it == _data.kernings.end() ? 0 : it->second;
}

}  // namespace eng

// Text .fnt parsing: each line is a tag followed by key=value pairs, values
// optionally quoted. Unknown tags and keys are ignored.
#include "engine/BitmapFont.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <sstream>

#include "engine/Create.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Map.h"
#include "engine/TextureCache.h"

namespace eng {

namespace {
// Walks the line once with i and splits on spaces only. The line char id=32 letter="a b" gives the
// tag char, id as 32 and letter as a b without its quotes. A key given twice keeps its last value.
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
        // A word without an equals sign is skipped; i then stands on a space or at the end, so the
        // loop still moves on.
        if (i >= n || line[i] != '=') continue;
        std::string key = line.substr(keyStart, i - keyStart);
        ++i;
        std::string value;
        if (i < n && line[i] == '"') {
            std::size_t close = line.find('"', i + 1);
            // An unclosed quote takes the rest of the line. i then becomes n + 1, which ends the
            // loop.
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

// Every number of a font, saturated to what a picture of at most kMaxSide pixels can use,
// so no sum of two overflows.
int intOf(const std::unordered_map<std::string, std::string>& m, const char* key) {
    auto it = m.find(key);
    // A missing key reads as 0, and so does a value that doesn't start with a number.
    if (it == m.end()) return 0;
    const long limit = 4L * Texture2D::kMaxSide;
    return static_cast<int>(std::clamp(std::strtol(it->second.c_str(), nullptr, 10), -limit, limit));
}

// Code points and kerning pairs keep their full range.
std::uint32_t codeOf(const std::unordered_map<std::string, std::string>& m, const char* key) {
    auto it = m.find(key);
    if (it == m.end()) return 0;
    errno = 0;
    const unsigned long v = std::strtoul(it->second.c_str(), nullptr, 10);
    // 0x110000 is one past the last Unicode code point. All values out of range share it,
    // including "-1", which strtoul wraps to a huge number, so they can't pass for a real
    // character.
    return errno == ERANGE || v > 0x10FFFF ? 0x110000 : static_cast<std::uint32_t>(v);
}

// The map is created on first use and never deleted, so no cached font is released while the
// program's static objects are being destroyed.
Map<std::string, BitmapFont*>& cache() {
    static Map<std::string, BitmapFont*>* fonts = new Map<std::string, BitmapFont*>();
    return *fonts;
}
}  // namespace

// Lines may come in any order, because the required parts are checked only after the last one. On
// failure the caller gets a fresh Data, not the half-filled one, and has to look at ok.
BitmapFont::Data BitmapFont::parse(const std::string& text) {
    Data data;
    bool haveCommon = false;
    std::istringstream in(text);
    std::string line, tag;
    while (std::getline(in, line)) {
        // getline cuts at the line feed only. With Windows line ends the carriage return would
        // otherwise stick to the last value, such as a page's file name.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        auto kv = pairsOf(line, tag);
        if (tag == "info") {
            data.size = intOf(kv, "size");
        } else if (tag == "common") {
            data.lineHeight = intOf(kv, "lineHeight");
            data.base = intOf(kv, "base");
            haveCommon = true;
        } else if (tag == "page") {
            const int id = intOf(kv, "id");
            // Checked before the id becomes an index: a negative one would turn huge in the cast,
            // and a large one would make resize allocate without limit.
            if (id < 0 || id >= kMaxPages) {
                log("BitmapFont::parse: page id %d refused (0 to %d)", id, kMaxPages - 1);
                continue;
            }
            // Pages may arrive out of order. A lone page 2 makes three entries with 0 and 1 empty,
            // and getOrLoad refuses a font with such a gap.
            if (data.pageFiles.size() <= static_cast<std::size_t>(id)) data.pageFiles.resize(static_cast<std::size_t>(id) + 1);
            data.pageFiles[static_cast<std::size_t>(id)] = kv["file"];
        } else if (tag == "char") {
            if (data.glyphs.size() >= kMaxGlyphs) {
                if (data.glyphs.size() == kMaxGlyphs) log("BitmapFont::parse: more than %zu chars, the rest dropped", kMaxGlyphs);
                continue;
            }
            Glyph g;
            g.x = intOf(kv, "x");
            g.y = intOf(kv, "y");
            g.width = intOf(kv, "width");
            g.height = intOf(kv, "height");
            g.xOffset = intOf(kv, "xoffset");
            g.yOffset = intOf(kv, "yoffset");
            g.xAdvance = intOf(kv, "xadvance");
            g.page = intOf(kv, "page");
            // A second char line with the same id replaces the first.
            data.glyphs[codeOf(kv, "id")] = g;
        } else if (tag == "kerning") {
            // The order of the pair matters: the amount for A then V says nothing about V then A.
            data.kernings[{codeOf(kv, "first"), codeOf(kv, "second")}] = intOf(kv, "amount");
        }
    }
    if (!haveCommon || data.glyphs.empty() || data.pageFiles.empty()) {
        log("BitmapFont::parse: no common line, pages or chars");
        return Data();
    }
    data.ok = true;
    return data;
}

// A glyph with no width or height, such as a space, needs only a valid page number, as it has no
// pixels to read. The page number is tested first, so pages.at never sees a bad index.
void BitmapFont::dropGlyphsOutsidePages(Data& data, const Vector<Texture2D*>& pages, const std::string& path) {
    for (auto it = data.glyphs.begin(); it != data.glyphs.end();) {
        const Glyph& g = it->second;
        const bool drawn = g.width > 0 && g.height > 0;
        const bool fits = g.page >= 0 && static_cast<std::size_t>(g.page) < pages.size() &&
                          (!drawn || pages.at(static_cast<std::size_t>(g.page))
                                         ->holdsRect(Rect(static_cast<float>(g.x), static_cast<float>(g.y),
                                                          static_cast<float>(g.width), static_cast<float>(g.height)),
                                                     false));
        if (fits) {
            ++it;
            continue;
        }
        log("BitmapFont: char %u of \"%s\" lies outside its page, dropped", it->first, path.c_str());
        // erase returns the following glyph, so the loop doesn't advance by itself here.
        it = data.glyphs.erase(it);
    }
}

// Fonts are cached under their full path, so two names that resolve to one file share a font.
// Failures aren't cached, and the next call tries again.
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
    // Keeps the slash: fonts/a.fnt gives "fonts/". Without a slash, npos + 1 wraps to 0 and dir is
    // empty, so page names are used as they are.
    std::string dir = path.substr(0, path.find_last_of('/') + 1);
    for (const std::string& page : data.pageFiles) {
        Texture2D* texture = page.empty() ? nullptr : TextureCache::getInstance()->addImage(dir + page);
        if (!texture) {
            log("BitmapFont: page \"%s\" of \"%s\" missing", page.c_str(), path.c_str());
            // Nothing else holds the font yet, so it can be deleted directly.
            delete font;
            return nullptr;
        }
        font->_pages.pushBack(texture);
    }
    // Needs all pages loaded, in file order, because a glyph's page number is its index in _pages.
    dropGlyphsOutsidePages(data, font->_pages, path);
    font->_data = std::move(data);
    finishCreate(font, true);
    cache().insert(path, font);
    return font;
}

// A count of 1 means that only the cache still holds the font; fonts in use stay.
// Director::purgeCachedData calls this before it removes unused textures, so the pages of dropped
// fonts can go in the same pass.
void BitmapFont::purgeCache() {
    for (const std::string& key : cache().keys())
        if (cache().at(key)->getReferenceCount() == 1) cache().erase(key);
}

// The pointer leads into the font's own table, so it must not outlive the font. It is null for
// characters the file lacks and for those dropped while loading.
const BitmapFont::Glyph* BitmapFont::glyph(std::uint32_t codepoint) const {
    auto it = _data.glyphs.find(codepoint);
    return it == _data.glyphs.end() ? nullptr : &it->second;
}

int BitmapFont::kerning(std::uint32_t first, std::uint32_t second) const {
    auto it = _data.kernings.find({first, second});
    return it == _data.kernings.end() ? 0 : it->second;
}

}  // namespace eng

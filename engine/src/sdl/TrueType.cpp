// The font cache behind system-font labels.
#include "TrueType.h"

#include <map>
#include <utility>

#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace eng::truetype {

namespace {
// Finds a font file for a name, opens it at a pixel size and keeps the handle in a process-wide
// map. A name is tried on the search paths first and these fixed paths come after it. The map owns
// the handles that open() returns, so callers must not close them, and purge() leaves them
// dangling.
const char* const kFallbackFonts[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/TTF/DejaVuSans.ttf",
};

std::map<std::pair<std::string, int>, TTF_Font*>& fonts() {
    static auto* cache = new std::map<std::pair<std::string, int>, TTF_Font*>();
    return *cache;
}

std::string resolve(const std::string& name) {
    FileUtils& files = FileUtils::getInstance();
    if (!name.empty()) {
        // For "Arial" this tries Arial, Arial.ttf, fonts/Arial and fonts/Arial.ttf, in that order.
        for (const std::string& candidate : {name, name + ".ttf", "fonts/" + name, "fonts/" + name + ".ttf"}) {
            std::string path = files.fullPathForFilename(candidate);
            if (!path.empty()) return path;
        }
    }
    for (const char* fallback : kFallbackFonts)
        if (files.isFileExist(fallback)) return fallback;
    return "";
}
}  // namespace

TTF_Font* open(const std::string& name, int pixelSize) {
    if (!TTF_WasInit() && TTF_Init() != 0) {
        log("truetype: TTF_Init failed: %s", TTF_GetError());
        return nullptr;
    }
    std::string path = resolve(name);
    // Keyed by the resolved path, so two names that lead to the same file share one font. Failures
    // are not stored and are tried again on the next call.
    auto key = std::make_pair(path, pixelSize);
    auto it = fonts().find(key);
    if (it != fonts().end()) return it->second;
    TTF_Font* font = path.empty() ? nullptr : TTF_OpenFont(path.c_str(), pixelSize);
    if (!font) {
        log("truetype: cannot open a font for \"%s\" (%s)", name.c_str(), path.empty() ? "no file" : TTF_GetError());
        return nullptr;
    }
    fonts()[key] = font;
    return font;
}

float measure(TTF_Font* font, const std::string& text) {
    int w = 0, h = 0;
    // A null font, an empty text and a failed measurement all give 0.
    if (!font || text.empty() || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0;
    return static_cast<float>(w);
}

void purge() {
    for (auto& kv : fonts()) TTF_CloseFont(kv.second);
    fonts().clear();
}

}  // namespace eng::truetype

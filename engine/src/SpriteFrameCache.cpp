// Sprite-sheet property lists: "frames" name → {frame, offset, rotated,
// sourceSize} (formats 1 and 2; format 3 keys are read too), texture named
// by "metadata" and looked for beside the plist first.
#include "engine/SpriteFrameCache.h"

#include <cmath>
#include <cstdio>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/TextureCache.h"

namespace eng {

// Turns parsed sprite-sheet dictionaries into SpriteFrame objects kept by name in one shared map.
// Both picturePathOf and addSpriteFramesWithFile start with readSheet and textureNameOf; the first
// goes on to resolve the picture's path, the second loads the picture through TextureCache and
// hands dictionary and texture to addSpriteFramesWithDictionary. That method checks each entry
// against the texture and skips those that fail, so a sheet can load in part. Frames of different
// sheets share the one name space of _frames.
SpriteFrameCache* SpriteFrameCache::getInstance() {
    // Created on the first call and never deleted, so no destructor runs for it at program exit.
    static SpriteFrameCache* instance = new SpriteFrameCache();
    return instance;
}

Rect SpriteFrameCache::parseRect(const std::string& text) {
    float x, y, w, h;
    // A space in the format matches any run of blanks, even none, so "{{2,3},{40,50}}" reads like
    // the spaced form. Fewer than four numbers, as with the empty text of a missing key, gives the
    // zero rect, which the frame loop rejects by its width.
    if (std::sscanf(text.c_str(), " { { %f , %f } , { %f , %f } }", &x, &y, &w, &h) != 4) return Rect::ZERO;
    return Rect(x, y, w, h);
}

Size SpriteFrameCache::parseSize(const std::string& text) {
    float w, h;
    // The zero result serves as a default: for an offset it means no shift, for a source size it
    // makes the caller fall back to the rect's size.
    if (std::sscanf(text.c_str(), " { %f , %f }", &w, &h) != 2) return Size::ZERO;
    return Size(w, h);
}

Vec2 SpriteFrameCache::parseVec2(const std::string& text) {
    // Points are written in the same "{a, b}" form as sizes, so width carries x and height carries
    // y.
    Size s = parseSize(text);
    return Vec2(s.width, s.height);
}

namespace {
// Offsets and source sizes beyond a picture's largest side are no frame anyone drew.
bool usable(float v) { return std::isfinite(v) && std::fabs(v) <= static_cast<float>(Texture2D::kMaxSide); }
}  // namespace

// Tries key a, then key b, for the two spellings of the sheet formats. The result refers into the
// map or to the shared Value::Null, so it must not outlive the map. Null reads as "" and false,
// which lets the parsers handle a missing key without a separate test.
static const Value& field(const ValueMap& m, const char* a, const char* b) {
    auto it = m.find(a);
    if (it != m.end()) return it->second;
    it = m.find(b);
    return it != m.end() ? it->second : Value::Null;
}

bool SpriteFrameCache::addSpriteFramesWithDictionary(const ValueMap& dict, Texture2D* texture) {
    auto frames = dict.find("frames");
    // The type is tested because asValueMap on a value that is no map gives an empty map, and the
    // sheet would then seem to load with no frames.
    if (frames == dict.end() || frames->second.getType() != Value::Type::MAP || !texture) {
        log("SpriteFrameCache: sheet without \"frames\" or texture");
        return false;
    }
    // Refuses the sheet before the loop starts, so this failure leaves _frames as it was.
    if (frames->second.asValueMap().size() > kMaxFrames) {
        log("SpriteFrameCache: sheet of %zu frames refused (at most %zu)", frames->second.asValueMap().size(), kMaxFrames);
        return false;
    }
    for (const auto& kv : frames->second.asValueMap()) {
        // An entry that is not a map reads as an empty one here; its rect then parses to zero and
        // the entry is skipped below.
        const ValueMap& f = kv.second.asValueMap();
        Rect rect = parseRect(field(f, "frame", "textureRect").asString());
        bool rotated = field(f, "rotated", "textureRotated").asBool();
        if (rect.size.width <= 0 || rect.size.height <= 0 || !texture->holdsRect(rect, rotated)) {
            log("SpriteFrameCache: frame \"%s\" has no usable rect inside its texture", kv.first.c_str());
            continue;
        }
        Vec2 offset = parseVec2(field(f, "offset", "spriteOffset").asString());
        Size source = parseSize(field(f, "sourceSize", "spriteSourceSize").asString());
        // The finite test matters because %f also accepts texts such as "nan" and "inf".
        if (!usable(offset.x) || !usable(offset.y) || !usable(source.width) || !usable(source.height)) {
            log("SpriteFrameCache: frame \"%s\" has an offset or source size out of range", kv.first.c_str());
            continue;
        }
        // One missing or non-positive side replaces both. A frame of {{0,0},{30,40}} without a
        // source size gets 30 by 40.
        if (source.width <= 0 || source.height <= 0) source = rect.size;
        addSpriteFrame(SpriteFrame::create(texture, rect, rotated, offset, source), kv.first);
    }
    // True says that the sheet was accepted, even if single frames, or all of them, were skipped
    // with a log line.
    return true;
}

namespace {
// The sheet's full path and its parsed contents; false (logged) when it is missing.
bool readSheet(const std::string& plist, std::string& path, ValueMap& dict) {
    FileUtils& files = FileUtils::getInstance();
    // The resolved path is handed back too, because the picture is looked for in the same folder.
    path = files.fullPathForFilename(plist);
    if (path.empty()) {
        log("SpriteFrameCache: sheet \"%s\" not found", plist.c_str());
        return false;
    }
    dict = files.getValueMapFromFile(path);
    return true;
}

// The picture named by a sheet's metadata; "" (logged) when none is named.
std::string textureNameOf(const std::string& plist, ValueMap& dict) {
    // The lookup adds a null entry when "metadata" is absent, and the non-const asValueMap turns
    // anything but a map into an empty one. That is why dict is not const, and why a sheet without
    // metadata ends at the empty-name message.
    const ValueMap& meta = dict["metadata"].asValueMap();
    std::string name = field(meta, "textureFileName", "realTextureFileName").asString();
    if (name.empty()) log("SpriteFrameCache: sheet \"%s\" names no texture", plist.c_str());
    return name;
}

std::string besideSheet(const std::string& sheetPath, const std::string& picture) {
    // Keeps the slash: "ui/a.plist" and "a.png" give "ui/a.png". Without a slash the search yields
    // npos, npos + 1 wraps to 0, and the picture name stands alone.
    return sheetPath.substr(0, sheetPath.find_last_of('/') + 1) + picture;
}
}  // namespace

std::string SpriteFrameCache::picturePathOf(const std::string& plist) {
    std::string path;
    ValueMap dict;
    if (!readSheet(plist, path, dict)) return "";
    const std::string name = textureNameOf(plist, dict);
    if (name.empty()) return "";
    FileUtils& files = FileUtils::getInstance();
    // Only resolves paths and loads no texture; the bare name is tried once the sheet's own folder
    // has failed.
    std::string picture = files.fullPathForFilename(besideSheet(path, name));
    if (picture.empty()) picture = files.fullPathForFilename(name);
    if (picture.empty()) log("SpriteFrameCache: the picture \"%s\" of sheet \"%s\" is missing", name.c_str(), plist.c_str());
    return picture;
}

Texture2D* SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    std::string path;
    ValueMap dict;
    if (!readSheet(plist, path, dict)) return nullptr;
    const std::string textureName = textureNameOf(plist, dict);
    if (textureName.empty()) return nullptr;
    TextureCache* textures = TextureCache::getInstance();
    Texture2D* texture = nullptr;
    // Checked first because addImage logs a picture it can't find, which would be misleading while
    // the bare name is still to be tried.
    if (FileUtils::getInstance().isFileExist(besideSheet(path, textureName)))
        texture = textures->addImage(besideSheet(path, textureName));
    // Also reached when the file beside the sheet exists but could not be loaded.
    if (!texture) texture = textures->addImage(textureName);
    // A refused dictionary gives null although the texture has been loaded; it stays in the
    // TextureCache.
    return texture && addSpriteFramesWithDictionary(dict, texture) ? texture : nullptr;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) { _frames.insert(name, frame); }

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const { return _frames.at(name); }

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) { _frames.erase(name); }

void SpriteFrameCache::removeSpriteFrames() { _frames.clear(); }

}  // namespace eng

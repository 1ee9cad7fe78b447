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

SpriteFrameCache* SpriteFrameCache::getInstance() {
    static SpriteFrameCache* instance = new SpriteFrameCache();
    return instance;
}

Rect SpriteFrameCache::parseRect(const std::string& text) {
    float x, y, w, h;
    if (std::sscanf(text.c_str(), " { { %f , %f } , { %f , %f } }", &x, &y, &w, &h) != 4) return Rect::ZERO;
    return Rect(x, y, w, h);
}

Size SpriteFrameCache::parseSize(const std::string& text) {
    float w, h;
    if (std::sscanf(text.c_str(), " { %f , %f }", &w, &h) != 2) return Size::ZERO;
    return Size(w, h);
}

Vec2 SpriteFrameCache::parseVec2(const std::string& text) {
    Size s = parseSize(text);
    return Vec2(s.width, s.height);
}

namespace {
// Offsets and source sizes beyond a picture's largest side are no frame anyone drew.
bool usable(float v) { return std::isfinite(v) && std::fabs(v) <= static_cast<float>(Texture2D::kMaxSide); }
}  // namespace

static const Value& field(const ValueMap& m, const char* a, const char* b) {
    auto it = m.find(a);
    if (it != m.end()) return it->second;
    it = m.find(b);
    return it != m.end() ? it->second : Value::Null;
}

bool SpriteFrameCache::addSpriteFramesWithDictionary(const ValueMap& dict, Texture2D* texture) {
    auto frames = dict.find("frames");
    if (frames == dict.end() || frames->second.getType() != Value::Type::MAP || !texture) {
        log("SpriteFrameCache: sheet without \"frames\" or texture");
        return false;
    }
    if (frames->second.asValueMap().size() > kMaxFrames) {
        log("SpriteFrameCache: sheet of %zu frames refused (at most %zu)", frames->second.asValueMap().size(), kMaxFrames);
        return false;
    }
    for (const auto& kv : frames->second.asValueMap()) {
        const ValueMap& f = kv.second.asValueMap();
        Rect rect = parseRect(field(f, "frame", "textureRect").asString());
        bool rotated = field(f, "rotated", "textureRotated").asBool();
        if (rect.size.width <= 0 || rect.size.height <= 0 || !texture->holdsRect(rect, rotated)) {
            log("SpriteFrameCache: frame \"%s\" has no usable rect inside its texture", kv.first.c_str());
            continue;
        }
        Vec2 offset = parseVec2(field(f, "offset", "spriteOffset").asString());
        Size source = parseSize(field(f, "sourceSize", "spriteSourceSize").asString());
        if (!usable(offset.x) || !usable(offset.y) || !usable(source.width) || !usable(source.height)) {
            log("SpriteFrameCache: frame \"%s\" has an offset or source size out of range", kv.first.c_str());
            continue;
        }
        if (source.width <= 0 || source.height <= 0) source = rect.size;
        addSpriteFrame(SpriteFrame::create(texture, rect, rotated, offset, source), kv.first);
    }
    return true;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    FileUtils& files = FileUtils::getInstance();
    std::string path = files.fullPathForFilename(plist);
    if (path.empty()) {
        log("SpriteFrameCache: sheet \"%s\" not found", plist.c_str());
        return false;
    }
    ValueMap dict = files.getValueMapFromFile(path);
    const ValueMap& meta = dict["metadata"].asValueMap();
    std::string textureName = field(meta, "textureFileName", "realTextureFileName").asString();
    if (textureName.empty()) {
        log("SpriteFrameCache: sheet \"%s\" names no texture", plist.c_str());
        return false;
    }
    std::string dir = path.substr(0, path.find_last_of('/') + 1);
    Texture2D* texture = nullptr;
    if (files.isFileExist(dir + textureName)) texture = TextureCache::getInstance()->addImage(dir + textureName);
    if (!texture) texture = TextureCache::getInstance()->addImage(textureName);
    if (!texture) return false;
    return addSpriteFramesWithDictionary(dict, texture);
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) { _frames.insert(name, frame); }

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const { return _frames.at(name); }

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) { _frames.erase(name); }

void SpriteFrameCache::removeSpriteFrames() { _frames.clear(); }

}  // namespace eng

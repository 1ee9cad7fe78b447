// SpriteFrameCache: named frames from sprite-sheet property lists.
//
//   addSpriteFramesWithFile(plist)   reads "frames" (frame, offset, rotated,
//                                    sourceSize) and "metadata" (textureFileName,
//                                    beside the plist); the texture, null (logged) when unreadable
//   picturePathOf(plist)             the full path of the picture a sheet names (any thread)
//   addSpriteFramesWithDictionary(dict, texture)   the same from a parsed plist
//   addSpriteFrame(frame, name), getSpriteFrameByName (null when missing),
//   removeSpriteFrameByName, removeSpriteFrames, getSpriteFrameCount
//   parseRect / parseSize / parseVec2   the "{{x,y},{w,h}}" forms
//
// A frame whose rectangle leaves its texture, or whose offset or source size is not
// finite within ±Texture2D::kMaxSide, is dropped (logged); a sheet of more than
// kMaxFrames frames is refused. Main thread only; frames are retained by the cache.
#pragma once

#include <string>

#include "engine/Map.h"
#include "engine/SpriteFrame.h"
#include "engine/Value.h"

namespace eng {

class SpriteFrameCache {
public:
    static constexpr std::size_t kMaxFrames = 4096;

    static SpriteFrameCache* getInstance();

    /// Adds every frame of a sheet; a frame name already present is replaced. The texture the frames
    /// use (the texture cache holds it), or null (logged) when the sheet is unusable.
    Texture2D* addSpriteFramesWithFile(const std::string& plist);
    /// The full path of the picture a sheet names, looked for beside the sheet first; "" (logged)
    /// when the sheet or its picture is missing. Reads files only, so any thread may ask.
    static std::string picturePathOf(const std::string& plist);
    /// Adds the frames of a parsed sheet over a texture; false when "frames" is missing.
    bool addSpriteFramesWithDictionary(const ValueMap& dict, Texture2D* texture);
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    /// The frame of a name, or null (not logged: callers test it).
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    void removeSpriteFrameByName(const std::string& name);
    void removeSpriteFrames();
    std::size_t getSpriteFrameCount() const { return _frames.size(); }

    /// "{{x,y},{w,h}}" → Rect; zero rect when malformed.
    static Rect parseRect(const std::string& text);
    /// "{w,h}" → Size; zero when malformed.
    static Size parseSize(const std::string& text);
    /// "{x,y}" → Vec2; zero when malformed.
    static Vec2 parseVec2(const std::string& text);

private:
    SpriteFrameCache() = default;
    Map<std::string, SpriteFrame*> _frames;
};

}  // namespace eng

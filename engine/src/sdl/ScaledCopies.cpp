// A copy is made from the picture's surface with scaleNearest, the texel choice
// of blendScaled, and keyed by the picture's serial, which no other picture
// ever has: a copy outliving its picture is never found again, only dropped.
#include "ScaledCopies.h"

#include "TextureNative.h"

namespace eng {

bool ScaledCopies::Key::operator==(const Key& o) const {
    return serial == o.serial && SDL_RectEquals(&from, &o.from) && w == o.w && h == o.h;
}

std::size_t ScaledCopies::KeyHash::operator()(const Key& k) const {
    std::uint64_t h = k.serial;
    for (int v : {k.from.x, k.from.y, k.from.w, k.from.h, k.w, k.h})
        h = (h ^ static_cast<std::uint32_t>(v)) * 0x9e3779b97f4a7c15ull;
    return static_cast<std::size_t>(h ^ (h >> 32));
}

const ScaledCopies::Copy* ScaledCopies::find(const TextureNative& native, const SDL_Rect& from, int w, int h) {
    Entry& entry = _entries[Key{native.serial, from, w, h}];
    const bool seenBefore = entry.lastFrame != 0;
    entry.lastFrame = _frame + 1;
    entry.lastAsk = ++_asks;
    if (entry.made) return &entry.copy;
    if (!seenBefore) return nullptr;
    // 64 bits: a piece may be larger than a 32-bit size can count.
    const std::uint64_t size = static_cast<std::uint64_t>(w) * static_cast<std::uint64_t>(h) * sizeof(Uint32);
    if (size > kMostBytes / 4) return nullptr;  // one large piece would push every other out
    const auto bytes = static_cast<std::size_t>(size);
    // Past the cap only a copy that the last frame did not use makes room: pieces that every
    // frame draws would otherwise push each other out and be stretched anew frame after frame.
    while (_bytes + bytes > kMostBytes)
        if (!dropLeastRecentIdle()) return nullptr;
    Copy& copy = entry.copy;
    copy.w = w;
    copy.h = h;
    copy.pixels.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    copy.rows.resize(static_cast<std::size_t>(h));
    softblit::scaleNearest(native.surface, from, w, h, copy.pixels.data(), copy.rows.data());
    entry.made = true;
    _bytes += bytes;
    return &copy;
}

bool ScaledCopies::dropLeastRecentIdle() {
    auto oldest = _entries.end();
    for (auto it = _entries.begin(); it != _entries.end(); ++it)
        if (it->second.made && it->second.lastFrame < _frame &&
            (oldest == _entries.end() || it->second.lastAsk < oldest->second.lastAsk))
            oldest = it;
    if (oldest == _entries.end()) return false;
    _bytes -= oldest->second.copy.pixels.size() * sizeof(Uint32);
    _entries.erase(oldest);
    return true;
}

void ScaledCopies::endFrame() {
    ++_frame;
    if (_frame % 64 != 0) return;  // a sweep now and then is enough
    for (auto it = _entries.begin(); it != _entries.end();) {
        if (_frame - (it->second.lastFrame - 1) <= kIdleFrames) {
            ++it;
            continue;
        }
        _bytes -= it->second.copy.pixels.size() * sizeof(Uint32);
        it = _entries.erase(it);
    }
}

}  // namespace eng

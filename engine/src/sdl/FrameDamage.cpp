// Matching is a common prefix and suffix, then piece by piece when the middles
// are as long: cheap, and exact whatever changed, because a pixel that no
// differing piece reaches is drawn by the same pieces in the same order. Areas
// overlap no other: a merge swallows every area the new one touches.
#include "FrameDamage.h"

#include <algorithm>
#include <cstdint>

namespace eng {

// Eight bytes a step: every piece of every frame is hashed. The shift folds each
// product's high bits into the low ones that the next multiply spreads.
Fingerprint& Fingerprint::addBytes(const void* data, std::size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    auto mix = [this](std::uint64_t word) {
        _hash = (_hash ^ word) * 0x9e3779b97f4a7c15ull;
        _hash ^= _hash >> 29;
    };
    for (; size >= 8; p += 8, size -= 8) {
        std::uint64_t word;
        std::memcpy(&word, p, 8);
        mix(word);
    }
    if (size > 0) {
        std::uint64_t tail = 0;
        std::memcpy(&tail, p, size);
        mix(tail ^ (static_cast<std::uint64_t>(size) << 56));  // with its length: a short zero tail still counts
    }
    return *this;
}

namespace {
// Two areas closer than this many pixels of extra redraw are redrawn as one.
constexpr std::int64_t kMergeSlack = 32 * 32;

std::int64_t areaOf(const SDL_Rect& r) { return static_cast<std::int64_t>(r.w) * r.h; }

// Of two rectangles that are not empty.
SDL_Rect unionOf(const SDL_Rect& a, const SDL_Rect& b) {
    const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    return SDL_Rect{x0, y0, std::max(a.x + a.w, b.x + b.w) - x0, std::max(a.y + a.h, b.y + b.h) - y0};
}

bool contains(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}
}  // namespace

void FrameDamage::begin() { _next.clear(); }

void FrameDamage::add(std::uint64_t fingerprint, const SDL_Rect& box, bool clipsExactly, std::size_t call,
                      const SDL_Rect& cover) {
    if (box.w <= 0 || box.h <= 0) return;
    _next.push_back(Piece{fingerprint, box, clipsExactly, call, cover});
}

// A hidden piece changes no pixel of the finished frame, so it neither damages
// nor breaks a match (bubbles drifting under a button). Pieces drawn between it
// and its cover are covered too; kept pixels stay right because every cover is
// drawn after the piece it hides, and so again wherever that piece's pixels are reused.
void FrameDamage::dropHidden() {
    _covers.clear();
    std::size_t kept = _next.size();
    for (std::size_t i = _next.size(); i-- > 0;) {
        const Piece& p = _next[i];
        bool hidden = false;
        for (const SDL_Rect& c : _covers)
            if (contains(c, p.box)) {
                hidden = true;
                break;
            }
        if (hidden) continue;
        if (p.cover.w > 0 && p.cover.h > 0) _covers.push_back(p.cover);
        _next[--kept] = p;
    }
    _next.erase(_next.begin(), _next.begin() + static_cast<long>(kept));
}

void FrameDamage::addArea(SDL_Rect box) {
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < _areas.size(); ++i) {
            const std::int64_t extra = areaOf(unionOf(box, _areas[i])) - areaOf(box) - areaOf(_areas[i]);
            if (!overlap(box, _areas[i]) && extra > kMergeSlack) continue;
            box = unionOf(box, _areas[i]);
            _areas.erase(_areas.begin() + static_cast<long>(i));
            merged = true;
            break;
        }
        if (!merged && _areas.size() == kMaxAreas) {
            // Full: join the area that grows least.
            std::size_t best = 0;
            for (std::size_t i = 1; i < _areas.size(); ++i)
                if (areaOf(unionOf(box, _areas[i])) - areaOf(_areas[i]) < areaOf(unionOf(box, _areas[best])) - areaOf(_areas[best]))
                    best = i;
            box = unionOf(box, _areas[best]);
            _areas.erase(_areas.begin() + static_cast<long>(best));
            merged = true;
        }
    }
    _areas.push_back(box);
}

const std::vector<SDL_Rect>& FrameDamage::finish(const SDL_Rect& frame) {
    _areas.clear();
    _still = 0;
    dropHidden();
    if (!_known) {
        _areas.push_back(frame);
    } else {
        std::size_t head = 0, lastEnd = _last.size(), nextEnd = _next.size();
        while (head < lastEnd && head < nextEnd && _last[head] == _next[head]) ++head;
        _still = head;
        while (lastEnd > head && nextEnd > head && _last[lastEnd - 1] == _next[nextEnd - 1]) --lastEnd, --nextEnd;
        const bool paired = lastEnd - head == nextEnd - head;
        for (std::size_t i = head; i < lastEnd; ++i)
            if (!paired || !(_last[i] == _next[i])) addArea(_last[i].box);
        for (std::size_t i = head; i < nextEnd; ++i)
            if (!paired || !(_last[i] == _next[i])) addArea(_next[i].box);
        // A piece cut by an area's edge would not come out as it did whole.
        for (bool grew = !_areas.empty(); grew;) {
            grew = false;
            for (const Piece& p : _next) {
                if (p.clipsExactly) continue;
                for (std::size_t i = 0; i < _areas.size() && !grew; ++i) {
                    if (!overlap(p.box, _areas[i]) || contains(_areas[i], p.box)) continue;
                    const SDL_Rect area = unionOf(_areas[i], p.box);
                    _areas.erase(_areas.begin() + static_cast<long>(i));
                    addArea(area);
                    grew = true;
                }
            }
        }
        for (SDL_Rect& area : _areas) {
            SDL_Rect cut;
            area = SDL_IntersectRect(&area, &frame, &cut) ? cut : SDL_Rect{0, 0, 0, 0};
        }
        _areas.erase(std::remove_if(_areas.begin(), _areas.end(), [](const SDL_Rect& r) { return SDL_RectEmpty(&r); }),
                     _areas.end());
    }
    std::swap(_last, _next);
    _known = true;
    return _areas;
}

}  // namespace eng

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
// The fingerprint every hidden piece stands as.
constexpr std::uint64_t kHiddenPiece = 0;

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

// The part of `box` outside `cover` where that is one rectangle: `cover` spans the box
// one way and takes a side of it the other way. Otherwise the box as it is.
SDL_Rect outside(const SDL_Rect& box, const SDL_Rect& cover) {
    auto cut = [](int& at, int& size, int coverAt, int coverSize) {
        const int end = at + size, coverEnd = coverAt + coverSize;
        if (coverAt <= at && coverEnd > at) {  // takes the start
            size = std::max(0, end - coverEnd);
            at = std::min(end, coverEnd);
        } else if (coverAt < end && coverEnd >= end) {  // takes the end
            size = coverAt - at;
        }
    };
    SDL_Rect r = box;
    if (cover.x <= box.x && cover.x + cover.w >= box.x + box.w) cut(r.y, r.h, cover.y, cover.h);
    else if (cover.y <= box.y && cover.y + cover.h >= box.y + box.h) cut(r.x, r.w, cover.x, cover.w);
    return r;
}
}  // namespace

void FrameDamage::begin() {
    _next.clear();
    _nextCovers.clear();
    _hideable = false;
}

void FrameDamage::add(std::uint64_t fingerprint, const SDL_Rect& box, bool clipsExactly, std::size_t call,
                      const SDL_Rect& cover, bool hideable) {
    if (box.w <= 0 || box.h <= 0) return;
    _next.push_back(Piece{fingerprint, box, clipsExactly, call, hideable});
    _hideable = _hideable || hideable;
    if (_hideable && cover.w > 0 && cover.h > 0) _nextCovers.push_back(Cover{_next.size() - 1, cover});
}

void FrameDamage::addCover(const SDL_Rect& cover) {
    for (const SDL_Rect& c : _covers)
        if (contains(c, cover)) return;  // hides nothing a later one does not
    if (_covers.size() < kMaxCovers) {
        _covers.push_back(cover);
        return;
    }
    auto smallest = std::min_element(_covers.begin(), _covers.end(),
                                     [](const SDL_Rect& a, const SDL_Rect& b) { return areaOf(a) < areaOf(b); });
    if (areaOf(*smallest) < areaOf(cover)) *smallest = cover;
}

// A hidden piece changes no pixel of the finished frame, so it stands as a
// placeholder that damages nothing and matches any other hidden piece (bubbles
// drifting under a button); the pieces keep their places, so a piece hidden in
// one frame and not the next still pairs with itself. A piece partly under a
// cover keeps only the box of what shows (a bubble at a button's edge). Kept
// pixels stay right because every cover is drawn after the piece it hides,
// wherever that piece's pixels are reused.
void FrameDamage::hideCovered() {
    if (_nextCovers.empty()) return;
    _covers.clear();
    // Only pieces before a cover can be hidden; the covers join as the walk passes them.
    std::size_t cover = _nextCovers.size();
    for (std::size_t i = _nextCovers.back().piece + 1; i-- > 0;) {
        Piece& p = _next[i];
        if (p.hideable && p.clipsExactly)  // a piece SDL draws is drawn whole wherever it is redrawn
            for (const SDL_Rect& c : _covers) p.box = outside(p.box, c);
        if (p.hideable && (p.box.w <= 0 || p.box.h <= 0 ||
                           std::any_of(_covers.begin(), _covers.end(), [&p](const SDL_Rect& c) { return contains(c, p.box); })))
            p = Piece{kHiddenPiece, SDL_Rect{0, 0, 0, 0}, true, p.call, true};
        if (cover > 0 && _nextCovers[cover - 1].piece == i) addCover(_nextCovers[--cover].rect);
    }
}

void FrameDamage::addArea(SDL_Rect box) {
    if (box.w <= 0 || box.h <= 0) return;  // a hidden piece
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
    hideCovered();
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

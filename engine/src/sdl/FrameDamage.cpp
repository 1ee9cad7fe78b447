// Matching is a common prefix and suffix, then piece by piece when the middles
// are as long: cheap, and exact whatever changed, because a pixel that no
// differing piece reaches is drawn by the same pieces in the same order.
#include "FrameDamage.h"

#include <algorithm>

namespace eng {

Fingerprint& Fingerprint::addBytes(const void* data, std::size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) {
        _hash ^= p[i];
        _hash *= 1099511628211ull;
    }
    return *this;
}

namespace {
void grow(SDL_Rect& area, const SDL_Rect& box) {
    if (SDL_RectEmpty(&area)) area = box;
    else SDL_UnionRect(&area, &box, &area);
}

bool contains(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}
}  // namespace

void FrameDamage::begin() { _next.clear(); }

void FrameDamage::add(std::uint64_t fingerprint, const SDL_Rect& box, bool clipsExactly) {
    if (box.w <= 0 || box.h <= 0) return;
    _next.push_back(Piece{fingerprint, box, clipsExactly});
}

SDL_Rect FrameDamage::finish(const SDL_Rect& frame) {
    SDL_Rect area{0, 0, 0, 0};
    if (!_known) {
        area = frame;
    } else {
        std::size_t head = 0, lastEnd = _last.size(), nextEnd = _next.size();
        while (head < lastEnd && head < nextEnd && _last[head] == _next[head]) ++head;
        while (lastEnd > head && nextEnd > head && _last[lastEnd - 1] == _next[nextEnd - 1]) --lastEnd, --nextEnd;
        const bool paired = lastEnd - head == nextEnd - head;
        for (std::size_t i = head; i < lastEnd; ++i)
            if (!paired || !(_last[i] == _next[i])) grow(area, _last[i].box);
        for (std::size_t i = head; i < nextEnd; ++i)
            if (!paired || !(_last[i] == _next[i])) grow(area, _next[i].box);
        // A piece cut by the damage's edge would not come out as it did whole.
        for (bool grew = !SDL_RectEmpty(&area); grew;) {
            grew = false;
            for (const Piece& p : _next)
                if (!p.clipsExactly && SDL_HasIntersection(&p.box, &area) && !contains(area, p.box)) {
                    grow(area, p.box);
                    grew = true;
                }
        }
        SDL_Rect cut;
        area = SDL_IntersectRect(&area, &frame, &cut) ? cut : SDL_Rect{0, 0, 0, 0};
    }
    std::swap(_last, _next);
    _known = true;
    return area;
}

}  // namespace eng

// Kept pixels are right for a frame as long as its first pieces are the ones
// that drew them, cut at a call's edge (a call's pieces are drawn together),
// and the areas lie inside the kept rectangles.
#include "StillPixels.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace eng {

namespace {
// Kept pixels cost memory: areas of more than a quarter of the frame are no small
// animation; a whole frame is kept only for a lasting one, and only up to 1920 × 1200
// pixels (9 MiB): a larger screen draws again what lies under it.
constexpr std::int64_t kMostKeptShare = 4;
constexpr std::int64_t kMostKeptFrame = std::int64_t{1920} * 1200;

// One side is widened before the multiplication, so the product is computed in 64 bits.
std::int64_t areaOf(const SDL_Rect& r) { return static_cast<std::int64_t>(r.w) * r.h; }

bool contains(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

// Order counts: the same rectangles listed in another order compare as different.
bool sameRects(const std::vector<SDL_Rect>& a, const std::vector<SDL_Rect>& b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](const SDL_Rect& x, const SDL_Rect& y) { return SDL_RectEquals(&x, &y); });
}

// Pitches are in bytes, width in pixels. Rows go one at a time because the two pitches may differ.
void copyRows(const Uint8* from, int fromPitch, Uint8* to, int toPitch, int width, int rows) {
    for (int y = 0; y < rows; ++y)
        std::memcpy(to + y * toPitch, from + y * fromPitch, static_cast<std::size_t>(width) * sizeof(Uint32));
}
}  // namespace

StillPixels::Plan StillPixels::plan(const FrameDamage& damage, std::size_t calls, const std::vector<SDL_Rect>& areas,
                                    const SDL_Rect& frame) {
    Plan plan;
    plan.fresh = areas;
    _reused.clear();
    const std::size_t pieces = damage.pieces(), still = damage.stillPieces();
    // A piece index past the last piece maps to `calls`, one past the last draw call.
    auto callAt = [&](std::size_t piece) { return piece < pieces ? damage.callOf(piece) : calls; };
    auto startsCall = [&](std::size_t piece) {
        return piece == 0 || piece >= pieces || damage.callOf(piece - 1) != damage.callOf(piece);
    };

    // With 5 pieces behind the kept pixels, 7 unchanged pieces still vouch for them, but 4 do not
    // and everything kept is dropped.
    if (_pieces > 0 && still >= _pieces && startsCall(_pieces)) {
        plan.fresh.clear();
        for (const SDL_Rect& area : areas) {
            // One kept rectangle must hold the whole area; an area spread over two of them is
            // drawn afresh.
            auto holder = std::find_if(_kept.begin(), _kept.end(), [&](const Kept& k) { return contains(k.rect, area); });
            if (holder == _kept.end()) plan.fresh.push_back(area);
            else _reused.push_back(Reused{area, static_cast<std::size_t>(holder - _kept.begin())});
        }
        if (!_reused.empty()) plan.reuseUntil = callAt(_pieces);
    } else {
        forget();
    }

    const bool again = sameRects(areas, _lastAreas);
    _lastAreas = areas;
    _keeping.clear();
    // Steps back to a call's edge: with pieces belonging to calls 0, 0, 1, 1, 1 and 4 of them
    // unchanged, `keep` becomes 2 and keepAt would be call 1.
    std::size_t keep = still;
    while (keep > 0 && !startsCall(keep)) --keep;
    // The first frame with a new `keep` counts as 0, so kSettleFrames is reached one frame later
    // than that many frames in the run.
    _stillFrames = keep > 0 && keep == _lastStill ? _stillFrames + 1 : 0;
    _lastStill = keep;
    // Nothing new is kept while any area is reused, since keep() overwrites the pixels that
    // restore() reads.
    if (_reused.empty() && keep > 0) {
        std::int64_t total = 0;
        for (const SDL_Rect& area : areas) total += areaOf(area);
        // In an 800 × 600 frame the areas may total 120000 pixels; overlapping areas count twice.
        if (again && total * kMostKeptShare <= areaOf(frame)) {
            _keeping = areas;
        } else if (!again && _stillFrames >= kSettleFrames && areaOf(frame) <= kMostKeptFrame) {
            _keeping.assign(1, frame);
            plan.fresh = _keeping;
            plan.whole = true;
        }
        // _keepingPieces only becomes _pieces in keep(), once the pixels have really been copied.
        if (!_keeping.empty()) {
            plan.keepAt = callAt(keep);
            _keepingPieces = keep;
        }
    }
    return plan;
}

void StillPixels::restore(SDL_Surface* target) const {
    for (const Reused& r : _reused) {
        const Kept& k = _kept[r.kept];
        const int pitch = k.rect.w * static_cast<int>(sizeof(Uint32));
        // Kept rows are packed without padding. For an area at (30, 12) in a kept rectangle at
        // (10, 10), 100 wide, the offset is 2 · 400 + 20 · 4 = 880 bytes.
        const auto* from = reinterpret_cast<const Uint8*>(k.pixels.data()) + (r.area.y - k.rect.y) * pitch +
                           (r.area.x - k.rect.x) * static_cast<int>(sizeof(Uint32));
        auto* to = static_cast<Uint8*>(target->pixels) + r.area.y * target->pitch + r.area.x * static_cast<int>(sizeof(Uint32));
        copyRows(from, pitch, to, target->pitch, r.area.w, r.area.h);
    }
}

// Call this only when the plan set keepAt: with _keeping empty, the resize would throw away
// everything kept.
void StillPixels::keep(const SDL_Surface* target) {
    _kept.resize(_keeping.size());
    for (std::size_t i = 0; i < _keeping.size(); ++i) {
        const SDL_Rect& rect = _keeping[i];
        Kept& k = _kept[i];
        k.rect = rect;
        k.pixels.resize(static_cast<std::size_t>(areaOf(rect)));
        const auto* from = static_cast<const Uint8*>(target->pixels) + rect.y * target->pitch +
                           rect.x * static_cast<int>(sizeof(Uint32));
        copyRows(from, target->pitch, reinterpret_cast<Uint8*>(k.pixels.data()), rect.w * static_cast<int>(sizeof(Uint32)),
                 rect.w, rect.h);
    }
    _pieces = _keepingPieces;
}

// _lastAreas and _stillFrames stay, because plan() calls this in each frame without valid kept
// pixels and must go on counting.
void StillPixels::forget() {
    _kept.clear();
    _pieces = 0;
    _reused.clear();
}

}  // namespace eng

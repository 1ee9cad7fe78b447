// The cursive picking rule: ascenders below the touch first, then descenders
// above it, then the nearest tile.
#include "play/CursivePick.h"

#include "platform/QoHelp.h"
#include "play/LetterSprite.h"

namespace {

// Chooses one tile when several lie under a touch, using the letter's shape before its distance.
// "f" is in both lists, so it can match from either side of the touch.
const char* const kAscenders[] = {"b", "d", "h", "k", "l", "f"};
const char* const kDescenders[] = {"g", "j", "p", "q", "z", "f", "y"};

template <std::size_t N>
bool letterIn(const std::string& letter, const char* const (&set)[N]) {
    for (const char* s : set)
        if (QoHelp::stringEquals(letter, s)) return true;
    return false;
}

}  // namespace

LetterSprite* pickCursiveLetter(const std::vector<LetterSprite*>& hits, const eng::Vec2& point) {
    if (hits.size() <= 1) return hits.empty() ? nullptr : hits.front();
    // Ascenders win even over a nearer tile: with a touch at y 120, a "b" at 100 is taken before
    // an "a" at 118.
    for (LetterSprite* tile : hits)
        if (tile->getPositionY() < point.y && letterIn(tile->getLetter(), kAscenders)) return tile;
    for (LetterSprite* tile : hits)
        if (tile->getPositionY() > point.y && letterIn(tile->getLetter(), kDescenders)) return tile;
    LetterSprite* nearest = nullptr;
    // Also the limit: a tile at this distance or beyond is not picked.
    float best = 100000;
    for (LetterSprite* tile : hits) {
        const float d = tile->getPosition().distance(point);
        if (d < best) {
            best = d;
            nearest = tile;
        }
    }
    return nearest;
}

// The cursive picking rule shared by the play screens' touch controllers.
// Cursive glyphs overlap, so a touch often hits several tiles: it goes to the
// letter whose stroke reaches the touch (an ascender below it, a descender
// above it), else to the nearest. Pure: reads the tiles, changes nothing.
#pragma once

#include <vector>

#include "engine/Types.h"

class LetterSprite;

/// The tile a cursive touch at point (in the tiles' parent space) takes among
/// the tiles it hit, in the caller's order; null when hits is empty.
LetterSprite* pickCursiveLetter(const std::vector<LetterSprite*>& hits, const eng::Vec2& point);

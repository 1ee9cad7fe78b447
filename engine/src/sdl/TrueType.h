// TrueType fonts through SDL2_ttf, opened once per (file, pixel size) and kept
// until purge(). Engine internals only.
#pragma once

#include <SDL_ttf.h>

#include <string>

namespace eng::truetype {

/// The font of a name (a .ttf on the search paths, else the engine's DejaVu Sans) at a
/// pixel size; null (logged) when no font file can be opened.
TTF_Font* open(const std::string& name, int pixelSize);
/// Width in pixels of a UTF-8 line.
float measure(TTF_Font* font, const std::string& text);
/// Closes every cached font.
void purge();

}  // namespace eng::truetype

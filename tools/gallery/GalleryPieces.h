// The gallery's pieces: each builds one scene showing a toolkit piece in its
// states. Toolkit and engine only; the program decides where the pictures go.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace eng {
class Scene;
}

struct GalleryPiece {
    std::string name;                  // file name without ".png"
    std::function<eng::Scene*()> build;
    float settle = 0.6f;               // seconds of animation before the shot
};

/// Every piece, in the order they are drawn.
std::vector<GalleryPiece> galleryPieces();
/// The shipped web pages in a panel (WebPagePieces.cpp: uses the app's pages and wants a page host).
std::vector<GalleryPiece> webPagePieces();

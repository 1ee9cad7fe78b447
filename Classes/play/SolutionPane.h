// SolutionPane: the column (or row) beside the grid that shows each word's
// picture and a cover the child can turn to read the word. Owns one record per
// word: its picture, cover, turned twin and the white layer with the word's
// label, all children of the pane. Sits at (0, 0) in the screen, so its
// children are placed in screen coordinates. Knows nothing of judging: the
// screen records what was turned. Invariant: every entry has a cover and a twin.
#pragma once

#include <string>
#include <vector>

#include "engine/Node.h"
#include "model/VoTypes.h"

namespace eng {
class Label;
class Sprite;
}  // namespace eng
class ImageSprite;
class QoLayerColor;

class SolutionPane : public eng::Node {
public:
    static constexpr int kCoverTag = 18600007;
    static constexpr int kPictureTag = 18600009;

    /// Where the entries go, computed by the screen from its geometry.
    struct Layout {
        eng::Vec2 corner;       // the pane's lower-left corner
        float height = 0;       // the pane's height
        float padding = 0;      // the keyboard padding
        float gap = 12;         // between a picture and its cover
        float scale = 1;        // of pictures, covers and labels
        float cellWidth = 0;    // unscaled width of a grid cell
        bool portraitLike = false;
        int words = 0;
        // A single word in portrait-like mode shows its cover alone, without its picture: in the
        // box whose top-right corner is loneAnchor, or hanging from loneAnchor when loneUnder.
        bool lone = false;
        bool loneUnder = false;
        eng::Vec2 loneAnchor;
    };
    struct Entry {
        int word = 0;  // index of the word in the crossword
        std::string text;
        ImageSprite* picture = nullptr;  // none for a lone cover
        eng::Sprite* cover = nullptr;
        eng::Sprite* twin = nullptr;
        QoLayerColor* layer = nullptr;
        eng::Label* label = nullptr;
    };

    /// An empty pane, autoreleased.
    static SolutionPane* create();
    /// The label font of a letter type.
    static std::string fontFor(LetterType type);

    /// Forgets every entry and starts a new run of entries laid out by layout.
    void reset(const Layout& layout);
    /// Adds the next word's entry (nothing when a cover picture is missing).
    void addEntry(int word, const std::string& text, const std::string& picturePath, int level, bool large,
                  LetterType type);
    /// Pictures and covers start transparent and fade in after delay seconds.
    void fadeInAfter(float delay);
    /// Fades pictures and covers out over duration; covers and word layers go at once.
    void hide(float duration);
    /// Every label is remade in the letter type, its left edge kept.
    void updateLetterCase(LetterType type);

    /// The picture under the point, or null.
    ImageSprite* pictureAt(const eng::Vec2& point) const;
    /// Zooms a picture to scale and back.
    void zoom(ImageSprite* picture, float scale);
    /// The entry whose cover is under the point, or null.
    const Entry* coverAt(const eng::Vec2& point) const;
    /// Turns the entry's cover to reveal the word, or back to cover it again.
    void turn(const Entry& entry, bool reveal);
    /// Shows the entry already turned, without a sound (a redraw of a cover the child had opened).
    void showOpen(const Entry& entry);

    const std::vector<Entry>& entries() const { return _entries; }

private:
    SolutionPane() = default;

    Layout _layout;
    eng::Vec2 _offset;
    std::vector<Entry> _entries;
};

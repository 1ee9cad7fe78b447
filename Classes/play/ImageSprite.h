// ImageSprite: the picture of one crossword word on a coloured backing whose
// colour tells the word's level. Owns the picture child. Scene graph only.
// Invariant: the backing always exists; the picture child may be missing.
#pragma once

#include <string>

#include "engine/Sprite.h"

class ImageSprite : public eng::Sprite {
public:
    static constexpr int kPictureTag = 17430001;

    /// A picture tile at scale (level as WordBO::getLevel; large backings on tablets, else the
    /// small one); null when the backing is missing. A picture that does not load leaves it empty.
    static ImageSprite* create(const std::string& picturePath, float scale, int level, bool large,
                               const std::string& word);
    /// The backing picture for a level and size.
    static std::string backingFor(int level, bool large);

    const eng::Vec2& getOrgPosition() const { return _orgPosition; }
    void setOrgPosition(const eng::Vec2& p) { _orgPosition = p; }
    const std::string& getWord() const { return _word; }
    void setWord(const std::string& word) { _word = word; }
    float getCreationScale() const { return _scale; }
    /// The picture child first, then the backing.
    void setOpacity(std::uint8_t value) override;

private:
    ImageSprite() = default;
    bool initImage(const std::string& picturePath, float scale, int level, bool large, const std::string& word);

    eng::Vec2 _orgPosition;
    float _scale = 1.f;
    std::string _word;
};

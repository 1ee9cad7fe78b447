// QoLayerColor: a flat tinted rectangle drawn by one nine-slice child sprite
// (tag 11050001). Owns only that sprite. Must not depend on any other toolkit
// class. Invariant: colour and opacity live on the sprite; the layer node
// itself stays white and fully opaque.
#pragma once

#include "engine/Node.h"

class QoLayerColor : public eng::Node {
public:
    static constexpr int kSpriteTag = 11050001;

    /// A layer of the colour with no size (sizes left unset); null when the picture is missing.
    static QoLayerColor* create(const eng::Color4B& color);
    /// A layer of the colour and size (design units); null when the picture is missing.
    static QoLayerColor* create(const eng::Color4B& color, float width, float height);
    ~QoLayerColor() override;
    /// Builds the colour sprite; false (logged) when "qoui/qo-cuikit-square9.png" cannot be loaded.
    bool initLayer(const eng::Color4B& color, float width, float height);

    /// Fades the colour sprite to opacity (clamped to 0–255) over duration seconds.
    void fadeToOpacityWithDuration(float opacity, float duration);
    /// Resizes layer and sprite and sets the sprite's opacity; nothing when both sizes are 0 or below.
    void resetLayer(float width, float height, std::uint8_t opacity);
    /// The colour sprite, or null.
    eng::Node* getColorSprite() const { return getChildByTag(kSpriteTag); }

protected:
    QoLayerColor() = default;
};

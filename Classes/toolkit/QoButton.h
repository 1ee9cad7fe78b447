// QoButton: the toolkit's standard button on the engine button widget: a
// tinted nine-slice (or picture) background, an optional title label (tag
// 11150003) and picture (tag 11150002), growing slightly while pressed. Uses
// QoDevice metrics and the palette; plays no sound. Invariant: the tints come
// from the kind's table unless custom colours were given at creation.
#pragma once

#include <string>

#include "engine/ui/Button.h"

class QoLayerColor;
namespace eng {
class Label;
class Sprite;
}

/// Button kinds; any value outside 0–7 behaves as QO_BT_Default.
enum QO_BT_Type {
    QO_BT_Default = 0,
    QO_BT_Inverse = 1,
    QO_BT_Warning = 2,
    QO_BT_Clear = 3,
    QO_BT_ImageLeft = 4,
    QO_BT_ImageAlone = 5,
    QO_BT_Segment = 6,
    QO_BT_SegmentImageLeft = 7,
};

/// The rule giving a button's resting scale; values outside 0–4 behave as QO_BT_ScaleNone.
enum QO_BT_ScaleType {
    QO_BT_ScaleNone = 0,
    QO_BT_ScaleBasic = 1,
    QO_BT_ScaleBasicAlt = 2,
    QO_BT_ScaleSmaller = 3,
    QO_BT_ScaleRef = 4,
};

struct ButtonColors {
    eng::Color3B normal{0, 0, 0};
    eng::Color3B pressed{0, 0, 0};
    eng::Color3B selected{0, 0, 0};
    eng::Color3B label{0, 0, 0};
    eng::Color3B labelPressed{0, 0, 0};
};

class QoButton : public eng::ui::Button {
public:
    static constexpr int kReservedTag = 11150001;
    static constexpr int kImageTag = 11150002;
    static constexpr int kLabelTag = 11150003;

    // Factories: autoreleased, null when the background picture cannot be loaded.
    // An empty string or a zero size means "none".
    static QoButton* buttonWithTitle(const std::string& title, QO_BT_Type kind);
    static QoButton* buttonWithTitleAndSize(const std::string& title, const eng::Size& size, QO_BT_Type kind);
    /// Kind 0 with custom colours (ignored when normal, pressed and selected are all white).
    static QoButton* buttonWithTitleSizeAndColors(const std::string& title, const eng::Size& size,
                                                  const eng::Color3B& normal, const eng::Color3B& pressed,
                                                  const eng::Color3B& selected, const eng::Color3B& label,
                                                  const eng::Color3B& labelPressed);
    static QoButton* createWithImage(const std::string& picture, const eng::Size& size, QO_BT_Type kind);
    /// Kind 5: the picture is the background itself.
    static QoButton* createWithImageAlone(const std::string& picture, const eng::Size& size);
    static QoButton* createWithImageAloneAndSelected(const std::string& picture, const std::string& pressedPicture,
                                                     const eng::Size& size);
    static QoButton* createWithTitleAndImage(const std::string& title, const std::string& picture,
                                             const eng::Size& size, QO_BT_Type kind);
    /// Kind 2 (red).
    static QoButton* warningButtonWithTitle(const std::string& title, const eng::Size& size);

    ~QoButton() override;
    /// Builds background, label and picture and sizes the button; false when the background is missing.
    bool initButton(const std::string& title, const std::string& picture, const eng::Size& size, QO_BT_Type kind,
                    const std::string& pressedPicture, const ButtonColors& colors);

    /// Tints the normal background with the selected colour (true) or the normal one (false).
    void setSelected(bool selected);
    /// Sets the label's font size and fits the button to the label (the picture does not move).
    void setFontSize(float size);
    /// Replaces the label text; the button keeps its size.
    void setButtonString(const std::string& text);
    /// Stores the resting-scale rule and applies the normal look at once.
    void setScaleType(QO_BT_ScaleType type);
    QO_BT_ScaleType getScaleType() const { return _scaleType; }
    /// Stores a reference scale, switches to QO_BT_ScaleRef and scales the node to it.
    void setScaleRef(float scale);
    /// Tints the picture sprite, if any.
    void colorImage(const eng::Color3B& color);
    /// The title label (created empty when missing).
    eng::Label* getLabel();
    /// The picture sprite, or null.
    eng::Sprite* getImage() const;
    /// True for kinds 4 and 7 (picture left of the title).
    bool hasImageOnLeft() const;
    QO_BT_Type getKind() const { return _kind; }

    // The tints in use: the kind's table, or the custom colours.
    eng::Color3B colorNormal() const;
    eng::Color3B colorClick() const;
    eng::Color3B colorSelect() const;
    eng::Color3B colorLabel(bool pressed) const;
    /// The resting scale of the current scale rule.
    float restingScale() const;

    // Building and placing steps (public so subclasses and owners can redo them).
    void doImage(const std::string& path);
    void doLabel();
    void labelReposition();
    void imageReposition();
    void imgLeftReposition();

protected:
    QoButton() = default;
    void initRenderer() override;
    void onPressStateChangedToNormal() override;
    void onPressStateChangedToPressed() override;
    void onPressStateChangedToDisabled() override;
    static QoButton* make(const std::string& title, const std::string& picture, const eng::Size& size,
                          QO_BT_Type kind, const std::string& pressedPicture = "",
                          const ButtonColors& colors = whiteColors());
    static ButtonColors whiteColors();

    float _scaleRef = 1.f;
    QO_BT_ScaleType _scaleType = QO_BT_ScaleNone;
    eng::Size _requested;
    std::string _title;
    std::string _picture;
    std::string _pressedPicture;
    bool _customColors = false;
    QO_BT_Type _kind = QO_BT_Default;
    ButtonColors _colors;
};

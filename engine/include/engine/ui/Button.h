// Button: a widget drawn with a normal, a pressed and a disabled picture, plain
// or nine-slice, that reports touches through the Widget callbacks.
//
//   create(normal, pressed, disabled)   picture files; null when the normal one is missing
//   loadTextureNormal / Pressed / Disabled, setScale9Enabled, setCapInsets
//   setZoomScale / getZoomScale
//   getRendererNormal / Clicked / Disabled   the picture nodes (for tinting)
//
// Without nine-slice the button keeps its normal picture's size whatever content
// size is asked for; with it, the pictures stretch to the content size. While
// pressed the pressed picture (or the normal one when there is none) shows, grown
// by 1 + zoom scale; the zoom is 0 until set, so rows and panels never overlap.
#pragma once

#include <string>

#include "engine/ui/Widget.h"

namespace eng {

class Sprite;

namespace ui {

class Button : public Widget {
public:
    /// A button from picture files ("" for no pressed / disabled picture), autoreleased.
    static Button* create(const std::string& normal, const std::string& pressed = "",
                          const std::string& disabled = "");
    /// Second phase: loads the pictures; false when the normal picture is missing.
    using Widget::init;  // the plain init stays visible beside this one
    virtual bool init(const std::string& normal, const std::string& pressed, const std::string& disabled);

    /// Replaces a picture; false (logged) when the file is missing ("" clears pressed/disabled).
    bool loadTextureNormal(const std::string& file);
    bool loadTexturePressed(const std::string& file);
    bool loadTextureDisabled(const std::string& file);

    /// Switches to nine-slice pictures (they then follow the content size).
    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return _scale9; }
    /// Cap insets of the nine-slice pictures (design units; zero = one third per side).
    void setCapInsets(const Rect& insets);

    /// How much the picture grows while pressed (0.1 = 10 %; default 0).
    void setZoomScale(float scale) { _zoomScale = scale; }
    float getZoomScale() const { return _zoomScale; }

    Sprite* getRendererNormal() const { return _normal; }
    Sprite* getRendererClicked() const { return _pressed; }
    Sprite* getRendererDisabled() const { return _disabled; }

    /// Honoured with nine-slice on; otherwise the picture's size stays.
    void setContentSize(const Size& size) override;

protected:
    Button() = default;
    /// Called after the pictures are (re)made, so subclasses can tint them.
    virtual void initRenderer() {}
    void onPressStateChangedToNormal() override;
    void onPressStateChangedToPressed() override;
    void onPressStateChangedToDisabled() override;

private:
    Sprite* makePicture(const std::string& file) const;
    bool replace(Sprite*& slot, std::string& name, const std::string& file, int z);
    void layoutPictures();
    void showOnly(Sprite* shown, float scale);

    Sprite* _normal = nullptr;  // children of the button
    Sprite* _pressed = nullptr;
    Sprite* _disabled = nullptr;
    std::string _normalFile, _pressedFile, _disabledFile;
    Rect _capInsets;
    float _zoomScale = 0;
    bool _scale9 = false;
    bool _sizeFromPicture = true;  // content size follows the normal picture
};

}  // namespace ui
}  // namespace eng

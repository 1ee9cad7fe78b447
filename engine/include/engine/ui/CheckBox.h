// CheckBox: a two-state widget of five pictures (background, background while
// pressed, cross, and their disabled forms); a tap toggles it and tells the
// listener, a programmatic change tells no one.
//
//   create(background, backgroundSelected, cross, backgroundDisabled, crossDisabled)
//       picture files ("" for none); null when the background is missing
//   setSelected / isSelected, addEventListener(cb(sender, SELECTED | UNSELECTED))
//
// Size = the background picture's size; anchor (0.5, 0.5).
#pragma once

#include <functional>
#include <string>

#include "engine/ui/Widget.h"

namespace eng {

class Sprite;

namespace ui {

class CheckBox : public Widget {
public:
    enum class EventType { SELECTED, UNSELECTED };
    using EventCallback = std::function<void(Ref* sender, EventType type)>;

    static CheckBox* create(const std::string& background, const std::string& backgroundSelected,
                            const std::string& cross, const std::string& backgroundDisabled,
                            const std::string& crossDisabled);
    using Widget::init;  // the plain init stays visible beside this one
    virtual bool init(const std::string& background, const std::string& backgroundSelected,
                      const std::string& cross, const std::string& backgroundDisabled,
                      const std::string& crossDisabled);

    /// Changes the state without any event.
    void setSelected(bool selected);
    bool isSelected() const { return _selected; }
    /// Called after a tap changed the state.
    void addEventListener(EventCallback cb) { _eventCallback = std::move(cb); }

    Sprite* getRendererBackground() const { return _background; }
    Sprite* getRendererFrontCross() const { return _cross; }

protected:
    CheckBox() = default;
    void onPressStateChangedToNormal() override;
    void onPressStateChangedToPressed() override;
    void onPressStateChangedToDisabled() override;
    void releaseUpEvent() override;

private:
    Sprite* addPicture(const std::string& file, int z);
    void show(bool pressed);

    Sprite* _background = nullptr;
    Sprite* _backgroundSelected = nullptr;
    Sprite* _cross = nullptr;
    Sprite* _backgroundDisabled = nullptr;
    Sprite* _crossDisabled = nullptr;
    EventCallback _eventCallback;
    bool _selected = false;
};

}  // namespace ui
}  // namespace eng

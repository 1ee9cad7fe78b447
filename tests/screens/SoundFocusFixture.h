// The home screen with its sound-focus panel open, and the ways a parent's
// finger goes through it: the switch, a row of the list on show, typing.
#pragma once

#include "HomeFixture.h"
#include "engine/ui/ScrollView.h"
#include "screens/PhonicsTopViewNode.h"
#include "toolkit/QoCellLayout.h"
#include "toolkit/QoScrollController.h"

namespace screens_test {

class SoundFocusFixture : public HomeFixture {
protected:
    /// Taps the sound-focus button and lets the panel slide in.
    PhonicsTopViewNode* openPanel() {
        tap(home()->getChildByTag(HomeLayer::kFocusTag));
        advance(0.5f);
        return panel();
    }
    static PhonicsTopViewNode* panel() {
        return home() ? dynamic_cast<PhonicsTopViewNode*>(home()->getChildByTag(HomeLayer::kPhonicsPanelTag)) : nullptr;
    }
    /// Taps segment of the panel's switch (0 "Word List", 1 "My Lists").
    static void tapSwitch(int segment) {
        eng::Node* bar = panel()->getTitleSprite(false);
        tap(bar->getChildByTag(PhonicsTopViewNode::kSwitchTag)->getChildByTag(segment));
        advance(0.5f);
    }
    template <class T>
    static T* shown() {
        return panel() ? dynamic_cast<T*>(panel()->getScrollController()->getCurrentView()) : nullptr;
    }
    static QoCellLayout* row(QoScrollNode* list, int index) {
        return dynamic_cast<QoCellLayout*>(list->getScrollView(false)->getChildByTag(index));
    }
    /// Scrolls row index of list into view, taps it and lets the next list slide in.
    static void tapRow(QoScrollNode* list, int index) {
        QoCellLayout* cell = row(list, index);
        eng::ui::ScrollView* scroll = list->getScrollView(false);
        const float top = scroll->getInnerContainerSize().height - scroll->getContentSize().height;
        scroll->setInnerContainerPosition({0, -std::min(top, std::max(0.f, cell->getPositionY() - 60.f))});
        tap(cell);
        advance(0.5f);
    }
    /// Text typed on the keyboard into the field that has focus.
    static void type(const std::string& text) { input()->handleTextInput(text); }
};

}  // namespace screens_test

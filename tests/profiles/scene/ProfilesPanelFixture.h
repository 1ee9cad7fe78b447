// The users and reports panel opened from a home screen by its users button,
// over a booted model in a fresh user folder, with the lists driven by taps
// and typing through the engine's input path.
#pragma once

#include <string>

#include "screens/HomeFixture.h"
#include "engine/Label.h"
#include "engine/ui/ScrollView.h"
#include "profiles/QoUserEdit.h"
#include "toolkit/QoCellLayout.h"
#include "toolkit/QoMessageToast.h"
#include "toolkit/QoModalNode.h"
#include "toolkit/QoScrollController.h"
#include "toolkit/QoScrollNode.h"

namespace profiles_scene_test {

class ProfilesPanelFixture : public screens_test::HomeFixture {
protected:
    /// Opens the panel (child lock off unless locked) and waits for its menu.
    QoModalNode* openPanel(bool locked = false) {
        VoModel::shared()->setParentsCheckForReports(locked);
        if (!home()) showHome();
        tap(home()->getChildByTag(HomeLayer::kUsersTag));
        settle();
        return panel();
    }
    static QoModalNode* panel() {
        return home() ? dynamic_cast<QoModalNode*>(home()->getChildByTag(HomeLayer::kProfilesPanelTag)) : nullptr;
    }
    /// The list on show, once no slide runs.
    template <class T = QoScrollNode>
    static T* onShow() {
        QoModalNode* view = panel();
        return view ? dynamic_cast<T*>(view->getScrollController()->getCurrentView()) : nullptr;
    }
    /// Runs frames until no list slides and no view moves (real-time cap).
    static void settle() {
        ASSERT_TRUE(advanceUntil([] {
            QoModalNode* view = panel();
            return !view || (!view->getScrollController()->isSliding() && view->getNumberOfRunningActions() == 0);
        }));
        advance(0.1f);
    }
    static QoCellLayout* row(QoScrollNode* list, unsigned i) {
        return list ? dynamic_cast<QoCellLayout*>(list->getScrollView(false)->getChildByTag(static_cast<int>(i))) : nullptr;
    }
    /// Taps row i of the list on show (its full-row button) and lets the next list slide in.
    static void tapRow(unsigned i) {
        tap(row(onShow(), i));
        settle();
    }
    /// Taps the editor's name field and types text into it.
    static void type(QoUserEdit* editor, const std::string& text) {
        ASSERT_NE(editor->getKeyboard(), nullptr);
        tap(editor->getKeyboard()->getEditBox());
        input()->handleTextInput(text);
    }
    static std::string label(const eng::Node* cell) {
        const auto* c = dynamic_cast<const QoCellLayout*>(cell);
        return c && c->getLabel() ? c->getLabel()->getString() : "";
    }
    /// The message toast on show in the running scene, or null.
    static QoMessageToast* toast() {
        eng::Scene* scene = director()->getRunningScene();
        if (!scene) return nullptr;
        for (eng::Node* child : scene->getChildren())
            if (auto* found = dynamic_cast<QoMessageToast*>(child)) return found;
        return nullptr;
    }
    /// Writes a hand-made users file (and no other) before the model boots.
    void handMadeUsers(const std::string& users) {
        const std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ProfilesAndReports>\n" + users +
                                "</ProfilesAndReports>\n";
        ASSERT_TRUE(eng::FileUtils::getInstance().writeStringToFile(xml, userFile("users.xml")));
        VoModel::shared()->initProfiles();
    }
};

}  // namespace profiles_scene_test

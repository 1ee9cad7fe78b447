// The parent's cluster lists under "My Lists": every button of the editor by
// touch, what each save leaves in "clusters-user.txt", and the texts refused
// with a toast that change nothing.
#include <filesystem>

#include "SoundFocusFixture.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Scene.h"
#include "model/ClusterListFile.h"
#include "screens/ClusterEdit.h"
#include "screens/ClusterList.h"
#include "toolkit/QoButton.h"
#include "toolkit/QoMessageToast.h"

namespace screens_test {
namespace {

class ClusterEditTest : public SoundFocusFixture {
protected:
    /// The file as the test prepares it (nullptr: missing), then the editor of kind opened by touch.
    ClusterEdit* openEditor(int kind, const char* file) {
        // Written before the home screen and the lists are opened, so that they find this content.
        // With nullptr nothing is written, which lets a test put something else at the path.
        if (file) eng::FileUtils::getInstance().writeStringToFile(file, ClusterListFile::path());
        showHome();
        openPanel();
        tapSwitch(1);
        // The list kind doubles as the row number in ClusterList.
        tapRow(shown<ClusterList>(), kind);
        return shown<ClusterEdit>();
    }
    static std::string contents() { return eng::FileUtils::getInstance().getStringFromFile(ClusterListFile::path()); }
    static eng::Node* control(ClusterEdit* editor, int index, int tag) { return row(editor, index)->getChildByTag(tag); }
    /// Taps the field of the row being edited, types text and taps its Save.
    static void typeAndSave(ClusterEdit* editor, const std::string& text) {
        // A failed ASSERT leaves only this helper, not the test that called it, so the test's own
        // checks still run.
        ASSERT_NE(editor->getKeyboard(), nullptr);
        // The typed text is added to whatever the field already holds. Save is found through the
        // keyboard's parent, because it sits in the same row.
        tap(editor->getKeyboard()->getEditBox());
        type(text);
        tap(editor->getKeyboard()->getParent()->getChildByTag(ClusterEdit::kSaveTag));
        advance(0.5f);
    }
    /// The toast on show, closed by a tap; its message, or "" when none was up.
    static std::string closeToast() {
        // Toasts are attached to the running scene and not to the editor. One that is already on
        // its way out is passed over, so an earlier step's message is not taken for a new one.
        for (eng::Node* child : eng::Director::getInstance()->getRunningScene()->getChildren())
            if (auto* toast = dynamic_cast<QoMessageToast*>(child); toast && !toast->isRemoving()) {
                // Copied before the tap, because closing may free the toast.
                const std::string message = toast->getMessage();
                tap(toast);
                advance(0.3f);
                return message;
            }
        return "";
    }
    // Tells whether the model offers a phonics group for a cluster, by its full label such as
    // "START_CLUSTERS_bl".
    static bool hasGroup(const std::string& label) {
        for (const auto& group : VoModel::shared()->getPhonicsGroups())
            if (group->getPhonic() == label) return true;
        return false;
    }
};

TEST_F(ClusterEditTest, AnEmptyListShowsOneInputRowWhoseSaveMakesTheFirstClusterAndItsGroup) {
    ClusterEdit* editor = openEditor(ClusterListFile::kStarting, nullptr);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(contents(), " ");  // made by the lists before the editor opened
    EXPECT_TRUE(editor->isEmpty());
    // Clusters begin at row 1 and the add button has the last row, so one cluster makes three
    // rows. The empty list has three as well, but its last row offers no add button, since the
    // input row is already open.
    EXPECT_EQ(editor->getRowCount(), 3u);
    EXPECT_EQ(control(editor, 2, ClusterEdit::kAddTag), nullptr);
    // The blanks around the text are dropped before saving: " bl " is stored as "bl".
    typeAndSave(editor, " bl ");
    EXPECT_EQ(contents(), "MyListStartingWithKey::bl;");
    EXPECT_EQ(editor->getClusters(), std::vector<std::string>{"bl"});
    EXPECT_EQ(row(editor, 1)->getTitle(), "bl");
    EXPECT_EQ(editor->getKeyboard(), nullptr);
    EXPECT_TRUE(hasGroup("START_CLUSTERS_bl"));
    EXPECT_EQ(closeToast(), "");  // black and blue start with bl
}

TEST_F(ClusterEditTest, RefusedTextsAreToldInAToastAndChangeNothing) {
    // The two line endings differ on purpose: a file rewritten with uniform ones would fail the
    // comparison below. The keys are matched as spelled, with a small k in the second.
    const char* const file = "MyListStartingWithKey::bl;\r\nMyListEndingWithkey::nd;\n";
    // In the file ";" ends a cluster and "::" follows the key, so neither may occur inside a
    // cluster. The others are a tab and another control character, a cluster the ending list
    // already has, and blanks alone. The containing list has no line in the file, so its editor
    // starts empty.
    const struct { int kind; const char* text; } refused[] = {
        {ClusterListFile::kStarting, "s;t"}, {ClusterListFile::kEnding, "a::b"}, {ClusterListFile::kStarting, "a\tb"},
        {ClusterListFile::kStarting, "x\x01"}, {ClusterListFile::kEnding, "nd"},  {ClusterListFile::kContaining, "   "},
    };
    for (const auto& c : refused) {
        ClusterEdit* editor = openEditor(c.kind, file);
        ASSERT_NE(editor, nullptr) << c.text;
        // An empty editor already shows its input row; otherwise the add button in the last row
        // has to open one.
        if (!editor->isEmpty()) tap(control(editor, static_cast<int>(editor->getRowCount()) - 1, ClusterEdit::kAddTag));
        typeAndSave(editor, c.text);
        EXPECT_NE(closeToast(), "") << c.text;
        EXPECT_EQ(contents(), file) << c.text;
        EXPECT_NE(editor->getKeyboard(), nullptr) << c.text;  // still editing, the text can be mended
    }
}

TEST_F(ClusterEditTest, DeleteAsksInRedEndsAnEditElsewhereAndTheLastOneGivesTheInputRowBack) {
    ClusterEdit* editor = openEditor(ClusterListFile::kStarting, "MyListStartingWithKey::bl;st;");
    tap(control(editor, 1, ClusterEdit::kEditTag));
    // The index counts clusters, not rows: row 1 holds cluster 0.
    EXPECT_EQ(editor->getEditingIndex(), 0);
    // The first tap only turns the button into a warning; the second one deletes. The row chosen
    // is not the one being edited, so the delete also has to end that edit.
    tap(control(editor, 2, ClusterEdit::kDeleteTag));
    auto* red = dynamic_cast<QoButton*>(control(editor, 2, ClusterEdit::kDeleteTag));
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->getKind(), QO_BT_Warning);
    EXPECT_EQ(contents(), "MyListStartingWithKey::bl;st;");  // asking deletes nothing
    tap(red);
    EXPECT_EQ(contents(), "MyListStartingWithKey::bl;");
    EXPECT_EQ(editor->getEditingIndex(), -1);  // Save can no longer overwrite another cluster
    EXPECT_EQ(editor->getKeyboard(), nullptr);

    // Again one tap to ask and one to delete, this time for the last cluster, whose phonics group
    // must go with it.
    tap(control(editor, 1, ClusterEdit::kDeleteTag));
    tap(control(editor, 1, ClusterEdit::kDeleteTag));
    EXPECT_TRUE(editor->isEmpty());
    EXPECT_FALSE(hasGroup("START_CLUSTERS_bl"));
    typeAndSave(editor, "gr");
    EXPECT_EQ(contents(), "MyListStartingWithKey::gr;");
    EXPECT_EQ(editor->getClusters(), std::vector<std::string>{"gr"});
}

TEST_F(ClusterEditTest, SavingNothingKeepsAClusterAndDropsANewEntry) {
    ClusterEdit* editor = openEditor(ClusterListFile::kEnding, "MyListEndingWithkey::nd;");
    tap(control(editor, 1, ClusterEdit::kEditTag));
    // Saving an unchanged "nd" must not be refused as a duplicate of itself.
    tap(editor->getKeyboard()->getParent()->getChildByTag(ClusterEdit::kSaveTag));
    EXPECT_EQ(editor->getClusters(), std::vector<std::string>{"nd"});
    tap(control(editor, 2, ClusterEdit::kAddTag));
    // The three rows of a list with one cluster, plus the new input row.
    EXPECT_EQ(editor->getRowCount(), 4u);
    tap(editor->getKeyboard()->getParent()->getChildByTag(ClusterEdit::kSaveTag));
    EXPECT_EQ(editor->getRowCount(), 3u);  // no empty row left on screen
    EXPECT_EQ(contents(), "MyListEndingWithkey::nd;");

    tap(control(editor, 1, ClusterEdit::kEditTag));
    typeAndSave(editor, "g");  // the field starts with the cluster's letters
    EXPECT_EQ(contents(), "MyListEndingWithkey::ndg;");
}

TEST_F(ClusterEditTest, AClusterNoWordMatchesIsKeptWithAToastAndOtherListsStayByteForByte) {
    const std::string others = "MyListEndingWithkey::nd;\r\nnote\n";
    ClusterEdit* editor = openEditor(ClusterListFile::kStarting, (others + "MyListStartingWithKey::bl;\nMyListStartingWithKey::st;").c_str());
    EXPECT_EQ(editor->getClusters(), (std::vector<std::string>{"bl", "st"}));  // both lines of the key
    tap(control(editor, 3, ClusterEdit::kAddTag));
    typeAndSave(editor, "BL");
    EXPECT_NE(closeToast().find("No word"), std::string::npos);
    EXPECT_EQ(contents(), others + "MyListStartingWithKey::bl;st;BL;");  // the list's lines saved as one
    EXPECT_FALSE(hasGroup("START_CLUSTERS_BL"));
}

TEST_F(ClusterEditTest, AFileThatCannotBeReadIsNotOverwrittenAndTheParentIsTold) {
    std::filesystem::remove(ClusterListFile::path());
    // A folder at the file's path makes reading and writing fail whatever rights the user running
    // the test has. The file must be removed first, or the folder could not be created.
    std::filesystem::create_directory(ClusterListFile::path());
    ClusterEdit* editor = openEditor(ClusterListFile::kContaining, nullptr);
    ASSERT_NE(editor, nullptr);
    typeAndSave(editor, "ee");
    EXPECT_NE(closeToast().find("could not be saved"), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_directory(ClusterListFile::path()));
    // The cluster that could not be written is not kept on screen either.
    EXPECT_TRUE(editor->isEmpty());
}

}  // namespace
}  // namespace screens_test

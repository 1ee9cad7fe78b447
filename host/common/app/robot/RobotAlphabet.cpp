// RobotPlayer on the alphabet screen: builds a word from keyboard copies, drags
// two letters with two fingers, moves a letter, bins one, drops one on the
// keyboard and erases the rest, all through the touch path. After each step it
// reads back what the screen shows and logs one "robot: alphabet" line.
#include <algorithm>
#include <cstdio>
#include <memory>

#include "RobotPlayer.h"
#include "RobotScene.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "platform/QoDevice.h"
#include "platform/QoHelp.h"
#include "play/AlphabetView.h"
#include "screens/GameLayer.h"

using namespace robot_scene;

namespace {

// The first keyboard tile that carries letter, or null when there is none.
LetterSprite* keyboardTile(AlphabetView* view, const std::string& letter) {
    for (LetterSprite* tile : view->getLettersSprite())
        if (QoHelp::stringEquals(tile->getLetter(), letter)) return tile;
    return nullptr;
}

// The empty test is needed because all_of is true for an empty list, which would make a keyboard
// not yet built count as settled.
bool keyboardSettled(AlphabetView* view) {
    const auto& tiles = view->getLettersSprite();
    return !tiles.empty() && std::all_of(tiles.begin(), tiles.end(), [](LetterSprite* t) { return settled(t); });
}

/// The free area's letters, left to right, as one text.
std::string rowText(AlphabetView* view) {
    // Sorts a copy, so the view keeps its own order, in which the steps below take the last letter
    // as the newest. Height is ignored, so the text reads as a word only while all the letters lie
    // in one row.
    const eng::Vector<LetterSprite*> added = view->getLettersSpriteAdded();
    std::vector<LetterSprite*> letters(added.begin(), added.end());
    std::sort(letters.begin(), letters.end(),
              [](LetterSprite* a, LetterSprite* b) { return a->getPositionX() < b->getPositionX(); });
    std::string text;
    for (LetterSprite* letter : letters) text += letter->getLetter();
    return text;
}

std::string at(const eng::Vec2& p) {
    char text[48];
    std::snprintf(text, sizeof text, "(%.0f, %.0f)", p.x, p.y);
    return text;
}

}  // namespace

// Null during a transition as well as on other screens, so the steps never act on a view that is
// still sliding.
AlphabetView* RobotPlayer::findAlphabetView() const {
    eng::Scene* scene = director()->getRunningScene();
    if (!scene || director()->isInTransition()) return nullptr;
    eng::Node* layer = scene->getChildByTag(GameLayer::kLayerTag);
    return layer ? dynamic_cast<AlphabetView*>(layer->getChildByTag(GameLayer::kViewTag)) : nullptr;
}

// Gives the spot for letter i of count, centred on the screen. With a width of 1024, three letters
// and a letterWidth of 100, step is min(273, 220) = 220 and x is 292, 512 and 732. Row 0 lies at
// 30% of the free height and row 1 at 65%. count must be at least 1 and the keyboard must not be
// empty.
eng::Vec2 RobotPlayer::rowSlot(AlphabetView* view, std::size_t i, std::size_t count, int row) const {
    const eng::Size w = QoDevice::shared()->getWinSize();
    const LetterSprite* first = view->getLettersSprite().front();
    const float letterWidth = first->getContentSize().width * view->getRatioForLetter();
    const float low = static_cast<float>(view->getMinYForLetters()), high = 0.8f * w.height;
    const float y = low + (row == 0 ? 0.3f : 0.65f) * (high - low);
    const float step = std::min(0.8f * w.width / static_cast<float>(count), 2.2f * letterWidth);
    // Both numbers become float before the subtraction; as unsigned values, slots left of the
    // middle would wrap round.
    const float x = w.width / 2 + (static_cast<float>(i) - static_cast<float>(count - 1) / 2) * step;
    return QoDevice::shared()->getOrigin() + eng::Vec2(x, y);
}

// Each step takes two phases. startAlphabetStep acts and leaves a check behind; once _checkAt is
// reached, a later call runs that check and moves on. While no check is set, the same step is
// started again on each call, which is how a step waits for the screen.
void RobotPlayer::playAlphabet() {
    AlphabetView* view = findAlphabetView();
    if (!view) {
        if (_alphabetStep > 0) giveUp("the alphabet screen went away");
        return;  // still sliding in
    }
    if (_alphabetCheck) {
        if (_frame < _checkAt) return;
        // An empty string means the step passed; otherwise the text is the reason to give up. The
        // check is cleared straight afterwards, or the next step would be taken for one already
        // under way.
        const std::string failed = _alphabetCheck();
        _alphabetCheck = nullptr;
        if (!failed.empty()) return giveUp(failed);
        ++_alphabetStep;
        return enter(State::Alphabet, 30);
    }
    // Must be set before the step starts, because the erase step overwrites it with a longer wait.
    _checkAt = _frame + static_cast<long>(0.3f * kFps);  // a step may ask for longer
    startAlphabetStep(view, _alphabetStep);
}

// n counts through the whole run. For a word of three letters, 0 is the screen, 1 the help, 2 to 4
// the letters, 5 to 10 the steps after the word, and 11 finishes. True means the step has acted
// and left its check; false means it is still waiting or the run is over.
bool RobotPlayer::startAlphabetStep(AlphabetView* view, std::size_t n) {
    const std::vector<std::string> word = QoHelp::lettersOfWord(_options.alphabet);
    const std::size_t letters = word.size();
    const eng::Vector<LetterSprite*> added = view->getLettersSpriteAdded();
    // The number of added letters before the step acts; the checks compare the later count with
    // it.
    const std::size_t before = added.size();
    auto check = [this](std::function<std::string()> fn) { _alphabetCheck = std::move(fn); };

    if (n == 0) {  // the screen is drawn and its keyboard has come to rest
        if (view->isRedrawing() || !keyboardSettled(view) || !view->getChildByTag(AlphabetView::kEraseButtonTag))
            return false;
        // Looks up the whole word at the start, so the letter steps below can use keyboardTile's
        // result without a null test.
        for (const std::string& letter : word)
            if (!keyboardTile(view, letter)) return giveUp("no keyboard letter \"" + letter + "\""), false;
        shoot("empty");
        check([view] {
            eng::log("robot: alphabet screen on show with %zu keyboard letters", view->getLettersSprite().size());
            return std::string();
        });
        return true;
    }
    if (n == 1) {  // a child new to the screen gets the help by itself
        if (!view->isHelpShown()) {
            // -1 marks that no help has been seen, so the time for the bubbles starts when it
            // appears. If it has not appeared 4 seconds into the state, the step goes on without
            // it.
            _helpSince = -1;
            if (_frame - _stateFrame < static_cast<long>(4 * kFps)) return false;
        } else {
            if (_helpSince < 0) _helpSince = _frame;
            if (_frame - _helpSince < static_cast<long>(1.2f * kFps)) return false;  // the bubbles slide in
            shoot("help");
        }
        // This check only logs and cannot fail, as the help may rightly be missing. The temporary
        // string behind c_str() lives until the log call has ended.
        check([view] {
            eng::Node* help = view->getChildByTag(AbstractView::kHelpLayerTag);
            eng::log("robot: alphabet help %s", help ? ("shown with " + std::to_string(help->getChildrenCount()) +
                                                        " bubbles").c_str() : "not due");
            return std::string();
        });
        return true;
    }
    if (n < 2 + letters) {  // one letter of the word, a fresh copy each time, even of the same tile
        const std::size_t i = n - 2;
        LetterSprite* tile = keyboardTile(view, word[i]);
        if (!settled(tile)) return false;
        const eng::Vec2 target = rowSlot(view, i, letters, 0);
        dragFingers({onScreen(tile)}, {target});
        // Captures by value, because the check runs in a later frame when these locals are gone.
        check([=] {
            const eng::Vector<LetterSprite*> now = view->getLettersSpriteAdded();
            if (now.size() != before + 1) return "dragging \"" + word[i] + "\" out of the keyboard added no letter";
            LetterSprite* copy = now.back();
            // The newest letter is the last in the list. It must match and lie within 2 units of
            // the target, which leaves room for rounding on the touch path.
            if (copy->getLetter() != word[i] || onScreen(copy).distance(target) > 2)
                return "the copy of \"" + word[i] + "\" is \"" + copy->getLetter() + "\" at " + at(onScreen(copy));
            eng::log("robot: alphabet letter \"%s\" added at %s", word[i].c_str(), at(target).c_str());
            return std::string();
        });
        return true;
    }
    // Counts on from the end of the word: with three letters, n = 5 gives step 0.
    const std::size_t step = n - 2 - letters;
    if (step == 0) {  // the word reads left to right
        shoot("word");
        check([=] {
            // Has to come before the two-finger step, whose extra letters would be mixed into the
            // text by their x position.
            if (rowText(view) != _options.alphabet) return "the free area reads \"" + rowText(view) + "\"";
            eng::log("robot: alphabet word built: %s", _options.alphabet.c_str());
            return std::string();
        });
        return true;
    }
    if (step == 1) {  // two fingers take two keyboard letters at once
        LetterSprite* a = view->getLettersSprite().at(0);
        LetterSprite* b = view->getLettersSprite().at(1);
        if (!settled(a) || !settled(b)) return false;
        // Row 1 keeps the two new letters clear of the word, which was laid out on row 0.
        dragFingers({onScreen(a), onScreen(b)}, {rowSlot(view, 0, 2, 1), rowSlot(view, 1, 2, 1)});
        const std::string first = a->getLetter(), second = b->getLetter();
        check([=] {
            const eng::Vector<LetterSprite*> now = view->getLettersSpriteAdded();
            if (now.size() != before + 2) return "two fingers added " + std::to_string(now.size() - before) + " letters";
            const std::string got = now.at(now.size() - 2)->getLetter() + now.back()->getLetter();
            // Either order is accepted, since the two letters may be added in whichever order the
            // fingers are handled.
            if (got != first + second && got != second + first)
                return "two fingers added \"" + got + "\", not \"" + first + second + "\"";
            eng::log("robot: alphabet two fingers added \"%s\" and \"%s\"", first.c_str(), second.c_str());
            return std::string();
        });
        return true;
    }
    if (step == 2) {  // the word's first letter moves up a little
        // The letters were added in word order, so the front one is the word's first.
        LetterSprite* letter = added.front();
        const eng::Vec2 target = onScreen(letter) + eng::Vec2(0, 40);
        dragFingers({onScreen(letter)}, {target});
        eng::RefPtr<LetterSprite> moved(letter);
        check([=] {
            // The count must stay the same and the letter must still be the same object: a move
            // may neither copy nor replace it.
            if (view->getLettersSpriteAdded().size() != before || !view->isAddedLetter(moved.get()))
                return std::string("moving a letter changed the free area");
            if (onScreen(moved.get()).distance(target) > 2) return "the moved letter is at " + at(onScreen(moved.get()));
            eng::log("robot: alphabet letter \"%s\" moved to %s", moved->getLetter().c_str(), at(target).c_str());
            return std::string();
        });
        return true;
    }
    if (step == 3) {  // the newest letter goes to the bin, which lights up under it
        eng::Node* bin = view->getChildByTag(AlphabetView::kTrashTag);
        if (!bin) return giveUp("no bin on the screen"), false;
        // The RefPtr keeps the letter alive after the view has let it go, since the check still
        // compares its pointer and logs its text.
        eng::RefPtr<LetterSprite> letter(added.back());
        // Shared between the drag's callback, which writes it, and the check, which reads it
        // later; a plain bool captured by value would give each its own copy.
        auto lit = std::make_shared<bool>(false);
        dragFingers({onScreen(letter.get())}, {onScreen(bin)}, [this, view, lit] {
            *lit = view->isTrashHighlighted();
            shoot("bin");
        });
        check([=] {
            if (!*lit) return std::string("the bin did not light up under the letter");
            // Both are tested: this very letter must be gone, and no other with it.
            if (view->isAddedLetter(letter.get()) || view->getLettersSpriteAdded().size() != before - 1)
                return std::string("the letter dropped on the bin stayed");
            if (view->isTrashHighlighted()) return std::string("the bin stayed lit");
            eng::log("robot: alphabet letter \"%s\" binned", letter->getLetter().c_str());
            return std::string();
        });
        return true;
    }
    if (step == 4) {  // another one is dropped back on the keyboard
        eng::RefPtr<LetterSprite> letter(added.back());
        const auto& keys = view->getLettersSprite();
        // Aims at the middle tile of the list: with 26 keys that is index 13.
        dragFingers({onScreen(letter.get())}, {onScreen(keys.at(keys.size() / 2))});
        check([=] {
            if (view->isAddedLetter(letter.get()) || view->getLettersSpriteAdded().size() != before - 1)
                return std::string("the letter dropped on the keyboard stayed");
            eng::log("robot: alphabet letter \"%s\" dropped on the keyboard and gone", letter->getLetter().c_str());
            return std::string();
        });
        return true;
    }
    if (step == 5) {  // erase clears the free area; once the letters have shrunk only the keyboard is left
        eng::Node* erase = view->getChildByTag(AlphabetView::kEraseButtonTag);
        if (!settled(erase)) return false;
        tapNode(erase);
        // Replaces the 0.3 seconds set by playAlphabet, so that the shrinking letters are gone
        // before the board is counted.
        _checkAt = _frame + static_cast<long>(1.5f * kFps);
        check([=] {
            const std::size_t board = view->getBoard()->getChildrenCount();
            const std::size_t keyboard = view->getLettersAndDigraphsSprites().size();
            // Counting the board's children finds a tile that has left the list of added letters
            // but is still on the board.
            if (!view->getLettersSpriteAdded().empty() || board != keyboard)
                return "after erase the board holds " + std::to_string(board) + " tiles, the keyboard " +
                       std::to_string(keyboard);
            shoot("erased");
            eng::log("robot: alphabet erased %zu letters: only the %zu keyboard tiles are left", before, keyboard);
            return std::string();
        });
        return true;
    }
    // Reached once n has passed the erase step; no check is set, so there is nothing more to wait
    // for.
    finish();
    return false;
}

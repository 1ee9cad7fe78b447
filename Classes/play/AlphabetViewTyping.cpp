// AlphabetView: keyboard play — typed letters are laid in the free area as a
// line of text (Space leaves a gap, Enter starts a new line, Backspace takes
// the newest typed letter away), each heard as a touched tile.

#include "engine/EventDispatcher.h"
#include "engine/EventListener.h"
#include "engine/Log.h"
#include "platform/QoHelp.h"
#include "play/AlphabetTouchController.h"
#include "play/AlphabetView.h"

void AlphabetView::listenToKeys() {
    eng::EventListenerKeyboard* keys = eng::EventListenerKeyboard::create();
    keys->onText = [this](const std::string& text, eng::Event*) { typed(text); };
    keys->onKeyPressed = [this](eng::KeyCode key, eng::Event*) { keyPressed(key); };
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
}

float AlphabetView::typingStep() const {
    const LetterSprite* first = _lettersSprite.empty() ? nullptr : _lettersSprite.front();
    return first ? first->getContentSize().width * _ratioForLetter * 1.6f : 60.f;
}

void AlphabetView::newTypingLine() {
    const float kp = getKeyboardPadding();
    const float rowHeight = _lettersSprite.empty() ? 80.f : _lettersSprite.front()->getContentSize().height * _ratioForLetter;
    const float top = winSize().height * 0.72f;
    const float low = static_cast<float>(getMinYForLetters()) - origin().y + rowHeight;
    _typingAt.x = kp + typingStep() / 2;
    _typingAt.y = _typingAt.y <= 0 || _typingAt.y - 1.3f * rowHeight < low ? top : _typingAt.y - 1.3f * rowHeight;
}

void AlphabetView::typed(const std::string& text) {
    if (_helpRequested) hideHelp();
    if (_goBackAsked) addBackButton();
    for (const std::string& typed : QoHelp::lettersOfWord(text)) {
        if (typed == " " || typed == "\t" || typed == "\n") continue;  // Space and Enter come as keys too
        const std::string letter = QoHelp::toLower(typed);
        LetterSprite* key = nullptr;
        for (LetterSprite* tile : _lettersSprite)
            if (QoHelp::stringEquals(tile->getLetter(), letter)) key = tile;
        if (!key) {
            eng::log("AlphabetView::typed \"%s\" is no letter of the keyboard", typed.c_str());
            continue;
        }
        if (_typingAt.y <= 0 || _typingAt.x > winSize().width - typingStep() / 2) newTypingLine();
        LetterSprite* copy = addLetter(key, _typingAt, _touchController->getZCounter(), false);
        if (!copy) continue;
        _typedLetters.pushBack(copy);
        _typingAt.x += typingStep();
        letterHasBeenTouched(key);
    }
}

void AlphabetView::keyPressed(eng::KeyCode key) {
    if (key == eng::KeyCode::ENTER) {
        newTypingLine();
    } else if (key == eng::KeyCode::SPACE) {
        _typingAt.x += typingStep();
    } else if (key == eng::KeyCode::BACKSPACE) {
        // The newest typed letter still in the free area goes, and the line steps back to it.
        while (!_typedLetters.empty()) {
            eng::RefPtr<LetterSprite> last(_typedLetters.back());
            _typedLetters.popBack();
            if (!isAddedLetter(last.get())) continue;
            _typingAt = last->getPosition();
            removeLetter(last.get());
            break;
        }
    }
}

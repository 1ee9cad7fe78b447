// AlphabetView: the read-aloud button — the free area read as lines of words,
// each word's letters said one after the other (each letter bouncing as it is
// said), then the word itself when the word list has it.
#include <algorithm>
#include <cmath>

#include "audio/QoAudioRecordHelper.h"
#include "engine/Actions.h"
#include "engine/Log.h"
#include "model/VoModel.h"
#include "platform/QoHelp.h"
#include "play/AlphabetView.h"

namespace {

const int kReadingTag = 18800009;
constexpr float kLetterStep = 0.7f;  // seconds between two letters said
constexpr float kWordPause = 0.5f;   // after a word's last letter, before the word

}  // namespace

std::vector<std::vector<LetterSprite*>> AlphabetView::builtWords() const {
    std::vector<LetterSprite*> letters(_lettersSpriteAdded.begin(), _lettersSpriteAdded.end());
    if (letters.empty()) return {};
    const LetterSprite* first = _lettersSprite.empty() ? letters.front() : _lettersSprite.front();
    const float height = first->getContentSize().height * _ratioForLetter;
    const float width = first->getContentSize().width * _ratioForLetter;
    // Lines from the top down: letters whose centres lie within half a letter's height of the line's first.
    std::sort(letters.begin(), letters.end(),
              [](LetterSprite* a, LetterSprite* b) { return a->getPositionY() > b->getPositionY(); });
    std::vector<std::vector<LetterSprite*>> lines;
    for (LetterSprite* letter : letters) {
        if (lines.empty() || std::fabs(lines.back().front()->getPositionY() - letter->getPositionY()) > height / 2)
            lines.emplace_back();
        lines.back().push_back(letter);
    }
    // Each line left to right; a gap wider than two letters ends a word.
    std::vector<std::vector<LetterSprite*>> words;
    for (auto& line : lines) {
        std::sort(line.begin(), line.end(),
                  [](LetterSprite* a, LetterSprite* b) { return a->getPositionX() < b->getPositionX(); });
        for (std::size_t i = 0; i < line.size(); ++i) {
            if (i == 0 || line[i]->getPositionX() - line[i - 1]->getPositionX() > 2.2f * width) words.emplace_back();
            words.back().push_back(line[i]);
        }
    }
    return words;
}

bool AlphabetView::isOurWord(const std::string& text) {
    for (const auto& word : VoModel::shared()->getWordList())
        if (word && QoHelp::stringEquals(word->getWord(), text)) return true;
    return false;
}

std::vector<std::string> AlphabetView::readAloud() {
    while (getActionByTag(kReadingTag)) stopActionByTag(kReadingTag);
    std::vector<std::string> said;
    float at = 0;
    auto later = [this, &at](std::function<void()> fn) {
        eng::Action* action = runAction(eng::Sequence::create(eng::DelayTime::create(at), eng::CallFunc::create(std::move(fn))));
        if (action) action->setTag(kReadingTag);
    };
    const bool words = VoModel::shared()->getAudioForWords();
    for (const auto& word : builtWords()) {
        std::string text;
        for (LetterSprite* letter : word) {
            eng::RefPtr<LetterSprite> held(letter);
            text += letter->getLetter();
            later([this, held] {
                if (!isAddedLetter(held.get())) return;  // binned or erased meanwhile
                const float s = held->getScale();
                held->runAction(eng::Sequence::create(eng::ScaleTo::create(0.15f, s * 1.3f), eng::ScaleTo::create(0.2f, s)));
                letterHasBeenTouched(held.get());
            });
            said.push_back(letter->getLetter());
            at += kLetterStep;
        }
        if (!words || !isOurWord(text)) continue;
        at += kWordPause - kLetterStep / 2;
        later([text] {
            QoAudioRecordHelper* speech = QoAudioRecordHelper::shared();
            speech->updateContext(text, "");
            speech->setBaseBundleVolume(1.0f);
            speech->playContextFile();
        });
        said.push_back(text);
        at += 1.2f;
    }
    eng::log("AlphabetView::readAloud %zu sounds and words", said.size());
    return said;
}

// VoView: drawing a new crossword — pictures, cells, the solution pane, the
// entrance animation and the idle animation of empty cells.
#include <cstdio>

#include "audio/QoSound.h"
#include "engine/Actions.h"
#include "engine/Animate.h"
#include "engine/Animation.h"
#include "engine/FileUtils.h"
#include "engine/Label.h"
#include "engine/Random.h"
#include "engine/SpriteFrameCache.h"
#include "model/VoModel.h"
#include "platform/QoDevice.h"
#include "platform/QoFileHelper.h"
#include "platform/QoHelp.h"
#include "play/VoView.h"
#include "toolkit/QoLayerColor.h"

namespace {

const char* const kSparkleFrame = "letter_success_00000.png";

eng::ActionInterval* easeOut3(eng::ActionInterval* a) { return eng::EaseOut::create(a, 3); }
eng::ActionInterval* easeIn3(eng::ActionInterval* a) { return eng::EaseIn::create(a, 3); }

/// The word's picture file, or "cat.png" when it does not exist.
std::string picturePath(const WordBO* word) {
    const std::string path = QoFileHelper::pathForFileAndInUserDir(word->getImage(), false);
    return !path.empty() && eng::FileUtils::getInstance().isFileExist(path) ? path : "cat.png";
}

}  // namespace

void VoView::refreshBoardForNewCrossword() {
    stopSpeech();
    if (!_crosswordReady) return;
    hideProgress();
    clearBoard();
    reinitBoard();
    updateWordsCompleted();
    _boardReady = false;
    if (_cellWidth <= 0) return;
    VoModel* model = VoModel::shared();
    const bool tablet = QoDevice::shared()->isTablet();
    const bool single = isSingleWord();
    const float k = tablet ? (single ? 15.f : 1.f) : (single ? 50.f : 15.f);
    const float t = tablet ? 1.f : 0.f;
    eng::Vec2 paneOffset;
    for (std::size_t index = 0; index < _words.size(); ++index) {
        CrossWordBO* cw = _words[index].get();
        WordBO* word = cw->getWordBO();
        ImageSprite* picture = ImageSprite::create(picturePath(word), _pictureScale, word->getLevel(), tablet, word->getWord());
        if (picture) {
            const bool down = cw->getVertical();
            eng::Vec2 p(getXBoardPosition(down ? cw->getX() : cw->getX() - 1),
                        getYBoardPosition(down ? cw->getY() - 1 : cw->getY()));
            const eng::Size size = picture->getContentSize();
            if (down) {
                p.y -= (_cellHeight - size.height * _pictureScale) / 2 - _pictureScale * (k + t);
            } else {
                p.x += (_cellWidth - size.width * _pictureScale) / 2 - _widthRatio * k;
            }
            picture->setPosition(p);
            picture->setOrgPosition(p);
            addChild(picture, 20, kGridPictureTag);
            _boardPictures.pushBack(picture);
        }
        addWordCells(cw, static_cast<int>(index));
        if (model->getShowSolution()) addSolutionEntry(cw, index, paneOffset);
    }
    updateWordsCompleted();  // again, now that the covers it keeps clear of exist
    runEntranceAnimation();
    QoSound::shared()->playEffect("new_chime", 1.0f);
    if (_helpShown || !model->hasShowAutoHelpforVoView()) {
        if (!model->hasShowAutoHelpforVoView()) model->setDidShowAutoHelpforVoView();
        scheduleOnce([this](float) { showHelp(); }, 1.6f, "VoView.autoHelp");
    }
}

void VoView::addWordCells(CrossWordBO* cw, int) {
    WordBO* word = cw->getWordBO();
    const bool digraphs = VoModel::shared()->isDigraphsEnabledForCurrentCrossword();
    const std::vector<std::string> letters = QoHelp::lettersOfWord(word->getWord());
    const std::vector<std::string> phonics = word->getPhonics();
    const bool down = cw->getVertical();
    std::vector<eng::Sprite*> cells;
    for (int i = 0; i < static_cast<int>(letters.size());) {
        std::string expected = letters[i];
        std::string picture = "case.png";
        int span = 1;
        if (digraphs) {
            const std::string digraph = word->isDigraphStartAt(i);
            if (!digraph.empty()) {
                span = QoHelp::numberOfLetter(digraph);
                expected = digraph;
                char name[40];
                std::snprintf(name, sizeof name, "case-%iletters.png", span);
                picture = name;
            }
        }
        eng::Sprite* cell = eng::Sprite::create(picture);
        if (!cell) break;
        cell->setScale(_gridScale);
        const int first = i, last = i + span - 1;
        const float x = down ? getXBoardPosition(cw->getX())
                             : (getXBoardPosition(cw->getX() + first) + getXBoardPosition(cw->getX() + last)) / 2;
        const float y = down ? (getYBoardPosition(cw->getY() + first) + getYBoardPosition(cw->getY() + last)) / 2
                             : getYBoardPosition(cw->getY());
        cell->setPosition(x, y);
        const int tag = i == 0 ? kFirstCellTag : (last == static_cast<int>(letters.size()) - 1 ? kLastCellTag : kMiddleCellTag);
        addChild(cell, 20, tag);
        _placeholders.pushBack(cell);
        cells.push_back(cell);
        // Every cell knows its letter, also for a word without phonic labels, so it can be completed.
        _placeholderLetter[cell] = expected;
        _placeholderPhonic[cell] = i < static_cast<int>(phonics.size()) ? phonics[i] : std::string();
        i += span;
    }
    createPlaceholdersAnimations(cells);
    _wordPlaceholders.emplace_back(cw, cells);
}

void VoView::addSolutionEntry(CrossWordBO* cw, std::size_t index, eng::Vec2& offset) {
    const bool single = isSingleWord();
    const bool portraitLike = isPortraitLayoutLikeMode();
    const bool portrait = QoDevice::shared()->isPortraitLayout();
    const float kp = getKeyboardPadding(), keyboard = getAvailableHeightForKeyboard();
    const float n = static_cast<float>(_words.size());
    eng::Sprite* probe = eng::Sprite::create("case.png");
    const float w = (probe ? probe->getContentSize().width : 0.f) * _solutionScale;
    if (index == 0) {
        offset.x = w / 2 + (portraitLike && _words.size() > 1 ? 0.75f * _paneGap : 0.f);
        offset.y = portraitLike ? 0.f : _paneHeight / 2 + (kp + w / 2) * (n - 1);
    }
    const eng::Vec2 pane = origin() + (portraitLike ? eng::Vec2(kp, kp + keyboard + _boardHeight)
                                                    : eng::Vec2(_boardWidth + kp, kp + keyboard));
    const std::string text = cw->getWordBO()->getWord();
    ImageSprite* picture = nullptr;
    if (!(single && portraitLike)) {
        picture = ImageSprite::create(picturePath(cw->getWordBO()), _solutionScale,
            cw->getWordBO()->getLevel(), QoDevice::shared()->isTablet(), text);
        if (picture) {
            picture->setPosition(pane + offset + eng::Vec2(0, portraitLike ? w / 2 + 10 : 0.f));
            addChild(picture, 1, kSolutionPictureTag);
            _solutionPictures.pushBack(picture);
        }
        offset.x += w / 2 + _paneGap / 2;
    }
    eng::Sprite* cover = eng::Sprite::create("cache-solution.png");
    eng::Sprite* twin = eng::Sprite::create("cache-solution-retourne.png");
    if (!cover || !twin) return;
    cover->setScale(_solutionScale);
    const float coverWidth = cover->getContentSize().width * _solutionScale;
    if (single && portraitLike) {
        const eng::Size b = cover->getBoundingBox().size;
        eng::Node* label = getChildByTag(kWordsCompletedTag);
        if (!portrait || !label) {
            cover->setPosition(origin() + eng::Vec2(winSize().width - kp - b.width / 2, winSize().height - kp - b.height / 2));
        } else {
            cover->setPosition(label->getPositionX(), label->getPositionY() - label->getBoundingBox().size.height / 2 - b.height / 2);
        }
    } else {
        cover->setPosition(pane + offset + eng::Vec2(coverWidth / 2, portraitLike ? w / 2 + 10 : 0.f));
    }
    addChild(cover, 40, kCoverTag);
    _solutionCovers.pushBack(cover);
    twin->setScale(_solutionScale);
    twin->setPosition(cover->getPosition());
    twin->setOpacity(0);
    twin->setVisible(false);
    addChild(twin, 20, kCoverTag);
    _paneNodes.pushBack(twin);
    _coverFlipped[cover] = twin;
    _coverWord[cover] = text;
    if (picture) _pictureCover[picture] = cover;
    const eng::Size cb = cover->getBoundingBox().size;
    if (QoLayerColor* layer = QoLayerColor::create(eng::Color4B(255, 255, 255, 255), cb.width, cb.height)) {
        layer->setPosition(cover->getPosition() - eng::Vec2(cb.width / 2, cb.height / 2));
        layer->setVisible(false);
        addChild(layer, 30);
        _paneNodes.pushBack(layer);
        _coverLayer[cover] = layer;
        const LetterType type = VoModel::shared()->getLetterType();
        if (eng::Label* label = eng::Label::createWithBMFont(getSolutionFontFile(),
                                                             type == LETTER_CAPITALS ? QoHelp::toUpper(text) : text)) {
            label->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
            label->setScale(_solutionScale * 2.1f * (type == LETTER_CURSIVE ? 1.1f : 1.f));
            label->setPosition(cb.width / 2, cb.height / 2 + 5);
            layer->addChild(label, 30);
            _solutionLabels.pushBack(label);
        }
    }
    if (portraitLike) {
        offset.x += w / 2 + 1.5f * _paneGap + coverWidth;
    } else {
        offset.y -= kp + w;
        offset.x = w / 2;
    }
}

void VoView::runEntranceAnimation() {
    const eng::Vec2 centre = origin() + eng::Vec2(winSize().width / 2, winSize().height / 2);
    for (eng::Sprite* cell : _placeholders) {
        const eng::Vec2 home = cell->getPosition();
        std::vector<eng::FiniteTimeAction*> moves, turns;
        for (int i = 0; i < 4; ++i) {
            moves.push_back(eng::MoveTo::create(0.15f, home + eng::Vec2(_gridScale * eng::random01() * 150 - 75,
                                                                        _gridScale * eng::random01() * 150 - 75)));
            const float angle = 20 + _gridScale * eng::random01() * 15;
            turns.push_back(eng::RotateTo::create(0.15f, i % 2 == 0 ? angle : -angle));
        }
        moves.push_back(easeOut3(eng::MoveTo::create(0.25f, home)));
        turns.push_back(easeOut3(eng::RotateTo::create(0.25f, 0)));
        cell->setOpacity(0);
        cell->runAction(eng::Spawn::create(eng::Sequence::createWithVector(moves), eng::Sequence::createWithVector(turns),
                                           eng::FadeIn::create(0.5f)));
    }
    const bool speak = VoModel::shared()->getAudioForWords();
    for (std::size_t j = 0; j < _boardPictures.size(); ++j) {
        ImageSprite* picture = _boardPictures.at(j);
        const float wait = 0.75f + 0.9f * static_cast<float>(j);
        picture->setPosition(centre);
        picture->setScale(2.0f);
        picture->setOpacity(0);
        picture->runAction(eng::Sequence::create(
            eng::DelayTime::create(wait),
            eng::Spawn::create(easeOut3(eng::FadeIn::create(0.3f)),
                               easeIn3(eng::MoveTo::create(0.9f, picture->getOrgPosition())),
                               easeIn3(eng::ScaleTo::create(0.9f, _pictureScale))),
            eng::CallFunc::create([this, picture] { reorderChild(picture, 51); })));
        reorderChild(picture, 51);
        if (speak) {
            const std::string word = picture->getWord();
            runSpeechAction(wait, [this, word] { playAudioWord(word); });
        }
    }
    const float ready = 0.75f + 0.9f * static_cast<float>(_words.size());
    for (const auto* list : {&_solutionPictures}) {
        for (eng::Node* node : *list) {
            node->setOpacity(0);
            node->runAction(eng::Sequence::create(eng::DelayTime::create(ready), eng::FadeIn::create(0.5f)));
        }
    }
    for (eng::Node* node : _solutionCovers) {
        node->setOpacity(0);
        node->runAction(eng::Sequence::create(eng::DelayTime::create(ready), eng::FadeIn::create(0.5f)));
    }
    scheduleOnce([this](float) { _boardReady = true; }, ready, "VoView.boardReady");
}

void VoView::createPlaceholdersAnimations(const std::vector<eng::Sprite*>& cells) {
    VoModel* model = VoModel::shared();
    if (!model->getForceWordLetterOrder() || model->isACrossword()) {
        for (eng::Sprite* cell : cells) createAnimationForEmptyPlaceHolder(cell, false);
        return;
    }
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i == 0) {
            createAnimationForEmptyPlaceHolder(cells[i], true);
        } else {
            cells[i]->setColor(eng::Color3B(200, 200, 200));
        }
    }
}

void VoView::createAnimationForEmptyPlaceHolder(eng::Sprite* cell, bool next) {
    if (_emptyAnimations.count(cell)) return;
    eng::Sprite* sparkle = eng::Sprite::createWithSpriteFrameName(kSparkleFrame);
    if (!sparkle) return;
    const float s = next ? 1.0f : 0.9f;
    sparkle->setPosition(cell->getPosition());
    sparkle->setScale(s * 2 * _gridScale);
    sparkle->setScaleX(sparkle->getScaleX() * static_cast<float>(QoHelp::numberOfLetter(getPlaceHolderLetter(cell))));
    sparkle->setOpacity(0);
    addChild(sparkle, 20);
    if (eng::Animation* frames = eng::Animation::create(_successFrames, 0.05f))
        sparkle->runAction(eng::RepeatForever::create(eng::Sequence::create(
            eng::DelayTime::create(next ? 3.f : 5.f), eng::FadeIn::create(0.2f), eng::Animate::create(frames),
            eng::FadeOut::create(0.2f))));
    _emptyAnimations[cell] = sparkle;
    _emptyAnimationList.pushBack(sparkle);
}

void VoView::updatePlaceholderAnimationsAfterCompletedLetter(eng::Sprite* cell) {
    auto it = _emptyAnimations.find(cell);
    if (it != _emptyAnimations.end()) {
        eng::Sprite* sparkle = it->second;
        _emptyAnimations.erase(it);
        sparkle->stopAllActions();
        sparkle->removeFromParent();
        _emptyAnimationList.eraseObject(sparkle);
    }
    VoModel* model = VoModel::shared();
    if (!model->getForceWordLetterOrder() || model->isACrossword()) return;
    const long index = _placeholders.getIndex(cell);
    if (index < 0 || index + 1 >= static_cast<long>(_placeholders.size())) return;
    eng::Sprite* next = _placeholders.at(static_cast<std::size_t>(index + 1));
    next->setColor(eng::Color3B::WHITE);
    createAnimationForEmptyPlaceHolder(next, true);
}

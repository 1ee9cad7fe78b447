// The home screen's drawing: background, buttons and their scales, positions,
// the intro animation, the particles and the button actions.
#include <algorithm>

#include "audio/QoSound.h"
#include "engine/Actions.h"
#include "engine/LayerColor.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/Sprite.h"
#include "model/VoModel.h"
#include "platform/LocaleHelper.h"
#include "platform/QoDevice.h"
#include "platform/QoHelp.h"
#include "platform/QoHelpNodes.h"
#include "profiles/NameFit.h"
#include "profiles/ProfilesReports.h"
#include "screens/HomeLayer.h"
#include "screens/ScreenScene.h"
#include "toolkit/QoButton.h"
#include "toolkit/QoHelpButtons.h"
#include "toolkit/QoNodeMaker.h"

namespace {

// Lays out the home screen from tables keyed by node tag, so the steps find each other's nodes
// among the layer's children. createButtons makes the title and buttons hidden, settles their
// scales from the window, then applies the model's settings and the user's name.
// positionToShowButton works out resting points, partly from those scales, and showIntroAnim
// slides the nodes to them from outside the window. Scales must therefore be set before a position
// is asked for. A finished touch comes back through onButton, which picks the action by tag.
enum class From { Above, Below, Left, Right };

struct IntroEntry {
    int tag;  // 0: the reserved entry, which has no node
    From from;
    float moveTime;
    bool withPrevious;  // starts together with the entry before it
};

// Order is start order. The reserved entry opens a time slot that the three corner buttons join;
// without it they would start together with the alphabet button. In a group that starts together,
// the last entry's moveTime alone decides when the next slot opens.
const IntroEntry kIntro[] = {
    {HomeLayer::kTitleTag, From::Above, 0.4f, false},   {HomeLayer::kLevel1Tag, From::Left, 0.3f, false},
    {HomeLayer::kLevel2Tag, From::Above, 0.4f, false},  {HomeLayer::kLevel3Tag, From::Right, 0.3f, false},
    {HomeLayer::kLevel4Tag, From::Left, 0.3f, false},   {HomeLayer::kFocusTag, From::Below, 0.3f, false},
    {HomeLayer::kThemeTag, From::Right, 0.3f, false},   {HomeLayer::kAlphabetTag, From::Right, 0.3f, true},
    {0, From::Above, 0.2f, false},                      {HomeLayer::kUsersTag, From::Above, 0.2f, true},
    {HomeLayer::kParentsTag, From::Above, 0.2f, true},  {HomeLayer::kSettingsTag, From::Above, 0.2f, true},
};
constexpr float kIntroGap = 0.15f;

// Game buttons, with the share of the level-button scale each takes.
const std::pair<int, float> kGameButtons[] = {
    {HomeLayer::kLevel1Tag, 1.0f}, {HomeLayer::kLevel2Tag, 1.0f},   {HomeLayer::kLevel3Tag, 1.0f},
    {HomeLayer::kLevel4Tag, 1.0f}, {HomeLayer::kFocusTag, 1.0f},    {HomeLayer::kAlphabetTag, 0.9f},
    {HomeLayer::kThemeTag, 0.9f},
};
const int kSmallButtons[] = {HomeLayer::kUsersTag, HomeLayer::kParentsTag, HomeLayer::kSettingsTag};

// Landscape and portrait show points of the game buttons, as shares of the window.
struct GamePoint {
    int tag;
    eng::Vec2 landscape, portrait;
};
// Shares are measured from the window's lower left corner, so 0.61 and 0.71 are the top rows.
// createButtons repeats those two numbers to keep the tiles under the corner buttons, so they must
// change together.
const GamePoint kGamePoints[] = {
    {HomeLayer::kLevel1Tag, {0.17f, 0.61f}, {0.25f, 0.71f}}, {HomeLayer::kLevel2Tag, {0.5f, 0.61f}, {0.75f, 0.71f}},
    {HomeLayer::kLevel3Tag, {0.83f, 0.61f}, {0.25f, 0.45f}}, {HomeLayer::kLevel4Tag, {0.17f, 0.24f}, {0.75f, 0.45f}},
    {HomeLayer::kFocusTag, {0.5f, 0.24f}, {0.25f, 0.21f}},   {HomeLayer::kAlphabetTag, {0.83f, 0.15f}, {0.75f, 0.25f}},
    {HomeLayer::kThemeTag, {0.83f, 0.32f}, {0.75f, 0.1f}},
};

float inset() {
    const QoDevice* device = QoDevice::shared();
    return device->getPadding() * (device->isTablet() ? 0.5f : 0.25f);
}

}  // namespace

eng::Size HomeLayer::scaledSize(const eng::Node* node) {
    const eng::Size size = node->getContentSize();
    return {size.width * node->getScaleX(), size.height * node->getScaleY()};
}

void HomeLayer::drawBackground() {
    if (ScreenScene::addBackground(this, LocaleHelper::pngByTag(kBackgroundTag), kBackgroundTag, 0)) return;
    const QoDevice* device = QoDevice::shared();
    eng::LayerColor* plain =
        eng::LayerColor::create(eng::Color4B(64, 156, 223, 255), device->sizeWidth(), device->sizeHeight());
    plain->setPosition(device->getOrigin());
    addChild(plain, 0, kBackgroundTag);
}

QoButton* HomeLayer::addButton(int tag) {
    QoButton* button = QoHelpButtons::removeCreateAddButton(this, LocaleHelper::pngByTag(tag), tag, kButtonZ);
    if (!button) return nullptr;
    button->setVisible(false);
    button->addTouchEventListener([this, tag](eng::Ref*, eng::ui::Widget::TouchEventType type) {
        if (type == eng::ui::Widget::TouchEventType::ENDED) onButton(tag);
    });
    return button;
}

void HomeLayer::createButtons() {
    QoDevice* device = QoDevice::shared();
    const float W = device->sizeWidth(), H = device->sizeHeight();

    if (eng::Sprite* title = QoHelpNodes::removeCreateAddGraphic(this, LocaleHelper::pngByTag(kTitleTag), kTitleTag, kButtonZ)) {
        const eng::Size c = title->getContentSize();
        title->setScale(QoDevice::autoScaling(device->basicScaledHeight(true), c, {0.2f * W, 0.2f * c.height},
                                              {0.4f * W, c.height}));
        title->setVisible(false);
    }

    // Made ahead of the loop because its content size sets the one scale shared by the three
    // corner buttons. If it can't be made, the other two get scale 1.
    QoButton* users = addButton(kUsersTag);
    float smallScale = 1.f;
    if (users) {
        const eng::Size c = users->getContentSize();
        // Held to the shorter side: in portrait the stacked corner buttons would otherwise squeeze the top row.
        smallScale = QoDevice::autoScaling(1.0f, c, {0.05f * W, 0.1f * c.height}, {0.25f * W, 0.1f * std::min(W, H)});
    }
    float band = 0;  // the users and parents buttons stacked in the top-right corner
    for (int tag : kSmallButtons) {
        QoButton* button = tag == kUsersTag ? users : addButton(tag);
        if (!button) continue;
        button->setScaleRef(smallScale);
        // Settings sits beside parents, not below it, so it adds no height. At a scaled height of
        // 60 each and an inset of 10, band is 2 * (60 + 10) = 140.
        if (tag != kSettingsTag) band += button->getContentSize().height * smallScale + inset();
    }

    QoButton* level1 = addButton(kLevel1Tag);
    float levelScale = 1.f;
    if (level1) {
        const eng::Size c = level1->getContentSize();
        // The top row stays under the corner buttons, and tiles keep a gap between them and to the edges.
        const bool portrait = device->isPortraitLayout();
        // Room is counted from the row's centre, so the free half above it is doubled. In
        // landscape with H = 1000, band = 250 and an inset of 10, the half is 390 - 250 - 10 =
        // 130, which allows a tile 260 high.
        const float topRoom = 2 * ((1 - (portrait ? 0.71f : 0.61f)) * H - band - inset());
        const eng::Size maxSize =
            portrait ? eng::Size(std::min(0.46f * W, 1.4f * c.width), std::min({0.24f * H, 1.4f * c.height, topRoom}))
                     : eng::Size(std::min(0.3f * W, 1.4f * c.width), std::min({0.3f * H, 1.4f * c.height, topRoom}));
        // The floor asks for 0.3 * W: for W = 1000 and a picture 400 wide that is a scale of 0.75.
        // If maxSize allows a height of 200 for a picture 400 high, the limit is 0.5, and the
        // minimum taken afterwards holds the scale to it.
        levelScale = QoDevice::autoScaling(device->basicScaledHeight(true), c, {0.3f * W, 0.2f * c.height}, maxSize);
        // A floor wider than the cap would undo it.
        levelScale = std::min({levelScale, maxSize.width / c.width, maxSize.height / c.height});
    }
    for (const auto& [tag, share] : kGameButtons) {
        if (QoButton* button = tag == kLevel1Tag ? level1 : addButton(tag)) button->setScaleRef(share * levelScale);
    }

    enableMenusAccordingToSettings();
    updateProfileUserName();
}

void HomeLayer::enableMenusAccordingToSettings() {
    const VoModel* model = VoModel::shared();
    enableMenu(kLevel1Tag, model->getShowLevel1());
    enableMenu(kLevel2Tag, model->getShowLevel2());
    enableMenu(kLevel3Tag, model->getShowLevel3());
    enableMenu(kLevel4Tag, model->getShowLevel4());
    enableMenu(kFocusTag, model->getShowFocus());
    enableMenu(kAlphabetTag, model->getShowAlphabet());
    enableMenu(kThemeTag, model->getShowThemes());
}

// A game switched off stays in its place, dimmed and deaf to touches, so the layout doesn't shift.
// A missing button is passed over.
void HomeLayer::enableMenu(int tag, bool on) {
    auto* button = dynamic_cast<QoButton*>(getChildByTag(tag));
    if (!button) return;
    button->setOpacity(on ? 255 : 100);
    button->setEnabled(on);
}

void HomeLayer::updateProfileUserName() {
    eng::Node* users = getChildByTag(kUsersTag);
    if (!users) return;
    QoHelpNodes::removeByTag(users, kUserNameTag);
    const ProfilesReports* profiles = VoModel::shared()->getProfiles();
    const std::string name = profiles ? profiles->getCurrentUser() : std::string();
    // Unscaled size, because the label is a child and takes on the button's scale. For a button
    // 200 by 100 the width limit is 172 and the label sits at (100, 30).
    const eng::Size size = users->getContentSize();
    eng::Label* label = QoNodeMaker::labelWithSize(size, name, 32, eng::Color3B(34, 100, 141));
    if (!label) return;
    // A long name first gets smaller, then is cut with "...", inside the button's rounded frame.
    NameFit::shrinkThenCut(label, 0.86f * size.width, 0.6f);
    label->setPosition(0.5f * size.width, 0.3f * size.height);
    users->addChild(label, kButtonZ, kUserNameTag);
}

void HomeLayer::showGraphics() {
    QoSound::shared()->playLong("chimes_word", kMusicVolume, true, false);
    activated();
    // Removing the old particles first keeps repeated shows from stacking them.
    QoHelpNodes::removeByTag(this, kParticleTag);
    if (eng::ParticleSystem* particles = eng::ParticleSystem::create("menu_particle.plist")) {
        particles->setStartSize(40.0f);
        particles->setPosition(QoHelp::centerOfScreen());
        addChild(particles, kParticleZ, kParticleTag);
    }
}

// ---- positions ---------------------------------------------------------------------

eng::Vec2 HomeLayer::positionToHideButton(int tag) { return positionToShowButton(tag); }

// The corner buttons chain: settings is placed from parents and parents from users, and users
// depends on neither, which ends the recursion. An unknown tag, or a missing node that the answer
// needs, gives (0, 0) without the window's origin.
eng::Vec2 HomeLayer::positionToShowButton(int tag) {
    eng::Node* node = getChildByTag(tag);
    if (!node) return {0, 0};
    const QoDevice* device = QoDevice::shared();
    const eng::Vec2 origin = device->getOrigin();
    const float W = device->sizeWidth(), H = device->sizeHeight(), I = inset();
    const bool portrait = device->isPortraitLayout();
    for (const GamePoint& point : kGamePoints) {
        if (point.tag != tag) continue;
        const eng::Vec2 share = portrait ? point.portrait : point.landscape;
        return origin + eng::Vec2(share.x * W, share.y * H);
    }
    const eng::Size own = scaledSize(node);
    if (tag == kTitleTag) return origin + eng::Vec2(I + 0.5f * own.width, H - 0.5f * own.height - I);
    if (tag == kUsersTag) {
        const eng::Rect box = node->getBoundingBox();
        return origin + eng::Vec2(W - 0.5f * box.size.width, H - 0.5f * box.size.height);
    }
    eng::Node* users = getChildByTag(kUsersTag);
    if (!users) return {0, 0};
    const eng::Vec2 usersAt = positionToShowButton(kUsersTag);
    const eng::Size usersSize = scaledSize(users);
    if (tag == kParentsTag) {
        // The right edge ends one inset short of that of users: with users 100 wide at x = 950,
        // parents 80 wide and an inset of 10, x is 950 + 50 - 40 - 10 = 950.
        return {usersAt.x + 0.5f * usersSize.width - 0.5f * own.width - I,
                usersAt.y - 0.5f * usersSize.height - 0.5f * own.height - I};
    }
    if (tag == kSettingsTag) {
        eng::Node* parents = getChildByTag(kParentsTag);
        if (!parents) return {0, 0};
        const eng::Vec2 parentsAt = positionToShowButton(kParentsTag);
        return {parentsAt.x - 0.5f * own.width - 0.5f * scaledSize(parents).width - I, parentsAt.y};
    }
    return {0, 0};
}

// ---- intro ---------------------------------------------------------------------------

std::vector<float> HomeLayer::introDelays() {
    // The results run parallel to kIntro, so the same index fits both. Title starts at 0, level 1
    // at 0 + 0.4 + 0.15 = 0.55, level 2 at 0.55 + 0.3 + 0.15 = 1.0; the corner buttons start at
    // 3.35.
    std::vector<float> delays;
    for (std::size_t j = 0; j < std::size(kIntro); ++j) {
        if (j == 0) {
            delays.push_back(0.f);
        } else if (kIntro[j].withPrevious) {
            delays.push_back(delays[j - 1]);
        } else {
            delays.push_back(delays[j - 1] + kIntro[j - 1].moveTime + kIntroGap);
        }
    }
    return delays;
}

void HomeLayer::showIntroAnim() {
    const std::vector<float> delays = introDelays();
    const QoDevice* device = QoDevice::shared();
    const eng::Vec2 origin = device->getOrigin();
    const float W = device->sizeWidth(), H = device->sizeHeight();
    for (std::size_t j = 0; j < std::size(kIntro); ++j) {
        const IntroEntry& entry = kIntro[j];
        eng::Node* node = entry.tag ? getChildByTag(entry.tag) : nullptr;
        // A missing node is skipped, but its time slot stays, so the others keep their timing.
        if (!node) continue;
        const eng::Vec2 target = positionToShowButton(entry.tag);
        const eng::Size half = scaledSize(node) * 0.5f;
        eng::Vec2 start = target;
        // One axis moves and the other stays at the target. From the left, with a half width of 60
        // and an origin of 0, the node starts just out of sight at x = -60.
        switch (entry.from) {
            case From::Above: start.y = origin.y + H + half.height; break;
            case From::Below: start.y = origin.y - half.height; break;
            case From::Left: start.x = origin.x - half.width; break;
            case From::Right: start.x = origin.x + W + half.width; break;
        }
        // A run still under way would go on moving the node, so it is stopped before the new start
        // is set.
        node->stopAllActions();
        node->setPosition(start);
        node->setVisible(false);
        // Show comes after the delay and before the move, so a waiting node stays hidden and its
        // slide is seen whole. The easing is fast at first and slow near the target.
        node->runAction(eng::Sequence::create(eng::DelayTime::create(delays[j]), eng::Show::create(),
                                              eng::EaseOut::create(eng::MoveTo::create(entry.moveTime, target), 5.f)));
    }
}

// ---- buttons ---------------------------------------------------------------------------

void HomeLayer::onButton(int tag) {
    // Levels 1 and 3 share one handler and 2 and 4 another, told apart by the level passed in.
    switch (tag) {
        case kLevel1Tag: return doOneWord(LEVEL_1);
        case kLevel2Tag: return selectWordorCrossword(LEVEL_2);
        case kLevel3Tag: return doOneWord(LEVEL_3);
        case kLevel4Tag: return selectWordorCrossword(LEVEL_4);
        case kFocusTag: return doPhonics();
        case kAlphabetTag: return doAlphabet();
        case kThemeTag: return doTheme();
        case kUsersTag: return doProfiles();
        case kParentsTag: return doParents();
        case kSettingsTag: return doSettings();
        default: eng::log("QOERROR::HomeLayer::onButton unknown tag %d", tag);
    }
}

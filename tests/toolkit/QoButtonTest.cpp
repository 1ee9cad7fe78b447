// QoButton: sizing from title and pictures, the tints of every kind, and the
// press feedback driven by real touches through the dispatcher.
#include "ToolkitFixture.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "toolkit/QoButton.h"

namespace {

using toolkit_test::ToolkitFixture;
using C = eng::Color3B;

// Measures buttons fresh from their factories, and for press feedback puts them in the scene with
// onStage() and sends touches at their position. Expected sizes are worked out from the label, the
// picture and the device's padding, so they follow the font and window in use. Colours are read
// both from the button's getters and from its renderers, since a right getter alone does not show
// that the tint was applied.
class QoButtonTest : public ToolkitFixture {
protected:
    // A button must be in the scene for a touch to reach it. The default position is the very
    // point the press tests touch, so changing one means changing the other.
    QoButton* onStage(QoButton* button, const eng::Vec2& at = {300, 300}) {
        EXPECT_NE(button, nullptr);
        button->setPosition(at);
        scene->addChild(button);
        return button;
    }
    // The picture's natural size, before a button scales it.
    static eng::Size pictureSize(const std::string& file) { return eng::Sprite::create(file)->getContentSize(); }
};

TEST_F(QoButtonTest, TitleWithoutSizeTakesTheLabelPlusPaddingAndTwelve) {
    QoButton* button = QoButton::buttonWithTitle("Play the words", QO_BT_Default);
    ASSERT_NE(button, nullptr);
    const eng::Size label = button->getLabel()->getContentSize();
    // The margin on each side is 0.8 of the padding: with a padding of 20 it is 16, and a label
    // 100 wide gives a button 132 wide.
    const float m = QoDevice::shared()->getPadding() * 0.8f;
    EXPECT_GT(label.width, 50);
    EXPECT_FLOAT_EQ(button->getContentSize().width, label.width + 2 * m);
    EXPECT_FLOAT_EQ(button->getContentSize().height, label.height + 12);
    EXPECT_EQ(button->getLabel()->getTag(), QoButton::kLabelTag);
    EXPECT_EQ(button->getLabel()->getLocalZOrder(), 20);
    // The label sits 1.5 units off the vertical middle, so exact centring would fail here.
    EXPECT_EQ(button->getLabel()->getPosition(),
              eng::Vec2(button->getContentSize().width / 2, button->getContentSize().height / 2 + 1.5f));
}

TEST_F(QoButtonTest, EveryKindHasItsTints) {
    const C blue{34, 100, 141}, white{255, 255, 255}, hit{204, 230, 234}, grey{204, 204, 204},
        nearWhite{255, 254, 255}, segment{53, 155, 219};
    struct Case {
        // A plain int, so that a number outside the enum can be listed and cast below.
        int kind;
        C normal, pressed, selected, label, labelPressed;
    } cases[] = {
        {0, blue, hit, grey, white, nearWhite},
        {1, white, {0, 90, 205}, blue, blue, blue},
        {2, {222, 0, 49}, grey, grey, white, {45, 189, 216}},
        {3, white, white, white, white, nearWhite},
        {4, blue, hit, grey, white, nearWhite},
        {6, segment, white, blue, white, nearWhite},
        {7, segment, white, blue, white, nearWhite},
        {42, blue, hit, grey, white, nearWhite},  // out of range behaves as the default
    };
    for (const Case& c : cases) {
        QoButton* b = QoButton::buttonWithTitleAndSize("A", {100, 40}, static_cast<QO_BT_Type>(c.kind));
        ASSERT_NE(b, nullptr) << c.kind;
        EXPECT_EQ(b->colorNormal(), c.normal) << "kind " << c.kind;
        EXPECT_EQ(b->colorClick(), c.pressed) << "kind " << c.kind;
        EXPECT_EQ(b->colorSelect(), c.selected) << "kind " << c.kind;
        EXPECT_EQ(b->colorLabel(false), c.label) << "kind " << c.kind;
        EXPECT_EQ(b->colorLabel(true), c.labelPressed) << "kind " << c.kind;
        // Both renderers must carry their tint from the start, before any press or selection.
        EXPECT_EQ(b->getRendererNormal()->getColor(), c.normal) << "kind " << c.kind;
        EXPECT_EQ(b->getRendererClicked()->getColor(), c.pressed) << "kind " << c.kind;
    }
    // White leaves a picture's own colours as they are, so a button made of a picture alone is not
    // tinted.
    QoButton* alone = QoButton::createWithImageAlone("qoui/qo-add.png", eng::Size::ZERO);
    EXPECT_EQ(alone->colorNormal(), white);
    EXPECT_EQ(alone->colorLabel(true), nearWhite);
    QoButton* picture = QoButton::createWithImage("qoui/qo-add.png", {60, 60}, QO_BT_Segment);
    // With a picture the selected tint is a light grey that appears in none of the rows above.
    EXPECT_EQ(picture->colorSelect(), C(220, 220, 220));
}

TEST_F(QoButtonTest, CustomColoursApplyUnlessTheFirstThreeAreWhite) {
    const C white{255, 255, 255};
    // Three whites count as no choice at all: the default tints are used and the two label colours
    // are dropped with them.
    QoButton* ignored = QoButton::buttonWithTitleSizeAndColors("A", {80, 40}, white, white, white, {1, 2, 3}, {4, 5, 6});
    EXPECT_EQ(ignored->colorNormal(), C(34, 100, 141));
    EXPECT_EQ(ignored->colorLabel(false), white);

    // One colour that is not white is enough for all five to count, so the white pressed tint is
    // kept here.
    QoButton* custom = QoButton::buttonWithTitleSizeAndColors("A", {80, 40}, {9, 9, 9}, white, {7, 7, 7}, {1, 2, 3},
                                                              {4, 5, 6});
    EXPECT_EQ(custom->colorNormal(), C(9, 9, 9));
    EXPECT_EQ(custom->colorClick(), white);
    EXPECT_EQ(custom->colorSelect(), C(7, 7, 7));
    EXPECT_EQ(custom->colorLabel(true), C(4, 5, 6));
    // Selecting changes the tint of the normal renderer itself, so deselecting has to put the
    // normal colour back.
    custom->setSelected(true);
    EXPECT_EQ(custom->getRendererNormal()->getColor(), C(7, 7, 7));
    custom->setSelected(false);
    EXPECT_EQ(custom->getRendererNormal()->getColor(), C(9, 9, 9));
}

TEST_F(QoButtonTest, SegmentPictureShrinksToFitButNeverGrows) {
    const eng::Size natural = pictureSize("qoui/qo-add.png");
    ASSERT_GT(natural.width, 10);
    // Three times the room would allow a scale of 3, but it is capped at 1.
    QoButton* big = QoButton::createWithImage("qoui/qo-add.png", {natural.width * 3, natural.height * 3}, QO_BT_Segment);
    EXPECT_FLOAT_EQ(big->getImage()->getScale(), 1.0f);
    // The tighter side decides: half the width and the full height give 0.5.
    QoButton* small = QoButton::createWithImage("qoui/qo-add.png", {natural.width / 2, natural.height}, QO_BT_Segment);
    EXPECT_FLOAT_EQ(small->getImage()->getScale(), 0.5f);
    EXPECT_EQ(small->getImage()->getTag(), QoButton::kImageTag);
    EXPECT_EQ(small->getImage()->getLocalZOrder(), 3);
}

TEST_F(QoButtonTest, PictureOnTheLeftSizesTheButtonAroundPictureAndTitle) {
    const eng::Size natural = pictureSize("qoui/qo-add.png");
    QoButton* b = QoButton::createWithTitleAndImage("Add", "qoui/qo-add.png", eng::Size::ZERO, QO_BT_ImageLeft);
    // Width is picture, title and three margins. With a padding of 20, a picture 40 wide and a
    // label 60 wide, that is 40 + 48 + 60 = 148.
    const float m = QoDevice::shared()->getPadding() * 0.8f;
    const float labelWidth = b->getLabel()->getContentSize().width;
    EXPECT_FLOAT_EQ(b->getContentSize().width, natural.width + 3 * m + labelWidth);
    // The height comes from the picture alone plus the usual 12; the label does not count.
    EXPECT_FLOAT_EQ(b->getContentSize().height, natural.height + 12);
    // With the same numbers the picture's centre is at 20 + 10 = 30 and the label's at 74 + 12 =
    // 86.
    EXPECT_FLOAT_EQ(b->getImage()->getPositionX(), natural.width * 0.5f + QoDevice::shared()->getPadding() * 0.5f);
    EXPECT_FLOAT_EQ(b->getLabel()->getPositionX(), b->getContentSize().width * 0.5f + natural.width * 0.3f);
}

TEST_F(QoButtonTest, NewTextKeepsTheSizeAndFontSizeRefitsIt) {
    QoButton* b = QoButton::buttonWithTitleAndSize("Go", {120, 44}, QO_BT_Default);
    const eng::Size before = b->getContentSize();
    // Only the label changes. The button keeps 120 by 44 even if the new text is wider.
    b->setButtonString("A much longer title than before");
    EXPECT_EQ(b->getContentSize(), before);
    EXPECT_EQ(b->getLabel()->getString(), "A much longer title than before");

    // A new font size drops the given size and fits the button to its label again, adding 24 to
    // the height where a fresh title button adds 12.
    b->setFontSize(30);
    const eng::Size label = b->getLabel()->getContentSize();
    EXPECT_FLOAT_EQ(b->getContentSize().width, label.width + 2 * QoDevice::shared()->getPadding() * 0.8f);
    EXPECT_FLOAT_EQ(b->getContentSize().height, label.height + 24);
}

TEST_F(QoButtonTest, PressGrowsAndTintsTheLabelReleaseClicksAndRestores) {
    QoButton* b = onStage(QoButton::buttonWithTitleAndSize("Go", {120, 44}, QO_BT_Default));
    // Choosing a scale type sets the resting scale at once, and the device supplies the value.
    b->setScaleType(QO_BT_ScaleBasic);
    const float rest = QoDevice::shared()->basicButtonScaledHeight(false);
    EXPECT_FLOAT_EQ(b->getScale(), rest);
    int clicks = 0;
    b->addClickEventListener([&](eng::Ref*) { ++clicks; });

    down({300, 300});
    // A press adds a fixed 0.1 to the resting scale and does not multiply it.
    EXPECT_FLOAT_EQ(b->getScale(), rest + 0.1f);
    EXPECT_EQ(b->getLabel()->getColor(), C(255, 254, 255));
    up({300, 300});
    EXPECT_FLOAT_EQ(b->getScale(), rest);
    EXPECT_EQ(b->getLabel()->getColor(), C(255, 255, 255));
    EXPECT_EQ(clicks, 1);
}

TEST_F(QoButtonTest, DraggingOffAndReleasingOutsideCancelsTheClick) {
    QoButton* b = onStage(QoButton::buttonWithTitleAndSize("Go", {120, 44}, QO_BT_Default));
    // Sets the resting scale directly, so the press goes from 1.5 to 1.6.
    b->setScaleRef(1.5f);
    int clicks = 0;
    b->addClickEventListener([&](eng::Ref*) { ++clicks; });
    down({300, 300});
    EXPECT_FLOAT_EQ(b->getScale(), 1.6f);
    // Leaving the button restores the resting scale while the finger is still down, and the
    // release outside then gives no click.
    move({700, 700});
    EXPECT_FLOAT_EQ(b->getScale(), 1.5f);
    up({700, 700});
    EXPECT_EQ(clicks, 0);

    down({300, 300});
    // Cancelling over the button restores the scale too, but is not taken for a release.
    cancel({300, 300});
    EXPECT_FLOAT_EQ(b->getScale(), 1.5f);
    EXPECT_EQ(clicks, 0);
}

TEST_F(QoButtonTest, TypeZeroButtonReturnsToOneWhenTheFirstPressEnds) {
    QoButton* b = onStage(QoButton::buttonWithTitleAndSize("Go", {120, 44}, QO_BT_Default));
    // A scale set this way does not become the resting scale: it lasts through the press, and the
    // release brings the button to 1.0.
    b->setScale(2.0f);
    down({300, 300});
    EXPECT_FLOAT_EQ(b->getScale(), 2.0f);  // type 0 does not grow
    up({300, 300});
    EXPECT_FLOAT_EQ(b->getScale(), 1.0f);
}

TEST_F(QoButtonTest, MissingBackgroundPictureGivesNull) {
    // Here the picture is the button's background, so without it there is no button. Below it only
    // lies on top of one, so the button is still made in the requested size and just its image is
    // null.
    EXPECT_EQ(QoButton::createWithImageAlone("qoui/no-such-picture.png", eng::Size::ZERO), nullptr);
    QoButton* noPicture = QoButton::createWithImage("qoui/no-such-picture.png", {50, 30}, QO_BT_Default);
    ASSERT_NE(noPicture, nullptr);  // a missing picture is not a failure
    EXPECT_EQ(noPicture->getImage(), nullptr);
    EXPECT_EQ(noPicture->getContentSize(), eng::Size(50, 30));
}

}  // namespace

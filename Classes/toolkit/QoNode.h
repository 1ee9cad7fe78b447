// QoNode: a framed panel on a plain node: root node, content panel, title bar
// with a centred title, close cross, back button, and the parents' check that
// guards the content. Uses QoDevice, QoNodeMaker, QoButton and QoParentNode.
// Invariant: the content is only built (onQoEnter) once no check is pending.
#pragma once

#include <string>

#include "engine/Label.h"
#include "engine/NineSliceSprite.h"
#include "toolkit/QoParentNode.h"

class QoButton;

class QoNode : public eng::Node, public QoParentNodeDelegate {
public:
    static constexpr int kBackgroundTag = 11010001;
    static constexpr int kRootTag = 11010002;
    static constexpr int kContentTag = 11010003;
    static constexpr int kTitleBarTag = 11010004;
    static constexpr int kTitleLabelTag = 11010005;
    static constexpr int kCloseTag = 11010006;
    static constexpr int kBackTag = 11010007;
    static constexpr int kParentCheckTag = 11010008;
    static constexpr int kDismissStringTag = 11010010;
    static constexpr int kTinyBorderTag = 11030001;
    static constexpr int kParentCheckZ = 6100;

    /// View kinds of viewType.
    enum ViewType { kPlainView = 1, kScrollList = 2, kModalTable = 3, kPopupLeft = 4, kPopupRight = 5 };

    // ---- QoParentNodeDelegate and the hooks subclasses fill ---------------------
    /// The check was answered: removes it, restores the title and builds the content.
    void didParentControlSuccess() override;
    /// The origin becomes the device origin again (after a size or orientation change).
    virtual void resetDraw();
    /// Builds the content; nothing here.
    virtual void onQoEnter();
    /// Closes the panel; nothing here.
    virtual void dismiss();
    /// The back button was released; nothing here.
    virtual void back(bool rebuild);

    /// Initialises the node; keepRootPosition leaves the root node where the subclass puts it.
    bool initQoNode(bool keepRootPosition);

    // ---- the frame pieces (created on first call) ------------------------------
    /// The root node (tag 11010002), sized to the panel; centred unless keepRootPosition.
    eng::Node* getRootNode(bool reposition);
    /// The content panel (tag 11010003); full height or less the title height. Null when its picture is missing.
    eng::NineSliceSprite* getContentSprite(bool reposition, bool fullHeight);
    /// The title bar (tag 11010004) along the panel's top edge; null when its picture is missing.
    eng::NineSliceSprite* getTitleSprite(bool reposition);
    /// The title label (tag 11010005) centred in the title bar.
    eng::Label* getTitleLabel(const std::string& text, bool reposition);
    /// Shows text as the title, shrinking the font for long titles.
    void setTitle(const std::string& text);
    /// Shows the stored title again.
    void resetTitle();
    /// Stores a new title and shows it.
    void setTitleReference(const std::string& text);
    const std::string& getTitle() const { return _title; }
    /// Adds the close cross to the title bar once; releasing on it calls dismiss().
    void doDismissCrossButton(bool reposition);
    QoButton* getDismissCrossButton();
    /// Puts a dismiss text button (tag 11010010) titled dismissString into parent.
    QoButton* doDismissStringButton(eng::Node* parent);
    /// Replaces the back button (tag 11010007); releasing on it calls back(false).
    QoButton* doBackButton();

    // ---- the parents' check ------------------------------------------------------
    /// Shows the check over the content, or builds the content when it was passed.
    void doParentalControl();
    /// True while a check is wanted and not yet passed.
    bool isInParentCheckin() const { return _parentCheckNeeded && !_parentCheckPassed; }
    /// The check on show, or null.
    QoParentNode* getParentCheck();

    // ---- state ---------------------------------------------------------------------
    const eng::Size& getSize() const { return _size; }
    void setSize(const eng::Size& size) { _size = size; }
    float getWidth() const { return _size.width; }
    int getViewType() const { return _viewType; }
    bool isViewLoaded() const { return _viewLoaded; }
    /// Replaces the origin the panel is laid out from.
    void setDummyOrigin(const eng::Vec2& origin) { _origin = origin; }
    const eng::Vec2& getOrigin() const { return _origin; }
    /// Seconds of the show slide; also the rate of its ease.
    static float getAnimateDuration() { return 0.2f; }

protected:
    QoNode();
    /// Where the content panel's bottom centre goes in the root node for this view kind.
    eng::Vec2 contentPosition() const;

    eng::Size _size;
    int _viewType = 0;
    std::string _title;
    std::string _dismissString;
    bool _parentCheckNeeded = true;
    bool _parentCheckPassed = false;
    bool _subclassFlag = true;  // kept for subclasses
    bool _viewLoaded = false;
    eng::Vec2 _origin;
    bool _keepRootPosition = false;
};

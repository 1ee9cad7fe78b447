// QoForParentNode: the rows, the reports, the help page and the support e-mail.
#include "screens/QoForParentNode.h"

#include "app/AppMapper.h"
#include "engine/Create.h"
#include "platform/QoAppHelper.h"
#include "platform/QoDevice.h"
#include "platform/QoHelp.h"
#include "platform/QoStr.h"
#include "platform/QoSystemContext.h"
#include "toolkit/QoButton.h"
#include "toolkit/QoMessageToast.h"
#include "toolkit/QoScrollController.h"
#include "toolkit/QoScrollWeb.h"

// Builds a short fixed list and answers its touches. createView hands a new node to initView, and
// rebuildScrollView fills each row by its number. Taps on the Reports and Help rows come back
// through tagDidClick, while the e-mail button calls sendEmail directly. The reports opener is the
// only state kept here, and it decides how the Reports row is drawn and whether a tap on it does
// anything.
QoForParentNode* QoForParentNode::createView(const eng::Size& size, bool asSubView, QO_Scroll_View_Type type,
                                             const std::string& title, bool parentCheck) {
    auto* node = new QoForParentNode();
    return eng::finishCreate(node, node->initView(size, asSubView, type, title, parentCheck));
}

bool QoForParentNode::initView(const eng::Size& size, bool asSubView, QO_Scroll_View_Type type,
                               const std::string& title, bool parentCheck) {
    return initAsSubViewAndType(size, asSubView, type, title, parentCheck);
}

float QoForParentNode::heightForRowAtIndex(unsigned row) {
    const QoDevice* device = QoDevice::shared();
    // The suggestion text gets a header row of nearly double height: with a header height of 40 it
    // is 76.
    if (row == kSuggestionRow) return 1.9f * device->getCellHeaderHeight();
    return QoScrollNode::heightForRowAtIndex(row);
}

void QoForParentNode::rebuildScrollView() {
    QoScrollNode::rebuildScrollView();
    buildRows([this](QoCellLayout* cell, unsigned row) {
        switch (row) {
            case kReportsRow:
                // Without an opener the row stays in place but blank, so the numbers of the rows
                // below do not shift.
                if (!_openReports) return cell->updateCell(row, "", QO_Cell_Plain);
                // The delegate is what brings a tap on this cell back to tagDidClick; the rows
                // that set none do not report here.
                cell->setDelegate(this);
                return cell->updateCell(row, AppMapper::localized("Reports"), QO_Cell_SubList);
            case kHelpRow:
                cell->setDelegate(this);
                return cell->updateCell(row, AppMapper::localized("Help"), QO_Cell_SubList);
            case kSuggestionRow: return cell->updateCell(row, AppMapper::localized("Have a suggestion,..."), QO_Cell_Header);
            case kEmailRow: {
                cell->updateCell(row, "", QO_Cell_Plain);
                QoButton* button = QoButton::buttonWithTitle(AppMapper::localized("Email Us"), QO_BT_Default);
                // Without a button the row is left as the blank plain row made above.
                if (!button) return;
                button->setPosition(QoHelp::cellDecoratorPositionAtLeft(cell->getContentSize(), button->getBoundingBox().size));
                button->addClickEventListener([this](eng::Ref*) { sendEmail(); });
                cell->addChild(button, kButtonZ, static_cast<int>(row));
                return;
            }
            case kTopRow: return cell->updateCell(row, "", QO_Cell_Header);
            default: return cell->updateCell(row, "", QO_Cell_Footer);
        }
    });
}

void QoForParentNode::setReportsOpener(std::function<void()> open) {
    _openReports = std::move(open);
    // The look of the Reports row depends on the opener, so the rows are built again after it is
    // stored; an empty function blanks the row again.
    rebuildScrollView();
}

void QoForParentNode::tagDidClick(QoCellLayout*, unsigned row) {
    if (row == kHelpRow) openHelp();
    if (row == kReportsRow && _openReports) _openReports();
}

void QoForParentNode::openHelp() {
    QoScrollController* controller = getScrollNodeController();
    QoScrollWeb* page = QoScrollWeb::createScrollWebWithCode(getSize(), _scrollViewType, AppMapper::localized("Help"), false, kHelpRow,
                                                             AppMapper::localForParentHTMLString());
    // Both the page and the controller are needed to push the page; if either is null the tap has
    // no effect.
    if (!page || !controller) return;
    page->setScrollFather(this);
    controller->addSubView(page);
}

void QoForParentNode::sendEmail() {
    const std::string address = AppMapper::supportEmailAddress();
    if (address.empty()) {
        QoMessageToast::showInRunningScene(AppMapper::localized("Email Us"), AppMapper::supportContactText());
        return;
    }
    // The composer is asked only when the system says it can send. A composer call that returns
    // false also falls through to the toast, so the user still gets the address.
    if (QoSystemContext::shared()->canSendEmail() && QoAppHelper::sendEmail(address)) return;
    QoMessageToast::showInRunningScene(AppMapper::localized("No e-mail program"),
                                       QoStr::replace(AppMapper::localized("Please write to us at %s"), "%s", address));
}

/*
 * Shows the help in a resizable dialog whose read-only text browser does not follow links. StartAt
 * records a character position, and ScrollToStart, run at each show or at once if already visible,
 * puts the cursor there and scrolls that paragraph to the top.
 */
#include "frmHelp.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

#include "windows/AccessibleNames.h"
#include "windows/ResizeAnchors.h"
#include "windows/ScreenFit.h"
#include "windows/WindowLayout.h"

namespace paylode {

frmHelp::frmHelp(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmHelp"));
    setWindowTitle(QCoreApplication::translate("frmHelp", "Paylode Help"));
    MakeResizableDialog(this);
    SetSizeInTwips(this, 11505, 11295);

    rtfHelp_ = new QTextBrowser(this);
    rtfHelp_->setObjectName(QStringLiteral("rtfHelp"));
    rtfHelp_->setReadOnly(true);
    rtfHelp_->setOpenLinks(false);
    PlaceInTwips(rtfHelp_, 360, 480, 10815, 10695);
    (new ResizeAnchors(this))->Add(rtfHelp_, Qt::Horizontal | Qt::Vertical);
    ScreenFit::Attach(this);
    NameForScreenReaders(this);
}

QTextDocument* frmHelp::Document() const {
    return rtfHelp_->document();
}

void frmHelp::StartAt(int position) {
    start_ = position;
    // While hidden the view's width is unknown, so the scroll waits for showEvent.
    if (isVisible()) {
        ScrollToStart();
    }
}

void frmHelp::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    ScrollToStart();
}

void frmHelp::ScrollToStart() {
    QTextCursor cursor(rtfHelp_->document());
    // characterCount includes the closing paragraph separator, so the last valid position is one
    // less: with 100 characters, 500 becomes 99 and -3 becomes 0.
    cursor.setPosition(std::clamp(start_, 0, rtfHelp_->document()->characterCount() - 1));
    rtfHelp_->setTextCursor(cursor);
    // The layout of the text follows the view's width, known once the window shows.
    rtfHelp_->document()->setTextWidth(rtfHelp_->viewport()->width());
    const QRectF block = rtfHelp_->document()->documentLayout()->blockBoundingRect(cursor.block());
    // The block's top, in document pixels, becomes the scroll offset, putting the paragraph first
    // in view.
    rtfHelp_->verticalScrollBar()->setValue(qRound(block.top()));
}

}  // namespace paylode

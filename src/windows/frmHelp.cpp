#include "frmHelp.h"

#include <QTextBrowser>
#include <QTextDocument>

#include "windows/ResizeAnchors.h"
#include "windows/ScreenFit.h"
#include "windows/WindowLayout.h"

namespace paylode {

frmHelp::frmHelp(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmHelp"));
    setWindowTitle(QStringLiteral("Paylode Help"));
    MakeResizableDialog(this);
    SetSizeInTwips(this, 11505, 11295);

    rtfHelp_ = new QTextBrowser(this);
    rtfHelp_->setObjectName(QStringLiteral("rtfHelp"));
    rtfHelp_->setReadOnly(true);
    rtfHelp_->setOpenLinks(false);
    PlaceInTwips(rtfHelp_, 360, 480, 10815, 10695);
    (new ResizeAnchors(this))->Add(rtfHelp_, Qt::Horizontal | Qt::Vertical);
    ScreenFit::Attach(this);
}

QTextDocument* frmHelp::Document() const {
    return rtfHelp_->document();
}

}  // namespace paylode

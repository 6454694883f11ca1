#include "frmHelp.h"

#include <QTextBrowser>
#include <QTextDocument>

#include "platform/GridTable.h"

namespace paylode {

namespace {

int Px(int twips, int dpi) {
    return (twips * dpi + kTwipsPerInch / 2) / kTwipsPerInch;
}

void Place(QWidget* widget, int x, int y, int width, int height) {
    const int dpiX = widget->logicalDpiX();
    const int dpiY = widget->logicalDpiY();
    widget->setGeometry(Px(x, dpiX), Px(y, dpiY), Px(width, dpiX), Px(height, dpiY));
}

}  // namespace

frmHelp::frmHelp(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmHelp"));
    setWindowTitle(QStringLiteral("Paylode Help"));
    // A fixed dialog frame without minimise or maximise buttons; as a dialog it stays out of the
    // task bar.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setModal(true);
    Place(this, 0, 0, 11505, 11295);
    setFixedSize(size());

    rtfHelp_ = new QTextBrowser(this);
    rtfHelp_->setObjectName(QStringLiteral("rtfHelp"));
    rtfHelp_->setReadOnly(true);
    rtfHelp_->setOpenLinks(false);
    Place(rtfHelp_, 360, 480, 10815, 10695);
}

QTextDocument* frmHelp::Document() const {
    return rtfHelp_->document();
}

}  // namespace paylode

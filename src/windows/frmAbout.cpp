/*
 * Builds the About dialog at a fixed size in twips with a title, a version line, a licence text
 * and a sunken rule, then Load fills in the texts. VersionText and LicenseText are static, so
 * their texts are available without building a dialog.
 */
#include "frmAbout.h"

#include <QCoreApplication>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QPalette>

#include "platform/qt/ThemeColors.h"
#include "windows/ScreenFit.h"
#include "windows/Version.h"
#include "windows/WindowLayout.h"

namespace paylode {

frmAbout::frmAbout(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmAbout"));
    // ScreenFit::Attach must follow SetFixedSizeInTwips, because ScreenFit records the window's
    // size at attach time as its laid-out size.
    MakeFixedDialog(this);
    SetFixedSizeInTwips(this, 5760, 5025);
    ScreenFit::Attach(this);

    lblTitle_ = new QLabel(this);
    lblTitle_->setObjectName(QStringLiteral("lblTitle"));
    lblTitle_->setWordWrap(true);
    lblTitle_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The title alone gets its own family and a 13.5-point size; the other labels keep the
    // dialog's font.
    QFont titleFont(QStringLiteral("MS Sans Serif"));
    titleFont.setPointSizeF(13.5);
    lblTitle_->setFont(titleFont);
    FitTextColour(lblTitle_, &ThemeColors::title);
    PlaceInTwips(lblTitle_, 240, 240, 5175, 855);

    lblVersion_ = new QLabel(this);
    lblVersion_->setObjectName(QStringLiteral("lblVersion"));
    PlaceInTwips(lblVersion_, 240, 1320, 5175, 375);

    // Qt Charts, which draws the plan's chart, is licensed under the GPL version 3, and so is Paylode.
    lblLicense_ = new QLabel(this);
    lblLicense_->setObjectName(QStringLiteral("lblLicense"));
    lblLicense_->setWordWrap(true);
    lblLicense_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PlaceInTwips(lblLicense_, 240, 1920, 5175, 1320);

    Line1_ = new QFrame(this);
    Line1_->setObjectName(QStringLiteral("Line1"));
    Line1_->setFrameShape(QFrame::HLine);
    Line1_->setFrameShadow(QFrame::Sunken);
    // A 30-twip line centred on y = 3480 (its top at 3480 − 15), running from 360 to 4080 twips
    // across.
    PlaceInTwips(Line1_, 360, 3480 - 15, 4080 - 360, 30);

    // Load comes last because it sets the text of labels made above.
    Load();
}

void frmAbout::Load() {
    // Only "About " is translated; the program name is appended as is.
    setWindowTitle(QCoreApplication::translate("frmAbout", "About ") + QStringLiteral("Paylode"));
    lblVersion_->setText(VersionText());
    lblTitle_->setText(
        QCoreApplication::translate("frmAbout", "Paylode -  Debt Reduction Calculator and Analyzer"));
    lblLicense_->setText(LicenseText());
}

QString frmAbout::LicenseText() {
    return QCoreApplication::translate(
        "frmAbout",
        "Paylode is free software: you may share and change it under the GNU General Public License, "
        "version 3 or (at your choice) any later version (GPL-3.0-or-later). It comes with no warranty. "
        "The licence is in the file LICENSE that comes with Paylode.");
}

QString frmAbout::VersionText() {
    // The three numbers fill %1, %2 and %3 in order: 2, 1 and 0 give "Version 2.1.0".
    return QCoreApplication::translate("frmAbout", "Version %1.%2.%3")
        .arg(kVersionMajor)
        .arg(kVersionMinor)
        .arg(kVersionPatch);
}

}  // namespace paylode

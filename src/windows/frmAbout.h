#pragma once

#include <QDialog>

class QFrame;
class QLabel;

namespace paylode {

// The About window: the program's title and version.
class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent = nullptr);

    QLabel* lblTitle() const { return lblTitle_; }
    QLabel* lblVersion() const { return lblVersion_; }
    QLabel* lblLicense() const { return lblLicense_; }

    // "Version " + major.minor.revision of the program's own version.
    static QString VersionText();
    // The licence Paylode comes under.
    static QString LicenseText();

private:
    void Load();

    QLabel* lblTitle_ = nullptr;
    QLabel* lblVersion_ = nullptr;
    QLabel* lblLicense_ = nullptr;
    QFrame* Line1_ = nullptr;
};

}  // namespace paylode

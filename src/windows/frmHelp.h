#pragma once

#include <QDialog>

class QTextBrowser;
class QTextDocument;

namespace paylode {

// The help window: the help document in a read-only rich-text view with scroll bars.
class frmHelp : public QDialog {
    Q_OBJECT
public:
    explicit frmHelp(QWidget* parent = nullptr);

    // The viewer `rtfHelp`; the help command loads the document into it.
    QTextBrowser* rtfHelp() const { return rtfHelp_; }
    QTextDocument* Document() const;

private:
    QTextBrowser* rtfHelp_ = nullptr;
};

}  // namespace paylode

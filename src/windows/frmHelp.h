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

    // Shows the document from the paragraph at `position` (a character position) when the window
    // shows: that paragraph at the top of the view, the cursor at its start.
    void StartAt(int position);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ScrollToStart();

    QTextBrowser* rtfHelp_ = nullptr;
    int start_ = 0;
};

}  // namespace paylode

#pragma once

#include <QObject>
#include <functional>
#include <optional>
#include <string>

#include "files/DebtImport.h"

namespace paylode {

class frmDebReduction;

// File > Import Debts... and the debt table's Ctrl+C and Ctrl+V: debts from a spreadsheet's text,
// checked with the entry form's rules, taken all or none.
class ImportCommand : public QObject {
    Q_OBJECT
public:
    // What the preview answers: the columns chosen and whether the first row is a header, or
    // nothing when the import was cancelled.
    struct Choice {
        ImportColumns columns;
        bool hasHeader = false;
    };
    using Preview = std::function<std::optional<Choice>(QWidget* parent, const ImportTable& table)>;

    // Adds "Import Debts..." to the window's File menu (before Export) and the copy and paste keys
    // to its debt table. The command lives as long as the window.
    static ImportCommand& Attach(frmDebReduction& window);

    // The menu's command: a file chosen in the open dialog, its preview, then the debts or the
    // message with every fault.
    void ImportDebts();
    // Pasted text: rows copied from a spreadsheet, with or without a header, no preview.
    void PasteDebts(const std::string& text);
    // The selected rows of the debt table as tab-separated text: creditor, balance, minimum
    // payment, rate, compounding.
    std::string CopiedRows() const;

    // Tests script the preview; the program shows ImportPreviewDialog.
    void SetPreview(Preview preview) { preview_ = std::move(preview); }

private:
    explicit ImportCommand(frmDebReduction& window);
    // Adds the debts, or tells every fault and adds nothing.
    void Take(const ImportTable& table, const ImportColumns& columns);

    frmDebReduction& window_;
    Preview preview_;
};

}  // namespace paylode

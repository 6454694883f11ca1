#pragma once

#include <QMainWindow>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AppServices.h"
#include "ListWindow.h"
#include "engine/DebtRowText.h"
#include "engine/PlanWhatIfs.h"
#include "platform/GridTable.h"
#include "platform/qt/Dialogs.h"

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

namespace paylode {

class AmountEdit;
class GridView;

// The main window: the entry form of one debt, the list name and income, and the debt list table
// `vsDebtList`, which is the only store of the debts. The handlers are public so that the program's
// commands can be run and checked without a person; the slots only call them.
class frmDebReduction : public QMainWindow, public ListWindow {
    Q_OBJECT
public:
    // The most characters a field takes: far more than any name or amount needs, and well within
    // what a list file's cell holds.
    static constexpr int kMaxFieldLength = 255;

    explicit frmDebReduction(AppServices services, QWidget* parent = nullptr);
    ~frmDebReduction() override;

    // --- Commands of the window ---
    void cmdEnter_Click();
    void cmdClear_Click();
    void DeleteSelectedDebt();
    void vsDebtList_Click();
    void vsDebtList_DblClick();
    void vsDebtList_MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint position);
    // Opens the results window; filled in by the results window's unit.
    void cmdView_Click();
    // Opens the debt-free plan of the list.
    void cmdPlan_Click();
    void Label9_Click();
    void ShowRolloverHelp();

    // Empties the debt list table and lays it out with its header row.
    void ResetDebtList();
    // File > New after its question: the window as at start, with an empty list, name and income.
    void StartNewList() override;
    // After a list was opened: the commands that need debts become available.
    void EnableDebtCommands() override;

    bool DataChanged() const override { return dataChanged_; }
    void SetDataChanged(bool changed) override { dataChanged_ = changed; }
    // The what-ifs of the debt-free plan belong to the list: saved and opened with it. Setting
    // other ones marks the list changed.
    const PlanWhatIfs& WhatIfs() const override { return whatIfs_; }
    void SetWhatIfs(PlanWhatIfs whatIfs) override;
    const DebtLog& Log() const override { return log_; }
    void SetLog(DebtLog log) override;
    bool InUpdateMode() const;
    // Back to add mode with empty fields, where the debt loaded for update may be gone (another
    // list opened).
    void EndUpdateMode() override;
    // The number of debt rows (the header row aside).
    int DebtCount() const override;
    // Appends debts already checked with the entry form's rules, numbered as "Add" numbers them;
    // the list is then changed. The caller keeps within MaxDebts.
    void AddDebts(const std::vector<DebtRowTexts>& debts);

    // Run when the window is about to close (the close box, or the system); the window stays open
    // only when it answers false (a save the user asked for did not happen).
    void SetQueryUnload(std::function<bool()> handler) override { queryUnload_ = std::move(handler); }
    // Run by File, "Exit" (Ctrl+Q) instead of closing the window.
    void SetExitProgram(std::function<void()> handler) override { exitProgram_ = std::move(handler); }

    // --- Controls other commands work with, by their names ---
    QMainWindow& Window() override { return *this; }
    AppServices& Services() override { return services_; }
    GridTable& vsDebtList() override { return debtList_; }
    GridView* vsDebtListView() const { return debtListView_.get(); }
    GridTable& vsName() override { return namesTable_; }
    QLineEdit* CreditorBox() const { return creditorBox_; }
    AmountEdit* Text3() const { return Text3_; }
    AmountEdit* PaymentBox() const { return paymentBox_; }
    QLineEdit* Text7() const { return Text7_; }
    QComboBox* comboComp() const { return comboComp_; }
    QLineEdit* Text5() const override { return Text5_; }
    AmountEdit* text1() const override { return text1_; }
    QComboBox* comboPctPmt() const { return comboPctPmt_; }
    QLineEdit* txtAddPmt() const { return txtAddPmt_; }
    QPushButton* cmdEnter() const { return cmdEnter_; }
    QPushButton* cmdDelete() const { return cmdDelete_; }
    QPushButton* cmdView() const { return cmdView_; }
    QPushButton* cmdPlan() const { return cmdPlan_; }
    QPushButton* cmdClear() const { return cmdClear_; }
    QMenu* sysmenu() const { return sysmenu_; }
    QAction* mnuNew() const override { return mnuNew_; }
    QAction* mnuOpen() const override { return mnuOpen_; }
    QAction* mnuSave() const override { return mnuSave_; }
    QAction* mnuSaveAs() const override { return mnuSaveAs_; }
    QAction* mnuExport() const override { return mnuExport_; }
    QAction* mnuPrint() const { return mnuPrint_; }
    QAction* mnuPrintPreview() const { return mnuPrintPreview_; }
    QAction* mnuExit() const { return mnuExit_; }
    QAction* mnuResults() const { return mnuResults_; }
    QAction* mnuPlan() const { return mnuPlan_; }
    QAction* mnuCopy() const { return mnuCopy_; }
    QAction* mnuCut() const { return mnuCut_; }
    QAction* mnuEditDel() const { return mnuEditDel_; }
    QAction* mnuPaste() const { return mnuPaste_; }
    QAction* mnuAbout() const { return mnuAbout_; }
    QAction* mnuHelpContents() const { return mnuHelpContents_; }
    QAction* mnuDelete() const { return mnuDelete_; }

signals:
    // The plan's what-ifs (its saved settings) were changed.
    void WhatIfsChanged();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class TableWatch;

    void BuildControls();
    void BuildMenus();
    void SetTabOrder();
    void Load();
    int Twips(int twips) const;
    QRect TwipsRect(int x, int y, int width, int height) const;

    void SetEntryMode(bool update);
    void SetDebtCommandsEnabled(bool enabled);
    void ClearDebtFields();
    void OnTableReset();
    // The cells that tell one debt from another.
    std::vector<std::string> DebtIdentity(int row) const;
    int NextEntryNumber() const;
    MessageAnswer Show(const QString& text, MessageIcon icon, MessageButtons buttons = MessageButtons::Ok);
    void mnuExit_Click();

    AppServices services_;
    // The tables come before the view, which is owned here as well as by its parent widget:
    // members go in reverse order, so the view goes before the table it shows.
    GridTable debtList_;
    GridTable namesTable_;
    std::unique_ptr<TableWatch> tableWatch_;
    bool dataChanged_ = false;
    PlanWhatIfs whatIfs_;
    DebtLog log_;
    // The row loaded for update. Wider than 16 bits: an opened list may hold more rows than that.
    int UpdateRow = 0;
    // The debt loaded for update as it stood then, to find its row again after a sort.
    std::vector<std::string> loadedDebt_;
    std::function<bool()> queryUnload_;
    std::function<void()> exitProgram_;

    QGroupBox* Frame1_ = nullptr;
    QGroupBox* Frame2_ = nullptr;
    QGroupBox* Frame5_ = nullptr;
    QGroupBox* frameAccel_ = nullptr;
    QLabel* Label9_ = nullptr;
    QLabel* Label10_ = nullptr;
    QLineEdit* creditorBox_ = nullptr;
    AmountEdit* Text3_ = nullptr;
    AmountEdit* paymentBox_ = nullptr;
    QLineEdit* Text7_ = nullptr;
    QComboBox* comboComp_ = nullptr;
    QLineEdit* Text5_ = nullptr;
    AmountEdit* text1_ = nullptr;
    QComboBox* comboPctPmt_ = nullptr;
    QLineEdit* txtAddPmt_ = nullptr;
    QPushButton* cmdEnter_ = nullptr;
    QPushButton* cmdDelete_ = nullptr;
    QPushButton* cmdView_ = nullptr;
    QPushButton* cmdPlan_ = nullptr;
    QPushButton* cmdClear_ = nullptr;
    std::unique_ptr<GridView> debtListView_;

    QMenu* sysmenu_ = nullptr;
    QAction* mnuNew_ = nullptr;
    QAction* mnuOpen_ = nullptr;
    QAction* mnuSave_ = nullptr;
    QAction* mnuSaveAs_ = nullptr;
    QAction* mnuExport_ = nullptr;
    QAction* mnuPrint_ = nullptr;
    QAction* mnuPrintPreview_ = nullptr;
    QAction* mnuExit_ = nullptr;
    QAction* mnuResults_ = nullptr;
    QAction* mnuPlan_ = nullptr;
    QAction* mnuCopy_ = nullptr;
    QAction* mnuCut_ = nullptr;
    QAction* mnuEditDel_ = nullptr;
    QAction* mnuPaste_ = nullptr;
    QAction* mnuAbout_ = nullptr;
    QAction* mnuHelpContents_ = nullptr;
    QAction* mnuDelete_ = nullptr;
};

}  // namespace paylode

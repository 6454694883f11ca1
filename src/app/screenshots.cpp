// Renders each window of the program to a PNG file, offscreen, with a few debts entered, so that the
// windows can be looked at without a display. Usage: paylode-screenshots <folder> [--maximized]
// With --maximized every window but the About box is shown maximised.
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPixmap>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTextStream>
#include <memory>
#include <utility>

#include "engine/PayoffEngine.h"
#include "engine/PlanDebtList.h"
#include "platform/qt/AmountEdit.h"
#include "platform/qt/QtDialogs.h"
#include "windows/CurrentMonth.h"
#include "windows/HelpCommand.h"
#include "windows/ImportPreviewDialog.h"
#include "windows/frmAbout.h"
#include "windows/frmDebReduction.h"
#include "windows/frmDebtCalc.h"
#include "windows/frmDebtFreePlan.h"
#include "windows/frmHelp.h"
#include "windows/frmPmtSched.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>

namespace {

struct SampleDebt {
    const char* creditor;
    const char* principal;
    const char* payment;
    const char* rate;
    bool monthly;
};

void EnterDebts(paylode::frmDebReduction& window) {
    const SampleDebt debts[] = {
        {"Visa", "1500", "45", "18.9", false},
        {"Car Loan", "12,450.00", "325", "6.5", true},
        {"Store Card With A Rather Long Name", "820.5", "25", "22.99", false},
        {"Student Loan", "23000", "210", "4.25", true},
    };
    for (const SampleDebt& debt : debts) {
        window.CreditorBox()->setText(QString::fromUtf8(debt.creditor));
        window.Text3()->setText(QString::fromUtf8(debt.principal));
        window.PaymentBox()->setText(QString::fromUtf8(debt.payment));
        window.Text7()->setText(QString::fromUtf8(debt.rate));
        window.comboComp()->setCurrentIndex(debt.monthly ? 1 : 0);
        window.cmdEnter_Click();
    }
    window.Text5()->setText(QStringLiteral("Smith Household"));
    window.text1()->setText(QStringLiteral("4250"));
    // The amount fields show their display format while they do not have the focus.
    window.Text3()->setText(QStringLiteral("1234.5"));
}

bool showMaximized = false;

bool Save(QWidget& widget, const QDir& folder, const QString& name) {
    // The About box has a fixed size: there is nothing in it to grow.
    if (showMaximized && widget.objectName() != QStringLiteral("frmAbout")) {
        widget.showMaximized();
    } else {
        widget.show();
    }
    QApplication::processEvents();
    const QString path = folder.filePath(name + QStringLiteral(".png"));
    const bool saved = widget.grab().save(path);
    QTextStream(stdout) << (saved ? "wrote " : "could not write ") << path << '\n';
    return saved;
}

// Prints to a PDF file instead of asking for a printer, so that a printed page can be looked at.
class PrintToPdfDialogs : public paylode::QtDialogs {
public:
    explicit PrintToPdfDialogs(QString path) : path_(std::move(path)) {}
    void SetPath(QString path) { path_ = std::move(path); }
    bool ChoosePrinter(QWidget*, QPrinter& printer) override {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path_);
        return true;
    }

private:
    QString path_;
};

// Every page of a printout as a PNG: <name>-1.png, <name>-2.png, ... (pdftoppm, from poppler-utils).
bool SavePrintedPages(const QString& pdf, const QDir& folder, const QString& name) {
    const QString prefix = folder.filePath(name);
    const bool saved =
        QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"),
                                                       QStringLiteral("100"), pdf, prefix}) == 0;
    QTextStream(stdout) << (saved ? "wrote " : "could not write ") << prefix << "-*.png\n";
    return saved;
}

// The plan window's "Print" into `name`.pdf, and its pages as pictures.
bool PrintPlan(QWidget& plan, PrintToPdfDialogs& dialogs, const QDir& folder, const QString& name) {
    const QString pdf = folder.filePath(name + QStringLiteral(".pdf"));
    dialogs.SetPath(pdf);
    plan.findChild<QAbstractButton*>(QStringLiteral("cmdPrint"))->click();
    return SavePrintedPages(pdf, folder, name);
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    }
    QApplication app(argc, argv);
    // The months the windows show stay the same from one day to the next.
    paylode::SetCurrentMonth(paylode::YearMonth{2026, 12});
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("build/screenshots"));
    showMaximized = argc > 2 && QByteArray(argv[2]) == "--maximized";
    if (!QDir().mkpath(folder.path())) {
        QTextStream(stderr) << "cannot create " << folder.path() << '\n';
        return 1;
    }

    const auto engine = std::make_unique<paylode::PayoffEngine>();
    const QString printed = folder.filePath(QStringLiteral("printed-debt-list.pdf"));
    PrintToPdfDialogs dialogs(printed);
    paylode::frmDebReduction main(paylode::AppServices{dialogs, *engine});
    EnterDebts(main);
    main.CreditorBox()->setFocus();
    bool ok = Save(main, folder, QStringLiteral("frmDebReduction"));

    main.mnuPrint()->trigger();
    ok = SavePrintedPages(printed, folder, QStringLiteral("printed-debt-list")) && ok;
    // The help document is copied beside the program by the build.
    if (const std::unique_ptr<paylode::frmHelp> help = paylode::HelpCommand::LoadHelp(&main, dialogs)) {
        ok = Save(*help, folder, QStringLiteral("frmHelp")) && ok;
        help->close();
    } else {
        ok = false;
    }
    paylode::frmAbout about(&main);
    ok = Save(about, folder, QStringLiteral("frmAbout")) && ok;
    about.close();

    // The results of one option with 10 % of the income added, its schedule, then the best option
    // in the detail view.
    paylode::DebtCalcSetup setup{main.vsDebtList(), *engine, dialogs, main.Text5()->text(),
                                 main.text1()->text()};
    setup.mainPercentIndex = 10;
    paylode::frmDebtCalc results(std::move(setup), &main);
    ok = Save(results, folder, QStringLiteral("frmDebtCalc")) && ok;
    {
        paylode::frmPmtSched schedule(*engine, paylode::PayoffOrder::HighestRate, main.Text5()->text(),
                                      main.DebtCount(), paylode::CurrentMonth().Plus(1), dialogs, &results);
        ok = Save(schedule, folder, QStringLiteral("frmPmtSched")) && ok;
        dialogs.SetPath(folder.filePath(QStringLiteral("printed-schedule.pdf")));
        schedule.findChild<QAbstractButton*>(QStringLiteral("cmdPrint"))->click();
        ok = SavePrintedPages(folder.filePath(QStringLiteral("printed-schedule.pdf")), folder,
                              QStringLiteral("printed-schedule")) &&
             ok;
        schedule.close();
    }
    results.findChild<QAbstractButton*>(QStringLiteral("optDebt(3)"))->click();
    results.findChild<QAbstractButton*>(QStringLiteral("cmdCalc"))->click();
    results.findChild<QAbstractButton*>(QStringLiteral("cmdViewDtls"))->click();
    ok = Save(results, folder, QStringLiteral("frmDebtCalc-best-details")) && ok;
    dialogs.SetPath(folder.filePath(QStringLiteral("printed-results.pdf")));
    results.findChild<QAbstractButton*>(QStringLiteral("cmdPrint"))->click();
    ok = SavePrintedPages(folder.filePath(QStringLiteral("printed-results.pdf")), folder,
                          QStringLiteral("printed-results")) &&
         ok;
    results.close();

    // The debt-free plan with 100 extra: all orders compared, then one order with its debts stacked,
    // and its printout.
    {
        const std::vector<paylode::PlanDebt> debts = paylode::ReadPlanDebts(main.vsDebtList()).Value().debts;
        paylode::frmDebtFreePlan plan(paylode::DebtFreePlanSetup{debts, dialogs, 100, main.Text5()->text()},
                                      &main);
        ok = Save(plan, folder, QStringLiteral("frmDebtFreePlan")) && ok;
        plan.findChild<QComboBox*>(QStringLiteral("cboOrder"))->setCurrentIndex(2);
        ok = Save(plan, folder, QStringLiteral("frmDebtFreePlan-lowest-balance")) && ok;
        ok = PrintPlan(plan, dialogs, folder, QStringLiteral("printed-plan")) && ok;
        plan.close();
    }
    // The same plan with what-ifs: the Visa at 0 % for six months, a tax refund, a month to be
    // debt-free by; the promotional rates, the one-off payments and the printout.
    {
        std::vector<paylode::PlanDebt> debts = paylode::ReadPlanDebts(main.vsDebtList()).Value().debts;
        const paylode::YearMonth start{2027, 1};
        debts[0].SetPromo(paylode::PromoPeriod{paylode::AnnualRate(0), start.Plus(5)});
        paylode::frmDebtFreePlan plan(
            paylode::DebtFreePlanSetup{debts,
                                       dialogs,
                                       100,
                                       main.Text5()->text(),
                                       start,
                                       {paylode::OneOffPayment{start.Plus(3), 2500, "tax refund"},
                                        paylode::OneOffPayment{start.Plus(11), 1000, "bonus"}},
                                       start.Plus(35)},
            &main);
        auto* tabs = plan.findChild<QTabWidget*>(QStringLiteral("tabDetails"));
        tabs->setCurrentIndex(2);
        ok = Save(plan, folder, QStringLiteral("frmDebtFreePlan-promotional-rates")) && ok;
        plan.findChild<QComboBox*>(QStringLiteral("cboOrder"))->setCurrentIndex(1);
        tabs->setCurrentIndex(3);
        ok = Save(plan, folder, QStringLiteral("frmDebtFreePlan-one-off-payments")) && ok;
        ok = PrintPlan(plan, dialogs, folder, QStringLiteral("printed-plan-what-ifs")) && ok;
        plan.close();
    }
    {
        // A spreadsheet's debts with the names people give the columns.
        const paylode::ImportTable table = paylode::DebtImport::Read(
            "Account,APR,Balance,Min payment,Opened\nVisa Platinum,19.99,\"4,250.00\",95,2019\n"
            "MasterCard,22.9,2180.75,55,2021\nCar Loan,6.25,14300,389.50,2023\n");
        paylode::ImportPreviewDialog preview(table, &main);
        ok = Save(preview, folder, QStringLiteral("ImportPreviewDialog")) && ok;
    }
    {
        // The question after a crash, with the buttons the program's dialogs give it.
        QMessageBox question(QMessageBox::Question, QStringLiteral("Paylode"),
                             QStringLiteral("Recover unsaved changes to smith.pyl from 14:32?"),
                             QMessageBox::NoButton, &main);
        question.setDefaultButton(question.addButton(QStringLiteral("&Recover"), QMessageBox::AcceptRole));
        question.addButton(QStringLiteral("&Discard"), QMessageBox::DestructiveRole);
        ok = Save(question, folder, QStringLiteral("RecoveryQuestion")) && ok;
    }
    return ok ? 0 : 1;
}

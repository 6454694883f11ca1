// Renders each window of the program to a PNG file, offscreen, with a few debts entered, so that the
// windows can be looked at without a display. Usage: paylode-screenshots <folder>
#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTextStream>
#include <memory>

#include "engine/PayoffEngine.h"
#include "platform/qt/AmountEdit.h"
#include "platform/qt/QtDialogs.h"
#include "windows/frmDebReduction.h"

#include <QComboBox>
#include <QLineEdit>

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
        window.Text2()->setText(QString::fromUtf8(debt.creditor));
        window.Text3()->setText(QString::fromUtf8(debt.principal));
        window.text4()->setText(QString::fromUtf8(debt.payment));
        window.Text7()->setText(QString::fromUtf8(debt.rate));
        window.comboComp()->setCurrentIndex(debt.monthly ? 1 : 0);
        window.cmdEnter_Click();
    }
    window.Text5()->setText(QStringLiteral("Smith Household"));
    window.text1()->setText(QStringLiteral("4250"));
    // The amount fields show their display format while they do not have the focus.
    window.Text3()->setText(QStringLiteral("1234.5"));
}

bool Save(QWidget& widget, const QDir& folder, const QString& name) {
    widget.show();
    QApplication::processEvents();
    const QString path = folder.filePath(name + QStringLiteral(".png"));
    const bool saved = widget.grab().save(path);
    QTextStream(stdout) << (saved ? "wrote " : "could not write ") << path << '\n';
    return saved;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    }
    QApplication app(argc, argv);
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("build/screenshots"));
    if (!QDir().mkpath(folder.path())) {
        QTextStream(stderr) << "cannot create " << folder.path() << '\n';
        return 1;
    }

    const auto engine = std::make_unique<paylode::PayoffEngine>();
    paylode::QtDialogs dialogs;
    paylode::frmDebReduction main(paylode::AppServices{dialogs, *engine});
    EnterDebts(main);
    main.Text2()->setFocus();
    bool ok = Save(main, folder, QStringLiteral("frmDebReduction"));
    return ok ? 0 : 1;
}

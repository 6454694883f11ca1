#pragma once

#include <gtest/gtest.h>

#include <QAreaSeries>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <optional>
#include <vector>

#include "engine/PlanTestSupport.h"
#include "platform/qt/AmountEdit.h"
#include "platform/qt/GridView.h"
#include "support/ScriptedDialogs.h"
#include "windows/PlanChart.h"
#include "windows/frmDebtFreePlan.h"

namespace paylode {

// The debt-free plan window on three debts, shown offscreen, with scripted dialogs.

// A (300, minimum 100) and B (400, minimum 50) at 12 % a month, C (500, minimum 40) at 18 %: with
// 50 extra a month a budget of 240, first payment in May 2026.
inline std::vector<PlanDebt> ThreeDebts() {
    using test::Monthly;
    return {Monthly("A", 300, 100, 12), Monthly("B", 400, 50, 12), Monthly("C", 500, 40, 18)};
}

inline const QString kExtraMessage =
    QStringLiteral("The extra amount must be an amount of money of 0 or more, for example 100 or $1,250.50.");

class DebtFreePlanFixture : public ::testing::Test {
protected:
    void Open(std::vector<PlanDebt> debts = ThreeDebts(), double extra = 50,
              std::vector<OneOffPayment> oneOffs = {}, std::optional<YearMonth> target = std::nullopt) {
        window = std::make_unique<frmDebtFreePlan>(DebtFreePlanSetup{
            std::move(debts), dialogs, extra, QStringLiteral("Home"), kStart, std::move(oneOffs), target});
        window->show();
    }

    static constexpr YearMonth kStart{2026, 5};

    // A control of the window by its name; the tests use only controls that exist.
    template <typename T>
    T* Child(const char* name) const {
        return window->findChild<T*>(QLatin1String(name));
    }

    const GridTable& Table(const char* name) const { return *Child<GridView>(name)->Table(); }
    QString Summary() const { return Child<QLabel>("lblSummary")->text(); }
    void ChooseOrder(int index) { Child<QComboBox>("cboOrder")->setCurrentIndex(index); }

    // The window follows a change once the events pending are done.
    static void Settle() { QCoreApplication::processEvents(); }

    // Types into the extra box key by key, as a person does, and lets the plan follow.
    void TypeExtra(const QString& text) {
        auto* box = Child<AmountEdit>("txtExtra");
        ASSERT_TRUE(box->isVisible() && box->isEnabled());
        box->setFocus();
        box->selectAll();
        if (text.isEmpty()) {
            QTest::keyClick(box, Qt::Key_Delete);
        } else {
            QTest::keyClicks(box, text);
        }
        Settle();
    }

    // Exports the plan into a file of `folder` through "Export", the dialogs answered, and returns
    // what the file holds.
    QString Export(const QTemporaryDir& folder) {
        const QString path = folder.filePath(QStringLiteral("plan.xls"));
        dialogs.ExpectSaveFileName(path);
        dialogs.ExpectMessage(QStringLiteral("File exported - File name : ") + path, MessageIcon::Information,
                              MessageButtons::Ok);
        Child<QPushButton>("cmdExport")->click();
        dialogs.VerifyAllShown();
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        return QString::fromUtf8(file.readAll());
    }

    // The chart's series of one kind, in the order they were added.
    template <typename Series>
    std::vector<Series*> ChartSeries() const {
        std::vector<Series*> found;
        for (QAbstractSeries* series : Child<PlanChart>("chtPlan")->chart()->series()) {
            if (auto* wanted = qobject_cast<Series*>(series)) {
                found.push_back(wanted);
            }
        }
        return found;
    }
    std::vector<QLineSeries*> Lines() const { return ChartSeries<QLineSeries>(); }
    std::vector<QAreaSeries*> Areas() const { return ChartSeries<QAreaSeries>(); }

    ScriptedDialogs dialogs;
    std::unique_ptr<frmDebtFreePlan> window;
};
}  // namespace paylode

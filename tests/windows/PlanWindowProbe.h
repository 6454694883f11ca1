#pragma once

#include <QApplication>
#include <QLineEdit>
#include <QObject>
#include <QTimer>
#include <functional>
#include <optional>

#include "windows/frmDebtFreePlan.h"

namespace paylode::test {

// The extra amount the debt-free plan shows as `command` opens it, the window closed again;
// nothing when no plan opened. It finds the window whether it waits for the user or not.
inline std::optional<QString> PlanExtraOpenedBy(const std::function<void()>& command) {
    std::optional<QString> extra;
    const auto look = [&extra] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* plan = qobject_cast<frmDebtFreePlan*>(window);
            if (plan != nullptr && plan->isVisible() && !extra) {
                extra = plan->findChild<QLineEdit*>(QStringLiteral("txtExtra"))->text();
                plan->close();
            }
        }
    };
    // A timer with a context of its own, so that it dies with this call when the plan did not wait.
    QObject context;
    QTimer::singleShot(0, &context, look);
    command();
    if (!extra) {
        look();
    }
    return extra;
}

}  // namespace paylode::test

#pragma once

#include <string>
#include <vector>

#include "engine/EngineReporter.h"

class QWidget;

namespace paylode {

class Dialogs;

// Shows why a calculation stopped as the program's critical message box, over the window that
// started the calculation. The messages wait until the calculation is over: a message box runs an
// event loop, and none may run while a calculation rewrites the tables.
class MessageBoxReporter : public EngineReporter {
public:
    MessageBoxReporter(Dialogs& dialogs, QWidget* parent);

    void ReportStop(const std::string& message) override;
    // Shows the messages reported since the last call, in their order.
    void ShowReported();

private:
    Dialogs& dialogs_;
    QWidget* parent_;
    std::vector<std::string> pending_;
};

}  // namespace paylode

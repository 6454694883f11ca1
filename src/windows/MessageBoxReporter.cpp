/*
 * Collects the messages of a stopped calculation and later shows each one in a critical message
 * box over the parent window, in the order reported.
 */
#include "MessageBoxReporter.h"

#include <QString>

#include "platform/Dialogs.h"

namespace paylode {

MessageBoxReporter::MessageBoxReporter(Dialogs& dialogs, QWidget* parent)
    : dialogs_(dialogs), parent_(parent) {}

void MessageBoxReporter::ReportStop(const std::string& message) {
    pending_.push_back(message);
}

void MessageBoxReporter::ShowReported() {
    std::vector<std::string> messages;
    // The list is emptied before any box opens, so a stop reported while a box's event loop runs
    // waits for the next call.
    messages.swap(pending_);
    for (const std::string& message : messages) {
        dialogs_.Message(parent_, QString::fromStdString(message), MessageIcon::Critical, MessageButtons::Ok);
    }
}

}  // namespace paylode

#pragma once

#include <QString>
#include <deque>
#include <memory>
#include <optional>
#include <ostream>
#include <vector>

#include "platform/qt/Dialogs.h"

// Readable failure output for the values the window tests compare.
void PrintTo(const QString& text, std::ostream* os);

namespace paylode {

void PrintTo(MessageIcon icon, std::ostream* os);
void PrintTo(MessageButtons buttons, std::ostream* os);
void PrintTo(MessageAnswer answer, std::ostream* os);

struct PromptRecord {
    QString text;
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
};

// The dialogs of a test: each prompt must have been announced, in order, with the answer to give.
// A prompt that was not announced fails the test and gets a harmless answer (No, Ok, cancel), so
// a faulty command never waits for a person. Every prompt is recorded.
class ScriptedDialogs : public Dialogs {
public:
    ScriptedDialogs() = default;
    ScriptedDialogs(const ScriptedDialogs&) = delete;
    ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;
    // Fails the test for announced prompts that never came.
    ~ScriptedDialogs() override;

    // The next prompt is this message box; its text, icon and buttons are checked.
    void ExpectMessage(const QString& text, MessageIcon icon, MessageButtons buttons,
                       MessageAnswer answer = MessageAnswer::Ok);
    // The next prompt is a message box whatever it says.
    void ExpectAnyMessage(MessageAnswer answer = MessageAnswer::Ok);
    // The next prompt is an open (or save) file dialog; nothing means the user cancels.
    void ExpectOpenFileName(std::optional<QString> answer);
    void ExpectSaveFileName(std::optional<QString> answer);
    // The next prompt is the printer dialog; false means the user cancels.
    void ExpectPrinterDialog(bool accept);
    // The next prompt is the printer dialog and the user prints to this PDF file.
    void ExpectPrinterDialogToPdf(const QString& pdfPath);

    // Fails the test for announced prompts that did not come yet, and forgets them.
    void VerifyAllShown();
    int PendingCount() const { return static_cast<int>(expected_.size()); }

    const std::vector<PromptRecord>& Messages() const { return messages_; }
    // Every file dialog shown, open and save alike, in order.
    const std::vector<FileDialogRequest>& FileRequests() const { return fileRequests_; }
    int PrinterDialogsShown() const { return printerDialogs_; }

    MessageAnswer Message(QWidget* parent, const QString& text, MessageIcon icon,
                          MessageButtons buttons = MessageButtons::Ok) override;
    std::optional<QString> OpenFileName(QWidget* parent, const FileDialogRequest& request) override;
    std::optional<QString> SaveFileName(QWidget* parent, const FileDialogRequest& request) override;
    bool ChoosePrinter(QWidget* parent, QPrinter& printer) override;

private:
    enum class Kind { Message, OpenFile, SaveFile, Printer };
    struct Expected {
        Kind kind = Kind::Message;
        std::optional<PromptRecord> prompt;  // nothing: any message
        MessageAnswer answer = MessageAnswer::Ok;
        std::optional<QString> fileName;
        bool accept = false;
    };

    // The next announced prompt when it is of `kind`; otherwise fails the test with `shown`.
    std::unique_ptr<Expected> Take(Kind kind, const QString& shown);

    std::deque<Expected> expected_;
    std::vector<PromptRecord> messages_;
    std::vector<FileDialogRequest> fileRequests_;
    int printerDialogs_ = 0;
};

}  // namespace paylode

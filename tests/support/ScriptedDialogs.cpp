/*
 * Replaces the application's dialogs with a script for tests. A test queues the messages, file
 * dialogs and printer dialogs it expects, in order. Each dialog the code shows takes the front
 * entry of the queue. It checks that the kind matches and, for a message given in full, that the
 * text, icon and buttons match, then returns the scripted answer. Every message and file request
 * shown is recorded, and printer dialogs are counted. A mismatch adds a non-fatal failure and
 * returns an answer that changes nothing, so the code under test keeps running. Entries never used
 * are reported by VerifyAllShown, which also runs from the destructor.
 */
#include "ScriptedDialogs.h"

#include <QPrinter>

#include <gtest/gtest.h>

// Declared at global scope, where QString lives, so gtest finds it and prints QString values in
// failure messages as quoted text.
void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace paylode {

namespace {

const char* IconName(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::None:
            return "no icon";
        case MessageIcon::Critical:
            return "critical";
        case MessageIcon::Question:
            return "question";
        case MessageIcon::Information:
            return "information";
    }
    // Reached only for a value outside the listed enumerators.
    return "?";
}

const char* ButtonsName(MessageButtons buttons) {
    switch (buttons) {
        case MessageButtons::Ok:
            return "OK";
        case MessageButtons::YesNo:
            return "Yes/No";
        case MessageButtons::YesNoCancel:
            return "Yes/No/Cancel";
        case MessageButtons::RecoverDiscard:
            return "Recover/Discard";
    }
    return "?";
}

// For example: message "Save changes?" (question, Yes/No).
QString Describe(const PromptRecord& prompt) {
    return QStringLiteral("message \"%1\" (%2, %3)")
        .arg(prompt.text, QString::fromLatin1(IconName(prompt.icon)),
             QString::fromLatin1(ButtonsName(prompt.buttons)));
}

// The answer that changes nothing, given to a prompt that was not announced.
MessageAnswer Harmless(MessageButtons buttons) {
    // Yes/No and Recover/Discard give No, Yes/No/Cancel gives Cancel, and OK gives Ok.
    switch (buttons) {
        case MessageButtons::YesNo:
        case MessageButtons::RecoverDiscard:
            return MessageAnswer::No;
        case MessageButtons::YesNoCancel:
            return MessageAnswer::Cancel;
        case MessageButtons::Ok:
            break;
    }
    return MessageAnswer::Ok;
}

bool IsButtonOf(MessageAnswer answer, MessageButtons buttons) {
    switch (buttons) {
        case MessageButtons::YesNo:
        case MessageButtons::RecoverDiscard:
            return answer == MessageAnswer::Yes || answer == MessageAnswer::No;
        case MessageButtons::YesNoCancel:
            // With three buttons, any answer except Ok is valid.
            return answer != MessageAnswer::Ok;
        case MessageButtons::Ok:
            break;
    }
    return answer == MessageAnswer::Ok;
}

}  // namespace

void PrintTo(MessageIcon icon, std::ostream* os) {
    *os << IconName(icon);
}

void PrintTo(MessageButtons buttons, std::ostream* os) {
    *os << ButtonsName(buttons);
}

void PrintTo(MessageAnswer answer, std::ostream* os) {
    switch (answer) {
        case MessageAnswer::Ok:
            *os << "OK";
            return;
        case MessageAnswer::Yes:
            *os << "Yes";
            return;
        case MessageAnswer::No:
            *os << "No";
            return;
        case MessageAnswer::Cancel:
            *os << "Cancel";
            return;
    }
}

ScriptedDialogs::~ScriptedDialogs() {
    // An expectation still queued when the object is destroyed fails the test at the end of its
    // scope.
    VerifyAllShown();
}

void ScriptedDialogs::ExpectMessage(const QString& text, MessageIcon icon, MessageButtons buttons,
                                    MessageAnswer answer) {
    Expected e;
    e.kind = Kind::Message;
    e.prompt = PromptRecord{text, icon, buttons};
    e.answer = answer;
    expected_.push_back(e);
}

void ScriptedDialogs::ExpectAnyMessage(MessageAnswer answer) {
    Expected e;
    e.kind = Kind::Message;
    // With no prompt set, Message accepts any text, icon and buttons. The answer must still be one
    // of the buttons shown.
    e.answer = answer;
    expected_.push_back(e);
}

void ScriptedDialogs::ExpectOpenFileName(std::optional<QString> answer) {
    Expected e;
    e.kind = Kind::OpenFile;
    // A nullopt answer is returned as the dialog's result.
    e.fileName = std::move(answer);
    expected_.push_back(e);
}

void ScriptedDialogs::ExpectSaveFileName(std::optional<QString> answer) {
    Expected e;
    e.kind = Kind::SaveFile;
    e.fileName = std::move(answer);
    expected_.push_back(e);
}

void ScriptedDialogs::ExpectPrinterDialog(bool accept) {
    Expected e;
    e.kind = Kind::Printer;
    e.accept = accept;
    expected_.push_back(e);
}

void ScriptedDialogs::ExpectPrinterDialogToPdf(const QString& pdfPath) {
    Expected e;
    e.kind = Kind::Printer;
    e.accept = true;
    // The path makes ChoosePrinter point the printer's PDF output at this file.
    e.fileName = pdfPath;
    expected_.push_back(e);
}

void ScriptedDialogs::VerifyAllShown() {
    for (const Expected& e : expected_) {
        if (e.kind == Kind::Message) {
            ADD_FAILURE() << "Expected prompt never shown: "
                          << (e.prompt ? Describe(*e.prompt).toStdString() : std::string("any message"));
        } else {
            ADD_FAILURE() << "Expected " << (e.kind == Kind::Printer ? "printer" : "file")
                          << " dialog never shown";
        }
    }
    // Cleared so that the destructor's own call does not report the same entries a second time.
    expected_.clear();
}

std::unique_ptr<ScriptedDialogs::Expected> ScriptedDialogs::Take(Kind kind, const QString& shown) {
    // Only the front entry can match. A correct dialog shown out of order fails, and the queue is
    // left unchanged, so the entry stays for the next dialog.
    if (expected_.empty() || expected_.front().kind != kind) {
        ADD_FAILURE() << "Unexpected prompt: " << shown.toStdString();
        return nullptr;
    }
    auto next = std::make_unique<Expected>(std::move(expected_.front()));
    expected_.pop_front();
    return next;
}

MessageAnswer ScriptedDialogs::Message(QWidget*, const QString& text, MessageIcon icon,
                                       MessageButtons buttons) {
    const PromptRecord shown{text, icon, buttons};
    // Recorded before matching, so unexpected messages also show up in messages_.
    messages_.push_back(shown);
    const MessageAnswer harmless = Harmless(buttons);
    const std::unique_ptr<Expected> e = Take(Kind::Message, Describe(shown));
    if (!e) {
        return harmless;
    }
    if (e->prompt) {
        EXPECT_EQ(e->prompt->text, text) << "in " << Describe(shown).toStdString();
        EXPECT_EQ(e->prompt->icon, icon) << "in " << Describe(shown).toStdString();
        EXPECT_EQ(e->prompt->buttons, buttons) << "in " << Describe(shown).toStdString();
    }
    // An answer the shown buttons cannot give is replaced by the harmless one, so the caller never
    // sees it.
    if (!IsButtonOf(e->answer, buttons)) {
        ADD_FAILURE() << "The scripted answer is not a button of " << Describe(shown).toStdString();
        return harmless;
    }
    return e->answer;
}

std::optional<QString> ScriptedDialogs::OpenFileName(QWidget*, const FileDialogRequest& request) {
    fileRequests_.push_back(request);
    const std::unique_ptr<Expected> e = Take(Kind::OpenFile, QStringLiteral("open file dialog"));
    return e ? e->fileName : std::nullopt;
}

std::optional<QString> ScriptedDialogs::SaveFileName(QWidget*, const FileDialogRequest& request) {
    fileRequests_.push_back(request);
    const std::unique_ptr<Expected> e = Take(Kind::SaveFile, QStringLiteral("save file dialog"));
    return e ? e->fileName : std::nullopt;
}

bool ScriptedDialogs::ChoosePrinter(QWidget*, QPrinter& printer) {
    ++printerDialogs_;
    const std::unique_ptr<Expected> e = Take(Kind::Printer, QStringLiteral("printer dialog"));
    // Accepting without a path leaves the printer's settings as the caller set them.
    if (e && e->accept && e->fileName) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(*e->fileName);
    }
    // An unexpected printer dialog counts as cancelled.
    return e && e->accept;
}

}  // namespace paylode

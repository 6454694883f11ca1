#include "ScriptedDialogs.h"

#include <QPrinter>

#include <gtest/gtest.h>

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
    return "?";
}

QString Describe(const PromptRecord& prompt) {
    return QStringLiteral("message \"%1\" (%2, %3)")
        .arg(prompt.text, QString::fromLatin1(IconName(prompt.icon)),
             prompt.buttons == MessageButtons::YesNo ? QStringLiteral("Yes/No") : QStringLiteral("OK"));
}

}  // namespace

void PrintTo(MessageIcon icon, std::ostream* os) {
    *os << IconName(icon);
}

void PrintTo(MessageButtons buttons, std::ostream* os) {
    *os << (buttons == MessageButtons::YesNo ? "Yes/No" : "OK");
}

void PrintTo(MessageAnswer answer, std::ostream* os) {
    *os << (answer == MessageAnswer::Yes ? "Yes" : answer == MessageAnswer::No ? "No" : "OK");
}

ScriptedDialogs::~ScriptedDialogs() {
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
    e.answer = answer;
    expected_.push_back(e);
}

void ScriptedDialogs::ExpectOpenFileName(std::optional<QString> answer) {
    Expected e;
    e.kind = Kind::OpenFile;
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
    expected_.clear();
}

std::unique_ptr<ScriptedDialogs::Expected> ScriptedDialogs::Take(Kind kind, const QString& shown) {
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
    messages_.push_back(shown);
    const MessageAnswer harmless = buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Ok;
    const std::unique_ptr<Expected> e = Take(Kind::Message, Describe(shown));
    if (!e) {
        return harmless;
    }
    if (e->prompt) {
        EXPECT_EQ(e->prompt->text, text) << "in " << Describe(shown).toStdString();
        EXPECT_EQ(e->prompt->icon, icon) << "in " << Describe(shown).toStdString();
        EXPECT_EQ(e->prompt->buttons, buttons) << "in " << Describe(shown).toStdString();
    }
    const bool answerOffered =
        buttons == MessageButtons::YesNo ? e->answer != MessageAnswer::Ok : e->answer == MessageAnswer::Ok;
    if (!answerOffered) {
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
    if (e && e->accept && e->fileName) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(*e->fileName);
    }
    return e && e->accept;
}

}  // namespace paylode

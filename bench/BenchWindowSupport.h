#pragma once

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>

#include "platform/Dialogs.h"

namespace paylode::bench {

// Nothing in the measured runs asks anything; a prompt would mean the run went wrong.
class NoDialogs : public Dialogs {
public:
    MessageAnswer Message(QWidget*, const QString& text, MessageIcon, MessageButtons) override {
        std::fprintf(stderr, "unexpected message: %s\n", text.toStdString().c_str());
        std::abort();
    }
    std::optional<QString> OpenFileName(QWidget*, const FileDialogRequest&) override { return std::nullopt; }
    std::optional<QString> SaveFileName(QWidget*, const FileDialogRequest&) override { return std::nullopt; }
    bool ChoosePrinter(QWidget*, QPrinter&) override { return false; }
};

// The peak resident memory of the whole process so far (getrusage).
inline double PeakRssMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

}  // namespace paylode::bench

#pragma once

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>

#include "platform/qt/Dialogs.h"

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

// The page faults of the whole process so far that needed no disk (getrusage): memory handed back to
// the system and asked for again shows here.
inline long MinorFaults() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

// The peak resident memory of the whole process so far (getrusage).
inline double PeakRssMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

}  // namespace paylode::bench

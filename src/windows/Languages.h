#pragma once

// The program in the user's language: Paylode's own catalogue (paylode_<language>.qm, in the
// translations folder beside the program) and Qt's own (its dialogs and buttons), chosen by the
// languages of a locale, the system's at start. The texts the presenters make follow through the
// TrText seam. English needs no catalogue: its texts are the sources.

#include <QLocale>
#include <QString>
#include <QTranslator>
#include <memory>
#include <vector>

namespace paylode {

class Languages {
public:
    Languages() = default;
    Languages(const Languages&) = delete;
    Languages& operator=(const Languages&) = delete;
    // Takes the catalogues out again: the texts made afterwards are English.
    ~Languages();

    // Installs Paylode's catalogue for the first of the locale's languages that has one, from the
    // folder, and Qt's for the same language. Returns the language installed ("de"), or an empty
    // text when the program stays English.
    QString Install(const QLocale& locale, const QString& folder);

    // The translations folder beside the program, in the build and installed.
    static QString ProgramFolder();

private:
    std::vector<std::unique_ptr<QTranslator>> installed_;
};

}  // namespace paylode

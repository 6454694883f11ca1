#pragma once

#include <QString>

#include "platform/NumberLocale.h"

namespace paylode {

// The Preferences' choice of how money and numbers are shown and typed, kept in the program's
// settings (QSettings) from one start to the next: the system's locale or a named one ("de_DE"),
// and the currency sign (the locale's own when empty). The list file is never touched by it.
struct NumberPreferences {
    QString locale;    // empty: the system's
    QString currency;  // empty: the locale's

    bool operator==(const NumberPreferences&) const = default;

    static NumberPreferences Load();
    void Save() const;

    // The form they make: the named locale's, or the system's.
    NumberLocale Numbers() const;
    // Makes it the form every window shows (SetDisplayNumbers).
    void Apply() const;
};

}  // namespace paylode

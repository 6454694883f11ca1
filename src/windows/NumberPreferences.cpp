/*
 * Keeps the number locale and the currency sign under two keys of the program's settings, and
 * turns them into the number form that windows show.
 */
#include "NumberPreferences.h"

#include <QLocale>
#include <QSettings>

#include "platform/qt/QtNumberLocale.h"

namespace paylode {

namespace {

const QString kLocaleKey = QStringLiteral("Preferences/NumberLocale");
const QString kCurrencyKey = QStringLiteral("Preferences/CurrencySymbol");

QSettings Settings() {
    // Each call opens the same organisation and application store, so Load and Save always meet
    // the same keys.
    return QSettings(QStringLiteral("Paylode"), QStringLiteral("Paylode"));
}

}  // namespace

NumberPreferences NumberPreferences::Load() {
    const QSettings settings = Settings();
    // A key never saved reads as an empty string, which Numbers takes as the system's locale or
    // the locale's own sign.
    return NumberPreferences{settings.value(kLocaleKey).toString(), settings.value(kCurrencyKey).toString()};
}

void NumberPreferences::Save() const {
    QSettings settings = Settings();
    settings.setValue(kLocaleKey, locale);
    settings.setValue(kCurrencyKey, currency);
}

NumberLocale NumberPreferences::Numbers() const {
    // Spaces around the currency sign are dropped, so a sign of only spaces counts as empty.
    return NumberLocaleOf(locale.isEmpty() ? QLocale::system() : QLocale(locale), currency.trimmed());
}

void NumberPreferences::Apply() const {
    SetDisplayNumbers(Numbers());
}

}  // namespace paylode

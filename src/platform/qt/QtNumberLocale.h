#pragma once

#include <QLocale>
#include <QString>
#include <string>

#include "platform/NumberLocale.h"

// Only Qt Core: the calculator uses it too, without the widgets.
namespace paylode {

// How `locale` writes numbers and money: its decimal and group separators and where its currency
// sign stands, with `currency` as the sign (the locale's own when empty). The C locale, which
// knows no currency, writes the program's own form.
inline NumberLocale NumberLocaleOf(const QLocale& locale, const QString& currency = QString()) {
    NumberLocale numbers;
    QString sign = currency;
    if (locale.language() != QLocale::C) {
        numbers.decimal = locale.decimalPoint().toStdString();
        numbers.group = locale.groupSeparator().toStdString();
        if (sign.isEmpty()) {
            sign = locale.currencySymbol(QLocale::CurrencySymbol);
        }
        // Where the locale puts a sign around the amount, and what stands between them.
        const QString marker = QStringLiteral("\u00A4");
        const QString one = locale.toCurrencyString(1.0, marker, 0);
        const qsizetype at = one.indexOf(marker);
        const qsizetype digit = one.indexOf(locale.toString(1));
        if (at >= 0 && digit >= 0) {
            numbers.currencyAfter = at > digit;
            numbers.currencyGap =
                (numbers.currencyAfter ? one.mid(digit + 1, at - digit - 1) : one.mid(at + 1, digit - at - 1))
                    .toStdString();
        }
    }
    numbers.currency = (sign.isEmpty() ? QStringLiteral("$") : sign).toStdString();
    return numbers;
}

// A program text as the windows show it: its amounts in the form of DisplayNumbers().
inline QString Shown(const std::string& text) {
    return QString::fromStdString(Displayed(text));
}

// What the program reads of an amount typed in a box, in the locale's form or its own.
inline std::string Typed(const QString& text) {
    return ProgramNumberText(text.toStdString(), DisplayNumbers());
}

}  // namespace paylode

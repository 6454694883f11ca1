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
    if (locale.language() != QLocale::C) {
        numbers.decimal = locale.decimalPoint().toStdString();
        numbers.group = locale.groupSeparator().toStdString();
        numbers.currency = locale.currencySymbol(QLocale::CurrencySymbol).toStdString();
        // Where the locale puts a sign around the amount, and what stands between them.
        const QString marker = QStringLiteral("\u00A4");
        const QString one = locale.toCurrencyString(1.0, marker, 0);
        const qsizetype sign = one.indexOf(marker);
        const qsizetype digit = one.indexOf(locale.toString(1));
        if (sign >= 0 && digit >= 0) {
            numbers.currencyAfter = sign > digit;
            numbers.currencyGap = (numbers.currencyAfter ? one.mid(digit + 1, sign - digit - 1)
                                                         : one.mid(sign + 1, digit - sign - 1))
                                      .toStdString();
        }
    }
    if (!currency.isEmpty()) {
        numbers.currency = currency.toStdString();
    }
    if (numbers.currency.empty()) {
        numbers.currency = "$";
    }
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

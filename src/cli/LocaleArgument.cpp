/*
 * Handles the --locale argument. TakeLocaleArgument finds it, refuses a name Qt does not know,
 * removes the option and its value from the arguments, and turns the QLocale into a NumberLocale.
 * ReadMoneyArgumentsIn then rewrites the money and rate values of the remaining arguments into the
 * program's own number form with that locale.
 */
#include "LocaleArgument.h"

#include <QLocale>
#include <QString>
#include <algorithm>

#include "platform/qt/QtNumberLocale.h"

namespace paylode {

ResultOf<std::optional<NumberLocale>> TakeLocaleArgument(std::vector<std::string>& args) {
    // Only the first --locale is taken; any later one stays among the arguments.
    const auto found = std::find(args.begin(), args.end(), "--locale");
    if (found == args.end()) {
        return std::optional<NumberLocale>();
    }
    if (found + 1 == args.end()) {
        return ResultOf<std::optional<NumberLocale>>::Failure("--locale needs a value");
    }
    const std::string name = *(found + 1);
    const QLocale locale(QString::fromStdString(name));
    // Qt takes any name and falls back to the C locale for one it does not know.
    if (locale.language() == QLocale::C && name != "C" && name != "POSIX") {
        return ResultOf<std::optional<NumberLocale>>::Failure(
            "--locale takes the name of a locale, such as de_DE or fr_FR, not '" + name + "'");
    }
    args.erase(found, found + 2);
    return std::optional<NumberLocale>(NumberLocaleOf(locale));
}

void ReadMoneyArgumentsIn(std::vector<std::string>& args, const NumberLocale& numbers) {
    // The bound i + 1 < size means each option looked at has a following value; an option given
    // last is left for the argument parser to report.
    for (std::size_t i = 0; i + 1 < args.size(); ++i) {
        const std::string& option = args[i];
        std::string& value = args[i + 1];
        if (option == "--additional" || option == "--income" || option == "--extra") {
            value = ProgramNumberText(value, numbers);
        } else if (option == "--lump") {
            // YYYY-MM:AMOUNT
            if (const std::size_t colon = value.find(':'); colon != std::string::npos) {
                // Only the part after the first colon is converted: "2026-04:1.500,50" keeps
                // "2026-04:" unchanged.
                value = value.substr(0, colon + 1) + ProgramNumberText(value.substr(colon + 1), numbers);
            }
        } else if (option == "--promo") {
            // DEBT:RATE:YYYY-MM
            const std::size_t first = value.find(':');
            const std::size_t last = value.rfind(':');
            // Two distinct colons are needed; only the middle part, the rate, is converted, and
            // the debt number and month stay as given.
            if (first != std::string::npos && last > first) {
                value = value.substr(0, first + 1) +
                        ProgramNumberText(value.substr(first + 1, last - first - 1), numbers) +
                        value.substr(last);
            }
        } else {
            continue;
        }
        // The value is skipped, so a value is never read as an option itself.
        ++i;
    }
}

}  // namespace paylode

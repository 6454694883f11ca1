/*
 * Reads typed month text into a year and a month, and builds on that a line edit that holds one
 * month as the first day of it. Text is split into runs of letters and of digits, and each run is
 * read as a month or a year. The edit takes its text on Enter, on losing focus and before each
 * arrow or page step. Text that fails to read goes back to the month held. Every date set is
 * pulled into the optional first–last range, and dateChanged fires only when the held month really
 * changes.
 */
#include "MonthEdit.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLocale>
#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <vector>

namespace paylode {

namespace {

// These are lower case because Pieces lowers every letter before MonthByName compares.
constexpr std::array<std::string_view, 12> kMonthNames = {"january",   "february", "march",    "april",
                                                          "may",       "june",     "july",     "august",
                                                          "september", "october",  "november", "december"};

// A month's name, whole or its first three letters or more ("sept"), in any case.
std::optional<int> MonthByName(const std::string& word) {
    // Two letters could fit two months ("ma", "ju"). The first three letters of every month
    // differ, so from three letters on at most one name matches. A word longer than the name, such
    // as "januaryx", matches none.
    if (word.size() < 3) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < kMonthNames.size(); ++i) {
        if (kMonthNames[i].substr(0, word.size()) == word) {
            return static_cast<int>(i) + 1;
        }
    }
    return std::nullopt;
}

struct Piece {
    std::string text;
    bool digits = false;
};

// The runs of letters and of digits; everything else separates them.
std::optional<std::vector<Piece>> Pieces(std::string_view text) {
    std::vector<Piece> pieces;
    for (const char c : text) {
        const auto ch = static_cast<unsigned char>(c);
        const bool digit = std::isdigit(ch) != 0;
        const bool letter = std::isalpha(ch) != 0;
        if (!digit && !letter) {
            // Only these separators are allowed; any other character, such as a colon, fails the
            // whole text.
            if (c != ' ' && c != '/' && c != '-' && c != '.' && c != ',' && c != '\t') {
                return std::nullopt;
            }
            // An empty piece marks the break, so "4 4" gives two digit pieces rather than one; the
            // empties are erased at the end.
            pieces.push_back({});
            continue;
        }
        // A new piece starts when the last one has text and the kind changes, so "apr2027" splits
        // into "apr" and "2027".
        if (pieces.empty() || (!pieces.back().text.empty() && pieces.back().digits != digit)) {
            pieces.push_back({});
        }
        pieces.back().text.push_back(static_cast<char>(std::tolower(ch)));
        pieces.back().digits = digit;
    }
    std::erase_if(pieces, [](const Piece& piece) { return piece.text.empty(); });
    return pieces;
}

std::optional<int> Year(const Piece& piece) {
    // Two digits read as 2000 plus them ("27" is 2027); one, three or five digits are no year.
    if (!piece.digits || (piece.text.size() != 2 && piece.text.size() != 4)) {
        return std::nullopt;
    }
    const int value = std::stoi(piece.text);
    return piece.text.size() == 2 ? 2000 + value : value;
}

std::optional<int> MonthNumber(const Piece& piece) {
    if (!piece.digits) {
        return MonthByName(piece.text);
    }
    // "4" and "04" both read as April; "004", "0" and "13" are refused.
    if (piece.text.size() > 2) {
        return std::nullopt;
    }
    const int value = std::stoi(piece.text);
    return value >= 1 && value <= 12 ? std::optional<int>(value) : std::nullopt;
}

}  // namespace

std::optional<YearMonth> ReadTypedMonth(std::string_view text) {
    const std::optional<std::vector<Piece>> pieces = Pieces(text);
    // There must be exactly two pieces: a day, as in "4/1/2027", makes three and fails.
    if (!pieces || pieces->size() != 2) {
        return std::nullopt;
    }
    const Piece& first = (*pieces)[0];
    const Piece& second = (*pieces)[1];
    // "2027-04": the year first only when it has four digits.
    if (first.digits && first.text.size() == 4) {
        const std::optional<int> month = MonthNumber(second);
        // A month named in letters after the year, as in "2027 apr", is refused by the digits
        // check.
        if (month && second.digits) {
            return YearMonth{std::stoi(first.text), *month};
        }
        return std::nullopt;
    }
    // Otherwise the month comes first: "4-27" gives April 2027, and so does "Apr 2027".
    const std::optional<int> month = MonthNumber(first);
    const std::optional<int> year = Year(second);
    if (!month || !year) {
        return std::nullopt;
    }
    return YearMonth{*year, *month};
}

MonthEdit::MonthEdit(QWidget* parent, const QString& displayFormat)
    : QLineEdit(parent), displayFormat_(displayFormat), date_(2000, 1, 1) {
    setToolTip(QCoreApplication::translate("MonthEdit", "A month, such as 4/2027 or Apr 2027"));
    connect(this, &QLineEdit::returnPressed, this, &MonthEdit::Take);
    ShowDate();
}

void MonthEdit::setDate(QDate date) {
    // An invalid date is ignored and the held month kept; any other day is moved to its month's
    // first day before clamping.
    if (!date.isValid()) {
        return;
    }
    const QDate month = Clamped(QDate(date.year(), date.month(), 1));
    // The text is shown again even when nothing changed, so stray typing is replaced.
    const bool changed = month != date_;
    date_ = month;
    ShowDate();
    if (changed) {
        emit dateChanged(date_);
    }
}

void MonthEdit::setDateRange(QDate first, QDate last) {
    first_ = first;
    last_ = last;
    // Setting the held month again pulls it into the new range and emits dateChanged if that moved
    // it.
    setDate(date_);
}

QDate MonthEdit::Clamped(QDate date) const {
    // An invalid bound leaves that side of the range open.
    if (first_.isValid() && date < first_) {
        return first_;
    }
    if (last_.isValid() && date > last_) {
        return last_;
    }
    return date;
}

void MonthEdit::ShowDate() {
    // The C locale gives English month names whatever the system's language, the same names
    // MonthByName reads.
    setText(QLocale::c().toString(date_, displayFormat_));
}

// A text that names a month in range is taken; any other goes back to the month held.
void MonthEdit::Take() {
    const std::optional<YearMonth> typed = ReadTypedMonth(text().toStdString());
    if (!typed) {
        ShowDate();
        return;
    }
    const QDate date(typed->year, typed->month, 1);
    // A month outside the range is refused, not clamped, so typing "1/1990" leaves the held month.
    if (date != Clamped(date)) {
        ShowDate();
        return;
    }
    setDate(date);
    ShowDate();
}

void MonthEdit::keyPressEvent(QKeyEvent* event) {
    int months = 0;
    switch (event->key()) {
        case Qt::Key_Up:
            months = 1;
            break;
        case Qt::Key_Down:
            months = -1;
            break;
        case Qt::Key_PageUp:
            months = 12;
            break;
        case Qt::Key_PageDown:
            months = -12;
            break;
        default:
            // Other keys edit the text as in any line edit.
            QLineEdit::keyPressEvent(event);
            return;
    }
    // The text is taken first so a month typed but not yet taken is the one stepped from: "4/2027"
    // then Up gives May 2027.
    Take();
    // setDate clamps a step past either bound, so Up at the last month stays there.
    setDate(date_.addMonths(months));
    event->accept();
}

void MonthEdit::focusOutEvent(QFocusEvent* event) {
    // The typed text is taken before the focus change is passed on.
    Take();
    QLineEdit::focusOutEvent(event);
}

// Room for the longest month's name in the format.
QSize MonthEdit::sizeHint() const {
    QSize hint = QLineEdit::sizeHint();
    // September has the longest English month name, so its text bounds every month in this format.
    const QString longest = QLocale::c().toString(QDate(2028, 9, 1), displayFormat_);
    const int wanted = fontMetrics().horizontalAdvance(longest + QStringLiteral("  ")) +
                       2 * fontMetrics().averageCharWidth();
    // The width also covers a numeric "00/0000" text, for formats that show the month as a number.
    hint.setWidth(std::max(wanted, fontMetrics().horizontalAdvance(QStringLiteral("00/0000  "))));
    return hint;
}

QSize MonthEdit::minimumSizeHint() const {
    // The minimum width is the whole hinted width, so a layout cannot squeeze the field narrower.
    return QSize(sizeHint().width(), QLineEdit::minimumSizeHint().height());
}

}  // namespace paylode

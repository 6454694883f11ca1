/*
 * Checks what the entry form holds, in the form's order, and either turns it into the cell texts
 * the debt list table stores or fails with the first field that is wrong and the message to show.
 * Reading a row back through DebtRowFields and passing it to MakeDebtRowTexts checks a stored row
 * the same way a typed one is checked. AppendDebtRow only numbers a new row and then leaves every
 * other cell to WriteDebtRow, so adding and updating write the same cells.
 */
#include "DebtRowText.h"

#include <cmath>

#include "AnnualRate.h"
#include "Compounding.h"
#include "DebtListLayout.h"
#include "PayoffLimits.h"
#include "platform/GridTable.h"
#include "platform/NumberFormat.h"
#include "platform/TextTranslation.h"

namespace paylode {

namespace {

// A numeric entry that is a real amount: an overflowing text such as 1e999 is not one.
std::optional<double> FieldAmount(std::string_view text) {
    // An overflowing text can read as infinity; the finiteness check turns that, and NaN, into no
    // amount.
    const std::optional<double> value = NumericValue(text);
    if (!value || !std::isfinite(*value)) {
        return std::nullopt;
    }
    return value;
}

// Wraps the field to focus and its message into a failure of the row-text result.
ResultOf<DebtRowTexts, DebtFieldError> Refused(DebtField field, std::string message) {
    return ResultOf<DebtRowTexts, DebtFieldError>::Failure(DebtFieldError{field, std::move(message)});
}

}  // namespace

ResultOf<DebtRowTexts, DebtFieldError> MakeDebtRowTexts(const DebtFields& fields) {
    // Income is checked only when typed. It is not part of the row texts, so an empty income
    // passes.
    if (!fields.income.empty()) {
        const std::optional<double> income = FieldAmount(fields.income);
        if (!income || !(*income > 0)) {
            return Refused(DebtField::Income,
                           TrText("DebtRowText", "Monthly Income must be numeric and greater than 0!"));
        }
        // The limit itself is allowed: exactly 1,000,000,000 passes and anything above it is
        // refused.
        if (*income > kMaxAmount) {
            return Refused(DebtField::Income,
                           TrText("DebtRowText", "Monthly Income must not be more than 1,000,000,000!"));
        }
    }
    // Only an empty name or a single space counts as no name.
    if (fields.creditor.empty() || fields.creditor == " ") {
        return Refused(DebtField::Creditor, TrText("DebtRowText", "Please enter Creditor Name"));
    }
    const std::optional<double> principal = FieldAmount(fields.principal);
    if (!principal || !(*principal > 0)) {
        return Refused(DebtField::Principal,
                       TrText("DebtRowText", "Principal Balance must be numeric and greater than 0!"));
    }
    if (*principal > kMaxAmount) {
        return Refused(DebtField::Principal,
                       TrText("DebtRowText", "Principal Balance must not be more than 1,000,000,000!"));
    }
    const std::optional<double> payment = FieldAmount(fields.payment);
    if (!payment || !(*payment > 0)) {
        return Refused(DebtField::Payment,
                       TrText("DebtRowText", "Monthly Payment must be numeric and greater than 0!"));
    }
    if (*payment > kMaxAmount) {
        return Refused(DebtField::Payment,
                       TrText("DebtRowText", "Monthly Payment must not be more than 1,000,000,000!"));
    }

    // The texts are built only after every amount has passed, so a failure never leaves half-made
    // texts.
    DebtRowTexts texts;
    texts.creditor = fields.creditor;
    texts.principal = FormatNumber(*principal, kListMoneyFormat);
    texts.payment = FormatNumber(*payment, kListMoneyFormat);
    // The rate is judged as the table will hold it, rounded to four decimals. A rate of 0 (a
    // promotional card, a family loan) must be typed as a number: an empty or wordy field is no rate.
    // A percent sign after the number makes it a percentage whatever its size ("0.9%").
    const RateText typed = SplitPercentSign(fields.rate);
    // With no leading number, the cell gets a rate of 0, but typedRate stays empty, so the checks
    // below still treat the field as having no rate.
    const std::optional<double> typedRate = ReadLeadingNumber(typed.number);
    texts.rate = RateCellText(AnnualRate::Typed(typedRate.value_or(0.0), typed.percentSign));
    // The rate is read back from the cell text so that the checks see the value after it is
    // rounded to four decimals.
    const AnnualRate held = RateOfCell(texts.rate);
    const double rate = held.Entered();
    // Written as a negation so that a NaN rate is refused as well.
    if (!(rate < 100)) {
        return Refused(DebtField::Rate,
                       TrText("DebtRowText", "APR must be less than 100 ( for example 14.1)"));
    }
    // An empty optional never equals 0.0, so this is true only when a number was actually read and
    // that number was 0. For example, "abc" gives false and "0" gives true.
    const bool noInterest = typedRate == 0.0;
    // A rate passes when it is above 1, when it was typed as 0, or when the held rate needs its
    // percent sign and is above 0. For example, "14.1" passes on the first test and "0.9%" passes
    // on the third.
    if (!(rate > 1) && !noInterest && !(held.NeedsPercentSign() && rate > 0)) {
        return Refused(
            DebtField::Rate,
            TrText("DebtRowText",
                   "APR must be entered as a decimal number greater than 1, or 0 (for example, 14.1)"));
    }
    // The form offers only these two; a list file or a text list may hold anything.
    if (!CompoundingFromText(fields.compounding)) {
        return Refused(DebtField::Compounding,
                       TrText("DebtRowText", "Compound Period must be Daily or Monthly"));
    }
    if (!fields.additional.empty()) {
        // The additional amount is not checked: its leading number is formatted as it stands.
        texts.additional = FormatNumber(LeadingNumber(fields.additional), kListMoneyFormat);
    }
    texts.compounding = fields.compounding;
    return texts;
}

std::string DebtLimitMessage() {
    // The limit comes from MaxDebts, so the message changes with it.
    return FillText(TrText("DebtRowText", "Limit of %1 entries"), {std::to_string(MaxDebts)});
}

// Only the cells a check needs are read. Income and the additional amount stay empty, so their
// checks are skipped.
DebtFields DebtRowFields(const GridTable& debtList, int row) {
    DebtFields fields;
    fields.creditor = debtList.TextMatrix(row, DebtListColumns::Creditor);
    fields.principal = debtList.TextMatrix(row, DebtListColumns::Principal);
    fields.rate = debtList.TextMatrix(row, DebtListColumns::Rate);
    fields.payment = debtList.TextMatrix(row, DebtListColumns::Payment);
    fields.compounding = debtList.TextMatrix(row, DebtListColumns::Compounding);
    return fields;
}

void AppendDebtRow(GridTable& debtList, const DebtRowTexts& texts) {
    // Rows() counts the header row, so the new row's index is also its entry number. A header and
    // three debts give Rows() of 4, and the new row 4 is numbered "4".
    const int row = debtList.Rows();
    debtList.SetRows(row + 1);
    debtList.SetTextMatrix(row, DebtListColumns::Number, std::to_string(row));
    WriteDebtRow(debtList, row, texts);
}

void WriteDebtRow(GridTable& debtList, int row, const DebtRowTexts& texts) {
    // The header row and rows outside the table are left as they are, without any error.
    if (row < 1 || row >= debtList.Rows()) {
        return;
    }
    debtList.SetTextMatrix(row, DebtListColumns::Creditor, texts.creditor);
    debtList.SetTextMatrix(row, DebtListColumns::Principal, texts.principal);
    debtList.SetTextMatrix(row, DebtListColumns::Payment, texts.payment);
    debtList.SetTextMatrix(row, DebtListColumns::Rate, texts.rate);
    debtList.SetTextMatrix(row, DebtListColumns::AdditionalAmount, texts.additional);
    debtList.SetTextMatrix(row, DebtListColumns::Compounding, texts.compounding);
}

}  // namespace paylode

/*
 * Simulates a payoff one debt at a time in the table's row order, filling run.Debts[i] from row i.
 * For each debt, a base pass with the minimum alone gives the old count, total and interest. An
 * accelerated pass then writes one schedule entry per payment, with the additional amount and,
 * with rollover, the earlier debts' payments. The first refused row or payment limit ends the run
 * with its stop message, keeping the debts already done.
 */
#include "SimulatePayoff.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "AnnualRate.h"
#include "BasePassCache.h"
#include "DebtListLayout.h"
#include "PaymentLimitAdvice.h"
#include "platform/GridTable.h"
#include "platform/NumberFormat.h"

namespace paylode {

namespace {

constexpr std::string_view kLimitLead = " Number of payments exceeds 1000 (83 years).";
// A debt that needs 961 to 1000 payments passes the base pass but not the schedule.
constexpr std::string_view kScheduleLimitLead =
    " The payment schedule holds at most 960 payments (80 years).";

// Rounds the cell's amount to a whole number, so 12.6 gives 13. A value outside the int16 range,
// or NaN, which fails both comparisons, gives 0.
std::int16_t EntryNumber(std::string_view cell) {
    const double value = std::round(CellAmount(cell));
    if (!(value >= -32768.0 && value <= 32767.0)) {
        return 0;
    }
    return static_cast<std::int16_t>(value);
}

// The debt's inputs, copied from its row at the start of its turn; the stop message when its
// compounding is neither "Daily" nor "Monthly".
std::optional<std::string> ReadInputs(const GridTable& debtList, int row, DebtEntry& debt) {
    debt.EntryNo = EntryNumber(debtList.TextMatrix(row, DebtListColumns::Number));
    debt.Creditor = debtList.TextMatrix(row, DebtListColumns::Creditor);
    debt.Principal = CellAmount(debtList.TextMatrix(row, DebtListColumns::Principal));
    debt.Rate = RateOfCell(debtList.TextMatrix(row, DebtListColumns::Rate)).Percent();
    debt.MinPayment = CellAmount(debtList.TextMatrix(row, DebtListColumns::Payment));
    const std::string& compounding = debtList.TextMatrix(row, DebtListColumns::Compounding);
    const std::optional<Compounding> read = CompoundingFromText(compounding);
    // The message quotes the compounding text as typed, so the person sees what was refused.
    if (!read) {
        return " The 'Compound Period' must be Daily or Monthly; it is '" + compounding + "' for " +
               debt.Creditor;
    }
    debt.Compounding = *read;
    return std::nullopt;
}

}  // namespace

std::string OversizedListMessage(int debtCount) {
    return " The debt list holds " + std::to_string(debtCount) + " debts. A calculation takes at most " +
           std::to_string(MaxDebts) + "; remove debts and calculate again.";
}

PayoffRun SimulatePayoff(const GridTable& debtList, PayoffOrder order, const PayoffChoices& choices,
                         BasePassCache* cache, PaymentSchedule room) {
    PayoffRun run;
    run.order = order;
    run.Schedule = std::move(room);
    run.Schedule.Clear();
    const int debtCount = std::max(debtList.Rows() - 1, 0);
    // Checked here as well, so a caller that skips RunPayoffOption gets the same stop.
    if (debtCount > MaxDebts) {
        run.stopMessage = OversizedListMessage(debtCount);
        return run;
    }
    const bool rollover = choices.RolloverChosen;
    int priorPayoffTime = 0;
    for (int i = 1; i <= debtCount; ++i) {
        // Debts are indexed from 1, like the rows they are read from.
        DebtEntry& debt = run.Debts[i];
        if (std::optional<std::string> refused = ReadInputs(debtList, i, debt)) {
            run.stopMessage = std::move(refused);
            return run;
        }
        const AnnualRate rate = AnnualRate::Percentage(debt.Rate);
        const int steps = StepsPerPayment(*debt.Compounding);
        const double p = rate.PerStep(*debt.Compounding);

        // priorPayoffTime is the running maximum of the earlier debts' base-pass lengths, and
        // grows only with rollover. For example, if debts 1 and 2 need 24 and 10 minimum payments,
        // debt 3's extra starts at payment 25. Without rollover it stays 0, and every debt's extra
        // starts at payment 1.
        if (rollover && i > 1 && run.Debts[i - 1].OldPayments > priorPayoffTime) {
            priorPayoffTime = static_cast<int>(run.Debts[i - 1].OldPayments);
        }

        const BasePass base = cache != nullptr ? cache->Get(debt.Principal, debt.MinPayment, p, steps)
                                               : RunBasePass(debt.Principal, debt.MinPayment, p, steps);
        // A single debt past the base pass's limit stops the whole run, not just that debt.
        if (base.limitReached) {
            run.stopMessage = PaymentLimitMessage(kLimitLead, debt, rate, MaxPayments);
            return run;
        }
        debt.OldPayments = base.count;
        debt.OldTotalPaid = base.paid;
        debt.OldInterest = base.interest;

        // The accelerated pass: the additional amount and the rollover start once the debts before
        // this one would have been paid with their minimum payments alone.
        run.Schedule.Reserve(i, base.count);
        double balance = debt.Principal;
        double payment = debt.MinPayment;
        double interestSum = 0;
        double paidSum = 0;
        int count = 0;
        bool additionalStarted = false;
        bool rolloverStarted = false;
        while (balance > 0) {
            ++count;
            if (count > MaxSchedulePayments) {
                // Past the base pass's own length only a negative additional amount can carry it.
                run.stopMessage =
                    base.count > MaxSchedulePayments
                        ? PaymentLimitMessage(kScheduleLimitLead, debt, rate, MaxSchedulePayments)
                        : PaymentLimitMessage(kLimitLead, debt, rate, MaxPayments);
                return run;
            }
            // The test is count > priorPayoffTime, so a debt whose predecessors' longest base pass
            // is 24 gets its additional amount from payment 25 on. The first debt always gets it
            // from payment 1.
            if (!additionalStarted && (i == 1 || count > priorPayoffTime)) {
                debt.AdditionalAmt = choices.AdditionalAmount;
                payment = payment + debt.AdditionalAmt;
                additionalStarted = true;
            }
            // Adds the RolloverPayment of every earlier debt. Each is the full payment that debt
            // was making in its last month, as set below on its final turn.
            if (rollover && !rolloverStarted && i > 1 && count > priorPayoffTime) {
                rolloverStarted = true;
                for (int k = i - 1; k >= 1; --k) {
                    debt.RolloverAmt += run.Debts[k].RolloverPayment;
                }
                payment = payment + debt.RolloverAmt;
            }
            // Recorded every month, so the value left after the loop is the payment of the debt's
            // last month. It holds the whole payment even when that month pays less.
            debt.RolloverPayment = payment;

            ScheduleEntry entry;
            entry.BeginBalance = balance;
            const double monthInterest = CompoundPeriod(p, steps, balance, interestSum);
            entry.Creditor = debt.Creditor;
            entry.Interest = monthInterest;
            entry.PaymentNo = static_cast<std::int16_t>(count);
            balance = balance - payment;
            // An overpayment is cut to what was owed. For example, a balance of 30 with a payment
            // of 100 leaves -70, so the last payment is -70 + 100 = 30.
            if (balance < 0) {
                const double lastPayment = balance + payment;
                paidSum += lastPayment;
                entry.Payment = lastPayment;
                entry.EndBalance = 0;
            } else {
                paidSum += payment;
                entry.EndBalance = balance;
                entry.Payment = payment;
            }
            // Cannot fail: the count was checked against the schedule's room above.
            (void)run.Schedule.Append(i, std::move(entry));
        }
        // The cast cannot overflow: count never passes MaxSchedulePayments here.
        debt.NewPayments = static_cast<std::int16_t>(count);
        debt.NewInterest = interestSum;
        debt.NewTotalPaid = paidSum;
        // Saved amounts are base pass minus accelerated pass. They go negative when a negative
        // additional amount makes the accelerated pass cost more.
        debt.SavedTotal = debt.OldTotalPaid - debt.NewTotalPaid;
        debt.SavedPayments = debt.OldPayments - debt.NewPayments;
        debt.SavedInterest = debt.OldInterest - debt.NewInterest;
    }
    return run;
}

}  // namespace paylode

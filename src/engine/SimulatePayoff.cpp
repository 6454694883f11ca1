#include "SimulatePayoff.h"

#include <cmath>
#include <cstdint>
#include <string_view>

#include "BasePassCache.h"
#include "DebtListLayout.h"
#include "platform/GridTable.h"
#include "platform/NumberFormat.h"

namespace paylode {

namespace {

constexpr std::string_view kLimitMessage =
    " Number of payments exceeds 1000 (83 years). Change the 'Compound Period' to Monthly, lower the rate "
    "or increase monthly payment amount for ";
// A debt that needs 961 to 1000 payments passes the base pass but not the schedule.
constexpr std::string_view kScheduleLimitMessage =
    " The payment schedule holds at most 960 payments (80 years). Change the 'Compound Period' to Monthly, "
    "lower the rate or increase monthly payment amount for ";

std::int16_t EntryNumber(std::string_view cell) {
    const double value = std::round(CellAmount(cell));
    if (!(value >= -32768.0 && value <= 32767.0)) {
        return 0;
    }
    return static_cast<std::int16_t>(value);
}

// The debt's inputs, copied from its row at the start of its turn.
void ReadInputs(const GridTable& debtList, int row, DebtEntry& debt) {
    debt.EntryNo = EntryNumber(debtList.TextMatrix(row, DebtListColumns::Number));
    debt.Creditor = debtList.TextMatrix(row, DebtListColumns::Creditor);
    debt.Principal = CellAmount(debtList.TextMatrix(row, DebtListColumns::Principal));
    debt.Rate = CellAmount(debtList.TextMatrix(row, DebtListColumns::Rate));
    debt.MinPayment = CellAmount(debtList.TextMatrix(row, DebtListColumns::Payment));
    debt.Compounding = debtList.TextMatrix(row, DebtListColumns::Compounding);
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
    if (debtCount > MaxDebts) {
        run.stopMessage = OversizedListMessage(debtCount);
        return run;
    }
    const bool rollover = choices.RolloverChosen;
    int priorPayoffTime = 0;
    for (int i = 1; i <= debtCount; ++i) {
        DebtEntry& debt = run.Debts[i];
        ReadInputs(debtList, i, debt);

        // A rate above 1 is a percentage; 1 or less is already a fraction (1 is 100 % a year).
        double rate = debt.Rate;
        if (rate > 1) {
            rate = rate / 100;
        }
        int steps = 0;
        double periodsPerYear = 0;
        if (debt.Compounding == "Daily") {
            // A payment period is a month of 30 days, compounded day by day.
            steps = 30;
            periodsPerYear = 365;
        } else if (debt.Compounding == "Monthly") {
            steps = 1;
            periodsPerYear = 12;
        } else {
            run.stopMessage = " The 'Compound Period' must be Daily or Monthly; it is '" + debt.Compounding +
                              "' for " + debt.Creditor;
            return run;
        }
        const double p = rate / periodsPerYear;

        if (rollover && i > 1 && run.Debts[i - 1].OldPayments > priorPayoffTime) {
            priorPayoffTime = static_cast<int>(run.Debts[i - 1].OldPayments);
        }

        const BasePass base = cache != nullptr ? cache->Get(debt.Principal, debt.MinPayment, p, steps)
                                               : RunBasePass(debt.Principal, debt.MinPayment, p, steps);
        if (base.limitReached) {
            run.stopMessage = std::string(kLimitMessage) + debt.Creditor;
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
                const std::string_view limit =
                    base.count > MaxSchedulePayments ? kScheduleLimitMessage : kLimitMessage;
                run.stopMessage = std::string(limit) + debt.Creditor;
                return run;
            }
            if (!additionalStarted && (i == 1 || count > priorPayoffTime)) {
                debt.AdditionalAmt = choices.AdditionalAmount;
                payment = payment + debt.AdditionalAmt;
                additionalStarted = true;
            }
            if (rollover && !rolloverStarted && i > 1 && count > priorPayoffTime) {
                rolloverStarted = true;
                for (int k = i - 1; k >= 1; --k) {
                    debt.RolloverAmt += run.Debts[k].RolloverPayment;
                }
                payment = payment + debt.RolloverAmt;
            }
            debt.RolloverPayment = payment;

            ScheduleEntry entry;
            entry.BeginBalance = balance;
            const double monthInterest = CompoundPeriod(p, steps, balance, interestSum);
            entry.Creditor = debt.Creditor;
            entry.Interest = monthInterest;
            entry.PaymentNo = static_cast<std::int16_t>(count);
            balance = balance - payment;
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
        debt.NewPayments = static_cast<std::int16_t>(count);
        debt.NewInterest = interestSum;
        debt.NewTotalPaid = paidSum;
        debt.SavedTotal = debt.OldTotalPaid - debt.NewTotalPaid;
        debt.SavedPayments = debt.OldPayments - debt.NewPayments;
        debt.SavedInterest = debt.OldInterest - debt.NewInterest;
    }
    return run;
}

}  // namespace paylode

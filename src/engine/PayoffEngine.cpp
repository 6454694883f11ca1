#include "PayoffEngine.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "platform/GridTable.h"
#include "platform/NumberFormat.h"

namespace paylode {

namespace {

constexpr int kResultsCols = 18;
constexpr int kBandRowHeight = 600;
constexpr int kHeaderRowHeight = 800;
constexpr int kDataRowHeight = 600;
constexpr int kCompareRowHeight = 400;

constexpr std::string_view kLimitMessage =
    " Number of payments exceeds 1000 (83 years). Change the 'Compound Period' to Monthly, lower the rate "
    "or increase monthly payment amount for ";
// A debt that needs 961 to 1000 payments passes the base pass but not the schedule.
constexpr std::string_view kScheduleLimitMessage =
    " The payment schedule holds at most 960 payments (80 years). Change the 'Compound Period' to Monthly, "
    "lower the rate or increase monthly payment amount for ";

constexpr std::string_view kBandTexts[kResultsCols] = {" ",
                                                       " ",
                                                       "Old",
                                                       "Old",
                                                       "Old",
                                                       "Old",
                                                       "Old",
                                                       "Old",
                                                       "Old",
                                                       " Extra Amounts  ",
                                                       " Extra Amounts  ",
                                                       "New",
                                                       "New",
                                                       "New",
                                                       "New",
                                                       "Savings",
                                                       "Savings",
                                                       "Savings"};
constexpr std::string_view kHeaderTexts[kResultsCols] = {" ",
                                                         "#",
                                                         "Creditor",
                                                         "Principal Balance",
                                                         "Interest Rate",
                                                         "Minimum Payment",
                                                         " # Payments",
                                                         " Total Interest",
                                                         " Total Loan Amt",
                                                         "Rollover Amt",
                                                         "Additional Amt",
                                                         " Payment Amt During Rollover Period",
                                                         " # Payments",
                                                         " Total Interest",
                                                         " Total Loan Amt",
                                                         "Interest",
                                                         "Total Amt",
                                                         "Reduced Payoff Time By"};
constexpr int kColWidths[kResultsCols] = {1400, 400,  2400, 1400, 800,  1400, 1800, 1400, 1400,
                                          1400, 1400, 1400, 1800, 1400, 1400, 1400, 1400, 1800};

// The money columns that get totals.
constexpr int kTotalCols[] = {7, 8, 9, 10, 13, 14, 15, 16};

struct AdviceTexts {
    std::string_view lead;
    std::string_view save;
};
constexpr AdviceTexts kAdvice[3] = {
    {"* Based on your input, the best option is : Option 1 - Pay off balances with highest interest rate "
     "first.",
     "  You will save "},
    {"* Based on your input, the best option is : Option 2 - Pay off lowest balances first.",
     "  You will save "},
    {"* Based on your input, the best option is : Option 3 - Pay pay off balances in order that you "
     "entered.",
     " You will save "},
};
constexpr std::string_view kNoBestAdvice =
    "All options are the same (no best option) - try adding and additonal amount to each payment or make "
    "sure you have selected the 'Rollover Method'";

std::string JoinTabs(const std::string_view (&texts)[kResultsCols]) {
    std::string line;
    for (int col = 0; col < kResultsCols; ++col) {
        if (col > 0) {
            line += '\t';
        }
        line += texts[col];
    }
    return line;
}

std::string OptionLabel(int labelNumber) {
    return "Option " + std::to_string(labelNumber);
}

// Whole numbers of the records are held in doubles; the texts show them without decimals.
long long WholeNumber(double value) {
    return static_cast<long long>(value);
}

// The payoff-period text of a number of payments: years and months truncated toward zero.
std::string PeriodText(long long payments) {
    return PayoffPeriodText(payments, payments / 12, payments % 12);
}

std::int16_t EntryNumber(std::string_view cell) {
    const double value = std::round(CellAmount(cell));
    if (!(value >= -32768.0 && value <= 32767.0)) {
        return 0;
    }
    return static_cast<std::int16_t>(value);
}

// The outcome of a debt's base pass, which depends only on these four inputs.
struct BasePass {
    int count = 0;
    double interest = 0;
    double paid = 0;
    bool limitReached = false;
};

// One payment period's interest: `steps` compounding steps, each on the balance that includes the
// earlier steps' interest; returns the period's interest. Kept out of line: inlined into the long
// accelerated-pass loop, the balance went through memory on every step and a run took half as long again.
[[gnu::noinline]] double CompoundPeriod(double periodicRate, int steps, double& balance,
                                        double& interestSum) {
    double b = balance;
    double sum = interestSum;
    double monthInterest = 0;
    for (int step = 0; step < steps; ++step) {
        const double x = periodicRate * b;
        monthInterest += x;
        b += x;
        sum += x;
    }
    balance = b;
    interestSum = sum;
    return monthInterest;
}

// The minimum payment alone, until the debt is paid or passes the payment limit. Interest is charged
// before the payment, one compounding step on top of the other.
BasePass RunBasePass(double principal, double minPayment, double periodicRate, int steps) {
    BasePass pass;
    double balance = principal;
    while (balance > 0) {
        ++pass.count;
        CompoundPeriod(periodicRate, steps, balance, pass.interest);
        balance -= minPayment;
        // The last payment is exactly what was owed.
        pass.paid += balance < 0 ? balance + minPayment : minPayment;
        if (pass.count > PayoffEngine::MaxPayments) {
            pass.limitReached = true;
            break;
        }
    }
    return pass;
}

}  // namespace

struct PayoffEngine::BasePassCache {
    struct Item {
        double principal;
        double minPayment;
        double periodicRate;
        int steps;
        BasePass pass;
    };
    std::vector<Item> items;

    const BasePass& Get(double principal, double minPayment, double periodicRate, int steps) {
        for (const Item& item : items) {
            if (item.principal == principal && item.minPayment == minPayment &&
                item.periodicRate == periodicRate && item.steps == steps) {
                return item.pass;
            }
        }
        items.push_back({principal, minPayment, periodicRate, steps,
                         RunBasePass(principal, minPayment, periodicRate, steps)});
        return items.back().pass;
    }
};

void PayoffEngine::ResetCalculation(const GridTable& debtList) {
    CalcStopped = false;
    DebtCount = static_cast<std::int16_t>(std::clamp(debtList.Rows() - 1, 0, 32767));
    ClearWorkingSet();
}

void PayoffEngine::ClearWorkingSet() {
    Debts.fill(DebtEntry{});
    Schedule.Clear();
}

void PayoffEngine::SortDebtList(GridTable& debtList, PayoffOption option) {
    int keyCol = 0;
    SortSetting setting = SortSetting::NumericAscending;
    switch (option) {
        case kPayHighInterestFirst:
            keyCol = 3;
            setting = SortSetting::NumericDescending;
            break;
        case kPayLowestBalanceFirst:
            keyCol = 2;
            break;
        case kPayInEntryOrder:
            keyCol = 0;
            break;
        default:
            return;
    }
    // One selected cell in the first data row: the sort covers every data row.
    debtList.Select(1, keyCol, 1, keyCol);
    debtList.Sort(setting);
}

void PayoffEngine::SimulatePayoff(const GridTable& debtList, const PayoffInputs& inputs,
                                  EngineReporter& reporter) {
    SimulateRun(debtList, inputs, reporter, nullptr);
}

void PayoffEngine::SimulateRun(const GridTable& debtList, const PayoffInputs& inputs,
                               EngineReporter& reporter, BasePassCache* cache) {
    if (DebtCount > MaxDebts) {
        RefuseOversizedList(reporter);
        return;
    }
    int priorPayoffTime = 0;
    for (int i = 1; i <= DebtCount; ++i) {
        DebtEntry& debt = Debts[i];
        debt.EntryNo = EntryNumber(debtList.TextMatrix(i, 0));
        debt.Creditor = debtList.TextMatrix(i, 1);
        debt.Principal = CellAmount(debtList.TextMatrix(i, 2));
        debt.Rate = CellAmount(debtList.TextMatrix(i, 3));
        debt.MinPayment = CellAmount(debtList.TextMatrix(i, 4));
        debt.Compounding = debtList.TextMatrix(i, 6);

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
            reporter.ReportStop(" The 'Compound Period' must be Daily or Monthly; it is '" +
                                debt.Compounding + "' for " + debt.Creditor);
            CalcStopped = true;
            return;
        }
        const double p = rate / periodsPerYear;

        // Reading the choice once per debt is enough: nothing can change it while the run works.
        const bool rollover = inputs.RolloverChosen();
        if (rollover && i > 1 && Debts[i - 1].OldPayments > priorPayoffTime) {
            priorPayoffTime = static_cast<int>(Debts[i - 1].OldPayments);
        }

        const BasePass base = cache != nullptr ? cache->Get(debt.Principal, debt.MinPayment, p, steps)
                                               : RunBasePass(debt.Principal, debt.MinPayment, p, steps);
        if (base.limitReached) {
            reporter.ReportStop(std::string(kLimitMessage) + debt.Creditor);
            CalcStopped = true;
            return;
        }
        debt.OldPayments = base.count;
        debt.OldTotalPaid = base.paid;
        debt.OldInterest = base.interest;

        // The accelerated pass: the additional amount and the rollover start once the debts before
        // this one would have been paid with their minimum payments alone.
        Schedule.Reserve(i, base.count);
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
                reporter.ReportStop(std::string(limit) + debt.Creditor);
                CalcStopped = true;
                return;
            }
            if (!additionalStarted && (i == 1 || count > priorPayoffTime)) {
                debt.AdditionalAmt = MoneyAmount(inputs.AdditionalAmountText());
                payment = payment + debt.AdditionalAmt;
                additionalStarted = true;
            }
            if (rollover && !rolloverStarted && i > 1 && count > priorPayoffTime) {
                rolloverStarted = true;
                for (int k = i - 1; k >= 1; --k) {
                    debt.RolloverAmt += Debts[k].RolloverPayment;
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
            (void)Schedule.Append(i, std::move(entry));
        }
        debt.NewPayments = static_cast<std::int16_t>(count);
        debt.NewInterest = interestSum;
        debt.NewTotalPaid = paidSum;
        debt.SavedTotal = debt.OldTotalPaid - debt.NewTotalPaid;
        debt.SavedPayments = debt.OldPayments - debt.NewPayments;
        debt.SavedInterest = debt.OldInterest - debt.NewInterest;
    }
}

void PayoffEngine::RefuseOversizedList(EngineReporter& reporter) {
    reporter.ReportStop(" The debt list holds " + std::to_string(DebtCount) +
                        " debts. A calculation takes at most " + std::to_string(MaxDebts) +
                        "; remove debts and calculate again.");
    CalcStopped = true;
}

void PayoffEngine::RunPayoffOption(const PayoffContext& context) {
    if (SelectedOption < kPayHighInterestFirst || SelectedOption > kFindBestOption) {
        return;
    }
    SetupResultsGrid(context.results, context.debtList);
    if (DebtCount > MaxDebts) {
        // Refused before any sort or run, so the list keeps its order.
        RefuseOversizedList(context.reporter);
        context.advice.visible = false;
        return;
    }
    if (SelectedOption != kFindBestOption) {
        SortDebtList(context.debtList, SelectedOption);
        SimulateRun(context.debtList, context.inputs, context.reporter, nullptr);
        if (!CalcStopped) {
            FillResultsRows(context.results, DebtCount, SelectedOption, context.advice);
        } else {
            // An earlier advice does not belong to the empty table.
            context.advice.visible = false;
        }
        return;
    }

    // Each order runs on a cleared working set; a debt's base pass is the same in every order, so it
    // is computed once. Every run goes ahead even after a stop, so each order reports its own stop.
    BasePassCache cache;
    DebtSet* savedDebts[3] = {&SavedDebts1, &SavedDebts2, &SavedDebts3};
    PaymentSchedule* savedSchedules[3] = {&SavedSchedule1, &SavedSchedule2, &SavedSchedule3};
    const int count = std::min<int>(DebtCount, MaxDebts);
    for (int code = kPayHighInterestFirst; code <= kPayInEntryOrder; ++code) {
        if (code > kPayHighInterestFirst) {
            ClearWorkingSet();
        }
        SortDebtList(context.debtList, static_cast<PayoffOption>(code));
        SimulateRun(context.debtList, context.inputs, context.reporter, &cache);
        std::copy(Debts.begin() + 1, Debts.begin() + 1 + count, savedDebts[code]->begin() + 1);
        // The working schedule is cleared before the next run anyway, so it moves rather than copies.
        *savedSchedules[code] = std::move(Schedule);
        Schedule.Clear();
    }
    ClearWorkingSet();
    std::copy(SavedDebts1.begin() + 1, SavedDebts1.begin() + 1 + count, Debts.begin() + 1);
    Schedule = SavedSchedule1;

    if (!CalcStopped) {
        CompareOptions(context.results, context.debtList, context.advice);
    } else {
        context.advice.visible = false;
    }
}

void PayoffEngine::SetupResultsGrid(GridTable& results, const GridTable& debtList) const {
    results.BeginUpdate();
    results.Clear();
    results.SetRows(0);
    results.SetCols(kResultsCols);
    results.AddItem(JoinTabs(kBandTexts));
    results.Select(0, 0, 0, kResultsCols - 1);
    results.SetSelectionAlignment(CellAlign::CenterCenter);
    results.AddItem(JoinTabs(kHeaderTexts));
    results.SetFixedRows(2);
    results.SetFixedCols(1);
    results.SetRows(debtList.Rows() + 1);
    for (int col = 0; col < kResultsCols; ++col) {
        results.SetColWidth(col, kColWidths[col]);
    }
    results.SetRowHeight(0, kBandRowHeight);
    results.SetRowHeight(1, kHeaderRowHeight);
    results.SetWordWrap(true);
    results.SetMergeCells(MergeSetting::FixedOnly);
    results.SetMergeRow(0, true);
    results.EndUpdate();
}

void PayoffEngine::FillResultsRows(GridTable& results, int count, PayoffOption option, AdviceLabel& advice) {
    MoneyFormat = std::string(kMoneyFormat);
    count = std::clamp(count, 0, MaxDebts);
    results.BeginUpdate();
    if (results.Rows() < count + 2) {
        results.SetRows(count + 2);
    }
    const auto money = [this](double value) { return FormatNumber(value, MoneyFormat); };
    for (int i = 1; i <= count; ++i) {
        const DebtEntry& debt = Debts[i];
        const int row = i + 1;
        std::string label;
        if (option >= kPayHighInterestFirst && option <= kPayInEntryOrder) {
            label = OptionLabel(option + 1);
        }
        std::string saved;
        if (debt.SavedTotal > 0) {
            saved = PeriodText(WholeNumber(debt.SavedPayments));
        } else if (i == 1) {
            saved = " N/A";
        } else {
            saved = "no savings - payoff time of prior debt is longer";
        }
        const std::string cells[kResultsCols] = {label,
                                                 std::to_string(debt.EntryNo),
                                                 debt.Creditor,
                                                 money(debt.Principal),
                                                 PlainNumberText(debt.Rate),
                                                 money(debt.MinPayment),
                                                 PeriodText(WholeNumber(debt.OldPayments)),
                                                 money(debt.OldInterest),
                                                 money(debt.OldTotalPaid),
                                                 money(debt.RolloverAmt),
                                                 money(debt.AdditionalAmt),
                                                 money(debt.RolloverPayment),
                                                 PeriodText(debt.NewPayments),
                                                 money(debt.NewInterest),
                                                 money(debt.NewTotalPaid),
                                                 money(debt.SavedInterest),
                                                 money(debt.SavedTotal),
                                                 saved};
        for (int col = 0; col < kResultsCols; ++col) {
            results.SetTextMatrix(row, col, cells[col]);
        }
    }
    for (int row = 2; row <= count + 1; ++row) {
        results.SetRowHeight(row, kDataRowHeight);
    }
    if (DebtCount > 1) {
        for (const int col : kTotalCols) {
            results.SetColFormat(col, std::string(kTotalsFormat));
            GridTable::SubtotalRequest request;
            request.totalCol = col;
            request.backColour = kYellow;
            if (col <= 10) {
                request.caption = "Totals for Option " + std::to_string(option + 1);
            }
            results.Subtotal(request);
        }
    }
    advice.visible = false;
    results.EndUpdate();
}

void PayoffEngine::CompareOptions(GridTable& results, const GridTable& debtList, AdviceLabel& advice) {
    const int n = std::clamp(debtList.Rows() - 1, 0, MaxDebts);
    const DebtSet* sets[3] = {&Debts, &SavedDebts2, &SavedDebts3};

    double savings[3] = {0, 0, 0};
    double monthsSaved[3] = {0, 0, 0};
    for (int k = 0; k < 3; ++k) {
        for (int i = 1; i <= n; ++i) {
            savings[k] += (*sets[k])[i].SavedTotal;
        }
        monthsSaved[k] = (*sets[k])[n].SavedPayments;
    }

    // Only an option that saves more than nothing can be best; a tie goes to the lower number.
    BestOption.reset();
    double bestValue = 0;
    for (int k = 0; k < 3; ++k) {
        if (savings[k] > bestValue) {
            BestOption = k + 1;
            bestValue = savings[k];
        }
    }

    std::string text;
    if (BestOption) {
        const int k = *BestOption - 1;
        const long long months = WholeNumber(monthsSaved[k]);
        text = std::string(kAdvice[k].lead) + std::string(kAdvice[k].save) +
               FormatNumber(savings[k], kAdviceMoneyFormat) + " and reduce payoff period by " +
               PeriodText(months);
    } else {
        text = std::string(kNoBestAdvice);
    }
    advice.visible = true;
    advice.caption = " " + text;

    MoneyFormat = std::string(kMoneyFormat);
    const auto money = [this](double value) { return FormatNumber(value, MoneyFormat); };
    results.BeginUpdate();
    results.SetRows(3 * n + 2);
    for (int k = 0; k < 3; ++k) {
        for (int i = 1; i <= n; ++i) {
            const DebtEntry& debt = (*sets[k])[i];
            const int row = 2 + k * n + (i - 1);
            const std::string cells[kResultsCols] = {OptionLabel(k + 1),
                                                     std::to_string(debt.EntryNo),
                                                     debt.Creditor,
                                                     money(debt.Principal),
                                                     PlainNumberText(debt.Rate),
                                                     money(debt.MinPayment),
                                                     PlainNumberText(debt.OldPayments),
                                                     PlainNumberText(debt.OldInterest),
                                                     PlainNumberText(debt.OldTotalPaid),
                                                     money(debt.RolloverAmt),
                                                     money(debt.AdditionalAmt),
                                                     money(debt.RolloverPayment),
                                                     std::to_string(debt.NewPayments),
                                                     money(debt.NewInterest),
                                                     money(debt.NewTotalPaid),
                                                     money(debt.SavedInterest),
                                                     money(debt.SavedTotal),
                                                     PlainNumberText(debt.SavedPayments)};
            for (int col = 0; col < kResultsCols; ++col) {
                results.SetTextMatrix(row, col, cells[col]);
            }
        }
    }
    for (int row = 2; row < results.Rows(); ++row) {
        results.SetRowHeight(row, kCompareRowHeight);
    }
    for (const int col : kTotalCols) {
        results.SetColFormat(col, std::string(kTotalsFormat));
        GridTable::SubtotalRequest request;
        request.groupCol = 0;
        request.totalCol = col;
        request.backColour = kYellow;
        results.Subtotal(request);
    }
    results.EndUpdate();
}

}  // namespace paylode

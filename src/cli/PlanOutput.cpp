/*
 * Writes a plan report either as aligned text columns or as one JSON object. The text gives the
 * shown plan's sentence and the comparison table, then why any plan stopped, the targets, the
 * promotional and one-off tables, the payoff order and the progress sentence. One GridTable is
 * refilled for each of these tables. The JSON head is built as a Json object, dumped, and has its
 * closing brace cut off, so the plans and their schedules can be streamed after it one month at a
 * time. WriteProgress reuses WritePlan by wrapping the re-plan in a comparison of its own.
 */
#include "PlanOutput.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <iomanip>
#include <string>
#include <vector>

#include "engine/PlanComparison.h"
#include "platform/GridTable.h"
#include "presenters/PlanTables.h"
#include "presenters/PlanTexts.h"
#include "presenters/ProgressTexts.h"

namespace paylode {

namespace {

using Json = nlohmann::ordered_json;

// Invalid UTF-8 in a creditor's name becomes U+FFFD, so the document stays valid JSON.
std::string Dump(const Json& value) {
    // Compact dump with no indentation; ensure_ascii is false, so non-ASCII names stay raw UTF-8
    // bytes.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json Amount(double value) {
    // NaN and infinities are not JSON numbers, so they are written as null.
    return std::isfinite(value) ? Json(value) : Json(nullptr);
}

// The plan the text describes: the best, else the first order asked for.
const PlanOutcome& ShownPlan(const PlanComparison& comparison) {
    // If no order is best, this needs at least one plan in the comparison.
    return comparison.best ? *comparison.Find(*comparison.best) : comparison.plans.front();
}

// Columns padded to their widest cell; amounts and counts stand to the right.
void WriteColumns(std::ostream& out, const GridTable& table) {
    // Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so a two-byte "é" counts
    // as one column.
    const auto characters = [](const std::string& text) {
        return static_cast<std::size_t>(std::count_if(
            text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
    };
    // Every row counts toward a column's width, headings included.
    std::vector<std::size_t> widths(static_cast<std::size_t>(table.Cols()), 0);
    for (int row = 0; row < table.Rows(); ++row) {
        for (int col = 0; col < table.Cols(); ++col) {
            widths[static_cast<std::size_t>(col)] =
                std::max(widths[static_cast<std::size_t>(col)], characters(table.TextMatrix(row, col)));
        }
    }
    for (int row = 0; row < table.Rows(); ++row) {
        std::string line;
        for (int col = 0; col < table.Cols(); ++col) {
            const std::string& text = table.TextMatrix(row, col);
            // Never negative, because each width is the maximum over the column's cells.
            const std::string padding(widths[static_cast<std::size_t>(col)] - characters(text), ' ');
            // Fixed heading rows always stand left, whatever their alignment.
            const bool right =
                row >= table.FixedRows() && table.DisplayAlignment(row, col) == CellAlign::RightCenter;
            line += (col > 0 ? "  " : "") + (right ? padding + text : text + padding);
        }
        // Trailing padding is trimmed. An all-blank line gives npos + 1 = 0 and is written empty.
        out << line.substr(0, line.find_last_not_of(' ') + 1) << '\n';
    }
}

Json DebtJson(const PlanComparison& comparison, const PlanOutcome& plan, std::size_t debt) {
    const PlanDebtOutcome& outcome = plan.debts[debt];
    // A debt still open when the plan stopped has no payoff, so all of its figures are null.
    const bool open = plan.stop && std::find(plan.stop->openDebts.begin(), plan.stop->openDebts.end(),
                                             static_cast<int>(debt)) != plan.stop->openDebts.end();
    Json json;
    json["creditor"] = comparison.debts[debt].creditor;
    json["payoffMonth"] = open ? Json(nullptr) : Json(outcome.payoffMonth);
    // A payoff month of 0 has no calendar month, so its date is null.
    json["payoffDate"] = open || outcome.payoffMonth == 0
                             ? Json(nullptr)
                             : Json(IsoMonthText(plan.CalendarMonth(outcome.payoffMonth)));
    json["interest"] = open ? Json(nullptr) : Amount(outcome.interest);
    json["paid"] = open ? Json(nullptr) : Amount(outcome.paid);
    return json;
}

void WritePlan(std::ostream& out, const PlanComparison& comparison, const PlanOutcome& plan) {
    // An unfinished plan gets null totals and carries its stop explanation instead.
    const bool finished = !plan.Stopped();
    Json head;
    head["order"] = OrderInfo(plan.order).key;
    head["debtFree"] =
        finished && plan.months > 0 ? Json(IsoMonthText(plan.CalendarMonth(plan.months))) : Json(nullptr);
    head["months"] = finished ? Json(plan.months) : Json(nullptr);
    head["totalInterest"] = finished ? Amount(plan.totalInterest) : Json(nullptr);
    head["totalPaid"] = finished ? Amount(plan.totalPaid) : Json(nullptr);
    head["stopped"] = finished ? Json(nullptr) : Json(PlanStopText(comparison, plan));
    Json debts = Json::array();
    for (std::size_t debt = 0; debt < plan.debts.size(); ++debt) {
        debts.push_back(DebtJson(comparison, plan, debt));
    }
    head["debts"] = std::move(debts);
    // The head's closing brace gives way to the schedule, written one month at a time.
    std::string text = Dump(head);
    // Removes the final '}' of the compact dump; the closing "]}" below ends both the schedule and
    // the object.
    text.pop_back();
    out << text << ",\"schedule\":[";
    // Months count from 1. The separator goes before every month after the first, so there is no
    // trailing comma.
    for (int month = 1; month <= plan.schedule.Months(); ++month) {
        Json line;
        line["month"] = month;
        line["date"] = IsoMonthText(plan.CalendarMonth(month));
        Json payments = Json::array();
        for (const PlanPayment& payment : plan.schedule.Month(month)) {
            payments.push_back(
                Json{{"creditor", comparison.debts[static_cast<std::size_t>(payment.debt)].creditor},
                     {"payment", Amount(payment.payment)},
                     {"interest", Amount(payment.interest)},
                     {"balance", Amount(payment.balance)}});
        }
        line["payments"] = std::move(payments);
        out << (month > 1 ? ",\n" : "\n") << Dump(line);
    }
    out << "]}";
}

// The re-plan as a comparison of its own plan, which names its debts and explains a stop.
PlanComparison ReplanComparison(const PlanProgress& progress) {
    // The budget is recomputed from the re-plan's own debts, extra amount and start month.
    PlanComparison comparison;
    comparison.debts = progress.replanRequest.debts;
    comparison.budget =
        PlanBudget(progress.replanRequest.debts, progress.replanRequest.extra, progress.replanRequest.start);
    comparison.extra = progress.replanRequest.extra;
    comparison.start = progress.replanRequest.start;
    comparison.oneOffs = progress.replanRequest.oneOffs;
    // The re-plan is the only plan here, which is why WriteProgress writes plans.front().
    comparison.plans = {progress.replan};
    return comparison;
}

void WriteProgress(std::ostream& out, const PlanProgress& progress) {
    Json head;
    head["asOf"] = IsoMonthText(progress.asOf);
    head["startTotal"] = Amount(progress.startTotal);
    head["actualTotal"] = Amount(progress.actualTotal);
    head["plannedTotal"] = Amount(progress.plannedTotal);
    head["paidOff"] = Amount(progress.paidOff);
    head["monthsAhead"] = progress.monthsAhead ? Json(*progress.monthsAhead) : Json(nullptr);
    std::string text = Dump(head);
    // The head stays open so that "replan" can be added as its last member; the "}" written after
    // WritePlan closes it.
    text.pop_back();
    out << text << ",\"replan\":";
    const PlanComparison replan = ReplanComparison(progress);
    WritePlan(out, replan, replan.plans.front());
    out << "}";
}

}  // namespace

// `only` narrows only the target lines; the sentence and the tables still come from the shown
// plan.
void WritePlanText(std::ostream& out, const PlanReport& report, std::optional<PayoffOrder> only) {
    const PlanComparison& comparison = report.comparison;
    const PlanOutcome& plan = ShownPlan(comparison);
    out << PlanSentence(comparison, plan) << "\n\n";
    // The same table is refilled by each Fill call before it is written, so each table replaces
    // the one before it.
    GridTable table;
    FillComparisonTable(table, comparison);
    WriteColumns(out, table);
    // What would finish the plans that do not finish.
    for (const PlanOutcome& stopped : comparison.plans) {
        if (stopped.Stopped()) {
            out << OrderInfo(stopped.order).label << ": " << PlanStopText(comparison, stopped) << '\n';
        }
    }
    if (report.targets) {
        out << '\n';
        for (const std::string& line : TargetLines(*report.targets, only)) {
            out << line << '\n';
        }
    }
    if (UsesPromos(comparison)) {
        out << "\nPromotional rates\n";
        FillPromoTable(table, comparison);
        WriteColumns(out, table);
    }
    if (UsesOneOffs(comparison)) {
        out << "\nOne-off payments\n";
        FillOneOffTable(table, comparison);
        WriteColumns(out, table);
    }
    // With no debts, the payoff table and the progress sentence are left out.
    if (comparison.debts.empty()) {
        return;
    }
    out << '\n' << OrderInfo(plan.order).label << ": the debts in the order they are paid off\n";
    FillPayoffTable(table, comparison, plan);
    WriteColumns(out, table);
    if (report.progress) {
        // Progress is measured from the start month of the followed plan, not from the start of
        // the comparison.
        out << '\n' << ProgressSentence(*report.progress, report.progress->followedRequest.start) << ".\n";
    }
}

void WritePlanJson(std::ostream& out, const PlanReport& report) {
    const PlanComparison& comparison = report.comparison;
    Json head;
    head["budget"] = Amount(comparison.budget);
    head["extra"] = Amount(comparison.extra);
    head["start"] = IsoMonthText(comparison.start);
    // Null when no order came out best.
    head["best"] = comparison.best ? Json(OrderInfo(*comparison.best).key) : Json(nullptr);
    if (report.targets) {
        head["target"] = IsoMonthText(report.targets->target);
        Json extras = Json::object();
        for (const auto& [order, extra] : report.targets->byOrder) {
            // An order for which no extra amount meets the target is written as null.
            extras[std::string(OrderInfo(order).key)] = extra ? Amount(*extra) : Json(nullptr);
        }
        head["targetExtra"] = std::move(extras);
    }
    std::string text = Dump(head);
    text.pop_back();
    out << text << ",\"plans\":[";
    for (std::size_t i = 0; i < comparison.plans.size(); ++i) {
        // A newline comes before every plan, and a comma before every plan but the first.
        out << (i > 0 ? ",\n" : "\n");
        WritePlan(out, comparison, comparison.plans[i]);
    }
    out << "]";
    // "progress" is added only when a journal measured the followed plan.
    if (report.progress) {
        out << ",\"progress\":";
        WriteProgress(out, *report.progress);
    }
    // Closes the head object that the dump left open.
    out << "}\n";
}

}  // namespace paylode

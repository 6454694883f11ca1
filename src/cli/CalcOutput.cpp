#include "CalcOutput.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/PayoffOutcome.h"
#include "platform/GridTable.h"
#include "platform/JsonString.h"

namespace paylode {

namespace {

// The width of a text in characters: UTF-8 continuation bytes take no room.
std::size_t DisplayWidth(std::string_view text) {
    std::size_t width = 0;
    for (const char c : text) {
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            ++width;
        }
    }
    return width;
}

std::string OneLine(std::string text) {
    for (char& c : text) {
        if (c == '\n' || c == '\r' || c == '\t') {
            c = ' ';
        }
    }
    return text;
}

void WriteJsonString(std::ostream& out, std::string_view text) {
    std::string json;
    AppendJsonString(json, text);
    out << json;
}

// Full double precision; JSON has no infinity or NaN, so those are null.
void WriteJsonNumber(std::ostream& out, double value) {
    if (!std::isfinite(value)) {
        out << "null";
        return;
    }
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", value);
    out << text;
}

void WriteDebt(std::ostream& out, const DebtEntry& debt) {
    out << "{\"EntryNo\":" << debt.EntryNo << ",\"Creditor\":";
    WriteJsonString(out, debt.Creditor);
    const auto number = [&out](const char* name, double value) {
        out << ",\"" << name << "\":";
        WriteJsonNumber(out, value);
    };
    number("Principal", debt.Principal);
    number("Rate", debt.Rate);
    out << ",\"Compounding\":";
    WriteJsonString(out, debt.Compounding ? CompoundingText(*debt.Compounding) : "");
    number("MinPayment", debt.MinPayment);
    number("OldTotalPaid", debt.OldTotalPaid);
    number("OldInterest", debt.OldInterest);
    number("OldPayments", debt.OldPayments);
    number("RolloverAmt", debt.RolloverAmt);
    number("AdditionalAmt", debt.AdditionalAmt);
    number("RolloverPayment", debt.RolloverPayment);
    out << ",\"NewPayments\":" << debt.NewPayments;
    number("NewInterest", debt.NewInterest);
    number("NewTotalPaid", debt.NewTotalPaid);
    number("SavedTotal", debt.SavedTotal);
    number("SavedPayments", debt.SavedPayments);
    number("SavedInterest", debt.SavedInterest);
    out << '}';
}

void WritePayment(std::ostream& out, const ScheduleEntry& entry) {
    out << "{\"PaymentNo\":" << entry.PaymentNo << ",\"Creditor\":";
    WriteJsonString(out, entry.Creditor);
    out << ",\"BeginBalance\":";
    WriteJsonNumber(out, entry.BeginBalance);
    out << ",\"Interest\":";
    WriteJsonNumber(out, entry.Interest);
    out << ",\"Payment\":";
    WriteJsonNumber(out, entry.Payment);
    out << ",\"EndBalance\":";
    WriteJsonNumber(out, entry.EndBalance);
    out << '}';
}

void WriteRun(std::ostream& out, const PayoffRun& run, int count) {
    out << "{\"option\":" << OrderInfo(run.order).labelNumber << ",\"debts\":[";
    for (int i = 1; i <= count; ++i) {
        out << (i > 1 ? ",\n" : "\n");
        WriteDebt(out, run.Debts[i]);
    }
    out << "],\"schedule\":[";
    for (int i = 1; i <= count; ++i) {
        out << (i > 1 ? ",\n[" : "\n[");
        bool first = true;
        for (const ScheduleEntry& entry : run.Schedule.Payments(i)) {
            out << (first ? "\n" : ",\n");
            first = false;
            WritePayment(out, entry);
        }
        out << ']';
    }
    out << "]}";
}

void WriteTableText(std::ostream& out, const GridTable& table) {
    std::vector<std::vector<std::string>> cells(table.Rows());
    std::vector<std::size_t> widths(table.Cols(), 0);
    for (int row = 0; row < table.Rows(); ++row) {
        for (int col = 0; col < table.Cols(); ++col) {
            cells[row].push_back(OneLine(table.DisplayText(row, col)));
            widths[col] = std::max(widths[col], DisplayWidth(cells[row].back()));
        }
    }
    for (const std::vector<std::string>& row : cells) {
        std::string line;
        for (std::size_t col = 0; col < row.size(); ++col) {
            if (col > 0) {
                line += "  ";
            }
            line += row[col];
            line.append(widths[col] - DisplayWidth(row[col]), ' ');
        }
        line.erase(line.find_last_not_of(' ') + 1);
        out << line << '\n';
    }
}

}  // namespace

void WriteResultsText(std::ostream& out, const GridTable& results, const PayoffOutcome& outcome) {
    WriteTableText(out, results);
    if (outcome.advice) {
        out << '\n' << OneLine(*outcome.advice) << '\n';
    }
}

void WriteResultsJson(std::ostream& out, const GridTable& results, const PayoffOutcome& outcome) {
    const std::optional<PayoffOrder> order = outcome.SelectedOption.Order();
    out << "{\"option\":";
    if (order) {
        out << OrderInfo(*order).labelNumber;
    } else {
        out << "\"best\"";
    }
    out << ",\n\"bestOption\":";
    if (outcome.BestOption) {
        out << OrderInfo(*outcome.BestOption).labelNumber;
    } else {
        out << "null";
    }
    out << ",\n\"advice\":";
    if (outcome.advice) {
        WriteJsonString(out, *outcome.advice);
    } else {
        out << "null";
    }
    out << ",\n\"results\":[";
    for (int row = 0; row < results.Rows(); ++row) {
        out << (row > 0 ? ",\n[" : "\n[");
        for (int col = 0; col < results.Cols(); ++col) {
            if (col > 0) {
                out << ',';
            }
            WriteJsonString(out, results.TextMatrix(row, col));
        }
        out << ']';
    }
    out << "],\n\"runs\":[";
    const int count = std::min(outcome.DebtCount, MaxDebts);
    for (std::size_t i = 0; i < outcome.runs.size(); ++i) {
        out << (i > 0 ? ",\n" : "");
        WriteRun(out, outcome.runs[i], count);
    }
    out << "]}\n";
}

}  // namespace paylode

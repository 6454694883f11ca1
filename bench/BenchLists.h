#pragma once

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "cli/DebtListReader.h"
#include "engine/DebtListLayout.h"
#include "platform/GridTable.h"

namespace paylode::bench {

// A debt list table holding the debts of a tab-separated list, as "Add" writes them.
inline GridTable DebtListFromText(const std::string& text) {
    GridTable debtList;
    ResetDebtList(debtList);
    if (const auto read = ReadDebtList(text, debtList); read.Failed()) {
        std::fprintf(stderr, "debt list line %d: %s\n", read.Error().line, read.Error().message.c_str());
        std::abort();
    }
    return debtList;
}

// Ten debts as a household might have them: cards, loans and bills, daily and monthly.
inline GridTable TypicalTenDebtList() {
    return DebtListFromText(
        "Visa\t4250\t95\t19.99\tDaily\n"
        "MasterCard\t2180.75\t55\t22.9\tDaily\n"
        "Store\t640\t25\t26.5\tMonthly\n"
        "Car\t14300\t389.50\t6.25\tMonthly\n"
        "Student\t21750\t230\t4.5\tMonthly\n"
        "Medical\t1200\t50\t1.9\tMonthly\n"
        "Personal\t5000\t150\t11.75\tMonthly\n"
        "Furniture\t1899.99\t60\t24.99\tDaily\n"
        "Phone\t480\t40\t9.9\tMonthly\n"
        "Dentist\t950\t45\t3.5\tMonthly\n");
}

// 100 debts compounded daily, each taking about 950 payments in both passes without acceleration.
inline GridTable WorstCaseDebtList() {
    std::ifstream file(PAYLODE_SAMPLES "/worst-case.tsv");
    std::ostringstream text;
    text << file.rdbuf();
    return DebtListFromText(text.str());
}

}  // namespace paylode::bench

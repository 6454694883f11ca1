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

// 100 debts compounded daily, each taking about 950 payments in both passes without acceleration.
inline GridTable WorstCaseDebtList() {
    std::ifstream file(PAYLODE_SAMPLES "/worst-case.tsv");
    std::ostringstream text;
    text << file.rdbuf();
    return DebtListFromText(text.str());
}

}  // namespace paylode::bench

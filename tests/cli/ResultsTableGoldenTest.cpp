// The results table as the results window gets it, layout included (captions, widths, heights,
// colours, formats, total rows), and its spreadsheet export, compared with golden files.
// PAYLODE_WRITE_GOLDEN=1 writes the files instead (scripts/calc-golden does this).

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>

#include "cli/DebtListReader.h"
#include "engine/DebtListLayout.h"
#include "engine/RunPayoffOption.h"
#include "files/Export.h"
#include "platform/GridTable.h"
#include "presenters/ResultsTable.h"
#include "support/CaseName.h"

namespace paylode {
namespace {

namespace fs = std::filesystem;

const fs::path kTables = fs::path(PAYLODE_SOURCE_DIR) / "tests/cli/golden/tables";

std::string Slurp(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

bool Writing() {
    const char* write = std::getenv("PAYLODE_WRITE_GOLDEN");
    return write != nullptr && std::string(write) == "1";
}

struct TableCase {
    friend void PrintTo(const TableCase& c, std::ostream* os) { *os << c.name; }
    std::string name;
    std::string list;  // from the repository's root
    PayoffChoice option;
    bool rollover;
    double additional;
};

class ResultsTableGolden : public ::testing::TestWithParam<TableCase> {
protected:
    // The results table and its export after a calculation as the results window makes it.
    void Calculate() {
        const TableCase& c = GetParam();
        GridTable debtList;
        ResetDebtList(debtList);
        ASSERT_TRUE(ReadDebtList(Slurp(fs::path(PAYLODE_SOURCE_DIR) / c.list), debtList).IsOk());
        PayoffChoices choices;
        choices.SelectedOption = c.option;
        choices.RolloverChosen = c.rollover;
        choices.AdditionalAmount = c.additional;
        const PayoffOutcome outcome = RunPayoffOption(debtList, choices);
        PresentResults(results_, outcome);
        // Whether the advice label shows, and its caption.
        advice_ = (outcome.advice ? "1 " + *outcome.advice : "0") + "\n";
        const ResultOf<std::string> exported = Export::ExportText(results_, " Debt Reduction Results:");
        ASSERT_TRUE(exported.IsOk()) << exported.Description();
        export_ = exported.Value();
    }

    void Compare(const std::string& suffix, const std::string& actual) {
        const fs::path golden = kTables / (GetParam().name + suffix);
        if (Writing()) {
            fs::create_directories(kTables);
            std::ofstream(golden, std::ios::binary) << actual;
            return;
        }
        ASSERT_TRUE(fs::exists(golden)) << golden;
        EXPECT_TRUE(Slurp(golden) == actual) << golden << " differs; scripts/calc-golden writes it again";
    }

    GridTable results_;
    std::string advice_;
    std::string export_;
};

TEST_P(ResultsTableGolden, LayoutCellsAndAdviceAreUnchanged) {
    Calculate();
    Compare(".grid.json", results_.Save() + "\n" + advice_);
}

TEST_P(ResultsTableGolden, ExportIsUnchanged) {
    Calculate();
    Compare(".xls", export_);
}

std::vector<TableCase> Cases() {
    std::vector<TableCase> cases;
    const std::pair<const char*, const char*> lists[] = {
        {"household", "samples/household.tsv"},
        {"worked_example", "samples/worked-example.tsv"},
        {"random_02", "tests/cli/golden/lists/random-02.tsv"},
        {"random_11", "tests/cli/golden/lists/random-11.tsv"}};
    const std::pair<const char*, PayoffChoice> options[] = {{"1", PayoffOrder::HighestRate},
                                                            {"2", PayoffOrder::LowestBalance},
                                                            {"3", PayoffOrder::Entry},
                                                            {"best", kFindBestOption}};
    for (const auto& [listName, list] : lists) {
        for (const auto& [optionName, option] : options) {
            const std::string stem = std::string(listName) + "_" + optionName;
            cases.push_back({stem + "_rollover_additional", list, option, true, 75});
            cases.push_back({stem + "_none", list, option, false, 0});
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Lists, ResultsTableGolden, ::testing::ValuesIn(Cases()), test::CaseName());

}  // namespace
}  // namespace paylode

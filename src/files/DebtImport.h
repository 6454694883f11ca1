#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/DebtRowText.h"

namespace paylode {

// The fields an imported debt has, in the order a debt list file and a copied row hold them.
enum class ImportField { Creditor, Balance, Payment, Rate, Compounding, Count };
inline constexpr int kImportFieldCount = static_cast<int>(ImportField::Count);
// "Creditor", "Balance", "Minimum payment", "Rate", "Compounding"
std::string_view ImportFieldName(ImportField field);

// Which column of the text holds each field; -1 for none (compounding may be left out: the
// debts then compound monthly).
using ImportColumns = std::array<int, kImportFieldCount>;

// Debts in text as a spreadsheet writes them: comma- or tab-separated, fields in double quotes
// where they hold the separator.
struct ImportTable {
    std::vector<std::vector<std::string>> rows;  // every line that is not empty, header included
    std::vector<int> lines;                      // the line number (from 1) of each row
    bool hasHeader = false;                      // the first row names the columns
    ImportColumns columns{};                     // as read from the header, or the plain order
};

// One refused field: "Line 4, Balance: Principal Balance must be numeric and greater than 0!"
struct ImportFault {
    int line = 0;  // 0 for a fault of the whole file
    std::string field;
    std::string message;
    std::string Text() const;
};

struct ImportOutcome {
    std::vector<DebtRowTexts> debts;  // every debt, only when no fault was found
    std::vector<ImportFault> faults;
};

class DebtImport {
public:
    // Splits the text into rows and reads the header: a first row whose texts name the fields
    // ("Creditor", "APR", "Min payment", in any order). Without one, the columns are taken in the
    // order creditor, balance, minimum payment, rate, compounding.
    static ImportTable Read(std::string_view text);

    // The field a header text names, or Count.
    static ImportField FieldOfHeader(std::string_view header);

    // Checks every row with the entry form's rules, with the columns given; `listed` debts are in
    // the list already, which holds no more than MaxDebts. All or nothing: one fault and no debt
    // is taken.
    static ImportOutcome Check(const ImportTable& table, const ImportColumns& columns, int listed);
};

}  // namespace paylode

// The receivables' layout scripts for the outside viewer COBVIEW: the
// overdue-debt report "REPORTES\PCOBDEUDA.TXT" (one detail per reference
// with a balance, the overdue amount and count against the working date) and
// the account statement "REPORTES\EDOCUENTA.TXT" (one detail per movement).
// Each is built whole from one walk over the customer's movements and then
// written whole: a read that fails ends the operation before anything is
// written.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/data/data_context.h"
#include "platform/values/decimal.h"

namespace forms::receivables {

inline constexpr std::string_view kDebtScript = "REPORTES\\PCOBDEUDA.TXT";
inline constexpr std::string_view kStatementScript = "REPORTES\\EDOCUENTA.TXT";

// The scripts' value formats: DD/MM/YYYY; an amount that shows zero
// ("ZZZ,ZZZ,ZZZ,ZZ9.99"); one blank when zero ("ZZZ,ZZZ,ZZZ,ZZZ.ZZ", 0,50
// reading ".50"); a count of three ("ZZ9", "***" beyond 999). Amounts are
// written as magnitudes.
std::string scriptDateText(std::string_view yyyymmdd);
std::string amountShowingZero(platform::values::Decimal value);
std::string amountBlankWhenZero(platform::values::Decimal value);
std::string countText(int count);

struct ScriptInput {
    std::string_view company;       // REG-EMP-PAR
    std::string_view customerText;  // the customer box's text
    std::string_view workingDate;   // FECHA-SISTEMA, for the overdue debt
};

// The lines of a script.
struct ScriptLines {
    std::vector<std::string> lines;
};

ScriptLines CONSTRUYEDEUDA(const platform::data::DataContext& data, const ScriptInput& input);
ScriptLines CONSTRUYEESTADOCUENTA(const platform::data::DataContext& data, const ScriptInput& input);

}  // namespace forms::receivables

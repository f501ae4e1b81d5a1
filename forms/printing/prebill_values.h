// The pre-bill's contents: the value pass over one open order (fields 001 to
// 082 and one value group per printed line from field 101), with the total
// plus the fixed 3 % IGTF surcharge and the order total in the company's
// currencies. Apart from the form so that it can be run over record views.
#pragma once

#include <optional>
#include <string_view>

#include "forms/common/printing/print_values.h"
#include "platform/data/data_context.h"
#include "platform/values/decimal.h"
#include "records/cajas.h"
#include "records/pedidos_t.h"
#include "records/record.h"

namespace forms::printing {

using platform::values::Decimal;

// What the pass reads besides the data files.
struct PreBillFacts {
    const records::Record<records::PedidosT>& header;  // the order, as read
    const records::Record<records::Cajas>& formatDesk;
    std::string_view reg07Par;      // the station's own desk
    std::string_view regEmpPar;     // the company
    std::string_view regUsrPar;     // the logged-in user
    std::string_view fechaSistema;  // YYYYMMDD
    std::string_view referencia07;  // the last document handled
};

// The pre-bill holds no more items than its value table has groups.
inline constexpr int kPreBillGroups = 50;

// Fills `values` (which the job has cleared) and gives the number of printed
// lines, counting every line that passes the skip rules though no group is
// written past the 50th; nullopt when PEDIDOS-R could not be read.
std::optional<int> fillPreBillValues(const platform::data::DataContext& data, const PreBillFacts& facts,
                                     common::ValueTable& values);

// The total with the 3 % surcharge: T + (T x 3 / 100 cut to 3 decimals),
// rounded to 2 and kept to 11 digits.
Decimal totalWithIgtf(Decimal total);
// That total in the first currency: G / F1 cut to 2 decimals (zero, logged,
// when F1 is zero), then REDONDEARIGTF when `rounded`.
Decimal igtfInCurrency1(Decimal withIgtf, Decimal factor1, bool rounded);
// REDONDEARIGTF: a non-negative amount whose cents are 03 or more goes up to
// the next whole unit (a carry past the ninth digit is lost).
Decimal REDONDEARIGTF(Decimal amount);

}  // namespace forms::printing

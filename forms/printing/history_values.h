// The history document's values (fields 001 to 094, then the item builder's
// groups from field 101) from one HISTORICO-T header and its HISTORICO-R
// lines. The caller clears the table before the job.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "forms/common/printing/print_values.h"
#include "forms/printing/document_values.h"
#include "platform/data/data_context.h"
#include "platform/values/decimal.h"
#include "records/cajas.h"
#include "records/facturas_t.h"
#include "records/record.h"

namespace forms::printing {

struct HistoryFacts {
    std::string_view reference;                         // 10 digits
    const records::Record<records::FacturasT>& header;  // the HISTORICO-T record
    const records::Record<records::Cajas>& formatDesk;
    std::string_view reg07Par;        // the station's own desk
    std::string_view regEmpPar;       // the company
    std::string_view regUsrPar;       // the logged-in user
    std::string_view ivaDecreto2602;  // the station's decree rate, its first two digits printed
};

// Gives the lines that print, each counted though no group is written past
// the 50th, and the copies of the document's table (0 when it is not on
// file); nullopt when HISTORICO-R could not be read.
std::optional<FilledValues> fillHistoryValues(const platform::data::DataContext& data, const HistoryFacts& facts,
                                              common::ValueTable& values);

// A 46-character summary line: `label` from column 0 and "Bs" with the
// amount's magnitude ending at column 45 (EDITARBOLIVARES).
std::string summaryLine(std::string_view label, platform::values::Decimal amount);

// Fields 070 and 071 from the document's payment rows (types 1 to 6).
void fillPaymentSummary(const records::Record<records::FacturasT>& header, common::ValueTable& values);

}  // namespace forms::printing

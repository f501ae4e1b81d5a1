// LLENARVALORES of the document form: the value table filled from one stored
// document, in its stages (header, customer and payments, then the document
// lines or, for kind "N", the compact lines). Each stage writes only inside
// the table; the caller clears the table before the job.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "forms/common/printing/print_values.h"
#include "platform/data/data_context.h"
#include "records/cajas.h"
#include "records/facturas_t.h"
#include "records/record.h"

namespace forms::printing {

// What the stages read besides the data files.
struct DocumentFacts {
    std::string_view reference;  // REFERENCIA-07, 10 digits
    records::Record<records::FacturasT> header;
    records::Record<records::Cajas> desk;  // the desk whose configuration applies
    std::string_view reg07Par;             // the station's own desk
    std::string_view regEmpPar;            // the company
    std::string_view regUsrPar;            // the logged-in user
};

struct FilledValues {
    int items = 0;   // item blocks filled (TOTAL-RENGLONES)
    int copies = 0;  // the copies digit of the document's table
};

// nullopt when FACTURAS-R could not be read.
std::optional<FilledValues> LLENARVALORES(const platform::data::DataContext& data, const DocumentFacts& facts,
                                          bool compact, common::ValueTable& values);

// The stages, each in a file of its own.
// Fields 001-049 and 082; gives the copies digit of the document's table.
int fillHeaderValues(const platform::data::DataContext& data, const DocumentFacts& facts, common::ValueTable& values);
// Fields 050-062, 070, 071, 076, 077 and 085-096.
void fillCustomerAndPayments(const platform::data::DataContext& data, const DocumentFacts& facts,
                             common::ValueTable& values);
// The item blocks from field 101 and fields 046, 047 and 078; nullopt when
// FACTURAS-R could not be read.
std::optional<int> fillLineValues(const platform::data::DataContext& data, const DocumentFacts& facts,
                                  common::ValueTable& values);
// Kind "N": one 46-character entry per block.
std::optional<int> fillCompactLines(const platform::data::DataContext& data, const DocumentFacts& facts,
                                    common::ValueTable& values);

}  // namespace forms::printing

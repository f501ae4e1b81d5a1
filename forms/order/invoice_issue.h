// The issue of a table's order as a document of the station's cash desk:
// the work of FACTURAR once the order's lines were regrouped and re-taxed.
//
// Everything refusable is checked before a number is drawn, consuming
// nothing: the nine files open, the order header exists, the desk has a
// counter (01-09), the recipes write at most 999 movements. The lines, their
// products and the stock steps are read and worked out before the draw too.
// Then the desk's number is drawn and must be free in FACTURAS-T, FACTURAS-R
// and OPERACIONES. Each order line becomes a document line, and its stock
// steps follow; then the header, paid or pending, is written, the order
// removed and the table blocked for the largest block hours among the lines'
// products.
//
// Every write of the issue goes in one unit of work across the files: the
// number's draw, the document lines, the item stocks, the movements, the
// product stocks, the header, the order's removal, the kitchen tickets in
// print of its lines handed to the document and the table's block commit
// together, once, or not at all. A refused write (a document line,
// the header, an order line or header that cannot be removed) rolls the
// whole unit back: the order stays whole on the table, the number is not
// consumed and the outcome is NotWritten, as for a commit that did not reach
// the files. The stock it changes is held before its unit, in key order
// (forms/common/sales/stock_held.h): a record another station holds stops
// the issue there, nothing written or printed, told once. A stock step is
// never skipped: one refused stops the whole issue the same way. Every
// message goes through `notice`, once the unit has ended (no station waits
// for a message box), in the order the messages came.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "forms/common/file_problem.h"
#include "platform/data/data_context.h"
#include "platform/values/clock.h"
#include "records/cajas.h"
#include "records/empresas.h"
#include "records/mesas.h"
#include "records/record.h"
#include "records/usuarios.h"

namespace forms::order {

struct IssueFacts {
    std::string_view tableCode;    // MESA-LECTURA
    std::string_view workingDate;  // FECHA-SISTEMA: the date of the lines and movements
    records::ConstRecordRef<records::Empresas> company;
    records::ConstRecordRef<records::Cajas> desk;
    records::ConstRecordRef<records::Mesas> table;  // REG-08-PAR
    records::ConstRecordRef<records::Usuarios> user;
};

// Unsure: the station tells the commit (not made sure on disk, or refused
// once the station stopped writing; a supervisor checks the document).
enum class IssueResult { Issued, NotIssued, NotWritten, Unsure };

struct IssueOutcome {
    IssueResult result = IssueResult::NotIssued;
    std::string documentId;                  // once a number was drawn
    std::string header;                      // the FACTURAS-T record written, when issued
    std::optional<std::string> workingDate;  // the clock's date, once the header was dated
    bool issued() const { return result == IssueResult::Issued; }
};

// Shows one message (text, message-box style) and returns once answered.
using IssueNotice = std::function<void(const common::Words& words, int style)>;

IssueOutcome issueDocument(const platform::data::DataContext& data, platform::values::Clock& clock,
                           const IssueFacts& facts, const IssueNotice& notice);

}  // namespace forms::order

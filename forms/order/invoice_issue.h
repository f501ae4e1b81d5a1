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
// Each file's writes go in one transaction of that file (never one across
// files), each begun only when everything it writes is at hand, so that a
// file is held from other stations for its own writes and commit alone, in
// one fixed order: document lines, item stocks, movements, product stocks,
// header, order lines, order header. A refused document-line write rolls the
// lines back: nothing of the issue is written. A refused header write, or a
// stock file that cannot be written, is undone: the lines written are
// deleted, the stock taken given back (its movements stay, marked "A").
// Either way the order stays whole on the table and the outcome is
// Incomplete, its id consumed. Every message goes through `notice`; the
// caller shows them in order. A message raised while a file is being written
// (a stock step refused) comes once that file is let go, so that no other
// station waits for its answer.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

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

enum class IssueResult { Issued, NotIssued, Incomplete };

struct IssueOutcome {
    IssueResult result = IssueResult::NotIssued;
    std::string documentId;                  // once a number was drawn
    std::string header;                      // the FACTURAS-T record written, when issued
    std::optional<std::string> workingDate;  // the clock's date, once the header was dated
    bool issued() const { return result == IssueResult::Issued; }
};

// Shows one message (text, message-box style) and returns once answered.
using IssueNotice = std::function<void(std::string_view text, int style)>;

IssueOutcome issueDocument(const platform::data::DataContext& data, platform::values::Clock& clock,
                           const IssueFacts& facts, const IssueNotice& notice);

}  // namespace forms::order

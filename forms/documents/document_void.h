// The writes of a document's void, in one unit of work after every question:
// the header read again under its lock and marked "A", then the stock its
// sale took given back (its movements marked "A" with their quantities back to the
// items, its lines' quantities back to the products) and its kitchen tickets
// still in print taken out of print (lines_in_print.h). Only the void that
// marked the header gives stock back, so a document's stock comes back once;
// a document already annulled or sent to receivables is refused, and so is
// one another station holds. Nothing is written before every file is open.
#pragma once

#include <string>
#include <string_view>

#include "platform/operation/operation.h"
#include "forms/common/sales/stock.h"
#include "platform/data/data_context.h"

namespace forms::documents {

// The pair of files a browser works on: FACTURAS-T/-R or HISTORICO-T/-R.
struct DocumentFiles {
    std::string_view headers;
    std::string_view lines;
    bool history = false;
};

struct VoidSwitches {
    bool movements = false;     // company 578 = 1, station desk 40 = 1, company 800 ≠ 1
    bool productStock = false;  // company 1266 = 1
};

// The switches from the company record and the station's own desk record
// (also when the document is another desk's).
VoidSwitches voidSwitches(std::string_view companyRecord, std::string_view stationDeskRecord);

enum class VoidResult {
    Voided,             // marked "A", stock given back as the switches say
    Missing,            // no such header
    AlreadyVoided,      // status "A"
    SentToReceivables,  // status "P"
    NotMarked,          // the header's rewrite or the unit's commit failed: nothing written
    Unsure,             // told by the station (not made sure on disk, or refused): voided or not, nobody can say
                        // (the data layer tells the supervisor to have it checked)
};

struct VoidOutcome {
    VoidResult result = VoidResult::Missing;
    common::Reversal reversal;
};

// The header's status as read without a lock, for the checks made before the
// supervisor is asked: Voided means it may be voided.
VoidOutcome checkVoidable(const platform::data::DataContext& data, const DocumentFiles& files,
                          std::string_view documentId);

VoidOutcome voidDocument(const platform::data::DataContext& data, const DocumentFiles& files,
                         std::string_view documentId, const VoidSwitches& switches);

}  // namespace forms::documents

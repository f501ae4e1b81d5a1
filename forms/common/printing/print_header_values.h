// The header values every printed stored document shares, whichever job
// prints it: user, date, company, table and waiter with their names, the
// reference in its parts, the service percentage and the amounts (fields
// 001-011, 030-034, 036, 038, 041-045). The masters' texts stay open to the
// renderer's rescan. Each job adds its own fields around them.
#pragma once

#include <string_view>

#include "forms/common/lookup.h"
#include "forms/common/printing/print_values.h"
#include "platform/data/data_context.h"
#include "records/document_ref.h"
#include "records/facturas_t.h"
#include "records/record.h"

namespace forms::common {

struct DocumentHeaderSources {
    std::string_view reference;  // 10 digits
    const records::Record<records::FacturasT>& header;
    std::string_view regEmpPar;
    std::string_view regUsrPar;
};

// The user and company fields (001, 003, 004, 036, 038, 041, 042), which the
// pre-bill prints too.
void fillCompanyValues(std::string_view regEmpPar, std::string_view regUsrPar, ValueTable& values);

// Fields 005-008: the table and waiter codes with their names ("???.." when
// missing or retired); gives the table as looked up.
LookedUp<records::Mesas> fillTableAndWaiter(const platform::data::DataContext& data, std::string_view tableCode,
                                            std::string_view waiterCode, ValueTable& values);

// Fields 009-011: the reference's desk, its number and its shown form.
void fillReferenceValues(const records::DocumentRef& reference, ValueTable& values);

// Fills the shared fields; gives the document's table as looked up (its
// copies digit serves the document form).
LookedUp<records::Mesas> fillDocumentHeader(const platform::data::DataContext& data,
                                            const DocumentHeaderSources& sources, ValueTable& values);

}  // namespace forms::common

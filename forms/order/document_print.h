// The order screen's own print of a stored document (BORRARPRONTO): the
// document form's road on the same print core, with the order screen's
// parameters. Desk "09" for kind "9", otherwise the document's prefix; the
// templates and the file name always by the prefix; a 15/50/20 page and a
// value table of 600; 23 control codes; lines of 250 characters; the copies
// of the desk record; no footer line dropped; the command is the printer's
// text before the file name and the name.
#pragma once

#include <functional>
#include <string_view>

#include "forms/common/printing/print_command.h"
#include "forms/common/printing/print_reads.h"
#include "forms/common/printing/print_values.h"
#include "platform/data/data_context.h"
#include "platform/data/indexed_file.h"
#include "platform/items/item.h"
#include "platform/paths/paths.h"
#include "records/cajas.h"
#include "records/facturas_t.h"
#include "records/record.h"

namespace forms::order {

struct DocumentPrintServices {
    const platform::data::DataContext& data;
    const platform::data::StationPaths& paths;
    common::StartCommand start;
    platform::data::IndexedFile& printers;  // the shared printer file
    std::string_view reg08Par, regEmpPar, regUsrPar;
    platform::items::Item& tamanoComando;
    common::PrintNotice notice;
};

void printStoredDocument(const DocumentPrintServices& services, std::string_view documentId, char kind);

// The order screen's values of a document (entries 1-62 and the item blocks
// from 101); the number of items, or nothing when FACTURAS-R could not be read.
struct OrderScreenDocument {
    std::string_view documentId;
    const records::Record<records::FacturasT>& header;
    const records::Record<records::Cajas>& desk;
    std::string_view regEmpPar, regUsrPar;
};
std::optional<int> fillOrderScreenValues(const platform::data::DataContext& data, const OrderScreenDocument& document,
                                         common::ValueTable& values);

}  // namespace forms::order

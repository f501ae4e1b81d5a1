// The designed-layout document's script: 22 header variables, the include
// line, then five variables and a print line per printed document line.
#pragma once

#include <optional>
#include <string_view>

#include "forms/common/printing/print_script.h"
#include "platform/data/data_context.h"
#include "records/facturas_r.h"
#include "records/facturas_t.h"
#include "records/record.h"

namespace forms::printing {

struct DesignerFacts {
    std::string_view reference;
    const records::Record<records::FacturasT>& header;
    std::string_view reg07Par, regEmpPar, regUsrPar;
    std::string_view linesFile = records::FacturasR::file;  // HISTORICO-R for a closed desk's document
};

// nullopt when FACTURAS-R could not be read.
std::optional<common::LayoutScript> designerScript(const platform::data::DataContext& data, const DesignerFacts& facts);

}  // namespace forms::printing

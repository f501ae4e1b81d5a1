// frmImprimirPrecuenta (program FRMIMPRIMIRPRECUENTA): prints the pre-bill of
// the table in MESA-LECTURA through the format desk's templates. Opened by
// the order screen, it shows the table, does the whole job and closes. The
// order is marked pre-billed only once its file is complete and its command
// has started.
#pragma once

#include <string_view>

#include "formdefs/bind/frmImprimirPrecuenta.h"
#include "platform/operation/operation.h"
#include "forms/common/printing/print_values.h"
#include "forms/common/record_access.h"
#include "records/pedidos_t.h"
#include "forms/printing/print_items.h"
#include "platform/data/indexed_file.h"
#include "platform/forms/program.h"

namespace forms::printing {

class FrmImprimirPrecuenta : public platform::forms::FormProgram<formdefs::bind::frmImprimirPrecuenta> {
public:
    static const platform::forms::EventTable<FrmImprimirPrecuenta> events;
    platform::forms::SharedWrites sharedWrites() const override { return platform::forms::SharedWrites::Form; }
    void frmImprimirPrecuenta_Opened();

    // The whole job for one table.
    void IMPRIMIRPRECUENTA(std::string_view tableCode);

protected:
    void bindSharedItems(platform::forms::Context& context) override;
    void bindSharedFiles(platform::forms::Context& context) override;

private:
    void notice(const platform::operation::Words& words, std::string_view title);
    // Starts the pre-bill's command: BIXOLON.EXE for the fiscal models, the
    // printer's text before the file name otherwise. False when refused.
    bool startPrint(std::string_view fileName);
    // PEDIDOS-T byte 126 := "S" under lock; false when it could not be written.
    // The pre-bill marked printed on the order's header, held since before the print.
    bool markPrinted(common::HeldRecord<records::PedidosT>& order, std::string_view tableCode);

    PrintItems items_;
    platform::items::Item mesaLectura_, fechaSistema_;
    platform::data::IndexedFile* impresoras_ = nullptr;
    common::ValueTable values_{600, 50};
};

// "DOCUMENTOS\" + the table's first two characters + "-" + the creation time
// + ".PRE", any character but a letter, digit, "-" or "_" written "_".
std::string preBillFileName(std::string_view tableCode, std::string_view createdTime);

// Whether the printer's model is one that BIXOLON.EXE drives.
bool fiscalModel(std::string_view model);

}  // namespace forms::printing

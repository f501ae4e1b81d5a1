// FrmPedidos::BORRARPRONTO: the order screen's print of a stored document
// (forms/order/document_print.h). No event performs it.
#include "forms/common/printing/print_notice.h"
#include "forms/order/document_print.h"
#include "forms/order/frmPedidos.h"

namespace forms::order {

void FrmPedidos::BORRARPRONTO(std::string_view documentId, char kind) {
    const DocumentPrintServices services{
        data(),
        context().service<platform::data::StationPaths>(),
        common::formStartCommand(form()),
        *printers_,
        reg08Par_.view(),
        regEmpPar_.view(),
        regUsrPar_.view(),
        tamanoComando_,
        [this](const common::Words& words, std::string_view title) { common::printNotice(form(), words, title); }};
    printStoredDocument(services, documentId, kind);
}

}  // namespace forms::order

/*
 * Lets a supervisor type a desk, table, document and kind and run one of two kitchen test forms on
 * them. Both test buttons go through runTest, which saves the shared items, overwrites them from
 * the boxes, opens the test form and lets the guard restore them. The test form gets its request
 * only through those items, so they must be set before it opens.
 */
#include "forms/kitchen/frmPruebaComandas.h"

#include <array>
#include <cctype>

#include "forms/common/message_title.h"
#include "forms/common/record_access.h"
#include "forms/kitchen/ticket_notice.h"
#include "platform/data/data_context.h"
#include "platform/forms/message.h"
#include "platform/forms/program_list.h"
#include "platform/log/log.h"
#include "platform/paths/diagnostics.h"
#include "platform/text/cp1252.h"
#include "platform/text/fit.h"
#include "records/cajas.h"
#include "records/mesas.h"
#include "records/record.h"

namespace forms::kitchen {
namespace {

using records::Mesas;

// The five items a test changes, put back when the guard goes, on every way
// out of the test.
class KeptItems {
public:
    explicit KeptItems(JobItems& items)
        : items_{&items.cajaLectura, &items.mesaLectura, &items.referencia07, &items.tipoFactura, &items.reg08Par} {
        // Copies the texts, since the items themselves are about to be overwritten.
        for (std::size_t i = 0; i < items_.size(); ++i) kept_[i] = items_[i]->text();
    }
    ~KeptItems() {
        for (std::size_t i = 0; i < items_.size(); ++i) items_[i]->set(kept_[i]);
    }
    // A copy would put the items back a second time, at the wrong moment.
    KeptItems(const KeptItems&) = delete;
    KeptItems& operator=(const KeptItems&) = delete;

private:
    std::array<platform::items::Item*, 5> items_;
    std::array<std::string, 5> kept_;
};

// Accepts "07" but not "7" or " 7". The cast matters because isdigit is undefined for negative
// char values, which accented CP1252 letters can have.
bool twoDigits(std::string_view text) {
    return text.size() == 2 && std::isdigit(static_cast<unsigned char>(text[0])) &&
           std::isdigit(static_cast<unsigned char>(text[1]));
}

}  // namespace

void FrmPruebaComandas::bindSharedItems(platform::forms::Context& context) { items_.bind(context); }

void FrmPruebaComandas::frmPruebaComandas_Opened() {
    const records::ConstRecordRef<records::Cajas> station(items_.reg07Par.view());
    ctl(txtCaja).setText(station.bytesOf(records::Cajas::deskCode));
    ctl(txtMesa).setFocus();
}

void FrmPruebaComandas::btnPrueba_Click() { runTest(programs::FRMIMPRIMIRCOMANDAPRUEBA); }
void FrmPruebaComandas::btnPrueba2_Click() { runTest(programs::FRMIMPRIMIRCOMANDAPRUEBA2); }
void FrmPruebaComandas::btnSalir_Click() { closeForm(); }

void FrmPruebaComandas::runTest(platform::forms::ProgramName testForm) {
    const std::string desk = ctl(txtCaja).text();
    // Only the desk is checked here; a document or order that is not on file is reported by the
    // order job itself.
    if (!twoDigits(desk)) {
        ticketNotice(form(), "Caja inválida!", common::kMessageTitle, platform::forms::kStyleExclamation);
        return;
    }
    const std::string table = ctl(txtMesa).text();
    const std::string id = ctl(txtReferencia).text();
    const std::string kind = ctl(txtTipo).text();

    // Must come before the first set, or the guard would keep the test's values. It restores when
    // runTest returns, so the test form has to do its work within openForm.
    const KeptItems kept(items_);
    items_.cajaLectura.set(desk);
    items_.mesaLectura.set(table);
    items_.referencia07.set(id);
    items_.tipoFactura.set(kind);
    items_.reg08Par.set(tableRecord(table));
    using platform::text::cp1252ToUtf8;
    platform::log::info("Prueba de comandas: " + std::string(testForm.text()) + " caja " + desk + " mesa " +
                        cp1252ToUtf8(platform::text::trimRight(table)) + " documento " +
                        cp1252ToUtf8(platform::text::trimRight(id)) + " tipo " + cp1252ToUtf8(kind));
    openForm(testForm);
}

// The table's MESAS record, or blanks when it has none (or MESAS cannot be read, logged).
std::string FrmPruebaComandas::tableRecord(const std::string& table) {
    const auto found = common::findByKey<Mesas>(context().service<platform::data::DataContext>(), table);
    if (found) return std::string(found->bytes());
    if (!found.notFound())
        platform::log::warning("Prueba de comandas: no se pudo leer MESAS (" + std::string(found.outcome.code()) +
                               "); la mesa queda en blanco");
    // A full-length blank record leaves nothing of the previous table in REG-08-PAR.
    return std::string(Mesas::length, ' ');
}

const platform::forms::EventTable<FrmPruebaComandas> FrmPruebaComandas::events = {
    {on::frmPruebaComandas_Opened, &FrmPruebaComandas::frmPruebaComandas_Opened},
    {on::btnPrueba_Click, &FrmPruebaComandas::btnPrueba_Click},
    {on::btnPrueba2_Click, &FrmPruebaComandas::btnPrueba2_Click},
    {on::btnSalir_Click, &FrmPruebaComandas::btnSalir_Click},
};

}  // namespace forms::kitchen

OSTREL_DIAGNOSTIC_FORM_PROGRAM(forms::kitchen::FrmPruebaComandas, platform::data::kKitchenTestSetting);

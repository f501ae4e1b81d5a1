// frmPedidos: the button grid beyond the groups page: a group's products, a
// product's side dishes, the paging buttons and the click of a grid button,
// which adds the entry through SELECCIONARPRODUCTO. A side dish counts as
// chosen only when its line was written; the side dishes offered are those of
// the clicked product itself (its group and side-dish count), whatever
// follow-on or component lines its addition read after it.
#include <string>

#include "forms/common/record_access.h"
#include "forms/order/frmPedidos.h"
#include "forms/order/frmPedidos_parts.h"
#include "forms/order/group_page.h"
#include "platform/forms/form.h"
#include "platform/text/fit.h"
#include "platform/values/field.h"
#include "records/empresas.h"
#include "records/items/order_entry.h"
#include "records/productos.h"
#include "records/record.h"

namespace forms::order {

namespace {

using platform::forms::EventArgs;
using records::ConstRecordRef;
using records::Empresas;
using records::Productos;

constexpr int kPageSize = 20;
constexpr int kMaxPages = 5;

}  // namespace

EntryFacts FrmPedidos::entryFacts() const {
    const ConstRecordRef<Empresas> company(regEmpPar_.view());
    return {company.digit(Empresas::productOrder) == 1, company.digit(Empresas::codeCaptions) == 1,
            ambienteSeleccionado_.view().front()};
}

void FrmPedidos::showEntries(const std::vector<GridEntry>& entries) {
    entries_ = entries;
    totalPages_ = pagesOf(entries_.size());
    currentPage_ = 1;
    showPage();
}

// The current page: button i shows entry 20 (page - 1) + i; a blank entry
// leaves its button hidden.
void FrmPedidos::showPage() {
    for (int i = 1; i <= kGridButtons; ++i) {
        auto& button = ctl(Pedido, i);
        button.setVisible(false);
        const std::size_t n = static_cast<std::size_t>(kPageSize * (currentPage_ - 1) + i - 1);
        if (n >= entries_.size() || platform::text::trimRight(entries_[n].text).empty()) continue;
        button.setCaption(buttonCaption(entries_[n].text, 50));
        button.setVisible(true);
        button.setPictureFile(entries_[n].picture);
    }
}

void FrmPedidos::MOSTRARPRODUCTOS(int index) {
    groupAction_ = kAfterChoiceBack;
    const auto entries = groupProducts(data(), buttonGroup_[static_cast<std::size_t>(index - 1)], entryFacts());
    if (!entries.empty() && buttonStay_[static_cast<std::size_t>(index - 1)] == 1) groupAction_ = kAfterChoiceStay;
    showEntries(entries);
}

void FrmPedidos::MOSTRARCONTORNOS(std::string_view productGroup) {
    const auto entries = sideDishes(data(), productGroup, entryFacts());
    if (!entries.empty()) gridMode_ = kGridSideDishes;
    showEntries(entries);
}

void FrmPedidos::AGREGARENTRADA(int index) {
    const std::size_t n = static_cast<std::size_t>(index + kPageSize * (currentPage_ - 1) - 1);
    entry_.product.setText(Productos::productCode, n < entries_.size() ? entries_[n].code : std::string());
    SELECCIONARPRODUCTO();
    entry_.product.setText(Productos::productCode, "");
}

void FrmPedidos::backToGroups() {
    gridMode_ = kGridGroups;
    groupAction_ = kAfterChoiceBack;
    MOSTRARGRUPOS();
    sideDishLimit_ = 0;
    sideDishesChosen_ = 0;
    cantidadDefecto_.set(records::items::kOneUnit);
    quitarPorcentaje_.set("0");
}

void FrmPedidos::Pedido_Click(EventArgs& e) {
    if (gridMode_ == kGridSideDishes || groupAction_ == kAfterChoiceStay) {
        AGREGARENTRADA(e.index);
        if (sideDishLimit_ != 0 && productWritten_ && ++sideDishesChosen_ >= sideDishLimit_) backToGroups();
    } else if (gridMode_ == kGridGroups) {
        MOSTRARPRODUCTOS(e.index);
        gridMode_ = kGridProducts;
    } else if (gridMode_ == kGridProducts) {
        const std::size_t n = static_cast<std::size_t>(e.index + kPageSize * (currentPage_ - 1) - 1);
        const std::string clicked = n < entries_.size() ? entries_[n].code : std::string();
        AGREGARENTRADA(e.index);
        const auto product = common::findByKey<Productos>(data(), clicked);
        const int count = product
                              ? static_cast<int>(platform::values::wholePart(product->number(Productos::sideDishCount)))
                              : 0;
        sideDishLimit_ = count > 0 ? count : 0;
        sideDishesChosen_ = 0;
        if (count > 0) MOSTRARCONTORNOS(product->text(Productos::groupCode));
        if (gridMode_ != kGridSideDishes) backToGroups();
    }
    focusProduct();
}

// The paging buttons: element 1 the previous page, element 2 the next.
void FrmPedidos::btnPantallaProducto_Click(EventArgs& e) {
    if (gridMode_ != kGridProducts && gridMode_ != kGridSideDishes) {
        focusProduct();
        return;
    }
    if (e.index == 2 && currentPage_ < kMaxPages && currentPage_ < totalPages_) ++currentPage_;
    if (e.index == 1 && currentPage_ > 1) --currentPage_;
    showPage();
    focusProduct();
}

}  // namespace forms::order

// What the look-up list forms (the table look-up and the waiter look-up)
// share: the picture folder items for their two buttons, the answer item
// they hand back, and the procedures of Aceptar, Salir, the list's sort and
// the give-back. An opening that ends without a choice (Salir, Esc or the
// window's close box) answers blanks, so a caller never takes an earlier
// look-up's answer for a new choice. Each form fills its own list and says
// how a chosen row reads as its answer.
#pragma once

#include <string>
#include <string_view>

#include "forms/common/record_access.h"
#include "platform/data/data_context.h"
#include "platform/forms/context.h"
#include "platform/forms/control.h"
#include "platform/forms/program.h"
#include "platform/items/item.h"

namespace forms::common {

// The items and the answer of one look-up.
class LookupAnswer {
public:
    explicit LookupAnswer(platform::items::ItemDecl answer) : answerDecl_(answer) {}

    // Binds CAMPO, TAMANO-CAMPO and the answer item.
    void bind(platform::forms::Context& context);
    // A new opening: no answer yet; the accept and exit buttons get their pictures.
    void opened(platform::forms::Control& accept, platform::forms::Control& exit);
    // The chosen row's answer.
    void answer(std::string_view value);
    // Left through Salir: blanks.
    void leave() { answer(""); }
    // Closed: blanks unless an answer was given in this opening.
    void closed();

private:
    platform::items::ItemDecl answerDecl_;
    bool answered_ = false;
    platform::items::Item campo_, tamanoCampo_, answer_;
};

// Lists the records of L's file in key order from `from`, a row each, whose
// cells fillRow(row, record) fills; a failed operation ends the listing with
// the rows read so far.
template <class L, class FillRow>
void listRecords(const platform::data::DataContext& data, platform::forms::Control& list, std::string_view from,
                 FillRow fillRow) {
    OpenFile file(data, L::file);
    KeyOrder<L> records(file.file(), from);
    while (const auto* record = records.next()) {
        const int row = list.addItem();
        if (row > 0) fillRow(row, *record);
    }
}

// The shared procedures; LookupForm gives list() (its list control) and
// answerOf(list, row) (the answer a chosen row gives), and binds them with its
// own event procedures in its event table.
template <class LookupForm, class Base = platform::forms::Program>
class LookupListProcedures : public Base {
public:
    void btnAceptar_Click() { giveBack(); }
    void btnSalir_Click() {
        answer_.leave();
        this->closeForm();
    }

protected:
    explicit LookupListProcedures(platform::items::ItemDecl answer) : answer_(answer) {}

    void bindSharedItems(platform::forms::Context& context) override { answer_.bind(context); }
    void opened(platform::forms::Control& accept, platform::forms::Control& exit) { answer_.opened(accept, exit); }
    // The selected row's answer, and the form closes; nothing without a selection.
    void giveBack() {
        auto& self = static_cast<LookupForm&>(*this);
        auto& list = self.list();
        const int row = list.selectedRow();
        if (row <= 0) return;
        answer_.answer(self.answerOf(list, row));
        this->closeForm();
    }
    void sortBy(int column) { static_cast<LookupForm&>(*this).list().setSortColumn(column); }
    // Closed without an answer (the window's close box): blanks, like Salir.
    void closed() { answer_.closed(); }

private:
    LookupAnswer answer_;
};

}  // namespace forms::common

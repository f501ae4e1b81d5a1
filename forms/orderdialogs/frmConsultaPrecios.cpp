/*
 * Takes a product code from the text box, the on-screen keys or the product search, and shows that
 * product's name and prices. Each way in ends as text in txtCodigo; completing the entry or
 * clicking btnAceptar then runs MUESTRAPRODUCTO, which reads the box, looks the record up and
 * fills or empties the result boxes. The search hands its choice over through a shared registry
 * item and not a return value. Most handlers finish by giving txtCodigo the focus, so the next
 * code can be entered at once.
 */
#include "forms/orderdialogs/frmConsultaPrecios.h"

#include <string>

#include "forms/common/campo_picture.h"
#include "forms/common/message_title.h"
#include "forms/common/record_access.h"
#include "forms/orderdialogs/price_check.h"
#include "platform/data/data_context.h"
#include "platform/forms/keys.h"
#include "platform/forms/message.h"
#include "platform/forms/program_list.h"
#include "platform/items/registry.h"
#include "platform/log/log.h"
#include "platform/text/cp1252.h"
#include "platform/text/fit.h"
#include "platform/values/field.h"
#include "records/items/product_entry.h"
#include "records/items/startup.h"

namespace forms::orderdialogs {

namespace {

namespace items = records::items;
namespace pv = platform::values;
using records::Productos;

// Both the padding width and the limit for the keys: BtnComentario_Click writes at index 19 at
// most, the last position of the padded string.
constexpr std::size_t kCodeWidth = 20;

// The first 20 characters of the box, blank-padded, and the position of the
// last non-blank one among them (0 when all are blank).
std::string codeText(const platform::forms::Control& box) { return platform::text::fit(box.text(), kCodeWidth); }
std::size_t codeLength(std::string_view code) {
    // Blanks inside the code count towards the length and trailing ones do not: "A B" padded to 20
    // gives 3.
    const auto last = code.find_last_not_of(' ');
    return last == std::string_view::npos ? 0 : last + 1;
}

// A value as the boxes show it: no sign, at most 11 integer digits.
pv::Decimal shownValue(pv::Decimal value) {
    // Thirteen digits with two of them decimals leave eleven for the integer part. For example,
    // -12.5 loses its sign, is stored as 0000000001250 and reads back as 12.50.
    std::string digits(13, '0');
    pv::moveNumeric(pv::abs(value), digits, {2, false});
    return pv::readNumeric(digits, {2, false});
}

}  // namespace

// The opening handler already uses campo_ and tamanoCampo_, so the items must be bound before it
// runs. productoTraido_ is bound to the same registry key as in the product search, which is how
// the chosen code reaches this form.
void FrmConsultaPrecios::bindSharedItems(platform::forms::Context& context) {
    auto& registry = context.service<platform::items::Registry>();
    regEmpPar_ = registry.bind(items::kRegEmpPar);
    productoTraido_ = registry.bind(items::kProductoTraido);
    campo_ = registry.bind(items::kCampo);
    tamanoCampo_ = registry.bind(items::kTamanoCampo);
}

void FrmConsultaPrecios::frmConsultaPrecios_Opened() {
    ctl(btnConsultar).setPictureFile(common::pictureInCampo(campo_, tamanoCampo_, "BUSCAR.BMP"));
    ctl(txtCodigo).setText("");
    ctl(txtCodigo).setFocus();
}

void FrmConsultaPrecios::txtCodigo_EntryCompleted() {
    MUESTRAPRODUCTO();
    ctl(txtCodigo).setFocus();
}

// Enter only moves to "Aceptar"; Esc leaves.
void FrmConsultaPrecios::txtCodigo_KeyPress(platform::forms::EventArgs& e) {
    if (e.key == platform::forms::kKeyEnter) ctl(btnAceptar).setFocus();
    else if (e.key == platform::forms::kKeyEsc) closeForm();
}

void FrmConsultaPrecios::BtnComentario_Click(platform::forms::EventArgs& e) {
    std::string code = codeText(ctl(txtCodigo));
    const std::size_t length = codeLength(code);
    // One handler serves the whole array of keys; e.index tells which was pressed, and its caption
    // supplies the character.
    const std::string caption = ctl(BtnComentario, e.index).caption();
    // A key with several letters in its caption types the first one, "ESPACIO" excepted. The empty
    // test has to come before front(), which must not be called on an empty string; such a key
    // writes a blank and so leaves the code as it was.
    const char key = caption == "ESPACIO" ? '_' : (caption.empty() ? ' ' : caption.front());
    // With "AB" in the box the length is 2, so the key lands at index 2. A full code of 20
    // characters ignores the key.
    if (length < kCodeWidth) code[length] = key;
    ctl(txtCodigo).setText(code);
    ctl(txtCodigo).setFocus();
}

void FrmConsultaPrecios::btnCorregir_Click() {
    std::string code = codeText(ctl(txtCodigo));
    // Length 0 is skipped because length - 1 would wrap round to a huge index. Trailing blanks are
    // not counted, so "AB C" loses its C first and its B at the next press.
    if (const std::size_t length = codeLength(code); length > 0) code[length - 1] = ' ';
    ctl(txtCodigo).setText(code);
    ctl(txtCodigo).setFocus();
}

void FrmConsultaPrecios::btnBorrarTodo_Click() {
    ctl(txtCodigo).setText("");
    ctl(txtCodigo).setFocus();
}

void FrmConsultaPrecios::btnConsultar_Click() {
    openForm(programs::FRMCONSULTAPRODUCTOS);
    // Read after openForm, because the search stores its answer in this item just before it
    // closes. The code is put in the box here without a call to the look-up.
    ctl(txtCodigo).setText(productoTraido_.view());
    ctl(txtCodigo).setFocus();
}

void FrmConsultaPrecios::btnAceptar_Click() {
    MUESTRAPRODUCTO();
    ctl(txtCodigo).setFocus();
}

void FrmConsultaPrecios::btnSalir_Click() { closeForm(); }

void FrmConsultaPrecios::MUESTRAPRODUCTO() {
    const std::string code = codeText(ctl(txtCodigo));
    const auto product = common::findByKey<Productos>(context().service<platform::data::DataContext>(), code);
    // A product that is simply not there is an ordinary answer and is not logged; another failure
    // leaves its outcome code in the log, since the operator sees the same message for both.
    if (!product && !product.notFound())
        platform::log::warning("consulta de precios sin PRODUCTOS: " + std::string(product.outcome.code()));
    // The order of the tests matters: the status is read once a record is known to exist. A status
    // digit of 1 is answered like a missing product.
    if (!product || pv::digitOf(product->text(Productos::status).front()) == 1) {
        showMessage(platform::text::cp("Producto no existe o está desactivado!"), common::kMessageTitle,
                    platform::forms::kStyleExclamation);
        ctl(txtCodigo).setText("");
        clearShown();
        return;
    }
    const ShownPrices shown = shownPrices(records::ConstRecordRef<Productos>(product->bytes()),
                                          records::ConstRecordRef<records::Empresas>(regEmpPar_.view()));
    ctl(txtPrecioBase).setNumber(shownValue(shown.base));
    ctl(txtTotal).setNumber(shownValue(shown.withTax));
    // The currency price is optional. Without one the box is emptied, or it would keep the figure
    // of the product shown before.
    if (shown.currency) ctl(txtDivisa).setNumber(shownValue(*shown.currency));
    else ctl(txtDivisa).setText("");
    ctl(txtNombre).setText(product->text(Productos::productName));
}

// Empties the four result boxes so that a refused code does not stand beside the previous
// product's prices. The code box is left to the caller.
void FrmConsultaPrecios::clearShown() {
    for (auto* name : {&txtNombre, &txtPrecioBase, &txtTotal, &txtDivisa}) ctl(*name).setText("");
}

// Ties each form event to its handler; a new handler needs its own row here. MUESTRAPRODUCTO is
// absent because two of the handlers call it directly.
const platform::forms::EventTable<FrmConsultaPrecios> FrmConsultaPrecios::events = {
    {on::frmConsultaPrecios_Opened, &FrmConsultaPrecios::frmConsultaPrecios_Opened},
    {on::txtCodigo_EntryCompleted, &FrmConsultaPrecios::txtCodigo_EntryCompleted},
    {on::txtCodigo_KeyPress, &FrmConsultaPrecios::txtCodigo_KeyPress},
    {on::BtnComentario_Click, &FrmConsultaPrecios::BtnComentario_Click},
    {on::btnAceptar_Click, &FrmConsultaPrecios::btnAceptar_Click},
    {on::btnCorregir_Click, &FrmConsultaPrecios::btnCorregir_Click},
    {on::btnBorrarTodo_Click, &FrmConsultaPrecios::btnBorrarTodo_Click},
    {on::btnConsultar_Click, &FrmConsultaPrecios::btnConsultar_Click},
    {on::btnSalir_Click, &FrmConsultaPrecios::btnSalir_Click},
};

}  // namespace forms::orderdialogs

OSTREL_FORM_PROGRAM(forms::orderdialogs::FrmConsultaPrecios);

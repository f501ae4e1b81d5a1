/*
 * Builds a product comment from on-screen keys or direct typing and leaves it in one shared item.
 * The item is emptied on opening and filled only on acceptance, so leaving by the exit button or
 * Esc hands back an empty comment. During editing the end of the text is found by trimming blanks,
 * which is why the space key enters an underscore; acceptance turns underscores into spaces.
 */
#include "forms/orderdialogs/frmComentario.h"

#include <algorithm>
#include <string>

#include "forms/common/message_title.h"
#include "platform/forms/keys.h"
#include "platform/forms/message.h"
#include "platform/forms/program_list.h"
#include "platform/items/registry.h"
#include "platform/text/fit.h"
#include "records/items/product_entry.h"

namespace forms::orderdialogs {

namespace {

namespace items = records::items;
constexpr std::size_t kWidth = 50;
constexpr std::string_view kSpaceKey = "ESPACIO";

// The comment with `c` after its last non-blank character (kept when full).
std::string typed(std::string_view box, char c) {
    // Fitting to the full width makes the position after the last character exist: "ABC" trims to
    // 3, so the new character replaces the blank at index 3.
    std::string text = platform::text::fit(box, kWidth);
    const std::size_t end = platform::text::trimRight(text).size();
    if (end < kWidth) text[end] = c;
    return text;
}

}  // namespace

void FrmComentario::bindSharedItems(platform::forms::Context& context) {
    productoComentario_ = context.service<platform::items::Registry>().bind(items::kProductoComentario);
}

void FrmComentario::frmComentario_Opened() {
    ctl(txtComentario).setText("");
    // Clears what an earlier product may have left, since the ways out other than accepting write
    // nothing.
    productoComentario_.set("");
    ctl(txtComentario).setFocus();
}

void FrmComentario::BtnComentario_Click(platform::forms::EventArgs& e) {
    const std::string caption = ctl(BtnComentario, e.index).caption();
    // A real space would be trimmed away and overwritten by the next key: "CON", space, "S" has to
    // pass through "CON_" to become "CON_S". A key without a caption gives a blank, which leaves
    // the text as it looks.
    const char c = caption == kSpaceKey ? '_' : (caption.empty() ? ' ' : caption.front());
    ctl(txtComentario).setText(typed(ctl(txtComentario).text(), c));
    ctl(txtComentario).setFocus();
}

void FrmComentario::btnCorregir_Click() {
    std::string text = platform::text::fit(ctl(txtComentario).text(), kWidth);
    const std::size_t end = platform::text::trimRight(text).size();
    // The last character is blanked, not erased, so the text keeps its width. With nothing typed
    // the step is skipped, as end is unsigned and end - 1 would wrap round.
    if (end > 0) text[end - 1] = ' ';
    ctl(txtComentario).setText(text);
    ctl(txtComentario).setFocus();
}

void FrmComentario::btnBorrarTodo_Click() {
    ctl(txtComentario).setText("");
    ctl(txtComentario).setFocus();
}

void FrmComentario::txtComentario_KeyPress(platform::forms::EventArgs& e) {
    if (e.key == platform::forms::kKeyEnter) ctl(btnAceptar).setFocus();
    // Closes without storing, the same result as the exit button.
    if (e.key == platform::forms::kKeyEsc) closeForm();
}

void FrmComentario::btnAceptar_Click() {
    std::string text = platform::text::fit(ctl(txtComentario).text(), kWidth);
    // A blank comment keeps the form open with the focus back in the box, so acceptance never
    // stores one made of blanks alone.
    if (platform::text::trimRight(text).empty()) {
        showMessage("Comentario no puede ser vacio!", common::kMessageTitle, platform::forms::kStyleStop);
        ctl(txtComentario).setFocus();
        return;
    }
    // Underscores typed directly into the box become spaces too, not just those from the space
    // key.
    std::replace(text.begin(), text.end(), '_', ' ');
    productoComentario_.set(text);
    closeForm();
}

void FrmComentario::btnSalir_Click() { closeForm(); }

const platform::forms::EventTable<FrmComentario> FrmComentario::events = {
    {on::frmComentario_Opened, &FrmComentario::frmComentario_Opened},
    {on::BtnComentario_Click, &FrmComentario::BtnComentario_Click},
    {on::btnCorregir_Click, &FrmComentario::btnCorregir_Click},
    {on::btnBorrarTodo_Click, &FrmComentario::btnBorrarTodo_Click},
    {on::txtComentario_KeyPress, &FrmComentario::txtComentario_KeyPress},
    {on::btnAceptar_Click, &FrmComentario::btnAceptar_Click},
    {on::btnSalir_Click, &FrmComentario::btnSalir_Click},
};

}  // namespace forms::orderdialogs

OSTREL_FORM_PROGRAM(forms::orderdialogs::FrmComentario);

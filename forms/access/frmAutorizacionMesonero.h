// frmAutorizacionMesonero: the waiter's own password before an order is taken
// in his name. The asking form has put the waiter in MESONERO-LECTURA and "NO"
// in AUTORIZACIONMESONERO. The waiter is read once, when the form opens: a
// found, active waiter without a password is accepted at once; otherwise the
// password is typed on the keypad and compared, when accepted, with the record
// read at opening. The form writes only "SI", and closes after one attempt.
#pragma once

#include <string>

#include "formdefs/bind/frmAutorizacionMesonero.h"
#include "forms/access/keypad_box.h"
#include "platform/forms/program.h"
#include "platform/items/item.h"

namespace forms::access {

class FrmAutorizacionMesonero
    : public KeypadProcedures<FrmAutorizacionMesonero,
                              platform::forms::FormProgram<formdefs::bind::frmAutorizacionMesonero>> {
public:
    static const platform::forms::EventTable<FrmAutorizacionMesonero> events;
    platform::forms::SharedWrites sharedWrites() const override { return platform::forms::SharedWrites::None; }

    void frmAutorizacionMesonero_Opened();

    // Compares the typed password, answers and closes the form.
    void AUTORIZACION();

protected:
    void bindSharedItems(platform::forms::Context& context) override;

private:
    platform::items::Item mesoneroLectura_;
    platform::items::Item autorizacionMesonero_;
    // Set when the form opens: the waiter is on file and active, and his password.
    bool found_ = false;
    std::string password_;
};

}  // namespace forms::access

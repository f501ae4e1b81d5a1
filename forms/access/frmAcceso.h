// frmAcceso, the start form (program FRMACCESO): loads the start-up context
// when it opens, takes the access code on its keypad, logs the user in on the
// station's cash desk and hands over to the working screen. It stays open
// underneath the whole run; when the working screen returns it closes, which
// ends the run, and its Closed event writes the logout record.
#pragma once

#include <string>

#include "formdefs/bind/frmAcceso.h"
#include "forms/access/keypad_box.h"
#include "platform/operation/operation.h"
#include "forms/common/message_title.h"
#include "platform/data/data_context.h"
#include "platform/forms/program.h"
#include "platform/items/item.h"
#include "platform/paths/paths.h"
#include "platform/values/clock.h"

namespace forms::access {

class FrmAcceso : public KeypadProcedures<FrmAcceso, platform::forms::FormProgram<formdefs::bind::frmAcceso>> {
public:
    static const platform::forms::EventTable<FrmAcceso> events;
    platform::forms::SharedWrites sharedWrites() const override { return platform::forms::SharedWrites::None; }

    // A run stopped without the start form closing still gets its "SALIDA".
    ~FrmAcceso() override;

    void frmAcceso_Opened();
    void frmAcceso_Closed();

    // The login and the fixed-table hand-off.
    void AUTORIZACION();
    void SELECCIONARMESA();
    // CAMPO's folder measured into TAMANO-CAMPO.
    void TAMANOCAMPO();

protected:
    void bindSharedItems(platform::forms::Context& context) override;
    // Whatever form a failure left (the working screen, the fixed table's
    // forms), the login goes on to its exit: the start form closes.
    void afterFailedForm() override { closeForm(); }

private:
    bool perStation() const;
    void showDistributor(int number);
    void refuse(const platform::operation::Words& words, bool clearCode);
    void route();
    void writeExitRecord(bool showFailure);
    void notice(const platform::operation::Words& words, std::string_view title = common::kMessageTitle);

    // Station services, kept from the first call: they outlive the run.
    const platform::data::DataContext* data_ = nullptr;
    const platform::data::StationPaths* paths_ = nullptr;
    platform::values::Clock* clock_ = nullptr;

    // Start-up context.
    platform::items::Item fechaSistema_, regEmpPar_, regUsrPar_, reg07Par_, regIvaPar_;
    platform::items::Item campo_, tamanoCampo_, configuracionLocal_, distribuidor_;
    // Authorization handshake.
    platform::items::Item existeUsuario_, usuarioQueAutoriza_;
    // Table context of the fixed-table hand-off.
    platform::items::Item mesaLectura_, reg08Par_, mesoneroLectura_, documentoACancelar_, origenCancelacion_;

    // The name of the user last read by a typed code, for the "SALIDA" record.
    std::string lastUserName_;
    bool exitPending_ = false;  // the start form opened whole and no "SALIDA" was written yet
};

}  // namespace forms::access

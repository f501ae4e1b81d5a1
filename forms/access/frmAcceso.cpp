/*
 * Runs the login form: it prepares the shared items as it opens, checks the typed code, records
 * the entry, and sends the user to the form that suits the user and the desk. The steps pass their
 * results through shared items bound at the start, so the user and desk records must be in place
 * before the routing reads them. The company record decides whether the station's own settings
 * apply. One flag, raised at the end of opening and lowered by the first attempt at an exit
 * record, keeps that record from being written twice.
 */
#include "forms/access/frmAcceso.h"

#include <exception>

#include "forms/access/keypad_box.h"
#include "forms/access/login_log.h"
#include "forms/access/login_rules.h"
#include "forms/access/startup_loading.h"
#include "forms/access/station_config.h"
#include "forms/common/campo_picture.h"
#include "forms/common/missing_file.h"
#include "forms/common/record_access.h"
#include "forms/common/shown_words.h"
#include "forms/common/tables/table_selection.h"
#include "platform/forms/form.h"
#include "platform/forms/keys.h"
#include "platform/forms/message.h"
#include "platform/forms/program_list.h"
#include "platform/items/registry.h"
#include "platform/log/log.h"
#include "platform/text/cp1252.h"
#include "platform/values/date.h"
#include "platform/values/text_length.h"
#include "records/cajas.h"
#include "records/empresas.h"
#include "records/items/authorization.h"
#include "records/items/startup.h"
#include "records/items/table_context.h"
#include "records/mesas.h"
#include "records/record.h"
#include "records/usuarios.h"

namespace forms::access {

using platform::forms::kStyleExclamation;

namespace {

using platform::forms::Ev;
using records::Cajas;
using records::ConstRecordRef;
using records::Empresas;
using records::Mesas;
using records::RecordRef;
using records::Usuarios;
using records::items::ConfiguracionLocal;
using records::items::Distribuidor;

constexpr std::string_view kLoginLogTitle = "QV - frmacceso";
constexpr std::string_view kPaymentFromFloor = "ESCOGER MESA";
// Put in the user's desk field when the login ends without a usable desk.
constexpr std::string_view kDeskNone = "00";

}  // namespace

// Covers a form destroyed without its Closed event having run. The pointers are still null if the
// items were never bound. An exception leaving a destructor would end the program, so it is logged
// instead, and no message box is shown.
FrmAcceso::~FrmAcceso() {
    if (!exitPending_ || data_ == nullptr || clock_ == nullptr) return;
    try {
        writeExitRecord(false);
    } catch (const std::exception& e) {
        platform::log::error(std::string("LOGIN: no se escribió la salida: ") + e.what());
    }
}

void FrmAcceso::bindSharedItems(platform::forms::Context& context) {
    data_ = &context.service<platform::data::DataContext>();
    paths_ = &context.service<platform::data::StationPaths>();
    clock_ = &context.service<platform::values::Clock>();

    namespace it = records::items;
    auto& items = context.service<platform::items::Registry>();
    fechaSistema_ = items.bind(it::kFechaSistema);
    regEmpPar_ = items.bind(it::kRegEmpPar);
    regUsrPar_ = items.bind(it::kRegUsrPar);
    reg07Par_ = items.bind(it::kReg07Par);
    regIvaPar_ = items.bind(it::kRegIvaPar);
    campo_ = items.bind(it::kCampo);
    tamanoCampo_ = items.bind(it::kTamanoCampo);
    configuracionLocal_ = items.bind(it::kConfiguracionLocal);
    distribuidor_ = items.bind(it::kDistribuidor);
    existeUsuario_ = items.bind(it::kExisteUsuario);
    usuarioQueAutoriza_ = items.bind(it::kUsuarioQueAutoriza);
    mesaLectura_ = items.bind(it::kMesaLectura);
    reg08Par_ = items.bind(it::kReg08Par);
    mesoneroLectura_ = items.bind(it::kMesoneroLectura);
    documentoACancelar_ = items.bind(it::kDocumentoACancelar);
    origenCancelacion_ = items.bind(it::kOrigenCancelacion);
}

// --- Opening -----------------------------------------------------------------

void FrmAcceso::frmAcceso_Opened() {
    // The working date is refreshed before anything else because the tax period below, and later
    // the login records, are taken from it.
    platform::values::refreshWorkingDate(*clock_, fechaSistema_.bytes());

    // Without a company record the logo and distributor texts are left as they were, and the
    // opening goes on.
    if (loadCompany(*data_, regEmpPar_)) {
        campo_.set(ConstRecordRef<Empresas>(regEmpPar_.view()).text(Empresas::pictureFolder));
        // The length must be stored after campo_ is filled and before the picture path is built,
        // since the path is made from both items.
        TAMANOCAMPO();
        ctl(CmImage1).setPictureFile(common::pictureInCampo(campo_, tamanoCampo_, kLogoPicture));
        showDistributor(chooseDistributor(regEmpPar_, distribuidor_));
    }

    loadTaxPeriod(*data_, fechaSistema_.view(), regIvaPar_);

    // Defaults go in first, so the options have values even when the company does not use
    // per-station settings and the station's file is not read.
    setStationOptionDefaults(configuracionLocal_.bytes());
    if (perStation()) readStationConfiguration(*paths_, configuracionLocal_.bytes());

    ctl(txtClave).setFocus();
    // A station stopped as it opened (a file it could not read) never ran:
    // it leaves no "SALIDA" behind.
    exitPending_ = true;
}

void FrmAcceso::TAMANOCAMPO() {
    // Keeps where the folder text ends in campo_, so that a file name can be joined on at that
    // point.
    platform::values::storeLength(tamanoCampo_.bytes(), common::pictureFolderEnd(campo_.view()));
}

void FrmAcceso::showDistributor(int number) {
    ctl(cmWebDistribuidor).setCaption(distributorText(distribuidor_, Distribuidor::webColumn, number));
    ctl(cmEmailDistribuidor).setCaption(distributorText(distribuidor_, Distribuidor::emailColumn, number));
    ctl(cmTelefonoDistribuidor).setCaption(distributorText(distribuidor_, Distribuidor::telephoneColumn, number));
}

bool FrmAcceso::perStation() const {
    // Read afresh from the shared company record at each call, so the answer means something only
    // once that record is loaded.
    return ConstRecordRef<Empresas>(regEmpPar_.view()).digit(Empresas::perStation) == 1;
}

// --- Login ---------------------------------------------------------------------

void FrmAcceso::AUTORIZACION() {
    const std::string code = ctl(txtClave).text();
    const UserLookup lookup = lookUpUser(*data_, code);

    existeUsuario_.set(lookup.exists ? records::items::kUserFound : records::items::kUserNotFound);
    // Taken before the check below, so a user who is found but then refused still becomes the name
    // the exit record carries.
    if (lookup.own) lastUserName_ = std::string(lookup.own->text(Usuarios::userName));

    const ConstRecordRef<ConfiguracionLocal> options(configuracionLocal_.view());
    // Both refusals clear the code and leave the form open. Nothing has been written to the login
    // file or to the shared user record by then.
    switch (checkUser(lookup, perStation(), options.text(ConfiguracionLocal::stationUser))) {
        case UserCheck::NotOnThisStation: refuse("Usuario no puede entrar en esta caja!", true); return;
        case UserCheck::UnknownOrInactive: refuse("Usuario no existe o está desactivado!", true); return;
        case UserCheck::Accepted: break;
    }

    const UserRecord user = loggedInUser(lookup);
    regUsrPar_.set(user.bytes());
    usuarioQueAutoriza_.set(user.text(Usuarios::userName));

    // This refers to the shared item's own bytes, not a copy: the desk changes made through it
    // below are what other readers of regUsrPar_ see.
    RecordRef<Usuarios> loggedIn(regUsrPar_.bytes());
    // On a per-station installation the station's desk replaces the user's own. It must be set
    // before the lookup, which uses this field as its key.
    if (perStation()) loggedIn.setCode(Usuarios::defaultDesk, options.code(ConfiguracionLocal::stationDesk));

    // A desk file that cannot be read ends the login at its read.
    const auto desk = common::findByKey<Cajas>(*data_, loggedIn.code(Usuarios::defaultDesk));

    // A login record that could not be written is told, once. Refused by
    // the file or the disk (a failure of the files), the login ends there:
    // nothing is opened, drawn or written after it, and the code stays in
    // its box for the next try. Refused for the record alone, or by the
    // stopped station (which goes on reading), it goes on.
    if (const LoginWrite logged =
            writeLoginRecord(*data_, *clock_, fechaSistema_.view(), LoginKind::Entry, loggedIn.text(Usuarios::userName));
        !logged.problem.empty()) {
        notice(logged.problem, kLoginLogTitle);
        if (logged.filesFailed) {
            ctl(txtClave).setFocus();
            return;
        }
    }

    // A desk with status 1 is treated like a missing one. The entry record is already written at
    // this point, and the typed code stays in its box.
    if (!desk || desk->digit(Cajas::status) == 1) {
        loggedIn.setCode(Usuarios::defaultDesk, kDeskNone);
        refuse("Usuario no tiene caja por defecto!", false);
        return;
    }
    // The routing reads the desk from this item, so it is filled before any form is opened.
    reg07Par_.set(desk->bytes());

    if (loggedIn.digit(Usuarios::referenceValueDialog) == 1) openForm(programs::FRMVR);
    route();
    ctl(txtClave).setFocus();
    closeForm();
}

// The message comes first, then the box is cleared if asked, and the focus returns to it for
// another try.
void FrmAcceso::refuse(const platform::operation::Words& words, bool clearCode) {
    notice(words);
    auto& box = ctl(txtClave);
    if (clearCode) box.setText("");
    box.setFocus();
}

void FrmAcceso::route() {
    const ConstRecordRef<Usuarios> user(regUsrPar_.view());
    const ConstRecordRef<Cajas> desk(reg07Par_.view());
    // The price-check switch is tested first, so such a user never reaches a table, even at a desk
    // with a fixed one.
    if (user.digit(Usuarios::priceCheckOnly) == 1) {
        openForm(programs::FRMCONSULTAPRECIOS);
    } else if (desk.digit(Cajas::fixedTableSwitch) == 1) {
        // SELECCIONARMESA takes no argument: it finds its table through this item.
        mesaLectura_.set(desk.text(Cajas::fixedTable));
        SELECCIONARMESA();
    } else {
        openForm(programs::FRMESCOGERMESA);
    }
}

// --- Fixed table -----------------------------------------------------------------

void FrmAcceso::SELECCIONARMESA() {
    const auto table = common::findByKey<Mesas>(*data_, mesaLectura_.view());
    // A missing file is handled apart from a table that cannot be opened, which gets only a
    // message and a return.
    if (table.outcome.status == platform::data::Status::NotPresent) common::stopAtMissingFile(Mesas::file);
    if (!common::isOpenableTable(table)) {
        notice(common::kTableNotOpenable);
        return;
    }
    reg08Par_.set(table->bytes());

    // The order screen and the payment form hold the table by a locking read
    // of this record; without it the table would stay open to other stations.
    common::prepareTableLock(*data_, mesaLectura_.view());

    const ConstRecordRef<Usuarios> user(regUsrPar_.view());
    const auto settlement = common::settlementOf(*data_, mesaLectura_.view(), user);
    // Stored before either branch, so the item holds this table's result and not an earlier
    // table's, whichever way the method goes on.
    documentoACancelar_.set(settlement.document);
    // Being barred is tested before a pending settlement, so a barred user never gets to the
    // payment form.
    if (settlement.barred) {
        notice(common::kSettlingBarred);
        return;
    }
    if (settlement.pending) {
        // Set before the form opens, as the payment form's record of where it was called from. The
        // waiter is not set on this path.
        origenCancelacion_.set(kPaymentFromFloor);
        openForm(programs::FRMCANCELACION);
        return;
    }
    mesoneroLectura_.set(ConstRecordRef<Cajas>(reg07Par_.view()).code(Cajas::deskWaiter));
    // The desk's fixed table: the login goes on to its exit however the
    // table's forms ended.
    openForm(programs::FRMPEDIDOS);
}

// --- Closing -----------------------------------------------------------------------

void FrmAcceso::frmAcceso_Closed() {
    if (exitPending_) writeExitRecord(true);
}

void FrmAcceso::writeExitRecord(bool showFailure) {
    // Lowered before the write, so a write that throws or fails is not tried again by the
    // destructor.
    exitPending_ = false;
    const std::string problem =
        writeLoginRecord(*data_, *clock_, fechaSistema_.view(), LoginKind::Exit, lastUserName_).problem;
    if (problem.empty()) return;
    // On closing the user is shown the problem; from the destructor it only goes to the log.
    if (showFailure) notice(problem, kLoginLogTitle);
    else platform::log::error("LOGIN: no se pudo escribir el registro de salida");
}

void FrmAcceso::notice(const platform::operation::Words& words, std::string_view title) {
    common::showWords(form(), words, title, kStyleExclamation);
}

// Ties each event of the form to the method that handles it.
const platform::forms::EventTable<FrmAcceso> FrmAcceso::events = {
    {on::frmAcceso_Opened, &FrmAcceso::frmAcceso_Opened},       {on::frmAcceso_Closed, &FrmAcceso::frmAcceso_Closed},
    {on::txtClave_KeyPress, &FrmAcceso::txtClave_KeyPress},     {on::btnAceptar_Click, &FrmAcceso::btnAceptar_Click},
    {on::btnAcceso_Click, &FrmAcceso::btnAcceso_Click},         {on::btnBorrar_Click, &FrmAcceso::btnBorrar_Click},
    {on::btnBorrarTodo_Click, &FrmAcceso::btnBorrarTodo_Click}, {on::btnSalir_Click, &FrmAcceso::btnSalir_Click},
};

}  // namespace forms::access

OSTREL_FORM_PROGRAM(forms::access::FrmAcceso);

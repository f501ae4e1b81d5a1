// The look-up forms the report dialogs open by name that are not part of this
// system: the product and group look-ups of the kardex
// (FRMCONSULTAINVENTARIOS, FRMCONSULTAGRUPOINVENTARIOS), the closing look-up
// (FRMCONSULTACIERRES) and the group look-up of the sales by product
// (FRMCONSULTAGRUPOS). Each answers as a stand-in: it logs its name, the item
// its caller reads back, and "sustituto: no se hizo nada", writes nothing and
// closes; the caller then takes the item as it stands.
#include <initializer_list>
#include <string_view>

#include "forms/common/stand_in.h"
#include "platform/forms/program.h"
#include "platform/forms/program_list.h"
#include "records/items/product_entry.h"
#include "records/items/reports.h"

namespace forms::reports {
namespace {

using platform::forms::Ev;
using platform::forms::EventTable;
namespace items = records::items;

class OutsideLookup : public platform::forms::Program {
public:
    platform::forms::SharedWrites sharedWrites() const override { return platform::forms::SharedWrites::None; }

protected:
    void standIn(std::string_view name, std::initializer_list<platform::items::ItemDecl> answer) {
        common::logStandIn(context(), name, answer);
        closeForm();
    }
};

class FrmConsultaInventarios : public OutsideLookup {
public:
    static const EventTable<FrmConsultaInventarios> events;
    void opened() { standIn("FRMCONSULTAINVENTARIOS", {items::kProductoTraido}); }
};
const EventTable<FrmConsultaInventarios> FrmConsultaInventarios::events = {
    {"FRMCONSULTAINVENTARIOS", Ev::Opened, &FrmConsultaInventarios::opened}};

class FrmConsultaGrupoInventarios : public OutsideLookup {
public:
    static const EventTable<FrmConsultaGrupoInventarios> events;
    void opened() { standIn("FRMCONSULTAGRUPOINVENTARIOS", {items::kGrupoTraido}); }
};
const EventTable<FrmConsultaGrupoInventarios> FrmConsultaGrupoInventarios::events = {
    {"FRMCONSULTAGRUPOINVENTARIOS", Ev::Opened, &FrmConsultaGrupoInventarios::opened}};

class FrmConsultaCierres : public OutsideLookup {
public:
    static const EventTable<FrmConsultaCierres> events;
    void opened() { standIn("FRMCONSULTACIERRES", {}); }
};
const EventTable<FrmConsultaCierres> FrmConsultaCierres::events = {
    {"FRMCONSULTACIERRES", Ev::Opened, &FrmConsultaCierres::opened}};

class FrmConsultaGrupos : public OutsideLookup {
public:
    static const EventTable<FrmConsultaGrupos> events;
    void opened() { standIn("FRMCONSULTAGRUPOS", {items::kGrupoTraido}); }
};
const EventTable<FrmConsultaGrupos> FrmConsultaGrupos::events = {
    {"FRMCONSULTAGRUPOS", Ev::Opened, &FrmConsultaGrupos::opened}};

}  // namespace
}  // namespace forms::reports

OSTREL_PROGRAM(forms::reports::FrmConsultaInventarios, "FRMCONSULTAINVENTARIOS");
OSTREL_PROGRAM(forms::reports::FrmConsultaGrupoInventarios, "FRMCONSULTAGRUPOINVENTARIOS");
OSTREL_PROGRAM(forms::reports::FrmConsultaCierres, "FRMCONSULTACIERRES");
OSTREL_PROGRAM(forms::reports::FrmConsultaGrupos, "FRMCONSULTAGRUPOS");

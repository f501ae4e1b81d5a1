/*
 * Builds the station module for these tests from the fixture's system catalog and programs, then
 * registers two tiny programs under the names of the order screen and the split form. The
 * constructor makes sure both forms are in the catalog before it adds the programs. Each program's
 * event table ties its form's Opened event to a handler that closes it.
 */
#include "tests/forms/seats/seat_records.h"

namespace seatstest {
namespace {

using platform::forms::Ev;
using platform::forms::EventTable;

class OrderScreenStandIn : public platform::forms::Program {
public:
    platform::forms::SharedWrites sharedWrites() const override { return platform::forms::SharedWrites::None; }
    static const EventTable<OrderScreenStandIn> events;
    void opened() { closeForm(); }
};
const EventTable<OrderScreenStandIn> OrderScreenStandIn::events = {
    {"frmPedidos", Ev::Opened, &OrderScreenStandIn::opened},
};

class SplitFormStandIn : public platform::forms::Program {
public:
    platform::forms::SharedWrites sharedWrites() const override { return platform::forms::SharedWrites::None; }
    static const EventTable<SplitFormStandIn> events;
    void opened() { closeForm(); }
};
const EventTable<SplitFormStandIn> SplitFormStandIn::events = {
    {"frmDividirMesa", Ev::Opened, &SplitFormStandIn::opened},
};

}  // namespace

Module::Module()
    : catalog_(ostrel::testing::StationFixture::systemCatalog()),
      programs_(ostrel::testing::StationFixture::systemPrograms()) {
    if (!catalog_.find("frmPedidos")) catalog_.addStandIn("frmPedidos");
    if (!catalog_.find("frmDividirMesa")) catalog_.addStandIn("frmDividirMesa");
    programs_.add<OrderScreenStandIn>("FRMPEDIDOS");
    programs_.add<SplitFormStandIn>("FRMDIVIDIRMESA");
}

}  // namespace seatstest

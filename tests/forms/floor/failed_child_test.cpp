// What a failure that left a form the floor plan opened leaves the floor to
// do: whichever form it was (a table's order screen, the reopen form, the
// information lists, the options menu), the floor paints itself again from
// the files as they now stand, its box emptied, and takes the next click.
#include <gtest/gtest.h>

#include <string>

#include "forms/common/record_access.h"
#include "records/mesas.h"
#include "tests/forms/floor/floor_station.h"
#include "tests/support/armed_faults.h"

namespace {

using namespace floortest;

constexpr const char* kFailedRead = "Problemas al leer MESAS: error de entrada/salida al leer (falla provocada) (92)!";

class FailedChildTest : public FloorStation {
protected:
    FailedChildTest() {
        station.load("AMBIENTES", {area("A", "SALON")});
        station.load("MESAS", {table({.code = "0001", .name = "MESA 1"}), table({.code = "0002", .name = "MESA 2"})});
    }

    // The form `name` renames table 0002 on file while it is open (a form
    // that writes), then fails a read of MESAS as it closes.
    void failsAsItCloses(const std::string& name) {
        standIn(
            name, [this](platform::forms::Form&) { station.put("MESAS", table({.code = "0002", .name = "BARRA 2"})); },
            [this](platform::forms::Form&) {
                ostrel::testing::ArmedReadFault fault(1);
                forms::common::findByKey<records::Mesas>(station.data(), "0001");
            });
    }
};

TEST_F(FailedChildTest, TheFloorPaintsItselfAgainAfterAnyFormItOpenedFailed) {
    const struct {
        const char* form;
        const char* opens;  // the script lines that open it from the floor
    } cases[] = {
        {"frmPedidos", "type txtMesa 0001\nkey Enter\n"},
        {"frmReabrirMesa", "click btnReabrirMesa\n"},
        {"frmInformacion", "click btnInformacion\n"},
        {"frmOpcionesAdicionales", "click btnOpciones\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        station.put("MESAS", table({.code = "0002", .name = "MESA 2"}));
        failsAsItCloses(c.form);
        const auto run = floor(std::string("expect-caption mesa(2) MESA\\n2\n") + c.opens +
                               "expect-message " + kFailedRead +
                               "\nanswer ok\n"
                               "expect-form frmEscogerMesa\n"
                               "expect-caption mesa(2) BARRA\\n2\n"
                               "expect-text txtMesa \"\"\n"
                               "click Ambiente(1)\n"
                               "expect-caption mesa(2) BARRA\\n2\n");
        EXPECT_EQ(run.exitStatus, 0) << run.diagnostics << run.transcript;
        EXPECT_EQ(ostrel::testing::boxTexts(run).size(), 2u) << run.transcript;  // the failure, then leaving
        standIn(c.form);
    }
}

}  // namespace

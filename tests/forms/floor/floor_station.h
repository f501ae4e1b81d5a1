// The floor plan in the in-process station, started directly as the login
// leaves it: the start-up items preset, small data files loaded, and the
// forms it opens further (order screen, payment, waiter picker, price check,
// information, reopen, options, table look-up) replaced by stand-ins that
// close at once, so a script sees "open FRMPEDIDOS" and the shared items
// as the floor plan left them. The authorization dialogs and the seat picker
// are the real ones.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/station_main.h"
#include "platform/forms/catalog.h"
#include "platform/forms/program.h"
#include "platform/forms/runtime.h"
#include "platform/items/registry.h"
#include "records/items/startup.h"
#include "tests/forms/floor/floor_records.h"
#include "tests/support/station_fixture.h"

namespace floortest {

// A form that runs `action` (if any) on opening and closes itself; one
// given `closing` runs it as it closes (a failure there leaves the form by
// an action a failure stopped, as the order screen's kitchen send can), and
// writes what its actions write (it says so).
class StandIn : public platform::forms::Program {
public:
    platform::forms::SharedWrites sharedWrites() const override {
        return closing_ ? platform::forms::SharedWrites::Form : platform::forms::SharedWrites::None;
    }
    using Action = std::function<void(platform::forms::Form& self)>;
    explicit StandIn(Action action, Action closing = {}) : action_(std::move(action)), closing_(std::move(closing)) {}
    void opened() {
        if (action_) action_(form());
        closeForm();
    }
    void closing() {
        if (closing_) closing_(form());
    }

private:
    Action action_;
    Action closing_;
};

class FloorStation : public ::testing::Test {
protected:
    FloorStation()
        : station({.demo = false}),
          catalog(ostrel::testing::StationFixture::systemCatalog()),
          programs(ostrel::testing::StationFixture::systemPrograms()) {
        for (const char* name : {"frmPedidos", "frmCancelacion", "frmEscogerMesonero", "frmConsultaPrecios",
                                 "frmInformacion", "frmReabrirMesa", "frmOpcionesAdicionales", "frmConsultaMesas"})
            standIn(name);
        station.load("USUARIOS", {supervisor()});
        loggedIn(company(), user(), desk());
        station.item(records::items::kFechaSistema).set("20261214");
    }

    // Replaces the form `name` by a stand-in running `action` (and `closing`).
    void standIn(const std::string& name, StandIn::Action action = {}, StandIn::Action closing = {}) {
        if (!catalog.find(name)) catalog.addStandIn(name);
        const std::string formName = catalog.find(name)->name;
        auto table = std::make_unique<platform::forms::EventTable<StandIn>>(
            std::initializer_list<platform::forms::EventTable<StandIn>::Entry>{
                {formName, platform::forms::Ev::Opened, &StandIn::opened},
                {formName, platform::forms::Ev::Closing, &StandIn::closing}});
        programs.add(
            catalog.find(name)->program, [action, closing] { return std::make_unique<StandIn>(action, closing); },
            table.get());
        tables_.push_back(std::move(table));
    }

    void loggedIn(const std::string& companyRecord, const std::string& userRecord, const std::string& deskRecord) {
        station.item(records::items::kRegEmpPar).set(companyRecord);
        station.item(records::items::kRegUsrPar).set(userRecord);
        station.item(records::items::kReg07Par).set(deskRecord);
    }

    // Runs `script` on the floor plan; the floor plan is left with "SALIR" at
    // the end unless `leave` is false.
    ostrel::testing::StationRun floor(std::string script, bool leave = true) {
        if (leave) script += "click btnSalir\nexpect-message Desea Salir del Sistema?\nanswer yes\n";
        return station.run("clock 20261214 12000000\n" + script,
                           app::StationModule{catalog, programs, "frmEscogerMesa"});
    }

    std::string item(const platform::items::ItemDecl& decl) { return station.item(decl).text(); }

    // The station's items, as a stand-in sees them.
    static platform::items::Registry& itemsOf(platform::forms::Form& self) {
        return self.runtime().context().service<platform::items::Registry>();
    }
    // The floor plan under a stand-in.
    static platform::forms::Form& floorUnder(platform::forms::Form& self) {
        const auto open = self.runtime().openForms();
        return *open.at(open.size() - 2);
    }

    ostrel::testing::StationFixture station;
    platform::forms::Catalog catalog;
    platform::forms::ProgramRegistry programs;

private:
    std::vector<std::unique_ptr<platform::forms::EventTable<StandIn>>> tables_;
};

}  // namespace floortest

// The demo station made ready for the kitchen forms: logged in at desk 01,
// a test table "K1" (waiter 001) with its order header, its lines put by the
// test, the desk's kitchen templates of the test, and the forms opened by name
// with their items set, every message box answered OK.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/data/fault_seams.h"
#include "platform/text/cp1252.h"
#include "records/cajas.h"
#include "records/consecutivos.h"
#include "records/empresas.h"
#include "records/impresoras.h"
#include "records/items/authorization.h"
#include "records/items/order_entry.h"
#include "records/items/printing.h"
#include "records/items/startup.h"
#include "records/items/table_context.h"
#include "records/mesas.h"
#include "records/pedidos_r.h"
#include "records/pedidos_t.h"
#include "records/record.h"
#include "tests/support/armed_faults.h"
#include "tests/support/kill_points.h"
#include "tests/support/read_faults.h"
#include "tests/support/station_fixture.h"

namespace kitchentest {

namespace fs = std::filesystem;
namespace items = records::items;
using ostrel::testing::StationFixture;
using ostrel::testing::StationRun;
using platform::values::Decimal;
using records::PedidosR;

inline std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline Decimal dec(const char* text) { return *platform::values::parseDecimal(text); }

// One order line of table K1: slots as "printer:sent" codes, e.g. {"003", "005"}.
struct Line {
    std::string time;  // entry time HHMMSScc, the line's place in the order
    std::string number;
    std::string product, text;
    const char* quantity = "1.000";
    std::vector<std::string> printers;  // slot 1.. printer codes
    int kitchen = 1, group = 0;
    std::string sent = "0000";  // slots 1-4
    const char* price = "10.00";
};

inline std::string orderLine(const Line& l, std::string_view table = "K1") {
    records::Record<PedidosR> r;
    r.setText(PedidosR::tableCode, table);
    r.setText(PedidosR::entryTime, l.time);
    r.setText(PedidosR::lineTableCode, table);
    r.setCode(PedidosR::lineNumber, l.number);
    r.setText(PedidosR::productCode, l.product);
    r.setText(PedidosR::productText, l.text);
    r.move(PedidosR::quantity, dec(l.quantity));
    r.move(PedidosR::unitPrice, dec(l.price));
    r.move(PedidosR::lineAmount, platform::values::truncate(dec(l.price) * dec(l.quantity), 2));
    r.move(PedidosR::taxRate, dec("16.00"));
    r.move(PedidosR::listPrice, platform::values::truncate(dec(l.price) * dec("1.16"), 2));
    r.setDigit(PedidosR::kitchenOrderFlag, l.kitchen);
    r.setDigit(PedidosR::groupFlag, l.group);
    const records::CodeField<PedidosR> printers[] = {PedidosR::printer1, PedidosR::printer2, PedidosR::printer3,
                                                     PedidosR::printer4};
    const records::DigitField<PedidosR> flags[] = {PedidosR::sentFlag1, PedidosR::sentFlag2, PedidosR::sentFlag3,
                                                   PedidosR::sentFlag4};
    for (std::size_t s = 0; s < 4; ++s) {
        r.setCode(printers[s], s < l.printers.size() ? l.printers[s] : "000");
        r.setDigit(flags[s], l.sent[s] - '0');
    }
    r.setText(PedidosR::comboLinkTime, "00000000");
    return std::string(r.bytes());
}

inline std::string templateText(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += platform::text::cp(line) + "\r\n";
    return text;
}

struct KitchenStation {
    KitchenStation() {
        station.item(items::kRegEmpPar).set(*station.find("EMPRESAS", "1"));
        station.item(items::kRegUsrPar).set(*station.find("USUARIOS", "1111"));
        station.item(items::kReg07Par).set(*station.find("CAJAS", "01"));
        station.item(items::kFechaSistema).set("20261214");
        station.item(items::kMesaLectura).set("K1");
        station.item(items::kCajaLectura).set("01");
        station.item(items::kTipoFactura).set("2");
        station.item(items::kReferencia07).set("0100000009");

        records::Record<records::Mesas> table;
        table.setText(records::Mesas::tableCode, "K1");
        table.setText(records::Mesas::tableName, "TERRAZA K1");
        table.setDigit(records::Mesas::kitchenTicketSwitch, 1);
        table.setCode(records::Mesas::firstKitchenPrinter, "000");
        station.put("MESAS", table.bytes());
        station.item(items::kReg08Par).set(table.bytes());

        records::Record<records::PedidosT> header;
        header.setText(records::PedidosT::tableCode, "K1");
        header.setCode(records::PedidosT::waiterCode, "001");
        header.move(records::PedidosT::subtotal, dec("100.00"));
        header.move(records::PedidosT::service, dec("10.00"));
        header.move(records::PedidosT::tax, dec("16.00"));
        header.move(records::PedidosT::total, dec("126.00"));
        header.move(records::PedidosT::exemptBase, dec("0.00"));
        station.put("PEDIDOS-T", header.bytes());

        setTemplates({"|001COMANDA @048A02 @080A15", "MESA: @005A04 @006A12 MESONERO: @008A12", "----"},
                     {"@101A03 @104N06 @103A30", "    @108N14"}, {"HORA @035A08"});
        deskSizes(3, 2, 1, 1);
    }

    void setTemplates(const std::vector<std::string>& header, const std::vector<std::string>& item,
                      const std::vector<std::string>& footer, std::string_view desk = "01") {
        const fs::path data = station.workdir().path() / "DATA";
        std::ofstream(data / ("ENCABEZADCOM" + std::string(desk) + ".TXT"), std::ios::binary) << templateText(header);
        std::ofstream(data / ("RENGLONESCOM" + std::string(desk) + ".TXT"), std::ios::binary) << templateText(item);
        std::ofstream(data / ("PIEPAGINACOM" + std::string(desk) + ".TXT"), std::ios::binary) << templateText(footer);
    }

    // Desk 01's kitchen sizes and copies, in its record and (as the station's desk) in REG-07-PAR.
    void deskSizes(int header, int perItem, int footer, int copies) {
        records::Record<records::Cajas> desk(*station.find("CAJAS", "01"));
        desk.move(records::Cajas::kitchenTicketSize1, Decimal{header, 0});
        desk.move(records::Cajas::kitchenTicketSize2, Decimal{perItem, 0});
        desk.move(records::Cajas::kitchenTicketSize3, Decimal{footer, 0});
        desk.setDigit(records::Cajas::kitchenTicketDigit, copies);
        putDesk(desk);
    }
    void putDesk(const records::Record<records::Cajas>& desk) {
        station.put("CAJAS", desk.bytes());
        station.item(items::kReg07Par).set(desk.bytes());
    }
    records::Record<records::Cajas> desk() { return records::Record<records::Cajas>(*station.find("CAJAS", "01")); }

    template <class L>
    void edit(std::string_view key, const std::function<void(records::Record<L>&)>& change) {
        records::Record<L> r(*station.find(L::file, key));
        change(r);
        station.put(L::file, r.bytes());
        if constexpr (std::is_same_v<L, records::Empresas>) station.item(items::kRegEmpPar).set(r.bytes());
    }

    void lines(const std::vector<Line>& all) {
        for (const auto& l : all) station.put("PEDIDOS-R", orderLine(l));
    }

    // The slot flags of the line entered at `time`, "1" or "0" per slot.
    std::string sent(std::string_view time) {
        const auto r = station.find("PEDIDOS-R", "K1                  " + std::string(time));
        if (!r) return "none";
        const records::ConstRecordRef<PedidosR> line(*r);
        return std::to_string(line.digit(PedidosR::sentFlag1)) + std::to_string(line.digit(PedidosR::sentFlag2)) +
               std::to_string(line.digit(PedidosR::sentFlag3)) + std::to_string(line.digit(PedidosR::sentFlag4));
    }

    std::string counter(int n) {
        const records::ConstRecordRef<records::Consecutivos> r(*station.find("CONSECUTIVOS", "01"));
        return std::string(r.bytesOf(n == 0 ? records::Consecutivos::monitorCounter
                                           : records::Consecutivos::kitchenCounter(n)));
    }

    // Opens `form` as the start form at 12:00, answering `messages` boxes.
    StationRun open(std::string_view form, int messages = 0) {
        std::string script = "clock 20261214 12000000\n";
        for (int i = 0; i < messages; ++i) script += "answer ok\n";
        station.commands().clear();
        return station.run(script, form);
    }

    fs::path path(std::string_view relative) const { return station.workdir().path() / relative; }
    std::string output(std::string_view relative) const { return readFile(path(relative)); }
    static std::string golden(std::string_view name) { return readFile(fs::path(GOLDEN_DIR) / name); }
    std::vector<std::string> commands() { return station.commands().lines(); }
    std::vector<fs::path> tickets() const {
        std::vector<fs::path> all;
        if (fs::exists(path("COMANDAS")))
            for (const auto& f : fs::directory_iterator(path("COMANDAS"))) all.push_back(f.path().filename());
        std::sort(all.begin(), all.end());
        return all;
    }

    // A kitchen form opened with one of its reads failing, at every read, as
    // tests/support/read_faults.h runs an operation over a data folder: here
    // on this one station, whose `touched` files are put back as they were
    // before each run. After each run `files` are exactly as before or as the
    // whole run leaves them, a message box told of a read whenever they are
    // as before, and `next` runs on what the run left (`whole`: it took).
    struct FormFaults {
        std::string_view form;
        std::vector<std::string_view> touched;
        std::vector<std::string_view> files;
        std::function<void(bool whole)> next;
    };
    void failEveryRead(const FormFaults& test) {
        using Files = std::map<std::string_view, std::vector<std::string>>;
        const auto now = [&](const std::vector<std::string_view>& names) {
            Files files;
            for (auto name : names) files[name] = ostrel::testing::allRecords(station.data(), name);
            return files;
        };
        const Files before = now(test.touched), was = now(test.files);
        const auto start = platform::data::readsSoFar();
        open(test.form, 3);
        const int reads = static_cast<int>(platform::data::readsSoFar() - start);
        const Files whole = now(test.files);
        ASSERT_NE(whole, was) << "the form changed nothing";
        for (int n : ostrel::testing::readPoints(reads)) {
            SCOPED_TRACE("read " + std::to_string(n) + " of " + std::to_string(reads) + " failed");
            for (const auto& [name, records] : before) station.load(name, records);
            ostrel::testing::ArmedReadFault readFault(static_cast<std::uint64_t>(n));
            const StationRun run = open(test.form, 3);
            readFault.disarm();
            const Files after = now(test.files);
            EXPECT_TRUE(after == was || after == whole) << "neither as before nor as a whole run leaves them";
            if (after != whole) {
                EXPECT_TRUE(run.transcript.find("text=\"Problemas al leer") != std::string::npos ||
                            run.transcript.find("problemas con") != std::string::npos)
                    << "nothing was done and no read was told\n" << run.transcript;
            }
            if (::testing::Test::HasFailure()) return;
            test.next(after == whole);
        }
    }

    StationFixture station;
    std::shared_ptr<void> keep;  // what a test holds while the forms run (another station's lock)
};

inline std::string message(std::string_view text, int style = 48, std::string_view title = "QV") {
    return "message style=" + std::to_string(style) + " title=\"" + std::string(title) + "\" text=\"" +
           std::string(text) + "\"";
}

}  // namespace kitchentest

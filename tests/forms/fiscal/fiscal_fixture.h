// The demo station at the fiscal desk 03 with the fiscal printer stand-in in
// process, a fixture invoice of desk 03, and the steps of a fiscal test.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/print_caller.h"
#include "tests/support/station_fixture.h"

namespace ostrel::testing {

struct FiscalStation {
    explicit FiscalStation(std::string fiscalStation = {});

    // Desk 02's demo document 0200000001 copied as `id` of desk 03 (header
    // and lines, each line with a comment), paid in cash (fiscal code 01)
    // and by debit card (05).
    void addInvoice(std::string_view id = "0300000001");

    // Prints `reference` as fiscal kind `kind` through the test caller on
    // `driver` (frmImprimirBixolon when blank), answering `messages` message
    // boxes with OK.
    StationRun print(std::string_view reference, std::string_view kind = "1", int messages = 0);

    // This station's own fiscal printer ("C:\IntTFHKA\"), made when asked.
    std::filesystem::path ownPrinter();
    std::filesystem::path printerOf(std::string_view station) const;
    std::string file(const std::filesystem::path& path) const;
    std::string document(std::string_view name) const;  // DOCUMENTOS\name
    // A printer's journal, this station's name written "ESTACION".
    std::string journal(std::string_view printerStation) const;
    static std::string golden(std::string_view name);

    // Bytes of one record of a data file changed in place.
    void edit(std::string_view file, std::string_view key, int offset, std::string_view bytes);
    std::vector<std::string> commands() { return station.commands().lines(); }

    // A template file of DATA\ written with these lines.
    void writeTemplate(std::string_view name, const std::vector<std::string>& lines);

    std::string driver;
    StationFixture station;
    PrintCallerModule caller;
};

std::string messageLine(std::string_view title, std::string_view text);

}  // namespace ostrel::testing

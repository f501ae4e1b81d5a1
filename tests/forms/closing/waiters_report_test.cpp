// The waiters' product sub-report over real files: quantities per waiter of
// the single product only (not a longer code sharing its start), annulled
// documents and other desks left out, the heading alone when nobody sold
// it, and an empty file without active waiters.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "forms/closing/waiters_report.h"
#include "tests/forms/closing/desk_day.h"

namespace {

using namespace deskday;

const forms::common::ReportHeading kHeading{"001",     "RESTAURANT EL FARO, C.A.", "RIF", "J-12345678-9", "14/12/2026",
                                            "18:30:45"};

std::string report(ostrel::testing::StationFixture& station, const char* desk) {
    EXPECT_TRUE(forms::closing::writeWaitersReport(station.paths(), station.data(), kHeading, desk, "P1"));
    std::ifstream in(station.workdir().path() / "REPORTES" / "REPORTEPM.TXT", std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string line(std::string text) {
    text.resize(42, ' ');
    return text + "\r\n";
}

std::string heading(const char* desk) {
    const std::string rule(40, '-');
    return line("  001 RESTAURANT EL FARO, C.A.") + line("  RIF        J-12345678-9") + "\r\n" +
           line("  ** Ventas por Mesonero Caja: " + std::string(desk) + "  **") + "\r\n" +
           line("  Fecha: 14/12/2026  Hora: 18:30:45") + "\r\n" + line("  Caja Abierta") + "\r\n" + line("  " + rule) +
           line("  Nombre               Cant.") + line("  " + rule);
}

void waitersAndLines(ostrel::testing::StationFixture& station) {
    station.load(records::Mesoneros::file, {waiter("001", "ANA MARIA RODRIGUEZ"), waiter("002", "LUIS"),
                                            waiter("003", "PEDRO", 1), waiter("004", "NADIE")});
    // Documents 1 and 3 (annulled) of desk 01 and the desk-02 one are waiter
    // 001's, document 2 waiter 002's.
    station.load(records::FacturasR::file,
                 {deskday::line("0100000001", 1, "P1", "1.500"), deskday::line("0100000001", 2, "P12", "9.000"),
                  deskday::line("0100000001", 3, "P1", "0.500"), deskday::line("0100000002", 1, "P1", "0.500"),
                  deskday::line("0100000003", 1, "P1", "7.000"), deskday::line("0200000001", 1, "P1", "3.000")});
}

// Name at 3-16, quantity at 18-26.
std::string quantityLine(std::string name, const std::string& quantity) {
    name.resize(14, ' ');
    return line("  " + name + " " + std::string(9 - quantity.size(), ' ') + quantity);
}

TEST(WaitersReport, QuantitiesOfTheSingleProductPerWaiter) {
    ostrel::testing::StationFixture station({.demo = false});
    load(station);
    waitersAndLines(station);
    const std::string rule = line("  " + std::string(40, '-'));
    std::string end;
    for (int n = 0; n < 9; ++n) end += "\r\n";
    end += line("");
    // 1.500 + 0.500 of P1 (not the 9 of P12) for 001, 0.500 for 002; the
    // annulled document's 7 and the desk-02 document left out.
    EXPECT_EQ(report(station, "01"), heading("01") + quantityLine("ANA MARIA RODRIGUEZ", "2.000") +
                                         quantityLine("LUIS", ".500") + rule + quantityLine("Total.....:", "2.500") +
                                         end);
    // Desk "00": every desk's documents; the desk-02 one is waiter 001's.
    EXPECT_EQ(report(station, "00"), heading("00") + quantityLine("ANA MARIA RODRIGUEZ", "5.000") +
                                         quantityLine("LUIS", ".500") + rule + quantityLine("Total.....:", "5.500") +
                                         end);
}

TEST(WaitersReport, NobodySoldItOrNoActiveWaiter) {
    ostrel::testing::StationFixture station({.demo = false});
    load(station);
    waitersAndLines(station);
    station.load(records::FacturasR::file, {deskday::line("0100000001", 1, "P2", "1.000")});
    EXPECT_EQ(report(station, "01"), heading("01"));
    station.load(records::Mesoneros::file, {waiter("003", "PEDRO", 1)});
    EXPECT_EQ(report(station, "01"), "");
}

}  // namespace

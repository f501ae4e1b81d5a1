// A station on empty data files with a company, a working date of
// 16/03/2025 and a clock standing at 10:20:30, for the report builders run
// straight over hand-made records; the report file as lines to compare with
// lines computed by hand (an empty string is an empty line, any other is
// padded to the report's 42 characters).
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "platform/values/clock.h"
#include "records/empresas.h"
#include "records/items/startup.h"
#include "records/record.h"
#include "tests/support/station_fixture.h"

namespace ostrel::testing::reports {

// `text` padded to a report line; "" stays an empty line.
inline std::string pad(std::string_view text) {
    return text.empty() ? std::string() : std::string(text) + std::string(42 - text.size(), ' ');
}

// `shown` right-aligned in a field of `width`.
inline std::string right(std::string_view shown, std::size_t width) {
    return std::string(width - shown.size(), ' ') + std::string(shown);
}

// The lines a blank record written after an advance of n leaves.
inline std::vector<std::string> blankAfter(int advance) {
    std::vector<std::string> out(static_cast<std::size_t>(advance - 1), "");
    out.push_back(std::string(42, ' '));
    return out;
}

struct ReportFixture : ::testing::Test {
    StationFixture station{StationFixture::Options{.demo = false}};
    platform::values::FixedClock clock{"20250316", "10203040"};

    ReportFixture() {
        station.context().provide<platform::values::Clock>(&clock);
        records::Record<records::Empresas> company;
        company.setCode(records::Empresas::companyCode, "1");
        company.setText(records::Empresas::companyName, "RESTAURANTE PRUEBA");
        company.setText(records::Empresas::taxIdLabel, "RIF");
        company.setText(records::Empresas::taxId, "J-12345678-9");
        station.item(records::items::kRegEmpPar).set(company.bytes());
        station.item(records::items::kFechaSistema).set("20250316");
    }

    std::filesystem::path reportPath(std::string_view name) const {
        return station.workdir().path() / "REPORTES" / (std::string(name) + ".TXT");
    }
    // The report's lines (CR LF cut); nullopt when no file was left.
    std::optional<std::vector<std::string>> lines(std::string_view name) const {
        std::ifstream in(reportPath(name), std::ios::binary);
        if (!in) return std::nullopt;
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        std::vector<std::string> out;
        for (std::size_t at = 0; at < bytes.size();) {
            const auto end = bytes.find("\r\n", at);
            out.push_back(bytes.substr(at, end - at));
            at = end == std::string::npos ? bytes.size() : end + 2;
        }
        return out;
    }
    // The common heading: company, tax id, `title`, date and time, then each
    // of `scope` and the rule and `columns` of a report `rule` wide.
    static std::vector<std::string> heading(std::string_view title, std::vector<std::string> scope,
                                            std::vector<std::string> columns, std::size_t rule) {
        std::vector<std::string> out{pad("  001 RESTAURANTE PRUEBA"),
                                     pad("  RIF        J-12345678-9"),
                                     "",
                                     pad("  " + std::string(title)),
                                     "",
                                     pad("  Fecha: 16/03/2025  Hora: 10:20:30")};
        for (const auto& s : scope) out.insert(out.end(), {"", pad("  " + s)});
        out.insert(out.end(), {"", pad("  " + std::string(rule, '-'))});
        for (const auto& c : columns) out.push_back(pad("  " + c));
        out.push_back(pad("  " + std::string(rule, '-')));
        return out;
    }
};

inline void append(std::vector<std::string>& to, const std::vector<std::string>& more) {
    to.insert(to.end(), more.begin(), more.end());
}

}  // namespace ostrel::testing::reports

// Record builders for the start form's tests: company, user, cash desk,
// tax-rate period, table and document header, as the back office writes them,
// and the login log as a test reads it.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/data/indexed_file.h"
#include "records/cajas.h"
#include "records/empresas.h"
#include "records/facturas_t.h"
#include "records/login.h"
#include "records/mesas.h"
#include "records/record.h"
#include "records/tasasiva.h"
#include "records/usuarios.h"

namespace accesstest {

// Builds records as strings of raw bytes, ready to be written to the data files, and turns the
// login log back into readable lines. Each builder fills a typed record from a few arguments,
// gives the remaining details fixed test values and returns a copy of the bytes. Where a record
// takes a status, it goes straight into the first byte. put() stores characters at a field's
// offset as they are, for values that the typed setters are not used for.
template <class L>
void put(records::Record<L>& r, const records::FieldInfo& f, std::string_view raw) {
    auto bytes = r.mutableBytes();
    // Both lengths bound the loop. A longer value is cut at the end of the field and cannot run
    // into the next one; a shorter value leaves the field's remaining bytes as they were, with no
    // padding.
    for (std::size_t i = 0; i < raw.size() && i < static_cast<std::size_t>(f.length); ++i)
        bytes[static_cast<std::size_t>(f.offset) + i] = raw[i];
}

// The texts are views that own nothing, so what they point to must live until company() has
// returned.
struct CompanyData {
    std::string_view pictureFolder = "IMAGENES\\";
    std::string_view distributor = "02";
    char perStation = '0';
};

inline std::string company(const CompanyData& given) {
    records::Record<records::Empresas> r;
    // The code is fixed, so every company built here has the same one.
    r.setCode(records::Empresas::companyCode, "1");
    r.setText(records::Empresas::companyName, "RESTAURANTE DE PRUEBA");
    r.setText(records::Empresas::pictureFolder, given.pictureFolder);
    put(r, records::Empresas::distributorNumber, given.distributor);
    put(r, records::Empresas::perStation, std::string(1, given.perStation));
    // The record is local and ends with the function, so its bytes are copied into a string that
    // the caller owns.
    return std::string(r.bytes());
}

using UserDigits = std::initializer_list<std::pair<records::DigitField<records::Usuarios>, char>>;

struct UserData {
    std::string_view code;
    std::string_view name;
    std::string_view desk = "01";
    std::string_view link = "000000000000";
    char status = ' ';
    // Pairs of a digit field and the character to store in it, such as a right and '1'. The list
    // does not own its elements, so they must last until user() returns.
    UserDigits digits = {};
};

inline std::string user(const UserData& given) {
    records::Record<records::Usuarios> r;
    r.mutableBytes()[0] = given.status;
    r.setText(records::Usuarios::accessCode, given.code);
    r.setText(records::Usuarios::userName, given.name);
    r.setCode(records::Usuarios::defaultDesk, given.desk);
    r.setText(records::Usuarios::linkedUserCode, given.link);
    // Applied in list order, so a field named twice keeps the last value. Fields not named keep
    // what a new record holds.
    for (const auto& [field, value] : given.digits) put(r, field, std::string(1, value));
    return std::string(r.bytes());
}

struct DeskData {
    std::string_view code;
    char status = ' ';
    // Independent of fixedTable: naming a table does not turn the switch on, so a test that wants
    // a fixed table sets both.
    char fixedTableSwitch = '0';
    std::string_view fixedTable = "";
    std::string_view waiter = "007";
};

inline std::string desk(const DeskData& given) {
    records::Record<records::Cajas> r;
    r.mutableBytes()[0] = given.status;
    r.setCode(records::Cajas::deskCode, given.code);
    r.setText(records::Cajas::deskName, "CAJA DE PRUEBA");
    r.setCode(records::Cajas::deskWaiter, given.waiter);
    put(r, records::Cajas::fixedTableSwitch, std::string(1, given.fixedTableSwitch));
    r.setText(records::Cajas::fixedTable, given.fixedTable);
    return std::string(r.bytes());
}

inline std::string taxPeriod(std::string_view from, std::string_view to, std::string_view rate1) {
    records::Record<records::Tasasiva> r;
    r.setDate(records::Tasasiva::validFrom, from);
    r.setDate(records::Tasasiva::validTo, to);
    // The rate is stored character by character without conversion, so the caller gives it in the
    // field's own digits.
    put(r, records::Tasasiva::rate1, rate1);
    return std::string(r.bytes());
}

inline std::string table(std::string_view code, char status = ' ') {
    records::Record<records::Mesas> r;
    r.mutableBytes()[0] = status;
    r.setText(records::Mesas::tableCode, code);
    // The name is the same for all tables; tests tell them apart by code.
    r.setText(records::Mesas::tableName, "BARRA");
    return std::string(r.bytes());
}

inline std::string document(std::string_view id, std::string_view tableCode, std::string_view date, char status) {
    records::Record<records::FacturasT> r;
    r.mutableBytes()[0] = status;
    // Fills the first key as a whole from id. The table and the date are set separately, so a test
    // can combine them freely.
    r.setKey(0, id);
    r.setText(records::FacturasT::tableCode, tableCode);
    r.setDate(records::FacturasT::documentDate, date);
    return std::string(r.bytes());
}

}  // namespace accesstest

namespace accesstest {

// The login log as "YYYYMMDD HHMMSScc KIND|name", in key order.
inline std::vector<std::string> loginLog(const platform::data::DataContext& data) {
    std::vector<std::string> out;
    platform::data::IndexedFile file(data, records::Login::file);
    // EXPECT and not ASSERT, because a failed ASSERT returns without a value and compiles only in
    // a void function.
    EXPECT_TRUE(file.open(platform::data::OpenMode::ReadOnly).ok());
    while (file.readNext().ok()) {
        records::ConstRecordRef<records::Login> r(file.record());
        auto trimmed = [](std::string_view t) {
            std::string s(t);
            // An all-blank text becomes empty, since npos + 1 is 0. The erasing works on a copy,
            // so the record itself stays as read.
            s.erase(s.find_last_not_of(' ') + 1);
            return s;
        };
        // The line is put together as an independent string before the next read moves the file on
        // to another record.
        out.push_back(std::string(r.date(records::Login::date)) + " " + std::string(r.text(records::Login::time)) +
                      " " + trimmed(r.text(records::Login::kind)) + "|" + trimmed(r.text(records::Login::userName)));
    }
    (void)file.close();
    return out;
}

}  // namespace accesstest

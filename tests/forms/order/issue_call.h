// An issue called as FACTURAR calls it, without the order screen: the order
// of a table issued at desk 01 on 2026-12-14 12:00, recipes and product
// stock kept by sales.
#pragma once

#include <string>
#include <string_view>

#include "forms/order/invoice_issue.h"
#include "platform/values/clock.h"
#include "records/cajas.h"
#include "records/empresas.h"
#include "records/mesas.h"
#include "records/record.h"
#include "records/usuarios.h"

namespace ordertest {

// `blockTables`: the company blocks a table for its products' block hours.
inline forms::order::IssueOutcome issueAtDesk01(const platform::data::DataContext& data, std::string_view table,
                                                bool blockTables, const forms::order::IssueNotice& notice) {
    using namespace records;
    Record<Empresas> company;
    company.setDigit(Empresas::inventoryPostingA, 1);
    company.setDigit(Empresas::stockControl, 1);
    if (blockTables) company.setDigit(Empresas::tableTimeBlock, 1);
    Record<Cajas> desk;
    desk.setCode(Cajas::deskCode, "01");
    desk.setDigit(Cajas::inventoryPostingC, 1);
    Record<Mesas> tableRecord;
    Record<Usuarios> user;
    platform::values::FixedClock clock("20261214", "12000000");
    std::string code(table);
    code.resize(20, ' ');
    const forms::order::IssueFacts facts{code, "20261214", company, desk, ConstRecordRef<Mesas>(tableRecord), user};
    return forms::order::issueDocument(data, clock, facts, notice);
}

}  // namespace ordertest

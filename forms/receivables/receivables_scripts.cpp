/*
 * Builds the lines of two print scripts, the debt report and the account statement, and returns
 * them without writing a file. Both go through build: company and customer values, the include of
 * a layout definition, one DETALLE per row of the walk, then the totals and PIEPAGINA. The two
 * public functions choose the definition, the walk and the totals to print. Amounts lose their
 * sign on the way, so the column a value stands in tells debit from credit.
 */
#include "forms/receivables/receivables_scripts.h"

#include "forms/common/printing/print_script.h"
#include "forms/common/record_access.h"
#include "forms/receivables/receivable_walk.h"
#include "platform/log/log.h"
#include "platform/values/date.h"
#include "platform/values/mask.h"
#include "records/clientes.h"
#include "records/cuentasporcobrar.h"
#include "records/empresas.h"
#include "records/record.h"

namespace forms::receivables {

using platform::values::Decimal;
using records::Clientes;
using records::Empresas;

namespace {

// The largest count the three places of the mask in countText can hold.
constexpr int kLargestCount = 999;
// Must equal the length of the amount masks below, 18 characters with commas and point, so that a
// blank amount fills the same space as a printed one.
constexpr std::size_t kAmountWidth = 18;
// Five characters and 45 blanks make a name of 50.
const std::string kUnknownName = "???.." + std::string(45, ' ');

// Holds its own copies, because the customer record they are taken from is gone once
// customerHeader returns.
struct Header {
    std::string code, name, identity, address;
};

// The customer of the header; one not on file (or no customer file) is
// written unknown.
Header customerHeader(const platform::data::DataContext& data, std::string_view customerText) {
    std::string code(customerText.substr(0, std::min<std::size_t>(customerText.size(), 12)));
    // CLIENTES is searched by the full 12 characters, so a shorter text is filled with blanks
    // first.
    code.resize(12, ' ');
    const auto found = common::findByKey<Clientes>(data, code);
    if (found) {
        return Header{std::string(found->text(Clientes::customerCode)),
                      std::string(found->text(Clientes::customerName)), std::string(found->text(Clientes::fiscalId)),
                      std::string(found->text(Clientes::address))};
    }
    // The code asked for is still printed, and the identity and address become blanks, so the
    // report comes out even without a customer.
    return Header{code, kUnknownName, std::string(12, ' '), std::string(120, ' ')};
}

// The six header values and the include line.
void writeHeader(common::LayoutScript& script, std::string_view company, const Header& h, std::string_view definition) {
    // The company text is read in place as the bytes of an EMPRESAS record, so the caller must
    // pass a whole record.
    const records::ConstRecordRef<Empresas> c(company);
    script.variable("RIF", c.text(Empresas::taxId));
    script.variable("EMPRESA", c.text(Empresas::companyName));
    script.variable("CODIGO", h.code);
    script.variable("NOMBRE", h.name);
    script.variable("CEDULA", h.identity);
    script.variable("DIRECCION", h.address);
    script.include(definition);
}

void writeDetail(common::LayoutScript& script, const ReceivableRow& row) {
    const Decimal zero{};
    // Decides which of the two amount columns is filled. A row of -25 leaves DEBITODET as 18
    // blanks and prints 25.00 in CREDITODET.
    const bool debit = row.amount > zero;
    script.variable("REFERENCIA", row.document + "  ");
    // The row's description is longer; the report takes its first 50 characters.
    script.variable("DESCRIPCION", row.description.substr(0, 50));
    script.variable("DEBITODET", amountBlankWhenZero(debit ? row.amount : zero));
    script.variable("CREDITODET", amountBlankWhenZero(debit ? zero : row.amount));
    script.variable("TIPO", row.type);
    script.variable("EMISION", scriptDateText(row.issueDate));
    script.variable("DISFIELD1", scriptDateText(row.dueDate));
    // Printed after the row's values are set, since the next row sets the same names again.
    script.print("DETALLE");
}

template <class Walk>
ScriptLines build(const platform::data::DataContext& data, const ScriptInput& input, std::string_view definition,
                  Walk walk, const std::function<void(common::LayoutScript&, const ReceivableTotals&)>& footer) {
    ScriptLines out;
    common::LayoutScript script;
    writeHeader(script, input.company, customerHeader(data, input.customerText), definition);
    // Rows go into the script as they are read. A read that fails ends the operation inside the
    // walk, so no partial script is returned to the caller.
    const WalkResult walked = walk([&](const ReceivableRow& row) { writeDetail(script, row); });
    // The totals are complete only when the walk has returned, which is why the footer follows the
    // details.
    footer(script, walked.totals);
    script.print("PIEPAGINA");
    out.lines = script.lines();
    return out;
}

}  // namespace

std::string scriptDateText(std::string_view d) {
    // Text too short for a date becomes ten blanks, the width of DD/MM/YYYY, and the columns keep
    // their place.
    if (d.size() < 8) return std::string(10, ' ');
    return platform::values::dateToDisplay(d, platform::values::DateParts::AsStored);
}

std::string amountShowingZero(Decimal value) {
    // The 9 before the point forces a digit: zero prints as "0.00" after 14 blanks.
    return platform::values::editPrint(platform::values::abs(value), "ZZZ,ZZZ,ZZZ,ZZ9.99");
}

// The point stays before decimals that show, so a half reads ".50".
std::string amountBlankWhenZero(Decimal value) {
    // Zero is caught before the mask, which would otherwise still print its two decimals.
    if (platform::values::isZero(value)) return std::string(kAmountWidth, ' ');
    return platform::values::editPrint(platform::values::abs(value), "ZZZ,ZZZ,ZZZ,ZZZ.99");
}

std::string countText(int count) {
    // A count of 1000 would not fit the mask, so asterisks stand in for it and the real count goes
    // to the log. Lower counts are padded: 7 gives two blanks and "7".
    if (count > kLargestCount) {
        platform::log::warning("documentos vencidos: " + std::to_string(count) + ", más de los que caben en 3 cifras");
        return "***";
    }
    return platform::values::editPrint(Decimal{count, 0}, "ZZ9");
}

ScriptLines CONSTRUYEDEUDA(const platform::data::DataContext& data, const ScriptInput& input) {
    return build(
        data, input, "Deuda.def",
        [&](const RowSink& sink) { return walkBalances(data, input.customerText, input.workingDate, sink); },
        [](common::LayoutScript& script, const ReceivableTotals& t) {
            // All amounts of this footer show a zero as "0.00", so a customer without open
            // balances still gets a full line of totals.
            script.variable("TOTAL-DEBITOS", amountShowingZero(t.debits));
            script.variable("TOTAL-CREDITOS", amountShowingZero(t.credits));
            script.variable("TOTAL-SALDO", amountShowingZero(t.balance()));
            script.variable("TOTAL-VENCIDO", amountShowingZero(t.overdue));
            script.variable("CUOTAS-VENCIDAS", countText(t.overdueCount));
        });
}

ScriptLines CONSTRUYEESTADOCUENTA(const platform::data::DataContext& data, const ScriptInput& input) {
    return build(
        data, input, "EstadoCuenta.def",
        [&](const RowSink& sink) { return walkMovements(data, input.customerText, sink); },
        [](common::LayoutScript& script, const ReceivableTotals& t) {
            script.variable("TOTAL-DEBITOS", amountShowingZero(t.debits));
            script.variable("TOTAL-CREDITOS", amountBlankWhenZero(t.credits));
            script.variable("TOTAL-SALDO", amountBlankWhenZero(t.balance()));
        });
}

}  // namespace forms::receivables

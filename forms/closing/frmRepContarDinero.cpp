/*
 * Prints the stored money count of one desk as fixed-column lines, in a single pass when the form
 * opens. The build looks the count up by desk code, then walks its twelve slots and its stored
 * totals. Helpers turn a face value into a dotted label and a figure into a masked column. The
 * company record bound in the registry supplies the exchange factor for foreign currency. Both
 * exits of the build call finish() on the report file.
 */
#include "forms/closing/frmRepContarDinero.h"

#include <array>
#include <string>
#include <string_view>

#include "forms/common/record_access.h"
#include "forms/common/reports/report_file.h"
#include "forms/common/reports/report_heading.h"
#include "forms/common/reports/report_masks.h"
#include "platform/data/data_context.h"
#include "platform/forms/program_list.h"
#include "platform/items/registry.h"
#include "platform/text/cp1252.h"
#include "records/conteodinero.h"
#include "records/empresas.h"
#include "records/items/startup.h"
#include "records/record.h"

namespace forms::closing {

using common::ReportLine;
using platform::data::Spacing;
using platform::values::Decimal;
using records::ConteoDinero;
using records::CountRow;
using records::Empresas;
namespace items = records::items;

namespace {

// The denominations the report's lines were drawn for, slot by slot.
constexpr std::array<std::string_view, 12> kSlotValues = {"100", "50", "20",  "10",    "5",    "2",
                                                          "1",   "0.5", "0.25", "0.125", "0.10", "0.05"};
// Slots 1 to 6 (100 down to 2) are labelled as notes, slots 7 to 12 (1 down to 0.05) as coins.
constexpr int kNoteSlots = 6;
// Width of a slot label before its colon: 22 + 1 fills the 23 columns amountLine gives to labels.
constexpr std::size_t kLabelDots = 22;

// A face value as a label shows it: no leading zeros, no trailing decimal zeros.
std::string faceValueText(const Decimal& value) {
    std::string text = platform::values::toString(value);
    // Zeros are trimmed only behind a decimal point; without this test "100" would shrink to "1".
    // A text such as "20.00" loses its zeros and then the bare point, giving "20".
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') text.pop_back();
    }
    return text;
}

// The slot's label while its stored face value is the one the line was drawn
// for; otherwise the line's word with the value the count stored.
std::string slotLabel(int slot, const Decimal& stored) {
    // Slots count from 1 and the array from 0, so slot must lie between 1 and 12.
    const std::string_view drawn = kSlotValues[static_cast<std::size_t>(slot - 1)];
    // The values are compared as decimals, not as text. On a match the drawn text is used, so slot
    // 11 reads "0.10" where trimming would give "0.1". The parse result is dereferenced unchecked:
    // each entry of kSlotValues must stay a valid decimal.
    const std::string value = *platform::values::parseDecimal(drawn) == stored ? std::string(drawn)
                                                                                : faceValueText(stored);
    std::string label = (slot <= kNoteSlots ? "Billetes de " : "Monedas de ") + value;
    // "Billetes de 100" has 15 characters, so seven dots are added before the colon.
    if (label.size() < kLabelDots) label.resize(kLabelDots, '.');
    return label + ":";
}

// Slot lines pass a quantity of pieces here, not money; it shares the column and mask of the
// amounts.
ReportLine amountLine(std::string_view label, const Decimal& value) {
    return ReportLine().put(1, 23, label).put(27, common::printed(value, common::kMaskAmount14));
}

}  // namespace

void FrmRepContarDinero::frmRepContarDinero_Opened() {
    CONSTRUYEREPORTE();
    closeForm();
}

void FrmRepContarDinero::CONSTRUYEREPORTE() {
    const common::ReportHeading heading = common::reportHeading(context());
    common::ReportFile report(context(), "CONTEO");
    common::OpenFile file(context().service<platform::data::DataContext>(), ConteoDinero::file);
    const auto count = file.ok() ? common::findByKey<ConteoDinero>(file.file(), cajaGlobalExternal_.view())
                                 : common::Found<ConteoDinero>{};
    // A data file that did not open and a desk with no record both arrive here as an empty result.
    if (!count) {
        report.finish();
        return;
    }

    const records::ConstRecordRef<Empresas> company(
        context().service<platform::items::Registry>().bind(items::kRegEmpPar).view());
    const auto& c = *count;
    report.write(ReportLine().put(1, heading.companyCode).put(5, 34, heading.companyName), Spacing::One);
    report.write(ReportLine().put(1, "Reporte de Conteo de Dinero de Caja:").put(39, c.code(ConteoDinero::deskCode)),
                 Spacing::Two);
    report.write(ReportLine().put(1, "Fecha: ").put(8, heading.date).put(27, "Hora: ").put(33, heading.time),
                 Spacing::Two);
    report.write(ReportLine().put(1, "********* Valores del Cajero: **********"), Spacing::Two);
    report.write(amountLine("Fondo Fijo............:", c.number(ConteoDinero::fixedFund)), Spacing::Two);
    for (int slot = 1; slot <= static_cast<int>(kSlotValues.size()); ++slot) {
        // The row is a window into the count's own bytes, at the offset rowAt gives for the slot,
        // so it depends on the count record staying in place.
        const records::ConstRecordRef<CountRow> row(
            c.bytes().substr(static_cast<std::size_t>(ConteoDinero::rowAt(slot)), CountRow::length));
        report.write(amountLine(slotLabel(slot, row.number(CountRow::faceValue)), row.number(CountRow::quantity)),
                     Spacing::Two);
    }
    using platform::text::cp;
    report.write(amountLine("Total en Efectivo.....:", c.number(ConteoDinero::cash)), Spacing::Two);
    report.write(amountLine("Total de Cheques......:", c.number(ConteoDinero::cheques)), Spacing::Two);
    // The accented labels are converted to Windows-1252, where é is one byte. In UTF-8 this
    // 23-character label would take 24 bytes and overrun its columns.
    report.write(amountLine(cp("Total de T. Créditos..:"), c.number(ConteoDinero::creditCards)), Spacing::Two);
    report.write(amountLine(cp("Total de T. Débitos...:"), c.number(ConteoDinero::debitCards)), Spacing::Two);
    report.write(amountLine("Total de Bonos Alimen.:", c.number(ConteoDinero::foodVouchers)), Spacing::Two);
    report.write(amountLine("Total de Otros........:", c.number(ConteoDinero::others)), Spacing::Two);
    // Converted at print time with the company's current factor and cut, not rounded, to two
    // decimals: a product of 34.567 prints as 34.56.
    const Decimal converted = platform::values::truncate(
        c.number(ConteoDinero::foreignCurrency) * company.number(Empresas::currency1ExchangeFactor), 2);
    report.write(amountLine("Total de Divisas......:", converted), Spacing::Two);
    report.write(ReportLine().put(1, "  Efectivo + Tarjetas + Cheque - Fondo  "), Spacing::Two);
    // The total is printed as the count stored it; neither the slots nor the converted currency
    // above are added up here.
    report.write(amountLine("Total.................:", c.number(ConteoDinero::countTotal)), Spacing::One);
    report.write(ReportLine().put(1, "Firma del Cajero: ___________________   "), Spacing::Five);
    report.write(ReportLine().put(1, "C.I.  del Cajero: ___________________   "), Spacing::Five);
    report.feed(Spacing::Ten);
    report.finish();
}

const platform::forms::EventTable<FrmRepContarDinero> FrmRepContarDinero::events = {
    {on::frmRepContarDinero_Opened, &FrmRepContarDinero::frmRepContarDinero_Opened},
};

}  // namespace forms::closing

OSTREL_FORM_PROGRAM(forms::closing::FrmRepContarDinero);

// The demo company: the record with code "1" that the start form copies into
// REG-EMP-PAR. Its picture folder lies in the working folder, so every station
// finds the pictures; the per-station switch is off, so no station needs a
// local configuration file to log in.
#include "platform/text/cp1252.h"
#include "records/empresas.h"
#include "records/record.h"
#include "tools/demo/startup_parts.h"

namespace tools::demo::startup {

using platform::text::cp;
using platform::values::Decimal;
using records::Empresas;

namespace {

Decimal amount(std::int64_t cents) { return Decimal{cents, 2}; }

}  // namespace

void addCompany(const platform::data::DataContext& data) {
    records::Record<Empresas> company;
    company.setCode(Empresas::companyCode, "1");
    company.setText(Empresas::companyName, cp("RESTAURANTE DEMOSTRACIÓN OSTREL, C.A."));
    company.setText(Empresas::taxId, "J-00000000-0");
    company.setText(Empresas::headingLine2, cp("CALLE PRINCIPAL, LOCAL 1"));
    company.setText(Empresas::headingLine3, cp("CIUDAD DEMOSTRACIÓN"));
    company.setText(Empresas::pictureFolder, kPictureFolder);
    company.setText(Empresas::reportViewerCommand, "NOTEPAD");
    company.move(Empresas::floorRefreshPeriod, Decimal{30, 0});
    company.move(Empresas::orderIdlePeriod, Decimal{0, 0});
    company.setText(Empresas::barcodePrefix, "2");
    company.move(Empresas::fiscalLineWidth, Decimal{40, 0});
    company.setText(Empresas::taxIdLabel, "RIF");
    company.setText(Empresas::currencyCaption, "Bs.");
    company.setText(Empresas::backgroundPicture, kBackgroundPicture);
    company.move(Empresas::decree2602AmountLimit, amount(0));
    // Set 2 of the start form's distributor texts: web, e-mail and telephone.
    company.move(Empresas::distributorNumber, Decimal{2, 0});
    company.move(Empresas::currency1ExchangeFactor, amount(3650));
    company.move(Empresas::referenceValue, amount(3650));
    company.move(Empresas::currency2ExchangeFactor, amount(3980));
    company.move(Empresas::equivalentAdjustment, amount(0));
    company.setText(Empresas::taxCaption, "IVA");
    company.setText(Empresas::priceLevel1Name, "DETAL");
    company.setText(Empresas::priceLevel2Name, "MAYOR");
    company.setText(Empresas::priceLevel3Name, "ESPECIAL");

    // Every switch written as the back office writes it, "0" or "1".
    for (const auto& field : Empresas::fields)
        if (field.kind == records::FieldKind::Digit) company.mutableBytes()[field.offset] = '0';
    for (const auto* on :
         {&Empresas::kitchenPrinting, &Empresas::priceCheck, &Empresas::waiterCaptions, &Empresas::waiterOnTableButtons,
          &Empresas::referenceEquivalentShown, &Empresas::tableTimeBlock, &Empresas::kitchenMonitor})
        company.setDigit(*on, 1);

    writeRecords(data, Empresas::file, {std::string(company.bytes())});
}

}  // namespace tools::demo::startup

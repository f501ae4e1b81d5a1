/*
 * Fills the shared start-up items from the company file, the tax-rate file and the distributor
 * contact texts. loadCompany must come before chooseDistributor, which reads the distributor
 * number from the company bytes and may correct it there. The row it returns is the one
 * distributorText needs to read the texts back. loadTaxPeriod depends on neither and needs only
 * the working date.
 */
#include "forms/access/startup_loading.h"

#include "forms/access/distributor_texts.h"
#include "forms/common/record_access.h"
#include "platform/log/log.h"
#include "records/empresas.h"
#include "records/items/startup.h"
#include "records/record.h"
#include "records/tasasiva.h"

namespace forms::access {

namespace {

using records::Empresas;
using records::Tasasiva;
using records::items::Distribuidor;

}  // namespace

bool loadCompany(const platform::data::DataContext& data, platform::items::Item& regEmpPar) {
    const auto company = common::findByKey<Empresas>(data, kCompanyRecordCode);
    // A company file that cannot be read is never "no company": its read
    // ends the operation in the data layer.
    if (!company) {
        platform::log::warning("EMPRESAS: no hay empresa con código 1; la estación trabaja sin datos de empresa");
        return false;
    }
    regEmpPar.set(company->bytes());
    return true;
}

int chooseDistributor(platform::items::Item& regEmpPar, platform::items::Item& distribuidor) {
    records::RecordRef<Empresas> company(regEmpPar.bytes());
    // The range is tested on the whole part: 2 selects row 2, while 0 or 4 falls back to row 1.
    auto number = platform::values::wholePart(company.number(Empresas::distributorNumber));
    if (number < 1 || number > kDistributorSets) {
        // Written as plain digits, as the company file holds them.
        regEmpPar.write(static_cast<std::size_t>(Empresas::distributorNumber.offset), "01");
        number = 1;
    }
    const int row = static_cast<int>(number);
    const DistributorContact& contact = distributorContact(row);
    // Writes one cell of the chosen row; the other rows keep what they held.
    const auto put = [&](int column, std::string_view text) {
        distribuidor.setField(static_cast<std::size_t>(Distribuidor::offsetOf(column, row)), Distribuidor::width, text);
    };
    put(Distribuidor::webColumn, contact.web);
    put(Distribuidor::emailColumn, contact.email);
    put(Distribuidor::telephoneColumn, contact.telephone);
    return row;
}

std::string distributorText(const platform::items::Item& distribuidor, int column, int row) {
    // Column and row go into the byte offset as given, so the row must be one that
    // chooseDistributor can return, counted from 1.
    return distribuidor.read(static_cast<std::size_t>(Distribuidor::offsetOf(column, row)), Distribuidor::width);
}

bool loadTaxPeriod(const platform::data::DataContext& data, std::string_view workingDate,
                   platform::items::Item& regIvaPar) {
    common::OpenFile file(data, Tasasiva::file);
    common::KeyOrder<Tasasiva> periods(file.file(), "00000000");
    bool found = false;
    while (const auto* period = periods.next()) {
        // Both ends count, so a period that begins and ends on the working date contains it. If
        // periods overlap, the one with the lower key wins, because the loop stops at the first
        // match.
        if (period->date(Tasasiva::validFrom) <= workingDate && period->date(Tasasiva::validTo) >= workingDate) {
            regIvaPar.set(period->bytes());
            found = true;
            break;
        }
    }
    file.close();
    if (!found)
        platform::log::warning("TASASIVA: ningún período de impuesto contiene la fecha " + std::string(workingDate) +
                               "; no hay tasas de impuesto");
    return found;
}

}  // namespace forms::access

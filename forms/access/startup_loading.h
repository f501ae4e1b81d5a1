// The start-up context the start form loads when it opens: the company
// record with its distributor number, and the tax-rate period of the working
// date. Each step works on the shared items it fills; the start form puts the
// results on its controls (the logo through forms/common/campo_picture.h).
#pragma once

#include <string>
#include <string_view>

#include "platform/data/data_context.h"
#include "platform/items/item.h"

namespace forms::access {

inline constexpr std::string_view kLogoPicture = "LOGO256.BMP";
// The code of the company record the station works for.
inline constexpr std::string_view kCompanyRecordCode = "1";

// Reads the company with code "1" into REG-EMP-PAR; false (item untouched,
// logged) when there is none.
bool loadCompany(const platform::data::DataContext& data, platform::items::Item& regEmpPar);

// The distributor number of REG-EMP-PAR, made "01" there when outside 1 to 3,
// and the contact texts of that set put into row N of DISTRIBUIDOR's web,
// e-mail and telephone columns. Returns N.
int chooseDistributor(platform::items::Item& regEmpPar, platform::items::Item& distribuidor);

// The text of row `row` of DISTRIBUIDOR column `column` (50 characters).
std::string distributorText(const platform::items::Item& distribuidor, int column, int row);

// Copies into REG-IVA-PAR the first tax-rate period, in key order, whose
// valid-from date is not after `workingDate` and whose valid-to date is not
// before it (dates compared as 8-character texts). False (item untouched,
// logged) when none contains the date.
bool loadTaxPeriod(const platform::data::DataContext& data, std::string_view workingDate,
                   platform::items::Item& regIvaPar);

}  // namespace forms::access

// The demo restaurant: a working folder with every data file of the
// installation and a small, believable restaurant in the exact record
// layouts, for the README's run command and for end-to-end tests.
//
// buildDemo creates (or re-creates) the folder's data files, then lets each
// part of the restaurant add its records: the start-up part (company, users,
// cash desks, tax periods, station configuration, pictures) and the floor part
// (areas, tables, waiters, open orders).
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/data_context.h"

namespace tools::demo {

struct DemoOptions {
    std::filesystem::path workdir;
    std::string date = "20261214";        // YYYYMMDD: the day the demo is made for
    std::string station = "CAJA1";        // the station whose local files are written
    std::optional<std::string> location;  // where the data files go (data_context.h)
};

// Throws std::runtime_error with a Spanish message when a file cannot be written.
void buildDemo(const DemoOptions& options);

// The parts, each in a file of its own.
void addStartupData(const DemoOptions& options, const platform::data::DataContext& data);
void addFloorData(const DemoOptions& options, const platform::data::DataContext& data);
void addCustomerData(const DemoOptions& options, const platform::data::DataContext& data);
void addDocumentData(const DemoOptions& options, const platform::data::DataContext& data);
// The payment forms (tools/demo/demo_payment.cpp).
void addPaymentData(const DemoOptions& options, const platform::data::DataContext& data);
// The table types and desk 01's payments on account, one open and one
// stamped by an earlier closing.
void addCashClosingData(const DemoOptions& options, const platform::data::DataContext& data);
// The kitchen set-up, written last (tools/demo/demo_kitchen.cpp).
void addKitchenData(const DemoOptions& options, const platform::data::DataContext& data);
// A template file of `lines` (UTF-8) in `folder`, Windows-1252 with CR LF.
// Makes a folder of the installation (and its missing parents) in the
// stations' mode; throws when it cannot.
void makeFolder(const std::filesystem::path& folder);
void writeTemplate(const std::filesystem::path& folder, const std::string& name,
                   const std::vector<std::string>& lines);
// The fiscal desk's templates and its printer's station (tools/demo/demo_fiscal.cpp).
void addFiscalData(const DemoOptions& options, const platform::data::DataContext& data);
// The denominations and desk 01's money count (tools/demo/demo_money_count.cpp).
void addMoneyCountData(const DemoOptions& options, const platform::data::DataContext& data);

// Desk 01's three earlier Z closings in the history files (tools/demo/demo_history.cpp).
void addHistoryData(const DemoOptions& options, const platform::data::DataContext& data);

// The desks' expenses, audit records and the retired printer (tools/demo/demo_closing.cpp).
void addClosingData(const DemoOptions& options, const platform::data::DataContext& data);

// The station that owns the demo's fiscal printer.
inline constexpr std::string_view kFiscalStation = "FISC01";

// The customer the floor part's unpaid document names.
inline constexpr std::string_view kDemoDocumentCustomer = "V12345678";

}  // namespace tools::demo

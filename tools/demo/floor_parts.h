// The pieces of the demo restaurant's floor part, each in a file of its own:
// the areas, the tables (with seat sub-tables, a time-blocked table and a
// time-charged one), the waiters with their passwords, and the open orders and
// the unpaid document that give the floor plan every state colour. Every
// piece throws std::runtime_error (Spanish message) when it cannot write.
//
//   TABLE   AREA              STATE ON THE FLOOR PLAN
//   0001    SALON PRINCIPAL   free
//   0002    SALON PRINCIPAL   occupied (order of waiter 002)
//   0003    SALON PRINCIPAL   pending invoice (unpaid document 0100000001, its
//                             four lines and the movements of its sale)
//   0004    SALON PRINCIPAL   split: seats 0004S1 and 0004S2 have orders
//   0005    SALON PRINCIPAL   occupied, pre-bill printed
//   0006    SALON PRINCIPAL   green-table switch
//   0007    SALON PRINCIPAL   time-blocked until a year after the demo date
//   0008    SALON PRINCIPAL   deactivated: never painted
//   T01-T03 TERRAZA           T02 occupied (order of waiter 003); T03 occupied with a
//                             customer (order of waiter 002, for the pre-bill)
//   B01     BARRA             time-charged: an "HORA ENTRADA" line, total zero
//   BARRA   BARRA             the counter desk's fixed table (code too long to split)
//   L01     BARRA             take-away table, free
//   P01     SALON PRIVADO     pending invoice (desk 02's unpaid document 0200000005)
//   P02     SALON PRIVADO     free
//   L02     BARRA             take-away table with an order and desk 02's unpaid
//                             document 0200000006
//   0009    SALON PRINCIPAL   free; 15,00 % off every line put on it
//   0010    SALON PRINCIPAL   free; every line put on it costs one cent
#pragma once

#include <string_view>

#include "platform/data/data_context.h"
#include "tools/demo/demo.h"

namespace tools::demo::floor {

// The kitchen printer "COCINA", where the main dishes' lines are sent.
inline constexpr std::string_view kKitchenPrinter = "003";

// Area codes.
inline constexpr std::string_view kMainArea = "1";
inline constexpr std::string_view kTerraceArea = "2";
inline constexpr std::string_view kBarArea = "3";
inline constexpr std::string_view kPrivateArea = "4";
inline constexpr std::string_view kEventsArea = "5";  // deactivated

// The table split into seats and the table with an unpaid document.
inline constexpr std::string_view kSplitTable = "0004";
inline constexpr std::string_view kPendingTable = "0003";
// The id of that table's unpaid document: desk 01, number 00000001.
inline constexpr std::string_view kPendingDocument = "0100000001";

void addAreas(const platform::data::DataContext& data);
void addTables(const DemoOptions& options, const platform::data::DataContext& data);
void addWaiters(const platform::data::DataContext& data);
void addOrders(const DemoOptions& options, const platform::data::DataContext& data);
// Groups, products, printers, the counters record and the working state.
void addKitchenSetup(const platform::data::DataContext& data);
// Inventory items, recipes, product stock and the switches that keep them.
void addStock(const platform::data::DataContext& data);
// DETALLES: the back office's stock movements of the week before the demo's day.
void addStockMovements(const DemoOptions& options, const platform::data::DataContext& data);
// Products for every road of the product entry, after the kitchen set-up.
void addProductEntrySet(const platform::data::DataContext& data);

// The demo orders carry order numbers 1 to 8; the next order takes this one.
inline constexpr int kNextOrderNumber = 9;

}  // namespace tools::demo::floor

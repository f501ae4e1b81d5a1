// Pieces of the demo's documents that more than one part writes: the
// payment rows of a document header and an inventory movement of a sale.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "records/facturas_t.h"
#include "records/record.h"

namespace tools::demo {

struct DemoPayment {
    int type;
    std::string_view form;
    std::int64_t amountCents;
    std::int64_t surchargePercentCents = 0;
    std::int64_t surchargeCents = 0;
};

// Every payment row of the header emptied as invoicing leaves it (type 0,
// form "000", zero amounts, fiscal code "00"), then `payments` in the first
// rows; returns their total received, in cents.
std::int64_t setPayments(records::Record<records::FacturasT>& header, const std::vector<DemoPayment>& payments);

// The movement `number` (from 1) of document `documentId` on `date`
// (YYYYMMDD): `quantity` of inventory item `item` named `name`.
std::string saleMovement(std::string_view documentId, int number, std::string_view date, std::string_view item,
                         std::string_view name, int quantity);

}  // namespace tools::demo

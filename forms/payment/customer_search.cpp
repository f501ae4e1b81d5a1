#include "forms/payment/customer_search.h"

#include <string>
#include <vector>

#include "forms/common/record_access.h"
#include "platform/text/fit.h"
#include "records/clientes.h"
#include "records/record.h"

namespace forms::payment {

using platform::data::IndexedFile;
using platform::data::OpenMode;
using records::Clientes;
using records::ConstRecordRef;

namespace {

constexpr int kCountModulus = 1000;  // the row count has three digits

CustomerRow rowOf(const ConstRecordRef<Clientes>& customer) {
    return {customer.text(Clientes::customerCode), customer.text(Clientes::customerName),
            customer.text(Clientes::telephone)};
}

// Every customer from the first code on, until `take` answers false.
void visitInCodeOrder(IndexedFile& clientes, const std::function<bool(const ConstRecordRef<Clientes>&)>& take) {
    // A failed open or read ends the operation in the data layer: no list is
    // filled with what was half read.
    if (!clientes.open(OpenMode::ReadOnly).ok()) return;
    records::RecordRef<Clientes> area(clientes.area());
    area.clear();
    (void)clientes.scan([&](std::string_view record) { return take(ConstRecordRef<Clientes>(record)); });
    (void)clientes.close();
}

}  // namespace

int searchLength(std::string_view searchText) {
    // The position after the 50th counts as a blank.
    const std::string text = platform::text::fit(searchText, kSearchWidth) + ' ';
    const std::size_t pair = text.find("  ");
    return pair == 0 ? 1 : static_cast<int>(pair);
}

void listOpening(IndexedFile& clientes, int limit, const RowSink& add) {
    int count = 0;
    visitInCodeOrder(clientes, [&](const ConstRecordRef<Clientes>& customer) {
        count = (count + 1) % kCountModulus;
        if (count > limit) return false;
        add(rowOf(customer));
        return true;
    });
}

void listSearch(IndexedFile& clientes, std::string_view searchText, const RowSink& add) {
    std::string searched = platform::text::fit(searchText, kSearchWidth);
    searched.resize(static_cast<std::size_t>(searchLength(searched)));
    if (!clientes.open(OpenMode::ReadOnly).ok()) return;
    std::vector<std::string> found;
    (void)clientes.select(
        [&](std::string_view record) {
            const ConstRecordRef<Clientes> customer(record);
            return customer.text(Clientes::status).front() != Clientes::leftOutOfSearch &&
                   customer.text(Clientes::customerName).find(searched) != std::string_view::npos;
        },
        found);
    (void)clientes.close();
    for (const auto& record : found) add(rowOf(ConstRecordRef<Clientes>(record)));
}

}  // namespace forms::payment

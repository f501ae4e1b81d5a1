/*
 * Reads one area of the floor plan in a single walk over the tables and answers a list of steps in
 * the order they arose. FloorFiles supplies the six files, opened before the walk and closed by
 * its destructor, so it must live for the whole of readAreaPass. For a table that gets a button,
 * the walk gathers its pending document, its order header, the names the header points to and,
 * where needed, its order lines. Nothing is painted here; the steps carry copies of the record
 * bytes.
 */
#include "forms/floor/floor_pass.h"

#include "forms/common/tables/pending_document.h"
#include "forms/common/record_access.h"
#include "forms/common/tables/seat_code.h"
#include "forms/floor/floor_painter.h"
#include "forms/floor/table_orders.h"
#include "platform/text/fit.h"
#include "records/clientes.h"
#include "records/facturas_t.h"
#include "records/mesas.h"
#include "records/mesoneros.h"
#include "records/pedidos_r.h"
#include "records/pedidos_t.h"
#include "records/record.h"

namespace forms::floor {

using platform::data::IndexedFile;
using platform::data::OpenMode;

// The customer file is the caller's, passed by reference, while the other five are built here from
// data. A file that is already open is left in the mode it has.
FloorFiles::FloorFiles(const platform::data::DataContext& data, IndexedFile& customerFile)
    : tables(data, records::Mesas::file),
      orders(data, records::PedidosT::file),
      documents(data, records::FacturasT::file),
      waiters(data, records::Mesoneros::file),
      customers(customerFile),
      orderLines(data, records::PedidosR::file) {
    // A missing file reads as empty (no table, no order, no name); one that
    // fails to open ends the floor plan's pass in the data layer.
    for (IndexedFile* f : {&tables, &orders, &documents, &waiters, &customers, &orderLines})
        if (!f->isOpen()) (void)f->open(OpenMode::ReadOnly);
}

FloorFiles::~FloorFiles() {
    for (IndexedFile* f : {&tables, &orders, &documents, &waiters, &customers, &orderLines})
        if (f->isOpen()) (void)f->close();
}

namespace {

using records::Clientes;
using records::Mesas;
using records::Mesoneros;
using records::PedidosT;

// The order header of the table, or nullopt.
std::optional<std::string> orderOf(IndexedFile& orders, std::string_view tableCode) {
    const auto header = common::findByKey<PedidosT>(orders, tableCode);
    if (!header) return std::nullopt;
    // The bytes are copied because the looked-up header ends with this function, while the caller
    // binds a record view to the result.
    return std::string(header->bytes());
}

std::string waiterNameOf(IndexedFile& waiters, const records::ConstRecordRef<PedidosT>& order) {
    const auto waiter = common::findByKey<Mesoneros>(waiters, plainCode(order.number(PedidosT::waiterCode)));
    // A waiter who is not on file gives blanks of the field's full width, which leaves the caption
    // line empty. customerNameOf does the same for customers.
    if (!waiter) return std::string(Mesoneros::waiterName.length, ' ');
    return std::string(waiter->text(Mesoneros::waiterName));
}

std::string customerNameOf(IndexedFile& customers, const records::ConstRecordRef<PedidosT>& order) {
    const auto customer = common::findByKey<Clientes>(customers, order.text(PedidosT::customerCode));
    if (!customer) return std::string(Clientes::customerName.length, ' ');
    return std::string(customer->text(Clientes::customerName));
}

}  // namespace

std::vector<PassStep> readAreaPass(FloorFiles& files, const AreaFilter& filter) {
    std::vector<PassStep> steps;
    common::KeyOrder<Mesas> tables(files.tables, std::string(Mesas::tableCode.length, '0'));
    const records::ConstRecordRef<Mesas>* table = nullptr;
    int n = 1;
    // n is the next free button, so n - 1 is the last one given out. The limit is tested before
    // next(), so no further record is read once the buttons are used up.
    while (n <= kTableButtons && (table = tables.next()) != nullptr) {
        if (table->text(Mesas::areaCode) != platform::text::cut(filter.areaCode, Mesas::areaCode.length)) continue;
        if (table->digit(Mesas::status) == 1) continue;

        const std::string code(table->text(Mesas::tableCode));
        const bool seat = common::isSeatCode(code);
        const bool pending = common::pendingDocument(files.documents, code).has_value();
        if (pending) {
            // This comes before the seat and own-table tests, so a seat or a table kept off the
            // plan still reports its unpaid document. The step belongs to no button and carries 0.
            steps.push_back({PassStep::Kind::UnpaidDocument, 0, {}});
            if (seat && n > 1) steps.push_back({PassStep::Kind::SeatInUse, n - 1, {}});
        }

        const auto order = orderOf(files.orders, code);
        // A blank record of full length stands for a missing order, so the header view has bytes
        // to bind to. The total is then a default Decimal and is not read from the blanks.
        const std::string orderRecord = order ? *order : std::string(PedidosT::length, ' ');
        const records::ConstRecordRef<PedidosT> header(orderRecord);
        const platform::values::Decimal total = order ? header.number(PedidosT::total) : platform::values::Decimal{};

        if (seat) {
            // A seat takes no button; it marks the last one given out, if there is one. With n at
            // 4, a seat with both a pending document and a nonzero total adds SeatInUse for button
            // 3 twice.
            if (!platform::values::isZero(total) && n > 1) steps.push_back({PassStep::Kind::SeatInUse, n - 1, {}});
            continue;
        }
        // Skipped before n advances, so a hidden table leaves no gap: with own table 0002, tables
        // 0001 and 0003 are passed over and 0002 takes button 1.
        if (hiddenByOwnTable(filter.ownTableSwitch, filter.ownTable, code)) continue;

        ShownTable shown;
        shown.button = n;
        shown.table = std::string(table->bytes());
        shown.order = orderRecord;
        shown.total = total;
        shown.waiterName = order ? waiterNameOf(files.waiters, header) : std::string(Mesoneros::waiterName.length, ' ');
        shown.customerName = order ? customerNameOf(files.customers, header)
                                   : std::string(Clientes::customerName.length, ' ');
        shown.pendingInvoice = pending;
        // A table with a total is occupied whatever its lines say: its lines
        // are read only where the time-charge line can change the colour.
        if (platform::values::isZero(total)) shown.timeCharged = hasTimeChargeLine(files.orderLines, code);
        steps.push_back({PassStep::Kind::Table, n, std::move(shown)});
        ++n;
    }
    // MESA-POOL is left as the last table painted had it, lines read or not.
    for (auto it = steps.rbegin(); it != steps.rend(); ++it) {
        // Steps for seats and unpaid documents may follow the last table, so they are skipped on
        // the way back.
        if (it->kind != PassStep::Kind::Table) continue;
        ShownTable& last = it->table;
        const records::ConstRecordRef<Mesas> lastTable(last.table);
        // A zero total had its lines read in the walk already. Earlier tables with a total keep
        // timeCharged as it was initialised, so for them it does not tell whether a time-charge
        // line exists.
        if (!platform::values::isZero(last.total))
            last.timeCharged = hasTimeChargeLine(files.orderLines, lastTable.text(Mesas::tableCode));
        break;
    }
    return steps;
}

}  // namespace forms::floor

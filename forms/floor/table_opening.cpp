#include "forms/floor/table_opening.h"

#include "forms/floor/table_orders.h"
#include "platform/values/field.h"
#include "records/mesas.h"
#include "records/pedidos_t.h"
#include "records/record.h"

namespace forms::floor {

using platform::data::IndexedFile;
using platform::data::LockMode;
using platform::data::OpenMode;
using platform::data::Status;
using records::Mesas;

HeldTableRecord::HeldTableRecord(const platform::data::DataContext& data, std::string_view tableCode)
    : file_(data, Mesas::file) {
    file_.open(OpenMode::Update);
    records::RecordRef<Mesas> table(file_.area());
    table.clear();
    table.setKey(0, tableCode);
    const auto read = file_.read(0, LockMode::With);
    if (read.ok())
        state_ = State::Found;
    else if (read.status == Status::Locked)
        state_ = State::LockedElsewhere;
    if (state_ != State::Found) table.clear();
}

HeldTableRecord::~HeldTableRecord() { close(); }

void HeldTableRecord::close() {
    if (file_.isOpen()) file_.close();
}

bool HeldTableRecord::unblock() {
    records::RecordRef<Mesas> table(file_.area());
    table.setDigit(Mesas::blockFlag, 0);
    return file_.rewrite().ok();
}

bool isBarredArea(std::string_view areaCode, std::string_view barredAreas) {
    if (areaCode.empty()) return false;
    const char area = areaCode.front();
    for (char barred : barredAreas)
        if (barred != ' ' && barred == area) return true;
    return false;
}

bool sameDesk(std::string_view workingDesk, std::string_view documentId) {
    const platform::values::NumericShape twoDigits{0, false};
    return platform::values::readNumeric(workingDesk.substr(0, 2), twoDigits) ==
           platform::values::readNumeric(documentId.substr(0, 2), twoDigits);
}

TableOrder readTableOrder(const platform::data::DataContext& data, std::string_view tableCode) {
    using records::PedidosT;
    TableOrder order;
    IndexedFile orders(data, PedidosT::file);
    orders.open(OpenMode::ReadOnly);
    records::RecordRef<PedidosT> header(orders.area());
    header.clear();
    header.setKey(0, tableCode);
    if (orders.read().ok()) {
        order.found = true;
        order.waiter = plainCode(header.number(PedidosT::waiterCode));
        order.total = header.number(PedidosT::total);
    }
    if (orders.isOpen()) orders.close();
    return order;
}

}  // namespace forms::floor

// The order's shared items: see order_items.h.
#include "forms/common/order/order_items.h"

#include "records/items/order_entry.h"
#include "records/items/startup.h"
#include "records/items/table_context.h"

namespace forms::common {

namespace items = records::items;
using records::ConstRecordRef;

// Has to run before facts(), whose views are taken from the eight items bound here.
void OrderItems::bind(platform::items::Registry& registry) {
    table_ = registry.bind(items::kMesaLectura);
    waiter_ = registry.bind(items::kMesoneroLectura);
    company_ = registry.bind(items::kRegEmpPar);
    desk_ = registry.bind(items::kReg07Par);
    user_ = registry.bind(items::kRegUsrPar);
    tableRecord_ = registry.bind(items::kReg08Par);
    rates_ = registry.bind(items::kRegIvaPar);
    decreeRate_ = registry.bind(items::kIvaDecreto2602);
}

// No record is copied: the refs lie over the items' own bytes. The braces fill OrderFacts by
// position, so this list must follow its field order; table and waiter are plain views of one
// type, and swapping them would still compile.
OrderFacts OrderItems::facts() const {
    return OrderFacts{table_.view(),
                      waiter_.view(),
                      ConstRecordRef<records::Empresas>(company_.view()),
                      ConstRecordRef<records::Cajas>(desk_.view()),
                      ConstRecordRef<records::Usuarios>(user_.view()),
                      ConstRecordRef<records::Mesas>(tableRecord_.view()),
                      ConstRecordRef<records::Tasasiva>(rates_.view()),
                      decreeRate_.view()};
}

}  // namespace forms::common

// The figures of a cash desk at its closing; see closing_figures.h.
#include "forms/closing/closing_figures.h"

#include <algorithm>

#include "forms/common/record_access.h"
#include "platform/data/indexed_file.h"
#include "platform/log/log.h"
#include "records/conteodinero.h"
#include "records/cuentasporcobrar.h"
#include "records/facturas_t.h"
#include "records/gastos.h"
#include "records/pedidos_t.h"
#include "records/record.h"

namespace forms::closing {

using platform::data::FileOutcome;
using platform::data::Status;
using platform::values::isZero;
using platform::values::truncate;
using records::ConstRecordRef;
using records::ConteoDinero;
using records::CuentasPorCobrar;
using records::FacturasT;
using records::Gastos;
using records::PedidosT;

namespace {

const Decimal kOne{1, 0};
const Decimal kHundred{100, 0};

// The records of L from `from` in the order of key `key`, handed to `each`
// while it answers true. A missing file or nothing at or after `from` is an
// empty scan; a failure of the open, the start or a read ends the operation
// where the data layer meets it.
template <class L, class Each>
void scanFigures(const platform::data::DataContext& data, std::string_view from, std::size_t key, Each&& each) {
    common::OpenFile file(data, L::file);
    if (file.missing()) return;
    records::RecordRef<L> area(file->area());
    area.clear();
    area.setKey(key, from);
    const FileOutcome started = file->start(static_cast<int>(key));
    if (started.status == Status::NotFound || started.status == Status::AtEnd) return;
    for (;;) {
        const FileOutcome read = file->readNext();
        if (read.status == Status::AtEnd) return;
        if (!each(ConstRecordRef<L>(file->record()))) return;
    }
}

// Counts the record even when its amount is zero; a caller that wants zero amounts left out, as
// openOrders does, tests before calling.
void add(CountAndAmount& pair, Decimal amount) {
    ++pair.count;
    pair.amount = pair.amount + amount;
}

// Gathers one desk's figures into f_. The record steps accumulate into sums that begin at zero, so
// an object serves for a single run(); a second would count the records twice. The data context,
// the settings and the taken records are referred to, not copied, and must outlive it.
class Computation {
public:
    Computation(const platform::data::DataContext& data, const FigureSettings& settings,
                const TakenRecords* taken)
        : data_(data), settings_(settings), taken_(taken) {
        f_.userTotal.assign(settings.userCodes.size(), Decimal{});
        f_.userCurrency.assign(settings.userCodes.size(), Decimal{});
    }

    // shownValues comes last because it derives the totals and differences from what the other
    // steps leave in f_, and reduces the waiters' share once every document is in it.
    DeskFigures run() {
        count();
        documents();
        expenses();
        paymentsOnAccount();
        openOrders();
        shownValues();
        return f_;
    }

private:
    // When the taken records carry no count, the amounts stay zero and onFile false; the file is
    // not tried instead. The local value is worked out in either case: 10.01 units at a factor of
    // 1.2345 give 12.357345, cut to 12.35.
    void count() {
        if (taken_) {
            if (taken_->count) counted(ConstRecordRef<ConteoDinero>(*taken_->count));
        } else {
            common::OpenFile file(data_, ConteoDinero::file);
            if (file.ok())
                if (const auto found = common::findByKey<ConteoDinero>(file.file(), settings_.desk)) counted(*found);
        }
        f_.counted.currencyLocal = truncate(f_.counted.currencyUnits * settings_.companyFactor1, 2);
    }

    void counted(const ConstRecordRef<ConteoDinero>& found) {
        CountedMoney& c = f_.counted;
        c.onFile = true;
        c.cash = found.number(ConteoDinero::cash);
        c.debit = found.number(ConteoDinero::debitCards);
        c.credit = found.number(ConteoDinero::creditCards);
        c.vouchers = found.number(ConteoDinero::foodVouchers);
        c.cheques = found.number(ConteoDinero::cheques);
        c.others = found.number(ConteoDinero::others);
        c.total = found.number(ConteoDinero::countTotal);
        c.currencyUnits = found.number(ConteoDinero::foreignCurrency);
    }

    // A payment of types 1 to 6 into its local-money total; other types add nothing.
    void addLocal(int type, Decimal paid) {
        // The position is the payment type less one: type 1 is cash, 2 transfers, 3 debit, 4
        // credit, 5 vouchers and 6 others. Reordering the entries would move money between totals.
        Decimal* const totals[] = {&f_.cash, &f_.transfers, &f_.debit, &f_.credit, &f_.vouchers, &f_.others};
        if (type >= 1 && type <= 6) *totals[type - 1] = *totals[type - 1] + paid;
    }

    // The codes are compared whole, so they must have the same form as the document's user text. A
    // user not in the table adds to no sum, and a code listed twice receives the amount in both
    // places.
    void byUser(std::string_view user, Decimal amount, std::vector<Decimal>& sums) {
        for (std::size_t i = 0; i < settings_.userCodes.size(); ++i)
            if (settings_.userCodes[i] == user) sums[i] = sums[i] + amount;
    }

    // Annulled documents leave at once, so they reach neither the payment totals nor the summary.
    // Every other document enters the summary whatever its status; only paid ones feed the table
    // types and userTotal.
    void document(const ConstRecordRef<FacturasT>& doc) {
        const char status = doc.text(FacturasT::status)[0];
        const Decimal total = doc.number(FacturasT::total);
        if (status == FacturasT::annulled) return add(f_.annulled, total);
        const std::string_view user = doc.text(FacturasT::userKey);
        if (status == FacturasT::issuedUnpaid || status == '0') add(f_.notPaid, total);
        if (status == FacturasT::paid) {
            add(f_.paid, total);
            if (settings_.salesByUser) byUser(user, total, f_.userTotal);
        }
        if (status == FacturasT::sentToReceivables) add(f_.toReceivables, total);
        // Taken from the raw byte: a blank gives 32 - 48 = -16, and any other non-digit also falls
        // outside 1 to 9, so such a document simply stays out of the table types.
        const int tableType = doc.bytes()[FacturasT::tableType.offset] - '0';
        if (status == FacturasT::paid && tableType >= 1 && tableType <= 9) {
            TableTypeSums& t = f_.tableTypes[static_cast<std::size_t>(tableType - 1)];
            t.documents = t.documents + kOne;
            t.subtotal = t.subtotal + doc.number(FacturasT::subtotal);
            t.tax = t.tax + doc.number(FacturasT::tax);
            t.service = t.service + doc.number(FacturasT::service);
            t.total = t.total + total;
        }
        // These hold only the document's positive currency payments, for the conversion in
        // foreign(), while the local totals take every row. Rows of type 7 with 50.00 and -10.00
        // add 40.00 to currency1Local but leave currency1 at 50.00.
        Decimal currency1{}, currency2{};
        // With nothing received, the payment rows, their surcharges and the tips are skipped; the
        // summary below is still added.
        if (!isZero(doc.number(FacturasT::amountReceived))) {
            for (int n = 1; n <= FacturasT::paymentRows; ++n) {
                const auto row = FacturasT::paymentRow(n);
                const Decimal paid = doc.number(row.amountPaid);
                const int type = doc.digit(row.type);
                switch (type) {
                    case 7:
                        f_.currency1Local = f_.currency1Local + paid;
                        if (paid > Decimal{}) currency1 = currency1 + paid;
                        break;
                    case 8:
                        f_.currency2Local = f_.currency2Local + paid;
                        if (paid > Decimal{}) currency2 = currency2 + paid;
                        break;
                    default: addLocal(type, paid); break;
                }
                f_.igtf = f_.igtf + doc.number(row.surchargeAmount);
            }
            f_.tips = f_.tips + doc.number(FacturasT::excessReceived);
        }
        f_.subtotal = f_.subtotal + doc.number(FacturasT::subtotal);
        f_.tax = f_.tax + doc.number(FacturasT::tax);
        f_.waitersShare = f_.waitersShare + doc.number(FacturasT::service);
        f_.total = f_.total + total;
        foreign(doc, currency1, currency2, user);
        // This stands outside the test on amountReceived, so it applies to every document not
        // annulled: a cash row of 100.00 with 20.00 here leaves 80.00 in the cash total.
        f_.cash = f_.cash - doc.number(FacturasT::cashOverTotal);
    }

    // When the conversion gives nothing, a warning names the document and only its foreign units
    // are missing from the figures: document() has already added its local amounts.
    void foreign(const ConstRecordRef<FacturasT>& doc, Decimal currency1, Decimal currency2, std::string_view user) {
        if (isZero(currency1) && isZero(currency2)) return;
        const auto amounts = foreignAmounts(currency1, currency2, doc.number(FacturasT::referenceValue),
                                            doc.number(FacturasT::currency2Factor), settings_.conversionAddend);
        if (!amounts) {
            platform::log::warning("documento " + std::string(doc.bytesOf(FacturasT::issuingDesk)) +
                                   std::string(doc.bytesOf(FacturasT::documentNumber)) +
                                   " con factor de cambio 1 en cero: fuera de las divisas del cierre");
            return;
        }
        Decimal perUser{};
        if (!isZero(currency1)) {
            f_.currency1Foreign = f_.currency1Foreign + amounts->d1;
            perUser = amounts->d1;
        }
        if (!isZero(currency2)) {
            f_.currency2Foreign = f_.currency2Foreign + amounts->d2;
            perUser = amounts->d2;
        }
        if (settings_.salesByUser) byUser(user, perUser, f_.userCurrency);
    }

    // The scan starts at the desk's lowest number, such as 0100000000 for desk 01, and ends at the
    // first document of another desk, which relies on the key beginning with the desk. Taken
    // records go through the same document(), so both routes count alike.
    void documents() {
        const std::string& desk = settings_.desk;
        if (taken_) {
            for (const std::string& header : taken_->documents) document(ConstRecordRef<FacturasT>(header));
            return;
        }
        scanFigures<FacturasT>(data_, desk + "00000000", 0, [&](const auto& doc) {
            if (doc.bytesOf(FacturasT::issuingDesk) != desk) return false;
            document(doc);
            return true;
        });
    }

    void expenses() {
        const std::string& desk = settings_.desk;
        if (taken_) {
            for (const std::string& expense : taken_->expenses)
                f_.expenses = f_.expenses + ConstRecordRef<Gastos>(expense).number(Gastos::amount);
        } else {
            scanFigures<Gastos>(data_, desk + "00000000", 0, [&](const auto& expense) {
                if (expense.text(Gastos::expenseKey).substr(0, Gastos::deskCodeLength) != desk) return false;
                f_.expenses = f_.expenses + expense.number(Gastos::amount);
                return true;
            });
        }
        // The expenses come off once: here from the cash, or in shownValues from the computer
        // total when the switch is off. With 500.00 in cash and 50.00 of expenses the total is
        // 450.00 either way, but the cash shows 450.00 or 500.00.
        if (settings_.expensesFromCash) f_.cash = f_.cash - f_.expenses;
    }

    void paymentsOnAccount() {
        const std::string& desk = settings_.desk;
        if (taken_) {
            for (const std::string& movement : taken_->receivables)
                paymentOnAccount(ConstRecordRef<CuentasPorCobrar>(movement));
            return;
        }
        scanFigures<CuentasPorCobrar>(data_, desk + "0000000000000000", CuentasPorCobrar::deskClosingKey,
                                      [&](const auto& movement) {
                                          if (movement.bytesOf(CuentasPorCobrar::desk) != desk) return false;
                                          // A movement that already has a closing number is passed
                                          // over and the scan goes on to the next one; taken
                                          // records are not tested for this.
                                          if (!isZero(movement.number(CuentasPorCobrar::closingNumber))) return true;
                                          paymentOnAccount(movement);
                                          return true;
                                      });
    }

    // A payment of zero still raises the count of payments on account, but its rows are not read.
    void paymentOnAccount(const ConstRecordRef<CuentasPorCobrar>& movement) {
        const Decimal amount = movement.number(CuentasPorCobrar::amountPaid);
        if (!isZero(amount)) {
            for (int n = 1; n <= CuentasPorCobrar::paymentRows; ++n) {
                addLocal(movement.digit(CuentasPorCobrar::rowType(n)), movement.number(CuentasPorCobrar::rowAmount(n)));
            }
        }
        add(f_.onAccount, amount);
    }

    // Reads the orders of every desk, and does so even with taken records, which carry no orders.
    // Orders with a zero total are not counted.
    void openOrders() {
        scanFigures<PedidosT>(data_, "", 0, [&](const auto& order) {
            const Decimal total = order.number(PedidosT::total);
            if (!isZero(total)) add(f_.openOrders, total);
            return true;
        });
    }

    // What the screen shows beside the scans' sums.
    void shownValues() {
        f_.subtotalPlusTax = f_.subtotal + f_.tax;
        // Both currencies enter with their local value, and the surcharge in igtf does not enter.
        // With 100.00 in cash, 50.00 in debit and 5.00 of tips the total is 145.00.
        f_.computerTotal = f_.cash + f_.debit + f_.credit + f_.vouchers + f_.transfers + f_.others + f_.currency1Local +
                           f_.currency2Local - f_.tips;
        if (!settings_.expensesFromCash) f_.computerTotal = f_.computerTotal - f_.expenses;
        if (settings_.waitersReduction)
            f_.waitersShare = reducedWaitersShare(f_.waitersShare, *settings_.waitersReduction);
        const CountedMoney& c = f_.counted;
        // The entries follow the order of the Difference enumeration, by which the report picks
        // them. Counted cheques stand against computed transfers. For the currency the cut comes
        // after the subtraction: 12.357345 less 12.00 gives 0.35.
        f_.differences = {c.cash - f_.cash,
                          c.debit - f_.debit,
                          c.credit - f_.credit,
                          c.vouchers - f_.vouchers,
                          c.cheques - f_.transfers,
                          c.others - f_.others,
                          truncate(c.currencyUnits * settings_.companyFactor1 - f_.currency1Local, 2)};
    }

    const platform::data::DataContext& data_;
    const FigureSettings& settings_;
    const TakenRecords* taken_;
    DeskFigures f_;
};

}  // namespace

DeskFigures computeDeskFigures(const platform::data::DataContext& data, const FigureSettings& settings,
                               const TakenRecords* taken) {
    return Computation(data, settings, taken).run();
}

std::uint32_t differenceColour(Decimal difference) {
    return platform::values::isNegative(difference) ? 0x0000FFu : 0xFF0000u;
}

// For a share of 100.55 at 12.5 percent, 1256.875 / 100 = 12.56875 is cut to 12.5687, and the
// remaining 87.9813 to 87.98. A percentage of 100 or more leaves zero. The divisor is a constant
// other than zero, so there is a quotient to dereference.
Decimal reducedWaitersShare(Decimal share, Decimal percentage) {
    const Decimal p = std::min(percentage, kHundred);
    const Decimal q = truncate(*platform::values::divide(share * p, kHundred, 6), 4);
    return platform::values::abs(truncate(share - q, 2));
}

}  // namespace forms::closing

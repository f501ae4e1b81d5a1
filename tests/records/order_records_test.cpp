// Order headers, order lines, document headers and customers, read from
// record images laid out byte by byte as the order screen writes them.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/text/fit.h"
#include "records/clientes.h"
#include "records/facturas_t.h"
#include "records/historico_t.h"
#include "records/pedidos_r.h"
#include "records/pedidos_t.h"
#include "records/record.h"
#include "tests/support/case_name.h"
#include "tests/support/decimals.h"

namespace {

using platform::text::fit;

using platform::values::Decimal;
using records::Clientes;
using records::FacturasT;
using records::FieldInfo;
using records::HistoricoT;
using records::PedidosR;
using records::PedidosT;
using records::Record;

using ostrel::testing::d;

// Unused bytes hold '#', so a field placed over them shows it.
struct Image {
    // Starts out as all markers. at() overwrites in place and never inserts, so the length is kept
    // as long as the text ends inside the image. It returns the image itself to let calls be
    // chained, and where two ranges overlap the later call wins.
    std::string bytes;
    explicit Image(int length) : bytes(static_cast<std::size_t>(length), '#') {}
    Image& at(int offset, std::string_view text) {
        bytes.replace(static_cast<std::size_t>(offset), text.size(), text);
        return *this;
    }
};

// Fails for a listed field that still shows a marker, so the image must give each field a value
// over its full width before this is called.
template <class L>
void expectNoOrderFieldOnUnusedBytes(const Record<L>& record) {
    for (const FieldInfo& f : L::fields)
        EXPECT_EQ(record.bytesOf(f).find('#'), std::string_view::npos) << L::file << " field " << f.name;
}

// A 0 digit carrying the minus zone.
constexpr char kMinusZero = 0x50;

TEST(OrderHeader, EveryFieldReadsItsOwnBytes) {
    Image image(PedidosT::length);
    // The order of the calls counts: the run of zeros fills bytes 76 to 615, and the customer
    // code, time, flags and payment form are then written over parts of it. Moved further down,
    // the run would wipe them out. Amounts are 13 digits with two decimals, so 0000000012600 is
    // 126.00.
    image.at(0, " ")
        .at(1, fit("0012", 20))
        .at(21, "007")
        .at(24, "0000000010000")             // subtotal 100.00
        .at(37, "0000000001000")             // service 10.00
        .at(50, "0000000001600")             // tax 16.00
        .at(63, "0000000012600")             // total 126.00
        .at(76, std::string(616 - 76, '0'))  // bases, payment rows, numbers, factors
        .at(105, fit("V12345678", 12))
        .at(117, "13450000")
        .at(125, " ")
        .at(126, "N")
        .at(566, "2");
    const Record<PedidosT> header(image.bytes);

    expectNoOrderFieldOnUnusedBytes(header);
    EXPECT_EQ(header.key(0), fit("0012", 20));
    EXPECT_EQ(header.key(1), "007");
    EXPECT_EQ(header.number(PedidosT::waiterCode), d("7"));
    EXPECT_EQ(header.number(PedidosT::subtotal), d("100"));
    EXPECT_EQ(header.number(PedidosT::service), d("10"));
    EXPECT_EQ(header.number(PedidosT::tax), d("16"));
    EXPECT_EQ(header.number(PedidosT::total), d("126"));
    EXPECT_EQ(header.text(PedidosT::customerCode), fit("V12345678", 12));
    EXPECT_EQ(header.text(PedidosT::createdTime), "13450000");
    // Compared as text, because the flag is a letter and its low half would say nothing useful.
    EXPECT_EQ(header.text(PedidosT::preBillFlag), PedidosT::preBillPending);
    EXPECT_EQ(header.digit(PedidosT::decreePaymentForm), 2);
}

TEST(OrderHeader, TotalKeepsItsSignAndRefusesWhatDoesNotFit) {
    Record<PedidosT> header;
    // As hundredths this is 2550, stored as 0000000002550 with the sign folded into the final 0
    // rather than given a byte of its own.
    header.move(PedidosT::total, d("-25.50"));
    EXPECT_EQ(header.number(PedidosT::total), d("-25.50"));
    std::string stored(header.bytesOf(PedidosT::total));
    EXPECT_EQ(stored.substr(0, 12), "000000000255");
    // A negative last digit is 0x50 plus the digit, where a plain one is 0x30 plus the digit; both
    // keep the digit in the low half.
    EXPECT_EQ(stored[12], kMinusZero);  // sign in the last byte's high half

    // A plain-digit total written by the back office reads positive.
    Image plain(PedidosT::length);
    // The other bytes remain markers, which does no harm because only the total is read.
    plain.at(63, "0000000000150");
    EXPECT_EQ(Record<PedidosT>(plain.bytes).number(PedidosT::total), d("1.50"));

    // Eleven integer digits do not fit: the arithmetic store leaves the total as it was.
    EXPECT_FALSE(header.store(PedidosT::total, d("100000000000")));
    // Thirteen digits with two decimals hold at most 99999999999.99. A refused store must leave
    // the earlier value whole, sign included, so a caller can go on using the record after a false
    // result.
    EXPECT_EQ(header.number(PedidosT::total), d("-25.50"));
}

TEST(OrderLine, KeysJoinTableWithTimeAndWithLineNumber) {
    Image image(PedidosR::length);
    // The table code is held twice, at 1 and at 29, because each key is one unbroken run of bytes:
    // 1 to 28 is table and time, 29 to 51 is table and line number. Code that changes the table of
    // a line has to write both copies, or the two keys will name different tables.
    image.at(0, " ")
        .at(1, fit("0012", 20))
        .at(21, "20301599")
        .at(29, fit("0012", 20))
        .at(49, "004")
        .at(52, fit("HORA", 20))
        .at(72, fit("HORA ENTRADA 20:30", 50))
        .at(122, std::string(281 - 122, '0'));  // amounts, flags, printer slots
    const Record<PedidosR> line(image.bytes);

    expectNoOrderFieldOnUnusedBytes(line);
    EXPECT_EQ(line.key(0), fit("0012", 20) + "20301599");
    EXPECT_EQ(line.key(1), fit("0012", 20) + "004");
    // Third key, the 20 bytes from 52, standing alone without the table.
    EXPECT_EQ(line.key(2), fit("HORA", 20));
    EXPECT_EQ(line.number(PedidosR::lineNumber), d("4"));
    // The time-charged table test looks at the text's first twelve characters.
    EXPECT_EQ(line.text(PedidosR::productText).substr(0, 12), "HORA ENTRADA");
}

TEST(DocumentHeader, EveryFieldReadsItsOwnBytes) {
    Image image(FacturasT::length);
    // The total is laid down in two steps, twelve digits at 143 and the signed last digit at 155.
    // The zero runs written afterwards stop short of it on both sides: 104 + 39 ends at 142, and
    // the next begins at 156. Bytes 625 to 649 are left marked, so a field declared there would be
    // noticed.
    image.at(0, " ")
        .at(1, "0300000042")
        .at(11, "20261214"
                "0300000042")
        .at(29, "007")
        .at(32, "20261214")
        .at(40, fit("0012", 20))
        .at(60, "20261214")
        .at(68, fit("J-30567890-1", 12) + "20261214")
        .at(88, "00000000")
        .at(96, "00000000")
        .at(143, "000000012345")
        .at(155, std::string(1, static_cast<char>(0x50 | 6)))  // -1234.56
        .at(104, std::string(39, '0'))
        .at(156, std::string(26, '0'))
        .at(182, "010"
                 "0")
        .at(186, std::string(439, '0'))
        .at(650, std::string(30, ' '))
        .at(680, "14051200")
        .at(688, "1"
                 "ABC         "
                 "0")
        .at(702, "1"
                 "01600"
                 "00000007" +
                     std::string(26, '0') + "0000000000")
        .at(747, "00000");
    const Record<FacturasT> document(image.bytes);

    expectNoOrderFieldOnUnusedBytes(document);
    // The ten-byte id is desk 03 followed by number 00000042; the next two checks read those parts
    // as numbers from the same bytes.
    EXPECT_EQ(document.key(0), "0300000042");
    EXPECT_EQ(document.number(FacturasT::issuingDesk), d("3"));
    EXPECT_EQ(document.number(FacturasT::documentNumber), d("42"));
    // Waiter and date lie side by side at 29 and 32. The date is repeated behind the waiter, the
    // table and the customer, so that each pair forms one unbroken key.
    EXPECT_EQ(document.key(FacturasT::waiterDateKey), "007"
                                                      "20261214");
    EXPECT_EQ(document.key(FacturasT::tableDateKey), fit("0012", 20) + "20261214");
    // The digits 0000000123456 are hundredths, and the last byte, 0x56, supplies both the 6 and
    // the minus sign.
    EXPECT_EQ(document.number(FacturasT::total), d("-1234.56"));
    EXPECT_EQ(document.text(FacturasT::documentTime).substr(0, 4), "1405");
    // Exactly twelve characters, so this code fills its field and comes back without padding.
    EXPECT_EQ(document.text(FacturasT::customerCode), "J-30567890-1");
    EXPECT_EQ(document.digit(FacturasT::decreePaymentForm), 1);
}

// A status byte and whether it counts as issued and unpaid.
struct StatusCase {
    char status;
    bool issuedUnpaid;
};

void PrintTo(const StatusCase& c, std::ostream* os) {
    *os << "status " << (c.status == ' ' ? std::string("blank") : std::string(1, c.status));
}

class DocumentStatus : public ::testing::TestWithParam<StatusCase> {};

TEST_P(DocumentStatus, OnlyABlankIsIssuedUnpaid) {
    const StatusCase& c = GetParam();
    Record<FacturasT> document;
    document.setText(FacturasT::status, std::string(1, c.status));
    // Looks at the whole byte, not at digit(): 'P' is 0x50, and its low half is 0 just like a
    // blank's, so a reading by digit would take the two for the same status.
    EXPECT_EQ(document.bytes()[0] == FacturasT::issuedUnpaid, c.issuedUnpaid) << c.status;
}

INSTANTIATE_TEST_SUITE_P(DocumentHeader, DocumentStatus,
                         ::testing::Values(StatusCase{' ', true}, StatusCase{'C', false}, StatusCase{'P', false},
                                           StatusCase{'A', false}),
                         ostrel::testing::CaseNamer());

// The history of documents shares the header's layout.
static_assert(HistoricoT::length == FacturasT::length);
// Checked while compiling, so a shift of the total in one layout alone stops the build.
static_assert(HistoricoT::total.offset == FacturasT::total.offset);

TEST(CustomerRecord, EveryFieldReadsItsOwnBytes) {
    Image image(Clientes::length);
    // The named fields follow each other without a gap up to byte 514. The 541 bytes after them
    // hold 'R' instead of the marker, so the marker check accepts fields declared over that
    // stretch.
    image.at(0, "1")
        .at(1, fit("V12345678", 12))
        .at(13, fit("MARIA GONZALEZ DE PEREZ", 50))
        .at(63, fit("V-12345678", 12))
        .at(75, fit("LA CANDELARIA", 120))
        .at(195, fit("0212-5551234", 80))
        .at(275, fit("TEXTO UNO", 80))
        .at(355, fit("maria@correo.ve", 80))
        .at(435, fit("TEXTO DOS", 80))
        .at(515, std::string(541, 'R'));
    const Record<Clientes> customer(image.bytes);
    expectNoOrderFieldOnUnusedBytes(customer);
    EXPECT_EQ(customer.key(0), fit("V12345678", 12));
    EXPECT_EQ(customer.key(1), fit("MARIA GONZALEZ DE PEREZ", 50));
    // The status is compared as its stored character, here the '1' from byte 0.
    EXPECT_EQ(customer.text(Clientes::status).front(), Clientes::leftOutOfSearch);
    EXPECT_EQ(customer.text(Clientes::fiscalId), fit("V-12345678", 12));
    EXPECT_EQ(customer.text(Clientes::telephone), fit("0212-5551234", 80));
    EXPECT_EQ(customer.text(Clientes::email), fit("maria@correo.ve", 80));
    EXPECT_EQ(customer.text(Clientes::furtherText2), fit("TEXTO DOS", 80));
}

}  // namespace

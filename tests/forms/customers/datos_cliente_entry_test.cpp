// The customer data dialog's entry: the acceptance's four checks with their
// messages and focus, the "NIT" rule, the on-screen keyboard's current box
// and length, the editing keys, Enter and Esc, "Salir" on a document's
// customer, and the decree-2602 payment-form button.
#include <gtest/gtest.h>

#include <ostream>

#include "tests/forms/customers/customer_station.h"
#include "tests/forms/customers/keyboard_script.h"
#include "tests/support/case_name.h"

namespace {

using namespace customertest;

// A case is a piece of script before the acceptance and one after it; the test puts the click, the
// message and its answer in between.
struct Refused {
    const char* name;
    Switches switches;
    const char* before;  // what the cashier does first
    const char* message;
    const char* after;  // proves where the focus went, then leaves
};

void PrintTo(const Refused& c, std::ostream* os) { *os << c.name; }

// Each refusal must leave the dialog open with the focus on the box at fault. The cases prove the
// focus by pressing a bare key and looking where it lands.
class Acceptance : public ::testing::TestWithParam<Refused> {};

TEST_P(Acceptance, RefusesWithItsMessageAndFocus) {
    const Refused& c = GetParam();
    CustomerStation station(c.switches);
    station.item(items::kIvaDecreto2602).set("0000");  // matches no rate: the order's "0" stays
    const auto r = station.dialog(std::string(c.before) + "click btnAceptar\nexpect-message " + c.message +
                                  "\nanswer ok\nexpect-form frmDatosCliente\n" + c.after);
    EXPECT_EQ(r.exitStatus, 0) << r.transcript << r.diagnostics;
    // The script checks the text of the message; the box's style and title are looked up in the
    // transcript.
    EXPECT_NE(r.transcript.find("style=16 title=\"QV\""), std::string::npos) << r.transcript;
}

// Each case fills in what the earlier checks ask for, so that its own check is the one that
// refuses. In the last, the key 0 lands in the code box and turns J123456789 into J1234567890,
// eleven characters, and the same acceptance then goes through.
INSTANTIATE_TEST_SUITE_P(
    Checks, Acceptance,
    ::testing::Values(
        Refused{"DecreeFormNotChosen",
                {.decree = '1'},
                "type txtDatosCliente(1) V1\ntype txtDatosCliente(2) ANA\n",
                "Forma de Pago Inválida!",
                "key 1\nexpect-caption btnFormaPago 1 - MEDIO ELECTRONICO\nkey Esc\n"},
        Refused{
            "BlankCode", {}, "", "Código no puede ser vacio!", "key V\nexpect-text txtDatosCliente(1) V\nkey Esc\n"},
        Refused{"BlankName",
                {},
                "click BtnCliente(30)\nclick BtnCliente(25)\n",
                "Nombre de cliente inválido!",
                "key X\nexpect-text txtDatosCliente(2) X\nkey Esc\n"},
        Refused{"FirmCodeOfTenCharacters",
                {},
                "type txtDatosCliente(1) J123456789\ntype txtDatosCliente(2) EMPRESA\n",
                "Código de cliente inválido!",
                "key 0\ntype txtDatosCliente(2) EMPRESA\nclick btnAceptar\n"}),
    [](const auto& instance) { return std::string(instance.param.name); });

struct CustomerCodesCase {
    const char* code;
    bool refused;
};
// J and G in either case mark a firm. "G1234  7890" is eleven characters long, but its two blanks
// do not count and nine are too few. Twelve are accepted, so eleven is the least and not the exact
// length. V1, 1 and " 7" are not firm codes and may be short.
const CustomerCodesCase kCustomerCodesCases[] = {
    {"J123456789", true},    {"g12345678", true}, {"G1234  7890", true}, {"J1234567890", false},
    {"g12345678901", false}, {"V1", false},       {"1", false},          {" 7", false}};

void PrintTo(const CustomerCodesCase& c, std::ostream* os) { *os << c.code; }

class CustomerCodes : public ::testing::TestWithParam<CustomerCodesCase> {};

// Accepting closes the dialog by itself; a refusal leaves it open, so the script then has to
// answer the message and press Esc.
TEST_P(CustomerCodes, FirmCodesNeedElevenSignificantCharactersOtherCodesAnyLength) {
    const CustomerCodesCase& c = GetParam();
    CustomerStation station;
    // The quotes keep the blanks inside and in front of the code.
    std::string script = "type txtDatosCliente(1) \"" + std::string(c.code) +
                         "\"\ntype txtDatosCliente(2) EMPRESA\nclick btnAceptar\n";
    if (c.refused) script += "expect-message Código de cliente inválido!\nanswer ok\nkey Esc\n";
    const auto r = station.dialog(script);
    EXPECT_EQ(r.exitStatus, 0) << r.transcript << r.diagnostics;
    // A refused code must not reach the customer file.
    EXPECT_EQ(station.find("CLIENTES", c.code).has_value(), !c.refused);
    // The code is left in the shared item whether it was accepted or refused. A record built from
    // the same code supplies the expected padding: byte 0 is the status and the next 12 are the
    // code.
    EXPECT_EQ(station.text(items::kVariable), newCustomer(c.code, "", "").substr(1, 12));
}

INSTANTIATE_TEST_SUITE_P(CustomerDialog, CustomerCodes, ::testing::ValuesIn(kCustomerCodesCases),
                         ostrel::testing::CaseNamer());

// The pair is the tax label the company uses and the text expected in the code box after a single
// 2.
class CustomerLoneTwo : public ::testing::TestWithParam<std::pair<const char*, const char*>> {};

TEST_P(CustomerLoneTwo, BecomesNineTwosOnlyUnderNit) {
    const auto& [label, shown] = GetParam();
    CustomerStation station({.taxLabel = label});
    // The caption is checked first, so a label that did not reach the dialog is not taken for a
    // failure of the rule.
    const auto r = station.dialog(std::string("expect-caption lblDatosCliente(1) ") + label + "\n" + pressKeys("2") +
                                  "expect-text txtDatosCliente(1) " + shown + "\nkey Esc\n");
    EXPECT_EQ(r.exitStatus, 0) << r.transcript << r.diagnostics;
}

INSTANTIATE_TEST_SUITE_P(CustomerDialog, CustomerLoneTwo,
                         ::testing::Values(std::pair{"NIT", "222222222"}, std::pair{"RIF", "2"}),
                         [](const ::testing::TestParamInfo<std::pair<const char*, const char*>>& named) {
                             return std::string(named.param.first);
                         });

// A click on an on-screen key takes the focus from the box, so the keys need to know which box had
// it last. Clicking a box's label is how the script moves from one to the next.
TEST(CustomerDialog, OnScreenKeysTypeIntoTheBoxThatLastLostTheFocus) {
    CustomerStation station;
    // The order has no customer, so the code box starts blank and V71 is typed from nothing.
    const auto r = station.dialog(
        // A blank typed at the end of the code is gone at the next look-up.
        pressKeys("V7 ") + "expect-text txtDatosCliente(1) V7\n" + pressKeys("1") +
        "expect-text txtDatosCliente(1) V71\n"
        // The name box: a blank shows as "_"; Corregir takes the last character away.
        "click lblDatosCliente(2)\n" +
        pressKeys("ANA PAZ") + "expect-text txtDatosCliente(2) ANA_PAZ\n" +
        "click btnCorregir\nclick btnCorregir\nexpect-text txtDatosCliente(2) ANA_P\n"
        // Corregir on an empty box changes nothing and keeps the focus there.
        "click lblDatosCliente(4)\nclick btnCorregir\nkey x\nexpect-text txtDatosCliente(4) x\n" +
        "click lblDatosCliente(4)\n" + pressKeys(" ") +
        "expect-text txtDatosCliente(4) x_\n"
        // Enter moves on without a look-up; from the telephone box to Aceptar.
        "click lblDatosCliente(3)\nkey Enter\nkey Enter\ntype txtDatosCliente(5) 0414 555\nkey Enter\nkey Enter\n");
    // Fatal, since the stored record means nothing if the script stopped halfway.
    ASSERT_EQ(r.exitStatus, 0) << r.transcript << r.diagnostics;
    // The blank of the name is shown as "_" but stored as a blank, while the e-mail keeps its "_"
    // as typed. The address was not touched and is the desk's default.
    EXPECT_EQ(station.find("CLIENTES", "V71"), newCustomer("V71", "ANA P", kDeskAddress, "x_", "0414 555"));
}

// The box shows all 100 characters, but Corregir works on the first 80: it takes the eightieth
// away and 79 remain, not 99.
TEST(CustomerDialog, KeysWorkOnTheFirstEightyCharactersOfALongAddress) {
    CustomerStation station;
    const std::string address(100, 'A');
    station.load("CLIENTES", {newCustomer("V8", "OCHO", address)});
    // The order names V8, so the dialog opens with that customer and the long address already in
    // its box.
    station.load("PEDIDOS-T", {order("V8")});
    // Corregir blanks the eightieth character and what lay beyond is gone.
    const auto r = station.dialog("expect-text txtDatosCliente(3) " + address +
                                  "\nclick lblDatosCliente(3)\nclick btnCorregir\nexpect-text txtDatosCliente(3) " +
                                  std::string(79, 'A') + "\nkey Esc\n");
    EXPECT_EQ(r.exitStatus, 0) << r.transcript << r.diagnostics;
}

// The address does not stay blank: looking up the blank code brings the desk's default back, which
// proves that the look-up ran after the boxes were emptied.
TEST(CustomerDialog, BorrarTodoBlanksEveryBoxAndLooksUpTheBlankCode) {
    CustomerStation station;
    station.load("PEDIDOS-T", {order("V11111111")});
    const auto r = station.dialog("expect-text txtDatosCliente(2) LUISA MARQUEZ\nclick btnBorrarTodo\n"
                                  "expect-text txtDatosCliente(1) \"\"\nexpect-text txtDatosCliente(2) \"\"\n"
                                  "expect-text txtDatosCliente(3) " +
                                  std::string(kDeskAddress) + "\nexpect-text txtDatosCliente(5) \"\"\nkey Esc\n");
    EXPECT_EQ(r.exitStatus, 0) << r.transcript << r.diagnostics;
}

// A document needs a customer with a name, so "Salir" keeps the dialog open, the second time as
// well as the first. Esc closes it regardless.
TEST(CustomerDialog, SalirKeepsADocumentsDialogWithABlankNameEscClosesIt) {
    CustomerStation station;
    station.item(items::kActualizacionCliente).set(items::kForDocument);
    station.item(items::kActiva2602).set("1");
    const auto r = station.dialog("type txtDatosCliente(1) V5\nclick btnSalir\nexpect-form frmDatosCliente\n"
                                  "click btnSalir\nexpect-form frmDatosCliente\nkey Esc\n");
    EXPECT_EQ(r.exitStatus, 0) << r.transcript << r.diagnostics;
    // The two customers the station starts with: V5 was typed but not stored.
    EXPECT_EQ(station.dump("CLIENTES").size(), 2u);
    // Set to "1" beforehand, where the station's default is "0", so a reset on leaving would show.
    EXPECT_EQ(station.text(items::kActiva2602), "1");

    // An order's dialog leaves at once.
    station.item(items::kActualizacionCliente).set(items::kForOrder);
    EXPECT_EQ(station.dialog("click btnSalir\n").exitStatus, 0);
}

// The first click goes from no choice to 1, and later clicks change between 1 and 2 without coming
// back to no choice. The keys 1 and 2 choose directly once Enter has moved the focus from the
// telephone box to the button.
TEST(CustomerDialog, TheDecreeButtonCyclesAndItsChoiceReachesTheOrder) {
    CustomerStation station({.decree = '1'});
    // Matches none of the tax rates, so the form comes from the clicks and keys and not from a
    // rate.
    station.item(items::kIvaDecreto2602).set("0000");
    const auto r = station.dialog(
        "expect-caption btnFormaPago FORMA PAGO\n"
        "click btnFormaPago\nexpect-caption btnFormaPago 1 - MEDIO ELECTRONICO\n"
        "click btnFormaPago\nexpect-caption btnFormaPago 2 - EFECTIVO\n"
        "click btnFormaPago\nexpect-caption btnFormaPago 1 - MEDIO ELECTRONICO\n"
        "type txtDatosCliente(1) V3\ntype txtDatosCliente(2) TRES\ntype txtDatosCliente(5) 0212\nkey Enter\n"
        "key 2\nexpect-caption btnFormaPago 2 - EFECTIVO\nkey 1\nkey Enter\nkey Enter\n");
    ASSERT_EQ(r.exitStatus, 0) << r.transcript << r.diagnostics;
    // Reads the form from its byte in the stored order. The last key pressed was 1, after a 2, so
    // the last choice is the one that counts.
    EXPECT_EQ(station.find("PEDIDOS-T", kTable)->substr(566, 1), "1");
    EXPECT_EQ(station.text(items::kActiva2602), "1");
    EXPECT_EQ(station.text(items::kFormaPago2602), "1");
}

// What the dialog finds when it opens, from the tag for an order or a document to the form already
// stored and the decree rate, and the caption the button must then show.
struct DecreeFormCase {
    const char* name;
    Switches switches;
    const char* tag;
    const char* orderCustomer;
    char stored;
    const char* decreeRate;
    const char* caption;  // nullptr: hidden, form "2"
};
// For an order without a customer the rate decides over the stored form: 0800, the second rate,
// gives 1, while 1600 and 1200 give 2 even over a stored '1'. A rate of 0500 matches none and the
// stored form stays. With a customer on file the rate is not used, and a stored blank shows as no
// choice.
const DecreeFormCase kDecreeFormCases[] = {
    {"SecondRateWins", {.decree = '1'}, "PEDIDO  ", "", '0', "0800", "1 - MEDIO ELECTRONICO"},
    {"FirstRate", {.decree = '1'}, "PEDIDO  ", "", '0', "1600", "2 - EFECTIVO"},
    {"ThirdRate", {.decree = '1'}, "PEDIDO  ", "", '1', "1200", "2 - EFECTIVO"},
    {"NoRateKeepsTheStoredForm", {.decree = '1'}, "PEDIDO  ", "", '1', "0500", "1 - MEDIO ELECTRONICO"},
    {"CustomerOnFileKeepsTheStoredForm", {.decree = '1'}, "PEDIDO  ", "V11111111", ' ', "0800", "FORMA PAGO"},
    {"Document", {.decree = '1'}, "FACTURA ", "", '1', "0800", nullptr},
    {"SwitchOff", {}, "PEDIDO  ", "", '1', "0800", nullptr},
};

void PrintTo(const DecreeFormCase& c, std::ostream* os) { *os << c.name; }

class DecreeForm : public ::testing::TestWithParam<DecreeFormCase> {};

TEST_P(DecreeForm, OnOpening) {
    const DecreeFormCase& c = GetParam();
    CustomerStation station(c.switches);
    // Replaces the station's own order by one with the case's customer and stored form.
    station.load("PEDIDOS-T", {order(c.orderCustomer, c.stored)});
    station.item(items::kActualizacionCliente).set(c.tag);
    station.item(items::kIvaDecreto2602).set(c.decreeRate);
    // A hidden button has no caption to compare, so the script checks that the button and its
    // companion control are not visible.
    const std::string expect = c.caption
                                   ? std::string("expect-caption btnFormaPago ") + c.caption + "\n"
                                   : std::string("expect-visible btnFormaPago no\nexpect-visible CMFormaPago no\n");
    const auto r = station.dialog(expect + "key Esc\n");
    EXPECT_EQ(r.exitStatus, 0) << r.transcript << r.diagnostics;
    // With the button hidden, the shared item must still hold a form, "2", although the stored
    // order says '1'.
    if (!c.caption) {
        EXPECT_EQ(station.text(items::kFormaPago2602), "2");
    }
}

INSTANTIATE_TEST_SUITE_P(CustomerDialog, DecreeForm, ::testing::ValuesIn(kDecreeFormCases),
                         ostrel::testing::CaseNamer());

// Goes through the look-up three times: a choice fills both boxes, Esc in the search box leaves
// the customer as it was, and "Salir" brings back a blank code, which clears the customer and puts
// the desk's address in its box.
TEST(CustomerDialog, TheLookUpButtonPutsTheChosenCodeInTheCodeBox) {
    CustomerStation station;
    const auto r = station.dialog("click btnConsultar\nexpect-form frmConsultaClientes\n"
                                  "choose ListViewConsultaClientes 2\nclick btnAceptar\n"
                                  "expect-form frmDatosCliente\nexpect-text txtDatosCliente(1) V11111111\n"
                                  "expect-text txtDatosCliente(2) LUISA MARQUEZ\n"
                                  // F1 from the code box: the look-up runs although the box keeps the focus.
                                  "key F1\nclick txtBusqueda\nkey Esc\nexpect-text txtDatosCliente(2) LUISA MARQUEZ\n"
                                  "key F1\nclick btnSalir\nexpect-text txtDatosCliente(1) \"\"\n"
                                  "expect-text txtDatosCliente(3) " +
                                  std::string(kDeskAddress) + "\nkey Esc\n");
    EXPECT_EQ(r.exitStatus, 0) << r.transcript << r.diagnostics;
    // The last look-up was left by "Salir", which writes 12 blanks over the code chosen in the
    // first.
    EXPECT_EQ(station.text(items::kClienteTraido), std::string(12, ' '));
}

}  // namespace

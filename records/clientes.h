// CLIENTES: the customers (a shared file: one record area per run).
//
//   OFFSET  SIZE  DESCRIPTION
//        0     1  status: blank in use; "1" left out of the look-up's search;
//                 "*" printed as a customer not on file (set by the back office)
//        1    12  customer code (primary key): the tax identification as typed
//       13    50  customer name (key 2, duplicates)
//       63    12  fiscal identification printed on documents (the dialog
//                 stores the code here too)
//       75   120  address, printed as three lines of 40 (75, 115, 155)
//      195    80  telephone
//      275    80  first further customer text (printed, never written here)
//      355    80  e-mail address
//      435    80  second further customer text (printed, never written here)
//      515   541  reserved for the back office
//
// Records of 1056 bytes. The customer data dialog is the only writer: a new
// customer has every byte it does not capture blank; a rewritten one keeps its
// status, further texts and reserved bytes.
#pragma once

#include <string_view>

#include "records/layout.h"

namespace records {

struct Clientes {
    using Layout = Clientes;
    static constexpr std::string_view file = "CLIENTES";
    static constexpr int length = 1056;

    static constexpr TextField<Clientes> status{"status", 0, 1};
    static constexpr TextField<Clientes> customerCode{"customerCode", 1, 12};
    static constexpr TextField<Clientes> customerName{"customerName", 13, 50};
    static constexpr TextField<Clientes> fiscalId{"fiscalId", 63, 12};
    static constexpr TextField<Clientes> address{"address", 75, 120};
    static constexpr TextField<Clientes> telephone{"telephone", 195, 80};
    static constexpr TextField<Clientes> furtherText1{"furtherText1", 275, 80};
    static constexpr TextField<Clientes> email{"email", 355, 80};
    static constexpr TextField<Clientes> furtherText2{"furtherText2", 435, 80};
    static constexpr TextField<Clientes> reserved{"reserved", 515, 541};

    // One printed address line of the three.
    static constexpr int addressLineWidth = 40;

    // Status values the system tests (it never writes one).
    static constexpr char inUse = ' ';
    static constexpr char leftOutOfSearch = '1';
    static constexpr char printedAsMissing = '*';

    static constexpr auto fields = fieldList(status, customerCode, customerName, fiscalId, address, telephone,
                                             furtherText1, email, furtherText2, reserved);
    static constexpr auto keys = keyList(primaryKey(customerCode), duplicatesKey(customerName));
};
static_assert(checkLayout<Clientes>());

}  // namespace records

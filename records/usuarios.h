// USUARIOS: one record per user, keyed by the access code typed at login.
// REG-USR-PAR holds the logged-in user's record in this layout.
//
//   OFFSET  SIZE  DESCRIPTION
//        0     1  status digit (blank/0 active, "A"/1 deactivated)
//        1    12  access code, the primary key
//       13    30  user name
//       43     2  default cash desk
//       45    20  own table ("0000" + blanks = none)
//       65    12  linked user code (twelve zeros = none)
//       77     1  own-table switch
//       78     1  any-station switch
//      166     6  barred areas: six one-character area codes
//
// Around the barred areas lie the right digits and the user switches, one
// byte each (declared below). Right digits read 1 for a user who may act
// freely, except modifyPrices, where 1 means a supervisor is needed. The
// fillers are carried unchanged.
#pragma once

#include <string_view>

#include "records/layout.h"

namespace records {

struct Usuarios {
    using Layout = Usuarios;
    using Digit = DigitField<Usuarios>;
    static constexpr std::string_view file = "USUARIOS";
    static constexpr int length = 643;

    static constexpr Digit status{"status", 0};
    static constexpr TextField<Usuarios> accessCode{"accessCode", 1, 12};
    static constexpr TextField<Usuarios> userName{"userName", 13, 30};
    static constexpr CodeField<Usuarios> defaultDesk{"defaultDesk", 43, 2};
    static constexpr TextField<Usuarios> ownTable{"ownTable", 45, 20};
    static constexpr TextField<Usuarios> linkedUserCode{"linkedUserCode", 65, 12};
    static constexpr Digit ownTableSwitch{"ownTableSwitch", 77};
    static constexpr Digit anyStationSwitch{"anyStationSwitch", 78};

    // Right digits of the guarded operations (the operation's name in quotes).
    static constexpr Digit rightCountMoney{"rightCountMoney", 94};                 // "CONTAR DINERO"
    static constexpr Digit rightVoidDocument{"rightVoidDocument", 97};             // "ANULAR DOCUMENTO"
    static constexpr Digit rightFiscalCut{"rightFiscalCut", 102};                  // "CIERRE FISCAL"
    static constexpr Digit rightInitializeFiles{"rightInitializeFiles", 122};      // "INICIALIZAR ARCHIVOS"
    static constexpr Digit rightDeleteLine{"rightDeleteLine", 131};                // "ELIMINAR RENGLON"
    static constexpr Digit rightReopenTable{"rightReopenTable", 132};              // "REABRIR MESA"
    static constexpr Digit rightVoidTable{"rightVoidTable", 133};                  // "ANULAR MESA"
    static constexpr Digit rightPrintDocument{"rightPrintDocument", 135};          // "IMPRIMIR DOCUMENTO"
    static constexpr Digit rightReprintDocument{"rightReprintDocument", 136};      // "REIMPRIMIR DOCUMENTO"
    static constexpr Digit rightOpenDrawer{"rightOpenDrawer", 137};                // "ABRIR CAJA"
    static constexpr Digit rightMoveTable{"rightMoveTable", 138};                  // "MUDAR MESA"
    static constexpr Digit rightSplitTable{"rightSplitTable", 139};                // "DIVIDIR MESA"
    static constexpr Digit rightSettleDocuments{"rightSettleDocuments", 145};      // "CANCELAR DOCUMENTOS"
    static constexpr Digit rightLeaveOrder{"rightLeaveOrder", 146};                // "SALIR PEDIDO"
    static constexpr Digit rightOptions{"rightOptions", 149};                      // "OPCIONES"
    static constexpr Digit rightGroup{"rightGroup", 150};                          // "AGRUPAR"
    static constexpr Digit rightReceivables{"rightReceivables", 159};              // "CUENTAS POR COBRAR"
    static constexpr Digit rightInformation{"rightInformation", 160};              // "BOTON INFORMACION"
    static constexpr Digit rightExpenses{"rightExpenses", 162};                    // "GASTOS"
    static constexpr Digit rightAreas{"rightAreas", 165};                          // "AMBIENTES"
    static constexpr Digit rightModifyPrices{"rightModifyPrices", 180};            // "MODIFICAR PRECIOS", reversed
    static constexpr Digit rightMoveProduct{"rightMoveProduct", 182};              // "MUDAR PRODUCTO"
    static constexpr Digit rightChoosePrice{"rightChoosePrice", 186};              // "ESCOGER PRECIO"
    static constexpr Digit rightMoveTableDiscount{"rightMoveTableDiscount", 190};  // "MUDAR MESA DESC"

    // User switches.
    static constexpr Digit waiterPassword{"waiterPassword", 141};
    static constexpr Digit seesCollectedAmounts{"seesCollectedAmounts", 142};
    static constexpr Digit noInvoicing{"noInvoicing", 143};
    static constexpr Digit settleTablesBar{"settleTablesBar", 144};
    static constexpr Digit noOptions{"noOptions", 148};
    static constexpr Digit preBillsAllowed{"preBillsAllowed", 151};
    static constexpr Digit noAmountsInProductSales{"noAmountsInProductSales", 152};
    static constexpr Digit noTypedCodes{"noTypedCodes", 158};
    static constexpr Digit noReopening{"noReopening", 161};
    static constexpr Digit percentageRemoval{"percentageRemoval", 163};
    static constexpr Digit noReceivables{"noReceivables", 164};
    static constexpr TextField<Usuarios> barredAreas{"barredAreas", 166, 6};
    static constexpr Digit noKitchenSending{"noKitchenSending", 172};
    static constexpr Digit blindClosing{"blindClosing", 173};
    static constexpr Digit noOrderVoiding{"noOrderVoiding", 174};
    static constexpr Digit noEquivalent{"noEquivalent", 175};
    static constexpr Digit noLineReduction{"noLineReduction", 176};
    static constexpr Digit noLineRepetition{"noLineRepetition", 177};
    static constexpr Digit noProductRepetition{"noProductRepetition", 178};
    static constexpr Digit noFiscalOnlyZ{"noFiscalOnlyZ", 179};
    static constexpr Digit noGrouping{"noGrouping", 181};
    static constexpr Digit priceCheckOnly{"priceCheckOnly", 183};
    static constexpr Digit noStockCheck{"noStockCheck", 187};
    static constexpr Digit cashierUser{"cashierUser", 188};
    static constexpr Digit printingToggle{"printingToggle", 189};
    static constexpr Digit referenceValueDialog{"referenceValueDialog", 191};

    static constexpr auto fields = fieldList(
        status, accessCode, userName, defaultDesk, ownTable, linkedUserCode, ownTableSwitch, anyStationSwitch,
        rightCountMoney, rightVoidDocument, rightFiscalCut, rightInitializeFiles, rightDeleteLine, rightReopenTable,
        rightVoidTable, rightPrintDocument, rightReprintDocument, rightOpenDrawer, rightMoveTable, rightSplitTable,
        rightSettleDocuments, rightLeaveOrder, rightOptions, rightGroup, rightReceivables, rightInformation,
        rightExpenses, rightAreas, rightModifyPrices, rightMoveProduct, rightChoosePrice, rightMoveTableDiscount,
        waiterPassword, seesCollectedAmounts, noInvoicing, settleTablesBar, noOptions, preBillsAllowed,
        noAmountsInProductSales, noTypedCodes, noReopening, percentageRemoval, noReceivables, barredAreas,
        noKitchenSending, blindClosing, noOrderVoiding, noEquivalent, noLineReduction, noLineRepetition,
        noProductRepetition, noFiscalOnlyZ, noGrouping, priceCheckOnly, noStockCheck, cashierUser, printingToggle,
        referenceValueDialog);
    static constexpr auto fillers = fillerList(
        Filler<Usuarios>{"gap79", 79, 15}, Filler<Usuarios>{"gap95", 95, 2}, Filler<Usuarios>{"gap98", 98, 4},
        Filler<Usuarios>{"gap103", 103, 19}, Filler<Usuarios>{"gap123", 123, 8}, Filler<Usuarios>{"gap134", 134, 1},
        Filler<Usuarios>{"gap140", 140, 1}, Filler<Usuarios>{"gap147", 147, 1}, Filler<Usuarios>{"gap153", 153, 5},
        Filler<Usuarios>{"gap184", 184, 2}, Filler<Usuarios>{"rest", 192, 451});
    static constexpr auto keys = keyList(primaryKey(accessCode));
};
static_assert(checkLayout<Usuarios>());

}  // namespace records

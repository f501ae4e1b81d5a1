// Authorization handshake items and the table of guarded operations.
//
//   ITEM                    LENGTH  CONTENT
//   TIPO-AUTORIZACION           60  the operation name, blank-padded
//   AUTORIZACION                 2  "NO" preset by the asking form, "SI" granted
//   USUARIO-QUE-AUTORIZA        30  name of the user who authorized (blanks after
//                                   a refusal; the logged-in user after login)
//   EXISTE-USUARIO               1  "1" the code's user was found, "0" not
//   AUTORIZACIONMESONERO         2  the waiter-password answer, "NO" / "SI"
//
// The waiter whose password is asked travels in MESONERO-LECTURA
// (records/items/table_context.h).
#pragma once

#include <array>
#include <string_view>

#include "records/items/conventions.h"
#include "records/usuarios.h"

namespace records::items {

inline constexpr ItemDecl kTipoAutorizacion{"TIPO-AUTORIZACION", 60};
inline constexpr ItemDecl kAutorizacion{"AUTORIZACION", 2};
inline constexpr ItemDecl kUsuarioQueAutoriza{"USUARIO-QUE-AUTORIZA", 30};
inline constexpr ItemDecl kExisteUsuario{"EXISTE-USUARIO", 1};
inline constexpr ItemDecl kAutorizacionMesonero{"AUTORIZACIONMESONERO", 2};

inline constexpr std::array authorizationItems{kTipoAutorizacion, kAutorizacion, kUsuarioQueAutoriza, kExisteUsuario,
                                               kAutorizacionMesonero};
static_assert(validFamily(authorizationItems));
static_assert(kUsuarioQueAutoriza.length == Usuarios::userName.length);

// EXISTE-USUARIO values.
inline constexpr std::string_view kUserFound = "1";
inline constexpr std::string_view kUserNotFound = "0";

// A guarded operation: its name as written into TIPO-AUTORIZACION, the right
// digit of the user record that holds it, and the value of that digit that
// lets a supervisor grant it.
struct GuardedOperation {
    std::string_view name;
    DigitField<Usuarios> right;
    int supervisorQualifies = 1;
};

// The 24 operations, in the order the authorization form compares them.
// "MODIFICAR PRECIOS" runs the other way round: its digit reads 1 for a user
// who needs a supervisor, and a supervisor qualifies with 0.
inline constexpr std::array<GuardedOperation, 24> kGuardedOperations{{
    {"ELIMINAR RENGLON", Usuarios::rightDeleteLine},
    {"ANULAR MESA", Usuarios::rightVoidTable},
    {"IMPRIMIR DOCUMENTO", Usuarios::rightPrintDocument},
    {"INICIALIZAR ARCHIVOS", Usuarios::rightInitializeFiles},
    {"CANCELAR DOCUMENTOS", Usuarios::rightSettleDocuments},
    {"SALIR PEDIDO", Usuarios::rightLeaveOrder},
    {"OPCIONES", Usuarios::rightOptions},
    {"CONTAR DINERO", Usuarios::rightCountMoney},
    {"CIERRE FISCAL", Usuarios::rightFiscalCut},
    {"REIMPRIMIR DOCUMENTO", Usuarios::rightReprintDocument},
    {"ANULAR DOCUMENTO", Usuarios::rightVoidDocument},
    {"MUDAR MESA", Usuarios::rightMoveTable},
    {"REABRIR MESA", Usuarios::rightReopenTable},
    {"ABRIR CAJA", Usuarios::rightOpenDrawer},
    {"AGRUPAR", Usuarios::rightGroup},
    {"BOTON INFORMACION", Usuarios::rightInformation},
    {"GASTOS", Usuarios::rightExpenses},
    {"CUENTAS POR COBRAR", Usuarios::rightReceivables},
    {"AMBIENTES", Usuarios::rightAreas},
    {"DIVIDIR MESA", Usuarios::rightSplitTable},
    {"MODIFICAR PRECIOS", Usuarios::rightModifyPrices, 0},
    {"MUDAR PRODUCTO", Usuarios::rightMoveProduct},
    {"ESCOGER PRECIO", Usuarios::rightChoosePrice},
    {"MUDAR MESA DESC", Usuarios::rightMoveTableDiscount},
}};

constexpr bool operationNamesFit() {
    for (const GuardedOperation& op : kGuardedOperations)
        if (op.name.size() > kTipoAutorizacion.length) return false;
    return true;
}
static_assert(operationNamesFit());

}  // namespace records::items

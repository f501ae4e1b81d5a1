// Table context items: the current table, its waiter and seats, and the
// floor's caller tags, handed from form to form along a table's road.
//
//   ITEM                       LENGTH  CONTENT
//   MESA-LECTURA                   20  current table or seat sub-table code
//   REG-08-PAR                    575  the current table's MESAS record (records/mesas.h)
//   MESONERO-LECTURA                3  current waiter code, plain digits ("000" none)
//   NOMBRE-MESONERO-LECTURA        30  name of the waiter last picked, or "???.."
//   AMBIENTE-TRABAJO                4  binary 32-bit integer: index 1..6 of the area
//                                      button shown on the floor plan (not an area code)
//   MESA-POOL                       2  "SI": the table last tested is time-charged
//   TIEMPO-SISTEMA                 10  clock time HHMMSScc and two blanks
//   SILLAS                          1  seat count asked, or seat chosen, "1".."4"
//   SALIR-ESCOGER-SILLA             2  "SI": the seat picker was left without a choice
//   SALIR-DEL-PEDIDO                2  "SI": a split was made from the order screen
//   ORIGEN-CANCELACION             20  who opened the payment form (values below)
//   ORIGEN-OPCIONES                20  who opened the options menu (values below)
//   DOCUMENTO-A-CANCELAR           10  unpaid document id: desk (2) + number (8)
//   MESA-TRAIDO                    20  table code chosen in the table look-up
//   MESONERO-TRAIDO                 3  waiter code chosen in the waiter look-up
//
// Texts are written whole, blank-padded to the item's length.
#pragma once

#include <array>
#include <string_view>

#include "records/items/conventions.h"
#include "records/mesas.h"
#include "records/mesoneros.h"

namespace records::items {

inline constexpr ItemDecl kMesaLectura{"MESA-LECTURA", 20};
inline constexpr ItemDecl kReg08Par{"REG-08-PAR", Mesas::length};
inline constexpr ItemDecl kMesoneroLectura{"MESONERO-LECTURA", 3};
inline constexpr ItemDecl kNombreMesoneroLectura{"NOMBRE-MESONERO-LECTURA", 30};
inline constexpr ItemDecl kAmbienteTrabajo{"AMBIENTE-TRABAJO", 4, ItemKind::Binary};
inline constexpr ItemDecl kMesaPool{"MESA-POOL", 2};
inline constexpr ItemDecl kTiempoSistema{"TIEMPO-SISTEMA", 10};
inline constexpr ItemDecl kSillas{"SILLAS", 1};
inline constexpr ItemDecl kSalirEscogerSilla{"SALIR-ESCOGER-SILLA", 2};
inline constexpr ItemDecl kSalirDelPedido{"SALIR-DEL-PEDIDO", 2};
inline constexpr ItemDecl kOrigenCancelacion{"ORIGEN-CANCELACION", 20};
inline constexpr ItemDecl kOrigenOpciones{"ORIGEN-OPCIONES", 20};
inline constexpr ItemDecl kDocumentoACancelar{"DOCUMENTO-A-CANCELAR", 10};
inline constexpr ItemDecl kMesaTraido{"MESA-TRAIDO", 20};
inline constexpr ItemDecl kMesoneroTraido{"MESONERO-TRAIDO", 3};

inline constexpr std::array tableContextItems{
    kMesaLectura,        kReg08Par,   kMesoneroLectura,   kNombreMesoneroLectura, kAmbienteTrabajo,   kMesaPool,
    kTiempoSistema,      kSillas,     kSalirEscogerSilla, kSalirDelPedido,        kOrigenCancelacion, kOrigenOpciones,
    kDocumentoACancelar, kMesaTraido, kMesoneroTraido};
static_assert(validFamily(tableContextItems));

// The codes these items carry are as long as the fields they come from.
static_assert(kMesaLectura.length == Mesas::tableCode.length && kMesaTraido.length == Mesas::tableCode.length);
static_assert(kMesoneroLectura.length == Mesoneros::waiterCode.length &&
              kMesoneroTraido.length == Mesoneros::waiterCode.length);
static_assert(kNombreMesoneroLectura.length == Mesoneros::waiterName.length);

// MESONERO-LECTURA with no waiter chosen.
inline constexpr std::string_view kNoWaiter = "000";

// AMBIENTE-TRABAJO: the floor plan shows at most this many area buttons.
inline constexpr int kAreaButtons = 6;

// ORIGEN-CANCELACION values.
struct OrigenCancelacion {
    static constexpr std::string_view fromFloor = "ESCOGER MESA";  // a table's unpaid document
    static constexpr std::string_view fromOrder = "PEDIDO";        // the order screen's own order
};

// ORIGEN-OPCIONES values.
struct OrigenOpciones {
    static constexpr std::string_view fromFloor = "DESDE MESAS";
    static constexpr std::string_view fromOrder = "DESDE PEDIDOS";
};

// DOCUMENTO-A-CANCELAR: a FACTURAS-T document id.
//
//   OFFSET  SIZE  DESCRIPTION
//        0     2  issuing cash desk
//        2     8  document number
struct DocumentoACancelar {
    using Layout = DocumentoACancelar;
    static constexpr std::string_view file = kDocumentoACancelar.name;
    static constexpr int length = 10;
    static constexpr auto keys = kNoKeys;

    static constexpr CodeField<DocumentoACancelar> issuingDesk{"issuingDesk", 0, 2};
    static constexpr CodeField<DocumentoACancelar> documentNumber{"documentNumber", 2, 8};

    // No unpaid document found.
    static constexpr std::string_view none = "0000000000";

    static constexpr auto fields = fieldList(issuingDesk, documentNumber);
};
static_assert(checkItemLayout<DocumentoACancelar>());
static_assert(DocumentoACancelar::none.size() == DocumentoACancelar::length);

// TIEMPO-SISTEMA: the clock time, then two blanks.
struct TiempoSistema {
    using Layout = TiempoSistema;
    static constexpr std::string_view file = kTiempoSistema.name;
    static constexpr int length = 10;
    static constexpr auto keys = kNoKeys;

    static constexpr TextField<TiempoSistema> time{"time", 0, 8};  // HHMMSScc

    static constexpr auto fields = fieldList(time);
    static constexpr auto fillers = fillerList(Filler<TiempoSistema>{"blanks", 8, 2});
};
static_assert(checkItemLayout<TiempoSistema>());

}  // namespace records::items

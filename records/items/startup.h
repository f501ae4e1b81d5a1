// Start-up context items: filled by the start form's opening and by the login,
// then read by nearly every form of the run instead of the data files.
//
//   ITEM                LENGTH  CONTENT
//   FECHA-SISTEMA            8  working date YYYYMMDD, century fixed at 20
//   REG-EMP-PAR           3422  the company record (records/empresas.h)
//   REG-USR-PAR            643  the logged-in user's record (records/usuarios.h)
//   REG-07-PAR            1209  the station's cash-desk record (records/cajas.h)
//   REG-IVA-PAR            537  the tax-rate period of the start date (records/tasasiva.h)
//   CAMPO                   80  picture folder, then the picture name last
//                               written at position TAMANO-CAMPO
//   TAMANO-CAMPO             2  1-based position in CAMPO right after the folder
//   CONFIGURACIONLOCAL      35  the station options (layout below)
//   DISTRIBUIDOR          4000  distributor contact texts (geometry below)
#pragma once

#include <array>
#include <string_view>

#include "records/cajas.h"
#include "records/empresas.h"
#include "records/items/conventions.h"
#include "records/tasasiva.h"
#include "records/usuarios.h"

namespace records::items {

inline constexpr ItemDecl kFechaSistema{"FECHA-SISTEMA", 8};
inline constexpr ItemDecl kRegEmpPar{"REG-EMP-PAR", Empresas::length};
inline constexpr ItemDecl kRegUsrPar{"REG-USR-PAR", Usuarios::length};
inline constexpr ItemDecl kReg07Par{"REG-07-PAR", Cajas::length};
inline constexpr ItemDecl kRegIvaPar{"REG-IVA-PAR", Tasasiva::length};
inline constexpr ItemDecl kCampo{"CAMPO", 80};
inline constexpr ItemDecl kTamanoCampo{"TAMANO-CAMPO", 2};
inline constexpr ItemDecl kConfiguracionLocal{"CONFIGURACIONLOCAL", 35};
inline constexpr ItemDecl kDistribuidor{"DISTRIBUIDOR", 4000};

inline constexpr std::array startupItems{kFechaSistema, kRegEmpPar,   kRegUsrPar,          kReg07Par,    kRegIvaPar,
                                         kCampo,        kTamanoCampo, kConfiguracionLocal, kDistribuidor};
static_assert(validFamily(startupItems));

// TAMANO-CAMPO: two digits.
struct TamanoCampo {
    using Layout = TamanoCampo;
    static constexpr std::string_view file = kTamanoCampo.name;
    static constexpr int length = 2;
    static constexpr auto keys = kNoKeys;

    static constexpr UnsignedField<TamanoCampo> position{"position", 0, 2};

    static constexpr auto fields = fieldList(position);
};
static_assert(checkItemLayout<TamanoCampo>());

// CONFIGURACIONLOCAL: the station options read from the local configuration
// file when the company's per-station switch is 1.
//
//   OFFSET  SIZE  DESCRIPTION                                   DEFAULT
//        0     1  "S": the station drives the pole display       "N"
//        1     2  the station's cash desk code                   "00"
//        3     1  "S": a printing button of the order screen     "N"
//                 is disabled
//        4    30  the one user (by name) who may log in here,    blanks
//                 besides users allowed on any station
//       34     1  "S": fiscal commands go through the relay      "N"
//                 to the station that owns the fiscal printer
//
// The yes/no options mean yes only for a capital "S".
struct ConfiguracionLocal {
    using Layout = ConfiguracionLocal;
    using YesNo = TextField<ConfiguracionLocal>;
    static constexpr std::string_view file = kConfiguracionLocal.name;
    static constexpr int length = 35;
    static constexpr auto keys = kNoKeys;

    static constexpr YesNo poleDisplay{"poleDisplay", 0, 1};
    static constexpr CodeField<ConfiguracionLocal> stationDesk{"stationDesk", 1, 2};
    static constexpr YesNo printingLocked{"printingLocked", 3, 1};
    static constexpr TextField<ConfiguracionLocal> stationUser{"stationUser", 4, 30};
    static constexpr YesNo sharedFiscalPrinter{"sharedFiscalPrinter", 34, 1};

    static constexpr char yes = 'S';
    // The whole item as set at every start, before the file is read.
    static constexpr std::string_view defaults = "N00N                              N";

    static constexpr auto fields = fieldList(poleDisplay, stationDesk, printingLocked, stationUser,
                                             sharedFiscalPrinter);
};
static_assert(checkItemLayout<ConfiguracionLocal>());
static_assert(ConfiguracionLocal::defaults.size() == ConfiguracionLocal::length);
static_assert(ConfiguracionLocal::length == kConfiguracionLocal.length);

// DISTRIBUIDOR: four columns of twenty 50-character rows. Row r of column c
// starts at byte (c - 1) * 1000 + (r - 1) * 50; columns 2, 3 and 4 hold the
// web, e-mail and telephone texts of contact set r, column 1 is not used.
struct Distribuidor {
    static constexpr int columns = 4;
    static constexpr int rows = 20;
    static constexpr int width = 50;
    static constexpr int columnLength = rows * width;

    static constexpr int webColumn = 2;
    static constexpr int emailColumn = 3;
    static constexpr int telephoneColumn = 4;

    // Byte offset of row `row` of column `column`, both 1-based.
    static constexpr int offsetOf(int column, int row) { return (column - 1) * columnLength + (row - 1) * width; }
};
static_assert(Distribuidor::offsetOf(Distribuidor::columns, Distribuidor::rows) + Distribuidor::width ==
              static_cast<int>(kDistribuidor.length));

}  // namespace records::items

// The controls and forms frmDatosCliente's procedures name.
#pragma once

#include <string_view>

namespace forms::payment::datos_cliente {

// Views over string literals, which last for the whole run, so a holder of one needs no copy of
// the text; inline lets several sources include this header and still share one object for each
// name.
inline constexpr std::string_view kBoxes = "txtDatosCliente";
inline constexpr std::string_view kLabels = "lblDatosCliente";
inline constexpr std::string_view kKeys = "BtnCliente";
inline constexpr std::string_view kConsultar = "btnConsultar";
inline constexpr std::string_view kFormaPago = "btnFormaPago";
inline constexpr std::string_view kFormaPagoLabel = "CMFormaPago";
inline constexpr std::string_view kAceptar = "btnAceptar";
inline constexpr std::string_view kLookUpForm = "FRMCONSULTACLIENTES";
inline constexpr std::string_view kTitle = "QV";

}  // namespace forms::payment::datos_cliente

// The customer pole display. The system never talks to the device: the idle
// message is the installation's "RVISOR.BAT" then "MENSAJE.BAT", both waited
// for; a product line or the amount to pay is one 40-character line written
// into "C:\RORIRERUZIV\VISOR.TXT" (the station's own disk, emptied first),
// carried to the device by "VISOR.BAT", started once the file is closed.
// Every update runs "RVISOR.BAT" first. No outcome is looked at or reported.
//
// The operations test nothing themselves: each caller asks
// poleDisplayInUse() first. A form runs them through itself, so that its
// transcript shows the commands as it shows every other command of the form;
// the runner versions serve callers without a form.
#pragma once

#include <string_view>

#include "platform/forms/form.h"
#include "platform/paths/paths.h"
#include "platform/run/command_runner.h"
#include "records/cajas.h"
#include "records/empresas.h"
#include "records/pedidos_r.h"
#include "records/pedidos_t.h"
#include "records/productos.h"
#include "records/record.h"

namespace forms::common {

// With the company's per-station options on, the station's own answer
// (CONFIGURACIONLOCAL byte 0 "S") decides; otherwise the desk's switch.
bool poleDisplayInUse(records::ConstRecordRef<records::Empresas> company, records::ConstRecordRef<records::Cajas> desk,
                      std::string_view configuracionLocal);

// The idle message. Touches no file.
void IMPRIMEMENSAJEVISOR(platform::run::CommandRunner& runner);
void IMPRIMEMENSAJEVISOR(platform::forms::Form& form);

// The product just added: its level-1 price and the first 20 characters of
// its name, with the line's quantity (desk switch on) or the order's total
// as redrawn with the line.
void IMPRIMERENGLONVISOR(platform::run::CommandRunner& runner, const platform::data::StationPaths& paths,
                         records::ConstRecordRef<records::Productos> product,
                         records::ConstRecordRef<records::PedidosR> line,
                         records::ConstRecordRef<records::PedidosT> header,
                         records::ConstRecordRef<records::Cajas> desk);
void IMPRIMERENGLONVISOR(platform::forms::Form& form, const platform::data::StationPaths& paths,
                         records::ConstRecordRef<records::Productos> product,
                         records::ConstRecordRef<records::PedidosR> line,
                         records::ConstRecordRef<records::PedidosT> header,
                         records::ConstRecordRef<records::Cajas> desk);

// The amount to pay: the bytes of a 13-digit, 2-decimal amount field.
void IMPRIMETOTALVISOR(platform::run::CommandRunner& runner, const platform::data::StationPaths& paths,
                       std::string_view amount);
void IMPRIMETOTALVISOR(platform::forms::Form& form, const platform::data::StationPaths& paths, std::string_view amount);

}  // namespace forms::common

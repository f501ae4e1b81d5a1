// The demo areas: four shown to everyone and a deactivated one the floor
// plan never shows. None is marked as needing the "AMBIENTES" right: the
// floor plan locks its code box for every user while such an area is shown,
// and the demo is meant to take typed table codes.
#include <string>
#include <vector>

#include "records/ambientes.h"
#include "records/record.h"
#include "tools/demo/floor_parts.h"
#include "tools/demo/startup_parts.h"

namespace tools::demo::floor {

using records::Ambientes;

namespace {

std::string area(std::string_view code, std::string_view name, int authorization, bool active = true) {
    records::Record<Ambientes> r;
    if (!active) r.mutableBytes()[Ambientes::status.offset] = 'A';
    r.setText(Ambientes::areaCode, code);
    r.setText(Ambientes::areaName, name);
    r.setDigit(Ambientes::authorizationSwitch, authorization);
    return std::string(r.bytes());
}

}  // namespace

void addAreas(const platform::data::DataContext& data) {
    startup::writeRecords(
        data, Ambientes::file,
        {area(kMainArea, "SALON PRINCIPAL", 0), area(kTerraceArea, "TERRAZA", 0), area(kBarArea, "BARRA", 0),
         area(kPrivateArea, "SALON PRIVADO", 0), area(kEventsArea, "EVENTOS", 0, false)});
}

}  // namespace tools::demo::floor

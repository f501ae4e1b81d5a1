// The demo customers and the national name registry. Twelve customers, among
// them one left out of the look-up's search (status "1", with further texts
// and back-office bytes of its own), one printed as not on file ("*"), two
// with the same name, a code with hyphens and a long address; the unpaid
// document of the floor part names ANA MARIA GONZALEZ. The registry, at the
// drive root, holds a few identities that are not customers ("V12" among
// them, for typing on the dialog's keyboard).
#include <initializer_list>
#include <stdexcept>
#include <string>

#include "platform/data/indexed_file.h"
#include "platform/paths/paths.h"
#include "records/clientes.h"
#include "records/clientescne.h"
#include "records/record.h"
#include "tools/demo/demo.h"
#include "tools/demo/startup_parts.h"

namespace tools::demo {

using records::Clientes;
using records::ClientesCne;

namespace {

struct Customer {
    char status;
    std::string_view code, name, address, telephone, email;
};

constexpr std::string_view kLongAddress = "AV. FRANCISCO DE MIRANDA, EDIF. PARQUE CRISTAL, TORRE ESTE, PISO 12, "
                                          "OFICINA 12-4, LOS PALOS GRANDES, CARACAS 1060";

std::string customer(const Customer& c) {
    records::Record<Clientes> r;
    r.mutableBytes()[0] = c.status;
    r.setText(Clientes::customerCode, c.code);
    r.setText(Clientes::customerName, c.name);
    r.setText(Clientes::fiscalId, c.code);
    r.setText(Clientes::address, c.address);
    r.setText(Clientes::telephone, c.telephone);
    r.setText(Clientes::email, c.email);
    if (c.status == Clientes::leftOutOfSearch) {
        r.setText(Clientes::furtherText1, "CREDITO 30 DIAS");
        r.setText(Clientes::furtherText2, "CONTACTO: ADMINISTRACION");
        r.setText(Clientes::reserved, "BO-0001 ZONA ESTE");
    }
    return std::string(r.bytes());
}

std::string registryEntry(std::string_view identity, std::string_view name) {
    records::Record<ClientesCne> r;
    r.setText(ClientesCne::customerCode, identity);
    r.setText(ClientesCne::customerName, name);
    return std::string(r.bytes());
}

void writeRegistry(const DemoOptions& options, const platform::data::DataContext& data,
                   std::initializer_list<std::string> images) {
    const auto paths = platform::data::StationPaths::make(options.workdir, options.station);
    platform::data::IndexedFile registry(data, ClientesCne::file);
    registry.setPath(paths.map(ClientesCne::windowsPath).path);
    if (!registry.open(platform::data::OpenMode::Create).ok())
        throw std::runtime_error("no se pudo crear el registro de nombres en la raíz de la unidad");
    for (const auto& image : images) {
        registry.setRecord(image);
        if (!registry.write().ok()) throw std::runtime_error("no se pudo grabar el registro de nombres");
    }
    (void)registry.close();  // the writes answered; the close commits nothing
}

}  // namespace

void addCustomerData(const DemoOptions& options, const platform::data::DataContext& data) {
    const Customer customers[] = {
        {' ', kDemoDocumentCustomer, "ANA MARIA GONZALEZ", "LA CANDELARIA, CARACAS", "0212-5551234", "ana@correo.ve"},
        {' ', "V08765432", "PEDRO JOSE PEREZ", "EL PARAISO, CARACAS", "0414-1112233", ""},
        {' ', "J-30567890-1", "COMERCIAL EL TREBOL C.A.", "ZONA INDUSTRIAL LA YAGUARA", "0212-4710000",
         "compras@trebol.ve"},
        {' ', "V15555555", "JUAN PEREZ", "CATIA, CARACAS", "0416-5550000", ""},
        {' ', "E81234567", "JUAN PEREZ", "LOS CHORROS, CARACAS", "0424-8881234", ""},
        {Clientes::leftOutOfSearch, "V10101010", "CARLOS RUIZ", "SAN BERNARDINO, CARACAS", "0212-5770101", ""},
        {Clientes::printedAsMissing, "V20202020", "MARIA LOPEZ", "PETARE, MIRANDA", "0412-2020202", ""},
        {' ', "G200012345", "ALCALDIA DE CHACAO", kLongAddress, "0212-2019000", "atencion@chacao.gob.ve"},
        {' ', "V11111111", "LUISA MARQUEZ", "LA FLORESTA, CARACAS", "0414-1111111", ""},
        {' ', "V13131313", "ROSA MARTINEZ", "ALTAMIRA, CARACAS", "0424-1313131", ""},
        {' ', "V14141414", "JOSE RAMIREZ", "BELLO MONTE, CARACAS", "0412-1414141", ""},
        {' ', "V16161616", "CARMEN ROJAS", "EL CAFETAL, MIRANDA", "0416-1616161", ""},
    };
    std::vector<std::string> images;
    for (const auto& c : customers) images.push_back(customer(c));
    startup::writeRecords(data, Clientes::file, images);

    writeRegistry(
        options, data,
        {registryEntry("V12", "VICTOR DIAZ"), registryEntry("V99887766", "ROBERTO SILVA"),
         registryEntry("V44556677", "ELENA CASTRO"), registryEntry("J400000001", "INVERSIONES DEL SUR C.A.")});
}

}  // namespace tools::demo

// The list of every data file, gathered from the layout headers (see files.h).
#include "records/files.h"

#include <array>

#include "records/ambientes.h"
#include "records/auditorias.h"
#include "records/bloqueo.h"
#include "records/cajas.h"
#include "records/cierres.h"
#include "records/cierres_documentos.h"
#include "records/clientes.h"
#include "records/clientescne.h"
#include "records/comandas_impresion.h"
#include "records/consecutivos.h"
#include "records/conteodinero.h"
#include "records/contornos_as.h"
#include "records/cuentasporcobrar.h"
#include "records/denominaciones.h"
#include "records/detalles.h"
#include "records/empresas.h"
#include "records/estado_sistema.h"
#include "records/facturas_r.h"
#include "records/facturas_t.h"
#include "records/formaspago.h"
#include "records/gastos.h"
#include "records/gastos_h.h"
#include "records/grupos.h"
#include "records/historico_r.h"
#include "records/historico_t.h"
#include "records/impresoras.h"
#include "records/inventarios.h"
#include "records/login.h"
#include "records/mesas.h"
#include "records/mesoneros.h"
#include "records/monitor.h"
#include "records/operaciones.h"
#include "records/pedidos_r.h"
#include "records/pedidos_t.h"
#include "records/productos.h"
#include "records/tasasiva.h"
#include "records/temp_mesa.h"
#include "records/temporal_fr.h"
#include "records/temporal_r.h"
#include "records/tiposmesa.h"
#include "records/usuarios.h"

namespace records {
namespace {

// Gathers one entry for each record layout into a constant table, which the two functions below
// hand out whole or search by file name. The entries are built from the layout types at compile
// time, so a file's description is changed in its own header and not here. A new data file needs
// its header included above and a line in this table; without the line neither function knows it.
// The array takes its size from the list, so there is no count to keep in step.
constexpr std::array kFiles{
    fileInfo<Ambientes>(),
    fileInfo<Auditorias>(),
    fileInfo<Bloqueo>(),
    fileInfo<Cajas>(),
    fileInfo<Cierres>(),
    fileInfo<CierresDocumentos>(),
    fileInfo<Clientes>(),
    fileInfo<ClientesCne>(),
    fileInfo<ComandasImpresion>(),
    fileInfo<Consecutivos>(),
    fileInfo<ConteoDinero>(),
    fileInfo<ContornosAs>(),
    fileInfo<CuentasPorCobrar>(),
    fileInfo<Denominaciones>(),
    fileInfo<Detalles>(),
    fileInfo<Empresas>(),
    fileInfo<EstadoSistema>(),
    fileInfo<FacturasR>(),
    fileInfo<FacturasT>(),
    fileInfo<FormasPago>(),
    fileInfo<Gastos>(),
    fileInfo<GastosH>(),
    fileInfo<Grupos>(),
    fileInfo<HistoricoR>(),
    fileInfo<HistoricoT>(),
    fileInfo<Impresoras>(),
    fileInfo<Inventarios>(),
    fileInfo<Login>(),
    fileInfo<Mesas>(),
    fileInfo<Mesoneros>(),
    fileInfo<Monitor>(),
    fileInfo<Operaciones>(),
    fileInfo<PedidosR>(),
    fileInfo<PedidosT>(),
    fileInfo<Productos>(),
    fileInfo<Tasasiva>(),
    fileInfo<TempMesa>(),
    fileInfo<TemporalFr>(),
    fileInfo<TemporalR>(),
    fileInfo<TiposMesa>(),
    fileInfo<Usuarios>(),
};

}  // namespace

// The span refers to the table itself, which lasts for the whole run, so callers may keep it and
// must not free anything.
std::span<const FileInfo> allFiles() { return kFiles; }

// Takes the name as the layout's `file` member spells it, such as "FACTURAS-T"; the comparison is
// exact, so "facturas-t" finds nothing. The pointer leads into the table and stays valid.
const FileInfo* findFile(std::string_view name) {
    // A plain scan from the top, so the search does not depend on the entries being sorted.
    for (const FileInfo& f : kFiles)
        if (f.name == name) return &f;
    // An unknown name is an ordinary result, and callers have to test for null before using the
    // entry.
    return nullptr;
}

}  // namespace records

// What the order screen keeps while it adds products: the items it shares
// with its dialogs and callers, and the record areas of the product, its
// group and the new line, which keep the last values read between additions
// as the screen's procedures expect.
#pragma once

#include <string>

#include "platform/forms/context.h"
#include "platform/items/item.h"
#include "records/grupos.h"
#include "records/pedidos_r.h"
#include "records/productos.h"
#include "records/record.h"

namespace forms::order {

struct ProductEntry {
    void bind(platform::forms::Context& context);

    platform::items::Item agregarProducto;
    platform::items::Item productoExiste;
    platform::items::Item vieneConEnter;
    platform::items::Item productoConEnter;
    platform::items::Item codigoBarra;
    platform::items::Item codigoDefecto;
    platform::items::Item productoTraido;
    platform::items::Item productoComentario;
    platform::items::Item precioLectura;

    records::Record<records::Productos> product;
    records::Record<records::Grupos> group;
    records::Record<records::PedidosR> line;
    // The combo link time of the last line written, for its components.
    std::string comboLinkTime = "00000000";
};

}  // namespace forms::order

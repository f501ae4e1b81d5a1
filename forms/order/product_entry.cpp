/*
 * Ties the order screen's nine shared items to their entries in the item registry, which bind
 * obtains from the form context. The product, group and line records and the combo link time are
 * not touched, so binding leaves their last values standing.
 */
#include "forms/order/product_entry.h"

#include "platform/items/registry.h"
#include "records/items/product_entry.h"

namespace forms::order {

void ProductEntry::bind(platform::forms::Context& context) {
    namespace items = records::items;
    auto& registry = context.service<platform::items::Registry>();
    agregarProducto = registry.bind(items::kAgregarProducto);
    productoExiste = registry.bind(items::kProductoExiste);
    vieneConEnter = registry.bind(items::kVieneConEnter);
    productoConEnter = registry.bind(items::kProductoConEnter);
    codigoBarra = registry.bind(items::kCodigoBarra);
    codigoDefecto = registry.bind(items::kCodigoDefecto);
    productoTraido = registry.bind(items::kProductoTraido);
    productoComentario = registry.bind(items::kProductoComentario);
    precioLectura = registry.bind(items::kPrecioLectura);
}

}  // namespace forms::order

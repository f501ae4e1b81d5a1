// The shared named items and shared files of one station run.
//
// Binding a name the first time creates its storage (blanks, or zeros for a
// binary item); every later binding of the name gets the same bytes. Declaring a
// name with another length or kind than its first binding is a programming error
// and throws std::logic_error naming the item. Shared files (CLIENTES,
// IMPRESORAS, ESTADO-SISTEMA) are bound the same way through bindShared: one
// object per name per run, made by the first binder's factory. Each station has
// its own Registry, so several stations can live in one process.
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>

#include "platform/items/item.h"

namespace platform::items {

inline constexpr std::size_t kMaxItemLength = 10100;

namespace detail {
struct ItemStorage {
    std::string name;
    ItemKind kind;
    std::string bytes;  // never resized after creation, so data() stays put
};
}  // namespace detail

class Registry {
public:
    Registry();
    ~Registry();
    Registry(const Registry&) = delete;
    Registry& operator=(const Registry&) = delete;

    // Names are capitals, digits and hyphens; lengths 1..10100.
    Item bind(std::string_view name, std::size_t length, ItemKind kind = ItemKind::Text);
    Item bind(const ItemDecl& decl) { return bind(decl.name, decl.length, decl.kind); }
    bool isBound(std::string_view name) const;

    // The one object of type T bound under `name` for the run; `make` (returning
    // std::shared_ptr<T>) runs only at the first binding. Binding a name already
    // bound with another type throws std::logic_error.
    template <class T, class Factory>
    T& bindShared(std::string_view name, Factory&& make) {
        auto object = bindSharedErased(name, std::type_index(typeid(T)), [&]() -> std::shared_ptr<void> {
            std::shared_ptr<T> made = make();
            return made;
        });
        return *static_cast<T*>(object.get());
    }

private:
    std::shared_ptr<void> bindSharedErased(std::string_view name, std::type_index type,
                                           const std::function<std::shared_ptr<void>()>& make);

    // The items' storage and the shared objects by name, under their lock
    // (registry.cpp).
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace platform::items

// Binding of shared items and shared files (see registry.h).
#include "platform/items/registry.h"

#include <map>
#include <mutex>

namespace platform::items {
namespace {

// Keeps two name tables, one for item bytes and one for type-erased shared objects, and hands out
// what a name already has or creates it on first use. Names are checked before the lock is taken;
// lookup, creation and the comparison with the first declaration then happen under one lock, so
// two threads binding the same new name get the same storage. Entries are never removed while the
// registry lives.
bool validName(std::string_view name) {
    if (name.empty()) return false;
    for (char c : name)
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-')) return false;
    return true;
}

const char* kindName(ItemKind kind) { return kind == ItemKind::Binary ? "binario" : "texto"; }

}  // namespace

namespace {

// The type recorded at the first binding is what makes the cast from void back to T in bindShared
// valid.
struct SharedEntry {
    std::type_index type;
    std::shared_ptr<void> object;
};

}  // namespace

struct Registry::State {
    // Recursive because a shared object's factory runs with the lock held and may bind further
    // names on the same thread.
    std::recursive_mutex mutex;
    // Each storage is held by pointer so that handles keep a stable address. The transparent
    // comparator lets a string_view be looked up without building a string.
    std::map<std::string, std::unique_ptr<detail::ItemStorage>, std::less<>> items;
    std::map<std::string, SharedEntry, std::less<>> shared;
};

Registry::Registry() : state_(std::make_unique<State>()) {}
Registry::~Registry() = default;

Item Registry::bind(std::string_view name, std::size_t length, ItemKind kind) {
    const std::string label(name);
    if (!validName(name)) throw std::logic_error("nombre de item inválido: \"" + label + "\"");
    if (length < 1 || length > kMaxItemLength)
        throw std::logic_error("item " + label + ": longitud " + std::to_string(length) + " fuera de 1.." +
                               std::to_string(kMaxItemLength));

    std::lock_guard lock(state_->mutex);
    auto it = state_->items.find(name);
    if (it == state_->items.end()) {
        auto storage = std::make_unique<detail::ItemStorage>(
            detail::ItemStorage{label, kind, std::string(length, kind == ItemKind::Binary ? '\0' : ' ')});
        it = state_->items.emplace(label, std::move(storage)).first;
    }
    detail::ItemStorage& storage = *it->second;
    // A new entry passes both checks trivially; they matter for later bindings. A name first bound
    // with 20 bytes and then declared with 30 throws, and the existing bytes stay untouched.
    if (storage.bytes.size() != length)
        throw std::logic_error("item " + label + " declarado con longitud " + std::to_string(length) +
                               ", ligado antes con longitud " + std::to_string(storage.bytes.size()));
    if (storage.kind != kind)
        throw std::logic_error("item " + label + " declarado como " + kindName(kind) + ", ligado antes como " +
                               kindName(storage.kind));
    // The handle gets a raw pointer, which stays good because the map neither drops nor replaces
    // its entries.
    return Item(&storage);
}

bool Registry::isBound(std::string_view name) const {
    std::lock_guard lock(state_->mutex);
    return state_->items.find(name) != state_->items.end();
}

std::shared_ptr<void> Registry::bindSharedErased(std::string_view name, std::type_index type,
                                                 const std::function<std::shared_ptr<void>()>& make) {
    const std::string label(name);
    if (!validName(name)) throw std::logic_error("nombre de archivo compartido inválido: \"" + label + "\"");
    std::lock_guard lock(state_->mutex);
    auto it = state_->shared.find(name);
    if (it == state_->shared.end()) {
        // The factory runs before anything is stored, so if it throws or returns null the name
        // stays unbound and the next binding calls its own factory.
        std::shared_ptr<void> object = make();
        if (!object) throw std::logic_error("archivo compartido " + label + ": la fábrica no creó nada");
        it = state_->shared.emplace(label, SharedEntry{type, std::move(object)}).first;
    }
    // Checked before the object is returned, since the caller casts it to its own type without
    // another test.
    if (it->second.type != type) throw std::logic_error("archivo compartido " + label + " ligado antes con otro tipo");
    return it->second.object;
}

}  // namespace platform::items

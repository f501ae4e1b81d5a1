#include "forms/payment/customer_file.h"

#include "platform/log/log.h"
#include "platform/text/cp1252.h"
#include "records/clientescne.h"

namespace forms::payment {

using platform::data::IndexedFile;
using platform::data::LockMode;
using platform::data::OpenMode;
using records::Clientes;
using records::ClientesCne;
using records::Record;
using records::RecordRef;

std::optional<Record<Clientes>> findCustomer(IndexedFile& clientes, std::string_view key) {
    if (!clientes.open(OpenMode::ReadOnly).ok()) return std::nullopt;
    RecordRef<Clientes> area(clientes.area());
    area.clear();
    area.setText(Clientes::customerCode, key);
    std::optional<Record<Clientes>> found;
    if (clientes.read().ok()) found.emplace(clientes.record());
    clientes.close();
    return found;
}

std::optional<std::string> registryName(const platform::data::DataContext& data,
                                        const platform::data::StationPaths& paths, std::string_view key) {
    const auto mapped = paths.map(ClientesCne::windowsPath);
    if (!mapped) {
        platform::log::error(std::string(ClientesCne::file) + ": " + mapped.error);
        return std::nullopt;
    }
    IndexedFile registry(data, ClientesCne::file);
    registry.setPath(mapped.path);
    if (!registry.open(OpenMode::ReadOnly).ok()) return std::nullopt;
    RecordRef<ClientesCne> area(registry.area());
    area.setText(ClientesCne::customerCode, key);
    std::optional<std::string> name;
    if (registry.read().ok()) name = std::string(area.text(ClientesCne::customerName));
    registry.close();
    return name;
}

std::string_view storeMessage(StoreOutcome outcome) {
    switch (outcome) {
        case StoreOutcome::RewriteRefused: return "Problemas al actualizar clientes!";
        case StoreOutcome::WriteRefused: return "Problemas al grabar clientes!";
        case StoreOutcome::Stored: break;
    }
    return {};
}

StoreOutcome storeCustomer(IndexedFile& clientes, bool onFile, const CustomerBoxes& boxes) {
    const StoreOutcome refused = onFile ? StoreOutcome::RewriteRefused : StoreOutcome::WriteRefused;
    if (!clientes.openCreatingMissing().ok()) return refused;
    RecordRef<Clientes> area(clientes.area());
    area.clear();
    area.setText(Clientes::customerCode, fitted(boxes.code, kCodeWidth));
    bool stored = false;
    if (onFile) {
        // The stored customer, held while it changes: status, further texts
        // and reserved bytes stay its own.
        if (clientes.read(0, LockMode::With).ok()) {
            putCaptured(area, boxes);
            stored = clientes.rewrite().ok();
        }
    } else {
        putCaptured(area, boxes);
        stored = clientes.write().ok();
    }
    clientes.close();
    return stored ? StoreOutcome::Stored : refused;
}

}  // namespace forms::payment

#include "forms/payment/customer_file.h"

#include "forms/common/record_access.h"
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
    auto found = common::findByKey<Clientes>(clientes, key);
    (void)clientes.close();
    return std::move(found.record);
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
    const auto found = common::findByKey<ClientesCne>(registry, key);
    (void)registry.close();
    if (!found) return std::nullopt;
    return std::string(found->text(ClientesCne::customerName));
}

namespace {

// What the operator is told of a store the business refused.
std::string storeMessage(StoreOutcome outcome) {
    switch (outcome) {
        case StoreOutcome::RewriteRefused: return "Problemas al actualizar clientes!";
        case StoreOutcome::WriteRefused: return "Problemas al grabar clientes!";
        case StoreOutcome::Stored: break;
    }
    return {};
}

}  // namespace

StoreOutcome storeCustomer(IndexedFile& clientes, bool onFile, const CustomerBoxes& boxes, std::string& told) {
    // Closed on every way out, a refused write's stop included: the write
    // answered, the close commits nothing.
    struct Closing {
        IndexedFile& file;
        ~Closing() {
            if (file.isOpen()) (void)file.close();
        }
    } closing{clientes};
    // A failure of the file, opened, read or written, ends the operation in
    // the data layer with its one value: what is left here is the refusal.
    (void)clientes.openCreatingMissing();
    RecordRef<Clientes> area(clientes.area());
    StoreOutcome outcome = StoreOutcome::Stored;
    if (onFile) {
        // The stored customer, held while it changes: status, further texts
        // and reserved bytes stay its own.
        const auto held = common::findByKey<Clientes>(clientes, boxes.code, 0, LockMode::With);
        if (!held) {
            outcome = StoreOutcome::RewriteRefused;
        } else {
            putCaptured(area, boxes);
            if (!clientes.rewrite().ok()) outcome = StoreOutcome::RewriteRefused;
        }
    } else {
        area.clear();
        putCaptured(area, boxes);
        if (!clientes.write().ok()) outcome = StoreOutcome::WriteRefused;
    }
    told = storeMessage(outcome);
    return outcome;
}

}  // namespace forms::payment

#include "forms/payment/customer_file.h"

#include "forms/common/file_problem.h"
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
    const auto opened = clientes.open(OpenMode::ReadOnly);
    common::stopIfFailed(clientes, opened);
    if (!opened.ok()) return std::nullopt;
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
    const auto opened = registry.open(OpenMode::ReadOnly);
    common::stopIfFailed(registry, opened);
    if (!opened.ok()) return std::nullopt;
    const auto found = common::findByKey<ClientesCne>(registry, key);
    (void)registry.close();
    if (!found) return std::nullopt;
    return std::string(found->text(ClientesCne::customerName));
}

namespace {

// What the operator is told of a store that did not go, the file's last
// operation being the one that stopped it.
std::string storeMessage(StoreOutcome outcome, const IndexedFile& clientes) {
    switch (outcome) {
        case StoreOutcome::RewriteRefused: return "Problemas al actualizar clientes!";
        case StoreOutcome::WriteRefused: return "Problemas al grabar clientes!";
        case StoreOutcome::ReadFailed:
            return common::failureMessage(clientes, common::FileAccess::Read);
        case StoreOutcome::WriteFailed: return common::writeProblemMessage(clientes);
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
    if (!clientes.openCreatingMissing().ok()) {
        told = storeMessage(StoreOutcome::ReadFailed, clientes);
        return StoreOutcome::ReadFailed;
    }
    RecordRef<Clientes> area(clientes.area());
    StoreOutcome outcome = StoreOutcome::Stored;
    if (onFile) {
        // The stored customer, held while it changes: status, further texts
        // and reserved bytes stay its own.
        const auto held = common::findByKey<Clientes>(clientes, boxes.code, 0, LockMode::With);
        if (!held) {
            outcome = platform::data::isFailure(held.outcome.status) ? StoreOutcome::ReadFailed
                                                                     : StoreOutcome::RewriteRefused;
        } else {
            putCaptured(area, boxes);
            const auto rewritten = clientes.rewrite();
            if (!rewritten.ok())
                outcome = platform::data::isFailure(rewritten.status) ? StoreOutcome::WriteFailed
                                                                      : StoreOutcome::RewriteRefused;
        }
    } else {
        area.clear();
        putCaptured(area, boxes);
        const auto written = clientes.write();
        if (!written.ok())
            outcome = platform::data::isFailure(written.status) ? StoreOutcome::WriteFailed
                                                                : StoreOutcome::WriteRefused;
    }
    told = storeMessage(outcome, clientes);
    return outcome;
}

}  // namespace forms::payment

/*
 * Decides whether a guarded action may go on, from the user's own right digit or from the answer a
 * dialog leaves in a shared item. authorize looks the name up in kGuardedOperations and goes on to
 * askSupervisor when the digit asks or the name has no row. The dialogs hand back no return value:
 * asker and dialog talk through items of the runtime's registry, so preset, opening and reading
 * must keep that order.
 */
#include "forms/common/authorization.h"

#include "formdefs/bind/programs.h"
#include "platform/forms/context.h"
#include "platform/forms/form.h"
#include "platform/forms/program.h"
#include "platform/forms/runtime.h"
#include "platform/items/registry.h"
#include "platform/text/ascii.h"
#include "records/items/startup.h"
#include "records/record.h"

namespace forms::common {
namespace {

using namespace records::items;
using platform::text::trimRight;

constexpr auto kSupervisorDialog = formdefs::programs::FRMAUTORIZACION;
constexpr auto kWaiterDialog = formdefs::programs::FRMAUTORIZACIONMESONERO;

platform::items::Registry& itemsOf(platform::forms::Form& form) {
    return form.runtime().context().service<platform::items::Registry>();
}

}  // namespace

const GuardedOperation* findGuardedOperation(std::string_view name) {
    const std::string_view wanted = trimRight(name);
    for (const GuardedOperation& op : kGuardedOperations)
        if (op.name == wanted) return &op;
    return nullptr;
}

bool ownDigitAsks(const GuardedOperation& operation, int ownDigit) {
    // With supervisorQualifies 1 the digit that asks is 1 - 1 = 0; with 0 it is 1 - 0 = 1.
    return ownDigit == 1 - operation.supervisorQualifies;
}

bool supervisorDigitQualifies(const GuardedOperation& operation, int supervisorDigit) {
    return supervisorDigit == operation.supervisorQualifies;
}

bool authorize(platform::forms::Form& asker, std::string_view operationName) {
    if (const GuardedOperation* op = findGuardedOperation(operationName)) {
        const auto user = itemsOf(asker).bind(kRegUsrPar);
        const records::ConstRecordRef<records::Usuarios> own(user.view());
        if (!ownDigitAsks(*op, own.digit(op->right))) return true;
    } else {
        asker.runtime().reportFailure("operación sin derecho en la tabla: " + std::string(trimRight(operationName)));
    }
    return askSupervisor(asker, operationName);
}

bool askSupervisor(platform::forms::Form& asker, std::string_view operationName) {
    auto& items = itemsOf(asker);
    auto answer = items.bind(kAutorizacion);
    // Presetting the refusal keeps a yes from an earlier handshake from counting when the dialog
    // leaves the item untouched.
    answer.set(kNo);
    items.bind(kTipoAutorizacion).set(trimRight(operationName));
    platform::forms::openForm(asker, kSupervisorDialog);
    return answer.view() == kYes;
}

bool waiterPasswordAsked(int digit, WaiterPasswordRule rule) {
    // A digit of 2 shows the difference: DigitReadsOne does not ask, DigitNotZero does.
    return rule == WaiterPasswordRule::DigitReadsOne ? digit == 1 : digit != 0;
}

bool askWaiterPassword(platform::forms::Form& asker) {
    auto answer = itemsOf(asker).bind(kAutorizacionMesonero);
    answer.set(kNo);
    platform::forms::openForm(asker, kWaiterDialog);
    return answer.view() == kYes;
}

}  // namespace forms::common

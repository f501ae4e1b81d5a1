/*
 * Decides in stages, and an early return gives the answer as it stands at that point. It starts as
 * no such user with a blank name, becomes not authorized once the user and the linked record, if
 * any, are found active, and is granted only when the right qualifies. Records come through the
 * caller's reader, so no file is opened here.
 */
#include "forms/access/supervisor_answer.h"

#include "forms/common/authorization.h"
#include "forms/common/keypad.h"
#include "platform/text/ascii.h"
#include "records/record.h"
#include "records/usuarios.h"

namespace forms::access {
namespace {

using platform::text::isBlank;
using records::ConstRecordRef;
using records::Usuarios;

constexpr std::string_view kNoLink = "000000000000";

// Only a status digit of 1 counts as deactivated.
bool active(const std::string& record) { return ConstRecordRef<Usuarios>(record).digit(Usuarios::status) != 1; }

}  // namespace

SupervisorAnswer answerSupervisor(std::string_view typedCode, std::string_view operation, const UserReader& read) {
    SupervisorAnswer answer;
    answer.authorizer.assign(static_cast<std::size_t>(Usuarios::userName.length), ' ');

    const std::string code = common::keypadCode(typedCode);
    if (isBlank(code)) return answer;
    const auto typed = read(code);
    if (!typed || !active(*typed)) return answer;

    // Without a link the typed user is their own lender, so the right is read from their own
    // record.
    std::optional<std::string> lender = typed;
    const std::string_view link = ConstRecordRef<Usuarios>(*typed).text(Usuarios::linkedUserCode);
    if (link != kNoLink) {
        if (isBlank(link)) return answer;
        lender = read(link);
        if (!lender || !active(*lender)) return answer;
    }

    answer.outcome = SupervisorOutcome::NotAuthorized;
    const auto* op = common::findGuardedOperation(operation);
    // An operation that is not among the guarded ones gives null here and stays not authorized.
    if (op && common::supervisorDigitQualifies(*op, ConstRecordRef<Usuarios>(*lender).digit(op->right))) {
        answer.outcome = SupervisorOutcome::Granted;
        answer.authorizer = std::string(ConstRecordRef<Usuarios>(*typed).text(Usuarios::userName));
    }
    return answer;
}

}  // namespace forms::access

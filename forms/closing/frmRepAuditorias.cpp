/*
 * Writes the audit listing of one desk to a report file and closes its own form, with no input
 * from the user. The opening event runs the whole job: it walks the audit file in key order from
 * the desk's first possible key, prints a block per record and adds up quantities and amounts as
 * it goes. The heading waits for the first record that counts, and the totals depend on the same
 * flag.
 */
#include "forms/closing/frmRepAuditorias.h"

#include <string>

#include "forms/common/record_access.h"
#include "forms/common/reports/report_file.h"
#include "forms/common/reports/report_heading.h"
#include "forms/common/reports/report_masks.h"
#include "platform/data/data_context.h"
#include "platform/forms/program_list.h"
#include "records/auditorias.h"

namespace forms::closing {

using common::ReportLine;
using platform::data::Spacing;
using platform::values::Decimal;
using records::Auditorias;

namespace {

constexpr std::size_t kAuditRule = 40;

// Lines 9 to 13 of one record.
void writeRecord(common::ReportFile& report, const records::ConstRecordRef<Auditorias>& audit) {
    // The date is cut by position, day from offset 6 and month from offset 4, with the year left
    // out: a date ending in 0315 prints as 15/03, and a time starting with 1430 as 14:30.
    const std::string_view date = audit.date(Auditorias::date);
    const std::string_view time = audit.text(Auditorias::time);
    const std::string_view entered = audit.text(Auditorias::entryTime);
    report.write(ReportLine()
                     .put(3, date.substr(6, 2))
                     .put(5, "/")
                     .put(6, date.substr(4, 2))
                     .put(9, time.substr(0, 2))
                     .put(11, ":")
                     .put(12, time.substr(2, 2))
                     .put(15, audit.text(Auditorias::tableCode).substr(0, 3))
                     .put(19, audit.text(Auditorias::userName).substr(0, 2)),
                 Spacing::One);
    report.write(
        ReportLine().put(3, "Inicio Er:").put(14, entered.substr(0, 2)).put(16, ":").put(17, entered.substr(2, 2)),
        Spacing::One);
    report.write(ReportLine().put(3, "Autoriza:").put(13, audit.text(Auditorias::authorizingUser).substr(0, 7)),
                 Spacing::One);
    report.write(ReportLine()
                     .put(8, audit.text(Auditorias::productText).substr(0, 13))
                     .put(22, common::printed(audit.number(Auditorias::quantity), common::kMaskQuantity8))
                     .put(31, common::printed(audit.number(Auditorias::lineAmount), common::kMaskAmount12)),
                 Spacing::One);
    const std::string_view reason = audit.text(Auditorias::reason);
    // A blank reason prints no line, so a record takes four lines or five.
    if (reason.find_first_not_of(' ') != std::string_view::npos)
        report.write(ReportLine().put(3, reason.substr(0, 30)), Spacing::One);
}

}  // namespace

void FrmRepAuditorias::frmRepAuditorias_Opened() {
    CONSTRUYEREPORTE();
    closeForm();
}

void FrmRepAuditorias::CONSTRUYEREPORTE() {
    const common::ReportHeading heading = common::reportHeading(context());
    common::ReportFile report(context(), "AUDITORIAS");
    common::OpenFile file(context().service<platform::data::DataContext>(), Auditorias::file);
    const std::string desk(cajaGlobalExternal_.view());
    Decimal quantity{0, 2};
    Decimal amount{0, 2};
    bool any = false;
    if (file.ok()) {
        // Zeros after the desk code place the start ahead of the desk's numeric keys. The loop
        // needs this order, since it stops at the first record of another desk.
        common::KeyOrder<Auditorias> audits(file.file(), desk + std::string(17, '0'));
        while (const auto* audit = audits.next()) {
            // Tested before the desk, so a set-aside record neither ends the loop nor reaches the
            // heading or the totals.
            if (audit->text(Auditorias::status).front() == Auditorias::setAside) continue;
            if (audit->code(Auditorias::deskCode) != desk) break;
            if (!any) {
                std::string title = "** Reporte de Auditorias:     **";
                // Offset 26 is the second of the five blanks after the colon; a two-character desk
                // code keeps the closing asterisks in place.
                title.replace(26, 2, desk);
                common::writeDeskHeading(report, heading, title, "Fecha Hora  Mesa Usuario   Cant.   Monto",
                                         kAuditRule);
                any = true;
            }
            writeRecord(report, *audit);
            // Exact sums: a quantity adds its decimals too.
            quantity = quantity + audit->number(Auditorias::quantity);
            amount = amount + audit->number(Auditorias::lineAmount);
        }
    }
    if (any) {
        // Same columns as the record's quantity and amount, so the totals line up under them.
        report.write(ReportLine()
                         .put(3, "TOTAL AUDITORIAS..")
                         .put(22, common::printed(quantity, common::kMaskQuantity8))
                         .put(31, common::printed(amount, common::kMaskAmount12)),
                     Spacing::Two);
        report.feed(Spacing::Ten);
    }
    // Reached also when the audit file did not open or held nothing for the desk; no heading or
    // total has been written then.
    report.finish();
}

const platform::forms::EventTable<FrmRepAuditorias> FrmRepAuditorias::events = {
    {on::frmRepAuditorias_Opened, &FrmRepAuditorias::frmRepAuditorias_Opened},
};

}  // namespace forms::closing

OSTREL_FORM_PROGRAM(forms::closing::FrmRepAuditorias);

/*
 * Sends the unsent kitchen lines of one order or document to a display as XML tickets. BUMPBAR
 * loads three template sections, reads the header, checks the folder and gathers the lines of the
 * slot, then loops once per ticket. Each pass draws a number, fills a value table, renders it to a
 * file and marks the lines in their own unit of work. Because the file comes before the marks, a
 * failed write leaves that ticket's lines unmarked. Tickets completed earlier in the loop keep
 * their files and marks.
 */
#include "forms/kitchen/bump_bar.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "forms/common/commit_outcome.h"
#include "forms/common/counters.h"
#include "forms/common/file_problem.h"
#include "forms/common/kitchen/lines_in_print.h"
#include "forms/common/kitchen/kitchen_lines.h"
#include "forms/common/kitchen/kitchen_print.h"
#include "forms/common/lookup.h"
#include "forms/common/message_title.h"
#include "forms/common/printing/print_command.h"
#include "forms/common/printing/print_copy.h"
#include "forms/common/printing/print_output.h"
#include "forms/common/printing/print_reads.h"
#include "forms/common/printing/print_renderer.h"
#include "forms/common/printing/print_values.h"
#include "forms/kitchen/order_job.h"
#include "forms/kitchen/ticket_notice.h"
#include "platform/data/line_file.h"
#include "platform/data/unit_of_work.h"
#include "platform/forms/message.h"
#include "platform/forms/runtime.h"
#include "platform/log/log.h"
#include "platform/text/fit.h"
#include "records/cajas.h"
#include "records/facturas_t.h"
#include "records/mesoneros.h"
#include "records/pedidos_t.h"
#include "records/usuarios.h"

namespace forms::kitchen {
namespace {

namespace common = forms::common;
using common::KitchenLine;
using common::KitchenSource;
using platform::forms::kStyleExclamation;
using platform::forms::kStyleStop;
using records::ConstRecordRef;
using records::Impresoras;

constexpr int kSectionLines = 20;
// This also sets how far the value table is filled: for a full ticket the last entry written is
// kFirstItemField + 49 * kItemFields + 8. Raising it moves that entry up, so check it against
// kKitchenEntries.
constexpr std::size_t kItemsPerTicket = 50;
constexpr std::string_view kBumpBarTitle = "FrmImprimirComanda - BumpBar";

// Rendering goes by count, not by the size of lines. The count never exceeds the lines held, which
// keeps the indexing in renderTicket in range.
struct Section {
    std::vector<std::string> lines;
    int count = 0;
};

// One template file; the item section counts its non-blank lines only.
Section loadSection(const platform::data::StationPaths& paths, std::string_view name, bool countNonBlank) {
    Section section;
    platform::data::LineFile file(paths);
    // A template that cannot be opened is not reported here. It comes back with a count of 0,
    // which BUMPBAR later turns into its notice about the document size.
    if (file.openRead("DATA\\" + std::string(name) + ".TXT") != platform::data::Status::Ok) return section;
    std::array<char, common::kTemplateWidth> area{};
    while (static_cast<int>(section.lines.size()) < kSectionLines) {
        // Blanked before each read, so that a short line cannot carry the tail of the one before
        // it.
        area.fill(' ');
        // The end of the file and a failed read both stop the loop, and the lines read so far are
        // kept.
        if (file.readLine(area) != platform::data::Status::Ok) break;
        section.lines.emplace_back(area.data(), area.size());
        // All lines are stored but blank ones may go uncounted. An item pattern of text, blank,
        // text gives a count of 2, so rendering prints its first two lines, the text and the
        // blank.
        if (!countNonBlank || !platform::text::isBlank(section.lines.back())) ++section.count;
    }
    return section;
}

// The folder as a Windows path ending the name's start, when the station can map it.
std::optional<std::string> mappedFolder(const platform::data::StationPaths& paths, std::string_view folder) {
    const std::string_view stored = platform::text::trimRight(folder);
    if (stored.empty() || stored.find("..") != std::string_view::npos) return std::nullopt;
    // The name is only a probe to learn whether the station can map the folder. The caller gets
    // the stored text, not the mapped path, and joins the file name straight onto it, with no
    // separator added.
    if (!paths.map(std::string(stored) + "X.XML")) return std::nullopt;
    return std::string(stored);
}

// Stored text goes into the table through here. Trailing blanks are cut before escaping, so
// fixed-width fields arrive without their padding.
void setEscaped(common::ValueTable& values, int n, std::string_view text) {
    values.setLiteral(n, xmlEscaped(platform::text::trimRight(text)));
}

// The waiter and order number of the document or order the lines belong to,
// and whether its header was found.
struct Owner {
    // Starts as a failed read, so an Owner nobody filled cannot pass for one whose header was
    // found.
    common::ReadResult read = common::ReadResult::NoFile;
    std::string waiter;
    std::string orderNumber;
};

// Documents are found by referencia07 and orders by mesaLectura. BUMPBAR makes the same choice
// when it reads the kitchen lines, and the two must agree or a ticket would carry the heading of
// one sale and the lines of another.
Owner readOwner(const platform::data::DataContext& data, JobItems& items, bool document) {
    if (document) {
        const auto read = common::LEERDOCUMENTO(data, items.referencia07.view(), common::StatusRule::character('*'));
        return {read.result, std::string(read.record.code(records::FacturasT::waiterCode)),
                std::string(read.record.code(records::FacturasT::orderNumber))};
    }
    const auto read = common::LEERPEDIDO(data, items.mesaLectura.view(), common::StatusRule::character('*'));
    return {read.result, std::string(read.record.code(records::PedidosT::waiterCode)),
            std::string(read.record.code(records::PedidosT::orderNumber))};
}

// What every ticket of one send shares.
struct TicketFacts {
    std::string deskCode;
    std::string printerName;
    std::string userName;
    std::string tableCode;
    Owner owner;
    std::string waiterName;
    bool decimals = false;
};

// The values of one ticket: its heading's and its `lines`' items.
common::ValueTable ticketValues(const TicketFacts& facts, std::string_view number,
                                const std::vector<const KitchenLine*>& lines) {
    common::ValueTable values(common::kKitchenEntries, common::kKitchenEntryWidth);
    // Desk and number are joined without a hyphen here, unlike in the file name: desk 01 with
    // number 123 gives 01123 in the ticket and 01-123.XML on disk.
    setEscaped(values, 1, facts.deskCode + std::string(number));
    setEscaped(values, 2, facts.printerName);
    // Constants and figures go in with plain set, as they hold nothing to escape; stored text
    // takes setEscaped.
    values.set(3, "1");
    values.set(4, "0");
    setEscaped(values, 6, facts.userName);
    setEscaped(values, 7, facts.printerName);
    values.set(8, "00");
    setEscaped(values, 9, facts.tableCode);
    setEscaped(values, 10, facts.owner.waiter);
    setEscaped(values, 11, platform::text::fit(facts.waiterName, 30));
    setEscaped(values, 12, facts.owner.orderNumber);
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const KitchenLine& line = *lines[k];
        // Each item owns a block of kItemFields entries. Item 0 starts at kFirstItemField and item
        // 1 one block later, the same step that renderTicket uses as its offset.
        const int base = common::kFirstItemField + common::kItemFields * static_cast<int>(k);
        setEscaped(values, base + 1, line.productCode);
        values.set(base + 2, "1");
        setEscaped(values, base + 3, line.description);
        values.set(base + 5, common::kitchenQuantity(line.quantity, facts.decimals));
        values.set(base + 6, std::to_string(line.groupFlag));
        setEscaped(values, base + 7, line.tableLineNumber);
        setEscaped(values, base + 8, facts.printerName);
    }
    return values;
}

// The ticket's file lines: the heading, each item's section, the footer.
std::vector<std::string> renderTicket(common::ValueTable& values, const Section& heading, const Section& item,
                                      const Section& footer, std::size_t items) {
    const common::PrinterHeadings headings = common::blankHeadings();
    common::RenderContext context{values, common::kitchenCodes(), headings, common::kKitchenRender, 1, 1};
    std::vector<std::string> lines;
    // The offset shifts the entries a pattern refers to, so a single item pattern serves every
    // line. Heading and footer pass 0 because their values exist once per ticket.
    auto write = [&](const std::string& pattern, int offset) {
        lines.push_back(common::outputLine(common::renderLine(pattern, context, offset), common::LineForm::Trimmed,
                                           common::kKitchenRender.scanLimit));
    };
    for (int i = 0; i < heading.count; ++i) write(heading.lines[static_cast<std::size_t>(i)], 0);
    // Runs over items, not over the table: with 3 items the offsets are 0, kItemFields and 2 *
    // kItemFields. Zero items leave only heading and footer.
    for (std::size_t k = 0; k < items; ++k)
        for (int i = 0; i < item.count; ++i)
            write(item.lines[static_cast<std::size_t>(i)], common::kItemFields * static_cast<int>(k));
    for (int i = 0; i < footer.count; ++i) write(footer.lines[static_cast<std::size_t>(i)], 0);
    return lines;
}

// The ticket's marks in one unit: how many were refused, or nothing when
// the station tells the commit (unsure or refused: no more is written).
std::optional<int> markTicket(const platform::data::DataContext& data, KitchenSource source, int slot,
                              const std::vector<const KitchenLine*>& lines) {
    std::vector<std::string> keys;
    for (const KitchenLine* line : lines) keys.push_back(line->key);
    // Single refusals are counted as they are reported. If the marking fails as a whole, the count
    // is replaced by the number of keys, so a ticket of 3 lines then reports 3.
    int refused = 0;
    // Opened before the first mark, so that all marks of the ticket are committed together below.
    platform::data::UnitOfWork unit(data);
    // A missing file marks none of them.
    if (!common::markKitchenLines(data, source, slot, keys, [&](const platform::data::FileOutcome&) { ++refused; }))
        refused = static_cast<int>(keys.size());
    const common::Committed done = common::commitUnit(unit, "BumpBar: marcas de los renglones de la comanda",
                                                      {"Renglones de la comanda", "marcados"});
    // An empty result differs from 0: it tells BUMPBAR to end the job, while 0 means that no mark
    // was refused.
    if (common::toldByStation(done)) return std::nullopt;
    return refused;
}

}  // namespace

// Looks at each source character once, so the ampersands it writes are not escaped again. Text
// that has already been through it must not be passed a second time, or those ampersands would be.
// Other characters pass unchanged.
std::string xmlEscaped(std::string_view text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&apos;"; break;
            default: out += c;
        }
    }
    return out;
}

// True does not mean that a ticket was written: a missing header, a refused folder, an empty
// template and a failed write also return true once the user has been told.
bool BUMPBAR(platform::forms::Form& form, JobItems& items, const ConstRecordRef<Impresoras>& printer, int printerCode,
             int slot) {
    const auto& data = form.runtime().context().service<platform::data::DataContext>();
    const auto& paths = form.runtime().context().service<platform::data::StationPaths>();
    auto notice = [&](const common::Words& text, std::string_view title, int style) {
        ticketNotice(form, text, title, style);
    };
    const Section heading = loadSection(paths, "BUMPBARENC", false);
    const Section item = loadSection(paths, "BUMPBARREN", true);
    const Section footer = loadSection(paths, "BUMPBARPIE", false);

    const bool document = documentJob(items.tipoFactura.view());
    // A header or desk that could not be read ends the job: a file that
    // failed dooms whatever it would go on to write.
    const Owner owner = readOwner(data, items, document);
    if (owner.read == common::ReadResult::NoFile)
        common::stopUnread(document ? records::FacturasT::file : records::PedidosT::file);
    // A record that is not there is kept apart from a file that could not be read: it only gets a
    // notice, and no number has been drawn yet.
    if (owner.read == common::ReadResult::Missing) {
        notice(document ? "Documento no existe!" : "Pedido no existe!", kBumpBarTitle, kStyleExclamation);
        return true;
    }
    const auto folder = mappedFolder(paths, printer.text(Impresoras::bumpBarFolder));
    if (!folder) {
        notice(common::kInvalidCommands, common::kMessageTitle, kStyleExclamation);
        return true;
    }

    const KitchenSource source = document ? KitchenSource::Document : KitchenSource::Order;
    const auto read = common::readKitchenLines(data, source,
                                               document ? items.referencia07.view() : items.mesaLectura.view());
    if (!read.onFile) return false;
    // Holds pointers into read.lines, so read must stay alive and unchanged until the last ticket
    // has been marked.
    std::vector<const KitchenLine*> taken;
    for (const KitchenLine& line : read.lines)
        if (line.slot(slot).printer == printerCode && line.slot(slot).sent != 1) taken.push_back(&line);

    const auto desk = common::LEERCAJA(data, items.cajaLectura.view(), common::StatusRule::character('1'));
    if (desk.result == common::ReadResult::NoFile) common::stopUnread(records::Cajas::file);
    // Gathered once before the loop and copied into strings, so the tickets of one send share the
    // same heading values whatever happens to the items meanwhile.
    const TicketFacts facts{
        .deskCode = std::string(items.cajaLectura.view()),
        .printerName = std::string(printer.text(Impresoras::printerName)),
        .userName = std::string(
            ConstRecordRef<records::Usuarios>(items.regUsrPar.view()).text(records::Usuarios::userName)),
        .tableCode = std::string(items.mesaLectura.view()),
        .owner = owner,
        .waiterName = std::string(
            common::LEERMESONERO(data, owner.waiter).record.text(records::Mesoneros::waiterName)),
        .decimals = desk.record.digit(records::Cajas::kitchenQuantityDecimals) != 0,
    };

    std::size_t first = 0;
    // The test is at the end, so the body runs at least once. With 120 lines the passes take 50,
    // 50 and 20; with none, count is 0 and a single ticket without items is written.
    do {
        const std::size_t count = std::min(kItemsPerTicket, taken.size() - first);
        // Drawn inside the loop because each ticket needs its own number, which also keeps the
        // file names of one send apart.
        const auto draw = common::drawCounter(data, common::CounterKind::Kitchen,
                                              common::kitchenCounterFor(printerCode));
        if (!draw.drawn()) {
            notice(common::counterMessage(draw.result), common::kMessageTitle, kStyleStop);
            return false;
        }
        // An empty section would give an incomplete ticket, so nothing is written. By this point
        // the pass has already drawn its number.
        if (heading.count < 1 || item.count < 1 || footer.count < 1) {
            notice("Tamaño del documento Bump Bar inválido!", common::kMessageTitle, kStyleExclamation);
            return true;
        }
        const std::vector<const KitchenLine*> ticket(taken.begin() + static_cast<std::ptrdiff_t>(first),
                                                     taken.begin() + static_cast<std::ptrdiff_t>(first + count));
        auto values = ticketValues(facts, draw.number, ticket);
        const std::string fileName = *folder + facts.deskCode + "-" + draw.number + ".XML";  // not a document reference
        // Returning here skips the marks, so the lines of this ticket still count as unsent, and
        // the remaining tickets are not tried.
        if (!common::writeWholeFile(paths, fileName, renderTicket(values, heading, item, footer, count))) {
            notice(common::kKitchenPrintFailed, common::kMessageTitle, kStyleExclamation);
            return true;
        }
        // A refused mark is told once the ticket's unit has ended.
        const std::optional<int> refused = markTicket(data, source, slot, ticket);
        // The commit was already told to the user, so the job ends without a further notice.
        if (!refused) return false;
        // One notice per refused line, so two refusals show the same message twice.
        for (int i = 0; i < *refused; ++i)
            notice(common::Words(common::markRefusedMessage(source)), common::kMessageTitle,
                   kStyleExclamation);
        // Moves on even when marks were refused: those lines are already in a written ticket and
        // are not repeated in this send.
        first += count;
    } while (first < taken.size());
    return true;
}

}  // namespace forms::kitchen

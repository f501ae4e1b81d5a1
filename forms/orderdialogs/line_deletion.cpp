// The delete-line dialog's run, gathered first; see line_deletion.h.
#include "forms/orderdialogs/line_deletion.h"

#include <algorithm>

#include "forms/common/commit_outcome.h"
#include "forms/common/file_problem.h"
#include "forms/common/tables/table_hold.h"
#include "forms/common/tables/table_lines.h"
#include "forms/orderdialogs/line_number.h"
#include "platform/data/unit_of_work.h"
#include "platform/log/log.h"
#include "records/pedidos_r.h"

namespace forms::orderdialogs {

namespace {

using platform::data::IndexedFile;
using platform::data::Status;
using records::ConstRecordRef;
using records::PedidosR;
using records::Record;
using records::RecordRef;
using Line = Record<PedidosR>;

constexpr std::string_view kNoCombo = "00000000";
// A renumbering refused for a line another station holds.
constexpr std::string_view kNotRenumbered = "Problemas al actualizar renglones!";

int numberOf(const Line& line) {
    return static_cast<int>(platform::values::wholePart(line.number(PedidosR::lineNumber)));
}
bool comboOf(const Line& line, std::string_view combo) { return line.text(PedidosR::comboLinkTime) == combo; }
bool isCombo(const Line& line) {
    const std::string_view combo = line.text(PedidosR::comboLinkTime);
    return combo != kNoCombo && combo.find_first_not_of("0 ") != std::string_view::npos;
}

}  // namespace

Gathered gatherDeletion(IndexedFile& file, const DeletionFacts& facts) {
    Gathered run;
    common::TableLines read = common::readTableLines(file, facts.table);
    const std::vector<Line>& table = read.lines;
    const auto typed = std::find_if(table.begin(), table.end(),
                                    [&](const Line& l) { return numberOf(l) == facts.typedLine; });
    if (facts.typedLine == kNoSuchLine || typed == table.end()) {
        run.result = Gathered::Outcome::NoLine;
        return run;
    }
    const auto attachedAlone = [&](const Line& l) { return facts.attachedLines && l.digit(PedidosR::groupFlag) == 1; };

    std::vector<Line> taken;
    bool stopped = false;  // a combo met an attached line: the rest stays, no follow-up
    if (facts.comboTogether && isCombo(*typed)) {
        const std::string combo(typed->text(PedidosR::comboLinkTime));
        for (const Line& l : table) {
            if (!comboOf(l, combo)) continue;
            if (attachedAlone(l)) {
                stopped = true;
                break;
            }
            taken.push_back(l);
        }
    } else if (!attachedAlone(*typed)) {
        taken.push_back(*typed);
    }
    if (taken.empty()) {
        run.result = Gathered::Outcome::Nothing;
        return run;
    }

    // What follows into the typed number's place, while it is an attached line.
    if (facts.attachedLines && !stopped) {
        std::vector<Line> rest;
        for (const Line& l : table)
            if (std::none_of(taken.begin(), taken.end(),
                             [&](const Line& t) { return t.text(PedidosR::entryTime) == l.text(PedidosR::entryTime); }))
                rest.push_back(l);
        const auto place = static_cast<std::size_t>(facts.typedLine);
        while (place >= 1 && place <= rest.size() && rest[place - 1].digit(PedidosR::groupFlag) != 0) {
            taken.push_back(rest[place - 1]);
            rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(place - 1));
        }
    }
    run.result = Gathered::Outcome::Lines;
    run.lines = std::move(taken);
    run.table = std::move(read.lines);
    return run;
}

std::vector<Line> withoutLine(const std::vector<Line>& lines, const Line& line) {
    std::vector<Line> left;
    for (const Line& l : lines)
        if (l.key(0) != line.key(0)) left.push_back(l);
    return left;
}

std::string keepHeader(common::HeaderKeeper& header, const common::OrderFacts& facts, const std::vector<Line>& left) {
    common::OrderFigures figures(facts);
    for (const Line& line : left) figures.add(ConstRecordRef<PedidosR>(line.bytes()));
    return header.keepFigures(facts, figures);
}

platform::data::FileOutcome deleteLine(IndexedFile& file, const Line& line) {
    file.setRecord(line.bytes());
    return file.remove();
}

std::string renumberTable(const platform::data::DataContext& data, IndexedFile& file, std::string_view table) {
    // Numbers worked out from part of the table would clash with the rest.
    common::TableLines read = common::readTableLines(file, table);
    bool refused = false;
    bool fileRefused = false;  // the unit is doomed
    int counter = 1;
    platform::data::UnitOfWork unit(data);
    for (Line& line : read.lines) {
        const std::string wanted = lineDigits(counter++ % 1000);
        if (line.code(PedidosR::lineNumber) == wanted) continue;
        line.setCode(PedidosR::lineNumber, wanted);
        file.setRecord(line.bytes());
        if (!file.rewrite().ok()) {
            platform::log::warning("renglón sin renumerar: " + common::fileProblem(file));
            refused = true;
            fileRefused = platform::data::isFailure(file.last().status);
            break;
        }
    }
    // A line another station holds: nothing is renumbered (the order
    // screen numbers the lines when it shows them). A refusal of the file
    // dooms the unit, whose commit writes nothing and makes its failure the
    // operation's, in the one shape.
    if (refused && !fileRefused) {
        common::stopIfTableLostNow(data);
        return std::string(kNotRenumbered);
    }
    if (common::commitUnit(unit, "renumerar la mesa " + std::string(table)) == common::Committed::Done) return {};
    return std::string(kNotRenumbered);
}

}  // namespace forms::orderdialogs

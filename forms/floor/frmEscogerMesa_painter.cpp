// The floor plan's painter MUESTRAAMBIENTE: one pass over the tables of one
// area onto the table buttons, with the area buttons, the change of the last
// payment and the block-time alarm. The files are read by floor_pass.cpp and
// the captions and colours come from floor_painter.cpp.
#include "forms/common/message_title.h"
#include "forms/floor/floor_painter.h"
#include "forms/floor/floor_pass.h"
#include "forms/floor/frmEscogerMesa.h"
#include "platform/forms/message.h"
#include "platform/values/date.h"
#include "records/cajas.h"
#include "records/empresas.h"
#include "records/items/conventions.h"
#include "records/items/payment.h"
#include "records/items/table_context.h"
#include "records/mesas.h"
#include "records/pedidos_t.h"
#include "records/record.h"
#include "records/usuarios.h"

namespace forms::floor {

using records::Cajas;
using records::Empresas;
using records::Mesas;
using records::PedidosT;
using records::Usuarios;

namespace {

// Only the button of the area shown carries the picture.
void clearPicture(platform::forms::Control& button) {
    if (!button.pictureFile().empty()) button.setPictureFile("");
}

}  // namespace

void FrmEscogerMesa::MUESTRAAMBIENTE(int area) {
    ambienteTrabajo_.setInt32(area);

    // The change of the last payment, shown only when there was one.
    using records::items::MontoVueltoLec;
    const auto change = records::ConstRecordRef<MontoVueltoLec>(montoVueltoLec_.view()).number(MontoVueltoLec::amount);
    ctl(lblVuelto).setNumber(platform::values::abs(change));
    const bool showChange = !platform::values::isZero(change);
    ctl(lblVuelto).setVisible(showChange);
    ctl(lblVueltoTitulo).setVisible(showChange);

    for (std::size_t n = 0; n < tableCodes_.size(); ++n) {
        tableCodes_[n] = std::string(20, ' ');
        split_[n] = false;
        ctl(mesa, static_cast<int>(n) + 1).setVisible(false);
    }

    // A yellow area button keeps its colour until its own area is shown again.
    for (int j = 1; j <= records::items::kAreaButtons; ++j) {
        auto& button = ctl(Ambiente, j);
        if (button.backColor() != floor_colour::kYellow) button.setBackColor(floor_colour::kSilver);
        clearPicture(button);
    }
    auto& shownArea = ctl(Ambiente, area);
    shownArea.setBackColor(floor_colour::kCyan);
    shownArea.setPictureFile("IMAGENES\\SIRVIENDO.BMP");

    const records::ConstRecordRef<Usuarios> user(regUsrPar_.view());
    AreaFilter filter;
    if (area >= 1 && area <= records::items::kAreaButtons)
        filter.areaCode = areas_[static_cast<std::size_t>(area - 1)].code;
    filter.ownTableSwitch = user.digit(Usuarios::ownTableSwitch) == 1;
    filter.ownTable = std::string(user.text(Usuarios::ownTable));

    std::vector<PassStep> steps;
    {
        FloorFiles files(context().service<platform::data::DataContext>(), *customers_);
        steps = readAreaPass(files, filter);
    }

    for (const PassStep& step : steps) {
        switch (step.kind) {
            case PassStep::Kind::UnpaidDocument: shownArea.setBackColor(floor_colour::kYellow); break;
            case PassStep::Kind::SeatInUse: {
                // The seat's mark replaces the table's state colour and enables it.
                split_[static_cast<std::size_t>(step.button - 1)] = true;
                auto& button = ctl(mesa, step.button);
                button.setBackColor(floor_colour::kMagenta);
                button.setEnabled(true);
                break;
            }
            case PassStep::Kind::Table: paintTable(area, step.table); break;
        }
    }
}

void FrmEscogerMesa::paintTable(int area, const ShownTable& shown) {
    const records::ConstRecordRef<Empresas> company(regEmpPar_.view());
    const records::ConstRecordRef<Usuarios> user(regUsrPar_.view());
    const records::ConstRecordRef<Cajas> desk(reg07Par_.view());
    const records::ConstRecordRef<Mesas> table(shown.table);
    const records::ConstRecordRef<PedidosT> order(shown.order);

    tableCodes_[static_cast<std::size_t>(shown.button - 1)] = std::string(table.text(Mesas::tableCode));
    auto& button = ctl(mesa, shown.button);
    button.setFontSize(kTableFontSize);

    const bool blocked = company.digit(Empresas::tableTimeBlock) == 1 && table.digit(Mesas::blockFlag) == 1;
    CaptionFacts facts;
    facts.tableName = table.text(Mesas::tableName);
    facts.orderTotalNotZero = !platform::values::isZero(shown.total);
    facts.showWaiter = company.digit(Empresas::waiterOnTableButtons) == 1;
    facts.showCustomer = company.digit(Empresas::customerOnTableButtons) == 1;
    facts.waiterName = shown.waiterName;
    facts.customerName = shown.customerName;
    facts.showBlock = blocked;
    facts.blockUntilDate = table.date(Mesas::blockUntilDate);
    facts.blockUntilTime = table.text(Mesas::blockUntilTime);
    const Caption caption = tableCaption(facts);
    if (caption.fontSize != kTableFontSize) button.setFontSize(caption.fontSize);

    if (blocked) checkBlock(shown);

    button.setCaption(caption.text);
    button.setVisible(true);
    button.setEnabled(true);
    button.setBackColor(floor_colour::kSilver);

    mesaPool_.set(shown.timeCharged ? records::items::kYes : records::items::kNo);

    StateFacts state;
    state.occupied = facts.orderTotalNotZero || shown.timeCharged;
    state.preBillPrinted = order.text(PedidosT::preBillFlag) == PedidosT::preBillPrinted;
    state.blueAfterPreBill = desk.digit(Cajas::floorColours) == 1;
    state.green = table.digit(Mesas::greenTableSwitch) == 1;
    state.pendingInvoice = shown.pendingInvoice;
    state.settleBar = user.digit(Usuarios::settleTablesBar) == 1;
    state.blocked = blocked;
    const TableLook look = tableLook(state);
    button.setBackColor(look.colour);
    if (!look.enabled) button.setEnabled(false);
    if (look.areaYellow) ctl(Ambiente, area).setBackColor(floor_colour::kYellow);
}

void FrmEscogerMesa::checkBlock(const ShownTable& shown) {
    const records::ConstRecordRef<Mesas> table(shown.table);
    auto& clock = context().service<platform::values::Clock>();

    // The working date follows the clock as the start form sets it; a failed
    // reading keeps the date last read here (none yet: FECHA-SISTEMA stays).
    std::string yymmdd;
    if (clock.readDate(yymmdd)) clockDate_ = yymmdd;
    if (clockDate_) fechaSistema_.set("20" + *clockDate_);
    std::string time;
    if (clock.readTime(time)) tiempoSistema_.set(time);

    if (blockRunOut(fechaSistema_.view(), tiempoSistema_.view(), table.date(Mesas::blockUntilDate),
                    table.text(Mesas::blockUntilTime)))
        showMessage(timeExpiredNotice(table.text(Mesas::tableName)), common::kMessageTitle,
                    platform::forms::kStyleExclamation);
}

}  // namespace forms::floor

// The issue of a table's order; see invoice_issue.h.
#include "forms/order/invoice_issue.h"

#include <algorithm>
#include <array>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "forms/common/commit_outcome.h"
#include "forms/common/counters.h"
#include "forms/common/kitchen/lines_in_print.h"
#include "forms/common/order/order_held.h"
#include "forms/common/printing/print_reads.h"
#include "forms/common/record_access.h"
#include "forms/common/sales/stock.h"
#include "forms/common/sales/stock_held.h"
#include "forms/common/tables/table_hold.h"
#include "forms/order/table_block.h"
#include "platform/data/unit_of_work.h"
#include "platform/forms/message.h"
#include "platform/log/log.h"
#include "platform/text/cp1252.h"
#include "platform/text/fit.h"
#include "records/consecutivos.h"
#include "records/document_ref.h"
#include "records/facturas_r.h"
#include "records/facturas_t.h"
#include "records/inventarios.h"
#include "records/operaciones.h"
#include "records/pedidos_r.h"
#include "records/pedidos_t.h"
#include "records/productos.h"

namespace forms::order {

namespace {

using common::OpenFile;
using platform::data::IndexedFile;
using platform::data::OpenMode;
using platform::forms::kStyleExclamation;
using platform::forms::kStyleStop;
using platform::values::Decimal;
using records::Cajas;
using records::ConstRecordRef;
using records::DocumentRef;
using records::Empresas;
using records::FacturasR;
using records::FacturasT;
using records::Mesas;
using records::PedidosR;
using records::PedidosT;
using records::Record;

// The nine files, in the order they are opened.
enum FileIndex { kCounters, kLines, kOrders, kDocLines, kDocs, kProducts, kItems, kMovements, kTables, kFileCount };
constexpr std::array<std::string_view, kFileCount> kFileNames{records::Consecutivos::file,
                                                              PedidosR::file,
                                                              PedidosT::file,
                                                              FacturasR::file,
                                                              FacturasT::file,
                                                              records::Productos::file,
                                                              records::Inventarios::file,
                                                              records::Operaciones::file,
                                                              Mesas::file};

// The document total as the issue stores it: plain digits (the layout reads
// it signed, for the credits of other writers).
constexpr records::UnsignedField<FacturasT> kTotalDigits{"total", FacturasT::total.offset, FacturasT::total.length,
                                                         FacturasT::total.decimals};

constexpr std::string_view kNoOrderHeader = "Pedidos titulos no existe!";
constexpr std::string_view kTooManyMovements = "Pedido con más de 999 movimientos de inventario, no se puede facturar!";
constexpr std::string_view kLineNotWritten = "Problemas al actualizar facturas renglones!";
constexpr std::string_view kHeaderNotWritten = "Problemas al agregar facturas titulos!";
constexpr std::string_view kLineNotDeleted = "Problemas al borrar renglones del pedido!";
constexpr std::string_view kHeaderNotDeleted = "Problemas al borrar titulo de pedidos!";
constexpr std::string_view kNoTableForBlock = "No consigue mesa para actualizar bloqueo en horas!";
constexpr std::string_view kBlockNotWritten = "No actualiza mesa para grabar bloqueo en horas!";

class DocumentIssue {
public:
    DocumentIssue(const platform::data::DataContext& data, platform::values::Clock& clock, const IssueFacts& facts,
                  const IssueNotice& notice)
        : data_(data),
          clock_(clock),
          facts_(facts),
          notice_(notice),
          table_(platform::text::fit(facts.tableCode, 20)) {}

    IssueOutcome run() {
        if (!openFiles() || !holdOrder() || !checkDesk() || !readLines() || !readTicketsInPrint() ||
            !planStock())
            return outcome_;
        buildDocumentLines();
        {
            // The stock the issue changes is held before its unit, in key
            // order, products first (planStock): the unit then waits for no
            // stock record with its write turn taken. A record another
            // station holds stops the issue there.
            stockHeld_->holdItems(stock_->itemKeys());
            const HoldMessages holding(*this);
            writeDocument();
            stockHeld_.reset();
        }
        // Shown here, never from a destructor: a box waits for the operator,
        // and a run that stops meanwhile unwinds from the wait.
        for (const auto& [words, style] : std::exchange(held_, {})) notice_(words, style);
        return outcome_;
    }

private:
    IndexedFile& file(FileIndex i) { return files_[i]->file(); }

    bool refuse(const common::Words& words, int style = kStyleStop) {
        say(words, style);
        return false;
    }

    // A write of `file` refused: for its record (a key already there), in
    // the issue's own words; a failure of the file (a full disk, a damaged
    // file) is told once, by notWritten(), in its one shape.
    bool refuseWrite(const platform::data::IndexedFile& written, std::string_view own) {
        if (platform::data::isFailure(written.last().status)) return false;
        common::stopIfTableLostNow(data_);
        return refuse(own);
    }

    bool openFiles() {
        for (int i = 0; i < kFileCount; ++i) {
            files_[i] = std::make_unique<OpenFile>(data_, kFileNames[i], OpenMode::Update);
            if (!files_[i]->ok()) {
                platform::log::error("FACTURAR: no se pudo abrir " + std::string(kFileNames[i]) + " (estado " +
                                     std::string(files_[i]->opened().code()) + "), no se facturó");
                common::stopIfMissing(kFileNames[i], files_[i]->opened());
                return false;
            }
        }
        return true;
    }

    // The order's header held from here to the end of the issue, and with
    // it the order (order_held.h): its lines, which the unit deletes, are
    // then read once and stay as read. A header another station holds stops
    // the issue before its number is drawn, told once, with nothing written;
    // a line held by a process that keeps no order stops the unit.
    bool holdOrder() {
        orderHeld_.emplace(data_, table_, common::OrderHeld::Lines::None);
        if (!orderHeld_->held()) return false;
        if (orderHeld_->header()) return true;
        platform::log::error("FACTURAR: " + std::string(PedidosT::file) + " sin pedido de la mesa, no se facturó");
        common::stopIfTableLostNow(data_);
        return refuse(kNoOrderHeader);
    }

    bool checkDesk() {
        const std::string_view code = facts_.desk.code(Cajas::deskCode);
        desk_ = static_cast<int>(platform::values::wholePart(facts_.desk.number(Cajas::deskCode)));
        if (desk_ >= 1 && desk_ <= records::Consecutivos::desks && code.find_first_not_of("0123456789") == code.npos)
            return true;
        platform::log::error("FACTURAR: la caja \"" + std::string(code) + "\" no tiene contador de documentos");
        return refuse("Caja " + std::string(code) + " no tiene consecutivo de documentos!");
    }

    bool readLines() {
        common::KeyOrder<PedidosR> order(file(kLines), table_ + "000", PedidosR::byLineNumber);
        while (const auto* line = order.next()) {
            if (line->text(PedidosR::lineTableCode) != table_) break;
            lines_.emplace_back(line->bytes());
        }
        return true;
    }

    // The kitchen tickets in print that carry the order's lines go with
    // them to the document (handTicketsOver).
    bool readTicketsInPrint() {
        inPrint_ = std::make_unique<common::LinesInPrint>(data_, common::KitchenSource::Order, table_);
        if (inPrint_->read()) return true;
        platform::log::error("FACTURAR: no se pudo leer " + std::string(inPrint_->unreadFile()) + ", no se facturó");
        common::stopUnread(inPrint_->unreadFile());
    }

    bool recipesConsumed() const {
        return facts_.company.digit(Empresas::inventoryPostingA) == 1 &&
               facts_.desk.digit(Cajas::inventoryPostingC) == 1 && facts_.table.digit(Mesas::noSaleTableSwitch) != 1 &&
               facts_.company.digit(Empresas::inventoryPostingB) != 1;
    }

    common::StockFiles stockFiles() { return {file(kProducts), file(kItems), file(kMovements)}; }

    // The stock steps of every line and the block hours of the lines'
    // products, from one read of each product.
    bool planStock() {
        stock_ = std::make_unique<common::StockConsumption>(stockFiles(), std::string(facts_.workingDate),
                                                            [this](std::string_view m) {
            // A stock step refused because the unit cannot go on is not told
            // on its own: the issue stops with its own message.
            if (unit_ == nullptr || unit_->problem().empty()) say(m, kStyleStop);
        });
        const bool recipes = recipesConsumed();
        const bool productStock = facts_.company.digit(Empresas::stockControl) == 1;
        // The products whose stock the issue lowers are held as they are
        // read, in key order (StockHeld), the items after them; without
        // product stock they are read without locks.
        std::vector<std::string> codes;
        for (const std::string& bytes : lines_)
            codes.emplace_back(ConstRecordRef<PedidosR>(bytes).text(PedidosR::productCode));
        stockHeld_.emplace(data_);
        std::map<std::string, Record<records::Productos>> products;
        if (productStock) products = stockHeld_->holdProducts(std::move(codes));
        else if (!readProducts(codes, products)) return false;
        for (const std::string& bytes : lines_) {
            const ConstRecordRef<PedidosR> line(bytes);
            const auto product = products.find(std::string(line.text(PedidosR::productCode)));
            if (product == products.end()) continue;
            blockHours_ = std::max(blockHours_, common::blockHours(product->second));
            stock_->planLine(product->second, platform::values::abs(line.number(PedidosR::quantity)), recipes,
                             productStock);
        }
        if (stock_->movementsFit()) return true;
        // Nothing held past a refusal: its box waits for the operator.
        stockHeld_.reset();
        platform::log::error("FACTURAR: el pedido escribiría más de " + std::to_string(common::kMaxMovements) +
                             " movimientos de inventario, no se facturó");
        return refuse(kTooManyMovements);
    }

    // Each product of `codes` found, read without locks, by code.
    bool readProducts(const std::vector<std::string>& codes, std::map<std::string, Record<records::Productos>>& found) {
        OpenFile products(data_, records::Productos::file);
        common::stopIfMissing(records::Productos::file, products.opened());
        for (const std::string& code : codes)
            if (auto product = common::findByKey<records::Productos>(products.file(), code); product)
                found.emplace(code, std::move(*product.record));
        return true;
    }

    bool drawNumber() {
        const auto draw = common::drawCounter(data_, common::CounterKind::Document, desk_);
        if (!draw.drawn()) return refuse(common::counterMessage(draw.result));
        id_ = std::string(facts_.desk.code(Cajas::deskCode)) + draw.number;
        outcome_.documentId = id_;
        return true;
    }

    // A number given out again (the counter wrapped, or was set back) must
    // not reach a document already on file.
    bool numberIsFree() {
        bool taken = static_cast<bool>(common::findByKey<FacturasT>(file(kDocs), id_));
        common::KeyOrder<FacturasR> docLines(file(kDocLines), id_ + "000");
        if (const auto* line = docLines.next(); line && line->key().substr(0, 10) == id_) taken = true;
        common::KeyOrder<records::Operaciones> movements(file(kMovements), id_ + "000");
        if (const auto* m = movements.next(); m && m->key().substr(0, 10) == id_) taken = true;
        if (!taken) return true;
        platform::log::error("FACTURAR: el documento " + id_ + " ya existe; número consumido, nada escrito");
        return refuse("Documento " + DocumentRef::fromStored(id_).shown() + " ya existe! Revise consecutivos.");
    }

    // The document's lines, all but their number, built before the unit so
    // that the write turn is held for the writes alone.
    void buildDocumentLines() {
        docLines_.reserve(lines_.size());
        for (const std::string& bytes : lines_) docLines_.push_back(documentLine(ConstRecordRef<PedidosR>(bytes)));
    }

    Record<FacturasR> documentLine(const ConstRecordRef<PedidosR>& line) const {
        Record<FacturasR> r;
        r.setText(FacturasR::status, " ");
        r.setCode(FacturasR::issuingDesk, facts_.desk.code(Cajas::deskCode));
        r.move(FacturasR::lineNumber, line.number(PedidosR::lineNumber));
        r.setText(FacturasR::tableCode, line.text(PedidosR::lineTableCode));
        r.move(FacturasR::tableLineNumber, line.number(PedidosR::lineNumber));
        for (const auto* f : {&FacturasR::productCode, &FacturasR::productKey4, &FacturasR::productKey5})
            r.setText(*f, line.text(PedidosR::productCode));
        r.setDate(FacturasR::issueDate, facts_.workingDate);
        r.setDate(FacturasR::issueDateKey5, facts_.workingDate);
        r.setText(FacturasR::description, line.text(PedidosR::productText));
        r.move(FacturasR::quantity, line.number(PedidosR::quantity));
        r.move(FacturasR::unitPrice, line.number(PedidosR::unitPrice));
        r.move(FacturasR::lineAmount, line.number(PedidosR::lineAmount));
        r.move(FacturasR::taxRate, line.number(PedidosR::taxRate));
        r.move(FacturasR::listPrice, line.number(PedidosR::listPrice));
        r.setDigit(FacturasR::kitchenOrderFlag, line.digit(PedidosR::kitchenOrderFlag));
        r.setDigit(FacturasR::sentFlag1, line.digit(PedidosR::sentFlag1));
        r.move(FacturasR::printer1, line.number(PedidosR::printer1));
        r.move(FacturasR::carriedField, line.number(PedidosR::reservedAmount));
        r.setDigit(FacturasR::groupFlag, line.digit(PedidosR::groupFlag));
        r.setDigit(FacturasR::sentFlag2, line.digit(PedidosR::sentFlag2));
        r.move(FacturasR::printer2, line.number(PedidosR::printer2));
        r.setDigit(FacturasR::sentFlag3, line.digit(PedidosR::sentFlag3));
        r.move(FacturasR::printer3, line.number(PedidosR::printer3));
        r.setText(FacturasR::entryTime, line.text(PedidosR::entryTime));
        r.setText(FacturasR::secondDescription, line.text(PedidosR::secondDescription));
        r.setDigit(FacturasR::priceNumber, line.digit(PedidosR::priceNumber));
        r.setDigit(FacturasR::sentFlag4, line.digit(PedidosR::sentFlag4));
        r.move(FacturasR::printer4, line.number(PedidosR::printer4));
        r.setDigit(FacturasR::hiddenComponentFlag, line.digit(PedidosR::comboComponentFlag));
        return r;
    }

    // Every write of the issue, in one unit of work: the number drawn, the
    // document lines, the item stocks and their movements, the product
    // stocks, the header, the order's removal and the table's block commit
    // together or not at all. A number found taken is consumed alone (the
    // counter moves past it, nothing else is written). Any other refusal
    // rolls the whole unit back, the number included; the messages held
    // meanwhile are shown once the unit has ended.
    void writeDocument() {
        platform::data::UnitOfWork unit(data_);
        unit_ = &unit;
        writeInUnit(unit);
        unit_ = nullptr;
    }

    void writeInUnit(platform::data::UnitOfWork& unit) {
        if (!drawNumber()) return;
        if (!numberIsFree()) {
            if (const auto done = unit.commit(); !done.ok())
                platform::log::error("FACTURAR: el contador no pasó del documento " + id_ + " (estado " +
                                     std::string(done.code()) + ")");
            return;
        }
        if (!writeLines() || stationStopped()) return notWritten();
        if (!takeStock()) return stockNotTaken();
        if (stationStopped() || !writeHeader() || !removeOrder() || !handTicketsOver()) return notWritten();
        blockTable();
        const common::Committed done = common::commitUnit(unit, "FACTURAR: documento " + id_);
        if (common::toldByStation(done)) return unsure();
        outcome_.result = IssueResult::Issued;
    }

    // A file or the disk that refuses a write ends the operation there (the
    // data layer's failure value). A station that stopped writing refuses
    // every write without ending it, told once by the station: the issue
    // stops there and tries no further write.
    bool stationStopped() {
        if (unit_ == nullptr || !platform::data::writesStopped()) return false;
        failure_ = unit_->problem();
        return true;
    }

    // A refused write, or a commit that did not reach the files (refused,
    // or its answer lost and the server found to have kept nothing): the
    // unit rolls back as it ends, nothing of the issue is on file and the
    // number stays free for the next issue. The document is told as not
    // written, never as incomplete: no part of it is on file.
    void notWritten() {
        outcome_.result = IssueResult::NotWritten;
        outcome_.header.clear();
        platform::log::error("FACTURAR: documento " + id_ + " no se grabó (" + failure_ +
                             "): el número no se consumió y el pedido sigue en la mesa");
        // The stopped station told its refusal itself, once.
        if (platform::data::writesStopped()) return;
        say("Documento " + DocumentRef::fromStored(id_).shown() +
                " no se grabó, el pedido sigue en la mesa. Avise al supervisor!",
            kStyleStop);
    }

    // The station tells the commit (unsure: the document may be on file or
    // not; or refused by the stopped station): nothing here claims either
    // outcome or says more.
    void unsure() { outcome_.result = IssueResult::Unsure; }

    // Messages raised while a file's turn is held are shown once it is let
    // go, in the order they came, so that no station waits for a message box.
    void say(const common::Words& words, int style) {
        if (holding_) held_.emplace_back(words, style);
        else notice_(words, style);
    }
    // Holds the messages while the unit's turns are held; run() shows them
    // once it has ended. An issue stopped by an exception (a failed read,
    // the stopped station) is told by that exception's message alone: what
    // it held goes to the log.
    struct HoldMessages {
        explicit HoldMessages(DocumentIssue& issue) : issue_(issue), unwinding_(std::uncaught_exceptions()) {
            issue_.holding_ = true;
        }
        ~HoldMessages() {
            issue_.holding_ = false;
            if (std::uncaught_exceptions() <= unwinding_) return;
            for (const auto& [words, style] : std::exchange(issue_.held_, {}))
                platform::log::warning("FACTURAR: mensaje no mostrado, la facturación se detuvo: " + words.text);
        }
        HoldMessages(const HoldMessages&) = delete;
        HoldMessages& operator=(const HoldMessages&) = delete;
        DocumentIssue& issue_;
        int unwinding_;
    };

    bool writeLines() {
        for (Record<FacturasR>& docLine : docLines_) {
            docLine.setCode(FacturasR::documentNumber, DocumentRef::fromStored(id_).number());
            file(kDocLines).setRecord(docLine.bytes());
            if (file(kDocLines).write().ok()) continue;
            failure_ = "renglón " + std::string(docLine.key().substr(10)) + " no se grabó (estado " +
                       std::string(file(kDocLines).statusCode()) + ")";
            return refuseWrite(file(kDocLines), kLineNotWritten);
        }
        return true;
    }

    // The stock steps planned, an item's stock before its movement. A step
    // is never skipped while the rest of the issue commits: a record not
    // held or a write refused stops the issue (stockNotTaken()).
    bool takeStock() {
        return stock_->takeItemStock() && stock_->writeMovements(id_) && stock_->lowerProductStocks();
    }

    // A stock step stopped the issue: nothing of it is on file. A failure of
    // the files is told in its one shape (notWritten()); a record refused is
    // told once, in the step's own words.
    void stockNotTaken() {
        failure_ = "existencias no actualizadas";
        if (stationStopped() || stock_->refusal().empty()) return notWritten();
        outcome_.result = IssueResult::NotWritten;
        outcome_.header.clear();
        platform::log::error("FACTURAR: documento " + id_ + " no se grabó (" + stock_->refusal() +
                             "): el número no se consumió y el pedido sigue en la mesa");
        say(stock_->refusal(), kStyleStop);
    }

    bool paidBeforeIssue() const {
        return facts_.desk.digit(Cajas::fixedTableSwitch) != 0 || facts_.table.digit(Mesas::takeAwaySwitch) != 0;
    }

    Record<FacturasT> documentHeader(const ConstRecordRef<PedidosT>& order) {
        Record<FacturasT> r;
        std::fill(r.mutableBytes().begin(), r.mutableBytes().end(), '\0');
        r.setText(FacturasT::status, " ");
        r.setCode(FacturasT::documentId, id_);
        std::string yymmdd;
        std::string date(facts_.workingDate);
        if (clock_.readDate(yymmdd)) date = "20" + yymmdd;
        outcome_.workingDate = date;
        r.setText(FacturasT::dateAndId, date + id_);
        r.setCode(FacturasT::waiterCode, order.code(PedidosT::waiterCode));
        r.setDate(FacturasT::waiterDate, date);
        r.setText(FacturasT::tableCode, order.text(PedidosT::tableCode));
        r.setDate(FacturasT::documentDate, date);
        r.setText(FacturasT::customerCode, order.text(PedidosT::customerCode));
        r.setText(FacturasT::customerDate, date);
        r.setText(FacturasT::fiscalNumber, "");
        r.move(FacturasT::subtotal, order.number(PedidosT::subtotal));
        r.move(FacturasT::service, order.number(PedidosT::service));
        r.move(FacturasT::tax, order.number(PedidosT::tax));
        r.move(kTotalDigits, order.number(PedidosT::total));
        r.move(FacturasT::exemptBase, order.number(PedidosT::exemptBase));
        r.move(FacturasT::taxableBase, order.number(PedidosT::taxableBase));
        r.move(FacturasT::servicePercentage, order.number(PedidosT::servicePercentage));
        r.setText(FacturasT::carriedByte, order.text(PedidosT::reopenMark));
        if (paidBeforeIssue()) {
            r.setText(FacturasT::status, std::string(1, FacturasT::paid));
            r.setText(FacturasT::userKey, facts_.user.text(records::Usuarios::accessCode));
            const int rows = PedidosT::paymentRow(1).type.offset;
            r.setText(FacturasT::paymentRowBlock, order.bytes().substr(rows, FacturasT::paymentRowBlock.length));
            r.move(FacturasT::amountReceived, order.number(PedidosT::keptAmount));
            r.move(FacturasT::cashOverTotal, order.number(PedidosT::changeGiven));
            r.move(FacturasT::excessReceived, order.number(PedidosT::keptWithIgtf));
        }
        std::string time = "00000000";
        clock_.readTime(time);
        r.setText(FacturasT::documentTime, time);
        if (facts_.table.digit(Mesas::noSaleTableSwitch) == 1)
            r.setText(FacturasT::status, std::string(1, FacturasT::annulled));
        r.setCode(FacturasT::tableType, facts_.table.code(Mesas::tableType));
        r.setDigit(FacturasT::flag701, 0);
        r.setDigit(FacturasT::decreePaymentForm, order.digit(PedidosT::decreePaymentForm));
        r.move(FacturasT::appliedTaxRate, order.number(PedidosT::appliedTaxRate));
        r.move(FacturasT::orderNumber, order.number(PedidosT::orderNumber));
        // Company bytes 1391 and 1521, as they stand at the issue.
        r.move(FacturasT::referenceValue, facts_.company.number(Empresas::currency1ExchangeFactor));
        r.move(FacturasT::currency2Factor, facts_.company.number(Empresas::currency2ExchangeFactor));
        r.move(FacturasT::discountPercentage, order.number(PedidosT::discountPercentage));
        r.move(FacturasT::surchargePercentage, order.number(PedidosT::surchargePercentage));
        return r;
    }

    // The header as its hold found it: held since, it is the header on file.
    bool writeHeader() {
        const Record<PedidosT>& order = *orderHeld_->header();
        const Record<FacturasT> header = documentHeader(order);
        file(kDocs).setRecord(header.bytes());
        if (!file(kDocs).write().ok()) {
            failure_ = "el título no se grabó (estado " + std::string(file(kDocs).statusCode()) + ")";
            return refuseWrite(file(kDocs), kHeaderNotWritten);
        }
        outcome_.header = std::string(header.bytes());
        return true;
    }

    // The order's lines as they were read, then its header. A line or the
    // header that cannot go fails the unit: a document never stands beside
    // its order still on the table.
    bool removeOrder() {
        for (const std::string& bytes : lines_) {
            file(kLines).setRecord(bytes);
            if (file(kLines).remove().ok()) continue;
            failure_ = "el renglón " + std::string(ConstRecordRef<PedidosR>(bytes).code(PedidosR::lineNumber)) +
                       " del pedido no se borró";
            common::stopIfTableLostNow(data_);
            return refuse(kLineNotDeleted, kStyleExclamation);
        }
        file(kOrders).setRecord(orderHeld_->header()->bytes());
        if (file(kOrders).remove().ok()) return true;
        failure_ = "el título del pedido no se borró";
        common::stopIfTableLostNow(data_);
        return refuse(kHeaderNotDeleted, kStyleExclamation);
    }

    // The tickets in print of the order's lines, handed to the document under
    // its lines' keys, in the issue's unit: the document's kitchen send
    // prints them under their own numbers, and nothing of them is left for
    // the table's next order.
    bool handTicketsOver() {
        std::map<std::string, std::string> newKeys;
        for (std::size_t i = 0; i < lines_.size(); ++i)
            newKeys.emplace(ConstRecordRef<PedidosR>(lines_[i]).key(0), docLines_[i].key(0));
        if (inPrint_->handOver({common::KitchenSource::Document, id_, table_}, newKeys)) return true;
        failure_ = "las comandas en impresión no pasaron al documento";
        return false;
    }

    void blockTable() {
        if (facts_.company.digit(Empresas::tableTimeBlock) != 1) return;
        const ConstRecordRef<FacturasT> header(outcome_.header);
        const auto until = blockUntil(header.date(FacturasT::documentDate), header.text(FacturasT::documentTime),
                                      blockHours_);
        if (!until) return;
        if (!common::findByKey<Mesas>(file(kTables), table_)) say(kNoTableForBlock, kStyleExclamation);
        records::RecordRef<Mesas> area(file(kTables).area());
        area.setDate(Mesas::blockUntilDate, until->date);
        area.setText(Mesas::blockUntilTime, until->time);
        area.setDigit(Mesas::blockFlag, 1);
        if (!file(kTables).rewrite().ok()) say(common::Words(kBlockNotWritten), kStyleExclamation);
    }

    const platform::data::DataContext& data_;
    platform::values::Clock& clock_;
    const IssueFacts& facts_;
    const IssueNotice& notice_;
    const std::string table_;
    std::array<std::unique_ptr<OpenFile>, kFileCount> files_;
    IssueOutcome outcome_;
    int desk_ = 0;
    int blockHours_ = 0;
    std::string id_;
    std::vector<std::string> lines_;
    std::vector<Record<FacturasR>> docLines_;
    std::unique_ptr<common::StockConsumption> stock_;
    std::unique_ptr<common::LinesInPrint> inPrint_;
    platform::data::UnitOfWork* unit_ = nullptr;  // while the writes run
    std::optional<common::OrderHeld> orderHeld_;  // from holdOrder() to the end of the issue
    std::optional<common::StockHeld> stockHeld_;  // from planStock() to the unit's end
    std::string failure_;
    bool holding_ = false;
    std::vector<std::pair<common::Words, int>> held_;
};

}  // namespace

IssueOutcome issueDocument(const platform::data::DataContext& data, platform::values::Clock& clock,
                           const IssueFacts& facts, const IssueNotice& notice) {
    return DocumentIssue(data, clock, facts, notice).run();
}

}  // namespace forms::order

/*
 * Sets up one station over a temporary folder and lets a test seed its files, run scripts on it
 * and look at the result. The constructor makes the runner and the clock, then the services that
 * use both, then the data files, either the demo's or empty ones. load(), put() and find() reach
 * the files through short-lived connections of their own, while run() drives the forms through the
 * fixture's services. Runs of one fixture therefore share items, files and clock, and a later run
 * starts from what an earlier one left.
 */
#include "tests/support/station_fixture.h"

#include <sstream>
#include <stdexcept>

#include "app/scripted_run.h"
#include "app/station_services.h"
#include "formdefs/system_catalog.h"
#include "forms/all_programs.h"
#include "platform/data/indexed_file.h"
#include "platform/forms/catalog.h"
#include "platform/headless/engine.h"
#include "platform/headless/station_clock.h"
#include "platform/text/fit.h"
#include "tests/support/declared_writes.h"
#include "tools/demo/demo.h"

namespace ostrel::testing {
namespace {

using platform::text::fit;

using namespace platform::data;

void createEmptyFiles(const DataContext& data) {
    for (const auto& entry : data.catalogue->entries()) {
        if (entry.scratch) continue;
        IndexedFile file(data, entry.name);
        // Stops only on an outcome flagged as an exception; any other status that is not ok passes
        // here.
        if (file.open(OpenMode::Create).exception) throw std::runtime_error("cannot create " + std::string(entry.name));
        (void)file.close();
    }
}

}  // namespace

// The module as the station executable builds it, once per test process.
const platform::forms::Catalog& StationFixture::systemCatalog() { return formdefs::systemCatalog(); }

const platform::forms::ProgramRegistry& StationFixture::systemPrograms() {
    // Filled inside the lambda so that the registry can be const afterwards; later calls answer
    // the same object, and references to it stay valid between fixtures.
    static const platform::forms::ProgramRegistry programs = [] {
        platform::forms::ProgramRegistry registry;
        forms::registerAllPrograms(registry);
        return registry;
    }();
    return programs;
}

StationFixture::StationFixture() : StationFixture(Options{}) {}

StationFixture::StationFixture(Options options) {
    const auto paths = StationPaths::make(workdir_.path(), workdir_.station());
    runner_ = std::make_unique<platform::run::RecordingRunner>(paths);
    clock_ = std::make_unique<platform::script::StationClock>();
    // Takes the runner and the clock by reference, so both must exist by now; createEmptyFiles()
    // below in turn needs the data context of these services.
    services_ = std::make_unique<app::StationServices>(paths, *runner_, *clock_);
    if (options.demo) tools::demo::buildDemo({workdir_.path(), options.date, workdir_.station(), {}});
    else createEmptyFiles(services_->data());
}

StationFixture::~StationFixture() = default;

platform::items::Registry& StationFixture::items() { return services_->items(); }
const StationPaths& StationFixture::paths() const { return services_->paths(); }
void StationFixture::setFiscalStation(std::string name) {
    // Changes the StationPaths held by the context, so it counts for code that reads the service
    // after this call.
    services_->context().service<StationPaths>().fiscalStation = std::move(name);
}
void StationFixture::setKitchenTest(bool on) { services_->diagnostics().kitchenTest = on; }
platform::forms::Context& StationFixture::context() { return services_->context(); }
const DataContext& StationFixture::data() const { return services_->data(); }

platform::items::Item StationFixture::item(const platform::items::ItemDecl& decl) { return items().bind(decl); }

// Opens with Create, as createEmptyFiles() does, and writes the records in the order given. Any
// refused write throws, so a key repeated in the list is an error here, where put() would replace
// the record.
void StationFixture::load(std::string_view file, const std::vector<std::string>& records) {
    IndexedFile f(data(), file);
    if (!f.open(OpenMode::Create).ok()) throw std::runtime_error("cannot create " + std::string(file));
    for (const auto& record : records) {
        f.setRecord(fit(record, static_cast<std::size_t>(f.layout().recordLength)));
        if (!f.write().ok())
            throw std::runtime_error(std::string(file) + ": record refused (" + std::string(f.statusCode()) + ")");
    }
    (void)f.close();
}

void StationFixture::put(std::string_view file, std::string_view record) {
    IndexedFile f(data(), file);
    if (!f.open(OpenMode::Update).ok()) throw std::runtime_error("cannot open " + std::string(file));
    f.setRecord(fit(record, static_cast<std::size_t>(f.layout().recordLength)));
    auto outcome = f.write();
    // Only a duplicate key turns the insert into a replacement; any other refusal is kept in
    // outcome and thrown after the file is closed.
    if (outcome.status == Status::DuplicateKey) outcome = f.rewrite();
    (void)f.close();
    if (!outcome.ok()) throw std::runtime_error(std::string(file) + ": record refused");
}

// Answers nullopt when the file does not open as well as when the read fails, so a missing record
// and an unreadable file look the same to the caller.
std::optional<std::string> StationFixture::find(std::string_view file, std::string_view key) const {
    IndexedFile f(data(), file);
    if (!f.open(OpenMode::ReadOnly).ok()) return std::nullopt;
    const auto& primary = f.layout().keys.at(0);
    std::string area(f.record());
    // The key is fitted to the exact length of its field, so the replacement shifts none of the
    // bytes after it.
    area.replace(static_cast<std::size_t>(primary.offset), static_cast<std::size_t>(primary.length),
                 fit(key, static_cast<std::size_t>(primary.length)));
    f.setRecord(area);
    const bool found = f.read().ok();
    std::optional<std::string> record;
    if (found) record = std::string(f.record());
    (void)f.close();
    return record;
}

StationRun StationFixture::run(std::string_view script, std::string_view startForm) {
    // The whole system's programs, entered at startForm; a test with a form of its own passes its
    // module to the other overload.
    return run(script, app::StationModule{systemCatalog(), systemPrograms(), std::string(startForm)});
}

StationRun StationFixture::run(std::string_view script, const app::StationModule& module) {
    return runScriptOn(*services_, *clock_, module, script);
}

std::vector<std::string> boxesShown(const StationRun& run) {
    std::vector<std::string> shown;
    std::istringstream lines(run.transcript);
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with("message ")) shown.push_back(line);
    return shown;
}

std::vector<std::string> boxTexts(const StationRun& run) {
    std::vector<std::string> texts;
    for (const std::string& line : boxesShown(run)) {
        const std::size_t text = line.find(" text=\"");
        if (text == std::string::npos) continue;
        // Skips the seven characters of the marker. The text ends at the last answer mark, so
        // quotes inside it survive: text="Mesa "5" libre" answer= gives Mesa "5" libre. A line
        // without a text was passed over, so this list can be shorter than that of boxesShown().
        const std::size_t from = text + 7;
        texts.push_back(line.substr(from, line.rfind("\" answer=") - from));
    }
    return texts;
}

StationRun runScriptOn(app::StationServices& services, platform::script::StationClock& clock,
                            const app::StationModule& module, std::string_view script) {
    std::ostringstream transcript;
    std::ostringstream diagnostics;
    StationRun result;
    // Lives until the function returns, so it spans both the parsing and the run.
    const DeclaredWritesCheck declaredWrites;
    const auto parsed = platform::script::parseScriptText(script, diagnostics);
    // A script that does not parse runs nothing: the status is kUnreadable, the transcript stays
    // empty and the parser's output is in diagnostics.
    result.exitStatus = parsed ? app::runScripted(services, clock, module, *parsed, transcript, diagnostics)
                               : platform::script::kUnreadable;
    result.transcript = transcript.str();
    result.diagnostics = diagnostics.str();
    return result;
}

}  // namespace ostrel::testing

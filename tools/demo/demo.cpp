/*
 * Builds the demo's data folder in two steps: it creates the catalogue's shared files, then passes
 * one DataContext, with its folder, location and station taken from the options, through the add
 * functions in a fixed order. Nothing here catches an exception, so a failing step ends the build
 * and leaves the files written so far in the folder.
 */
#include "tools/demo/demo.h"

#include <stdexcept>

#include "platform/data/indexed_file.h"
#include "records/data_catalogue.h"

namespace tools::demo {

void buildDemo(const DemoOptions& options) {
    platform::data::DataContext data;
    data.catalogue = records::dataCatalogue();
    data.workdir = options.workdir;
    data.location = options.location;
    data.station = options.station;

    // Every shared file of the catalogue exists, empty, before any part writes.
    for (const auto& entry : data.catalogue->entries()) {
        // Scratch entries are passed over, so a part that needs one cannot count on this loop
        // having made it.
        if (entry.scratch) continue;
        platform::data::IndexedFile file(data, entry.name);
        const auto opened = file.open(platform::data::OpenMode::Create);
        if (opened.exception)
            throw std::runtime_error("no se pudo crear el archivo " + std::string(entry.name) + " (estado " +
                                     std::string(file.statusCode()) + ")");
        (void)file.close();
    }
    addStartupData(options, data);
    addFloorData(options, data);
    addCustomerData(options, data);
    addDocumentData(options, data);
    addPaymentData(options, data);
    addKitchenData(options, data);
    addFiscalData(options, data);
    addMoneyCountData(options, data);
    addClosingData(options, data);
    addCashClosingData(options, data);
    addHistoryData(options, data);
}

}  // namespace tools::demo

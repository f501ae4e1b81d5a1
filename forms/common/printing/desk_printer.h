// The model of a desk's document printer: its code looked up in IMPRESORAS,
// one look-up for every form that prints a document it has just issued,
// reopened or copied.
//
// A code not on file answers "<NINGUNA>" (blank-padded to the model's 20
// characters), which prints as a desk without a printer model. A read that
// failed answers nothing. What the user and the log are told either way is
// the caller's: its own texts in DeskPrinterNotices.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/data/data_context.h"
#include "platform/data/indexed_file.h"

namespace forms::common {

struct DeskPrinterNotices {
    // A failed read is logged as "<logPrefix>: IMPRESORAS no se leyó la
    // impresora <code> (estado NN)"; empty: not logged.
    std::string_view logPrefix;
    // Shown when the read failed; empty: nothing shown.
    std::string_view failed;
    // Shown when the code is not on file; empty: nothing shown.
    std::string_view notOnFile;
};

// Shows one message to the user (UTF-8), in the caller's style.
using DeskPrinterNotice = std::function<void(std::string_view)>;

// "<NINGUNA>" as a model field holds it.
std::string noPrinterModel();

// The look-up on the form's own printers file, opened read-only for it when
// it is not open (and then closed again): its record area holds the printer
// read, or blanks and the code.
std::optional<std::string> deskPrinterModel(platform::data::IndexedFile& printers, std::string_view code,
                                            const DeskPrinterNotices& notices, const DeskPrinterNotice& notice = {});

// The same on a file opened for this one read.
std::optional<std::string> deskPrinterModel(const platform::data::DataContext& data, std::string_view code,
                                            const DeskPrinterNotices& notices, const DeskPrinterNotice& notice = {});

}  // namespace forms::common

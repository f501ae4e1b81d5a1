// A document's reference: the desk that issued it (2 digits) followed by its
// number (8 digits).
//
// Stored as these 10 bytes wherever a document is named: the document id of
// FACTURAS-T/-R and HISTORICO-T/-R (record bytes 1-10), REFERENCIA-07,
// DOCUMENTO-A-CANCELAR. Shown as "DD-NNNNNNNN" (messages, the names of the
// document files, the templates' document entry). Its parts are the header's
// issuingDesk and documentNumber fields.
//
// A reference read from stored bytes takes them as they stand, so a damaged
// one prints as it is held: a text shorter than 10 bytes gives shorter parts
// (an empty number below 3 bytes), and bytes past the tenth are not part of
// it. `parse` takes only the 10 digits that a file name or a fiscal job may
// carry.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "records/facturas_t.h"

namespace records {

class DocumentRef {
public:
    static constexpr std::size_t deskLength = static_cast<std::size_t>(FacturasT::issuingDesk.length);
    static constexpr std::size_t numberLength = static_cast<std::size_t>(FacturasT::documentNumber.length);
    static constexpr std::size_t length = deskLength + numberLength;

    // The reference held in the first 10 bytes of `stored`.
    static DocumentRef fromStored(std::string_view stored);
    // The reference `text` holds when it is exactly ten digits; nothing else.
    static std::optional<DocumentRef> parse(std::string_view text);
    // A desk code and a number (a counter's draw) as they are given.
    DocumentRef(std::string_view desk, std::string_view number) : desk_(desk), number_(number) {}

    std::string_view desk() const { return desk_; }
    std::string_view number() const { return number_; }
    // Characters 9 and 10: the number's last two digits, an entry of their
    // own in the print and fiscal templates.
    std::string_view lastTwo() const;

    std::string stored() const { return desk_ + number_; }
    std::string shown() const { return desk_ + "-" + number_; }

    bool operator==(const DocumentRef&) const = default;

private:
    std::string desk_;
    std::string number_;
};

}  // namespace records

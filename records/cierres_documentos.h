// CIERRES-DOCUMENTOS: the documents a Z closing took, kept while its purge
// is not done. The unit that records the closing in CIERRES writes them; the
// unit that clears the closing's "P" removes them. A Z that finishes a
// closing an earlier one left unpurged deletes only the documents listed
// here, and only those whose header and lines still give the digest taken.
//
// A closing takes as many records (parts 0001, 0002, ...) as its documents
// need, 40 a record, and one with no entry when it took none: a closing
// with no record here was recorded by an earlier version.
//
//   OFFSET  SIZE  DESCRIPTION
//        0     1  status byte (written blank)
//        1     2  desk closed               | primary key (bytes 1-22):
//        3     8  closing date YYYYMMDD      | the closing's CIERRES key
//       11     8  closing number             | and the part
//       19     4  part                      /
//       23     2  entries used, 01-40
//       25    10  entry 1: document (desk and number)
//       35    16  entry 1: digest of its header and lines (16 hexadecimal
//                 digits); entry k (1..40) at 25 + 26(k-1), unused ones blank
//
// Records of 1065 bytes.
#pragma once

#include <array>
#include <string_view>

#include "records/layout.h"

namespace records {

struct CierresDocumentos;

namespace cierres_documentos_layout {
constexpr int firstEntry = 25;
constexpr int entryLength = 26;
constexpr TextField<CierresDocumentos> document(int k) {
    return {"entryDocument", firstEntry + entryLength * (k - 1), 10};
}
constexpr TextField<CierresDocumentos> digest(int k) {
    return {"entryDigest", firstEntry + entryLength * (k - 1) + 10, 16};
}
}  // namespace cierres_documentos_layout

struct CierresDocumentos {
    using Layout = CierresDocumentos;
    using Text = TextField<CierresDocumentos>;
    static constexpr std::string_view file = "CIERRES-DOCUMENTOS";
    static constexpr int length = 1065;
    static constexpr int entries = 40;

    static constexpr Text status{"status", 0, 1};
    static constexpr CodeField<CierresDocumentos> desk{"desk", 1, 2};
    static constexpr DateField<CierresDocumentos> closingDate{"closingDate", 3};
    static constexpr CodeField<CierresDocumentos> closingNumber{"closingNumber", 11, 8};
    static constexpr Text part{"part", 19, 4};
    static constexpr Text used{"used", 23, 2};
    // Entry k (1..40).
    static constexpr Text entryDocument(int k) { return cierres_documentos_layout::document(k); }
    static constexpr Text entryDigest(int k) { return cierres_documentos_layout::digest(k); }

    static constexpr auto fields = [] {
        std::array<FieldInfo, 6 + 2 * entries> all{};
        std::size_t i = 0;
        all[i++] = status;
        all[i++] = desk;
        all[i++] = closingDate;
        all[i++] = closingNumber;
        all[i++] = part;
        all[i++] = used;
        for (int k = 1; k <= entries; ++k) {
            all[i++] = cierres_documentos_layout::document(k);
            all[i++] = cierres_documentos_layout::digest(k);
        }
        return all;
    }();
    static constexpr auto keys = keyList(primaryKey(desk, closingDate, closingNumber, part));
};
static_assert(checkLayout<CierresDocumentos>());

}  // namespace records

// The kardex's quantities of each listed product, read in one of two ways
// that give the same figures:
//   - each product's own walk: its open-desk lines, its history lines and its
//     movements on their product keys, the history and the movements in date
//     order up to the first record past the end date;
//   - one reading of each file in the order it stores them, every line and
//     movement added into its product's sums by its date, with the document
//     headers' statuses read once into a table. Many products over a long
//     history read this way in a fraction of the time, since no line is
//     fetched alone.
// The two agree whenever the end date is not before the start date: a walk
// then stops at a record that counts nothing. With the end date first, the
// walk's first record past the end still enters the opening, so only the
// product walk gives those figures.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "forms/common/record_access.h"
#include "forms/reports/kardex_report.h"
#include "platform/data/data_context.h"
#include "platform/values/decimal.h"

namespace forms::reports {

struct KardexQuantities {
    platform::values::Decimal opening{0, 3}, entries{0, 3}, exits{0, 3};
};

// The data files of a run, open read-only for its length.
struct KardexSources {
    explicit KardexSources(const platform::data::DataContext& data);
    common::OpenFile openLines, openHeaders, historyLines, historyHeaders, movements;
    // Each, for the readability checks.
    std::vector<common::OpenFile*> all() {
        return {&openLines, &openHeaders, &historyLines, &historyHeaders, &movements};
    }
};

// Whether one reading of the files gives every product what its walk gives.
bool onePassAgrees(const KardexRequest& request);

// Each product's own walk; a document's header is read once a run.
class KardexProductWalk {
public:
    explicit KardexProductWalk(KardexSources& sources) : sources_(sources) {}
    // `product`: the 20 bytes of its code.
    KardexQuantities operator()(std::string_view product, const KardexRequest& request);

private:
    // A header not found counts as valid; only an annulled one ("A") does not.
    bool annulled(common::OpenFile& headers, std::unordered_map<std::string, bool>& known, std::string_view id);

    KardexSources& sources_;
    std::unordered_map<std::string, bool> openKnown_, historyKnown_;
};

struct CodeHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view code) const { return std::hash<std::string_view>{}(code); }
};
// By the 20 bytes of the product code.
using KardexFigures = std::unordered_map<std::string, KardexQuantities, CodeHash, std::equal_to<>>;

// Every record of the file once, in the order the file stores them, with no
// key look-up per record; a missing file reads as empty. False when the
// reading failed (the file's last outcome says why).
bool eachStored(common::OpenFile& file, const std::function<void(std::string_view)>& visit);

// The quantities of `products` (20-byte codes) from one reading of each
// file, for a request onePassAgrees() accepts; nullopt when a file could not
// be read (the file's last outcome says why).
std::optional<KardexFigures> kardexFiguresInOnePass(KardexSources& sources, const std::vector<std::string>& products,
                                                    const KardexRequest& request);

}  // namespace forms::reports

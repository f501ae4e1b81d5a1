#include "formdefs/system_catalog.h"

#include <string_view>
#include <vector>

#include "formdefs/embedded.h"

namespace formdefs {

namespace {

// Forms of other programs that the system opens by name: an empty window
// each, whose program answers as a stand-in.
constexpr std::string_view kOutsideForms[] = {"FRMCONSULTAINVENTARIOS", "FRMCONSULTAGRUPOINVENTARIOS",
                                              "FRMCONSULTACIERRES", "FRMCONSULTAGRUPOS"};

}  // namespace

const platform::forms::Catalog& systemCatalog() {
    static const platform::forms::Catalog catalog = [] {
        std::vector<platform::forms::SourceFile> sources;
        for (const auto& f : files())
            if (f.name != nullptr) sources.push_back({f.name, f.text()});
        auto built = platform::forms::Catalog::fromFiles(sources);
        for (const auto name : kOutsideForms) built.addStandIn(name);
        return built;
    }();
    return catalog;
}

}  // namespace formdefs

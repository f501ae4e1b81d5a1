#include "formdefs/system_catalog.h"

#include <vector>

#include "formdefs/embedded.h"

namespace formdefs {

const platform::forms::Catalog& systemCatalog() {
    static const platform::forms::Catalog catalog = [] {
        std::vector<platform::forms::SourceFile> sources;
        for (const auto& f : files())
            if (f.name != nullptr) sources.push_back({f.name, f.text()});
        return platform::forms::Catalog::fromFiles(sources);
    }();
    return catalog;
}

}  // namespace formdefs

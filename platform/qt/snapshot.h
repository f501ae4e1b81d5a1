// Pictures of forms: the client area at the definition's size, device pixel
// ratio 1, saved as PNG. Works offscreen.
//
// snapshotForm draws a live form as it stands (the script verb `snapshot`);
// screenshotDefinition builds a form from its definition alone, without
// running its program (`ostrel --screenshot FORM FILE.png`). Errors are
// Spanish texts for the user.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/forms/catalog.h"
#include "platform/forms/definition.h"
#include "platform/forms/form.h"

namespace platform::qt {

bool snapshotForm(const platform::forms::Form& form, const std::string& pngPath, std::string& error);

// `workdir`: where relative picture paths would be looked for (no program
// runs, so only pictures the core sets itself could show).
bool screenshotDefinition(const platform::forms::FormDef& definition, const std::string& pngPath, std::string& error,
                          const std::filesystem::path& workdir = {});

// The same for a form of the catalog named by form or program name; an
// unknown name is an error.
bool screenshotForm(const platform::forms::Catalog& catalog, std::string_view formName, const std::string& pngPath,
                    std::string& error, const std::filesystem::path& workdir = {});

}  // namespace platform::qt

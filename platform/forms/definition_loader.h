// Reading one form definition (or the module definition) from its JSON text.
//
// Loading checks everything a definition can get wrong: unknown kinds or
// properties, duplicate names or ids, bad masks, colours or shortcut keys,
// tab order, default/cancel buttons or containers naming what the form lacks.
// A fault is a DefinitionError whose message names the form and the control.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/forms/definition.h"

namespace platform::forms {

class DefinitionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// `source` names the file in messages ("frmAcceso.json").
FormDef parseFormDefinition(std::string_view json, std::string_view source);
ModuleDef parseModuleDefinition(std::string_view json, std::string_view source);

// Checks a definition built in code (stand-ins, tests) as the loader would.
void checkFormDefinition(const FormDef& form);

}  // namespace platform::forms

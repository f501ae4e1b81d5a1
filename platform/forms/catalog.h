// The set of form definitions of a run, and the module with its start form.
//
// Forms are found by form name or program name, letter case and trailing
// blanks ignored ("FRMFECHA  " and "frmFecha" are the same form). Stand-in
// forms (an empty definition under a given name) serve tests and forms that
// other parts of the system name but do not define yet.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/definition.h"

namespace platform::forms {

// One definition file as compiled into the executable.
struct SourceFile {
    std::string_view name;  // "frmAcceso.json", "module.json"
    std::string_view text;
};

class Catalog {
public:
    Catalog() = default;

    // Every file named "module.json" is the module; every other is a form.
    // Throws DefinitionError on the first fault, naming file, form and control.
    static Catalog fromFiles(std::span<const SourceFile> files);

    // Throws DefinitionError for a form (or program) name already present.
    void add(FormDef form);
    void addJson(std::string_view json, std::string_view source);
    // An empty form named `formName` (program: the name in capitals), 300 × 200.
    void addStandIn(std::string_view formName);
    void setModule(ModuleDef module) { module_ = std::move(module); }

    const ModuleDef& module() const { return module_; }
    const FormDef* find(std::string_view formOrProgramName) const;
    const std::vector<std::shared_ptr<const FormDef>>& forms() const { return forms_; }

private:
    ModuleDef module_;
    std::vector<std::shared_ptr<const FormDef>> forms_;
};

// Letter case and trailing blanks ignored.
bool sameName(std::string_view a, std::string_view b);
// The name as sameName sees it (upper case, no trailing blanks): a key for
// tables of names.
std::string nameKey(std::string_view name);

}  // namespace platform::forms

// The definitions of a run, found by form or program name.
#include "platform/forms/catalog.h"

#include "platform/forms/definition_loader.h"
#include "platform/text/ascii.h"

namespace platform::forms {

using platform::text::trimRight;

bool sameName(std::string_view a, std::string_view b) {
    return platform::text::equalIgnoringCase(trimRight(a), trimRight(b));
}

std::string nameKey(std::string_view name) { return platform::text::upperAscii(trimRight(name)); }

Catalog Catalog::fromFiles(std::span<const SourceFile> files) {
    Catalog catalog;
    for (const auto& file : files) {
        if (file.name.empty()) continue;
        if (file.name == "module.json") catalog.setModule(parseModuleDefinition(file.text, file.name));
        else catalog.addJson(file.text, file.name);
    }
    return catalog;
}

void Catalog::add(FormDef form) {
    checkFormDefinition(form);
    if (find(form.name) || find(form.program))
        throw DefinitionError("formulario " + form.name + ": definido dos veces");
    forms_.push_back(std::make_shared<const FormDef>(std::move(form)));
}

void Catalog::addJson(std::string_view json, std::string_view source) { add(parseFormDefinition(json, source)); }

void Catalog::addStandIn(std::string_view formName) {
    FormDef form;
    form.name = std::string(trimRight(formName));
    form.program = platform::text::upperAscii(form.name);
    form.caption = form.name;
    form.width = 300;
    form.height = 200;
    form.backColor = *parseColour("buttonFace");
    form.foreColor = *parseColour("windowText");
    add(std::move(form));
}

const FormDef* Catalog::find(std::string_view name) const {
    for (const auto& f : forms_)
        if (sameName(f->name, name) || sameName(f->program, name)) return f.get();
    return nullptr;
}

}  // namespace platform::forms

// ostrel-formbind: the names of the form definitions as C++ constants.
//
//   ostrel-formbind <output folder> <formdefs/*.json ...>
//
// Reads the definitions with the runtime's own loader (a definition the
// runtime would refuse stops the build here, with the loader's message) and
// writes, under <output folder>/formdefs/bind/:
//   - programs.h: one ProgramName per program of the module, defined or not
//     (a form without a definition keeps its name in capitals, as a stand-in
//     does);
//   - <form>.h per definition: the program name, one constant per control
//     and per control array (with its number of elements), and in `on` the
//     events each object may bind, named as their procedures.
// A file whose text would not change is left alone, so that the forms that
// include it are not compiled again.
#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/catalog.h"
#include "platform/forms/definition_loader.h"
#include "platform/forms/events.h"
#include "platform/text/ascii.h"

namespace {

namespace fs = std::filesystem;
using namespace platform::forms;

class BindError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The events an object can raise in the forms runtime: the form its life
// cycle and clicks on itself, a timer its tick, every other control a click
// (and a double click and a mouse press); controls that take the focus also
// the focus and key events; lists, combos and text boxes their own.
std::vector<Ev> eventsOf(Kind kind) {
    if (kind == Kind::Timer) return {Ev::Tick};
    std::vector<Ev> out{Ev::Click, Ev::DblClick, Ev::MouseDown};
    switch (kind) {
        case Kind::StaticText:
        case Kind::Image:
        case Kind::Frame:
        case Kind::GroupWindow: return out;
        default: break;
    }
    out.insert(out.end(), {Ev::GotFocus, Ev::LostFocus, Ev::KeyDown, Ev::KeyPress, Ev::KeyUp});
    if (kind == Kind::ListView) out.insert(out.end(), {Ev::ColumnClick, Ev::ItemChosen});
    if (kind == Kind::TextBox || kind == Kind::ComboBox) out.push_back(Ev::EntryCompleted);
    if (kind == Kind::ComboBox) out.push_back(Ev::EntryChosen);
    return out;
}

const std::vector<Ev> kFormEvents{Ev::Opened, Ev::Closing, Ev::Closed, Ev::Click, Ev::DblClick, Ev::MouseDown};

std::string evConstant(Ev event) { return "platform::forms::Ev::" + std::string(eventName(event)); }

bool isIdentifier(std::string_view name) {
    static const std::set<std::string_view> keywords{
        "alignas",  "alignof", "and",      "asm",       "auto",     "bool",     "break",     "case",  "catch",
        "char",     "class",   "const",    "constexpr", "continue", "default",  "delete",    "do",    "double",
        "else",     "enum",    "explicit", "export",    "extern",   "false",    "float",     "for",   "friend",
        "goto",     "if",      "inline",   "int",       "long",     "mutable",  "namespace", "new",   "not",
        "operator", "or",      "private",  "protected", "public",   "register", "return",    "short", "signed",
        "sizeof",   "static",  "struct",   "switch",    "template", "this",     "throw",     "true",  "try",
        "typedef",  "typeid",  "typename", "union",     "unsigned", "using",    "virtual",   "void",  "volatile",
        "while",    "xor"};
    if (name.empty() || keywords.contains(name)) return false;
    auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; };
    if (!letter(name[0])) return false;
    return std::all_of(name.begin(), name.end(), [&](char c) { return letter(c) || (c >= '0' && c <= '9'); });
}

void requireIdentifier(std::string_view name, std::string_view what) {
    if (!isIdentifier(name))
        throw BindError(std::string(what) + " \"" + std::string(name) + "\" no sirve como nombre de C++");
}

// The program names of the module: every form of module.json, then every
// definition not listed there, each once.
std::vector<std::string> programNames(const Catalog& catalog) {
    std::vector<std::string> out;
    auto addOnce = [&out](std::string name) {
        if (std::find(out.begin(), out.end(), name) == out.end()) out.push_back(std::move(name));
    };
    for (const auto& formName : catalog.module().forms) {
        const FormDef* def = catalog.find(formName);
        addOnce(def ? def->program : platform::text::upperAscii(formName));
    }
    for (const auto& def : catalog.forms()) addOnce(def->program);
    return out;
}

std::string programsHeader(const Catalog& catalog) {
    std::ostringstream h;
    h << "// Generated from formdefs/*.json by tools/formbind: do not edit.\n"
         "// The program of every form of the module, by its name: what OpenForm and\n"
         "// the registry take. Forms without a definition yet are here too.\n"
         "#pragma once\n\n"
         "#include \"platform/forms/names.h\"\n\n"
         "namespace formdefs {\n\n"
         "struct programs {\n";
    for (const auto& name : programNames(catalog)) {
        requireIdentifier(name, "el programa");
        h << "    static constexpr platform::forms::ProgramName " << name << "{\"" << name << "\"};\n";
    }
    h << "};\n\n}  // namespace formdefs\n";
    return h.str();
}

std::string eventLine(std::string_view object, Ev event) {
    const std::string constant = std::string(object) + "_" + std::string(eventName(event));
    return "        static constexpr platform::forms::EventName " + constant + "{\"" + std::string(object) + "\", " +
           evConstant(event) + "};\n";
}

std::string formHeader(const FormDef& form, std::string_view fileName) {
    requireIdentifier(form.name, "el formulario");
    std::ostringstream names;
    std::ostringstream events;
    for (const Ev e : kFormEvents) events << eventLine(form.name, e);
    std::set<std::string> done;
    for (const ControlDef& c : form.controls) {
        requireIdentifier(c.name, "el control " + form.name + "." + c.name + ":");
        if (!done.insert(c.name).second) continue;  // a later element of an array
        const std::string kind(kindName(c.kind));
        if (const ArrayDef* array = c.index > 0 ? form.findArray(c.name) : nullptr) {
            names << "    static constexpr platform::forms::ControlArrayName<" << array->elements.size() << "> "
                  << c.name << "{\"" << c.name << "\"};  // " << kind << " (1.." << array->elements.size() << ")\n";
        } else {
            names << "    static constexpr platform::forms::ControlName " << c.name << "{\"" << c.name << "\"};  // "
                  << kind << "\n";
        }
        for (const Ev e : eventsOf(c.kind)) events << eventLine(c.name, e);
    }
    std::ostringstream h;
    h << "// Generated from formdefs/" << fileName << " by tools/formbind: do not edit.\n"
      << "// The names of form " << form.name << " for its program:\n"
      << "//   class ... : public platform::forms::FormProgram<formdefs::bind::" << form.name << ">\n"
      << "#pragma once\n\n"
      << "#include \"formdefs/bind/programs.h\"\n"
      << "#include \"platform/forms/events.h\"\n"
      << "#include \"platform/forms/names.h\"\n\n"
      << "namespace formdefs::bind {\n\n"
      << "struct " << form.name << " {\n"
      << "    using programs = formdefs::programs;\n"
      << "    static constexpr platform::forms::ProgramName program = programs::" << form.program << ";\n\n"
      << "    // The controls, in definition order; an array with its number of elements.\n"
      << names.str() << "\n"
      << "    // The events the form may bind, named as their procedures.\n"
      << "    struct on {\n"
      << events.str() << "    };\n"
      << "};\n\n"
      << "}  // namespace formdefs::bind\n";
    return h.str();
}

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw BindError("no se puede leer " + path.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeIfChanged(const fs::path& path, const std::string& text) {
    std::error_code ec;
    if (fs::exists(path, ec) && readFile(path) == text) return;
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out.flush()) throw BindError("no se puede escribir " + path.string());
}

void run(const fs::path& outDir, const std::vector<fs::path>& inputs) {
    std::vector<std::string> names;
    std::vector<std::string> texts;
    for (const auto& input : inputs) {
        names.push_back(input.filename().string());
        texts.push_back(readFile(input));
    }
    std::vector<SourceFile> files;
    for (std::size_t i = 0; i < inputs.size(); ++i) files.push_back({names[i], texts[i]});
    const Catalog catalog = Catalog::fromFiles(files);

    const fs::path bindDir = outDir / "formdefs" / "bind";
    writeIfChanged(bindDir / "programs.h", programsHeader(catalog));
    for (const auto& name : names) {
        if (name == "module.json") continue;
        // The build expects <form>.h for <form>.json.
        const std::string stem = fs::path(name).stem().string();
        const FormDef* form = catalog.find(stem);
        if (!form || form->name != stem) throw BindError(name + ": el archivo debe llamarse como su formulario");
        writeIfChanged(bindDir / (stem + ".h"), formHeader(*form, name));
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "uso: ostrel-formbind <carpeta de salida> <definiciones .json...>\n";
        return 2;
    }
    try {
        run(argv[1], std::vector<fs::path>(argv + 2, argv + argc));
    } catch (const std::exception& e) {
        std::cerr << "ostrel-formbind: " << e.what() << "\n";
        return 1;
    }
    return 0;
}

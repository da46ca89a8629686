// The script command: the text a type hands out through its Script operation, as the host asks for it.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>

#include "host/framework/flowsheet.h"
#include "tools/input/library.h"
#include "tools/zqhost/command.h"

namespace zq::zqhost {
namespace {

// The scripts the host asks a type for.
constexpr const char* kScriptNames[] = {"Initialize", "Reconcile"};

// The text of the script `name` as 8-bit characters (empty when the type has none by that name); false when
// it holds a character beyond them.
bool ScriptText(ZQ_ModelType& instance, const std::string& name, std::string* narrow) {
  std::u16string wide(name.begin(), name.end());
  const char16_t* text = instance.Script(wide.c_str(), 0);
  narrow->clear();
  for (const char16_t* c = text; c != nullptr && *c != u'\0'; ++c) {
    if (*c > 0xFF) return false;
    *narrow += static_cast<char>(*c);
  }
  return true;
}

int PrintScript(const Globals& globals, const std::string& type, const std::string& name) {
  Library library(globals.libraryPath);
  if (!Load(library, globals.libraryPath)) return 1;
  TypeCreator creator = FindType(library, type);
  if (creator.create == nullptr) {
    std::cerr << "zqhost: " << NoSuchType(library, type) << "\n";
    return 2;
  }
  // Whatever the instance registered on the flowsheet (its globals) goes before the library is closed.
  struct Cleanup {
    ~Cleanup() { zq::host::Flowsheet::Current().Reset(); }
  } cleanup;
  ZQ_ModelType* instance = creator.create();
  if (instance == nullptr) {
    std::cerr << "zqhost: creating " << type << " (" << creator.origin << ") returned null\n";
    return 1;
  }
  std::string narrow;
  if (!ScriptText(*instance, name, &narrow)) {
    std::cerr << "zqhost: the script holds a character beyond 8 bits\n";
    instance->Release();
    return 1;
  }
  if (narrow.empty()) {
    // A type cannot be asked which scripts it has, only for one by name: try the names the host uses.
    std::string has;
    for (const char* known : kScriptNames) {
      std::string text;
      if (ScriptText(*instance, known, &text) && !text.empty())
        has += (has.empty() ? "" : ", ") + std::string(known);
    }
    std::cerr << "zqhost: " << type << " hands out no script named '" << name << "'; "
              << (has.empty() ? "it hands out none of the host's (Initialize, Reconcile)"
                              : "its scripts: " + has)
              << "\n";
    instance->Release();
    return 1;
  }
  instance->Release();
  std::fwrite(narrow.data(), 1, narrow.size(), stdout);
  return 0;
}

ZQHOST_COMMAND(
    "script", "print the script a type hands out by name, exactly as handed out", [](CLI::App& sub) {
      auto type = std::make_shared<std::string>();
      auto name = std::make_shared<std::string>("Initialize");
      sub.add_option("TYPE", *type, "type name without its class prefix, e.g. ONOFFCONTROL")->required();
      sub.add_option("--name", *name, "the script's name (without regard to case)")->capture_default_str();
      return [type, name](const Globals& globals) { return PrintScript(globals, *type, *name); };
    });

}  // namespace
}  // namespace zq::zqhost

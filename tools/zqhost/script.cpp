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

int PrintScript(const Globals& globals, const std::string& type, const std::string& name) {
  Library library(globals.libraryPath);
  if (!Load(library, globals.libraryPath)) return 1;
  TypeCreator creator = FindType(library, type);
  if (creator.create == nullptr) {
    std::cerr << "zqhost: the library exports no type '" << type << "' (see zqhost list)\n";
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
  std::u16string wide(name.begin(), name.end());
  const char16_t* text = instance->Script(wide.c_str(), 0);
  std::string narrow;
  for (const char16_t* c = text; c != nullptr && *c != u'\0'; ++c) {
    if (*c > 0xFF) {
      std::cerr << "zqhost: the script holds a character beyond 8 bits\n";
      instance->Release();
      return 1;
    }
    narrow += static_cast<char>(*c);
  }
  instance->Release();
  if (narrow.empty()) {
    std::cerr << "zqhost: " << type << " hands out no script named '" << name << "'\n";
    return 1;
  }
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

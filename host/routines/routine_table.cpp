/*
 * Keeps the routine table in one process-wide Table. It holds in-process registrations keyed by
 * folded library name and exact routine name, library handles kept open by file path, the routine
 * path, the injected-failure flag and a generation counter. Register, Unregister,
 * ClearRegistrations, SetRoutinePath and FailLoading each bump the generation. Resolve looks in
 * the registrations first, then loads the library from the routine path and finds the routine by
 * name. It stamps the current generation into the result so a caller can compare it with
 * Generation() later.
 */
#include "host/routines/routine_table.h"

#include <map>
#include <utility>

#include "host/framework/flowsheet.h"
#include "host/platform/dynamic_library.h"

namespace zq::host::routines {

namespace {

// Only one of the two forms is set per registration; each Register overload clears the other.
struct Registered {
  ZQ_RoutineForm14 form14 = nullptr;
  ZQ_RoutineForm16 form16 = nullptr;
};

struct Table {
  std::map<std::pair<std::string, std::string>, Registered> registered;  // (folded library, routine)
  std::map<std::string, void*> loaded;                                   // path -> handle, kept open
  std::string path;
  bool pathSet = false;
  bool failLoading = false;
  unsigned long generation = 1;
};

Table& TheTable() {
  static Table table;
  return table;
}

// The address of this very function picks the file that holds this code, so the default is that
// file's directory.
std::string DefaultPath() { return platform::ModuleDirectory(reinterpret_cast<const void*>(&DefaultPath)); }

// The library's handle, or null when it does not load; a failed load is tried again next time.
void* Load(const std::string& library) {
  Table& t = TheTable();
  // Built from the folded name: with routine path /r and name ctl, Linux gives /r/libctl.so. A
  // changed path gives a different file key, so that file is loaded afresh.
  std::string file = platform::LibraryFile(RoutinePath(), Fold(library));
  auto it = t.loaded.find(file);
  if (it != t.loaded.end()) return it->second;
  void* handle = platform::OpenLibrary(file);
  if (handle != nullptr) t.loaded.emplace(file, handle);
  return handle;
}

}  // namespace

void Register(const char* library, const char* routine, ZQ_RoutineForm14 function) {
  Table& t = TheTable();
  // Registering again under the same key replaces both the function and its form.
  t.registered[{Fold(library != nullptr ? library : ""), routine != nullptr ? routine : ""}] = {function,
                                                                                                nullptr};
  ++t.generation;
}

void Register(const char* library, const char* routine, ZQ_RoutineForm16 function) {
  Table& t = TheTable();
  t.registered[{Fold(library != nullptr ? library : ""), routine != nullptr ? routine : ""}] = {nullptr,
                                                                                                function};
  ++t.generation;
}

void Unregister(const char* library, const char* routine) {
  Table& t = TheTable();
  t.registered.erase({Fold(library != nullptr ? library : ""), routine != nullptr ? routine : ""});
  ++t.generation;
}

void ClearRegistrations() {
  TheTable().registered.clear();
  ++TheTable().generation;
}

void SetRoutinePath(const std::string& directory) {
  Table& t = TheTable();
  t.path = directory;
  t.pathSet = true;
  ++t.generation;
}

std::string RoutinePath() {
  Table& t = TheTable();
  if (!t.pathSet) {
    // The lazy default does not bump the generation; only SetRoutinePath does.
    t.path = DefaultPath();
    t.pathSet = true;
  }
  return t.path;
}

void FailLoading(bool fail) {
  Table& t = TheTable();
  // Setting the flag to the value it already has leaves the generation alone.
  if (t.failLoading != fail) ++t.generation;
  t.failLoading = fail;
}

bool Resolve(const char* library, const char* routine, int level, DLLFunction* out) {
  Table& t = TheTable();
  if (out == nullptr || library == nullptr || routine == nullptr || t.failLoading) return false;
  const bool wide = level == 4;
  if (level != 1 && level != 2 && !wide) return false;
  DLLFunction found;
  found.level = level;
  found.generation = t.generation;
  auto it = t.registered.find({Fold(library), routine});
  if (it != t.registered.end()) {
    // A registration in the other form leaves both pointers null, and the check below turns that
    // into false.
    found.form14 = wide ? nullptr : it->second.form14;
    found.form16 = wide ? it->second.form16 : nullptr;
  } else {
    void* handle = Load(library);
    if (handle == nullptr) return false;
    void* symbol = platform::FindSymbol(handle, routine);
    if (symbol == nullptr) return false;
    // A routine library exports plain C functions; the level says which form the routine has.
    if (wide)
      found.form16 = reinterpret_cast<ZQ_RoutineForm16>(symbol);
    else
      found.form14 = reinterpret_cast<ZQ_RoutineForm14>(symbol);
  }
  if (found.form14 == nullptr && found.form16 == nullptr) return false;
  *out = found;
  return true;
}

unsigned long Generation() { return TheTable().generation; }

}  // namespace zq::host::routines

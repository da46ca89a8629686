// The model library, loaded by name at run time the way the host loads it.
#pragma once
#include <cstddef>
#include <string>

#include "host/host.h"

namespace zq::zqhost {

// The library beside this program's directory (../lib), as the build lays it out.
std::string DefaultLibraryPath();

class Library {
 public:
  explicit Library(const std::string& path);
  ~Library();
  Library(const Library&) = delete;
  Library& operator=(const Library&) = delete;

  // False after a failed load; the reason is in `Error()`.
  bool Loaded() const { return handle_ != nullptr; }
  const std::string& Error() const { return error_; }

  void* Symbol(const std::string& name) const;
  template <class T>
  T Find(const std::string& name) const {
    return reinterpret_cast<T>(Symbol(name));
  }

 private:
  void* handle_ = nullptr;
  std::string error_;
};

// The file of `module` in the directory the library was loaded from, where the build lays the modules
// zqhost loads beside it; empty when that directory cannot be told.
std::string BesideLibrary(const Library& library, const std::string& module);

// Loads the library named on the command line; on failure says so on standard error and returns false.
bool Load(const Library& library, const std::string& path);

// Creates one root instance: a top-level type through its factory, or a port type through the library's
// table of port types. A factory is called through the type the library defines it with,
// ZQ_<NAME>* <NAME>Factory(): a call through any other function type is undefined.
class Creator {
 public:
  using Function = void (*)();
  Creator() = default;
  Creator(std::nullptr_t) {}
  explicit Creator(ZQ_ModelType* (*create)())
      : function_(reinterpret_cast<Function>(create)), call_(&CallAs<ZQ_ModelType>) {}
  // The factory of the top-level type `type` at `symbol`; null when either is unknown.
  static Creator Factory(const std::string& type, void* symbol);

  ZQ_ModelType* operator()() const { return call_(function_); }
  friend bool operator==(const Creator& creator, std::nullptr_t) { return creator.call_ == nullptr; }

 private:
  template <class T>
  static ZQ_ModelType* CallAs(Function function) {
    return reinterpret_cast<T* (*)()>(function)();
  }

  Function function_ = nullptr;
  ZQ_ModelType* (*call_)(Function) = nullptr;
};
struct TypeCreator {
  Creator create = nullptr;
  std::string origin;  // "<TYPE>Factory" or "port type"
};
TypeCreator FindType(const Library& library, const std::string& name);

}  // namespace zq::zqhost

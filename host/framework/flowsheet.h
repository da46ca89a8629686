// The flowsheet the stand-in host runs a library type in: component lists, globals, named structures,
// the types the host knows by name, injected failures, and the driver that takes an instance through
// its life the way the host does.
#pragma once
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class ZQ_ComponentList;
class ZQ_Containable;
class ZQ_GlobalStructureRefBase;
class ZQ_ModelType;
class ZQ_Type;

namespace zq::host {

// Failures the host can be told to produce.
struct Faults {
  bool baseExecuteAssignments = false;  // the generic bases answer with the values below
  long executeAssignmentsResult = 0;
  bool baseSetUpEquations = false;
  int setUpEquationsResult = 0;
  bool baseJacPattern = false;
  int jacPatternResult = 0;
  bool unresolvedLinks = false;  // every link stays unresolved (no fallback objects)
};

// Creates a type by name; like an exported factory, it hands over an object holding one reference.
using TypeFactory = std::function<ZQ_Type*()>;

class Flowsheet {
 public:
  static Flowsheet& Current();

  // Component lists by name; the default list is kDefaultList.
  static constexpr const char* kDefaultList = "Default";
  // A list the host cannot make (its memory guard refuses the block) is an empty stand-in that keeps
  // nothing written to it; the refusal fails the run that asked.
  ZQ_ComponentList& List(std::string_view name);
  ZQ_ComponentList& DefaultList() { return List(kDefaultList); }
  // False with `error` naming the list when the host could not hold it or its members: it is then left as
  // it was.
  bool SetComponents(const std::string& list, const std::vector<std::string>& components,
                     std::string* error = nullptr);

  // Globals by name: owned by the flowsheet once created.
  ZQ_Type* Global(std::string_view name) const;
  void AdoptGlobal(const std::string& name, ZQ_Type* object);
  // Advanced whenever a global is adopted or dropped: a link that resolved its global at one generation
  // may keep it while the generation stands.
  unsigned long GlobalsGeneration() const { return m_globalsGeneration; }

  // Named global structures, found by name without regard to case. CreateStructure makes one through
  // its factory and owns it (released when the name is given to another or at Reset); null when the
  // factory fails or makes no model. AddStructure names one the caller owns. A name given again
  // replaces the structure it named.
  ZQ_ModelType* CreateStructure(const std::string& name, const TypeFactory& factory);
  void AddStructure(const std::string& name, ZQ_ModelType* structure);
  ZQ_ModelType* Structure(const std::string& name) const;
  // The name a structure is known by, as it was given; null for one the flowsheet does not name.
  const char* StructureName(const ZQ_ModelType* structure) const;
  // The named structures in the order they were named.
  std::vector<ZQ_ModelType*> Structures() const;
  // The reference that dereferenced a structure last: ZQ_StructureType::Assign rebinds it.
  void Dereferenced(const ZQ_ModelType* structure, ZQ_GlobalStructureRefBase* by);
  ZQ_GlobalStructureRefBase* LastReference(const ZQ_ModelType* structure) const;
  // A structure or reference going away: no name or reference is left pointing at it.
  void Forget(const void* object);

  // Types the host can create by name (replaceable members).
  void RegisterType(const std::string& name, TypeFactory factory);
  const TypeFactory* FindType(const std::string& name) const;

  Faults faults;

  // Drops lists, globals, structures and registered types, and clears the faults.
  void Reset();

 private:
  struct Deleter {
    void operator()(ZQ_Type* object) const;
  };
  ZQ_ComponentList* HeldList(std::string_view name);  // null when the host refused to make it
  // Keyed by the folded name and found by any spelling of it, without making a string per lookup: models
  // ask for their list and globals by name in every walk.
  struct FoldedLess {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const;
  };
  std::map<std::string, std::unique_ptr<ZQ_ComponentList>, FoldedLess> m_lists;
  // The list found last and its folded name: a walk asks for its own list at every loop.
  ZQ_ComponentList* m_lastList = nullptr;
  std::string m_lastListKey;
  std::map<std::string, std::unique_ptr<ZQ_Type, Deleter>, FoldedLess> m_globals;
  unsigned long m_globalsGeneration = 1;
  struct NamedStructure {
    std::string name;
    ZQ_ModelType* object;
    bool owned;
  };
  void DropStructure(std::list<NamedStructure>::iterator at);
  void Unreach(const ZQ_GlobalStructureRefBase* by, const ZQ_ModelType* structure);
  std::list<NamedStructure> m_structures;  // a list: names stay where StructureName handed them out
  std::unordered_map<const ZQ_ModelType*, ZQ_GlobalStructureRefBase*> m_lastReference;
  // The structures each reference reached last, so that forgetting one does not scan them all.
  std::unordered_multimap<const ZQ_GlobalStructureRefBase*, const ZQ_ModelType*> m_reached;
  std::map<std::string, TypeFactory> m_types;
};

std::string Fold(const std::string& text);  // ASCII lower case

// A row/column store for JacPattern; the host writes one entry per variable or iterator term.
class PatternBuffer {
 public:
  // Entries left uninitialised: only written entries are read.
  struct Store {
    std::size_t capacity = 0;
    std::unique_ptr<int[]> rows, cols;
  };
  explicit PatternBuffer(std::size_t capacity = 1 << 12);
  // Writes into `kept`, grown to `capacity` when it is smaller, which outlives the buffer: a host keeps its
  // store from one build to the next.
  PatternBuffer(std::size_t capacity, Store& kept);
  ~PatternBuffer();
  int* Rows() { return m_store->rows.get(); }
  int* Cols() { return m_store->cols.get(); }
  std::size_t Capacity() const { return m_store->capacity; }
  bool Overflowed() const { return m_overflow; }
  // Host internals: whether a cursor may write, and noting that one could not.
  static bool MayWrite(const int* cursor);
  static void NoteOverflow();

 private:
  Store m_own;
  Store* m_store;
  bool m_overflow = false;
  PatternBuffer* m_previous;
};

// Takes an instance and the models below it through SetDims, ExecuteAssignments (repeated until no set
// changes), SetUpEquations and JacPattern, holder before members and elements.
struct DriveResult {
  long assignments = 0;
  int setUpEquations = 0;
  int jacPattern = 0;
  int groupBase = 0;                     // the group counter before the instance's SetUpEquations
  int rounds = 0;                        // assignment rounds
  std::vector<std::size_t> roundStarts;  // where each assignment round begins in the journal
  std::string error;
  // The instances whose SetUpEquations or JacPattern failed, with their results; empty when none did. A
  // failing member fails the run as the root does: the results above are then the first failure.
  std::string failedWalks;
};

// While the driver walks one instance's equations: the first element or link the walk asked the host for
// and did not get since the instance's last equation, which is what stopped a walk that fails there.
bool WatchingWalk();
void NoteMissing(const std::string& what);

class Driver {
 public:
  static constexpr int kA = 100;  // first int of ExecuteAssignments for every instance

  // `input`, when given, is called after every SetDims of the run (the first and those after a round
  // that changed the tree), so that a user's values reach elements as soon as they exist.
  using Input = std::function<void(ZQ_ModelType& root)>;
  DriveResult Run(ZQ_ModelType& root, const Input& input = {});
  // Sizes the flowsheet's named structures and runs their assignments (Run does so first), so that a
  // model reading a structure's sets through a reference finds them filled when it is dimensioned.
  void SetUpStructures(const ZQ_ModelType* except = nullptr);
  void SetDims(ZQ_ModelType& root);
  long Assign(ZQ_ModelType& root, int* rounds, std::string* error, const Input& input = {},
              std::vector<std::size_t>* roundStarts = nullptr);
  // Each walks every instance of the tree; the result is the root's, or the first negative one in drive
  // order. `failed`, when given, names each instance whose walk failed, with its result.
  int SetUpEquations(ZQ_ModelType& root, std::string* failed = nullptr);
  int JacPattern(ZQ_ModelType& root, std::string* failed = nullptr);

  // The models of the tree in drive order, with their containment depth.
  static void Walk(ZQ_ModelType& root, const std::function<void(ZQ_ModelType&, int depth)>& visit);
};

}  // namespace zq::host

namespace zq::host {
// The property at a dotted path below `root` ("IN_WS.W", "PFLASH2(1).T", "W.SPEC"), or null; an empty
// path or an empty name in it finds nothing.
ZQ_Containable* FindPath(ZQ_Containable& root, const std::string& path);
}  // namespace zq::host

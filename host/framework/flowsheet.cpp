#include "host/framework/flowsheet.h"

#include <algorithm>
#include <string>
#include <utility>

#include "host/framework/allocator.h"
#include "host/framework/array.h"
#include "host/framework/component_list.h"
#include "host/framework/journal.h"
#include "host/framework/link.h"
#include "host/framework/model.h"
#include "host/framework/property_kind.h"
#include "host/framework/set.h"
#include "host/framework/variable.h"

namespace zq::host {

std::string Fold(const std::string& text) {
  std::string out = text;
  std::transform(out.begin(), out.end(), out.begin(),
                 [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; });
  return out;
}

void Flowsheet::Deleter::operator()(ZQ_Type* object) const { delete object; }

Flowsheet& Flowsheet::Current() {
  // Never destroyed: objects that outlive main still find it when they go.
  static Flowsheet* flowsheet = new Flowsheet;
  return *flowsheet;
}

namespace {

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Whether `name` folds to `key`, a folded name.
bool FoldsTo(std::string_view name, const std::string& key) {
  if (name.size() != key.size()) return false;
  for (std::size_t i = 0; i < name.size(); ++i)
    if (Lower(name[i]) != key[i]) return false;
  return true;
}

}  // namespace

bool Flowsheet::FoldedLess::operator()(std::string_view a, std::string_view b) const {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    const auto x = static_cast<unsigned char>(Lower(a[i])), y = static_cast<unsigned char>(Lower(b[i]));
    if (x != y) return x < y;
  }
  return a.size() < b.size();
}

ZQ_ComponentList* Flowsheet::HeldList(std::string_view name) {
  if (m_lastList != nullptr && FoldsTo(name, m_lastListKey)) return m_lastList;
  auto at = m_lists.find(name);
  if (at == m_lists.end()) at = m_lists.emplace(Fold(std::string(name)), nullptr).first;
  auto& slot = at->second;
  if (!slot) {
    // Null when the host refuses the block (counted as a refusal): the slot stays empty, to be asked again.
    slot.reset(new ZQ_ComponentList());
    if (!slot) return nullptr;
    slot->SetIdentity(nullptr, std::string(name).c_str(), nullptr, ZQ_DirectionNone);
  }
  m_lastList = slot.get();
  m_lastListKey = at->first;
  return slot.get();
}

ZQ_ComponentList& Flowsheet::List(std::string_view name) {
  if (ZQ_ComponentList* list = HeldList(name)) return *list;
  // A list the host could not make reads as an empty one and keeps nothing written to it, as a refused
  // sub-property of a variable does; the refusal fails the run.
  static ZQ_ComponentList refused;
  refused.Initialise(ZQ_SetValue{ZQ_SetValue::kEmptyCode});
  refused.OptionArray() = ZQ_ComponentListOptionArray();
  refused.SetIdentity(nullptr, std::string(name).c_str(), nullptr, ZQ_DirectionNone);
  return refused;
}

bool Flowsheet::SetComponents(const std::string& list, const std::vector<std::string>& components,
                              std::string* error) {
  const RefusalMark before;
  ZQ_SetValue value{ZQ_SetValue::kEmptyCode};
  for (const auto& c : components) {
    value += c.c_str();
    if (value.Refused()) break;
  }
  if (ZQ_ComponentList* held = value.Refused() ? nullptr : HeldList(list)) held->Initialise(value);
  if (RefusedSince(before).empty()) return true;
  if (error != nullptr)
    *error = "the host could not hold the component list '" + list + "' of " +
             std::to_string(components.size()) + (components.size() == 1 ? " component" : " components");
  return false;
}

ZQ_Type* Flowsheet::Global(std::string_view name) const {
  auto it = m_globals.find(name);
  return it == m_globals.end() ? nullptr : it->second.get();
}

void Flowsheet::AdoptGlobal(const std::string& name, ZQ_Type* object) {
  ++m_globalsGeneration;
  m_globals[Fold(name)] = std::unique_ptr<ZQ_Type, Deleter>(object);
}

ZQ_ModelType* Flowsheet::CreateStructure(const std::string& name, const TypeFactory& factory) {
  ZQ_Type* created = factory ? factory() : nullptr;
  if (created == nullptr) return nullptr;
  auto* structure = dynamic_cast<ZQ_ModelType*>(created);
  if (structure == nullptr) {
    created->Release();
    return nullptr;
  }
  structure->SetIdentity(nullptr, name.c_str(), nullptr, ZQ_DirectionNone);
  AddStructure(name, structure);
  m_structures.back().owned = true;
  return structure;
}

void Flowsheet::AddStructure(const std::string& name, ZQ_ModelType* structure) {
  const std::string key = Fold(name);
  for (auto it = m_structures.begin(); it != m_structures.end(); ++it)
    if (Fold(it->name) == key) {
      DropStructure(it);
      break;
    }
  m_structures.push_back({name, structure, false});
}

void Flowsheet::DropStructure(std::list<NamedStructure>::iterator at) {
  // Unlinked first: a structure going away may ask the flowsheet for names.
  NamedStructure gone = *at;
  m_structures.erase(at);
  if (gone.owned && gone.object != nullptr) gone.object->Release();
}

void Flowsheet::Dereferenced(const ZQ_ModelType* structure, ZQ_GlobalStructureRefBase* by) {
  auto [at, added] = m_lastReference.try_emplace(structure, by);
  if (!added) {
    if (at->second == by) return;
    Unreach(at->second, structure);
    at->second = by;
  }
  m_reached.emplace(by, structure);
}

void Flowsheet::Unreach(const ZQ_GlobalStructureRefBase* by, const ZQ_ModelType* structure) {
  for (auto [it, end] = m_reached.equal_range(by); it != end; ++it)
    if (it->second == structure) {
      m_reached.erase(it);
      return;
    }
}

ZQ_GlobalStructureRefBase* Flowsheet::LastReference(const ZQ_ModelType* structure) const {
  auto it = m_lastReference.find(structure);
  return it == m_lastReference.end() ? nullptr : it->second;
}

void Flowsheet::Forget(const void* object) {
  if (object == nullptr) return;
  // As a structure: the reference that reached it last no longer has it.
  if (auto at = m_lastReference.find(static_cast<const ZQ_ModelType*>(object)); at != m_lastReference.end()) {
    Unreach(at->second, at->first);
    m_lastReference.erase(at);
  }
  // As a reference: every structure it reached last is left without one.
  auto [first, last] = m_reached.equal_range(static_cast<const ZQ_GlobalStructureRefBase*>(object));
  for (auto it = first; it != last; ++it) m_lastReference.erase(it->second);
  m_reached.erase(first, last);
  // An owned structure is unlinked before it is released, so only one the caller owned is left here.
  m_structures.remove_if([&](const NamedStructure& s) { return s.object == object; });
}

ZQ_ModelType* Flowsheet::Structure(const std::string& name) const {
  const std::string key = Fold(name);
  for (const auto& s : m_structures)
    if (Fold(s.name) == key) return s.object;
  return nullptr;
}

const char* Flowsheet::StructureName(const ZQ_ModelType* structure) const {
  if (structure == nullptr) return nullptr;
  for (const auto& s : m_structures)
    if (s.object == structure) return s.name.c_str();
  return nullptr;
}

std::vector<ZQ_ModelType*> Flowsheet::Structures() const {
  std::vector<ZQ_ModelType*> out;
  for (const auto& s : m_structures) out.push_back(s.object);
  return out;
}

void Flowsheet::RegisterType(const std::string& name, TypeFactory factory) {
  m_types[Fold(name)] = std::move(factory);
}

const TypeFactory* Flowsheet::FindType(const std::string& name) const {
  auto it = m_types.find(Fold(name));
  return it == m_types.end() ? nullptr : &it->second;
}

void Flowsheet::Reset() {
  ++m_globalsGeneration;
  m_globals.clear();
  while (!m_structures.empty()) DropStructure(m_structures.begin());
  m_types.clear();
  m_lastList = nullptr;
  m_lists.clear();
  faults = Faults{};
}

namespace {
PatternBuffer* g_activePattern = nullptr;
}

PatternBuffer::PatternBuffer(std::size_t capacity)
    : m_own{capacity, std::unique_ptr<int[]>(new int[capacity]), std::unique_ptr<int[]>(new int[capacity])},
      m_store(&m_own),
      m_previous(g_activePattern) {
  g_activePattern = this;
}

PatternBuffer::PatternBuffer(std::size_t capacity, Store& kept)
    : m_store(&kept), m_previous(g_activePattern) {
  if (kept.capacity < capacity) {
    kept.rows.reset();  // the old store goes before the larger one is taken
    kept.cols.reset();
    kept.rows.reset(new int[capacity]);
    kept.cols.reset(new int[capacity]);
    kept.capacity = capacity;
  }
  g_activePattern = this;
}

PatternBuffer::~PatternBuffer() { g_activePattern = m_previous; }

bool PatternBuffer::MayWrite(const int* cursor) {
  for (PatternBuffer* b = g_activePattern; b != nullptr; b = b->m_previous) {
    const int* begin = b->m_store->rows.get();
    const std::size_t capacity = b->m_store->capacity;
    if (cursor >= begin && cursor <= begin + capacity) return cursor < begin + capacity;
  }
  return true;  // a store the host does not know: the caller sized it
}

void PatternBuffer::NoteOverflow() {
  if (g_activePattern != nullptr) g_activePattern->m_overflow = true;
}

namespace {

void WalkBelow(ZQ_ModelType& model, int depth, const std::function<void(ZQ_ModelType&, int)>& visit) {
  visit(model, depth);
  for (ZQ_Containable* p : model.Properties()) {
    // A replaceable member holds the model or array of the type chosen for it.
    ZQ_Containable* held = p;
    unsigned kinds = KindsOf(p);
    if (auto* replaceable = As<ZQ_VirtualBase>(p, kinds)) {
      held = replaceable->VirtualLink();
      kinds = KindsOf(held);
    }
    if (auto* member = As<ZQ_ModelType>(held, kinds)) {
      WalkBelow(*member, depth + 1, visit);
    } else if (auto* array = As<ZQ_Matrix>(held, kinds)) {
      for (int i = 0; i < array->ElementCount(); ++i)
        if (auto* element = As<ZQ_ModelType>(array->ElementAt(i))) WalkBelow(*element, depth + 1, visit);
    }
  }
}

}  // namespace

void Driver::Walk(ZQ_ModelType& root, const std::function<void(ZQ_ModelType&, int)>& visit) {
  WalkBelow(root, 0, visit);
}

void Driver::SetDims(ZQ_ModelType& root) {
  Walk(root, [](ZQ_ModelType& m, int) { m.SetDims(); });
}

namespace {

// Everything that decides the shape of the tree: set contents, element counts, and the structures the
// references name (a model sizes its arrays over a structure's sets). A property is written by its name
// after its model's path, written once: a property's own path is made afresh whenever an element was made
// since it was last asked for, and a round that makes elements would ask for thousands.
std::string Shape(ZQ_ModelType& root) {
  std::string shape;
  const Flowsheet& flowsheet = Flowsheet::Current();
  Driver::Walk(root, [&](ZQ_ModelType& m, int) {
    bool named = false;
    auto piece = [&](ZQ_Containable* p) -> std::string& {
      if (!std::exchange(named, true)) shape.append("\n").append(m.Path()).append("\n");
      if (p->Holder() == &m && !p->IsArrayElement())
        shape += p->Name();
      else
        shape.append("/").append(p->Path());
      return shape;
    };
    for (ZQ_Containable* p : m.Properties()) {
      const unsigned kinds = KindsOf(p);
      if (auto* reference = As<ZQ_GlobalStructureRefBase>(p, kinds)) {
        const char* name = reference->v() != nullptr ? reference->v() : "";
        piece(p).append("->").append(flowsheet.Structure(name) != nullptr ? name : "").append(";");
      } else if (auto* set = As<ZQ_Set>(p, kinds))
        piece(p).append("=").append(set->v().ToText()).append(";");
      else if (auto* array = As<ZQ_Matrix>(p, kinds))
        piece(p).append("#").append(std::to_string(array->ElementCount())).append(";");
      else if (auto* replaceable = As<ZQ_VirtualBase>(p, kinds))
        if (auto* chosen = As<ZQ_Matrix>(replaceable->VirtualLink()))
          piece(p).append("#").append(std::to_string(chosen->ElementCount())).append(";");
    }
  });
  return shape;
}

void ClearProvenance(ZQ_ModelType& root) {
  Driver::Walk(root, [](ZQ_ModelType& m, int) {
    // A variable forgets those of its specification and bounds too.
    for (ZQ_Containable* p : m.Properties())
      if (auto* value = As<ZQ_VarParamProp>(p)) value->ClearDefaultProvenance();
  });
}

}  // namespace

long Driver::Assign(ZQ_ModelType& root, int* rounds, std::string* error, const Input& input,
                    std::vector<std::size_t>* roundStarts) {
  constexpr int kMaxRounds = 8;
  long result = 0;
  std::string before = Shape(root);
  // A set, array or object the host refused fails the run: further rounds would only ask again.
  const RefusalMark refusedBefore;
  for (int round = 1; round <= kMaxRounds; ++round) {
    if (rounds != nullptr) *rounds = round;
    if (roundStarts != nullptr) roundStarts->push_back(TheJournal().Entries().size());
    bool first = true;
    Walk(root, [&](ZQ_ModelType& m, int depth) {
      long r = m.ExecuteAssignments(kA, depth);
      if (first) result = r;
      first = false;
    });
    if (!RefusedSince(refusedBefore).empty()) return result;
    std::string after = Shape(root);
    if (after == before) return result;
    before = after;
    SetDims(root);
    if (input) input(root);
  }
  if (error != nullptr)
    *error = "the sets still change after " + std::to_string(kMaxRounds) + " assignment rounds";
  return result;
}

namespace {

// The instance whose walk is watched, and what it missed since how many equations it had declared or built.
struct Watch {
  const ZQ_ModelType* model = nullptr;
  std::size_t equations = 0;
  std::string missing;
};
Watch t_watch;

std::size_t EquationsSoFar(const ZQ_ModelType& m) { return m.Declarations().size() + m.Emissions().size(); }

// Where a failed walk stopped, as far as the host saw it: after which equation it had, and what it missed.
// SetUpEquations hands the host groups, JacPattern named equations.
std::string WhereItStopped(const ZQ_ModelType& m, bool pattern) {
  std::string where = "at its first equation";
  if (pattern) {
    const auto& emitted = m.Emissions();
    auto last = std::find_if(emitted.rbegin(), emitted.rend(),
                             [](const Emitted& e) { return e.kind == Emitted::Equation; });
    if (last != emitted.rend())
      where = "after equation " + (last->procedure != nullptr ? std::string("<procedure>") : last->name) +
              " (group " + std::to_string(last->group) + ")";
  } else {
    const auto& declared = m.Declarations();
    auto last = std::find_if(declared.rbegin(), declared.rend(),
                             [](const Declared& d) { return d.kind == Declared::Instance; });
    if (last != declared.rend()) where = "after the equation of group " + std::to_string(last->group);
  }
  if (t_watch.model == &m && !t_watch.missing.empty() && t_watch.equations == EquationsSoFar(m))
    where += ", where " + t_watch.missing + " was missing";
  return where;
}

// Watches the walk of one instance while it runs.
struct Watching {
  explicit Watching(const ZQ_ModelType& m) { t_watch = {.model = &m, .equations = EquationsSoFar(m)}; }
  ~Watching() { t_watch.model = nullptr; }
};

// Keeps the root's result unless an instance fails: then the first failure, and the failing instances named
// with where each stopped.
struct WalkResult {
  int result = 0;
  bool first = true, failing = false;
  std::string* failed;
  bool pattern = false;

  void Add(ZQ_ModelType& m, int r) {
    if (r < 0) {
      if (failed != nullptr)
        *failed += (failed->empty() ? "" : ", ") +
                   (m.Path().empty() ? std::string("the root instance") : m.Path()) + " (" +
                   std::to_string(r) + ", " + WhereItStopped(m, pattern) + ")";
      if (!failing) result = r;
      failing = true;
    } else if (first) {
      result = r;
    }
    first = false;
  }
};

}  // namespace

bool WatchingWalk() { return t_watch.model != nullptr; }

void NoteMissing(const std::string& what) {
  if (t_watch.model == nullptr) return;
  const std::size_t now = EquationsSoFar(*t_watch.model);
  if (t_watch.missing.empty() || t_watch.equations != now) {
    t_watch.missing = what;
    t_watch.equations = now;
  }
}

int Driver::SetUpEquations(ZQ_ModelType& root, std::string* failed) {
  WalkResult walk{.failed = failed};
  Walk(root, [&](ZQ_ModelType& m, int) {
    const Watching watching(m);
    walk.Add(m, m.SetUpEquations());
  });
  return walk.result;
}

int Driver::JacPattern(ZQ_ModelType& root, std::string* failed) {
  // Sized from what SetUpEquations declared, a non-zero per term, with room for the condition variables,
  // which declare none; a store still too small makes the walk run again. The store is kept from one
  // build to the next (not while one runs inside another).
  std::size_t declared = 0;
  Walk(root, [&](ZQ_ModelType& m, int) {
    for (const Declared& d : m.Declarations()) declared += d.nonZeros.size();
    declared += static_cast<std::size_t>(std::max(m.m_procNonZeros, 0));
  });
  static PatternBuffer::Store kept;
  static bool keptInUse = false;
  PatternBuffer::Store own;
  PatternBuffer::Store& store = keptInUse ? own : kept;
  const bool taken = !keptInUse;
  keptInUse = true;
  struct Give {
    bool taken;
    ~Give() {
      if (taken) keptInUse = false;
    }
  } give{taken};
  for (std::size_t capacity = std::max<std::size_t>(2 * declared, 1 << 12);; capacity *= 8) {
    PatternBuffer buffer(capacity, store);
    std::string failedHere;
    WalkResult walk{.failed = failed != nullptr ? &failedHere : nullptr, .pattern = true};
    Walk(root, [&](ZQ_ModelType& m, int) {
      int* rows = buffer.Rows();
      int* cols = buffer.Cols();
      const Watching watching(m);
      walk.Add(m, m.JacPattern(rows, cols, nullptr));
    });
    if (!buffer.Overflowed()) {
      if (failed != nullptr) *failed += failedHere;
      return walk.result;
    }
  }
}

void Driver::SetUpStructures(const ZQ_ModelType* except) {
  for (ZQ_ModelType* structure : Flowsheet::Current().Structures()) {
    if (structure == nullptr || structure == except) continue;
    ClearProvenance(*structure);
    SetDims(*structure);
    Assign(*structure, nullptr, nullptr);
  }
}

DriveResult Driver::Run(ZQ_ModelType& root, const Input& input) {
  DriveResult out;
  const RefusalMark refusalsBefore;
  SetUpStructures(&root);
  ZQ_ModelType::m_stLastGroup = 0;  // each build numbers its groups afresh
  ClearProvenance(root);
  SetDims(root);
  if (input) input(root);
  out.assignments = Assign(root, &out.rounds, &out.error, input, &out.roundStarts);
  out.groupBase = ZQ_ModelType::m_stLastGroup;
  std::string setUpFailed, patternFailed;
  out.setUpEquations = SetUpEquations(root, &setUpFailed);
  out.jacPattern = JacPattern(root, &patternFailed);
  if (out.error.empty()) out.error = RefusedSince(refusalsBefore);
  // Every instance hands the host its own equations: one that fails leaves the tree without them.
  if (!setUpFailed.empty()) out.failedWalks = "SetUpEquations failed in " + setUpFailed;
  if (!patternFailed.empty())
    out.failedWalks +=
        (out.failedWalks.empty() ? "JacPattern failed in " : ", JacPattern in ") + patternFailed;
  return out;
}

}  // namespace zq::host

namespace zq::host {

ZQ_Containable* FindPath(ZQ_Containable& root, const std::string& path) {
  if (path.empty() || path.back() == '.') return nullptr;
  ZQ_Containable* at = &root;
  std::size_t i = 0;
  while (at != nullptr && i < path.size()) {
    std::size_t end = path.find_first_of(".(", i);
    std::string name = path.substr(i, end == std::string::npos ? std::string::npos : end - i);
    // Only an element's closing parenthesis may stand right before a dot or the end.
    if (name.empty() && (i == 0 || path[i - 1] != ')')) return nullptr;
    if (!name.empty()) {
      ZQ_Containable* next = nullptr;
      if (auto* container = dynamic_cast<ZQ_Container*>(at)) next = container->FindProperty(name.c_str());
      if (next == nullptr)
        if (auto* variable = dynamic_cast<ZQ_Variable*>(at)) next = variable->NamedSubProperty(name.c_str());
      at = next;
      // A path goes on into what a replaceable member holds.
      if (end != std::string::npos)
        if (auto* replaceable = dynamic_cast<ZQ_VirtualBase*>(at)) at = replaceable->VirtualLink();
    }
    if (end == std::string::npos) break;
    if (path[end] == '(') {
      std::size_t close = path.find(')', end);
      if (close == std::string::npos) return nullptr;
      auto* array = dynamic_cast<ZQ_Matrix*>(at);
      at = array != nullptr ? array->ElementLabelled(path.substr(end + 1, close - end - 1)) : nullptr;
      i = close + 1;
      if (i < path.size() && path[i] == '.') ++i;
    } else {
      i = end + 1;
    }
  }
  return at;
}

}  // namespace zq::host

/*
 * Gives each property a program-wide identity number, a holder, a kept name and a cached path, and
 * keeps a variable's or parameter's current value together with a record of the statement that set
 * it. Registration sets the identity, adopts the property into its container, writes a journal
 * entry and then calls OnRegistered. Any change of name, holder or element mark advances a shared
 * generation counter, which makes every cached path stale at once. An assignment is journaled
 * first and then accepted only if it is not refused and its provenance ranks high enough; Store
 * converts the accepted value to the property's kind.
 */
#include "host/framework/property.h"

#include <cstring>
#include <functional>
#include <new>
#include <string_view>
#include <unordered_set>

#include "host/framework/array.h"
#include "host/framework/flowsheet.h"
#include "host/framework/journal.h"
#include "host/framework/model.h"

namespace {
// Next identity number to hand out; each plain constructor and each copy takes one, and ReserveIds
// takes a run ahead of time.
int g_nextId = 1;
unsigned long g_identityGeneration = 1;  // advanced whenever a property is named or moved

// The one copy of a name or description, kept for the life of the program; "" for null. Every property
// made is named: one already kept is found without making a string of it.
struct TextHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};
const char* Kept(const char* text) {
  if (text == nullptr || *text == '\0') return "";
  using Texts = std::unordered_set<std::string, TextHash, std::equal_to<>>;
  // The set is made on the heap and never destroyed. It is node-based, so rehashing moves no
  // string and every returned c_str pointer stays valid.
  static Texts& kept = *new Texts;
  // The transparent hash and std::equal_to<> let find take a string_view, so a name already kept
  // is found without building a string.
  if (auto found = kept.find(std::string_view(text)); found != kept.end()) return found->c_str();
  return kept.emplace(text).first->c_str();
}
}  // namespace

ZQ_Containable::ZQ_Containable() : m_id(g_nextId++) {}
// Takes a number from a run reserved earlier; g_nextId does not advance.
ZQ_Containable::ZQ_Containable(ZQ_ReservedId id) : m_id(id.id) {}
// The copy gets a fresh number, and its holder, name, registration and externals map stay at their
// defaults, so it starts unregistered.
ZQ_Containable::ZQ_Containable(const ZQ_Containable&) : ZQ_Update(), m_id(g_nextId++) {}
ZQ_Containable::~ZQ_Containable() = default;

// Example: with g_nextId at 10, ReserveIds(3) returns 10 and leaves 13, so 10, 11 and 12 are
// handed out only through ZQ_ReservedId.
int ZQ_Containable::ReserveIds(int count) {
  const int first = g_nextId;
  g_nextId += count;
  return first;
}

void ZQ_Containable::SetIdentity(ZQ_Containable* holder, const char* name, const char* description,
                                 ZQ_Direction direction) {
  // Renaming or moving this property changes the paths of everything below it, so advancing the
  // generation invalidates every cached path.
  ++g_identityGeneration;
  m_holder = holder;
  m_name = Kept(name);
  m_description = Kept(description);
  m_direction = direction;
}

void ZQ_Containable::NameNewSubProperty(ZQ_Containable* holder, const char* name) {
  // Nothing can have asked for a path below a property made just now: the paths kept stay true.
  m_holder = holder;
  // The pointer is stored as given, without going through Kept.
  m_name = name;
}

void ZQ_Containable::MarkArrayElement() {
  ++g_identityGeneration;
  m_element = true;
}

ZQ_Containable* ZQ_Containable::Register(ZQ_Container* container, const char* name, const char* description,
                                         ZQ_Direction direction) {
  SetIdentity(container, name, description, direction);
  m_registered = true;
  if (container != nullptr) container->Adopt(this);
  if (zq::host::TheJournal().Enabled())
    zq::host::TheJournal().Add({.call = zq::host::Call::AddProperty,
                                .object = container != nullptr ? container->Path() : "",
                                .name = m_name,
                                .code = direction});
  // OnRegistered runs last, after adoption and the journal entry.
  OnRegistered();
  return this;
}

std::string ZQ_Containable::Path() const {
  // The first call always builds the path, because m_pathGeneration starts at 0 while the global
  // generation starts at 1.
  if (m_pathGeneration == g_identityGeneration) return m_path;
  if (m_holder == nullptr) {
    m_path.clear();
  } else {
    std::string up = m_holder->Path();
    // Example: element "1" under "PFLASH2" gives "PFLASH2(1)", and a member T below that gives
    // "PFLASH2(1).T"; under a holder whose path is empty, the path is just the name.
    if (m_element)
      m_path = up + "(" + m_name + ")";
    else if (up.empty())
      m_path = m_name;
    else
      m_path = up + "." + m_name;
  }
  m_pathGeneration = g_identityGeneration;
  return m_path;
}

std::string ZQ_Containable::PathFrom(const ZQ_Containable* root) const {
  std::string mine = Path();
  if (root == nullptr) return mine;
  std::string base = root->Path();
  if (base.empty()) return mine;
  // Example: with root "B1", the path "B1.IN.T" gives "IN.T" and "B1(2).T" gives "(2).T". "B10.T"
  // fails the separator check and gives "/B10.T", and a path equal to the root's also gets the
  // slash.
  if (mine.size() > base.size() && mine.compare(0, base.size(), base) == 0 &&
      (mine[base.size()] == '.' || mine[base.size()] == '('))
    return mine.substr(base.size() + (mine[base.size()] == '.' ? 1 : 0));
  return "/" + mine;
}

void ZQ_Containable::ExternalsMap(const char* pairs) {
  if (pairs == nullptr) return;
  std::string names;
  // Each name ends at its own NUL, and the list ends where a name would begin with NUL:
  // "A\0X\0B\0Y\0\0" maps A to X and B to Y.
  for (const char* p = pairs; *p != '\0';) {
    const char* from = p;
    p += std::strlen(p) + 1;
    if (*p == '\0') break;  // an unpaired name ends the list
    const char* to = p;
    p += std::strlen(p) + 1;
    // The map is made only when the first complete pair is found, so a list with no pair leaves it
    // null and MappedName returns every name unchanged.
    if (m_externalsMap == nullptr)
      m_externalsMap = std::make_unique<std::vector<std::pair<std::string, std::string>>>();
    m_externalsMap->emplace_back(from, to);
    names += std::string(names.empty() ? "" : ", ") + from + "->" + to;
  }
  if (zq::host::TheJournal().Enabled())
    zq::host::TheJournal().Add({.call = zq::host::Call::ExternalsMap, .object = Path(), .name = names});
}

const char* ZQ_Containable::MappedName(const char* externalName) const {
  if (m_externalsMap == nullptr) return externalName;
  // The comparison ignores case, and the first matching pair wins when a name is mapped twice.
  for (const auto& [from, to] : *m_externalsMap)
    if (WJValue::CompareCI(from.c_str(), externalName) == 0) return to.c_str();
  return externalName;
}

ZQ_VarParamProp::ZQ_VarParamProp(unsigned short kind, ZQ_ReservedId id) : ZQ_Containable(id), m_kind(kind) {
  // Kinds outside the four listed keep a default-constructed m_value.
  InitialValue();
}

ZQ_VarParamProp::ZQ_VarParamProp(unsigned short kind) : m_kind(kind) { InitialValue(); }

void ZQ_VarParamProp::InitialValue() {
  switch (m_kind) {
    case WJValue::kReal:
      m_value = WJValue(0.0);
      break;
    case WJValue::kInteger:
      m_value = WJValue(0);
      break;
    case WJValue::kLogical:
      m_value = WJValue(false);
      break;
    case WJValue::kText:
      m_value = WJValue("");
      break;
    default:
      break;
  }
}

// Copies the value and the record but no identity, because the base assignment does nothing.
ZQ_VarParamProp& ZQ_VarParamProp::operator=(const ZQ_VarParamProp& other) {
  ZQ_Containable::operator=(other);
  m_value = other.m_value;
  m_record = other.m_record;
  return *this;
}

double ZQ_VarParamProp::Real() const { return m_value.AsReal(); }
int ZQ_VarParamProp::Integer() const { return m_value.AsInteger(); }
const char* ZQ_VarParamProp::String() const { return m_kind == WJValue::kText ? m_value.AsText() : nullptr; }

// Example: with a record of b=2, a=1, a value with b=1 wins, b=2 with a=0 loses, and b=2 with a=1
// wins, so the same level repeated replaces the earlier statement.
bool ZQ_VarParamProp::Outranks(const ZQ_Value& value) const {
  if (m_record.user) return false;
  if (!m_record.hasProvenance) return true;
  if (value.B() != m_record.b) return value.B() < m_record.b;
  return value.A() >= m_record.a;
}

ZQ_AssignStatus ZQ_VarParamProp::Assign(ZQ_Value* value) { return AssignThrough(value, nullptr); }

ZQ_AssignStatus ZQ_VarParamProp::AssignThrough(ZQ_Value* value, const char* accessor) {
  if (value == nullptr) return ZQ_AssignRefused;
  const bool refused = value->Value().Refused();
  // A value without provenance skips the ranking, so it is accepted even over a user value.
  bool accepted = !refused && (!value->HasProvenance() || Outranks(*value));
  if (zq::host::TheJournal().Enabled()) {
    // A flowsheet global has no holder, hence no path: it, and what it holds, are shown from its name.
    const ZQ_Containable* top = this;
    while (top->Holder() != nullptr) top = top->Holder();
    std::string target = Path();
    // A top-level property is shown by its name; below a flowsheet global, the global's name is
    // put in front, with no dot before an element's "(".
    if (top == this)
      target = Name();
    else if (zq::host::Flowsheet::Current().Global(top->Name()) == top)
      target = std::string(top->Name()) + (target.front() == '(' ? "" : ".") + target;
    zq::host::TheJournal().Add({.call = zq::host::Call::Assign,
                                .name = target,
                                .value = value->Value().ToText(),
                                .accessor = accessor,
                                .code = value->IsSpec() ? -1 : value->Value().ValueType(),
                                .b = value->B(),
                                .a = value->A(),
                                .statement = value->Statement(),
                                .accepted = accepted});
  }
  // These checks come after the journal entry, so a rejected statement is still recorded, with
  // accepted false.
  if (refused) return ZQ_AssignRefused;
  if (!accepted) return ZQ_AssignOutranked;
  // A value without provenance leaves the earlier record in place, so that record still ranks
  // later statements.
  if (value->HasProvenance()) {
    m_record.hasProvenance = true;
    m_record.b = value->B();
    m_record.a = value->A();
    m_record.statement = value->Statement();
  }
  Store(value->Value());
  return ZQ_AssignDone;
}

bool ZQ_VarParamProp::Store(const WJValue& value) {
  WJValue next;
  switch (m_kind) {
    case WJValue::kReal:
      next = WJValue(value.AsReal());
      break;
    case WJValue::kInteger:
      next = WJValue(value.AsInteger());
      break;
    case WJValue::kLogical:
      next = WJValue(value.AsLogical());
      break;
    case WJValue::kText:
      // A text value, or any value that is set, gives its own text; any other value is rendered
      // through ToText.
      next = WJValue(value.ValueType() == WJValue::kText || value.IsSet() ? value.AsText()
                                                                          : value.ToText().c_str());
      break;
    default:
      next = value;
      break;
  }
  // A change of stored type counts as a change even when the two values compare equal.
  bool changed = !(next == m_value) || next.ValueType() != m_value.ValueType();
  m_value = std::move(next);
  return changed;
}

void ZQ_VarParamProp::SetCurrentValue(double value) {
  // A real held as a real is made again in place: difference Jacobians set every input twice per column,
  // and the conversions of Store have nothing to do here (no kind that overrides Store holds a real).
  if (m_kind == WJValue::kReal && m_value.ValueType() == WJValue::kReal) {
    m_value.~WJValue();
    new (&m_value) WJValue(value);
    return;
  }
  Store(WJValue(value));
}
void ZQ_VarParamProp::SetCurrentValue(const char* text) { Store(WJValue(text)); }

void ZQ_VarParamProp::SetUserValue(const WJValue& value) {
  // The user flag makes Outranks refuse every later statement that has provenance;
  // ClearDefaultProvenance keeps it, and only ResetTo clears it.
  m_record.user = true;
  Store(value);
}

void ZQ_VarParamProp::ResetTo(const WJValue& value) {
  m_record = Record{};
  m_value = value;
}

void ZQ_VarParamProp::ClearDefaultProvenance() {
  if (!m_record.user) m_record = Record{};
}

ZQ_Type* ZQ_Type::AddProperty(ZQ_Container* container, const char* name, const char* description,
                              ZQ_Direction direction, bool) {
  // The cast holds because Register returns this.
  return static_cast<ZQ_Type*>(Register(container, name, description, direction));
}

#include "host/framework/array.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "host/framework/allocator.h"
#include "host/framework/flowsheet.h"
#include "host/framework/journal.h"
#include "host/framework/model.h"
#include "host/framework/property_kind.h"
#include "host/framework/set.h"

ZQ_Matrix::ZQ_Matrix() : ZQ_Type(WJValue::kNone) {}
ZQ_Matrix::ZQ_Matrix(const ZQ_Matrix& other) : ZQ_Type(other) {}
ZQ_Matrix& ZQ_Matrix::operator=(const ZQ_Matrix& other) {
  // Elements belong to the array that created them; assignment leaves them as they are.
  ZQ_Type::operator=(other);
  m_direction = other.m_direction;
  m_toBeExported = other.m_toBeExported;
  m_hostPortType = other.m_hostPortType;
  return *this;
}

ZQ_Matrix::~ZQ_Matrix() {
  for (auto& [set, letter] : m_sets) set->Unbind(this);
  for (Element& e : m_elements) delete e.object;
}

const char* ZQ_Matrix::ZQ_ContainerId() { return "Matrix\tV8.8"; }
bool ZQ_Matrix::ContainerDerivesFrom(const char* id) {
  return WJValue::CompareCI(ZQ_ContainerId(), id) == 0 || ZQ_Type::ContainerDerivesFrom(id);
}

void ZQ_Matrix::HostPortType(ZQ_HostPortType type) {
  m_hostPortType = type;
  zq::host::TheJournal().Add({.call = zq::host::Call::HostPortType, .object = Path(), .code = type});
}

int ZQ_Matrix::PortCount(bool) const { return ElementCount(); }

ZQ_Type* ZQ_Matrix::GetPort(int& position, bool) {
  for (const Element& e : m_elements)
    if (--position < 0) return e.object;
  return nullptr;  // past the last port
}

ZQ_Type* ZQ_Matrix::ElementAt(int i) const {
  if (i < 0 || i >= ElementCount()) return nullptr;
  return m_elements[static_cast<std::size_t>(i)].object;
}

std::string ZQ_Matrix::KeyPart(int index) { return std::to_string(index); }
std::string ZQ_Matrix::KeyPart(const char* index) { return zq::host::Fold(index != nullptr ? index : ""); }

namespace {

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// FNV-1a, taken a byte at a time as a key is folded.
constexpr std::uint64_t kHashStart = 14695981039346656037ull;
std::uint64_t HashStep(std::uint64_t hash, char c) {
  return (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
}
std::uint64_t HashKey(std::string_view key) {
  std::uint64_t hash = kHashStart;
  for (char c : key) hash = HashStep(hash, c);
  return hash;
}
std::size_t SlotOf(std::uint64_t hash, std::size_t mask) {
  return static_cast<std::size_t>(hash ^ (hash >> 29)) & mask;
}

// A key folded and hashed as it is written: on the stack, or on the heap past the buffer's size.
class KeyBuilder {
 public:
  void Add(char c) {
    m_hash = HashStep(m_hash, c);
    if (m_length < sizeof m_buffer) {
      m_buffer[m_length++] = c;
      return;
    }
    if (m_spill.empty()) m_spill.assign(m_buffer, m_length);
    m_spill.push_back(c);
  }
  std::string_view Key() const { return m_spill.empty() ? std::string_view(m_buffer, m_length) : m_spill; }
  std::uint64_t Hash() const { return m_hash; }

 private:
  char m_buffer[128];
  std::size_t m_length = 0;
  std::string m_spill;
  std::uint64_t m_hash = kHashStart;
};

// The digits of an integer index, as its key holds them.
std::string_view Digits(int value, char (&digits)[16]) {
  return {digits,
          static_cast<std::size_t>(std::to_chars(digits, digits + sizeof digits, value).ptr - digits)};
}

}  // namespace

std::size_t ZQ_Matrix::Locate(std::string_view key, std::uint64_t hash) const {
  if (m_slots.empty()) return kNowhere;
  const std::size_t mask = m_slots.size() - 1;
  for (std::size_t slot = SlotOf(hash, mask);; slot = (slot + 1) & mask) {
    const std::uint32_t at = m_slots[slot];
    if (at == 0) return kNowhere;
    const Element& e = m_elements[at - 1];
    if (e.hash == hash && e.key == key) return at - 1;
  }
}

bool ZQ_Matrix::Matches(std::size_t position, const Index* index, std::size_t count) const {
  if (position >= m_elements.size()) return false;
  // Keys hold no NUL: their terminator stops a comparison that runs past them.
  const char* k = m_elements[position].key.c_str();
  for (std::size_t d = 0; d < count; ++d) {
    if (d > 0 && *k++ != kSeparator) return false;
    if (index[d].text != nullptr) {
      for (const char* c = index[d].text; *c != '\0'; ++c, ++k)
        if (*k != Lower(*c)) return false;
    } else {
      char digits[16];
      for (char c : Digits(index[d].integer, digits))
        if (*k++ != c) return false;
    }
  }
  return *k == '\0';
}

ZQ_Type* ZQ_Matrix::Lookup(const Index* index, std::size_t count) const {
  const std::size_t size = m_elements.size();
  const std::size_t hint = std::min(m_hint.load(std::memory_order_relaxed), size);
  // Loops over an array's own set ask for the element after the last one found, and start again at the
  // first; statements ask for the last one again.
  const std::size_t next = hint + 1 < size ? hint + 1 : 0;
  if (count == 1 && m_following && m_sets.size() == 1) {
    // Elements stand where their members stand in the set. An index that is the member itself (the same
    // integer, or the member's own text, which loops over the set or over a copy sharing its members hand
    // out) is known by its address, without folding it. An empty text is left to the comparison: a set
    // answers "" for a place that holds no text.
    const ZQ_SetValue& members = m_sets[0].first->v();
    const Index& at = index[0];
    // Integers are compared where the set holds integers; a text read as one is left to the comparison.
    const bool integers = m_sets[0].second == Letter::I;
    const bool integerSet = members.ValueType() == (WJValue::kSet | WJValue::kInteger);
    const auto isMember = [&](std::size_t position) {
      if (position >= size) return false;
      const int i = static_cast<int>(position);
      return integers ? at.text == nullptr && integerSet && members.Integer(i) == at.integer
                      : at.text != nullptr && *at.text != '\0' && members.String(i) == at.text;
    };
    if (isMember(next)) {
      m_hint.store(next, std::memory_order_relaxed);
      return m_elements[next].object;
    }
    if (isMember(hint)) return m_elements[hint].object;
  }
  if (Matches(next, index, count)) {
    m_hint.store(next, std::memory_order_relaxed);
    return m_elements[next].object;
  }
  if (Matches(hint, index, count)) return m_elements[hint].object;
  return Search(index, count);
}

ZQ_Type* ZQ_Matrix::Search(const Index* index, std::size_t count) const {
  KeyBuilder key;
  for (std::size_t d = 0; d < count; ++d) {
    if (d > 0) key.Add(kSeparator);
    if (index[d].text != nullptr) {
      for (const char* c = index[d].text; *c != '\0'; ++c) key.Add(Lower(*c));
    } else {
      char digits[16];
      for (char c : Digits(index[d].integer, digits)) key.Add(c);
    }
  }
  const std::size_t found = Locate(key.Key(), key.Hash());
  if (found == kNowhere) {
    if (zq::host::WatchingWalk()) {
      std::string label;
      for (std::size_t d = 0; d < count; ++d)
        label += (d > 0 ? "," : "") +
                 (index[d].text != nullptr ? std::string(index[d].text) : std::to_string(index[d].integer));
      zq::host::NoteMissing("the element " + Path() + "(" + label + ")");
    }
    return nullptr;
  }
  m_hint.store(found, std::memory_order_relaxed);
  return m_elements[found].object;
}

ZQ_Type* ZQ_Matrix::ElementLabelled(const std::string& label) const {
  // A label is its key with commas between the indices; a one-index label is the member whole.
  KeyBuilder key;
  for (char c : label) key.Add(c == ',' && m_sets.size() > 1 ? kSeparator : Lower(c));
  const std::size_t found = Locate(key.Key(), key.Hash());
  return found == kNowhere ? nullptr : m_elements[found].object;
}

void ZQ_Matrix::IndexElements() {
  std::size_t size = 8;
  while (size < 2 * m_elements.size()) size *= 2;
  m_slots.assign(size, 0);
  const std::size_t mask = size - 1;
  for (std::size_t i = 0; i < m_elements.size(); ++i) {
    std::size_t slot = SlotOf(m_elements[i].hash, mask);
    while (m_slots[slot] != 0) slot = (slot + 1) & mask;
    m_slots[slot] = static_cast<std::uint32_t>(i + 1);
  }
  m_hint.store(0, std::memory_order_relaxed);
}

void ZQ_Matrix::Bind(std::vector<std::pair<ZQ_Set*, Letter>> sets) {
  // Bound again to the sets it already follows (every SetDims does so), the array has nothing to change:
  // a set that changed in between brought it up to date then.
  const bool same = m_following && sets == m_sets;
  // Unbound and bound again all the same: a set brings its arrays up to date in the order they were bound.
  for (auto& [set, letter] : m_sets) set->Unbind(this);
  m_sets = std::move(sets);
  for (auto& [set, letter] : m_sets) set->Bind(this);
  auto& journal = zq::host::TheJournal();
  if (journal.Enabled()) {
    std::string names;
    for (auto& [set, letter] : m_sets) names += std::string(names.empty() ? "" : ", ") + set->Path();
    journal.Add({.call = zq::host::Call::SetDim, .object = Path(), .name = names});
  }
  if (!same) Reconcile();
}

void ZQ_Matrix::ForgetSet(ZQ_Set* set) {
  m_following = false;
  m_sets.erase(std::remove_if(m_sets.begin(), m_sets.end(), [&](auto& p) { return p.first == set; }),
               m_sets.end());
}

ZQ_Type* ZQ_Matrix::MakeElement(const std::string& label) {
  ZQ_Type* object = NewElement();
  if (zq::host::TheJournal().Enabled())
    zq::host::TheJournal().Add(
        {.call = zq::host::Call::NewElement, .object = Path(), .name = label, .accepted = object != nullptr});
  if (object == nullptr) return nullptr;  // a refused allocation leaves the index without an element
  object->SetIdentity(this, label.c_str(), nullptr, ZQ_DirectionNone);
  object->MarkArrayElement();
  if (auto* model = zq::host::As<ZQ_ModelType>(object)) model->SetDims();
  return object;
}

void ZQ_Matrix::Reconcile() {
  m_following = false;
  std::size_t count = m_sets.empty() ? 0 : 1;
  std::vector<int> sizes;
  for (auto& [set, letter] : m_sets) {
    sizes.push_back(set->v().SetSize());
    const auto members = static_cast<std::size_t>(sizes.back());
    count = members != 0 && count > SIZE_MAX / members ? SIZE_MAX : count * members;
  }
  // The index tuple at one member of each bound set: its key and the label paths show.
  auto tuple = [&](const std::vector<int>& at) {
    std::pair<std::string, std::string> out;
    for (std::size_t d = 0; d < m_sets.size(); ++d) {
      const ZQ_SetValue& members = m_sets[d].first->v();
      const bool integers = m_sets[d].second == Letter::I;
      const std::string part = integers ? KeyPart(members.Integer(at[d])) : KeyPart(members.String(at[d]));
      out.first += (d == 0 ? "" : std::string(1, kSeparator)) + part;
      out.second += (d == 0 ? "" : ",") + (integers ? part : std::string(members.String(at[d])));
    }
    return out;
  };
  // Steps through the cross product in set order, the last set fastest; false past its end.
  auto next = [&](std::vector<int>& at) {
    for (std::size_t d = at.size(); d-- > 0;) {
      if (++at[d] < sizes[d]) return true;
      at[d] = 0;
    }
    return false;
  };

  // An array the host cannot hold stays as it was. What an element holds (its own properties, arrays and
  // names) is measured on the first one the array makes, and the elements to add are counted at that with
  // the host's record of each.
  const std::size_t added = count > m_elements.size() ? count - m_elements.size() : 0;
  ZQ_Type* probe = nullptr;
  std::string probeKey;
  if (added > 0 && m_elementBytes == 0) {
    std::vector<int> at(m_sets.size(), 0);
    do {
      auto [key, label] = tuple(at);
      if (Locate(key, HashKey(key)) != kNowhere) continue;
      const std::size_t before = zq::host::HeldBytes();
      probe = MakeElement(label);
      const std::size_t after = zq::host::HeldBytes();
      if (probe != nullptr) {
        m_elementBytes = std::max<std::size_t>(after > before ? after - before : 0, sizeof(ZQ_Type));
        probeKey = std::move(key);
      }
      break;
    } while (next(at));
  }
  // The host's record of an element: its key and label, twice while the array is rebuilt, and its place.
  constexpr std::size_t kRecordBytes = sizeof(Element) + 4 * sizeof(std::string) + 64;
  const std::size_t each = m_elementBytes + kRecordBytes;
  if (m_elementBytes != 0 && added > 0 && (added > SIZE_MAX / each || !zq::host::Affordable(added * each))) {
    delete probe;
    zq::host::NoteRefusedStore(count);
    zq::host::TheJournal().Add({.call = zq::host::Call::NewElement,
                                .object = Path(),
                                .name = std::to_string(count) + " elements",
                                .accepted = false});
    return;
  }
  // The index tuples of the cross product of the bound sets, in set order.
  std::vector<std::pair<std::string, std::string>> tuples;
  if (count != 0) {
    tuples.reserve(count);
    std::vector<int> at(m_sets.size(), 0);
    do tuples.push_back(tuple(at));
    while (next(at));
  }

  // Elements of removed tuples go first, so that their blocks serve the new ones.
  std::unordered_map<std::string, ZQ_Type*> kept;
  {
    std::unordered_set<std::string> wanted;
    wanted.reserve(tuples.size());
    for (auto& tuple : tuples) wanted.insert(tuple.first);
    for (Element& e : m_elements) {
      if (wanted.count(e.key) != 0)
        kept.emplace(e.key, e.object);
      else
        delete e.object;
    }
    m_elements.clear();
    m_slots.clear();
  }
  std::vector<Element> elements;
  elements.reserve(tuples.size());
  for (auto& [key, label] : tuples) {
    auto it = kept.find(key);
    if (it != kept.end()) {
      elements.push_back({key, label, it->second, HashKey(key)});
      kept.erase(it);
      continue;
    }
    ZQ_Type* object =
        probe != nullptr && key == probeKey ? std::exchange(probe, nullptr) : MakeElement(label);
    if (object != nullptr) elements.push_back({key, label, object, HashKey(key)});
  }
  delete probe;  // made for an index that is no longer wanted
  m_elements = std::move(elements);
  IndexElements();
  // An index left without an element (a refused one) is asked for again at the next binding.
  m_following = m_elements.size() == count;
}

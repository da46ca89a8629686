#include "host/framework/set.h"

#include <algorithm>
#include <utility>

#include "host/framework/array.h"

ZQ_Set::ZQ_Set() : ZQ_Type(WJValue::kSet) { m_value = m_set; }
ZQ_Set::ZQ_Set(const ZQ_Set& other) : ZQ_Type(other), m_set(other.m_set) {}
ZQ_Set& ZQ_Set::operator=(const ZQ_Set& other) {
  ZQ_Type::operator=(other);
  Store(other.m_set);
  return *this;
}

ZQ_Set::~ZQ_Set() {
  for (ZQ_Matrix* array : m_arrays)
    if (array != nullptr) array->ForgetSet(this);
}

void ZQ_Set::Bind(ZQ_Matrix* array) {
  if (array == nullptr || !m_positions.try_emplace(array, m_arrays.size()).second) return;
  m_arrays.push_back(array);
}

void ZQ_Set::Unbind(ZQ_Matrix* array) {
  auto at = m_positions.find(array);
  if (at == m_positions.end()) return;
  m_arrays[at->second] = nullptr;
  m_positions.erase(at);
  // Closed up once the holes outnumber the arrays, in their order.
  if (m_arrays.size() > 2 * m_positions.size() + 8) {
    std::size_t kept = 0;
    for (ZQ_Matrix* bound : m_arrays)
      if (bound != nullptr) {
        m_positions[bound] = kept;
        m_arrays[kept++] = bound;
      }
    m_arrays.resize(kept);
  }
}

void ZQ_Set::Initialise(const WJValue& value) { Store(value); }

bool ZQ_Set::Store(const WJValue& value) {
  if (value.Refused()) return false;  // a set the host could not hold leaves this one as it was
  ZQ_SetValue next(value);
  if (!value.IsSet()) {
    // A single text or integer given to a set property makes a one-member set.
    if (value.ValueType() == WJValue::kText)
      next = ZQ_SetValue(value.AsText());
    else if (value.ValueType() == WJValue::kInteger)
      next = ZQ_SetValue(value.AsInteger());
  }
  // The set is held twice (its members and its value): copies the host cannot hold leave it as it was.
  WJValue shown(next);
  if (next.Refused() || shown.Refused()) return false;
  // Order matters to loops and elements, so a reordering counts as a change too.
  bool changed = next.SetSize() != m_set.SetSize() || next != m_set;
  for (int i = 0; !changed && i < next.SetSize(); ++i)
    changed = WJValue::CompareCI(next.String(i), m_set.String(i)) != 0 || next.Integer(i) != m_set.Integer(i);
  m_set = std::move(next);
  m_value = std::move(shown);
  if (changed) Changed();
  return changed;
}

void ZQ_Set::Changed() {
  // Arrays may unbind while they reconcile; walk a copy.
  std::vector<ZQ_Matrix*> arrays = m_arrays;
  for (ZQ_Matrix* array : arrays)
    if (array != nullptr) array->Reconcile();
}

const char* ZQ_STRINGSET::ZQ_ContainerId() { return "Set STRINGSET\tV8.8"; }
bool ZQ_STRINGSET::ContainerDerivesFrom(const char* id) {
  return WJValue::CompareCI(ZQ_ContainerId(), id) == 0 || ZQ_Set::ContainerDerivesFrom(id);
}

const char* ZQ_INTEGERSET::ZQ_ContainerId() { return "Set INTEGERSET\tV8.8"; }
bool ZQ_INTEGERSET::ContainerDerivesFrom(const char* id) {
  return WJValue::CompareCI(ZQ_ContainerId(), id) == 0 || ZQ_Set::ContainerDerivesFrom(id);
}

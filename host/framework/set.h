// Set properties: declared index sets and internal index sets of models. Arrays bound to a set follow it.
#pragma once
#include <unordered_map>
#include <vector>

#include "host/framework/property.h"

class ZQ_Matrix;

class ZQ_Set : public ZQ_Type {
 public:
  ZQ_Set();
  ZQ_Set(const ZQ_Set& other);
  ZQ_Set& operator=(const ZQ_Set& other);
  ~ZQ_Set() override;

  const ZQ_SetValue& v() const { return m_set; }
  const ZQ_SetValue& fv() const { return m_set; }
  operator const ZQ_SetValue&() const { return m_set; }

  // Host bookkeeping: arrays dimensioned over this set, brought up to date whenever it changes.
  void Bind(ZQ_Matrix* array);
  void Unbind(ZQ_Matrix* array);
  // Gives the set a value outside the ranking of assignments (internal index sets).
  void Initialise(const WJValue& value);
  // Whether the model gave this set its value as an internal index set.
  bool IsInternalIndexSet() const { return m_internal; }
  void MarkInternalIndexSet() { m_internal = true; }

 protected:
  bool Store(const WJValue& value) override;

 private:
  void Changed();

  ZQ_SetValue m_set;
  bool m_internal = false;
  // Bound arrays in the order they were bound, a null where one was unbound; and where each one is, since
  // a set every element of a large model shares is bound and unbound by each of them.
  std::vector<ZQ_Matrix*> m_arrays;
  std::unordered_map<const ZQ_Matrix*, std::size_t> m_positions;
};

class ZQ_STRINGSET : public ZQ_Set {
 public:
  explicit ZQ_STRINGSET(bool complete = true) { (void)complete; }
  ZQ_STRINGSET& operator*() { return *this; }
  static const char* ZQ_ContainerId();
  bool ContainerDerivesFrom(const char* id) override;
};

class ZQ_INTEGERSET : public ZQ_Set {
 public:
  ZQ_INTEGERSET() = default;
  ZQ_INTEGERSET& operator*() { return *this; }
  static const char* ZQ_ContainerId();
  bool ContainerDerivesFrom(const char* id) override;
};

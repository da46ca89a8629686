// Registration, dimensioning, assignment statements and internal index sets: the small objects through
// which a type's hooks talk to the host.
#pragma once
#include <concepts>
#include <type_traits>

#include "host/framework/array.h"
#include "host/framework/model.h"
#include "host/framework/set.h"
#include "host/framework/variable.h"
#include "library/frame/failure.h"
#include "library/model/elements.h"
#include "library/model/lookups.h"

namespace zq {

class Registrar {
 public:
  explicit Registrar(ZQ_ModelType& model) : m_model(model) {}

  // Registers a member with the AddProperty form of its kind; returns what the host returned.
  template <class Member>
  auto* add(Member& member, const char* name, const char* description = nullptr,
            ZQ_Direction direction = ZQ_DirectionNone) {
    return member.AddProperty(&m_model, name, description, direction, false);
  }
  // A port of a stream (or of a feed or product model): registered, then given its host port type.
  template <class Port>
  void port(Port& member, const char* name, const char* description, ZQ_Direction direction,
            ZQ_HostPortType hostPortType) {
    add(member, name, description, direction)->HostPortType(hostPortType);
  }
  // An internal index set, registered just before the array it sizes.
  void internalSet(ZQ_Set& set, const char* name) { add(set, name); }

 private:
  ZQ_ModelType& m_model;
};

class Dimensions {
 public:
  template <class Array, class... Sets>
  void over(Array& array, Sets&... sets) {
    array.SetDim(sets...);
  }
};

// The kinds of value a statement may carry; anything else fails to compile rather than convert.
template <class V>
concept StatementValue = std::same_as<V, double> || std::same_as<V, int> || std::same_as<V, bool> ||
    std::same_as<V, const char*> || std::same_as<V, ZQ_SpecType> || std::derived_from<V, WJValue>;

// What a statement may take its value from: a value, a property found through a link or an array (its
// current value; null when missing), or a callable that reads what it needs through a zq::Get.
template <class V>
concept StatementOperand = StatementValue<V> ||(std::is_pointer_v<V>&& requires(V p) { p->v(); }) ||
                           std::is_invocable_v<const V&, Get&>;

// One numbered assignment statement builds ZQ_Value(value, b, a, n) and assigns it to its target; the
// status is not examined. Every target may be given as a pointer: a statement whose target, or any operand
// it looks up, is missing is not carried out, so that a row over array elements or links reads as one line.
class Statements {
 public:
  Statements(int a, int b) : m_a(static_cast<unsigned>(a)), m_b(static_cast<unsigned>(b)) {}

  template <StatementOperand V>
  void value(int n, ZQ_VarParamProp& target, V v) {
    Assign(n, &target, v);
  }
  template <StatementOperand V>
  void value(int n, ZQ_VarParamProp* target, V v) {
    Assign(n, target, v);
  }

  // Through the target's VALUE accessor, where the statement names it.
  template <class Property, StatementOperand V>
  void valueAttribute(int n, Property& property, V v) {
    ZQ_ValueAccessor accessor = property.VALUE();
    Assign(n, &accessor, v);
  }
  template <class Property, StatementOperand V>
  void valueAttribute(int n, Property* property, V v) {
    if (property != nullptr) valueAttribute(n, *property, v);
  }

  template <class Variable, StatementOperand V>
  void spec(int n, Variable& variable, V v) {
    Assign(n, &variable.SPEC(), v);
  }
  template <class Variable, StatementOperand V>
  void spec(int n, Variable* variable, V v) {
    if (variable != nullptr) spec(n, *variable, v);
  }

  template <class Property, StatementOperand V>
  void lower(int n, Property& property, V v) {
    Assign(n, &property.LOWER(), v);
  }
  template <class Property, StatementOperand V>
  void lower(int n, Property* property, V v) {
    if (property != nullptr) lower(n, *property, v);
  }
  template <class Property, StatementOperand V>
  void upper(int n, Property& property, V v) {
    Assign(n, &property.UPPER(), v);
  }
  template <class Property, StatementOperand V>
  void upper(int n, Property* property, V v) {
    if (property != nullptr) upper(n, *property, v);
  }
  template <class Variable, StatementOperand V>
  void record(int n, Variable& variable, V v) {
    Assign(n, &variable.RECORD(), v);
  }
  template <class Variable, StatementOperand V>
  void record(int n, Variable* variable, V v) {
    if (variable != nullptr) record(n, *variable, v);
  }
  template <StatementOperand V>
  void valid(int n, ZQ_STRINGPARAMETER& parameter, V v) {
    Assign(n, &parameter.VALID(), v);
  }
  template <StatementOperand V>
  void valid(int n, ZQ_STRINGPARAMETER* parameter, V v) {
    if (parameter != nullptr) valid(n, *parameter, v);
  }

  // Hands a name to the structure `reference` yields (ZQ_StructureType::Assign): the host renames the
  // reference it saw dereferenced last, so `reference` is dereferenced here, after the value was read
  // (a value read through another reference would otherwise be renamed, by the order the compiler chose).
  template <class Reference, StatementOperand V>
  void structureName(int n, Reference& reference, V v) {
    Assign(n, reference.get(), v);
  }

  unsigned a() const { return m_a; }
  unsigned b() const { return m_b; }

 private:
  template <class Target, class V>
  void Assign(int n, Target* target, const V& v) {
    if (target == nullptr) return;
    if constexpr (StatementValue<V>) {
      ZQ_Value value(v, m_b, m_a, n);
      target->Assign(&value);
    } else if constexpr (std::is_pointer_v<V>) {
      if (v != nullptr) Assign(n, target, v->v());
    } else {
      Get get;
      const auto found = v(get);
      if (!get.missing()) Assign(n, target, found);
    }
  }
  unsigned m_a, m_b;
};

// Internal index sets get their value in both passes through InitialiseInternalIndexSet, with the same
// statement number.
class InternalSets {
 public:
  InternalSets(ZQ_Container& container, int a, int b, int pass)
      : m_container(container), m_a(static_cast<unsigned>(a)), m_b(static_cast<unsigned>(b)), m_pass(pass) {}

  void set(int n, ZQ_Set& set, const ZQ_SetValue& value) {
    ZQ_Value v(value, m_b, m_a, n);
    m_container.InitialiseInternalIndexSet(set, &v, m_pass);
  }
  // One element when the condition holds, none otherwise.
  void condition(int n, ZQ_Set& s, bool holds) { set(n, s, ZQ_IntSetValue(1, holds ? 1 : 0)); }
  // Elements 1 to count.
  void range(int n, ZQ_Set& s, int count) { set(n, s, ZQ_IntSetValue(1, count)); }

  int pass() const { return m_pass; }

 private:
  ZQ_Container& m_container;
  unsigned m_a, m_b;
  int m_pass;
};

}  // namespace zq

// The skeleton every model, stream, structure and port type shares. A type derives from
// Generated<Self, Base> and supplies non-virtual hooks, each run at its own level of a hierarchy:
//   Members(Registrar&)        its members, in declaration order
//   Dims(Dimensions&)          its arrays over their index sets
//   GlobalDefaults(Statements&), InternalSets(InternalSets&), Statements(Statements&)
//   Equations(EqnWalk&)        its equation section, walked by SetUpEquations and by JacPattern
//   static StaticScript(name, flag)  its script, when it carries one (ZQ_STATIC_SCRIPT)
// and a constructor `Self(bool complete = true) { if (complete) Construct(); }`, so that the host part
// and every base level are built with `false` and registration runs once, in the most-derived object.
#pragma once
#include <climits>
#include <string>

#include "host/framework/model.h"
#include "host/framework/script.h"
#include "library/frame/container_id.h"
#include "library/model/eqn_walk.h"
#include "library/model/statements.h"

namespace zq {

template <class Self, class Base>
class Generated : public Base {
 public:
  Generated() : Base(false) {}
  Generated(const Generated&) = delete;
  Generated& operator=(const Generated& other) {
    Base::operator=(other);
    m_groupBase = other.m_groupBase;
    m_ownEqnCount = other.m_ownEqnCount;
    m_ownNonZeroCount = other.m_ownNonZeroCount;
    return *this;
  }

  Self& operator*() { return self(); }

  void Construct() {
    Base::Construct();
    ::zq::Registrar registrar(*this);
    self().Members(registrar);
  }

  void SetDims() override {
    ::zq::Dimensions dimensions;
    self().Dims(dimensions);
    Base::SetDims();
  }

  long ExecuteAssignments(int a, int b) override { return ExecuteAssignments0(a, b, 0); }

  long ExecuteAssignments0(int a, int b, long) {
    // The base's level ranks one below; the lowest rank stays the lowest rather than wrapping round.
    long r = Base::ExecuteAssignments(a > INT_MIN ? a - 1 : INT_MIN, b);
    ::zq::Statements statements(a, b);
    self().GlobalDefaults(statements);
    for (int pass = 0;; pass = 1) {
      ::zq::InternalSets sets(*this, a, b, pass);
      self().InternalSets(sets);
      if (pass != 0) break;
      self().Statements(statements);
    }
    return r;
  }

  int SetUpEquations() override {
    int n = Base::SetUpEquations();
    if (n < 0) return n;
    m_groupBase = ZQ_ModelType::m_stLastGroup;
    m_ownEqnCount = 0;
    const int start = n;
    int* none = nullptr;
    ::zq::EqnWalk walk(::zq::EqnWalk::Mode::Declare, *this, Extensions(), m_groupBase, n, none, none);
    self().Equations(walk);
    if (walk.failed()) return kFail;
    n = walk.count();
    m_ownEqnCount = n - start;
    return this->SetLocalEqnCount(n);
  }

  int JacPattern(int*& rows, int*& cols, ZQ_EquationType** types) override {
    Extensions().ResetExpressions();
    int n = Base::JacPattern(rows, cols, types);
    // A failing base is reported as such, never taken as the first equation's position.
    if (n < 0) return n;
    const int* start = rows;
    ::zq::EqnWalk walk(::zq::EqnWalk::Mode::Build, *this, Extensions(), m_groupBase, n, rows, cols);
    self().Equations(walk);
    m_ownNonZeroCount = static_cast<int>(rows - start);
    return walk.failed() ? kFail : walk.count();
  }

  // A scripted type hands out what its StaticScript returns, both arguments unchanged; any other answers
  // as its base does.
  const char16_t* Script(const char16_t* name, int flag) override {
    if constexpr (requires(const char16_t* n, int f) { Self::StaticScript(n, f); })
      return Self::StaticScript(name, flag);
    else
      return Base::Script(name, flag);
  }

  int Residuals(double*, int, int) override { return 0; }
  int Jacobian(double*, int, int) override { return 0; }

  const char* ZQ_DefaultDESCRIPTION() const override { return Self::ZQ_ContainerId(); }

  bool ContainerDerivesFrom(const char* id) override {
    return WJValue::CompareCI(Self::ZQ_ContainerId(), id) == 0 || Base::ContainerDerivesFrom(id);
  }

  // Hooks a type leaves out do nothing.
  void Members(::zq::Registrar&) {}
  void Dims(::zq::Dimensions&) {}
  void GlobalDefaults(::zq::Statements&) {}
  void InternalSets(::zq::InternalSets&) {}
  void Statements(::zq::Statements&) {}
  void Equations(::zq::EqnWalk&) {}

  int GroupBase() const { return m_groupBase; }
  int OwnEqnCount() const { return m_ownEqnCount; }
  int OwnNonZeroCount() const { return m_ownNonZeroCount; }

 private:
  Self& self() { return static_cast<Self&>(*this); }
  ZQ_ModelExtensions& Extensions() { return static_cast<ZQ_ModelExtensions&>(*this); }

  // Kept across calls: the group counter when SetUpEquations last ran, and this level's own counts.
  int m_groupBase = 0;
  int m_ownEqnCount = 0;
  int m_ownNonZeroCount = 0;
};

}  // namespace zq

// The members every generated type defines alike: construction (registration only in the most-derived
// object), destruction, assignment and its container identifier, ZQ_CONTAINER_ID(Kind, Name).
#define ZQ_GENERATED_TYPE_BASICS(Type, Kind, Name)    \
  Type::Type(bool complete) {                         \
    if (complete) Construct();                        \
  }                                                   \
  Type::~Type() = default;                            \
  Type& Type::operator=(const Type& other) = default; \
  const char* Type::ZQ_ContainerId() { return ZQ_CONTAINER_ID(Kind, Name); }

namespace zq {
// The characters of a script table's lines, line feeds included: what the holder of the script is told
// to expect. The table is the name, the lines, then null.
constexpr int ScriptLength(const char* const* table) {
  int length = 0;
  for (const char* const* line = table + 1; *line != nullptr; ++line)
    length += static_cast<int>(std::char_traits<char>::length(*line));
  return length;
}
}  // namespace zq

// The script of a scripted type: its static ScriptTable (the name, the lines each ending in a line feed,
// null) held in two static holders, built on the first call and destroyed at unload, the closing holder
// first. `Length` counts the characters of all lines, line feeds included.
#define ZQ_STATIC_SCRIPT(Type, Length)                                      \
  const char16_t* Type::StaticScript(const char16_t* name, int flag) {      \
    static ZQ_Script holders[2] = {ZQ_Script(Type::ScriptTable, 0, Length), \
                                   ZQ_Script(Type::ScriptTable, -1, 0)};    \
    return ZQ_Script::Script(holders, name, flag);                          \
  }

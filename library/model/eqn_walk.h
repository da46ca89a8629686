// The walker over a type's equation section. The section is written once; SetUpEquations runs it to
// declare groups and non-zeros, JacPattern to hand over named prefix trees. Both walks visit the same
// instances in the same order with the same terms, so they cannot disagree.
#pragma once
#include <algorithm>
#include <atomic>
#include <cstddef>
#include <tuple>
#include <utility>

#include "host/framework/model.h"
#include "library/model/expression.h"
#include "library/model/statements.h"

namespace zq {

struct ProcedureSite;

class EqnWalk {
 public:
  enum class Mode { Declare, Build };

  EqnWalk(Mode mode, ZQ_ModelType& model, ZQ_ModelExtensions& extensions, int groupBase, int count,
          int*& rows, int*& cols)
      : m_mode(mode),
        m_model(model),
        m_ext(extensions),
        m_groupBase(groupBase),
        m_n(count),
        m_rows(rows),
        m_cols(cols) {}

  // One equation of top-level statement k (groups are the group base + k).
  template <class E>
  void eq(int k, const char* name, E&& expression) {
    auto tree = Node(expression);
    if (m_failed) return;
    // Everything a site needs is looked up before its first host call; a missing link or element fails
    // the walk at this site in both modes.
    if (!Complete(tree)) {
      m_failed = true;
      return;
    }
    if (m_mode == Mode::Declare) {
      m_model.SetGroupLimits(m_groupBase + k);
      ++m_n;
      Declare(tree);
    } else {
      m_model.AddEquation(name, m_n, m_groupBase + k);
      Build(tree);
    }
  }

  // A condition that may change during a run: both branches occupy the same positions, each closed by
  // AddConditional; JacPattern adds the condition after the first branch.
  template <class C, class Then, class Else>
  void runtimeIf(const char* name, C&& condition, Then&& first, Else&& second) {
    auto tree = Node(condition);
    if (m_failed) return;
    if (!Complete(tree)) {
      m_failed = true;
      return;
    }
    const int depth = ++m_depth;
    const int p = m_n;
    first();
    m_model.AddConditional();
    if (m_mode == Mode::Build && !m_failed) {
      m_ext.AddCondExpress(p, name, depth);
      Build(tree);
      m_ext.EndCondExpress(m_n - 1);
    }
    m_n = p;
    second();
    m_model.AddConditional();
    --m_depth;
  }

  // A loop over the members of a set of integers or of texts, in the set's order.
  template <class Fn>
  void forEach(const WJValue& set, Fn&& body) {
    ZQ_IntegerSetIter it(set);
    while (it.Next()) body(it);
  }
  template <class Fn>
  void forEachText(const WJValue& set, Fn&& body) {
    ZQ_StringSetIter it(set);
    while (it.Next()) body(it);
  }

  // Values that steer the walk are read with v() when declaring and fv() when building; the host gives
  // both the same answer, so the two walks take the same branches.
  template <class P>
  decltype(auto) read(P& property) const {
    if (m_mode == Mode::Declare) return property.v();
    return property.fv();
  }

  // A procedure call of top-level statement k (defined in procedure_call.h): declaring, a counting object
  // on the stack adds the call's group and non-zeros; building, an equation object on the host heap hands
  // over one equation per output element. The arguments are checked against the class at compile time.
  template <class Proc, class... Args>
  void call(int k, const char* name, const ProcedureSite& site, Args&&... args);

  Mode mode() const { return m_mode; }
  int count() const { return m_n; }
  bool failed() const { return m_failed; }
  void fail() { m_failed = true; }

 private:
  int Position() const { return m_n - 1; }

  // What a procedure site hands its objects, the model as the host's model or structure: the same for
  // every site of the walk, so cast once, at the first site.
  void ResolveSiteOwner() {
    if (m_ownerResolved) return;
    m_ownerModel = dynamic_cast<ZQ_ModelTypeEx*>(&m_model);
    m_ownerStructure = m_ownerModel == nullptr ? dynamic_cast<ZQ_StructureTypeEx*>(&m_model) : nullptr;
    m_ownerResolved = true;
  }

  // Completeness: every property term exists.
  bool Complete(const VarTerm& t) const { return t.property != nullptr; }
  bool Complete(const IteratorTerm& t) const { return t.iterator != nullptr; }
  bool Complete(const NumberTerm&) const { return true; }
  bool Complete(const IntegerTerm&) const { return true; }
  bool Complete(const TextTerm&) const { return true; }
  template <EOp Op>
  bool Complete(const Nullary<Op>&) const {
    return true;
  }
  template <EOp Op, class A>
  bool Complete(const Unary<Op, A>& u) const {
    return Complete(u.a);
  }
  template <EOp Op, class A, class B>
  bool Complete(const Binary<Op, A, B>& b) const {
    return Complete(b.a) && Complete(b.b);
  }
  // A list's operands are made here, once: the walk that emits them replays them (Replay) with the
  // iterators they refer to stepped alike, instead of looking every element up a second time.
  template <EOp Op, class I, class F>
  bool Complete(const ListOver<Op, I, F>& l) const {
    auto& made = l.made;
    made.made = false;
    made.nodes.clear();
    I& it = std::get<0>(made.iterators).emplace(*l.set);
    made.nodes.reserve(static_cast<std::size_t>(std::max(it.Elements(), 0)));  // nodes stay where they are
    while (it.Next()) {
      made.nodes.push_back(Node(l.operand(it)));
      if (!Complete(made.nodes.back())) return false;
    }
    made.made = true;
    return true;
  }
  template <EOp Op, class O, class I, class F>
  bool Complete(const ListOverPairs<Op, O, I, F>& l) const {
    auto& made = l.made;
    made.made = false;
    made.nodes.clear();
    O& outer = std::get<0>(made.iterators).emplace(*l.outer);
    I& inner = std::get<1>(made.iterators).emplace(*l.inner);
    made.nodes.reserve(static_cast<std::size_t>(std::max(outer.Elements(), 0)) *
                       static_cast<std::size_t>(std::max(inner.Elements(), 0)));
    bool complete = true;
    while (outer.Next()) {
      inner.Reset();
      while (inner.Next()) {
        made.nodes.push_back(Node(l.operand(outer, inner)));
        complete = complete && Complete(made.nodes.back());
      }
    }
    made.made = complete;
    return complete;
  }
  // A shared list is made by the first statement of the walk that needs it; the rest take what it made.
  template <class L>
  bool Complete(const SharedListRef<L>& r) const {
    const SharedList<L>& shared = *r.shared;
    if (shared.m_walk != m_walk) {
      shared.m_walk = m_walk;
      shared.m_complete = Complete(shared.m_list);
    }
    return shared.m_complete;
  }
  template <EOp Op, class I, class F, class Fn>
  static void Replay(const ListOver<Op, I, F>& l, Fn&& fn) {
    if (!l.made.made) {  // not completed first: made as it goes
      I it(*l.set);
      while (it.Next()) fn(Node(l.operand(it)));
      return;
    }
    I& it = *std::get<0>(l.made.iterators);
    it.Reset();
    for (const auto& node : l.made.nodes) {
      it.Next();
      fn(node);
    }
  }
  template <EOp Op, class O, class I, class F, class Fn>
  static void Replay(const ListOverPairs<Op, O, I, F>& l, Fn&& fn) {
    if (!l.made.made) {
      O outer(*l.outer);
      while (outer.Next()) {
        I inner(*l.inner);
        while (inner.Next()) fn(Node(l.operand(outer, inner)));
      }
      return;
    }
    O& outer = *std::get<0>(l.made.iterators);
    I& inner = *std::get<1>(l.made.iterators);
    std::size_t k = 0;
    outer.Reset();
    while (outer.Next()) {
      inner.Reset();
      while (inner.Next()) fn(l.made.nodes[k++]);
    }
  }

  // SetUpEquations: one non-zero per property or iterator term, in prefix order, repeats included.
  void Declare(const VarTerm& t) { m_model.AddNonZero(*t.property); }
  void Declare(const IteratorTerm& t) { m_model.AddNonZero(*t.iterator); }
  void Declare(const NumberTerm&) {}
  void Declare(const IntegerTerm&) {}
  void Declare(const TextTerm&) {}
  template <EOp Op>
  void Declare(const Nullary<Op>&) {}
  template <EOp Op, class A>
  void Declare(const Unary<Op, A>& u) {
    Declare(u.a);
  }
  template <EOp Op, class A, class B>
  void Declare(const Binary<Op, A, B>& b) {
    Declare(b.a);
    Declare(b.b);
  }
  template <EOp Op, class I, class F>
  void Declare(const ListOver<Op, I, F>& l) {
    Replay(l, [&](const auto& node) { Declare(node); });
  }
  template <EOp Op, class O, class I, class F>
  void Declare(const ListOverPairs<Op, O, I, F>& l) {
    Replay(l, [&](const auto& node) { Declare(node); });
  }

  template <class L>
  void Declare(const SharedListRef<L>& r) {
    Declare(r.shared->list());
  }

  // JacPattern: the tree in prefix order at the equation's position.
  void Build(const VarTerm& t) { m_ext.AddTerm(*t.property, m_rows, m_cols, Position()); }
  void Build(const IteratorTerm& t) { m_ext.AddTerm(*t.iterator, m_rows, m_cols, Position()); }
  void Build(const NumberTerm& t) { m_ext.AddTerm(t.value, Position()); }
  void Build(const IntegerTerm& t) { m_ext.AddTerm(t.value, Position()); }
  void Build(const TextTerm& t) { m_ext.AddTerm(t.text, Position()); }
  template <EOp Op>
  void Build(const Nullary<Op>&) {
    m_ext.AddOp(Op, Position());
  }
  template <EOp Op, class A>
  void Build(const Unary<Op, A>& u) {
    m_ext.AddOp(Op, Position());
    Build(u.a);
  }
  template <EOp Op, class A, class B>
  void Build(const Binary<Op, A, B>& b) {
    m_ext.AddOp(Op, Position());
    Build(b.a);
    Build(b.b);
  }
  template <EOp Op, class I, class F>
  void Build(const ListOver<Op, I, F>& l) {
    m_ext.AddOp(Op, Position());
    Replay(l, [&](const auto& node) { Build(node); });
    m_ext.AddOp(EOpEndList, Position());
  }
  template <EOp Op, class O, class I, class F>
  void Build(const ListOverPairs<Op, O, I, F>& l) {
    m_ext.AddOp(Op, Position());
    Replay(l, [&](const auto& node) { Build(node); });
    m_ext.AddOp(EOpEndList, Position());
  }

  template <class L>
  void Build(const SharedListRef<L>& r) {
    Build(r.shared->list());
  }

  // Tells this walk from every other, for the shared lists it makes.
  static unsigned long long NextWalk() {
    static std::atomic<unsigned long long> walks{0};
    return ++walks;
  }

  Mode m_mode;
  const unsigned long long m_walk = NextWalk();
  ZQ_ModelType& m_model;
  ZQ_ModelExtensions& m_ext;
  int m_groupBase;
  int m_n;
  int*& m_rows;
  int*& m_cols;
  int m_depth = 0;
  bool m_failed = false;
  bool m_ownerResolved = false;
  ZQ_ModelTypeEx* m_ownerModel = nullptr;
  ZQ_StructureTypeEx* m_ownerStructure = nullptr;
};

}  // namespace zq

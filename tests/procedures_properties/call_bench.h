// One call of a procedure class, described the way a model describes it, with arguments built from the
// class's own tables: every real element a variable of the bench's model (named a<argument>_<element>, or
// a<argument> for a scalar), every text a string parameter. The bench counts the call as SetUpEquations
// does, builds the equation object as JacPattern does and evaluates it as the host does.
#pragma once
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "host/framework/flowsheet.h"
#include "host/framework/model.h"
#include "host/framework/parameter.h"
#include "host/framework/procedure.h"
#include "host/framework/variable.h"
#include "library/frame/allocation.h"
#include "tests/procedures/probe.h"

namespace zq::test {

struct Shape {
  std::vector<int> sizes;          // the dimension sizes in table order; missing ones are 3
  std::vector<int> constants;      // scalar real inputs passed by value, as 0.0
  std::vector<int> fixed;          // input arguments whose elements are fixed variables
  std::vector<std::string> texts;  // the text elements in order; where none is given, a scalar text names
                                   // the valid phases ("Vapor-Liquid") and a text array a class per
                                   // component ("SOLVENT")
  bool solverTexts = false;        // the texts are solver variables, as the routine may hand them back
};

// Its level, from the template the class stands on.
template <class T, int NIn, int NOut, int NDimSizes, class Base, int Level>
constexpr int LevelOf(const ZQ_ProcedureTemplate<T, NIn, NOut, NDimSizes, Base, Level>*) {
  return Level;
}

template <class P>
class Bench {
 public:
  explicit Bench(Shape shape = {}) : m_shape(std::move(shape)) {
    std::size_t size = 0, text = 0;
    int value = 0;
    m_args.resize(static_cast<std::size_t>(P::TotalArgs()));
    for (int i = 0; i < P::TotalArgs(); ++i) {
      auto& arg = m_args[static_cast<std::size_t>(i)];
      for (int d = 0; d < P::Dimensions(i); ++d, ++size)
        arg.sizes.push_back(size < m_shape.sizes.size() ? m_shape.sizes[size] : 3);
      if (Has(m_shape.constants, i)) continue;
      int count = 1;
      for (int s : arg.sizes) count *= s;
      for (int k = 0; k < count; ++k) {
        const std::string name =
            "a" + std::to_string(i) + (P::Dimensions(i) == 0 ? "" : "_" + std::to_string(k + 1));
        ZQ_VarParam* element;
        if (P::Type(i) == ArgString) {
          const std::string t = text < m_shape.texts.size() ? m_shape.texts[text]
                                : P::Dimensions(i) == 0     ? "Vapor-Liquid"
                                                            : "SOLVENT";
          ++text;
          if (m_shape.solverTexts) {
            element = &m_solverTexts.emplace_back();
          } else {
            element = &m_texts.emplace_back();
          }
          element->SetCurrentValue(t.c_str());
        } else {
          auto& v = m_reals.emplace_back();
          SetVariable(v, 0.3 + 0.1 * (value++ % 5), -1e37, 1e37, i < P::InputArgs() && Has(m_shape.fixed, i));
          element = &v;
        }
        element->AddProperty(&m_model, name.c_str(), "", ZQ_DirectionNone, false);
        arg.elements.push_back(element);
      }
    }
  }
  ~Bench() {
    if (m_procedure != nullptr) m_procedure->Release();
  }
  Bench(const Bench&) = delete;
  Bench& operator=(const Bench&) = delete;

  // Counts the call (SetUpEquations), then builds its equation object and equations (JacPattern).
  void Build() {
    {
      P counting(true, 0, &m_list);
      Describe(counting);
      int count = 0;
      m_nonZeros = counting.NZAndEqnContribution(&m_model, kGroup, count);
      m_equations = count;
    }
    m_procedure = zq::New<P>(false, 0, &m_list);
    ASSERT_NE(m_procedure, nullptr);
    m_procedure->AddRef();
    Fill(*m_procedure, [&] { Describe(*m_procedure); });
    zq::host::PatternBuffer buffer;
    int* rows = buffer.Rows();
    int* cols = buffer.Cols();
    int count = 0;
    m_model.ResetExpressions();
    m_procedure->CreateEquationsAndSetGroup(kGroup, 7, rows, cols, count, &m_model, "Call", 0);
  }

  P& Procedure() { return *m_procedure; }
  ZQ_COMPONENTLISTNAME& List() { return m_list; }
  ZQ_VarParam& Element(int arg, int k = 0) {
    return *m_args[static_cast<std::size_t>(arg)].elements[static_cast<std::size_t>(k)];
  }
  ZQ_Variable& Real(int arg, int k = 0) { return dynamic_cast<ZQ_Variable&>(Element(arg, k)); }
  int Size(int arg, int d = 0) const {
    return m_args[static_cast<std::size_t>(arg)].sizes[static_cast<std::size_t>(d)];
  }

  // Whether the host holds the call with its object (a call without output elements registers null).
  bool Registered() const {
    return !m_model.ProcedureCalls().empty() && m_model.ProcedureCalls().front().procedure != nullptr;
  }

  // What SetUpEquations was told.
  int CountedEquations() const { return m_equations; }
  int CountedNonZeros() const { return m_nonZeros; }

  // The equations the host holds: labels, and term paths (the output first).
  std::vector<std::string> Labels() const {
    std::vector<std::string> labels;
    for (const auto& e : m_model.Emissions())
      if (auto* p = dynamic_cast<const ZQ_ProcedureEquationType*>(e.procedure)) labels.push_back(p->Label());
    return labels;
  }
  std::vector<std::string> Terms(int equation) const {
    std::vector<std::string> terms;
    for (const auto& t : m_model.Emissions()[static_cast<std::size_t>(equation)].tokens)
      if (t.kind == zq::host::Token::Variable) terms.push_back(t.text);
    return terms;
  }

  // The input elements that are solver variables, in term order, and the output elements.
  std::vector<ZQ_VarParam*> SolverInputs() const {
    std::vector<ZQ_VarParam*> inputs;
    for (int i = 0; i < P::InputArgs(); ++i)
      for (ZQ_VarParam* e : m_args[static_cast<std::size_t>(i)].elements)
        if (e->IsSolverVariable()) inputs.push_back(e);
    return inputs;
  }
  std::vector<ZQ_Variable*> Outputs() const {
    std::vector<ZQ_Variable*> outputs;
    for (int i = P::InputArgs(); i < P::TotalArgs(); ++i)
      for (ZQ_VarParam* e : m_args[static_cast<std::size_t>(i)].elements)
        outputs.push_back(dynamic_cast<ZQ_Variable*>(e));
    return outputs;
  }

  // The host's requests; `advanced` is how far the count moved.
  int Residuals(std::vector<double>* values, int* advanced = nullptr) {
    values->assign(Outputs().size(), 0.0);
    int count = 0;
    const int r = m_procedure->Residuals(values->data(), count);
    if (advanced != nullptr) *advanced = count;
    return r;
  }
  int Jacobian(std::vector<double>* values, int* advanced = nullptr) {
    values->assign(Outputs().size() * (SolverInputs().size() + 1), 0.0);
    int count = 0;
    const int r = m_procedure->Jacobian(values->data(), count);
    if (advanced != nullptr) *advanced = count;
    return r;
  }
  // Routine calls the host judged so far.
  long Calls() const { return m_procedure->JudgedCalls(); }

 private:
  static constexpr int kGroup = 5;
  struct Argument {
    std::vector<int> sizes;
    std::vector<ZQ_VarParam*> elements;
  };
  static bool Has(const std::vector<int>& list, int i) {
    for (int v : list)
      if (v == i) return true;
    return false;
  }

  void Describe(P& p) {
    for (int i = 0; i < P::TotalArgs(); ++i) {
      const Argument& arg = m_args[static_cast<std::size_t>(i)];
      if (Has(m_shape.constants, i)) {
        p.Argument(0.0);
      } else if (P::Dimensions(i) == 0) {
        p.Argument(*arg.elements.front());
      } else {
        p.Argument();
        for (int s : arg.sizes) p.SetDimensionSize(s);
        for (ZQ_VarParam* e : arg.elements) p.Element(*e);
      }
    }
  }

  Shape m_shape;
  ZQ_COMPONENTLISTNAME m_list;
  ZQ_ModelTypeEx m_model;
  std::deque<ZQ_REALVARIABLE> m_reals;
  std::deque<ZQ_STRINGPARAMETER> m_texts;
  std::deque<SolverText> m_solverTexts;
  std::vector<Argument> m_args;
  P* m_procedure = nullptr;
  int m_equations = 0, m_nonZeros = 0;
};

}  // namespace zq::test

// One call of a procedure class at a call site, made the way a model makes it, and the host's requests on it.
//
// A call site lists the arguments in argument order, each one of
//   r  a real solver variable     f  a fixed real variable      o  a real output variable
//   s  a text parameter           x  a text solver variable (a routine may hand texts back)
//   n  an integer parameter       v  a real by value    i  an integer by value    t  a text by value
// where the capital letter of a by-reference kind is an array of such elements. A site is written either as
// text, one token per argument: "r:60", "R3:0.2,0.3,0.5" (values cycle over the elements), "O2x3:0" (two
// dimensions), "S0" (no element), "t:Auto", "r*11:1" (eleven such arguments), "$D" for a value the test
// supplies; or drawn from the class's own tables (Shape). Every element is a property of the bench's model,
// named a<argument> or a<argument>_<element> (arguments from 0, elements from 1).
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <concepts>
#include <deque>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "host/framework/model.h"
#include "host/framework/parameter.h"
#include "host/framework/procedure.h"
#include "host/framework/variable.h"
#include "host/routines/routine_table.h"
#include "library/frame/allocation.h"
#include "library/model/procedure_call.h"
#include "library/procedures/frame/procedure_frame.h"
#include "tests/procedures/probe.h"
#include "tests/support/case_name.h"

namespace zq::test {

struct SiteArgument {
  char kind = 'r';
  std::vector<int> extents;            // arrays only, one per dimension
  std::vector<double> reals;           // the real elements' values, cycled; or the real passed by value
  std::vector<std::string> texts;      // the text elements' values, cycled; or the text passed by value
  int integer = 0;                     // passed by value
  std::vector<ZQ_VarParam*> elements;  // by reference, filled by the site
  bool Array() const { return kind >= 'A' && kind <= 'Z'; }
  bool Output() const { return kind == 'o' || kind == 'O'; }
};

// A site written as text.
std::vector<SiteArgument> ParseSite(const std::string& text, double supplied = 0.0);

// A site drawn from a class's tables: real arrays of 3 (every dimension), inputs solver variables, text
// scalars naming the valid phases and text arrays a class per component, unless the shape says otherwise.
struct Shape {
  std::vector<int> sizes;          // the dimension sizes in table order; missing ones are 3
  std::vector<int> constants;      // scalar real inputs passed by value, as 0.0
  std::vector<int> fixed;          // input arguments whose elements are fixed variables
  std::vector<std::string> texts;  // the text elements in order; where none is given, a scalar text is
                                   // "Vapor-Liquid" and an array element "SOLVENT"
  bool solverTexts = false;        // the texts are solver variables
  // Element k of real argument i; where not given, the real elements take 0.3 to 0.7 in turn.
  std::function<double(int i, int k)> value;
};

template <class P>
std::vector<SiteArgument> TableSite(const Shape& shape) {
  auto has = [](const std::vector<int>& list, int i) {
    return std::find(list.begin(), list.end(), i) != list.end();
  };
  std::vector<SiteArgument> site;
  std::size_t size = 0, text = 0;
  int turn = 0;
  for (int i = 0; i < P::TotalArgs(); ++i) {
    const bool input = i < P::InputArgs();
    SiteArgument a;
    int count = 1;
    for (int d = 0; d < P::Dimensions(i); ++d, ++size) {
      a.extents.push_back(size < shape.sizes.size() ? shape.sizes[size] : 3);
      count *= a.extents.back();
    }
    if (input && has(shape.constants, i)) {
      a.kind = 'v';
      a.reals = {0.0};
    } else if (P::Type(i) == ArgString) {
      a.kind = shape.solverTexts ? 'x' : 's';
      for (int k = 0; k < count; ++k, ++text)
        a.texts.push_back(text < shape.texts.size() ? shape.texts[text]
                          : a.extents.empty()       ? "Vapor-Liquid"
                                                    : "SOLVENT");
    } else {
      a.kind = !input ? 'o' : (has(shape.fixed, i) ? 'f' : 'r');
      for (int k = 0; k < count; ++k)
        a.reals.push_back(shape.value ? shape.value(i, k) : 0.3 + 0.1 * (turn++ % 5));
    }
    if (!a.extents.empty()) a.kind = static_cast<char>(a.kind - 'a' + 'A');
    site.push_back(std::move(a));
  }
  return site;
}

// Owns the elements of a site and describes them to a procedure.
class CallSite {
 public:
  // The elements become properties of `holder` when one is given.
  CallSite(std::vector<SiteArgument> arguments, ZQ_Container* holder);
  CallSite(const CallSite&) = delete;
  CallSite& operator=(const CallSite&) = delete;

  // Describes the call once: Argument, SetDimensionSize and Element, argument by argument.
  template <class P>
  void Describe(P& p) const {
    for (const SiteArgument& a : m_args) {
      if (a.kind == 'v') {
        p.Argument(a.reals.front());
      } else if (a.kind == 'i') {
        p.Argument(a.integer);
      } else if (a.kind == 't') {
        p.Argument(a.texts.front().c_str());
      } else if (!a.Array()) {
        p.Argument(*a.elements.front());
      } else {
        p.Argument();
        for (int e : a.extents) p.SetDimensionSize(e);
        for (ZQ_VarParam* v : a.elements) p.Element(*v);
      }
    }
  }

  ZQ_VarParam& Element(int arg, int k = 0) const {
    return *m_args[static_cast<std::size_t>(arg)].elements[static_cast<std::size_t>(k)];
  }
  // The input elements that are solver variables, in element order, and the output elements.
  std::vector<ZQ_VarParam*> SolverInputs() const;
  std::vector<ZQ_Variable*> Outputs() const;

 private:
  std::vector<SiteArgument> m_args;
  std::deque<ZQ_REALVARIABLE> m_reals;
  std::deque<ZQ_STRINGPARAMETER> m_texts;
  std::deque<SolverText> m_solverTexts;
  std::deque<ZQ_INTEGERPARAMETER> m_integers;
};

// The results of one residual and one Jacobian request.
struct Evaluation {
  int residualsResult = 0, jacobianResult = 0;
  int residualCount = 0, jacobianCount = 0;  // how far each request moved the count
  std::vector<double> residuals, jacobian;   // the Jacobian row by row: the output, then the solver inputs
};

// What a bench holds whatever the class: the model with the site's elements, the procedure object once built,
// and the host's requests on it; Bench<P> builds it for a class.
class BenchBase {
 public:
  ~BenchBase() {
    if (m_procedure != nullptr) m_procedure->Release();
  }
  BenchBase(const BenchBase&) = delete;
  BenchBase& operator=(const BenchBase&) = delete;

  ZQ_ProcedureType& Object() { return *m_procedure; }
  // The list the site names; only a class that takes a list is given it.
  ZQ_COMPONENTLISTNAME& List() { return m_list; }
  ZQ_VarParam& Element(int arg, int k = 0) { return m_site.Element(arg, k); }
  ZQ_Variable& Real(int arg, int k = 0) { return dynamic_cast<ZQ_Variable&>(Element(arg, k)); }
  std::vector<ZQ_VarParam*> SolverInputs() const { return m_site.SolverInputs(); }
  std::vector<ZQ_Variable*> Outputs() const { return m_site.Outputs(); }

  // Whether the host holds the call with its object (a call without output elements registers null).
  bool Registered() const {
    return !m_model.ProcedureCalls().empty() && m_model.ProcedureCalls().front().procedure != nullptr;
  }

  // What SetUpEquations was told.
  int CountedEquations() const { return m_equations; }
  int CountedNonZeros() const { return m_nonZeros; }

  // The equations the host holds: labels, and term paths (the output first).
  std::vector<std::string> Labels() const;
  std::vector<std::string> Terms(int equation) const;

  // The host's requests, into buffers of the sizes the procedure declared; `advanced` is how far the count
  // moved.
  int Residuals(std::vector<double>* values, int* advanced = nullptr);
  int Jacobian(std::vector<double>* values, int* advanced = nullptr);
  Evaluation Evaluate() {
    Evaluation e;
    e.residualsResult = Residuals(&e.residuals, &e.residualCount);
    e.jacobianResult = Jacobian(&e.jacobian, &e.jacobianCount);
    return e;
  }
  // Routine calls the host judged so far.
  long Calls() const { return m_procedure->JudgedCalls(); }

 protected:
  static constexpr int kGroup = 5;

  explicit BenchBase(std::vector<SiteArgument> site) : m_site(std::move(site), &m_model) {}
  // The host's pattern request on the built object: its equation object and equations.
  void CreateEquations(ProcedureFrame& frame, int callSiteId);

  ZQ_COMPONENTLISTNAME m_list;
  ZQ_ModelTypeEx m_model;
  CallSite m_site;
  ZQ_ProcedureType* m_procedure = nullptr;
  int m_equations = 0, m_nonZeros = 0;
};

template <class P>
class Bench : public BenchBase {
 public:
  explicit Bench(const Shape& shape = {}) : BenchBase(TableSite<P>(shape)) {}
  // A template, so that a braced shape never reads as a text.
  template <std::convertible_to<std::string> Text>
  explicit Bench(const Text& site, double supplied = 0.0) : BenchBase(ParseSite(site, supplied)) {}

  // Counts the call (SetUpEquations), then builds its equation object and equations (JacPattern).
  void Build() {
    const zq::ProcedureSite site{.callSiteId = 7, .mode = 0, .list = &m_list};
    {
      P counting = procedure_args::Construct<P>([](auto... a) { return P(a...); }, true, site);
      m_site.Describe(counting);
      int count = 0;
      m_nonZeros = counting.NZAndEqnContribution(&m_model, kGroup, count);
      m_equations = count;
    }
    P* procedure = procedure_args::Construct<P>([](auto... a) { return zq::New<P>(a...); }, false, site);
    m_procedure = procedure;
    ASSERT_NE(procedure, nullptr);
    Fill(*procedure, [&] { m_site.Describe(*procedure); });
    CreateEquations(*procedure, site.callSiteId);
  }

  P& Procedure() { return static_cast<P&>(*m_procedure); }
};

// What holds for every class at a built bench, whose routine accepts the site, as its kept row (class_row.h)
// says: the routine resolves at the row's level; one equation per output element, its output first and
// then every solver input; the requests move the count past their equations and call the routine in the
// kind and as often as the row's hooks say; the residuals vanish once the outputs take the routine's values;
// every Jacobian entry is the residual's derivative by its input; every property call is closed.
void ExpectRoundTrip(BenchBase& bench);

// A row of a table of classes or cases: its name and what to run for it.
struct ClassCase {
  const char* name;
  void (*run)(const char* name);
};
void PrintTo(const ClassCase& c, std::ostream* os);

}  // namespace zq::test

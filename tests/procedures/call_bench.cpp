/*
 * Builds the call sites a procedure bench uses and checks one procedure class end to end against
 * its kept row. ParseSite turns a written site into SiteArgument values. CallSite then creates one
 * variable or parameter per element, makes each a property of the holder, and picks out solver
 * inputs and outputs. BenchBase forwards the host's residual, Jacobian and pattern requests to the
 * built procedure. ExpectRoundTrip drives these requests in order: it checks the registration
 * facts, then the equation counts and terms, then one residual and Jacobian pass with its routine
 * call counts. It then moves the outputs onto the routine's values, compares every Jacobian entry
 * with a central difference, and runs the pre-call and post-call hooks.
 */
#include "tests/procedures/call_bench.h"

#include <sstream>
#include <typeinfo>

#include "host/framework/registration.h"
#include "tests/procedures/class_row.h"

namespace zq::test {

namespace {

// An empty string gives no parts, and a trailing delimiter adds no empty part, but "1,,2" gives an
// empty middle part.
std::vector<std::string> Split(const std::string& s, char by) {
  std::vector<std::string> parts;
  std::stringstream in(s);
  for (std::string part; std::getline(in, part, by);) parts.push_back(part);
  return parts;
}

}  // namespace

// A token is a head, then optionally a colon and values. The head is a kind letter, then optional
// extents joined by x, then an optional *repeat; for example "O2x3:0" gives kind O, extents {2,3}
// and reals {0}.
std::vector<SiteArgument> ParseSite(const std::string& text, double supplied) {
  std::vector<SiteArgument> site;
  std::stringstream in(text);
  for (std::string token; in >> token;) {
    const auto colon = token.find(':');
    const std::string rest = colon == std::string::npos ? "" : token.substr(colon + 1);
    std::string head = token.substr(0, colon);
    int repeat = 1;
    // The repeat is cut off before the extents are read, so "R3*2:1" gives two arguments, each
    // with extents {3}.
    if (auto star = head.find('*'); star != std::string::npos) {
      repeat = std::stoi(head.substr(star + 1));
      head = head.substr(0, star);
    }
    SiteArgument a;
    a.kind = head[0];
    if (head.size() > 1)
      for (const std::string& e : Split(head.substr(1), 'x')) a.extents.push_back(std::stoi(e));
    // A token without values reads as "0", so "r" alone is a real element of 0.0.
    const std::vector<std::string> values = Split(rest.empty() ? "0" : rest, ',');
    switch (a.kind) {
      case 'i':
        a.integer = std::stoi(values.front());
        break;
      case 't':
        // A by-value text takes everything after the colon uncut, so it may contain commas, which
        // the array kinds would split on.
        a.texts = {rest};
        break;
      case 's':
      case 'S':
      case 'x':
      case 'X':
        a.texts = values;
        break;
      default:
        // The real kinds r, f, o and v, and their capitals, land here; "$D" takes the value the
        // test supplies.
        for (const std::string& v : values) a.reals.push_back(v == "$D" ? supplied : std::stod(v));
        break;
    }
    // Each copy is its own SiteArgument, so "r*11:1" gives eleven separate arguments, each with
    // its own element.
    for (int r = 0; r < repeat; ++r) site.push_back(a);
  }
  return site;
}

// By-value kinds get no elements. Any other argument gets one element per entry of the product of
// its extents: 1 for a scalar, 0 when an extent is 0. Elements live in deques, whose emplace_back
// keeps earlier elements in place, so the pointers kept in elements stay valid as more are added.
CallSite::CallSite(std::vector<SiteArgument> arguments, ZQ_Container* holder) : m_args(std::move(arguments)) {
  for (std::size_t i = 0; i < m_args.size(); ++i) {
    SiteArgument& a = m_args[i];
    if (a.kind == 'v' || a.kind == 'i' || a.kind == 't') continue;
    int count = 1;
    for (int e : a.extents) count *= e;
    // Capital kinds are lowered so that one branch serves scalars and arrays alike.
    const char kind = a.Array() ? static_cast<char>(a.kind - 'A' + 'a') : a.kind;
    for (std::size_t k = 0; k < static_cast<std::size_t>(count); ++k) {
      ZQ_VarParam* element;
      if (kind == 's' || kind == 'x') {
        element =
            kind == 's' ? static_cast<ZQ_VarParam*>(&m_texts.emplace_back()) : &m_solverTexts.emplace_back();
        // Values cycle by k modulo their count; for example, values {0.2,0.3} over three elements
        // give 0.2, 0.3, 0.2.
        element->SetCurrentValue(a.texts[k % a.texts.size()].c_str());
      } else if (kind == 'n') {
        element = &m_integers.emplace_back();
        element->SetCurrentValue(a.reals[k % a.reals.size()]);
      } else {
        auto& v = m_reals.emplace_back();
        // Real solver, fixed and output elements are all made here, with bounds of plus and minus
        // 1e37; only the last flag, true for f, sets fixed elements apart.
        SetVariable(v, a.reals[k % a.reals.size()], -1e37, 1e37, kind == 'f');
        element = &v;
      }
      // Without a holder, the elements are made but are not registered anywhere.
      if (holder != nullptr) {
        const std::string name = "a" + std::to_string(i) + (a.Array() ? "_" + std::to_string(k + 1) : "");
        element->AddProperty(holder, name.c_str(), "", ZQ_DirectionNone, false);
      }
      // Elements are stored in argument and element order; Describe, SolverInputs and Outputs all
      // rely on this order.
      a.elements.push_back(element);
    }
  }
}

// Walks the input arguments and keeps only the elements that report themselves as solver
// variables.
std::vector<ZQ_VarParam*> CallSite::SolverInputs() const {
  std::vector<ZQ_VarParam*> inputs;
  for (const SiteArgument& a : m_args)
    if (!a.Output())
      for (ZQ_VarParam* e : a.elements)
        if (e->IsSolverVariable()) inputs.push_back(e);
  return inputs;
}

std::vector<ZQ_Variable*> CallSite::Outputs() const {
  std::vector<ZQ_Variable*> outputs;
  for (const SiteArgument& a : m_args)
    if (a.Output())
      for (ZQ_VarParam* e : a.elements) outputs.push_back(dynamic_cast<ZQ_Variable*>(e));
  return outputs;
}

// Only emissions whose procedure is a procedure equation contribute a label; all other emissions
// are skipped.
std::vector<std::string> BenchBase::Labels() const {
  std::vector<std::string> labels;
  for (const auto& e : m_model.Emissions())
    if (auto* p = dynamic_cast<const ZQ_ProcedureEquationType*>(e.procedure)) labels.push_back(p->Label());
  return labels;
}

std::vector<std::string> BenchBase::Terms(int equation) const {
  std::vector<std::string> terms;
  // Indexes the emissions directly and keeps only variable tokens, so operators and numbers are
  // dropped.
  for (const auto& t : m_model.Emissions()[static_cast<std::size_t>(equation)].tokens)
    if (t.kind == zq::host::Token::Variable) terms.push_back(t.text);
  return terms;
}

int BenchBase::Residuals(std::vector<double>* values, int* advanced) {
  // The buffer is zeroed first, so any entry the procedure leaves untouched reads 0.
  values->assign(static_cast<std::size_t>(m_procedure->m_outputValueCount), 0.0);
  int count = 0;
  // The count starts at 0, so what the procedure adds to it is exactly how far the request moved
  // it.
  const int r = m_procedure->Residuals(values->data(), count);
  if (advanced != nullptr) *advanced = count;
  return r;
}

int BenchBase::Jacobian(std::vector<double>* values, int* advanced) {
  // Each output gets one row: the output column, then one column per solver input; for example, 2
  // outputs and 3 solver inputs give 8 entries.
  values->assign(
      static_cast<std::size_t>(m_procedure->m_outputValueCount * (m_procedure->m_solverInputCount + 1)), 0.0);
  int count = 0;
  const int r = m_procedure->Jacobian(values->data(), count);
  if (advanced != nullptr) *advanced = count;
  return r;
}

void BenchBase::CreateEquations(ProcedureFrame& frame, int callSiteId) {
  zq::host::PatternBuffer buffer;
  int* rows = buffer.Rows();
  int* cols = buffer.Cols();
  int count = 0;
  // The model's expressions are reset before the frame creates its equations in kGroup for this
  // call site.
  m_model.ResetExpressions();
  frame.CreateEquationsAndSetGroup(kGroup, callSiteId, rows, cols, count, &m_model, "Call", 0);
}

void ExpectRoundTrip(BenchBase& bench) {
  ZQ_ProcedureType& p = bench.Object();
  // The kept row is found by the class name of the object's dynamic type, and a class without a
  // row stops the test here.
  const ClassRow* kept = KeptRow(zq::host::ClassName(typeid(p)));
  ASSERT_NE(kept, nullptr);
  const ClassRow& facts = *kept;
  const std::vector<ZQ_VarParam*> inputs = bench.SolverInputs();
  const std::vector<ZQ_Variable*> outputs = bench.Outputs();
  const std::size_t m = inputs.size(), n = outputs.size();
  const int mi = static_cast<int>(m), ni = static_cast<int>(n);

  EXPECT_EQ(p.ProcedureName(), facts.routine);
  EXPECT_EQ(p.DLLName(), facts.library);
  // Only a class whose row says it takes a list must return the bench's list.
  EXPECT_EQ(p.ComponentListName(), facts.list ? &bench.List() : nullptr);
  DLLFunction routine;
  EXPECT_TRUE(
      zq::host::routines::Resolve(facts.library.c_str(), facts.routine.c_str(), facts.level, &routine))
      << facts.library << " has no " << facts.routine << " in the form of level " << facts.level;

  // Each output gets one equation, and each equation has nonzeros for its output and every solver
  // input; for example, 2 outputs and 3 inputs give 2 equations and 8 nonzeros.
  EXPECT_EQ(bench.CountedEquations(), ni);
  EXPECT_EQ(bench.CountedNonZeros(), ni * (mi + 1));
  const std::vector<std::string> labels = bench.Labels();
  ASSERT_EQ(labels.size(), n);
  for (std::size_t k = 0; k < n; ++k) {
    std::vector<std::string> terms{outputs[k]->Name()};
    for (ZQ_VarParam* e : inputs) terms.push_back(e->Name());
    EXPECT_EQ(bench.Terms(static_cast<int>(k)), terms) << labels[k];
  }

  // A residual request calls the routine in the kind the derivative hook asks for. A Jacobian at the same
  // inputs then calls it again only where the class calls on every request (AlwaysCall, or no inputs that
  // could stay unchanged), and once per solver input for differences unless the routine gives derivatives.
  std::vector<double> residuals, jacobian;
  int advanced = 0;
  ASSERT_GE(bench.Residuals(&residuals, &advanced), 0)
      << "the routine resolves at its level and accepts the call";
  EXPECT_GT(advanced, 0);
  EXPECT_EQ(advanced, ni);
  EXPECT_EQ(p.LastCall(CallDerivatives), facts.routineDerivatives);
  const long before = bench.Calls();
  ASSERT_GE(bench.Jacobian(&jacobian, &advanced), 0);
  EXPECT_EQ(advanced, ni * (mi + 1));
  // For example, a row without routine derivatives and without alwaysCall, with 3 solver inputs,
  // expects 0 plus 3 calls.
  const long again = facts.alwaysCall || facts.inputs == 0 ? 1 : 0;
  EXPECT_EQ(bench.Calls() - before, again + (facts.routineDerivatives ? 0 : mi));
  for (double v : residuals) EXPECT_TRUE(std::isfinite(v));
  for (double v : jacobian) EXPECT_TRUE(std::isfinite(v));

  // The output column of the Jacobian is 1.0, checked below, so subtracting each residual from its
  // output brings that residual to zero within 1e-12 of scale.
  for (std::size_t k = 0; k < n; ++k) outputs[k]->SetCurrentValue(outputs[k]->Real() - residuals[k]);
  ASSERT_GE(bench.Residuals(&residuals), 0);
  for (std::size_t k = 0; k < n; ++k) {
    const double value = outputs[k]->Real();
    EXPECT_TRUE(std::isfinite(value));
    EXPECT_LE(std::fabs(residuals[k]), 1e-12 * std::max(1.0, std::fabs(value))) << labels[k];
  }
  ASSERT_GE(bench.Jacobian(&jacobian), 0);

  for (std::size_t c = 0; c < m; ++c) {
    ZQ_VarParam& x = *inputs[c];
    // The step scales with the input: x0 = 60 gives h = 6e-4, and x0 = 0.2 gives h = 1e-5.
    const double x0 = x.Real(), h = 1e-5 * std::max(1.0, std::fabs(x0));
    std::vector<double> up, down;
    x.SetCurrentValue(x0 + h);
    ASSERT_GE(bench.Residuals(&up), 0);
    x.SetCurrentValue(x0 - h);
    ASSERT_GE(bench.Residuals(&down), 0);
    x.SetCurrentValue(x0);
    for (std::size_t k = 0; k < n; ++k) {
      // Row k starts at k*(m+1); column 0 is the output, so solver input c sits at column 1 + c.
      const double entry = jacobian[k * (m + 1) + 1 + c];
      const double difference = (up[k] - down[k]) / (2 * h);
      const double scale = std::fabs(outputs[k]->Real()) / std::max(1.0, std::fabs(x0));
      // The tolerance is 1e-4 relative, plus an absolute part set by the output's size over the
      // input's size.
      EXPECT_NEAR(entry, difference, 1e-4 * std::max(std::fabs(entry), std::fabs(difference)) + 1e-6 * scale)
          << "d " << labels[k] << " / d " << x.Name();
    }
  }
  for (std::size_t k = 0; k < n; ++k) EXPECT_EQ(jacobian[k * (m + 1)], 1.0);
  EXPECT_EQ(bench.List().OpenPropertiesCalls(), 0);

  // The host's pre-call, then its post-call, reach the routine only where the class has them.
  const bool precall = facts.precall, postcall = facts.postcall;
  // Calls are counted from this point, so the pre-call adds one only where precall is set, and the
  // post-call adds one more only where postcall is set.
  const long judged = bench.Calls();
  EXPECT_GE(p.Precall(true), 0);
  EXPECT_EQ(bench.Calls() - judged, precall ? 1 : 0);
  EXPECT_GE(p.Postcall(true), 0);
  EXPECT_EQ(bench.Calls() - judged, (precall ? 1 : 0) + (postcall ? 1 : 0));
}

// Only the name is printed, so each parameterised case shows up under its class name.
void PrintTo(const ClassCase& c, std::ostream* os) { *os << c.name; }

}  // namespace zq::test

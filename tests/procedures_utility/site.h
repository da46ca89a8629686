// A procedure call site written as text, one token per argument in argument order:
//   r:60  a real solver variable by reference      f:7   a fixed real variable by reference
//   v:1.5 a real by value    i:2 an integer by value    t:Auto a text by value    s:Density a text parameter
//   R3:0.2,0.3,0.5  a real solver-variable array of extent 3 (R2x3 for two dimensions; values cycle)
//   S2:0,A  a text-parameter array      o:1  a real output variable      O3:0  a real output array
//   r*11:1  eleven such arguments       $D as a value: the coefficient set the test fitted
// A Site owns the elements and describes them to a procedure.
#pragma once
#include <deque>
#include <string>
#include <vector>

#include "host/framework/parameter.h"
#include "host/framework/variable.h"

namespace zq::test {

struct SiteArgument {
  char kind = 'r';
  std::vector<int> extents;            // arrays only
  std::vector<ZQ_VarParam*> elements;  // by-reference arguments
  std::string text;                    // t
  double real = 0.0;                   // v
  int integer = 0;                     // i
  bool Output() const { return kind == 'o' || kind == 'O'; }
};

class Site {
 public:
  Site(const std::string& spec, double dsid);

  // Describes the call once (Argument, SetDimensionSize, Element).
  template <class P>
  void Describe(P& p) const {
    for (const SiteArgument& a : m_args) {
      switch (a.kind) {
        case 'v':
          p.Argument(a.real);
          break;
        case 'i':
          p.Argument(a.integer);
          break;
        case 't':
          p.Argument(a.text.c_str());
          break;
        case 'R':
        case 'S':
        case 'O':
          p.Argument();
          for (int e : a.extents) p.SetDimensionSize(e);
          for (ZQ_VarParam* v : a.elements) p.Element(*v);
          break;
        default:
          p.Argument(*a.elements.front());
          break;
      }
    }
  }

  const std::vector<SiteArgument>& Arguments() const { return m_args; }
  // The real variables of the inputs that are solver variables, in element order, and the outputs.
  std::vector<ZQ_REALVARIABLE*> SolverInputs() const;
  std::vector<ZQ_REALVARIABLE*> Outputs() const;

 private:
  std::vector<SiteArgument> m_args;
  std::deque<ZQ_REALVARIABLE> m_reals;
  std::deque<ZQ_STRINGPARAMETER> m_texts;
};

}  // namespace zq::test

// What the tests of the flash, bubble-point and dew-point submodels share: driving an instance with a few
// options given by the user, and reading back what it declared.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "host/framework/flowsheet.h"
#include "host/framework/journal.h"
#include "host/host.h"
#include "library/model/generated.h"
#include "library/properties/flash2.h"
#include "tests/properties/property_fixture.h"
#include "tests/support/case_name.h"
#include "tests/support/harness.h"

namespace zq::test::flash {

// The names every flash test uses besides these.
using zq::host::Call;
using zq::test::Instance;

// Option values a user gives before the host drives the instance ("" leaves the default).
using Options = std::vector<std::pair<std::string, std::string>>;

// Gives each named text option of `model` its user value; an option `model` links to its holder is set
// there.
void SetOptions(ZQ_ModelType& model, const Options& options, ZQ_ModelType* holder = nullptr);

// "Name*3" stands for three equations of that name.
std::vector<std::string> Expand(const std::vector<std::string>& names);

// The names of the equations `model` handed over in its last JacPattern, in order.
std::vector<std::string> EmittedNames(ZQ_ModelType& model);

// The group of each handed-over equation, relative to the group base.
std::vector<int> EmittedGroups(ZQ_ModelType& model, int groupBase);

// The call-site key of each handed-over procedure equation named `name`.
std::vector<int> Keys(const ZQ_ModelType& model, const std::string& name);

// Each procedure site `model` handed over, once per procedure object, in order: its name and its site as a
// listing shows it without its key (zq::test::SiteText), e.g.
// "Loc_flash2_par: ZQProc_PFLASH2_PAR mode 10 list flag 1 (& & & & & & & & & & & & 0)".
std::vector<std::string> Sites(const ZQ_ModelType& model);
// The procedure sites of `flash` once the host has driven `holder` with `options` given to the flash (an
// option it lacks to the holder).
std::vector<std::string> SitesUnder(ZQ_ModelType& holder, ZQ_ModelType& flash, const Options& options);

// The tree of the first handed-over equation named `name`, in infix with operator names and term paths
// ("1.0 - (VF + LF)"); "(none)" when there is none.
std::string Tree(const ZQ_ModelType& model, const std::string& name);
// The trees of every handed-over equation named `name`, in order.
std::vector<std::string> Trees(const ZQ_ModelType& model, const std::string& name);

// The statement numbers and targets of the assignments recorded from `mark` on, one "n target" each.
std::vector<std::string> Statements(std::size_t mark);

// Every procedure equation of `model` gives a finite residual, and its Jacobian row matches central
// differences of the residual in each solver input; an input outside the model is found below `root`,
// the model that holds it.
void ExpectProcedureRowsMatchDifferences(ZQ_ModelType& model, ZQ_ModelType* root = nullptr);

// The equations of a flash for one set of options: the flash block's names (in Expand's form) after the
// blocks ahead of it.
struct BlockCase {
  const char* what;
  Options options;
  std::vector<std::string> flashBlock;
};
inline void PrintTo(const BlockCase& c, std::ostream* os) {
  PrintFields(os, "what", c.what, "options", c.options, "flashBlock", c.flashBlock);
}
// The blocks ahead of the flash block: the phase fractions and the required vapour fraction, and an
// entropy variant's entropy balance.
inline const std::vector<std::string> kPlainHead{"Phase_fractions", "Required_VF"};
inline const std::vector<std::string> kEntropyHead{"Phase_fractions", "Required_VF", "Entr_constraint"};
// A flash driven with the case's options declares each block of `head` in a group of its own from group
// base + 1 and the flash block in the group after them, SetUpEquations counting them all; both walks agree.
void ExpectTheBlocksDeclared(ZQ_ModelType& flash, const std::vector<std::string>& head, const BlockCase& c);

// A negative result of the generic base, once from SetUpEquations and once from JacPattern, is returned
// unchanged with nothing declared; `model` has been dimensioned and assigned.
void ExpectANegativeBaseResultDeclaresNothing(ZQ_ModelType& model);

// What the holder offers: everything, no X at all, or X over the first two components only.
enum class Offer { All, NoX, ShortX };

// A model that holds the flash on its own state, as an enclosing model holds it.
class Flash2Holder : public zq::Generated<Flash2Holder, ZQ_GENERICMODEL> {
 public:
  explicit Flash2Holder(Offer offer) : m_offer(offer) { Construct(); }
  static const char* ZQ_ContainerId() { return "Model FLASH2_HOLDER\tV8.8"; }

  void Members(zq::Registrar& r) {
    r.add(EFFTYPE, "EFFTYPE");
    r.add(HL, "HL");
    r.add(HV, "HV");
    r.add(LF, "LF");
    r.add(MWV, "MWV");
    r.add(P, "P");
    r.add(RHOV, "RHOV");
    r.add(T, "T");
    r.add(VF, "VF");
    if (m_offer != Offer::NoX) r.add(X, "X");
    r.add(Y, "Y");
    r.add(FIRST_TWO, "FIRST_TWO");
    r.add(FLASH, "FLASH");
  }
  void Dims(zq::Dimensions& d) {
    FIRST_TWO.SetUserValue(ZQ_StrSetValue("A\"B\""));
    if (m_offer == Offer::ShortX)
      d.over(X, FIRST_TWO);
    else
      d.over(X, *ComponentList());
    d.over(Y, *ComponentList());
  }

  ZQ_EFFICTYPE EFFTYPE{true};
  ZQ_ENTH_MOL_LIQ HL{true};
  ZQ_ENTH_MOL_VAP HV{true};
  ZQ_LIQFRACTION LF{true};
  ZQ_MOLWEIGHT MWV{true};
  ZQ_PRESSURE P{true};
  ZQ_DENS_MOL_VAP RHOV{true};
  ZQ_TEMPERATURE T{true};
  ZQ_VAPFRACTION VF{true};
  ZQ_ARRAY_S<ZQ_MOLEFRACTION, ZQ_MOLEFRACTION> X;
  ZQ_ARRAY_S<ZQ_MOLEFRACTION, ZQ_MOLEFRACTION> Y;
  ZQ_STRINGSET FIRST_TWO{true};
  ZQ_PROPS_FLASH2_EXT FLASH{true};

 private:
  Offer m_offer;
};

}  // namespace zq::test::flash

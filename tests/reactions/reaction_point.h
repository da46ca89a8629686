// Support for the tests of the reaction models: a configuration filled with a host's user values and named
// "KVX", and a stand-in for the per-point model that holds the submodel under test together with what its
// links reach by name (the point's state, the converters, the class models, the per-reaction constants and
// the configuration-level model), handing the configuration down as a holder does.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "host/framework/expression.h"
#include "host/framework/flowsheet.h"
#include "library/reactions/class_distribution.h"
#include "library/reactions/concentration.h"
#include "library/reactions/configuration_model.h"
#include "library/reactions/reaction_configuration.h"
#include "tests/support/harness.h"

namespace zq::test {

template <class Sub>
struct ReactionPoint : zq::Generated<ReactionPoint<Sub>, ZQ_GENERICMODEL> {
  explicit ReactionPoint(bool complete = true) {
    if (complete) this->Construct();
  }
  static const char* ZQ_ContainerId() { return "Model REACTIONPOINT\tV8.8"; }

  void Members(zq::Registrar& r) {
    r.add(IRXNCFG, "IRXNCFG");
    r.add(ICFG, "ICFG");
    r.add(ICLS, "ICLS");
    r.add(ISUBCLS, "ISUBCLS");
    r.add(IRXN, "IRXN");
    r.add(IRXNCONCTYPE, "IRXNCONCTYPE");
    r.add(P, "P");
    r.add(T, "T");
    r.add(Z, "Z");
    r.add(RHO, "RHO");
    r.add(MW, "MW");
    r.add(CATEFF, "CATEFF");
    r.add(HOLDUP, "HOLDUP");
    r.add(KEQ, "KEQ");
    r.add(LNKEQ, "LNKEQ");
    r.internalSet(ZQ_IRXNCFGMODEL_SET1, "ZQ_IRXNCFGMODEL_SET1");
    r.add(IRXNCFGMODEL, "IRXNCFGMODEL");
    r.add(DRVFORCE, "DRVFORCE");
    r.add(CLSDIST, "CLSDIST");
    r.add(SUB, "SUB");
  }
  void Dims(zq::Dimensions& d) {
    ZQ_KVXRXNCFG* cfg = IRXNCFG.get();
    if (cfg == nullptr) return;
    d.over(Z, cfg->ACTIVEPHASE, *this->ComponentList());
    d.over(RHO, cfg->ACTIVEPHASE);
    d.over(MW, cfg->ACTIVEPHASE);
    d.over(CATEFF, cfg->ACTIVEPHASE);
    d.over(HOLDUP, cfg->ACTIVEPHASE);
    d.over(KEQ, cfg->RXNSET);
    d.over(LNKEQ, cfg->RXNSET);
    d.over(IRXNCFGMODEL, ZQ_IRXNCFGMODEL_SET1);
    d.over(DRVFORCE, cfg->CONCTYPESET);
    d.over(CLSDIST, cfg->CLSSET);
  }
  void InternalSets(zq::InternalSets& s) { s.range(1, ZQ_IRXNCFGMODEL_SET1, 1); }
  void Statements(zq::Statements& s) {
    ZQ_KVXRXNCFG* cfg = IRXNCFG.get();
    if (cfg == nullptr) return;
    s.value(2, ICFG, 1);
    if (auto* model = IRXNCFGMODEL.find(1)) s.structureName(3, model->IRXNCFG, cfg);
    for (ZQ_IntegerSetIter i(cfg->CONCTYPESET.v()); i.Next();) {
      ZQ_MF2CONC* converter = DRVFORCE.find(i.v());
      if (converter == nullptr) continue;
      s.value(4, converter->PHASE, cfg->ACTIVECONCTYPE.find(i.v(), 1));
      s.value(5, converter->CBASIS, cfg->ACTIVECONCTYPE.find(i.v(), 2));
    }
    for (ZQ_IntegerSetIter j(cfg->CLSSET.v()); j.Next();) {
      ZQ_KVXCLSDISTUNION* cls = CLSDIST.find(j.v());
      if (cls == nullptr) continue;
      s.structureName(6, cls->IRXNCFG, cfg);
      s.value(7, cls->ICLS, j.v());
      s.value(8, cls->ICLSCONCTYPE, cfg->CLSCONCTYPE.find(j.v()));
    }
    if constexpr (requires { SUB.IRXNCFG; }) s.structureName(9, SUB.IRXNCFG, cfg);
  }

  ZQ_GLOBALSTRUCTUREREFNAME<ZQ_KVXRXNCFG> IRXNCFG;
  ZQ_INTEGERPARAMETER ICFG{true};
  ZQ_INTEGERPARAMETER ICLS{true};
  ZQ_INTEGERPARAMETER ISUBCLS{true};
  ZQ_STRINGPARAMETER IRXN{true};
  ZQ_INTEGERPARAMETER IRXNCONCTYPE{true};
  ZQ_PRESSURE P{true};
  ZQ_TEMPERATURE T{true};
  ZQ_ARRAY_SS<ZQ_MOLEFRACTION, ZQ_MOLEFRACTION> Z;
  ZQ_ARRAY_S<ZQ_DENS_MOL, ZQ_DENS_MOL> RHO;
  ZQ_ARRAY_S<ZQ_MOLWEIGHT, ZQ_MOLWEIGHT> MW;
  ZQ_ARRAY_S<ZQ_FRACTION, ZQ_FRACTION> CATEFF;
  ZQ_ARRAY_S<ZQ_FRACTION, ZQ_FRACTION> HOLDUP;
  ZQ_ARRAY_S<ZQ_NOTYPE, ZQ_NOTYPE> KEQ;
  ZQ_ARRAY_S<ZQ_NOTYPE, ZQ_NOTYPE> LNKEQ;
  ZQ_INTEGERSET ZQ_IRXNCFGMODEL_SET1;
  ZQ_ARRAY_I<ZQ_KVXRXNCFGMODEL, ZQ_KVXRXNCFGMODEL> IRXNCFGMODEL;
  ZQ_ARRAY_I<ZQ_MF2CONC, ZQ_MF2CONC> DRVFORCE;
  ZQ_ARRAY_I<ZQ_KVXCLSDISTUNION, ZQ_KVXCLSDISTUNION> CLSDIST;
  Sub SUB{true};
};

using Lines = std::vector<std::string>;

// One reaction of a configuration: its class, phase and stoichiometry (negative for reactants), and the
// exponents of its driving force.
struct ReactionSpec {
  std::string name;
  std::string rxnclass = "PowerLaw";
  std::string phase = "Vapor";
  std::vector<std::pair<std::string, double>> stoich;
  std::vector<std::pair<std::string, double>> exponents;
};

// A path below the configuration and the user value it is given.
struct Setting {
  std::string path;
  WJValue value;
};

class ReactionTest : public HostTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Components, reactions, the concentration types (phase, basis) and further settings, given the way a
  // host fills a configuration: each value once its property exists.
  void Configure(const std::vector<std::string>& components, const std::vector<ReactionSpec>& reactions,
                 const std::vector<std::pair<std::string, std::string>>& concentrationTypes,
                 std::vector<Setting> settings = {});

  // Drives `root` (and what it holds) as the host does; `mark` is where the root's own statements start.
  zq::host::DriveResult Drive(ZQ_ModelType& root, std::size_t* mark = nullptr);

  ZQ_KVXRXNCFG* cfg = nullptr;
};

// What a model handed JacPattern, one line per item: "<name> g+<k>: <infix>" ("procedure" for a procedure
// equation), "<if name>: <condition>" and "else"/"end" after the branches.
Lines Handed(const ZQ_ModelType& model);
// The names of the equations handed over, in order.
Lines EquationNames(const ZQ_ModelType& model);
// The residuals of the active branches at the current values, by equation name.
std::vector<std::pair<std::string, double>> Residuals(const ZQ_ModelType& model);

}  // namespace zq::test

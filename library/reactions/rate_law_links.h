// What the rate laws of one reaction share: the four unit constants, the 22 links into the dispatcher that
// holds them, and the configuration they read their reaction from. Each rate law declares these first,
// in this order, and registers them through RegisterRateLawLinks.
#pragma once
#include "library/frame/arrays.h"
#include "library/frame/links.h"
#include "library/model/statements.h"
#include "library/reactions/reaction_configuration.h"
#include "library/types/parameters/parameter_types.h"
#include "library/types/variables/variable_types.h"

class ZQ_MF2CONC;
class ZQ_KVXRXNCFGMODEL;
class ZQ_KVXCLSDISTUNION;
class ZQ_CALCKEQ;
class ZQ_GLHHWCLSDIST;

#define ZQ_RATE_LAW_GLOBALS                \
  ZQ_Global<ZQ_REALPARAMETER> BAR_TO_N_M2; \
  ZQ_Global<ZQ_REALPARAMETER> C_TO_K;      \
  ZQ_Global<ZQ_REALPARAMETER> HR_TO_S;     \
  ZQ_Global<ZQ_REALPARAMETER> R;

#define ZQ_RATE_LAW_EXTERNALS                                                 \
  ZQ_External<ZQ_ARRAY_S<ZQ_FRACTION, ZQ_FRACTION>> CATEFF;                   \
  ZQ_External<ZQ_ARRAY_I<ZQ_KVXCLSDISTUNION, ZQ_KVXCLSDISTUNION>> CLSDIST;    \
  ZQ_External<ZQ_ARRAY_I<ZQ_MF2CONC, ZQ_MF2CONC>> DRVFORCE;                   \
  ZQ_External<ZQ_ARRAY_S<ZQ_POS_LARGE, ZQ_POS_LARGE>> DRVFORCETERM;           \
  ZQ_External<ZQ_ARRAY_S<ZQ_POS_LARGE, ZQ_POS_LARGE>> DRVFORCETERMREV;        \
  ZQ_External<ZQ_ARRAY_S<ZQ_FRACTION, ZQ_FRACTION>> HOLDUP;                   \
  ZQ_External<ZQ_INTEGERPARAMETER> ICFG;                                      \
  ZQ_External<ZQ_INTEGERPARAMETER> ICLS;                                      \
  ZQ_External<ZQ_STRINGPARAMETER> IRXN;                                       \
  ZQ_External<ZQ_ARRAY_I<ZQ_KVXRXNCFGMODEL, ZQ_KVXRXNCFGMODEL>> IRXNCFGMODEL; \
  ZQ_External<ZQ_INTEGERPARAMETER> IRXNCONCTYPE;                              \
  ZQ_External<ZQ_INTEGERPARAMETER> ISUBCLS;                                   \
  ZQ_External<ZQ_ARRAY_S<ZQ_POS_LARGE, ZQ_POS_LARGE>> K;                      \
  ZQ_External<ZQ_ARRAY_S<ZQ_NOTYPE, ZQ_NOTYPE>> KEQ;                          \
  ZQ_External<ZQ_ARRAY_S<ZQ_POS_LARGE, ZQ_POS_LARGE>> KREV;                   \
  ZQ_External<ZQ_ARRAY_S<ZQ_NOTYPE, ZQ_NOTYPE>> LNKEQ;                        \
  ZQ_External<ZQ_ARRAY_S<ZQ_MOLWEIGHT, ZQ_MOLWEIGHT>> MW;                     \
  ZQ_External<ZQ_PRESSURE> P;                                                 \
  ZQ_External<ZQ_ARRAY_S<ZQ_REACTION, ZQ_REACTION>> RATE;                     \
  ZQ_External<ZQ_ARRAY_S<ZQ_DENS_MOL, ZQ_DENS_MOL>> RHO;                      \
  ZQ_External<ZQ_TEMPERATURE> T;                                              \
  ZQ_External<ZQ_ARRAY_SS<ZQ_MOLEFRACTION, ZQ_MOLEFRACTION>> Z;               \
  ZQ_GLOBALSTRUCTUREREFNAME<ZQ_KVXRXNCFG> IRXNCFG;

// Everything the kinetic rate laws (power law, LHHW, GLHHW) and the custom rate law declare first.
#define ZQ_RATE_LAW_LINKS    \
  ZQ_RATE_LAW_GLOBALS        \
  ZQ_RATE_LAW_EXTERNALS      \
  ZQ_REALVARIABLE DFC{true}; \
  ZQ_REALVARIABLE DFCREV{true};

namespace zq::reactions {

template <class Law>
void RegisterRateLawLinks(zq::Registrar& r, Law& m) {
  r.add(m.BAR_TO_N_M2, "BAR_TO_N_M2");
  r.add(m.C_TO_K, "C_TO_K");
  r.add(m.HR_TO_S, "HR_TO_S");
  r.add(m.R, "R", "Ideal gas constant (kJ/kmol/k)");
  r.add(m.CATEFF, "CATEFF");
  r.add(m.CLSDIST, "CLSDIST");
  r.add(m.DRVFORCE, "DRVFORCE");
  r.add(m.DRVFORCETERM, "DRVFORCETERM");
  r.add(m.DRVFORCETERMREV, "DRVFORCETERMREV");
  r.add(m.HOLDUP, "HOLDUP");
  r.add(m.ICFG, "ICFG");
  r.add(m.ICLS, "ICLS");
  r.add(m.IRXN, "IRXN");
  r.add(m.IRXNCFGMODEL, "IRXNCFGMODEL");
  r.add(m.IRXNCONCTYPE, "IRXNCONCTYPE");
  r.add(m.ISUBCLS, "ISUBCLS");
  r.add(m.K, "K");
  r.add(m.KEQ, "KEQ");
  r.add(m.KREV, "KREV");
  r.add(m.LNKEQ, "LNKEQ");
  r.add(m.MW, "MW");
  r.add(m.P, "P");
  r.add(m.RATE, "RATE");
  r.add(m.RHO, "RHO");
  r.add(m.T, "T");
  r.add(m.Z, "Z");
  r.add(m.IRXNCFG, "IRXNCFG");
  r.add(m.DFC, "DFC", "Driving force constant for forward reaction");
  r.add(m.DFCREV, "DFCREV", "Driving force constant for reverse reaction");
}

// The unit constants, once before the passes: statements 1 to 4 of every rate law. Some laws hand the
// whole factors as integers, the others as reals (Whole is int or double).
template <class Whole, class Law>
void RateLawConstants(zq::Statements& s, Law& m) {
  s.value(1, m.BAR_TO_N_M2.get(), Whole(100000));
  s.value(2, m.C_TO_K.get(), 273.15);
  s.value(3, m.HR_TO_S.get(), Whole(3600));
  s.value(4, m.R.get(), 8.31433);
}

}  // namespace zq::reactions

// The mixture entropy submodel: the molar entropy S of a material whose phase state is known. T, P, the
// phase compositions and the phase fractions come from the enclosing model; VALIDPHASES says which
// phases are present, and for two or three phases "Molar_Entropy" weights the phase entropies by the
// phase fractions.
#pragma once
#include "library/properties/property_frame.h"

class ZQ_PROPS_ENTR : public zq::Generated<ZQ_PROPS_ENTR, ZQ_GENERICMODEL>, public zq::props::Limits {
 public:
  explicit ZQ_PROPS_ENTR(bool complete = true);
  ~ZQ_PROPS_ENTR() override;
  ZQ_PROPS_ENTR& operator=(const ZQ_PROPS_ENTR& other);
  static const char* ZQ_ContainerId();

  void Members(zq::Registrar& r);
  void Dims(zq::Dimensions& d);
  void GlobalDefaults(zq::Statements& s);
  void Statements(zq::Statements& s);
  void Equations(zq::EqnWalk& w);

  ZQ_STRINGPARAMETER VALIDPHASES{true};
  ZQ_PROPERTYMODE PROPMODE{true};
  ZQ_TEMPERATURE T{true};
  ZQ_PRESSURE P{true};
  ZQ_ARRAY_S<ZQ_MOLEFRACTION, ZQ_MOLEFRACTION> Y;
  ZQ_ARRAY_S<ZQ_MOLEFRACTION, ZQ_MOLEFRACTION> X;
  ZQ_ARRAY_S<ZQ_MOLEFRACTION, ZQ_MOLEFRACTION> X1;
  ZQ_ARRAY_S<ZQ_MOLEFRACTION, ZQ_MOLEFRACTION> X2;
  ZQ_FRACTION VF{true};
  ZQ_FRACTION LF{true};
  ZQ_FRACTION LF1{true};
  ZQ_FRACTION LF2{true};
  ZQ_ENTR_MOL_VAP SV{true};
  ZQ_ENTR_MOL_LIQ SL{true};
  ZQ_ENTR_MOL_LIQ SL1{true};
  ZQ_ENTR_MOL_LIQ SL2{true};
  ZQ_ENTR_MOL S{true};
  ZQ_NOTYPE DSIDV{true};
  ZQ_NOTYPE DSIDL1{true};
  ZQ_NOTYPE DSIDL2{true};

  // The sites of one phase: the rigorous entropy, and the local fit directly followed by the local
  // entropy, each with its name and call-site key.
  struct PhaseSites {
    const char* rigorous;
    int rigorousKey;
    const char* fit;
    int fitKey;
    const char* entropy;
    int entropyKey;
  };

 private:
  void Vapour(zq::EqnWalk& w, bool rigorous, const PhaseSites& sites, ZQ_ENTR_MOL& out);
  void Liquid(zq::EqnWalk& w, bool rigorous, const PhaseSites& sites,
              ZQ_ARRAY_S<ZQ_MOLEFRACTION, ZQ_MOLEFRACTION>& x, ZQ_NOTYPE& dsid, ZQ_ENTR_MOL& out);
  void FreeWater(zq::EqnWalk& w, bool rigorous, const PhaseSites& sites);
};

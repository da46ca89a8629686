// The assay and blend submodels a stream holds per name: a fixed mole-fraction composition ZN turned into
// mass fractions ZMN with the stream's component molar weights, and, on a standard-liquid-volume basis,
// into standard-liquid-volume fractions ZVLSTDN with the stream's standard liquid molar volumes. The two
// types are the same model under two names; the model is written once, over the type.
#pragma once
#include "host/system/generic.h"
#include "library/frame/arrays.h"
#include "library/frame/links.h"
#include "library/model/generated.h"
#include "library/types/parameters/parameter_types.h"
#include "library/types/variables/variable_types.h"

namespace zq::streams {

// Members, statements and equations of both types; Self supplies its name and its set functions.
template <class Self>
class Fractions : public Generated<Self, ZQ_GENERICMODEL> {
 public:
  void Members(Registrar& r);
  void Dims(Dimensions& d);
  void Statements(::zq::Statements& s);
  void Equations(EqnWalk& w);

  // The enclosing stream's bases and component data.
  ZQ_External<ZQ_STRINGPARAMETER> COMPBASIS;
  ZQ_External<ZQ_STRINGPARAMETER> FLOWBASIS;
  ZQ_External<ZQ_ARRAY_S<ZQ_MOLWEIGHT, ZQ_MOLWEIGHT>> MWC;
  ZQ_External<ZQ_ARRAY_S<ZQ_VOL_MOL_LIQ, ZQ_VOL_MOL_LIQ>> VLSTDC;
  ZQ_ARRAY_S<ZQ_MOLEFRACTION, ZQ_MOLEFRACTION> ZN;
  ZQ_ARRAY_S<ZQ_MASSFRACTION, ZQ_MASSFRACTION> ZMN;
  ZQ_ARRAY_S<ZQ_FRACTION, ZQ_FRACTION> ZVLSTDN;

 protected:
  // The sums the set functions return, over the components.
  double SumZ();
  double SumMwZ();
  double SumZVl();
};

}  // namespace zq::streams

class ZQ_ASSAY : public zq::streams::Fractions<ZQ_ASSAY> {
 public:
  explicit ZQ_ASSAY(bool complete = true);
  ~ZQ_ASSAY() override;
  ZQ_ASSAY& operator=(const ZQ_ASSAY& other);
  static const char* ZQ_ContainerId();

  double Sigma121732816(ZQ_StringSetIter&);
  double Sigma121733456(ZQ_StringSetIter&);
  double Sigma121734376(ZQ_StringSetIter&);
  double Sigma121734576(ZQ_StringSetIter&);
};

class ZQ_BLEND : public zq::streams::Fractions<ZQ_BLEND> {
 public:
  explicit ZQ_BLEND(bool complete = true);
  ~ZQ_BLEND() override;
  ZQ_BLEND& operator=(const ZQ_BLEND& other);
  static const char* ZQ_ContainerId();

  double Sigma121736456(ZQ_StringSetIter&);
  double Sigma121735536(ZQ_StringSetIter&);
  double Sigma121737776(ZQ_StringSetIter&);
  double Sigma121736576(ZQ_StringSetIter&);
};

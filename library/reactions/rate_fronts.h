// The reaction-rate models a host reactor creates: for one point or for an array of points, each with
// fixed inner models or with inner models the host chooses by name. They hold one configuration-level
// model and the per-point models, tie the point state to them, compute the component molar weights and
// the molar density by procedure, and hand back the component rates and the heat terms.
#pragma once
#include "library/frame/arrays.h"
#include "library/frame/links.h"
#include "library/model/generated.h"
#include "library/reactions/configuration_model.h"
#include "library/reactions/point_model.h"
#include "library/types/parameters/parameter_types.h"
#include "library/types/variables/variable_types.h"

// One point with fixed inner-model types: a configuration-level array whose only index is 1, and
// one point model held by value. Equations tie this front's T, P, Z and RHO to that point model
// and read RATE, DHRXNREF and QRXNCORR back.
class ZQ_KVXRXNRATE : public zq::Generated<ZQ_KVXRXNRATE, ZQ_GENERICMODEL> {
 public:
  explicit ZQ_KVXRXNRATE(bool complete = true);
  ~ZQ_KVXRXNRATE() override;
  ZQ_KVXRXNRATE& operator=(const ZQ_KVXRXNRATE& other);
  static const char* ZQ_ContainerId();

  void Members(zq::Registrar& r);
  void Dims(zq::Dimensions& d);
  void InternalSets(zq::InternalSets& s);
  void Statements(zq::Statements& s);
  void Equations(zq::EqnWalk& w);

  // The inner models as the equations reach them (null when missing).
  ZQ_KVXRXNBASECFGMODEL* ConfigurationModel(int i) { return IRXNCFGMODEL.find(i); }
  // Returns the address of a member, so for this type the point model is never null.
  ZQ_KVXRXNBASEMODEL* PointModel() { return &IRXNMODEL; }

  // Names a global configuration. Statements names it into every inner model, and Equations fails
  // when it does not resolve.
  ZQ_GLOBALSTRUCTUREREFNAME<ZQ_KVXRXNCFG> IRXNCFG;
  ZQ_PHASETYPE_KVXRXNRATE PHASE{true};
  ZQ_TEMPERATURE T{true};
  ZQ_PRESSURE P{true};
  ZQ_ARRAY_S<ZQ_MOLEFRACTION, ZQ_MOLEFRACTION> Z;
  ZQ_ARRAY_S<ZQ_MOLWEIGHT, ZQ_MOLWEIGHT> MWS;
  ZQ_DENS_MOL RHO{true};
  ZQ_YESNO SOLIDCATALYSTPRESENT{true};
  ZQ_FRACTION BEDVOIDAGE{true};
  ZQ_DENS_MASS CATDENSITY{true};
  // Per component, equal to the point model's COMPRATE in PHASE.
  ZQ_ARRAY_S<ZQ_REACTION, ZQ_REACTION> RATE;
  ZQ_ARRAY_S<ZQ_ENTH_MOL, ZQ_ENTH_MOL> DHRXNREF;
  // Equal to the point model's QRXNCORRPHASE for PHASE. It is set by equation only and gets no
  // default statement.
  ZQ_HEAT_REACT QRXNCORR{true};
  // Sized over ZQ_IRXNCFGMODEL_SET1, which InternalSets makes {1}.
  ZQ_ARRAY_I<ZQ_KVXRXNCFGMODEL, ZQ_KVXRXNCFGMODEL> IRXNCFGMODEL;
  ZQ_INTEGERSET ZQ_IRXNCFGMODEL_SET1;
  ZQ_KVXRXNMODEL IRXNMODEL{true};
};

// The one-point front whose configuration-level array and point model are host-chosen replaceable
// members, reached by downcast. Its QRXNCORR gets a 0.0 default by statement 3, and its correction
// comes before the heat of reaction in the equation groups.
class ZQ_KVXRXNRATECUSTOM : public zq::Generated<ZQ_KVXRXNRATECUSTOM, ZQ_GENERICMODEL> {
 public:
  explicit ZQ_KVXRXNRATECUSTOM(bool complete = true);
  ~ZQ_KVXRXNRATECUSTOM() override;
  ZQ_KVXRXNRATECUSTOM& operator=(const ZQ_KVXRXNRATECUSTOM& other);
  static const char* ZQ_ContainerId();

  void Members(zq::Registrar& r);
  void Dims(zq::Dimensions& d);
  void InternalSets(zq::InternalSets& s);
  void Statements(zq::Statements& s);
  void Equations(zq::EqnWalk& w);

  // The inner models of the types the host chose (null when missing).
  ZQ_KVXRXNBASECFGMODEL* ConfigurationModel(int i);
  ZQ_KVXRXNBASEMODEL* PointModel() { return IRXNMODEL.get(); }

  // Only an integer-indexed array whose elements are configuration-level models is usable. Any
  // other choice makes ConfigurationModel return null.
  ZQ_Virtual<ZQ_ARRAY_I<ZQ_KVXRXNBASECFGMODEL, ZQ_KVXRXNBASECFGMODEL>> IRXNCFGMODEL;
  ZQ_INTEGERSET ZQ_IRXNCFGMODEL_SET1;
  ZQ_Virtual<ZQ_KVXRXNBASEMODEL> IRXNMODEL;
  // This front refers to the base configuration type, while the other fronts name the derived one.
  ZQ_GLOBALSTRUCTUREREFNAME<ZQ_KVXRXNBASECFG> IRXNCFG;
  ZQ_PHASETYPE_KVXRXNRATECUSTOM PHASE{true};
  ZQ_TEMPERATURE T{true};
  ZQ_PRESSURE P{true};
  ZQ_ARRAY_S<ZQ_MOLEFRACTION, ZQ_MOLEFRACTION> Z;
  ZQ_ARRAY_S<ZQ_MOLWEIGHT, ZQ_MOLWEIGHT> MWS;
  ZQ_DENS_MOL RHO{true};
  ZQ_YESNO SOLIDCATALYSTPRESENT{true};
  ZQ_FRACTION BEDVOIDAGE{true};
  ZQ_DENS_MASS CATDENSITY{true};
  ZQ_ARRAY_S<ZQ_REACTION, ZQ_REACTION> RATE;
  ZQ_ARRAY_S<ZQ_ENTH_MOL, ZQ_ENTH_MOL> DHRXNREF;
  ZQ_HEAT_REACT QRXNCORR{true};
};

// The front for an array of NPOINTS points, with fixed inner-model types. T, P, RHO and QRXNCORR
// are per point, Z and RATE are per component and point, and each point has its own point model.
class ZQ_KVXPLUGRXNRATE : public zq::Generated<ZQ_KVXPLUGRXNRATE, ZQ_GENERICMODEL> {
 public:
  explicit ZQ_KVXPLUGRXNRATE(bool complete = true);
  ~ZQ_KVXPLUGRXNRATE() override;
  ZQ_KVXPLUGRXNRATE& operator=(const ZQ_KVXPLUGRXNRATE& other);
  static const char* ZQ_ContainerId();

  void Members(zq::Registrar& r);
  void Dims(zq::Dimensions& d);
  void InternalSets(zq::InternalSets& s);
  void Statements(zq::Statements& s);
  void Equations(zq::EqnWalk& w);

  ZQ_KVXRXNBASECFGMODEL* ConfigurationModel(int i) { return IRXNCFGMODEL.find(i); }
  // Returns null when point i is outside the array, and Equations then fails for that point.
  ZQ_KVXRXNBASEMODEL* PointModel(int i) { return IRXNMODEL.find(i); }

  ZQ_GLOBALSTRUCTUREREFNAME<ZQ_KVXRXNCFG> IRXNCFG;
  // Defaults to 1 by statement 9. Its value sets every per-point range in InternalSets.
  ZQ_INTEGERPARAMETER NPOINTS{true};
  ZQ_PHASETYPE_KVXPLUGRXNRATE PHASE{true};
  ZQ_ARRAY_I<ZQ_TEMPERATURE, ZQ_TEMPERATURE> T;
  ZQ_INTEGERSET ZQ_T_SET1;
  ZQ_ARRAY_I<ZQ_PRESSURE, ZQ_PRESSURE> P;
  ZQ_INTEGERSET ZQ_P_SET1;
  // Indexed as (component, point), so column i holds the mole fractions at point i.
  ZQ_ARRAY_SI<ZQ_MOLEFRACTION, ZQ_MOLEFRACTION> Z;
  ZQ_INTEGERSET ZQ_Z_SET2;
  ZQ_ARRAY_S<ZQ_MOLWEIGHT, ZQ_MOLWEIGHT> MWS;
  ZQ_ARRAY_I<ZQ_DENS_MOL, ZQ_DENS_MOL> RHO;
  ZQ_INTEGERSET ZQ_RHO_SET1;
  ZQ_YESNO SOLIDCATALYSTPRESENT{true};
  ZQ_FRACTION BEDVOIDAGE{true};
  ZQ_DENS_MASS CATDENSITY{true};
  ZQ_ARRAY_SI<ZQ_REACTION, ZQ_REACTION> RATE;
  ZQ_INTEGERSET ZQ_RATE_SET2;
  ZQ_ARRAY_S<ZQ_ENTH_MOL, ZQ_ENTH_MOL> DHRXNREF;
  ZQ_ARRAY_I<ZQ_HEAT_REACT, ZQ_HEAT_REACT> QRXNCORR;
  ZQ_INTEGERSET ZQ_QRXNCORR_SET1;
  ZQ_ARRAY_I<ZQ_KVXRXNCFGMODEL, ZQ_KVXRXNCFGMODEL> IRXNCFGMODEL;
  ZQ_INTEGERSET ZQ_IRXNCFGMODEL_SET1;
  ZQ_ARRAY_I<ZQ_KVXRXNMODEL, ZQ_KVXRXNMODEL> IRXNMODEL;
  ZQ_INTEGERSET ZQ_IRXNMODEL_SET1;
};

// The array front with host-chosen configuration-level and per-point arrays. It writes no catalyst
// equations, and every point's QRXNCORR defaults to 0.0.
class ZQ_KVXPLUGRXNRATECUSTOM : public zq::Generated<ZQ_KVXPLUGRXNRATECUSTOM, ZQ_GENERICMODEL> {
 public:
  explicit ZQ_KVXPLUGRXNRATECUSTOM(bool complete = true);
  ~ZQ_KVXPLUGRXNRATECUSTOM() override;
  ZQ_KVXPLUGRXNRATECUSTOM& operator=(const ZQ_KVXPLUGRXNRATECUSTOM& other);
  static const char* ZQ_ContainerId();

  void Members(zq::Registrar& r);
  void Dims(zq::Dimensions& d);
  void InternalSets(zq::InternalSets& s);
  void Statements(zq::Statements& s);
  void Equations(zq::EqnWalk& w);

  ZQ_KVXRXNBASECFGMODEL* ConfigurationModel(int i);
  ZQ_KVXRXNBASEMODEL* PointModel(int i);

  ZQ_Virtual<ZQ_ARRAY_I<ZQ_KVXRXNBASECFGMODEL, ZQ_KVXRXNBASECFGMODEL>> IRXNCFGMODEL;
  ZQ_INTEGERSET ZQ_IRXNCFGMODEL_SET1;
  // Sized over ZQ_IRXNMODEL_SET1, the range 1..NPOINTS, but only when the host chose an
  // integer-indexed array.
  ZQ_Virtual<ZQ_ARRAY_I<ZQ_KVXRXNBASEMODEL, ZQ_KVXRXNBASEMODEL>> IRXNMODEL;
  ZQ_INTEGERSET ZQ_IRXNMODEL_SET1;
  ZQ_GLOBALSTRUCTUREREFNAME<ZQ_KVXRXNCFG> IRXNCFG;
  ZQ_INTEGERPARAMETER NPOINTS{true};
  ZQ_PHASETYPE_KVXPLUGRXNRATECUSTOM PHASE{true};
  ZQ_ARRAY_I<ZQ_TEMPERATURE, ZQ_TEMPERATURE> T;
  ZQ_INTEGERSET ZQ_T_SET1;
  ZQ_ARRAY_I<ZQ_PRESSURE, ZQ_PRESSURE> P;
  ZQ_INTEGERSET ZQ_P_SET1;
  ZQ_ARRAY_SI<ZQ_MOLEFRACTION, ZQ_MOLEFRACTION> Z;
  ZQ_INTEGERSET ZQ_Z_SET2;
  ZQ_ARRAY_S<ZQ_MOLWEIGHT, ZQ_MOLWEIGHT> MWS;
  ZQ_ARRAY_I<ZQ_DENS_MOL, ZQ_DENS_MOL> RHO;
  ZQ_INTEGERSET ZQ_RHO_SET1;
  ZQ_YESNO SOLIDCATALYSTPRESENT{true};
  ZQ_FRACTION BEDVOIDAGE{true};
  ZQ_DENS_MASS CATDENSITY{true};
  ZQ_ARRAY_SI<ZQ_REACTION, ZQ_REACTION> RATE;
  ZQ_INTEGERSET ZQ_RATE_SET2;
  ZQ_ARRAY_S<ZQ_ENTH_MOL, ZQ_ENTH_MOL> DHRXNREF;
  ZQ_ARRAY_I<ZQ_HEAT_REACT, ZQ_HEAT_REACT> QRXNCORR;
  ZQ_INTEGERSET ZQ_QRXNCORR_SET1;
};

// A bare holder of replaceable configuration-level models, IMAXCFGS of them, and one replaceable
// per-point model; it declares no equation.
class ZQ_KVXRXNCONTAINER : public zq::Generated<ZQ_KVXRXNCONTAINER, ZQ_GENERICMODEL> {
 public:
  explicit ZQ_KVXRXNCONTAINER(bool complete = true);
  ~ZQ_KVXRXNCONTAINER() override;
  ZQ_KVXRXNCONTAINER& operator=(const ZQ_KVXRXNCONTAINER& other);
  static const char* ZQ_ContainerId();

  void Members(zq::Registrar& r);
  void Dims(zq::Dimensions& d);
  void InternalSets(zq::InternalSets& s);

  // Sized 1..IMAXCFGS through DimensionChosen, and only when the chosen object is an
  // integer-indexed array.
  ZQ_Virtual<ZQ_ARRAY_I<ZQ_KVXRXNBASECFGMODEL, ZQ_KVXRXNBASECFGMODEL>> IRXNCFGMODEL;
  ZQ_INTEGERSET ZQ_IRXNCFGMODEL_SET1;
  ZQ_Virtual<ZQ_KVXRXNBASEMODEL> IRXNMODEL;
  // Sets the size of ZQ_IRXNCFGMODEL_SET1.
  ZQ_INTEGERPARAMETER IMAXCFGS{true};
};

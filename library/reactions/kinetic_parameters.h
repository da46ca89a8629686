// The class-specific parameters of one reaction: the driving-force coefficients of a power-law reaction,
// the adsorption terms and coefficients of an LHHW reaction, the coefficients of a GLHHW reaction, and
// what the reactions of one GLHHW subclass share (phase, basis, adsorption terms, pressure unit).
#pragma once
#include "library/frame/arrays.h"
#include "library/model/generated.h"
#include "library/reactions/attribute_base.h"
#include "library/reactions/stoichiometry_adsorption.h"

// The eight coefficients of the forward and reverse driving-force constants, exp(A + B/T + C ln T + D T).
#define ZQ_DRIVING_FORCE_COEFFICIENTS \
  ZQ_REALVARIABLE AF{true};           \
  ZQ_REALVARIABLE BF{true};           \
  ZQ_REALVARIABLE CF{true};           \
  ZQ_REALVARIABLE DF{true};           \
  ZQ_REALVARIABLE AR{true};           \
  ZQ_REALVARIABLE BR{true};           \
  ZQ_REALVARIABLE CR{true};           \
  ZQ_REALVARIABLE DR{true};

class ZQ_POWERLAWRXNPARAM : public zq::Generated<ZQ_POWERLAWRXNPARAM, ZQ_GENERICSTRUCTURE> {
 public:
  explicit ZQ_POWERLAWRXNPARAM(bool complete = true);
  ~ZQ_POWERLAWRXNPARAM() override;
  ZQ_POWERLAWRXNPARAM& operator=(const ZQ_POWERLAWRXNPARAM& other);
  static const char* ZQ_ContainerId();

  void Members(zq::Registrar& r);
  void Statements(zq::Statements& s);

  ZQ_DRIVING_FORCE_COEFFICIENTS
};

class ZQ_LHHWRXNPARAM : public zq::Generated<ZQ_LHHWRXNPARAM, ZQ_GENERICSTRUCTURE> {
 public:
  explicit ZQ_LHHWRXNPARAM(bool complete = true);
  ~ZQ_LHHWRXNPARAM() override;
  ZQ_LHHWRXNPARAM& operator=(const ZQ_LHHWRXNPARAM& other);
  static const char* ZQ_ContainerId();

  void Members(zq::Registrar& r);
  void Dims(zq::Dimensions& d);
  void InternalSets(zq::InternalSets& s);
  void Statements(zq::Statements& s);

  ZQ_INTEGERPARAMETER NADSTERM{true};
  ZQ_INTEGERSET ADSTERMSET;
  ZQ_ARRAY_II<ZQ_REALVARIABLE, ZQ_REALVARIABLE> KADSCOEF;
  ZQ_INTEGERSET ZQ_KADSCOEF_SET2;
  ZQ_REALVARIABLE ADS_POWER{true};
  ZQ_ARRAY_I<ZQ_ADSPARAM, ZQ_ADSPARAM> ADSPARAM;
  ZQ_DRIVING_FORCE_COEFFICIENTS
};

class ZQ_GLHHWRXNPARAM : public zq::Generated<ZQ_GLHHWRXNPARAM, ZQ_GENERICSTRUCTURE> {
 public:
  explicit ZQ_GLHHWRXNPARAM(bool complete = true);
  ~ZQ_GLHHWRXNPARAM() override;
  ZQ_GLHHWRXNPARAM& operator=(const ZQ_GLHHWRXNPARAM& other);
  static const char* ZQ_ContainerId();

  void Members(zq::Registrar& r);
  void Statements(zq::Statements& s);

  ZQ_DRIVING_FORCE_COEFFICIENTS
};

class ZQ_GLHHWCLSPARAM : public zq::Generated<ZQ_GLHHWCLSPARAM, ZQ_KVXRXNATTRDEF> {
 public:
  explicit ZQ_GLHHWCLSPARAM(bool complete = true);
  ~ZQ_GLHHWCLSPARAM() override;
  ZQ_GLHHWCLSPARAM& operator=(const ZQ_GLHHWCLSPARAM& other);
  static const char* ZQ_ContainerId();

  void Members(zq::Registrar& r);
  void Dims(zq::Dimensions& d);
  void InternalSets(zq::InternalSets& s);
  void Statements(zq::Statements& s);

  ZQ_RXNPHASEDEF PHASE{true};
  ZQ_CBASISDEF CBASIS{true};
  ZQ_INTEGERPARAMETER NADSTERM{true};
  ZQ_INTEGERSET ADSTERMSET;
  ZQ_ARRAY_II<ZQ_REALVARIABLE, ZQ_REALVARIABLE> KADSCOEF;
  ZQ_INTEGERSET ZQ_KADSCOEF_SET2;
  ZQ_REALVARIABLE ADS_POWER{true};
  ZQ_ARRAY_I<ZQ_ADSPARAM, ZQ_ADSPARAM> ADSPARAM;
  ZQ_PRESUNITDEF PRESUNIT{true};
  ZQ_REALVARIABLE CONCUNITCONV1{true};
  ZQ_REALVARIABLE CONCUNITCONV2{true};
};

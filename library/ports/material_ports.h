// The material ports. The material port bounds the temperature by two flowsheet-wide limits; R adds the
// slip, RP the polymer description (segments, sites and attributes); REV adds the reverse-flow block and
// lets the molar flow take either sign; EXT adds one extra variable. A type whose name combines suffixes
// derives from the type whose name lacks its last one.
#pragma once
#include "host/framework/parameter.h"
#include "host/framework/set.h"
#include "library/frame/helpers.h"
#include "library/frame/links.h"
#include "library/ports/main_ports.h"

class ZQ_MATERIALPORT : public zq::Generated<ZQ_MATERIALPORT, ZQ_MOLEFRACTIONPORT> {
 public:
  explicit ZQ_MATERIALPORT(bool complete = true);
  ~ZQ_MATERIALPORT() override;
  ZQ_MATERIALPORT& operator=(const ZQ_MATERIALPORT& other);
  static const char* ZQ_ContainerId();

  void Members(zq::Registrar& r);
  void GlobalDefaults(zq::Statements& s);
  void Statements(zq::Statements& s);

  ZQ_Global<ZQ_REALPARAMETER> T_MAX;
  ZQ_Global<ZQ_REALPARAMETER> T_MIN;
  ZQ_FRACTION AV{true};
};

class ZQ_MATERIALPORTR : public zq::Generated<ZQ_MATERIALPORTR, ZQ_MATERIALPORT> {
 public:
  explicit ZQ_MATERIALPORTR(bool complete = true);
  ~ZQ_MATERIALPORTR() override;
  ZQ_MATERIALPORTR& operator=(const ZQ_MATERIALPORTR& other);
  static const char* ZQ_ContainerId();

  void Members(zq::Registrar& r);
  void Statements(zq::Statements& s);

  ZQ_NOTYPE SLIP{true};
};

// The sets are filled by whoever holds or connects the port; the port only lowers the bounds of W.
class ZQ_MATERIALPORTRP : public zq::Generated<ZQ_MATERIALPORTRP, ZQ_MATERIALPORTR> {
 public:
  explicit ZQ_MATERIALPORTRP(bool complete = true);
  ~ZQ_MATERIALPORTRP() override;
  ZQ_MATERIALPORTRP& operator=(const ZQ_MATERIALPORTRP& other);
  static const char* ZQ_ContainerId();

  void Members(zq::Registrar& r);
  void Dims(zq::Dimensions& d);
  void Statements(zq::Statements& s);

  ZQ_STRINGSET SEGMENTS{true};
  ZQ_INTEGERSET SITES;
  ZQ_STRINGSET ATTS{true};
  ZQ_STRINGSET SEGATTS{true};
  ZQ_STRINGSET SITEATTS{true};
  ZQ_STRINGSET SITESEGATTS{true};
  ZQ_STRINGSET CATATTS{true};
  ZQ_STRINGSET CATSITEATTS{true};
  ZQ_ARRAY_S<ZQ_POLATTRIBUTES, ZQ_POLATTRIBUTES> POLSCALAR;
  ZQ_ARRAY_SS<ZQ_POLATTRIBUTES, ZQ_POLATTRIBUTES> POLSEG;
  ZQ_ARRAY_IS<ZQ_POLATTRIBUTES, ZQ_POLATTRIBUTES> POLSITE;
  ZQ_ARRAY_SIS<ZQ_POLATTRIBUTES, ZQ_POLATTRIBUTES> POLSITESEG;
  ZQ_ARRAY_S<ZQ_POLATTRIBUTES, ZQ_POLATTRIBUTES> CATSCALAR;
  ZQ_ARRAY_IS<ZQ_POLATTRIBUTES, ZQ_POLATTRIBUTES> CATSITE;
  ZQ_INTEGERSET RSET;
  ZQ_ARRAY_I<ZQ_POS_LARGE, ZQ_POS_LARGE> W;
};

namespace zq {

// The reverse-flow block, the same on every base it extends: the reverse fraction, temperature, molar
// enthalpy and composition, bounded and started like their forward counterparts, and a molar flow that may
// run backwards.
template <class Self, class Base>
class ReverseFlowLevel : public Generated<Self, Base> {
 public:
  void Members(Registrar& r) {
    r.add(AVREV, "AVREV");
    r.add(TREV, "TREV");
    r.add(HREV, "HREV");
    r.add(ZREV, "ZREV");
  }

  void Dims(Dimensions& d) { d.over(ZREV, *this->ComponentList()); }

  void Statements(::zq::Statements& s) {
    s.value(1, AVREV, 1.0);
    if (ZQ_REALPARAMETER* tMax = this->T_MAX.get()) s.upper(2, TREV, tMax->v());
    if (ZQ_REALPARAMETER* tMin = this->T_MIN.get()) s.lower(3, TREV, tMin->v());
    const ZQ_SetValue& components = (*this->ComponentList()).v();
    for (ZQ_StringSetIter c(components); c.Next();) s.value(4, ZREV.find(c.v()), 1.0 / SizeOfSet(components));
    s.lower(5, this->F, -1e8);
  }

  ZQ_FRACTION AVREV{true};
  ZQ_TEMPERATURE TREV{true};
  ZQ_ENTH_MOL HREV{true};
  ZQ_ARRAY_S<ZQ_MOLEFRACTION, ZQ_MOLEFRACTION> ZREV;
};

// The extra constraint variable of the external-condenser ports; it keeps the host's defaults.
template <class Self, class Base>
class ExtraVariableLevel : public Generated<Self, Base> {
 public:
  void Members(Registrar& r) {
    r.add(EXTRA, "EXTRA", "Extra constraint variable for external condenser option in Colvane");
  }

  ZQ_REALVARIABLE EXTRA{true};
};

}  // namespace zq

class ZQ_MATERIALPORTRPREV : public zq::ReverseFlowLevel<ZQ_MATERIALPORTRPREV, ZQ_MATERIALPORTRP> {
 public:
  explicit ZQ_MATERIALPORTRPREV(bool complete = true);
  ~ZQ_MATERIALPORTRPREV() override;
  ZQ_MATERIALPORTRPREV& operator=(const ZQ_MATERIALPORTRPREV& other);
  static const char* ZQ_ContainerId();
};

class ZQ_MATERIALPORTRREV : public zq::ReverseFlowLevel<ZQ_MATERIALPORTRREV, ZQ_MATERIALPORTR> {
 public:
  explicit ZQ_MATERIALPORTRREV(bool complete = true);
  ~ZQ_MATERIALPORTRREV() override;
  ZQ_MATERIALPORTRREV& operator=(const ZQ_MATERIALPORTRREV& other);
  static const char* ZQ_ContainerId();
};

class ZQ_MATERIALPORTREV : public zq::ReverseFlowLevel<ZQ_MATERIALPORTREV, ZQ_MATERIALPORT> {
 public:
  explicit ZQ_MATERIALPORTREV(bool complete = true);
  ~ZQ_MATERIALPORTREV() override;
  ZQ_MATERIALPORTREV& operator=(const ZQ_MATERIALPORTREV& other);
  static const char* ZQ_ContainerId();
};

class ZQ_MATERIALPORT_EXT : public zq::ExtraVariableLevel<ZQ_MATERIALPORT_EXT, ZQ_MATERIALPORT> {
 public:
  explicit ZQ_MATERIALPORT_EXT(bool complete = true);
  ~ZQ_MATERIALPORT_EXT() override;
  ZQ_MATERIALPORT_EXT& operator=(const ZQ_MATERIALPORT_EXT& other);
  static const char* ZQ_ContainerId();
};

class ZQ_MATERIALPORTREV_EXT : public zq::ExtraVariableLevel<ZQ_MATERIALPORTREV_EXT, ZQ_MATERIALPORTREV> {
 public:
  explicit ZQ_MATERIALPORTREV_EXT(bool complete = true);
  ~ZQ_MATERIALPORTREV_EXT() override;
  ZQ_MATERIALPORTREV_EXT& operator=(const ZQ_MATERIALPORTREV_EXT& other);
  static const char* ZQ_ContainerId();
};

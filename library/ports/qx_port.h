// The port of the material stream: the reverse-capable polymer material port plus two kinds of solid
// substream. NC substreams carry mass-based state, a size distribution and four component analyses; CI
// substreams carry mole-based state, a size distribution and ten user attributes. Which components carry
// an analysis or attribute, and each analysis's element names, are flowsheet-wide globals that the port
// links to and gives their defaults.
#pragma once
#include "host/framework/component_list.h"
#include "library/ports/material_ports.h"
#include "library/ports/solid_attributes.h"

class ZQ_QXPORT : public zq::Generated<ZQ_QXPORT, ZQ_MATERIALPORTRPREV> {
 public:
  explicit ZQ_QXPORT(bool complete = true);
  ~ZQ_QXPORT() override;
  ZQ_QXPORT& operator=(const ZQ_QXPORT& other);
  static const char* ZQ_ContainerId();

  void Members(zq::Registrar& r);
  void Dims(zq::Dimensions& d);
  void GlobalDefaults(zq::Statements& s);
  void InternalSets(zq::InternalSets& s);
  void Statements(zq::Statements& s);

#define ZQ_SOLID_GLOBAL ZQ_SOLID_GLOBAL_MEMBER
#include "library/ports/solid_globals.def"
  // The interval counts and analyses of the solid substreams, shared with the material stream.
#define ZQ_SUBSTREAM_GLOBAL(Type, Name, ...) ZQ_Global<Type> Name;
#include "library/ports/material_globals.def"

  ZQ_COMPONENTLISTNAME NCSOLIDS;
  ZQ_COMPONENTLISTNAME CISOLIDS;
  ZQ_INTEGERSET NCSOLID;
  ZQ_INTEGERSET CISOLID;
  ZQ_INTEGERPARAMETER PSDCI{true};
  ZQ_INTEGERPARAMETER PSDNC{true};
  ZQ_ARRAY_I<ZQ_TEMPERATURE, ZQ_TEMPERATURE> T_NC;
  ZQ_ARRAY_I<ZQ_FLOW_MASS, ZQ_FLOW_MASS> FM_NC;
  ZQ_ARRAY_IS<ZQ_MASSFRACTION, ZQ_MASSFRACTION> ZM_NC;
  ZQ_ARRAY_I<ZQ_VOL_MASS, ZQ_VOL_MASS> VM_NC;
  ZQ_ARRAY_I<ZQ_ENTH_MASS, ZQ_ENTH_MASS> HM_NC;
  ZQ_ARRAY_II<ZQ_MASSFRACTION, ZQ_MASSFRACTION> PSD_NC;
  ZQ_INTEGERSET ZQ_PSD_NC_SET2;
  ZQ_ARRAY_ISS<ZQ_COMPONENTATTRIBUTE, ZQ_COMPONENTATTRIBUTE> PROXANAL;
  ZQ_ARRAY_ISS<ZQ_COMPONENTATTRIBUTE, ZQ_COMPONENTATTRIBUTE> ULTANAL;
  ZQ_ARRAY_ISS<ZQ_COMPONENTATTRIBUTE, ZQ_COMPONENTATTRIBUTE> SULFANAL;
  ZQ_ARRAY_ISS<ZQ_COMPONENTATTRIBUTE, ZQ_COMPONENTATTRIBUTE> GENANAL;
  ZQ_ARRAY_I<ZQ_TEMPERATURE, ZQ_TEMPERATURE> T_CI;
  ZQ_ARRAY_I<ZQ_FLOW_MOL, ZQ_FLOW_MOL> F_CI;
  ZQ_ARRAY_IS<ZQ_MOLEFRACTION, ZQ_MOLEFRACTION> Z_CI;
  ZQ_ARRAY_I<ZQ_VOL_MOL, ZQ_VOL_MOL> V_CI;
  ZQ_ARRAY_I<ZQ_ENTH_MOL, ZQ_ENTH_MOL> H_CI;
  ZQ_ARRAY_II<ZQ_MASSFRACTION, ZQ_MASSFRACTION> PSD_CI;
  ZQ_INTEGERSET ZQ_PSD_CI_SET2;
  ZQ_ARRAY_ISS<ZQ_COMPONENTATTRIBUTE, ZQ_COMPONENTATTRIBUTE> CAUSR1;
  ZQ_ARRAY_ISS<ZQ_COMPONENTATTRIBUTE, ZQ_COMPONENTATTRIBUTE> CAUSR2;
  ZQ_ARRAY_ISS<ZQ_COMPONENTATTRIBUTE, ZQ_COMPONENTATTRIBUTE> CAUSR3;
  ZQ_ARRAY_ISS<ZQ_COMPONENTATTRIBUTE, ZQ_COMPONENTATTRIBUTE> CAUSR4;
  ZQ_ARRAY_ISS<ZQ_COMPONENTATTRIBUTE, ZQ_COMPONENTATTRIBUTE> CAUSR5;
  ZQ_ARRAY_ISS<ZQ_COMPONENTATTRIBUTE, ZQ_COMPONENTATTRIBUTE> CAUSRA;
  ZQ_ARRAY_ISS<ZQ_COMPONENTATTRIBUTE, ZQ_COMPONENTATTRIBUTE> CAUSRB;
  ZQ_ARRAY_ISS<ZQ_COMPONENTATTRIBUTE, ZQ_COMPONENTATTRIBUTE> CAUSRC;
  ZQ_ARRAY_ISS<ZQ_COMPONENTATTRIBUTE, ZQ_COMPONENTATTRIBUTE> CAUSRD;
  ZQ_ARRAY_ISS<ZQ_COMPONENTATTRIBUTE, ZQ_COMPONENTATTRIBUTE> CAUSRE;
};

// The input (MI), output (MO) and input-output (MIO) multiports of every port type. A form adds nothing to
// its multiport but its identity: the direction of a multiport is whatever the host gives it.
#pragma once
#include "library/ports/main_ports.h"
#include "library/ports/material_ports.h"
#include "library/ports/mole_fraction_port_si.h"
#include "library/ports/multiport.h"
#include "library/ports/qx_port.h"
#include "library/ports/solid_port.h"
#include "library/ports/work_heat_ports.h"

#define ZQ_MULTIPORT_FORM(Form, Port)      \
  class Form : public ZQ_MULTIPORT<Port> { \
   public:                                 \
    Form();                                \
    ~Form() override;                      \
    Form& operator=(const Form& other);    \
    Form& operator*();                     \
  };
#define ZQ_PORT_TYPE(Name)                     \
  ZQ_MULTIPORT_FORM(ZQ_ZQ_MI##Name, ZQ_##Name) \
  ZQ_MULTIPORT_FORM(ZQ_ZQ_MO##Name, ZQ_##Name) \
  ZQ_MULTIPORT_FORM(ZQ_ZQ_MIO##Name, ZQ_##Name)
#include "library/ports/port_types.def"
#undef ZQ_PORT_TYPE
#undef ZQ_MULTIPORT_FORM

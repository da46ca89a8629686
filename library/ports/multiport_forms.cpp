#include "library/ports/multiport_forms.h"

#include "library/frame/wrapper_instances.h"

template <class P>
ZQ_MULTIPORT<P>::ZQ_MULTIPORT() {
  CONNECTION.AddProperty(this, "CONNECTION", "Active Multiport connections", ZQ_DirectionNone, false);
  CONNECTION.SetDim(ConnectionNames());
}

template <class P>
ZQ_MULTIPORT<P>::~ZQ_MULTIPORT() = default;

template <class P>
ZQ_MULTIPORT<P>& ZQ_MULTIPORT<P>::operator=(const ZQ_MULTIPORT& other) {
  ZQ_MULTIPORT_BaseType::operator=(other);
  CONNECTION = other.CONNECTION;
  return *this;
}

template <class P>
void ZQ_MULTIPORT<P>::DumpStructure() {
  ZQ_PortType::DumpStructure();
}

// The multiport counts itself once, before its connection ports; the flag is not the array's concern.
template <class P>
int ZQ_MULTIPORT<P>::PortCount(bool) const {
  return CONNECTION.PortCount(false) + 1;
}

// Position 0 is the multiport itself; the array goes on counting down from what is left.
template <class P>
ZQ_Type* ZQ_MULTIPORT<P>::GetPort(int& position, bool) {
  --position;
  if (position < 0) return this;
  return CONNECTION.GetPort(position, false);
}

// The connection ports take the direction and export state the multiport has now, on every call. The
// port of a name is the element the host makes for it when the name joins the set; a name the array has
// no element for (a refused allocation) gives null rather than a reference to nothing.
template <class P>
ZQ_PortType* ZQ_MULTIPORT<P>::CreateConnectionPort(const char* name, unsigned int flags) {
  CONNECTION.SetDirection(Direction());
  if (IsToBeExported())
    CONNECTION.HostPortType(ZQ_PortType::HostPortType());
  else
    CONNECTION.UnsetIsToBeExported();
  ZQ_StrSetValue names(static_cast<const ZQ_SetValue&>(ConnectionNames()));
  names += name;
  ZQ_Value value(names, flags);
  ConnectionNames().Assign(&value);
  return CONNECTION.find(name);
}

template <class P>
ZQ_PortType* ZQ_MULTIPORT<P>::FindConnectionPort(const char* name) {
  return CONNECTION.find(name);
}

#define ZQ_MULTIPORT_FORM(Form, Port)        \
  Form::Form() = default;                    \
  Form::~Form() = default;                   \
  Form& Form::operator=(const Form& other) { \
    ZQ_MULTIPORT<Port>::operator=(other);    \
    return *this;                            \
  }                                          \
  Form& Form::operator*() { return *this; }  \
  ZQ_INSTANTIATE_LINKS(Form)
#define ZQ_PORT_TYPE(Name)                     \
  template class ZQ_MULTIPORT<ZQ_##Name>;      \
  ZQ_MULTIPORT_FORM(ZQ_ZQ_MI##Name, ZQ_##Name) \
  ZQ_MULTIPORT_FORM(ZQ_ZQ_MO##Name, ZQ_##Name) \
  ZQ_MULTIPORT_FORM(ZQ_ZQ_MIO##Name, ZQ_##Name)
#include "library/ports/port_types.def"
#undef ZQ_PORT_TYPE
#undef ZQ_MULTIPORT_FORM

// Three forms for each port type of the list.
constexpr int kForms = 0
#define ZQ_PORT_TYPE(Name) +3
#include "library/ports/port_types.def"
#undef ZQ_PORT_TYPE
    ;
static_assert(kForms == 45, "an input, an output and an input-output form of fifteen port types");

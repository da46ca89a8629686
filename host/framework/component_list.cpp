#include "host/framework/component_list.h"

#include "host/framework/flowsheet.h"
#include "host/framework/model.h"

void ZQ_ComponentListOption::SetText(const char* text) {
  // A text option reads as a one-member set of texts, as the host hands options out.
  m_value = ZQ_SetValue(text);
}

void ZQ_ComponentListOption::SetInteger(int value) { m_value = ZQ_SetValue(value); }

ZQ_ComponentListOption& ZQ_ComponentListOptionArray::operator()(const char* name) {
  return m_options[zq::host::Fold(name != nullptr ? name : "")];
}

ZQ_COMPONENTLISTNAME::ZQ_COMPONENTLISTNAME() : ZQ_STRINGPARAMETER(true) {}

ZQ_ComponentList& ZQ_COMPONENTLISTNAME::operator*() {
  const char* name = v();
  auto& flowsheet = zq::host::Flowsheet::Current();
  if (name != nullptr && *name != '\0') return flowsheet.List(name);
  // Members and elements take their holder's list.
  for (ZQ_Containable* up = Holder() != nullptr ? Holder()->Holder() : nullptr; up != nullptr;
       up = up->Holder())
    if (auto* model = dynamic_cast<ZQ_ModelType*>(up)) return *model->ComponentList();
  return flowsheet.DefaultList();
}

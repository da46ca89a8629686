#include "host/framework/component_list.h"

#include "host/framework/flowsheet.h"
#include "host/framework/model.h"
#include "host/framework/property_kind.h"

namespace {

// An option value that is a single text or integer: handed out as it is held, not as a set, so that the
// readers' conversions see a text (code 5) or an integer (code 2).
class ScalarOptionValue : public ZQ_SetValue {
 public:
  explicit ScalarOptionValue(const char* text) {
    m_code = kText;
    m_text = text != nullptr ? text : "";
  }
  explicit ScalarOptionValue(int value) {
    m_code = kInteger;
    m_int = value;
  }
};

}  // namespace

void ZQ_ComponentListOption::SetText(const char* text) { m_value = ScalarOptionValue(text); }

void ZQ_ComponentListOption::SetInteger(int value) { m_value = ScalarOptionValue(value); }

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
    if (auto* model = zq::host::As<ZQ_ModelType>(up)) return *model->ComponentList();
  return flowsheet.DefaultList();
}

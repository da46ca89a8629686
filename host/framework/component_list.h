// Component lists: a named, ordered set of components with options, and the reference every model holds.
#pragma once
#include <map>
#include <string>

#include "host/framework/parameter.h"
#include "host/framework/set.h"

class ZQ_ComponentListOption {
 public:
  const ZQ_SetValue& v() const { return m_value; }
  // Options hold a set, a text or an integer (never a real).
  void Set(const ZQ_SetValue& set) { m_value = set; }
  void SetText(const char* text);
  void SetInteger(int value);

 private:
  ZQ_SetValue m_value;
};

class ZQ_ComponentListOptionArray {
 public:
  ZQ_ComponentListOptionArray& operator*() { return *this; }
  // A value, possibly empty, for any name; names match without regard to case.
  ZQ_ComponentListOption& operator()(const char* name);

 private:
  std::map<std::string, ZQ_ComponentListOption> m_options;
};

class ZQ_ComponentList : public ZQ_STRINGSET {
 public:
  ZQ_ComponentListOptionArray& OptionArray() { return m_options; }

 private:
  ZQ_ComponentListOptionArray m_options;
};

// The component-list reference of a model, structure or port. Its text names the list; an empty text
// means the holder's list, and at the top the flowsheet's default list.
class ZQ_COMPONENTLISTNAME : public ZQ_STRINGPARAMETER {
 public:
  ZQ_COMPONENTLISTNAME();
  ZQ_ComponentList& operator*();
  ZQ_STRINGPARAMETER& v() { return *this; }
  void BeginPropertiesCall() { ++m_propertiesCalls; }
  void EndPropertiesCall() { --m_propertiesCalls; }
  int OpenPropertiesCalls() const { return m_propertiesCalls; }

 private:
  int m_propertiesCalls = 0;
};

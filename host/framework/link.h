// Link bases: members that stand for a property held elsewhere. The host resolves every link by name.
#pragma once
#include <string>

#include "host/framework/parameter.h"
#include "host/framework/property.h"

class ZQ_Container;
class ZQ_ModelType;

// A property of the enclosing model's holder, by the same name or by the name the holder maps to it.
class ZQ_ExternalBase : public ZQ_Containable {
 public:
  explicit ZQ_ExternalBase(ZQ_Containable* owner);
  ZQ_ExternalBase(const ZQ_ExternalBase& other);
  ZQ_ExternalBase& operator=(const ZQ_ExternalBase& other);
  ~ZQ_ExternalBase() override;

  ZQ_Containable* AddProperty(ZQ_Container* container, const char* name, const char* description,
                              ZQ_Direction direction, bool flag);
  // The linked property, or null while the link cannot be resolved.
  ZQ_Containable* ExternalLink();
  // Identifier of the kind of property this member links to; the linked property must derive from it.
  virtual const char* ExternalTypeName() { return ""; }

 private:
  ZQ_Containable* m_link = nullptr;
};

// The flowsheet's global of the member's registered name, created through NewDefaultGlobal when absent.
class ZQ_GlobalBase : public ZQ_Containable {
 public:
  explicit ZQ_GlobalBase(ZQ_Containable* owner);
  ZQ_GlobalBase& operator=(const ZQ_GlobalBase& other);
  ~ZQ_GlobalBase() override;

  ZQ_Containable* AddProperty(ZQ_Container* container, const char* name, const char* description,
                              ZQ_Direction direction, bool flag);
  ZQ_Containable* GlobalLink();
  virtual ZQ_Type* NewDefaultGlobal() { return nullptr; }

 protected:
  void OnRegistered() override;

 private:
  ZQ_Containable* CreateGlobal();
  // The global found last, by which name, and the flowsheet's generation of globals then: a walk reads
  // its globals again and again, and the flowsheet replaces one only by adopting another.
  ZQ_Containable* m_global = nullptr;
  const char* m_globalName = nullptr;  // the name it was found by (names are kept, one copy each)
  unsigned long m_globalGeneration = 0;
};

// A replaceable member: a string parameter whose text names the chosen type.
class ZQ_VirtualBase : public ZQ_STRINGPARAMETER {
 public:
  explicit ZQ_VirtualBase(ZQ_Type* type);
  ZQ_VirtualBase& operator=(const ZQ_VirtualBase& other);
  ~ZQ_VirtualBase() override;

  ZQ_Type* VirtualLink();
  virtual ZQ_Type* NewDefaultVirtual() { return nullptr; }
  virtual const char* VirtualBaseType() { return ""; }

 private:
  void Drop();
  ZQ_Type* m_object = nullptr;
  bool m_isDefault = false;
  std::string m_chosen;
};

// A string parameter naming a global structure instance of the flowsheet; an unnamed, unknown or
// incompatible name gives a dummy (ZQ_StructureType::v is "" for it), one for all the live references of
// a type, made when one of them first needs it and named after the reference that reached it last. Assign
// on the structure a reference dereferenced last rebinds that reference.
class ZQ_GlobalStructureRefBase : public ZQ_STRINGPARAMETER {
 public:
  explicit ZQ_GlobalStructureRefBase(ZQ_ModelType* owner);
  ZQ_GlobalStructureRefBase& operator=(const ZQ_GlobalStructureRefBase& other);
  ~ZQ_GlobalStructureRefBase() override;

  ZQ_ModelType* Dereference();
  virtual ZQ_ModelType* CreateDummyInstance() { return nullptr; }
  virtual bool CheckCompatibleStructureType(ZQ_ModelType* candidate) {
    (void)candidate;
    return false;
  }
  virtual void ReferenceChanged() {}

 private:
  struct Dummy;
  Dummy* m_dummy = nullptr;  // the dummy of this reference's type, once it needed it
};

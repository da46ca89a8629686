// Properties: everything a model registers (variables, parameters, sets, arrays, links, submodels) is a
// ZQ_Containable; those that hold a value are ZQ_VarParamProp.
#pragma once
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "host/framework/object.h"
#include "host/framework/value.h"

enum ZQ_Direction { ZQ_DirectionNone = 0, ZQ_DirectionInput = 4, ZQ_DirectionOutput = 8 };
enum ZQ_HostPortType { ZQ_HostPortExport = 0, ZQ_HostPortStream = 1, ZQ_HostPortEnergy = 2 };

class ZQ_Container;

// An identity number taken ahead (ZQ_Containable::ReserveIds) for a property made later, so that making
// it on first use leaves every other property's number as it would have been.
struct ZQ_ReservedId {
  int id;
};

class ZQ_Containable : public ZQ_Update {
 public:
  ZQ_Containable();
  explicit ZQ_Containable(ZQ_ReservedId id);
  // A copy is a new, unregistered property; assignment copies state, never identity.
  ZQ_Containable(const ZQ_Containable&);
  ZQ_Containable& operator=(const ZQ_Containable&) { return *this; }
  ~ZQ_Containable() override;

  const char* Name() const { return m_name; }
  const char* Description() const { return m_description; }
  ZQ_Direction RegisteredDirection() const { return m_direction; }
  ZQ_Containable* Holder() const { return m_holder; }
  int Id() const { return m_id; }
  bool IsRegistered() const { return m_registered; }

  // Dotted path from the root of the tree ("IN_WS.W", "PFLASH2(1).T").
  std::string Path() const;
  // Path relative to `root` when this lies below it, else the full path with a leading "/".
  std::string PathFrom(const ZQ_Containable* root) const;

  // Maps the externals of this (just registered) member onto properties of its holder: pairs of
  // NUL-terminated names (external name, holder's name) ended by a second NUL.
  void ExternalsMap(const char* pairs);
  const char* MappedName(const char* externalName) const;

  virtual bool IsSolverVariable() const { return false; }

  // Host bookkeeping: the identity a property gets when it is registered or created as a sub-property.
  void SetIdentity(ZQ_Containable* holder, const char* name, const char* description, ZQ_Direction direction);
  // Names a property made just now below `holder`; `name` lives as long as the program.
  void NameNewSubProperty(ZQ_Containable* holder, const char* name);
  // Takes `count` consecutive identity numbers for properties made later; returns the first.
  static int ReserveIds(int count);
  bool IsArrayElement() const { return m_element; }
  void MarkArrayElement();
  // The host's classification of this property (see property_kind.h), kept with the dynamic type it was
  // made for: one asked while still being built is classified again once built.
  bool KeptKindsFor(const std::type_info& type) const { return m_kindsFor == &type; }
  unsigned KeptKinds() const { return m_kinds; }
  void KeepKinds(const std::type_info& type, unsigned kinds) const {
    m_kindsFor = &type;
    m_kinds = kinds;
  }

 protected:
  ZQ_Containable* Register(ZQ_Container* container, const char* name, const char* description,
                           ZQ_Direction direction);
  virtual void OnRegistered() {}

 private:
  // Names and descriptions repeat across every instance of a type: each text is kept once.
  const char* m_name = "";
  const char* m_description = "";
  ZQ_Containable* m_holder = nullptr;
  int m_id;
  ZQ_Direction m_direction = ZQ_DirectionNone;
  bool m_registered = false;
  bool m_element = false;
  mutable unsigned m_kinds = 0;
  mutable const std::type_info* m_kindsFor = nullptr;
  // Only links map externals.
  std::unique_ptr<std::vector<std::pair<std::string, std::string>>> m_externalsMap;
  // Paths are asked for on every recorded call; they are kept until any identity in the tree changes.
  mutable std::string m_path;
  mutable unsigned long m_pathGeneration = 0;
};

// A property with a current value and an assignment record. Statements rank by their provenance so that a
// user's value is never overwritten by a default, a holder's statement (smaller b) beats the element's own
// default, and a derived level (larger a) beats its base.
class ZQ_VarParamProp : public ZQ_Containable {
 public:
  explicit ZQ_VarParamProp(unsigned short kind = WJValue::kReal);
  ZQ_VarParamProp(unsigned short kind, ZQ_ReservedId id);
  ZQ_VarParamProp(const ZQ_VarParamProp& other) = default;
  ZQ_VarParamProp& operator=(const ZQ_VarParamProp& other);

  double Real() const;
  int Integer() const;
  const char* String() const;  // null for a numeric property
  bool IsDefaultAssignment() const { return m_record.hasProvenance && !m_record.user; }

  ZQ_AssignStatus Assign(ZQ_Value* value);
  // An assignment made through an accessor of this property's own value ("VALUE"); the journal records it.
  ZQ_AssignStatus AssignThrough(ZQ_Value* value, const char* accessor);
  void SetCurrentValue(double value);
  void SetCurrentValue(const char* text);

  // Host API: a value set by the user (outranks every statement).
  void SetUserValue(const WJValue& value);
  // Forget the provenance of default statements (the driver does so at the start of each build).
  virtual void ClearDefaultProvenance();
  // Forget every statement and user value and hold `value`, of this property's kind.
  void ResetTo(const WJValue& value);

  const WJValue& Current() const { return m_value; }
  unsigned short Kind() const { return m_kind; }

 protected:
  // Converts and stores a value of any kind into this property's kind; returns whether it changed.
  virtual bool Store(const WJValue& value);

  struct Record {
    bool user = false;
    bool hasProvenance = false;
    unsigned b = 0, a = 0;
    int statement = 0;
  };
  bool Outranks(const ZQ_Value& value) const;
  void InitialValue();  // the empty value of the kind

  unsigned short m_kind;
  WJValue m_value;
  Record m_record;
};

// The VALUE accessor of a variable or parameter. It stands for the property's own value, but a statement
// that assigns through it is the host's to tell from one to the property itself, so the stand-in records
// which of the two a statement used.
class ZQ_ValueAccessor {
 public:
  explicit ZQ_ValueAccessor(ZQ_VarParamProp& owner) : m_owner(&owner) {}
  ZQ_AssignStatus Assign(ZQ_Value* value) { return m_owner->AssignThrough(value, "VALUE"); }
  const WJValue& Current() const { return m_owner->Current(); }
  double Real() const { return m_owner->Real(); }
  const char* String() const { return m_owner->String(); }

 private:
  ZQ_VarParamProp* m_owner;
};

// The specification of a variable (a ZQ_SpecType code).
class ZQ_SpecVarParamProp : public ZQ_VarParamProp {
 public:
  ZQ_SpecVarParamProp() : ZQ_VarParamProp(WJValue::kInteger) {
    m_value = WJValue(static_cast<int>(SpecFree));
  }
  explicit ZQ_SpecVarParamProp(ZQ_ReservedId id) : ZQ_VarParamProp(WJValue::kInteger, id) {
    m_value = WJValue(static_cast<int>(SpecFree));
  }
  ZQ_SpecType v() const { return static_cast<ZQ_SpecType>(Integer()); }
  ZQ_SpecType fv() const { return v(); }
};

class ZQ_LogicalVarParamProp : public ZQ_VarParamProp {
 public:
  ZQ_LogicalVarParamProp() : ZQ_VarParamProp(WJValue::kLogical) { m_value = WJValue(false); }
  explicit ZQ_LogicalVarParamProp(ZQ_ReservedId id) : ZQ_VarParamProp(WJValue::kLogical, id) {}
  bool v() const { return Integer() != 0; }
  bool fv() const { return v(); }
};

class ZQ_Type : public ZQ_VarParamProp {
 public:
  explicit ZQ_Type(unsigned short kind = WJValue::kReal) : ZQ_VarParamProp(kind) {}
  ZQ_Type(unsigned short kind, ZQ_ReservedId id) : ZQ_VarParamProp(kind, id) {}

  // Registers this member as property `name` of `container` and returns it.
  ZQ_Type* AddProperty(ZQ_Container* container, const char* name, const char* description,
                       ZQ_Direction direction, bool flag);

  virtual const char* ZQ_DefaultDESCRIPTION() const { return ""; }
  virtual bool ContainerDerivesFrom(const char* id) {
    (void)id;
    return false;
  }
  // The ports gathered under this property (a port array, a multiport), counted, and walked by a running
  // position that each port passed over decreases; a plain property gathers none.
  virtual int PortCount(bool flag) const {
    (void)flag;
    return 0;
  }
  virtual ZQ_Type* GetPort(int& position, bool flag) {
    (void)position;
    (void)flag;
    return nullptr;
  }
  // Set on a port member right after its registration; only ports keep it.
  virtual void HostPortType(ZQ_HostPortType type) { (void)type; }
};

class ZQ_VarParam : public ZQ_Type {
 public:
  explicit ZQ_VarParam(unsigned short kind = WJValue::kReal) : ZQ_Type(kind) {}
  ZQ_VarParam(unsigned short kind, ZQ_ReservedId id) : ZQ_Type(kind, id) {}
  virtual int ZQ_PQCol() const { return 0; }
  virtual int ZQ_PQRow() const { return 0; }

  // What InitializeSystemAttributes took from the defaults, for the host's own use and for inspection.
  struct SystemAttributes {
    double scale = 1.0;
    std::string unit, quantity, description, tag;
    int row = 0, column = 0;
    int initializations = 0;  // how often InitializeSystemAttributes ran on this object
  };
  const SystemAttributes& Attributes() const { return m_attributes; }

 protected:
  SystemAttributes m_attributes;
};

// Defines a host default operation answering with a value built once (host sources only).
#define ZQ_HOST_DEFAULT(Class, Member, Init) \
  ZQ_Value* Class::Member() const {          \
    static ZQ_Value Default Init;            \
    return &Default;                         \
  }

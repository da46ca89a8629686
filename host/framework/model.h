// Containers and the model protocol: registration, the two-pass assignments, equation declaration and the
// expression interface through which JacPattern hands over its trees.
#pragma once
#include <string>
#include <vector>

#include "host/framework/component_list.h"
#include "host/framework/eop.h"
#include "host/framework/expression.h"
#include "host/framework/parameter.h"
#include "host/framework/property.h"

class ZQ_Set;
class ZQ_ProcedureType;
class ZQ_PortType;

namespace zq::host {
struct ProcedureCallRecord {
  ZQ_ProcedureType* procedure = nullptr;  // null for a call without output elements
  ProcedureCallSpan span;
};
}  // namespace zq::host

// Opaque host equation objects (procedure equations derive from it).
class ZQ_EquationType : public ZQ_PtrVectorObject {
 public:
  ~ZQ_EquationType() override;
};

class ZQ_Container : public ZQ_Type {
 public:
  ZQ_Container() : ZQ_Type(WJValue::kNone) {}
  ZQ_Container(const ZQ_Container&) = delete;
  ZQ_Container& operator=(const ZQ_Container&) { return *this; }

  void InitialiseInternalIndexSet(ZQ_Set& set, ZQ_Value* value, int pass);

  // Host bookkeeping.
  void Adopt(ZQ_Containable* property);
  ZQ_Containable* FindProperty(const char* name) const;  // without regard to case
  const std::vector<ZQ_Containable*>& Properties() const { return m_properties; }

 private:
  std::vector<ZQ_Containable*> m_properties;
};

class ZQ_ModelType : public ZQ_Container {
 public:
  static int m_stLastGroup;

  explicit ZQ_ModelType(bool complete = true);
  ZQ_ModelType& operator=(const ZQ_ModelType& other);
  ~ZQ_ModelType() override;

  void Construct() {}
  virtual void SetDims() {}
  virtual long ExecuteAssignments(int a, int b);
  virtual int SetUpEquations();
  // The connection ports of a multiport, by name; other models have none.
  virtual ZQ_PortType* CreateConnectionPort(const char* name, unsigned int flags) {
    (void)name;
    (void)flags;
    return nullptr;
  }
  virtual ZQ_PortType* FindConnectionPort(const char* name) {
    (void)name;
    return nullptr;
  }
  virtual int JacPattern(int*& rows, int*& cols, ZQ_EquationType** types);
  virtual int Jacobian(double* values, int count, int flag) {
    (void)values;
    (void)count;
    (void)flag;
    return 0;
  }
  virtual int Residuals(double* values, int count, int flag) {
    (void)values;
    (void)count;
    (void)flag;
    return 0;
  }
  virtual const char16_t* Script(const char16_t* name, int flag);
  virtual int Precall(bool flag) {
    (void)flag;
    return 0;
  }
  virtual int Postcall(bool flag) {
    (void)flag;
    return 0;
  }

  ZQ_COMPONENTLISTNAME& ComponentList() { return m_componentList; }

  // Equation declaration (SetUpEquations).
  void SetGroupLimits(int group);
  void AddNonZero(ZQ_VarParam& term);
  void AddNonZero(ZQ_SetIter& term);
  void AddConditional();
  int SetLocalEqnCount(int count);
  // Equation hand-over (JacPattern).
  void AddEquation(const char* name, int& count, int group);
  void AddEquation(ZQ_EquationType* equation, int& count, int group);

  int m_procNonZeros = 0;

  // What the last SetUpEquations and JacPattern recorded.
  const std::vector<zq::host::Declared>& Declarations() const { return m_declared; }
  const std::vector<zq::host::Emitted>& Emissions() const { return m_emitted; }
  int LocalEqnCount() const { return m_localEqnCount; }
  // The procedure calls the last JacPattern registered, each holding a reference to its procedure.
  const std::vector<zq::host::ProcedureCallRecord>& ProcedureCalls() const { return m_procedureCalls; }

 protected:
  friend class ZQ_ModelExtensions;
  zq::host::Emitted* Current();
  void RegisterProcedureCall(ZQ_ProcedureType* procedure, int group);
  // The host owns the procedure equations it was given and the calls it registered; they go when the
  // model hands over its equations again, or dies.
  void ReleaseEquations();
  std::vector<zq::host::ProcedureCallRecord> m_procedureCalls;

  std::vector<zq::host::Declared> m_declared;
  std::vector<zq::host::Emitted> m_emitted;
  bool m_inCondition = false;
  bool m_inJacPattern = false;  // which walk an AddConditional belongs to
  int m_localEqnCount = 0;

 private:
  ZQ_COMPONENTLISTNAME m_componentList;
};

// The expression interface of models, structures and ports (their second table).
class ZQ_ModelExtensions {
 public:
  explicit ZQ_ModelExtensions(ZQ_ModelType* owner) : m_owner(owner) {}
  ZQ_ModelExtensions(const ZQ_ModelExtensions&) = delete;
  ZQ_ModelExtensions& operator=(const ZQ_ModelExtensions&) { return *this; }

  virtual int Compatibility() { return 1; }
  virtual void ResetExpressions();
  virtual void AddOp(EOp code, int position);
  virtual void AddTerm(ZQ_StrSetValue& value, int position);
  virtual void AddTerm(ZQ_IntSetValue& value, int position);
  virtual void AddTerm(ZQ_SetValue& value, int position);
  virtual void AddTerm(ZQ_SpecType spec, int position);
  virtual void AddTerm(const char* text, int position);
  virtual void AddTerm(double number, int position);
  virtual void AddTerm(int integer, int position);
  virtual void AddTerm(ZQ_VarParam& term, int*& rows, int*& cols, int position);
  virtual void AddTerm(ZQ_IntegerSetIter& term, int*& rows, int*& cols, int position);
  virtual void AddTerm(ZQ_StringSetIter& term, int*& rows, int*& cols, int position);
  virtual void AddCondExpress(int position, const char* name, int depth);
  virtual void EndCondExpress(int position);
  virtual bool Linearity(int* rows, int count, int* cols, int n);
  virtual bool Evaluate(double* values, double* residuals, int from, int to);
  virtual void ConcatLists(void* lists, void* trees);
  virtual void AddProcExpression(ZQ_ProcedureType* procedure, int outputIndex, int position,
                                 const char* name);
  virtual std::vector<ZQ_Containable*>* GroupVars(int group);
  virtual bool ActivityPattern(int group, bool a, bool b, int n, ZQ_Containable** variables,
                               unsigned char* flags);
  virtual int JacEx(double* values, int a, int b, int c);

 protected:
  ~ZQ_ModelExtensions() = default;

 private:
  void Term(zq::host::Token token, int position, const ZQ_Containable* path);
  void Pattern(int*& rows, int*& cols, int position, int column);
  ZQ_ModelType* m_owner;
};

// Present on models and structures; the library never calls them.
class ZQ_ModelDiscontinuity {
 public:
  virtual bool HasDiscontinuity() { return false; }
  virtual void EventReset() {}
  virtual bool Changed() { return false; }
  virtual bool Tripped() { return false; }

 protected:
  ~ZQ_ModelDiscontinuity() = default;
};

class ZQ_ModelExtensions2 {
 public:
  virtual bool Evaluate2(double*, double*, int, int) { return false; }
  virtual int JacEx2(double*, int, int, int) { return 0; }

 protected:
  ~ZQ_ModelExtensions2() = default;
};

class ZQ_ModelTypeEx : public ZQ_ModelType, public ZQ_ModelExtensions, public ZQ_ModelDiscontinuity {
 public:
  explicit ZQ_ModelTypeEx(bool complete = true) : ZQ_ModelType(complete), ZQ_ModelExtensions(this) {}
  ZQ_ModelTypeEx& operator=(const ZQ_ModelTypeEx& other) {
    ZQ_ModelType::operator=(other);
    return *this;
  }
  void AddProcCall(ZQ_ProcedureType* procedure, int group);
};

class ZQ_ModelTypeEx2 : public ZQ_ModelTypeEx, public ZQ_ModelExtensions2 {
 public:
  explicit ZQ_ModelTypeEx2(bool complete = true) : ZQ_ModelTypeEx(complete) {}
};

// Structures are reached by name through references (ZQ_GlobalStructureRefBase).
class ZQ_StructureType : public ZQ_ModelType {
 public:
  explicit ZQ_StructureType(bool complete = true) : ZQ_ModelType(complete) {}
  // The name the flowsheet knows this structure by; "" for one it does not name (a dummy).
  const char* v() const;
  // Hands a name to the reference that dereferenced this structure last, which then names the structure
  // of that name; refused when no reference reached it. Ranked like any statement on that reference.
  ZQ_AssignStatus Assign(ZQ_Value* value);
};

class ZQ_StructureTypeEx : public ZQ_StructureType, public ZQ_ModelExtensions, public ZQ_ModelDiscontinuity {
 public:
  explicit ZQ_StructureTypeEx(bool complete = true) : ZQ_StructureType(complete), ZQ_ModelExtensions(this) {}
  ZQ_StructureTypeEx& operator=(const ZQ_StructureTypeEx& o) {
    ZQ_StructureType::operator=(o);
    return *this;
  }
  void AddProcCall(ZQ_ProcedureType* procedure, int group);
};

class ZQ_PortType : public ZQ_ModelType {
 public:
  explicit ZQ_PortType(bool complete = true);
  ZQ_PortType& operator=(const ZQ_PortType& other);

  void SetDirection(int direction) { m_direction = direction; }
  int Direction() const { return m_direction; }
  bool IsToBeExported() const { return m_toBeExported; }
  void UnsetIsToBeExported() { m_toBeExported = false; }
  ZQ_HostPortType HostPortType() const { return m_hostPortType; }
  void HostPortType(ZQ_HostPortType type) override;
  virtual void RegisterNotifier() {}
  virtual bool Connect() { return false; }
  virtual bool Disconnect() { return false; }
  virtual bool IsAMultiport() const { return false; }
  // The host's port dump (direction, host port type, connection state).
  virtual void DumpStructure();

  // True when something is connected to the port.
  ZQ_FalseLOGICALPARAMETER PortConnected;

 private:
  int m_direction = 0;
  bool m_toBeExported = true;
  ZQ_HostPortType m_hostPortType = ZQ_HostPortExport;
};

class ZQ_PortTypeEx : public ZQ_PortType, public ZQ_ModelExtensions {
 public:
  explicit ZQ_PortTypeEx(bool complete = true) : ZQ_PortType(complete), ZQ_ModelExtensions(this) {}
  ZQ_PortTypeEx& operator=(const ZQ_PortTypeEx& other) {
    ZQ_PortType::operator=(other);
    return *this;
  }
};

namespace zq::host {
// The two walks of a model agree, its procedure calls included (see WalksAgree in expression.h).
bool WalksAgree(const ZQ_ModelType& model, std::string* why);
}  // namespace zq::host

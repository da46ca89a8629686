// Real variables: the host part of every variable type of the library.
#pragma once
#include <array>
#include <memory>

#include "host/framework/property.h"

// The time derivative "$X" of a variable; a term and a non-zero like the variable itself.
class ZQ_Derivative : public ZQ_VarParam {
 public:
  ZQ_Derivative() : ZQ_VarParam(WJValue::kReal) {}
  explicit ZQ_Derivative(ZQ_ReservedId id) : ZQ_VarParam(WJValue::kReal, id) {}
  bool IsSolverVariable() const override { return true; }
};

class ZQ_Variable : public ZQ_VarParam {
 public:
  ZQ_Variable();
  ZQ_Variable(const ZQ_Variable& other);
  ZQ_Variable& operator=(const ZQ_Variable& other);
  ~ZQ_Variable() override;

  // Reads the defaults through the virtual operations; runs once, in the most-derived constructor.
  void InitializeSystemAttributes();

  ZQ_SpecVarParamProp& SPEC() { return Sub<ZQ_SpecVarParamProp>(kSpec); }
  ZQ_Derivative& DERIVATIVE() { return Sub<ZQ_Derivative>(kDerivative); }
  bool IsSolverVariable() const override { return CurrSpec() != SpecFixed; }
  ZQ_SpecType CurrSpec() const;
  virtual bool IsDerivative() const { return false; }
  virtual bool IsRealVariable() const { return false; }

  // A settable model clock.
  static double Time();
  static void SetTime(double time);

  // Defaults the host answers for what a type does not declare.
  virtual ZQ_Value* ZQ_DefaultVALUE() const;
  virtual ZQ_Value* ZQ_DefaultLOWER() const;
  virtual ZQ_Value* ZQ_DefaultPHYSICALQUANTITY() const;
  virtual ZQ_Value* ZQ_DefaultBASEUOMNAME() const;
  virtual ZQ_Value* ZQ_DefaultSCALE() const;
  virtual ZQ_Value* ZQ_DefaultUPPER() const;
  virtual ZQ_Value* ZQ_DefaultDERIVATIVE() const;
  virtual ZQ_Value* ZQ_DefaultSPEC() const;
  virtual ZQ_Value* ZQ_DefaultDIRECTION() const;
  virtual ZQ_Value* ZQ_DefaultISCONNECTED() const;
  virtual ZQ_Value* ZQ_DefaultISMATCHED() const;
  virtual ZQ_Value* ZQ_DefaultLLAGRANGE() const;
  virtual ZQ_Value* ZQ_DefaultRECORD() const;
  virtual ZQ_Value* ZQ_DefaultTAG() const;
  virtual ZQ_Value* ZQ_DefaultULAGRANGE() const;
  virtual ZQ_Value* ZQ_DefaultUNITS() const;
  virtual ZQ_Value* ZQ_DefaultISCONNECTEDASOUTPUT() const;
  virtual ZQ_Value* ZQ_DefaultINTEGERPHYSICALQUANTITY() const;

  virtual double ZQ_LOWERValue() { return Bound(kLower); }
  virtual double ZQ_UPPERValue() { return Bound(kUpper); }
  virtual void ZQ_SetUOMSet(const char* set) { m_uomSet = set != nullptr ? set : ""; }
  virtual const char* ZQ_UOMSetValue() { return m_uomSet.c_str(); }

  ZQ_VarParamProp& LOWER() { return Sub<ZQ_VarParamProp>(kLower); }
  ZQ_VarParamProp& UPPER() { return Sub<ZQ_VarParamProp>(kUpper); }
  ZQ_ValueAccessor VALUE() { return ZQ_ValueAccessor(*this); }
  ZQ_LogicalVarParamProp& RECORD() { return Sub<ZQ_LogicalVarParamProp>(kRecord); }
  ZQ_LogicalVarParamProp& ISCONNECTED() { return Sub<ZQ_LogicalVarParamProp>(kIsConnected); }
  ZQ_LogicalVarParamProp& ISMATCHED() { return Sub<ZQ_LogicalVarParamProp>(kIsMatched); }
  ZQ_LogicalVarParamProp& ISCONNECTEDASOUTPUT() { return Sub<ZQ_LogicalVarParamProp>(kIsConnectedAsOutput); }

  // The sub-property a path names after the variable ("SPEC" in "T.SPEC", without regard to case); null
  // when `name` names none. The derivative is reached through DERIVATIVE() only.
  ZQ_VarParamProp* NamedSubProperty(const char* name);

  // Forgets the default statements of the variable and of its bounds and specification.
  void ClearDefaultProvenance() override;

  double v() const { return Real(); }
  double fv() const { return Real(); }

 private:
  // Most variables never have most of their sub-properties asked for: each is made on first use, with
  // the identity number it would have had, and reads as its initial value until then.
  enum SubProperty {
    kSpec,
    kLower,
    kUpper,
    kRecord,
    kIsConnected,
    kIsMatched,
    kIsConnectedAsOutput,
    kDerivative,
    kSubProperties
  };
  using SubProperties = std::array<std::unique_ptr<ZQ_VarParamProp>, kSubProperties>;

  template <class T>
  T& Sub(SubProperty which) {
    return static_cast<T&>(Made(which));
  }
  ZQ_VarParamProp& Made(SubProperty which);
  // The sub-property if it was made; null until then.
  const ZQ_VarParamProp* Existing(SubProperty which) const {
    return m_subs != nullptr ? (*m_subs)[which].get() : nullptr;
  }
  ZQ_VarParamProp* Existing(SubProperty which) {
    return const_cast<ZQ_VarParamProp*>(static_cast<const ZQ_Variable*>(this)->Existing(which));
  }
  static ZQ_VarParamProp* NewSubProperty(SubProperty which, ZQ_ReservedId id);  // null when refused
  WJValue InitialValue(SubProperty which) const;  // what a sub-property reads until it is assigned
  ZQ_VarParamProp& Refused(SubProperty which);
  double Bound(SubProperty which) const;
  void CopySubProperties(const ZQ_Variable& other);

  std::unique_ptr<SubProperties> m_subs;
  int m_firstSubId;
  double m_lower = -1e37, m_upper = 1e37;  // the bounds until LOWER and UPPER are made
  std::string m_uomSet;
};

class ZQ_REALVARIABLE : public ZQ_Variable {
 public:
  explicit ZQ_REALVARIABLE(bool complete = true);
  ZQ_REALVARIABLE(const ZQ_REALVARIABLE&) = default;
  ZQ_REALVARIABLE& operator=(const ZQ_REALVARIABLE&) = default;
  ~ZQ_REALVARIABLE() override;
  ZQ_REALVARIABLE& operator*() { return *this; }
  bool IsRealVariable() const override { return true; }

  static const char* ZQ_ContainerId();
  bool ContainerDerivesFrom(const char* id) override;
};

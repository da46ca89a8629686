// Real variables: the host part of every variable type of the library.
#pragma once
#include "host/framework/property.h"

// The time derivative "$X" of a variable; a term and a non-zero like the variable itself.
class ZQ_Derivative : public ZQ_VarParam {
 public:
  ZQ_Derivative() : ZQ_VarParam(WJValue::kReal) { m_value = WJValue(0.0); }
  bool IsSolverVariable() const override { return true; }
};

class ZQ_Variable : public ZQ_VarParam {
 public:
  ZQ_Variable();
  ZQ_Variable(const ZQ_Variable& other);
  ZQ_Variable& operator=(const ZQ_Variable& other);

  // Reads the defaults through the virtual operations; runs once, in the most-derived constructor.
  void InitializeSystemAttributes();

  ZQ_SpecVarParamProp& SPEC() { return m_spec; }
  ZQ_Derivative& DERIVATIVE() { return m_derivative; }
  bool IsSolverVariable() const override { return m_spec.v() != SpecFixed; }
  ZQ_SpecType CurrSpec() const { return m_spec.v(); }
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

  virtual double ZQ_LOWERValue() { return m_lower.Real(); }
  virtual double ZQ_UPPERValue() { return m_upper.Real(); }
  virtual void ZQ_SetUOMSet(const char* set) { m_uomSet = set != nullptr ? set : ""; }
  virtual const char* ZQ_UOMSetValue() { return m_uomSet.c_str(); }

  ZQ_VarParamProp& LOWER() { return m_lower; }
  ZQ_VarParamProp& UPPER() { return m_upper; }
  ZQ_ValueAccessor VALUE() { return ZQ_ValueAccessor(*this); }
  ZQ_LogicalVarParamProp& RECORD() { return m_record; }
  ZQ_LogicalVarParamProp& ISCONNECTED() { return m_isConnected; }
  ZQ_LogicalVarParamProp& ISMATCHED() { return m_isMatched; }
  ZQ_LogicalVarParamProp& ISCONNECTEDASOUTPUT() { return m_isConnectedAsOutput; }

  double v() const { return Real(); }
  double fv() const { return Real(); }

 private:
  void NameSubProperties();

  ZQ_SpecVarParamProp m_spec;
  ZQ_VarParamProp m_lower{WJValue::kReal};
  ZQ_VarParamProp m_upper{WJValue::kReal};
  ZQ_LogicalVarParamProp m_record;
  ZQ_LogicalVarParamProp m_isConnected;
  ZQ_LogicalVarParamProp m_isMatched;
  ZQ_LogicalVarParamProp m_isConnectedAsOutput;
  ZQ_Derivative m_derivative;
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

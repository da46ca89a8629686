// Parameters: the host part of every parameter type of the library.
#pragma once
#include "host/framework/property.h"

// Text parameter: it reads as a C string through v, fv or the conversion operator, and carries a
// VALID set as its one attribute property.
class ZQ_STRINGPARAMETER : public ZQ_VarParam {
 public:
  // complete defaults to true, so a plain construction loads the defaults at once.
  explicit ZQ_STRINGPARAMETER(bool complete = true);
  ZQ_STRINGPARAMETER(const ZQ_STRINGPARAMETER& other);
  ZQ_STRINGPARAMETER& operator=(const ZQ_STRINGPARAMETER& other);
  ~ZQ_STRINGPARAMETER() override;
  // Dereferencing yields the same object, so *p and p name one parameter.
  ZQ_STRINGPARAMETER& operator*() { return *this; }

  void InitializeSystemAttributes();
  virtual ZQ_Value* ZQ_DefaultVALUE() const;
  virtual ZQ_Value* ZQ_DefaultTAG() const;
  virtual ZQ_Value* ZQ_DefaultVALID() const;
  // Returns the private set copy held by the VALID property, which Store keeps in step with the
  // property value.
  virtual const ZQ_SetValue& ZQ_VALIDValue() { return m_valid.v(); }

  const char* v() const { return String(); }
  const char* fv() const { return String(); }
  operator const char*() const { return String(); }

  ZQ_ValueAccessor VALUE() { return ZQ_ValueAccessor(*this); }
  // The set of valid values; owners may give one at run time.
  class ValidSet : public ZQ_VarParamProp {
   public:
    // The property value and m_set both start as default-constructed set values, so the two agree
    // before the first Store.
    ValidSet() : ZQ_VarParamProp(WJValue::kSet) { m_value = ZQ_SetValue(); }
    const ZQ_SetValue& v() const { return m_set; }
    // Reset discards the changed result that Store reports.
    void Reset(const WJValue& value) { Store(value); }

   protected:
    // Overrides the property's store step so that every stored value also lands in m_set.
    bool Store(const WJValue& value) override;

   private:
    ZQ_SetValue m_set;
  };
  ValidSet& VALID() { return m_valid; }

  static const char* ZQ_ContainerId();
  bool ContainerDerivesFrom(const char* id) override;

 private:
  ValidSet m_valid;
};

// Real parameter: its value reads as a double, and it has real-kind LOWER and UPPER bound
// properties and its own description override.
class ZQ_REALPARAMETER : public ZQ_VarParam {
 public:
  explicit ZQ_REALPARAMETER(bool complete = true);
  ZQ_REALPARAMETER(const ZQ_REALPARAMETER& other);
  ZQ_REALPARAMETER& operator=(const ZQ_REALPARAMETER& other);
  ~ZQ_REALPARAMETER() override;
  ZQ_REALPARAMETER& operator*() { return *this; }

  void InitializeSystemAttributes();
  const char* ZQ_DefaultDESCRIPTION() const override { return ""; }
  virtual ZQ_Value* ZQ_DefaultVALUE() const;
  virtual ZQ_Value* ZQ_DefaultLOWER() const;
  virtual ZQ_Value* ZQ_DefaultPHYSICALQUANTITY() const;
  virtual ZQ_Value* ZQ_DefaultBASEUOMNAME() const;
  virtual ZQ_Value* ZQ_DefaultTAG() const;
  virtual ZQ_Value* ZQ_DefaultUNITS() const;
  virtual ZQ_Value* ZQ_DefaultUPPER() const;
  virtual ZQ_Value* ZQ_DefaultINTEGERPHYSICALQUANTITY() const;

  // v and fv return the same current real value.
  double v() const { return Real(); }
  double fv() const { return Real(); }
  ZQ_ValueAccessor VALUE() { return ZQ_ValueAccessor(*this); }
  ZQ_VarParamProp& LOWER() { return m_lower; }
  ZQ_VarParamProp& UPPER() { return m_upper; }

  static const char* ZQ_ContainerId();
  bool ContainerDerivesFrom(const char* id) override;

 private:
  ZQ_VarParamProp m_lower{WJValue::kReal};
  ZQ_VarParamProp m_upper{WJValue::kReal};
};

// Integer parameter: its value reads as an int, and its LOWER and UPPER bound properties are of
// the integer kind.
class ZQ_INTEGERPARAMETER : public ZQ_VarParam {
 public:
  explicit ZQ_INTEGERPARAMETER(bool complete = true);
  ZQ_INTEGERPARAMETER(const ZQ_INTEGERPARAMETER& other);
  ZQ_INTEGERPARAMETER& operator=(const ZQ_INTEGERPARAMETER& other);
  ~ZQ_INTEGERPARAMETER() override;
  ZQ_INTEGERPARAMETER& operator*() { return *this; }

  void InitializeSystemAttributes();
  virtual ZQ_Value* ZQ_DefaultVALUE() const;
  virtual ZQ_Value* ZQ_DefaultLOWER() const;
  virtual ZQ_Value* ZQ_DefaultTAG() const;
  virtual ZQ_Value* ZQ_DefaultUPPER() const;

  // Integer() gives the current value; v and fv are the same read.
  int v() const { return Integer(); }
  int fv() const { return Integer(); }
  ZQ_ValueAccessor VALUE() { return ZQ_ValueAccessor(*this); }
  ZQ_VarParamProp& LOWER() { return m_lower; }
  ZQ_VarParamProp& UPPER() { return m_upper; }

  static const char* ZQ_ContainerId();
  bool ContainerDerivesFrom(const char* id) override;

 private:
  ZQ_VarParamProp m_lower{WJValue::kInteger};
  ZQ_VarParamProp m_upper{WJValue::kInteger};
};

// Logical parameter: it holds a value and no attribute properties, so the defaulted copy and
// assignment need no re-naming step like the other types have.
class ZQ_LOGICALPARAMETER : public ZQ_VarParam {
 public:
  explicit ZQ_LOGICALPARAMETER(bool complete = true);
  ZQ_LOGICALPARAMETER(const ZQ_LOGICALPARAMETER& other) = default;
  ZQ_LOGICALPARAMETER& operator=(const ZQ_LOGICALPARAMETER& other) = default;
  ~ZQ_LOGICALPARAMETER() override;
  ZQ_LOGICALPARAMETER& operator*() { return *this; }

  void InitializeSystemAttributes();
  virtual ZQ_Value* ZQ_DefaultVALUE() const;

  // True for any nonzero integer value, not only for 1.
  bool v() const { return Integer() != 0; }
  bool fv() const { return v(); }

  static const char* ZQ_ContainerId();
  bool ContainerDerivesFrom(const char* id) override;
};

// A logical parameter whose default is false (the connection flag of every port).
class ZQ_FalseLOGICALPARAMETER : public ZQ_LOGICALPARAMETER {
 public:
  // It relies on the logical default entry of 0 rather than overriding ZQ_DefaultVALUE, so it
  // reads false as any complete logical parameter does.
  ZQ_FalseLOGICALPARAMETER() : ZQ_LOGICALPARAMETER(true) {}
  // Returns the object as its logical base, where the other operator* overloads keep their own
  // type.
  ZQ_LOGICALPARAMETER& operator*() { return *this; }
};

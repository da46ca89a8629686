/*
 * Builds the host parameter types for text, real, integer and logical values. Each constructor
 * names its attribute properties under this owner. When complete is true, it then runs
 * InitializeSystemAttributes, which loads the value and attributes from the type's default entries
 * and adds one to the initialization count. Copy constructors name the copied properties again
 * under the new parameter. The ZQ_HOST_DEFAULT lines supply the default entries, and
 * ContainerDerivesFrom tests the type's own id case-insensitively before asking the
 * variable-parameter base.
 */
#include "host/framework/parameter.h"

ZQ_STRINGPARAMETER::ZQ_STRINGPARAMETER(bool complete) : ZQ_VarParam(WJValue::kText) {
  m_valid.SetIdentity(this, "VALID", nullptr, ZQ_DirectionNone);
  // With complete false, nothing is loaded from the defaults and the initialization count stays as
  // the base left it.
  if (complete) InitializeSystemAttributes();
}
ZQ_STRINGPARAMETER::ZQ_STRINGPARAMETER(const ZQ_STRINGPARAMETER& other)
    : ZQ_VarParam(other), m_valid(other.m_valid) {
  // The copied property is given this parameter as its owner, in place of the identity it carried
  // over from the copy.
  m_valid.SetIdentity(this, "VALID", nullptr, ZQ_DirectionNone);
}
ZQ_STRINGPARAMETER& ZQ_STRINGPARAMETER::operator=(const ZQ_STRINGPARAMETER& other) {
  ZQ_VarParam::operator=(other);
  m_valid = other.m_valid;
  return *this;
}
ZQ_STRINGPARAMETER::~ZQ_STRINGPARAMETER() = default;

void ZQ_STRINGPARAMETER::InitializeSystemAttributes() {
  // The default is read through AsText, so the stored value is of the text kind whatever kind the
  // default entry holds.
  m_value = WJValue(ZQ_DefaultVALUE()->Value().AsText());
  // Reset goes through ValidSet::Store, so the held set and the property value both take the
  // default set.
  m_valid.Reset(ZQ_DefaultVALID()->Value());
  m_attributes.tag = ZQ_DefaultTAG()->Value().AsText();
  m_attributes.description = ZQ_DefaultDESCRIPTION();
  // The count rises on every call, so it records how many times attributes were loaded, not just
  // whether they were.
  ++m_attributes.initializations;
}

bool ZQ_STRINGPARAMETER::ValidSet::Store(const WJValue& value) {
  // The incoming value is first made a set, so the comparison below is set against set.
  ZQ_SetValue next(value);
  bool changed = next != m_set;
  // Both the private copy read by v() and the property's own value are replaced, even when the new
  // set equals the old one.
  m_set = next;
  m_value = next;
  // True only when the set differs from the one held before; storing an equal set still rewrites
  // both copies and returns false.
  return changed;
}

ZQ_HOST_DEFAULT(ZQ_STRINGPARAMETER, ZQ_DefaultVALUE, ("", 0))
ZQ_HOST_DEFAULT(ZQ_STRINGPARAMETER, ZQ_DefaultTAG, ("", 0))
ZQ_HOST_DEFAULT(ZQ_STRINGPARAMETER, ZQ_DefaultVALID, (ZQ_SetValue(), 0))

const char* ZQ_STRINGPARAMETER::ZQ_ContainerId() { return "Parameter STRINGPARAMETER\tV8.8"; }
// The own id is tested first, then the base, so any id the base accepts also succeeds here.
bool ZQ_STRINGPARAMETER::ContainerDerivesFrom(const char* id) {
  return WJValue::CompareCI(ZQ_ContainerId(), id) == 0 || ZQ_VarParam::ContainerDerivesFrom(id);
}

ZQ_REALPARAMETER::ZQ_REALPARAMETER(bool complete) : ZQ_VarParam(WJValue::kReal) {
  m_lower.SetIdentity(this, "LOWER", nullptr, ZQ_DirectionNone);
  m_upper.SetIdentity(this, "UPPER", nullptr, ZQ_DirectionNone);
  // The bounds start at -1e37 and 1e37 before any defaults load, so a parameter built with
  // complete false still has this wide range; the default entries below hold the same pair.
  m_lower.SetCurrentValue(-1e37);
  m_upper.SetCurrentValue(1e37);
  if (complete) InitializeSystemAttributes();
}
ZQ_REALPARAMETER::ZQ_REALPARAMETER(const ZQ_REALPARAMETER& other)
    : ZQ_VarParam(other), m_lower(other.m_lower), m_upper(other.m_upper) {
  m_lower.SetIdentity(this, "LOWER", nullptr, ZQ_DirectionNone);
  m_upper.SetIdentity(this, "UPPER", nullptr, ZQ_DirectionNone);
}
ZQ_REALPARAMETER& ZQ_REALPARAMETER::operator=(const ZQ_REALPARAMETER& other) {
  ZQ_VarParam::operator=(other);
  m_lower = other.m_lower;
  m_upper = other.m_upper;
  return *this;
}
ZQ_REALPARAMETER::~ZQ_REALPARAMETER() = default;

void ZQ_REALPARAMETER::InitializeSystemAttributes() {
  // The value is taken through AsReal, so a default entry of another kind still yields a real
  // value.
  m_value = WJValue(ZQ_DefaultVALUE()->Value().AsReal());
  // Both bounds are read as reals and set as current values, not through a store.
  m_lower.SetCurrentValue(ZQ_DefaultLOWER()->Value().AsReal());
  m_upper.SetCurrentValue(ZQ_DefaultUPPER()->Value().AsReal());
  m_attributes.unit = ZQ_DefaultBASEUOMNAME()->Value().AsText();
  m_attributes.quantity = ZQ_DefaultPHYSICALQUANTITY()->Value().AsText();
  m_attributes.tag = ZQ_DefaultTAG()->Value().AsText();
  m_attributes.description = ZQ_DefaultDESCRIPTION();
  // Row and column are written on every initialization, along with unit, quantity, tag and
  // description.
  m_attributes.row = ZQ_PQRow();
  m_attributes.column = ZQ_PQCol();
  ++m_attributes.initializations;
}

ZQ_HOST_DEFAULT(ZQ_REALPARAMETER, ZQ_DefaultVALUE, (0.0, 0))
ZQ_HOST_DEFAULT(ZQ_REALPARAMETER, ZQ_DefaultLOWER, (-1e37, 0))
ZQ_HOST_DEFAULT(ZQ_REALPARAMETER, ZQ_DefaultUPPER, (1e37, 0))
ZQ_HOST_DEFAULT(ZQ_REALPARAMETER, ZQ_DefaultPHYSICALQUANTITY, ("", 0))
ZQ_HOST_DEFAULT(ZQ_REALPARAMETER, ZQ_DefaultBASEUOMNAME, ("", 0))
ZQ_HOST_DEFAULT(ZQ_REALPARAMETER, ZQ_DefaultTAG, ("", 0))
ZQ_HOST_DEFAULT(ZQ_REALPARAMETER, ZQ_DefaultUNITS, ("", 0))
ZQ_HOST_DEFAULT(ZQ_REALPARAMETER, ZQ_DefaultINTEGERPHYSICALQUANTITY, (0, 0))

const char* ZQ_REALPARAMETER::ZQ_ContainerId() { return "Parameter REALPARAMETER\tV8.8"; }
bool ZQ_REALPARAMETER::ContainerDerivesFrom(const char* id) {
  return WJValue::CompareCI(ZQ_ContainerId(), id) == 0 || ZQ_VarParam::ContainerDerivesFrom(id);
}

ZQ_INTEGERPARAMETER::ZQ_INTEGERPARAMETER(bool complete) : ZQ_VarParam(WJValue::kInteger) {
  m_lower.SetIdentity(this, "LOWER", nullptr, ZQ_DirectionNone);
  m_upper.SetIdentity(this, "UPPER", nullptr, ZQ_DirectionNone);
  // Unlike the real parameter, the bounds get no starting value here, so with complete false they
  // keep whatever the property constructor gave them.
  if (complete) InitializeSystemAttributes();
}
ZQ_INTEGERPARAMETER::ZQ_INTEGERPARAMETER(const ZQ_INTEGERPARAMETER& other)
    : ZQ_VarParam(other), m_lower(other.m_lower), m_upper(other.m_upper) {
  m_lower.SetIdentity(this, "LOWER", nullptr, ZQ_DirectionNone);
  m_upper.SetIdentity(this, "UPPER", nullptr, ZQ_DirectionNone);
}
ZQ_INTEGERPARAMETER& ZQ_INTEGERPARAMETER::operator=(const ZQ_INTEGERPARAMETER& other) {
  ZQ_VarParam::operator=(other);
  m_lower = other.m_lower;
  m_upper = other.m_upper;
  return *this;
}
ZQ_INTEGERPARAMETER::~ZQ_INTEGERPARAMETER() = default;

void ZQ_INTEGERPARAMETER::InitializeSystemAttributes() {
  m_value = WJValue(ZQ_DefaultVALUE()->Value().AsInteger());
  // The integer bounds are set from defaults read as reals; the default entries hold -2147483647
  // and 2147483647, which a double holds exactly.
  m_lower.SetCurrentValue(ZQ_DefaultLOWER()->Value().AsReal());
  m_upper.SetCurrentValue(ZQ_DefaultUPPER()->Value().AsReal());
  m_attributes.tag = ZQ_DefaultTAG()->Value().AsText();
  // The integer type loads only value, bounds and tag: no description, unit, quantity, row or
  // column.
  ++m_attributes.initializations;
}

// An integer parameter reads 1 unless a type or a statement says otherwise, so that counts that nothing
// assigns give one element rather than none.
ZQ_HOST_DEFAULT(ZQ_INTEGERPARAMETER, ZQ_DefaultVALUE, (1, 0))
ZQ_HOST_DEFAULT(ZQ_INTEGERPARAMETER, ZQ_DefaultLOWER, (-2147483647, 0))
ZQ_HOST_DEFAULT(ZQ_INTEGERPARAMETER, ZQ_DefaultUPPER, (2147483647, 0))
ZQ_HOST_DEFAULT(ZQ_INTEGERPARAMETER, ZQ_DefaultTAG, ("", 0))

const char* ZQ_INTEGERPARAMETER::ZQ_ContainerId() { return "Parameter INTEGERPARAMETER\tV8.8"; }
bool ZQ_INTEGERPARAMETER::ContainerDerivesFrom(const char* id) {
  return WJValue::CompareCI(ZQ_ContainerId(), id) == 0 || ZQ_VarParam::ContainerDerivesFrom(id);
}

ZQ_LOGICALPARAMETER::ZQ_LOGICALPARAMETER(bool complete) : ZQ_VarParam(WJValue::kLogical) {
  // A logical parameter has no attribute properties to name, so construction only loads the value
  // when complete is true.
  if (complete) InitializeSystemAttributes();
}
ZQ_LOGICALPARAMETER::~ZQ_LOGICALPARAMETER() = default;

void ZQ_LOGICALPARAMETER::InitializeSystemAttributes() {
  // The AsLogical result is stored as the value; v() in the header reads it back through Integer()
  // and treats any nonzero value as true.
  m_value = WJValue(ZQ_DefaultVALUE()->Value().AsLogical());
  ++m_attributes.initializations;
}

// With this default of 0, a complete logical parameter that nothing assigns reads false through
// v().
ZQ_HOST_DEFAULT(ZQ_LOGICALPARAMETER, ZQ_DefaultVALUE, (0, 0))

const char* ZQ_LOGICALPARAMETER::ZQ_ContainerId() { return "Parameter LOGICALPARAMETER\tV8.8"; }
bool ZQ_LOGICALPARAMETER::ContainerDerivesFrom(const char* id) {
  return WJValue::CompareCI(ZQ_ContainerId(), id) == 0 || ZQ_VarParam::ContainerDerivesFrom(id);
}

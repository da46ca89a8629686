#include "host/framework/variable.h"

namespace {
double g_time = 0.0;
}

ZQ_Variable::ZQ_Variable() : ZQ_VarParam(WJValue::kReal) {
  NameSubProperties();
  m_lower.SetCurrentValue(-1e37);
  m_upper.SetCurrentValue(1e37);
}

ZQ_Variable::ZQ_Variable(const ZQ_Variable& other)
    : ZQ_VarParam(other),
      m_spec(other.m_spec),
      m_lower(other.m_lower),
      m_upper(other.m_upper),
      m_record(other.m_record),
      m_isConnected(other.m_isConnected),
      m_isMatched(other.m_isMatched),
      m_isConnectedAsOutput(other.m_isConnectedAsOutput),
      m_derivative(other.m_derivative),
      m_uomSet(other.m_uomSet) {
  NameSubProperties();
}

ZQ_Variable& ZQ_Variable::operator=(const ZQ_Variable& other) {
  ZQ_VarParam::operator=(other);
  m_spec = other.m_spec;
  m_lower = other.m_lower;
  m_upper = other.m_upper;
  m_record = other.m_record;
  m_isConnected = other.m_isConnected;
  m_isMatched = other.m_isMatched;
  m_isConnectedAsOutput = other.m_isConnectedAsOutput;
  m_derivative = other.m_derivative;
  m_uomSet = other.m_uomSet;
  return *this;
}

void ZQ_Variable::NameSubProperties() {
  m_spec.SetIdentity(this, "SPEC", nullptr, ZQ_DirectionNone);
  m_lower.SetIdentity(this, "LOWER", nullptr, ZQ_DirectionNone);
  m_upper.SetIdentity(this, "UPPER", nullptr, ZQ_DirectionNone);
  m_record.SetIdentity(this, "RECORD", nullptr, ZQ_DirectionNone);
  m_isConnected.SetIdentity(this, "ISCONNECTED", nullptr, ZQ_DirectionNone);
  m_isMatched.SetIdentity(this, "ISMATCHED", nullptr, ZQ_DirectionNone);
  m_isConnectedAsOutput.SetIdentity(this, "ISCONNECTEDASOUTPUT", nullptr, ZQ_DirectionNone);
  m_derivative.SetIdentity(this, "$", nullptr, ZQ_DirectionNone);
}

void ZQ_Variable::InitializeSystemAttributes() {
  m_value = WJValue(ZQ_DefaultVALUE()->Value().AsReal());
  m_lower.SetCurrentValue(ZQ_DefaultLOWER()->Value().AsReal());
  m_upper.SetCurrentValue(ZQ_DefaultUPPER()->Value().AsReal());
  m_attributes.scale = ZQ_DefaultSCALE()->Value().AsReal();
  m_attributes.unit = ZQ_DefaultBASEUOMNAME()->Value().AsText();
  m_attributes.quantity = ZQ_DefaultPHYSICALQUANTITY()->Value().AsText();
  m_attributes.row = ZQ_PQRow();
  m_attributes.column = ZQ_PQCol();
  ++m_attributes.initializations;
}

double ZQ_Variable::Time() { return g_time; }
void ZQ_Variable::SetTime(double time) { g_time = time; }

// The host's own answers for every default a type does not declare.
ZQ_HOST_DEFAULT(ZQ_Variable, ZQ_DefaultVALUE, (1.0, 0))
ZQ_HOST_DEFAULT(ZQ_Variable, ZQ_DefaultLOWER, (-1e37, 0))
ZQ_HOST_DEFAULT(ZQ_Variable, ZQ_DefaultUPPER, (1e37, 0))
ZQ_HOST_DEFAULT(ZQ_Variable, ZQ_DefaultSCALE, (1.0, 0))
ZQ_HOST_DEFAULT(ZQ_Variable, ZQ_DefaultPHYSICALQUANTITY, ("", 0))
ZQ_HOST_DEFAULT(ZQ_Variable, ZQ_DefaultBASEUOMNAME, ("", 0))
ZQ_HOST_DEFAULT(ZQ_Variable, ZQ_DefaultDERIVATIVE, (0.0, 0))
ZQ_HOST_DEFAULT(ZQ_Variable, ZQ_DefaultSPEC, (static_cast<int>(SpecFree), 0))
ZQ_HOST_DEFAULT(ZQ_Variable, ZQ_DefaultDIRECTION, (0, 0))
ZQ_HOST_DEFAULT(ZQ_Variable, ZQ_DefaultISCONNECTED, (0, 0))
ZQ_HOST_DEFAULT(ZQ_Variable, ZQ_DefaultISMATCHED, (0, 0))
ZQ_HOST_DEFAULT(ZQ_Variable, ZQ_DefaultLLAGRANGE, (0.0, 0))
ZQ_HOST_DEFAULT(ZQ_Variable, ZQ_DefaultRECORD, (0, 0))
ZQ_HOST_DEFAULT(ZQ_Variable, ZQ_DefaultTAG, ("", 0))
ZQ_HOST_DEFAULT(ZQ_Variable, ZQ_DefaultULAGRANGE, (0.0, 0))
ZQ_HOST_DEFAULT(ZQ_Variable, ZQ_DefaultUNITS, ("", 0))
ZQ_HOST_DEFAULT(ZQ_Variable, ZQ_DefaultISCONNECTEDASOUTPUT, (0, 0))
ZQ_HOST_DEFAULT(ZQ_Variable, ZQ_DefaultINTEGERPHYSICALQUANTITY, (0, 0))

ZQ_REALVARIABLE::ZQ_REALVARIABLE(bool complete) {
  if (complete) InitializeSystemAttributes();
}
ZQ_REALVARIABLE::~ZQ_REALVARIABLE() = default;

const char* ZQ_REALVARIABLE::ZQ_ContainerId() { return "Variable REALVARIABLE\tV8.8"; }
bool ZQ_REALVARIABLE::ContainerDerivesFrom(const char* id) {
  return WJValue::CompareCI(ZQ_ContainerId(), id) == 0 || ZQ_Variable::ContainerDerivesFrom(id);
}

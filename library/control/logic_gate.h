// The logic gate: on/off signals combined into one on/off output by the gate kind LOGICGA (AND, OR, XOR,
// NOT, NAND, NOR, XNOR, the two delays and the latch), written with arithmetic over the inputs.
#pragma once
#include "host/system/generic.h"
#include "library/frame/arrays.h"
#include "library/frame/links.h"
#include "library/model/generated.h"
#include "library/types/parameters/parameter_types.h"
#include "library/types/variables/variable_types.h"

class ZQ_LOGICGATE : public zq::Generated<ZQ_LOGICGATE, ZQ_GENERICMODEL> {
 public:
  explicit ZQ_LOGICGATE(bool complete = true);
  ~ZQ_LOGICGATE() override;
  ZQ_LOGICGATE& operator=(const ZQ_LOGICGATE& other);
  static const char* ZQ_ContainerId();
  static const char16_t* StaticScript(const char16_t* name, int flag);
  static const char* ScriptTable[];

  void Members(zq::Registrar& r);
  void Dims(zq::Dimensions& d);
  void GlobalDefaults(zq::Statements& s);
  void InternalSets(zq::InternalSets& s);
  void Statements(zq::Statements& s);
  void Equations(zq::EqnWalk& w);

  // The list minima and maxima of the equations as set functions over the inputs 1 to NINPUTS: with k = -1
  // the extreme, otherwise 1.0 when input k (from 0) equals x, else 0.0.
  double Min121126208(int k, double x);
  double Max121126560(int k, double x);
  double Min121126912(int k, double x);
  double Max121127200(int k, double x);
  double Min121127232(int k, double x);
  double Max121127264(int k, double x);
  double Max121128064(int k, double x);
  double Min121128128(int k, double x);

  ZQ_Global<ZQ_TIMESCALERPARAMETER> GLOBALTIMESCALER;
  ZQ_LOGICGATYPE_LOGICGATE LOGICGA{true};
  ZQ_TIMESCALERPARAMETER TIMESCALER{true};
  ZQ_INTEGERPARAMETER NINPUTS{true};
  // Declared before its index set, registered after it.
  ZQ_ARRAY_I<ZQ_CONTROL_SIGNAL, ZQ_CONTROL_SIGNAL> INPUT_;
  ZQ_INTEGERSET ZQ_INPUT__SET1;
  ZQ_CONTROL_SIGNAL OUTPUT_{true};
  ZQ_TIMEMIN DURATION{true};
  ZQ_CONTROL_SIGNAL DEFAULT{true};
  ZQ_TIMEMIN INPUTFILTER{true};
};

// The procedure frame: everything a procedure call does that does not depend on its routine. A model
// describes the call's arguments (a sizing pass that lays out the argument buffer, a recording pass that
// fills the element list), the call turns into one host equation per output element, and while the host
// solves, the frame packs the inputs, decides whether the routine must run, calls it, and hands back
// residuals and Jacobian entries (the routine's own derivatives, or forward differences).
//
// The frame is one class for every procedure; ZQ_ProcedureTemplate binds it to a procedure class (its
// argument tables and hooks), to the host base the class stands on, and to the fixed-size tables it owns.
#pragma once
#include <array>
#include <cstddef>

#include "host/framework/procedure.h"
#include "library/frame/allocation.h"
#include "library/procedures/frame/argument_row.h"

class ZQ_Variable;

namespace zq {

template <class A>
constexpr int SumOf(const A& table) {
  int sum = 0;
  for (auto v : table) sum += v;
  return sum;
}
// Integers (2, or 3 packed as 2), reals (4) and texts (5) are the argument types there are.
template <class A>
constexpr bool KnownTypes(const A& types) {
  for (auto t : types)
    if (t < 2 || t > 5) return false;
  return true;
}
// Output cells are read as reals.
template <class A>
constexpr bool RealFrom(const A& types, std::size_t from) {
  for (std::size_t i = from; i < types.size(); ++i)
    if (types[i] != ArgReal) return false;
  return true;
}

// What a procedure class fixes: its argument counts, compatibility level and tables, and its static hooks.
struct ProcedureShape {
  int nIn, nOut, nDimSizes, level;
  int (*type)(int);              // ProcArgType of each argument, inputs first
  int (*dimensions)(int);        // dimensions of each argument, 0 for a scalar
  bool (*isVariableInput)(int);  // per input: whether the routine may change it
  bool (*returnsDerivatives)();
  bool (*alwaysCall)();
  bool (*postsetInputs)();
  const ArgumentSpec* arguments;  // the row's arguments, inputs first: what packing reads per argument
};

// The tables the template owns, with the lengths its arguments give them.
// A work array the frame owns. A copy starts without one (it is built again when needed), and an array
// that is assigned over gives its own back.
template <class T>
class OwnedArray {
 public:
  OwnedArray() = default;
  OwnedArray(const OwnedArray&) {}
  OwnedArray& operator=(const OwnedArray& other) {
    if (this != &other) Free();
    return *this;
  }
  ~OwnedArray() { Free(); }
  OwnedArray& operator=(T* array) {  // takes `array` over; the frame frees first where it held one
    m_array = array;
    return *this;
  }
  operator T*() const { return m_array; }
  void Free() {
    FreeArray(m_array);
    m_array = nullptr;
  }

 private:
  T* m_array = nullptr;
};

// A flag that a copy does not take: it starts at `Initial`, in a copy as well.
template <bool Initial>
class FreshFlag {
 public:
  FreshFlag() = default;
  FreshFlag(const FreshFlag&) {}
  FreshFlag& operator=(const FreshFlag& other) {
    if (this != &other) m_value = Initial;
    return *this;
  }
  FreshFlag& operator=(bool value) {
    m_value = value;
    return *this;
  }
  operator bool() const { return m_value; }

 private:
  bool m_value = Initial;
};

struct ProcedureTables {
  int* dimSizes;              // NDimSizes + 1 entries, the last one spare
  int* offsets;               // NIn + NOut entries: cell + LanguageBaseIndex()
  bool* byReference;          // NIn + NOut entries
  ConstProcValue* constArgs;  // NIn + 1 entries
};

class ProcedureFrame {
 public:
  // Argument description: one call per argument in argument order, the same in both passes; an array is
  // opened by Argument(), then given its dimension sizes and its elements (the first dimension fastest).
  void Argument(ZQ_VarParam& v);
  void Argument();
  void Argument(int n);
  void Argument(double x);
  void Argument(const char* s);
  void Argument(ZQ_IntegerSetIter& it);
  void Argument(ZQ_StringSetIter& it);
  void SetArg(bool byReference);
  void SetOffset(int cell);
  void SetDimensionSize(int size);
  void Element(ZQ_VarParam& element);
  void LastArgument();
  // Opens the group of the call's equations, adds them to `count` and returns their non-zeros.
  int NZAndEqnContribution(ZQ_ModelTypeEx* model, int group, int& count);
  int NZAndEqnContribution(ZQ_StructureTypeEx* structure, int group, int& count);

  int GetOffset(int i) const { return Tables().offsets[i] - BaseLanguageIndex(); }
  int* GetOffsets(int i) const;
  bool ByReference(int i) const { return Tables().byReference[i]; }
  // The dimensions of argument `i`, 0 for a scalar.
  int Dimensions(int i) const;
  // How many elements input `i` passes by reference (0 for one passed by value): 1 for a scalar, the
  // product of its sizes for an array. The element list holds them in input order.
  int InputElements(int i) const;
  int InputArguments() const { return m_shape->nIn; }
  bool IsIntegerArg(int i) const { return Tables().constArgs[i].IsInteger(); }
  int GetIntegerArg(int i) const;
  double GetRealArg(int i) const;
  const char* GetStringArg(int i) const;

  // Packing of the inputs (and, before a call, of the outputs as starting values).
  void PackInputVars();
  bool PackVal(int value);
  bool PackVal(double value);
  bool PackVal(const char* text);
  bool PackVarReal();
  bool PackVarInteger();
  bool PackVarString();
  void PackOutputVars();
  // Writes the text-pointer tables of the text-array inputs (routines of the C convention).
  void InitializeCStrings();
  // Carries the values a routine left in its input cells back into the model.
  void UnpackInputVars();

  // Evaluates the procedure through its routine: 0 when no call was needed, negative on failure, else the
  // host's judgement of the call.
  int CallFn(CallType kind, bool flag);

  // Creates one host equation per output element in `group`, then registers the call with the model.
  void CreateEquationsAndSetGroup(int group, int callSiteId, int*& rows, int*& cols, int& count,
                                  ZQ_ModelTypeEx* model, const char* name, int procEquationFlag);
  void CreateEquationsAndSetGroup(int group, int callSiteId, int*& rows, int*& cols, int& count,
                                  ZQ_StructureTypeEx* structure, const char* name, int procEquationFlag);

  // False once a description broke the call's limits (too many arguments, sizes or elements, a constant
  // where none may stand, or no buffer from the host), and for an equation object whose recording pass has
  // not arrived at the numbers of its sizing pass. Such an object creates no equation and its calls fail.
  bool IsValid() const { return !m_invalid && (m_sizingPass || m_recorded); }
  // Equations the last CreateEquationsAndSetGroup could not create.
  int MissingEquations() const { return m_missingEquations; }

 protected:
  explicit ProcedureFrame(const ProcedureShape& shape) : m_shape(&shape) {}
  // A copy takes the description, the counts and the flags, never an owned array, a binding or a stored
  // result: every field says for itself what a copy takes, so one list serves both.
  ProcedureFrame(const ProcedureFrame& other) = default;
  ProcedureFrame& operator=(const ProcedureFrame& other) = default;
  ~ProcedureFrame() = default;

  int Residuals(double* values, int& count);
  int Jacobian(double* values, int& count);

  // The template's fields that are not tables, in the order of the template.
  int m_elementProduct = 0;  // sizing: product of the sizes given so far for the array being described
  int m_dimsLeft = 0;        // sizes still expected for the argument being described
  int m_dimCursor = 0;       // next entry of the dimension-size table; read cursor while packing
  int m_firstOutputDim = 0;  // where the outputs' sizes begin in the dimension-size table
  int m_argCursor = -1;      // argument being described, packed or read back
  int m_bufferCursor = 0;    // sizing: next free cell; afterwards the buffer size in cells
  OwnedArray<double> m_savedOutputs;  // outputs of the unperturbed call (forward differences)
  bool m_sizingPass = true;
  OwnedArray<int> m_derivRows;  // level 4: 1-based output element of each derivative
  OwnedArray<int> m_derivCols;  // level 4: 1-based input item of each derivative
  // Forward differences: each input element as a variable (whose bounds limit its step), or null; the
  // recorded elements never change, so each is asked once.
  OwnedArray<ZQ_Variable*> m_inputVariables;
  // The routine ran since the stored Jacobian entries were formed (a copy has none of its own).
  FreshFlag<true> m_jacobianStale;

 private:
  // What the template binds.
  virtual ZQ_ProcedureType& BindHost() = 0;
  virtual ProcedureTables BindTables() const = 0;
  virtual int BindLanguageIndex() const = 0;
  virtual bool BaseIsFortran() const = 0;
  virtual void BaseFinalizeConstruction(int firstOutputCell, int bufferCells) = 0;
  virtual bool BasePackStr(char* cell, const char* text) = 0;
  virtual bool BasePackStringArray(char* cell, int nDims, const int* sizes) = 0;
  virtual bool HookPresetOutputs() const = 0;
  virtual void HookCreateDerivatives() = 0;
  virtual void HookNegateDerivatives() = 0;

  // The bindings never change for an object (its host base, its tables and its language are its own), so
  // they are asked once: a pass reads them for every argument of every call.
  struct Binding {
    Binding() = default;
    Binding(const Binding&) {}  // a copy binds its own
    Binding& operator=(const Binding&) { return *this; }
    ZQ_ProcedureType* host = nullptr;
    ProcedureTables tables{};
    int languageBase = 0;
  };
  const Binding& Bound() const {
    if (m_binding.host == nullptr) Bind();
    return m_binding;
  }
  void Bind() const;
  ZQ_ProcedureType& Host() { return *Bound().host; }
  const ZQ_ProcedureType& Host() const { return *Bound().host; }
  const ProcedureTables& Tables() const { return Bound().tables; }
  int BaseLanguageIndex() const { return Bound().languageBase; }

  // Packs one input of the type (an integer, real or text, scalar or array) from `cell` on: the constant's
  // value when there is one, else the elements from the pack cursor on.
  void PackArgument(ZQ_ProcedureType& h, int type, const ConstProcValue* constant, char* cell, int nDims,
                    const int* sizes);
  bool PackVar(int type);
  char* NextCell();  // the cell of the argument at the cursor, which moves on

  bool OpenArgument(bool byReference);
  bool ArgumentDone() const { return m_dimsLeft == 0 && m_elementsLeft == 0; }
  void Refuse() { m_invalid = true; }
  // Whether the recording pass gave what the sizing pass counted: as many arguments, sizes, items and
  // elements. Asked once it is needed (closing the pass, equations, evaluation); a pass that fell short or
  // went beyond spoils the object, so that nothing reads an element that was never recorded.
  bool Recorded();
  int ElementCountOf(int arg, const int* sizes) const;  // product of its sizes from `sizes` on
  bool CallRoutine(CallType kind, int* status);
  template <class Container>
  void CreateEquations(Container* container, int group, int callSiteId, int*& rows, int*& cols, int& count,
                       const char* name, int procEquationFlag);
  // Writes the rows of the call's equations from the stored entries (0.0 where there are none).
  bool CopyStoredEntries(double* values, int& count) const;
  // Writes the rows as 1.0 for the output and 0.0 for every solver input.
  void WriteIdentityRows(double* values, int& count) const;

  const ProcedureShape* m_shape;
  mutable Binding m_binding;
  // Guards of the description: elements still expected for the current argument, the counts of the
  // sizing pass, and the read position of sizes in the recording pass.
  int m_elementsLeft = 0;
  int m_sizedInputElements = 0;
  int m_sizedOutputElements = 0;
  int m_sizedInputItems = 0;
  int m_sizedDimensions = 0;
  bool m_recorded = false;
  int m_recordDimCursor = 0;
  bool m_invalid = false;
  int m_missingEquations = 0;
  // A call failed (loading, an allocation, or the host's judgement): the next call is due whatever the
  // inputs, so that no later request is answered with the outputs of a failed or earlier point.
  bool m_lastCallFailed = false;
  // The routine's derivatives are newer than the negated entries: they are negated when the Jacobian is
  // asked for, not on every residual call that returns them. A copy has no derivatives of its own.
  FreshFlag<false> m_negationDue;
  void NegateIfDue();
};

}  // namespace zq

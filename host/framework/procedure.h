// The host's procedure base: what a procedure object of the library stands on. The host keeps the argument
// buffer, the element list, the counts and the derivative stores, judges every routine call, finds the
// routines by name and turns a procedure call into host equations that it evaluates through the object.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "host/framework/component_list.h"
#include "host/framework/model.h"
#include "host/routines/routine_table.h"

class ZQ_Variable;

enum CallType {
  CallNone = -1,
  CallResiduals = 0,
  CallPre = 1,
  CallPost = 2,
  CallJacobian = 3,
  CallDerivatives = 4
};

// Type codes of procedure arguments (3 is packed like 2).
enum ProcArgType { ArgInteger = 2, ArgReal = 4, ArgString = 5 };

// The update controller: asked whether a variable may be perturbed, told of every written-back value.
// The stand-in answers true unless a test marks the variable inactive, and records what it is told.
class ZQ_IncrementalUpdate {
 public:
  ZQ_IncrementalUpdate() = default;
  ZQ_IncrementalUpdate(const ZQ_IncrementalUpdate&) = delete;
  ZQ_IncrementalUpdate& operator=(const ZQ_IncrementalUpdate&) = delete;

  virtual void BeginUpdate() {}
  virtual bool IsPropertyActive(ZQ_VarParamProp* property);
  virtual void EndUpdate() {}
  virtual void Reset();
  virtual int PropertyUpdated(ZQ_VarParamProp* property, int flags);
  virtual ~ZQ_IncrementalUpdate();

  std::vector<const ZQ_VarParamProp*> inactive;                 // answered false
  std::vector<std::pair<const ZQ_VarParamProp*, int>> updated;  // what PropertyUpdated was told
};

// One by-value argument of a procedure: keeps its own copy of a text.
class ConstProcValue {
 public:
  ConstProcValue() = default;
  ConstProcValue& operator=(int value);
  ConstProcValue& operator=(double value);
  ConstProcValue& operator=(const char* text);

  int Integer() const;
  double Real() const;
  const char* String() const;  // null for a number
  bool IsInteger() const { return m_kind == Kind::Integer; }

 private:
  enum class Kind { None, Integer, Real, Text } m_kind = Kind::None;
  int m_integer = 0;
  double m_real = 0.0;
  std::string m_text;
};

class ZQ_ProcedureType : public ZQ_PtrVectorObject {
 public:
  using CallType = ::CallType;

  // As the host does, a procedure object starts with one reference, its creator's: the site that made it on
  // the heap drops it with its one Release once the host holds the call, and an object counting on the
  // stack is never released.
  ZQ_ProcedureType() : ZQ_PtrVectorObject(1) { m_dllFunction = &m_routine; }
  // A copy gets its own argument buffer and element list (copies of the source's) and starts without
  // derivative stores, which are built again on use: no block is shared with the source.
  ZQ_ProcedureType(const ZQ_ProcedureType& other);
  ZQ_ProcedureType& operator=(const ZQ_ProcedureType& other);
  ~ZQ_ProcedureType() override;

  // The host's count, watched: a Release that finds no reference left is recorded, not obeyed.
  unsigned long Release() override;
  // Procedure objects on the host heap are counted (zq::host::ProcedureObjects).
  static void* operator new(std::size_t size) noexcept;
  static void operator delete(void* block) noexcept;

  virtual void Destroy();
  virtual const char* Name() const;
  virtual const char* ProcedureName() const = 0;
  virtual const char* DLLName() const = 0;
  virtual ZQ_COMPONENTLISTNAME* ComponentListName() const { return nullptr; }
  virtual int Jacobian(double* values, int& count);
  virtual int Residuals(double* values, int& count);
  virtual int Precall(bool flag);
  virtual int Postcall(bool flag);
  virtual ZQ_VarParam* OutputVar(int i);

  // Class hooks: what a procedure class that declares none of its own answers.
  static bool ReturnsDerivatives() { return false; }
  static bool AlwaysCall() { return false; }
  static bool PostsetInputs() { return false; }
  bool PresetOutputs() const { return false; }
  static void CreateDerivatives() {}
  static void NegateDerivatives() {}

  void SetMode(bool counting, int mode);
  int TypeSize(int type) const;

  bool LastCall(CallType kind) const { return m_lastCall == kind; }
  int EnsureCompatibleDLLLoaded(int level);
  ZQ_RoutineForm14 GetProcedureAddress(DLLFunction* function) const;
  ZQ_RoutineForm16 GetProcedure13Address(DLLFunction* function) const;
  // 0 when the status is 0 and (for residual and derivative calls) every output is finite; -1 for a
  // status other than 0, -2 for an output that is not finite. Records the kind, accepted or not.
  int CheckIFailAndOutputs(int status, CallType kind, bool flag);
  ZQ_IncrementalUpdate* UpdateController();

  // Array packers: take the product of the sizes in elements from m_packCursor, write them from `cell` on,
  // and set m_inputsChanged when a value differs from what the cells held (IEEE comparison for reals).
  bool PackRealArray(double* cell, int nDims, const int* sizes);
  bool PackIntegerArray(int* cell, int nDims, const int* sizes);

  // Host-held fields; the procedure frame reads and writes them directly.
  double* m_argBuffer = nullptr;
  ZQ_VarParam** m_elements = nullptr;
  ZQ_VarParam** m_packCursor = nullptr;
  int m_inputElementCount = 0;   // by-reference input elements
  int m_outputElementCount = 0;  // output elements
  int m_inputItemCount = 0;      // input items: by-reference elements and by-value arguments
  int m_solverInputCount = 0;    // by-reference input elements that are solver variables
  int m_outputValueCount = 0;    // output values the residuals cover
  bool m_inputsChanged = false;
  bool m_initFlag = true;
  double* m_derivatives = nullptr;  // what the routine writes: output element outer, input item inner
  int m_derivativeCount = 0;
  double* m_jacobianValues = nullptr;  // the Jacobian entries handed out, in the same layout
  DLLFunction* m_dllFunction = nullptr;
  int m_routineInt = 0;
  double* m_routineReals = nullptr;
  int m_routineRealCount = 0;

  // What the stand-in observed, for tests and the command-line host.
  bool Counting() const { return m_counting; }
  int Mode() const { return m_mode; }
  int BufferCells() const { return m_bufferCells; }
  int FirstOutputCell() const { return m_firstOutputCell; }
  long JudgedCalls() const { return m_judgedCalls; }
  bool LastFlag() const { return m_lastFlag; }  // the flag of the call judged last

 protected:
  // Provides the argument buffer (zeroed cells) and the element list for the counts of the sizing pass.
  void FinalizeConstruction(int firstOutputCell, int bufferCells);
  // One text into its 40-byte block: at most 40 bytes, padded with blanks, null read as "".
  bool PackStr(char* cell, const char* text);
  // `count` 40-byte text blocks from `firstBlock` on.
  bool PackTextBlocks(char* firstBlock, int count);
  // false: create the derivative store; true: leave the negated derivatives in m_jacobianValues.
  void HandleDerivativeStore(bool negate);

 private:
  void Free();
  void CopyFrom(const ZQ_ProcedureType& other);

  DLLFunction m_routine;
  CallType m_lastCall = CallNone;
  bool m_counting = false;
  int m_mode = 0;
  int m_bufferCells = 0;
  int m_firstOutputCell = 0;
  int m_elementCapacity = 0;
  long m_judgedCalls = 0;
  bool m_lastFlag = false;
};

// Routines of the Fortran convention: offsets counted from 1.
class ZQ_ProcedureType_F : public ZQ_ProcedureType {
 public:
  int LanguageBaseIndex() const { return 1; }
  bool IsFortran() const { return true; }
  void FinalizeConstruction(int firstOutputCell, int bufferCells) {
    ZQ_ProcedureType::FinalizeConstruction(firstOutputCell, bufferCells);
  }
  bool PackStr(char* cell, const char* text) { return ZQ_ProcedureType::PackStr(cell, text); }
  bool PackStringArray(char* cell, int nDims, const int* sizes);

 protected:
  void HandleDerivatives(bool negate) { HandleDerivativeStore(negate); }
};

// Routines of the C convention: offsets counted from 0, and a text array preceded by a table of pointers
// to its blocks.
class ZQ_ProcedureType_C : public ZQ_ProcedureType {
 public:
  // Bytes of one entry of a text-pointer table.
  static constexpr int kTextPointerBytes = static_cast<int>(sizeof(char*));

  int LanguageBaseIndex() const { return 0; }
  bool IsFortran() const { return false; }
  // The C form also has the pointer tables written once the buffer exists.
  void FinalizeConstruction(int firstOutputCell, int bufferCells);
  bool PackStr(char* cell, const char* text) { return ZQ_ProcedureType::PackStr(cell, text); }
  bool PackStringArray(char* cell, int nDims, const int* sizes);
  virtual void InitializeCStrings() {}
};

// One host equation per output element of a procedure call. It keeps the procedure alive and is evaluated
// through it.
class ZQ_ProcedureEquationType : public ZQ_EquationType {
 public:
  ZQ_ProcedureEquationType(ZQ_ProcedureType* procedure, int outputIndex, int callSiteId,
                           ZQ_Containable* model, const char* name, int equationIndex, int procEquationFlag,
                           const char* elementLabel);
  ZQ_ProcedureEquationType(const ZQ_ProcedureEquationType&) = delete;
  ZQ_ProcedureEquationType& operator=(const ZQ_ProcedureEquationType&) = delete;
  ~ZQ_ProcedureEquationType() override;

  ZQ_ProcedureType* Procedure() const { return m_procedure; }
  int OutputIndex() const { return m_outputIndex; }
  int CallSiteId() const { return m_callSiteId; }
  ZQ_Containable* Model() const { return m_model; }
  const std::string& Name() const { return m_name; }
  int EquationIndex() const { return m_equationIndex; }
  int ProcEquationFlag() const { return m_procEquationFlag; }
  const std::string& Label() const { return m_label; }

 private:
  ZQ_ProcedureType* m_procedure;
  int m_outputIndex;
  int m_callSiteId;
  ZQ_Containable* m_model;
  std::string m_name;
  int m_equationIndex;
  int m_procEquationFlag;
  std::string m_label;
};

namespace zq::host {

// The update controller procedures see (null: none).
void SetUpdateController(ZQ_IncrementalUpdate* controller);

// Procedure objects made on the host heap since the start of the process: how many were made and freed,
// how many of them were freed by a Release that took their count to 0, and how many Release calls found
// a procedure object without a reference (a release too many).
struct ProcedureObjectCounts {
  long made = 0;
  long freed = 0;
  long releasedToZero = 0;
  long overReleases = 0;
};
ProcedureObjectCounts ProcedureObjects();

// What the host obtained from one registered procedure call, evaluated on the current values: one
// residual per equation, and per equation its Jacobian row in the order of the terms recorded for it (the
// output, then the solver inputs).
struct ProcedureEquationValues {
  std::string name, label;
  int position = 0;
  double residual = 0.0;
  std::vector<std::pair<std::string, double>> row;  // term path, entry
};
struct ProcedureCallValues {
  std::string routine, library;
  int group = 0;
  int residualsResult = 0, jacobianResult = 0;
  std::vector<ProcedureEquationValues> equations;
};

// Calls Residuals and then Jacobian of every procedure call the model registered by its last JacPattern,
// each with the running count at the call's first equation and guard zones around its block. False (with a
// reason) when a call writes outside its block or advances the count by another amount.
bool EvaluateProcedureCalls(ZQ_ModelType& model, std::vector<ProcedureCallValues>* out, std::string* error);

}  // namespace zq::host

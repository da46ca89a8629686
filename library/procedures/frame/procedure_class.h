// A procedure class is one catalogue row:
//   ZQ_PROCEDURE(Name, Routine, Library, Base, Level, List, "inputs -> outputs", hooks...)
// Base is F (offsets from 1) or C (offsets from 0, text-pointer tables); List is List for a class that is
// given its caller's component list (its constructor takes one and ComponentListName answers it) and NoList
// for one that is not (constructor (bool, int), the host's ComponentListName); the argument list reads one
// token per argument (argument_row.h), from which the counts and the class's tables iTypes, nDims and bIsVar
// are drawn; the tables are function-local statics of Type, Dimensions and IsVariableInput. The hooks are
// any of PresetOutputs, RoutineDerivatives (ReturnsDerivatives, CreateDerivatives and NegateDerivatives
// together), AlwaysCall, PostsetInputs, Precall and Postcall.
//
// A family's header expands its rows with ZQ_DECLARE_PROCEDURE, its source with ZQ_DEFINE_PROCEDURE.
#pragma once
#include "library/frame/table_cells.h"
#include "library/procedures/frame/argument_row.h"
#include "library/procedures/frame/procedure_template.h"

// The class's base, its extern template and its explicit instantiation all name the same
// specialization, because every count comes from Args alone. For "T, P, [Z] -> [Y], [X], VF" the
// counts are 3 inputs, 3 outputs and 3 dimension sizes, one per bracketed argument, and Base F
// picks ZQ_ProcedureType_F.
#define ZQ_PROCEDURE_BASE(Name, Base, Level, Args)                                 \
  ZQ_ProcedureTemplate<ZQProc_##Name, zq::InputCount(Args), zq::OutputCount(Args), \
                       zq::DimensionSizeCount(Args), ZQ_ProcedureType_##Base, Level>

// The members the component-list column gives a class.
#define ZQ_DECLARE_LIST_List(Name)                                    \
  ZQProc_##Name(bool counting, int mode, ZQ_COMPONENTLISTNAME* list); \
  ZQ_COMPONENTLISTNAME* ComponentListName() const override;           \
  static constexpr bool kTakesComponentList = true;                   \
                                                                      \
 private:                                                             \
  ZQ_COMPONENTLISTNAME* m_componentList;                              \
                                                                      \
 public:
// A NoList class declares no ComponentListName, so the one from its base answers.
#define ZQ_DECLARE_LIST_NoList(Name)      \
  ZQProc_##Name(bool counting, int mode); \
  static constexpr bool kTakesComponentList = false;
// The pointer is stored in the initializer list, so it is in place before SetMode runs in the
// body. ComponentListName hands back that same pointer.
#define ZQ_DEFINE_LIST_List(Name)                                                   \
  ZQProc_##Name::ZQProc_##Name(bool counting, int mode, ZQ_COMPONENTLISTNAME* list) \
      : m_componentList(list) {                                                     \
    SetMode(counting, mode);                                                        \
  }                                                                                 \
  ZQ_COMPONENTLISTNAME* ZQProc_##Name::ComponentListName() const { return m_componentList; }
#define ZQ_DEFINE_LIST_NoList(Name) \
  ZQProc_##Name::ZQProc_##Name(bool counting, int mode) { SetMode(counting, mode); }

// The hook's name is pasted onto ZQ_DECLARE_HOOK_, so a hook spelled other than the six below
// finds no macro and the row does not compile. Class goes unused here.
#define ZQ_DECLARE_HOOK(Class, Hook) ZQ_DECLARE_HOOK_##Hook
#define ZQ_DECLARE_HOOK_PresetOutputs bool PresetOutputs() const;
// One hook declares all three members, so a class that hands out the routine's derivatives always
// has both the creating and the negating call.
#define ZQ_DECLARE_HOOK_RoutineDerivatives \
  static bool ReturnsDerivatives();        \
  void CreateDerivatives();                \
  void NegateDerivatives();
// CallFn consults alwaysCall for residual and derivative calls: a class that answers true calls
// its routine again even when the previous call was of the same kind.
#define ZQ_DECLARE_HOOK_AlwaysCall static bool AlwaysCall();
// When this answers true, CallFn writes the routine's changes to variable inputs back through
// UnpackInputVars after a successful residual or derivative call.
#define ZQ_DECLARE_HOOK_PostsetInputs static bool PostsetInputs();
// Precall and Postcall are the only hooks declared override.
#define ZQ_DECLARE_HOOK_Precall int Precall(bool flag) override;
#define ZQ_DECLARE_HOOK_Postcall int Postcall(bool flag) override;

#define ZQ_DEFINE_HOOK(Class, Hook) ZQ_DEFINE_HOOK_##Hook(Class)
#define ZQ_DEFINE_HOOK_PresetOutputs(Class) \
  bool Class::PresetOutputs() const { return true; }
// CreateDerivatives and NegateDerivatives both go through HandleDerivatives, with false and true
// as its argument.
#define ZQ_DEFINE_HOOK_RoutineDerivatives(Class)                \
  bool Class::ReturnsDerivatives() { return true; }             \
  void Class::CreateDerivatives() { HandleDerivatives(false); } \
  void Class::NegateDerivatives() { HandleDerivatives(true); }
#define ZQ_DEFINE_HOOK_AlwaysCall(Class) \
  bool Class::AlwaysCall() { return true; }
#define ZQ_DEFINE_HOOK_PostsetInputs(Class) \
  bool Class::PostsetInputs() { return true; }
// Runs CallFn as a pre-call. Unless the last call failed, it returns 0 when the last call was
// already a pre-call; otherwise it negates any derivatives still due, zeroes the derivative store
// and calls the routine.
#define ZQ_DEFINE_HOOK_Precall(Class) \
  int Class::Precall(bool flag) { return CallFn(CallPre, flag); }
// A post-call likewise returns 0 without calling when the last call was a post-call or no call,
// unless the last call failed.
#define ZQ_DEFINE_HOOK_Postcall(Class) \
  int Class::Postcall(bool flag) { return CallFn(CallPost, flag); }

// ZQ_DECLARE_LIST_List ends with public:, so the copy constructor after it stays public.
// kArguments holds every argument in row order, inputs first. Type and Dimensions index it without
// a range check, so i must lie in [0, inputs + outputs); IsVariableInput answers false for any i
// outside the inputs. The extern template keeps each including file from instantiating the base,
// and the explicit instantiation in ZQ_DEFINE_PROCEDURE supplies it.
#define ZQ_DECLARE_PROCEDURE(Name, Routine, Library, Base, Level, List, Args, ...)                           \
  class ZQProc_##Name : public ZQ_PROCEDURE_BASE(Name, Base, Level, Args) {                                  \
   public:                                                                                                   \
    ZQ_DECLARE_LIST_##List(Name) ZQProc_##Name(const ZQProc_##Name& other);                                  \
    ZQProc_##Name& operator=(const ZQProc_##Name& other);                                                    \
    ~ZQProc_##Name() override;                                                                               \
    const char* ProcedureName() const override;                                                              \
    const char* DLLName() const override;                                                                    \
    static constexpr auto kArguments =                                                                       \
        zq::ReadArguments<zq::InputCount(Args) + zq::OutputCount(Args)>(Args);                               \
    static int Type(int i) {                                                                                 \
      static constexpr auto iTypes = zq::TypeTable(kArguments);                                              \
      return iTypes[static_cast<std::size_t>(i)];                                                            \
    }                                                                                                        \
    static int Dimensions(int i) {                                                                           \
      static constexpr auto nDims = zq::DimensionTable(kArguments);                                          \
      return nDims[static_cast<std::size_t>(i)];                                                             \
    }                                                                                                        \
    static bool IsVariableInput(int i) {                                                                     \
      static constexpr auto bIsVar = zq::VariableTable<zq::InputCount(Args)>(kArguments);                    \
      return i >= 0 && i < InputArgs() && bIsVar[static_cast<std::size_t>(i)]; /* an output answers false */ \
    }                                                                                                        \
    static const zq::ProcedureShape& Shape();                                                                \
    ZQ_FOR_EACH(ZQ_DECLARE_HOOK, ZQProc_##Name, __VA_ARGS__)                                                 \
  };                                                                                                         \
  extern template class ZQ_PROCEDURE_BASE(Name, Base, Level, Args);

// Expand each row in exactly one source file, since this defines the class's members and
// instantiates its base. Shape builds one constant table per class from the base's input and
// output counts, the dimension-size count, the level, the three table accessors, the hook answers
// and kArguments. ProcedureName answers Routine and DLLName answers Library.
#define ZQ_DEFINE_PROCEDURE(Name, Routine, Library, Base, Level, List, Args, ...)                      \
  template class ZQ_PROCEDURE_BASE(Name, Base, Level, Args);                                           \
  const zq::ProcedureShape& ZQProc_##Name::Shape() {                                                   \
    static constexpr zq::ProcedureShape shape{                                                         \
        InputArgs(),      OutputArgs(),     zq::DimensionSizeCount(Args), Level,       &Type,          \
        &Dimensions,      &IsVariableInput, &ReturnsDerivatives,          &AlwaysCall, &PostsetInputs, \
        kArguments.data()};                                                                            \
    return shape;                                                                                      \
  }                                                                                                    \
  ZQ_DEFINE_LIST_##List(Name) ZQProc_##Name::ZQProc_##Name(const ZQProc_##Name& other) = default;      \
  ZQProc_##Name& ZQProc_##Name::operator=(const ZQProc_##Name& other) = default;                       \
  ZQProc_##Name::~ZQProc_##Name() = default;                                                           \
  const char* ZQProc_##Name::ProcedureName() const { return Routine; }                                 \
  const char* ZQProc_##Name::DLLName() const { return Library; }                                       \
  ZQ_FOR_EACH(ZQ_DEFINE_HOOK, ZQProc_##Name, __VA_ARGS__)

// A procedure class is one catalogue row:
//   ZQ_PROCEDURE(Name, Routine, Library, Base, Level, NIn, NOut, NDimSizes, (types), (dims), (isVar),
//   hooks...)
// Base is F (offsets from 1) or C (offsets from 0, text-pointer tables); the three tables give per argument
// its ProcArgType and number of dimensions, and per input whether the routine may change it (the class's
// iTypes, nDims and bIsVar, function-local statics of Shape, so that no table becomes an inline symbol the
// loader would have to keep for good); the hooks are
// any of PresetOutputs, RoutineDerivatives (ReturnsDerivatives, CreateDerivatives and NegateDerivatives
// together), AlwaysCall, PostsetInputs, Precall and Postcall. The template checks the row against its
// counts at compile time.
//
// A family's header expands its rows with ZQ_DECLARE_PROCEDURE, its source with ZQ_DEFINE_PROCEDURE.
#pragma once
#include "library/frame/table_cells.h"
#include "library/procedures/frame/procedure_template.h"

#define ZQ_ARGS(...) __VA_ARGS__
#define ZQ_PROCEDURE_BASE(Name, Base, Level, NIn, NOut, NDimSizes) \
  ZQ_ProcedureTemplate<ZQProc_##Name, NIn, NOut, NDimSizes, ZQ_ProcedureType_##Base, Level>

#define ZQ_DECLARE_HOOK(Class, Hook) ZQ_DECLARE_HOOK_##Hook
#define ZQ_DECLARE_HOOK_PresetOutputs bool PresetOutputs() const;
#define ZQ_DECLARE_HOOK_RoutineDerivatives \
  static bool ReturnsDerivatives();        \
  void CreateDerivatives();                \
  void NegateDerivatives();
#define ZQ_DECLARE_HOOK_AlwaysCall static bool AlwaysCall();
#define ZQ_DECLARE_HOOK_PostsetInputs static bool PostsetInputs();
#define ZQ_DECLARE_HOOK_Precall int Precall(bool flag) override;
#define ZQ_DECLARE_HOOK_Postcall int Postcall(bool flag) override;

#define ZQ_DEFINE_HOOK(Class, Hook) ZQ_DEFINE_HOOK_##Hook(Class)
#define ZQ_DEFINE_HOOK_PresetOutputs(Class) \
  bool Class::PresetOutputs() const { return true; }
#define ZQ_DEFINE_HOOK_RoutineDerivatives(Class)                \
  bool Class::ReturnsDerivatives() { return true; }             \
  void Class::CreateDerivatives() { HandleDerivatives(false); } \
  void Class::NegateDerivatives() { HandleDerivatives(true); }
#define ZQ_DEFINE_HOOK_AlwaysCall(Class) \
  bool Class::AlwaysCall() { return true; }
#define ZQ_DEFINE_HOOK_PostsetInputs(Class) \
  bool Class::PostsetInputs() { return true; }
#define ZQ_DEFINE_HOOK_Precall(Class) \
  int Class::Precall(bool flag) { return CallFn(CallPre, flag); }
#define ZQ_DEFINE_HOOK_Postcall(Class) \
  int Class::Postcall(bool flag) { return CallFn(CallPost, flag); }

#define ZQ_DECLARE_PROCEDURE(Name, Routine, Library, Base, Level, NIn, NOut, NDimSizes, Types, Dims, IsVar, \
                             ...)                                                                           \
  class ZQProc_##Name : public ZQ_PROCEDURE_BASE(Name, Base, Level, NIn, NOut, NDimSizes) {                 \
   public:                                                                                                  \
    ZQProc_##Name(bool counting, int mode, ZQ_COMPONENTLISTNAME* list);                                     \
    ZQProc_##Name(const ZQProc_##Name& other);                                                              \
    ZQProc_##Name& operator=(const ZQProc_##Name& other);                                                   \
    ~ZQProc_##Name() override;                                                                              \
    const char* ProcedureName() const override;                                                             \
    const char* DLLName() const override;                                                                   \
    ZQ_COMPONENTLISTNAME* ComponentListName() const override;                                               \
    static constexpr auto TypeRow() { return zq::ArgTable<unsigned char>(ZQ_ARGS Types); }                  \
    static constexpr auto DimensionRow() { return zq::ArgTable<unsigned char>(ZQ_ARGS Dims); }              \
    static constexpr auto VariableRow() { return zq::ArgTable<bool>(ZQ_ARGS IsVar); }                       \
    static const zq::ProcedureShape& Shape();                                                               \
    static int Type(int i);                                                                                 \
    static int Dimensions(int i);                                                                           \
    static bool IsVariableInput(int i);                                                                     \
    ZQ_FOR_EACH(ZQ_DECLARE_HOOK, ZQProc_##Name, __VA_ARGS__)                                                \
                                                                                                            \
   private:                                                                                                 \
    ZQ_COMPONENTLISTNAME* m_componentList;                                                                  \
  };                                                                                                        \
  extern template class ZQ_PROCEDURE_BASE(Name, Base, Level, NIn, NOut, NDimSizes);

#define ZQ_DEFINE_PROCEDURE(Name, Routine, Library, Base, Level, NIn, NOut, NDimSizes, Types, Dims, IsVar, \
                            ...)                                                                           \
  template class ZQ_PROCEDURE_BASE(Name, Base, Level, NIn, NOut, NDimSizes);                               \
  const zq::ProcedureShape& ZQProc_##Name::Shape() {                                                       \
    static constexpr auto iTypes = TypeRow();                                                              \
    static constexpr auto nDims = DimensionRow();                                                          \
    static constexpr auto bIsVar = VariableRow();                                                          \
    static constexpr zq::ProcedureShape shape{                                                             \
        NIn,          NOut,          NDimSizes,           Level,       iTypes.data(),                      \
        nDims.data(), bIsVar.data(), &ReturnsDerivatives, &AlwaysCall, &PostsetInputs};                    \
    return shape;                                                                                          \
  }                                                                                                        \
  ZQProc_##Name::ZQProc_##Name(bool counting, int mode, ZQ_COMPONENTLISTNAME* list)                        \
      : m_componentList(list) {                                                                            \
    SetMode(counting, mode);                                                                               \
  }                                                                                                        \
  ZQProc_##Name::ZQProc_##Name(const ZQProc_##Name& other) = default;                                      \
  ZQProc_##Name& ZQProc_##Name::operator=(const ZQProc_##Name& other) = default;                           \
  ZQProc_##Name::~ZQProc_##Name() = default;                                                               \
  const char* ZQProc_##Name::ProcedureName() const { return Routine; }                                     \
  const char* ZQProc_##Name::DLLName() const { return Library; }                                           \
  ZQ_COMPONENTLISTNAME* ZQProc_##Name::ComponentListName() const { return m_componentList; }               \
  int ZQProc_##Name::Type(int i) { return Shape().types[i]; }                                              \
  int ZQProc_##Name::Dimensions(int i) { return Shape().dimensions[i]; }                                   \
  /* Only inputs can be variable inputs; an output position answers false rather than read past. */        \
  bool ZQProc_##Name::IsVariableInput(int i) { return i >= 0 && i < NIn && Shape().isVariable[i]; }        \
  ZQ_FOR_EACH(ZQ_DEFINE_HOOK, ZQProc_##Name, __VA_ARGS__)

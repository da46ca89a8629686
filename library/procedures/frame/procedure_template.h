// The base of every procedure class: the procedure frame bound to the class T (its argument tables and
// hooks), to the host base it stands on and to the fixed-size tables its argument counts call for.
#pragma once
#include <array>
#include <type_traits>

#include "library/procedures/frame/argument_row.h"
#include "library/procedures/frame/procedure_frame.h"

template <class T, int NIn, int NOut, int NDimSizes, class Base, int CompatLevel>
class ZQ_ProcedureTemplate : public Base, public zq::ProcedureFrame {
  static_assert(std::is_base_of_v<ZQ_ProcedureType, Base>, "a procedure stands on a host procedure base");
  static_assert(NIn >= 0 && NOut > 0 && NDimSizes >= 0, "every call has outputs");
  static_assert(CompatLevel == 1 || CompatLevel == 2 || CompatLevel == 4, "levels 1, 2 and 4 exist");

 public:
  ZQ_ProcedureTemplate() : zq::ProcedureFrame(Shape()) { this->m_initFlag = false; }
  ZQ_ProcedureTemplate(const ZQ_ProcedureTemplate& other)
      : Base(other),
        zq::ProcedureFrame(other),
        m_dimSizes(other.m_dimSizes),
        m_offsets(other.m_offsets),
        m_byReference(other.m_byReference),
        m_constArgs(other.m_constArgs) {
    PointIntoOwnBuffer();
  }
  ZQ_ProcedureTemplate& operator=(const ZQ_ProcedureTemplate& other) {
    Base::operator=(other);
    zq::ProcedureFrame::operator=(other);
    m_dimSizes = other.m_dimSizes;
    m_offsets = other.m_offsets;
    m_byReference = other.m_byReference;
    m_constArgs = other.m_constArgs;
    PointIntoOwnBuffer();
    return *this;
  }
  ~ZQ_ProcedureTemplate() override = default;

  int Jacobian(double* values, int& count) override { return zq::ProcedureFrame::Jacobian(values, count); }
  int Residuals(double* values, int& count) override { return zq::ProcedureFrame::Residuals(values, count); }
  // Over the C base the host calls it once the buffer exists; over the Fortran base nothing does, and it
  // overrides nothing there, so it cannot be marked override.
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Winconsistent-missing-override"
#endif
  void InitializeCStrings() { zq::ProcedureFrame::InitializeCStrings(); }
#if defined(__clang__)
#pragma clang diagnostic pop
#endif

  static constexpr int InputArgs() { return NIn; }
  static constexpr int OutputArgs() { return NOut; }
  static constexpr int TotalArgs() { return NIn + NOut; }

 private:
  T* P() { return static_cast<T*>(this); }
  const T* P() const { return static_cast<const T*>(this); }

  // The class's row, checked against the template's arguments.
  static const zq::ProcedureShape& Shape() {
    static_assert(T::kArguments.size() == NIn + NOut, "one token per argument");
    static_assert(zq::SumOf(zq::DimensionTable(T::kArguments)) == NDimSizes,
                  "the dimension counts add up to NDimSizes");
    static_assert(zq::KnownTypes(zq::TypeTable(T::kArguments)), "arguments are integers, reals or texts");
    static_assert(zq::RealFrom(zq::TypeTable(T::kArguments), NIn), "every output is a real");
    return T::Shape();
  }

  // A copied buffer of the C convention still points at its source's text blocks.
  void PointIntoOwnBuffer() {
    if constexpr (std::is_base_of_v<ZQ_ProcedureType_C, Base>) InitializeCStrings();
  }

  ZQ_ProcedureType& BindHost() override { return *this; }
  zq::ProcedureTables BindTables() const override {
    // The frame reads the tables through const members and writes them through the others.
    auto* self = const_cast<ZQ_ProcedureTemplate*>(this);
    return {self->m_dimSizes.data(), self->m_offsets.data(), self->m_byReference.data(),
            self->m_constArgs.data()};
  }
  int BindLanguageIndex() const override { return Base::LanguageBaseIndex(); }
  bool BaseIsFortran() const override { return Base::IsFortran(); }
  void BaseFinalizeConstruction(int firstOutputCell, int bufferCells) override {
    Base::FinalizeConstruction(firstOutputCell, bufferCells);
  }
  bool BasePackStr(char* cell, const char* text) override { return Base::PackStr(cell, text); }
  bool BasePackStringArray(char* cell, int nDims, const int* sizes) override {
    return Base::PackStringArray(cell, nDims, sizes);
  }
  bool HookPresetOutputs() const override { return P()->PresetOutputs(); }
  void HookCreateDerivatives() override { P()->CreateDerivatives(); }
  void HookNegateDerivatives() override { P()->NegateDerivatives(); }

  std::array<int, NDimSizes + 1> m_dimSizes{};  // the last entry is spare: the outputs' sizes may begin there
  std::array<int, NIn + NOut> m_offsets{};
  std::array<bool, NIn + NOut> m_byReference{};
  std::array<ConstProcValue, NIn + 1> m_constArgs{};
};

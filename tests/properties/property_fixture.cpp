/*
 * Helpers shared by property tests: set the default component list, render a model's emitted
 * equations as text, read the assignment statements journalled after a mark, and total a model's
 * non-zeros.
 */
#include "tests/properties/property_fixture.h"

namespace zq::test {

void UseComponents(const std::vector<std::string>& components) {
  auto& flowsheet = zq::host::Flowsheet::Current();
  flowsheet.SetComponents("Default", components);
  // Each call also resets the default list's SEGMENTS option.
  flowsheet.DefaultList().OptionArray()("SEGMENTS").Set(ZQ_StrSetValue("S1\"S2\""));
}

std::vector<std::string> Equations(ZQ_ModelType& model) {
  std::vector<std::string> out;
  for (const zq::host::Emitted& e : model.Emissions()) {
    if (e.kind != zq::host::Emitted::Equation) continue;
    // An equation renders as name@group, then its procedure's name, mode, list use and flag, or
    // else its infix tree.
    std::string line = e.name + "@" + std::to_string(e.group);
    if (auto* equation = dynamic_cast<const ZQ_ProcedureEquationType*>(e.procedure)) {
      ZQ_ProcedureType* p = equation->Procedure();
      line += std::string(" ") + p->ProcedureName() + " mode " + std::to_string(p->Mode()) +
              (p->ComponentListName() != nullptr ? " list" : " nolist") + " flag " +
              std::to_string(equation->ProcEquationFlag());
    } else {
      line += ": " + zq::host::RenderInfix(e.tokens);
    }
    out.push_back(line);
  }
  return out;
}

std::vector<std::string> Statements(std::size_t mark) {
  std::vector<std::string> out;
  const auto& entries = zq::host::TheJournal().Entries();
  for (std::size_t i = mark; i < entries.size(); ++i) {
    const auto& e = entries[i];
    if (e.call != zq::host::Call::Assign) continue;
    // Entries before the mark and non-assignment calls are skipped.
    out.push_back("stmt " + std::to_string(e.statement) + " " + zq::host::AssignTarget(e) + " := " + e.value);
  }
  return out;
}

int NonZeros(ZQ_ModelType& model) {
  // The total starts from the procedure non-zeros and adds each declaration's own.
  int n = model.m_procNonZeros;
  for (const zq::host::Declared& d : model.Declarations()) n += static_cast<int>(d.nonZeros.size());
  return n;
}

}  // namespace zq::test

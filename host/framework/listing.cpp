/*
 * Turns what the journal and a model's emissions recorded into text, one item a line.
 * PrintAssignments scans the journal for assignment and index-set initialisation entries, files
 * each under a round heading found by binary search in the round starts, and rewrites
 * specification and real values into readable form. PrintEquations walks the model tree and writes
 * each emitted equation or condition, prefixed with the model's path. Ordinary equations are
 * rendered from their tokens; procedure equations become an output-equals-call line built from
 * their variable tokens.
 */
#include "host/framework/listing.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "host/framework/expression.h"
#include "host/framework/flowsheet.h"
#include "host/framework/journal.h"
#include "host/framework/procedure.h"
#include "host/framework/value.h"

namespace zq::host {

namespace {

// The label of a procedure equation ("[2_3]"), empty for other equations.
std::string ProcedureLabel(const Emitted& item) {
  auto* equation = dynamic_cast<const ZQ_ProcedureEquationType*>(item.procedure);
  return equation != nullptr ? equation->Label() : "";
}

// A procedure equation: its output equals the routine's value at the call's solver inputs.
std::string ProcedureEquationText(const Emitted& item) {
  auto* equation = dynamic_cast<const ZQ_ProcedureEquationType*>(item.procedure);
  std::string output, inputs;
  // The first variable token is the output and the later ones, in order, the comma-separated
  // inputs; tokens of other kinds are skipped. Variable tokens Y, X1, X2 give "Y = name@dll(X1,
  // X2)".
  for (const auto& t : item.tokens) {
    if (t.kind != Token::Variable) continue;
    if (output.empty())
      output = t.text;
    else
      inputs += (inputs.empty() ? "" : ", ") + t.text;
  }
  ZQ_ProcedureType* procedure = equation != nullptr ? equation->Procedure() : nullptr;
  std::string routine = procedure != nullptr
                            ? std::string(procedure->ProcedureName()) + "@" + procedure->DLLName()
                            : "procedure";
  return output + " = " + routine + "(" + inputs + ")";
}

}  // namespace

std::string TermPath(const ZQ_Containable& term, const ZQ_Containable* from) {
  // A term with no holder has no path, so its bare name stands for it.
  return term.Holder() != nullptr ? term.PathFrom(from) : std::string(term.Name());
}

const char* SpecName(int code) {
  switch (code) {
    case SpecFree:
      return "free";
    case SpecInitial:
      return "initial";
    case SpecFixed:
      return "fixed";
    case SpecRateInitial:
      return "rate-initial";
  }
  return "?";
}

void PrintAssignments(const std::vector<std::size_t>& roundStarts, std::ostream& out) {
  const auto& entries = TheJournal().Entries();
  // SIZE_MAX means no round shown yet, so the first printed entry always gets a heading, round 0
  // included.
  std::size_t shownRound = SIZE_MAX;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const auto& e = entries[i];
    if (e.call != Call::Assign && e.call != Call::InitialiseInternalIndexSet) continue;
    // Each round under its own heading; what comes before the first is the dimensioning's.
    const auto round = static_cast<std::size_t>(std::upper_bound(roundStarts.begin(), roundStarts.end(), i) -
                                                roundStarts.begin());
    // The round is the count of round starts not above i: with starts {4, 9}, entry 3 is round 0
    // (SetDims), entry 4 round 1 and entry 10 round 2.
    if (round != shownRound) {
      out << (round == 0 ? "  SetDims\n" : "  round " + std::to_string(round) + "\n");
      shownRound = round;
    }
    if (e.call == Call::Assign) {
      std::string target = AssignTarget(e), value = e.value;
      // The size test requires something before ".SPEC"; such a target's integer text is named by
      // SpecName, and any other real value is reformatted by NumberText.
      if (target.size() > 5 && target.compare(target.size() - 5, 5, ".SPEC") == 0)
        value = SpecName(std::atoi(value.c_str()));
      else if (e.code == WJValue::kReal)
        value = NumberText(std::strtod(value.c_str(), nullptr));
      // Entries that were not accepted are still listed, marked "outranked".
      out << "  " << e.statement << "  " << target << " := " << value << "  (b " << e.b << ", a " << e.a
          << ")" << (e.accepted ? "" : "  outranked") << "\n";
    } else if (e.call == Call::InitialiseInternalIndexSet) {
      out << "  " << e.statement << "  " << e.object << (e.object.empty() ? "" : ".") << e.name
          << " := " << e.value << "  (pass " << e.code << ")\n";
    }
  }
}

void PrintEquations(ZQ_ModelType& root, int groupBase, std::ostream& out, const SiteText& site) {
  Driver::Walk(root, [&](ZQ_ModelType& model, int) {
    // A model with an empty path, such as the root, gets no prefix.
    const std::string where = model.Path().empty() ? "" : model.Path() + ": ";
    const ZQ_ProcedureType* lastProcedure = nullptr;
    for (const auto& item : model.Emissions()) {
      if (item.kind == Emitted::Equation) {
        auto* equation = dynamic_cast<const ZQ_ProcedureEquationType*>(item.procedure);
        // lastProcedure starts afresh for each model, so a site line is written whenever the
        // procedure object changes; a procedure reappearing after another gets a second site line.
        if (site && equation != nullptr && equation->Procedure() != lastProcedure) {
          lastProcedure = equation->Procedure();
          out << "  " << where << "site " << site(*equation) << "\n";
        }
        std::string text = item.procedure != nullptr ? ProcedureEquationText(item) : RenderInfix(item.tokens);
        // Groups are shown relative to groupBase: group 7 with base 5 prints "g+2".
        out << "  " << where << item.name << ProcedureLabel(item) << "  g+" << item.group - groupBase << "  "
            << text << "\n";
      } else if (item.kind == Emitted::Condition) {
        out << "  " << where << item.name << "  if " << RenderInfix(item.tokens)
            << " (else: the equations that follow, at the same positions)\n";
      }
    }
  });
}

}  // namespace zq::host

// With show --eval: the run-time IFs evaluated on the current values, nested as the type handed them over,
// each with the branch that holds and the residuals of the equations in it.
#include <CLI/CLI.hpp>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "host/framework/expression.h"
#include "tools/zqhost/show.h"

namespace zq::zqhost {
namespace {

// Prints one block of equations at `indent`; false when a tree cannot be evaluated (a non-finite value
// included).
bool PrintBlock(const std::vector<zq::host::EquationNode>& block, int indent, std::ostream& out) {
  const std::string pad(static_cast<std::size_t>(indent) * 2, ' ');
  bool ok = true;
  for (const auto& node : block) {
    std::string error;
    if (node.isIf) {
      double holds = 0.0;
      if (!zq::host::EvaluateTree(node.condition->tokens, &holds, &error)) {
        out << pad << node.condition->name << "  if " << zq::host::RenderInfix(node.condition->tokens)
            << "  error: " << error << "\n";
        ok = false;
        continue;
      }
      out << pad << node.condition->name << "  if " << zq::host::RenderInfix(node.condition->tokens)
          << "  -> " << (holds != 0.0 ? "first branch" : "second branch") << "\n";
      ok = PrintBlock(holds != 0.0 ? node.first : node.second, indent + 1, out) && ok;
      continue;
    }
    const zq::host::Emitted& equation = *node.equation;
    out << pad << equation.name << "  @" << equation.position << "  ";
    if (equation.procedure != nullptr) {
      out << "procedure equation (its residual is listed with the procedure equations)\n";
      continue;
    }
    double residual = 0.0;
    if (zq::host::EvaluateTree(equation.tokens, &residual, &error)) {
      out << "residual " << WJValue(residual).ToText() << "\n";
    } else {
      out << "error: " << error << "\n";
      ok = false;
    }
  }
  return ok;
}

bool PrintBranches(ZQ_ModelType& root, std::ostream& out) {
  bool ok = true;
  out << "\nActive branches on the current values (residuals of the equations that hold)\n";
  zq::host::Driver::Walk(root, [&](ZQ_ModelType& model, int) {
    std::vector<zq::host::EquationNode> tree;
    std::string error;
    std::string where = model.Path().empty() ? "" : model.Path() + ":\n";
    if (!zq::host::BuildEquationTree(model.Emissions(), &tree, &error)) {
      out << "  " << where << "  the equations handed over do not nest: " << error << "\n";
      ok = false;
      return;
    }
    if (tree.empty()) return;
    out << (where.empty() ? "" : "  " + where);
    ok = PrintBlock(tree, where.empty() ? 1 : 2, out) && ok;
  });
  return ok;
}

// Reads the show command's own --eval flag once the line is parsed.
CLI::App* show = nullptr;
ZQHOST_SHOW_OPTION({
    .declare = [](CLI::App& app) { show = &app; },
    .report =
        [](Session& session, std::ostream& out) {
          if (show == nullptr || show->get_option_no_throw("--eval") == nullptr || show->count("--eval") == 0)
            return true;
          return PrintBranches(*session.instance, out);
        },
});

}  // namespace
}  // namespace zq::zqhost

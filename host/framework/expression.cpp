/*
 * Turns the host's prefix-ordered token sequences back into trees, then either renders a tree as
 * infix text or evaluates it to a number through the operator table. Parse and ParseAll rebuild a
 * Node tree whose leaves point into the caller's token vector, so that vector must outlive the
 * tree. BuildEquationTree groups a walk's emitted equations into nested IF nodes from its branch
 * markers and conditions. EvaluateResiduals walks that tree and evaluates only the taken branches.
 * WalksAgree checks the emitted items and procedure call spans against what was declared, one by
 * one and in order.
 */
#include "host/framework/expression.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include "host/framework/eop.h"
#include "host/framework/eop_value.h"
#include "host/framework/property.h"
#include "host/framework/variable.h"

namespace zq::host {

namespace {

// A prefix tree rebuilt from its tokens.
struct Node {
  // Points into the token vector handed to Parse, not a copy of it.
  const Token* token = nullptr;
  const OpInfo* op = nullptr;
  std::vector<std::unique_ptr<Node>> operands;
};

// Consumes tokens from `at` in prefix order. A non-operator token is a leaf, and a fixed-arity
// operator takes that many subtrees. An arity of -1 takes subtrees until EOpEndList, which is
// consumed and not kept. For example, with an arity-2 operator, [op, 2, 3] gives op(2, 3) and
// leaves `at` at 3. On failure it returns null with `error` set.
std::unique_ptr<Node> Parse(const std::vector<Token>& tokens, std::size_t& at, std::string* error) {
  if (at >= tokens.size()) {
    if (error != nullptr) *error = "tree ends early";
    return nullptr;
  }
  auto node = std::make_unique<Node>();
  node->token = &tokens[at++];
  if (node->token->kind != Token::Op) return node;
  node->op = FindOp(node->token->code);
  // An unknown code or a Mark-form operator cannot start a node.
  if (node->op == nullptr || node->op->form == OpForm::Mark) {
    if (error != nullptr) *error = "unexpected operator code " + std::to_string(node->token->code);
    return nullptr;
  }
  if (node->op->arity >= 0) {
    for (int i = 0; i < node->op->arity; ++i) {
      auto operand = Parse(tokens, at, error);
      if (!operand) return nullptr;
      node->operands.push_back(std::move(operand));
    }
    return node;
  }
  // A list runs to its EOpEndList.
  while (true) {
    if (at >= tokens.size()) {
      if (error != nullptr) *error = "list not closed";
      return nullptr;
    }
    // The end mark is consumed so that the caller resumes after the list. A list closed at once
    // has no operands.
    if (tokens[at].kind == Token::Op && tokens[at].code == EOpEndList) {
      ++at;
      return node;
    }
    auto operand = Parse(tokens, at, error);
    if (!operand) return nullptr;
    node->operands.push_back(std::move(operand));
  }
}

// Exactly one tree must cover all tokens. An empty vector fails with "tree ends early".
std::unique_ptr<Node> ParseAll(const std::vector<Token>& tokens, std::string* error) {
  std::size_t at = 0;
  auto root = Parse(tokens, at, error);
  if (root && at != tokens.size()) {
    if (error != nullptr) *error = "tokens left after the tree";
    return nullptr;
  }
  return root;
}

// The binding of the prefix operator: a leading minus, of an operator or of a negative literal, reads as
// this operator.
int PrefixPrecedence() {
  // Cached on first use. The result is dereferenced, so EOpNegate must be in the table.
  static const int precedence = FindOp(EOpNegate)->precedence;
  return precedence;
}

bool StartsWithDigit(const std::string& text) { return !text.empty() && text[0] >= '0' && text[0] <= '9'; }

// Infix text that reads back to the tree: an infix operator of equal precedence groups to the left, and
// a prefix operator takes in everything to its right that binds at least as tightly as itself. `follow`
// is the precedence of the infix operator that comes right after this node's text (0: none, a bracket or
// a comma), which a prefix operator at the end of the text would otherwise take in.
std::string Render(const Node& node, int parentPrecedence, bool rightOperand, int follow) {
  const Token& t = *node.token;
  // A leading minus followed by a tighter operator would take it in: such a text is bracketed.
  auto prefixed = [&](std::string text) { return follow >= PrefixPrecedence() ? "(" + text + ")" : text; };
  switch (t.kind) {
    case Token::Number: {
      const std::string shown = NumberText(t.number);
      return shown.starts_with('-') ? prefixed(shown) : shown;
    }
    case Token::Integer: {
      const std::string text = std::to_string(t.integer);
      return text.starts_with('-') ? prefixed(text) : text;
    }
    case Token::Text:
      return "\"" + t.text + "\"";
    case Token::Variable:
      // The time derivative of a variable reads as "$" before the variable's path.
      if (t.text.ends_with(".$")) return "$" + t.text.substr(0, t.text.size() - 2);
      return t.text;
    case Token::Iterator:
      return "<" + std::to_string(t.integer) + ">";
    case Token::Op:
      break;
  }
  const OpInfo& op = *node.op;
  switch (op.form) {
    case OpForm::Root:
      // The equation's expression is rendered with no surrounding context, since nothing follows
      // it but " = 0".
      return Render(*node.operands[0], 0, false, 0) + " = 0";
    case OpForm::Prefix: {
      // When the operator after this text binds at least as tightly, the whole prefix expression
      // is bracketed. The operand then sees no follower, because the bracket closes it.
      const bool wrap = follow >= op.precedence;
      std::string operand = Render(*node.operands[0], op.precedence, true, wrap ? 0 : follow);
      // A minus right before a digit reads as a negative literal: a negated literal keeps its brackets.
      if (StartsWithDigit(operand)) operand = "(" + operand + ")";
      const std::string text = std::string(op.spelling) + operand;
      return wrap ? "(" + text + ")" : text;
    }
    case OpForm::Infix: {
      // Take an operator of equal precedence on the right: a - (b - c) keeps its brackets. The
      // same operator on the left, as in a - b - c, needs none, because grouping is to the left.
      const bool wrap =
          op.precedence < parentPrecedence || (rightOperand && op.precedence == parentPrecedence);
      // The left operand is followed by this operator, so it gets this operator's precedence as
      // `follow`. The right operand inherits the outer follower unless this node is bracketed.
      std::string text = Render(*node.operands[0], op.precedence, false, op.precedence) + " " + op.spelling +
                         " " + Render(*node.operands[1], op.precedence, true, wrap ? 0 : follow);
      return wrap ? "(" + text + ")" : text;
    }
    case OpForm::Call:
    case OpForm::List: {
      std::string text = std::string(op.spelling) + "(";
      for (std::size_t i = 0; i < node.operands.size(); ++i)
        text += (i == 0 ? "" : ", ") + Render(*node.operands[i], 0, false, 0);
      return text + ")";
    }
    case OpForm::Mark:
      break;
  }
  // Reached only for a Mark form, which Parse never places in a tree.
  return "?";
}

bool Eval(const Node& node, double* out, std::string* error) {
  const Token& t = *node.token;
  switch (t.kind) {
    case Token::Number:
      *out = t.number;
      return true;
    case Token::Integer:
    case Token::Iterator:
      *out = t.integer;
      return true;
    case Token::Variable:
      *out = t.variable != nullptr ? t.variable->Real() : 0.0;
      return true;
    case Token::Text:
      if (error != nullptr) *error = "a text has no numeric value";
      return false;
    case Token::Op:
      break;
  }
  const OpInfo& op = *node.op;
  // Text equality: a text term against a string parameter.
  if (op.code == EOpEqual && node.operands.size() == 2) {
    const Token& l = *node.operands[0]->token;
    const Token& r = *node.operands[1]->token;
    auto text = [](const Token& k) -> const char* {
      if (k.kind == Token::Text) return k.text.c_str();
      if (k.kind == Token::Variable && k.variable != nullptr) return k.variable->String();
      return nullptr;
    };
    if (l.kind == Token::Text || r.kind == Token::Text) {
      const char* a = text(l);
      const char* b = text(r);
      *out = (a != nullptr && b != nullptr && WJValue::CompareCI(a, b) == 0) ? 1.0 : 0.0;
      return true;
    }
  }
  // Operands are evaluated in order, and the first failure stops the evaluation with its error.
  std::vector<double> v(node.operands.size());
  for (std::size_t i = 0; i < node.operands.size(); ++i)
    if (!Eval(*node.operands[i], &v[i], error)) return false;
  const double r = eop::OperatorValue(op.code, v);
  // A NaN or infinite result is an error, not a value to pass upward.
  if (!std::isfinite(r)) {
    if (error != nullptr) *error = std::string("non-finite value from ") + op.name;
    return false;
  }
  *out = r;
  return true;
}

}  // namespace

// Suppose the text is "3600". It holds only digits and a minus, and the value is whole and below
// 1e15 in magnitude, so the result is "3600.0". A text containing "e" or "." is left unchanged.
std::string NumberText(double value) {
  // A whole number reads as a double ("3600.0"), unless its text already says so ("1e9").
  const std::string text = WJValue(value).ToText();
  const bool plain = text.find_first_not_of("-0123456789") == std::string::npos;
  return text + (plain && std::floor(value) == value && std::fabs(value) < 1e15 ? ".0" : "");
}

std::string RenderInfix(const std::vector<Token>& tokens, std::string* error) {
  auto root = ParseAll(tokens, error);
  // On a malformed tree, `error` holds the parse failure and the returned text is a placeholder.
  return root ? Render(*root, 0, false, 0) : std::string("<malformed tree>");
}

bool EvaluateTree(const std::vector<Token>& tokens, double* result, std::string* error) {
  auto root = ParseAll(tokens, error);
  // `result` is written only when both parsing and evaluation succeed.
  return root && Eval(*root, result, error);
}

bool BuildEquationTree(const std::vector<Emitted>& emitted, std::vector<EquationNode>* roots,
                       std::string* error) {
  // Blocks open for appending: the root, and the second branch of every IF not yet closed. A branch marker
  // followed by a condition ends a first branch; any other marker closes the innermost open second branch.
  roots->clear();
  // open.back() is always the block that takes the next equation.
  std::vector<std::vector<EquationNode>*> open{roots};
  auto fail = [&](const std::string& why) {
    if (error != nullptr) *error = why;
    return false;
  };
  // An IF counts as the length of its first branch, because closing a second branch checks that
  // both lengths are equal.
  std::function<int(const std::vector<EquationNode>&)> length = [&](const std::vector<EquationNode>& block) {
    int n = 0;
    for (const auto& node : block) n += node.isIf ? length(node.first) : 1;
    return n;
  };
  // The first branch is never empty, so descending through nested IFs always reaches an equation's
  // position.
  auto startOf = [&](const EquationNode& node) {
    const EquationNode* n = &node;
    while (n->isIf) n = &n->first.front();
    return n->equation->position;
  };
  int pendingMarkers = 0;
  auto closeSecondBranches = [&](int count) {
    for (int i = 0; i < count; ++i) {
      if (open.size() < 2) return fail("a branch marker closes no run-time condition");
      std::vector<EquationNode>* second = open.back();
      open.pop_back();
      // The second branch was pushed right after its IF was appended, so that IF is still the last
      // node of the enclosing block.
      const EquationNode& ifNode = open.back()->back();
      if (length(*second) != length(ifNode.first))
        return fail("branches of " + ifNode.condition->name + " differ in length");
    }
    return true;
  };
  for (const Emitted& item : emitted) {
    if (item.kind == Emitted::Conditional) {
      ++pendingMarkers;
      continue;
    }
    if (item.kind == Emitted::Condition) {
      if (pendingMarkers == 0) return fail("condition " + item.name + " without a first branch");
      // All markers but the last close pending second branches. The last one ends the first branch
      // of this condition.
      if (!closeSecondBranches(pendingMarkers - 1)) return false;
      pendingMarkers = 0;
      std::vector<EquationNode>& block = *open.back();
      EquationNode ifNode;
      ifNode.isIf = true;
      ifNode.condition = &item;
      std::size_t from = block.size();
      while (from > 0 && startOf(block[from - 1]) >= item.position) --from;
      if (from == block.size()) return fail("empty first branch of " + item.name);
      for (std::size_t i = from; i < block.size(); ++i) ifNode.first.push_back(std::move(block[i]));
      block.resize(from);
      block.push_back(std::move(ifNode));
      open.push_back(&block.back().second);
      continue;
    }
    // Markers before an ordinary equation only close second branches.
    if (!closeSecondBranches(pendingMarkers)) return false;
    pendingMarkers = 0;
    EquationNode node;
    node.equation = &item;
    open.back()->push_back(std::move(node));
  }
  if (!closeSecondBranches(pendingMarkers)) return false;
  // Every IF opened must have had its second branch closed by a marker.
  if (open.size() != 1) return fail("a run-time condition is left open");
  return true;
}

bool EvaluateResiduals(const std::vector<Emitted>& emitted, std::vector<Residual>* out, std::string* error) {
  std::vector<EquationNode> roots;
  if (!BuildEquationTree(emitted, &roots, error)) return false;
  out->clear();
  std::function<bool(const std::vector<EquationNode>&)> walk = [&](const std::vector<EquationNode>& block) {
    for (const EquationNode& node : block) {
      if (node.isIf) {
        double c = 0.0;
        if (!EvaluateTree(node.condition->tokens, &c, error)) return false;
        // Any nonzero condition value selects the first branch. The untaken branch is neither
        // evaluated nor reported.
        if (!walk(c != 0.0 ? node.first : node.second)) return false;
        continue;
      }
      if (node.equation->procedure != nullptr) continue;  // the procedure evaluates its own residuals
      double r = 0.0;
      if (!EvaluateTree(node.equation->tokens, &r, error)) {
        // The evaluation error is prefixed with the equation's name, which tells the caller where
        // it failed.
        if (error != nullptr) *error = node.equation->name + ": " + *error;
        return false;
      }
      out->push_back({node.equation->name, node.equation->position, r});
    }
    return true;
  };
  return walk(roots);
}

bool WalksAgree(const std::vector<Declared>& declared, const std::vector<Emitted>& emitted,
                const std::vector<ProcedureCallSpan>& calls, int procedureNonZeros, std::string* why) {
  auto fail = [&](const std::string& text) {
    if (why != nullptr) *why = text;
    return false;
  };
  // What JacPattern handed over, in walk order: an emitted item (conditions left out, their terms declare
  // nothing) or a whole procedure call.
  struct Unit {
    const Emitted* item = nullptr;
    const ProcedureCallSpan* call = nullptr;
  };
  std::vector<Unit> units;
  std::size_t c = 0;
  for (std::size_t i = 0;;) {
    // Several calls may begin at the same item, and `i` skips to the furthest end. A call whose
    // first item was already passed is never matched and is caught below.
    while (c < calls.size() && calls[c].first == i) {
      units.push_back({nullptr, &calls[c]});
      i = std::max(i, calls[c].end);
      ++c;
    }
    if (i >= emitted.size()) break;
    const Emitted& e = emitted[i++];
    // Conditions declare nothing, so they take no unit.
    if (e.kind == Emitted::Condition) continue;
    if (e.procedure != nullptr)
      return fail("procedure equation at position " + std::to_string(e.position) +
                  " outside a registered procedure call");
    units.push_back({&e, nullptr});
  }
  if (c != calls.size()) return fail("a procedure call registered out of order");
  if (units.size() != declared.size())
    return fail("SetUpEquations recorded " + std::to_string(declared.size()) + " items, JacPattern " +
                std::to_string(units.size()));
  int procedureTerms = 0;
  for (std::size_t i = 0; i < units.size(); ++i) {
    const Declared& d = declared[i];
    if (const ProcedureCallSpan* call = units[i].call) {
      std::string at =
          "item " + std::to_string(i) + " (procedure call of group " + std::to_string(call->group) + ")";
      // A call must be declared as an instance with no non-zeros of its own. Its terms are counted
      // separately.
      if (d.kind != Declared::Instance || !d.nonZeros.empty())
        return fail(at + ": declared as something else than a procedure call");
      if (d.group != call->group) return fail(at + ": group " + std::to_string(d.group) + " declared");
      for (std::size_t k = call->first; k < call->end; ++k) {
        if (emitted[k].group != call->group)
          return fail(at + ": an equation in group " + std::to_string(emitted[k].group));
        // Every variable token of every equation in the span counts as one procedure term.
        for (const Token& t : emitted[k].tokens) procedureTerms += t.kind == Token::Variable ? 1 : 0;
      }
      continue;
    }
    const Emitted& e = *units[i].item;
    std::string at = "item " + std::to_string(i) + (e.name.empty() ? "" : " (" + e.name + ")");
    if ((e.kind == Emitted::Conditional) != (d.kind == Declared::Conditional))
      return fail(at + ": branch markers differ");
    if (e.kind == Emitted::Conditional) continue;
    if (e.group != d.group)
      return fail(at + ": group " + std::to_string(d.group) + " declared, " + std::to_string(e.group) +
                  " emitted");
    std::vector<const ZQ_Containable*> terms;
    for (const Token& t : e.tokens) {
      if (t.kind == Token::Variable)
        terms.push_back(t.variable);
      else if (t.kind == Token::Iterator)
        terms.push_back(nullptr);
    }
    if (terms != d.nonZeros)
      return fail(at + ": " + std::to_string(d.nonZeros.size()) + " non-zeros declared, " +
                  std::to_string(terms.size()) + " terms emitted, or in another order");
  }
  // A negative `procedureNonZeros` skips this total check.
  if (procedureNonZeros >= 0 && procedureTerms != procedureNonZeros)
    return fail("procedure calls: " + std::to_string(procedureNonZeros) + " non-zeros counted, " +
                std::to_string(procedureTerms) + " terms emitted");
  return true;
}

}  // namespace zq::host

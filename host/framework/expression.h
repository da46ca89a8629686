// What a model declared and handed over, as the host keeps it: the instances of SetUpEquations and the
// emitted equations of JacPattern, which can be rendered as infix text and evaluated on current values.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

class ZQ_Containable;
class ZQ_VarParamProp;
class ZQ_EquationType;

namespace zq::host {

struct Token {
  enum Kind { Op, Number, Integer, Text, Variable, Iterator } kind;
  int code = 0;         // operator code
  double number = 0.0;  // number term
  int integer = 0;      // integer term, iterator member
  std::string text;     // text term; path of a variable term
  const ZQ_VarParamProp* variable = nullptr;
};

// One item of JacPattern's output, in order.
struct Emitted {
  enum Kind { Equation, Conditional, Condition } kind;
  std::string name;  // equation or condition name
  int position = 0;
  int group = 0;
  int depth = 0;                         // conditions
  int conditionEnd = 0;                  // conditions: position given to EndCondExpress
  std::vector<Token> tokens;             // residual tree or condition tree, prefix order
  ZQ_EquationType* procedure = nullptr;  // procedure equations
};

// One item of SetUpEquations's output, in order.
struct Declared {
  enum Kind { Instance, Conditional } kind;
  int group = 0;
  std::vector<const ZQ_Containable*> nonZeros;
};

// A real number as an equation shows it: a whole one with its ".0", so that it reads apart from an integer.
std::string NumberText(double value);

// Infix text of a prefix tree, terms named relative to `root`.
std::string RenderInfix(const std::vector<Token>& tokens, std::string* error = nullptr);

// Value of a prefix tree on current values; false (with a reason) when it is malformed or not finite.
bool EvaluateTree(const std::vector<Token>& tokens, double* result, std::string* error = nullptr);

// The equations a model handed over, with run-time conditions resolved into branches.
struct EquationNode {
  bool isIf = false;
  const Emitted* equation = nullptr;   // an equation
  const Emitted* condition = nullptr;  // an IF: its condition
  std::vector<EquationNode> first, second;
};

// Rebuilds the block structure from the emitted order; false with a reason when it is inconsistent
// (a branch left open, an empty first branch, branches of unequal length).
bool BuildEquationTree(const std::vector<Emitted>& emitted, std::vector<EquationNode>* roots,
                       std::string* error);

struct Residual {
  std::string name;
  int position = 0;
  double value = 0.0;
};
// Residuals of the active branch of every equation; false when a tree cannot be evaluated.
bool EvaluateResiduals(const std::vector<Emitted>& emitted, std::vector<Residual>* out, std::string* error);

// A procedure call as JacPattern registered it: the emitted items [first, end) are its equations. It
// stands for one declared instance of its group without terms, whose non-zeros the model counted in total.
struct ProcedureCallSpan {
  int group = 0;
  std::size_t first = 0, end = 0;
};
// The two walks agree: the instances declared and the equations emitted have the same groups and the same
// variable terms (condition terms excluded), in the same order, with the same branch markers; each
// procedure call matches one declared instance, and the terms of all procedure equations add up to
// `procedureNonZeros` (not checked when negative).
bool WalksAgree(const std::vector<Declared>& declared, const std::vector<Emitted>& emitted,
                const std::vector<ProcedureCallSpan>& calls, int procedureNonZeros, std::string* why);

}  // namespace zq::host

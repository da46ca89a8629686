// The host's reading of recorded trees: infix text, evaluation and the rejection of malformed input.
#include "host/framework/expression.h"

#include <gtest/gtest.h>

#include <cmath>

#include "host/framework/eop.h"
#include "host/framework/variable.h"

namespace {

using zq::host::Token;

Token Op(EOp code) { return {.kind = Token::Op, .code = code}; }
Token Num(double v) { return {.kind = Token::Number, .number = v}; }
Token Int(int v) { return {.kind = Token::Integer, .integer = v}; }
Token Var(const ZQ_VarParamProp& p, const char* name) {
  return {.kind = Token::Variable, .text = name, .variable = &p};
}

TEST(Expression, InfixKeepsThePrefixTreesGrouping) {
  ZQ_REALVARIABLE x, y;
  // x - (y - 2) * 3, and x / y^2
  std::vector<Token> t = {Op(EOpSubtract), Var(x, "X"), Op(EOpMultiply), Op(EOpSubtract),
                          Var(y, "Y"),     Num(2.0),    Int(3)};
  EXPECT_EQ(zq::host::RenderInfix(t), "X - (Y - 2.0) * 3");
  std::vector<Token> u = {Op(EOpSubtract), Var(x, "X"), Op(EOpSubtract), Var(y, "Y"), Int(1)};
  EXPECT_EQ(zq::host::RenderInfix(u), "X - (Y - 1)");
  std::vector<Token> l = {Op(EOpSigma), Var(x, "X"), Var(y, "Y"), Op(EOpEndList)};
  EXPECT_EQ(zq::host::RenderInfix(l), "sigma(X, Y)");
}

TEST(Expression, EvaluatesOnCurrentValues) {
  ZQ_REALVARIABLE x, y;
  x.SetCurrentValue(5.0);
  y.SetCurrentValue(2.0);
  std::vector<Token> t = {Op(EOpAdd),     Op(EOpMaxList), Var(x, "X"), Var(y, "Y"),
                          Op(EOpEndList), Op(EOpGreater), Var(y, "Y"), Num(1.5)};
  double r = 0.0;
  std::string error;
  ASSERT_TRUE(zq::host::EvaluateTree(t, &r, &error)) << error;
  EXPECT_EQ(r, 6.0) << "a comparison inside arithmetic stands for 1";
}

TEST(Expression, MalformedOrNonFiniteTreesAreReportedNotEvaluated) {
  ZQ_REALVARIABLE x;
  double r = 0.0;
  std::string error;
  EXPECT_FALSE(zq::host::EvaluateTree({Op(EOpSubtract), Var(x, "X")}, &r, &error));
  EXPECT_FALSE(zq::host::EvaluateTree({Op(EOpSigma), Var(x, "X")}, &r, &error)) << "list not closed";
  EXPECT_FALSE(zq::host::EvaluateTree({Op(EOpDivide), Int(1), Num(0.0)}, &r, &error));
  EXPECT_FALSE(zq::host::EvaluateTree({Op(EOpLn), Num(-1.0)}, &r, &error));
}

TEST(Expression, RunTimeConditionsWithUnequalBranchesAreRejected) {
  using zq::host::Emitted;
  std::vector<Emitted> e = {
      {.kind = Emitted::Equation, .name = "E1", .position = 0},
      {.kind = Emitted::Equation, .name = "E2", .position = 1},
      {.kind = Emitted::Conditional},
      {.kind = Emitted::Condition, .name = "ZQ_If1", .position = 0},
      {.kind = Emitted::Equation, .name = "E3", .position = 0},
      {.kind = Emitted::Conditional},
  };
  std::vector<zq::host::EquationNode> tree;
  std::string error;
  EXPECT_FALSE(zq::host::BuildEquationTree(e, &tree, &error));
  EXPECT_NE(error.find("differ"), std::string::npos) << error;
}

}  // namespace

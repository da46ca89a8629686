// The host's reading of recorded trees: infix text, evaluation and the rejection of malformed input.
#include "host/framework/expression.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <random>

#include "host/framework/eop.h"
#include "host/framework/variable.h"

namespace {

using zq::host::Token;

// Each builder fills only the fields its token kind uses, through designated initialisers.
Token Op(EOp code) { return {.kind = Token::Op, .code = code}; }
Token Num(double v) { return {.kind = Token::Number, .number = v}; }
Token Int(int v) { return {.kind = Token::Integer, .integer = v}; }
// A variable token holds both the name RenderInfix prints and a pointer to the property that
// evaluation reads.
Token Var(const ZQ_VarParamProp& p, const char* name) {
  return {.kind = Token::Variable, .text = name, .variable = &p};
}

// Trees are in prefix order, each operator before its operands, so the first tree is X - ((Y - 2)
// * 3).
TEST(Expression, InfixKeepsThePrefixTreesGrouping) {
  ZQ_REALVARIABLE x, y;
  // x - (y - 2) * 3, and x / y^2
  std::vector<Token> t = {Op(EOpSubtract), Var(x, "X"), Op(EOpMultiply), Op(EOpSubtract),
                          Var(y, "Y"),     Num(2.0),    Int(3)};
  // The inner subtraction gets brackets because multiplication binds tighter. A real prints with
  // its decimal (2.0), an integer without (3).
  EXPECT_EQ(zq::host::RenderInfix(t), "X - (Y - 2.0) * 3");
  std::vector<Token> u = {Op(EOpSubtract), Var(x, "X"), Op(EOpSubtract), Var(y, "Y"), Int(1)};
  // A right operand of equal precedence is bracketed, since left grouping would otherwise read it
  // as (X - Y) - 1.
  EXPECT_EQ(zq::host::RenderInfix(u), "X - (Y - 1)");
  // A list operator takes every operand up to EOpEndList and prints as a call with comma-separated
  // arguments.
  std::vector<Token> l = {Op(EOpSigma), Var(x, "X"), Var(y, "Y"), Op(EOpEndList)};
  EXPECT_EQ(zq::host::RenderInfix(l), "sigma(X, Y)");
}

// Reads infix text back into a prefix tree the way a reader of the listings does: infix operators by the
// precedence of the operator table, equal ones grouped to the left; a prefix minus takes in what binds at
// least as tightly as itself; a minus right before a literal is a negative literal; a named operator by
// its spelling ("max(a, b)" the two-operand maximum, "maxlist(a, b)" the list).
class Reader {
 public:
  explicit Reader(std::string text) : m_text(std::move(text)) {}

  // Read fails unless the whole text is consumed. A trailing " = 0" becomes an EqualsZero root in
  // front of the tree.
  bool Read(std::vector<Token>* tree) {
    m_out = tree;
    if (!Expression(0)) return false;
    if (Skip(" = 0")) m_out->insert(m_out->begin(), Op(EOpEqualsZero));
    return m_at == m_text.size();
  }

 private:
  bool Skip(const std::string& word) {
    if (m_text.compare(m_at, word.size(), word) != 0) return false;
    m_at += word.size();
    return true;
  }

  // The infix operator at the cursor (with its spaces), or null.
  const zq::host::OpInfo* Infix(std::size_t* length) const {
    // Operators with codes 0 to 99 are scanned, and the longest space-padded spelling at the
    // cursor wins, so a spelling that begins with a shorter one's is not cut short.
    const zq::host::OpInfo* best = nullptr;
    for (int code = 0; code < 100; ++code) {
      const zq::host::OpInfo* op = zq::host::FindOp(code);
      if (op == nullptr || op->form != zq::host::OpForm::Infix) continue;
      const std::string word = std::string(" ") + op->spelling + " ";
      if (m_text.compare(m_at, word.size(), word) == 0 && (best == nullptr || word.size() > *length)) {
        best = op;
        *length = word.size();
      }
    }
    return best;
  }

  // This is precedence climbing. Each infix operator is inserted at this expression's start, which
  // turns the operand already read into its left operand. The right side is parsed at precedence +
  // 1 so that equal operators group left. For "A - B - C": after A, the first "-" is inserted to
  // give - A, then B is read and stops at the second "-". The second "-" is inserted at the start
  // again, giving - - A B C, which is (A - B) - C.
  bool Expression(int least) {
    const std::size_t start = m_out->size();
    if (!Operand()) return false;
    for (;;) {
      std::size_t length = 0;
      const zq::host::OpInfo* op = Infix(&length);
      if (op == nullptr || op->precedence < least) return true;
      m_at += length;
      m_out->insert(m_out->begin() + static_cast<std::ptrdiff_t>(start), Op(op->code));
      if (!Expression(op->precedence + 1)) return false;
    }
  }

  bool Operand() {
    // Infix operators are matched with their surrounding spaces, so a bare "-" at an operand's
    // position can only be a prefix minus.
    if (Skip("-")) {
      const std::size_t start = m_out->size();
      const bool literal = m_at < m_text.size() && std::isdigit(static_cast<unsigned char>(m_text[m_at]));
      // The operand is parsed at negate's own precedence, so anything that binds at least as
      // tightly ends up inside the negation.
      if (!Expression(zq::host::FindOp(EOpNegate)->precedence)) return false;
      // A minus that directly precedes a digit and yields a single token is folded into that
      // literal. Both fields are negated, but only the one of the token's kind matters. In "-1.5 -
      // -X", -1.5 becomes Num(-1.5), while -X gets a Negate token.
      if (literal && m_out->size() == start + 1) {  // a negative literal
        Token& t = m_out->back();
        t.number = -t.number;
        t.integer = -t.integer;
      } else {
        m_out->insert(m_out->begin() + static_cast<std::ptrdiff_t>(start), Op(EOpNegate));
      }
      return true;
    }
    if (Skip("(")) return Expression(0) && Skip(")");
    auto span = [&](const char* chars) {
      const std::size_t from = m_at;
      while (m_at < m_text.size() && std::strchr(chars, m_text[m_at]) != nullptr) ++m_at;
      return m_text.substr(from, m_at - from);
    };
    const char c = m_at < m_text.size() ? m_text[m_at] : '\0';
    if (std::isdigit(static_cast<unsigned char>(c))) {
      // The span takes in "e" and "-" so that exponents such as 1.5e-7 stay whole. A spaced infix
      // minus is safe because the space ends the span. Without "." or "e" the number is an
      // integer.
      const std::string n = span("0123456789.e-");
      if (n.find_first_of(".e") == std::string::npos)
        m_out->push_back(Int(std::atoi(n.c_str())));
      else
        m_out->push_back(Num(std::strtod(n.c_str(), nullptr)));
      return true;
    }
    // Text runs to the next double quote; there are no escapes.
    if (Skip("\"")) {
      const std::size_t end = m_text.find('"', m_at);
      if (end == std::string::npos) return false;
      m_out->push_back({.kind = Token::Text, .text = m_text.substr(m_at, end - m_at)});
      m_at = end + 1;
      return true;
    }
    if (Skip("<")) {
      // <n> reads back as an iterator token carrying n.
      m_out->push_back({.kind = Token::Iterator, .integer = std::atoi(span("0123456789").c_str())});
      return Skip(">");
    }
    if (Skip("$")) {
      // A $ before capitals reads as a variable whose name has ".$" appended.
      m_out->push_back({.kind = Token::Variable, .text = span("ABCDEFGHIJKLMNOPQRSTUVWXYZ") + ".$"});
      return true;
    }
    if (std::isupper(static_cast<unsigned char>(c))) {
      // Variables read back with text only and no property pointer; Describe compares text alone.
      m_out->push_back({.kind = Token::Variable, .text = span("ABCDEFGHIJKLMNOPQRSTUVWXYZ")});
      return true;
    }
    // A call or a list, by its spelling and its number of operands.
    const std::string name = span("abcdefghijklmnopqrstuvwxyz");
    if (name.empty() || !Skip("(")) return false;
    const std::size_t start = m_out->size();
    int operands = 0;
    while (!Skip(")")) {
      if (operands > 0 && !Skip(", ")) return false;
      if (!Expression(0)) return false;
      ++operands;
    }
    const zq::host::OpInfo* found = nullptr;
    for (int code = 0; code < 100; ++code) {
      const zq::host::OpInfo* op = zq::host::FindOp(code);
      if (op == nullptr || name != op->spelling) continue;
      // A call form is taken only when its arity equals the number of operands read. Any other
      // form is taken only if nothing has matched yet, so a call of matching arity overrides a
      // list of the same spelling.
      if (op->form == zq::host::OpForm::Call ? op->arity == operands : found == nullptr) found = op;
    }
    if (found == nullptr) return false;
    m_out->insert(m_out->begin() + static_cast<std::ptrdiff_t>(start), Op(found->code));
    // A list form also needs the EOpEndList that closes its operands.
    if (found->form == zq::host::OpForm::List) m_out->push_back(Op(EOpEndList));
    return true;
  }

  std::string m_text;
  std::size_t m_at = 0;
  std::vector<Token>* m_out = nullptr;
};

// Describe flattens a tree into text for comparison. The n and i prefixes keep 2.0 and 2 apart,
// and variables and text compare by their text only.
std::string Describe(const std::vector<Token>& tree) {
  std::string text;
  for (const Token& t : tree) {
    switch (t.kind) {
      case Token::Op:
        text += zq::host::FindOp(t.code)->name;
        break;
      case Token::Number:
        text += "n" + WJValue(t.number).ToText();
        break;
      case Token::Integer:
        text += "i" + std::to_string(t.integer);
        break;
      case Token::Iterator:
        text += "<" + std::to_string(t.integer) + ">";
        break;
      default:
        text += t.text;
    }
    text += " ";
  }
  return text;
}

// The infix text of `tree` reads back to it.
void ExpectReadsBack(const std::vector<Token>& tree) {
  // Each round trip renders the tree, reads the text back and compares the two descriptions.
  const std::string text = zq::host::RenderInfix(tree);
  std::vector<Token> read;
  ASSERT_TRUE(Reader(text).Read(&read)) << text;
  EXPECT_EQ(Describe(read), Describe(tree)) << text;
}

TEST(Expression, InfixBracketsWhereTheTreeDiffersFromTheReading) {
  ZQ_REALVARIABLE x;
  const Token X = Var(x, "X");
  struct Case {
    std::vector<Token> tree;
    const char* text;
  };
  // Brackets appear where the reader's precedence would regroup the tree. "-X ^ 2" reads as the
  // negation of the power, so a power of -X needs "(-X) ^ 2". Negating the literal 3.0 prints
  // "-(3.0)", because "-3.0" would read back as a negative literal.
  const Case cases[] = {
      {{Op(EOpPower), Op(EOpNegate), X, Int(2)}, "(-X) ^ 2"},
      {{Op(EOpNegate), Op(EOpPower), X, Int(2)}, "-X ^ 2"},
      {{Op(EOpPower), Num(-3.0), Int(2)}, "(-3.0) ^ 2"},
      {{Op(EOpPower), Int(-3), Int(2)}, "(-3) ^ 2"},
      {{Op(EOpNegate), Op(EOpPower), Num(3.0), Int(2)}, "-(3.0 ^ 2)"},
      {{Op(EOpNegate), Num(3.0)}, "-(3.0)"},
      {{Op(EOpPower), Op(EOpPower), X, Op(EOpNegate), X, Int(2)}, "X ^ (-X) ^ 2"},
      {{Op(EOpPower), X, Op(EOpNegate), Op(EOpPower), X, Int(2)}, "X ^ -X ^ 2"},
      // Already unambiguous, and kept as it was.
      {{Op(EOpPower), X, Op(EOpNegate), X}, "X ^ -X"},
      {{Op(EOpMultiply), Op(EOpNegate), X, X}, "-X * X"},
      {{Op(EOpNegate), Op(EOpMultiply), X, X}, "-(X * X)"},
      {{Op(EOpEqualsZero), Op(EOpSubtract), Num(-1.5), Op(EOpNegate), X}, "-1.5 - -X = 0"},
      {{Op(EOpMaxList), Op(EOpNegate), X, Num(-2.0), Op(EOpEndList)}, "maxlist(-X, -2.0)"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(zq::host::RenderInfix(c.tree), c.text);
    ExpectReadsBack(c.tree);
  }
}

// Random trees over every operator of the table, deep enough to nest each kind in each other.
class TreeMaker {
 public:
  // Every operator from code 1 to 99 is collected except root forms. EqualsZero is added only at
  // the top, by Make.
  explicit TreeMaker(std::uint32_t seed) : m_random(seed) {
    for (int code = 1; code < 100; ++code)
      if (const zq::host::OpInfo* op = zq::host::FindOp(code);
          op != nullptr && op->form != zq::host::OpForm::Root)
        m_ops.push_back(op);
  }

  std::vector<Token> Make() {
    std::vector<Token> tree;
    // One tree in four gets an "= 0" root.
    if (Pick(4) == 0) tree.push_back(Op(EOpEqualsZero));
    Node(4, &tree);
    return tree;
  }

 private:
  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }

  void Node(int depth, std::vector<Token>* tree) {
    // A node becomes a leaf at depth 0 or one time in three, so no tree nests more than four
    // operators deep.
    if (depth == 0 || Pick(3) == 0) return Leaf(tree);
    const zq::host::OpInfo* op = m_ops[static_cast<std::size_t>(Pick(static_cast<int>(m_ops.size())))];
    tree->push_back(Op(op->code));
    // A negative arity marks a list, which gets 0 to 3 operands and a closing EndList.
    const int operands = op->arity >= 0 ? op->arity : Pick(4);
    for (int i = 0; i < operands; ++i) Node(depth - 1, tree);
    if (op->arity < 0) tree->push_back(Op(EOpEndList));
  }

  void Leaf(std::vector<Token>* tree) {
    // The leaves include negative reals and integers and an exponent, which exercise the
    // negative-literal and bracketing paths.
    static const double numbers[] = {2.0, -3.0, 0.25, -1.5e-7, 1e20, 3600.0};
    static const int integers[] = {0, 1, -2, 7};
    static const char* names[] = {"X", "Y", "Z.$"};
    switch (Pick(5)) {
      case 0:
        tree->push_back(Num(numbers[Pick(6)]));
        break;
      case 1:
        tree->push_back(Int(integers[Pick(4)]));
        break;
      case 2:
        tree->push_back({.kind = Token::Iterator, .integer = 1 + Pick(3)});
        break;
      case 3:
        tree->push_back({.kind = Token::Text, .text = "Liquid"});
        break;
      default:
        tree->push_back({.kind = Token::Variable, .text = names[Pick(3)]});
    }
  }

  std::mt19937 m_random;
  std::vector<const zq::host::OpInfo*> m_ops;
};

TEST(Expression, EveryInfixTextReadsBackToItsTree) {
  // With a fixed seed, every run checks the same 3000 trees.
  TreeMaker maker(20261215);
  for (int i = 0; i < 3000; ++i) {
    ExpectReadsBack(maker.Make());
    // The loop stops at the first failing tree rather than piling up reports.
    if (HasFailure()) break;
  }
}

TEST(Expression, EvaluatesOnCurrentValues) {
  ZQ_REALVARIABLE x, y;
  x.SetCurrentValue(5.0);
  y.SetCurrentValue(2.0);
  // The tree is Add(MaxList(X, Y), Greater(Y, 1.5)), which gives max(5, 2) + (2 > 1.5) = 5 + 1 =
  // 6.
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
  // A subtraction with one operand is missing an operand.
  EXPECT_FALSE(zq::host::EvaluateTree({Op(EOpSubtract), Var(x, "X")}, &r, &error));
  EXPECT_FALSE(zq::host::EvaluateTree({Op(EOpSigma), Var(x, "X")}, &r, &error)) << "list not closed";
  // Division by zero and the log of -1 give no finite result, so both are reported instead of
  // evaluated.
  EXPECT_FALSE(zq::host::EvaluateTree({Op(EOpDivide), Int(1), Num(0.0)}, &r, &error));
  EXPECT_FALSE(zq::host::EvaluateTree({Op(EOpLn), Num(-1.0)}, &r, &error));
}

TEST(Expression, RunTimeConditionsWithUnequalBranchesAreRejected) {
  using zq::host::Emitted;
  // A conditional block, opened and closed by Conditional markers, holds one equation under its
  // condition, while two equations come before it. The builder must reject this with an error that
  // mentions "differ".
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

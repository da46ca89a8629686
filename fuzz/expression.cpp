// The expression trees the host receives, rendered as infix text and evaluated: the bytes spell a prefix
// token sequence (operators of the enumeration, numbers, integers, texts, variables, iterators), well
// formed or not. Neither may fault, and a tree the evaluator takes renders without a complaint.
#include "host/framework/expression.h"

#include <cmath>
#include <limits>
#include <vector>

#include "fuzz/fuzz_input.h"
#include "host/framework/eop.h"
#include "host/framework/variable.h"

namespace {

using zq::host::Token;

const std::vector<int>& Codes() {
  static const std::vector<int> codes = [] {
    std::vector<int> out;
    for (int code = 0; code < 256; ++code)
      if (zq::host::FindOp(code) != nullptr) out.push_back(code);
    return out;
  }();
  return codes;
}

double Number(std::uint8_t b) {
  static const double special[] = {0.0,
                                   -0.0,
                                   0.5,
                                   1e308,
                                   -1e308,
                                   5e-324,
                                   std::numeric_limits<double>::infinity(),
                                   std::numeric_limits<double>::quiet_NaN()};
  return b < 8 ? special[b] : (static_cast<double>(b) - 128.0) / 8.0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static ZQ_REALVARIABLE x, y;
  zq::fuzz::Input input(data, size);
  x.SetCurrentValue(Number(input.Byte()));
  y.SetCurrentValue(Number(input.Byte()));
  std::vector<Token> tokens;
  while (!input.Empty() && tokens.size() < 512) {
    const std::uint8_t b = input.Byte(), arg = input.Byte();
    Token t{Token::Op};
    switch (b % 8) {
      case 0:
      case 1:
      case 2:
        t.code = b < 248 ? Codes()[arg % Codes().size()] : arg;  // now and then a code of no operator
        break;
      case 3:
        t.kind = Token::Number;
        t.number = Number(arg);
        break;
      case 4:
        t.kind = Token::Integer;
        t.integer = static_cast<int>(arg) - 128;
        break;
      case 5:
        t.kind = Token::Text;
        t.text = arg % 2 == 0 ? "Yes" : "t" + std::to_string(arg);
        break;
      case 6:
        t.kind = Token::Variable;
        t.variable = arg % 2 == 0 ? &x : &y;
        t.text = arg % 4 < 2 ? "X" : "Y.$";
        break;
      default:
        t.kind = Token::Iterator;
        t.integer = arg;
        break;
    }
    tokens.push_back(std::move(t));
  }
  std::string renderError, evaluateError;
  const std::string text = zq::host::RenderInfix(tokens, &renderError);
  double value = 0.0;
  if (zq::host::EvaluateTree(tokens, &value, &evaluateError))
    zq::fuzz::Check(renderError.empty(), "a tree the evaluator takes renders");
  (void)text;
  return 0;
}

/*
 * Builds the operator table from the definition list and finds an entry by code with a linear
 * scan, null when absent.
 */
#include "host/framework/eop.h"

namespace zq::host {

namespace {
constexpr OpInfo kOps[] = {
#define ZQ_EOP(Name, Code, Arity, Form, Spelling, Precedence, ...) \
  {Name, #Name, Arity, OpForm::Form, Spelling, Precedence},
#include "host/framework/eop.def"
#undef ZQ_EOP
};
}  // namespace

const OpInfo* FindOp(int code) {
  for (const OpInfo& op : kOps)
    if (op.code == code) return &op;
  return nullptr;
}

}  // namespace zq::host

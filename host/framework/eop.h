// The host's enumeration of expression operators and what is known of each.
#pragma once

enum EOp {
#define ZQ_EOP(Name, Code, Arity, Form, Spelling, Precedence, ...) Name = Code,
#include "host/framework/eop.def"
#undef ZQ_EOP
};

namespace zq::host {

enum class OpForm { Infix, Prefix, Call, List, Root, Mark };

struct OpInfo {
  EOp code;
  const char* name;
  int arity;  // -1: a list closed by EOpEndList
  OpForm form;
  const char* spelling;
  int precedence;
};

// Null for a code that is not an operator of the enumeration.
const OpInfo* FindOp(int code);

}  // namespace zq::host

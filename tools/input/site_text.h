// The site line of a procedure object, as the golden listings and `zqhost show` print it before the
// object's first equation. It needs the library's procedure frame (which argument is passed by reference,
// how many elements it passes, the by-value arguments), so it is built against the model library: the
// tests link it, and zqhost, which cannot link the library, loads it as a module beside it.
#pragma once
#include <string>

#include "host/platform/dynamic_library.h"

class ZQ_ProcedureEquationType;

namespace zq::sites {

// The procedure's class, its call-site key, the mode it was given, whether it was given the component
// list, its equation flag, and each input in argument order: a by-reference one by the path of the
// property it passes, as the equation lines name terms ("T", "IN_WS.W"), an array as its elements' paths
// in order within brackets ("[X(A), X(B)]", "[]" without elements); a by-value one by its value ("0" an
// integer, "0.0" a real, "'A'" a text). For example
// "ZQProc_PPHASEFAC key 119789816 mode 20 nolist flag 0 (SF(1) SFACTOR(1))". Outputs are left out: the
// object's equations name them, one each. `shape` gives the site's shape alone, the same for every
// holder: no key, and each by-reference input as "&".
std::string SiteText(const ZQ_ProcedureEquationType& first, bool shape = false);

}  // namespace zq::sites

// zqhost's entry to the module: the site line of the object `first` belongs to, into `text`.
extern "C" ZQ_DLL_EXPORT void ZQSiteText(const ZQ_ProcedureEquationType& first, std::string& text);

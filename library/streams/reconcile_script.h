// The "Reconcile" script of the material and polymer streams: for every component it copies the computed
// composition of the stream's composition basis into the matching specified array. Both streams hand out
// this one table: its name, its 20 lines (each ending in a line feed), then null.
#pragma once

namespace zq::streams {

extern const char* kReconcileScript[];
// Characters of the 20 lines, line feeds included.
constexpr int kReconcileScriptLength = 656;

}  // namespace zq::streams

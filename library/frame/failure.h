// The library's own failure result, shared by the model skeleton and the procedure frame.
#pragma once

namespace zq {

inline constexpr int kFail = -1;

}  // namespace zq

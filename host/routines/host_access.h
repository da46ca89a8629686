// What a routine library may read or write of the stand-in host's state, and nothing else: the property
// parameters the host keeps for the parameter-access routines, the position of a component name, the run
// mode, and the state an external controller keeps between its calls. A routine reaches these through the
// C functions below, each of which copies values between the host and buffers the routine owns and checks
// every count it is given; no function hands out an address inside the host.
//
// Routine libraries find the functions by name in the running process (routines/host_access_client.h), so
// a library loaded by a host without them reports failure instead of failing to load.
#pragma once
#include <string>
#include <vector>

extern "C" {

// Results of the functions below.
enum ZQHostAccessResult {
  ZQHostOk = 0,
  ZQHostUnknown = -1,   // no such parameter, component, mode or controller
  ZQHostMismatch = -2,  // the shape asked for is not the shape held
  ZQHostInvalid = -3,   // a null pointer, a negative count or a count that does not fit
};

// Copies parameter `name` (without regard to case) for `selector` into values[0 .. count): the parameter
// must have `rank` extents equal to extents[0 .. rank) and count must be their product.
int ZQHostParameterValues(const char* name, int selector, int rank, const int* extents, double* values,
                          int count);
// 1-based position of a component name (without regard to case) in the flowsheet's default list; 0 when
// the list does not hold it.
int ZQHostComponentPosition(const char* name);
// The run's solution mode (which 0: 1 steady state, 2 dynamic, 3 initialisation) or property mode (which 1:
// 0 rigorous, 1 local properties) into *value.
int ZQHostRunMode(int which, double* value);
// Reads (store 0) or replaces (store 1) the state kept for controller `tag` (without regard to case),
// values[0 .. count). Reading a controller that has none gives count zeros and ZQHostUnknown; reading
// one that holds another number of values is a mismatch and copies nothing.
int ZQHostControllerState(const char* tag, double* values, int count, int store);

}  // extern "C"

namespace zq::host::access {

// What tests and the command-line host set. A parameter has 1 to 3 extents and their product in values;
// anything else is refused (false).
bool SetParameter(const std::string& name, int selector, const std::vector<int>& extents,
                  const std::vector<double>& values);
void SetRunMode(double solutionMode, double propertyMode);
std::vector<double> ControllerState(const std::string& tag);
// Forgets parameters and controller states; the run mode is steady state with rigorous properties again.
void Reset();

}  // namespace zq::host::access

// Routine libraries by name. A procedure names its library (without regard to case) and its routine
// (exactly); the host finds the routine among the in-process registrations first, then in
// lib<lowercased library name>.so on the routine path. Whatever cannot be found is a negative answer.
#pragma once
#include <string>

// A text argument fills one block of this many bytes in the argument buffer, padded with blanks.
inline constexpr int ZQ_TextBlockBytes = 40;

// The two calling forms of a routine: every argument an address.
using ZQ_RoutineForm14 = void (*)(double* inputCells, int* inputSizes, double* outputCells, int* outputSizes,
                                  int* inputOffsets, int* outputOffsets, int* status, int* routineInt,
                                  double* routineReals, int* routineRealCount, double* derivatives, int* rows,
                                  int* columns, int* kind);
using ZQ_RoutineForm16 = void (*)(int* kind, double* inputCells, int* inputSizes, double* outputCells,
                                  int* outputSizes, int* inputOffsets, int* outputOffsets, int* routineInt,
                                  double* routineReals, int* routineRealCount, int* derivativeCount,
                                  int* derivativeRows, int* derivativeColumns, int* scratch,
                                  double* derivatives, int* status);

// What the host resolved for one procedure: the routine in the form its level calls for.
struct DLLFunction {
  ZQ_RoutineForm14 form14 = nullptr;
  ZQ_RoutineForm16 form16 = nullptr;
  int level = 0;
  unsigned long generation = 0;  // of the routine table when it was resolved
};

namespace zq::host::routines {

// In-process routines; they take precedence over the routine libraries until they are removed.
void Register(const char* library, const char* routine, ZQ_RoutineForm14 function);
void Register(const char* library, const char* routine, ZQ_RoutineForm16 function);
void Unregister(const char* library, const char* routine);
void ClearRegistrations();

// The directory the routine libraries are loaded from; by default the directory of the host library.
void SetRoutinePath(const std::string& directory);
std::string RoutinePath();

// Injected failure: while on, no routine library loads and no routine resolves.
void FailLoading(bool fail);

// Resolves `routine` of `library` for a compatibility level (1 and 2: the 14-argument form, 4: the
// 16-argument form). False when the library does not load, the routine is missing, or a registered
// routine has the other form.
bool Resolve(const char* library, const char* routine, int level, DLLFunction* out);

// Changes whenever a registration, the path or the injected failure changes, so that a procedure knows
// when what it resolved may be out of date.
unsigned long Generation();

}  // namespace zq::host::routines

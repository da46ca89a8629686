#include "library/streams/polymer_stream.h"

void ZQ_POLYMERSTREAM::Equations(zq::EqnWalk&) {}

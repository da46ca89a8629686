/*
 * Rereads the local-model procedure list with ZQ_PROCEDURE set to ZQ_DEFINE_PROCEDURE.
 */
#include "library/procedures/local_models/local_model_procedures.h"

#define ZQ_PROCEDURE ZQ_DEFINE_PROCEDURE
#include "library/procedures/local_models/local_model_procedures.def"
#undef ZQ_PROCEDURE

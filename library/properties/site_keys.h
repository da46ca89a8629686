// The call-site keys of a submodel whose variants share one equation program: the program reads each
// site's key from a struct of the variant's keys, one field per site label, filled from the key table.
//   #define ZQ_MY_SITES(X, T) X(T, Rig_enth_mol_vap) X(T, Rig_dens_mol_vap) ...
//   struct MySites { ZQ_MY_SITES(ZQ_SITE_FIELD, _) };
//   const MySites ZQ_MYTYPE::kSites{ZQ_MY_SITES(ZQ_SITE_KEY, ZQ_MYTYPE)};
#pragma once
#include "library/model/call_sites.h"

#define ZQ_SITE_FIELD(Type, Label) int Label = 0;
#define ZQ_SITE_KEY(Type, Label) .Label = zq::site::Type##_##Label,

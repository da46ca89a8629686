// Call-site keys of the property submodels (provisional until the library-wide table lands).
#pragma once

namespace zq::site {
inline constexpr int PROPS_VAPOR_Rig_enth_mol_vap = 4000;
inline constexpr int PROPS_VAPOR_Rig_dens_mol_vap = 4008;
inline constexpr int PROPS_VAPOR_ZQ_Eqn3 = 4016;
inline constexpr int PROPS_VAPOR_ZQ_Eqn4 = 4024;
inline constexpr int PROPS_VAPOR_Loc_vapor_par = 4032;
inline constexpr int PROPS_VAPOR_Loc_enth_mol_vap = 4040;
inline constexpr int PROPS_VAPOR_Loc_dens_mol_vap = 4048;
inline constexpr int PROPS_VAPOR_Rig_molweight = 4056;
inline constexpr int PROPS_VAP_ENTR_Rig_entr_mol_vap = 4064;
inline constexpr int PROPS_VAP_ENTR_Loc_entr_par = 4072;
inline constexpr int PROPS_VAP_ENTR_Loc_entr_mol_vap = 4080;
}  // namespace zq::site

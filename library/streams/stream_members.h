// The members the material and the polymer stream share, registered by both in this order: the ports, the
// options and their sets, and the flows, compositions, state and phase variables. The material stream's
// solid components and tear switch take their places among them.
#pragma once
#include "host/framework/model.h"
#include "library/model/statements.h"

namespace zq::streams {

template <class Stream>
void RegisterStreamMembers(Stream& m, Registrar& r) {
  r.port(m.IN_F, "IN_F", "Input, (Optional)", ZQ_DirectionInput, ZQ_HostPortStream);
  r.port(m.OUT_P, "OUT_P", "Output, (Optional)", ZQ_DirectionOutput, ZQ_HostPortStream);
  r.add(m.VALIDPHASES, "VALIDPHASES", "Valid phases");
  r.add(m.FLOWBASIS, "FLOWBASIS", "Flow basis");
  r.add(m.COMPBASIS, "COMPBASIS", "Composition basis");
  r.add(m.TOTFLOWSPEC, "TOTFLOWSPEC", "Normalize component flows");
  r.add(m.PDRIVEN, "PDRIVEN", "Model is pressure driven");
  r.add(m.SOLVENT, "SOLVENT", "Component ID of solvent");
  r.add(m.ASSAYBLEND, "ASSAYBLEND", "Use petroleum assays/blends");
  r.add(m.FEEDCOMPS, "FEEDCOMPS");
  r.add(m.FEEDINDEX, "FEEDINDEX");
  r.add(m.FEEDINDEX1, "FEEDINDEX1");
  r.add(m.VCOMPS, "VCOMPS");
  r.add(m.LCOMPS, "LCOMPS");
  if constexpr (requires { m.SCOMPS; }) r.add(m.SCOMPS, "SCOMPS");
  r.add(m.L1COMPS, "L1COMPS");
  r.add(m.L2COMPS, "L2COMPS");
  r.add(m.ASSAYNAMES, "ASSAYNAMES");
  r.add(m.BLENDNAMES, "BLENDNAMES");
  r.add(m.SENSORACTIVE, "SENSORACTIVE", "Stream sensor is active");
  r.add(m.PASSTHROUGH, "PASSTHROUGH", "Input to output connection");
  if constexpr (requires { m.TEARSTREAM; }) r.add(m.TEARSTREAM, "TEARSTREAM", "Tear the stream");
  r.add(m.FLASHBASIS, "FLASHBASIS", "Basis for solving flash");
  r.add(m.F, "F", "Total mole flow");
  r.add(m.FM, "FM", "Total mass flow");
  r.add(m.FV, "FV", "Total volume flow");
  r.add(m.FVLSTD, "FVLSTD", "Total std. liq. vol. flow");
  r.add(m.FR, "FR", "Specified total molar flow");
  r.add(m.FMR, "FMR", "Specified total mass flow");
  r.add(m.FVR, "FVR", "Specified total volume flow");
  r.add(m.FVLSTDR, "FVLSTDR", "Specified total std. liq. vol. flow");
  r.add(m.ZR, "ZR", "Specified mole fraction");
  r.add(m.ZMR, "ZMR", "Specified mass fraction");
  r.add(m.ZVLSTDR, "ZVLSTDR", "Specified std. liq. vol. fraction");
  r.add(m.FCR, "FCR", "Specified component mole flow");
  r.add(m.FMCR, "FMCR", "Specified component mass flow");
  r.add(m.FVLSTDCR, "FVLSTDCR", "Specified component std. liq. vol. flow");
  r.add(m.Z, "Z");
  r.add(m.ZM, "ZM");
  r.add(m.ZVLSTD, "ZVLSTD");
  r.add(m.FC, "FC");
  r.add(m.FMC, "FMC");
  r.add(m.FVLSTDC, "FVLSTDC");
  r.add(m.ZN, "ZN", "Mole fraction");
  r.add(m.ZMN, "ZMN", "Mass fraction");
  r.add(m.ZVLSTDN, "ZVLSTDN", "std. liq. vol. fraction");
  r.add(m.FCN, "FCN", "Component mole flow");
  r.add(m.FMCN, "FMCN", "Component mass flow");
  r.add(m.FVLSTDCN, "FVLSTDCN", "Component std. liq. vol. flow");
  r.add(m.C, "C", "Mole concentration");
  r.add(m.CM, "CM", "Mass concentration");
  r.add(m.T, "T", "Temperature");
  r.add(m.P, "P", "Pressure");
  r.add(m.VFR, "VFR", "Specified molar vapor fraction");
  r.add(m.VFMR, "VFMR", "Specified mass vapor fraction");
  r.add(m.H, "H", "Molar enthalpy");
  r.add(m.MW, "MW", "Molar weight");
  r.add(m.RHO, "RHO", "Molar density");
  r.add(m.RHOM, "RHOM", "Mass density");
  r.add(m.Y, "Y", "Vapor mole fraction");
  r.add(m.X, "X", "Liquid mole fraction");
  r.add(m.X1, "X1", "Liquid 1 mole fraction");
  r.add(m.X2, "X2", "Liquid 2 mole fraction");
  r.add(m.VF, "VF", "Molar vapor fraction");
  r.add(m.LF, "LF", "Molar liquid fraction");
  r.add(m.LF1, "LF1", "Molar liquid 1 fraction");
  r.add(m.LF2, "LF2", "Molar liquid 2 fraction");
  r.add(m.BETA, "BETA", "Molar ratio of the first liquid phase to the total liquid mixture");
  r.add(m.HV, "HV", "Vapor molar enthalpy");
  r.add(m.HL, "HL", "Liquid molar enthalpy");
  r.add(m.HL1, "HL1", "Liquid 1 molar enthalpy");
  r.add(m.HL2, "HL2", "Liquid 2 molar enthalpy");
  r.add(m.RHOV, "RHOV", "Vapor molar density");
  r.add(m.RHOL, "RHOL", "Liquid molar density");
  r.add(m.RHOL1, "RHOL1", "Liquid 1 molar density");
  r.add(m.RHOL2, "RHOL2", "Liquid 2 molar density");
  r.add(m.MWV, "MWV", "Vapor molar weight ");
  r.add(m.MWL, "MWL", "Liquid molar weight");
  r.add(m.MWL1, "MWL1", "Liquid 1 molar weight");
  r.add(m.MWL2, "MWL2", "Liquid 2 molar weight");
  r.add(m.MWC, "MWC", "Component molar weight");
  r.add(m.VLSTDC, "VLSTDC", "Component std. liq. volume");
  r.add(m.AV_DIFF, "AV_DIFF", "In/Out diff");
  r.add(m.F_DIFF, "F_DIFF", "In/Out diff");
  r.add(m.T_DIFF, "T_DIFF", "In/Out diff");
  r.add(m.P_DIFF, "P_DIFF", "In/Out diff");
  r.add(m.Z_DIFF, "Z_DIFF", "In/Out diff");
  r.add(m.H_DIFF, "H_DIFF", "In/Out diff");
  r.add(m.V_DIFF, "V_DIFF", "In/Out diff");
  r.add(m.SLIP_DIFF, "SLIP_DIFF", "In/Out diff");
}

}  // namespace zq::streams

#include "library/streams/polymer_stream.h"

#include "library/frame/exports.h"
#include "library/frame/helpers.h"
#include "library/frame/wrapper_instances.h"
#include "library/model/elements.h"
#include "library/properties/property_frame.h"
#include "library/streams/reconcile_script.h"
#include "library/streams/stream_defaults.h"
#include "library/streams/stream_members.h"

using zq::props::Components;
using namespace zq::streams;

ZQ_GENERATED_TYPE_BASICS(ZQ_POLYMERSTREAM, Model, POLYMERSTREAM)

bool ZQ_POLYMERSTREAM::Holds(PolymerSubmodelSet set) {
  return Holds(set, [](auto& p) { return p.v(); });
}

void ZQ_POLYMERSTREAM::Members(zq::Registrar& r) {
  r.add(ASEFLOW_SCALE, "ASEFLOW_SCALE");
  r.add(ASSFLOW_SCALE, "ASSFLOW_SCALE");
  r.add(ASSMOM_SCALE, "ASSMOM_SCALE");
  r.add(ASTMOM_SCALE, "ASTMOM_SCALE");
  r.add(ATTSET, "ATTSET");
  r.add(CATATTSET, "CATATTSET");
  r.add(CATSITEATTSET, "CATSITEATTSET");
  r.add(CDSFLOW_SCALE, "CDSFLOW_SCALE");
  r.add(CIONFLOW_SCALE, "CIONFLOW_SCALE");
  r.add(CIS_FLOW_SCALE, "CIS_FLOW_SCALE");
  r.add(CISFLOW_SCALE, "CISFLOW_SCALE");
  r.add(CPSFLOW_SCALE, "CPSFLOW_SCALE");
  r.add(CVSFLOW_SCALE, "CVSFLOW_SCALE");
  r.add(DISTRIBUTION, "DISTRIBUTION", "Switch for Polymer MWD");
  r.add(DISTTYPE, "DISTTYPE", "Distribution plot style: MWD or CLD");
  r.add(DSEFLOW_SCALE, "DSEFLOW_SCALE");
  r.add(DSSFLOW_SCALE, "DSSFLOW_SCALE");
  r.add(DSSMOM_SCALE, "DSSMOM_SCALE");
  r.add(DSTMOM_SCALE, "DSTMOM_SCALE");
  r.add(FRAGFLOW_SCALE, "FRAGFLOW_SCALE");
  r.add(GLOBALFLASHBASIS, "GLOBALFLASHBASIS", "Global flash calculation method");
  r.add(GLOBALMAX_SITES, "GLOBALMAX_SITES");
  r.add(GLOBALPDRIVEN, "GLOBALPDRIVEN", "Simulation is pressure driven");
  r.add(HTHFLOW_SCALE, "HTHFLOW_SCALE");
  r.add(LCB_SCALE, "LCB_SCALE");
  r.add(LEFLOW_SCALE, "LEFLOW_SCALE");
  r.add(LSFLOW_SCALE, "LSFLOW_SCALE");
  r.add(LSMOM_SCALE, "LSMOM_SCALE");
  r.add(LSTMOM_SCALE, "LSTMOM_SCALE");
  r.add(NPTSMWD, "NPTSMWD", "Number of points sampled in calculation of MWD");
  r.add(P0FLOW_SCALE, "P0FLOW_SCALE");
  r.add(POLYMERSTREAMATTS, "POLYMERSTREAMATTS");
  r.add(PT0FLOW_SCALE, "PT0FLOW_SCALE");
  r.add(SATFLOW_SCALE, "SATFLOW_SCALE");
  r.add(SCB_SCALE, "SCB_SCALE");
  r.add(SEGATTSET, "SEGATTSET");
  r.add(SFLOW_SCALE, "SFLOW_SCALE");
  r.add(SITEATTSET, "SITEATTSET");
  r.add(SITESEGATTSET, "SITESEGATTSET");
  r.add(SMOM_SCALE, "SMOM_SCALE");
  r.add(TDBFLOW_SCALE, "TDBFLOW_SCALE");
  r.add(TMOM_SCALE, "TMOM_SCALE");
  r.add(TRANSFLO_SCALE, "TRANSFLO_SCALE");
  r.add(UPDATEVERSION, "UPDATEVERSION");
  r.add(UPPER, "UPPER", "Upper limit on distribution");
  r.add(XFLOW_SCALE, "XFLOW_SCALE");
  r.add(ZMOM_SCALE, "ZMOM_SCALE");
  RegisterStreamMembers(*this, r);
#define ZQ_PROPERTY_SUBMODEL(Array, ...) ZQ_SUBMODEL_REGISTRATION(Array);
#include "library/streams/polymer_submodels.def"
  r.add(ASSAYS, "ASSAYS");
  r.add(BLENDS, "BLENDS");
#define ZQ_SENSOR_SUBMODEL(Array, ...) ZQ_SUBMODEL_REGISTRATION(Array)->ExternalsMap("TSTREAM\0T\0Z\0ZN\0");
#include "library/streams/polymer_submodels.def"
  r.add(EPS, "EPS");
  r.add(POLYMER_IN_STREAM, "POLYMER_IN_STREAM", "Yes if stream contains any polymer");
  r.add(CATALYST_IN_STREAM, "CATALYST_IN_STREAM", "Yes if stream contains any ZN catalyst");
  r.add(DERIVEDATTRIBUTES, "DERIVEDATTRIBUTES", "Calculate derived polymer attributes?");
  r.add(POLYMER, "POLYMER");
  r.add(CATALYST, "CATALYST");
  r.add(SEGMENTS, "SEGMENTS");
  r.add(ASEG, "ASEG");
  r.add(NSITES, "NSITES");
  r.add(SITES, "SITES");
  r.add(POLYATTSEL, "POLYATTSEL");
  r.add(CATATTSEL, "CATATTSEL");
  r.add(ATTS, "ATTS");
  r.add(SEGATTS, "SEGATTS");
  r.add(SITEATTS, "SITEATTS");
  r.add(SITESEGATTS, "SITESEGATTS");
  r.add(CATATTS, "CATATTS");
  r.add(CATSITEATTS, "CATSITEATTS");
  r.add(ALLATTS, "ALLATTS");
  r.add(POLSCALES, "POLSCALES");
  r.add(POLSCALAR, "POLSCALAR", "Scalar atts feed");
  r.add(POLSEG, "POLSEG", "Seg atts feed");
  r.add(POLSITE, "POLSITE", "Scalar atts feed");
  r.add(POLSITESEG, "POLSITESEG", "Seg atts feed");
  r.add(CATSCALAR, "CATSCALAR", "Scalar atts feed");
  r.add(CATSITE, "CATSITE", "Scalar atts feed");
  r.add(RATE_POL, "RATE_POL", "Polymer mass flow");
  r.add(RATE_CAT, "RATE_CAT", "Catalyst mass flow");
  r.add(ZMOM, "ZMOM", "Composite zeroth moment");
  r.add(FMOM, "FMOM", "Composite first moment");
  r.add(SFLOW, "SFLOW", "Composite segment flow");
  r.add(SMOM, "SMOM", "Composite second moment");
  r.add(LSMOM, "LSMOM", "Composite live second moment");
  r.add(TMOM, "TMOM", "Composite third moment");
  r.add(ZMOMC, "ZMOMC");
  r.add(SFLOWC, "SFLOWC");
  r.add(SMOMC, "SMOMC");
  r.add(TMOMC, "TMOMC");
  r.add(LCB, "LCB", "Composite long chain branching");
  r.add(SCB, "SCB", "Composite short chain branching");
  r.add(FRAGFLOW, "FRAGFLOW", "Undecomposed initiator fragments");
  r.add(HTHFLOW, "HTHFLOW", "Head-to-head flow");
  r.add(HTHFRAC, "HTHFRAC", "Head-to-head fraction");
  r.add(LSFLOW, "LSFLOW", "Composite live segments");
  r.add(LEFLOW, "LEFLOW", "Composite live end segments");
  r.add(CIS_FLOW, "CIS_FLOW", "Cis isomer flow");
  r.add(CIS_FRAC, "CIS_FRAC", "Cis isomer fraction");
  r.add(TRANSFLO, "TRANSFLO", "Trans isomer");
  r.add(TRANSFRA, "TRANSFRA", "Trans isomer fraction");
  r.add(TDBFLOW, "TDBFLOW", "Terminal double bonds");
  r.add(TDBFRAC, "TDBFRAC", "Terminal double bonds fraction");
  r.add(VINYLFLO, "VINYLFLO", "Vinyl isomer");
  r.add(VINYLFRA, "VINYLFRA", "Vinyl isomer fraction");
  r.add(XFLOW, "XFLOW", "Cross link flow");
  r.add(XDENSITY, "XDENSITY", "Cross link density");
  r.add(MWSEG, "MWSEG", "Average segment MW");
  r.add(MWSEGS, "MWSEGS", "Segment molweights");
  r.add(SFRAC, "SFRAC", "Segment molefractions");
  r.add(MWN, "MWN", "Average distribution MW");
  r.add(MWW, "MWW", "Average distribution MW");
  r.add(MWZ, "MWZ", "Average distribution MW");
  r.add(DPN, "DPN", "Av degree of polymerization");
  r.add(DPW, "DPW", "Av degree of polymerization");
  r.add(DPZ, "DPZ", "Av degree of polymerization");
  r.add(PDI, "PDI", "Polydispersity Index");
  r.add(LSFRAC, "LSFRAC", "Live Segment molefractions (1st)");
  r.add(LEFRAC, "LEFRAC", "Live End Segment molefractions (0th)");
  r.add(LMWSEG, "LMWSEG", "Average live segment MW");
  r.add(FLCB, "FLCB", "Long chain branching frequency");
  r.add(FSCB, "FSCB", "Short chain branching frequency");
  r.add(LMWN, "LMWN", "Live average distribution MW");
  r.add(LMWW, "LMWW", "Live average distribution MW");
  r.add(LDPN, "LDPN", "Live Av degree of polymerization");
  r.add(LDPW, "LDPW", "Live Av degree of polymerization");
  r.add(LPDI, "LPDI", "Live Polydispersity Index");
  r.add(LZMOM, "LZMOM", "Live zeroth moment");
  r.add(LFMOM, "LFMOM", "Live first moment");
  r.add(LPFRAC, "LPFRAC", "Fraction of live polymer");
  r.add(SZMOM, "SZMOM", "Site zeroth moment");
  r.add(SFMOM, "SFMOM", "Site first moment");
  r.add(SSFLOW, "SSFLOW", "Site segment flow");
  r.add(SSMOM, "SSMOM", "Site second moment");
  r.add(STMOM, "STMOM", "Site third moment");
  r.add(SLCB, "SLCB", "Site long chain branching");
  r.add(SSCB, "SSCB", "Site short chain branching");
  r.add(SATFLOW, "SATFLOW", "Site atactic segment flow");
  r.add(SATFRAC, "SATFRAC", "Site atactic segment fraction");
  r.add(ATFLOW, "ATFLOW", "Composite atactic segment flow");
  r.add(ATFRAC, "ATFRAC", "Composite atactic segment fraction");
#define ZQ_SITE_ARRAY(Name, Index, Type, Aggregate, Dissociated, Live) r.add(AS##Name, "AS" #Name, Aggregate);
#include "library/streams/polymer_site_arrays.def"
#define ZQ_SITE_ARRAY(Name, Index, Type, Aggregate, Dissociated, Live) \
  r.add(DS##Name, "DS" #Name, Dissociated);
#include "library/streams/polymer_site_arrays.def"
#define ZQ_SITE_ARRAY(Name, Index, Type, Aggregate, Dissociated, Live) r.add(LS##Name, "LS" #Name, Live);
#include "library/streams/polymer_site_arrays.def"
  r.add(SMWSEG, "SMWSEG", "Average segment MW");
  r.add(SSFRAC, "SSFRAC", "Segment molefractions");
  r.add(SMWN, "SMWN", "Average distribution MW");
  r.add(SMWW, "SMWW", "Average distribution MW");
  r.add(SMWZ, "SMWZ", "Average distribution MW");
  r.add(SDPN, "SDPN", "Av degree of polymerization");
  r.add(SDPW, "SDPW", "Av degree of polymerization");
  r.add(SDPZ, "SDPZ", "Av degree of polymerization");
  r.add(SPDI, "SPDI", "Polydispersity Index");
  r.add(CPSFLOW, "CPSFLOW", "Catalyst potential sites");
  r.add(CPSFRAC, "CPSFRAC", "Catalyst potential site fraction");
  r.add(CDSFLOW, "CDSFLOW", "Catalyst dead sites");
  r.add(CDSFRAC, "CDSFRAC", "Catalyst dead site fraction");
  r.add(CVSFLOW, "CVSFLOW", "Catalyst vacant sites");
  r.add(CVSFRAC, "CVSFRAC", "Catalyst vacant site fraction");
  r.add(CISFLOW, "CISFLOW", "Catalyst inhibited sites");
  r.add(CISFRAC, "CISFRAC", "Catalyst inhibited site fraction");
  r.add(P0FLOW, "P0FLOW", "Initiator P0 flow");
  r.add(PT0FLOW, "PT0FLOW", "Initiator PT0 flow");
  r.add(CIONFLOW, "CIONFLOW", "Initiator counter-ion flow");
  r.add(MAX_SITES, "MAX_SITES", "Moles of catalytic sites per unit mass of catalyst");
  r.add(SPFRAC, "SPFRAC", "Fraction of polymer at this site");
  r.add(SFLCB, "SFLCB", "Long chain branching frequency");
  r.add(SFSCB, "SFSCB", "Short chain branching frequency");
  r.add(RSET, "RSET");
  r.internalSet(ZQ_RARRAY_SET1, "ZQ_RARRAY_SET1");
  r.add(RARRAY, "RARRAY");
  r.add(N, "N", "DPN or MWN");
}

void ZQ_POLYMERSTREAM::Dims(zq::Dimensions& d) {
  ZQ_STRINGSET& comps = *ComponentList();
  d.over(ZR, FEEDINDEX);
  d.over(ZMR, FEEDINDEX);
  d.over(ZVLSTDR, FEEDINDEX);
  d.over(FCR, FEEDINDEX);
  d.over(FMCR, FEEDINDEX);
  d.over(FVLSTDCR, FEEDINDEX);
  d.over(Z, comps);
  d.over(ZM, comps);
  d.over(ZVLSTD, FEEDINDEX1);
  d.over(FC, comps);
  d.over(FMC, comps);
  d.over(FVLSTDC, FEEDINDEX1);
  d.over(ZN, comps);
  d.over(ZMN, comps);
  d.over(ZVLSTDN, FEEDINDEX1);
  d.over(FCN, comps);
  d.over(FMCN, comps);
  d.over(FVLSTDCN, FEEDINDEX1);
  d.over(C, FEEDINDEX1);
  d.over(CM, FEEDINDEX1);
  d.over(Y, VCOMPS);
  d.over(X, LCOMPS);
  d.over(X1, L1COMPS);
  d.over(X2, L2COMPS);
  d.over(MWC, comps);
  d.over(VLSTDC, comps);
  d.over(Z_DIFF, comps);
#define ZQ_PROPERTY_SUBMODEL(Array, ...) d.over(Array, ZQ_##Array##_SET1);
#include "library/streams/polymer_submodels.def"
  d.over(ASSAYS, ASSAYNAMES);
  d.over(BLENDS, BLENDNAMES);
#define ZQ_SENSOR_SUBMODEL(Array, ...) d.over(Array, ZQ_##Array##_SET1);
#include "library/streams/polymer_submodels.def"
  d.over(POLSCALES, ALLATTS);
  d.over(POLSCALAR, ATTS);
  d.over(POLSEG, SEGMENTS, SEGATTS);
  d.over(POLSITE, SITES, SITEATTS);
  d.over(POLSITESEG, SEGMENTS, SITES, SITESEGATTS);
  d.over(CATSCALAR, CATATTS);
  d.over(CATSITE, SITES, CATSITEATTS);
  d.over(SFLOW, SEGMENTS);
  d.over(SFLOWC, SEGMENTS);
  d.over(LSFLOW, SEGMENTS);
  d.over(LEFLOW, SEGMENTS);
  d.over(CIS_FLOW, SEGMENTS);
  d.over(CIS_FRAC, SEGMENTS);
  d.over(TRANSFLO, SEGMENTS);
  d.over(TRANSFRA, SEGMENTS);
  d.over(TDBFLOW, SEGMENTS);
  d.over(TDBFRAC, SEGMENTS);
  d.over(VINYLFLO, SEGMENTS);
  d.over(VINYLFRA, SEGMENTS);
  d.over(XFLOW, SEGMENTS);
  d.over(XDENSITY, SEGMENTS);
  d.over(MWSEGS, SEGMENTS);
  d.over(SFRAC, SEGMENTS);
  d.over(LSFRAC, SEGMENTS);
  d.over(LEFRAC, SEGMENTS);
  d.over(SZMOM, SITES);
  d.over(SFMOM, SITES);
  d.over(SSFLOW, SEGMENTS, SITES);
  d.over(SSMOM, SITES);
  d.over(STMOM, SITES);
  d.over(SLCB, SITES);
  d.over(SSCB, SITES);
  d.over(SATFLOW, SITES);
  d.over(SATFRAC, SITES);
  // A site array lies over the sites, a segment-and-site array over the segments and the sites.
#define ZQ_SITE_INDEX_I SITES
#define ZQ_SITE_INDEX_SI SEGMENTS, SITES
#define ZQ_SITE_ARRAY(Name, Index, ...) d.over(AS##Name, ZQ_SITE_INDEX_##Index);
#include "library/streams/polymer_site_arrays.def"
#define ZQ_SITE_ARRAY(Name, Index, ...) d.over(DS##Name, ZQ_SITE_INDEX_##Index);
#include "library/streams/polymer_site_arrays.def"
#define ZQ_SITE_ARRAY(Name, Index, ...) d.over(LS##Name, ZQ_SITE_INDEX_##Index);
#include "library/streams/polymer_site_arrays.def"
#undef ZQ_SITE_INDEX_I
#undef ZQ_SITE_INDEX_SI
  d.over(SMWSEG, SITES);
  d.over(SSFRAC, SEGMENTS, SITES);
  d.over(SMWN, SITES);
  d.over(SMWW, SITES);
  d.over(SMWZ, SITES);
  d.over(SDPN, SITES);
  d.over(SDPW, SITES);
  d.over(SDPZ, SITES);
  d.over(SPDI, SITES);
  d.over(CVSFLOW, SITES);
  d.over(CVSFRAC, SITES);
  d.over(CISFLOW, SITES);
  d.over(CISFRAC, SITES);
  d.over(P0FLOW, SITES);
  d.over(PT0FLOW, SITES);
  d.over(CIONFLOW, SITES);
  d.over(SPFRAC, SITES);
  d.over(SFLCB, SITES);
  d.over(SFSCB, SITES);
  d.over(RARRAY, ZQ_RARRAY_SET1);
  d.over(N, RSET);
}

void ZQ_POLYMERSTREAM::GlobalDefaults(zq::Statements& s) {
  s.value(1, ASEFLOW_SCALE.get(), 1e-9);
  s.value(2, ASSFLOW_SCALE.get(), 1e-6);
  s.value(3, ASSMOM_SCALE.get(), 0.001);
  s.value(4, ASTMOM_SCALE.get(), 1000.0);
  s.value(5, ATTSET.get(), ZQ_StrSetValue(R"(FRAGFLOW"HTHFLOW"LCB"LSMOM"SCB"SMOM"TMOM"ZMOM")"));
  s.value(6, CATATTSET.get(), ZQ_StrSetValue(R"(CDSFLOW"CPSFLOW")"));
  s.value(7, CATSITEATTSET.get(), ZQ_StrSetValue(R"(CIONFLOW"CISFLOW"CVSFLOW"P0FLOW"PT0FLOW")"));
  s.value(8, CDSFLOW_SCALE.get(), 1e-6);
  s.value(9, CIONFLOW_SCALE.get(), 1e-9);
  s.value(10, CIS_FLOW_SCALE.get(), 0.001);
  s.value(11, CISFLOW_SCALE.get(), 1e-6);
  s.value(12, CPSFLOW_SCALE.get(), 1e-6);
  s.value(13, CVSFLOW_SCALE.get(), 1e-6);
  s.value(14, DISTRIBUTION.get(), "Off");
  s.value(15, DISTTYPE.get(), "MWD");
  s.value(16, DSEFLOW_SCALE.get(), 1e-9);
  s.value(17, DSSFLOW_SCALE.get(), 1e-6);
  s.value(18, DSSMOM_SCALE.get(), 0.001);
  s.value(19, DSTMOM_SCALE.get(), 1000.0);
  s.value(20, FRAGFLOW_SCALE.get(), 1e-6);
  s.value(21, GLOBALFLASHBASIS.get(), "Equation");
  s.value(22, GLOBALMAX_SITES.get(), 1.0);
  s.spec(23, GLOBALMAX_SITES.get(), SpecFree);
  s.value(24, GLOBALPDRIVEN.get(), false);
  s.value(25, HTHFLOW_SCALE.get(), 0.001);
  s.value(26, LCB_SCALE.get(), 0.001);
  s.value(27, LEFLOW_SCALE.get(), 1e-6);
  s.value(28, LSFLOW_SCALE.get(), 1e-6);
  s.value(29, LSMOM_SCALE.get(), 0.001);
  s.value(30, LSTMOM_SCALE.get(), 1000.0);
  s.value(31, NPTSMWD.get(), 100);
  s.value(32, P0FLOW_SCALE.get(), 1e-9);
  s.value(33, POLYMERSTREAMATTS.get(), "No");
  s.value(34, PT0FLOW_SCALE.get(), 1e-9);
  s.value(35, SATFLOW_SCALE.get(), 0.001);
  s.value(36, SCB_SCALE.get(), 0.001);
  s.value(37, SEGATTSET.get(), ZQ_StrSetValue(R"(CIS-FLOW"LEFLOW"LSFLOW"SFLOW"TDBFLOW"TRANSFLO"XFLOW")"));
  s.value(38, SFLOW_SCALE.get(), 0.001);
  s.value(
      39, SITEATTSET.get(),
      ZQ_StrSetValue(R"(ASSMOM"ASTMOM"DSSMOM"DSTMOM"LSSMOM"LSTMOM"SATFLOW"SLCB"SSCB"SSMOM"STMOM"SZMOM")"));
  s.value(40, SITESEGATTSET.get(),
          ZQ_StrSetValue(R"(ASEFLOW"ASSFLOW"DSEFLOW"DSSFLOW"LSEFLOW"LSSFLOW"SSFLOW")"));
  s.value(41, SMOM_SCALE.get(), 1.0);
  s.value(42, TDBFLOW_SCALE.get(), 0.001);
  s.value(43, TMOM_SCALE.get(), 1000.0);
  s.value(44, TRANSFLO_SCALE.get(), 0.001);
  s.value(45, UPDATEVERSION.get(), 13.2);
  s.value(46, UPPER.get(), 100000);
  s.value(47, XFLOW_SCALE.get(), 0.001);
  s.value(48, ZMOM_SCALE.get(), 0.001);
}

void ZQ_POLYMERSTREAM::InternalSets(zq::InternalSets& s) {
#define ZQ_PROPERTY_SUBMODEL(Array, Element, Statement, ...) \
  s.condition(Statement, ZQ_##Array##_SET1, Holds(kPolymer##Array));
#define ZQ_SENSOR_SUBMODEL(Array, Element, Statement, ...) \
  s.condition(Statement, ZQ_##Array##_SET1, Holds(kPolymer##Array));
#include "library/streams/polymer_submodels.def"
  // Points of the distribution only for a polymer that asks for them; POLYMER_IN_STREAM is read as the
  // statements of the previous run left it.
  s.range(56, ZQ_RARRAY_SET1, DistributionPoints());
}

void ZQ_POLYMERSTREAM::Statements(zq::Statements& s) {
  const ZQ_SetValue& comps = Components(*this);
  const int n = SizeOfSet(comps);
  const bool inletConnected = Connected(IN_F);
  const bool outletConnected = Connected(OUT_P);

  // Options and their sets.
  s.value(57, VALIDPHASES, "Vapor-Liquid");
  s.value(58, FLOWBASIS, "Mole");
  s.value(59, COMPBASIS, "Mole-Flow");
  s.value(60, TOTFLOWSPEC, true);
  s.value(61, PDRIVEN, GLOBALPDRIVEN.get());
  s.valid(62, SOLVENT, comps);
  s.value(63, ASSAYBLEND, false);
  s.value(64, FEEDCOMPS, EmptySet());
  s.value(65, FEEDINDEX, EmptySet());
  s.value(66, FEEDINDEX1, EmptySet());
  s.value(67, VCOMPS, EmptySet());
  s.value(68, LCOMPS, EmptySet());
  s.value(69, L1COMPS, EmptySet());
  s.value(70, L2COMPS, EmptySet());
  s.value(71, ASSAYNAMES, EmptySet());
  s.value(72, BLENDNAMES, EmptySet());
  s.value(73, SENSORACTIVE, "No");
  s.value(74, FLASHBASIS, GLOBALFLASHBASIS.get());

  // The ports' compositions start even.
  if (n > 0) {
    for (auto& z : zq::Elements(IN_F.Z, Components(IN_F))) s.value(75, z, 1.0 / n);
    for (auto& z : zq::Elements(OUT_P.Z, Components(OUT_P))) s.value(76, z, 1.0 / n);
  }

  // An unconnected inlet is fed by the stream's own specification.
  if (!inletConnected) {
    FeedIndexes(s, 77, *this, comps);
    PhaseCompositionSets(s, 80, *this, comps);
  }

  s.record(92, F, true);
  s.record(93, FM, true);
  EvenFeedCompositions(s, 94, *this, comps);
  s.record(100, T, true);
  s.record(101, P, true);

  // The flash basis of the submodel the stream holds now. An element the host has not created yet is left
  // for the next round.
#define ZQ_PROPERTY_SUBMODEL(Array, Element, Statement, Phases, Polymer, Moments, ...) \
  HandOver<__VA_ARGS__>(s, *this, Array, [this] { return Holds(kPolymer##Array); });
#include "library/streams/polymer_submodels.def"

  TotalFlowSpecification(s, 106, *this, inletConnected);
  if (!inletConnected || TextIs(PASSTHROUGH.v(), "Cut")) FeedSpecifications(s, 114, *this, comps);

  // A connected stream: its pressure, or the inlet's when the stream is cut.
  if (inletConnected) {
    if (!TextIs(PASSTHROUGH.v(), "Cut")) {
      if (PDRIVEN.v() && !outletConnected)
        s.spec(125, P, SpecFixed);
      else
        s.spec(126, P, SpecFree);
    } else {
      if (PDRIVEN.v())
        s.spec(127, IN_F.P, SpecFixed);
      else
        s.spec(128, IN_F.P, SpecFree);
    }
  }

#define ZQ_SENSOR_SUBMODEL(Array, Element, Statement, Polymer, Moments, ...) \
  HandOver<__VA_ARGS__>(s, *this, Array, [this] { return Holds(kPolymer##Array); });
#include "library/streams/polymer_submodels.def"
  AttributeSets(s);
  AttributeSpecifications(s);
}

const char** const ZQ_POLYMERSTREAM::ScriptTable = kReconcileScript;
ZQ_STATIC_SCRIPT(ZQ_POLYMERSTREAM, kReconcileScriptLength)

ZQ_EXPORT_TYPE(POLYMERSTREAM)
ZQ_INSTANTIATE_ROW(ZQ_POLYMERSTREAM)

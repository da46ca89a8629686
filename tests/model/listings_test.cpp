// Golden listings of the work and heat streams: what each hands the host with its input port open and
// connected.
#include <gtest/gtest.h>

#include "library/ports/work_heat_streams.h"
#include "tests/support/harness.h"
#include "tests/support/listing.h"

// The factories are declared with C linkage so the test can reach them by their unmangled names,
// as the host does.
extern "C" ZQ_WORKSTREAM* WORKSTREAMFactory();
extern "C" ZQ_HEATSTREAM* HEATSTREAMFactory();

namespace {

using zq::test::DriveListing;
using zq::test::ExpectListing;
using zq::test::Instance;

// An empty subclass, so the four listings share HostTest's setup under their own suite name.
class Listings : public zq::test::HostTest {};

TEST_F(Listings, WorkStream) {
  Instance stream(WORKSTREAMFactory());
  // The driven listing is compared against the stored golden one named by this path.
  ExpectListing(DriveListing(*stream), "model/workstream");
}

TEST_F(Listings, WorkStreamConnected) {
  Instance stream(WORKSTREAMFactory());
  // The port is marked connected as a user value before the drive, so that the listing is made
  // with it connected.
  stream->IN_WS.PortConnected.SetUserValue(WJValue(true));
  ExpectListing(DriveListing(*stream), "model/workstream_connected");
}

TEST_F(Listings, HeatStream) {
  Instance stream(HEATSTREAMFactory());
  ExpectListing(DriveListing(*stream), "model/heatstream");
}

TEST_F(Listings, HeatStreamConnected) {
  Instance stream(HEATSTREAMFactory());
  stream->IN_HS.PortConnected.SetUserValue(WJValue(true));
  ExpectListing(DriveListing(*stream), "model/heatstream_connected");
}

}  // namespace

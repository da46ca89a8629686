#include "library/frame/resource.h"

extern "C" const char zq_ContentXml[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
    "<XJVExpDLLRscContent>\r\n"
    "  </Model>\r\n"
    "</XJVExpDLLRscContent>\r\n";
extern "C" const unsigned zq_ContentXmlSize = sizeof zq_ContentXml - 1;
static_assert(sizeof zq_ContentXml - 1 == 99, "the resource text is 99 bytes");

extern "C" const ZQ_VersionBlock zq_Version = {{34, 0, 0, 106},
                                               {34, 0, 0, 0},
                                               0x3F,
                                               0,
                                               "Tarvelo340_1",
                                               "34, 0, 0, 106",
                                               "Tarvelo340_1",
                                               "Tarvelo340_1.dll",
                                               "Tarvelo340_1",
                                               "34, 0, 0, 0",
                                               "",
                                               "",
                                               "",
                                               0x0809,
                                               1200};

int zq_LoadCount = 0;

namespace {
// The load entry: no thread notifications exist to turn off here, and nothing of the library's own is
// built at load; function-local statics are built on first use.
__attribute__((constructor)) void LibraryLoaded() { ++zq_LoadCount; }
}  // namespace

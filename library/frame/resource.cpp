#include "library/frame/resource.h"

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#endif

#include "library/frame/resource_text.h"

extern "C" const char zq_ContentXml[] = ZQ_CONTENT_XML_TEXT;
extern "C" const unsigned zq_ContentXmlSize = sizeof zq_ContentXml - 1;
static_assert(sizeof zq_ContentXml - 1 == 99, "the resource text is 99 bytes");

extern "C" const ZQ_VersionBlock zq_Version = {
    {ZQ_FILE_VERSION},   {ZQ_PRODUCT_VERSION},    ZQ_FILE_FLAGS_MASK,   ZQ_FILE_FLAGS,
    ZQ_FILE_DESCRIPTION, ZQ_FILE_VERSION_TEXT,    ZQ_INTERNAL_NAME,     ZQ_ORIGINAL_FILENAME,
    ZQ_PRODUCT_NAME,     ZQ_PRODUCT_VERSION_TEXT, ZQ_LEGAL_TRADEMARKS,  ZQ_PRIVATE_BUILD,
    ZQ_SPECIAL_BUILD,    ZQ_RESOURCE_LANGUAGE,    ZQ_RESOURCE_CODE_PAGE};

int zq_LoadCount = 0;
int zq_ThreadNotifications = 0;

#ifdef _WIN32
// The load entry, called after the runtime's own start-up: it asks for no thread attach and detach
// notifications, and builds nothing of the library's own; function-local statics are built on first use.
// The runtime's exit list runs their destructors at unload. The entry always reports success. The system
// refuses the request for an image with static thread-local storage, which the MinGW-w64 runtime gives
// every image it links; the notifications that then arrive are only counted.
extern "C" BOOL WINAPI DllMain(HINSTANCE library, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) {
    DisableThreadLibraryCalls(library);
    ++zq_LoadCount;
  } else if (reason == DLL_THREAD_ATTACH || reason == DLL_THREAD_DETACH) {
    ++zq_ThreadNotifications;
  }
  return TRUE;
}
#else
namespace {
// The load entry: no thread notifications exist to turn off here, and nothing of the library's own is
// built at load; function-local statics are built on first use.
__attribute__((constructor)) void LibraryLoaded() { ++zq_LoadCount; }
}  // namespace
#endif

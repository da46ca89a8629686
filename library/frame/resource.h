// The library's content resource and version block, kept as data.
#pragma once
#include "library/frame/exports.h"

struct ZQ_VersionBlock {
  unsigned short fileVersion[4];     // 34.0.0.106
  unsigned short productVersion[4];  // 34.0.0.0
  unsigned fileFlagsMask;
  unsigned fileFlags;
  const char* fileDescription;
  const char* fileVersionText;
  const char* internalName;
  const char* originalFilename;
  const char* productName;
  const char* productVersionText;
  const char* legalTrademarks;
  const char* privateBuild;
  const char* specialBuild;
  unsigned short language;  // 0x0809
  unsigned short codePage;  // 1200
};

// The "CONTENT" resource named "XML" (library/frame/resource_text.h).
extern "C" ZQ_EXPORT const char zq_ContentXml[];
extern "C" ZQ_EXPORT const unsigned zq_ContentXmlSize;
extern "C" ZQ_EXPORT const ZQ_VersionBlock zq_Version;
// How often the load entry ran; the entry always reports success.
extern "C" ZQ_EXPORT int zq_LoadCount;
// Thread attach and detach notifications that reached the entry (Windows; none where the system turned
// them off at load).
extern "C" ZQ_EXPORT int zq_ThreadNotifications;

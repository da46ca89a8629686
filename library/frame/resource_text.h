/* The content resource and the version block, written once for the C++ sources (which keep them as data)
   and for the resource script of the Windows DLL (which the resource compiler preprocesses as C). Only
   macros and C comments here: a resource script understands nothing else. Quotes are octal escapes, which
   both understand. */
#pragma once

/* The "CONTENT" resource named "XML": 99 bytes of UTF-8, four lines ended by CR LF, carried unchanged (its
   third line closes an element it never opened). */
#define ZQ_CONTENT_XML_TEXT                                \
  "<?xml version=\0421.0\042 encoding=\042UTF-8\042?>\r\n" \
  "<XJVExpDLLRscContent>\r\n"                              \
  "  </Model>\r\n"                                         \
  "</XJVExpDLLRscContent>\r\n"

/* English (United Kingdom), and Unicode as the string table's code page. */
#define ZQ_RESOURCE_LANGUAGE 0x0809
#define ZQ_RESOURCE_CODE_PAGE 1200

#define ZQ_FILE_VERSION 34, 0, 0, 106
#define ZQ_PRODUCT_VERSION 34, 0, 0, 0
#define ZQ_FILE_FLAGS_MASK 0x3F
#define ZQ_FILE_FLAGS 0
#define ZQ_FILE_DESCRIPTION "Tarvelo340_1"
#define ZQ_FILE_VERSION_TEXT "34, 0, 0, 106"
#define ZQ_INTERNAL_NAME "Tarvelo340_1"
#define ZQ_ORIGINAL_FILENAME "Tarvelo340_1.dll"
#define ZQ_PRODUCT_NAME "Tarvelo340_1"
#define ZQ_PRODUCT_VERSION_TEXT "34, 0, 0, 0"
#define ZQ_LEGAL_TRADEMARKS ""
#define ZQ_PRIVATE_BUILD ""
#define ZQ_SPECIAL_BUILD ""

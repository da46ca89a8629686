// The export surface of a top-level type: its factory, its property-information word and its
// compatibility and Jacobian-data blocks, under their exact names.
#pragma once
#include <cstdint>

#include "host/platform/dynamic_library.h"
#include "library/frame/allocation.h"

#define ZQ_EXPORT ZQ_DLL_EXPORT

// One entry per top-level type, in the library's own table (read by the command-line host and the tests).
struct ZQ_TopLevelType {
  const char* name;  // without the class prefix, as in "<name>Factory"
  const char* kind;  // "Model", "Structure" or "Stream"
};
extern "C" ZQ_EXPORT const ZQ_TopLevelType zq_TopLevelTypes[];
extern "C" ZQ_EXPORT const int zq_TopLevelTypeCount;

// Defines the four exports of ZQ_<NAME>. The data blocks are written in assembly so that their symbols are
// exactly "_Compatibility<NAME>" and "_JacData<NAME>", the first aligned on 8 bytes and followed at once
// by the second.
#define ZQ_EXPORT_TYPE(NAME)                                                                 \
  extern "C" ZQ_EXPORT ZQ_##NAME* NAME##Factory() {                                          \
    ZQ_##NAME* object = zq::New<ZQ_##NAME>(true);                                            \
    if (object != nullptr) object->AddRef();                                                 \
    return object;                                                                           \
  }                                                                                          \
  namespace {                                                                                \
  std::int32_t g_propertyInfo##NAME = 0;                                                     \
  }                                                                                          \
  extern "C" ZQ_EXPORT std::int32_t* NAME##PropertyInfo() { return &g_propertyInfo##NAME; }  \
  asm(ZQ_ASM_ENTER_DATA                                                                      \
      ".balign 8\n" ZQ_DATA_EXPORT("_Compatibility" #NAME, 8) ".long 6, 0\n" ZQ_DATA_EXPORT( \
          "_JacData" #NAME, 220) ".zero 220\n" ZQ_DATA_EXPORT_TABLE("_Compatibility" #NAME)  \
          ZQ_DATA_EXPORT_TABLE("_JacData" #NAME) ZQ_ASM_LEAVE_DATA);

// The assembly that defines the global data symbol of C name Name, of Size bytes, at this point. A C name
// carries the platform's prefix (an underscore on 32-bit Windows). ELF records the symbol's kind and size;
// a Windows DLL exports it as data through the linker directives of its object. Its assembler has no
// section stack: the text section, where the compiler stands between definitions, is entered again.
#define ZQ_ASM_TEXT(x) #x
#define ZQ_ASM_STRING(x) ZQ_ASM_TEXT(x)
#define ZQ_ASM_LABEL(Name) ZQ_ASM_STRING(__USER_LABEL_PREFIX__) Name
#ifdef _WIN32
#define ZQ_ASM_ENTER_DATA ".data\n"
#define ZQ_ASM_LEAVE_DATA ".text\n"
#define ZQ_DATA_EXPORT(Name, Size) ".globl " ZQ_ASM_LABEL(Name) "\n" ZQ_ASM_LABEL(Name) ":\n"
#define ZQ_DATA_EXPORT_TABLE(Name) ".section .drectve\n.ascii \" -export:\\\"" Name "\\\",data\"\n"
#else
#define ZQ_ASM_ENTER_DATA ".pushsection .data\n"
#define ZQ_ASM_LEAVE_DATA ".popsection\n"
#define ZQ_DATA_EXPORT(Name, Size)                                                             \
  ".globl " ZQ_ASM_LABEL(Name) "\n.type " ZQ_ASM_LABEL(Name) ", @object\n.size " ZQ_ASM_LABEL( \
      Name) ", " #Size "\n" ZQ_ASM_LABEL(Name) ":\n"
#define ZQ_DATA_EXPORT_TABLE(Name)
#endif

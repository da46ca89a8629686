// The export surface of a top-level type: its factory, its property-information word and its
// compatibility and Jacobian-data blocks, under their exact names.
#pragma once
#include <cstdint>

#include "library/frame/allocation.h"

#define ZQ_EXPORT __attribute__((visibility("default")))

// One entry per top-level type, in the library's own table (read by the command-line host and the tests).
struct ZQ_TopLevelType {
  const char* name;  // without the class prefix, as in "<name>Factory"
  const char* kind;  // "Model", "Structure" or "Stream"
  int built;         // whether the type's exports exist yet
};
extern "C" ZQ_EXPORT const ZQ_TopLevelType zq_TopLevelTypes[];
extern "C" ZQ_EXPORT const int zq_TopLevelTypeCount;

// Defines the four exports of ZQ_<NAME>. The data blocks are written in assembly so that their symbols are
// exactly "_Compatibility<NAME>" and "_JacData<NAME>", the first aligned on 8 bytes and followed at once
// by the second.
#define ZQ_EXPORT_TYPE(NAME)                                                                \
  extern "C" ZQ_EXPORT ZQ_##NAME* NAME##Factory() {                                         \
    ZQ_##NAME* object = zq::New<ZQ_##NAME>(true);                                           \
    if (object != nullptr) object->AddRef();                                                \
    return object;                                                                          \
  }                                                                                         \
  namespace {                                                                               \
  std::int32_t g_propertyInfo##NAME = 0;                                                    \
  }                                                                                         \
  extern "C" ZQ_EXPORT std::int32_t* NAME##PropertyInfo() { return &g_propertyInfo##NAME; } \
  asm(".pushsection .data\n"                                                                \
      ".balign 8\n"                                                                         \
      ".globl _Compatibility" #NAME                                                         \
      "\n"                                                                                  \
      ".type _Compatibility" #NAME                                                          \
      ", @object\n"                                                                         \
      ".size _Compatibility" #NAME                                                          \
      ", 8\n"                                                                               \
      "_Compatibility" #NAME                                                                \
      ":\n"                                                                                 \
      ".long 6, 0\n"                                                                        \
      ".globl _JacData" #NAME                                                               \
      "\n"                                                                                  \
      ".type _JacData" #NAME                                                                \
      ", @object\n"                                                                         \
      ".size _JacData" #NAME                                                                \
      ", 220\n"                                                                             \
      "_JacData" #NAME                                                                      \
      ":\n"                                                                                 \
      ".zero 220\n"                                                                         \
      ".popsection\n");

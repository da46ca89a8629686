// The host system model library: the generic bases of models, streams, structures and ports, the two- and
// three-index arrays, and the length parameter.
#pragma once
#include "host/framework/array.h"
#include "host/framework/model.h"
#include "host/framework/parameter.h"
#include "host/framework/set.h"

// The generic bases register nothing and have no equations; their ids are their own.
#define ZQ_GENERIC_BASE(Name, Base)                         \
  class Name : public Base {                                \
   public:                                                  \
    explicit Name(bool complete = true) : Base(complete) {} \
    static const char* ZQ_ContainerId();                    \
    const char* ZQ_DefaultDESCRIPTION() const override;     \
    bool ContainerDerivesFrom(const char* id) override;     \
  };
// Each line yields a class whose constructor hands `complete` to its base; the three declared
// functions are defined in generic.cpp.
ZQ_GENERIC_BASE(ZQ_GENERICMODEL, ZQ_ModelTypeEx2)
ZQ_GENERIC_BASE(ZQ_GENERICSTREAM, ZQ_ModelTypeEx2)
ZQ_GENERIC_BASE(ZQ_GENERICSTRUCTURE, ZQ_StructureTypeEx)
ZQ_GENERIC_BASE(ZQ_GENERICPORT, ZQ_PortTypeEx)
#undef ZQ_GENERIC_BASE

class ZQ_BASE_II : public ZQ_Matrix {
 public:
  void SetDim(ZQ_Set& a, ZQ_Set& b) { Bind({{&a, Letter::I}, {&b, Letter::I}}); }
  ZQ_Type* Find(int a, int b) const { return FindIndices(a, b); }
};
class ZQ_BASE_IS : public ZQ_Matrix {
 public:
  void SetDim(ZQ_Set& a, ZQ_Set& b) { Bind({{&a, Letter::I}, {&b, Letter::S}}); }
  ZQ_Type* Find(int a, const char* b) const { return FindIndices(a, b); }
};
class ZQ_BASE_SI : public ZQ_Matrix {
 public:
  void SetDim(ZQ_Set& a, ZQ_Set& b) { Bind({{&a, Letter::S}, {&b, Letter::I}}); }
  ZQ_Type* Find(const char* a, int b) const { return FindIndices(a, b); }
};
class ZQ_BASE_SS : public ZQ_Matrix {
 public:
  void SetDim(ZQ_Set& a, ZQ_Set& b) { Bind({{&a, Letter::S}, {&b, Letter::S}}); }
  ZQ_Type* Find(const char* a, const char* b) const { return FindIndices(a, b); }
};
class ZQ_BASE_ISS : public ZQ_Matrix {
 public:
  // Bind receives the sets in the order given, which is also the order of Find's indices.
  void SetDim(ZQ_Set& a, ZQ_Set& b, ZQ_Set& c) { Bind({{&a, Letter::I}, {&b, Letter::S}, {&c, Letter::S}}); }
  ZQ_Type* Find(int a, const char* b, const char* c) const { return FindIndices(a, b, c); }
};
class ZQ_BASE_SIS : public ZQ_Matrix {
 public:
  void SetDim(ZQ_Set& a, ZQ_Set& b, ZQ_Set& c) { Bind({{&a, Letter::S}, {&b, Letter::I}, {&c, Letter::S}}); }
  ZQ_Type* Find(const char* a, int b, const char* c) const { return FindIndices(a, b, c); }
};

class ZQ_LENGTHPARAMETER : public ZQ_REALPARAMETER {
 public:
  // With complete false the system attributes are left uninitialised, as generic.cpp shows.
  explicit ZQ_LENGTHPARAMETER(bool complete = true);
  // Dereferencing yields the parameter itself, so *p and p denote the same object.
  ZQ_LENGTHPARAMETER& operator*() { return *this; }
  // Overridden in generic.cpp to give base unit "m" and physical quantity "Length".
  ZQ_Value* ZQ_DefaultBASEUOMNAME() const override;
  ZQ_Value* ZQ_DefaultPHYSICALQUANTITY() const override;
};

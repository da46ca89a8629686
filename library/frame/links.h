// Members that stand for an object held elsewhere: a property of the enclosing model (ZQ_External), a
// replaceable member (ZQ_Virtual), a flowsheet global (ZQ_Global) and a named global structure
// (ZQ_GLOBALSTRUCTUREREFNAME). The host resolves the link; the wrapper adds the typed access, the kind of
// object linked and the creation of a default one. A wrapper never frees what it links to.
//
// `operator*` is for links that cannot be missing; `get()` answers null for an unresolved link so that a
// model can refuse the statement or equation that needs it.
#pragma once
#include "host/framework/link.h"
#include "host/framework/model.h"

template <class T>
class ZQ_External : public ZQ_ExternalBase {
 public:
  ZQ_External();
  ZQ_External(const ZQ_External& other);
  ~ZQ_External() override;
  ZQ_External& operator=(const ZQ_External& other);
  T& operator*();
  T* get();
  const char* ExternalTypeName() override;
};

template <class T>
class ZQ_Virtual : public ZQ_VirtualBase {
 public:
  ZQ_Virtual();
  ~ZQ_Virtual() override;
  ZQ_Virtual& operator=(const ZQ_Virtual& other);
  T& operator*();
  T* get();
  ZQ_Type* NewDefaultVirtual() override;
  const char* VirtualBaseType() override;
};

template <class T>
class ZQ_Global : public ZQ_GlobalBase {
 public:
  ZQ_Global();
  ~ZQ_Global() override;
  ZQ_Global& operator=(const ZQ_Global& other);
  T& operator*();
  T* get();
  ZQ_Type* NewDefaultGlobal() override;
};

template <class T>
class ZQ_GLOBALSTRUCTUREREFNAME : public ZQ_GlobalStructureRefBase {
 public:
  ZQ_GLOBALSTRUCTUREREFNAME();
  ~ZQ_GLOBALSTRUCTUREREFNAME() override;
  ZQ_GLOBALSTRUCTUREREFNAME& operator=(const ZQ_GLOBALSTRUCTUREREFNAME& other);
  T& operator*();
  operator T&();
  T* get();
  ZQ_ModelType* CreateDummyInstance() override;
  bool CheckCompatibleStructureType(ZQ_ModelType* candidate) override;
};

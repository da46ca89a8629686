// Object model of the host: the COM root interfaces and the root class of every host object.
#pragma once
#include <cstddef>

// Identifier arguments of the COM operations are opaque to the library; the stand-in keeps them as pointers.
struct IUnknown {
  virtual long QueryInterface(const void* iid, void** object) = 0;
  virtual unsigned long AddRef() = 0;
  virtual unsigned long Release() = 0;

 protected:
  ~IUnknown() = default;
};

struct IDispatch : IUnknown {
  virtual long GetTypeInfoCount(unsigned* count) = 0;
  virtual long GetTypeInfo(unsigned index, unsigned long locale, void** info) = 0;
  virtual long GetIDsOfNames(const void* iid, char16_t** names, unsigned count, unsigned long locale,
                             long* ids) = 0;
  virtual long Invoke(long id, const void* iid, unsigned long locale, unsigned short flags, void* params,
                      void* result, void* exception, unsigned* argError) = 0;

 protected:
  ~IDispatch() = default;
};

// Root of every host class. Objects live on the host allocator: the class-scope allocation functions are
// non-throwing, so a failed allocation makes a new-expression yield null without running a constructor,
// and deleting any object returns its block to MyFree.
class ZQ_PtrVectorObject : public IDispatch {
 public:
  ZQ_PtrVectorObject() = default;
  ZQ_PtrVectorObject(const ZQ_PtrVectorObject&) : m_refs(0) {}
  ZQ_PtrVectorObject& operator=(const ZQ_PtrVectorObject&) { return *this; }

  long QueryInterface(const void* iid, void** object) override;
  unsigned long AddRef() override;
  unsigned long Release() override;
  long GetTypeInfoCount(unsigned* count) override;
  long GetTypeInfo(unsigned index, unsigned long locale, void** info) override;
  long GetIDsOfNames(const void* iid, char16_t** names, unsigned count, unsigned long locale,
                     long* ids) override;
  long Invoke(long id, const void* iid, unsigned long locale, unsigned short flags, void* params,
              void* result, void* exception, unsigned* argError) override;
  virtual ~ZQ_PtrVectorObject();

  unsigned long RefCount() const { return m_refs; }

  static void* operator new(std::size_t size) noexcept;
  static void* operator new(std::size_t size, void* place) noexcept {
    (void)size;
    return place;
  }
  static void operator delete(void* block) noexcept;
  static void operator delete(void* block, void* place) noexcept {
    (void)block;
    (void)place;
  }

 protected:
  // An object the host counts from the start with the references its creator holds.
  explicit ZQ_PtrVectorObject(unsigned long refs) : m_refs(refs) {}

 private:
  unsigned long m_refs = 0;
};

// Base of the update notifications; no behaviour of its own in the stand-in.
class ZQ_Update : public ZQ_PtrVectorObject {};

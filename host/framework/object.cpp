/*
 * Gives the host root class its COM behaviour: reference counting, dispatch operations that answer
 * with nothing and a failure code, and class-scope allocation through the host allocator.
 */
#include "host/framework/object.h"

#include "host/framework/allocator.h"

long ZQ_PtrVectorObject::QueryInterface(const void*, void** object) {
  if (object != nullptr) *object = nullptr;
  return -1;  // no interface is handed out by identifier
}

unsigned long ZQ_PtrVectorObject::AddRef() { return ++m_refs; }

unsigned long ZQ_PtrVectorObject::Release() {
  if (m_refs == 0) return 0;  // objects owned by value or by a holder are not counted
  // A counted object deletes itself here through the class-scope delete, so a caller must not
  // touch it after a zero return.
  if (--m_refs == 0) {
    delete this;
    return 0;
  }
  return m_refs;
}

long ZQ_PtrVectorObject::GetTypeInfoCount(unsigned* count) {
  if (count != nullptr) *count = 0;
  return 0;
}
long ZQ_PtrVectorObject::GetTypeInfo(unsigned, unsigned long, void** info) {
  if (info != nullptr) *info = nullptr;
  return -1;
}
long ZQ_PtrVectorObject::GetIDsOfNames(const void*, char16_t**, unsigned, unsigned long, long*) { return -1; }
long ZQ_PtrVectorObject::Invoke(long, const void*, unsigned long, unsigned short, void*, void*, void*,
                                unsigned*) {
  return -1;
}

ZQ_PtrVectorObject::~ZQ_PtrVectorObject() = default;

void* ZQ_PtrVectorObject::operator new(std::size_t size) noexcept { return MyAllocate(size); }
void ZQ_PtrVectorObject::operator delete(void* block) noexcept { MyFree(block); }

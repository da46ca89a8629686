#include "host/framework/link.h"

#include <cstring>
#include <map>
#include <typeindex>
#include <vector>

#include "host/framework/allocator.h"
#include "host/framework/array.h"
#include "host/framework/flowsheet.h"
#include "host/framework/journal.h"
#include "host/framework/model.h"
#include "host/framework/property_kind.h"

namespace {

// The container whose properties an external of `model` refers to: the model's holder, or for an
// array element the array's holder.
ZQ_Container* EnclosingOf(ZQ_Containable* model) {
  if (model == nullptr) return nullptr;
  ZQ_Containable* up = model->Holder();
  if (model->IsArrayElement() && up != nullptr) up = up->Holder();
  return zq::host::As<ZQ_Container>(up);
}

// An object the library would not make for a link: recorded, since nothing else shows it is missing.
void NoteRefused(zq::host::Call call, const ZQ_Containable& link) {
  if (zq::host::TheJournal().Enabled())
    zq::host::TheJournal().Add({.call = call, .object = link.Path(), .accepted = false});
}

}  // namespace

ZQ_ExternalBase::ZQ_ExternalBase(ZQ_Containable*) {}
ZQ_ExternalBase::ZQ_ExternalBase(const ZQ_ExternalBase& other) : ZQ_Containable(other) {}
ZQ_ExternalBase& ZQ_ExternalBase::operator=(const ZQ_ExternalBase& other) {
  ZQ_Containable::operator=(other);
  return *this;
}
ZQ_ExternalBase::~ZQ_ExternalBase() = default;

ZQ_Containable* ZQ_ExternalBase::AddProperty(ZQ_Container* container, const char* name,
                                             const char* description, ZQ_Direction direction, bool) {
  return Register(container, name, description, direction);
}

ZQ_Containable* ZQ_ExternalBase::ExternalLink() {
  if (zq::host::Flowsheet::Current().faults.unresolvedLinks) return nullptr;
  if (m_link != nullptr) return m_link;
  ZQ_Containable* model = Holder();
  ZQ_Container* enclosing = EnclosingOf(model);
  if (enclosing == nullptr) return nullptr;
  // An array element reads through the map its holder gave the array.
  const ZQ_Containable* mapper =
      model->IsArrayElement() && model->Holder() != nullptr ? model->Holder() : model;
  ZQ_Containable* target = enclosing->FindProperty(mapper->MappedName(Name()));
  // Chains of externals lead to the property that holds the value; a replaceable member, to what it holds.
  for (int hops = 0; target != nullptr && hops < 64; ++hops) {
    auto* next = zq::host::As<ZQ_ExternalBase>(target);
    if (next == nullptr) break;
    target = next->ExternalLink();
  }
  if (auto* replaceable = zq::host::As<ZQ_VirtualBase>(target)) target = replaceable->VirtualLink();
  auto* typed = zq::host::As<ZQ_Type>(target);
  const char* kind = ExternalTypeName();
  if (typed == nullptr || (kind != nullptr && *kind != '\0' && !typed->ContainerDerivesFrom(kind))) {
    if (zq::host::WatchingWalk())
      zq::host::NoteMissing("the link " + Path() + (typed == nullptr ? "" : " (of another kind)"));
    return nullptr;
  }
  m_link = target;
  return m_link;
}

ZQ_GlobalBase::ZQ_GlobalBase(ZQ_Containable*) {}
ZQ_GlobalBase& ZQ_GlobalBase::operator=(const ZQ_GlobalBase& other) {
  ZQ_Containable::operator=(other);
  return *this;
}
ZQ_GlobalBase::~ZQ_GlobalBase() = default;

ZQ_Containable* ZQ_GlobalBase::AddProperty(ZQ_Container* container, const char* name, const char* description,
                                           ZQ_Direction direction, bool) {
  return Register(container, name, description, direction);
}

void ZQ_GlobalBase::OnRegistered() { CreateGlobal(); }

ZQ_Containable* ZQ_GlobalBase::CreateGlobal() {
  auto& flowsheet = zq::host::Flowsheet::Current();
  if (ZQ_Type* existing = flowsheet.Global(Name())) return existing;
  ZQ_Type* created = NewDefaultGlobal();
  if (created == nullptr) {
    NoteRefused(zq::host::Call::NewDefaultGlobal, *this);
    return nullptr;
  }
  created->SetIdentity(nullptr, Name(), nullptr, ZQ_DirectionNone);
  flowsheet.AdoptGlobal(Name(), created);
  return created;
}

ZQ_Containable* ZQ_GlobalBase::GlobalLink() {
  auto& flowsheet = zq::host::Flowsheet::Current();
  if (flowsheet.faults.unresolvedLinks) return nullptr;
  if (m_global != nullptr && m_globalName == Name() && m_globalGeneration == flowsheet.GlobalsGeneration())
    return m_global;
  // A global whose creation was refused at registration is created when it is next asked for.
  m_global = CreateGlobal();
  m_globalName = Name();
  m_globalGeneration = flowsheet.GlobalsGeneration();
  return m_global;
}

ZQ_VirtualBase::ZQ_VirtualBase(ZQ_Type*) : ZQ_STRINGPARAMETER(false) {}
ZQ_VirtualBase& ZQ_VirtualBase::operator=(const ZQ_VirtualBase& other) {
  ZQ_STRINGPARAMETER::operator=(other);
  return *this;
}
ZQ_VirtualBase::~ZQ_VirtualBase() { Drop(); }

void ZQ_VirtualBase::Drop() {
  if (m_object == nullptr) return;
  if (m_isDefault)
    delete m_object;
  else
    m_object->Release();
  m_object = nullptr;
}

ZQ_Type* ZQ_VirtualBase::VirtualLink() {
  auto& flowsheet = zq::host::Flowsheet::Current();
  if (flowsheet.faults.unresolvedLinks) return nullptr;
  std::string chosen = v() != nullptr ? v() : "";
  if (m_object != nullptr && zq::host::Fold(chosen) == zq::host::Fold(m_chosen)) return m_object;
  Drop();
  m_chosen = chosen;
  ZQ_Type* object = nullptr;
  if (const zq::host::TypeFactory* factory = flowsheet.FindType(chosen)) object = (*factory)();
  m_isDefault = object == nullptr;
  if (object == nullptr) object = NewDefaultVirtual();
  if (object == nullptr) {
    NoteRefused(zq::host::Call::NewDefaultVirtual, *this);
    return nullptr;
  }
  object->SetIdentity(Holder(), Name(), nullptr, ZQ_DirectionNone);
  m_object = object;
  return m_object;
}

ZQ_GlobalStructureRefBase::ZQ_GlobalStructureRefBase(ZQ_ModelType*) : ZQ_STRINGPARAMETER(false) {}
ZQ_GlobalStructureRefBase& ZQ_GlobalStructureRefBase::operator=(const ZQ_GlobalStructureRefBase& other) {
  ZQ_STRINGPARAMETER::operator=(other);
  return *this;
}
// The dummy every live reference of one type shares: setting up a complete structure per reference made
// the unnamed references of a large model cost more than the model.
struct ZQ_GlobalStructureRefBase::Dummy {
  ZQ_ModelType* model = nullptr;
  int users = 0;
  bool shortOf = false;  // an allocation was refused while it was set up: set it up again
  std::type_index type;
  // The calls its construction made: the journal shows them for every reference that takes the dummy, as
  // it showed them when each reference had a dummy of its own.
  std::vector<zq::host::Entry> made;

  explicit Dummy(std::type_index t) : type(t) {}
  static std::map<std::type_index, Dummy*>& All() {
    static auto* all = new std::map<std::type_index, Dummy*>;  // never destroyed: references outlive main
    return *all;
  }

  // Made through `reference`, its construction recorded whether or not the journal is.
  void Make(ZQ_GlobalStructureRefBase& reference) {
    auto& journal = zq::host::TheJournal();
    const bool recording = journal.Enabled();
    const std::size_t before = journal.Entries().size();
    journal.Enable(true);
    model = reference.CreateDummyInstance();
    made.assign(journal.Entries().begin() + static_cast<std::ptrdiff_t>(before), journal.Entries().end());
    if (!recording) journal.Truncate(before);
    journal.Enable(recording);
  }
  // What a reference taking the dummy sees recorded.
  void Taken() const {
    auto& journal = zq::host::TheJournal();
    if (journal.Enabled())
      for (const zq::host::Entry& entry : made) journal.Add(entry);
  }

  // A complete structure with its defaults, set up quietly: a model that reads it before a name is handed
  // down finds its sets empty, not missing.
  void SetUp() {
    auto& journal = zq::host::TheJournal();
    const bool recording = journal.Enabled();
    journal.Enable(false);
    const long refused = zq::host::Allocations().refusals + zq::host::RefusedStores().count;
    zq::host::Driver driver;
    driver.SetDims(*model);
    driver.Assign(*model, nullptr, nullptr);
    shortOf = zq::host::Allocations().refusals + zq::host::RefusedStores().count != refused;
    journal.Enable(recording);
  }
};

ZQ_GlobalStructureRefBase::~ZQ_GlobalStructureRefBase() {
  if (m_dummy != nullptr) {
    if (m_dummy->model != nullptr && m_dummy->model->Holder() == Holder())
      m_dummy->model->SetIdentity(nullptr, Name(), nullptr, ZQ_DirectionNone);  // its holder is going
    if (--m_dummy->users == 0) {
      Dummy::All().erase(m_dummy->type);
      delete m_dummy->model;
      delete m_dummy;
    }
  }
  zq::host::Flowsheet::Current().Forget(this);
}

ZQ_ModelType* ZQ_GlobalStructureRefBase::Dereference() {
  auto& flowsheet = zq::host::Flowsheet::Current();
  if (flowsheet.faults.unresolvedLinks) return nullptr;
  ZQ_ModelType* found = nullptr;
  const char* name = v();
  if (name != nullptr && *name != '\0') {
    ZQ_ModelType* named = flowsheet.Structure(name);
    if (named != nullptr && CheckCompatibleStructureType(named)) found = named;
  }
  if (found == nullptr) {
    bool taking = false;
    if (m_dummy == nullptr) {
      Dummy*& shared = Dummy::All()[std::type_index(typeid(*this))];
      if (shared == nullptr) shared = new Dummy(std::type_index(typeid(*this)));
      m_dummy = shared;
      ++m_dummy->users;
      taking = m_dummy->model != nullptr;
    }
    if (taking) m_dummy->Taken();
    if (m_dummy->model == nullptr) {
      m_dummy->Make(*this);
      if (m_dummy->model != nullptr) {
        m_dummy->model->SetIdentity(Holder(), Name(), nullptr, ZQ_DirectionNone);
        m_dummy->SetUp();
      } else {
        NoteRefused(zq::host::Call::CreateDummyInstance, *this);
      }
    } else if (m_dummy->shortOf) {
      // Elements refused before are asked for again; those it has stay as they are.
      m_dummy->SetUp();
    }
    found = m_dummy->model;
    // Named after the reference that reaches it, as a dummy of its own would be.
    if (found != nullptr && (found->Holder() != Holder() || std::strcmp(found->Name(), Name()) != 0))
      found->SetIdentity(Holder(), Name(), nullptr, ZQ_DirectionNone);
  }
  // A name handed to the structure next (ZQ_StructureType::Assign) is meant for this reference.
  if (found != nullptr) flowsheet.Dereferenced(found, this);
  return found;
}

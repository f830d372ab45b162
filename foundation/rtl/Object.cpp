#include "foundation/rtl/Object.h"

constinit const TClassInfo TObject::ClassInfo{u"TObject", nullptr, []() -> TObject* { return new TObject(); }};

namespace {
// Whether the object being destroyed lets its memory go; written by the destructor chain
// (AutoriserLiberationMemoire, then ~TObject, which runs last) and read right after it.
thread_local bool g_liberationAutorisee = true;
thread_local bool g_liberationDemandee = true;
} // namespace

TObject::~TObject() {
    g_liberationAutorisee = g_liberationDemandee;
    g_liberationDemandee = true;
}

void TObject::AutoriserLiberationMemoire(bool autorise) { g_liberationDemandee = autorise; }

void* TObject::operator new(size_t ASize) { return ::operator new(ASize); }

void TObject::operator delete(void* p) { ::operator delete(p); }

void TObject::operator delete(TObject* p, std::destroying_delete_t) {
    void* memoire = dynamic_cast<void*>(p);
    p->BeforeDestruction();
    p->~TObject();
    if (g_liberationAutorisee) ::operator delete(memoire);
}

#include "foundation/objects/ObjetInterfacable.h"

#include "foundation/objects/ConversionObjet.h"

#include <cstddef>
#include <cstdint>
#include <unordered_map>

TLX_CLASS_IMPL(TClasseNonInstanciable)
TLX_CLASS_IMPL(TClasseFinalisable)
TLX_CLASS_IMPL(TObjetInterfacable)
TLX_CLASS_IMPL(TObjetInterfacableExtensible)
TLX_CLASS_IMPL(TCustomInstanciateur)

// Class finalisers -----------------------------------------------------------------------

namespace {

std::vector<TFinaliseur>& Finaliseurs() {
    static std::vector<TFinaliseur> liste;
    return liste;
}

// Runs the finalisers when the process ends, after the static objects built after it.
struct TFinalisationUnite {
    TFinalisationUnite() { Finaliseurs(); }
    ~TFinalisationUnite() { FinaliserClasses(); }
} g_finalisationUnite;

} // namespace

void DeclarerFinaliseur(TFinaliseur AFinaliseur) { Finaliseurs().push_back(AFinaliseur); }

void FinaliserClasses() {
    auto& liste = Finaliseurs();
    int croissances = 0;
    while (!liste.empty()) {
        size_t n = liste.size();
        TFinaliseur f = liste.back();
        liste.pop_back();
        try {
            f();
        } catch (...) {
            // A finaliser's failure must not stop the others.
        }
        if (liste.size() > n - 1 && ++croissances > 100) break;
    }
    liste.clear();
}

TPorteeFinaliseurs::TPorteeFinaliseurs() { FListeProcessus.swap(Finaliseurs()); }

TPorteeFinaliseurs::~TPorteeFinaliseurs() { FListeProcessus.swap(Finaliseurs()); }

// TObjetInterfacable ----------------------------------------------------------------------

TObjetInterfacable::TObjetInterfacable(bool AvecComptageReferences)
    : FAvecComptageReferences(AvecComptageReferences) {
    FConstruit = true;
}

TObjetInterfacable::~TObjetInterfacable() {
    DebutDestruction();
    FConteneur = nullptr; // never counted, so not released
    // References still held keep the memory, so that their release stays harmless.
    AutoriserLiberationMemoire(FCompteurReferences == 0);
}

HRESULT TObjetInterfacable::QueryInterface(const TGUID& IID, void** Obj) {
    if (FDeleguerQueryInterface && FConteneur) return FConteneur->QueryInterface(IID, Obj);
    // The implementing object is this one whatever the class (the lowest level answers it):
    // asked for it, the walk through every level's interfaces is skipped.
    if (IID == IID_ObjetImplementeur) {
        *Obj = static_cast<TObject*>(this);
        return S_OK;
    }
    *Obj = nullptr;
    return ChercherInterface(IID, Obj) ? S_OK : E_NOINTERFACE;
}

bool TObjetInterfacable::ChercherInterface(const TGUID& IID, void** Obj) {
    *Obj = nullptr;
    if (IID == IID_ObjetImplementeur) {
        *Obj = static_cast<TObject*>(this);
        return true;
    }
    return InterfacesDe<IInterface, IAvecConteneur>(this, IID, Obj);
}

int32_t TObjetInterfacable::_AddRef() {
    if (FConteneur) return FConteneur->_AddRef();
    return ++FCompteurReferences;
}

// May run on an object that its owner destroyed while references were still held: its
// memory was kept for that, and counting is off by then, so only the count moves. The
// object's dynamic type is gone, which the sanitizer's type check would flag.
__attribute__((no_sanitize("vptr"))) int32_t TObjetInterfacable::_Release() {
    int32_t resultat = -1;
    try {
        // An object that does not count its own references (a member of its container, say)
        // may go with the container this release destroys: nothing of it is touched after.
        if (FConteneur && !FAvecComptageReferences) return FConteneur->_Release();
        if (FConteneur) {
            ++FLiberationsEnCours;
            try {
                resultat = FConteneur->_Release();
            } catch (...) {
                --FLiberationsEnCours;
                throw;
            }
            --FLiberationsEnCours;
        } else {
            resultat = --FCompteurReferences;
        }
        // An added object whose last reference destroys its container is released again by the
        // container's destructor: only the outer release, the last to touch it, deletes it.
        if (resultat == 0 && FAvecComptageReferences && FConstruit && FLiberationsEnCours == 0) delete this;
    } catch (...) {
        // A failing container or destructor must not escape a release.
    }
    return resultat;
}

void TObjetInterfacable::GetConteneur(ComPtr<IInterface>& AConteneur) { AConteneur = FConteneur; }

bool TObjetInterfacable::SetConteneur(IInterface* AConteneur, bool ADeleguerQueryInterface) {
    if (FConteneur) return false;
    FConteneur = AConteneur;
    for (int32_t i = 0; i < FCompteurReferences; ++i) AConteneur->_AddRef();
    FCompteurReferences = 0;
    FDeleguerQueryInterface = ADeleguerQueryInterface;
    return true;
}

void TObjetInterfacable::LibererSiPossible() {
    if (FConstruit && !FConteneur && FCompteurReferences == 0)
        delete this;
    else
        FAvecComptageReferences = true;
}

void ConteneurRacine(IInterface* AObjet, ComPtr<IInterface>& ARacine) {
    ARacine = nullptr;
    if (!AObjet) return;
    ComPtr<IAvecConteneur> contenu = Supports<IAvecConteneur>(AObjet);
    if (!contenu) {
        ARacine = Supports<IInterface>(AObjet);
        return;
    }
    ComPtr<IInterface> conteneur;
    contenu->GetConteneur(conteneur);
    if (conteneur)
        ConteneurRacine(conteneur.get(), ARacine);
    else
        ARacine = contenu;
}

TObject* ObjetDe(IInterface* AInterface) {
    void* objet = nullptr;
    if (AInterface && AInterface->QueryInterface(IID_ObjetImplementeur, &objet) == S_OK)
        return static_cast<TObject*>(objet);
    return nullptr;
}

// The cross cast from TObject to IInterface walks the whole class hierarchy, interfaces
// included: a few thousand instructions for an order, and every object written, read or
// invoked goes through it several times; its answer is kept per virtual table.
IInterface* InterfaceDe(TObject* AObjet) {
    return ConversionObjet<IInterface>(AObjet);
}

// TObjetInterfacableExtensible -------------------------------------------------------------

TObjetInterfacableExtensible::~TObjetInterfacableExtensible() {
    DebutDestruction();
    if (!FInterfacesAjoutees) return;
    // Each added object counts on this one: its forwarded release brings the count back,
    // and an added object that counts references destroys itself at that moment.
    auto ajoutees = std::move(FInterfacesAjoutees);
    for (auto& [guid, ajoutee] : *ajoutees) {
        TObjetInterfacable::_AddRef();
        ajoutee.Objet->_Release();
    }
}

bool TObjetInterfacableExtensible::ChercherInterface(const TGUID& IID, void** Obj) {
    if (InterfacesDe<IInterfaceExtensible>(this, IID, Obj) || TObjetInterfacable::ChercherInterface(IID, Obj))
        return true;
    if (!FInterfacesAjoutees) return false;
    auto it = FInterfacesAjoutees->find(IID);
    if (it == FInterfacesAjoutees->end()) return false;
    *Obj = it->second.Interface;
    it->second.Objet->_AddRef();
    return true;
}

bool TObjetInterfacableExtensible::AjouterInterface(const TGUID& AGuid, IAvecConteneur* AObjet) {
    if (!FInterfacesAjoutees) FInterfacesAjoutees = std::make_unique<std::unordered_map<TGUID, TInterfaceAjoutee>>();
    if (!AObjet) return false;
    void* interface = nullptr;
    if (AObjet->QueryInterface(AGuid, &interface) != S_OK || !interface) return false;
    // `interface` holds a reference on AObjet, released below through AObjet, which is the
    // same object.
    bool ajoutee = !FInterfacesAjoutees->contains(AGuid) &&
                   AObjet->SetConteneur(static_cast<IInterfaceExtensible*>(this), true);
    if (ajoutee) FInterfacesAjoutees->emplace(AGuid, TInterfaceAjoutee{interface, AObjet});
    // Once attached, AObjet's references have become references on this object.
    AObjet->_Release();
    return ajoutee;
}

// TCustomInstanciateur ------------------------------------------------------------------

void TCustomInstanciateur::InstancierInterface(ComPtr<IInterface>& AInterface) {
    AInterface = nullptr;
    if (TObject* objet = Instancier()) AInterface = InterfaceDe(objet);
}

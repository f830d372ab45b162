#include "foundation/serialisation/ObjetSerialisable.h"

#include <array>
#include <cstdint>

TLX_CLASS_IMPL(TObjetSerialisable)
TLX_CLASS_IMPL(TInstanciateurObjetSerialisable)

ComPtr<IMetaInfoClasse> TDescripteurObjetSerialisable::DeclarerMetaInfoClasse() const {
    // Completions only add to an entry and entries stay until the registry ends, which moves
    // the generation like any new name: an entry found under the generation read before its
    // completion is whole and alive while the generation has not moved. One slot per class
    // descriptor's address, overwritten by another class of the same slot.
    struct TEntree {
        const TDescripteurObjetSerialisable* Classe = nullptr;
        IMetaInfoClasse* Meta = nullptr;
        uint64_t Generation = 0;
    };
    thread_local std::array<TEntree, 64> cache;
    const uint64_t generation = TSingletonMetaInfo::Generation();
    TEntree& entree = cache[(reinterpret_cast<uintptr_t>(this) >> 4) % cache.size()];
    if (entree.Classe == this && entree.Generation == generation) return ComPtr<IMetaInfoClasse>(entree.Meta);
    ComPtr<IMetaInfoClasse> meta = FDeclarerMetaInfoClasse(this);
    if (meta) entree = {this, meta.get(), generation};
    return meta;
}

void TObjetSerialisable::Serialiser(IFormatter*, TypeClasseFormatSerialisation) {}

void TObjetSerialisable::Deserialiser(IFormatter*, TypeClasseFormatSerialisation) {}

void TObjetSerialisable::DeclarerInstanciateurs(TClasseObjetSerialisable Self, IMetaInfoClasse* AMetaInfo) {
    AMetaInfo->AjouterInterface(IInstanciateur::IID, new TInstanciateurObjetSerialisable(Self));
    AMetaInfo->AjouterInterface(IInstanciateurObjetSerialisable::IID,
                                new TInstanciateurObjetSerialisable(Self));
}

ComPtr<IMetaInfoClasse> TObjetSerialisable::DeclarerMetaInfoClasse(TClasseObjetSerialisable Self) {
    ComPtr<IMetaInfoClasse> meta = TSingletonMetaInfo::GetMetaInfoClasse(Self);
    if (!Supports<IInstanciateur>(meta)) Self->DeclarerInstanciateurs(meta.get());
    return meta;
}

void TObjetSerialisable::GetMetaInfoClasse(ComPtr<IMetaInfoClasse>& AMetaInfo) {
    AMetaInfo = ClasseSerialisable()->DeclarerMetaInfoClasse();
}

void TObjetSerialisable::EcrireMarqueur(IFormatter* AFormateur) const {
    AFormateur->WriteBool(false);
}

void TObjetSerialisable::LireMarqueur(IFormatter* AFormateur) const {
    bool marqueur = false;
    AFormateur->ReadBool(marqueur);
}

TObject* TInstanciateurObjetSerialisable::Instancier() {
    return FClasseSerialisable->Construire(false);
}

TObjetSerialisable* TInstanciateurObjetSerialisable::Instancier(bool AvecComptageReferences) {
    return FClasseSerialisable->Construire(AvecComptageReferences);
}

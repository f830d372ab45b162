#include "foundation/serialisation/ObjetSerialisable.h"

#include <array>
#include <cstdint>

TLX_CLASS_IMPL(TObjetSerialisable)
TLX_CLASS_IMPL(TInstanciateurObjetSerialisable)

ComPtr<IMetaInfoClasse> TDescripteurObjetSerialisable::DeclarerMetaInfoClasse() const {
    // Completions only add to an entry and entries stay until the registry ends, which moves
    // the generation like any new name: an entry found under the generation read before its
    // completion is whole and alive while the generation has not moved. Two slots per set,
    // chosen by the class descriptor's address, the latest used first: two classes of one set
    // taken in turn (a committed change's command and the reply that follows it) both stay.
    struct TEntree {
        const TDescripteurObjetSerialisable* Classe = nullptr;
        IMetaInfoClasse* Meta = nullptr;
        uint64_t Generation = 0;
    };
    constexpr size_t Ensembles = 32;
    thread_local std::array<std::array<TEntree, 2>, Ensembles> cache;
    const uint64_t generation = TSingletonMetaInfo::Generation();
    std::array<TEntree, 2>& ensemble = cache[(reinterpret_cast<uintptr_t>(this) >> 4) % Ensembles];
    if (ensemble[0].Classe == this && ensemble[0].Generation == generation)
        return ComPtr<IMetaInfoClasse>(ensemble[0].Meta);
    if (ensemble[1].Classe == this && ensemble[1].Generation == generation) {
        std::swap(ensemble[0], ensemble[1]);
        return ComPtr<IMetaInfoClasse>(ensemble[0].Meta);
    }
    ComPtr<IMetaInfoClasse> meta = FDeclarerMetaInfoClasse(this);
    if (meta) {
        ensemble[1] = ensemble[0];
        ensemble[0] = {this, meta.get(), generation};
    }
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

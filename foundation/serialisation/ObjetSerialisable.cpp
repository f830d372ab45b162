#include "foundation/serialisation/ObjetSerialisable.h"

TLX_CLASS_IMPL(TObjetSerialisable)
TLX_CLASS_IMPL(TInstanciateurObjetSerialisable)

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

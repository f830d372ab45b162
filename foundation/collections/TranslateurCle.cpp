#include "foundation/collections/TranslateurCle.h"

#include "foundation/collections/AssociationsImpl.h"

template class TAssociation_BASE<TClass, TObject*>;

TLX_CLASS_IMPL(TAssociationClasseObjet)
TLX_CLASS_IMPL(TTranslateurCle)

void TAssociationClasseObjet::LibererValeur(TObject*& AValeur) {
    TObject* objet = AValeur;
    AValeur = nullptr;
    delete objet;
}

void TTranslateurCle::AjouterTranslation(const String& ACle, uint32_t ANumeroSrc, uint32_t ANumeroDest) {
    auto* table = static_cast<TAssociationCardinalCardinal*>(GetValeur(ACle));
    if (!table) {
        table = new TAssociationCardinalCardinal(0, false);
        SetValeur(ACle, table);
    }
    table->SetValeur(ANumeroSrc, ANumeroDest);
}

bool TTranslateurCle::ChercherTranslation(const String& ACle, uint32_t ANumeroSrc, uint32_t& ANumeroDest) const {
    const auto* table = static_cast<const TAssociationCardinalCardinal*>(GetValeur(ACle));
    if (!table || !table->Existe(ANumeroSrc)) return false;
    ANumeroDest = table->GetValeur(ANumeroSrc);
    return true;
}

bool TTranslateurCle::Translater(const String& ACle, uint32_t& ANumero) const {
    uint32_t destination = 0;
    if (!ChercherTranslation(ACle, ANumero, destination)) return false;
    ANumero = destination;
    return true;
}

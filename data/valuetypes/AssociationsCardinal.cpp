#include "data/valuetypes/AssociationsCardinal.h"

#include "foundation/collections/AssociationsImpl.h"

template class TAssociation_BASE<uint32_t, TObject*>;
template class TAssociation_BASE<uint32_t, TypeDomaine>;

TLX_CLASS_IMPL(TAssociationCardinalObjet)
TLX_CLASS_IMPL(TMultiAssociationCardinalObjet)
TLX_CLASS_IMPL(TAssociationCardinalDomaine)

namespace {
void Liberer(TObject*& AValeur) {
    TObject* objet = AValeur;
    AValeur = nullptr;
    delete objet;
}
} // namespace

void TAssociationCardinalObjet::LibererValeur(TObject*& AValeur) {
    Liberer(AValeur);
}

void TMultiAssociationCardinalObjet::LibererValeur(TObject*& AValeur) {
    Liberer(AValeur);
}

void TAssociationCardinalDomaine::AjouterSemaine(uint32_t ACle, uint32_t ASemaine) {
    if (ASemaine > 55) return;
    TypeDomaine domaine = GetValeur(ACle);
    domaine.AjouterSemaine(ASemaine);
    SetValeur(ACle, domaine);
}

TypeDomaine TAssociationCardinalDomaine::UnirValeur(uint32_t ACle, const TypeDomaine& ADomaine) {
    const TypeDomaine domaine = GetValeur(ACle) + ADomaine;
    SetValeur(ACle, domaine);
    return domaine;
}

TypeDomaine TAssociationCardinalDomaine::EnleverValeur(uint32_t ACle, const TypeDomaine& ADomaine) {
    const TypeDomaine domaine = GetValeur(ACle) - ADomaine;
    SetValeur(ACle, domaine);
    return domaine;
}

TypeListeNumerosEtDomaines TAssociationCardinalDomaine::EnListeNumerosEtDomaines() const {
    TypeListeNumerosEtDomaines liste;
    for (int32_t i = 0, n = NombreCles(); i < n; ++i) {
        const uint32_t cle = CleDePosition(i);
        liste.Ajouter(cle, GetValeur(cle), 0);
    }
    return liste;
}

#pragma once
// The establishment documents attached to a event of the agenda. The same document may be attached
// twice to the same one: each attachment is a link of its own.

#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiDocJointEtablissement;
class TXiInternetEvenement;

struct TypeInternetRelationEvenementDocJointEtablissement {
    uint32_t Ident;
    uint32_t NumeroDocJointEtablissement;
    uint32_t NumeroInternetEvenement;
};
TLX_RECORD(TypeInternetRelationEvenementDocJointEtablissement, Ident, NumeroDocJointEtablissement,
           NumeroInternetEvenement)

class TXiInternetRelationEvenementDocJointEtablissement_Base
    : public TXiClientServeur<TypeInternetRelationEvenementDocJointEtablissement> {
    TLX_CLASS(TXiInternetRelationEvenementDocJointEtablissement_Base,
              TXiClientServeur<TypeInternetRelationEvenementDocJointEtablissement>)
public:
    TXiInternetRelationEvenementDocJointEtablissement_Base(TXiDocJointEtablissement* ADocuments,
                                                           TXiInternetEvenement* AEvenements);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeInternetRelationEvenementDocJointEtablissement>* IndexDocumentEvenement;
    TIndexComparaison<TypeInternetRelationEvenementDocJointEtablissement>* IndexEvenementDocument;
    TIndexComparaison<TypeInternetRelationEvenementDocJointEtablissement>* IndexEvenement;

protected:
    TXiDocJointEtablissement* FDocuments;
    TXiInternetEvenement* FEvenements;
};

class TXiInternetRelationEvenementDocJointEtablissement
    : public TXiInternetRelationEvenementDocJointEtablissement_Base {
    TLX_CLASS(TXiInternetRelationEvenementDocJointEtablissement,
              TXiInternetRelationEvenementDocJointEtablissement_Base)
public:
    using TXiInternetRelationEvenementDocJointEtablissement_Base::
        TXiInternetRelationEvenementDocJointEtablissement_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiInternetRelationEvenementDocJointEtablissement(FDocuments, FEvenements);
    }

    // By event.
    std::vector<uint32_t> LiensDeDocument(uint32_t ADocument) {
        return NumerosParChamp(
            IndexDocumentEvenement,
            &TypeInternetRelationEvenementDocJointEtablissement::NumeroDocJointEtablissement, ADocument);
    }
    // By link number.
    std::vector<uint32_t> LiensDEvenement(uint32_t AEvenement) {
        return NumerosParChamp(IndexEvenement,
                               &TypeInternetRelationEvenementDocJointEtablissement::NumeroInternetEvenement,
                               AEvenement);
    }
};

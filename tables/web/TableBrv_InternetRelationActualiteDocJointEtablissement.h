#pragma once
// The establishment documents attached to a published information item. The same document may be attached
// twice to the same one: each attachment is a link of its own.

#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiDocJointEtablissement;
class TXiInternetInfosDiverses;

struct TypeInternetRelationActualiteDocJointEtablissement {
    uint32_t Ident;
    uint32_t NumeroDocJointEtablissement;
    uint32_t NumeroInternetActualite;
};
TLX_RECORD(TypeInternetRelationActualiteDocJointEtablissement, Ident, NumeroDocJointEtablissement,
           NumeroInternetActualite)

class TXiInternetRelationActualiteDocJointEtablissement_Base
    : public TXiClientServeur<TypeInternetRelationActualiteDocJointEtablissement> {
    TLX_CLASS(TXiInternetRelationActualiteDocJointEtablissement_Base,
              TXiClientServeur<TypeInternetRelationActualiteDocJointEtablissement>)
public:
    TXiInternetRelationActualiteDocJointEtablissement_Base(TXiDocJointEtablissement* ADocuments,
                                                           TXiInternetInfosDiverses* AInfos);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeInternetRelationActualiteDocJointEtablissement>* IndexDocumentActualite;
    TIndexComparaison<TypeInternetRelationActualiteDocJointEtablissement>* IndexActualiteDocument;
    TIndexComparaison<TypeInternetRelationActualiteDocJointEtablissement>* IndexActualite;

protected:
    TXiDocJointEtablissement* FDocuments;
    TXiInternetInfosDiverses* FInfos;
};

class TXiInternetRelationActualiteDocJointEtablissement
    : public TXiInternetRelationActualiteDocJointEtablissement_Base {
    TLX_CLASS(TXiInternetRelationActualiteDocJointEtablissement,
              TXiInternetRelationActualiteDocJointEtablissement_Base)
public:
    using TXiInternetRelationActualiteDocJointEtablissement_Base::
        TXiInternetRelationActualiteDocJointEtablissement_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiInternetRelationActualiteDocJointEtablissement(FDocuments, FInfos);
    }

    // By item.
    std::vector<uint32_t> LiensDeDocument(uint32_t ADocument) {
        return NumerosParChamp(
            IndexDocumentActualite,
            &TypeInternetRelationActualiteDocJointEtablissement::NumeroDocJointEtablissement, ADocument);
    }
    // By link number.
    std::vector<uint32_t> LiensDActualite(uint32_t AActualite) {
        return NumerosParChamp(IndexActualite,
                               &TypeInternetRelationActualiteDocJointEtablissement::NumeroInternetActualite,
                               AActualite);
    }
};

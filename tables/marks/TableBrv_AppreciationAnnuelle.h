#pragma once
// The yearly comments of a pupil for a level, per subject group (0 for none) and teaching
// service (0 for none).

#include "tables/pattern/TablePattern.h"

class TXiEleve;
class TXiMetaMatiere;
class TXiNiveau;
class TXiService;

struct TypeAppreciationAnnuelle {
    uint32_t Ident;
    uint32_t NumeroEleve;
    uint32_t NumeroMetaMatiere;
    uint32_t NumeroNiveau;
    uint32_t NumeroService;
    bool Prioritaire;
    String Libelle;
};
TLX_RECORD(TypeAppreciationAnnuelle, Ident, NumeroEleve, NumeroMetaMatiere, NumeroNiveau, NumeroService,
           Prioritaire, Libelle)

class TXiAppreciationAnnuelle_Base : public TXiClientServeur<TypeAppreciationAnnuelle> {
    TLX_CLASS(TXiAppreciationAnnuelle_Base, TXiClientServeur<TypeAppreciationAnnuelle>)
public:
    TXiAppreciationAnnuelle_Base(TXiEleve* AEleves, TXiMetaMatiere* AMetaMatieres, TXiNiveau* ANiveaux,
                                 TXiService* AServices);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeAppreciationAnnuelle>* IndexCle; // unique
    TIndexComparaison<TypeAppreciationAnnuelle>* IndexEleveNiveauMetaMatiere;
    TIndexComparaison<TypeAppreciationAnnuelle>* IndexService;
    TIndexComparaison<TypeAppreciationAnnuelle>* IndexEleveServiceMetaMatiere;
    TIndexComparaison<TypeAppreciationAnnuelle>* IndexMetaMatiere;
    TIndexComparaison<TypeAppreciationAnnuelle>* IndexNiveau;

protected:
    TXiEleve* FEleves;
    TXiMetaMatiere* FMetaMatieres;
    TXiNiveau* FNiveaux;
    TXiService* FServices;
};

class TXiAppreciationAnnuelle : public TXiAppreciationAnnuelle_Base {
    TLX_CLASS(TXiAppreciationAnnuelle, TXiAppreciationAnnuelle_Base)
public:
    using TXiAppreciationAnnuelle_Base::TXiAppreciationAnnuelle_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiAppreciationAnnuelle(FEleves, FMetaMatieres, FNiveaux, FServices);
    }

    // By service, then subject group.
    std::vector<uint32_t> AppreciationsAnnuellesDeLEleve(uint32_t AEleve) {
        return NumerosParChamp(IndexEleveServiceMetaMatiere, &TypeAppreciationAnnuelle::NumeroEleve, AEleve);
    }
    std::vector<uint32_t> AppreciationsAnnuellesDeLaMetaMatiere(uint32_t AMetaMatiere) {
        return NumerosParChamp(IndexMetaMatiere, &TypeAppreciationAnnuelle::NumeroMetaMatiere, AMetaMatiere);
    }
    std::vector<uint32_t> AppreciationsAnnuellesDuNiveau(uint32_t ANiveau) {
        return NumerosParChamp(IndexNiveau, &TypeAppreciationAnnuelle::NumeroNiveau, ANiveau);
    }
    std::vector<uint32_t> AppreciationsAnnuellesDuService(uint32_t AService) {
        return NumerosParChamp(IndexService, &TypeAppreciationAnnuelle::NumeroService, AService);
    }
};

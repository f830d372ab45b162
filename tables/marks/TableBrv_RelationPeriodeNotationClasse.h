#pragma once
// The settings of a marking period for a class: report-card layout, coefficient, rounding,
// closing of marks and comments, publication.

#include "data/valuetypes/Type_Arrondi.h"
#include "foundation/rtl/DateTime.h"
#include "tables/pattern/TablePattern.h"

class TXiBulletin;
class TXiClasse;
class TXiPeriodeNotation;

struct TypeRelationPeriodeNotationClasse {
    uint32_t Ident;
    uint32_t NumeroClasse;
    uint32_t NumeroPeriodeNotation;
    uint32_t NumeroBulletin;
    uint16_t Coefficient; // fixed point, 256 = 1.00
    Type_Arrondi::TypeArrondi Arrondi;
    bool NoteCloturee;
    bool AppCloturee;
    bool B2ICloture;
    TDateTime DateClotureVS;
    TDateTime DatePublicationReleve;
    TDateTime DatePublicationBulletin;
    bool BulletinPublie;
    bool RelevePublie;
    TDateTime DateConseilSaisie;
};
TLX_RECORD(TypeRelationPeriodeNotationClasse, Ident, NumeroClasse, NumeroPeriodeNotation, NumeroBulletin,
           Coefficient, Arrondi, NoteCloturee, AppCloturee, B2ICloture, DateClotureVS, DatePublicationReleve,
           DatePublicationBulletin, BulletinPublie, RelevePublie, DateConseilSaisie)

class TXiRelationPeriodeNotationClasse_Base : public TXiClientServeur<TypeRelationPeriodeNotationClasse> {
    TLX_CLASS(TXiRelationPeriodeNotationClasse_Base, TXiClientServeur<TypeRelationPeriodeNotationClasse>)
public:
    TXiRelationPeriodeNotationClasse_Base(TXiBulletin* ABulletins, TXiClasse* AClasses,
                                          TXiPeriodeNotation* APeriodes);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeRelationPeriodeNotationClasse>* IndexClassePeriode; // unique
    TIndexComparaison<TypeRelationPeriodeNotationClasse>* IndexPeriodeClasse;
    TIndexComparaison<TypeRelationPeriodeNotationClasse>* IndexBulletin;

protected:
    TXiBulletin* FBulletins;
    TXiClasse* FClasses;
    TXiPeriodeNotation* FPeriodes;
};

class TXiRelationPeriodeNotationClasse : public TXiRelationPeriodeNotationClasse_Base {
    TLX_CLASS(TXiRelationPeriodeNotationClasse, TXiRelationPeriodeNotationClasse_Base)
public:
    using TXiRelationPeriodeNotationClasse_Base::TXiRelationPeriodeNotationClasse_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiRelationPeriodeNotationClasse(FBulletins, FClasses, FPeriodes);
    }
    // Coefficient 1.00, published, with the standard layout.
    void RemplirArticleDefaut(TypeRelationPeriodeNotationClasse& ARecord) override;

    uint32_t NumeroDeRelation(uint32_t AClasse, uint32_t APeriode);
    std::vector<uint32_t> RelationsDeLaClasse(uint32_t AClasse) {
        return NumerosParChamp(IndexClassePeriode, &TypeRelationPeriodeNotationClasse::NumeroClasse, AClasse);
    }
    std::vector<uint32_t> RelationsDeLaPeriode(uint32_t APeriode) {
        return NumerosParChamp(IndexPeriodeClasse, &TypeRelationPeriodeNotationClasse::NumeroPeriodeNotation,
                               APeriode);
    }
    std::vector<uint32_t> RelationsDuBulletin(uint32_t ABulletin) {
        return NumerosParChamp(IndexBulletin, &TypeRelationPeriodeNotationClasse::NumeroBulletin, ABulletin);
    }
    // False without a relation.
    bool NotesCloturees(uint32_t APeriode, uint32_t AClasse);
    bool AppreciationsCloturees(uint32_t APeriode, uint32_t AClasse);
    // 0 for an official period of another marking than the class's, or without a relation.
    uint32_t BulletinDeLaClasse(uint32_t AClasse, uint32_t APeriode);

private:
    const TypeRelationPeriodeNotationClasse* Relation(uint32_t AClasse, uint32_t APeriode);
};

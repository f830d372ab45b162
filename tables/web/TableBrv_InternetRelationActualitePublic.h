#pragma once
// The people and groups an information item is addressed to, each in the table of its kind,
// and whether they have read it: one link per item, kind and addressee.

#include "data/valuetypes/GenreEspace.h"
#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiInternetInfosDiverses;

struct TypeInternetRelationActualitePublic {
    uint32_t Ident;
    uint32_t NumeroInternetActualite; // the item
    uint32_t NumeroPublic;            // in the table of its kind
    TypeGenreInternetPublic GenrePublic;
    bool ActualiteLu;
};
TLX_RECORD(TypeInternetRelationActualitePublic, Ident, NumeroInternetActualite, NumeroPublic, GenrePublic,
           ActualiteLu)

class TXiInternetRelationActualitePublic_Base : public TXiClientServeur<TypeInternetRelationActualitePublic> {
    TLX_CLASS(TXiInternetRelationActualitePublic_Base, TXiClientServeur<TypeInternetRelationActualitePublic>)
public:
    // The addressees' tables are reached through the genres of the base.
    TXiInternetRelationActualitePublic_Base(TXiClientServeur_* AClasses, TXiClientServeur_* AEleves,
                                            TXiClientServeur_* AGroupes, TXiClientServeur_* AInspecteurs,
                                            TXiInternetInfosDiverses* AInfos,
                                            TXiClientServeur_* AMaitresDeStage,
                                            TXiClientServeur_* APersonnels, TXiClientServeur_* AProfesseurs,
                                            TXiClientServeur_* AResponsables);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeInternetRelationActualitePublic>* IndexActualitePublic; // unique
    TIndexComparaison<TypeInternetRelationActualitePublic>* IndexPublicActualite;
    TIndexComparaison<TypeInternetRelationActualitePublic>* IndexGenrePublic;
    TIndexComparaison<TypeInternetRelationActualitePublic>* IndexActualite;

protected:
    TXiClientServeur_* FClasses;
    TXiClientServeur_* FEleves;
    TXiClientServeur_* FGroupes;
    TXiClientServeur_* FInspecteurs;
    TXiInternetInfosDiverses* FInfos;
    TXiClientServeur_* FMaitresDeStage;
    TXiClientServeur_* FPersonnels;
    TXiClientServeur_* FProfesseurs;
    TXiClientServeur_* FResponsables;
};

class TXiInternetRelationActualitePublic : public TXiInternetRelationActualitePublic_Base {
    TLX_CLASS(TXiInternetRelationActualitePublic, TXiInternetRelationActualitePublic_Base)
public:
    using TXiInternetRelationActualitePublic_Base::TXiInternetRelationActualitePublic_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiInternetRelationActualitePublic(FClasses, FEleves, FGroupes, FInspecteurs, FInfos,
                                                      FMaitresDeStage, FPersonnels, FProfesseurs,
                                                      FResponsables);
    }

    // 0 when none.
    uint32_t RelationDe(uint32_t AActualite, uint32_t APublic, TypeGenreInternetPublic AGenre);
    // By kind, then addressee.
    std::vector<uint32_t> NumerosRelationsDeLActualite(uint32_t AActualite) {
        return NumerosParChamp(IndexActualitePublic,
                               &TypeInternetRelationActualitePublic::NumeroInternetActualite, AActualite);
    }
    // By item.
    std::vector<uint32_t> NumerosRelationsDuPublic(uint32_t APublic, TypeGenreInternetPublic AGenre);
};

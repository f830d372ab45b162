#pragma once
// The people and groups an event of the agenda is shown to, each in the table of its kind:
// one link per event, kind and addressee.

#include "data/valuetypes/GenreEspace.h"
#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiInternetEvenement;

struct TypeInternetRelationEvenementPublic {
    uint32_t Ident;
    uint32_t NumeroInternetEvenement;
    uint32_t NumeroPublic; // in the table of its kind
    TypeGenreInternetPublic GenrePublic;
};
TLX_RECORD(TypeInternetRelationEvenementPublic, Ident, NumeroInternetEvenement, NumeroPublic, GenrePublic)

class TXiInternetRelationEvenementPublic_Base : public TXiClientServeur<TypeInternetRelationEvenementPublic> {
    TLX_CLASS(TXiInternetRelationEvenementPublic_Base, TXiClientServeur<TypeInternetRelationEvenementPublic>)
public:
    // The addressees' tables are reached through the genres of the base.
    TXiInternetRelationEvenementPublic_Base(TXiClientServeur_* AClasses, TXiClientServeur_* AGroupes,
                                            TXiClientServeur_* AInspecteurs,
                                            TXiInternetEvenement* AEvenements, TXiClientServeur_* APersonnels,
                                            TXiClientServeur_* AProfesseurs);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeInternetRelationEvenementPublic>* IndexEvenementPublic; // unique
    TIndexComparaison<TypeInternetRelationEvenementPublic>* IndexPublicEvenement;

protected:
    TXiClientServeur_* FClasses;
    TXiClientServeur_* FGroupes;
    TXiClientServeur_* FInspecteurs;
    TXiInternetEvenement* FEvenements;
    TXiClientServeur_* FPersonnels;
    TXiClientServeur_* FProfesseurs;
};

class TXiInternetRelationEvenementPublic : public TXiInternetRelationEvenementPublic_Base {
    TLX_CLASS(TXiInternetRelationEvenementPublic, TXiInternetRelationEvenementPublic_Base)
public:
    using TXiInternetRelationEvenementPublic_Base::TXiInternetRelationEvenementPublic_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiInternetRelationEvenementPublic(FClasses, FGroupes, FInspecteurs, FEvenements,
                                                      FPersonnels, FProfesseurs);
    }

    // By kind, then addressee.
    std::vector<uint32_t> NumerosRelationsDeLEvenement(uint32_t AEvenement) {
        return NumerosParChamp(IndexEvenementPublic,
                               &TypeInternetRelationEvenementPublic::NumeroInternetEvenement, AEvenement);
    }
    // By event.
    std::vector<uint32_t> NumerosRelationsDuPublic(uint32_t APublic, TypeGenreInternetPublic AGenre);
};

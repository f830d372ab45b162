#pragma once
// The optimisation preferences of a resource (designated by genre and number): how its days
// should be arranged and how many gaps it accepts. One row at most per resource; a resource
// without row has the default preferences (none, 2 gaps).

#include "data/valuetypes/GenreRessource.h"
#include "tables/pattern/TablePattern.h"
#include "tables/timetable/Type_PrefOptimAmenagement.h"

#include <vector>

class TXiClasse;
class TXiProfesseur;

struct TypePrefsOptim {
    uint32_t Ident;
    TypeGenreRessource GenreRessource;
    uint32_t NumeroRessource; // in the table of the genre
    TypePrefAmenagementOptim Preference;
    int32_t NbTrous;
};
TLX_RECORD(TypePrefsOptim, Ident, GenreRessource, NumeroRessource, Preference, NbTrous)

class TXiPrefsOptim_Base : public TXiClientServeur<TypePrefsOptim> {
    TLX_CLASS(TXiPrefsOptim_Base, TXiClientServeur<TypePrefsOptim>)
public:
    TXiPrefsOptim_Base(TXiClasse* AClasses, TXiProfesseur* AProfesseurs);

    void DeclarerReferencements() override;

    TIndexComparaison<TypePrefsOptim>* IndexRessource; // unique

protected:
    TXiClasse* FClasses;
    TXiProfesseur* FProfesseurs;
};

class TXiPrefsOptim : public TXiPrefsOptim_Base {
    TLX_CLASS(TXiPrefsOptim, TXiPrefsOptim_Base)
public:
    static constexpr int32_t NbTrousParDefaut = 2;

    using TXiPrefsOptim_Base::TXiPrefsOptim_Base;

    TXiClientServeur_* CreerTableVide() const override { return new TXiPrefsOptim(FClasses, FProfesseurs); }
    // paoAucune, 2 gaps, a teacher.
    void RemplirArticleDefaut(TypePrefsOptim& ARecord) override;

    // Zero or one number.
    std::vector<uint32_t> PrefsDeRessource(uint32_t ARessource, TypeGenreRessource AGenre);
    // The resource's row, else the default article naming the resource.
    void PreferencesDeRessource(TypeGenreRessource AGenre, uint32_t ARessource, TypePrefsOptim& APrefs);
};

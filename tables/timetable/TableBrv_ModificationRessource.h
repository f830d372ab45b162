#pragma once
// The modifications of resources: for a resource and a kind of change, the date and time of the
// last change of its timetable in each week 1 to 52. A week outside 1 to 52 has no element: it
// reads as 0 and is never written.

#include "data/valuetypes/GenreRessource.h"
#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiClasse;
class TXiEleve;
class TXiGroupe;
class TXiPartieDeClasse;
class TXiPersonnel;
class TXiProfesseur;
class TXiResponsable;
class TXiSalle;

enum TypeGenreModificationRessource : uint8_t { gmrTlx, gmrTlxActualise };
TLX_ENUM(TypeGenreModificationRessource, gmrTlx, gmrTlxActualise)

inline constexpr size_t NombreSemainesModification = 52;

struct TypeModificationRessource {
    uint32_t Ident;
    TypeGenreRessourceEx GenreRessourceEx;
    uint32_t NumeroRessource; // in the table of its kind
    TypeGenreModificationRessource GenreModification;
    TDateTime DatesModification[NombreSemainesModification]; // element i: week i + 1

    // 0 for a week outside 1 to 52.
    TDateTime DateModification(uint32_t ASemaine) const {
        return ASemaine >= 1 && ASemaine <= NombreSemainesModification ? DatesModification[ASemaine - 1] : TDateTime(0);
    }
    // Nothing for a week outside 1 to 52; False then.
    bool SetDateModification(uint32_t ASemaine, TDateTime ADate) {
        if (ASemaine < 1 || ASemaine > NombreSemainesModification) return false;
        DatesModification[ASemaine - 1] = ADate;
        return true;
    }
};
TLX_RECORD(TypeModificationRessource, Ident, GenreRessourceEx, NumeroRessource, GenreModification, DatesModification)

// The extended kind of the same ordinal for the five resource kinds; InvalideEx otherwise.
TypeGenreRessourceEx GenreRessourceExDeGenreRessource(TypeGenreRessource AGenre);
// Declares, on a table of another unit, the reference of a number field by a
// TypeGenreRessourceEx field (0 refused unless ANullAutorise).
void DeclarerReferencementParGenreRessourceEx(TXiClientServeur_& ATable, StringView ANomChamp,
                                              StringView ANomChampGenre, bool ANullAutorise);

class TXiModificationRessource_Base : public TXiClientServeur<TypeModificationRessource> {
    TLX_CLASS(TXiModificationRessource_Base, TXiClientServeur<TypeModificationRessource>)
public:
    TXiModificationRessource_Base(TXiClasse* AClasses, TXiEleve* AEleves, TXiGroupe* AGroupes,
                                  TXiPartieDeClasse* AParties, TXiPersonnel* APersonnels, TXiProfesseur* AProfesseurs,
                                  TXiResponsable* AResponsables, TXiSalle* ASalles);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeModificationRessource>* IndexRessourceGenre; // unique

    // 0 when none.
    uint32_t ChercherModification(TypeGenreRessourceEx AGenre, uint32_t ARessource,
                                  TypeGenreModificationRessource AModification);
    std::vector<uint32_t> NumerosModificationsDeLaRessource(uint32_t ARessource, TypeGenreRessourceEx AGenre);

protected:
    TXiClasse* FClasses;
    TXiEleve* FEleves;
    TXiGroupe* FGroupes;
    TXiPartieDeClasse* FParties;
    TXiPersonnel* FPersonnels;
    TXiProfesseur* FProfesseurs;
    TXiResponsable* FResponsables;
    TXiSalle* FSalles;
};

class TXiModificationRessource : public TXiModificationRessource_Base {
    TLX_CLASS(TXiModificationRessource, TXiModificationRessource_Base)
public:
    using TXiModificationRessource_Base::TXiModificationRessource_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiModificationRessource(FClasses, FEleves, FGroupes, FParties, FPersonnels, FProfesseurs,
                                            FResponsables, FSalles);
    }
};

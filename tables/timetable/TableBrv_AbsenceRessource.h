#pragma once
// The absences of resources: a teacher, a class, a class part (or any resource kind) absent over
// an interval of places of the school year, for a reason. The reserved empty class, teacher and
// class part are never absent.

#include "data/valuetypes/GenreRessource.h"
#include "tables/pattern/TablePattern.h"

#include <span>
#include <vector>

class TXiClasse;
class TXiMotifAbsenceRessource;
class TXiPartieDeClasse;
class TXiProfesseur;

struct TypeAbsenceRessource {
    uint32_t Ident;
    uint32_t PlaceDebut; // over the whole school year
    uint32_t PlaceFin;   // PlaceDebut <= PlaceFin
    uint32_t NumeroMotif;
    TypeGenreRessource GenreRessource;
    uint32_t NumeroRessource; // in the table of its kind
    String MemoAbsence;
};
TLX_RECORD(TypeAbsenceRessource, Ident, PlaceDebut, PlaceFin, NumeroMotif, GenreRessource, NumeroRessource,
           MemoAbsence)

class TXiAbsenceRessource_Base : public TXiClientServeur<TypeAbsenceRessource> {
    TLX_CLASS(TXiAbsenceRessource_Base, TXiClientServeur<TypeAbsenceRessource>)
public:
    TXiAbsenceRessource_Base(TXiClasse* AClasses, TXiMotifAbsenceRessource* AMotifs, TXiPartieDeClasse* AParties,
                             TXiProfesseur* AProfesseurs);

    void DeclarerReferencements() override;
    void DeclarerValeursInterdites() override;

    TIndexComparaison<TypeAbsenceRessource>* IndexRessourceMotifDebut; // unique
    TIndexComparaison<TypeAbsenceRessource>* IndexRessourceDebut;
    TIndexComparaison<TypeAbsenceRessource>* IndexRessourceFin;
    TIndexComparaison<TypeAbsenceRessource>* IndexGenreDebut;
    TIndexComparaison<TypeAbsenceRessource>* IndexGenreFin;
    TIndexComparaison<TypeAbsenceRessource>* IndexMotif;

    // Ordered by last place.
    std::vector<uint32_t> NumerosAbsencesDeLaRessource(uint32_t ARessource, TypeGenreRessource AGenre);
    // Ordered by first place, then reason.
    std::vector<uint32_t> NumerosAbsencesDeLaRessourceParDebut(uint32_t ARessource, TypeGenreRessource AGenre);
    std::vector<uint32_t> NumerosAbsencesDuGenre(TypeGenreRessource AGenre) {
        return NumerosParChamp(IndexGenreDebut, &TypeAbsenceRessource::GenreRessource, AGenre);
    }
    std::vector<uint32_t> NumerosAbsencesDuMotif(uint32_t AMotif) {
        return NumerosParChamp(IndexMotif, &TypeAbsenceRessource::NumeroMotif, AMotif);
    }
    // Raise for a missing absence.
    bool AbsenceContientIntervalle(uint32_t AAbsence, uint32_t APremiere, uint32_t ADerniere) const;
    bool AbsenceChevaucheIntervalle(uint32_t AAbsence, uint32_t APremiere, uint32_t ADerniere) const;
    // The first absence of the resource (by last place) holding the place.
    bool ChercherAbsenceDeLaRessourceEnPlace(TypeGenreRessource AGenre, uint32_t ARessource, uint32_t APlace,
                                             uint32_t& AAbsence);
    // False for none; True when every absence has the first one's reason. Raises for a missing one.
    bool MemeMotif(std::span<const uint32_t> AAbsences) const;
    // An absence of a group, class or class part whose reason accompanies teachers.
    bool EstAbsenceDAccompagnement(uint32_t AAbsence) const;

protected:
    TXiClasse* FClasses;
    TXiMotifAbsenceRessource* FMotifs;
    TXiPartieDeClasse* FParties;
    TXiProfesseur* FProfesseurs;
};

class TXiAbsenceRessource : public TXiAbsenceRessource_Base {
    TLX_CLASS(TXiAbsenceRessource, TXiAbsenceRessource_Base)
public:
    using TXiAbsenceRessource_Base::TXiAbsenceRessource_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiAbsenceRessource(FClasses, FMotifs, FParties, FProfesseurs);
    }
};

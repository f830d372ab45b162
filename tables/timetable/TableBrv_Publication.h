#pragma once
// The publications of a resource's timetable: for a resource, a kind of publication and a
// calendar (0 for none), the date and time each week 1 to 52 was last published (0: never).
// A week outside 1 to 52 has no element: it reads as 0 and is never written.

#include "data/valuetypes/GenreRessource.h"
#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiCalendrier;
class TXiClasse;
class TXiEleve;
class TXiGroupe;
class TXiPartieDeClasse;
class TXiPersonnel;
class TXiProfesseur;
class TXiResponsable;
class TXiSalle;

// Printed timetable, timetable published as HTML, HTML publication refreshed.
enum TypeGenrePublication : uint8_t { gpTlxImpression, gpTlxHTML, gpTlxActualiseHTML };
TLX_ENUM(TypeGenrePublication, gpTlxImpression, gpTlxHTML, gpTlxActualiseHTML)

inline constexpr size_t NombreSemainesPublication = 52;

struct TypePublication {
    uint32_t Ident;
    TypeGenreRessourceEx GenreRessourceEx;
    uint32_t NumeroRessource; // in the table of its kind
    TypeGenrePublication GenrePublication;
    TDateTime DatesPublication[NombreSemainesPublication]; // element i: week i + 1
    uint32_t NumeroCalendrier;                             // 0 for none

    // 0 for a week outside 1 to 52.
    TDateTime DatePublication(uint32_t ASemaine) const {
        return ASemaine >= 1 && ASemaine <= NombreSemainesPublication ? DatesPublication[ASemaine - 1]
                                                                      : TDateTime(0);
    }
    // Nothing for a week outside 1 to 52; False then.
    bool SetDatePublication(uint32_t ASemaine, TDateTime ADate) {
        if (ASemaine < 1 || ASemaine > NombreSemainesPublication) return false;
        DatesPublication[ASemaine - 1] = ADate;
        return true;
    }
};
TLX_RECORD(TypePublication, Ident, GenreRessourceEx, NumeroRessource, GenrePublication, DatesPublication,
           NumeroCalendrier)

class TXiPublication_Base : public TXiClientServeur<TypePublication> {
    TLX_CLASS(TXiPublication_Base, TXiClientServeur<TypePublication>)
public:
    TXiPublication_Base(TXiCalendrier* ACalendriers, TXiClasse* AClasses, TXiEleve* AEleves,
                        TXiGroupe* AGroupes, TXiPartieDeClasse* AParties, TXiPersonnel* APersonnels,
                        TXiProfesseur* AProfesseurs, TXiResponsable* AResponsables, TXiSalle* ASalles);

    void DeclarerReferencements() override;

    TIndexComparaison<TypePublication>* IndexGenreRessourceCalendrier; // unique
    TIndexComparaison<TypePublication>* IndexRessourceGenre;
    TIndexComparaison<TypePublication>* IndexCalendrier;

protected:
    TXiCalendrier* FCalendriers;
    TXiClasse* FClasses;
    TXiEleve* FEleves;
    TXiGroupe* FGroupes;
    TXiPartieDeClasse* FParties;
    TXiPersonnel* FPersonnels;
    TXiProfesseur* FProfesseurs;
    TXiResponsable* FResponsables;
    TXiSalle* FSalles;
};

class TXiPublication : public TXiPublication_Base {
    TLX_CLASS(TXiPublication, TXiPublication_Base)
public:
    using TXiPublication_Base::TXiPublication_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiPublication(FCalendriers, FClasses, FEleves, FGroupes, FParties, FPersonnels,
                                  FProfesseurs, FResponsables, FSalles);
    }

    // 0: the rows without calendar.
    std::vector<uint32_t> PublicationsDeCalendrier(uint32_t ACalendrier) {
        return NumerosParChamp(IndexCalendrier, &TypePublication::NumeroCalendrier, ACalendrier);
    }
    // Every kind and calendar of the resource.
    std::vector<uint32_t> PublicationsDeRessource(uint32_t ARessource, TypeGenreRessourceEx AGenre);

    // A kind of resource without a table in the base's association (InvalideEx) designates
    // nothing: such a row is refused, and a read reports it.
    uint32_t Inserer(const void* ARecord) override;
    // Its rows one at a time, through Inserer.
    uint32_t InsererLotDeplace(void* const*, uint32_t, uint32_t&) override { return 0; }
    bool Remplacer(uint32_t ANumero, const void* ARecord) override;

private:
    bool DesigneUneTable(const void* ARecord) const;
};

#pragma once
// Pupils' absences and lateness in the national administration's exchange format: adjusted
// half-days and lateness counts as that format expresses them. The reason is read in the
// table of the article's kind (absence or lateness reasons), 0 for none.

#include "foundation/rtl/DateTime.h"
#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiEleve;
class TXiMotifAbsenceEleve;
class TXiMotifRetard;

enum TypeGenreAbsence : uint8_t { T_Absence, T_Retard };
TLX_ENUM(TypeGenreAbsence, T_Absence, T_Retard)

struct TypeAbsenceFormatGEP {
    uint32_t Ident;
    uint32_t NumeroEleve;
    uint32_t NumeroMotif; // in the reasons of Genre, 0 for none
    TDateTime DateHeureDebut;
    TDateTime DateHeureFin;
    TypeGenreAbsence Genre;
    float DjAjustees; // adjusted half-days
    uint32_t NbRetards;
};
TLX_RECORD(TypeAbsenceFormatGEP, Ident, NumeroEleve, NumeroMotif, DateHeureDebut, DateHeureFin, Genre, DjAjustees,
           NbRetards)

class TXiAbsenceFormatGEP_Base : public TXiClientServeur<TypeAbsenceFormatGEP> {
    TLX_CLASS(TXiAbsenceFormatGEP_Base, TXiClientServeur<TypeAbsenceFormatGEP>)
public:
    TXiAbsenceFormatGEP_Base(TXiEleve* AEleves, TXiMotifAbsenceEleve* AMotifsAbsence, TXiMotifRetard* AMotifsRetard);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeAbsenceFormatGEP>* IndexGenreEleveDebut;
    TIndexComparaison<TypeAbsenceFormatGEP>* IndexGenreEleveFin;
    TIndexComparaison<TypeAbsenceFormatGEP>* IndexMotif;
    TIndexComparaison<TypeAbsenceFormatGEP>* IndexEleve;
    TIndexComparaison<TypeAbsenceFormatGEP>* IndexGenreMotif;

protected:
    TXiEleve* FEleves;
    TXiMotifAbsenceEleve* FMotifsAbsence;
    TXiMotifRetard* FMotifsRetard;
};

class TXiAbsenceFormatGEP : public TXiAbsenceFormatGEP_Base {
    TLX_CLASS(TXiAbsenceFormatGEP, TXiAbsenceFormatGEP_Base)
public:
    using TXiAbsenceFormatGEP_Base::TXiAbsenceFormatGEP_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiAbsenceFormatGEP(FEleves, FMotifsAbsence, FMotifsRetard);
    }

    std::vector<uint32_t> AbsencesFormatGEPDeLEleve(uint32_t AEleve) {
        return NumerosParChamp(IndexEleve, &TypeAbsenceFormatGEP::NumeroEleve, AEleve);
    }
    // The articles of that reason number and that kind, in the order of the reason index.
    std::vector<uint32_t> AbsencesFormatGEPDuMotif(uint32_t AMotif, TypeGenreAbsence AGenre);
    // The absences (not the lateness).
    uint32_t NombreAbsencesFormatGEP();
};

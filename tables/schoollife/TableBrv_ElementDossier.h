#pragma once
// The elements of pupil files: each attaches one school-life record, named by genre, to a
// file.

#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiAbsenceEleve;
class TXiConvocationVieScolaire;
class TXiDispense;
class TXiDossier;
class TXiPunition;
class TXiRetard;
class TXiSanction;

enum TypeGenreElementDossier : uint8_t {
    GE_Absence,
    GE_Retard,
    GE_Dispense,
    GE_Punition,
    GE_Sanction,
    GE_Communication,
    GE_ConvocationVS
};
TLX_ENUM(TypeGenreElementDossier, GE_Absence, GE_Retard, GE_Dispense, GE_Punition, GE_Sanction,
         GE_Communication, GE_ConvocationVS)

struct TypeElementDossier {
    uint32_t Ident;
    uint32_t NumeroDossier; // required
    TypeGenreElementDossier GenreElement;
    uint32_t NumeroElement; // in the table of the genre, required
    bool PublicationWeb;
};
TLX_RECORD(TypeElementDossier, Ident, NumeroDossier, GenreElement, NumeroElement, PublicationWeb)

class TXiElementDossier_Base : public TXiClientServeur<TypeElementDossier> {
    TLX_CLASS(TXiElementDossier_Base, TXiClientServeur<TypeElementDossier>)
public:
    // The records are reached through the genre association; the communications may be null.
    TXiElementDossier_Base(TXiAbsenceEleve* AAbsences, TXiClientServeur_* ACommunications,
                           TXiConvocationVieScolaire* AConvocations, TXiDispense* ADispenses,
                           TXiDossier* ADossiers, TXiPunition* APunitions, TXiRetard* ARetards,
                           TXiSanction* ASanctions);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeElementDossier>* IndexDossier;
    TIndexComparaison<TypeElementDossier>* IndexGenreElement;
    TIndexComparaison<TypeElementDossier>* IndexGenreDossier;

protected:
    TXiAbsenceEleve* FAbsences;
    TXiClientServeur_* FCommunications;
    TXiConvocationVieScolaire* FConvocations;
    TXiDispense* FDispenses;
    TXiDossier* FDossiers;
    TXiPunition* FPunitions;
    TXiRetard* FRetards;
    TXiSanction* FSanctions;
};

class TXiElementDossier : public TXiElementDossier_Base {
    TLX_CLASS(TXiElementDossier, TXiElementDossier_Base)
public:
    using TXiElementDossier_Base::TXiElementDossier_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiElementDossier(FAbsences, FCommunications, FConvocations, FDispenses, FDossiers,
                                     FPunitions, FRetards, FSanctions);
    }

    std::vector<uint32_t> ElementsDeDossier(uint32_t ANumeroDossier) {
        return NumerosParChamp(IndexDossier, &TypeElementDossier::NumeroDossier, ANumeroDossier);
    }
    std::vector<uint32_t> ElementsDeGenreDansDossier(uint32_t ANumeroDossier, TypeGenreElementDossier AGenre);
    std::vector<uint32_t> ElementsVersEnregistrement(TypeGenreElementDossier AGenre, uint32_t ANumeroElement);

    // The files of the record's elements that have the object, once per element.
    std::vector<uint32_t> DossiersDEnregistrementAvecObjet(TypeGenreElementDossier AGenre,
                                                           uint32_t ANumeroElement,
                                                           uint32_t ANumeroObjetDossier);
    // Whether the element is the only one of its file that agrees with it: an absence always
    // agrees, a punishment or sanction when its object is the file's. An absenteeism file
    // counts its absences only.
    bool EstSeulElementDuDossier(uint32_t ANumeroElementDossier);

private:
    bool ElementConcordeAvecDossier(const TypeElementDossier& AElement, uint32_t AObjetDossier) const;
};

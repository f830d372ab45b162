#pragma once
// The absences of pupils over spans of places of the grid. A pupil has at most one absence
// starting at a place; an absence whose last place is PlaceFinOuverte is still open and
// meets every span that ends at or after its start (places compare unsigned).

#include "foundation/rtl/DateTime.h"
#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiEleve;
class TXiMotifAbsenceEleve;
class TXiProfesseur;

// How far an absence has been reported.
enum TypeGenreSignalementAbsence : uint8_t { AucunSignalement, SignalementFamille, SignalementAcademie };
TLX_ENUM(TypeGenreSignalementAbsence, AucunSignalement, SignalementFamille, SignalementAcademie)

// The last place of an absence that has no end yet.
inline constexpr uint32_t PlaceFinOuverte = 0xFFFFFFFFu;

struct TypeAbsenceEleve {
    uint32_t Ident;
    uint32_t PlaceDebut;
    uint32_t PlaceFin; // PlaceFinOuverte: still open
    uint32_t NumeroEleve;
    uint32_t NumeroMotif; // 0 for none
    int32_t DemiJourneesBulletin;
    bool CauseSante;
    bool MotifRecevable;
    bool HorsEtablissement;
    bool Reglee;
    bool VuVieScolaire;
    uint32_t NumeroLettreType;
    uint32_t NumeroLettreTypeEntreprise;
    TDateTime DateEcheance;
    bool EnvoyerLettre;
    bool EnvoyerLettreEntreprise;
    uint32_t NumeroSMSType;
    bool EnvoyerSMS;
    uint32_t NumeroProfesseur; // who recorded it, 0 for none
    TypeGenreSignalementAbsence StatutSignalement;
    TDate DTSignalementFamille;
    TDate DTSignalementAcademie;
    String Justification;
};
TLX_RECORD(TypeAbsenceEleve, Ident, PlaceDebut, PlaceFin, NumeroEleve, NumeroMotif, DemiJourneesBulletin,
           CauseSante, MotifRecevable, HorsEtablissement, Reglee, VuVieScolaire, NumeroLettreType,
           NumeroLettreTypeEntreprise, DateEcheance, EnvoyerLettre, EnvoyerLettreEntreprise, NumeroSMSType,
           EnvoyerSMS, NumeroProfesseur, StatutSignalement, DTSignalementFamille, DTSignalementAcademie,
           Justification)

class TXiAbsenceEleve_Base : public TXiClientServeur<TypeAbsenceEleve> {
    TLX_CLASS(TXiAbsenceEleve_Base, TXiClientServeur<TypeAbsenceEleve>)
public:
    // The letter and SMS templates may be null (not checked).
    TXiAbsenceEleve_Base(TXiEleve* AEleves, TXiClientServeur_* ALettresTypes, TXiMotifAbsenceEleve* AMotifs,
                         TXiProfesseur* AProfesseurs, TXiClientServeur_* ASMSTypes);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeAbsenceEleve>* IndexElevePlaceDebut; // unique
    TIndexComparaison<TypeAbsenceEleve>* IndexReglee;
    TIndexComparaison<TypeAbsenceEleve>* IndexStatutSignalement;
    TIndexComparaison<TypeAbsenceEleve>* IndexVuVieScolaire;
    TIndexComparaison<TypeAbsenceEleve>* IndexPlaceFin;
    TIndexComparaison<TypeAbsenceEleve>* IndexLettreType;
    TIndexComparaison<TypeAbsenceEleve>* IndexLettreTypeEntreprise;
    TIndexComparaison<TypeAbsenceEleve>* IndexMotif;
    TIndexComparaison<TypeAbsenceEleve>* IndexProfesseur;
    TIndexComparaison<TypeAbsenceEleve>* IndexSMSType;

protected:
    TXiEleve* FEleves;
    TXiClientServeur_* FLettresTypes;
    TXiMotifAbsenceEleve* FMotifs;
    TXiProfesseur* FProfesseurs;
    TXiClientServeur_* FSMSTypes;
};

class TXiAbsenceEleve : public TXiAbsenceEleve_Base {
    TLX_CLASS(TXiAbsenceEleve, TXiAbsenceEleve_Base)
public:
    using TXiAbsenceEleve_Base::TXiAbsenceEleve_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiAbsenceEleve(FEleves, FLettresTypes, FMotifs, FProfesseurs, FSMSTypes);
    }
    void RemplirArticleDefaut(TypeAbsenceEleve& ARecord) override;

    // By increasing first place.
    std::vector<uint32_t> AbsencesDEleve(uint32_t ANumeroEleve) {
        return NumerosParChamp(IndexElevePlaceDebut, &TypeAbsenceEleve::NumeroEleve, ANumeroEleve);
    }
    std::vector<uint32_t> AbsencesDeLettreType(uint32_t ANumero) {
        return NumerosParChamp(IndexLettreType, &TypeAbsenceEleve::NumeroLettreType, ANumero);
    }
    std::vector<uint32_t> AbsencesDeLettreTypeEntreprise(uint32_t ANumero) {
        return NumerosParChamp(IndexLettreTypeEntreprise, &TypeAbsenceEleve::NumeroLettreTypeEntreprise,
                               ANumero);
    }
    std::vector<uint32_t> AbsencesDeMotif(uint32_t ANumero) {
        return NumerosParChamp(IndexMotif, &TypeAbsenceEleve::NumeroMotif, ANumero);
    }
    std::vector<uint32_t> AbsencesDeProfesseur(uint32_t ANumero) {
        return NumerosParChamp(IndexProfesseur, &TypeAbsenceEleve::NumeroProfesseur, ANumero);
    }
    std::vector<uint32_t> AbsencesDeSMSType(uint32_t ANumero) {
        return NumerosParChamp(IndexSMSType, &TypeAbsenceEleve::NumeroSMSType, ANumero);
    }

    // A missing absence gives 0 or False.
    uint32_t PlaceDebutDAbsence(uint32_t ANumero) const {
        return GetArticle(ANumero, 2)->Contenu().PlaceDebut;
    }
    bool EstAbsenceOuverte(uint32_t ANumero) const;
    uint32_t MotifDAbsence(uint32_t ANumero) const { return GetArticle(ANumero, 2)->Contenu().NumeroMotif; }
    bool MotifDAbsenceEstDispense(uint32_t ANumero) const;

    // The pupil's absences meeting the places APlaceDe..APlaceA (bounds included), by first place.
    std::vector<uint32_t> AbsencesDEleveSurIntervalle(uint32_t ANumeroEleve, uint32_t APlaceDe,
                                                      uint32_t APlaceA);
    uint32_t NombreAbsencesDEleveSurIntervalle(uint32_t ANumeroEleve, uint32_t APlaceDe, uint32_t APlaceA) {
        return uint32_t(AbsencesDEleveSurIntervalle(ANumeroEleve, APlaceDe, APlaceA).size());
    }
    // The pupil's absence with the greatest first place; 0 when none.
    uint32_t DerniereAbsenceDEleve(uint32_t ANumeroEleve);
    uint32_t PlaceDebutDerniereAbsenceDEleve(uint32_t ANumeroEleve) {
        return PlaceDebutDAbsence(DerniereAbsenceDEleve(ANumeroEleve));
    }
    // The pupil's open absence with the smallest first place; 0 when none.
    uint32_t AbsenceOuverteDEleve(uint32_t ANumeroEleve);
};

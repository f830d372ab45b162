#pragma once
// The lateness of pupils: a pupil arriving late at one place of the grid, at most once per
// place, with its reason, letter and SMS templates and the punishment given for it. The
// finders over a group of pupils at one place answer the grid entry of several pupils at once.

#include "foundation/rtl/DateTime.h"
#include "tables/pattern/TablePattern.h"

#include <span>
#include <vector>

class TXiEleve;
class TXiMotifRetard;
class TXiProfesseur;
class TXiPunition;

struct TypeRetard {
    uint32_t Ident;
    uint32_t Place;
    uint32_t NumeroEleve;
    uint32_t NumeroMotif; // 0 for none
    bool Regle;
    uint32_t NumeroLettreType;
    bool EnvoyerLettre;
    uint32_t NumeroLettreTypeEntreprise;
    bool EnvoyerLettreEntreprise;
    TDateTime DateEcheance;
    uint32_t NumeroSMSType;
    bool EnvoyerSMS;
    uint32_t Duree; // in the unit the services choose
    uint32_t NumeroProfesseur;
    String Justification;
    uint32_t NumeroPunition; // 0 for none
};
TLX_RECORD(TypeRetard, Ident, Place, NumeroEleve, NumeroMotif, Regle, NumeroLettreType, EnvoyerLettre,
           NumeroLettreTypeEntreprise, EnvoyerLettreEntreprise, DateEcheance, NumeroSMSType, EnvoyerSMS,
           Duree, NumeroProfesseur, Justification, NumeroPunition)

class TXiRetard_Base : public TXiClientServeur<TypeRetard> {
    TLX_CLASS(TXiRetard_Base, TXiClientServeur<TypeRetard>)
public:
    // The letter and SMS templates may be null (not checked).
    TXiRetard_Base(TXiEleve* AEleves, TXiClientServeur_* ALettresTypes, TXiMotifRetard* AMotifs,
                   TXiProfesseur* AProfesseurs, TXiPunition* APunitions, TXiClientServeur_* ASMSTypes);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeRetard>* IndexElevePlace; // unique
    TIndexComparaison<TypeRetard>* IndexPlace;
    TIndexComparaison<TypeRetard>* IndexLettreType;
    TIndexComparaison<TypeRetard>* IndexLettreTypeEntreprise;
    TIndexComparaison<TypeRetard>* IndexMotif;
    TIndexComparaison<TypeRetard>* IndexProfesseur;
    TIndexComparaison<TypeRetard>* IndexPunition;
    TIndexComparaison<TypeRetard>* IndexSMSType;

protected:
    TXiEleve* FEleves;
    TXiClientServeur_* FLettresTypes;
    TXiMotifRetard* FMotifs;
    TXiProfesseur* FProfesseurs;
    TXiPunition* FPunitions;
    TXiClientServeur_* FSMSTypes;
};

class TXiRetard : public TXiRetard_Base {
    TLX_CLASS(TXiRetard, TXiRetard_Base)
public:
    using TXiRetard_Base::TXiRetard_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiRetard(FEleves, FLettresTypes, FMotifs, FProfesseurs, FPunitions, FSMSTypes);
    }

    // 0 when none.
    uint32_t RetardDEleveALaPlace(uint32_t ANumeroEleve, uint32_t APlace);
    // By increasing place.
    std::vector<uint32_t> RetardsDEleve(uint32_t ANumeroEleve) {
        return NumerosParChamp(IndexElevePlace, &TypeRetard::NumeroEleve, ANumeroEleve);
    }
    std::vector<uint32_t> RetardsDeLettreType(uint32_t ANumero) {
        return NumerosParChamp(IndexLettreType, &TypeRetard::NumeroLettreType, ANumero);
    }
    std::vector<uint32_t> RetardsDeLettreTypeEntreprise(uint32_t ANumero) {
        return NumerosParChamp(IndexLettreTypeEntreprise, &TypeRetard::NumeroLettreTypeEntreprise, ANumero);
    }
    std::vector<uint32_t> RetardsDeMotif(uint32_t ANumero) {
        return NumerosParChamp(IndexMotif, &TypeRetard::NumeroMotif, ANumero);
    }
    std::vector<uint32_t> RetardsDeProfesseur(uint32_t ANumero) {
        return NumerosParChamp(IndexProfesseur, &TypeRetard::NumeroProfesseur, ANumero);
    }
    std::vector<uint32_t> RetardsDePunition(uint32_t ANumero) {
        return NumerosParChamp(IndexPunition, &TypeRetard::NumeroPunition, ANumero);
    }
    std::vector<uint32_t> RetardsDeSMSType(uint32_t ANumero) {
        return NumerosParChamp(IndexSMSType, &TypeRetard::NumeroSMSType, ANumero);
    }

    // A missing lateness gives 0 or False.
    uint32_t PlaceDuRetard(uint32_t ANumero) const { return GetArticle(ANumero, 2)->Contenu().Place; }
    uint32_t DureeDuRetard(uint32_t ANumero) const { return GetArticle(ANumero, 2)->Contenu().Duree; }
    uint32_t MotifDuRetard(uint32_t ANumero) const { return GetArticle(ANumero, 2)->Contenu().NumeroMotif; }
    bool MotifDuRetardEstDispense(uint32_t ANumero) const;

    // The pupil's lateness at places APlaceDe..APlaceA (bounds included), by place; without
    // those whose reason is an exemption when ASansMotifDispense.
    std::vector<uint32_t> RetardsDEleveSurIntervalle(uint32_t ANumeroEleve, uint32_t APlaceDe,
                                                     uint32_t APlaceA, bool ASansMotifDispense);
    uint32_t NombreRetardsDEleveSurIntervalle(uint32_t ANumeroEleve, uint32_t APlaceDe, uint32_t APlaceA,
                                              bool ASansMotifDispense) {
        return uint32_t(
            RetardsDEleveSurIntervalle(ANumeroEleve, APlaceDe, APlaceA, ASansMotifDispense).size());
    }
    // The pupil's lateness at the greatest place; 0 when none.
    uint32_t DernierRetardDEleve(uint32_t ANumeroEleve);
    uint32_t PlaceDernierRetardDEleve(uint32_t ANumeroEleve) {
        return PlaceDuRetard(DernierRetardDEleve(ANumeroEleve));
    }

    // The pupils' lateness at the place, in the pupils' order, each once.
    std::vector<uint32_t> RetardsDElevesALaPlace(std::span<const uint32_t> AEleves, uint32_t APlace);
    // True when every pupil has the same reason at the place (-1 standing for no lateness);
    // AMotif is that reason when it is one. False for no pupil.
    bool MotifCommunDesRetards(std::span<const uint32_t> AEleves, uint32_t APlace, uint32_t& AMotif);
    // The same with the lengths.
    bool DureeCommuneDesRetards(std::span<const uint32_t> AEleves, uint32_t APlace, uint32_t& ADuree);

private:
    bool ValeurCommune(std::span<const uint32_t> AEleves, uint32_t APlace, uint32_t TypeRetard::*AChamp,
                       uint32_t& AValeur);
};

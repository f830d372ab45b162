#pragma once
// The punishments asked for pupils: a nature (required), who asked and where, the object of
// the incident, letter and SMS. A punishment may name no pupil.

#include "foundation/rtl/DateTime.h"
#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiEleve;
class TXiMatiere;
class TXiNaturePunition;
class TXiObjetDossier;
class TXiPersonnel;
class TXiProfesseur;

struct TypePunition {
    uint32_t Ident;
    uint32_t NumeroEleve; // 0 allowed
    uint32_t NumeroNaturePunition;
    TDate DateDemande;
    uint32_t PlaceDemandee;
    bool HorsCours;
    uint32_t NumeroPersonnelDemandeur;
    uint32_t NumeroProfesseurDemandeur;
    uint32_t NumeroObjetDossier;
    String Circonstance;
    String CommentaireDemande;
    uint32_t NumeroLettreType;
    uint32_t NumeroSMSType;
    bool LettreEnvoyee;
    bool SMSEnvoye;
    uint32_t NumeroMatiere;
    uint32_t DureePunition; // in the unit the services choose
    bool RetenueMultiple;
    bool PublicationWeb;
};
TLX_RECORD(TypePunition, Ident, NumeroEleve, NumeroNaturePunition, DateDemande, PlaceDemandee, HorsCours,
           NumeroPersonnelDemandeur, NumeroProfesseurDemandeur, NumeroObjetDossier, Circonstance,
           CommentaireDemande, NumeroLettreType, NumeroSMSType, LettreEnvoyee, SMSEnvoye, NumeroMatiere,
           DureePunition, RetenueMultiple, PublicationWeb)

// The tables a punishment names; the letter and SMS templates may be null (not checked).
struct TypeTablesPunition {
    TXiEleve* Eleves = nullptr;
    TXiClientServeur_* LettresTypes = nullptr;
    TXiMatiere* Matieres = nullptr;
    TXiNaturePunition* Natures = nullptr;
    TXiObjetDossier* ObjetsDossier = nullptr;
    TXiPersonnel* Personnels = nullptr;
    TXiProfesseur* Professeurs = nullptr;
    TXiClientServeur_* SMSTypes = nullptr;
};

class TXiPunition_Base : public TXiClientServeur<TypePunition> {
    TLX_CLASS(TXiPunition_Base, TXiClientServeur<TypePunition>)
public:
    explicit TXiPunition_Base(const TypeTablesPunition& ATables);

    void DeclarerReferencements() override;

    TIndexComparaison<TypePunition>* IndexEleveDate;
    TIndexComparaison<TypePunition>* IndexNatureDate;
    TIndexComparaison<TypePunition>* IndexEleveNatureDate;
    TIndexComparaison<TypePunition>* IndexElevePlaceNature;
    TIndexComparaison<TypePunition>* IndexLettreType;
    TIndexComparaison<TypePunition>* IndexMatiere;
    TIndexComparaison<TypePunition>* IndexObjetDossier;
    TIndexComparaison<TypePunition>* IndexPersonnelDemandeur;
    TIndexComparaison<TypePunition>* IndexProfesseurDemandeur;
    TIndexComparaison<TypePunition>* IndexSMSType;

protected:
    TypeTablesPunition FTables;
};

class TXiPunition : public TXiPunition_Base {
    TLX_CLASS(TXiPunition, TXiPunition_Base)
public:
    using TXiPunition_Base::TXiPunition_Base;

    TXiClientServeur_* CreerTableVide() const override { return new TXiPunition(FTables); }

    // By place asked, then nature.
    std::vector<uint32_t> PunitionsDEleve(uint32_t ANumeroEleve) {
        return NumerosParChamp(IndexElevePlaceNature, &TypePunition::NumeroEleve, ANumeroEleve);
    }
    // By date of request.
    std::vector<uint32_t> PunitionsDeNature(uint32_t ANumero) {
        return NumerosParChamp(IndexNatureDate, &TypePunition::NumeroNaturePunition, ANumero);
    }
    std::vector<uint32_t> PunitionsDeLettreType(uint32_t ANumero) {
        return NumerosParChamp(IndexLettreType, &TypePunition::NumeroLettreType, ANumero);
    }
    std::vector<uint32_t> PunitionsDeMatiere(uint32_t ANumero) {
        return NumerosParChamp(IndexMatiere, &TypePunition::NumeroMatiere, ANumero);
    }
    std::vector<uint32_t> PunitionsDObjetDossier(uint32_t ANumero) {
        return NumerosParChamp(IndexObjetDossier, &TypePunition::NumeroObjetDossier, ANumero);
    }
    std::vector<uint32_t> PunitionsDePersonnelDemandeur(uint32_t ANumero) {
        return NumerosParChamp(IndexPersonnelDemandeur, &TypePunition::NumeroPersonnelDemandeur, ANumero);
    }
    std::vector<uint32_t> PunitionsDeProfesseurDemandeur(uint32_t ANumero) {
        return NumerosParChamp(IndexProfesseurDemandeur, &TypePunition::NumeroProfesseurDemandeur, ANumero);
    }
    std::vector<uint32_t> PunitionsDeSMSType(uint32_t ANumero) {
        return NumerosParChamp(IndexSMSType, &TypePunition::NumeroSMSType, ANumero);
    }

    // The punishment exists and its object of file requires a file.
    bool ObjetDePunitionExigeDossier(uint32_t ANumero) const;
    // The pupil's exclusions from a course asked on that date.
    std::vector<uint32_t> ExclusionsDeCoursDEleveALaDate(uint32_t ANumeroEleve, TDate ADate);
    // The pupil's exclusions from a course asked at places APlaceDe..APlaceA, by date of request.
    std::vector<uint32_t> ExclusionsDeCoursDEleveSurIntervalle(uint32_t ANumeroEleve, uint32_t APlaceDe,
                                                               uint32_t APlaceA);
};

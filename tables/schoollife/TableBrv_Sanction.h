#pragma once
// The sanctions given to pupils: a nature and an object of file (both required), who asked
// (a person by kind), the dates, the length in days (0.5 is a half-day sanction) with the
// half-day it starts on, the suspension and the host structure of an excluded pupil. The table
// answers which sanction of a genre applies to a pupil on a day and half-days.

#include "data/settings/TypesGrille.h"
#include "data/valuetypes/GenreIndividu.h"
#include "foundation/rtl/DateTime.h"
#include "foundation/rtl/Set.h"
#include "tables/pattern/TablePattern.h"
#include "tables/schoollife/TableBrv_NatureSanction.h"

#include <vector>

class TXiEleve;
class TXiObjetDossier;
class TXiPersonnel;
class TXiProfesseur;
class TXiStructureAccueil;

// Half-days as one byte: [Matin] 1, [ApresMidi] 2, both 3 (a whole day).
using TypeDemiJournees = TSet<TypeDemiJournee>;

enum TypeGenreSursis : uint8_t { GSU_SansSursis, GSU_SursisPartiel, GSU_SursisTotal, GSU_SursisLeve };
TLX_ENUM(TypeGenreSursis, GSU_SansSursis, GSU_SursisPartiel, GSU_SursisTotal, GSU_SursisLeve)

struct TypeSanction {
    uint32_t Ident;
    TDateTime DateDemande;
    TypeGenreIndividu GenreIndividu; // who asked for it
    uint32_t NumeroIndividu;         // in the table of that kind, 0 for none
    TDateTime DateEffective;
    uint32_t NumeroObjetDossier;
    uint32_t NumeroNatureSanction;
    uint32_t NumeroEleve; // 0 allowed
    uint32_t NumeroPersonnel;
    TDateTime DateDebut;
    TDateTime DateFin;
    String Commentaire;
    float NombreDeJours; // 0.5: a half-day sanction
    TypeDemiJournee DemiJourneeDebut;
    uint32_t NumeroLettreType;
    uint32_t NumeroSMSType;
    bool LettreEnvoyee;
    bool SMSEnvoye;
    TypeGenreSursis Sursis;
    float DureeSursis;
    TDateTime DateDeFinDeSursis;
    String Circonstances;
    uint32_t NumeroStructureAccueil; // 0 for none
};
TLX_RECORD(TypeSanction, Ident, DateDemande, GenreIndividu, NumeroIndividu, DateEffective, NumeroObjetDossier,
           NumeroNatureSanction, NumeroEleve, NumeroPersonnel, DateDebut, DateFin, Commentaire, NombreDeJours,
           DemiJourneeDebut, NumeroLettreType, NumeroSMSType, LettreEnvoyee, SMSEnvoye, Sursis, DureeSursis,
           DateDeFinDeSursis, Circonstances, NumeroStructureAccueil)

// The tables a sanction names; the letter and SMS templates may be null (not checked).
struct TypeTablesSanction {
    TXiEleve* Eleves = nullptr;
    TXiClientServeur_* LettresTypes = nullptr;
    TXiNatureSanction* Natures = nullptr;
    TXiObjetDossier* ObjetsDossier = nullptr;
    TXiPersonnel* Personnels = nullptr;
    TXiProfesseur* Professeurs = nullptr;
    TXiClientServeur_* SMSTypes = nullptr;
    TXiStructureAccueil* StructuresAccueil = nullptr;
};

class TXiSanction_Base : public TXiClientServeur<TypeSanction> {
    TLX_CLASS(TXiSanction_Base, TXiClientServeur<TypeSanction>)
public:
    explicit TXiSanction_Base(const TypeTablesSanction& ATables);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeSanction>* IndexDateDebut;
    TIndexComparaison<TypeSanction>* IndexEleveDateDemande;
    TIndexComparaison<TypeSanction>* IndexEleveDateEffective;
    TIndexComparaison<TypeSanction>* IndexEleveNature;
    TIndexComparaison<TypeSanction>* IndexLettreType;
    TIndexComparaison<TypeSanction>* IndexNature;
    TIndexComparaison<TypeSanction>* IndexObjetDossier;
    TIndexComparaison<TypeSanction>* IndexIndividu;
    TIndexComparaison<TypeSanction>* IndexPersonnel;
    TIndexComparaison<TypeSanction>* IndexSMSType;
    TIndexComparaison<TypeSanction>* IndexStructureAccueil;

protected:
    TypeTablesSanction FTables;
};

class TXiSanction : public TXiSanction_Base {
    TLX_CLASS(TXiSanction, TXiSanction_Base)
public:
    using TXiSanction_Base::TXiSanction_Base;

    TXiClientServeur_* CreerTableVide() const override { return new TXiSanction(FTables); }
    // DateDemande is today's date.
    void RemplirArticleDefaut(TypeSanction& ARecord) override;

    std::vector<uint32_t> SanctionsDEleve(uint32_t ANumero) {
        return NumerosParChamp(IndexEleveNature, &TypeSanction::NumeroEleve, ANumero);
    }
    std::vector<uint32_t> SanctionsDeLettreType(uint32_t ANumero) {
        return NumerosParChamp(IndexLettreType, &TypeSanction::NumeroLettreType, ANumero);
    }
    std::vector<uint32_t> SanctionsDeNature(uint32_t ANumero) {
        return NumerosParChamp(IndexNature, &TypeSanction::NumeroNatureSanction, ANumero);
    }
    std::vector<uint32_t> SanctionsDObjetDossier(uint32_t ANumero) {
        return NumerosParChamp(IndexObjetDossier, &TypeSanction::NumeroObjetDossier, ANumero);
    }
    std::vector<uint32_t> SanctionsDePersonnel(uint32_t ANumero) {
        return NumerosParChamp(IndexPersonnel, &TypeSanction::NumeroPersonnel, ANumero);
    }
    std::vector<uint32_t> SanctionsDeSMSType(uint32_t ANumero) {
        return NumerosParChamp(IndexSMSType, &TypeSanction::NumeroSMSType, ANumero);
    }
    std::vector<uint32_t> SanctionsDeStructureAccueil(uint32_t ANumero) {
        return NumerosParChamp(IndexStructureAccueil, &TypeSanction::NumeroStructureAccueil, ANumero);
    }

    // The genre of the sanction's nature; GS_Autre_Sanction when either is missing.
    TypeGenreSanction GenreDeSanction(uint32_t ANumero) const;
    // An exclusion (the permanent one only with AAvecDefinitive); False when missing.
    bool SanctionEstExclusion(uint32_t ANumero, bool AAvecDefinitive) const;
    // The pupil's first sanction of the genre (by nature) in force on ADate for those
    // half-days; 0 when none.
    uint32_t SanctionEnVigueur(uint32_t ANumeroEleve, TypeGenreSanction AGenre, TDateTime ADate,
                               TypeDemiJournees ADemiJournees);
    // A length with its unit (0 days, 1 weeks, 2 months) in days; 0 for another unit.
    static float DureeEnJours(int32_t AUnite, float AValeur);
};

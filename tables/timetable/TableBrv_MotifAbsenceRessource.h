#pragma once
// The reasons of absences of resources: a colour, a status per kind of resource (administrative,
// personal, accompanying, pupils' absence) and a category of the national statistics. Fifteen are
// predefined, one per origin; a predefined reason may be modified but not deleted. The base's
// initial articles find or make them (TrouverOuCreerMotifsStandards) and register their numbers,
// forgotten by Vider.

#include "data/valuetypes/EnumerationsCours.h"
#include "data/valuetypes/GenreRessource.h"
#include "foundation/text/TypesAffichage.h"
#include "tables/pattern/TablePattern.h"

#include <array>

enum TypeOrigineCreationMotifAbsenceRessource : uint8_t {
    OCMAR_Utilisateur,
    OCMAR_Pre_Maladie,
    OCMAR_Pre_GardeEnfant,
    OCMAR_Pre_EvenementFamilial,
    OCMAR_Pre_ConvenancePersonnel,
    OCMAR_Pre_Examens,
    OCMAR_Pre_Autres,
    OCMAR_Pre_FormationEtConcours,
    OCMAR_Pre_Syndicat,
    OCMAR_Pre_FunctionsElectives,
    OCMAR_Pre_ReunionsInternes,
    OCMAR_Pre_SortiePedagogique,
    OCMAR_Pre_ActiviteSportive,
    OCMAR_Pre_ActiviteCulturelle,
    OCMAR_Pre_Metierama,
    OCMAR_Pre_Stage
};
TLX_ENUM(TypeOrigineCreationMotifAbsenceRessource, OCMAR_Utilisateur, OCMAR_Pre_Maladie, OCMAR_Pre_GardeEnfant,
         OCMAR_Pre_EvenementFamilial, OCMAR_Pre_ConvenancePersonnel, OCMAR_Pre_Examens, OCMAR_Pre_Autres,
         OCMAR_Pre_FormationEtConcours, OCMAR_Pre_Syndicat, OCMAR_Pre_FunctionsElectives, OCMAR_Pre_ReunionsInternes,
         OCMAR_Pre_SortiePedagogique, OCMAR_Pre_ActiviteSportive, OCMAR_Pre_ActiviteCulturelle, OCMAR_Pre_Metierama,
         OCMAR_Pre_Stage)
inline constexpr size_t NombreOriginesMotifAbsenceRessource = 16;

// The category of the national statistics.
enum TypeStatutDEP : uint8_t { depAucun, depFormationContinue, depSystemeEducatif, depRaisonIndividuelle };
TLX_ENUM(TypeStatutDEP, depAucun, depFormationContinue, depSystemeEducatif, depRaisonIndividuelle)

// The status of a reason for each kind of resource.
using TypeTableauStatutsMotifs = TTableauIndexe<TypeGenreRessource, TypeStatutMotif>;

struct TypeMotifAbsenceRessource {
    uint32_t Ident;
    TypeOrigineCreationMotifAbsenceRessource OrigineCreation;
    TColor CouleurMotif; // blue-green-red
    TypeTableauStatutsMotifs StatutMotif;
    String Libelle; // unique
    TypeStatutDEP StatutDEP;
};
TLX_RECORD(TypeMotifAbsenceRessource, Ident, OrigineCreation, CouleurMotif, StatutMotif, Libelle, StatutDEP)

class TXiMotifAbsenceRessource_Base : public TXiClientServeur<TypeMotifAbsenceRessource> {
    TLX_CLASS(TXiMotifAbsenceRessource_Base, TXiClientServeur<TypeMotifAbsenceRessource>)
public:
    TXiMotifAbsenceRessource_Base();

    TIndexComparaison<TypeMotifAbsenceRessource>* IndexLibelle; // unique
    TIndexComparaison<TypeMotifAbsenceRessource>* IndexOrigine; // the predefined reasons alone
};

class TXiMotifAbsenceRessource : public TXiMotifAbsenceRessource_Base {
    TLX_CLASS(TXiMotifAbsenceRessource, TXiMotifAbsenceRessource_Base)
public:
    TXiMotifAbsenceRessource();

    TypeModeIndexation FiltreIndex(const TypeMotifAbsenceRessource& ARecord) override {
        return ModeIndexOrigineCreation(ARecord.OrigineCreation);
    }
    bool EstSupprimable(uint32_t ANumero) override { return !EstMotifPredefini(ANumero); }
    // Also forgets the registered reasons.
    void Vider() override;
    void ReprendreEtat(const TXiMotifAbsenceRessource& AAutre) { FMotifsStandards = AAutre.FMotifsStandards; }

    // The registered reason of the origin; 0 when none. The registrations follow the base's
    // transactions.
    uint32_t GetMotifStandard(TypeOrigineCreationMotifAbsenceRessource AOrigine) const {
        return FMotifsStandards[AOrigine];
    }
    void SetMotifStandard(TypeOrigineCreationMotifAbsenceRessource AOrigine, uint32_t ANumero) {
        OuvrirNiveauSiDemande();
        FMotifsStandards[AOrigine] = ANumero;
    }
    // The reason exists and its origin is not OCMAR_Utilisateur.
    bool EstMotifPredefini(uint32_t ANumero) const;
    // SMAucun for a missing reason.
    TypeStatutMotif StatutMotifDuGenre(uint32_t ANumero, TypeGenreRessource AGenre) const {
        return GetArticle(ANumero, 2)->Contenu().StatutMotif[AGenre];
    }
    // Ignoring case; 0 when none.
    uint32_t ChercherParLibelle(const String& ALibelle);
    // The label of the predefined reason of that origin (OCMAR_Pre_Maladie..OCMAR_Pre_Stage);
    // the empty text otherwise.
    static String LibelleMotifStandard(TypeOrigineCreationMotifAbsenceRessource AOrigine);
    // Each of the fifteen predefined reasons: by origin, else by label (then given the origin),
    // else (unless only looking) created; registered.
    void TrouverOuCreerMotifsStandards(bool ARechercheSeule);

private:
    std::array<uint32_t, NombreOriginesMotifAbsenceRessource> FMotifsStandards{};
};

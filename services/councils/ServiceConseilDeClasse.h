#pragma once
// The class councils of a council session: each is a row tied to a course of the council
// status, placed in the session's places like a lesson; its participants are that course's
// resources (the classes, their teachers) and its summonses. A new council is unavailable on
// the grid's free half-days. Courses and their resources are written by the low-level course
// service; a council's summonses and unavailabilities by their own services.

#include "declarations/assessment/ServicesConseils.h"
#include "services/ServiceBrivel.h"
#include "tables/common/ResultatOperationTableau.h"
#include "tables/marks/TableBrv_SessionConseil.h"

#include <functional>
#include <vector>

// The summary of councils made class by class: only its text differs.
class TResultatBaseCreationConseilsTableauPartielle : public TResultatOperationTableau {
    TLX_CLASS(TResultatBaseCreationConseilsTableauPartielle, TResultatOperationTableau)
public:
    explicit TResultatBaseCreationConseilsTableauPartielle(bool AvecComptageReferences = true)
        : TResultatOperationTableau(AvecComptageReferences) {}
    void GetLibelle(String& ALibelle) override;
};

class TServiceConseilDeClasse : public TServiceBrivel, public virtual IServiceConseilDeClasse {
    TLX_CLASS(TServiceConseilDeClasse, TServiceBrivel)
    TLX_INTERFACES(IServiceConseilDeClasse)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeConseilDeClasse& AConseilDeClasse, uint32_t& ANumeroCree) override;
    void Creer(uint32_t ANumeroSession, uint32_t ANumeroCours, uint32_t& ANumeroCree) override;
    ComPtr<IResultat> NouveauxParClasseTableau(uint32_t ANumeroSession,
                                               std::span<const uint32_t> ATableauClasses,
                                               std::span<const uint32_t> ATableauPeriodesCalendrier,
                                               uint32_t ANumeroSessionPourPresence, bool AAvecTouteLEquipe,
                                               bool AConserverCritereObligatoire,
                                               TCardinalDynArray& AConseilsCrees,
                                               TypeOptionOperationTableau AOption) override;
    void NouveauAvecClasses(uint32_t ANumeroSession, std::span<const uint32_t> ATableauClasses,
                            std::span<const uint32_t> ATableauPeriodesCalendrier,
                            uint32_t ANumeroSessionPourPresence, bool AAvecTouteLEquipe,
                            bool AConserverCritereObligatoire, uint32_t& AConseilCree) override;
    void AjouterClasses(uint32_t ANumeroConseilDeClasse, std::span<const uint32_t> ATableauClasses,
                        std::span<const uint32_t> ATableauPeriodesCalendrier,
                        uint32_t ANumeroSessionPourPresence, bool AAvecTouteLEquipe,
                        bool AConserverCritereObligatoire) override;
    void ModifierClotureNotes(uint32_t ANumeroConseilDeClasse, const TDateTime& AClotureNotes) override;
    void ModifierCouleurConseil(uint32_t ANumeroConseilDeClasse, TColor ACouleurConseil) override;
    void TraiterSurModificationPlageDates(uint32_t ANumeroConseilDeClasse, const TDateTime& ADateDebut,
                                          const TDateTime& ADateFin, int32_t AOffSetDateDebut,
                                          int32_t AOffSetDateFin) override;
    void TraiterSurChangementAnneeScolaire(uint32_t ANumeroConseilDeClasse, bool ADepositionner,
                                           uint32_t APlacesDansSession) override;
    void EnleverRessourceDuGenre(uint32_t ANumeroConseilDeClasse, uint32_t ANumeroRessource,
                                 TypeGenreRessource AGenreRessource) override;
    void DupliquerDansSession(uint32_t ANumeroConseilDeClasse, uint32_t ANoSessionCible,
                              bool ADepositionnerConseils, bool ADupliquerIndispos,
                              uint32_t& ANoConseilCree) override;
    ComPtr<IResultat> SetObligatoireTableauPersonnelsDansTableau(
        std::span<const uint32_t> ATableauPersonnels, std::span<const uint32_t> ATableauConseilsDeClasse,
        bool AObligatoire, const TypeDiagnosticsConseil& AContraintesAPrendreEnCompte,
        bool ADepositionnerConseil, TCardinalDynArray& AConseilsDepositionnes,
        TypeOptionOperationTableau AOption) override;
    ComPtr<IResultat> SetObligatoireTableauProfsDansTableau(
        std::span<const uint32_t> ATableauProfesseurs, std::span<const uint32_t> ATableauConseils,
        bool AObligatoire, const TypeDiagnosticsConseil& AContraintesAPrendreEnCompte,
        bool ADepositionnerConseil, TCardinalDynArray& AConseilsDepositionnes,
        TypeOptionOperationTableau AOption) override;
    ComPtr<IResultat> RendreObligatoireEnLAjoutantSiNecessaireProfesseurDansTableau(
        std::span<const uint32_t> ATableauConseilsDeClasse, uint32_t ANumeroProfesseur,
        bool AAjouterRessourceDansConseil, const TypeDiagnosticsConseil& AContraintesAPrendreEnCompte,
        TCardinalDynArray& AConseilsDepositionnes, TypeOptionOperationTableau AOption) override;
    ComPtr<IResultat>
    TraiterTableauSurModificationPlageDates(std::span<const uint32_t> ATableauConseilsDeClasse,
                                            const TDateTime& ADateDebut, const TDateTime& ADateFin,
                                            int32_t AOffSetDateDebut, int32_t AOffSetDateFin,
                                            TypeOptionOperationTableau AOption) override;
    ComPtr<IResultat>
    TraiterTableauSurChangementAnneeScolaire(std::span<const uint32_t> ATableauConseilsDeClasse,
                                             bool ADepositionner, uint32_t APlacesDansSession,
                                             TypeOptionOperationTableau AOption) override;
    void EnleverProfesseur(uint32_t ANumeroProfesseur, uint32_t ANumeroSession) override;
    void Supprimer(uint32_t ANumeroConseilDeClasse) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauConseilsDeClasse,
                                       TypeOptionOperationTableau AOption) override;
    ComPtr<IResultat> SupprimerTous(TypeOptionOperationTableau AOption) override;
    ComPtr<IResultat> _SupprimerRelationsCoursRessources(std::span<const uint32_t> ARelationsCR) override;
    void DepositionnerSession(uint32_t ANumeroSession) override;

    // The free-half-day ranges of session places a new council of the session is unavailable
    // on, in the order they are made (morning, afternoon, midday gap, day by day).
    std::vector<std::pair<uint32_t, uint32_t>>
    PlagesIndisponiblesParDefaut(const TypeSessionConseil& ASession);

private:
    uint32_t CreerRelationCoursRessourceConseil(TypeGenreRessource AGenre, uint32_t ARessource,
                                                uint32_t ACours, bool AObligatoire);
    uint32_t CreerConseilEtSonCours(uint32_t ASession);
    void AjouterClassesAuConseil(uint32_t AConseil, std::span<const uint32_t> AClasses,
                                 bool AConserverCritereObligatoire, std::span<const uint32_t> APeriodes,
                                 uint32_t ASessionPresence, bool AAvecTouteLEquipe);
    void RetirerEtiquettesDesCoursGenants(const std::vector<uint32_t>& ACours, const TypeDomaine& ASemaines);
    static uint8_t MasqueDiagnostics(const TypeDiagnosticsConseil& AContraintes);
    void DepositionnerConseil(uint32_t ACours);
    // Each answers whether it unplaced the council.
    bool SetObligatoirePersonnelDansConseil(uint32_t AConseil, uint32_t APersonnel, bool AObligatoire,
                                            const TypeDiagnosticsConseil& AContraintes, bool ADepositionnerConseil);
    bool SetObligatoireProfDansConseil(uint32_t AProfesseur, uint32_t AConseil, bool ADepositionnerConseil,
                                       const TypeDiagnosticsConseil& AContraintes, bool AObligatoire);
    bool RendreObligatoireProfDansConseil(uint32_t AConseil, uint32_t AProfesseur,
                                          const TypeDiagnosticsConseil& AContraintes,
                                          bool AAjouterRessourceDansConseil);
    ComPtr<IResultat> ParPersonneEtConseil(std::span<const uint32_t> APersonnes, std::span<const uint32_t> AConseils,
                                           TypeOptionOperationTableau AOption,
                                           const std::function<void(uint32_t, uint32_t)>& AOperation);
};

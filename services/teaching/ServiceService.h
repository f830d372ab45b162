#pragma once
// The teaching services: a subject taught to a class, a group, or a group's part in one class, by
// one responsible teacher, possibly divided into sub-services (per sub-subject or per
// co-teacher). Every creation, change of teacher or subject and deletion keeps the hierarchy
// consistent: a group service has one class-part service per class of its group, a group
// service's sub-services are copied under each part, and the links that hang on a service
// (grading periods, subject groups of teachers and levels, assignments) follow it through their
// own services. Each modifying operation is one transaction.
//
// The creation steps: ServiceServiceCreation.cpp; the changes of shape, teacher and subject:
// ServiceServiceModification.cpp; the deletions: ServiceServiceSuppression.cpp; the report-layout
// setters: ServiceServiceReleve.cpp.

#include "declarations/subjects/ServicesMatieres.h"
#include "foundation/collections/EnsembleDe.h"
#include "services/ServiceBrivel.h"

class TServiceService : public TServiceBrivel, public virtual IServiceService {
    TLX_CLASS(TServiceService, TServiceBrivel)
    TLX_INTERFACES(IServiceService)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void Creer(TypeService& AService, std::span<const uint32_t> ATabNoCoEnseignant, uint32_t& ANumeroCree) override;
    void CreerSousService(uint32_t ANumeroService, uint32_t ANumeroSousMatiere, uint16_t ACoefficient,
                          bool ADeplacerDevoirs, bool ASurNouveauSousService, uint32_t ANumeroProfesseur,
                          uint32_t& ANumeroCree) override;
    void CreerServicePartieGroupePourClasse(uint32_t ANumeroServiceGroupe, uint32_t ANumeroClasse,
                                            uint32_t& ANumeroCree) override;
    void Modifier(uint32_t ANumeroService, TypeService& AService) override;
    void ModifierStatutCoEnseignement(uint32_t ANumeroService, bool AEstEnCoEnseignement) override;
    ComPtr<IResultat> ModifierStatutCoEnseignementTableau(std::span<const uint32_t> ATableauServices,
                                                          bool AEstEnCoEnseignement,
                                                          TypeOptionOperationTableau AOption) override;
    void AffecterRattachement(uint32_t ANumeroService, uint32_t ANumeroServiceRattachement) override;
    void ModifierSurMatiere(uint32_t ANumeroService, uint32_t ANumeroSurMatiere) override;
    ComPtr<IResultat> ModifierSurMatiereTableau(std::span<const uint32_t> ATableauServices, uint32_t ANumeroSurMatiere,
                                                TypeOptionOperationTableau AOption) override;
    void ModifierMatiere(uint32_t ANumeroService, uint32_t ANumeroMatiere, uint32_t ANumeroSousMatiere) override;
    ComPtr<IResultat> ModifierMatiereTableau(std::span<const uint32_t> ATableauServices, uint32_t ANumeroMatiere,
                                             uint32_t ANumeroSousMatiere, TypeOptionOperationTableau AOption) override;
    void ModifierProfesseurResponsable(uint32_t ANumeroService, uint32_t ANumeroProfesseur) override;
    void ModifierProfesseur(uint32_t ANumeroService, uint32_t ANumeroProfesseur) override;
    ComPtr<IResultat> ModifierProfesseurTableau(std::span<const uint32_t> ATableauServices, uint32_t ANumeroProfesseur,
                                                TypeOptionOperationTableau AOption) override;
    void ModifierLesProfesseurs(uint32_t ANumeroService, uint32_t ANumeroProfesseur,
                                std::span<const uint32_t> ATableauCoEnseignants) override;
    void Parametrer(uint32_t ANumeroService, uint32_t AOrdreRegroupement, uint32_t AOrdreDansRegroupement,
                    uint32_t ANumeroSurMatiere, bool AAfficherSurMatiere, bool AAfficherSousMatiere,
                    bool AAfficherMoyenneSousMatiere, bool AAvecMoyenneMatiere, bool AAfficherMoyenneRegroupement,
                    bool AAppreciationParSousService, bool AAfficherProfResponsable, bool AAfficherProfSousMatiere,
                    bool AAfficherToutProfSurLigneResponsable, bool AAfficherMatiereProfSurMemeLigne,
                    bool AAfficherMatiereSousService, bool AEstPersonnalise) override;
    ComPtr<IResultat> ParametrerTableau(std::span<const uint32_t> ATableauServices, uint32_t AOrdreRegroupement,
                                        uint32_t AOrdreDansRegroupement, uint32_t ANumeroSurMatiere,
                                        bool AAfficherSurMatiere, bool AAfficherSousMatiere,
                                        bool AAfficherMoyenneSousMatiere, bool AAvecMoyenneMatiere,
                                        bool AAfficherMoyenneRegroupement, bool AAppreciationParSousService,
                                        bool AAfficherProfResponsable, bool AAfficherProfSousMatiere,
                                        bool AAfficherToutProfSurLigneResponsable,
                                        bool AAfficherMatiereProfSurMemeLigne, bool AAfficherMatiereSousService,
                                        bool AEstPersonnalise, TypeOptionOperationTableau AOption) override;
    void ModifierOrdreDansReleve(uint32_t ANumeroService, uint32_t AOrdreDansReleve) override;
    void ModifierOrdreRegroupement(uint32_t ANumeroService, uint32_t AOrdreRegroupement) override;
    ComPtr<IResultat> ModifierOrdreRegroupementTableau(std::span<const uint32_t> ATableauServices,
                                                       uint32_t AOrdreRegroupement,
                                                       TypeOptionOperationTableau AOption) override;
    void ModifierOrdreDansRegroupement(uint32_t ANumeroService, uint32_t AOrdreDansRegroupement) override;
    ComPtr<IResultat> ModifierOrdreDansRegroupementTableau(std::span<const uint32_t> ATableauServices,
                                                           uint32_t AOrdreDansRegroupement,
                                                           TypeOptionOperationTableau AOption) override;
    void ModifierVisibiliteDansReleve(uint32_t ANumeroService, bool AVisibiliteDansReleve) override;
    ComPtr<IResultat> ModifierVisibiliteDansReleveTableau(std::span<const uint32_t> ATableauServices,
                                                          bool AVisibiliteDansReleve,
                                                          TypeOptionOperationTableau AOption) override;
#define TLX_DRAPEAU_SERVICE_(Nom)                                                                             \
    void Modifier##Nom(uint32_t ANumeroService, bool A##Nom) override;                                        \
    ComPtr<IResultat> Modifier##Nom##Tableau(std::span<const uint32_t> ATableauServices, bool A##Nom,         \
                                             TypeOptionOperationTableau AOption) override;
    TLX_DRAPEAU_SERVICE_(AfficherMoyenneRegroupement)
    TLX_DRAPEAU_SERVICE_(AppreciationParSousService)
    TLX_DRAPEAU_SERVICE_(AfficherSurMatiere)
    TLX_DRAPEAU_SERVICE_(AfficherSousMatiere)
    TLX_DRAPEAU_SERVICE_(AfficherMoyenneSousMatiere)
    TLX_DRAPEAU_SERVICE_(AvecMoyenneMatiere)
    TLX_DRAPEAU_SERVICE_(AfficherProfResponsable)
    TLX_DRAPEAU_SERVICE_(AfficherProfSousMatiere)
    TLX_DRAPEAU_SERVICE_(AfficherToutProfSurLigneResponsable)
    TLX_DRAPEAU_SERVICE_(AfficherMatiereProfSurMemeLigne)
    TLX_DRAPEAU_SERVICE_(EstIssuDeCoEnseignement)
    TLX_DRAPEAU_SERVICE_(EstPersonnalise)
#undef TLX_DRAPEAU_SERVICE_
    void ModifierAttributFacultatif(uint32_t ANumeroService, bool AFacultatif) override;
    void ModifierVolumeHoraire(uint32_t ANumeroService, uint32_t AVolumeHoraire) override;
    void ModifierCoefficientGeneral(uint32_t ANumeroService, uint16_t ACoefficient,
                                    uint32_t ANumeroPeriodeNotation) override;
    ComPtr<IResultat> ModifierCoefficientGeneralTableau(std::span<const uint32_t> ATableauServices,
                                                        uint16_t ACoefficient, uint32_t ANumeroPeriodeNotation,
                                                        TypeOptionOperationTableau AOption) override;
    void ModifierAfficherMatiereSousService(uint32_t ANumeroService, bool AAfficherMatiereSousService) override;
    void AffecterCoefficientGeneral(uint32_t ANumeroService, uint16_t ACoefficient,
                                    uint32_t ANumeroPeriodeNotation) override;
    ComPtr<IResultat> ModifierFacultatifTableau(std::span<const uint32_t> ATableauServices, bool AFacultatif,
                                                TypeOptionOperationTableau AOption) override;
    ComPtr<IResultat> ModifierOrdreDansReleveTableau(std::span<const uint32_t> ATableauServices,
                                                     uint32_t AOrdreDansReleve,
                                                     TypeOptionOperationTableau AOption) override;
    void ModifierParametrageParDefautDesNonPersonnalises() override;
    void AppliquerParametrageReleveDeLaClasseAuTableauDeClasses(uint32_t ANumeroClasse,
                                                                std::span<const uint32_t> ATableauClasses) override;
    void Supprimer(uint32_t ANumeroService) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauServices,
                                       TypeOptionOperationTableau AOption) override;

private:
    TypeService Lire(uint32_t ANumero) const;
    void Ecrire(uint32_t ANumero, const TypeService& AService);
    // The coefficient with no row: the general coefficients' blank record.
    static constexpr uint16_t kCoefficientGeneralParDefaut = 256;
    // The period whose general coefficients APeriode uses.
    uint32_t PeriodeDesCoefficients(uint32_t APeriode) const;
    // The service read, changed and written back (the standard setter, its check first).
    template <class F>
    void Changer(uint32_t ANumero, F&& AChangement);
    // The array form over the services: each element commits by itself, or the whole array is
    // one transaction with OOT_AnnulerSiErreur.
    ComPtr<IResultat> Tableau(std::span<const uint32_t> ANumeros, TypeOptionOperationTableau AOption,
                              const std::function<void(uint32_t)>& AOperation);

    // Creation steps.
    void CompleterCreation(uint32_t ANumero, std::span<const uint32_t> ACoEnseignants);
    void DonnerNiveauALaClasse(uint32_t AClasse);
    TypeEnsembleCardinal ClassesDuService(const TypeService& AService) const;
    TypeEnsembleCardinal NiveauxDuService(const TypeService& AService) const;
    void CreerLiensPeriodes(uint32_t ANumero, const TypeService& AService);
    void CreerLiensCompetences(uint32_t ANumero, const TypeService& AService);
    // Returns false when one teacher got no sub-service.
    bool CreerSousServicesCoEnseignants(uint32_t AService, uint32_t AResponsable, std::vector<uint32_t> AProfesseurs);
    uint32_t CreerSousServiceDe(uint32_t APere, uint32_t ASousMatiere, uint32_t AProfesseur, uint16_t ACoefficient);
    bool ADesDevoirs(uint32_t AService) const;
    // Whether a sub-service (or, for a group's, one of its class-part copies) holds assignments,
    // appraisals or evaluations.
    bool SousServiceTientQuelqueChose(uint32_t ASousService) const;

    // Changes.
    void AppliquerStatutCoEnseignement(uint32_t ANumero, bool AEstEnCoEnseignement);
    void PasserEnCoEnseignement(uint32_t AService, uint32_t AResponsable, const std::vector<uint32_t>& AProfesseurs);
    void RetirerCoEnseignants(uint32_t AService, const TypeEnsembleCardinal& AProfesseurs);
    void EntretenirLiens(uint32_t ANumero, uint32_t AAncienneMatiere, uint32_t AAncienProfesseur);
    uint32_t NiveauDeLaClasse(uint32_t AClasse) const;
    // The services of that level (through their class) whose effective subject is of that subject
    // group, held by the teacher when one is given.
    bool ResteServiceDuNiveauEtMetaMatiere(uint32_t ANiveau, uint32_t AMetaMatiere, uint32_t AProfesseur,
                                           uint32_t ASauf) const;
    // The links of the assignments of the service (those whose periods are closed for their
    // class left out when asked).
    std::vector<uint32_t> LiensDevoirs(uint32_t ASource, bool AHorsPeriodesCloses) const;
    // The assignments move with their links to the target service, through their services.
    void DeplacerDevoirs(uint32_t ASource, uint32_t ACible, bool AHorsPeriodesCloses);
    // A new class part of a group service gets a link to each of the group service's assignments.
    void DonnerDevoirsDuGroupeALaPartie(uint32_t AServiceGroupe, uint32_t APartie);
};

// A new grading period's link with the teaching service, unless the service is a class part of a
// group service or already has one: made through the period links' service, active unless the
// service's marks or appraisals are closed for it, and, below a father service, following the
// father's link (its activity and its marks-above-10 rule).
void CreerRelationPeriodeNotationServiceSiAbsente(const TServiceBrivel& AAppelant, uint32_t APeriode,
                                                  uint32_t AService);

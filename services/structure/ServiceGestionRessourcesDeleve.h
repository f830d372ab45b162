#pragma once
// The enrolment engine of a school base: which class, class parts and (through their
// components) groups each pupil belongs to, day by day. Every membership row is written through
// the membership-row service (IServiceRelationRessourceEleveBrv); a row's start date alone is
// moved through the table. Each operation runs in one transaction of the base, so a refusal
// leaves the rows as they were.
//
// Rules kept by every operation: a pupil has at most one class on a day; two rows of one pupil
// in one resource never touch (they are merged); a pupil is in a class part only on days he is
// in its class. Leaving a class, a part or a group over some days is refused while real marks
// or evaluations of those days remain, unless the caller forces their deletion.
//
// A pupil joining a non-GAEV part must share no course with the other parts he is in: the part
// links' integrity check judges each pair. The same service answers, in process only, the checks
// without effect other services run before they enrol (IServiceIntegriteRessourcesDEleve).

#include "declarations/ServicesEnProcessus.h"
#include "declarations/classes/ServicesGroupes.h"
#include "data/settings/Type_TachesAuto.h"
#include "services/ServiceBrivel.h"

#include <map>
#include <vector>

class TParametresAnnee;
struct TypeNoteDEleve;
class TXiRelationRessourceEleve;

class TServiceGestionRessourcesDeleve : public TServiceBrivel,
                                        public virtual IServiceGestionRessourcesDeleve,
                                        public virtual IServiceIntegriteRessourcesDEleve {
    TLX_CLASS(TServiceGestionRessourcesDeleve, TServiceBrivel)
    TLX_INTERFACES(IServiceGestionRessourcesDeleve, IServiceIntegriteRessourcesDEleve)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void AffecterLEleveALaClasseEntreLesDates(uint32_t ANumeroEleve, uint32_t ANumeroClasse, const TDateTime& ADateDebut,
                                              const TDateTime& ADateFin, bool AAccepterAjoutPartiel,
                                              bool AGestionEleveDelegue, bool AForcerSuppressionNotes,
                                              TIntervalDatetimeDynArray& ADatesAjoutees) override;
    ComPtr<IResultat> AffecterTableauDElevesALaClasseEntreLesDates(std::span<const uint32_t> ATableauEleves,
                                                                   uint32_t ANumeroClasse, const TDateTime& ADateDebut,
                                                                   const TDateTime& ADateFin, bool AAccepterAjoutPartiel,
                                                                   bool AGestionEleveDelegue,
                                                                   bool AForcerSuppressionNotes,
                                                                   TypeOptionOperationTableau AOption) override;
    void AffecterLEleveALaClasseEtAuxGroupesPartiesEntreLesDates(
        uint32_t ANumeroEleve, uint32_t ANumeroClasse, TypeGenreRessource AGenreRessources,
        std::span<const uint32_t> ANumerosRessources, const TDateTime& ADateDebut, const TDateTime& ADateFin,
        bool AAccepterAjoutClassePartiel, bool AAutoriserCreationParties, bool AAjoutGroupesPossibles,
        bool AGestionEleveDelegue, bool AForcerSuppressionNotes, bool ASubstitutsNonBloquants,
        bool AConserverGroupesGAEVSiPasChangementClasse,
        std::span<const uint32_t> ANumerosRessourcesNonGAEVAConserver,
        TIntervalDatetimeDynArray& ADatesAjoutees) override;
    void AffecterLEleveALaClasseEtAuxGroupesPartiesPourLesDates(
        uint32_t ANumeroEleve, uint32_t ANumeroClasse, TypeGenreRessource AGenreRessources,
        std::span<const uint32_t> ANumerosRessources, const TIntervalDatetimeDynArray& ATableauIntervalles,
        bool AAccepterAjoutClassePartiel, bool AAutoriserCreationParties, bool AAjoutGroupesPossibles,
        bool AGestionEleveDelegue, bool AForcerSuppressionNotes, bool ASubstitutsNonBloquants,
        bool AConserverGroupesGAEVSiPasChangementClasse,
        std::span<const uint32_t> ANumerosRessourcesNonGAEVAConserver,
        TIntervalDatetimeDynArray& ADatesAjoutees) override;
    void AffecterLEleveALaClasseSurLeDomaine(uint32_t ANumeroEleve, uint32_t ANumeroClasse,
                                             const TypeDomaine& ADomaine, bool AAccepterAjoutPartiel,
                                             bool AGestionEleveDelegue, bool AForcerSuppressionNotes) override;
    void EnleverLEleveDeSesClassesEntreLesDates(uint32_t ANumeroEleve, const TDateTime& ADateDebut, const TDateTime& ADateFin,
                                                bool AGestionEleveDelegue, bool AForcerSuppressionNotes) override;
    void EnleverLEleveDeSesClassesSurLeDomaine(uint32_t ANumeroEleve, const TypeDomaine& ADomaine,
                                               bool AGestionEleveDelegue, bool AForcerSuppressionNotes) override;
    void AffecterLEleveALaPartieEntreLesDates(uint32_t ANumeroEleve, uint32_t ANumeroPartie, const TDateTime& ADateDebut,
                                              const TDateTime& ADateFin, bool AAccepterAjoutPartielPourPresenceClasse,
                                              bool AAffecterEleveSiSansClasse, bool AGestionEleveDelegue,
                                              bool AForcerSuppressionNotes, bool ASubstitutsNonBloquants) override;
    ComPtr<IResultat> AffecterLEleveAuxPartiesEntreLesDates(uint32_t ANumeroEleve, std::span<const uint32_t> AParties,
                                                            const TDateTime& ADateDebut, const TDateTime& ADateFin,
                                                            bool AAccepterAjoutPartielPourPresenceClasse,
                                                            bool AAffecterEleveSiSansClasse, bool AGestionEleveDelegue,
                                                            bool AForcerSuppressionNotes, bool ASubstitutsNonBloquants,
                                                            TypeOptionOperationTableau AOption) override;
    void AffecterLEleveALaPartieSurLeDomaine(uint32_t ANumeroEleve, uint32_t ANumeroPartie,
                                             const TypeDomaine& ADomaine, bool AAccepterAjoutPartielPourPresenceClasse,
                                             bool AAffecterEleveSiSansClasse, bool AGestionEleveDelegue,
                                             bool AForcerSuppressionNotes, bool ASubstitutsNonBloquants) override;
    void EnleverLEleveDeLaPartieEntreLesDates(uint32_t ANumeroEleve, uint32_t ANumeroPartie, const TDateTime& ADateDebut,
                                              const TDateTime& ADateFin, bool AEnleverAPartirDerniereNote,
                                              bool AForcerSuppressionNotes) override;
    void EnleverLEleveDeLaPartieSurLeDomaine(uint32_t ANumeroEleve, uint32_t ANumeroPartie,
                                             const TypeDomaine& ADomaine, bool AEnleverAPartirDerniereNote,
                                             bool AForcerSuppressionNotes) override;
    ComPtr<IResultat> ViderLaPartieEntreLesDates(uint32_t ANumeroPartieDeClasse, const TDateTime& ADateDebut,
                                                 const TDateTime& ADateFin, bool AForcerSuppressionNotes,
                                                 TypeOptionOperationTableau AOption) override;
    ComPtr<IResultat> ViderTableauPartiesEntreLesDates(std::span<const uint32_t> ATableauParties,
                                                       const TDateTime& ADateDebut, const TDateTime& ADateFin,
                                                       bool AForcerSuppressionNotes,
                                                       TypeOptionOperationTableau AOption) override;
    ComPtr<IResultat> ViderLaPartieSurLeDomaine(uint32_t ANumeroPartieDeClasse, const TypeDomaine& ADomaine,
                                                bool AForcerSuppressionNotes,
                                                TypeOptionOperationTableau AOption) override;
    ComPtr<IResultat> ViderTableauPartiesSurLeDomaine(std::span<const uint32_t> ATableauParties,
                                                      const TypeDomaine& ADomaine, bool AForcerSuppressionNotes,
                                                      TypeOptionOperationTableau AOption) override;
    void ChangerLEleveDePartieEntreLesDates(uint32_t ANumeroEleve, uint32_t ANumeroPartieAvant,
                                            uint32_t ANumeroPartieApres, const TDateTime& ADateDebut, const TDateTime& ADateFin,
                                            bool AForcerSuppressionNotes, bool ASubstitutsNonBloquants) override;
    void AffecterLEleveAuGroupeEntreLesDates(uint32_t ANumeroEleve, uint32_t ANumeroGroupe, const TDateTime& ADateEntree,
                                             const TDateTime& ADateSortie, bool AAccepterAjoutPartielPourPresenceClasse,
                                             bool AAutoriserCreationParties, bool AForcerSuppressionNotes,
                                             bool ASubstitutsNonBloquants) override;
    ComPtr<IResultat> AffecterTableauDElevesAuGroupeEntreLesDates(
        std::span<const uint32_t> ATableauEleves, uint32_t ANumeroGroupe, const TDateTime& ADateEntree,
        const TDateTime& ADateSortie, bool AAccepterAjoutPartielPourPresenceClasse, bool AAutoriserCreationParties,
        bool AForcerSuppressionNotes, bool ASubstitutsNonBloquants, TypeCausesRefusAjoutEleveGroupe& ACausesRefus,
        TypeOptionOperationTableau AOption) override;
    void AffecterLEleveAuGroupeSurLeDomaine(uint32_t ANumeroEleve, uint32_t ANumeroGroupe,
                                            const TypeDomaine& ADomaine, bool AAccepterAjoutPartielPourPresenceClasse,
                                            bool AAutoriserCreationParties, bool AForcerSuppressionNotes,
                                            bool ASubstitutsNonBloquants) override;
    ComPtr<IResultat> AffecterLEleveAuxGroupesEntreLesDates(uint32_t ANumeroEleve, std::span<const uint32_t> AGroupes,
                                                            const TDateTime& ADateEntree, const TDateTime& ADateSortie,
                                                            bool AAccepterAjoutPartielPourPresenceClasse,
                                                            bool AAutoriserCreationParties,
                                                            bool AForcerSuppressionNotes, bool ASubstitutsNonBloquants,
                                                            TypeOptionOperationTableau AOption) override;
    void EnleverLEleveDuGroupeEntreLesDates(uint32_t ANumeroEleve, uint32_t ANumeroGroupe, const TDateTime& ADateDebut,
                                            const TDateTime& ADateFin, bool AEnleverAPartirDerniereNote,
                                            bool AForcerSuppressionNotes) override;
    ComPtr<IResultat> EnleverTableauDElevesDuGroupeEntreLesDates(std::span<const uint32_t> ATableauEleves,
                                                                 uint32_t ANumeroGroupe, const TDateTime& ADateDebut,
                                                                 const TDateTime& ADateFin, bool AEnleverAPartirDerniereNote,
                                                                 bool AForcerSuppressionNotes,
                                                                 TypeOptionOperationTableau AOption) override;
    void EnleverLEleveDuGroupeSurLeDomaine(uint32_t ANumeroEleve, uint32_t ANumeroGroupe, const TypeDomaine& ADomaine,
                                           bool AEnleverAPartirDerniereNote, bool AForcerSuppressionNotes) override;
    void ChangerLEleveDeGroupeEntreLesDates(uint32_t ANumeroEleve, uint32_t ANumeroGroupeAvant,
                                            uint32_t ANumeroGroupeApres, const TDateTime& ADateDebut, const TDateTime& ADateFin,
                                            bool AAccepterAjoutPartielPourPresenceClasse,
                                            bool AAutoriserCreationParties, bool AChangerAPartirDerniereNote,
                                            bool AForcerSuppressionNotes, bool ASubstitutsNonBloquants) override;
    void ModifierLesElevesDuCoursGAEVSurLeDomaine(uint32_t ANumeroCours, const TypeDomaine& ADomaineRessource,
                                                  const TypeDomaine& ADomaineModification,
                                                  std::span<const uint32_t> AAElevesAEnlever,
                                                  std::span<const uint32_t> AElevesAAjouter,
                                                  bool AForcerSuppressionNotes) override;
    void TraiterLesRessourcesDesElevesPourFabricationBaseExempleVA(const TDateTime& ADecalage,
                                                                   const TDateTime& AAncienneDerniereDate,
                                                                   const TDateTime& ADerniereDate) override;

    void TesterAffectationDeLEleveAuGroupe(uint32_t ANumeroEleve, uint32_t ANumeroGroupe,
                                           const TIntervalDatetimeDynArray& AIntervalles,
                                           bool AAutoriserCreationParties, bool ASubstitutsNonBloquants,
                                           bool AForcerSuppressionNotes, bool& ACreationPartieNecessaire,
                                           TypeCausesRefusAjoutEleveGroupe& ACausesRefus,
                                           TIntervalDatetimeDynArray& ADatesAjoutables) override;
    void AnalyserAffectationDeLEleveALaPartie(uint32_t ANumeroEleve, uint32_t ANumeroPartie,
                                              const TDateTime& ADateDebut, const TDateTime& ADateFin,
                                              bool AAccepterPresencePartielle, bool& ADatesIncoherentes,
                                              bool& ACoupeeParPresence, bool& APartielDansClasse,
                                              bool& AMauvaiseClasse, bool& ASansClasse,
                                              TCardinalDynArray& APartiesGenantes,
                                              TCardinalDynArray& APartiesSubstituts, TDateTime& ADerniereNoteGenantes,
                                              TDateTime& ADerniereNoteSubstituts) override;
    void TraiterGroupe(uint32_t ANumeroGroupe) override;

private:
    // What stands in the way of a pupil joining a part over some days; changes nothing.
    struct TAnalyseAffectationPartie {
        bool DatesIncoherentes = false, CoupeeParPresence = false, PartielDansClasse = false,
             MauvaiseClasse = false, SansClasse = false;
        TCardinalDynArray PartiesGenantes, PartiesSubstituts;
        double DerniereNoteGenantes = 0, DerniereNoteSubstituts = 0;
    };
    TAnalyseAffectationPartie AnalyserAffectationPartie(uint32_t AEleve, uint32_t APartie, double ADebut, double AFin,
                                                        bool AAccepterPartiel);
    void ClasserPartiesEnConflit(uint32_t APartie, const std::vector<uint32_t>& ACandidates,
                                 TAnalyseAffectationPartie& AAnalyse);
    // The later of the pupil's latest evaluation and latest mark within the days (the group's
    // evaluations, every mark), 0 when none.
    double DateDerniereNoteDuGroupe(uint32_t AEleve, uint32_t AGroupe, double ADebut, double AFin);
    TParametresAnnee* Annee() const;
    TXiRelationRessourceEleve* Liens() const;
    ComPtr<IServiceRelationRessourceEleveBrv> Lignes() const;

    // Whole days; entry mode clips to the pupil's presence and the year, removal mode opens the
    // bounds at the year's ends. Raises when the start ends up after the end.
    void NormaliserDatesPresence(uint32_t AEleve, bool ARetrait, double& ADebut, double& AFin) const;
    void ModifierDateDebutRelation(uint32_t ARelation, double ADebut);
    void FusionnerRelationsContigues(uint32_t AEleve, TypeGenreRessource AGenre, uint32_t ARessource, double ADebut,
                                     double AFin);
    // AGroupesGardes: groups the pupil keeps, whose services' marks stay out of the check.
    void VerifierEtSupprimerNotes(uint32_t AEleve, const std::vector<uint32_t>& ARessources,
                                  TypeGenreRessource AGenre, double ADebut, double AFin, bool AForcer,
                                  const std::vector<uint32_t>& AGroupesGardes = {});
    // The latest real mark or evaluation of the pupil within the days, those of the excluded
    // groups left out; 0 when none.
    // Whether the mark's assignment is given in a service of one of the resources (classes or groups).
    bool NoteDansLesRessources(const TypeNoteDEleve& ANote, const std::vector<uint32_t>& ARessources,
                               TypeGenreRessource AGenre) const;
    // The latest date of the pupil's real marks that APrise keeps, between the dates; 0 for none.
    double DateDerniereNoteReelle(uint32_t AEleve, double ADebut, double AFin,
                                  const std::function<bool(const TypeNoteDEleve&)>& APrise);
    // The latest of the pupil's real marks and evaluations between the dates, those in the
    // excluded groups left out.
    double DateDerniereNote(uint32_t AEleve, double ADebut, double AFin, const std::vector<uint32_t>& AExclus);
    double DateDerniereNoteDesParties(uint32_t AEleve, const std::vector<uint32_t>& AParties, double ADebut,
                                      double AFin);
    void ReaffecterClasseEntreLesDates(uint32_t AEleve, uint32_t AClasse, double ADebut, double AFin,
                                       bool AAccepterPartiel, bool AForcer, const std::vector<uint32_t>& AExclus);
    TIntervalDatetimeDynArray AffecterClasseEntreLesDates(uint32_t AEleve, uint32_t AClasse, double ADebut,
                                                          double AFin, bool AAccepterPartiel, bool AGestionDelegue,
                                                          bool AForcer, const std::vector<uint32_t>& AExclus);
    void EnleverDesPartiesHorsClasse(uint32_t AEleve, double ADebut, double AFin, bool AForcer,
                                     const std::vector<uint32_t>& AExclus);
    void MarquerEleveModifie(uint32_t AEleve, bool AGAEV, double ADebut, double AFin);
    // The automatic exports' change tracker, when the application has one, is told the kind.
    static void SignalerChangement(TypeModificationExportAutoVA AGenre);
    // The pupil's internship sessions that named one of his former classes (or groups) over the
    // intervals name the new one too.
    void ReporterSessionsDeStage(uint32_t AEleve, TypeGenreRessource AGenre, uint32_t ARessource,
                                 const std::vector<uint32_t>& AAnciennes, const TIntervalDatetimeDynArray& AIntervalles);
    // The grading periods of the pupil's assignment links, per kept group, for its assignments
    // dated between the dates.
    struct TPeriodesDevoir {
        uint32_t Devoir, Principale, Secondaire;
    };
    using TPeriodesDevoirsARetablir = std::map<uint32_t, std::vector<TPeriodesDevoir>>;
    TPeriodesDevoirsARetablir PeriodesDevoirsDesGroupes(uint32_t AEleve, const std::vector<uint32_t>& AGroupes,
                                                        double ADebut, double AFin);
    void RetablirPeriodesDevoirs(uint32_t AEleve, const TPeriodesDevoirsARetablir& APeriodes, uint32_t AGroupe);
    void MettreAJourRelationsGroupes(uint32_t AEleve, TypeGenreRessource AGenre, uint32_t ARessource);
    void AffecterPartieEntreLesDates(uint32_t AEleve, uint32_t APartie, double ADebut, double AFin,
                                     bool AAccepterPartiel, bool AAffecterSiSansClasse, bool AGestionDelegue,
                                     bool AForcer, bool ASubstitutsNonBloquants, bool AAnalyseComplete);
    void AffecterClasseEtRessourcesEntreLesDates(uint32_t AEleve, uint32_t AClasse, TypeGenreRessource AGenre,
                                                 std::span<const uint32_t> ARessources, double ADebut, double AFin,
                                                 bool AAccepterClassePartiel, bool AAutoriserCreationParties,
                                                 bool AAjoutGroupesPossibles, bool AGestionDelegue, bool AForcer,
                                                 bool ASubstitutsNonBloquants, bool AConserverGAEV,
                                                 std::span<const uint32_t> AAConserver,
                                                 TIntervalDatetimeDynArray& ADatesAjoutees);
    void EnleverPartieEntreLesDates(uint32_t AEleve, uint32_t APartie, double ADebut, double AFin,
                                    bool ADepuisDerniereNote, bool AForcer, const std::vector<uint32_t>& AGroupesExclus);
    void NettoyerLiensPartie(uint32_t APartie);
    TIntervalDatetimeDynArray AffecterGroupePourClasse(uint32_t AEleve, uint32_t AGroupe, uint32_t AClasse,
                                                       const TIntervalDatetimeDynArray& APeriodes,
                                                       bool AAutoriserCreation, bool ASubstitutsNonBloquants,
                                                       bool AForcer, bool ASimulation, bool& ACreationNecessaire,
                                                       TypeCausesRefusAjoutEleveGroupe& ACauses);
    TIntervalDatetimeDynArray AffecterGroupeSurIntervalles(uint32_t AGroupe, uint32_t AEleve,
                                                           const TIntervalDatetimeDynArray& AIntervalles,
                                                           bool AAutoriserCreation, bool ASubstitutsNonBloquants,
                                                           bool AAccepterPartiel, bool AForcer,
                                                           TypeCausesRefusAjoutEleveGroupe& ACauses,
                                                           bool ASimulation = false,
                                                           bool* ACreationPartieNecessaire = nullptr);
    // ADate week by week over the domain's weeks, stopping after the week that reaches the
    // year's last date (weeks beyond the year are never read).
    void ParSemaine(const TypeDomaine& ADomaine, const std::function<void(double, double)>& AOperation);
    void VerifierEleve(uint32_t AEleve) const;
    void VerifierClasse(uint32_t AClasse) const;
    void VerifierPartie(uint32_t APartie) const;
    void VerifierGroupe(uint32_t AGroupe) const;
    bool EstPartieGAEV(uint32_t APartie) const;
};

#pragma once
// The working object of one generation of parents' meetings (one session, one choice of
// guardians): for each pupil processed, the teachers who teach him during the session's weeks,
// the subjects each teaches, the guardians who attend and whether together or apart; then the
// existing meetings of each teacher with the pupil brought in line (missing ones created,
// subjects re-assigned, surplus deleted). Every write goes through the meetings service and its
// link services, inside the caller's transaction.

#include "data/valuetypes/EnumerationsCours.h"
#include "data/valuetypes/MatiereDureeParRessource.h"
#include "foundation/calendar/Domaine.h"
#include "foundation/collections/EnsembleDe.h"
#include "foundation/rtl/DateTime.h"
#include "tables/meetings/TableBrv_SessionRencontre.h"
#include "tables/timetable/TableBrv_AnnulationCours.h"

#include <cstdint>
#include <map>
#include <vector>

class TBaseXiBrv;
class TServiceRencontre;

class TInternesServiceRencontre {
public:
    // The course statuses and cancellation causes a session's teaching counts.
    static void DeterminerStatutsCoursEtAnnulationsPrisEnCompte(bool AAvecCoursExceptionnels,
                                                                TypeEnsembleStatut& AStatuts,
                                                                TypeCausesAnnulationCours& ACauses);
    // Every pupil of the class the session concerns who has a legal guardian, both guardians
    // attending.
    static void CompleterRencontresDeClassePourSession(TServiceRencontre* AService, uint32_t ANumeroSession,
                                                       uint32_t ANumeroClasse);
    // The pupil, when his class on the first day of the session's weeks takes part in the
    // session and he has a legal guardian; AChoixResponsable: 1 guardian 1, 2 guardian 2, 3 both.
    static void CompleterRencontresDeElevePourSession(TServiceRencontre* AService, uint32_t ANumeroSession,
                                                      uint32_t AChoixResponsable, uint32_t ANumeroEleve);
    // The weeks of the session's calendar period; the school year's when the period cannot be
    // read (a session left without weeks would count no teaching at all).
    static TypeDomaine DomaineDeSession(TBaseXiBrv* ABase, const TypeSessionRencontre& ASession);
    // The pupil's teaching team class-part mode: the variable-membership parts left out when the
    // product's options say so.
    static uint8_t GenreAppartenanceEquipe();

private:
    TInternesServiceRencontre(TServiceRencontre* AService, uint32_t ANumeroSession, uint32_t AChoixResponsable);

    void TraiterEleve(uint32_t ANumeroEleve, uint32_t ANumeroClasse);
    void PreparerProfesseur(uint32_t ANumeroProfesseur);
    void CompleterRencontresDuProfesseur();
    void AffecterMatieres(size_t ANombre);
    void AffecterMatieresUneParRencontre();
    // The meeting given the one subject: its other links deleted, the link made when none is
    // left (a failure ignored).
    void ReduireALaMatiere(uint32_t ARencontre, uint32_t AMatiere);
    void Apparier(uint32_t ARencontre, const std::vector<uint32_t>& ACandidats);
    void NoterPaire(uint32_t A, uint32_t B);
    uint32_t PremierResponsable(uint32_t ARencontre) const;
    // The meetings made: one, or with separate guardians one per attending guardian.
    std::vector<uint32_t> CreerRencontre(const std::vector<uint32_t>& AMatieres, uint32_t AResponsable = 0);
    uint32_t CreerPartenaire(uint32_t ARencontre);
    uint32_t Partenaire(uint32_t ARencontre) const;
    void CreerLienMatiereSansErreur(uint32_t ARencontre, uint32_t AMatiere);

    TServiceRencontre* FServiceRencontre;
    TBaseXiBrv* FBaseXiBrv;
    uint32_t FNoMatiereVide;
    uint32_t FNoSession;
    TypeDomaine FDomaineDeLaSession;
    TDateTime FDateDebut, FDateFin;
    uint32_t FDureeParDefaut;
    bool FDoublerDureeParDefaut;
    TypeGenreChoixMatiereRencontre FChoixMatiereRencontre;
    uint32_t FChoixResponsable;
    uint32_t FNoEleve = 0;
    bool FRencontresSeparees = false;
    TypeDomaine FDomainePresence;
    TListeMatiereDureeParRessource FListeMatiereDureeParProf;
    uint32_t FNoProfesseur = 0;
    TypeEnsembleCardinal FResponsables;
    std::map<uint32_t, TypeEnsembleCardinal> FRencontresParMatiereExistantes;
    std::vector<uint32_t> FRencontresExistantes;
    std::map<uint32_t, uint32_t> FAutreResponsableEleveSepareParResponsable;
    bool FDoublerDureeParDefautATraiter = false;
    std::map<uint32_t, uint32_t> FAutreRencontreAutreResponsableParRencontre;
    TypeGenreChoixMatiereRencontre FChoixMatiereRencontreATraiter;
    TypeEnsembleCardinal FMatieresATraiter;
    TypeEnsembleCardinal FRencontresTraitees;
    std::map<uint32_t, TypeEnsembleCardinal> FMatieresModifieesParRencontreExistante;
    TypeEnsembleCardinal FRencontresCreees;
    TypeEnsembleStatut FStatuts;
    TypeCausesAnnulationCours FCauses;
};

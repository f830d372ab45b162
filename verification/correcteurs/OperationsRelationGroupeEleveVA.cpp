#include "verification/correcteurs/OperationsRelationGroupeEleveVA.h"

#include "data/persistence/Rapport.h"
#include "data/settings/ParametresBrv_Configuration.h"
#include "data/xi/TransactionBase.h"
#include "declarations/ServicesEnProcessus.h"
#include "declarations/calendar/ServicesCalendrier.h"
#include "declarations/classes/ServicesClasses.h"
#include "declarations/classes/ServicesGroupes.h"
#include "declarations/courses/ServiceSubstitut.h"
#include "engine/constraints/AnalyseurSuperposition.h"
#include "foundation/rtl/Format.h"
#include "queries/calendrier/RequetesDomaines.h"
#include "queries/cours/RequetesSubstituts.h"
#include "queries/eleves/RequetesEleve.h"
#include "queries/eleves/RequetesGroupe.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/common/ServicesBase.h"
#include "tables/timetable/TableBrv_AnnulationCours.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_Partition.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_RelationPartiesDeClasse.h"
#include "verification/RegistreOperationsVerificateurs.h"
#include "verification/rules/FournisseurVerification.h"
#include "verification/tables/VerificateurCours.h"

#include <cmath>

class TOperationsRelationGroupeEleveVAOutils {
public:
    // Raises "Service non recensé" for one the base does not serve.
    template <class I>
    static ComPtr<I> Service(TBaseXiBrv* ABase) {
        return TFournisseurVerification::Service<I>(ABase);
    }
    // Every course a group's resources meet: the normal, replacement, cancelled and permanence ones.
    static TypeEnsembleStatut StatutsCoursDesGroupes() {
        TypeEnsembleStatut statuts;
        for (TypeStatutCours s :
             {EnseignementNormal, EnseignementRemplacement, EnseignementAnnule, EnseignementPermanence})
            statuts.Include(s);
        return statuts;
    }
    static TDateTime JourEntier(TDateTime ADate) { return TDateTime(std::trunc(double(ADate))); }
    // The converter's report as the verifiers' error tree, and back.
    static ComPtr<IErreur> Erreur(const ComPtr<IResultat>& AResultat) { return Supports<IErreur>(AResultat); }
    // A transaction always rolled back: what is built in it is only looked at.
    template <class F>
    static void EnEssai(TBaseXiBrv* ABase, F&& AFaire) {
        ComPtr<ITransactionBase> essai;
        ABase->DebuterTransaction(true, essai);
        try {
            AFaire();
        } catch (...) {
            essai->Annuler();
            throw;
        }
        essai->Annuler();
    }
};

// Week locks ------------------------------------------------------------------------------------

TypeDomaine TOperationsRelationGroupeEleveVA::DomaineVerrouillageSemaines() {
    return FBase->ParametresConfiguration()->Valeurs().VerrouSemaines.FDomaineVerrouillage;
}

void TOperationsRelationGroupeEleveVA::ModifierDomaineVerrouillageSemaines(const TypeDomaine& ADomaine) {
    TOperationsRelationGroupeEleveVAOutils::Service<IServiceParametresConfiguration>(FBase)
        ->ModifierDomaineVerrouillageSemaines(ADomaine);
}

// Frequencies -----------------------------------------------------------------------------------

bool TOperationsRelationGroupeEleveVA::CorrigerDomainesFrequences() {
    // The weeks of the year without a working day, computed afresh from what was read.
    TRequetesDomaines* domaines = FBase->RequetesDomaines();
    domaines->InvaliderDomaineAnnee();
    const TypeDomaine sansCours = domaines->DomaineAnneeScolaire();
    bool deposes = false;
    TOperationsRelationGroupeEleveVAOutils::Service<IServiceGestionFrequences>(FBase)
        ->MajDomainesFrequencesApresModifSemainesFeriees(CDomaineVide, sansCours, false, true, deposes);
    return deposes;
}

// Overlaps of the groups' courses --------------------------------------------------------------

void TOperationsRelationGroupeEleveVA::NettoyerSuperpositionsCoursGroupes(
    ComPtr<IResultat>& AErreurMere, TMessagesRelationGroupeEleveVA& AMessages) {
    using O = TOperationsRelationGroupeEleveVAOutils;
    std::vector<uint32_t> peres;
    TDicCoursDomaine substituts, normaux;
    ComPtr<IErreur> mere = O::Erreur(AErreurMere);
    uint32_t nombre = AMessages.Compteur();
    TXiRelationCoursRessource* relations = FBase->XiRelationCoursRessource();
    // Each group's courses also become a test class's, so that the analysis, which looks at the
    // classes' pupils, sees the group's courses that meet each other.
    O::EnEssai(FBase, [&] {
        ComPtr<IServiceClasse> classes = O::Service<IServiceClasse>(FBase);
        ComPtr<IServiceCoursBasNiveau> basNiveau = O::Service<IServiceCoursBasNiveau>(FBase);
        for (uint32_t groupe : FBase->XiGroupe()->TousLesNumeros()) {
            uint32_t classe = 0;
            classes->Creer(Format(u"___ClassePourTestSuperpositionGroupe%d", groupe), false, classe);
            for (uint32_t r : relations->NumerosRelationsDeLaRessourceParStatut(
                     Groupe, groupe, O::StatutsCoursDesGroupes(), CDomainePlein, false)) {
                TypeRelationCoursRessource copie{};
                if (!relations->TryLireArticle(r, copie)) continue;
                copie.GenreRessource = Classe;
                copie.NumeroRessource = classe;
                basNiveau->DoCreerRelationCoursRessource(copie);
            }
        }
        TVerificateurCours::TrouverSuperpositionCoursPourVA(FBase, cNombreMaxAnalyse, peres, substituts,
                                                            normaux, mere, nombre);
    });
    AMessages.Compter(nombre - AMessages.Compteur());
    AErreurMere = mere;
    // What the analysis found, made real; it reported each entry already.
    ComPtr<IServiceSubstitut> service = O::Service<IServiceSubstitut>(FBase);
    for (const auto& [cours, semaines] : normaux) try {
            service->AnnulerCours(cours, semaines, cacVarentaSuperposition, 0, {});
        } catch (const Exception&) {
        }
    for (const auto& [cours, semaines] : substituts) try {
            const uint32_t liste[] = {cours};
            service->AnnulerOuSupprimer(liste, semaines, cacVarentaSuperposition, 0, OOT_AnnulerSiErreur);
        } catch (const Exception&) {
        }
}

void TOperationsRelationGroupeEleveVA::VerifierAnnulationsSousFerie(ComPtr<IResultat>& AErreurMere) {
    const TRegistreOperationsVerificateurs::TOperation* operation =
        TRegistreOperationsVerificateurs::Trouver(u"TVerificateurJourFerie.VerifierAnnulationsSousFerie");
    if (!operation) return;
    ComPtr<IErreur> mere = TOperationsRelationGroupeEleveVAOutils::Erreur(AErreurMere);
    (*operation)(FBase, mere, nullptr);
    AErreurMere = mere;
}

// Assignments -----------------------------------------------------------------------------------

void TOperationsRelationGroupeEleveVA::AffecterLEleveAuGroupeEntreLesDates(uint32_t ANumeroEleve,
                                                                           uint32_t ANumeroGroupe,
                                                                           TDateTime ADebut, TDateTime AFin) {
    // A part of the pupil's classes accepted, the group's parts made when missing, no mark
    // deleted, substitutes in the way refusing.
    TOperationsRelationGroupeEleveVAOutils::Service<IServiceGestionRessourcesDeleve>(FBase)
        ->AffecterLEleveAuGroupeEntreLesDates(ANumeroEleve, ANumeroGroupe, ADebut, AFin, true, true, false,
                                              false);
}

void TOperationsRelationGroupeEleveVA::ActualiserGenreNotation(uint32_t ANumeroGroupe) {
    TOperationsRelationGroupeEleveVAOutils::Service<IServiceGroupe>(FBase)->ActualiserGenreNotation(
        ANumeroGroupe);
}

// The pupil's repair ----------------------------------------------------------------------------

uint32_t TOperationsRelationGroupeEleveVA::CreerPartieDEssai(uint32_t ANumeroEleve, uint32_t AClasse,
                                                             bool AGAEV,
                                                             const TIntervalDatetimeDynArray& APeriodes) {
    using O = TOperationsRelationGroupeEleveVAOutils;
    ComPtr<IServicePartition> partitions = O::Service<IServicePartition>(FBase);
    ComPtr<IServicePartieDeClasse> parties = O::Service<IServicePartieDeClasse>(FBase);
    uint32_t partition = 0, partie = 0;
    if (AGAEV) {
        partitions->Creer(u"_PartitionBidonPourTestSuperposition", AClasse, GAVarentaGAEV, true, partition);
        parties->CreerParGenerationAuto(u"_PartieBidonPourTestSuperposition", AClasse, partition,
                                        GAVarentaGAEV, 0, partie);
        return partie;
    }
    partition = FBase->XiPartition()->PartitionVarentaNonGaevDeLaClasse(AClasse);
    if (!partition) partitions->Creer(u"Varenta", AClasse, GAPVarentaNonGAEV, false, partition);
    parties->CreerParGenerationAuto(u"_PartieBidonPourTestSuperposition", AClasse, partition,
                                    GAPVarentaNonGAEV, 0, partie);
    // The test part shares the pupil with his own parts (those of partitions whose pupils stay).
    TypeEnsembleCardinal siennes;
    for (const TypeIntervalDateTime& p : APeriodes)
        siennes.Add(FBase->RequetesEleve()->PartiesDeClasseDeLEleve(ANumeroEleve, 1, p.DateDebut, p.DateFin));
    siennes.Remove(partie);
    ComPtr<IServiceRelationPartiesDeClasse> liens = O::Service<IServiceRelationPartiesDeClasse>(FBase);
    TXiRelationPartiesDeClasse* tableLiens = FBase->XiRelationPartiesDeClasse();
    for (uint32_t q : siennes) {
        uint32_t cree = 0;
        // Both ways; the new part may already be linked to the others of its class.
        if (!tableLiens->ChercherRelation(partie, q)) liens->Creer(partie, q, true, cree);
        if (!tableLiens->ChercherRelation(q, partie)) liens->Creer(q, partie, true, cree);
    }
    return partie;
}

void TOperationsRelationGroupeEleveVA::EtudierClasse(uint32_t ANumeroEleve, uint32_t ANumeroGroupe,
                                                     uint32_t AClasse, bool AGAEV,
                                                     const TIntervalDatetimeDynArray& APeriodes,
                                                     TAnalyseurSuperposition& AAnalyseur,
                                                     TDicCoursDomaine& AAnnuler,
                                                     TDicCoursDomaine& ASupprimer) {
    using O = TOperationsRelationGroupeEleveVAOutils;
    const uint32_t partie = CreerPartieDEssai(ANumeroEleve, AClasse, AGAEV, APeriodes);
    TXiCours* tableCours = FBase->XiCours();
    TXiRelationCoursRessource* relations = FBase->XiRelationCoursRessource();
    ComPtr<IServiceCours> serviceCours = O::Service<IServiceCours>(FBase);
    ComPtr<IServiceSubstitut> substituts = O::Service<IServiceSubstitut>(FBase);
    TypeCausesAnnulationCours causesVA;
    causesVA.Include(cacVarenta);
    causesVA.Include(cacVarentaSuperposition);
    for (uint32_t r : relations->NumerosRelationsDeLaRessourceParStatut(
             Groupe, ANumeroGroupe, O::StatutsCoursDesGroupes(), CDomainePlein, true)) {
        TypeRelationCoursRessource relation{};
        TypeCours k{};
        if (!relations->TryLireArticle(r, relation) || !tableCours->TryLireArticle(relation.NumeroCours, k))
            continue;
        const uint32_t numero = relation.NumeroCours;
        // A father is studied through its children; an unplaced course has no place to try.
        if (k.Parente == CoursPere || k.Etat == EnEchec || k.Etat == APoser) continue;
        TypeDomaine touchees;
        if (k.StatutCours != EnseignementNormal) {
            touchees = CDomainePlein;
            touchees.EnleverDomaine(k.DomaineCours);
        } else {
            touchees = FBase->RequetesSubstituts()->DomaineCoursTouche(numero, CDomainePlein, causesVA);
        }
        TypeDomaine actives = relation.DomaineRelation;
        actives = TypeDomaine::DepuisBits(actives.Bits() & MasqueBitsDomaine);
        actives.EnleverDomaine(touchees);
        if (actives.EstVide()) continue;
        const uint32_t parties[] = {partie};
        const uint32_t essai = serviceCours->CreerCoursSimple(
            k.Periode, CDomainePlein, k.Duree, k.NumeroMatiere, parties, PartieDivision, 0, false, 0);
        if (!essai) continue;
        if (!touchees.EstVide()) substituts->AnnulerCours(essai, touchees, cacVarentaSuperposition, 0, {});
        TypePlaceEtDuree place;
        tableCours->GetPlaceEtDuree(numero, place);
        for (uint32_t w = 1; w <= 55; ++w) {
            if (!place.Domaine.Contient(w) || !actives.Contient(w)) continue;
            TypePlaceEtDuree semaine = place;
            semaine.Domaine = CDomaineVide;
            semaine.Domaine.AjouterSemaine(w);
            AAnalyseur.ChercherGenants(essai, semaine, {});
            TypeEnsembleCardinal genants;
            AAnalyseur.GetGenantsSimples(genants);
            if (genants.Count() == 0) continue;
            TypeEnsembleCardinal normaux, substitutsGenants, freres;
            AAnalyseur.GetDetailGenantsSimples(normaux, substitutsGenants, freres);
            if (k.StatutCours == EnseignementNormal)
                AAnnuler.AjouterUneSemaineAuCours(numero, w);
            else if (substitutsGenants.Count() > 0 || normaux.Count() == 0)
                ASupprimer.AjouterUneSemaineAuCours(numero, w);
            else
                for (uint32_t n : normaux) AAnnuler.AjouterUneSemaineAuCours(n, w);
        }
    }
}

void TOperationsRelationGroupeEleveVA::ReparerSuperpositionsEleve(uint32_t ANumeroEleve,
                                                                  uint32_t ANumeroGroupe, TDateTime ADebut,
                                                                  TDateTime AFin, ComPtr<IResultat>& ARapport,
                                                                  TMessagesRelationGroupeEleveVA& AMessages) {
    using O = TOperationsRelationGroupeEleveVAOutils;
    const TDateTime d1 = O::JourEntier(ADebut), d2 = O::JourEntier(AFin);
    TDicCoursDomaine annuler, supprimer;
    const bool gaev = FBase->RequetesGroupe()->EstGAEV(ANumeroGroupe);
    TRequetesEleve* requetes = FBase->RequetesEleve();
    const TypeEnsembleCardinal classes = requetes->ClassesDeLEleve(ANumeroEleve, d1, d2);
    O::EnEssai(FBase, [&] {
        TAnalyseurSuperposition analyseur(FBase, cAnalyseNouvellesSuperpositions, cAnnulationsModeNormal);
        for (uint32_t classe : classes) {
            const TIntervalDatetimeDynArray periodes =
                requetes->PeriodesDeLEleveDansLaClasse(ANumeroEleve, classe, d1, d2, true);
            if (periodes.empty()) continue;
            // A class whose test cannot be built is left out; the others are still tried.
            try {
                EtudierClasse(ANumeroEleve, ANumeroGroupe, classe, gaev, periodes, analyseur, annuler,
                              supprimer);
            } catch (...) {
            }
        }
    });
    ComPtr<IResultat> annules, supprimes;
    auto rendre = [&] {
        AjouterResultatSous(ARapport, annules.get(), u"* Superposition de cours de l'élève");
        AjouterResultatSous(ARapport, supprimes.get(), u"* Superposition de cours de l'élève");
    };
    try {
        ComPtr<IServiceSubstitut> service = O::Service<IServiceSubstitut>(FBase);
        for (const auto& [cours, semaines] : annuler) {
            AMessages.Noter(annules, u"- Annulation de cours d'enseignement normal.",
                            Format(u"Cours %d sur le domaine %s", cours, semaines.ToString()));
            service->AnnulerCours(cours, semaines, cacVarentaSuperposition, 0, {});
        }
        for (const auto& [cours, semaines] : supprimer) {
            AMessages.Noter(supprimes, u"- Suppression de cours de substitution.",
                            Format(u"Cours numéro %d sur le domaine %s", cours, semaines.ToString()));
            const uint32_t liste[] = {cours};
            service->AnnulerOuSupprimer(liste, semaines, cacVarentaSuperposition, 0, OOT_AnnulerSiErreur);
        }
    } catch (...) {
        rendre();
        throw;
    }
    rendre();
}

// Registration ----------------------------------------------------------------------------------

std::unique_ptr<IOperationsRelationGroupeEleveVA>
TOperationsRelationGroupeEleveVA::Fabriquer(TBaseXiBrv* ABase) {
    if (!ABase || !ABase->ListeServices()) return nullptr;
    try {
        TFournisseurVerification::Service<IServiceGestionRessourcesDeleve>(ABase);
    } catch (const Exception&) {
        return nullptr;
    }
    return std::make_unique<TOperationsRelationGroupeEleveVA>(ABase);
}

[[maybe_unused]] static const bool g_recensementOperationsRelationGroupeEleveVA = [] {
    RecenserFabriqueOperationsRelationGroupeEleveVA(&TOperationsRelationGroupeEleveVA::Fabriquer);
    return true;
}();

// The consistency check of the violation tables and the table of forced violations.
//
// The check compares the tables with what the placed courses give when evaluated again, then
// looks for rows that name what no longer exists, and, when asked, rebuilds both tables and
// compares the counts and identities with those it had before. Each problem is one critical
// trace line "!!! <number> : <text>"; the answer is True when there was none.

#include "data/settings/ParametresBrv_Calculateur.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "engine/constraints/Assouplissement.h"
#include "engine/constraints/JeuContraintesCours.h"
#include "engine/foundations/UtilitaireTraceCalcul.h"
#include "engine/grid/ValeursPlaces.h"
#include "engine/grid/ValeursPlacesAssouplies.h"
#include "engine/meetings/SauvegardeCourant.h"
#include "engine/resources/Cours.h"
#include "engine/violations/GestionViolationsBase.h"
#include "engine/violations/ViolationPotentielle.h"
#include "engine/violations/ViolationsForcees.h"
#include "foundation/objects/Progression.h"
#include "foundation/rtl/Format.h"
#include "foundation/text/ChainesRessources.h"
#include "host/Patience.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_RelationViolationCours.h"
#include "tables/timetable/TableBrv_Violation.h"

#include <vector>

TLX_RESOURCESTRING(GestionViolationsControle, RS_VerificationDesViolations, u"Vérification des violations")

namespace {

// What the re-evaluation leaves out: wishes, soft unavailabilities, breaks and the rules that
// never make a recorded violation.
const TypeDiagnostics CDiagnosticsInactifsVerification{DiagVoeuCours,
                                                       DiagVoeuRessource,
                                                       DiagRecreation,
                                                       DiagIndisponibiliteSoupleClasse,
                                                       DiagIndisponibiliteSoupleProf,
                                                       DiagIndisponibiliteSoupleSalle,
                                                       DiagIndisponibiliteSoupleCours,
                                                       DiagSitesIncompatiblesNbTransitions,
                                                       DiagDemiPensionMaximaDepasses,
                                                       DiagProblemeSurSalle,
                                                       DiagAbsenceRessource,
                                                       DiagRemplacementHorsTrou,
                                                       DiagRemplacementHorsJourneePresence,
                                                       DiagRemplacementHorsDemiJourneePresence,
                                                       DiagRemplacementHorsPriorite1,
                                                       DiagRemplacementHorsPriorite2,
                                                       DiagJourFerie,
                                                       DiagPresenceConseil,
                                                       DiagChangementSemaineGAEV};

// The diagnostics that a recorded violation stands for.
const TypeDiagnostics CDiagnosticsDeViolation =
    TypeDiagnostics::Range(DiagMaximumHoraireRessourceJourneeAB, DiagMaximumHoraireRessourceMatinOuSoirQ) +
    TypeDiagnostics{DiagPlageHoraireGarantie, DiagDemiJourneeTravaillee} +
    TypeDiagnostics::Range(DiagSuccessionMatiere, DiagMatieresIncompatiblesDeuxJours) +
    TypeDiagnostics::Range(DiagMaximumHoraireMatiereJourneeAB, DiagMaximumHoraireMatiereMatinOuSoirQ) +
    TypeDiagnostics::Range(DiagPoidsPedagogiquesJournee, DiagPoidsPedagogiquesMatinOuSoir) +
    TypeDiagnostics{DiagSitesIncompatiblesHeureTransition, DiagSitesIncompatiblesDureeTrajet,
                    DiagDemiPensionPasDeService, DiagJoursEcourtesGarantis};

// Recorded for a course that the evaluation may well find clean: guarantees over the whole
// week, which one course alone does not show.
const TypeDiagnostics CDiagnosticsRecensesSansEvaluation{DiagPlageHoraireGarantie, DiagDemiJourneeTravaillee,
                                                         DiagJoursEcourtesGarantis};

constexpr const char16_t* CTitreVerificateur = u"Vérificateur de violations";

class TRapportCoherenceViolations {
public:
    void Signaler(uint32_t ANumero, const String& ATexte) {
        TracerCalculCritique(Format(u"!!! %u : %s", ANumero, ATexte), CTitreVerificateur);
        FSansProbleme = false;
    }
    bool SansProbleme() const { return FSansProbleme; }

private:
    bool FSansProbleme = true;
};

size_t NombreLignesXis(const TXiViolation* ATable) {
    return ATable ? ATable->NombreArticles() : 0;
}
size_t NombreLignesXis(const TXiRelationViolationCours* ATable) {
    return ATable ? ATable->NombreArticles() : 0;
}

// The diagnostic of the first violation the course (a father: its first child that has one)
// takes part in over ADomaine, as master and then as slave; False when none.
bool DiagnosticRecenseXis(TBaseXiBrv* ABase, TXiViolation* AViolations, TXiRelationViolationCours* ARelations,
                          uint32_t ACours, const TypeCours& ARecord, const TypeDomaine& ADomaine,
                          TypeDiagnostic& ADiagnostic) {
    const std::vector<uint32_t> membres = ARecord.Parente == CoursPere
                                              ? ABase->XiCours()->NumerosCoursFils(ACours)
                                              : std::vector<uint32_t>{ACours};
    const auto chercher = [&](const std::vector<uint32_t>& ARelationsDuCours) {
        for (uint32_t r : ARelationsDuCours) {
            TypeRelationViolationCours lien;
            TypeViolation v;
            if (!ARelations->TryLireArticle(r, lien)) continue;
            const TypeDomaine contribue = lien.FContribution.FDomaineContribue * ADomaine;
            if (contribue.EstVide() || !AViolations->TryLireArticle(lien.FNumeroViolation, v)) continue;
            if ((v.FDomaineViole * contribue).EstVide()) continue;
            ADiagnostic = v.FIdentite.FDiagnostic;
            return true;
        }
        return false;
    };
    for (uint32_t m : membres)
        if (chercher(ARelations->NumerosRelationsDeCours(m)) ||
            chercher(ARelations->NumerosRelationsDeCompliceEsclave(m)))
            return true;
    return false;
}

// Each placed normal course that is not a child, evaluated again at its place, against what
// the tables record for it.
void VerifierCoursPlacesXis(TBaseXiBrv* ABase, TGestionViolationsBase& AGestion,
                            TRapportCoherenceViolations& ARapport) {
    TJeuDeContraintesCours* jeu = AGestion.Contraintes();
    TValeursPlaces* grille = G_ValeursPlaces.get();
    if (!jeu || !grille || !AGestion.TableViolation() || !AGestion.TableRelationViolationCours()) return;
    TXiCours* table = ABase->XiCours();
    const uint32_t placesParSemaine = ABase->ParametresGrille()->PlacesParSemaine();
    for (uint32_t c : table->NumerosCoursDuStatut(EnseignementNormal)) {
        const TypeCours cours = table->GetArticleExistant(c)->Contenu();
        if (cours.Parente == CoursFils || (cours.Etat != Impose && cours.Etat != Pose)) continue;
        // A place outside the grid (a damaged row) has nothing to read in it.
        if (cours.Place >= placesParSemaine) continue;
        const TypeDomaine d = cours.DomaineCours * TCours::DomaineEffectifCours(c, CDomainePlein);
        jeu->DiagnosticCoursASaPlace(c, d, *grille, CDiagnosticsInactifsVerification);
        const bool evalueMauvais =
            !(grille->DiagnosticsALaPlace(cours.Place, d) * CDiagnosticsDeViolation).Empty();
        TypeDiagnostic recense{};
        if (DiagnosticRecenseXis(ABase, AGestion.TableViolation(), AGestion.TableRelationViolationCours(), c,
                                 cours, d, recense)) {
            if (!evalueMauvais && !CDiagnosticsRecensesSansEvaluation.Contains(recense))
                ARapport.Signaler(c, Format(u"cours recensé en violation diag %s mais pas évalué mauvais",
                                            DiagnosticEnChaineCourte(recense)));
        } else if (evalueMauvais) {
            ARapport.Signaler(c, u"cours évalué avec violations non répertoriées");
        }
    }
}

void VerifierRelationsXis(TBaseXiBrv* ABase, TXiViolation* AViolations, TXiRelationViolationCours* ARelations,
                          TRapportCoherenceViolations& ARapport) {
    TXiCours* cours = ABase->XiCours();
    for (uint32_t r : *ARelations) {
        const TypeRelationViolationCours& lien = ARelations->GetArticleExistant(r)->Contenu();
        TArticle<TypeCours>* article;
        if (!cours->TryGetArticle(lien.FNumeroCours, article))
            ARapport.Signaler(lien.FNumeroCours, u"cours en violation n'existe plus");
        else if (article->Contenu().Parente == CoursPere)
            ARapport.Signaler(lien.FNumeroCours, u"cours père en violation");
        if (!AViolations->Existe(lien.FNumeroViolation))
            ARapport.Signaler(lien.FNumeroViolation, u"violation en relation n'existe plus");
    }
}

void VerifierViolationsXis(TBaseXiBrv* ABase, TXiViolation* AViolations,
                           TXiRelationViolationCours* ARelations, TRapportCoherenceViolations& ARapport) {
    const uint32_t sansPlace = ABase->ParametresGrille()->PlacesParSemaine();
    for (uint32_t n : *AViolations) {
        const TypeViolation& v = AViolations->GetArticleExistant(n)->Contenu();
        const TXiClientServeur_* ressources = ABase->GetTableRessource(v.FIdentite.FGenreRessource);
        if (!ressources || !ressources->Existe(v.FIdentite.FNumeroRessource))
            ARapport.Signaler(v.FIdentite.FNumeroRessource,
                              String(MotDuGenreViolation(v.FIdentite.FGenreRessource)) +
                                  u" en violation n'existe plus");
        if (v.FIdentite.FPlage == pvInvalide) ARapport.Signaler(n, u"violation plagée pvInvalide");
        if ((v.FIdentite.FPlage == pvJournee || v.FIdentite.FPlage == pvSemaine) && v.FDebutDP != sansPlace)
            ARapport.Signaler(n, u"violation dépendante DP mais plage en journees");
        if (ARelations->NumerosRelationsDeViolation(n).empty())
            ARapport.Signaler(n, u"violation sans relations");
    }
}

// Both tables rebuilt from the placed courses, then compared with what they held before: the
// counts, each former identity found again, and the lunch-break re-evaluation finished.
void VerifierReconstructionXis(TGestionViolationsBase& AGestion, TValeursPlacesAssouplies& AGrille,
                               TRapportCoherenceViolations& ARapport) {
    TracerLigneCalcul(u"==== (reconstruction pour vérification) ====");
    TXiViolation* const violations = AGestion.TableViolation();
    TXiRelationViolationCours* const relations = AGestion.TableRelationViolationCours();
    std::vector<TypeViolation> avant;
    for (uint32_t n : *violations) avant.push_back(violations->GetArticleExistant(n)->Contenu());
    const int64_t relationsAvant = int64_t(relations->NombreArticles());
    AGestion.ReconstruireXis(AGrille);
    if (AGestion.CoursDejaRevusSiRepasTouche().Count() > 0)
        ARapport.Signaler(*AGestion.CoursDejaRevusSiRepasTouche().begin(),
                          u"cours restant en récursivité repas après reconstruction");
    const int64_t dR = int64_t(NombreLignesXis(relations)) - relationsAvant;
    if (dR > 0)
        ARapport.Signaler(uint32_t(dR), u"relations cours-violation de PLUS reconstruites qu'initiales");
    else if (dR < 0)
        ARapport.Signaler(uint32_t(-dR), u"relations cours-violation de MOINS reconstruites qu'initiales");
    const int64_t dV = int64_t(NombreLignesXis(violations)) - int64_t(avant.size());
    if (dV > 0) ARapport.Signaler(uint32_t(dV), u"violations de plus reconstruites qu'initiales");
    for (const TypeViolation& v : avant)
        if (!AGestion.ChercherViolation(v.FIdentite))
            ARapport.Signaler(v.FIdentite.FNumeroRessource,
                              Format(u"%s a perdu une violation diag %s après reconstruction",
                                     MotDuGenreViolation(v.FIdentite.FGenreRessource),
                                     DiagnosticEnChaineCourte(v.FIdentite.FDiagnostic)));
}

} // namespace

bool TGestionViolationsBase::VerifierCoherenceXis(bool AAvecReconstruction, bool AAvecMessages) {
    TRapportCoherenceViolations rapport;
    if (!AAvecMessages) TracesCalculateur()->AvecMessageTraceCritique = false;
    TracerLigneCalcul(u"==== Début vérifications xis ====");
    // Without a base in service there are no tables to check.
    if (TBaseXiBrv* base = Base()) {
        // Shown for the whole check; releasing it at the end closes it, also on an exception.
        ComPtr<IProgression> patience = CreerPatienceSkinnee(LoadResString(RS_VerificationDesViolations));
        patience->Demarrer();
        TSauvegardeCourant gardeCours(base->XiCours());
        if (GestionActive() && FTableViolation && FTableRelationViolationCours) {
            VerifierCoursPlacesXis(base, *this, rapport);
            if (NombreLignesXis(FTableRelationViolationCours) > 0)
                VerifierRelationsXis(base, FTableViolation, FTableRelationViolationCours, rapport);
            if (NombreLignesXis(FTableViolation) > 0)
                VerifierViolationsXis(base, FTableViolation, FTableRelationViolationCours, rapport);
            TValeursPlacesAssouplies* grille = G_ValeursPlaces ? G_ValeursPlaces->GrilleAssouplie() : nullptr;
            if (AAvecReconstruction && grille) VerifierReconstructionXis(*this, *grille, rapport);
        } else if (!GestionActive()) {
            if (const size_t n = NombreLignesXis(FTableViolation))
                rapport.Signaler(uint32_t(n), u"nb violations > 0 alors que désactivées");
            if (const size_t n = NombreLignesXis(FTableRelationViolationCours))
                rapport.Signaler(uint32_t(n), u"nb relations violation-cours > 0 alors que désactivées");
        }
    }
    TracerLigneCalcul(u"==== Fin vérifications xis ====");
    return rapport.SansProbleme();
}

// ---------------------------------------------------------------------------------------------
// Forced violations

void TGestionViolationsBase::FixerLesViolationsForcees(TJeuDAssouplissements* AAssouplissements,
                                                       const TypeDomaine& ADomaine) {
    if (!GestionActive()) return;
    LibererLesViolationsForcees();
    FTableViolationForcee = new TXiViolationForcee;
    if (!FTableViolation || !AAssouplissements) return;
    TSauvegardeCourant garde(FTableViolation);
    std::vector<uint32_t> numeros = FTableViolation->TousLesNumeros();
    for (uint32_t n : numeros) {
        const TypeViolation v = FTableViolation->GetArticleExistant(n)->Contenu();
        TAssouplissement* assouplissement = AAssouplissements->Element(v);
        if (!assouplissement) continue;
        FTableViolation->GestionCourant()->Acceder(n);
        if (AAssouplissements->JeuActif && LaViolationCouranteEstForcee(assouplissement, ADomaine).Empty())
            continue;
        TypeViolationForcee forcee{};
        forcee.FIdentite = v.FIdentite;
        forcee.FDomaineForce = v.FDomaineViole * ADomaine;
        for (uint32_t s = 1; s <= 52; ++s)
            if (forcee.FDomaineForce.Contient(s))
                forcee.FDeltaHebdo[s - 1] =
                    assouplissement->DeltaSeuilNormal(v.FIdentite, v.FQuantiteHebdo[s - 1]);
        FTableViolationForcee->Creer(forcee);
    }
}

void TGestionViolationsBase::LibererLesViolationsForcees() {
    TXiViolationForcee* table = FTableViolationForcee;
    FTableViolationForcee = nullptr;
    delete table;
}

int32_t TGestionViolationsBase::NombreDeViolationsForceesFixees(TypeGenreRessource AGenreRessource,
                                                                uint32_t ANumeroRessource,
                                                                TypeDiagnostic ADiagnostic,
                                                                const TypeDomaine& ADomaine) {
    if (!FTableViolationForcee) return 0;
    int32_t nombre = 0;
    for (uint32_t n : FTableViolationForcee->NumerosDeRessource(AGenreRessource, ANumeroRessource)) {
        const TypeViolationForcee& f = FTableViolationForcee->Lire(n);
        if (f.FIdentite.FDiagnostic == ADiagnostic && !(f.FDomaineForce * ADomaine).EstVide()) ++nombre;
    }
    return nombre;
}

String TGestionViolationsBase::StrPointeurViolationForcee() {
    const TypeViolationForcee* f = FTableViolationForcee ? FTableViolationForcee->Courant() : nullptr;
    if (!f) return String();
    const TypeIdentiteViolation& id = f->FIdentite;
    return Format(u"#%u diag %s %s %u jours %u-%u plage %s dom %s d[%d] %s d[%d] %s",
                  FTableViolationForcee->NumeroArticleCourant(), DiagnosticEnChaineCourte(id.FDiagnostic),
                  MotDuGenreViolation(id.FGenreRessource), id.FNumeroRessource, uint32_t(id.FPremierJour),
                  uint32_t(id.FDernierJour), NomPlageViolation(id.FPlage), f->FDomaineForce.ToString(),
                  int32_t(1), DeltaSeuilEnChaine(id.FDiagnostic, f->FDeltaHebdo[0]), int32_t(2),
                  DeltaSeuilEnChaine(id.FDiagnostic, f->FDeltaHebdo[1]));
}

const TypeViolationForcee*
TGestionViolationsBase::ChercherViolationForcee(const TypeIdentiteViolation& AIdentite) {
    if (!FTableViolationForcee) return nullptr;
    return FTableViolationForcee->ChercherIdentite(AIdentite) ? FTableViolationForcee->Courant() : nullptr;
}

const TypeViolationForcee* TGestionViolationsBase::ViolationForceeCourante() const {
    return FTableViolationForcee ? FTableViolationForcee->Courant() : nullptr;
}

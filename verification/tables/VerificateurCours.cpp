#include "verification/tables/VerificateurCours.h"

#include "data/verification/ChainageErreurs.h"
#include "data/xi/TransactionBase.h"
#include "declarations/ServicesEnProcessus.h"
#include "declarations/courses/ServiceSubstitut.h"
#include "engine/constraints/AnalyseurSuperposition.h"
#include "foundation/rtl/Format.h"
#include "queries/cours/RequetesSubstituts.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/timetable/TableBrv_AnnulationCours.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_Modalite.h"
#include "tables/timetable/TableBrv_Ponderation.h"
#include "verification/RegistreOperationsVerificateurs.h"
#include "verification/RegistreVerificateursTables.h"
#include "verification/tables/VerificationsCours.h"

TLX_CLASS_IMPL(TVerificateurCours_Base)
TLX_CLASS_IMPL(TVerificateurCours)
TLX_VERIFICATEUR_TABLE(TVerificateurCours, TXiCours)
TLX_OPERATION_VERIFICATEUR(TVerificateurCours, VerifierIdentifiantCoursFils)
TLX_OPERATION_VERIFICATEUR(TVerificateurCours, VerifierPrecisionDeGroupeSiUnSeulProfesseur)
TLX_OPERATION_VERIFICATEUR(TVerificateurCours, VerifierRessourcesDeCoursFils)

void TVerificateurCours_Base::AjouterVerificateurs() {
    TBaseXiBrv* b = static_cast<TBaseXiBrv*>(FBaseXi);
    DeclarerModifications({u"NumeroLibelle", u"NumeroSite", u"NumeroCalendrier"});
    DeclarerCorrecteur(new TCorrecteurModification(u"NumeroMatiere", b->XiMatiere()->NumeroMatiereVide()));
    DeclarerCorrecteur(new TCorrecteurModification(u"NumeroPonderation", b->XiPonderation()->NumeroPonderationStandard()));
    DeclarerCorrecteur(new TCorrecteurModification(u"NumeroModalite", b->XiModalite()->NumeroModaliteCG()));
}

void TVerificateurCours::AjouterVerificateurs() {
    // Only the label: the other references are the first rule's, which knows the statuses.
    DeclarerCorrecteur(new TCorrecteurModification(u"NumeroLibelle", 0));
    AjouterVerificationArticle(new TVerificateurReferencementCorrigeableDeCours);
    AjouterVerificationArticle(new TVerificateurParenteEtCoursPereDeCours);
    AjouterVerificationArticle(new TVerificateurDureeNulleDeCours);
    AjouterVerificationArticle(new TVerificateurNumeroCalendrierDeCours);
    AjouterVerificationArticle(new TVerificateurEtatDeCoursFils);
    AjouterVerificationArticle(new TVerificateurCoursPereSansFils);
    AjouterVerificationArticle(new TVerificateurRessourcesDeCoursFils);
    AjouterVerificationArticle(new TVerificateurDomainePotentielDeCours);
    AjouterVerificationArticle(new TVerificateurDomaineCoursDeCours);
    AjouterVerificationArticle(new TVerificateurNonPlaceDeCours);
    AjouterVerificationArticle(new TVerificateurPeriodeEtDomaineDeCoursPlace);
    AjouterVerificationArticle(new TVerificateurCoursSansRessource);
    AjouterVerificationArticle(new TVerificateurConseilDeCours);
    AjouterVerificationArticle(new TVerificateurCoursFilsNonPlace);
    AjouterVerificationArticle(new TVerificateurDepassementGrilleDeCours);
    AjouterVerificationArticle(new TVerificateurChampsDeCoursFilsOuSimple);
    AjouterVerificationArticle(new TVerificateurCoenseignementDeCours);
    AjouterVerificationArticle(new TVerificateurModeRepartitionReelDeCours);
    AjouterVerificationArticle(new TVerificateurNomDeGroupePreciseDeCours);
    AjouterVerificationArticle(new TVerificateurPrecisionDeGroupeUnSeulProfesseur);
    AjouterVerificationArticle(new TVerificateurCoursPlaceDansGrille);
    AjouterVerificationArticle(new TVerificateurCoursNormalDeCoursSubstitut);
    AjouterVerificationArticle(new TVerificateurEtatDeCoursSubstitut);
    AjouterVerificationArticle(new TVerificateurIdentifiantCoursFils);
    AjouterVerificationArticle(new TVerificateurDureeDeCoursTropGrande);
    AjouterVerificationArticle(new TVerificateurVerrouJauneSurCoursPlace);
    AjouterVerificationTable(new TVerificateurDomaineFrequence);
    AjouterVerificationTable(new TVerificateurSuperpositionVA);
}

// Single rules ------------------------------------------------------------------------------------

namespace verificateur_cours {
void CorrigerAvec(TBaseXi* ABaseXi, TVerificationUnitaire* ARegle, ComPtr<IErreur>& AErreurMere) {
    TVerificateurTable::CorrigerUnitaire<TVerificateurCours>(
        ABaseXi, static_cast<TBaseXiBrv*>(ABaseXi)->XiCours(), AErreurMere, {ARegle});
}
} // namespace verificateur_cours

void TVerificateurCours::VerifierRessourcesDeCoursFils(TBaseXi* ABaseXi, ComPtr<IErreur>& AErreurMere) {
    verificateur_cours::CorrigerAvec(ABaseXi, new TVerificateurRessourcesDeCoursFils, AErreurMere);
}

void TVerificateurCours::VerifierPrecisionDeGroupeSiUnSeulProfesseur(TBaseXi* ABaseXi,
                                                                     ComPtr<IErreur>& AErreurMere) {
    verificateur_cours::CorrigerAvec(ABaseXi, new TVerificateurPrecisionDeGroupeUnSeulProfesseur,
                                     AErreurMere);
}

void TVerificateurCours::VerifierIdentifiantCoursFils(TBaseXi* ABaseXi, ComPtr<IErreur>& AErreurMere) {
    verificateur_cours::CorrigerAvec(ABaseXi, new TVerificateurIdentifiantCoursFils, AErreurMere);
}

void TVerificateurCours::VerifierSuperpositionCoursPourVA(TBaseXi* ABaseXi, ComPtr<IErreur>& AErreurMere) {
    verificateur_cours::CorrigerAvec(ABaseXi, new TVerificateurSuperpositionVA, AErreurMere);
}

// The overlap analysis ------------------------------------------------------------------------------

namespace verificateur_cours {

String Numeros(const std::vector<uint32_t>& ANumeros) {
    String texte;
    for (uint32_t n : ANumeros) texte += (texte.empty() ? u"" : u", ") + Format(u"%d", n);
    return texte;
}

// Where the course starts in the week: a placed child at its father's place plus its offset.
uint32_t PlaceDuCours(TXiCours* ACours, const TypeCours& ACoursLu) {
    if (ACoursLu.Parente != CoursFils || !(ACoursLu.Etat == Impose || ACoursLu.Etat == Pose))
        return ACoursLu.Place;
    TypeCours pere;
    return ACours->TryLireArticle(ACoursLu.NumeroCoursPere, pere) ? pere.Place + ACoursLu.Place
                                                                  : ACoursLu.Place;
}

enum class TypePasse { NormauxDejaAnnules, Normaux, Substituts, NormauxApresSubstituts };

struct TAnalyse {
    TBaseXiBrv* Base;
    TAnalyseurSuperposition& Analyseur;
    TCompteurLignesRapport& Rapport;

    // Passes 3 to 6: the weeks of each course where something stands in its way, cancelled (or,
    // for substitutes, removed) at once so that the next passes see it.
    void Passe(TypePasse APasse, const String& ATitre, TDicCoursDomaine& ADictionnaire,
               ComPtr<IErreur>& ANoeud) {
        TXiCours* cours = Base->XiCours();
        const bool substituts = APasse == TypePasse::Substituts;
        ComPtr<IServiceSubstitut> service = Base->GetService<IServiceSubstitut>();
        TypeObstaclesSuperposition bloquants;
        bloquants.Include(rasGenantsSimples).Include(rasGenantsCollectifs);
        for (uint32_t n : cours->TousLesNumeros()) {
            TypeCours c;
            if (!cours->TryLireArticle(n, c)) continue;
            if (substituts ? !TOutilsVerificationCours::EstSubstitution(c)
                           : c.StatutCours != EnseignementNormal || c.Parente == CoursPere)
                continue;
            TypeDomaine semaines = c.DomaineCours;
            if (!substituts) {
                TRequetesSubstituts* requetes = Base->RequetesSubstituts();
                const TypeDomaine touche =
                    requetes->DomaineCoursTouche(n, c.DomaineCours, TOutilsVerificationCours::Causes(0x03FF));
                semaines = APasse == TypePasse::NormauxDejaAnnules
                               ? touche - requetes->DomaineCoursTouche(
                                              n, c.DomaineCours, TOutilsVerificationCours::Causes(0x0300))
                               : c.DomaineCours - touche;
            }
            TypeDomaine genantes;
            for (uint32_t s = 1; s <= 55; ++s) {
                if (!semaines.Contient(s)) continue;
                TypeDomaine semaine;
                semaine.AjouterSemaine(s);
                const TypePlaceEtDuree emplacement =
                    InitPlaceEtDuree(PlaceDuCours(cours, c), c.Duree, c.Periode, semaine);
                if ((Analyseur.ChercherGenants(n, emplacement, bloquants) * bloquants).Empty()) continue;
                genantes.AjouterSemaine(s);
                ADictionnaire.AjouterUneSemaineAuCours(n, s);
            }
            if (genantes.EstVide()) continue;
            Rapport.Ajouter(ANoeud, ATitre, Format(u"Cours %d sur le domaine %s", n, genantes.ToString()));
            try {
                if (!service) continue;
                if (substituts) {
                    const uint32_t liste[] = {n};
                    service->AnnulerOuSupprimer(liste, genantes, cacVarentaSuperposition, 0,
                                                OOT_AnnulerSiErreur);
                } else {
                    service->AnnulerCours(n, genantes, cacVarentaSuperposition, 0, {});
                }
            } catch (const Exception&) {
            }
        }
    }
};

} // namespace verificateur_cours

void TVerificateurCours::TrouverSuperpositionCoursPourVA(TBaseXi* ABaseXi, uint32_t ANbErreurMax,
                                                         std::vector<uint32_t>& APeresASuperpositionInterne,
                                                         TDicCoursDomaine& ASubstitutsASupprimer,
                                                         TDicCoursDomaine& ACoursNormauxAAnnuler,
                                                         ComPtr<IErreur>& AErreurMere, uint32_t& ANbErreur) {
    using namespace verificateur_cours;
    TBaseXiBrv* b = static_cast<TBaseXiBrv*>(ABaseXi);
    TXiCours* cours = b->XiCours();
    APeresASuperpositionInterne.clear();
    TCompteurLignesRapport rapport(ANbErreurMax, ANbErreur);
    const String titres[] = {
        u"** Cours fils en superposition avec un frère.",
        u"** Cours d'enseignement normal en superposition sur l'TLX annuel et déjà annulés sur l'TLX à la "
        u"semaine.",
        u"** Cours d'enseignement normal en superposition sur l'TLX annuel ou à la semaine.",
        u"** Cours de substitution en superposition avec un autre cours de substitution",
        u"** Cours d'enseignement normal en superposition de substituts (après la suppression des substituts "
        u"en "
        u"superposition).",
    };
    ComPtr<IErreur> noeuds[5];
    {
        TSemainesProtegeesSuspendues suspension(b);
        ComPtr<ITransactionBase> simulation;
        b->DebuterTransaction(true, simulation);
        try {
            TAnalyseurSuperposition analyseur(b, cAnalyseTlxSemaine, cAnnulationsModeNormal);
            // Children in the way of a sibling.
            std::map<uint32_t, std::vector<uint32_t>> filsParPere;
            TypeObstaclesSuperposition freres;
            freres.Include(rasGenantsFreres);
            for (uint32_t n : cours->TousLesNumeros()) {
                TypeCours c;
                if (!cours->TryLireArticle(n, c) || c.StatutCours != EnseignementNormal ||
                    c.Parente != CoursFils)
                    continue;
                analyseur.SetPereEnPersonnalisation(c.NumeroCoursPere);
                analyseur.ChercherGenants(
                    n, InitPlaceEtDuree(PlaceDuCours(cours, c), c.Duree, c.Periode, c.DomainePotentiel),
                    freres);
                TypeEnsembleCardinal normaux, substituts, genantsFreres;
                analyseur.GetDetailGenantsSimples(normaux, substituts, genantsFreres);
                if (genantsFreres.Count() == 0) continue;
                auto& fils = filsParPere[c.NumeroCoursPere];
                if (fils.empty()) APeresASuperpositionInterne.push_back(c.NumeroCoursPere);
                fils.push_back(n);
            }
            analyseur.SetPereEnPersonnalisation(0);
            ComPtr<IServiceCours> serviceCours = b->GetService<IServiceCours>();
            for (uint32_t pere : APeresASuperpositionInterne) {
                try {
                    TCardinalDynArray crees;
                    const uint32_t peres[] = {pere};
                    if (serviceCours) serviceCours->CoursFilsEnSimples(peres, crees);
                } catch (const Exception&) {
                }
                rapport.Ajouter(noeuds[0], titres[0],
                                Format(u"Cours père %d pour les fils %s.", pere, Numeros(filsParPere[pere])));
            }
            TAnalyse analyse{b, analyseur, rapport};
            analyse.Passe(TypePasse::NormauxDejaAnnules, titres[1], ACoursNormauxAAnnuler, noeuds[1]);
            analyse.Passe(TypePasse::Normaux, titres[2], ACoursNormauxAAnnuler, noeuds[2]);
            analyse.Passe(TypePasse::Substituts, titres[3], ASubstitutsASupprimer, noeuds[3]);
            analyse.Passe(TypePasse::NormauxApresSubstituts, titres[4], ACoursNormauxAAnnuler, noeuds[4]);
        } catch (...) {
            simulation->Annuler();
            throw;
        }
        simulation->Annuler();
    }
    for (auto& noeud : noeuds)
        AjouterErreurResultat(noeud.get(), AErreurMere, u"**** SUPERPOSITION DE COURS");
}

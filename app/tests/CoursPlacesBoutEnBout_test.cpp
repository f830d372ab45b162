// A placed course changed through the real server executable, on a whole school, as a logged-in
// client changes it: every modifying call of the course, subject, resource and calendar services
// on the placed course succeeds, one commit each that the client holding the base receives, with
// the violation manager as the base leaves it (off for a base that never had violations, on for
// one that has), and the subject a placed course is on is deleted with the course kept, placed,
// on the subject without code or label. The base a client then takes holds the changes.

#include "app/tests/ServeurReel.h"
#include "data/settings/ParametresBrv_Calculateur.h"
#include "declarations/calendar/ServicesCalendrier.h"
#include "declarations/courses/ServicesPlacementCours.h"
#include "declarations/family/ServiceRessourceCoursDirect.h"
#include "declarations/family/ServicesCoursDirects.h"
#include "declarations/subjects/ServicesMatieres.h"
#include "tables/timetable/TableBrv_Calendrier.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_Modalite.h"
#include "tables/timetable/TableBrv_Ponderation.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_RelationViolationCours.h"
#include "tables/timetable/TableBrv_Salle.h"
#include "tables/timetable/TableBrv_Violation.h"
#include "transport/base/SerialisateursArticles.h"
#include "verification/tests/BaseEcoleCompleteEssai.h"

using namespace essai_reel;

namespace {

// The base the server starts on, and what the calls name in it (as idents: a client without a
// copy of the tables sends them so).
struct TEcolePlaceeBoutEnBout {
    uint32_t Cours = 0;          // a placed simple course, with a teacher and a room
    uint32_t Matiere = 0;        // its subject
    uint32_t AutreMatiere = 0;   // another subject, of no course
    uint32_t Lien = 0;           // its teacher's link
    uint32_t Professeur = 0;
    uint32_t Salle = 0, AutreSalle = 0;
    uint32_t Calendrier = 0;
    uint32_t Ponderation = 0, Modalite = 0;
    uint32_t Semaine = 0;        // a week it is taught on
    bool ViolationsActives = false;
};

// The first placed simple normal course, on a subject of its own and with a teacher besides its
// room (the whole school's courses are on the subject without code or label, in a room only).
TEcolePlaceeBoutEnBout PreparerEcoleBoutEnBout(TEcoleCompleteEssai& AEcole, bool AAvecViolations) {
    TBaseXiBrvEssai* B = AEcole.Base();
    // A base that never turned the violations on holds none; one that did manages them.
    if (!AAvecViolations) {
        for (uint32_t n : B->XiRelationViolationCours()->TousLesNumeros()) B->XiRelationViolationCours()->Retirer(n);
        for (uint32_t n : B->XiViolation()->TousLesNumeros()) B->XiViolation()->Retirer(n);
    }
    B->ParametresCalculateur()->SetViolationsActives(AAvecViolations);
    TEcolePlaceeBoutEnBout e;
    e.ViolationsActives = AAvecViolations;
    TXiCours* cours = B->XiCours();
    TXiRelationCoursRessource* liens = B->XiRelationCoursRessource();
    uint32_t n = 0;
    for (uint32_t c : *cours) {
        const TypeCours& x = cours->GetArticleExistant(c)->Contenu();
        if (!n && x.StatutCours == EnseignementNormal && x.Parente == CoursSimple && x.Etat == Pose &&
            !liens->NumerosRelationsDuCoursParGenre(c, Salle).empty())
            n = c;
    }
    if (!n) return e;
    ComPtr<IServiceMatiere> matieres = B->GetService<IServiceMatiere>();
    uint32_t matiere = 0, autre = 0;
    matieres->Creer(u"Sciences du placé", u"SCPL", 0, TColor(0x00445566), false, false, matiere);
    matieres->Creer(u"Arts du placé", u"ARPL", 0, TColor(0x00665544), false, false, autre);
    TypeCours c = cours->GetArticleExistant(n)->Contenu();
    c.NumeroMatiere = matiere;
    cours->ModifierArticleSansControle(n, c);
    uint32_t professeur = 0;
    for (uint32_t p : *B->XiProfesseur()) professeur = professeur ? professeur : p;
    TypeRelationCoursRessource r{};
    liens->RemplirArticleDefaut(r);
    r.NumeroCours = n;
    r.GenreRessource = Professeur;
    r.NumeroRessource = professeur;
    r.DomaineRelation = c.DomainePotentiel;
    const uint32_t lien = liens->CreerArticle(r);
    const uint32_t salle = liens->GetArticleExistant(liens->NumerosRelationsDuCoursParGenre(n, Salle).front())->Contenu().NumeroRessource;
    e.Cours = cours->IdentDeNumero(n);
    e.Matiere = B->XiMatiere()->IdentDeNumero(matiere);
    e.AutreMatiere = B->XiMatiere()->IdentDeNumero(autre);
    e.Lien = liens->IdentDeNumero(lien);
    e.Professeur = B->XiProfesseur()->IdentDeNumero(professeur);
    e.Salle = B->XiSalle()->IdentDeNumero(salle);

    for (uint32_t s : *B->XiSalle())
        if (!e.AutreSalle && s != salle) e.AutreSalle = B->XiSalle()->IdentDeNumero(s);
    e.Calendrier = B->XiCalendrier()->IdentDeNumero(c.NumeroCalendrier);
    e.Ponderation = B->XiPonderation()->IdentDeNumero(c.NumeroPonderation);
    e.Modalite = B->XiModalite()->IdentDeNumero(c.NumeroModalite);
    e.Semaine = base_ecole_complete_essai::PremiereSemaine(c.DomaineCours);
    AEcole.Couple.Enregistrer();
    return e;
}

class CoursPlacesBoutEnBout : public ServeurBoutEnBout, public testing::WithParamInterface<bool> {
protected:
    // The course-resource service as a client holding no copy of the tables calls it: idents as
    // they are, those of a table its genre chooses after their genre, as the server's descriptor
    // reads them.
    ComPtr<IServiceRessourceCoursDirect> RessourcesDistantes(TClientServeurEssai& AClient, const TGUID& AListe) {
        ComPtr<IInterlocuteur> interlocuteur;
        CreerInterlocuteurClientUnique(cInterlocuteurServeurBoutEnBout, &AClient.Point, GenreCommunicationTcp,
                                       AClient.Connexion, interlocuteur);
        ComPtr<IInfoServiceInvocable> info(new TInfoServiceInvocableAuto(IServiceRessourceCoursDirect::Declaration()));
        const std::vector<TXiClientServeur_*> genres(NombreGenresRessource, nullptr);
        for (const char16_t* p : {u"ARessourcesRemplacees.Elements", u"ARessourcesRemplacantes.Elements"})
            DeclarerParametreNumeroEtGenreArticle(info.get(), u"ModifierRessources", p, genres, u"AGenreRessources");
        ComPtr<IProxyServiceInvocable> proxy(new TProxyGeneriqueServiceInvocable(info.get(), false, -1));
        proxy->SetInvocateur(
            ComPtr<IInvocateurService>(new TInvocateurServiceInterlocuteur(interlocuteur.get(), AListe)).get());
        Proxies.push_back(proxy);
        return Supports<IServiceRessourceCoursDirect>(proxy);
    }
};

} // namespace

TEST_P(CoursPlacesBoutEnBout, EveryChangeOfAPlacedCourseCommitsAndItsSubjectGoesWithTheCourseKept) {
    const fs::path base = DossierDonnees() / "BaseServeur.tlx";
    const String motDePasse = FromUtf8(cMotDePasseBoutEnBout);
    {
        TProcessusServeurBoutEnBout serveur(Dossier);
        ASSERT_EQ(serveur.Ligne(), LigneEnService());
        ASSERT_EQ(serveur.Arreter(), 0);
    }
    TEcolePlaceeBoutEnBout e;
    {
        TEcoleCompleteEssai ecole;
        e = PreparerEcoleBoutEnBout(ecole, GetParam());
        ecole.Couple.Net->Fermer(false);
        fs::copy_file(ecole.Dossier.Chemin + "/ecole.tlx", base, fs::copy_options::overwrite_existing);
    }
    ASSERT_NE(e.Cours, 0u);
    ASSERT_NE(e.AutreMatiere, 0u);
    ASSERT_NE(e.AutreSalle, 0u);

    TProcessusServeurBoutEnBout serveur(Dossier);
    ASSERT_EQ(serveur.Ligne(), LigneEnService()) << Journal();
    TClientServeurEssai& admin = NouveauClient();
    TClientServeurEssai& temoin = NouveauClient();
    ASSERT_EQ(admin.SeConnecter(u"SPR", motDePasse, DemandeModif), AutoriseModif);
    ASSERT_EQ(temoin.SeConnecter(u"SPR", motDePasse, DemandeConsult), AutoriseConsult);
    EXPECT_FALSE(TTransfertsBoutEnBout(temoin).Telecharger(std::make_unique<TInfosProductionFluxNetBase>()).empty());
    const TGUID liste = ServiceDistant<IServiceBasePubliee>(admin, TGUID{})->IdentifiantReseauBasePubliee();
    ComPtr<IServiceCoursDirect> cours = ServiceDistant<IServiceCoursDirect>(admin, liste);
    ComPtr<IServiceRessourceCoursDirect> ressources = RessourcesDistantes(admin, liste);
    ComPtr<IServiceMatiere> matieres = ServiceDistant<IServiceMatiere>(admin, liste);
    ComPtr<IServiceCalendrier> calendriers = ServiceDistant<IServiceCalendrier>(admin, liste);
    ComPtr<IServicePlacementCoursDirect> placement = ServiceDistant<IServicePlacementCoursDirect>(admin, liste);

    const uint32_t un[] = {e.Cours};
    const TypeDomaineHebdomadaire annee = CDomainePlein.FSemaines;
    uint32_t calendrier = 0;
    // Each call with the refusals it answers, when it answers some (a placed course cannot be
    // set to fail).
    struct TCas {
        const char* Libelle;
        std::function<TypeRefusMultiple()> Appel;
        bool Refuse = false;
    };
    auto sans = [](const std::function<void()>& AAppel) {
        return [AAppel] {
            AAppel();
            return TypeRefusMultiple{};
        };
    };
    const TCas cas[] = {
        {"co-teaching", [&] { return cours->ModifierCoEnseignement(un, annee, false); }},
        {"between classes", [&] { return cours->ModifierAvecInterClasse(un, annee, true); }},
        {"site", [&] { return cours->ModifierSite(un, annee, 0); }},
        {"weighting", [&] { return cours->ModifierPonderation(un, annee, e.Ponderation); }},
        {"alternation", [&] { return cours->ModifierAlternance(un, annee, 0); }},
        {"modality", [&] { return cours->ModifierModalite(un, annee, e.Modalite); }},
        {"label", [&] { return cours->ModifierLibelle(un, annee, 0); }},
        {"export to the national system", [&] { return cours->ModifierStatutExportationSTS(un, SESTS_ManuelNonExporter, annee); }},
        {"weeks chosen", [&] { return cours->ModifierChoixSemaine(un, TypeChoixSemaine{S1}, annee); }},
        {"distribution", [&] { return cours->ModifierModeRepartitionReel(un, TypeModeRepartition::Aucun); }},
        {"export to the marks product", [&] { return cours->ModifierStatutExportationVarenta(un, SVA_ExporterTlx); }},
        {"printed as one block", [&] { return cours->ModifierImpressionMonoBloc(un, TypeImpsMonoBloc{TISC_Groupes}); }},
        {"teachers' sessions printed", [&] { return cours->ModifierImpressionSeancesProfs(un, TISP_Classes); }},
        {"subject", [&] { return cours->ModifierMatiere(un, e.AutreMatiere, Obligatoire); }},
        {"subject and modality kept", [&] { return cours->ModifierMatiere(un, 0, Normale); }},
        {"roll-call week", sans([&] { cours->ModifierSemaineDansDomaineAppel(e.Cours, int32_t(e.Semaine), true); })},
        {"locked", [&] { return cours->ModifierVerrou(un, VerrouilleMemePlace); }},
        {"unlocked over the year", [&] { return cours->ModifierVerrouSurDomaine(un, annee, NonVerrouille); }},
        {"yellow lock", [&] { return cours->SetVerrouJaune(un, true); }},
        {"failure reason", [&] { return cours->ModifierRaisonEchec(un, PasDePlace); }, true},
        {"split allowed", [&] { return cours->ModifierFractionnabilite(un, true); }},
        {"a link's subject",
         sans([&] {
             ressources->ModifierPrecisionDeRelation(e.Lien, TypePrecisionsRelation{cccMatiereRelation}, e.Matiere, 0, 0, u"");
         })},
        {"the teacher's subject", sans([&] { ressources->ModifierMatiereProfDansCours(e.Cours, e.Professeur, e.AutreMatiere); })},
        {"the room replaced",
         [&] {
             return ressources->ModifierRessources(un, Salle, TCardinalDynArray{e.Salle}, TCardinalDynArray{e.AutreSalle}, annee,
                                                   {});
         }},
        {"the subject's colour", sans([&] { matieres->ModifierCouleur(e.AutreMatiere, TColor(0x00336699)); })},
        {"the subject's label", sans([&] { matieres->ModifierLibelle(e.AutreMatiere, u"Matière renommée"); })},
        {"the subject's code", sans([&] { matieres->ModifierCode(e.AutreMatiere, u"MREN"); })},
        {"the subject's long label", sans([&] { matieres->ModifierLibelleLong(e.AutreMatiere, u"Matière au long"); })},
        {"the subject's head count", sans([&] { matieres->ModifierEffectifParGroupe(e.AutreMatiere, 12); })},
        {"the subject's discipline", sans([&] { matieres->ModifierDiscipline(e.AutreMatiere, 0); })},
        {"the subject's meta-subject", sans([&] { matieres->AffecterMetaMatiereParDefaut(e.AutreMatiere, TColor(0x00112233)); })},
        {"the subject a specialty", sans([&] { matieres->ModifierEstSpecialite(e.AutreMatiere, true); })},
        {"the subject a language", sans([&] { matieres->ModifierEstLVE(e.AutreMatiere, true); })},
        {"a calendar made", sans([&] { calendriers->Creer(u"Semestres du placé", TypeModeleCalendrier::Semestriel, 90, calendrier); })},
        {"the course's calendar", [&] { return cours->ModifierCalendrier(un, calendrier); }},
        {"the course's calendar through its weeks", [&] { return placement->ModifierDomaine(un, {}, {}, e.Calendrier, false, false); }},
        {"the former subject deleted", sans([&] { matieres->Supprimer(e.Matiere); })},
        {"the subject deleted", sans([&] { matieres->Supprimer(e.AutreMatiere); })},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        const size_t vues = Notifications(temoin);
        TypeRefusMultiple refus;
        EXPECT_EQ(ToUtf8(MessageDuRefus([&] { refus = c.Appel(); })), "");
        EXPECT_EQ(refus.empty(), !c.Refuse);
        if (c.Refuse) continue;
        EXPECT_TRUE(essaitcp::Attendre([&] { return Notifications(temoin) > vues; })) << "committed";
    }

    ComPtr<IResultat> lu;
    std::unique_ptr<TCoupleBrvEssai> prise = BaseRecueBoutEnBout(
        TTransfertsBoutEnBout(temoin).Telecharger(std::make_unique<TInfosProductionFluxNetBase>()), Dossier / "prise.tlx", lu);
    TBaseXiBrv* b = prise->BaseXi.get();
    TypeCours c{};
    ASSERT_TRUE(b->XiCours()->TryLireArticle(b->XiCours()->NumeroDeIdent(e.Cours), c)) << "the course is kept";
    EXPECT_EQ(c.Etat, Pose) << "placed";
    EXPECT_EQ(c.NumeroMatiere, b->XiMatiere()->NumeroMatiereVide()) << "on the subject without code or label";
    EXPECT_EQ(b->XiMatiere()->NumeroDeIdent(e.Matiere), 0u);
    EXPECT_EQ(b->XiMatiere()->NumeroDeIdent(e.AutreMatiere), 0u);
    EXPECT_EQ(b->XiCalendrier()->IdentDeNumero(c.NumeroCalendrier), e.Calendrier);
    EXPECT_EQ(b->ParametresCalculateur()->Valeurs().ViolationsActives, e.ViolationsActives);
    cours = nullptr;
    ressources = nullptr;
    matieres = nullptr;
    calendriers = nullptr;
    placement = nullptr;
    Proxies.clear();
    Clients.clear();
    EXPECT_EQ(serveur.Arreter(), 0);
}

INSTANTIATE_TEST_SUITE_P(Violations, CoursPlacesBoutEnBout, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& AInfo) {
                             return AInfo.param ? "ManagerOn" : "ManagerOff";
                         });

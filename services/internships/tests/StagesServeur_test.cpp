// Internships behind the data server, called by logged-in clients over real loopback connections:
// an internship made, given dates (the pupil's planned lunches following), moved to another
// session (its class link following), given a tutor, a teacher and a follow-up, each one commit
// the other logged-in client receives and a copy of the base file replays; refusals come back
// decoded with the base unchanged.

#include "declarations/assessment/ServicesCompetences.h"
#include "declarations/calendar/ServiceDisponibilite.h"
#include "declarations/staff/ServicesLiensProfesseurs.h"
#include "declarations/staff/ServicesPersonnels.h"
#include "declarations/staff/ServicesPersonnesEtablissement.h"
#include "foundation/rtl/Format.h"
#include "services/internships/tests/StagesEssai.h"
#include "services/tests/ServeurServicesEssai.h"
#include "tables/internships/TableBrv_RelationStageMaitreDeStage.h"
#include "tables/internships/TableBrv_SiegeSocial.h"
#include "tables/references/TableBrv_CompagnieAssurance.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace essai_serveur;

class StagesServeur : public essai_services::TServeurBaseEssai<TBaseStagesEssai> {};

TEST_F(StagesServeur, AnInternshipWithDatesSessionAndTutorIsOneCommitEachAndReplayed) {
    TBaseXiBrv* b = B.Base();
    const uint32_t prof = B.NouveauProfesseur(u"Martin");
    B.LienSessionClasse(B.SessionMai, B.Classe3A);
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& lecteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(lecteur.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    essaitcp::Traiter(50);
    size_t vues = Notifications(autre);
    auto unCommit = [&](const char* AQuoi) {
        EXPECT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 1; })) << AQuoi;
        essaitcp::Traiter(20);
        EXPECT_EQ(Notifications(autre), vues + 1) << AQuoi;
        vues = Notifications(autre);
    };
    ComPtr<IServiceStage> stages = Distant<IServiceStage>(auteur);

    uint32_t stage = 0;
    stages->Creer(B.SessionJuin, B.Stevens, B.Entreprise, B.Sujet, stage);
    unCommit("an internship made");
    ASSERT_TRUE(b->XiStage()->Existe(stage));

    stages->ModifierDates(stage, {{B.Lundi3Novembre, B.Lundi3Novembre + 4}});
    unCommit("its first dates");
    EXPECT_EQ(B.DejeunersPrevusAbsents(B.Stevens), std::vector<TDateTime>{B.Lundi3Novembre})
        << "lunch is taken on Mondays only";
    stages->ModifierDates(stage, {{B.Lundi17Novembre, B.Lundi17Novembre + 1}});
    unCommit("its dates moved");
    EXPECT_EQ(B.DejeunersPrevusAbsents(B.Stevens), std::vector<TDateTime>{B.Lundi17Novembre});
    EXPECT_EQ(b->XiDatesStage()->DatesDuStage(stage).size(), 1u);

    stages->ModifierNumeroSessionDeStage(stage, B.SessionMai, true);
    unCommit("moved to a session that has the class");
    EXPECT_EQ(B.SessionsDeLaClasse(B.Classe3A), std::vector<uint32_t>{B.SessionMai})
        << "the last pupil of the class left the June session";

    uint32_t tuteur = 0, referent = 0, suivi = 0;
    Distant<IServiceRelationStageMaitreDeStage>(auteur)->Creer(stage, B.Maitre, tuteur);
    unCommit("a tutor");
    Distant<IServiceRelationStageProfesseur>(auteur)->Creer(stage, prof, referent);
    unCommit("a referent teacher");
    ComPtr<IServiceSuiviStage> suivis = Distant<IServiceSuiviStage>(auteur);
    suivis->Creer(stage, B.Objet, B.Lundi17Novembre, tGI_Professeur, prof, suivi);
    unCommit("a follow-up by the teacher");
    TypeSuiviStage s{};
    b->XiSuiviStage()->LireArticle(suivi, s);
    EXPECT_EQ(s.GenreIndividu, tGI_Professeur);
    EXPECT_EQ(s.NumeroIndividu, prof) << "the genre chose the teachers' table on the wire";
    uint32_t parti = 0;
    suivis->Creer(stage, B.Objet, B.Lundi17Novembre, tGI_Professeur, prof, parti);
    unCommit("a second follow-up");
    const uint32_t identParti = b->XiSuiviStage()->IdentDeNumero(parti);
    Distant<IServiceSuiviStage>(autre)->Supprimer(parti);
    unCommit("the second follow-up deleted by another client");

    const uintmax_t taille = TailleBase();
    const size_t nbStages = b->XiStage()->NombreArticles(), nbSuivis = b->XiSuiviStage()->NombreArticles(),
                 nbPlages = b->XiDatesStage()->NombreArticles();
    ComPtr<IServiceSuiviStage> brut = Distant<IServiceSuiviStage>(auteur, true);
    ASSERT_FALSE(b->XiSuiviStage()->Existe(B.Objet)) << "a number of another table only";
    struct Cas {
        const char* Libelle;
        std::function<void()> Appel;
        const char16_t* Message = nullptr;
    };
    uint32_t refuse = 0;
    const Cas cas[] = {
        {"a consulting user", [&] { Distant<IServiceStage>(lecteur)->ModifierCommentaire(stage, u"Lu"); }},
        {"an unknown ident", [&] { brut->ModifierCommentaire(999999, u"?"); }},
        {"a follow-up another client just deleted", [&] { brut->ModifierCommentaire(identParti, u"?"); }},
        {"a follow-up kind's number given for a follow-up",
         [&] { suivis->ModifierCommentaire(B.Objet, u"?"); }},
        {"a genre beyond its range",
         [&] {
             brut->Creer(b->XiStage()->IdentDeNumero(stage), b->XiObjetDossier()->IdentDeNumero(B.Objet),
                         B.Lundi17Novembre, TypeGenreIndividu(9), 0, refuse);
         }},
        {"a follow-up of no kind", [&] { suivis->ModifierObjetDossier(suivi, 0); }},
        {"a range ending before it starts",
         [&] {
             stages->ModifierDates(stage, {{B.Lundi17Novembre, B.Lundi17Novembre - 2}});
         },
         u"La date de fin ne peut être anterieure à la date de début"},
        {"a tutor twice",
         [&] { Distant<IServiceRelationStageMaitreDeStage>(auteur)->Creer(stage, B.Maitre, refuse); }},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Libelle);
        const String refus = MessageDuRefus(k.Appel);
        EXPECT_FALSE(refus.empty());
        if (k.Message) {
            EXPECT_EQ(ToUtf8(refus), ToUtf8(String(k.Message)));
        }
    }
    essaitcp::Traiter(50);
    EXPECT_EQ(Notifications(autre), vues) << "nothing committed";
    EXPECT_EQ(TailleBase(), taille) << "nothing journaled";
    EXPECT_EQ(b->XiStage()->NombreArticles(), nbStages);
    EXPECT_EQ(b->XiSuiviStage()->NombreArticles(), nbSuivis);
    EXPECT_EQ(b->XiDatesStage()->NombreArticles(), nbPlages);
    EXPECT_EQ(B.DejeunersPrevusAbsents(B.Stevens), std::vector<TDateTime>{B.Lundi17Novembre});

    auto relue = Relue("copie-stages.tlx");
    TBaseXiBrv* r = relue->BaseXi.get();
    const uint32_t relu = r->XiStage()->NumeroDeIdent(b->XiStage()->IdentDeNumero(stage));
    ASSERT_NE(relu, 0u);
    TypeStage lu{};
    r->XiStage()->LireArticle(relu, lu);
    EXPECT_EQ(r->XiSessionDeStage()->IdentDeNumero(lu.NumeroSessionDeStage),
              b->XiSessionDeStage()->IdentDeNumero(B.SessionMai));
    EXPECT_EQ(r->XiDatesStage()->DatesDuStage(relu).size(), 1u);
    EXPECT_EQ(r->XiRelationStageMaitreDeStage()->RelationsDuStage(relu).size(), 1u);
    EXPECT_EQ(r->XiRelationStageProfesseur()->RelationsDuStage(relu).size(), 1u);
    EXPECT_EQ(r->XiSuiviStage()->SuivisDuStage(relu).size(), 1u);
    EXPECT_EQ(r->XiAbsenceRepas()->NombreArticles(), b->XiAbsenceRepas()->NombreArticles());
    EXPECT_EQ(r->XiRelationSessionDeStageRessource()->NombreArticles(), 1u);
}

// Every other internship service answers a client: each creation is one commit the other client
// receives, its numbers travelling as idents (a class named by its genre), and a copy of the base
// file replays it.
TEST_F(StagesServeur, EveryServiceOfTheFrameCreatesInOneCommitReplayed) {
    TBaseXiBrv* b = B.Base();
    const uint32_t stage = B.NouveauStage(B.Stevens, B.SessionJuin);
    const uint32_t periode = B.PeriodeAvecBulletin(u"T1", B.Classe3B, false);
    const uint32_t metier = B.Creer(*b->XiMetier(), TypeMetier{0, u"Soudeur"});
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    essaitcp::Traiter(50);
    size_t vues = Notifications(autre);
    struct Cas {
        const char* Libelle;
        TXiClientServeur_* Table;
        std::function<void(uint32_t&)> Creer;
    };
    const Cas cas[] = {
        {"a session", b->XiSessionDeStage(),
         [&](uint32_t& n) { Distant<IServiceSessionDeStage>(auteur)->Creer(u"Septembre", n); }},
        {"a former-year session", b->XiSessionDeStageHistorique(),
         [&](uint32_t& n) {
             Distant<IServiceSessionDeStageHistorique>(auteur)->Creer(u"Juin 2023", B.Genre, 2023, n);
         }},
        {"a kind", b->XiTypeDeStage(),
         [&](uint32_t& n) { Distant<IServiceTypeDeStage>(auteur)->Creer(u"Observation", n); }},
        {"a subject", b->XiSujetDeStage(),
         [&](uint32_t& n) { Distant<IServiceSujetDeStage>(auteur)->Creer(u"Vente", n); }},
        {"a session's class", b->XiRelationSessionDeStageRessource(),
         [&](uint32_t& n) {
             Distant<IServiceRelationSessionDeStageRessource>(auteur)->Creer(B.SessionJuin, Classe,
                                                                             B.Classe3B, n);
         }},
        {"a period link", b->XiRelationStagePeriodeNotation(),
         [&](uint32_t& n) {
             Distant<IServiceRelationStagePeriodeNotation>(auteur)->Creer(stage, periode, n);
         }},
        {"a host structure", b->XiStructureAccueil(),
         [&](uint32_t& n) { Distant<IServiceStructureAccueil>(auteur)->Creer(u"Mairie", n); }},
        {"a head office", b->XiSiegeSocial(),
         [&](uint32_t& n) { Distant<IServiceSiegeSocial>(auteur)->Creer(u"Siège", n); }},
        {"a sector", b->XiSecteurDActivite(),
         [&](uint32_t& n) { Distant<IServiceSecteurDActivite>(auteur)->Creer(u"Chimie", n); }},
        {"a company's trade", b->XiRelationEntrepriseMetier(),
         [&](uint32_t& n) {
             Distant<IServiceRelationEntrepriseMetier>(auteur)->Creer(B.Entreprise, metier, n);
         }},
    };
    std::vector<uint32_t> idents;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        uint32_t n = 0;
        c.Creer(n);
        ASSERT_TRUE(c.Table->Existe(n));
        idents.push_back(c.Table->IdentDeNumero(n));
        EXPECT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 1; }));
        vues = Notifications(autre);
    }
    TypeRelationSessionDeStageRessource lien{};
    b->XiRelationSessionDeStageRessource()->LireArticle(
        b->XiRelationSessionDeStageRessource()->NumeroDeIdent(idents[4]), lien);
    EXPECT_EQ(lien.GenreRessource, Classe);
    EXPECT_EQ(lien.NumeroRessource, B.Classe3B);

    auto relue = Relue("copie-cadre-stages.tlx");
    TBaseXiBrv* r = relue->BaseXi.get();
    TXiClientServeur_* relues[] = {r->XiSessionDeStage(),
                                   r->XiSessionDeStageHistorique(),
                                   r->XiTypeDeStage(),
                                   r->XiSujetDeStage(),
                                   r->XiRelationSessionDeStageRessource(),
                                   r->XiRelationStagePeriodeNotation(),
                                   r->XiStructureAccueil(),
                                   r->XiSiegeSocial(),
                                   r->XiSecteurDActivite(),
                                   r->XiRelationEntrepriseMetier()};
    for (size_t k = 0; k < idents.size(); ++k)
        EXPECT_NE(relues[k]->NumeroDeIdent(idents[k]), 0u) << cas[k].Libelle;
}

// An internship given the session it is already in (a batch of internships some of which are
// already placed there) has not moved: its session keeps its class, dated or not, and whether the
// internship also belongs to a former year's session.
TEST_F(StagesServeur, AnInternshipGivenItsOwnSessionAgainLeavesTheSessionsClassLink) {
    TBaseXiBrv* b = B.Base();
    TClientServeurEssai& auteur = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ComPtr<IServiceStage> stages = Distant<IServiceStage>(auteur);
    struct Cas {
        const char* Libelle;
        bool AvecDates, AvecHistorique, EnTableau;
    };
    const Cas cas[] = {
        {"undated", false, false, false},
        {"dated, also of a former year", true, true, false},
        {"undated, in a batch with a pupil of another class", false, false, true},
    };
    int k = 0;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        const uint32_t classe = B.NouvelleClasse(Format(u"2P%d", int32_t(++k)));
        const uint32_t stage =
            B.NouveauStage(B.EleveDe(classe, Format(u"Seul%d", int32_t(k))), B.SessionJuin,
                           c.AvecHistorique ? B.Historique : 0);
        if (c.AvecDates) B.PlageDeStage(stage, B.Lundi3Novembre, B.Lundi3Novembre + 4);
        B.LienSessionClasse(B.SessionJuin, classe);
        if (c.EnTableau) {
            const uint32_t ailleurs = B.NouveauStage(B.EleveDe(B.Classe3B, u"Ailleurs"), B.SessionMai);
            const std::vector<uint32_t> tous = {stage, ailleurs};
            stages->ModifierNumerosSessionDeStageTableau(tous, B.SessionJuin, true, OOT_AnnulerSiErreur);
        } else {
            stages->ModifierNumeroSessionDeStage(stage, B.SessionJuin, true);
        }
        EXPECT_EQ(B.SessionsDeLaClasse(classe), std::vector<uint32_t>{B.SessionJuin});
        TypeStage lu{};
        b->XiStage()->LireArticle(stage, lu);
        EXPECT_EQ(lu.NumeroSessionDeStage, B.SessionJuin);
    }
}

// A range that reaches into the school year from before its first day (an internship over the
// summer and the year's change) is one of this year's: new dates replace it, and the pupil's
// lunches it planned absent inside the year come back, instead of the range staying beside the
// new one with its lunches. A range wholly of the year before stays. The sessions' dates alike.
TEST_F(StagesServeur, ARangeOverTheYearsFirstDayIsReplacedByNewDates) {
    TBaseXiBrv* b = B.Base();
    TClientServeurEssai& auteur = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    const TDateTime lundi1er = EncodeDate(2025, 9, 1), lundi8 = EncodeDate(2025, 9, 8);
    const uint32_t stage = B.NouveauStage(B.Stevens, B.SessionJuin);
    const uint32_t ancienne = B.PlageDeStage(stage, B.LundiAnneePrecedente, B.LundiAnneePrecedente + 4);
    ComPtr<IServiceStage> stages = Distant<IServiceStage>(auteur);
    stages->ModifierDates(stage, {{EncodeDate(2025, 8, 25), EncodeDate(2025, 9, 12)}});
    ASSERT_EQ(B.DejeunersPrevusAbsents(B.Stevens), (std::vector<TDateTime>{lundi1er, lundi8}));
    stages->ModifierDates(stage, {{EncodeDate(2025, 8, 27), EncodeDate(2025, 9, 5)}});
    EXPECT_EQ(B.DejeunersPrevusAbsents(B.Stevens), std::vector<TDateTime>{lundi1er});
    std::vector<uint32_t> plages = b->XiDatesStage()->DatesDuStage(stage);
    ASSERT_EQ(plages.size(), 2u) << "the year before's range and the new one";
    EXPECT_TRUE(b->XiDatesStage()->Existe(ancienne));
    TypeDatesStage nouvelle{};
    b->XiDatesStage()->LireArticle(plages[0] == ancienne ? plages[1] : plages[0], nouvelle);
    EXPECT_EQ(double(nouvelle.DateDebut), double(EncodeDate(2025, 8, 27)));

    TXiDatesSession* dates = b->XiDatesSession();
    const uint32_t ancienneSession = B.Creer(
        *dates, TypeDatesSession{0, B.SessionMai, B.LundiAnneePrecedente, B.LundiAnneePrecedente + 4});
    ComPtr<IServiceSessionDeStage> sessions = Distant<IServiceSessionDeStage>(auteur);
    sessions->ModifierDates(B.SessionMai, {{EncodeDate(2025, 8, 25), EncodeDate(2025, 9, 12)}});
    sessions->ModifierDates(B.SessionMai, {{EncodeDate(2025, 8, 27), EncodeDate(2025, 9, 5)}});
    plages = dates->DatesDeLaSession(B.SessionMai);
    ASSERT_EQ(plages.size(), 2u) << "the year before's range and the new one";
    EXPECT_TRUE(dates->Existe(ancienneSession));
}

// A teacher, a staff member or an inspector who followed an internship up (a visit at the
// company) goes: the deletion goes through, and the follow-up stays with its internship, made by
// nobody, instead of the person's row being refused deletion while a follow-up names it.
TEST_F(StagesServeur, APersonWhoVisitedAnInternshipCanBeDeleted) {
    TBaseXiBrv* b = B.Base();
    B.Remplacer<IServiceDisponibilite>();
    B.Remplacer<IServiceRelationProfNiveau>();
    B.Remplacer<IServiceRelationEleveSousItem>();
    B.Remplacer<IServiceRelationEleveCompetence>();
    B.Remplacer<IServiceRelationPersonnelRessource>();
    uint32_t prof = 0, personnel = 0, inspecteur = 0;
    B.Service<IServiceProfesseur>()->Creer(u"Dupont", u"Jean", prof);
    B.Service<IServicePersonnel>()->Creer(u"Durand", u"Marie", personnel);
    B.Service<IServiceInspecteurPedagogique>()->Creer(u"Morel", u"Anne", inspecteur);
    const uint32_t stage = B.NouveauStage(B.Stevens, B.SessionJuin);
    TClientServeurEssai& auteur = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ComPtr<IServiceSuiviStage> suivis = Distant<IServiceSuiviStage>(auteur);
    uint32_t visiteProf = 0, visitePersonnel = 0, visiteInspecteur = 0;
    suivis->Creer(stage, B.Objet, B.Lundi3Novembre, tGI_Professeur, prof, visiteProf);
    suivis->Creer(stage, B.Objet, B.Lundi17Novembre, tGI_Personnel, personnel, visitePersonnel);
    suivis->Creer(stage, B.Objet, B.Lundi17Novembre, tGI_Inspecteur, inspecteur, visiteInspecteur);

    Distant<IServiceProfesseur>(auteur)->Supprimer(prof);
    Distant<IServicePersonnel>(auteur)->Supprimer(personnel);
    Distant<IServiceInspecteurPedagogique>(auteur)->Supprimer(inspecteur);
    EXPECT_FALSE(b->XiProfesseur()->Existe(prof));
    EXPECT_FALSE(b->XiPersonnel()->Existe(personnel));
    EXPECT_FALSE(b->XiInspecteurPedagogique()->Existe(inspecteur));
    for (uint32_t n : {visiteProf, visitePersonnel, visiteInspecteur}) {
        TypeSuiviStage s{};
        ASSERT_TRUE(b->XiSuiviStage()->TryLireArticle(n, s));
        EXPECT_EQ(s.NumeroStage, stage);
        EXPECT_EQ(s.GenreIndividu, tGI_Administratif);
        EXPECT_EQ(s.NumeroIndividu, 0u);
    }
    auto relue = Relue("copie-visites.tlx");
    EXPECT_EQ(relue->BaseXi->XiSuiviStage()->NombreArticles(), b->XiSuiviStage()->NombreArticles());
    EXPECT_EQ(relue->BaseXi->XiProfesseur()->NombreArticles(), b->XiProfesseur()->NombreArticles());
}

// A client holding its own copy of the tables names a head office's insurer by its ident, as it
// names the head office: the insurer travels as an ident. It went as the server's raw number, so
// that a head office was given another insurer, or refused one that exists.
TEST_F(StagesServeur, AHeadOfficesInsurerTravelsAsAnIdent) {
    TBaseXiBrv* b = B.Base();
    TXiCompagnieAssurance* assureurs = b->XiCompagnieAssurance();
    // An insurer made and deleted first, so that idents and numbers differ.
    assureurs->Supprimer(B.Creer(*assureurs, TypeCompagnieAssurance{0, u"Ancienne mutuelle"}));
    const uint32_t maif = B.Creer(*assureurs, TypeCompagnieAssurance{0, u"Mutuelle d'assurance des instituteurs"});
    const uint32_t axa = B.Creer(*assureurs, TypeCompagnieAssurance{0, u"Axa"});
    ASSERT_NE(assureurs->IdentDeNumero(maif), maif) << "idents told apart from numbers";
    TClientServeurEssai& auteur = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    uint32_t siege = 0;
    Distant<IServiceSiegeSocial>(auteur)->Creer(u"Siège de Durand & Fils", siege);
    ComPtr<IServiceSiegeSocial> brut = Distant<IServiceSiegeSocial>(auteur, true);
    essaitcp::Traiter(50);

    auto assureur = [&] {
        TypeSiegeSocial s{};
        b->XiSiegeSocial()->LireArticle(siege, s);
        return s.NumeroCompagnieAssurance;
    };
    const uint32_t identSiege = b->XiSiegeSocial()->IdentDeNumero(siege);
    brut->ModifierNumeroCompagnieAssurance(identSiege, assureurs->IdentDeNumero(maif));
    EXPECT_EQ(assureur(), maif);
    brut->ModifierNumeroCompagnieAssurance(identSiege, assureurs->IdentDeNumero(axa));
    EXPECT_EQ(assureur(), axa);
    brut->ModifierNumeroCompagnieAssurance(identSiege, 0);
    EXPECT_EQ(assureur(), 0u);
    // The policy, a text of the same parameter name, still travels as it is.
    brut->ModifierPoliceAssurance(identSiege, u"Police n° 42-Ä");
    TypeSiegeSocial s{};
    b->XiSiegeSocial()->LireArticle(siege, s);
    EXPECT_EQ(s.PoliceAssurance, String(u"Police n° 42-Ä"));
}

} // namespace

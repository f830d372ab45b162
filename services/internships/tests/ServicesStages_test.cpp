// The internship services in process, their rules as tables of cases: sessions taken off an
// internship, the ranges of the previous year kept, the session/class links following a move,
// the report-card layout's internship parts, a period set given at once, cascading deletions
// (sessions, subjects, kinds, head offices, host structures, sectors), the link a pupil's
// internship still holds, tutors' ranks and the follow-ups' optional references.

#include "foundation/rtl/Format.h"
#include "data/persistence/ResultatBase.h"
#include "declarations/assessment/ServicesConseils.h"
#include "declarations/staff/ServicesPersonnels.h"
#include "queries/stages/RequetesStage.h"
#include "services/internships/tests/StagesEssai.h"
#include "services/reports/ServiceBulletin.h"
#include "tables/internships/TableBrv_OffreDeStage.h"
#include "tables/internships/TableBrv_RelationStageMaitreDeStage.h"
#include "tables/orientation/TableBrv_Orientation.h"
#include "tables/orientation/TableBrv_SecteurDActivite.h"
#include "tables/orientation/TableBrv_Spe.h"
#include "tables/references/TableBrv_Coordonnees.h"
#include "tables/schoollife/TableBrv_Sanction.h"

#include <functional>
#include <tuple>
#include <gtest/gtest.h>

namespace {

class ServicesStages : public ::testing::Test {
protected:
    TXiStage* Stages() const { return B.Base()->XiStage(); }
    TypeStage Stage(uint32_t ANumero) const {
        TypeStage s{};
        Stages()->LireArticle(ANumero, s);
        return s;
    }
    // An internship of the pupil with a range, a tutor and a period link.
    uint32_t StageGarni(uint32_t ASession, uint32_t AHistorique) {
        const uint32_t s = B.NouveauStage(B.Stevens, ASession, AHistorique);
        B.PlageDeStage(s, B.Lundi3Novembre, B.Lundi3Novembre + 4);
        uint32_t n = 0;
        B.Service<IServiceRelationStageMaitreDeStage>()->Creer(s, B.Maitre, n);
        B.Service<IServiceRelationStagePeriodeNotation>()->Creer(
            s, B.PeriodeAvecBulletin(Format(u"P%d", int32_t(++FPeriodes)), B.Classe3B, false), n);
        return s;
    }

    TBaseStagesEssai B;
    uint32_t FPeriodes = 0;
};

TEST_F(ServicesStages, TakingASessionOffDeletesAnInternshipLeftWithoutAnyAndOtherwiseClearsIt) {
    struct Cas {
        const char* Libelle;
        bool AvecSessionDeLAnnee, AvecHistorique, EnleverHistorique;
        bool Supprime;
    };
    const Cas cas[] = {
        {"only a former-year session, taken off", false, true, true, true},
        {"both sessions, the former one taken off", true, true, true, false},
        {"only this year's session, taken off", true, false, false, true},
        {"both sessions, this year's taken off", true, true, false, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        const uint32_t s =
            StageGarni(c.AvecSessionDeLAnnee ? B.SessionJuin : 0, c.AvecHistorique ? B.Historique : 0);
        ComPtr<IServiceStage> service = B.Service<IServiceStage>();
        if (c.EnleverHistorique)
            service->EnleverSessionDeStageHistorique(s);
        else
            service->EnleverSessionDeStage(s);
        ASSERT_EQ(!Stages()->Existe(s), c.Supprime);
        if (c.Supprime) {
            EXPECT_TRUE(B.Base()->XiDatesStage()->DatesDuStage(s).empty());
            EXPECT_TRUE(B.Base()->XiRelationStageMaitreDeStage()->RelationsDuStage(s).empty());
            EXPECT_TRUE(B.Base()->XiRelationStagePeriodeNotation()->RelationsDuStage(s).empty());
        } else {
            const TypeStage lu = Stage(s);
            EXPECT_EQ(lu.NumeroSessionDeStage, c.EnleverHistorique ? B.SessionJuin : 0u);
            EXPECT_EQ(lu.NumeroSessionStageHistorique, c.EnleverHistorique ? 0u : B.Historique);
            service->Supprimer(s);
        }
    }
}

TEST_F(ServicesStages, NewDatesKeepTheRangesOfThePreviousYearAndMoveTheMondayLunches) {
    const uint32_t s = B.NouveauStage(B.Stevens, B.SessionJuin);
    const uint32_t ancienne = B.PlageDeStage(s, B.LundiAnneePrecedente, B.LundiAnneePrecedente + 4);
    ComPtr<IServiceStage> service = B.Service<IServiceStage>();
    service->ModifierDates(s, {{B.Lundi3Novembre, B.Lundi3Novembre + 7}});
    EXPECT_EQ(B.DejeunersPrevusAbsents(B.Stevens),
              (std::vector<TDateTime>{B.Lundi3Novembre, B.Lundi3Novembre + 7}));
    service->ModifierDates(s, {{B.Lundi17Novembre, B.Lundi17Novembre + 4}});
    EXPECT_EQ(B.DejeunersPrevusAbsents(B.Stevens), std::vector<TDateTime>{B.Lundi17Novembre});
    EXPECT_TRUE(B.Base()->XiDatesStage()->Existe(ancienne));
    EXPECT_EQ(B.Base()->XiDatesStage()->DatesDuStage(s).size(), 2u);
    // A range without a near end plans the Mondays up to the year's last day and no further.
    service->ModifierDates(s, {{B.Lundi17Novembre, TDateTime(1e7)}});
    std::vector<TDateTime> lundis;
    for (TDateTime d = B.Lundi17Novembre; d <= EncodeDate(2026, 7, 3); d = d + 7) lundis.push_back(d);
    EXPECT_EQ(B.DejeunersPrevusAbsents(B.Stevens), lundis);

    TXiDatesSession* dates = B.Base()->XiDatesSession();
    const uint32_t ancienneSession = B.Creer(
        *dates, TypeDatesSession{0, B.SessionJuin, B.LundiAnneePrecedente, B.LundiAnneePrecedente + 4});
    B.Creer(*dates, TypeDatesSession{0, B.SessionJuin, B.Lundi3Novembre, B.Lundi3Novembre + 4});
    B.Service<IServiceSessionDeStage>()->ModifierDates(
        B.SessionJuin,
        {{B.Lundi17Novembre, B.Lundi17Novembre + 4}, {B.Lundi17Novembre + 7, B.Lundi17Novembre + 11}});
    const std::vector<uint32_t> restantes = dates->DatesDeLaSession(B.SessionJuin);
    ASSERT_EQ(restantes.size(), 3u);
    EXPECT_EQ(restantes[0], ancienneSession) << "the previous year's range, first by its start";
}

TEST_F(ServicesStages, AMoveOfSessionCarriesTheClassLinks) {
    struct Cas {
        const char* Libelle;
        bool NouvelleAvecClasse, AutreEleveDansAncienne, Gestion, VersAucune, AvecDates;
        std::vector<uint32_t> (*Attendues)(const TBaseStagesEssai&);
    };
    const Cas cas[] = {
        {"to a session without the class: its link made, the old one kept", false, false, true, false, false,
         [](const TBaseStagesEssai& b) {
             return std::vector<uint32_t>{b.SessionJuin, b.SessionMai};
         }},
        {"the class's last pupil to a session with it: the old link taken off", true, false, true, false,
         false, [](const TBaseStagesEssai& b) { return std::vector<uint32_t>{b.SessionMai}; }},
        {"the same with the internship dated this year", true, false, true, false, true,
         [](const TBaseStagesEssai& b) { return std::vector<uint32_t>{b.SessionMai}; }},
        {"another pupil of the class stays in the old session", true, true, true, false, false,
         [](const TBaseStagesEssai& b) {
             return std::vector<uint32_t>{b.SessionJuin, b.SessionMai};
         }},
        {"to no session, the class's last pupil", false, false, true, true, false,
         [](const TBaseStagesEssai&) { return std::vector<uint32_t>{}; }},
        {"without managing the links", false, false, false, false, false,
         [](const TBaseStagesEssai& b) { return std::vector<uint32_t>{b.SessionJuin}; }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        TBaseStagesEssai b;
        b.LienSessionClasse(b.SessionJuin, b.Classe3A);
        if (c.NouvelleAvecClasse) b.LienSessionClasse(b.SessionMai, b.Classe3A);
        if (c.AutreEleveDansAncienne) b.NouveauStage(b.EleveDe(b.Classe3A, u"Autre"), b.SessionJuin);
        const uint32_t s = b.NouveauStage(b.Stevens, b.SessionJuin);
        if (c.AvecDates) b.PlageDeStage(s, b.Lundi3Novembre, b.Lundi3Novembre + 4);
        b.Service<IServiceStage>()->ModifierNumeroSessionDeStage(s, c.VersAucune ? 0 : b.SessionMai,
                                                                 c.Gestion);
        EXPECT_EQ(b.SessionsDeLaClasse(b.Classe3A), c.Attendues(b));
        TypeStage lu{};
        b.Base()->XiStage()->LireArticle(s, lu);
        EXPECT_EQ(lu.NumeroSessionDeStage, c.VersAucune ? 0u : b.SessionMai);
    }
}

TEST_F(ServicesStages, AFirstPeriodLinkShowsTheInternshipPartsOfAnUntouchedLayoutOnly) {
    TServiceInvocable::Creer<TServiceBulletin>(B.Liste.get(), B.Base());
    TBaseXiBrv* b = B.Base();
    ComPtr<IServiceRelationStagePeriodeNotation> liens = B.Service<IServiceRelationStagePeriodeNotation>();
    const uint32_t s = B.NouveauStage(B.Stevens, B.SessionJuin);
    const uint32_t vierge = B.PeriodeAvecBulletin(u"T1", B.Classe3A, false);
    const uint32_t touche = B.PeriodeAvecBulletin(u"T2", B.Classe3A, true);
    auto bulletin = [&](uint32_t APeriode) {
        TypeBulletin lu{};
        b->XiBulletin()->LireArticle(b->RequetesStage()->BulletinDuStage(s, APeriode), lu);
        return lu;
    };
    uint32_t cree = 0;
    liens->Creer(s, vierge, cree);
    const TypeBulletin montre = bulletin(vierge);
    EXPECT_TRUE(montre.AfficherInfosGeneralesStages && montre.AfficherEntrepriseStage &&
                montre.AfficherAppreciationsProfReferents && montre.AfficherAppreciationsMDS);
    uint32_t encore = 12345;
    liens->Creer(s, vierge, encore);
    EXPECT_EQ(encore, 12345u) << "the link exists: nothing made";
    const TypeBulletin avant = bulletin(touche);
    liens->Creer(s, touche, cree);
    const TypeBulletin apres = bulletin(touche);
    EXPECT_EQ(std::tuple(apres.AfficherInfosGeneralesStages, apres.AfficherEntrepriseStage,
                         apres.AfficherAppreciationsProfReferents, apres.AfficherAppreciationsMDS),
              std::tuple(avant.AfficherInfosGeneralesStages, avant.AfficherEntrepriseStage,
                         avant.AfficherAppreciationsProfReferents, avant.AfficherAppreciationsMDS))
        << "a layout showing one part is left as it is";
    EXPECT_EQ(B.Base()->XiRelationStagePeriodeNotation()->RelationsDuStage(s).size(), 2u);
}

TEST_F(ServicesStages, APeriodSetGivenAtOnceDeletesTheOthersAndMakesTheMissing) {
    const uint32_t s = B.NouveauStage(B.Stevens, B.SessionJuin);
    const uint32_t t1 = B.PeriodeAvecBulletin(u"T1", B.Classe3B, false),
                   t2 = B.PeriodeAvecBulletin(u"T2", B.Classe3B, false),
                   t3 = B.PeriodeAvecBulletin(u"T3", B.Classe3B, false);
    ComPtr<IServiceRelationStagePeriodeNotation> liens = B.Service<IServiceRelationStagePeriodeNotation>();
    uint32_t n = 0;
    liens->Creer(s, t2, n);
    const uint32_t lienT2 = n;
    liens->Creer(s, t3, n);
    const uint32_t stagesTableau[] = {s}, periodes[] = {t1, t2};
    liens->CreerTableau(stagesTableau, periodes, OOT_AnnulerSiErreur);
    std::vector<uint32_t> lues = B.Base()->XiRelationStagePeriodeNotation()->PeriodesDuStage(s);
    std::sort(lues.begin(), lues.end());
    EXPECT_EQ(lues, (std::vector<uint32_t>{t1, t2}));
    EXPECT_TRUE(B.Base()->XiRelationStagePeriodeNotation()->Existe(lienT2)) << "a period kept keeps its link";
}

TEST_F(ServicesStages, DeletingASessionTakesItsInternshipsDatesAndLinks) {
    TBaseXiBrv* b = B.Base();
    const uint32_t seul = StageGarni(B.SessionJuin, 0),
                   double_ = B.NouveauStage(B.Stevens, B.SessionJuin, B.Historique);
    B.Creer(*b->XiDatesSession(), TypeDatesSession{0, B.SessionJuin, B.Lundi3Novembre, B.Lundi3Novembre + 4});
    B.LienSessionClasse(B.SessionJuin, B.Classe3A);
    B.Service<IServiceSessionDeStage>()->Supprimer(B.SessionJuin);
    EXPECT_FALSE(b->XiSessionDeStage()->Existe(B.SessionJuin));
    EXPECT_FALSE(Stages()->Existe(seul)) << "no former-year session: deleted";
    ASSERT_TRUE(Stages()->Existe(double_));
    EXPECT_EQ(Stage(double_).NumeroSessionDeStage, 0u);
    EXPECT_EQ(Stage(double_).NumeroSessionStageHistorique, B.Historique);
    EXPECT_EQ(b->XiDatesSession()->NombreArticles(), 0u);
    EXPECT_EQ(b->XiRelationSessionDeStageRessource()->NombreArticles(), 0u);
    EXPECT_EQ(b->XiRelationStageMaitreDeStage()->NombreArticles(), 0u);
}

TEST_F(ServicesStages, AClassLinkStaysWhileAPupilOfTheClassHasADatedInternshipOfTheSession) {
    const uint32_t lien = B.LienSessionClasse(B.SessionJuin, B.Classe3A);
    const uint32_t s = B.NouveauStage(B.Stevens, B.SessionJuin);
    B.PlageDeStage(s, B.Lundi3Novembre, B.Lundi3Novembre + 4);
    ComPtr<IServiceRelationSessionDeStageRessource> liens =
        B.Service<IServiceRelationSessionDeStageRessource>();
    EXPECT_TRUE(LeveResultat<TResultatBaseSuppressionImpossible>([&] { liens->Supprimer(lien); }));
    EXPECT_TRUE(B.Base()->XiRelationSessionDeStageRessource()->Existe(lien));
    B.Service<IServiceStage>()->Supprimer(s);
    liens->Supprimer(lien);
    EXPECT_FALSE(B.Base()->XiRelationSessionDeStageRessource()->Existe(lien));
}

TEST_F(ServicesStages, ResourcesGivenTogetherAreLinkedEvenWhenOneFails) {
    B.LienSessionClasse(B.SessionJuin, B.Classe3A);
    const uint32_t classe3C = B.NouvelleClasse(u"3C");
    const uint32_t classes[] = {B.Classe3B, B.Classe3A, classe3C};
    EXPECT_EQ(B.Service<IServiceRelationSessionDeStageRessource>()->CreerTableau(
                  B.SessionJuin, Classe, classes, OOT_AnnulerSiErreur),
              nullptr);
    EXPECT_EQ(B.Base()->XiRelationSessionDeStageRessource()->RessourcesDeLaSession(B.SessionJuin, Classe),
              (std::vector<uint32_t>{B.Classe3A, B.Classe3B, classe3C}));
}

TEST_F(ServicesStages, CascadingDeletionsOfSubjectsKindsAndHeadOffices) {
    TBaseXiBrv* b = B.Base();
    struct Cas {
        const char* Libelle;
        std::function<void()> Avant, Supprimer;
        std::function<bool()> Apres;
        bool Refuse;
    };
    uint32_t stage = 0, genre = 0, siege = 0, offre = 0, offreDuGenre = 0;
    ComPtr<IServiceOffreDeStage> offres = B.Service<IServiceOffreDeStage>();
    auto siegeDe = [&](uint32_t AEntreprise) {
        TypeEntreprise e{};
        b->XiEntreprise()->LireArticle(AEntreprise, e);
        return e.NumeroSiegeSocial;
    };
    const Cas cas[] = {
        {"a subject with its offers and internships",
         [&] {
             stage = StageGarni(B.SessionJuin, 0);
             offres->Creer(B.Entreprise, B.Genre, B.Sujet, offre);
         },
         [&] { B.Service<IServiceSujetDeStage>()->Supprimer(B.Sujet); },
         [&] {
             return !b->XiSujetDeStage()->Existe(B.Sujet) && !Stages()->Existe(stage) &&
                    !b->XiOffreDeStage()->Existe(offre) && b->XiDatesStage()->NombreArticles() == 0;
         },
         false},
        {"a kind with its sessions and offers",
         [&] {
             genre = B.Creer(*b->XiTypeDeStage(), TypeTypeDeStage{0, OCTDS_Utilisateur, u"Observation"});
             B.Service<IServiceSessionDeStage>()->ModifierTypeDeStage(B.SessionMai, genre);
             const uint32_t sujet = B.Creer(*b->XiSujetDeStage(), TypeSujetDeStage{0, u"Vente"});
             offres->Creer(B.Entreprise, genre, sujet, offreDuGenre);
         },
         [&] { B.Service<IServiceTypeDeStage>()->Supprimer(genre); },
         [&] {
             return !b->XiTypeDeStage()->Existe(genre) && !b->XiSessionDeStage()->Existe(B.SessionMai) &&
                    !b->XiOffreDeStage()->Existe(offreDuGenre);
         },
         false},
        {"a predefined kind", [] {}, [&] { B.Service<IServiceTypeDeStage>()->Supprimer(B.Genre); },
         [&] { return b->XiTypeDeStage()->Existe(B.Genre); }, true},
        {"a head office no company names", [&] { B.Service<IServiceSiegeSocial>()->Creer(u"Siège", siege); },
         [&] { B.Service<IServiceSiegeSocial>()->Supprimer(siege); },
         [&] { return !b->XiSiegeSocial()->Existe(siege); }, false},
        {"a head office a company names",
         [&] {
             B.Service<IServiceSiegeSocial>()->Creer(u"Siège", siege);
             B.Service<IServiceEntreprise>()->ModifierSiegeSocial(B.Entreprise, siege);
         },
         [&] { B.Service<IServiceSiegeSocial>()->Supprimer(siege); },
         [&] { return !b->XiSiegeSocial()->Existe(siege) && siegeDe(B.Entreprise) == 0; }, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        c.Avant();
        if (c.Refuse)
            EXPECT_ANY_THROW(c.Supprimer());
        else
            c.Supprimer();
        EXPECT_TRUE(c.Apres());
    }
}

TEST_F(ServicesStages, DeletingAHostStructureOrASectorClearsWhatNamedIt) {
    TBaseXiBrv* b = B.Base();
    uint32_t structure = 0;
    B.Service<IServiceStructureAccueil>()->Creer(u"Mairie", structure);
    std::vector<uint32_t> sanctions;
    for (int i = 0; i < 2; ++i) {
        TypeSanction s{};
        b->XiSanction()->RemplirArticleDefaut(s);
        s.NumeroEleve = B.Stevens;
        s.NumeroStructureAccueil = structure;
        s.NumeroObjetDossier = B.Objet;
        s.Ident = b->XiSanction()->ProchainIdent();
        sanctions.push_back(b->XiSanction()->CreerArticleSansControle(s));
    }
    B.Service<IServiceStructureAccueil>()->Supprimer(structure);
    EXPECT_FALSE(b->XiStructureAccueil()->Existe(structure));
    for (uint32_t n : sanctions) {
        TypeSanction s{};
        b->XiSanction()->LireArticle(n, s);
        EXPECT_EQ(s.NumeroStructureAccueil, 0u);
    }

    uint32_t secteur = 0;
    B.Service<IServiceSecteurDActivite>()->Creer(u"Chimie", secteur);
    TypeOrientation o{};
    b->XiOrientation()->RemplirArticleDefaut(o);
    o.Libelle = u"Bac pro";
    const uint32_t orientation = b->XiOrientation()->CreerArticle(o);
    const uint32_t specialite =
        B.Creer(*b->XiSpecialite(), TypeSpecialite{0, u"Laboratoire", orientation, secteur, u"L1"});
    B.Service<IServiceSecteurDActivite>()->Supprimer(secteur);
    EXPECT_FALSE(b->XiSecteurDActivite()->Existe(secteur));
    ASSERT_TRUE(b->XiSpecialite()->Existe(specialite));
    TypeSpecialite lue{};
    b->XiSpecialite()->LireArticle(specialite, lue);
    EXPECT_EQ(lue.NumeroSecteurDActivite, 0u);
}

TEST_F(ServicesStages, AHeadOfficesCoordinatesAreMadeOnceThenReplaced) {
    TBaseXiBrv* b = B.Base();
    TRemplacantEssai& coordonnees = B.Remplacer<IServiceCoordonnees>();
    coordonnees.Actions[IServiceCoordonnees::kNumero_CreerSurModele] = [&](TCadreAppel c) {
        *static_cast<uint32_t*>(c[2]) =
            b->XiCoordonnees()->CreerArticle(*static_cast<TypeCoordonnees*>(c[1]));
    };
    coordonnees.Actions[IServiceCoordonnees::kNumero_ModifierSurModele] = [&](TCadreAppel c) {
        const uint32_t n = *static_cast<uint32_t*>(c[1]);
        TypeCoordonnees nouvelles = *static_cast<const TypeCoordonnees*>(c[2]);
        nouvelles.Ident = b->XiCoordonnees()->IdentDeNumero(n);
        b->XiCoordonnees()->ModifierArticle(n, nouvelles);
    };
    ComPtr<IServiceSiegeSocial> sieges = B.Service<IServiceSiegeSocial>();
    uint32_t siege = 0;
    sieges->Creer(u"Siège", siege);
    TypeCoordonnees c{};
    b->XiCoordonnees()->RemplirArticleDefaut(c);
    c.Adresse1 = u"1 rue Haute";
    sieges->ModifierCoordonnees(siege, c);
    TypeSiegeSocial s{};
    b->XiSiegeSocial()->LireArticle(siege, s);
    const uint32_t numero = s.NumeroCoordonnees;
    ASSERT_NE(numero, 0u);
    EXPECT_EQ(B.Coordonnees(numero).Adresse1, u"1 rue Haute");
    c.Adresse1 = u"2 rue Basse";
    sieges->ModifierCoordonnees(siege, c);
    b->XiSiegeSocial()->LireArticle(siege, s);
    EXPECT_EQ(s.NumeroCoordonnees, numero) << "replaced in place";
    EXPECT_EQ(B.Coordonnees(numero).Adresse1, u"2 rue Basse");
    EXPECT_EQ(coordonnees.Nombre(IServiceCoordonnees::kNumero_CreerSurModele), 1u);
}

TEST_F(ServicesStages, TutorsTakeTheNextRankAndAFollowUpsPlaceIsOptionalItsKindNot) {
    const uint32_t s = B.NouveauStage(B.Stevens, B.SessionJuin);
    ComPtr<IServiceRelationStageMaitreDeStage> tuteurs = B.Service<IServiceRelationStageMaitreDeStage>();
    TXiRelationStageMaitreDeStage* t = B.Base()->XiRelationStageMaitreDeStage();
    auto rang = [&](uint32_t ALien) {
        TypeRelationStageMaitreDeStage r{};
        t->LireArticle(ALien, r);
        return r.OrdreHierarchique;
    };
    std::vector<uint32_t> liens;
    for (const char16_t* nom : {u"A", u"B", u"C", u"D"}) {
        uint32_t n = 0;
        tuteurs->Creer(s, liens.size() == 0 ? B.Maitre : B.NouveauMaitre(nom), n);
        liens.push_back(n);
        if (liens.size() == 3) {
            EXPECT_EQ(rang(n), 3);
            tuteurs->Supprimer(liens[0]);
        }
    }
    EXPECT_EQ(rang(liens[3]), 3) << "two links share the rank: ranks are not renumbered";

    ComPtr<IServiceSuiviStage> suivis = B.Service<IServiceSuiviStage>();
    uint32_t suivi = 0;
    suivis->Creer(s, B.Objet, B.Lundi3Novembre, tGI_Administratif, 0, suivi);
    suivis->ModifierLieuDossier(suivi, B.Lieu);
    suivis->ModifierLettreType(suivi, cLettreTypeLibreSuiviStage);
    suivis->ModifierLieuDossier(suivi, 0);
    TypeSuiviStage lu{};
    B.Base()->XiSuiviStage()->LireArticle(suivi, lu);
    EXPECT_EQ(lu.NumeroLieuDossier, 0u);
    EXPECT_EQ(lu.NumeroLettreType, cLettreTypeLibreSuiviStage) << "a free letter";
    EXPECT_ANY_THROW(suivis->ModifierObjetDossier(suivi, 0));
    B.Base()->XiSuiviStage()->LireArticle(suivi, lu);
    EXPECT_EQ(lu.NumeroObjetDossier, B.Objet);
}

} // namespace

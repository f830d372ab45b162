// A class's change of level and of grading kind carried to its groups and history, in process;
// the groups' and history's services stood in.

#include "services/structure/ChangementsNiveauGenreNotationClasse.h"
#include "services/structure/ServiceNiveau.h"
#include "services/structure/tests/InscriptionsEssai.h"
#include "services/teaching/ServicesRelationsMetaMatiere.h"
#include "services/teaching/ServicesRelationsProfesseur.h"
#include "data/settings/ParametresBrv_Annee.h"
#include "declarations/assessment/ServicesHistoriques.h"
#include "declarations/assessment/ServicesNotesEleves.h"
#include "services/appraisals/ServiceAppreciation.h"
#include "services/appraisals/ServiceAppreciationAnnuelle.h"
#include "services/appraisals/ServiceHistorique.h"
#include "services/appraisals/ServiceOrientationEleve.h"
#include "declarations/subjects/ServicesFamillesPeriodesNotation.h"
#include "declarations/subjects/ServicesPeriodesNotationLiens.h"
#include "tables/marks/TableBrv_RelationPeriodeNotationService.h"
#include "tables/marks/TableBrv_Appreciation.h"
#include "tables/marks/TableBrv_Bulletin.h"
#include "tables/marks/TableBrv_Devoir.h"
#include "tables/marks/TableBrv_PeriodeNotation.h"
#include "tables/marks/TableBrv_RelationDevoirService.h"
#include "tables/marks/TableBrv_RelationNiveauMetaMatiere.h"
#include "tables/marks/TableBrv_RelationPeriodeNotationClasse.h"
#include "tables/marks/TableBrv_RelationProfMetaMatiere.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_MetaMatiere.h"
#include "tables/timetable/TableBrv_Service.h"
#include "tables/references/TableBrv_Niveau.h"

#include <gtest/gtest.h>

namespace {

struct ChangementsClasseEssai : ::testing::Test {
    void SetUp() override {
        Moteur = TServiceInvocable::Creer<TServiceNiveau>(B.Liste.get(), B.Base());
        Groupes = &B.Remplacer<IServiceGroupe>();
        TServiceInvocable::Creer<TServiceHistorique>(B.Liste.get(), B.Base());
        Cinquieme = B.Base()->XiNiveau()->ChercherParLibelle(u"5EME");
        Quatrieme = B.Base()->XiNiveau()->ChercherParLibelle(u"4EME");
        A = B.NouvelleClasse(u"5A");
        TypeClasse c{};
        B.Base()->XiClasse()->LireArticle(A, c);
        c.NumeroNiveau = Cinquieme;
        B.Base()->XiClasse()->ModifierArticle(A, c);
        // A group of the class at its level, a group of one of its parts at another level.
        DuNiveau = Groupe(u"Chorale", Cinquieme, A, Classe);
        const uint32_t partie = B.NouvellePartie(A, B.NouvellePartition(A, u"Demi"), u"D1");
        Autre = Groupe(u"Sport", Quatrieme, partie, PartieDivision);
    }
    uint32_t Groupe(const String& ANom, uint32_t ANiveau, uint32_t AComposante, TypeGenreRessource AGenre) {
        const uint32_t g = B.NouveauGroupe(ANom);
        TypeGroupe groupe{};
        B.Base()->XiGroupe()->LireArticle(g, groupe);
        groupe.NumeroNiveau = ANiveau;
        B.Base()->XiGroupe()->ModifierArticle(g, groupe);
        B.Composer(g, AComposante, AGenre);
        return g;
    }
    uint32_t NiveauDeLaClasse() const {
        TypeClasse c{};
        B.Base()->XiClasse()->LireArticle(A, c);
        return c.NumeroNiveau;
    }
    TBaseInscriptionsEssai B;
    TServiceNiveau* Moteur = nullptr;
    TRemplacantEssai* Groupes = nullptr;
    uint32_t Cinquieme = 0, Quatrieme = 0, A = 0, DuNiveau = 0, Autre = 0;
};

TEST_F(ChangementsClasseEssai, ALevelChangeReachesOnlyTheGroupsOfTheOldLevelWhenAsked) {
    TChangementsNiveauGenreNotationClasse changements(*Moteur, B.Base());
    std::vector<uint32_t> modifies;
    Groupes->Actions[IServiceGroupe::kNumero_ModifierNiveau] = [&](TCadreAppel c) {
        modifies.push_back(*static_cast<uint32_t*>(c[1]));
    };
    struct Cas {
        const char* Libelle;
        uint32_t Niveau;
        bool Groupes;
        std::vector<uint32_t> Attendus;
    };
    const Cas cas[] = {
        {"the same level changes nothing", Cinquieme, true, {}},
        {"without the groups, they keep their level", Quatrieme, false, {}},
        // The class at 4EME now: of its two groups, the one of its part is at 4EME.
        {"back with the groups: only those of the old level", Cinquieme, true, {Autre}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        modifies.clear();
        changements.ModifierNiveau(A, c.Niveau, c.Groupes);
        EXPECT_EQ(NiveauDeLaClasse(), c.Niveau);
        EXPECT_EQ(modifies, c.Attendus);
    }
    EXPECT_THROW(changements.ModifierNiveau(A, 99999, true), Exception);
    EXPECT_EQ(NiveauDeLaClasse(), Cinquieme);
}

// The class's pupils' yearly appraisals at the old level follow it to the new one (another
// level's stay), and their orientation entries go, each through its service.
TEST_F(ChangementsClasseEssai, ALevelChangeMovesThePupilsYearlyAppraisalsAndDropsTheirOrientation) {
    TServiceInvocable::Creer<TServiceAppreciationAnnuelle>(B.Liste.get(), B.Base());
    TServiceInvocable::Creer<TServiceOrientationEleve>(B.Liste.get(), B.Base());
    TBaseXiBrv* b = B.Base();
    const uint32_t eleve = B.NouvelEleve(u"Roux");
    B.Inscrire(eleve, Classe, A, B.Premiere(), B.Derniere());
    auto annuelle = [&](uint32_t ANiveau) {
        TypeAppreciationAnnuelle a{};
        a.Ident = b->XiAppreciationAnnuelle()->ProchainIdent();
        a.NumeroEleve = eleve;
        a.NumeroNiveau = ANiveau;
        return b->XiAppreciationAnnuelle()->CreerArticleSansControle(a);
    };
    const uint32_t suit = annuelle(Cinquieme), reste = annuelle(Quatrieme);
    TypeOrientationEleve v{};
    v.Ident = b->XiOrientationEleve()->ProchainIdent();
    v.NumeroEleve = eleve;
    v.GenreOrientation = CO_DemandeFamilleT2;
    v.Ordre = 1;
    b->XiOrientationEleve()->CreerArticleSansControle(v);
    const uint32_t sixieme = b->XiNiveau()->ChercherParLibelle(u"6EME");

    TChangementsNiveauGenreNotationClasse(*Moteur, b).ModifierNiveau(A, sixieme, false);
    EXPECT_EQ(b->XiAppreciationAnnuelle()->GetArticleExistant(suit)->Contenu().NumeroNiveau, sixieme);
    EXPECT_EQ(b->XiAppreciationAnnuelle()->GetArticleExistant(reste)->Contenu().NumeroNiveau, Quatrieme);
    EXPECT_EQ(b->XiOrientationEleve()->NombreArticles(), 0u);
}

// The subject group of a class's subject service follows the class to its new level; the old
// level keeps it while another of its classes teaches it; the teacher's averages go.
TEST_F(ChangementsClasseEssai, ALevelChangeMovesTheSubjectGroupsOfTheClasssServices) {
    TServiceInvocable::Creer<TServiceRelationNiveauMetaMatiere>(B.Liste.get(), B.Base());
    TServiceInvocable::Creer<TServiceRelationProfMetaMatiere>(B.Liste.get(), B.Base());
    TBaseXiBrv* b = B.Base();
    TypeMetaMatiere m{};
    b->XiMetaMatiere()->RemplirArticleDefaut(m);
    m.Libelle = u"GROUPE ESSAI";
    const uint32_t meta = b->XiMetaMatiere()->CreerArticle(m);
    TypeMatiere matiere{};
    b->XiMatiere()->RemplirArticleDefaut(matiere);
    matiere.Libelle = matiere.Code = u"ESSAI";
    matiere.NumeroMetaMatiere = meta;
    const uint32_t sujet = b->XiMatiere()->CreerArticle(matiere);
    const uint32_t prof = B.NouveauProfesseur(u"DUPONT");
    auto servicePour = [&](uint32_t AClasse) {
        TypeService s{};
        b->XiService()->RemplirArticleDefaut(s);
        s.Ident = b->XiService()->ProchainIdent();
        s.GenreService = GS_Matiere;
        s.NumeroMatiere = sujet;
        s.NumeroClasse = AClasse;
        s.NumeroProfesseur = prof;
        return b->XiService()->CreerArticleSansControle(s);
    };
    servicePour(A);
    const uint32_t voisine = B.NouvelleClasse(u"5B");
    TXiRelationNiveauMetaMatiere* liens = b->XiRelationNiveauMetaMatiere();
    TChangementsNiveauGenreNotationClasse changements(*Moteur, b);
    const struct {
        const char* Cas;
        bool VoisineEnseigne; // the other class of 5EME teaches the group too
        bool LienCinquieme;   // the 5EME link after the move
    } cas[] = {
        {"the last class of the level to teach it", false, false},
        {"another class of the level teaches it", true, true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        changements.ModifierNiveau(A, Cinquieme, false);
        TypeClasse v{};
        b->XiClasse()->LireArticle(voisine, v);
        v.NumeroNiveau = Cinquieme;
        b->XiClasse()->ModifierArticle(voisine, v);
        if (c.VoisineEnseigne) servicePour(voisine);
        for (uint32_t l : b->XiRelationNiveauMetaMatiere()->TousLesNumeros()) liens->Supprimer(l);
        uint32_t n = 0, moyenne = 0;
        B.Service<IServiceRelationNiveauMetaMatiere>()->AffecterNiveauALaMetaMatiere(Cinquieme, meta, n);
        B.Service<IServiceRelationProfMetaMatiere>()->Creer(prof, meta, Cinquieme, moyenne);

        changements.ModifierNiveau(A, Quatrieme, false);
        EXPECT_EQ(liens->NumeroDeRelation(meta, Cinquieme) != 0, c.LienCinquieme);
        EXPECT_NE(liens->NumeroDeRelation(meta, Quatrieme), 0u);
        EXPECT_FALSE(b->XiRelationProfMetaMatiere()->Existe(moyenne));
    }
}

// A class going yearly: a first-term appraisal moves to the year, replacing the one already there;
// a second-term one stays; the second-term family request and the council opinion go, the
// third-term request stays; each through its service.
TEST_F(ChangementsClasseEssai, AYearlyGradingMovesTheFirstTermAppraisalsAndDropsTheTermOrientations) {
    TServiceInvocable::Creer<TServiceAppreciation>(B.Liste.get(), B.Base());
    TServiceInvocable::Creer<TServiceOrientationEleve>(B.Liste.get(), B.Base());
    TBaseXiBrv* b = B.Base();
    TXiPeriodeNotation* periodes = b->XiPeriodeNotation();
    const uint32_t t1 = periodes->GetPeriodeOfficielle(PremierTrimestre),
                   t2 = periodes->GetPeriodeOfficielle(SecondTrimestre),
                   annee = periodes->GetPeriodeOfficielle(PeriodeContinue);
    ASSERT_TRUE(t1 && t2 && annee);
    const uint32_t eleve = B.NouvelEleve(u"Roux");
    B.Inscrire(eleve, Classe, A, B.Premiere(), B.Derniere());
    const uint32_t service = B.NouveauServiceDEnseignement(u"NumeroClasse", A);
    auto appreciation = [&](uint32_t APeriode) {
        TypeAppreciation a{};
        b->XiAppreciation()->RemplirArticleDefaut(a);
        a.Ident = b->XiAppreciation()->ProchainIdent();
        a.NumeroEleve = eleve;
        a.NumeroClasse = A;
        a.NumeroService = service;
        a.NumeroPeriodeNotation = APeriode;
        a.Rang = 1;
        return b->XiAppreciation()->CreerArticleSansControle(a);
    };
    const uint32_t premier = appreciation(t1), second = appreciation(t2), remplacee = appreciation(annee);
    auto orientation = [&](TypeGenreOrientation AGenre) {
        TypeOrientationEleve v{};
        v.Ident = b->XiOrientationEleve()->ProchainIdent();
        v.NumeroEleve = eleve;
        v.GenreOrientation = AGenre;
        v.Ordre = 1;
        return b->XiOrientationEleve()->CreerArticleSansControle(v);
    };
    const uint32_t demandeT2 = orientation(CO_DemandeFamilleT2), avis = orientation(CO_AvisConseil),
                   demandeT3 = orientation(CO_DemandeFamilleT3);

    TChangementsNiveauGenreNotationClasse(*Moteur, b).ModifierGenreNotation(A, TypeGenreNotation::Annuelle);
    EXPECT_EQ(b->XiAppreciation()->GetArticleExistant(premier)->Contenu().NumeroPeriodeNotation, annee);
    EXPECT_EQ(b->XiAppreciation()->GetArticleExistant(second)->Contenu().NumeroPeriodeNotation, t2);
    EXPECT_FALSE(b->XiAppreciation()->Existe(remplacee));
    EXPECT_FALSE(b->XiOrientationEleve()->Existe(demandeT2));
    EXPECT_FALSE(b->XiOrientationEleve()->Existe(avis));
    EXPECT_TRUE(b->XiOrientationEleve()->Existe(demandeT3));
}

TEST_F(ChangementsClasseEssai, AGradingChangeBringsTheClasssGroupsUpToDate) {
    TChangementsNiveauGenreNotationClasse changements(*Moteur, B.Base());
    changements.ModifierGenreNotation(A, TypeGenreNotation::Semestrielle);
    TypeClasse c{};
    B.Base()->XiClasse()->LireArticle(A, c);
    EXPECT_EQ(c.GenreNotation, TypeGenreNotation::Semestrielle);
    EXPECT_EQ(Groupes->Nombre(IServiceGroupe::kNumero_ActualiserGenreNotation), 2u) << "both groups of the class";
}

// An assignment's official periods become those of the new kind at its date; a link with no
// official period asks nothing.
TEST_F(ChangementsClasseEssai, AGradingChangeMovesTheAssignmentsToThePeriodsOfTheNewKind) {
    TBaseXiBrv* b = B.Base();
    TXiPeriodeNotation* periodes = b->XiPeriodeNotation();
    const uint32_t t3 = periodes->GetPeriodeOfficielle(TroisiemeTrimestre),
                   s2 = periodes->GetPeriodeOfficielle(SecondSemestre);
    ASSERT_TRUE(t3 && s2);
    const uint32_t service = B.NouveauServiceDEnseignement(u"NumeroClasse", A);
    auto devoir = [&](uint32_t APrincipale, uint32_t ASecondaire) {
        TypeDevoir d{};
        b->XiDevoir()->RemplirArticleDefaut(d);
        d.NumeroService = service;
        d.DateDevoir = TDateTime(double(b->ParametresAnnee()->DerniereDate()) - 5); // in T3 and S2
        d.DateCreation = TDateTime(double(d.DateDevoir) + APrincipale / 1000.0 + ASecondaire / 1e6);
        TypeRelationDevoirService r{};
        b->XiRelationDevoirService()->RemplirArticleDefaut(r);
        r.NumeroDevoir = b->XiDevoir()->CreerArticleSansControle(d);
        r.NumeroService = service;
        r.NumeroPeriodeNotationPrincipale = APrincipale;
        r.NumeroPeriodeNotationSecondaire = ASecondaire;
        return b->XiRelationDevoirService()->CreerArticleSansControle(r);
    };
    const uint32_t officiel = devoir(t3, t3);
    devoir(0, 0);
    TRemplacantEssai& liens = B.Remplacer<IServiceRelationDevoirService>();
    std::vector<std::tuple<int32_t, uint32_t, uint32_t>> appels;
    for (int32_t operation : {IServiceRelationDevoirService::kNumero_ModifierPeriodePrincipale,
                              IServiceRelationDevoirService::kNumero_ModifierPeriodeSecondaire})
        liens.Actions[operation] = [&appels, operation](TCadreAppel c) {
            appels.emplace_back(operation, *static_cast<uint32_t*>(c[1]), *static_cast<uint32_t*>(c[2]));
        };

    TChangementsNiveauGenreNotationClasse(*Moteur, b).ModifierGenreNotation(A, TypeGenreNotation::Semestrielle);
    const std::vector<std::tuple<int32_t, uint32_t, uint32_t>> attendus = {
        {IServiceRelationDevoirService::kNumero_ModifierPeriodePrincipale, officiel, s2},
        {IServiceRelationDevoirService::kNumero_ModifierPeriodeSecondaire, officiel, s2}};
    EXPECT_EQ(appels, attendus);
}

TEST_F(ChangementsClasseEssai, AGradingChangeResetsTheLayoutsOfThePeriodsOutsideTheKindAndAYearlyOneTheRoundings) {
    TChangementsNiveauGenreNotationClasse changements(*Moteur, B.Base());
    TXiPeriodeNotation* periodes = B.Base()->XiPeriodeNotation();
    auto lier = [&](uint32_t APeriode) {
        TypeRelationPeriodeNotationClasse r{};
        B.Base()->XiRelationPeriodeNotationClasse()->RemplirArticleDefaut(r);
        r.NumeroClasse = A;
        r.NumeroPeriodeNotation = APeriode;
        return B.Base()->XiRelationPeriodeNotationClasse()->CreerArticle(r);
    };
    // The link without period alone needs nothing: the links' owner is not asked.
    const uint32_t sans = lier(0);
    changements.ModifierGenreNotation(A, TypeGenreNotation::Semestrielle);

    const uint32_t t1 = periodes->GetPeriodeOfficielle(PremierTrimestre);
    const uint32_t s1 = periodes->GetPeriodeOfficielle(PremierSemestre);
    const uint32_t annee = periodes->GetPeriodeOfficielle(PeriodeContinue);
    ASSERT_TRUE(t1 && s1 && annee);
    const uint32_t lienT1 = lier(t1), lienS1 = lier(s1), lienAnnee = lier(annee);
    TRemplacantEssai& liens = B.Remplacer<IServiceRelationPeriodeNotationClasse>();
    std::vector<std::pair<uint32_t, uint32_t>> bulletins;
    std::vector<uint32_t> arrondis;
    liens.Actions[IServiceRelationPeriodeNotationClasse::kNumero_ModifierBulletin] = [&](TCadreAppel c) {
        bulletins.emplace_back(*static_cast<uint32_t*>(c[1]), *static_cast<uint32_t*>(c[2]));
    };
    liens.Actions[IServiceRelationPeriodeNotationClasse::kNumero_ModifierArrondi] = [&](TCadreAppel c) {
        EXPECT_EQ(*static_cast<Type_Arrondi::TypeArrondi*>(c[2]), Type_Arrondi::PasDArrondi);
        arrondis.push_back(*static_cast<uint32_t*>(c[1]));
    };
    const uint32_t standard = B.Base()->XiBulletin()->NumeroBulletinStandard();
    using Paires = std::vector<std::pair<uint32_t, uint32_t>>;
    struct Cas {
        TypeGenreNotation Genre;
        Paires Bulletins;
        std::vector<uint32_t> Arrondis;
    };
    const Cas cas[] = {
        {TypeGenreNotation::Trimestrielle, Paires{{lienS1, standard}, {lienAnnee, standard}}, {}},
        {TypeGenreNotation::Semestrielle, Paires{{lienT1, standard}, {lienAnnee, standard}}, {}},
        {TypeGenreNotation::Annuelle, Paires{{lienT1, standard}, {lienS1, standard}}, {sans, lienT1, lienS1, lienAnnee}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(int(c.Genre));
        bulletins.clear();
        arrondis.clear();
        changements.ModifierGenreNotation(A, c.Genre);
        std::sort(bulletins.begin(), bulletins.end());
        std::sort(arrondis.begin(), arrondis.end());
        EXPECT_EQ(bulletins, c.Bulletins);
        EXPECT_EQ(arrondis, c.Arrondis);
    }
}

// A yearly class's own services round nothing on their link without period; a part's service and
// the links of a period keep theirs, and another kind asks nothing.
TEST_F(ChangementsClasseEssai, AYearlyGradingTakesTheRoundingOffTheClasssOwnServicesWithoutPeriod) {
    TBaseXiBrv* b = B.Base();
    auto service = [&](uint32_t AGroupe) {
        TypeService s{};
        b->XiService()->RemplirArticleDefaut(s);
        s.Ident = b->XiService()->ProchainIdent();
        s.GenreService = GS_Matiere;
        s.NumeroClasse = A;
        s.NumeroGroupe = AGroupe;
        return b->XiService()->CreerArticleSansControle(s);
    };
    auto lier = [&](uint32_t AService, uint32_t APeriode) {
        TypeRelationPeriodeNotationService r{};
        b->XiRelationPeriodeNotationService()->RemplirArticleDefaut(r);
        r.NumeroService = AService;
        r.NumeroPeriodeNotation = APeriode;
        return b->XiRelationPeriodeNotationService()->CreerArticle(r);
    };
    const uint32_t propre = service(0), deGroupe = service(DuNiveau);
    const uint32_t sansPeriode = lier(propre, 0);
    lier(propre, b->XiPeriodeNotation()->GetPeriodeOfficielle(PremierTrimestre));
    lier(deGroupe, 0);
    TRemplacantEssai& liens = B.Remplacer<IServiceRelationPeriodeNotationService>();
    std::vector<uint32_t> arrondis;
    liens.Actions[IServiceRelationPeriodeNotationService::kNumero_ModifierArrondi] = [&](TCadreAppel c) {
        EXPECT_EQ(*static_cast<Type_Arrondi::TypeArrondi*>(c[2]), Type_Arrondi::PasDArrondi);
        arrondis.push_back(*static_cast<uint32_t*>(c[1]));
    };
    TChangementsNiveauGenreNotationClasse changements(*Moteur, b);
    changements.ModifierGenreNotation(A, TypeGenreNotation::Semestrielle);
    EXPECT_TRUE(arrondis.empty());
    changements.ModifierGenreNotation(A, TypeGenreNotation::Annuelle);
    EXPECT_EQ(arrondis, std::vector<uint32_t>{sansPeriode});
}

} // namespace

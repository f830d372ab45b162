// The staff service's deletion and the staff-history service over a real school base, the
// owners of the dependants stood in for: past years' evaluation work kept under a history row of
// the names, civility and function, this year's left without evaluator, a council president's
// convocations deleted, a history row of the same names refusing the whole deletion, and a
// history row deleted leaving its work without evaluator.

#include "data/settings/ParametresBrv_Annee.h"
#include "declarations/assessment/ServicesCompetences.h"
#include "declarations/assessment/ServicesConseils.h"
#include "declarations/staff/ServicesPersonnels.h"
#include "declarations/studentlife/ServicesAbsencesPunitions.h"
#include "declarations/staff/ServicesPersonnesEtablissement.h"
#include "services/people/tests/PersonnesEssai.h"
#include "services/messaging/ServicesPublication.h"
#include "services/schoollife/ServicePunition.h"
#include "services/schoollife/ServicesProgrammationReportPunition.h"
#include "tables/competences/TableBrv_RelationEleveCompetence.h"
#include "tables/history/TableBrv_ListesHistoriques.h"
#include "tables/marks/TableBrv_ConvocationConseil.h"
#include "tables/people/TableBrv_Personnel.h"
#include "tables/people/TableBrv_StatsUtilisateurInternet.h"
#include "tables/schoollife/TableBrv_NaturePunition.h"
#include "tables/schoollife/TableBrv_ProgrammationPunition.h"
#include "tables/schoollife/TableBrv_Punition.h"
#include "tables/schoollife/TableBrv_ReportPunition.h"
#include "tables/schoollife/TableBrv_Sanction.h"
#include "tables/schoollife/TableBrv_SuiviAbsenceRetard.h"

#include <gtest/gtest.h>

namespace {

class ServicePersonnelSuppression : public ::testing::Test {
protected:
    void SetUp() override {
        B.Remplacer<IServiceRelationPersonnelRessource>();
        TBaseXiBrvEssai* b = B.Base();
        Competences.Actions[IServiceRelationEleveCompetence::kNumero_ModifierIndividuTableau] = [b, this](TCadreAppel c) {
            for (uint32_t n : *static_cast<const std::span<const uint32_t>*>(c[1])) {
                TypeRelationEleveCompetence r;
                b->XiRelationEleveCompetence()->LireArticle(n, r);
                r.GenreIndividu = *static_cast<TypeGenreIndividu*>(c[2]);
                r.NumeroIndividu = *static_cast<uint32_t*>(c[3]);
                b->XiRelationEleveCompetence()->ModifierArticleSansControle(n, r);
                ++Modifies;
            }
        };
    }
    uint32_t Creer(const String& ANom) {
        uint32_t n = 0;
        Personnels->Creer(ANom, u"Marie", n);
        return n;
    }
    TypePersonnel Personnel(uint32_t ANumero) const {
        TypePersonnel p;
        B.Base()->XiPersonnel()->LireArticle(ANumero, p);
        return p;
    }
    // A competence evaluation by AGenre's AIndividu, AJours days after the year's first date.
    uint32_t Evaluation(TypeGenreIndividu AGenre, uint32_t AIndividu, double AJours) {
        TypeRelationEleveCompetence r{};
        B.Base()->XiRelationEleveCompetence()->RemplirArticleDefaut(r);
        r.Ident = B.Base()->XiRelationEleveCompetence()->ProchainIdent();
        r.DateEvaluation = TDateTime(double(B.Base()->ParametresAnnee()->PremiereDate()) + AJours);
        r.NumeroCompetence = ++FCompetences; // one evaluation per competence
        r.GenreIndividu = AGenre;
        r.NumeroIndividu = AIndividu;
        return B.Base()->XiRelationEleveCompetence()->CreerArticleSansControle(r);
    }
    TypeRelationEleveCompetence Lien(uint32_t ANumero) const {
        TypeRelationEleveCompetence r;
        B.Base()->XiRelationEleveCompetence()->LireArticle(ANumero, r);
        return r;
    }

    uint32_t FCompetences = 0;
    size_t Modifies = 0;
    TBasePersonnesEssai B;
    ComPtr<IServicePersonnel> Personnels = B.Service<IServicePersonnel>();
    TRemplacantEssai& Competences = B.Remplacer<IServiceRelationEleveCompetence>();
    TRemplacantEssai& SousItems = B.Remplacer<IServiceRelationEleveSousItem>();
};

} // namespace

// Only past years' work makes a history row (names, civility, function), which it then names;
// this year's loses its evaluator; the row, its logins and its address go.
TEST_F(ServicePersonnelSuppression, PastYearsWorkGoesUnderAHistoryRowAndTheRowWithItsRecords) {
    struct Cas {
        const char* Libelle;
        const char16_t* Nom;
        std::vector<double> Jours; // after the year's first date
        bool Historique;
    };
    const Cas cas[] = {
        {"this year only", u"Durand", {0, 40}, false},
        {"one the day before the year", u"Lefort", {-1, 5}, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        const uint32_t s = Creer(c.Nom);
        const TypePersonnel avant = Personnel(s);
        std::vector<uint32_t> liens;
        for (double j : c.Jours) liens.push_back(Evaluation(tGI_Personnel, s, j));
        Personnels->Supprimer(s);
        EXPECT_FALSE(B.Base()->XiPersonnel()->Existe(s));
        for (uint32_t login : {avant.NumeroAuthentifiant, avant.NumeroAuthentifiantENT})
            if (login) {
                EXPECT_FALSE(B.Base()->XiAuthentifiant()->Existe(login));
            }
        const uint32_t ancien = B.Base()->XiPersonnelHistorique()->ChercherParNomEtPrenom(c.Nom, u"Marie");
        ASSERT_EQ(ancien != 0, c.Historique);
        if (ancien) {
            TypePersonnelHistorique h;
            B.Base()->XiPersonnelHistorique()->LireArticle(ancien, h);
            EXPECT_EQ(h.NumeroCivilite, avant.NumeroCivilite);
            EXPECT_EQ(h.NumeroFonction, avant.NumeroFonction);
        }
        for (size_t i = 0; i < liens.size(); ++i) {
            const TypeRelationEleveCompetence r = Lien(liens[i]);
            EXPECT_EQ(r.GenreIndividu, c.Jours[i] < 0 ? tGI_PersonnelHistorique : tGI_Administratif);
            EXPECT_EQ(r.NumeroIndividu, c.Jours[i] < 0 ? ancien : 0u);
        }
    }
}

// A council president's convocations as president go with those as other staff.
TEST_F(ServicePersonnelSuppression, ACouncilPresidentsConvocationsGo) {
    TRemplacantEssai& convocations = B.Remplacer<IServiceConvocationConseil>();
    std::vector<uint32_t> recues;
    convocations.Actions[IServiceConvocationConseil::kNumero_SupprimerTableau] = [&](TCadreAppel c) {
        for (uint32_t n : *static_cast<const std::span<const uint32_t>*>(c[1])) {
            recues.push_back(n);
            B.Base()->XiConvocationConseil()->Supprimer(n);
        }
    };
    const uint32_t s = Creer(u"Garnier");
    TypePersonnel p = Personnel(s);
    p.PresidentConseil = true;
    B.Base()->XiPersonnel()->ModifierArticleSansControle(s, p);
    std::vector<uint32_t> attendues;
    for (TypeGenreConvocationConseil g : {GCC_President, GCC_AutrePersonnel}) {
        TypeConvocationConseil v{};
        B.Base()->XiConvocationConseil()->RemplirArticleDefaut(v);
        v.Ident = B.Base()->XiConvocationConseil()->ProchainIdent();
        v.NumeroConseil = 1 + uint32_t(g);
        v.GenreConvoque = g;
        v.NumeroConvoque = s;
        attendues.push_back(B.Base()->XiConvocationConseil()->CreerArticleSansControle(v));
    }
    Personnels->Supprimer(s);
    EXPECT_EQ(recues, attendues) << "as president first";
    EXPECT_FALSE(B.Base()->XiPersonnel()->Existe(s));
}

// A punishment the staff member asked for and supervises loses him through the punishment,
// schedule and postponement services, and stays.
TEST_F(ServicePersonnelSuppression, SupervisedPunishmentsLoseTheStaffMemberThroughTheirServices) {
    TBaseXiBrvEssai* b = B.Base();
    TServiceInvocable::Creer<TServicePunition>(B.Liste.get(), b);
    TServiceInvocable::Creer<TServiceProgrammationPunition>(B.Liste.get(), b);
    TServiceInvocable::Creer<TServiceReportPunition>(B.Liste.get(), b);
    const uint32_t s = Creer(u"Surveillante");
    TypePunition punition{};
    b->XiPunition()->RemplirArticleDefaut(punition);
    punition.NumeroNaturePunition = b->XiNaturePunition()->NatureDOrigine(OCNP_Pre_Retenue);
    punition.NumeroPersonnelDemandeur = s;
    const uint32_t n = b->XiPunition()->CreerArticle(punition);
    TypeReportPunition report{};
    b->XiReportPunition()->RemplirArticleDefaut(report);
    report.NumeroPersonnelSurveillant = s;
    const uint32_t r = b->XiReportPunition()->CreerArticle(report);
    TypeProgrammationPunition programmation{};
    b->XiProgrammationPunition()->RemplirArticleDefaut(programmation);
    programmation.NumeroPunition = n;
    programmation.NumeroPersonnelSurveillant = s;
    programmation.NumeroReportPunition = r;
    const uint32_t k = b->XiProgrammationPunition()->CreerArticle(programmation);

    Personnels->Supprimer(s);
    EXPECT_FALSE(b->XiPersonnel()->Existe(s));
    EXPECT_EQ(b->XiPunition()->GetArticleExistant(n)->Contenu().NumeroPersonnelDemandeur, 0u);
    EXPECT_EQ(b->XiProgrammationPunition()->GetArticleExistant(k)->Contenu().NumeroPersonnelSurveillant, 0u);
    EXPECT_EQ(b->XiReportPunition()->GetArticleExistant(r)->Contenu().NumeroPersonnelSurveillant, 0u);
    EXPECT_FALSE(b->EnTransaction());
}

// A sanction he gave, the follow-ups he sent and answered are handed to their services with no
// staff member (stood in: the rows here are bare); his statistics of the establishment's web space
// go, another space's stay.
TEST_F(ServicePersonnelSuppression, SanctionsFollowUpsAndWebStatisticsGoThroughTheirServices) {
    TBaseXiBrvEssai* b = B.Base();
    TServiceInvocable::Creer<TServiceStatsUtilisateurInternet>(B.Liste.get(), b);
    std::vector<std::pair<int32_t, uint32_t>> appels; // operation, row; each with personnel 0
    auto noter = [&]<class T>(TRemplacantEssai& AService, int32_t AOperation, TXiClientServeur<T>* ATable,
                              uint32_t& (*AChamp)(T&)) {
        AService.Actions[AOperation] = [&appels, AOperation, ATable, AChamp](TCadreAppel c) {
            const uint32_t n = *static_cast<uint32_t*>(c[1]);
            EXPECT_EQ(*static_cast<uint32_t*>(c[2]), 0u);
            appels.emplace_back(AOperation, n);
            T r;
            ATable->LireArticle(n, r);
            AChamp(r) = 0;
            ATable->ModifierArticleSansControle(n, r);
        };
    };
    TRemplacantEssai& sanctions = B.Remplacer<IServiceSanction>();
    TRemplacantEssai& suivis = B.Remplacer<IServiceSuiviAbsenceRetard>();
    noter(sanctions, IServiceSanction::kNumero_ModifierPersonnel, b->XiSanction(),
          +[](TypeSanction& r) -> uint32_t& { return r.NumeroPersonnel; });
    noter(suivis, IServiceSuiviAbsenceRetard::kNumero_ModifierPersonnel, b->XiSuiviAbsenceRetard(),
          +[](TypeSuiviAbsenceRetard& r) -> uint32_t& { return r.Envoi.NumeroPersonnel; });
    noter(suivis, IServiceSuiviAbsenceRetard::kNumero_ModifierPersonnelDeReponse, b->XiSuiviAbsenceRetard(),
          +[](TypeSuiviAbsenceRetard& r) -> uint32_t& { return r.Reponse.NumeroPersonnel; });
    const uint32_t s = Creer(u"Garnier");
    TypeSanction sanction{};
    b->XiSanction()->RemplirArticleDefaut(sanction);
    sanction.Ident = b->XiSanction()->ProchainIdent();
    sanction.NumeroPersonnel = s;
    const uint32_t n = b->XiSanction()->CreerArticleSansControle(sanction);
    auto suivi = [&](bool AEnvoi) {
        TypeSuiviAbsenceRetard r{};
        b->XiSuiviAbsenceRetard()->RemplirArticleDefaut(r);
        r.Ident = b->XiSuiviAbsenceRetard()->ProchainIdent();
        (AEnvoi ? r.Envoi : r.Reponse).NumeroPersonnel = s;
        r.Commentaire = AEnvoi ? u"envoi" : u"réponse"; // the rows' whole content is a unique key
        return b->XiSuiviAbsenceRetard()->CreerArticleSansControle(r);
    };
    const uint32_t envoi = suivi(true), reponse = suivi(false);
    auto stats = [&](TypeGenreEspace AEspace) {
        TypeStatsUtilisateurInternet u{};
        b->XiStatsUtilisateurInternet()->RemplirArticleDefaut(u);
        u.Ident = b->XiStatsUtilisateurInternet()->ProchainIdent();
        u.Espace = AEspace;
        u.NumeroUtilisateur = s;
        return b->XiStatsUtilisateurInternet()->CreerArticleSansControle(u);
    };
    const uint32_t etablissement = stats(Espace_Etablissement), professeur = stats(Espace_Professeur);

    Personnels->Supprimer(s);
    EXPECT_FALSE(b->XiPersonnel()->Existe(s));
    const std::vector<std::pair<int32_t, uint32_t>> attendus = {
        {IServiceSanction::kNumero_ModifierPersonnel, n},
        {IServiceSuiviAbsenceRetard::kNumero_ModifierPersonnel, envoi},
        {IServiceSuiviAbsenceRetard::kNumero_ModifierPersonnelDeReponse, reponse}};
    EXPECT_EQ(appels, attendus);
    EXPECT_FALSE(b->XiStatsUtilisateurInternet()->Existe(etablissement));
    EXPECT_TRUE(b->XiStatsUtilisateurInternet()->Existe(professeur));
}

// A history row of the same names refuses the creation: the whole deletion is undone.
TEST_F(ServicePersonnelSuppression, AHistoryRowOfTheSameNamesUndoesTheWholeDeletion) {
    const uint32_t s = Creer(u"Faure");
    const uint32_t lien = Evaluation(tGI_Personnel, s, -30);
    uint32_t existant = 0;
    B.Service<IServicePersonnelHistorique>()->Creer(u"Faure", u"Marie", 0, 0, existant);
    const TypePersonnel avant = Personnel(s);
    EXPECT_THROW(Personnels->Supprimer(s), Exception);
    EXPECT_TRUE(B.Base()->XiPersonnel()->Existe(s));
    EXPECT_TRUE(B.Base()->XiAuthentifiant()->Existe(avant.NumeroAuthentifiant));
    EXPECT_EQ(B.Base()->XiPersonnelHistorique()->NombreArticles(), 1u);
    EXPECT_EQ(Lien(lien).NumeroIndividu, s);
    EXPECT_EQ(Lien(lien).GenreIndividu, tGI_Personnel);
}

// A history row deleted leaves its work without evaluator; an unknown one is refused.
TEST_F(ServicePersonnelSuppression, AHistoryRowDeletedLeavesItsWorkWithoutEvaluator) {
    ComPtr<IServicePersonnelHistorique> historiques = B.Service<IServicePersonnelHistorique>();
    uint32_t ancien = 0;
    historiques->Creer(u"Blanc", u"Marie", 0, 0, ancien);
    const uint32_t lien = Evaluation(tGI_PersonnelHistorique, ancien, -100);
    historiques->Supprimer(ancien);
    EXPECT_FALSE(B.Base()->XiPersonnelHistorique()->Existe(ancien));
    EXPECT_EQ(Lien(lien).GenreIndividu, tGI_Administratif);
    EXPECT_EQ(Lien(lien).NumeroIndividu, 0u);
    EXPECT_THROW(historiques->Supprimer(ancien), Exception);
}

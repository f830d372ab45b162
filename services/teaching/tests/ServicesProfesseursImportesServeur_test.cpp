// Imported teachers, their matches with the base's teachers and former teachers behind the data
// server, called by logged-in clients over real loopback connections: each modifying call is one
// commit the other client receives and the journal replays. The deletions' cascades are tables of
// cases over stand-ins of the providers this server does not offer (imported teaching services,
// competence results) and the real past evaluations' service; refusals come back with the base unchanged.

#include "services/appraisals/ServiceEvaluationHistorique.h"
#include "services/teaching/tests/LiensAnnexesEssai.h"
#include "services/tests/ServeurServicesEssai.h"
#include "declarations/assessment/ServicesCompetences.h"
#include "declarations/assessment/ServicesHistoriques.h"
#include "declarations/mirrors/ServicesServicesGEP.h"
#include "tables/competences/TableBrv_EvaluationHistorique.h"
#include "tables/competences/TableBrv_RelationEleveCompetence.h"
#include "tables/history/TableBrv_Historique.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using namespace essai_serveur;

class ServicesProfesseursImportesServeur : public essai_services::TServeurBaseEssai<TBaseLiensAnnexesEssai> {
protected:
    TypeRelationProfesseurProfesseurGEP Lien(uint32_t ALien) const {
        return B.Base()->XiRelationProfesseurProfesseurGEP()->GetArticleExistant(ALien)->Contenu();
    }
    // An imported teaching service of the teacher, written without checks (its other references
    // do not matter here).
    uint32_t ServiceGEPDe(uint32_t AProfesseurGEP) {
        TXiServiceGEP* t = B.Base()->XiServiceGEP();
        TypeServiceGEP s{};
        t->RemplirArticleDefaut(s);
        s.Ident = t->ProchainIdent();
        s.Matricule = u"M" + IntToStr(int32_t(s.Ident));
        s.NumeroProfesseur = AProfesseurGEP;
        return t->CreerArticleSansControle(s);
    }
    // The imported teaching services' stand-in: its array deletion deletes the rows, or refuses.
    TRemplacantEssai& RemplacerServicesGEP(bool ARefuser) {
        TRemplacantEssai& r = B.Remplacer<IServiceServiceGEP>();
        TBaseXiBrv* b = B.Base();
        r.Actions[IServiceServiceGEP::kNumero_SupprimerTableau] = [b, ARefuser](TCadreAppel c) {
            if (ARefuser) throw EExceptionSerialisable(u"Suppression impossible");
            for (uint32_t s : *static_cast<std::span<const uint32_t>*>(c[1])) b->XiServiceGEP()->Supprimer(s);
        };
        return r;
    }
};

} // namespace

TEST_F(ServicesProfesseursImportesServeur, MatchesAndImportedTeachersInOneCommitEachAndReplayed) {
    TBaseXiBrv* b = B.Base();
    const uint32_t prof = B.ProfesseurEnregistre(u"DUPONT");
    {
        TypeProfesseur p = b->XiProfesseur()->GetArticleExistant(prof)->Contenu();
        p.NumeroIndividu = u"ANCIEN";
        b->XiProfesseur()->ModifierArticle(prof, p);
    }
    const uint32_t discipline = B.NouvelleDisciplineGEP(u"L0100");
    const uint32_t principal = b->XiEtablissementBase()->TrouverOuCreerEtablissementPrincipal(false);
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ComPtr<IServiceProfesseurGEP> importes = Distant<IServiceProfesseurGEP>(auteur);
    ComPtr<IServiceRelationProfesseurProfesseurGEP> liens = Distant<IServiceRelationProfesseurProfesseurGEP>(auteur);
    ComPtr<IServiceProfesseurHistorique> anciens = Distant<IServiceProfesseurHistorique>(auteur);
    essaitcp::Traiter(50);
    size_t attendues = Notifications(autre);
    auto unCommit = [&] {
        ++attendues;
        return essaitcp::Attendre([&] { return Notifications(autre) == attendues; });
    };

    uint32_t g1 = 0, g2 = 0;
    TypeProfesseurGEP modele{};
    b->XiProfesseurGEP()->RemplirArticleDefaut(modele);
    modele.NumeroIndividu = u"IND1";
    modele.Nom = u"DUPONT";
    importes->CreerSurModele(modele, g1);
    ASSERT_TRUE(unCommit());
    modele.NumeroIndividu = u"IND2";
    importes->CreerSurModele(modele, g2);
    ASSERT_TRUE(unCommit());
    importes->ModifierDisciplineSconet(g1, discipline);
    ASSERT_TRUE(unCommit());
    importes->ModifierNom(g1, u"DURAND");
    ASSERT_TRUE(unCommit());
    importes->ModifierPrenom(g1, u"Luc");
    ASSERT_TRUE(unCommit());
    importes->ModifierTraite(g1, true);
    ASSERT_TRUE(unCommit());
    const std::vector<uint32_t> deux{g1, g2};
    EXPECT_EQ(NombreReussitesLiensAnnexes(importes->ModifierTraiteTableau(deux, true, OOT_ContinuerSiErreurRetourSucces)),
              2u);
    ASSERT_TRUE(unCommit());
    importes->ModifierEtablissementBase(g2, principal);
    ASSERT_TRUE(unCommit());

    // A match copies its individual number onto the teacher, over the one it had.
    uint32_t l1 = 0, l2 = 0;
    liens->Creer(prof, g1, u"IND1", l1);
    ASSERT_TRUE(unCommit());
    EXPECT_EQ(B.NumeroIndividu(prof), u"IND1");
    liens->Creer(prof, g2, u"IND2", l2);
    ASSERT_TRUE(unCommit());
    EXPECT_EQ(B.NumeroIndividu(prof), u"IND2");
    // Let go of its imported teacher, the match keeps its number and the teacher his.
    liens->DeferencerGEP(l1);
    ASSERT_TRUE(unCommit());
    EXPECT_EQ(Lien(l1).NumeroProfesseurGEP, 0u);
    EXPECT_EQ(Lien(l1).NumeroIndividuGEP, u"IND1");
    EXPECT_EQ(B.NumeroIndividu(prof), u"IND2");
    // Deleting a match empties the teacher's number, although another match remains.
    liens->Supprimer(l2);
    ASSERT_TRUE(unCommit());
    EXPECT_EQ(B.NumeroIndividu(prof), u"");

    uint32_t ancien = 0;
    anciens->Creer(u"MARTIN", u"Paul", 0, ancien);
    ASSERT_TRUE(unCommit());
    EXPECT_FALSE(b->EnTransaction());

    std::unique_ptr<TCoupleBrvEssai> relue = Relue("copie.tlx");
    TBaseXiBrv* r = relue->BaseXi.get();
    ASSERT_EQ(r->XiProfesseurGEP()->NombreArticles(), b->XiProfesseurGEP()->NombreArticles());
    const TypeProfesseurGEP lu = r->XiProfesseurGEP()->GetArticleExistant(r->XiProfesseurGEP()->NumeroDeIdent(
                                                                               b->XiProfesseurGEP()->IdentDeNumero(g1)))
                                     ->Contenu();
    EXPECT_EQ(lu.Nom, u"DURAND");
    EXPECT_EQ(lu.Prenom, u"Luc");
    EXPECT_TRUE(lu.Traite);
    EXPECT_EQ(r->XiDisciplineGEP()->IdentDeNumero(lu.NumeroDiscipline), b->XiDisciplineGEP()->IdentDeNumero(discipline));
    ASSERT_EQ(r->XiRelationProfesseurProfesseurGEP()->NombreArticles(), 1u);
    const TypeRelationProfesseurProfesseurGEP reste =
        r->XiRelationProfesseurProfesseurGEP()
            ->GetArticleExistant(r->XiRelationProfesseurProfesseurGEP()->TousLesNumeros().front())
            ->Contenu();
    EXPECT_EQ(reste.NumeroProfesseurGEP, 0u);
    EXPECT_EQ(reste.NumeroIndividuGEP, u"IND1");
    EXPECT_EQ(r->XiProfesseurHistorique()->ChercherParNomEtPrenom(u"MARTIN", u"Paul") != 0, true);

    // The discipline cleared with 0; the matches' array forms count nothing done.
    importes->ModifierDisciplineSconet(g1, 0);
    ASSERT_TRUE(unCommit());
    EXPECT_EQ(b->XiProfesseurGEP()->GetArticleExistant(g1)->Contenu().NumeroDiscipline, 0u);
    const std::vector<uint32_t> unLien{l1};
    EXPECT_EQ(NombreReussitesLiensAnnexes(liens->DeferencerGEPTableau(unLien, OOT_ContinuerSiErreurRetourSucces)), 0u);
    ASSERT_TRUE(unCommit());
    EXPECT_EQ(NombreReussitesLiensAnnexes(liens->SupprimerTableau(unLien, OOT_ContinuerSiErreurRetourSucces)), 0u);
    ASSERT_TRUE(unCommit());
    EXPECT_EQ(b->XiRelationProfesseurProfesseurGEP()->NombreArticles(), 0u);
    // A former teacher nothing names goes at once; the array form counts it.
    const std::vector<uint32_t> unAncien{ancien};
    EXPECT_EQ(NombreReussitesLiensAnnexes(anciens->SupprimerTableau(unAncien, OOT_ContinuerSiErreurRetourSucces)), 1u);
    ASSERT_TRUE(unCommit());
    // The imported teachers deleted, each in one commit (nothing names them any more).
    importes->Supprimer(g1, true);
    ASSERT_TRUE(unCommit());
    const std::vector<uint32_t> autreImporte{g2};
    importes->SupprimerTableau(autreImporte, false, OOT_ContinuerSiErreur);
    ASSERT_TRUE(unCommit());
    EXPECT_FALSE(b->XiProfesseurGEP()->Existe(g1) || b->XiProfesseurGEP()->Existe(g2));
}

// Deleting an imported teacher: its classes lose their principal teacher, its matches are deleted
// (the teachers losing their numbers) or let go of it (the teachers keeping theirs), its imported
// teaching services go through their service; a refusal there takes everything back.
TEST_F(ServicesProfesseursImportesServeur, ImportedTeacherDeletionAsCases) {
    TBaseXiBrv* b = B.Base();
    const struct {
        const char* Libelle;
        bool SupprimerLiens, ServicesRefuses;
    } cas[] = {
        {"matches let go", false, false},
        {"matches deleted", true, false},
        {"a refused imported service", true, true},
    };
    int32_t k = 0;
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Libelle);
        ++k;
        const String individu = u"IND" + IntToStr(k);
        const uint32_t prof = B.ProfesseurEnregistre(u"PROF" + IntToStr(k));
        const uint32_t g = B.NouveauProfesseurGEP(individu);
        const uint32_t classe = B.NouvelleDivisionGEP(u"DIV" + IntToStr(k), g);
        uint32_t lien = 0;
        B.Service<IServiceRelationProfesseurProfesseurGEP>()->Creer(prof, g, individu, lien);
        const uint32_t service = ServiceGEPDe(g);
        TRemplacantEssai& services = RemplacerServicesGEP(c.ServicesRefuses);

        const String refus = MessageDuRefus([&] { B.Service<IServiceProfesseurGEP>()->Supprimer(g, c.SupprimerLiens); });
        EXPECT_EQ(services.Nombre(IServiceServiceGEP::kNumero_SupprimerTableau), 1u);
        EXPECT_FALSE(b->EnTransaction());
        if (c.ServicesRefuses) {
            EXPECT_FALSE(refus.empty());
            EXPECT_TRUE(b->XiProfesseurGEP()->Existe(g));
            EXPECT_EQ(b->XiDivisionGEP()->GetArticleExistant(classe)->Contenu().NumeroProfPrincipal, g);
            EXPECT_EQ(Lien(lien).NumeroProfesseurGEP, g);
            EXPECT_EQ(B.NumeroIndividu(prof), individu);
            EXPECT_TRUE(b->XiServiceGEP()->Existe(service));
            continue;
        }
        EXPECT_EQ(refus, u"");
        EXPECT_FALSE(b->XiProfesseurGEP()->Existe(g));
        EXPECT_EQ(b->XiDivisionGEP()->GetArticleExistant(classe)->Contenu().NumeroProfPrincipal, 0u);
        EXPECT_FALSE(b->XiServiceGEP()->Existe(service));
        if (c.SupprimerLiens) {
            EXPECT_FALSE(b->XiRelationProfesseurProfesseurGEP()->Existe(lien));
            EXPECT_EQ(B.NumeroIndividu(prof), u"");
        } else {
            EXPECT_EQ(Lien(lien).NumeroProfesseurGEP, 0u);
            EXPECT_EQ(Lien(lien).NumeroIndividuGEP, individu);
            EXPECT_EQ(B.NumeroIndividu(prof), individu);
        }
    }
}

// Deleting a former teacher: his competence and sub-item evaluations go to the administration and
// his historical evaluations are deleted through their services (elements refused there passed
// over); still named by a pupil's history, the whole deletion is taken back.
TEST_F(ServicesProfesseursImportesServeur, FormerTeacherDeletionAsCases) {
    TBaseXiBrv* b = B.Base();
    B.RecenserHistorique();
    TRemplacantEssai& competences = B.Remplacer<IServiceRelationEleveCompetence>();
    TRemplacantEssai& sousItems = B.Remplacer<IServiceRelationEleveSousItem>();
    TServiceInvocable::Creer<TServiceEvaluationHistorique>(B.Liste.get(), b);
    std::vector<TypeGenreIndividu> genres;
    std::vector<TypeOptionOperationTableau> options;
    competences.Actions[IServiceRelationEleveCompetence::kNumero_ModifierIndividuTableau] = [&](TCadreAppel c) {
        genres.push_back(*static_cast<TypeGenreIndividu*>(c[2]));
        options.push_back(*static_cast<TypeOptionOperationTableau*>(c[4]));
        for (uint32_t n : *static_cast<std::span<const uint32_t>*>(c[1])) {
            TypeRelationEleveCompetence r = b->XiRelationEleveCompetence()->GetArticleExistant(n)->Contenu();
            r.GenreIndividu = tGI_Administratif;
            r.NumeroIndividu = 0;
            b->XiRelationEleveCompetence()->ModifierArticleSansControle(n, r);
        }
    };
    const struct {
        const char* Libelle;
        bool DansUnHistorique;
    } cas[] = {{"named by evaluations only", false}, {"still named by a pupil's history", true}};
    int32_t k = 0;
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Libelle);
        competences.Appels.clear();
        sousItems.Appels.clear();
        genres.clear();
        options.clear();
        uint32_t ancien = 0;
        B.Service<IServiceProfesseurHistorique>()->Creer(u"ANCIEN", u"N" + IntToStr(++k), 0, ancien);
        TypeRelationEleveCompetence e{};
        b->XiRelationEleveCompetence()->RemplirArticleDefaut(e);
        e.Ident = b->XiRelationEleveCompetence()->ProchainIdent();
        e.NumeroCompetence = uint32_t(k);
        e.GenreIndividu = tGI_ProfesseurHistorique;
        e.NumeroIndividu = ancien;
        const uint32_t evaluation = b->XiRelationEleveCompetence()->CreerArticleSansControle(e);
        TypeEvaluationHistorique h{};
        b->XiEvaluationHistorique()->RemplirArticleDefaut(h);
        h.Ident = b->XiEvaluationHistorique()->ProchainIdent();
        h.GenreIndividu = tGI_ProfesseurHistorique;
        h.NumeroIndividu = ancien;
        const uint32_t passee = b->XiEvaluationHistorique()->CreerArticleSansControle(h);
        if (c.DansUnHistorique) {
            TypeHistorique entree{};
            b->XiHistorique()->RemplirArticleDefaut(entree);
            entree.NumeroEleve = B.NouvelEleve(u"ELEVE" + IntToStr(k));
            entree.GenreProfesseurHistorique = PH_ProfesseurHistorique;
            entree.NumeroProfesseur = ancien;
            entree.Ident = b->XiHistorique()->ProchainIdent();
            b->XiHistorique()->CreerArticleSansControle(entree);
        }

        const String refus = MessageDuRefus([&] { B.Service<IServiceProfesseurHistorique>()->Supprimer(ancien); });
        EXPECT_EQ(competences.Nombre(IServiceRelationEleveCompetence::kNumero_ModifierIndividuTableau), 1u);
        EXPECT_EQ(sousItems.Appels.size(), 0u) << "no sub-item names him";
        EXPECT_EQ(b->XiEvaluationHistorique()->Existe(passee), c.DansUnHistorique) << "deleted by its service";
        EXPECT_EQ(genres, std::vector<TypeGenreIndividu>{tGI_Administratif});
        EXPECT_EQ(options, std::vector<TypeOptionOperationTableau>{OOT_ContinuerSiErreur});
        const TypeRelationEleveCompetence apres = b->XiRelationEleveCompetence()->GetArticleExistant(evaluation)->Contenu();
        EXPECT_EQ(b->XiProfesseurHistorique()->Existe(ancien), c.DansUnHistorique);
        EXPECT_EQ(refus.empty(), !c.DansUnHistorique) << ToUtf8(refus);
        EXPECT_EQ(apres.GenreIndividu, c.DansUnHistorique ? tGI_ProfesseurHistorique : tGI_Administratif);
        EXPECT_FALSE(b->EnTransaction());
    }
}

TEST_F(ServicesProfesseursImportesServeur, RefusalsComeBackAndChangeNothing) {
    TBaseXiBrv* b = B.Base();
    const uint32_t prof = B.ProfesseurEnregistre(u"DUPONT");
    const uint32_t g = B.NouveauProfesseurGEP(u"IND1");
    const uint32_t supprime = B.NouveauProfesseurGEP(u"IND9");
    uint32_t lien = 0, ancien = 0;
    B.Service<IServiceRelationProfesseurProfesseurGEP>()->Creer(prof, g, u"IND1", lien);
    B.Service<IServiceProfesseurHistorique>()->Creer(u"MARTIN", u"Paul", 0, ancien);

    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& lecteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(lecteur.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ComPtr<IServiceProfesseurGEP> importes = Distant<IServiceProfesseurGEP>(auteur);
    ComPtr<IServiceProfesseurGEP> importesBrut = Distant<IServiceProfesseurGEP>(auteur, true);
    ComPtr<IServiceRelationProfesseurProfesseurGEP> liens = Distant<IServiceRelationProfesseurProfesseurGEP>(auteur);
    ComPtr<IServiceProfesseurHistorique> anciens = Distant<IServiceProfesseurHistorique>(auteur);
    Distant<IServiceProfesseurGEP>(autre)->Supprimer(supprime, true);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(autre);
    const uintmax_t taille = TailleBase();
    const uint32_t identProf = b->XiProfesseur()->IdentDeNumero(prof);
    ASSERT_EQ(b->XiProfesseurGEP()->NumeroDeIdent(identProf), 0u);

    const struct {
        const char* Libelle;
        std::function<void()> Appel;
    } cas[] = {
        {"a second match of the pair", [&] { uint32_t n; liens->Creer(prof, g, u"X", n); }},
        {"a second imported teacher of the individual and establishment",
         [&] {
             TypeProfesseurGEP m = b->XiProfesseurGEP()->GetArticleExistant(g)->Contenu();
             uint32_t n;
             importes->CreerSurModele(m, n);
         }},
        {"a second former teacher of the names", [&] { uint32_t n; anciens->Creer(u"MARTIN", u"Paul", 0, n); }},
        {"no base establishment", [&] { importes->ModifierEtablissementBase(g, 0); }},
        {"no link to let go", [&] { liens->DeferencerGEP(0); }},
        {"a teacher's ident as an imported teacher", [&] { importesBrut->ModifierNom(identProf, u"X"); }},
        {"an imported teacher another client deleted", [&] { importes->ModifierTraite(supprime, true); }},
        {"deleting one another client deleted", [&] { importes->Supprimer(supprime, false); }},
        {"an unknown discipline", [&] { importesBrut->ModifierDisciplineSconet(b->XiProfesseurGEP()->IdentDeNumero(g), 999999); }},
        {"no former teacher", [&] { anciens->Supprimer(0); }},
        {"a consulting user's match", [&] { Distant<IServiceRelationProfesseurProfesseurGEP>(lecteur)->Supprimer(lien); }},
        {"a consulting user's imported teacher", [&] { Distant<IServiceProfesseurGEP>(lecteur)->ModifierNom(g, u"X"); }},
        {"a consulting user's former teacher", [&] { Distant<IServiceProfesseurHistorique>(lecteur)->Supprimer(ancien); }},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Libelle);
        EXPECT_FALSE(MessageDuRefus(c.Appel).empty());
    }
    essaitcp::Traiter(50);
    EXPECT_EQ(Notifications(autre), vues) << "nothing committed";
    EXPECT_EQ(TailleBase(), taille) << "nothing journaled";
    EXPECT_EQ(B.NumeroIndividu(prof), u"IND1");
    EXPECT_EQ(Lien(lien).NumeroProfesseurGEP, g);
    EXPECT_EQ(b->XiProfesseurGEP()->GetArticleExistant(g)->Contenu().Nom, u"IND1");
    EXPECT_TRUE(b->XiProfesseurHistorique()->Existe(ancien));
}

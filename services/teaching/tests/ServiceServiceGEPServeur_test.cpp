// The imported teaching services behind the data server: each setter is one commit the other
// client receives, the deletion takes the courses' links first and leaves the courses, the array
// forms count no element done; refusals come back with the base unchanged.

#include "services/courses/tests/LiensCoursEssai.h"
#include "services/tests/ServeurServicesEssai.h"

#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

using namespace essai_serveur;

class ServiceServiceGEPServeur : public essai_services::TServeurBaseEssai<TBaseLiensCoursEssai> {};

uint32_t ReussitesServiceGEP(const ComPtr<IResultat>& AResultat) {
    ComPtr<IResultatOperationTableau> resume = Supports<IResultatOperationTableau>(AResultat);
    return resume ? uint32_t(resume->NombreReussites()) : 999u;
}

} // namespace

TEST_F(ServiceServiceGEPServeur, SettersAndTheDeletionAreOneCommitEachAndReplayed) {
    TBaseXiBrv* b = B.Base();
    const uint32_t matiere = B.NouvelleMatiereGEP(u"0101"), autreMatiere = B.NouvelleMatiereGEP(u"0202");
    const uint32_t modalite = B.NouvelleModaliteGEP(u"S");
    const uint32_t professeur = B.NouveauProfesseurGEP(u"LEROY");
    const uint32_t groupe = B.NouveauGroupeGEP(u"4A ANG");
    const uint32_t s1 = B.NouveauServiceGEP(u"S1", matiere, modalite, groupe, true);
    const uint32_t s2 = B.NouveauServiceGEP(u"S2", autreMatiere, modalite, groupe, true);
    const uint32_t cours = B.NouveauCoursPlace(TBaseCoursEssai::Semaines(1, 52));
    const uint32_t lien = B.LierServiceGEP(cours, s1);

    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ComPtr<IServiceServiceGEP> service = Distant<IServiceServiceGEP>(auteur);
    essaitcp::Traiter(50);
    size_t attendues = Notifications(autre);
    auto unCommit = [&] {
        ++attendues;
        return essaitcp::Attendre([&] { return Notifications(autre) == attendues; });
    };

    service->ModifierProfesseurGEP(s1, professeur);
    ASSERT_TRUE(unCommit());
    EXPECT_EQ(B.ServiceGEP(s1).NumeroProfesseur, professeur);
    service->ModifierProfesseurGEP(s1, 0);
    ASSERT_TRUE(unCommit());
    EXPECT_EQ(B.ServiceGEP(s1).NumeroProfesseur, 0u) << "0 clears the teacher";
    service->ModifierTraite(s1, false);
    ASSERT_TRUE(unCommit());
    service->ModifierDisciplineGEP(s1, 0);
    ASSERT_TRUE(unCommit());
    // All elements succeed: the summary still counts none done.
    const std::vector<uint32_t> deux{s1, s2};
    EXPECT_EQ(ReussitesServiceGEP(
                  service->ModifierProfesseurGEPTableau(deux, professeur, OOT_ContinuerSiErreurRetourSucces)),
              0u);
    ASSERT_TRUE(unCommit()) << "an array form is one commit";
    EXPECT_EQ(B.ServiceGEP(s2).NumeroProfesseur, professeur);

    // The deletion takes the course's link and leaves the course: one commit.
    service->Supprimer(s1);
    ASSERT_TRUE(unCommit());
    EXPECT_FALSE(b->XiServiceGEP()->Existe(s1));
    EXPECT_FALSE(b->XiRelationCoursServiceGEP()->Existe(lien));
    EXPECT_TRUE(b->XiCours()->Existe(cours));
    EXPECT_FALSE(b->EnTransaction());

    std::unique_ptr<TCoupleBrvEssai> relue = Relue("copie.tlx");
    TBaseXiBrv* r = relue->BaseXi.get();
    EXPECT_EQ(r->XiServiceGEP()->NombreArticles(), 1u);
    EXPECT_EQ(r->XiRelationCoursServiceGEP()->NombreArticles(), 0u);
    const TypeServiceGEP relu =
        r->XiServiceGEP()->GetArticleExistant(r->XiServiceGEP()->TousLesNumeros().front())->Contenu();
    EXPECT_EQ(relu.Matricule, u"S2");
    EXPECT_EQ(r->XiProfesseurGEP()->IdentDeNumero(relu.NumeroProfesseur),
              b->XiProfesseurGEP()->IdentDeNumero(professeur));
}

TEST_F(ServiceServiceGEPServeur, RefusalsComeBackAndChangeNothing) {
    TBaseXiBrv* b = B.Base();
    const uint32_t matiere = B.NouvelleMatiereGEP(u"0101");
    const uint32_t modalite = B.NouvelleModaliteGEP(u"S");
    const uint32_t groupe = B.NouveauGroupeGEP(u"4A ANG");
    const uint32_t s1 = B.NouveauServiceGEP(u"S1", matiere, modalite, groupe, true);
    const uint32_t cours = B.NouveauCoursPlace(TBaseCoursEssai::Semaines(1, 52));
    B.LierServiceGEP(cours, s1);
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& lecteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(lecteur.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ComPtr<IServiceServiceGEP> service = Distant<IServiceServiceGEP>(auteur);
    ComPtr<IServiceServiceGEP> brut = Distant<IServiceServiceGEP>(auteur, true);
    const uint32_t ident = b->XiServiceGEP()->IdentDeNumero(s1);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(autre);
    const uintmax_t taille = TailleBase();

    const struct {
        const char* Libelle;
        std::function<void()> Appel;
    } cas[] = {
        {"no subject", [&] { service->ModifierMatiereGEP(s1, 0); }},
        {"no establishment", [&] { service->ModifierEtablissement(s1, 0); }},
        {"an unknown teacher", [&] { brut->ModifierProfesseurGEP(ident, 999999); }},
        {"an unknown discipline", [&] { brut->ModifierDisciplineGEP(ident, 999999); }},
        {"no service to delete", [&] { service->Supprimer(0); }},
        {"an unknown service", [&] { brut->ModifierTraite(999999, true); }},
        {"an all-or-nothing array with a missing element",
         [&] {
             const std::vector<uint32_t> deux{s1, 0};
             service->SupprimerTableau(deux, OOT_AnnulerSiErreur);
         }},
        {"a consulting user", [&] { Distant<IServiceServiceGEP>(lecteur)->Supprimer(s1); }},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Libelle);
        EXPECT_FALSE(MessageDuRefus(c.Appel).empty());
    }
    EXPECT_THROW(B.Service<IServiceServiceGEP>()->ModifierMatiereGEP(s1, 0), EExceptionArticleInexistant);
    essaitcp::Traiter(50);
    EXPECT_EQ(Notifications(autre), vues) << "nothing committed";
    EXPECT_EQ(TailleBase(), taille) << "nothing journaled";
    EXPECT_EQ(B.ServiceGEP(s1).NumeroMatiere, matiere);
    EXPECT_EQ(b->XiRelationCoursServiceGEP()->NombreArticles(), 1u);
    EXPECT_FALSE(b->EnTransaction());
}

// Without the course links' service a linked service's deletion refuses whole.
TEST(ServiceServiceGEP, AFailingLinkDeletionKeepsTheService) {
    TBaseGroupesEssai b;
    TServiceInvocable::Creer<TServiceServiceGEP>(b.Liste.get(), b.Base());
    TBaseXiBrv* base = b.Base();
    TypeMatiereGEP m{};
    base->XiMatiereGEP()->RemplirArticleDefaut(m);
    m.Code = u"0101";
    m.Matricule = u"0101";
    TypeModaliteGEP mo{};
    base->XiModaliteGEP()->RemplirArticleDefaut(mo);
    mo.Code = u"S";
    TypeDivisionGEP d{};
    base->XiDivisionGEP()->RemplirArticleDefaut(d);
    d.Nom = u"4A";
    TypeServiceGEP s{};
    base->XiServiceGEP()->RemplirArticleDefaut(s);
    s.Matricule = u"S1";
    s.NumeroMatiere = base->XiMatiereGEP()->CreerArticle(m);
    s.NumeroModalite = base->XiModaliteGEP()->CreerArticle(mo);
    s.NumeroGroupe = base->XiDivisionGEP()->CreerArticle(d);
    DefinirServiceGEPEstGroupe(s, false);
    s.NumeroEtablissement = base->XiEtablissementBase()->NumeroEtablissementPrincipal();
    const uint32_t service = base->XiServiceGEP()->CreerArticle(s);
    const uint32_t cours = b.NouveauCoursPlace(TBaseCoursEssai::Semaines(1, 52));
    TypeRelationCoursServiceGEP r{0, cours, service};
    base->XiRelationCoursServiceGEP()->CreerArticle(r);
    EXPECT_FALSE(MessageDuRefus([&] { b.Service<IServiceServiceGEP>()->Supprimer(service); }).empty());
    EXPECT_TRUE(base->XiServiceGEP()->Existe(service));
    EXPECT_EQ(base->XiRelationCoursServiceGEP()->NombreArticles(), 1u);
    EXPECT_FALSE(base->EnTransaction());
}

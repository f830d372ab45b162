// Subject-MEF links called by logged-in clients through the data server: a study code followed by
// three forecast classes given a subject by hand (forecast services, level structures and class
// structures generated), a split duration, a sub-service taking the forecast over and giving it
// back, each call one commit the other client receives and a restart replays; refusals decoded
// with the base unchanged.

#include "services/forecast/tests/LiensMatiereMEFEssai.h"
#include "services/tests/ServeurServicesEssai.h"
#include "tables/timetable/TableBrv_StructureClassePrev.h"

#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

using namespace essai_serveur;

class LiensMatiereMEFServeur : public essai_services::TServeurBaseEssai<TBaseLiensMatiereMEFEssai> {
protected:
    size_t LignesLiensMatiereMEF() const {
        TBaseXiBrv* b = B.Base();
        return b->XiRelationMatiereMEF()->NombreArticles() + b->XiRelationRelationsMatiereMEF()->NombreArticles() +
               b->XiServicePrevisionnel()->NombreArticles() +
               b->XiRelationServicePrevisionnelMatiereMEF()->NombreArticles() +
               b->XiStructurePRV()->NombreArticles() + b->XiRelationStructureMatiereMEF()->NombreArticles() +
               b->XiStructureClassePrev()->NombreArticles() +
               b->XiRelationStructureServiceClassePrev()->NombreArticles();
    }
    // Each root of the link has a class structure of every kind of its durations.
    void AvecStructuresDeClasse(uint32_t ALien, std::initializer_list<TypeGenreDureePrev> AGenres) {
        for (uint32_t s : B.ServicesDe(ALien))
            for (TypeGenreDureePrev g : AGenres) EXPECT_NE(B.StructureDuGenre(s, g), 0u) << s << " kind " << int(g);
    }
};

} // namespace

TEST_F(LiensMatiereMEFServeur, ALinkGeneratesTheForecastOfThreeClassesSplitsAndGivesItBackOneCommitEach) {
    const uint32_t maths = B.Matiere(u"MATHS");
    const uint32_t sciences = B.Discipline(u"SCIENCES");
    const uint32_t mef = B.MEF(u"5GEN", 60);
    const std::vector<uint32_t> classes = B.ClassesDuMEF(mef, 3, u"5");
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ComPtr<IServiceRelationMatiereMEF> liens = Distant<IServiceRelationMatiereMEF>(auteur);
    essaitcp::Traiter(50);
    size_t attendues = Notifications(autre);
    auto unCommit = [&] {
        ++attendues;
        return essaitcp::Attendre([&] { return Notifications(autre) == attendues; });
    };

    liens->CreerManuelle(maths, std::vector<uint32_t>{mef});
    ASSERT_TRUE(unCommit());
    const std::vector<uint32_t> faits = B.Base()->XiRelationMatiereMEF()->NumerosRelationsMatiereDeLaMatiere(maths);
    ASSERT_EQ(faits.size(), 1u);
    const uint32_t lien = faits[0];
    ASSERT_EQ(B.ServicesDe(lien).size(), 3u);
    std::vector<uint32_t> servies;
    for (uint32_t s : B.ServicesDe(lien)) {
        servies.push_back(B.ServicePrev(s).NumeroClassePrev);
        EXPECT_EQ(B.ServicePrev(s).NumeroMatiere, maths);
        EXPECT_NE(B.FilsDuGenre(s, gdpClasse), 0u);
    }
    std::sort(servies.begin(), servies.end());
    EXPECT_EQ(servies, classes) << "one service per forecast class of the study code";
    ASSERT_EQ(B.StructuresDe(lien).size(), 1u);
    EXPECT_EQ(B.StructurePRV(B.StructuresDe(lien)[0]).GenreDuree, gdpClasse);
    AvecStructuresDeClasse(lien, {gdpClasse});

    liens->ModifierDureeDedoubleeEtablissement(lien, HeurePrevisionnel);
    ASSERT_TRUE(unCommit());
    EXPECT_NE(B.StructurePRVDuGenre(lien, gdpDedoublee), 0u);
    AvecStructuresDeClasse(lien, {gdpClasse, gdpDedoublee});

    liens->ModifierDiscipline(lien, sciences);
    ASSERT_TRUE(unCommit());
    EXPECT_EQ(B.StructurePRV(B.StructurePRVDuGenre(lien, gdpClasse)).NumeroDiscipline, sciences);
    for (uint32_t s : B.ServicesDe(lien)) EXPECT_EQ(B.ServicePrev(s).NumeroDiscipline, sciences);

    const std::vector<uint32_t> services = B.ServicesDe(lien);
    const std::vector<uint32_t> structures = B.StructuresDe(lien);
    uint32_t sous = 0;
    liens->CreerUnSousService(lien, sous);
    ASSERT_TRUE(unCommit());
    ASSERT_NE(sous, 0u);
    EXPECT_EQ(B.Lien(sous).NumeroRelationMere, lien);
    EXPECT_EQ(B.ServicesDe(sous), services);
    EXPECT_EQ(B.StructuresDe(sous), structures);
    EXPECT_TRUE(B.ServicesDe(lien).empty());
    EXPECT_EQ(B.Breche(), "");

    liens->Supprimer(sous);
    ASSERT_TRUE(unCommit());
    EXPECT_EQ(B.ServicesDe(lien).size(), 3u);
    EXPECT_EQ(B.StructuresDe(lien).size(), 2u);
    EXPECT_EQ(B.Breche(), "");
    essaitcp::Traiter(20);
    EXPECT_EQ(Notifications(autre), attendues);
    EXPECT_FALSE(B.Base()->EnTransaction());

    std::unique_ptr<TCoupleBrvEssai> relue = Relue("copie.tlx");
    TBaseXiBrv* r = relue->BaseXi.get();
    TBaseXiBrv* b = B.Base();
    EXPECT_EQ(r->XiRelationMatiereMEF()->NombreArticles(), 1u);
    EXPECT_EQ(r->XiRelationRelationsMatiereMEF()->NombreArticles(), 0u);
    EXPECT_EQ(r->XiServicePrevisionnel()->NombreArticles(), b->XiServicePrevisionnel()->NombreArticles());
    EXPECT_EQ(r->XiRelationServicePrevisionnelMatiereMEF()->NombreArticles(), 3u);
    EXPECT_EQ(r->XiStructurePRV()->NombreArticles(), 2u);
    EXPECT_EQ(r->XiRelationStructureMatiereMEF()->NombreArticles(), 2u);
    EXPECT_EQ(r->XiStructureClassePrev()->NombreArticles(), b->XiStructureClassePrev()->NombreArticles());
    const uint32_t lienRelu = r->XiRelationMatiereMEF()->NumeroDeIdent(b->XiRelationMatiereMEF()->IdentDeNumero(lien));
    ASSERT_NE(lienRelu, 0u);
    TypeRelationMatiereMEF lu;
    r->XiRelationMatiereMEF()->LireArticle(lienRelu, lu);
    EXPECT_EQ(lu.NumeroRelationMere, lienRelu);
    EXPECT_TRUE(lu.CreationManuelle);
    EXPECT_TRUE(lu.DureeDedoubleeEtablissement == HeurePrevisionnel);
}

TEST_F(LiensMatiereMEFServeur, RefusalsComeBackAndChangeNothing) {
    const uint32_t maths = B.Matiere(u"MATHS"), anglais = B.Matiere(u"ANG");
    const uint32_t mef = B.MEF(u"5GEN", 60);
    B.ClassesDuMEF(mef, 2, u"5");
    ComPtr<IServiceRelationMatiereMEF> enProcessus = B.Service<IServiceRelationMatiereMEF>();
    enProcessus->CreerManuelle(maths, std::vector<uint32_t>{mef});
    enProcessus->CreerManuelle(anglais, std::vector<uint32_t>{mef});
    const uint32_t lien = B.Base()->XiRelationMatiereMEF()->NumerosRelationsMatiereDeLaMatiere(maths).at(0);
    const uint32_t supprime = B.Base()->XiRelationMatiereMEF()->NumerosRelationsMatiereDeLaMatiere(anglais).at(0);
    const uint32_t identSupprime = B.Base()->XiRelationMatiereMEF()->IdentDeNumero(supprime);
    const uint32_t identMatiere = B.Base()->XiMatiere()->IdentDeNumero(maths);

    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& lecteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(lecteur.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ComPtr<IServiceRelationMatiereMEF> liens = Distant<IServiceRelationMatiereMEF>(auteur);
    ComPtr<IServiceRelationMatiereMEF> brut = Distant<IServiceRelationMatiereMEF>(auteur, true);

    // Another client deletes the second link first; the author still holds its ident.
    essaitcp::Traiter(50);
    size_t vues = Notifications(auteur);
    Distant<IServiceRelationMatiereMEF>(autre)->Supprimer(supprime);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(auteur) == vues + 1; }));
    essaitcp::Traiter(50);
    vues = Notifications(autre);
    const uintmax_t taille = TailleBase();
    const size_t lignes = LignesLiensMatiereMEF();
    const TypeRelationMatiereMEF avant = B.Lien(lien);

    const struct {
        const char* Libelle;
        std::function<void()> Appel;
        String Attendu = {};
    } cas[] = {
        {"a consulting user", [&] { Distant<IServiceRelationMatiereMEF>(lecteur)->ModifierEffectif(lien, 3); }},
        {"a consulting user's sub-service",
         [&] {
             uint32_t n;
             Distant<IServiceRelationMatiereMEF>(lecteur)->CreerUnSousService(lien, n);
         }},
        {"an unknown link", [&] { brut->Supprimer(999999); }},
        {"a subject's ident for a study code",
         [&] { brut->CreerManuelle(identMatiere, std::vector<uint32_t>{identMatiere}); }},
        {"a kind of duration beyond its range",
         [&] { liens->ActualiserDureeDesStructuresPRV(lien, TypeGenreDureePrev(3), HeurePrevisionnel); },
         u"Genre de durée hors de son domaine"},
        {"a modality beyond its range", [&] { liens->ModifierModaliteDElection(lien, TypeModaliteDElection(9)); }},
        {"a link another client just deleted", [&] { brut->Supprimer(identSupprime); }},
        {"another client's deleted link split", [&] {
             uint32_t n;
             brut->CreerUnSousService(identSupprime, n);
         }},
        {"an option beyond its enumeration",
         [&] { liens->SupprimerTableau(std::vector<uint32_t>{lien}, TypeOptionOperationTableau(7)); }},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Libelle);
        const String message = MessageDuRefus(c.Appel);
        EXPECT_FALSE(message.empty());
        if (!c.Attendu.empty()) {
            EXPECT_EQ(message, c.Attendu);
        }
    }
    essaitcp::Traiter(50);
    EXPECT_EQ(Notifications(autre), vues) << "nothing committed";
    EXPECT_EQ(TailleBase(), taille) << "nothing journaled";
    EXPECT_EQ(LignesLiensMatiereMEF(), lignes);
    const TypeRelationMatiereMEF apres = B.Lien(lien);
    EXPECT_EQ(apres.Effectif, avant.Effectif);
    EXPECT_EQ(apres.ModaliteDElection, avant.ModaliteDElection);
    EXPECT_EQ(B.Breche(), "");
    EXPECT_FALSE(B.Base()->EnTransaction());
}

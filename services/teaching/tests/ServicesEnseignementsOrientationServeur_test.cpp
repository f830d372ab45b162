// The speciality services behind the data server, called by logged-in clients over real
// loopback connections: each modifying call is one commit the other client receives and the base
// file's journal replays; a deletion's pairs go in its commit; refusals change nothing.

#include "services/appraisals/ServiceOrientationEleve.h"
#include "services/teaching/tests/EnseignementEssai.h"
#include "services/tests/ServeurServicesEssai.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using namespace essai_serveur;

class ServicesEnseignementsOrientationServeur : public essai_services::TServeurBaseEssai<TBaseEnseignementEssai> {
protected:
    void SetUp() override {
        B.ServirOptionsEtablissements();
        essai_services::TServeurBaseEssai<TBaseEnseignementEssai>::SetUp();
    }
};

} // namespace

TEST_F(ServicesEnseignementsOrientationServeur, SpecialitiesAndPairsGoInOneCommitEachWithWhatNamesThemAndReplay) {
    const uint32_t orientation = B.NouvelleOrientation(u"2NDE GT");
    const uint32_t latin = B.NouvelleOption(u"LATIN"), grec = B.NouvelleOption(u"GREC");
    const uint32_t accueil = B.NouvelEtablissement(u"Lycée du Parc", 9001);
    const uint32_t autreAccueil = B.NouvelEtablissement(u"Lycée Hoche", 9002);
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ComPtr<IServiceSpecialite> specialites = Distant<IServiceSpecialite>(auteur);
    ComPtr<IServiceRelationSpecialiteOption> options = Distant<IServiceRelationSpecialiteOption>(auteur);
    ComPtr<IServiceRelationSpecialiteEtablissement> etablissements =
        Distant<IServiceRelationSpecialiteEtablissement>(auteur);
    essaitcp::Traiter(50);
    size_t attendues = Notifications(autre);
    auto unCommit = [&] {
        ++attendues;
        return essaitcp::Attendre([&] { return Notifications(autre) == attendues; });
    };

    uint32_t specialite = 0, paireLatin = 0, paireGrec = 0, paireAccueil = 0;
    specialites->Creer(u"Langues anciennes", orientation, specialite);
    ASSERT_TRUE(unCommit());
    const uint32_t ident = B.Base()->XiSpecialite()->IdentDeNumero(specialite);
    TypeSpecialite modele{};
    modele.Libelle = u"Humanités";
    modele.NumeroOrientation = orientation;
    modele.CodeSpecialite = u"HUM";
    specialites->Modifier(specialite, modele);
    ASSERT_TRUE(unCommit());
    EXPECT_EQ(B.Base()->XiSpecialite()->IdentDeNumero(specialite), ident) << "the ident stays";
    EXPECT_EQ(B.Base()->XiSpecialite()->GetArticleExistant(specialite)->Contenu().CodeSpecialite, u"HUM");
    options->Creer(latin, specialite, paireLatin);
    ASSERT_TRUE(unCommit());
    options->Creer(grec, specialite, paireGrec);
    ASSERT_TRUE(unCommit());
    etablissements->Creer(specialite, accueil, paireAccueil);
    ASSERT_TRUE(unCommit());
    B.OffreOption(paireLatin, accueil);
    B.OffreOption(paireLatin, autreAccueil);
    const uint32_t offreGrec = B.OffreOption(paireGrec, accueil);
    essaitcp::Traiter(50);
    attendues = Notifications(autre);

    // A pair takes the establishments offering that option of the speciality with it.
    options->Supprimer(paireLatin);
    ASSERT_TRUE(unCommit());
    EXPECT_FALSE(B.Base()->XiRelationSpecialiteOption()->Existe(paireLatin));
    EXPECT_EQ(B.Base()->XiRelationOptionEtablissement()->NombreArticles(), 1u);
    EXPECT_TRUE(B.Base()->XiRelationOptionEtablissement()->Existe(offreGrec));
    // The speciality takes its remaining pairs, and theirs.
    specialites->Supprimer(specialite);
    ASSERT_TRUE(unCommit()) << "the pairs and the speciality in one commit";
    EXPECT_EQ(B.Base()->XiSpecialite()->NombreArticles(), 0u);
    EXPECT_EQ(B.Base()->XiRelationSpecialiteOption()->NombreArticles(), 0u);
    EXPECT_EQ(B.Base()->XiRelationSpecialiteEtablissement()->NombreArticles(), 0u);
    EXPECT_EQ(B.Base()->XiRelationOptionEtablissement()->NombreArticles(), 0u);
    EXPECT_FALSE(B.Base()->EnTransaction());

    std::unique_ptr<TCoupleBrvEssai> relue = Relue("copie.tlx");
    EXPECT_EQ(relue->BaseXi->XiSpecialite()->NombreArticles(), 0u);
    EXPECT_EQ(relue->BaseXi->XiRelationSpecialiteOption()->NombreArticles(), 0u);
    EXPECT_EQ(relue->BaseXi->XiRelationSpecialiteEtablissement()->NombreArticles(), 0u);
    EXPECT_EQ(relue->BaseXi->XiRelationOptionEtablissement()->NombreArticles(), 0u);
    EXPECT_EQ(relue->BaseXi->XiOption()->NombreArticles(), B.Base()->XiOption()->NombreArticles());
}

TEST_F(ServicesEnseignementsOrientationServeur, RefusalsComeBackAndChangeNothing) {
    const uint32_t orientation = B.NouvelleOrientation(u"1ERE G");
    const uint32_t latin = B.NouvelleOption(u"LATIN");
    const uint32_t accueil = B.NouvelEtablissement(u"Lycée du Parc", 9001);
    uint32_t libre = 0, choisie = 0, paire = 0, paireAccueil = 0, supprimee = 0;
    ComPtr<IServiceSpecialite> local = B.Service<IServiceSpecialite>();
    local->Creer(u"Mathématiques", orientation, libre);
    local->Creer(u"Physique", orientation, choisie);
    local->Creer(u"Ancienne", orientation, supprimee);
    const uint32_t identSupprimee = B.Base()->XiSpecialite()->IdentDeNumero(supprimee);
    local->Supprimer(supprimee);
    B.Service<IServiceRelationSpecialiteOption>()->Creer(latin, choisie, paire);
    B.Service<IServiceRelationSpecialiteEtablissement>()->Creer(choisie, accueil, paireAccueil);
    B.OffreOption(paire, accueil);
    B.VoeuDeSpecialite(u"Martin", orientation, choisie);
    B.VoeuDeSpecialite(u"Petit", orientation, choisie);

    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& lecteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(lecteur.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ComPtr<IServiceSpecialite> specialites = Distant<IServiceSpecialite>(auteur);
    ComPtr<IServiceSpecialite> brut = Distant<IServiceSpecialite>(auteur, true);
    ComPtr<IServiceRelationSpecialiteOption> options = Distant<IServiceRelationSpecialiteOption>(auteur);
    ComPtr<IServiceRelationSpecialiteEtablissement> etablissements =
        Distant<IServiceRelationSpecialiteEtablissement>(auteur);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(autre);
    const uintmax_t taille = TailleBase();

    const struct {
        const char* Libelle;
        std::function<void()> Appel;
        String Attendu = {}; // the whole message, when it is the service's own
    } cas[] = {
        {"a speciality of orientation 0",
         [&] {
             uint32_t n;
             brut->Creer(u"Chimie", 0, n);
         }},
        {"a second speciality of one label in the orientation",
         [&] {
             uint32_t n;
             specialites->Creer(u"Physique", orientation, n);
         }},
        {"a speciality renamed to another's label",
         [&] {
             TypeSpecialite s{};
             s.Libelle = u"Physique";
             s.NumeroOrientation = orientation;
             specialites->Modifier(libre, s);
         }},
        {"a second pair of the speciality and option",
         [&] {
             uint32_t n;
             options->Creer(latin, choisie, n);
         }},
        {"a second pair of the speciality and establishment",
         [&] {
             uint32_t n;
             etablissements->Creer(choisie, accueil, n);
         }},
        {"an unknown speciality", [&] { brut->Supprimer(999999); }},
        {"a deleted speciality", [&] { brut->Supprimer(identSupprimee); }},
        // Its pairs went first within the call: they are back with it.
        {"a consulting user's speciality", [&] { Distant<IServiceSpecialite>(lecteur)->Supprimer(libre); }},
        {"a consulting user's pair",
         [&] { Distant<IServiceRelationSpecialiteOption>(lecteur)->Supprimer(paire); }},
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
    EXPECT_EQ(B.Base()->XiSpecialite()->NombreArticles(), 2u);
    EXPECT_EQ(B.Base()->XiSpecialite()->GetArticleExistant(libre)->Contenu().Libelle, u"Mathématiques");
    EXPECT_TRUE(B.Base()->XiRelationSpecialiteOption()->Existe(paire));
    EXPECT_TRUE(B.Base()->XiRelationSpecialiteEtablissement()->Existe(paireAccueil));
    EXPECT_EQ(B.Base()->XiRelationOptionEtablissement()->NombreArticles(), 1u);
    EXPECT_EQ(B.Base()->XiOrientationEleve()->OrientationsDeLaSpecialite(choisie).size(), 2u);
    EXPECT_FALSE(B.Base()->EnTransaction());

    // The pupils' wishes stay, without the speciality, through their service.
    TServiceInvocable::Creer<TServiceOrientationEleve>(B.Liste.get(), B.Base());
    const std::vector<uint32_t> voeux = B.Base()->XiOrientationEleve()->OrientationsDeLaSpecialite(choisie);
    specialites->Supprimer(choisie);
    EXPECT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 1; })) << "the speciality deleted";
    EXPECT_FALSE(B.Base()->XiSpecialite()->Existe(choisie));
    for (uint32_t v : voeux) EXPECT_EQ(B.Base()->XiOrientationEleve()->GetArticleExistant(v)->Contenu().NumeroSpecialite, 0u);
}

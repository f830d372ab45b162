// The school base's copies of the user base's groups and users, kept by an administrator through
// the data server: a synchronisation copies every group and user (each user with the copy of
// his group in the server's profile), is one commit the other clients receive, and a second one
// writes nothing; a renamed group keeps its copy, a deleted group's copy stays detached and a
// newcomer of that name takes it back; a deleted copy takes its right precisions. A modifying
// non-administrator and a consulting user are refused.

#include "declarations/staff/ServicesPersonnels.h"
#include "services/people/tests/PersonnesServeurEssai.h"
#include "storage/tests/TailleJournalEssai.h"
#include "tables/common/ServicesCopiesUtilisateurs.h"
#include "tables/people/TableBrv_CopieUtilisateur.h"
#include "tables/people/TableBrv_PrecisionDroit.h"
#include "tables/timetable/TableBrv_Salle.h"
#include "users/BaseXiUtilisateurs.h"
#include "users/TablesUtilisateurs.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

namespace {

class ServicesCopiesUtilisateurs : public essai_serveur::ServeurPersonnesEssai {
protected:
    TXiCopieGroupeUtilisateur* Groupes() const { return B.Base()->XiCopieGroupeUtilisateur(); }
    TXiCopieUtilisateur* Utilisateurs() const { return B.Base()->XiCopieUtilisateur(); }
    TypeCopieGroupeUtilisateur CopieGroupe(uint32_t N) const {
        TypeCopieGroupeUtilisateur c;
        Groupes()->LireArticle(N, c);
        return c;
    }
    TypeCopieUtilisateur CopieUtilisateur(uint32_t N) const {
        TypeCopieUtilisateur c;
        Utilisateurs()->LireArticle(N, c);
        return c;
    }
};

TEST_F(ServicesCopiesUtilisateurs, ASynchronisationAlignsTheCopiesAndASecondWritesNothing) {
    using namespace essai_serveur;
    TBaseXiUtilisateurs& base = FGestion.Base();
    base.Profils()->NumeroProfilCourant = Profil;
    TClientServeurEssai& admin = NouveauClient();
    TClientServeurEssai& modificateur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(admin.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ASSERT_EQ(modificateur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
    ComPtr<IServiceCopieGroupeUtilisateur> copies = Distant<IServiceCopieGroupeUtilisateur>(admin);
    const auto taille = TailleJournal(B.Dossier.Chemin + "/ecole.tlx");
    struct Cas {
        const char* Libelle;
        std::function<void()> Appel;
    };
    const Cas refus[] = {
        {"a modifying non-administrator",
         [&] { Distant<IServiceCopieGroupeUtilisateur>(modificateur)->Synchroniser(true); }},
        {"a consulting user", [&] { Distant<IServiceCopieUtilisateur>(autre)->Synchroniser(); }},
    };
    for (const Cas& c : refus) {
        SCOPED_TRACE(c.Libelle);
        EXPECT_FALSE(MessageDuRefus(c.Appel).empty());
    }
    essaitcp::Traiter(20);
    EXPECT_EQ(Notifications(autre), 0u);
    EXPECT_EQ(TailleJournal(B.Dossier.Chemin + "/ecole.tlx"), taille);
    EXPECT_EQ(Groupes()->NombreArticles(), 0u);

    copies->Synchroniser(true);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == 1; })) << "one commit";
    ASSERT_EQ(Groupes()->NombreArticles(), base.Groupes()->NombreArticles());
    ASSERT_EQ(Utilisateurs()->NombreArticles(), base.Utilisateurs()->NombreArticles());
    const uint32_t copieModif = Groupes()->ChercherParNumeroOriginal(GroupeModification);
    ASSERT_NE(copieModif, 0u);
    const uint32_t copieMarie = Utilisateurs()->ChercherParNumeroOriginal(Modificateur);
    ASSERT_NE(copieMarie, 0u);
    EXPECT_EQ(CopieUtilisateur(copieMarie).Nom, u"Marie");
    EXPECT_EQ(CopieUtilisateur(copieMarie).NumeroCopieGroupe, copieModif)
        << "the group in the server's profile";
    EXPECT_EQ(CopieUtilisateur(Utilisateurs()->ChercherParNumeroOriginal(SansAffectation)).NumeroCopieGroupe,
              0u);

    copies->Synchroniser(true);
    essaitcp::Traiter(30);
    EXPECT_EQ(Notifications(autre), 1u) << "a second synchronisation writes nothing";

    // A renamed group keeps its copy; a deleted one leaves it detached, and a newcomer of its
    // name takes it back instead of a new copy.
    const uint32_t identCopieModif = Groupes()->IdentDeNumero(copieModif);
    {
        TypeGroupeUtilisateurs g;
        base.Groupes()->LireArticle(GroupeModification, g);
        g.Nom = u"Saisie";
        base.Groupes()->ModifierArticle(GroupeModification, g);
    }
    const uint32_t enseignants = essai_utilisateurs::AjouterGroupe(base, u"Enseignants", GA_Modif);
    copies->Synchroniser(false);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == 2; }));
    EXPECT_EQ(Groupes()->NumeroDeIdent(identCopieModif), copieModif);
    EXPECT_EQ(CopieGroupe(copieModif).Nom, u"Saisie");
    const uint32_t copieEnseignants = Groupes()->ChercherParNumeroOriginal(enseignants);
    ASSERT_NE(copieEnseignants, 0u);
    base.Groupes()->Supprimer(enseignants);
    copies->Synchroniser(false);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == 3; }));
    EXPECT_TRUE(Groupes()->Existe(copieEnseignants));
    EXPECT_EQ(CopieGroupe(copieEnseignants).NumeroOriginal, 0u) << "detached, not deleted";
    const uint32_t revenus = essai_utilisateurs::AjouterGroupe(base, u"Enseignants", GA_Modif);
    const size_t avant = Groupes()->NombreArticles();
    copies->Synchroniser(false);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == 4; }));
    EXPECT_EQ(Groupes()->NombreArticles(), avant);
    EXPECT_EQ(CopieGroupe(copieEnseignants).NumeroOriginal, revenus);

    // A user copy deleted takes the precisions granted to it; the replayed file agrees.
    TypeSalle s{};
    B.Base()->XiSalle()->RemplirArticleDefaut(s);
    s.Nom = u"S1";
    s.Ident = 9201;
    const uint32_t salle = B.Base()->XiSalle()->CreerArticleSansControle(s);
    const uint32_t precision = B.Base()->XiPrecisionDroit()->CreerArticleSansControle(TypePrecisionDroit{
        9301, GPD_ReservationSalleHebdo, {GPDP_Utilisateur, copieMarie}, {GPDS_Salle, salle}});
    const uint32_t identMarie = Utilisateurs()->IdentDeNumero(copieMarie);
    Distant<IServiceCopieUtilisateur>(admin)->Supprimer(identMarie);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == 5; }));
    EXPECT_FALSE(B.Base()->XiPrecisionDroit()->Existe(precision));
    const auto relue = Relue();
    EXPECT_EQ(relue->BaseXi->XiCopieUtilisateur()->NumeroDeIdent(identMarie), 0u);
    EXPECT_EQ(relue->BaseXi->XiCopieGroupeUtilisateur()->NombreArticles(), avant);
}

} // namespace

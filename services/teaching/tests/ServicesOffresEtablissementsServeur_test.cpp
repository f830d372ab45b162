// What establishments offer (first languages, options, orientations), the orientations open after
// a level and the zones behind the data server, called by logged-in clients over real loopback
// connections: each modifying call is one commit the other client receives and the journal
// replays; a zone's deletion clears it on the establishments through their service in the same
// commit; predefined zones and every other refusal come back with the base unchanged.

#include "services/appraisals/ServiceOrientationEleve.h"
#include "services/teaching/tests/LiensAnnexesEssai.h"
#include "services/tests/ServeurServicesEssai.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace essai_serveur;

class ServicesOffresEtablissementsServeur : public essai_services::TServeurBaseEssai<TBaseLiensAnnexesEssai> {
protected:
    // A speciality-option pair made by its service.
    uint32_t PaireSpecialiteOption(const String& ALibelle) {
        uint32_t specialite = 0, paire = 0;
        B.Service<IServiceSpecialite>()->Creer(ALibelle, B.NouvelleOrientation(u"O " + ALibelle), specialite);
        B.Service<IServiceRelationSpecialiteOption>()->Creer(B.NouvelleOption(u"OPT " + ALibelle), specialite, paire);
        return paire;
    }
    uint32_t ZoneDe(uint32_t AEtablissement) const {
        return B.Base()->XiEtablissement()->GetArticleExistant(AEtablissement)->Contenu().NumeroZone;
    }
    void DonnerZone(uint32_t AEtablissement, uint32_t AZone) {
        TypeEtablissement e = B.Base()->XiEtablissement()->GetArticleExistant(AEtablissement)->Contenu();
        e.NumeroZone = AZone;
        B.Base()->XiEtablissement()->ModifierArticle(AEtablissement, e);
    }
};

} // namespace

TEST_F(ServicesOffresEtablissementsServeur, OffersAndZonesInOneCommitEachAndReplayed) {
    TBaseXiBrv* b = B.Base();
    const uint32_t lycee = B.EtablissementEnregistre(u"LYCEE A"), college = B.EtablissementEnregistre(u"COLLEGE B");
    const uint32_t anglais = B.NouvelleLV1(u"ANGLAIS"), allemand = B.NouvelleLV1(u"ALLEMAND");
    const uint32_t paire = PaireSpecialiteOption(u"MATHS");
    const uint32_t seconde = B.NouvelleOrientation(u"2NDE GT"), premiere = B.NouvelleOrientation(u"1ERE G");
    const uint32_t troisieme = B.NouveauNiveau(u"3EME ESSAI");
    const uint32_t nature = B.NouvelleNature(u"NATURE ESSAI");
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ComPtr<IServiceRelationEtablissementLV1> langues = Distant<IServiceRelationEtablissementLV1>(auteur);
    ComPtr<IServiceRelationOptionEtablissement> options = Distant<IServiceRelationOptionEtablissement>(auteur);
    ComPtr<IServiceRelationOrientationEtablissement> orientations =
        Distant<IServiceRelationOrientationEtablissement>(auteur);
    ComPtr<IServiceRelationOrientationNiveau> apresNiveau = Distant<IServiceRelationOrientationNiveau>(auteur);
    ComPtr<IServiceZone> zones = Distant<IServiceZone>(auteur);
    essaitcp::Traiter(50);
    size_t attendues = Notifications(autre);
    auto unCommit = [&] {
        ++attendues;
        return essaitcp::Attendre([&] { return Notifications(autre) == attendues; });
    };

    uint32_t lv1 = 0, lv1Modele = 0, option = 0, orientation = 0, orientationModele = 0, niveau = 0;
    langues->Creer(lycee, anglais, lv1);
    ASSERT_TRUE(unCommit());
    TypeRelationEtablissementLV1 modeleLV1{0, college, allemand};
    langues->CreerSurModele(modeleLV1, lv1Modele);
    ASSERT_TRUE(unCommit());
    options->Creer(paire, lycee, option);
    ASSERT_TRUE(unCommit());
    orientations->Creer(seconde, lycee, orientation);
    ASSERT_TRUE(unCommit());
    TypeRelationOrientationEtablissement modeleOrientation{0, premiere, lycee};
    orientations->CreerSurModele(modeleOrientation, orientationModele);
    ASSERT_TRUE(unCommit());
    // A level's orientation takes no nature, then one, then none again.
    apresNiveau->Creer(seconde, troisieme, 0, niveau);
    ASSERT_TRUE(unCommit());
    apresNiveau->ModifierNature(niveau, nature);
    ASSERT_TRUE(unCommit());
    EXPECT_EQ(b->XiRelationOrientationNiveau()->GetArticleExistant(niveau)->Contenu().NumeroNature, nature);
    apresNiveau->ModifierNature(niveau, 0);
    ASSERT_TRUE(unCommit());
    EXPECT_EQ(b->XiRelationOrientationNiveau()->GetArticleExistant(niveau)->Contenu().NumeroNature, 0u);
    // The whole record replaced keeps the link's ident whatever the record holds.
    const uint32_t identNiveau = b->XiRelationOrientationNiveau()->IdentDeNumero(niveau);
    TypeRelationOrientationNiveau remplacant{identNiveau + 77, troisieme, premiere, nature};
    apresNiveau->Modifier(niveau, remplacant);
    ASSERT_TRUE(unCommit());
    EXPECT_EQ(b->XiRelationOrientationNiveau()->IdentDeNumero(niveau), identNiveau);
    EXPECT_EQ(b->XiRelationOrientationNiveau()->GetArticleExistant(niveau)->Contenu().NumeroOrientation, premiere);

    uint32_t zone = 0, zoneModele = 0;
    zones->Creer(u"ZONE ESSAI", zone);
    ASSERT_TRUE(unCommit());
    EXPECT_EQ(b->XiZone()->GetArticleExistant(zone)->Contenu().OrigineCreation, OCZ_Utilisateur);
    TypeZone modeleZone{};
    b->XiZone()->RemplirArticleDefaut(modeleZone);
    modeleZone.Libelle = u"ZONE MODELE";
    modeleZone.Ordre = 4;
    zones->CreerSurModele(modeleZone, zoneModele);
    ASSERT_TRUE(unCommit());
    TypeZone renommee = b->XiZone()->GetArticleExistant(zone)->Contenu();
    renommee.Ident = 0;
    renommee.Libelle = u"ZONE RENOMMEE";
    renommee.Ordre = 9;
    zones->Modifier(zone, renommee);
    ASSERT_TRUE(unCommit());
    EXPECT_NE(b->XiZone()->IdentDeNumero(zone), 0u);
    EXPECT_EQ(b->XiZone()->GetArticleExistant(zone)->Contenu().Libelle, u"ZONE RENOMMEE");
    // The establishments of a deleted zone are left without zone, all in the deletion's commit.
    DonnerZone(lycee, zone);
    DonnerZone(college, zone);
    essaitcp::Traiter(50);
    attendues = Notifications(autre);
    zones->Supprimer(zone, false);
    ASSERT_TRUE(unCommit());
    EXPECT_FALSE(b->XiZone()->Existe(zone));
    EXPECT_EQ(ZoneDe(lycee), 0u);
    EXPECT_EQ(ZoneDe(college), 0u);
    EXPECT_FALSE(b->EnTransaction());
    essaitcp::Traiter(50);
    EXPECT_EQ(Notifications(autre), attendues) << "the zone's deletion is one commit";

    std::unique_ptr<TCoupleBrvEssai> relue = Relue("copie.tlx");
    TBaseXiBrv* r = relue->BaseXi.get();
    EXPECT_EQ(r->XiRelationEtablissementLV1()->NombreArticles(), 2u);
    EXPECT_EQ(r->XiRelationOptionEtablissement()->NombreArticles(), 1u);
    EXPECT_EQ(r->XiRelationOrientationEtablissement()->NombreArticles(), 2u);
    ASSERT_EQ(r->XiRelationOrientationNiveau()->NombreArticles(), 1u);
    const TypeRelationOrientationNiveau lu =
        r->XiRelationOrientationNiveau()->GetArticleExistant(r->XiRelationOrientationNiveau()->TousLesNumeros().front())
            ->Contenu();
    EXPECT_EQ(lu.Ident, identNiveau);
    EXPECT_EQ(r->XiNature()->IdentDeNumero(lu.NumeroNature), b->XiNature()->IdentDeNumero(nature));
    EXPECT_EQ(r->XiZone()->NumeroDeIdent(b->XiZone()->IdentDeNumero(zoneModele)) != 0, true);
    const uint32_t lyceeRelu = r->XiEtablissement()->NumeroDeIdent(b->XiEtablissement()->IdentDeNumero(lycee));
    EXPECT_EQ(r->XiEtablissement()->GetArticleExistant(lyceeRelu)->Contenu().NumeroZone, 0u);

    // Every array deletion counts what it deletes.
    const std::vector<uint32_t> deuxLV1{lv1, lv1Modele}, uneOption{option}, deuxOrientations{orientation, orientationModele},
        unNiveau{niveau}, uneZone{zoneModele};
    EXPECT_EQ(NombreReussitesLiensAnnexes(langues->SupprimerTableau(deuxLV1, OOT_ContinuerSiErreurRetourSucces)), 2u);
    ASSERT_TRUE(unCommit());
    EXPECT_EQ(NombreReussitesLiensAnnexes(options->SupprimerTableau(uneOption, OOT_ContinuerSiErreurRetourSucces)), 1u);
    ASSERT_TRUE(unCommit());
    EXPECT_EQ(NombreReussitesLiensAnnexes(
                  orientations->SupprimerTableau(deuxOrientations, OOT_ContinuerSiErreurRetourSucces)),
              2u);
    ASSERT_TRUE(unCommit());
    EXPECT_EQ(NombreReussitesLiensAnnexes(apresNiveau->SupprimerTableau(unNiveau, OOT_ContinuerSiErreurRetourSucces)),
              1u);
    ASSERT_TRUE(unCommit());
    EXPECT_EQ(NombreReussitesLiensAnnexes(zones->SupprimerTableau(uneZone, OOT_ContinuerSiErreurRetourSucces)), 1u);
    ASSERT_TRUE(unCommit());
    EXPECT_EQ(b->XiRelationEtablissementLV1()->NombreArticles() + b->XiRelationOptionEtablissement()->NombreArticles() +
                  b->XiRelationOrientationEtablissement()->NombreArticles() +
                  b->XiRelationOrientationNiveau()->NombreArticles(),
              0u);
}

TEST_F(ServicesOffresEtablissementsServeur, RefusalsComeBackAndChangeNothing) {
    TBaseXiBrv* b = B.Base();
    b->XiZone()->TrouverOuCreerPredefinies(false);
    uint32_t predefinie = 0;
    for (uint32_t z : b->XiZone()->TousLesNumeros())
        if (b->XiZone()->GetArticleExistant(z)->Contenu().OrigineCreation == OCZ_Pre_PUSecteur) predefinie = z;
    ASSERT_NE(predefinie, 0u);
    const uint32_t lycee = B.EtablissementEnregistre(u"LYCEE A");
    const uint32_t anglais = B.NouvelleLV1(u"ANGLAIS");
    const uint32_t seconde = B.NouvelleOrientation(u"2NDE GT");
    const uint32_t troisieme = B.NouveauNiveau(u"3EME ESSAI");
    const uint32_t zone = B.NouvelleZone(u"ZONE ESSAI"), souhaitee = B.NouvelleZone(u"ZONE DES VOEUX");
    DonnerZone(lycee, zone);
    TServiceInvocable::Creer<TServiceOrientationEleve>(B.Liste.get(), b);
    uint32_t voeu = 0;
    {
        // A pupil's orientation wish in a zone, kept without it by the wishes' service.
        TypeOrientationEleve v{};
        b->XiOrientationEleve()->RemplirArticleDefaut(v);
        v.Ident = b->XiOrientationEleve()->ProchainIdent();
        v.NumeroEleve = B.NouvelEleve(u"MARTIN");
        v.NumeroOrientation = seconde;
        v.NumeroZone = souhaitee;
        voeu = b->XiOrientationEleve()->CreerArticleSansControle(v);
    }
    uint32_t lv1 = 0, niveau = 0, supprime = 0;
    B.Service<IServiceRelationEtablissementLV1>()->Creer(lycee, anglais, lv1);
    B.Service<IServiceRelationOrientationNiveau>()->Creer(seconde, troisieme, 0, niveau);
    B.Service<IServiceRelationOrientationEtablissement>()->Creer(seconde, lycee, supprime);

    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& lecteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(lecteur.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ComPtr<IServiceRelationEtablissementLV1> langues = Distant<IServiceRelationEtablissementLV1>(auteur);
    ComPtr<IServiceRelationOptionEtablissement> options = Distant<IServiceRelationOptionEtablissement>(auteur);
    ComPtr<IServiceRelationOrientationEtablissement> orientations =
        Distant<IServiceRelationOrientationEtablissement>(auteur);
    ComPtr<IServiceRelationOrientationNiveau> apresNiveau = Distant<IServiceRelationOrientationNiveau>(auteur);
    ComPtr<IServiceRelationOrientationNiveau> apresNiveauBrut = Distant<IServiceRelationOrientationNiveau>(auteur, true);
    ComPtr<IServiceZone> zones = Distant<IServiceZone>(auteur);
    Distant<IServiceRelationOrientationEtablissement>(autre)->Supprimer(supprime);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(autre);
    const uintmax_t taille = TailleBase();
    const uint32_t identLycee = b->XiEtablissement()->IdentDeNumero(lycee);
    ASSERT_EQ(b->XiRelationOrientationNiveau()->NumeroDeIdent(identLycee), 0u);
    TypeZone enPredefinie = b->XiZone()->GetArticleExistant(predefinie)->Contenu();
    enPredefinie.Libelle = u"RENOMMEE";

    const struct {
        const char* Libelle;
        std::function<void()> Appel;
        const char* Message;
    } cas[] = {
        {"modifying a predefined zone", [&] { zones->Modifier(predefinie, enPredefinie); }, "article par défaut"},
        {"deleting a predefined zone", [&] { zones->Supprimer(predefinie, false); }, "article par défaut"},
        {"deleting a predefined zone, forced", [&] { zones->Supprimer(predefinie, true); }, "article par défaut"},
        {"an all-or-nothing zone deletion with a predefined one",
         [&] { zones->SupprimerTableau(std::vector<uint32_t>{zone, predefinie}, OOT_AnnulerSiErreur); }, ""},
        {"a second zone of a label", [&] { uint32_t n; zones->Creer(u"ZONE ESSAI", n); }, ""},
        {"a second first language of the establishment", [&] { uint32_t n; langues->Creer(lycee, anglais, n); }, ""},
        {"no establishment for a first language", [&] { uint32_t n; langues->Creer(0, anglais, n); }, ""},
        {"no option pair", [&] { uint32_t n; options->Creer(0, lycee, n); }, ""},
        {"no orientation for an establishment", [&] { uint32_t n; orientations->Creer(0, lycee, n); }, ""},
        {"no orientation after a level", [&] { uint32_t n; apresNiveau->Creer(0, troisieme, 0, n); }, ""},
        {"no level", [&] { uint32_t n; apresNiveau->Creer(seconde, 0, 0, n); }, ""},
        {"an unknown nature", [&] { apresNiveauBrut->ModifierNature(b->XiRelationOrientationNiveau()->IdentDeNumero(niveau), 999999); }, ""},
        {"an establishment's ident as a level link", [&] { apresNiveauBrut->ModifierNature(identLycee, 0); }, ""},
        {"a link another client deleted", [&] { orientations->Supprimer(supprime); }, ""},
        {"a consulting user's zone", [&] { uint32_t n; Distant<IServiceZone>(lecteur)->Creer(u"Z", n); }, ""},
        {"a consulting user's first language", [&] { Distant<IServiceRelationEtablissementLV1>(lecteur)->Supprimer(lv1); }, ""},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Libelle);
        const std::string message = ToUtf8(MessageDuRefus(c.Appel));
        EXPECT_FALSE(message.empty());
        EXPECT_NE(message.find(c.Message), std::string::npos) << message;
    }
    essaitcp::Traiter(50);
    EXPECT_EQ(Notifications(autre), vues) << "nothing committed";
    EXPECT_EQ(TailleBase(), taille) << "nothing journaled";
    EXPECT_TRUE(b->XiZone()->Existe(zone) && b->XiZone()->Existe(souhaitee) && b->XiZone()->Existe(predefinie));
    EXPECT_NE(b->XiZone()->GetArticleExistant(predefinie)->Contenu().Libelle, u"RENOMMEE");
    EXPECT_EQ(ZoneDe(lycee), zone);
    EXPECT_EQ(b->XiRelationEtablissementLV1()->NombreArticles(), 1u);
    EXPECT_EQ(b->XiRelationOrientationNiveau()->NombreArticles(), 1u);

    zones->Supprimer(souhaitee, false);
    EXPECT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 1; })) << "the wishes' zone deleted";
    EXPECT_FALSE(b->XiZone()->Existe(souhaitee));
    EXPECT_EQ(b->XiOrientationEleve()->GetArticleExistant(voeu)->Contenu().NumeroZone, 0u) << "the wish stays";
}

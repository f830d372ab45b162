// The letterhead, communication, medium, correspondence and mail-template services behind the
// data server, called by logged-in clients over real loopback connections: each change is one
// commit the other logged-in client receives and a copy of the base file replays; refusals come
// back decoded with the base unchanged.

#include "services/letters/tests/CourriersEssai.h"
#include "services/tests/ServeurServicesEssai.h"
#include "tables/remaining/TableBrv_Correspondance.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace essai_serveur;

class CourriersServeur : public essai_services::TServeurBaseEssai<TBaseCourriersEssai> {
protected:
    // Two modifying clients logged in; the other's count of commits taken.
    void Connecter() {
        Auteur = &NouveauClient();
        Autre = &NouveauClient();
        ASSERT_EQ(Auteur->SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
        ASSERT_EQ(Autre->SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
        essaitcp::Traiter(50);
        Vues = Notifications(*Autre);
    }
    // AAppel is one commit the other client receives.
    void UnCommit(const char* ALibelle, const std::function<void()>& AAppel) {
        SCOPED_TRACE(ALibelle);
        AAppel();
        ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(*Autre) == Vues + 1; }));
        Vues = Notifications(*Autre);
    }
    TClientServeurEssai* Auteur = nullptr;
    TClientServeurEssai* Autre = nullptr;
    size_t Vues = 0;
};

} // namespace

TEST_F(CourriersServeur, ALetterheadMadeThenDeletedHandsItsEstablishmentsToThePrincipalOne) {
    const uint32_t premier = B.NouvelEtablissement(u"Lycée Nord", B.Principal);
    const uint32_t second = B.NouvelEtablissement(u"Lycée Sud", B.Principal);
    Connecter();
    ComPtr<IServiceEntete> entetes = Distant<IServiceEntete>(*Auteur);
    const uintmax_t taille = TailleBase();
    uint32_t entete = 0;
    UnCommit("made", [&] { entetes->Creer(u"Circulaires", entete); });
    EXPECT_GT(TailleBase(), taille) << "journaled";
    UnCommit("a line", [&] { entetes->ModifierTexte(entete, 2, u"Rue des Écoles"); });
    UnCommit("a logo", [&] { entetes->ModifierLogo(entete, {0x89, 0x50, 0x4E}); });
    const TypeEnteteCP e = B.Entete(entete);
    EXPECT_EQ(e.Texte[1], u"Rue des Écoles");
    EXPECT_EQ(e.Logo, (std::vector<uint8_t>{0x89, 0x50, 0x4E}));
    EXPECT_EQ(e.Height[0], 9);
    EXPECT_EQ(e.Style[3], 1);
    for (uint32_t etablissement : {premier, second}) {
        TypeEtablissementBase eb = B.Ligne<TypeEtablissementBase>(B.Base()->XiEtablissementBase(), etablissement);
        eb.NumeroEnteteParDefaut = entete;
        B.Base()->XiEtablissementBase()->ModifierArticle(etablissement, eb);
    }
    essaitcp::Traiter(50);
    Vues = Notifications(*Autre);

    UnCommit("deleted", [&] { entetes->Supprimer(entete); });
    EXPECT_FALSE(B.Base()->XiEntete()->Existe(entete));
    for (uint32_t etablissement : {premier, second})
        EXPECT_EQ((B.Ligne<TypeEtablissementBase>(B.Base()->XiEtablissementBase(), etablissement)
                       .NumeroEnteteParDefaut),
                  B.Principal);
    EXPECT_FALSE(B.Base()->EnTransaction());

    const auto relue = Relue("copie.tlx");
    TBaseXiBrv* r = relue->BaseXi.get();
    EXPECT_EQ(r->XiEntete()->NombreArticles(), B.Base()->XiEntete()->NombreArticles());
    EXPECT_EQ(r->XiEntete()->IdentDeNumero(
                  B.Ligne<TypeEtablissementBase>(r->XiEtablissementBase(), premier).NumeroEnteteParDefaut),
              B.Base()->XiEntete()->IdentDeNumero(B.Principal));
}

TEST_F(CourriersServeur, CommunicationsMediaCorrespondencesAndMailTemplatesChangeInOneCommitEach) {
    const uint32_t eleve = B.NouvelEleve(u"Durand");
    const uint32_t professeur = B.NouveauProfesseur(u"Martin");
    Connecter();
    uint32_t media = 0, communication = 0, correspondance = 0, modele = 0;
    UnCommit("a medium", [&] { Distant<IServiceMedia>(*Auteur)->Creer(u"Vis", u"Visio", true, media); });
    UnCommit("a communication", [&] {
        TypeCommunication c{};
        B.Base()->XiCommunication()->RemplirArticleDefaut(c);
        c.NumeroEleve = eleve;
        c.NumeroMedia = media;
        c.Interlocuteur = u"M. Durand";
        Distant<IServiceCommunication>(*Auteur)->Creer(c, communication);
    });
    EXPECT_EQ(B.Communication(communication).NumeroMedia, media);
    UnCommit("the medium deleted", [&] { Distant<IServiceMedia>(*Auteur)->Supprimer(media); });
    EXPECT_FALSE(B.Base()->XiMedia()->Existe(media));
    EXPECT_EQ(B.Communication(communication).NumeroMedia, 0u) << "left without a medium";
    EXPECT_EQ(B.Communication(communication).Interlocuteur, u"M. Durand");
    UnCommit("a correspondence", [&] {
        Distant<IServiceCorrespondance>(*Auteur)->Creer(B.Base()->XiProfesseur()->IdentDeNumero(professeur),
                                                        u"MARTIN", u"Paul", ProfTlx, correspondance);
    });
    UnCommit("it deleted", [&] { Distant<IServiceCorrespondance>(*Auteur)->Supprimer(correspondance); });
    EXPECT_FALSE(B.Base()->XiCorrespondance()->Existe(correspondance));
    UnCommit("a mail template", [&] {
        Distant<IServiceMailType>(*Auteur)->Creer(OCMT_Utilisateur, CMM_FicheConseils, u"Convocation",
                                                  u"Conseil de classe", u"Madame, Monsieur",
                                                  TypeOptionsVisibiliteMessage{OVM_Client, OVM_Stages}, modele);
    });
    EXPECT_EQ(B.MailType(modele)._OptionsVisibilite, 18u);
    EXPECT_EQ(B.MailType(modele)._Categorie, 2);
    UnCommit("its subject", [&] { Distant<IServiceMailType>(*Auteur)->ModifierObjet(modele, u"Conseil"); });
    EXPECT_EQ(B.MailType(modele).Objet, u"Conseil");
    UnCommit("every communication", [&] {
        Distant<IServiceCommunication>(*Auteur)->SupprimerToutes(OOT_AnnulerSiErreur);
    });
    EXPECT_EQ(B.Base()->XiCommunication()->NombreArticles(), 0u);
    EXPECT_FALSE(B.Base()->EnTransaction());

    const auto relue = Relue("copie.tlx");
    TBaseXiBrv* r = relue->BaseXi.get();
    EXPECT_EQ(r->XiCommunication()->NombreArticles(), 0u);
    EXPECT_EQ(r->XiMailType()->NombreArticles(), 1u);
    EXPECT_EQ(r->XiMedia()->NombreArticles(), B.Base()->XiMedia()->NombreArticles());
}

TEST_F(CourriersServeur, RefusalsComeBackDecodedAndChangeNothing) {
    const uint32_t eleve = B.NouvelEleve(u"Durand");
    const std::vector<uint32_t> predefinis = B.Base()->XiMedia()->TrouverOuCreerMediasPredefinis(false);
    const uint32_t telephone = predefinis[0];
    uint32_t modele = 0, supprime = 0;
    B.Service<IServiceMailType>()->Creer(OCMT_Utilisateur, CMM_Divers, u"Rappel", u"o", u"t", {}, modele);
    B.Service<IServiceMailType>()->Creer(OCMT_Utilisateur, CMM_Divers, u"Ancien", u"o", u"t", {}, supprime);
    const uint32_t communication = B.NouvelleCommunication(eleve);
    TClientServeurEssai& lecteur = NouveauClient();
    ASSERT_EQ(lecteur.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
    Connecter();
    ComPtr<IServiceMailType> modeles = Distant<IServiceMailType>(*Auteur);
    ComPtr<IServiceMailType> brut = Distant<IServiceMailType>(*Auteur, true);
    // Another client deletes a template the author still shows.
    UnCommit("deleted elsewhere", [&] { Distant<IServiceMailType>(*Autre)->Supprimer(supprime); });
    const uintmax_t taille = TailleBase();
    const uint32_t entetes = B.Base()->XiEntete()->NombreArticles();
    const uint32_t medias = B.Base()->XiMedia()->NombreArticles();
    const uint32_t nombreModeles = B.Base()->XiMailType()->NombreArticles();

    struct Cas {
        const char* Libelle;
        std::function<void()> Appel;
        String Attendu = {};
    };
    const String parDefaut = u"Le traitement n'est pas autorisé sur un article par défaut";
    uint32_t n = 0;
    const Cas cas[] = {
        {"a consulting user's letterhead", [&] { Distant<IServiceEntete>(lecteur)->Creer(u"E", n); }},
        {"a consulting user's medium", [&] { Distant<IServiceMedia>(lecteur)->Creer(u"c", u"l", true, n); }},
        {"the principal letterhead deleted", [&] { Distant<IServiceEntete>(*Auteur)->Supprimer(B.Principal); },
         parDefaut},
        {"the predefined telephone renamed",
         [&] { Distant<IServiceMedia>(*Auteur)->ModifierLibelle(telephone, u"Tél. fixe"); }, parDefaut},
        {"a category beyond its range",
         [&] { brut->Creer(OCMT_Utilisateur, TypeCategorieModeleMail(9), u"X", u"o", u"t", {}, n); },
         u"Valeur hors limites : 9"},
        {"a resource kind beyond its range",
         [&] {
             Distant<IServiceCorrespondance>(*Auteur, true)->Creer(1, u"A", u"B",
                                                                   TypeCorrespondanceRessourceTlx(7), n);
         },
         u"Valeur hors limites : 7"},
        {"an unknown template", [&] { brut->ModifierTexte(999999, u"t"); }},
        {"a medium's number for a letterhead",
         [&] { Distant<IServiceEntete>(*Auteur, true)->ModifierLibelle(medias + 100, u"x"); }},
        {"a template another client just deleted", [&] { modeles->ModifierLibelle(supprime, u"Neuf"); }},
        {"a duplicate name in one category",
         [&] { modeles->Creer(OCMT_Utilisateur, CMM_Divers, u"Rappel", u"o", u"t", {}, n); }},
        {"a communication's unknown sent letter",
         [&] { Distant<IServiceCommunication>(*Auteur, true)->ModifierLettreEnvoyee(communication, 999999); }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        const String message = MessageDuRefus(c.Appel);
        EXPECT_FALSE(message.empty());
        if (!c.Attendu.empty()) {
            EXPECT_EQ(message, c.Attendu);
        }
    }
    essaitcp::Traiter(50);
    EXPECT_EQ(Notifications(*Autre), Vues) << "nothing committed";
    EXPECT_EQ(TailleBase(), taille) << "nothing journaled";
    EXPECT_EQ(B.Base()->XiEntete()->NombreArticles(), entetes);
    EXPECT_EQ(B.Base()->XiMedia()->NombreArticles(), medias);
    EXPECT_EQ(B.Base()->XiMailType()->NombreArticles(), nombreModeles);
    EXPECT_EQ(B.MailType(modele).Libelle, u"Rappel");
    EXPECT_FALSE(B.Base()->EnTransaction());
}

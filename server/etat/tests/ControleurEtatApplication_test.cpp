#include "data/xi/Publisher.h"
#include "foundation/objects/DictionnaireExtensions.h"
#include "foundation/objects/JournauxEvenements.h"
#include "server/etat/ControleurEtatApplication.h"
#include "users/TablesUtilisateurs.h"
#include "users/tests/BaseUtilisateursEssai.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

// A check that answers what it is given.
class TControleEssai : public TObjetInterfacable, public virtual IControleEtatApplication {
    using inherited = TObjetInterfacable;
    TLX_INTERFACES(IControleEtatApplication)
public:
    explicit TControleEssai(ComPtr<IResultat> AResultat) : TObjetInterfacable(true), Resultat(std::move(AResultat)) {}
    void VerifierEtat(ComPtr<IResultat>& AResultat) override { AResultat = Resultat; }
    ComPtr<IResultat> Resultat;
};

// A settings store over a document in memory that counts its saves.
class TPersistanceEssai : public TObjetInterfacable, public virtual IPersistanceParametresApplicatif {
    using inherited = TObjetInterfacable;
    TLX_INTERFACES(IPersistanceParametresApplicatif)
public:
    explicit TPersistanceEssai(const String& AContenu) : TObjetInterfacable(true) {
        Document = TDocumentXML::Creer();
        Document.LoadXML(u"<ROOT>" + AContenu + u"</ROOT>");
    }
    bool Enregistrer() override {
        ++Enregistrements;
        return true;
    }
    void Charger() override {}
    void GetRacine(TNoeudXML& ANoeud) override { ANoeud = Document.DocumentElement(); }
    bool ChercherNoeud(const String&, TNoeudXML&, int32_t&, bool&) override { return false; }
    void DonnerNoeud(const String&, int32_t, TNoeudXML&, bool) override {}
    TDocumentXML Document;
    int Enregistrements = 0;
};

// The users table with its supervisor.
struct TUtilisateursEssai {
    TUtilisateursEssai() {
        Utilisateurs->DeclarerReferencements();
        TypeUtilisateur u;
        Utilisateurs->InitialiserArticle(&u);
        u.LoginUtilisateur.DeChaine(u"SPR");
        u.Prenom = u"SPR";
        Utilisateurs->NumeroSuperUtilisateur = Utilisateurs->CreerArticle(u);
        TypeUtilisateur lu;
        Utilisateurs->LireUtilisateur(Utilisateurs->NumeroSuperUtilisateur, lu);
        Ident = lu.Ident;
    }
    std::unique_ptr<TXiRazeVer> RazeVer{new TXiRazeVer};
    std::unique_ptr<TXiUtilisateur> Utilisateurs{new TXiUtilisateur(0, RazeVer.get())};
    uint32_t Ident = 0;
};

ComPtr<IResultat> Erreur(const String& ATexte) {
    return ComPtr<IResultat>(new TErreur(ATexte));
}

String Libelle(IResultat* AResultat) {
    String texte;
    AResultat->GetLibelle(texte);
    return texte;
}

TEST(ControleurEtatApplication, TheChecksMakeOneResultNamedByTheFirstFound) {
    ComPtr<TControleurEtatApplication> controleur(new TControleurEtatApplication(false));
    ComPtr<IResultat> resultat;
    controleur->VerifierAvantMiseEnService(resultat);
    EXPECT_FALSE(resultat);

    ComPtr<IControleEtatApplication> rien(new TControleEssai(nullptr));
    ComPtr<IControleEtatApplication> conseil(new TControleEssai(ComPtr<IResultat>(new TResultat)));
    ComPtr<IControleEtatApplication> erreur(new TControleEssai(ComPtr<IResultat>(new TErrSauvegardeLectureSeule)));
    EXPECT_EQ(controleur->AjouterControle(rien.get()), 0);
    controleur->VerifierAvantMiseEnService(resultat);
    EXPECT_FALSE(resultat);
    controleur->AjouterControle(conseil.get());
    controleur->AjouterControle(erreur.get());
    controleur->VerifierAvantMiseEnService(resultat);
    ASSERT_TRUE(resultat);
    EXPECT_EQ(Libelle(resultat.get()), u"Conseil");
    EXPECT_FALSE(resultat->EstErreur());
    EXPECT_EQ(resultat->NombreResultats(), 2);

    EXPECT_TRUE(controleur->RetirerControle(conseil.get()));
    EXPECT_FALSE(controleur->RetirerControle(conseil.get()));
    controleur->VerifierAvantMiseEnService(resultat);
    EXPECT_EQ(Libelle(resultat.get()), u"Mise en service impossible");
    EXPECT_TRUE(resultat->EstErreur());
    IResultats enfants;
    resultat->GetResultats(enfants);
    ASSERT_EQ(enfants.size(), 1u);
    EXPECT_EQ(Libelle(enfants[0].get()), u"Le répertoire de destination de la sauvegarde automatique n'est pas accessible");
}

TEST(ControleurEtatApplication, AFailedBackupBecomesOneMessageForTheSupervisor) {
    TUtilisateursEssai utilisateurs;
    ComPtr<TPersistanceEssai> persistance(new TPersistanceEssai(u""));
    ComPtr<TControleurEtatApplication> controleur(new TControleurEtatApplication(false));
    controleur->InitialiserPersistance(persistance.get());
    controleur->SetTableUtilisateurs([&] { return utilisateurs.Utilisateurs.get(); });
    TPublisher publisher;
    controleur->Abonner(&publisher);

    PublierEvenementEtatApplication(&publisher, ECA_EchecSauvegarde, {u"B"});
    PublierEvenementEtatApplication(&publisher, ECA_EchecSauvegarde, {u"B"});
    // Without a parameter, or naming no failure, nothing happens.
    PublierEvenementEtatApplication(&publisher, ECA_EchecArchivage, {});
    PublierEvenementEtatApplication(&publisher, ECA_Tous, {u"B"});
    // Each message given is followed by a save of the settings.
    EXPECT_EQ(persistance->Enregistrements, 2);

    const String contextes[] = {String()};
    ComPtr<TListeMessagesParDestinataire> messages = controleur->GetMessages(contextes, 0, utilisateurs.Ident);
    ASSERT_TRUE(messages);
    ASSERT_EQ(messages->Messages().size(), 1u);
    EXPECT_EQ(Libelle(messages->Messages()[0].get()), u"Echec de la sauvegarde de B");
    EXPECT_EQ(persistance->Enregistrements, 3);

    controleur->Desabonner(&publisher);
    PublierEvenementEtatApplication(&publisher, ECA_EchecArchivage, {u"C"});
    EXPECT_FALSE(controleur->GetMessages(contextes, 0, utilisateurs.Ident));
}

// As the server makes it, the controller finds the supervisor in the user base that the
// user-base manager holds.
TEST(ControleurEtatApplication, TheSupervisorIsTheUserBasesOwn) {
    ComPtr<TGestionBaseUtilisateursEssai> gestion(new TGestionBaseUtilisateursEssai);
    TXiUtilisateur* utilisateurs = gestion->Base->Utilisateurs();
    utilisateurs->NumeroSuperUtilisateur = essai_utilisateurs::AjouterUtilisateur(*gestion->Base, u"SPR", u"SPR");
    TypeUtilisateur superviseur;
    ASSERT_TRUE(utilisateurs->LireUtilisateur(utilisateurs->NumeroSuperUtilisateur, superviseur));
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionBaseUtilisateurs::IID,
                                                       static_cast<IGestionBaseUtilisateurs*>(gestion.get()));
    ComPtr<TControleurEtatApplication> controleur(new TControleurEtatApplication(false));
    controleur->AjouterMessageSuperviseur(u"Lycee", ComPtr<IResultat>(new TMessageEchecSauvegarde(true)).get());
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionBaseUtilisateurs::IID);
    const String contextes[] = {u"Lycee"};
    ComPtr<TListeMessagesParDestinataire> messages = controleur->GetMessages(contextes, 0, superviseur.Ident);
    ASSERT_TRUE(messages);
    EXPECT_EQ(messages->Messages().size(), 1u);
}

TEST(ControleurEtatApplication, WithoutSupervisorTheMessageIsRefusedButTheEventIsSwallowed) {
    ComPtr<TControleurEtatApplication> controleur(new TControleurEtatApplication(false));
    try {
        controleur->AjouterMessageSuperviseur(u"Lycee", Erreur(u"x").get());
        ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"SPR non trouvé !!");
    }
    TPublisher publisher;
    controleur->Abonner(&publisher);
    EXPECT_NO_THROW(PublierEvenementEtatApplication(&publisher, ECA_EchecSauvegarde, {u"B"}));
    EXPECT_TRUE(controleur->Messages().Listes().empty());
}

TEST(ControleurEtatApplication, UnreadableMessagesLeaveTheSettingsAlone) {
    ComPtr<TPersistanceEssai> persistance(
        new TPersistanceEssai(u"<MESSAGES><MESSAGE><CLE></CLE><LISTE>0|</LISTE></MESSAGE></MESSAGES>"));
    ComPtr<TControleurEtatApplication> controleur(new TControleurEtatApplication(false));
    controleur->InitialiserPersistance(persistance.get());
    EXPECT_EQ(controleur->Persistance(), nullptr);
    controleur->AjouterMessage(u"Lycee", 0, 1, Erreur(u"x").get());
    EXPECT_EQ(persistance->Enregistrements, 0);
    TNoeudXML racine;
    persistance->GetRacine(racine);
    EXPECT_EQ(racine.SelectNodes(u"MESSAGES/MESSAGE").size(), 1u);
    EXPECT_EQ(controleur->Messages().Listes().size(), 1u);
}

TEST(ControleurEtatApplication, AWrittenBackupStartsThePurgeOfItsFolder) {
    namespace fs = std::filesystem;
    std::string modele = (fs::temp_directory_path() / "tlx-etat-XXXXXX").string();
    const std::string dossier = ::mkdtemp(modele.data());
    const auto maintenant = fs::file_time_type::clock::now();
    for (auto [nom, age] : {std::pair{"B01.tmp", 1}, std::pair{"B02.tmp", 2}, std::pair{"Lycee_SAUV01.tmp", 3},
                            std::pair{"Lycee_SAUV02.tmp", 1}}) {
        std::ofstream(dossier + "/" + nom) << nom;
        fs::last_write_time(dossier + "/" + nom, maintenant - std::chrono::hours(age));
    }
    ComPtr<TControleurEtatApplication> controleur(new TControleurEtatApplication(false));
    TPublisher publisher;
    controleur->Abonner(&publisher);
    PublierEvenementEtatApplication(&publisher, ECA_PurgeRepertoireSauvegarde,
                                    {FromUtf8(dossier + "/Lycee_SAUV0.tmp")});
    controleur->AgentPurge().AttendreFin();
    EXPECT_EQ(controleur->AgentPurge().NomSauvegarde(), u"Lycee_SAUV0");
    EXPECT_FALSE(fs::exists(dossier + "/B02.tmp"));
    EXPECT_TRUE(fs::exists(dossier + "/B01.tmp"));
    EXPECT_TRUE(fs::exists(dossier + "/Lycee_SAUV01.tmp"));
    EXPECT_TRUE(fs::exists(dossier + "/Lycee_SAUV02.tmp"));
    // An event without its file is ignored.
    PublierEvenementEtatApplication(&publisher, ECA_PurgeRepertoireSauvegarde, {});
    controleur->Desabonner(&publisher);
    fs::remove_all(dossier);
}

// An event journal that keeps what it is given.
class TJournauxEssaiEtat : public TObjetInterfacable, public virtual IJournauxEvenements {
    using inherited = TObjetInterfacable;
    TLX_INTERFACES(IJournauxEvenements)
public:
    TJournauxEssaiEtat() : TObjetInterfacable(true) {}
    void Initialiser() override {}
    void Ecrire(const String& ACategorie, const String& APriorite, const String& AInfos, const String& ADetail,
                uint32_t ANiveau) override {
        Lignes.push_back(ACategorie + u"/" + APriorite + u"/" + AInfos + u"/" + ADetail + u"/" +
                         String(1, char16_t(u'0' + ANiveau)));
    }
    void AjouterCategorie(const String&, const String&, const String&, int32_t, bool, uint32_t, uint32_t) override {}
    void SetNiveauActivation(const String&, uint32_t) override {}
    void SetJournalActif(uint8_t, bool) override {}
    void GetJournal(uint8_t, ComPtr<IJournalEvenements>& AJournal) override { AJournal = nullptr; }
    void GetNomFichier(uint8_t, String& ANom) override { ANom.clear(); }
    TStream* GetFlux(uint8_t) override { return nullptr; }
    void Afficher(uint8_t) override {}
    std::vector<String> Lignes;
};

TEST(ControleurEtatApplication, InJournalModeAFailureGoesToTheEventJournal) {
    ComPtr<TJournauxEssaiEtat> journaux(new TJournauxEssaiEtat);
    TSingletonDictionnaireExtensions::AjouterExtension(IJournauxEvenements::IID, journaux.get());
    ComPtr<TControleurEtatApplication> controleur(new TControleurEtatApplication(true));
    TPublisher publisher;
    controleur->Abonner(&publisher);
    PublierEvenementEtatApplication(&publisher, ECA_EchecArchivage, {u"Lycee"});
    TSingletonDictionnaireExtensions::SupprimerExtension(IJournauxEvenements::IID);
    EXPECT_EQ(journaux->Lignes, (std::vector<String>{u"Base/Anomalie/Echec de l'archivage ou sauvegarde de la "
                                                     u"base/Echec de l'archivage du Lycee/1"}));
    EXPECT_TRUE(controleur->Messages().Listes().empty());
}

TEST(ControleurEtatApplication, TheTopicNamesTheEvent) {
    EXPECT_EQ(EvenementEtatApplication(ECA_Tous), (std::vector<String>{u"ETATAPPLICATION"}));
    EXPECT_EQ(EvenementEtatApplication(ECA_EchecSauvegarde),
              (std::vector<String>{u"ETATAPPLICATION", u"ECA_EchecSauvegarde"}));
}

} // namespace

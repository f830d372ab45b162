#include "data/settings/DossiersTaches.h"
#include "foundation/files/NomsFichiers.h"
#include "foundation/objects/DictionnaireExtensions.h"
#include "foundation/objects/tests/JournauxEssai.h"
#include "foundation/xml/FonctionsDOM.h"
#include "host/LigneLancement.h"
#include "host/ModeCommit.h"
#include "host/ParametresProcessus.h"
#include "host/ServiceNTVeltrane.h"
#include "server/application/PersistanceParametresApplicatif.h"
#include "server/application/RecuperateurConfiguration.h"
#include "server/application/tests/EssaiApplication.h"

#include <sys/stat.h>

using namespace essaiapplication;

namespace {

class Parametres : public DossierEssai {
protected:
    void SetUp() override {
        DossierEssai::SetUp();
        information = EnregistrerInformation(TypeVersion({25, 1, 4}, u"TLX"));
        fichier = Configuration() / "serveur.xcfg";
        OublierRemarquesLigneLancement();
    }
    void TearDown() override {
        // A file set aside leaves its remark for the start's line: not for the next test's.
        OublierRemarquesLigneLancement();
        DossierEssai::TearDown();
    }
    ComPtr<TPersistanceParametresApplicatif> Ouvrir() {
        return ComPtr<TPersistanceParametresApplicatif>(
            new TPersistanceParametresApplicatif(Chemin(fichier), new TRecuperateurConfiguration));
    }
    static TNoeudXML Section(TPersistanceParametresApplicatif* AP, const String& ANom, int32_t AVersion = 0,
                             bool ARecreer = false) {
        TNoeudXML n;
        AP->DonnerNoeud(ANom, AVersion, n, ARecreer);
        return n;
    }
    static TNoeudXML Racine(TPersistanceParametresApplicatif* AP) {
        TNoeudXML n;
        AP->GetRacine(n);
        return n;
    }

    ComPtr<IInformationApplication> information;
    fs::path fichier;
};

TEST_F(Parametres, EverySectionKindRoundTrips) {
    String attendu;
    {
        auto p = Ouvrir();
        // Plain values, no version.
        TNoeudXML connexion = Section(p.get(), u"ParametresConnexionServeur");
        AjouterElementEntier(connexion, u"PortTCP", 49500);
        AjouterElementDOM(connexion, u"Adresse", String(u"école & <lycée> \"Brel\""));
        // A versioned section with attributes and an empty element.
        TNoeudXML profils = Section(p.get(), u"PROFILSMESSAGERIE", 2);
        TNoeudXML profil = AjouterElementDOM(profils, u"Profil", std::nullopt);
        profil.SetAttribute(u"Nom", u"Défaut");
        profil.SetAttribute(u"Actif", u"true");
        // A list whose order counts.
        TNoeudXML bases = Section(p.get(), u"DernieresBasesLues", 1);
        for (const char16_t* b : {u"/srv/b.tlx", u"/srv/a.tlx", u"/srv/c.tlx"})
            AjouterElementDOM(bases, u"Base", String(b));
        // Nested sections.
        TNoeudXML securite = Section(p.get(), u"PARAMETRESSECURITECLIENTSERVEUR", 3);
        AjouterElementEntier(AjouterElementDOM(securite, u"Niveau", std::nullopt), u"Valeur", 2);
        Section(p.get(), u"MESSAGES");
        EXPECT_TRUE(p->Enregistrer());
        attendu = Racine(p.get()).Xml();
    }
    const std::string octets = Contenu(fichier);
    EXPECT_EQ(octets.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<ROOT VERSION=\"25.1.4\">", 0), 0u)
        << octets;

    auto p = Ouvrir();
    EXPECT_EQ(Racine(p.get()).Xml(), attendu);
    struct Cas {
        String section;
        int32_t version;
    };
    for (const Cas& c :
         {Cas{u"ParametresConnexionServeur", 1}, Cas{u"PROFILSMESSAGERIE", 2}, Cas{u"DernieresBasesLues", 1},
          Cas{u"PARAMETRESSECURITECLIENTSERVEUR", 3}, Cas{u"MESSAGES", 1}}) {
        SCOPED_TRACE(ToUtf8(c.section));
        TNoeudXML n;
        int32_t version = 0;
        bool recupere = true;
        ASSERT_TRUE(p->ChercherNoeud(c.section, n, version, recupere));
        EXPECT_EQ(n.NodeName(), c.section);
        EXPECT_EQ(version, c.version);
        EXPECT_FALSE(recupere);
    }
    TNoeudXML n;
    int32_t version;
    bool recupere;
    EXPECT_EQ(LireTexte(Racine(p.get()), u"ParametresConnexionServeur/Adresse", u""),
              u"école & <lycée> \"Brel\"");
    EXPECT_EQ(LireTexte(Racine(p.get()), u"DernieresBasesLues/Base[2]", u""), u"/srv/a.tlx");
    EXPECT_FALSE(p->ChercherNoeud(u"Absente", n, version, recupere));
    EXPECT_FALSE(n);
}

TEST_F(Parametres, AFileWrittenByHandIsReadAndSavedWithItsDeclaration) {
    Ecrire(fichier, "<ROOT><MESSAGES VERSION=\"2\"/></ROOT>");
    auto p = Ouvrir();
    TNoeudXML n;
    int32_t version = 0;
    bool recupere = true;
    ASSERT_TRUE(p->ChercherNoeud(u"MESSAGES", n, version, recupere));
    EXPECT_EQ(version, 2);
    ASSERT_TRUE(p->Enregistrer());
    EXPECT_EQ(Contenu(fichier),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<ROOT VERSION=\"25.1.4\">\r\n  "
              "<MESSAGES VERSION=\"2\"/>\r\n</ROOT>\r\n");
}

TEST_F(Parametres, ASectionIsGivenAsItIsOrAnew) {
    auto p = Ouvrir();
    TNoeudXML s = Section(p.get(), u"MESSAGES", 2);
    AjouterElementDOM(s, u"Message", String(u"a"));
    Section(p.get(), u"Autre");
    // Given again: the same element, its content kept; a version of 0 leaves VERSION alone.
    EXPECT_EQ(Section(p.get(), u"MESSAGES"), s);
    EXPECT_EQ(s.GetAttribute(u"VERSION"), u"2");
    EXPECT_EQ(s.ChildCount(), 1);
    // Recreated: empty, with the new version, in the old one's place.
    TNoeudXML r = Section(p.get(), u"MESSAGES", 3, true);
    EXPECT_EQ(r.ChildCount(), 0);
    EXPECT_EQ(r.GetAttribute(u"VERSION"), u"3");
    EXPECT_EQ(Racine(p.get()).SelectNodes(u"MESSAGES").size(), 1u);
    EXPECT_EQ(Racine(p.get()).FirstChild(), r);
    EXPECT_EQ(r.NextSibling().NodeName(), u"Autre");
    // A version that is no number reads as 1.
    r.SetAttribute(u"VERSION", u"deux");
    TNoeudXML n;
    int32_t version = 0;
    bool recupere = true;
    ASSERT_TRUE(p->ChercherNoeud(u"MESSAGES", n, version, recupere));
    EXPECT_EQ(version, 1);
}

// An owner that writes its section again with the same settings, as several do at each start,
// leaves the file untouched: not rewritten, not even replaced by the same bytes.
TEST_F(Parametres, ASectionWrittenAgainAlikeLeavesTheFileAsItWas) {
    const auto ecrire = [](TPersistanceParametresApplicatif* AP, const String& ANom, const String& AValeur) {
        AjouterElementDOM(Section(AP, ANom, 1, true), u"Valeur", AValeur);
        return AP->Enregistrer();
    };
    {
        auto p = Ouvrir();
        for (const char16_t* nom : {u"Premiere", u"Deuxieme", u"Troisieme"}) ASSERT_TRUE(ecrire(p.get(), nom, u"a"));
    }
    const std::string avant = Contenu(fichier);
    const auto inode = [this] {
        struct stat st {};
        return ::stat(fichier.c_str(), &st) == 0 ? st.st_ino : ino_t(0);
    };
    const ino_t inodeAvant = inode();
    auto p = Ouvrir();
    for (const char16_t* nom : {u"Premiere", u"Deuxieme", u"Troisieme"}) ASSERT_TRUE(ecrire(p.get(), nom, u"a"));
    EXPECT_EQ(Contenu(fichier), avant);
    EXPECT_EQ(inode(), inodeAvant);
    // Another value: written, the section still in its place.
    ASSERT_TRUE(ecrire(p.get(), u"Premiere", u"b"));
    const std::string apres = Contenu(fichier);
    EXPECT_NE(apres, avant);
    EXPECT_LT(apres.find("<Premiere"), apres.find("<Deuxieme")) << apres;
    EXPECT_EQ(LireTexte(Racine(Ouvrir().get()), u"Premiere/Valeur", u""), u"b");
}

TEST_F(Parametres, TheDefaultFileIsNamedLikeTheExecutableInTheConfigurationFolder) {
    ComPtr<TPersistanceParametresApplicatif> p(new TPersistanceParametresApplicatif(String(), nullptr));
    EXPECT_EQ(p->NomFichier(),
              Chemin(Configuration()) + u"/" + ChangeFileExt(ExtractFileName(CheminExecutable()), u".xcfg"));
    TSingletonDictionnaireExtensions::ViderExtensions();
    ComPtr<TPersistanceParametresApplicatif> sans(new TPersistanceParametresApplicatif(String(), nullptr));
    EXPECT_EQ(sans->NomFichier(), ChangeFileExt(CheminExecutable(), u".xcfg"));
}

TEST_F(Parametres, FilesAreKeptPrivate) {
    auto p = Ouvrir();
    Section(p.get(), u"MESSAGES");
    ASSERT_TRUE(p->Enregistrer());
    const fs::path copie = Configuration() / "25- 1.mxcfg";
    for (const fs::path& f : {fichier, copie}) {
        SCOPED_TRACE(f.string());
        EXPECT_EQ(Mode(f), 0600u);
    }
    for (fs::path d = Configuration(); d != dossier; d = d.parent_path()) {
        SCOPED_TRACE(d.string());
        EXPECT_EQ(Mode(d), 0700u);
    }
    EXPECT_EQ(Contenu(copie), Contenu(fichier));
    // A file an older version left readable to all becomes private at the next save.
    fs::permissions(fichier, fs::perms(0644));
    ASSERT_TRUE(p->Enregistrer());
    EXPECT_EQ(Mode(fichier), 0600u);
    EXPECT_EQ(std::distance(fs::directory_iterator(Configuration()), {}), 2); // no temporary file left
}

TEST_F(Parametres, ALinkPlantedInPlaceOfTheFileIsNeitherReadNorWrittenThrough) {
    const fs::path cible = dossier / "ailleurs.xml";
    Ecrire(cible, "<ROOT><MESSAGES/></ROOT>");
    fs::create_directories(Configuration());
    fs::create_symlink(cible, fichier);
    auto p = Ouvrir();
    EXPECT_EQ(Racine(p.get()).ChildCount(), 0); // not read through the link
    Section(p.get(), u"MESSAGES");
    ASSERT_TRUE(p->Enregistrer());
    EXPECT_FALSE(fs::is_symlink(fichier));
    EXPECT_EQ(Contenu(cible), "<ROOT><MESSAGES/></ROOT>");
}

TEST_F(Parametres, AnUnreadableFileIsSetAsideAndTheSettingsStartEmpty) {
    struct Cas {
        const char* nom;
        std::string contenu;
    };
    const Cas cas[] = {
        {"not XML", "ceci n'est pas du XML"},
        {"truncated", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<ROOT VERSION=\"25.1.4\"><MESSAGES>"},
        {"root named otherwise", "<Root><MESSAGES/></Root>"},
        {"empty", ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        TJournauxEnregistresEssai journaux;
        Ecrire(fichier, c.contenu);
        auto p = Ouvrir();
        // The settings start again from their defaults: the journal says why.
        ASSERT_EQ(journaux.Lignes.size(), 1u);
        EXPECT_EQ(journaux.Lignes[0], u"Application|Anomalie|Paramètres de l'application illisibles|" + Chemin(fichier) +
                                          (c.nom == std::string("root named otherwise") ? u" (root invalide)"
                                                                                        : u" (Erreur Lecture Fichier XML)") +
                                          u" : mis de côté sous " + Chemin(fichier) +
                                          u".corrompu, les paramètres repartent vides");
        TNoeudXML racine = Racine(p.get());
        ASSERT_TRUE(racine);
        EXPECT_EQ(racine.NodeName(), u"ROOT");
        EXPECT_EQ(racine.ChildCount(), 0);
        EXPECT_FALSE(fs::exists(fichier));
        EXPECT_EQ(Contenu(fichier.string() + ".corrompu"), c.contenu);
        ASSERT_TRUE(p->Enregistrer());
        Ouvrir();
        EXPECT_TRUE(fs::exists(fichier)); // the saved file reads back, it is not set aside
    }
}

// The administrator reads the start's line, not the journal: whatever the line says, it tells
// that the settings were set aside (the ports and the start base went back to their defaults).
TEST_F(Parametres, TheStartLineSaysAnUnreadableFileWasSetAside) {
    TJournauxEnregistresEssai journaux;
    Ecrire(fichier, "<ROOT><MESSAGES>");
    Ouvrir();
    Ouvrir(); // a second read finds no file: nothing more to say
    const String remarque = u", paramètres de l'application illisibles, mis de côté sous " + Chemin(fichier) +
                            u".corrompu (voir le journal des évènements)";
    for (const String& ligne :
         {String(u"tlxserveur : en service sur TCP 49500 et UDP 55200, données dans /d/"),
          LigneHorsService(u"la base de démarrage est illisible.", u"/d/")}) {
        EcrireLigneLancement(ligne);
        EXPECT_EQ(ServiceNTVeltrane().FTexteEnService, ligne + remarque);
    }
    ServiceNTVeltrane().FTexteEnService.clear();
}

// A save that cannot write answers false, and the journal says so once until a save succeeds.
TEST_F(Parametres, ASaveThatCannotWriteAnswersFalse) {
    TJournauxEnregistresEssai journaux;
    Ecrire(dossier / "bloque", "a file where a folder should be");
    ComPtr<TPersistanceParametresApplicatif> p(new TPersistanceParametresApplicatif(
        Chemin(dossier / "bloque" / "s.xcfg"), new TRecuperateurConfiguration));
    EXPECT_FALSE(p->Enregistrer());
    EXPECT_FALSE(p->Enregistrer());
    fs::remove(dossier / "bloque");
    EXPECT_TRUE(p->Enregistrer());
    fs::remove_all(dossier / "bloque");
    Ecrire(dossier / "bloque", "a file where a folder should be");
    EXPECT_FALSE(p->Enregistrer());
    ASSERT_EQ(journaux.Lignes.size(), 2u);
    for (const String& ligne : journaux.Lignes)
        EXPECT_EQ(ligne.rfind(u"Application|Anomalie|Paramètres de l'application non enregistrés|", 0), 0u)
            << ToUtf8(ligne);

    // The version's copy failing does not fail the save.
    Ecrire(Configuration(), "a file where the configuration folder should be");
    fichier = dossier / "ailleurs" / "s.xcfg";
    ComPtr<TPersistanceParametresApplicatif> ailleurs(
        new TPersistanceParametresApplicatif(Chemin(fichier), new TRecuperateurConfiguration));
    EXPECT_TRUE(ailleurs->Enregistrer());
    EXPECT_TRUE(fs::exists(fichier));
}

// Older versions' copies -------------------------------------------------------------------------

class Recuperation : public Parametres {
protected:
    void Copie(const std::string& ANom, const std::string& ASection) {
        Ecrire(Configuration() / ANom, "<?xml version=\"1.0\" encoding=\"UTF-8\"?><ROOT><" + ASection +
                                           " VERSION=\"4\"><De>" + ANom + "</De></" + ASection + "></ROOT>");
    }
};

TEST_F(Recuperation, TheNewestOlderVersionsCopyIsChosen) {
    struct Cas {
        const char* titre;
        std::vector<std::string> fichiers;
        std::string attendu; // empty: none
        TypeVersion courante = TypeVersion({25, 1, 4});
    };
    const Cas cas[] = {
        {"newest older one", {"24- 2.mxcfg", "25- 0.mxcfg", "25- 1.mxcfg"}, "25- 0.mxcfg"},
        {"the running version's own copy is never taken", {"25- 1.mxcfg"}, ""},
        {"newer versions are not taken", {"26- 0.mxcfg", "25- 2.mxcfg", "24- 9.mxcfg"}, "24- 9.mxcfg"},
        {"numbers compare as numbers", {"24- 9.mxcfg", "24-10.mxcfg"}, "24-10.mxcfg"},
        {"names of another form are ignored",
         {"25.mxcfg", "x- 1.mxcfg", "24-a.mxcfg", "-1.mxcfg", "24- 2.xcfg", "24- 2.mxcfg.bak"},
         ""},
        {"0.0 is never taken", {"0- 0.mxcfg"}, ""},
        {"a shorter current version compares on two numbers",
         {"21- 9.mxcfg", "22- 0.mxcfg"},
         "21- 9.mxcfg",
         TypeVersion({22})},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.titre);
        fs::remove_all(Configuration());
        for (const std::string& f : c.fichiers) Copie(f, "MESSAGES");
        EnregistrerInformation(c.courante);
        ComPtr<TRecuperateurConfiguration> r(new TRecuperateurConfiguration);
        String trouve;
        const bool ok = r->TrouverConfigurationPrecedente(trouve);
        EXPECT_EQ(ok, !c.attendu.empty());
        if (ok) {
            EXPECT_EQ(trouve, Chemin(Configuration() / c.attendu));
        }
    }
}

TEST_F(Recuperation, FoldersLinksAndAMissingApplicationInformationGiveNothing) {
    fs::create_directories(Configuration() / "25- 0.mxcfg");
    Copie("elsewhere.xml", "MESSAGES");
    fs::create_symlink(Configuration() / "elsewhere.xml", Configuration() / "24- 0.mxcfg");
    ComPtr<TRecuperateurConfiguration> r(new TRecuperateurConfiguration);
    String trouve;
    EXPECT_FALSE(r->TrouverConfigurationPrecedente(trouve));

    Copie("24- 1.mxcfg", "MESSAGES");
    EXPECT_TRUE(r->TrouverConfigurationPrecedente(trouve));
    TSingletonDictionnaireExtensions::ViderExtensions();
    EXPECT_FALSE(r->TrouverConfigurationPrecedente(trouve));
    TDocumentXML document = TDocumentXML::Creer();
    r->RecupererConfiguration(document);
    EXPECT_FALSE(document);
}

TEST_F(Recuperation, WithoutASettingsFileTheOlderVersionsSectionsAreTakenOver) {
    Copie("24- 2.mxcfg", "MESSAGES");
    Copie("25- 0.mxcfg", "MESSAGES");
    Copie("25- 1.mxcfg", "MESSAGES");
    auto p = Ouvrir();
    TNoeudXML n;
    int32_t version = 0;
    bool recupere = false;
    ASSERT_TRUE(p->ChercherNoeud(u"MESSAGES", n, version, recupere));
    EXPECT_TRUE(recupere);
    EXPECT_EQ(version, 4);
    EXPECT_EQ(TexteNoeud(n.SelectSingleNode(u"De")), u"25- 0.mxcfg");

    // The owner copies it into the current document, which then answers for it.
    TNoeudXML s = Section(p.get(), u"MESSAGES", version);
    AjouterElementDOM(s, u"De", TexteNoeud(n.SelectSingleNode(u"De")));
    ASSERT_TRUE(p->ChercherNoeud(u"MESSAGES", n, version, recupere));
    EXPECT_FALSE(recupere);
    EXPECT_EQ(n, s);
    ASSERT_TRUE(p->Enregistrer());
    // The running version's copy now holds the saved document.
    EXPECT_EQ(Contenu(Configuration() / "25- 1.mxcfg"), Contenu(fichier));

    // A settings file of its own: nothing is taken over.
    p->Charger();
    ASSERT_TRUE(p->ChercherNoeud(u"MESSAGES", n, version, recupere));
    EXPECT_FALSE(recupere);
    Copie("25- 0.mxcfg", "SEULEMENTANCIENNE");
    EXPECT_FALSE(Ouvrir()->ChercherNoeud(u"SEULEMENTANCIENNE", n, version, recupere));
}

// After an upgrade the first start saves its settings file (its connection settings' section
// at least), and the older version's copy is consulted no more: the sections read from it through
// the settings' accessors must be in that file, else the update service and the folders allowed to
// the tasks were gone at the second start.
TEST_F(Recuperation, SectionsTakenOverFromAnOlderVersionAreStillThereAtTheNextStart) {
    const String ailleurs = Chemin(dossier / "sauvegardes-ailleurs");
    Ecrire(Configuration() / "25- 0.mxcfg",
           "<?xml version=\"1.0\" encoding=\"UTF-8\"?><ROOT><MiseAJourAutomatique><URLService>https://maj.exemple/"
           "infos</URLService></MiseAJourAutomatique><DossiersTaches VERSION=\"1\"><Dossier>" +
               ToUtf8(ailleurs) + "</Dossier></DossiersTaches></ROOT>");
    for (const char* demarrage : {"first start", "second start"}) {
        SCOPED_TRACE(demarrage);
        auto p = Ouvrir();
        TSingletonDictionnaireExtensions::AjouterExtension(IPersistanceParametresApplicatif::IID,
                                                           static_cast<IPersistanceParametresApplicatif*>(p.get()));
        EXPECT_EQ(LireReglageApplicatif(u"MiseAJourAutomatique", u"URLService"), u"https://maj.exemple/infos");
        EXPECT_TRUE(TDossiersTaches::Autorise(ailleurs, String()));
        Section(p.get(), u"ParametresConnexionServeur", 1, true);
        EXPECT_TRUE(p->Enregistrer());
        TSingletonDictionnaireExtensions::SupprimerExtension(IPersistanceParametresApplicatif::IID);
    }
    // Taken over once: the file holds each section one time.
    const std::string contenu = Contenu(fichier);
    EXPECT_EQ(contenu.find("<DossiersTaches"), contenu.rfind("<DossiersTaches")) << contenu;
}

TEST_F(Recuperation, AnUnreadableCopyGivesNothing) {
    Copie("24- 0.mxcfg", "MESSAGES");
    Ecrire(Configuration() / "25- 0.mxcfg", "<Root/>");
    TNoeudXML n;
    int32_t version;
    bool recupere;
    EXPECT_FALSE(Ouvrir()->ChercherNoeud(u"MESSAGES", n, version, recupere));
    Ecrire(Configuration() / "25- 0.mxcfg", "<ROOT>");
    EXPECT_FALSE(Ouvrir()->ChercherNoeud(u"MESSAGES", n, version, recupere));
    EXPECT_TRUE(fs::exists(Configuration() / "25- 0.mxcfg")); // a copy is never set aside
}

} // namespace

// Zip archives of a base: a base with its companions packed and unpacked under another name
// gives the same bytes; the open base is packed as its file stands; an unpacking that cannot
// be carried out whole writes nothing; the workflow through the file dialogs.

#include "data/persistence/ListeNetBases.h"
#include "foundation/files/NomsFichiers.h"
#include "host/Patience.h"
#include "storage/LecteurZipBorne.h"
#include "storage/UtilitaireZip.h"
#include "storage/tests/BaseEssai.h"
#include "storage/tests/ZipEssai.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace fs = std::filesystem;

namespace {

std::string LireFichier(const std::string& AChemin) {
    std::ifstream f(AChemin, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}
void EcrireFichier(const std::string& AChemin, const std::string& AOctets) {
    fs::create_directories(fs::path(AChemin).parent_path());
    std::ofstream(AChemin, std::ios::binary | std::ios::trunc) << AOctets;
}
std::vector<String> NomsEntrees(const std::string& AZip) {
    TLecteurZipBorne lecteur(FromUtf8(AZip));
    std::vector<String> noms;
    for (const TypeEntreeZip& e : lecteur.Entrees()) noms.push_back(e.Nom);
    std::sort(noms.begin(), noms.end());
    return noms;
}
std::vector<std::string> Fichiers(const std::string& ADossier) {
    std::vector<std::string> noms;
    for (const auto& e : fs::recursive_directory_iterator(ADossier))
        if (e.is_regular_file()) noms.push_back(fs::relative(e.path(), ADossier).string());
    std::sort(noms.begin(), noms.end());
    return noms;
}

// A base with its companions: two packed, the server's own ones and the other folders not.
void Peupler(const std::string& ADossier) {
    EcrireFichier(ADossier + "/Lycee.tlx", std::string(200000, 'L') + "fin");
    EcrireFichier(ADossier + "/Lycee.imp", "import");
    EcrireFichier(ADossier + "/Lycee.cfg", "reglages du serveur");
    EcrireFichier(ADossier + "/Lycee.bak", "sauvegarde");
    EcrireFichier(ADossier + "/Autre.tlx", "autre base");
    EcrireFichier(ADossier + "/Lycee/UTILISATEURS/01_0000002A_03.util", "preferences");
    EcrireFichier(ADossier + "/Lycee/ICAL/ExportAutoIcal.xml", "<ical/>");
}

} // namespace

TEST(UtilitaireZip, ABaseWithItsCompanionsPackedAndUnpackedUnderAnotherNameGivesTheSameBytes) {
    TDossierEssai source, cible;
    Peupler(source.Chemin);
    const std::string zip = source.Chemin + "/Lycee.ZIP";
    TUtilitaireZip utilitaire;
    EXPECT_TRUE(utilitaire.ArchiverBase(nullptr, source.Nom("Lycee.tlx"), FromUtf8(zip)));
    EXPECT_EQ(NomsEntrees(zip),
              (std::vector<String>{u"Lycee.imp", u"Lycee.tlx", u"Lycee/UTILISATEURS/01_0000002A_03.util"}));
    EXPECT_EQ(fs::status(zip).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);

    EXPECT_EQ(utilitaire.RecupererBase(FromUtf8(zip), cible.Nom("Copie_Archive.TLX")),
              cible.Nom("Copie_Archive.TLX"));
    EXPECT_EQ(Fichiers(cible.Chemin),
              (std::vector<std::string>{"Copie_Archive.TLX", "Copie_Archive.imp",
                                        "Copie_Archive/UTILISATEURS/01_0000002A_03.util"}));
    EXPECT_EQ(LireFichier(cible.Chemin + "/Copie_Archive.TLX"), LireFichier(source.Chemin + "/Lycee.tlx"));
    EXPECT_EQ(LireFichier(cible.Chemin + "/Copie_Archive.imp"), "import");
    EXPECT_EQ(LireFichier(cible.Chemin + "/Copie_Archive/UTILISATEURS/01_0000002A_03.util"), "preferences");
    EXPECT_EQ(fs::status(cible.Chemin + "/Copie_Archive.TLX").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);

    // Unpacked again at the same place: nothing may be replaced, so nothing is written.
    EcrireFichier(cible.Chemin + "/Copie_Archive.TLX", "modifiee depuis");
    fs::remove(cible.Chemin + "/Copie_Archive.imp");
    EXPECT_THROW(utilitaire.RecupererBase(FromUtf8(zip), cible.Nom("Copie_Archive.TLX")), EFCreateError);
    EXPECT_EQ(LireFichier(cible.Chemin + "/Copie_Archive.TLX"), "modifiee depuis");
    EXPECT_FALSE(fs::exists(cible.Chemin + "/Copie_Archive.imp"));
}

TEST(UtilitaireZip, TheOpenBaseIsPackedAsItsFileStands) {
    TDossierEssai dossier, cible;
    TPersonnalisationEssai perso;
    TCoupleEssai couple(&perso);
    couple.Creer(dossier.Nom("Lycee.tlx"));
    couple.AjouterValide(u"au journal", 1);
    EcrireFichier(dossier.Chemin + "/Lycee/UTILISATEURS/02.util", "preferences");
    TUtilitaireZip utilitaire;
    EXPECT_TRUE(utilitaire.ArchiverBase(couple.Net.get(), {}, FromUtf8(dossier.Chemin + "/a.zip")));
    EXPECT_EQ(NomsEntrees(dossier.Chemin + "/a.zip"),
              (std::vector<String>{u"Lycee.tlx", u"Lycee/UTILISATEURS/02.util"}));
    utilitaire.RecupererBase(FromUtf8(dossier.Chemin + "/a.zip"), cible.Nom("Lycee.tlx"));
    EXPECT_EQ(LireFichier(cible.Chemin + "/Lycee.tlx"), LireFichier(dossier.Chemin + "/Lycee.tlx"));

    // The restored base reads, journal included.
    TPersonnalisationEssai autrePerso;
    TCoupleEssai autre(&autrePerso);
    autre.Lire(cible.Nom("Lycee.tlx"));
    EXPECT_EQ(autre.BaseXi->Articles->Noms(), std::vector<String>{u"au journal"});
}

TEST(UtilitaireZip, UnpackingNamesEntriesAfterTheDestinationOrWritesNothing) {
    using namespace zip_essai;
    TDossierEssai dossier;
    struct Cas {
        const char* Libelle;
        std::vector<TEntree> Entrees;
        std::vector<std::string> Fichiers; // empty: refused
    };
    const Cas cas[] = {
        {"the base named in capitals, a folder of its name, another file kept",
         {Fichier("notes.txt", "n"), Fichier("LYCEE.TLX", "b"), Fichier("lycee/UTILISATEURS/a.util", "u"),
          Fichier("Lycee.imp", "i")},
         {"Nouvelle.imp", "Nouvelle.tlx", "Nouvelle/UTILISATEURS/a.util", "notes.txt"}},
        {"no base: every file takes the destination's name",
         {Fichier("sous/a.dat", "a")},
         {"sous/Nouvelle.dat"}},
        {"two entries for one file", {Fichier("Lycee.tlx", "b"), Fichier("LYCEE.tlx", "c")}, {}},
        {"an entry that inflates past what it announced",
         {Fichier("Lycee.tlx", "b"), Fichier("Lycee.imp", "i"), Zeros("Lycee.dat", 2, 10)},
         {}},
        {"an entry leaving the folder", {Fichier("Lycee.tlx", "b"), Fichier("../Lycee.imp", "i")}, {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        TDossierEssai cible;
        const std::string zip = dossier.Chemin + "/a.zip";
        const std::vector<uint8_t> octets = Archive(c.Entrees);
        std::ofstream(zip, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(octets.data()), std::streamsize(octets.size()));
        TUtilitaireZip utilitaire;
        try {
            utilitaire.RecupererBase(FromUtf8(zip), cible.Nom("Nouvelle.tlx"));
            EXPECT_FALSE(c.Fichiers.empty()) << "accepted";
        } catch (const Exception& e) {
            EXPECT_TRUE(c.Fichiers.empty()) << ToUtf8(e.Message());
        }
        EXPECT_EQ(Fichiers(cible.Chemin), c.Fichiers);
    }
}

namespace {

String GArchiveChoisie, GDestinationChoisie;
std::vector<String> GTitres;

bool OuvrirEssai(const String& ATitre, const String&, String& AFichier) {
    GTitres.push_back(ATitre);
    AFichier = GArchiveChoisie;
    return true;
}
bool EnregistrerEssai(const String& ATitre, const String&, String& AFichier) {
    GTitres.push_back(ATitre + u" : " + ExtractFileName(AFichier));
    if (!GDestinationChoisie.empty()) AFichier = GDestinationChoisie;
    return true;
}

} // namespace

TEST(UtilitaireZip, TheWorkflowChoosesThroughTheFileDialogs) {
    TDossierEssai source, cible;
    Peupler(source.Chemin);
    InstallerDialoguesFichiers(&OuvrirEssai, &EnregistrerEssai);
    struct TRetrait {
        ~TRetrait() { InstallerDialoguesFichiers(nullptr, nullptr); }
    } retrait;
    String restauree;
    // Packing: the base chosen, the archive proposed beside it.
    GArchiveChoisie = source.Nom("Lycee.tlx");
    GDestinationChoisie.clear();
    ASSERT_TRUE(ArchiverOuRecupererBase(1, restauree));
    EXPECT_TRUE(fs::exists(source.Chemin + "/Lycee.ZIP"));
    // Unpacking: the archive chosen, the base proposed as "<archive>_Archive.TLX".
    GArchiveChoisie = source.Nom("Lycee.ZIP");
    GDestinationChoisie = cible.Nom("Lycee_Archive.TLX");
    ASSERT_TRUE(ArchiverOuRecupererBase(0, restauree));
    EXPECT_EQ(restauree, cible.Nom("Lycee_Archive.TLX"));
    EXPECT_EQ(LireFichier(cible.Chemin + "/Lycee_Archive.TLX"), LireFichier(source.Chemin + "/Lycee.tlx"));
    EXPECT_EQ(GTitres,
              (std::vector<String>{u"Choix de la base à archiver",
                                   u"Choix du répertoire où archiver et compacter la base. : Lycee.ZIP",
                                   u"Choix d'une archive à récupérer",
                                   u"Choix du répertoire où décompacter l'archive : Lycee_Archive.TLX"}));
    // A file that is no archive is said so; nothing is restored.
    EcrireFichier(source.Chemin + "/faux.zip", "pas une archive");
    GArchiveChoisie = source.Nom("faux.zip");
    GDestinationChoisie = cible.Nom("Faux.tlx");
    EXPECT_FALSE(ArchiverOuRecupererBase(0, restauree));
    EXPECT_TRUE(restauree.empty());
    EXPECT_FALSE(fs::exists(cible.Chemin + "/Faux.tlx"));
}

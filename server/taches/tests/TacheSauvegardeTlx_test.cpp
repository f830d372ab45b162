// The periodic backup and the working copy: the schedule counted from midnight, the rotating
// names, the lock file, a failed copy that leaves the rotation whole, and the working copy
// that follows the base's unsaved changes.

#include "foundation/files/NomsFichiers.h"
#include "server/taches/CopieBase.h"
#include "server/taches/TacheSauvegardeTlx.h"
#include "server/taches/tests/CopiesEssai.h"

#include <cmath>
#include <fcntl.h>
#include <iterator>
#include <sys/file.h>
#include <unistd.h>

using namespace essaicopies;
using namespace essaitaches;

namespace {

class SauvegardeTlx : public CopiesEssai {
protected:
    void SetUp() override {
        CopiesEssai::SetUp();
        Repertoire = Dossier.Chemin + "/sauvegardes";
        Tache = std::make_unique<TTacheSauvegardeTlx>(Couple->BaseXi.get(), Couple->Net.get(), nullptr, true, false);
        Sauvegarde = std::make_unique<TSauvegardeBase>(Tache.get());
    }
    void TearDown() override {
        Sauvegarde.reset();
        Tache.reset();
        CopiesEssai::TearDown();
    }
    void Regler(bool AActive, int32_t AFrequence, int32_t ACompteur = 0, TDateTime ADerniere = 0) {
        Service()->ModifierSauvegardeTlx(true, AActive, AFrequence, FromUtf8(Repertoire), ACompteur, ADerniere);
    }
    String Sauvegarder() {
        ComPtr<IErreur> erreur;
        Sauvegarde->Sauvegarder(erreur);
        String texte;
        if (erreur) erreur->GetLibelle(texte);
        return texte;
    }

    std::string Repertoire;
    std::unique_ptr<TTacheSauvegardeTlx> Tache;
    std::unique_ptr<TSauvegardeBase> Sauvegarde;
};

TEST_F(SauvegardeTlx, SlotsCountFromMidnightAfterTheLastBackup) {
    struct TCas {
        int32_t Frequence;
        double Derniere;    // hours after midnight today; negative: none
        double Maintenant;  // hours after midnight today
        double Prochaine;   // hours after midnight today
        double Periode;     // hours
    };
    const TCas cas[] = {
        {24, 10 + 20.0 / 60, 10.5, 11, 1},
        {0, 10 + 20.0 / 60, 10.5, 11, 1}, // below 1: hourly
        {4, 6, 7, 12, 6},
        {4, -1, 7, 6, 6},                 // never saved: the first slot of the day, due at once
        {48, 23.9, 23.95, 24, 0.5},
        // A last backup ahead of the clock, written before the clock was set back: from now.
        {24, 3 * 24 + 10, 10.5, 11, 1},
        {2000, 1e300, 10.505, 10.512, 0.012},
        // Within the hour (the hour repeated in autumn): its slot is not saved again.
        {2, 12.5, 11.75, 24, 12},
        {48, 11.25, 10.5, 11.5, 0.5},
    };
    const double minuit = std::trunc(double(Maintenant));
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Frequence);
        g_maintenant = minuit + c.Maintenant * Heure;
        Regler(true, c.Frequence, 0, c.Derniere < 0 ? 0.0 : minuit + c.Derniere * Heure);
        EXPECT_TRUE(Tache->GetActive());
        EXPECT_NEAR(double(Tache->GetDateDebut()), minuit + c.Prochaine * Heure, 1e-9);
        TypeDuree periode;
        Tache->GetPeriode(periode);
        EXPECT_NEAR(double(periode), c.Periode * Heure, 1e-12);
    }
    // More than 2 000 a day: the defaults (inactive, 24 a day).
    Regler(true, 2500);
    EXPECT_FALSE(Tache->GetActive());
    EXPECT_EQ(Tache->Parametres(), TTacheSauvegardeTlx::ParametresParDefaut());
}

TEST_F(SauvegardeTlx, NamesRotateOverOneMoreFileThanTheFrequency) {
    Regler(true, 3, 9); // a counter from older settings restarts at 1
    std::vector<std::string> noms;
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(Sauvegarder(), u"");
        noms.push_back(ToUtf8(ExtractFileName(Sauvegarde->NomSauvegardeCourante())));
        Avancer(Minute);
    }
    EXPECT_EQ(noms, (std::vector<std::string>{"Lycee_SAUV1.tmp", "Lycee_SAUV2.tmp", "Lycee_SAUV3.tmp",
                                              "Lycee_SAUV4.tmp", "Lycee_SAUV1.tmp"}));
    EXPECT_EQ(Fichiers(Repertoire), (std::set<std::string>{"Lycee_SAUV1.tmp", "Lycee_SAUV2.tmp", "Lycee_SAUV3.tmp",
                                                           "Lycee_SAUV4.tmp"}));
    // The number and date of the last backup are in the base's settings.
    const TypeParametresSauvegarde& p = Parametres->Valeurs().SauvegardeTlx[1];
    EXPECT_EQ(p.CompteurDerniereSauvegarde, 1);
    EXPECT_NEAR(double(p.DateDerniereSauvegarde), double(Maintenant) + 4 * Minute, 1e-9);
    const std::string copie = Repertoire + "/Lycee_SAUV1.tmp";
    EXPECT_EQ(ValeursCopie(FromUtf8(copie)), (std::set<int32_t>{1}));
    EXPECT_EQ(ModeCopie(copie), 0600u);
    EXPECT_EQ(ModeCopie(Repertoire), 0700u);
    EXPECT_TRUE(Sauvegarde->SauvegarderALaMiseEnService());
    EXPECT_EQ(ExtractFileName(Sauvegarde->NomSauvegardeCourante()), u"Lycee-MS_SAUV2.tmp");
    // One asked now is a backup of the rotation, not a putting in service's.
    EXPECT_TRUE(Sauvegarde->SauvegarderMaintenant());
    EXPECT_EQ(ExtractFileName(Sauvegarde->NomSauvegardeCourante()), u"Lycee_SAUV3.tmp");
}

// The copy runs under the wait window the program shows in window mode.
TEST_F(SauvegardeTlx, ABackupRunsUnderItsWaitWindow) {
    Regler(true, 24);
    const TPatiencesVues vues;
    EXPECT_EQ(Sauvegarder(), u"");
    EXPECT_EQ(TPatiencesVues::Textes, std::vector<String>{u"Sauvegarde automatique en cours"});
    EXPECT_EQ(Fichiers(Repertoire).size(), 1u);
}

// A safety copy (the backup made before the base in service is replaced) never writes over
// another: its rotating name taken, it takes the next free one beside it. Outside, the rotation
// writes over the oldest as ever.
TEST_F(SauvegardeTlx, ASafetyCopyTakesANameOfItsOwn) {
    Regler(true, 3);
    EXPECT_EQ(Sauvegarder(), u"");
    Regler(true, 3, 0); // the counter as a base read again brings it back
    {
        TPorteeCopiesDeSurete surete;
        EXPECT_EQ(Sauvegarder(), u"");
        EXPECT_EQ(ExtractFileName(Sauvegarde->NomSauvegardeCourante()), u"Lycee_SAUV1-2.tmp");
        Regler(true, 3, 0);
        EXPECT_EQ(Sauvegarder(), u"");
        EXPECT_EQ(ExtractFileName(Sauvegarde->NomSauvegardeCourante()), u"Lycee_SAUV1-3.tmp");
    }
    EXPECT_EQ(ValeursCopie(FromUtf8(Repertoire + "/Lycee_SAUV1-2.tmp")), (std::set<int32_t>{1}));
    EXPECT_TRUE(EstCopieServeur(FromUtf8(Repertoire + "/Lycee_SAUV1-3.tmp"))) << "noted as the server's";
    Regler(true, 3, 0);
    EXPECT_EQ(Sauvegarder(), u"");
    EXPECT_EQ(ExtractFileName(Sauvegarde->NomSauvegardeCourante()), u"Lycee_SAUV1.tmp");
    EXPECT_EQ(Fichiers(Repertoire),
              (std::set<std::string>{"Lycee_SAUV1.tmp", "Lycee_SAUV1-2.tmp", "Lycee_SAUV1-3.tmp"}));
}

TEST_F(SauvegardeTlx, AHeldLockFileStopsTheBackupAndNamesIt) {
    Regler(true, 24);
    std::filesystem::create_directories(Repertoire);
    const std::string verrou = Repertoire + "/Lycee_SAUV1_sem";
    const int fd = ::open(verrou.c_str(), O_RDWR | O_CREAT, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
    EXPECT_EQ(Sauvegarder(), FromUtf8("Impossible de créer le  fichier '" + verrou + "'."));
    EXPECT_EQ(Fichiers(Repertoire), (std::set<std::string>{"Lycee_SAUV1_sem"}));
    ::close(fd);
    // The number was taken: the next backup is the second. A lock file left behind by a
    // process that died holds nothing, and goes with the backup.
    Toucher(Repertoire + "/Lycee_SAUV2_sem");
    EXPECT_EQ(Sauvegarder(), u"");
    EXPECT_EQ(Fichiers(Repertoire), (std::set<std::string>{"Lycee_SAUV1_sem", "Lycee_SAUV2.tmp"}));
}

TEST_F(SauvegardeTlx, AFailedCopyKeepsTheFormerBackupOfThatNumber) {
    Regler(true, 1);
    EXPECT_EQ(Sauvegarder(), u"");                              // SAUV1
    EXPECT_EQ(Sauvegarder(), u"");                              // SAUV2
    Couple->AjouterValide(u"deux", 2);
    const TDateTime derniere = Parametres->Valeurs().SauvegardeTlx[1].DateDerniereSauvegarde;
    Avancer(Minute);
    Perso.Echecs = 1;
    const String echec = Sauvegarder(); // SAUV1 again, failing
    EXPECT_NE(echec, u"") << ToUtf8(echec);
    EXPECT_EQ(Perso.Echecs, 0) << ToUtf8(echec);
    // The last backup is still the one that was made.
    EXPECT_EQ(double(Parametres->Valeurs().SauvegardeTlx[1].DateDerniereSauvegarde), double(derniere));
    EXPECT_EQ(Fichiers(Repertoire), (std::set<std::string>{"Lycee_SAUV1.tmp", "Lycee_SAUV2.tmp"}));
    EXPECT_EQ(ValeursCopie(FromUtf8(Repertoire + "/Lycee_SAUV1.tmp")), (std::set<int32_t>{1}));
    EXPECT_EQ(Journaux.Lignes, (std::vector<String>{u"Sauvegarde/Erreur lors de la sauvegarde automatique"}));
    // The task gathers the savable's error and hands it on.
    Tache->ChargerParametres(false);
    Perso.Echecs = 1;
    Tache->Sauvegarder();
    EXPECT_EQ(ValeursCopie(FromUtf8(Repertoire + "/Lycee_SAUV2.tmp")), (std::set<int32_t>{1}));
}

// Each backup is noted in its folder's record, which is all the archived-base stream trusts: a
// file anyone else put there, a link to a backup, or a record others may write counts for
// nothing, and a noted file that is gone is forgotten. A stored folder the server does not allow
// is never written to: the default stands in for it, and the event is journalled.
TEST_F(SauvegardeTlx, TheServerNotesItsCopiesAndWritesOnlyWhereItIsAllowed) {
    Regler(true, 1);
    EXPECT_EQ(Sauvegarder(), u""); // SAUV1
    EXPECT_EQ(Sauvegarder(), u""); // SAUV2
    const std::string registre = Repertoire + "/" + copie_base_messages::SRegistreCopies;
    const auto contenu = [](const std::string& AChemin) { return Contenu(AChemin); };
    EXPECT_EQ(contenu(registre), LigneNotee(Repertoire + "/Lycee_SAUV1.tmp") + LigneNotee(Repertoire + "/Lycee_SAUV2.tmp"));
    EXPECT_EQ(ModeCopie(registre), 0600u);
    const String copie = FromUtf8(Repertoire + "/Lycee_SAUV1.tmp");
    EXPECT_TRUE(EstCopieServeur(copie));
    Toucher(Repertoire + "/Autre_SAUV1.tmp");
    std::filesystem::create_symlink(Repertoire + "/Lycee_SAUV1.tmp", Repertoire + "/Lien_SAUV1.tmp");
    for (const char* nom : {"/Autre_SAUV1.tmp", "/Lien_SAUV1.tmp", "/.CopiesServeur", "/Absent_SAUV1.tmp"})
        EXPECT_FALSE(EstCopieServeur(FromUtf8(Repertoire + nom))) << nom;
    EXPECT_FALSE(EstCopieServeur(u"Lycee_SAUV1.tmp")) << "a relative name";
    std::filesystem::permissions(registre, std::filesystem::perms::others_write, std::filesystem::perm_options::add);
    EXPECT_FALSE(EstCopieServeur(copie)) << "a record others may write";
    std::filesystem::permissions(registre, std::filesystem::perms::others_write, std::filesystem::perm_options::remove);
    std::filesystem::remove(Repertoire + "/Lycee_SAUV2.tmp");
    EXPECT_EQ(Sauvegarder(), u""); // SAUV1 again
    EXPECT_EQ(contenu(registre), LigneNotee(Repertoire + "/Lycee_SAUV1.tmp"));

    Service()->ModifierSauvegardeTlx(true, true, 24, u"/nulle/part", 0, 0);
    EXPECT_EQ(Tache->Parametres().RepertoireSauvegarde, TParametresTachesAuto::RepertoireSauvegardesParDefaut());
    EXPECT_EQ(Journaux.Lignes, (std::vector<String>{u"Sauvegarde/Dossier non autorisé par le serveur"}));
}

// The folder checked, then moved away and replaced by a link to another folder (or a folder
// on its way replaced so): the next backup is not written there, nor noted there; the default
// folder takes it, and both events are journalled. A folder opened before the swap keeps
// receiving what is written through it.
TEST_F(SauvegardeTlx, AFolderSwappedForALinkAfterItsCheckReceivesNothing) {
    namespace fs = std::filesystem;
    const std::string defaut = CheminSysteme(TParametresTachesAuto::RepertoireSauvegardesParDefaut());
    const bool defautExistait = fs::exists(defaut);
    TDossierEssai ailleurs;
    fs::create_directories(ailleurs.Chemin + "/sauv");
    struct TCas {
        const char* Nom;
        std::string Configure, Remplace, Cible; // the folder set; the one replaced by a link to Cible
    } cas[] = {
        {"the folder itself", Dossier.Chemin + "/sauvegardes", Dossier.Chemin + "/sauvegardes", ailleurs.Chemin},
        {"a folder on its way", Dossier.Chemin + "/parent/sauv", Dossier.Chemin + "/parent", ailleurs.Chemin},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Repertoire = c.Configure;
        Regler(true, 1);
        ASSERT_EQ(Sauvegarder(), u"");
        ASSERT_TRUE(fs::exists(c.Configure + "/Lycee_SAUV1.tmp"));
        fs::rename(c.Remplace, c.Remplace + ".deplace");
        fs::create_directory_symlink(c.Cible, c.Remplace);
        Journaux.Lignes.clear();
        EXPECT_EQ(Sauvegarder(), u"");
        EXPECT_TRUE(Fichiers(ailleurs.Chemin + "/sauv").empty());
        EXPECT_EQ(Fichiers(ailleurs.Chemin), std::set<std::string>{"sauv"});
        EXPECT_TRUE(fs::exists(defaut + "/Lycee_SAUV2.tmp"));
        EXPECT_TRUE(EstCopieServeur(FromUtf8(defaut + "/Lycee_SAUV2.tmp")));
        EXPECT_EQ(Journaux.Lignes, (std::vector<String>{u"Sauvegarde/Dossier de copies refusé",
                                                        u"Sauvegarde/Dossier non autorisé par le serveur"}));
        fs::remove(c.Remplace);
        fs::rename(c.Remplace + ".deplace", c.Remplace);
        fs::remove(defaut + "/Lycee_SAUV2.tmp");
    }

    // Opened and checked, then swapped: the copy and its record still go to the folder opened.
    Repertoire = Dossier.Chemin + "/sauvegardes";
    TDossierCopies dossier;
    ASSERT_TRUE(dossier.Ouvrir(FromUtf8(Repertoire), Couple->Net.get(), u"Sauvegarde", true));
    fs::rename(Repertoire, Repertoire + ".deplace");
    fs::create_directory_symlink(ailleurs.Chemin + "/sauv", Repertoire);
    ASSERT_FALSE(EnregistrerUneCopieSous(Couple->Net.get(), dossier, u"Lycee_SAUV3.tmp"));
    NoterCopieServeur(dossier, u"Lycee_SAUV3.tmp");
    EXPECT_TRUE(fs::is_empty(ailleurs.Chemin + "/sauv"));
    EXPECT_TRUE(fs::exists(Repertoire + ".deplace/Lycee_SAUV3.tmp"));
    EXPECT_TRUE(EstCopieServeur(FromUtf8(Repertoire + ".deplace/Lycee_SAUV3.tmp")));
    if (!defautExistait) fs::remove_all(defaut);
}

// The folder set is refused as it is opened (another account may write in it): the backups go to
// the default folder, and the masks that list them for a restoration and find the one made now
// name that folder. One still missing is the folder set: the first backup makes it.
TEST_F(SauvegardeTlx, TheMasksNameTheFolderTheBackupsGoTo) {
    namespace fs = std::filesystem;
    const String defaut = TParametresTachesAuto::RepertoireSauvegardesParDefaut();
    const bool defautExistait = fs::exists(CheminSysteme(defaut));
    fs::create_directories(Repertoire);
    Regler(true, 24);
    fs::permissions(Repertoire, fs::perms::others_write, fs::perm_options::add);
    ASSERT_EQ(Sauvegarder(), u"");
    const std::string copie = CheminSysteme(CombinerChemin(defaut, u"Lycee_SAUV1.tmp"));
    EXPECT_TRUE(fs::exists(copie));
    String masque;
    Tache->MasqueFichiersSauvegarde(String(), false, masque);
    EXPECT_EQ(masque, CombinerChemin(defaut, u"Lycee_SAUV*.tmp"));
    Tache->MasqueFichiersSauvegarde(String(), true, masque);
    EXPECT_EQ(masque, CombinerChemin(defaut, u"Lycee-MS_SAUV*.tmp"));
    fs::remove_all(Repertoire);
    Tache->MasqueFichiersSauvegarde(String(), false, masque);
    EXPECT_EQ(masque, FromUtf8(Repertoire + "/Lycee_SAUV*.tmp"));
    fs::remove(copie);
    if (!defautExistait) fs::remove_all(CheminSysteme(defaut));
}

// What the record notes proves the file is the server's: another file put in a copy's place
// (the same bytes under another inode, or other bytes in the same file) is not served, and is
// journalled. A folder others may write is neither written to nor served from.
TEST_F(SauvegardeTlx, AnotherFileInACopysPlaceIsRefusedAndJournalled) {
    namespace fs = std::filesystem;
    Regler(true, 1);
    ASSERT_EQ(Sauvegarder(), u"");
    const std::string copie = Repertoire + "/Lycee_SAUV1.tmp";
    ASSERT_TRUE(EstCopieServeur(FromUtf8(copie)));
    Journaux.Lignes.clear();
    // The same bytes, another file.
    fs::copy_file(copie, copie + ".autre");
    fs::rename(copie + ".autre", copie);
    EXPECT_FALSE(EstCopieServeur(FromUtf8(copie)));
    EXPECT_EQ(Journaux.Lignes, std::vector<String>{u"Sauvegarde/Copie non reconnue"});
    // Noted again, then its bytes changed in place, its size kept.
    ASSERT_EQ(Sauvegarder(), u""); // SAUV2
    const std::string deuxieme = Repertoire + "/Lycee_SAUV2.tmp";
    ASSERT_TRUE(EstCopieServeur(FromUtf8(deuxieme)));
    {
        std::fstream f(deuxieme, std::ios::binary | std::ios::in | std::ios::out);
        f.seekp(-1, std::ios::end);
        f.put('\x7f');
    }
    EXPECT_FALSE(EstCopieServeur(FromUtf8(deuxieme)));

    // Open to others: refused for serving, and the task writes to the default folder instead.
    const std::string defaut = CheminSysteme(TParametresTachesAuto::RepertoireSauvegardesParDefaut());
    const bool defautExistait = fs::exists(defaut);
    ASSERT_EQ(Sauvegarder(), u""); // SAUV1, noted again
    ASSERT_TRUE(EstCopieServeur(FromUtf8(copie)));
    fs::permissions(Repertoire, fs::perms::all);
    Journaux.Lignes.clear();
    EXPECT_FALSE(EstCopieServeur(FromUtf8(copie)));
    EXPECT_EQ(Journaux.Lignes, std::vector<String>{u"Sauvegarde/Dossier de copies refusé"});
    const std::set<std::string> avant = Fichiers(Repertoire);
    EXPECT_EQ(Sauvegarder(), u"");
    EXPECT_EQ(Fichiers(Repertoire), avant);
    EXPECT_TRUE(fs::exists(defaut + "/Lycee_SAUV2.tmp"));
    fs::remove(defaut + "/Lycee_SAUV2.tmp");
    if (!defautExistait) fs::remove_all(defaut);
}

// A name holding a line break is never noted, so that no line of the record names another file;
// a record an older server wrote (names alone) still serves a file no other account could have
// put there.
TEST_F(SauvegardeTlx, ALineBreakInANameForgesNoRecordAndOlderRecordsStayReadable) {
    namespace fs = std::filesystem;
    fs::create_directories(Repertoire);
    TDossierCopies dossier;
    ASSERT_TRUE(dossier.Ouvrir(FromUtf8(Repertoire), Couple->Net.get(), u"Sauvegarde", false));
    ASSERT_FALSE(EnregistrerUneCopieSous(Couple->Net.get(), dossier, u"Lycee_SAUV1.tmp"));
    NoterCopieServeur(dossier, u"Lycee_SAUV1.tmp");
    // A base is never written under such a name (its copies neither); noting one is refused too.
    EXPECT_TRUE(EnregistrerUneCopieSous(Couple->Net.get(), dossier, u"a\nLycee_SAUV2.tmp"));
    EXPECT_FALSE(fs::exists(Repertoire + "/a\nLycee_SAUV2.tmp"));
    ASSERT_FALSE(EnregistrerUneCopieSous(Couple->Net.get(), dossier, u"Lycee_SAUV2.tmp"));
    Journaux.Lignes.clear();
    NoterCopieServeur(dossier, u"a\nLycee_SAUV2.tmp");
    EXPECT_EQ(Journaux.Lignes, std::vector<String>{u"Sauvegarde/Nom de copie refusé"});
    const std::string registre = Repertoire + "/" + copie_base_messages::SRegistreCopies;
    EXPECT_EQ(Contenu(registre), LigneNotee(Repertoire + "/Lycee_SAUV1.tmp"));
    EXPECT_FALSE(EstCopieServeur(FromUtf8(Repertoire + "/Lycee_SAUV2.tmp")));
    EXPECT_TRUE(EstCopieServeur(FromUtf8(Repertoire + "/Lycee_SAUV1.tmp")));

    // An older record: the name alone, trusted for a file of this account nobody else may write.
    ASSERT_TRUE(platform::ReplaceFileContent(registre, "Lycee_SAUV2.tmp\n", 16, 0600, false));
    EXPECT_TRUE(EstCopieServeur(FromUtf8(Repertoire + "/Lycee_SAUV2.tmp")));
    fs::permissions(Repertoire + "/Lycee_SAUV2.tmp", fs::perms::others_write, fs::perm_options::add);
    EXPECT_FALSE(EstCopieServeur(FromUtf8(Repertoire + "/Lycee_SAUV2.tmp")));
    // Noting a copy keeps the older line as it was.
    fs::permissions(Repertoire + "/Lycee_SAUV2.tmp", fs::perms::others_write, fs::perm_options::remove);
    NoterCopieServeur(dossier, u"Lycee_SAUV1.tmp");
    EXPECT_EQ(Contenu(registre), "Lycee_SAUV2.tmp\n" + LigneNotee(Repertoire + "/Lycee_SAUV1.tmp"));
}

TEST_F(SauvegardeTlx, FoldersMasksAndTheStateCheck) {
    ComPtr<IResultat> resultat;
    Tache->ChargerParametres(false);
    Tache->VerifierEtat(resultat);
    EXPECT_TRUE(dynamic_cast<TErrSauvegardeNonParametre*>(resultat.get()));
    Regler(true, 24);
    Tache->VerifierEtat(resultat);
    EXPECT_TRUE(dynamic_cast<TErrSauvegardeLectureSeule*>(resultat.get()));
    std::filesystem::create_directories(Repertoire);
    Tache->VerifierEtat(resultat);
    EXPECT_FALSE(resultat);
    String masque;
    Tache->MasqueFichiersSauvegarde(String(), true, masque);
    EXPECT_EQ(masque, FromUtf8(Repertoire + "/Lycee-MS_SAUV*.tmp"));
    // Without a folder: the base's.
    Regler(true, 24);
    Service()->ModifierSauvegardeTlx(true, true, 24, u"", 0, 0);
    String repertoire;
    Tache->RepertoireSauvegarde(repertoire);
    EXPECT_EQ(repertoire, FromUtf8(Dossier.Chemin + "/"));
    // A single-file task: one ".tmp" file beside the base, no mask at a putting in service.
    TTacheSauvegardeTlx unique(Couple->BaseXi.get(), Couple->Net.get(), nullptr, false, false);
    TSauvegardeBase sauvegarde(&unique);
    String nom;
    sauvegarde.NomSauvegarde(false, false, nom);
    EXPECT_EQ(nom, Dossier.Nom("Lycee.tmp"));
    unique.MasqueFichiersSauvegarde(String(), true, masque);
    EXPECT_EQ(masque, u"");
}

class CopieTravail : public CopiesEssai {
protected:
    void SetUp() override {
        CopiesEssai::SetUp();
        Copie = Dossier.Chemin + "/Lycee.~tlx";
        Tache = std::make_unique<TTacheBackup>(Couple->BaseXi.get(), Couple->Net.get(), nullptr,
                                               TTacheBackup::MinutesServeur);
    }
    void TearDown() override {
        Tache.reset();
        CopiesEssai::TearDown();
    }
    std::string Copie;
    std::unique_ptr<TTacheBackup> Tache;
};

TEST_F(CopieTravail, ACopyIsWrittenOnlyWhenTheBaseHasUnsavedChanges) {
    Tache->SetActive(true);
    EXPECT_NEAR(double(Tache->GetDateDebut()), double(Maintenant) + 15 * Minute, 1e-9);
    Perso.Controleur.Modifiee = false; // the base's file holds everything
    ComPtr<IErreur> erreur;
    Tache->Sauvegarder(erreur);
    EXPECT_FALSE(std::filesystem::exists(Copie));
    Perso.Controleur.Modifiee = true;
    Tache->Sauvegarder(erreur);
    EXPECT_FALSE(erreur);
    EXPECT_EQ(Tache->NomCopie(), FromUtf8(Copie));
    EXPECT_EQ(ValeursCopie(FromUtf8(Copie)), (std::set<int32_t>{1}));
    // A failed copy keeps the former one.
    Couple->AjouterValide(u"deux", 2);
    Perso.Echecs = 1;
    Tache->Sauvegarder(erreur);
    EXPECT_TRUE(erreur);
    EXPECT_EQ(ValeursCopie(FromUtf8(Copie)), (std::set<int32_t>{1}));
    EXPECT_FALSE(std::filesystem::exists(Copie + ".ecriture"));
    // Forgotten, the file stays; switching off deletes the copy it knows.
    Tache->OublierCopie();
    Tache->SetActive(false);
    EXPECT_TRUE(std::filesystem::exists(Copie));
    Tache->Sauvegarder(erreur);
    EXPECT_FALSE(erreur) << ToUtf8([&] { String t; if (erreur) erreur->GetLibelle(t); return t; }());
    EXPECT_EQ(Tache->NomCopie(), FromUtf8(Copie));
    Tache->SetActive(false);
    EXPECT_FALSE(std::filesystem::exists(Copie));
}

TEST_F(CopieTravail, TheCopyRunsUnderItsWaitWindow) {
    Tache->SetActive(true);
    Perso.Controleur.Modifiee = true;
    const TPatiencesVues vues;
    ComPtr<IErreur> erreur;
    Tache->Sauvegarder(erreur);
    EXPECT_FALSE(erreur);
    EXPECT_EQ(TPatiencesVues::Textes, std::vector<String>{u"Sauvegarde en cours"});
    EXPECT_TRUE(std::filesystem::exists(Copie));
}

TEST_F(CopieTravail, ABaseThatIsNoTimetableFileIsLeftAlone) {
    Couple->Net->SetNomFichier(Dossier.Nom("Lycee.bak"), true);
    Tache->SetActive(true);
    EXPECT_FALSE(Tache->GetActive());
}

} // namespace

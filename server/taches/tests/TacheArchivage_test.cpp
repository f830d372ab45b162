// The automatic archive: names made and parsed, the daily schedule, archives written as whole
// base files (private), the oldest destroyed beyond the count, and a failed copy that destroys
// nothing.

#include "foundation/files/NomsFichiers.h"
#include "foundation/objects/GestionMessageSimple.h"
#include "host/ModeFenetres.h"
#include "host/ModuleFenetres.h"
#include "platform/OpenedFolder.h"
#include "server/taches/TacheArchivage.h"
#include "server/taches/tests/CopiesEssai.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sys/file.h>
#include <sys/stat.h>

using namespace essaicopies;
using namespace essaitaches;

namespace {

TEST(NomsArchives, ANameParsesToItsBaseAndDate) {
    struct TCas {
        const char16_t* Nom;
        bool Valide;
        const char16_t* Base;
        TDateTime Date;
    };
    const TCas cas[] = {
        {u"X_31122025_23h59.arch", true, u"X", EncodeDateTime(2025, 12, 31, 23, 59, 0, 0)},
        {u"Lycee-MS_05032026_07h42.ARCH", true, u"Lycee-MS", EncodeDateTime(2026, 3, 5, 7, 42, 0, 0)},
        {u"X_32122025_10h00.arch", false, u"", 0},  // matches the mask, no such day
        {u"X_29022025_10h00.arch", false, u"", 0},  // nor such a date
        {u"X_05032026_13h00.bak", false, u"", 0},
        {u"_05032026_13h00.arch", false, u"", 0},   // no base part
        {u"X_05032026_13-00.arch", false, u"", 0},
        {u"X_05032026_30h00.arch", false, u"", 0},
        {u"X_05032026_13h60.arch", false, u"", 0},
        {u"X_05030999_13h00.arch", false, u"", 0},  // the year's first digit is 1 to 9
        // A safety copy that found its minute's name taken.
        {u"Lycee_05032026_13h00-2.arch", true, u"Lycee", EncodeDateTime(2026, 3, 5, 13, 0, 0, 0)},
        {u"Lycee-MS_05032026_13h00-12.arch", true, u"Lycee-MS", EncodeDateTime(2026, 3, 5, 13, 0, 0, 0)},
        {u"Lycee_05032026_13h00-.arch", false, u"", 0},
        {u"Lycee_05032026_13h00-2b.arch", false, u"", 0},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(ToUtf8(c.Nom));
        String base, suffixe;
        TDateTime date;
        ASSERT_EQ(TArchivageBase::AnalyserNomArchive(c.Nom, base, date, suffixe), c.Valide);
        if (!c.Valide) continue;
        EXPECT_EQ(base, c.Base);
        EXPECT_DOUBLE_EQ(double(date), double(c.Date));
        EXPECT_EQ(suffixe.size(), 15u);
    }
    EXPECT_TRUE(TArchivageBase::EstFichierArchive(u"/a/b.Arch"));
    EXPECT_FALSE(TArchivageBase::EstFichierArchive(u"/a/b.arch.tmp"));
}

class Archivage : public CopiesEssai {
protected:
    void SetUp() override {
        CopiesEssai::SetUp();
        Repertoire = Dossier.Chemin + "/archives";
        Tache = std::make_unique<TTacheArchivageTlx>(Couple->BaseXi.get(), Couple->Net.get(), nullptr, true, false);
        Archive = std::make_unique<TArchivageBase>(Tache.get());
        Tache->GestionnaireInvocateurs()->Creer<TArchivageAutoChangeEvent>().Ajouter(
            Methode<&Archivage::Noter>(this));
    }
    void TearDown() override {
        Archive.reset();
        Tache.reset();
        CopiesEssai::TearDown();
    }
    void Noter(TTacheArchivageTlx*) { ++Evenements; }
    void Regler(bool AActivation, TypeOptionsArchivage AOptions, uint32_t ANombreMax, uint32_t AHeure = 780) {
        Tache->AppliquerParametres({AActivation, AOptions, AHeure, FromUtf8(Repertoire), ANombreMax});
    }

    std::string Repertoire;
    std::unique_ptr<TTacheArchivageTlx> Tache;
    std::unique_ptr<TArchivageBase> Archive;
    int Evenements = 0;
};

TEST_F(Archivage, NamesFollowTheClockAndOnlyTimetableBasesAreArchived) {
    g_maintenant = EncodeDateTime(2026, 3, 5, 7, 42, 30, 0);
    String nom;
    ASSERT_TRUE(TArchivageBase::NomArchive(u"/srv/Lycee.TLX", nom, false));
    EXPECT_EQ(nom, u"Lycee_05032026_07h42.arch");
    ASSERT_TRUE(TArchivageBase::NomArchive(u"/srv/Lycee.tlx", nom, true));
    EXPECT_EQ(nom, u"Lycee-MS_05032026_07h42.arch");
    EXPECT_FALSE(TArchivageBase::NomArchive(u"/srv/Lycee.bak", nom, false));
}

TEST_F(Archivage, TheDailyArchiveIsProgrammedFromItsSettings) {
    // Inactive until the settings ask for a daily archive.
    Tache->ChargerParametres(false);
    EXPECT_FALSE(Tache->GetActive());
    const int avant = Evenements;
    Regler(true, {oaQuotidien}, 15);
    EXPECT_TRUE(Tache->GetActive());
    EXPECT_GT(Evenements, avant);
    // 13:00 is past at 14:00: tomorrow.
    EXPECT_DOUBLE_EQ(double(Tache->GetDateDebut()), double(EncodeDateTime(2026, 3, 6, 13, 0, 0, 0)));
    // The same values send nothing and program nothing.
    const int apres = Evenements;
    Regler(true, {oaQuotidien}, 15);
    EXPECT_EQ(Evenements, apres);
    // Not daily: inactive. The other use's settings leave this task alone.
    Regler(true, {oaAChaqueOuverture}, 15, 900);
    EXPECT_FALSE(Tache->GetActive());
    EXPECT_DOUBLE_EQ(double(Tache->GetDateDebut()), double(EncodeDateTime(2026, 3, 5, 15, 0, 0, 0)));
    Service()->ModifierArchivageTlx(false, true, {oaQuotidien}, 60, u"/ailleurs", 2);
    EXPECT_EQ(Tache->Parametres().Repertoire, FromUtf8(Repertoire));
    // Out-of-range settings fall back to the defaults, in the default folder.
    Service()->ModifierArchivageTlx(true, true, {oaQuotidien}, 60, u"/ailleurs", 0);
    TypeArchivageAutomatiqueTlx defaut = TTacheArchivageTlx::ParametresParDefaut();
    defaut.Repertoire = TParametresTachesAuto::RepertoireArchivesParDefaut();
    EXPECT_EQ(Tache->Parametres(), defaut);
}

TEST_F(Archivage, TheOldestArchivesOfTheBaseGoBeyondTheCount) {
    Regler(true, {oaQuotidien}, 3);
    std::filesystem::create_directories(Repertoire);
    for (const char* nom : {"Lycee_01032026_13h00.arch", "Lycee_02032026_13h00.arch", "Lycee_03032026_13h00.arch",
                            "Lycee_04032026_09h00.arch", "Lycee_28022026_13h00.arch", "Lycee-MS_01012026_08h00.arch",
                            "Lycee-MS_02012026_08h00.arch", "Autre_01012020_08h00.arch", "Lycee_notes.txt"})
        Toucher(Repertoire + "/" + nom);
    // The folders named like archives go with them; a link is only unlinked, not followed.
    std::filesystem::create_directories(Repertoire + "/Lycee_01032026_13h00/photos");
    std::filesystem::create_directories(Dossier.Chemin + "/garde");
    Toucher(Dossier.Chemin + "/garde/fichier");
    std::filesystem::create_directory_symlink(Dossier.Chemin + "/garde", Repertoire + "/Lycee_28022026_13h00");

    ComPtr<IErreur> erreur;
    Archive->Sauvegarder(erreur);
    EXPECT_FALSE(erreur);
    EXPECT_EQ(Fichiers(Repertoire),
              (std::set<std::string>{"Lycee_05032026_14h00.arch", "Lycee_04032026_09h00.arch",
                                     "Lycee_03032026_13h00.arch", "Lycee-MS_01012026_08h00.arch",
                                     "Lycee-MS_02012026_08h00.arch", "Autre_01012020_08h00.arch", "Lycee_notes.txt",
                                     "Lycee_28022026_13h00"}));
    EXPECT_TRUE(std::filesystem::exists(Dossier.Chemin + "/garde/fichier"));
    const std::string archive = Repertoire + "/Lycee_05032026_14h00.arch";
    EXPECT_EQ(ValeursCopie(FromUtf8(archive)), (std::set<int32_t>{1}));
    EXPECT_EQ(ModeCopie(archive), 0600u);
    EXPECT_FALSE(Archive->AucuneArchiveDuJour());
}

// Archives written while the clock was set years ahead fill the count: the archive made now,
// dated before them, is kept all the same; the purge takes the oldest of the others.
TEST_F(Archivage, TheArchiveJustWrittenIsKeptWhenArchivesDatedAheadFillTheCount) {
    Regler(true, {oaQuotidien}, 2);
    std::filesystem::create_directories(Repertoire);
    for (const char* nom : {"Lycee_01032030_13h00.arch", "Lycee_02032030_13h00.arch", "Lycee_01032026_13h00.arch"})
        Toucher(Repertoire + "/" + nom);
    ComPtr<IErreur> erreur;
    Archive->Sauvegarder(erreur);
    EXPECT_FALSE(erreur);
    EXPECT_EQ(Fichiers(Repertoire), (std::set<std::string>{"Lycee_05032026_14h00.arch", "Lycee_02032030_13h00.arch"}));
    EXPECT_TRUE(EstCopieServeur(FromUtf8(Repertoire + "/Lycee_05032026_14h00.arch")));
}

// An archive killed as it wrote left its partial file, under a dated name no later archive
// takes: the next archive of the base removes those of its archives (periodic or at a putting
// in service), never another base's, a backup's, or any while an archive (of another process)
// is being written in the folder.
TEST_F(Archivage, PartialFilesOfKilledArchivesGoWithTheNextArchive) {
    Regler(true, {oaQuotidien}, 15);
    std::filesystem::create_directories(Repertoire);
    const std::set<std::string> partiels{"Lycee_01032026_13h00.arch.ecriture", "Lycee-MS_02032026_08h00.arch.ecriture"};
    const std::set<std::string> autres{"Autre_01032026_13h00.arch.ecriture", "Lycee_SAUV1.tmp.ecriture",
                                       "Lycee_notes.ecriture"};
    for (const std::set<std::string>* noms : {&partiels, &autres})
        for (const std::string& nom : *noms) Toucher(Repertoire + "/" + nom);
    std::set<std::string> tous = partiels;
    tous.insert(autres.begin(), autres.end());
    tous.insert("Lycee_05032026_14h00.arch");
    ComPtr<IErreur> erreur;
    {
        platform::OpenedFolder ecriture;
        ASSERT_TRUE(ecriture.Open(Repertoire));
        ASSERT_EQ(::flock(ecriture.Fd(), LOCK_SH), 0);
        Archive->Sauvegarder(erreur);
        EXPECT_FALSE(erreur);
        EXPECT_EQ(Fichiers(Repertoire), tous);
    }
    Archive->Sauvegarder(erreur);
    EXPECT_FALSE(erreur);
    std::set<std::string> restent = autres;
    restent.insert("Lycee_05032026_14h00.arch");
    EXPECT_EQ(Fichiers(Repertoire), restent);
}

// Two safety copies in one minute (archives asked for before the base in service is replaced):
// the second adds "-2" instead of writing over the first; both count among the base's archives.
// Outside such a scope an archive of the minute is written again, as ever.
TEST_F(Archivage, ASafetyCopyNeverWritesOverAnArchiveOfTheSameMinute) {
    Regler(true, {oaQuotidien}, 3);
    ComPtr<IErreur> erreur;
    {
        TPorteeCopiesDeSurete surete;
        Archive->Sauvegarder(erreur);
        EXPECT_FALSE(erreur);
        Archive->Sauvegarder(erreur);
        EXPECT_FALSE(erreur);
    }
    EXPECT_EQ(Fichiers(Repertoire), (std::set<std::string>{"Lycee_05032026_14h00.arch", "Lycee_05032026_14h00-2.arch"}));
    EXPECT_TRUE(EstCopieServeur(FromUtf8(Repertoire + "/Lycee_05032026_14h00-2.arch")));
    Archive->Sauvegarder(erreur);
    EXPECT_FALSE(erreur);
    EXPECT_EQ(Fichiers(Repertoire), (std::set<std::string>{"Lycee_05032026_14h00.arch", "Lycee_05032026_14h00-2.arch"}));
}

// The night daylight saving time ends, the clock shows 02:00 to 03:00 twice: an archive at
// 02:30 the second time finds the name of the one made an hour before, the only copy of the base
// as it was then. It takes "-2"; the purge counts both.
TEST_F(Archivage, AnArchiveInTheRepeatedAutumnHourNeverWritesOverTheOneOfAnHourBefore) {
    Regler(true, {oaAChaqueOuverture}, 3);
    g_maintenant = EncodeDateTime(2026, 10, 25, 2, 30, 10, 0);
    ComPtr<IErreur> erreur;
    Archive->Sauvegarder(erreur);
    ASSERT_FALSE(erreur);
    const std::string premiere = Repertoire + "/Lycee_25102026_02h30.arch";
    ASSERT_TRUE(std::filesystem::exists(premiere));
    // Written an hour ago on the system's clock.
    std::filesystem::last_write_time(premiere, std::filesystem::last_write_time(premiere) - std::chrono::hours(1));
    Archive->Sauvegarder(erreur);
    ASSERT_FALSE(erreur);
    EXPECT_EQ(Fichiers(Repertoire), (std::set<std::string>{"Lycee_25102026_02h30.arch", "Lycee_25102026_02h30-2.arch"}));
    EXPECT_TRUE(EstCopieServeur(FromUtf8(premiere)));
    EXPECT_TRUE(EstCopieServeur(FromUtf8(Repertoire + "/Lycee_25102026_02h30-2.arch")));
}

// The archives' folder checked, then replaced by a link to another folder holding archives of
// the same base: the archive goes to the default folder, and the purge deletes nothing where
// the link leads.
TEST_F(Archivage, AFolderSwappedForALinkIsNeitherWrittenNorPurged) {
    namespace fs = std::filesystem;
    const std::string defaut = CheminSysteme(TParametresTachesAuto::RepertoireArchivesParDefaut());
    const bool defautExistait = fs::exists(defaut);
    Regler(true, {oaQuotidien}, 1);
    fs::create_directories(Repertoire);
    TDossierEssai ailleurs;
    const std::set<std::string> anciennes{"Lycee_01032026_13h00.arch", "Lycee_02032026_13h00.arch"};
    for (const std::string& nom : anciennes) Toucher(ailleurs.Chemin + "/" + nom);
    fs::rename(Repertoire, Repertoire + ".deplace");
    fs::create_directory_symlink(ailleurs.Chemin, Repertoire);
    ComPtr<IErreur> erreur;
    Archive->Sauvegarder(erreur);
    EXPECT_FALSE(erreur);
    EXPECT_EQ(Fichiers(ailleurs.Chemin), anciennes);
    EXPECT_TRUE(fs::exists(defaut + "/Lycee_05032026_14h00.arch"));
    EXPECT_EQ(Archive->NomArchiveCourante(), FromUtf8(defaut + "/Lycee_05032026_14h00.arch"));
    EXPECT_EQ(Journaux.Lignes, (std::vector<String>{u"Archivage/Dossier de copies refusé",
                                                    u"Archivage/Dossier non autorisé par le serveur"}));
    fs::remove(defaut + "/Lycee_05032026_14h00.arch");
    if (!defautExistait) fs::remove_all(defaut);
}

TEST_F(Archivage, AFailedCopyLeavesEveryArchiveAndReportsIt) {
    Regler(true, {oaQuotidien}, 1);
    std::filesystem::create_directories(Repertoire);
    Toucher(Repertoire + "/Lycee_01032026_13h00.arch");
    Toucher(Repertoire + "/Lycee_02032026_13h00.arch");
    Perso.Echecs = 1;
    ComPtr<IErreur> erreur;
    Archive->Sauvegarder(erreur);
    EXPECT_TRUE(erreur);
    // At an opening the failure goes to the journal.
    Regler(true, {oaAChaqueOuverture}, 1);
    Perso.Echecs = 1;
    Archive->ArchiverALOuverture();
    EXPECT_EQ(Journaux.Lignes,
              (std::vector<String>{u"Archivage/Exception levée lors de l'archivage à l'ouverture d'une base TLX"}));
    EXPECT_EQ(Fichiers(Repertoire),
              (std::set<std::string>{"Lycee_01032026_13h00.arch", "Lycee_02032026_13h00.arch"}));
    // The next one succeeds and the count applies again.
    Archive->Sauvegarder(erreur);
    EXPECT_FALSE(erreur);
    EXPECT_EQ(Fichiers(Repertoire), (std::set<std::string>{"Lycee_05032026_14h00.arch"}));
}

// The scheduled archive that fails is journalled: on a server no window shows it.
TEST_F(Archivage, AScheduledArchiveThatFailsIsJournalled) {
    Regler(true, {oaQuotidien}, 1);
    Perso.Echecs = 1;
    Tache->Sauvegarder();
    EXPECT_EQ(Journaux.Lignes, (std::vector<String>{u"Archivage/Problème lors de l'archivage automatique"}));
    EXPECT_FALSE(std::filesystem::exists(Repertoire) && !Fichiers(Repertoire).empty());
}

TEST_F(Archivage, OpeningsArchiveAsTheOptionsSayAndTheFolderIsMadePrivate) {
    Repertoire = Dossier.Chemin + "/nouveau/archives";
    Regler(true, {oaAPremiereOuverture}, 15);
    EXPECT_TRUE(Archive->AucuneArchiveDuJour());
    Archive->ArchiverALOuverture();
    EXPECT_EQ(ModeCopie(Repertoire), 0700u);
    EXPECT_EQ(Fichiers(Repertoire).size(), 1u);
    Avancer(Minute);
    Archive->ArchiverALOuverture(); // already one today
    EXPECT_EQ(Fichiers(Repertoire).size(), 1u);
    Regler(true, {oaAChaqueOuverture}, 15);
    Archive->ArchiverALOuverture();
    EXPECT_EQ(Fichiers(Repertoire).size(), 2u);
    EXPECT_TRUE(Archive->ArchiverALaMiseEnService());
    EXPECT_TRUE(Fichiers(Repertoire).contains("Lycee-MS_05032026_14h01.arch"));
    // One asked now is named as the periodic ones.
    Avancer(Minute);
    EXPECT_TRUE(Archive->ArchiverMaintenant());
    EXPECT_TRUE(Fichiers(Repertoire).contains("Lycee_05032026_14h02.arch"));
    // Off: nothing at opening.
    Regler(false, {oaAChaqueOuverture}, 15);
    Avancer(Minute);
    Archive->ArchiverALOuverture();
    EXPECT_EQ(Fichiers(Repertoire).size(), 4u);
}

namespace {

// The questions asked, answered as set; the window mode is on while it lives (the archive asks only
// there: nobody answers a server).
struct TQuestionsArchivage {
    static inline std::vector<String> Posees;
    static inline int32_t Reponse = cReponseMessageSimpleOui;
    static int32_t Repondre(const String& AMessage, const String&, TypeGenreMessageSimple) {
        Posees.push_back(AMessage);
        return Reponse;
    }
    TQuestionsArchivage() {
        Posees.clear();
        TSingletonDictionnaireExtensions::AjouterExtension(IPileGestionMessageSimple::IID, Pile.get());
        DefinirModuleFenetresProgramme(&Module);
    }
    ~TQuestionsArchivage() {
        DefinirModuleFenetresProgramme(nullptr);
        TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID);
    }
    TlxModuleFenetres Module{};
    ComPtr<IGestionMessageSimple> Reponses{new TGestionMessageSimpleCallback(Repondre, false, nullptr)};
    ComPtr<TPileGestionMessageSimple> Pile{new TPileGestionMessageSimple(Reponses.get())};
};

} // namespace

// In window mode an archive folder that does not exist is asked before it is made, at an opening
// and when the administrator archives now: "Non" makes nothing and archives nothing; "Oui" makes it
// and archives, under the wait window "Archivage en cours". The scheduled archive asks nothing.
TEST_F(Archivage, AMissingFolderIsAskedBeforeItIsMadeAndTheArchiveRunsUnderItsWaitWindow) {
    Repertoire = Dossier.Chemin + "/absent/archives";
    Regler(true, {oaAChaqueOuverture, oaQuotidien}, 15);
    const TQuestionsArchivage questions;
    const TPatiencesVues vues;
    const std::vector<String> question{u"Le répertoire d'archivage \"" + FromUtf8(Repertoire) +
                                       u"\" n'existe pas. Voulez-vous que TLX le crée afin d'archiver la base ? "};
    TQuestionsArchivage::Reponse = 7; // Non
    Archive->ArchiverALOuverture();
    EXPECT_FALSE(Archive->ArchiverMaintenant());
    EXPECT_EQ(TQuestionsArchivage::Posees, (std::vector<String>{question[0], question[0]}));
    EXPECT_FALSE(std::filesystem::exists(Repertoire)) << "nothing made";
    EXPECT_TRUE(TPatiencesVues::Textes.empty()) << "nothing written";
    TQuestionsArchivage::Posees.clear();
    TQuestionsArchivage::Reponse = cReponseMessageSimpleOui;
    Archive->ArchiverALOuverture();
    EXPECT_EQ(TQuestionsArchivage::Posees, question);
    EXPECT_EQ(Fichiers(Repertoire).size(), 1u);
    EXPECT_EQ(TPatiencesVues::Textes, std::vector<String>{u"Archivage en cours"});
    // Once it is there nothing is asked; nor by the scheduled archive.
    TQuestionsArchivage::Posees.clear();
    Avancer(Minute);
    EXPECT_TRUE(Archive->ArchiverMaintenant());
    std::filesystem::remove_all(Repertoire);
    Avancer(Minute);
    ComPtr<IErreur> erreur;
    Archive->Sauvegarder(erreur);
    EXPECT_FALSE(erreur) << ToUtf8([&] { String t; if (erreur) erreur->GetLibelle(t); return t; }());
    EXPECT_TRUE(TQuestionsArchivage::Posees.empty());
    EXPECT_EQ(Fichiers(Repertoire).size(), 1u);
}

TEST_F(Archivage, TheStateCheckNamesWhatIsMissing) {
    ComPtr<IResultat> resultat;
    Tache->ChargerParametres(false);
    Tache->VerifierEtat(resultat);
    EXPECT_TRUE(dynamic_cast<TErrArchivageNonParametre*>(resultat.get()));
    Regler(true, {oaQuotidien}, 15);
    Tache->VerifierEtat(resultat);
    EXPECT_TRUE(dynamic_cast<TErrArchivageLectureSeule*>(resultat.get()));
    std::filesystem::create_directories(Repertoire);
    Tache->VerifierEtat(resultat);
    EXPECT_FALSE(resultat);
    String masque;
    Tache->MasqueFichiersArchive(String(), true, masque);
    EXPECT_EQ(masque, FromUtf8(Repertoire + "/Lycee-MS_*.arch"));
}

// The archive turned on with no folder (the settings' own default) works in the default archive
// folder, and everything that looks for its archives looks there: the mask the restoration lists
// them by, the first opening of the day, the state check; nothing journals a folder replaced.
TEST_F(Archivage, AnArchiveWithoutAFolderIsWrittenAndFoundInTheDefaultOne) {
    namespace fs = std::filesystem;
    const std::string defaut = CheminSysteme(TParametresTachesAuto::RepertoireArchivesParDefaut());
    const bool defautExistait = fs::exists(defaut);
    Repertoire.clear();
    Regler(true, {oaAPremiereOuverture, oaQuotidien}, 15);
    Archive->ArchiverALOuverture();
    const std::string premiere = defaut + "/Lycee_05032026_14h00.arch";
    EXPECT_TRUE(fs::exists(premiere));
    String masque;
    Tache->MasqueFichiersArchive(String(), false, masque);
    EXPECT_EQ(masque, FromUtf8(defaut + "/Lycee_*.arch"));
    ComPtr<IResultat> etat;
    Tache->VerifierEtat(etat);
    EXPECT_FALSE(etat);
    // Already one today: the next opening archives nothing.
    Avancer(Minute);
    Archive->ArchiverALOuverture();
    EXPECT_FALSE(fs::exists(defaut + "/Lycee_05032026_14h01.arch"));
    EXPECT_EQ(Journaux.Lignes, std::vector<String>{});
    fs::remove(premiere);
    fs::remove(defaut + "/Lycee_05032026_14h01.arch");
    if (!defautExistait) fs::remove_all(defaut);
}

// The folder set is refused as it is opened (another account may write in it): the archives go
// to the default folder, and the mask that lists them for a restoration and finds the one made
// now names that folder, as the first opening of the day looks there.
TEST_F(Archivage, TheMaskNamesTheFolderTheArchivesGoTo) {
    namespace fs = std::filesystem;
    const String defaut = TParametresTachesAuto::RepertoireArchivesParDefaut();
    const bool defautExistait = fs::exists(CheminSysteme(defaut));
    fs::create_directories(Repertoire);
    Regler(true, {oaQuotidien}, 15);
    fs::permissions(Repertoire, fs::perms::others_write, fs::perm_options::add);
    ComPtr<IErreur> erreur;
    Archive->Sauvegarder(erreur);
    EXPECT_FALSE(erreur);
    const std::string archive = CheminSysteme(CombinerChemin(defaut, u"Lycee_05032026_14h00.arch"));
    EXPECT_TRUE(fs::exists(archive));
    String masque;
    Tache->MasqueFichiersArchive(String(), false, masque);
    EXPECT_EQ(masque, CombinerChemin(defaut, u"Lycee_*.arch"));
    // The first opening of the day finds it there: it archives no more.
    EXPECT_FALSE(Archive->AucuneArchiveDuJour());
    fs::remove(archive);
    if (!defautExistait) fs::remove_all(CheminSysteme(defaut));
}

TEST_F(Archivage, ABaseThatIsNoTimetableFileIsNeverArchived) {
    Regler(true, {oaQuotidien, oaAChaqueOuverture}, 15);
    Couple->Net->SetNomFichier(Dossier.Nom("Lycee.bak"), true);
    ComPtr<IErreur> erreur;
    Archive->Sauvegarder(erreur);
    Archive->ArchiverALOuverture();
    EXPECT_FALSE(erreur);
    EXPECT_FALSE(std::filesystem::exists(Repertoire));
}

} // namespace

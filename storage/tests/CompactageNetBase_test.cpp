// The compaction of an older base by converter libraries built with the tests (ConvBaseEssaiA
// and B accept every base, N none): which library is used, the backups kept, the message when
// none accepts, libraries refused for where they lie or who may change them, a base read
// again once compacted, and a conversion killed at any moment.

#include "data/persistence/ExceptionNet.h"
#include "host/ParametresProcessus.h"
#include "storage/CompactageNetBase.h"
#include "storage/tests/BaseEssai.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <random>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::string LireTout(const std::string& AChemin) {
    std::ifstream f(AChemin, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}
void EcrireTout(const std::string& AChemin, const std::string& AOctets) {
    std::ofstream(AChemin, std::ios::binary | std::ios::trunc) << AOctets;
}

// The older program: its files carry version 3.0.
class TNetBaseAncienneEssai : public TNetBaseEssai {
public:
    using TNetBaseEssai::TNetBaseEssai;
    void GetVersionProgramme(TypeVersion& AVersion) override {
        AVersion = TypeVersion({3, 0, 0, 0}, u"Essai");
    }
};

class CompactageNetBase : public ::testing::Test {
protected:
    void SetUp() override {
        Bibliotheques = Dossier.Chemin + "/programme";
        fs::create_directory(Bibliotheques);
        ::chmod(Bibliotheques.c_str(), 0755);
        Trace = Dossier.Chemin + "/trace.txt";
        Sortie = Dossier.Chemin + "/sortie.tlx";
        ::setenv("TLX_CONVBASE_TRACE", Trace.c_str(), 1);
        ::setenv("TLX_CONVBASE_SORTIE", Sortie.c_str(), 1);
        EcrireTout(Sortie, "compacte");
        DefinirParametresProcessus({u"/usr/bin/tlxserveur"});
    }
    void TearDown() override {
        ::unsetenv("TLX_CONVBASE_TRACE");
        ::unsetenv("TLX_CONVBASE_SORTIE");
        DefinirParametresProcessus({u"/usr/bin/tlxserveur"});
    }
    // The test library ConvBaseEssai<AQui> copied into the program's folder under ANom.
    void Installer(const char* AQui, const std::string& ANom, const std::string& ADossier = {}) {
        const std::string cible = (ADossier.empty() ? Bibliotheques : ADossier) + "/" + ANom;
        fs::copy_file(std::string(TLX_CONVBASE_ESSAI_DOSSIER) + "/ConvBaseEssai" + AQui + ".so", cible,
                      fs::copy_options::overwrite_existing);
        ::chmod(cible.c_str(), 0755);
    }
    // The calls the libraries traced, one line each.
    std::vector<std::string> Appels() {
        std::vector<std::string> lignes;
        std::ifstream f(Trace);
        for (std::string l; std::getline(f, l);) lignes.push_back(l);
        return lignes;
    }
    bool Compacter(const std::string& AFichier) {
        ComPtr<TCompactageNetBase> compactage(new TCompactageNetBase(FromUtf8(Bibliotheques)));
        return compactage->Compacter(FromUtf8(AFichier), PVQ_BRIVEL, nullptr, TypeVersion{3, 0, 7});
    }
    std::string Base(const std::string& ANom, const std::string& AContenu = "ancienne") {
        const std::string chemin = Dossier.Chemin + "/" + ANom;
        EcrireTout(chemin, AContenu);
        return chemin;
    }

    TDossierEssai Dossier;
    std::string Bibliotheques, Trace, Sortie;
};

} // namespace

TEST_F(CompactageNetBase, WithoutALibraryThatAcceptsTheBaseTheOpeningIsRefused) {
    const std::string base = Base("Lycee.tlx");
    for (bool avecRefusant : {false, true}) {
        SCOPED_TRACE(avecRefusant);
        if (avecRefusant) Installer("N", "ConvBaseN.so");
        try {
            Compacter(base);
            ADD_FAILURE() << "compacted";
        } catch (const EExceptionAbandonLecture& e) {
            EXPECT_EQ(e.Cause(), CausePreRenseignee);
            EXPECT_EQ(e.Titre(), u"Ouverture impossible");
            EXPECT_EQ(e.Message().rfind(
                          u"La base n'est pas correctement compactée.\r\nVeuillez l'enregistrer à nouveau "
                          u"avec la dernière version de 3 pour pouvoir l'ouvrir dans ",
                          0),
                      0u)
                << ToUtf8(e.Message());
        }
        EXPECT_EQ(LireTout(base), "ancienne");
    }
    // The refusing library was asked with the product and the four numbers, missing ones 0.
    EXPECT_EQ(Appels(), std::vector<std::string>{"N VersionEstGeree 1 3 0 7 0"});
}

TEST_F(CompactageNetBase, TheFirstAcceptingLibraryConvertsAndABackupIsKept) {
    struct Cas {
        const char* Libelle;
        std::string Fichier;
        std::vector<std::string> Existants;
        std::string Sauvegarde;
    };
    const Cas cas[] = {
        {"first backup", "Lycee.tlx", {}, "Lycee_CMD.bak"},
        {"backups none and 1 taken", "Lycee.tlx", {"Lycee_CMD.bak", "Lycee_CMD1.bak"}, "Lycee_CMD2.bak"},
        {"a further dot kept", "Lycee.2024.tlx", {}, "Lycee.2024_CMD.bak"},
    };
    Installer("N", "ConvBase0.so");
    Installer("A", "ConvBaseA.so");
    Installer("B", "ConvBaseB.so");
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        TDossierEssai dossier;
        for (const std::string& existant : c.Existants) EcrireTout(dossier.Chemin + "/" + existant, "autre");
        const std::string base = dossier.Chemin + "/" + c.Fichier;
        EcrireTout(base, "ancienne");
        fs::remove(Trace);
        EXPECT_TRUE(Compacter(base));
        EXPECT_EQ(LireTout(base), "compacte");
        EXPECT_EQ(LireTout(dossier.Chemin + "/" + c.Sauvegarde), "ancienne");
        EXPECT_EQ(fs::status(dossier.Chemin + "/" + c.Sauvegarde).permissions() & fs::perms::all,
                  fs::perms::owner_read | fs::perms::owner_write);
        for (const std::string& existant : c.Existants)
            EXPECT_EQ(LireTout(dossier.Chemin + "/" + existant), "autre");
        // Asked in name order; the first that accepts converts, and its memory is given back.
        EXPECT_EQ(Appels(),
                  (std::vector<std::string>{"N VersionEstGeree 1 3 0 7 0", "A VersionEstGeree 1 3 0 7 0",
                                            "A Convertir 8 0 0 0 0", "A LibererMemoire 1 0 0 0 0"}));
    }
}

TEST_F(CompactageNetBase, AFailedConversionLeavesTheFileAndWritesNoBackup) {
    Installer("A", "ConvBaseA.so");
    ::unsetenv("TLX_CONVBASE_SORTIE");
    const std::string base = Base("Lycee.tlx");
    try {
        Compacter(base);
        ADD_FAILURE() << "compacted";
    } catch (const EExceptionAbandonLecture& e) {
        EXPECT_EQ(e.Cause(), ErreurInconnue);
    }
    EXPECT_EQ(LireTout(base), "ancienne");
    EXPECT_FALSE(fs::exists(Dossier.Chemin + "/Lycee_CMD.bak"));
    EXPECT_EQ(Appels().back(), "A LibererMemoire 0 0 0 0 0");
}

// A disk with room for the backup but not for the compacted file: the base stays as it was and
// the backup, a copy of it nobody needs, does not stay to fill the disk at each attempt.
TEST_F(CompactageNetBase, AReplacementTheDiskRefusesLeavesTheFileAndNoBackup) {
    Installer("A", "ConvBaseA.so");
    ::unsetenv("TLX_CONVBASE_TRACE");
    EcrireTout(Sortie, std::string(4096, 'c'));
    const std::string base = Base("Lycee.tlx");
    rlimit limite{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limite), 0);
    const auto signal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit basse = limite;
    basse.rlim_cur = 1024; // the backup's 8 bytes, not the compacted file's 4096
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &basse), 0);
    bool refuse = false;
    try {
        Compacter(base);
    } catch (const EExceptionAbandonLecture&) {
        refuse = true;
    }
    setrlimit(RLIMIT_FSIZE, &limite);
    std::signal(SIGXFSZ, signal);
    EXPECT_TRUE(refuse);
    EXPECT_EQ(LireTout(base), "ancienne");
    std::vector<std::string> restes;
    for (const auto& f : fs::directory_iterator(Dossier.Chemin))
        if (f.path().filename().string().starts_with("Lycee") || f.path().filename().string().starts_with(".Lycee"))
            restes.push_back(f.path().filename().string());
    EXPECT_EQ(restes, std::vector<std::string>{"Lycee.tlx"});
    // With room, the same base compacts and keeps its backup.
    EXPECT_TRUE(Compacter(base));
    EXPECT_EQ(LireTout(base), std::string(4096, 'c'));
    EXPECT_EQ(LireTout(Dossier.Chemin + "/Lycee_CMD.bak"), "ancienne");
}

// Libraries the command line names, or that others may change, are never loaded.
TEST_F(CompactageNetBase, LibrariesOutsideTheFolderOrWritableByOthersAreRefused) {
    const std::string ailleurs = Dossier.Chemin + "/ailleurs";
    fs::create_directory(ailleurs);
    ::chmod(ailleurs.c_str(), 0755);
    Installer("A", "ConvBaseA.so", ailleurs);
    fs::create_symlink(ailleurs + "/ConvBaseA.so", Bibliotheques + "/ConvBaseLien.so");
    const std::string base = Base("Lycee.tlx");
    struct Cas {
        const char* Libelle;
        std::function<void()> Preparer;
    };
    const Cas cas[] = {
        {"a link to a library elsewhere", [] {}},
        {"DllConvBase naming a library elsewhere",
         [&] {
             DefinirParametresProcessus(
                 {u"/usr/bin/tlxserveur", u"-DllConvBase", FromUtf8(ailleurs + "/ConvBaseA.so")});
         }},
        {"DllConvBase leaving the folder",
         [&] {
             DefinirParametresProcessus(
                 {u"/usr/bin/tlxserveur", u"-DllConvBase", u"../ailleurs/ConvBaseA.so"});
         }},
        {"a library others may write",
         [&] {
             Installer("A", "ConvBaseA.so");
             ::chmod((Bibliotheques + "/ConvBaseA.so").c_str(), 0757);
         }},
        {"a folder others may write",
         [&] {
             ::chmod((Bibliotheques + "/ConvBaseA.so").c_str(), 0755);
             ::chmod(Bibliotheques.c_str(), 0777);
         }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        c.Preparer();
        EXPECT_THROW(Compacter(base), EExceptionAbandonLecture);
        EXPECT_TRUE(Appels().empty()) << "loaded";
        EXPECT_EQ(LireTout(base), "ancienne");
    }
    // Once the folder is the owner's alone, the library named by the command line is used.
    ::chmod(Bibliotheques.c_str(), 0755);
    fs::rename(Bibliotheques + "/ConvBaseA.so", Bibliotheques + "/Convertisseur.so");
    DefinirParametresProcessus({u"/usr/bin/tlxserveur", u"-DllConvBase", u"Convertisseur.so"});
    EXPECT_TRUE(Compacter(base));
    EXPECT_EQ(LireTout(base), "compacte");
}

// A base of the older program whose journal this one may not replay: compacted by the
// library, then read from the start.
TEST_F(CompactageNetBase, TheNetBaseReadsTheCompactedFileAgain) {
    Installer("A", "ConvBaseA.so");
    const String nom = Dossier.Nom("Lycee.tlx");
    std::string avecJournal;
    {
        TPersonnalisationEssai perso;
        TCoupleEssai couple(&perso);
        couple.Net.reset();
        couple.Net = TNetBase::Creer<TNetBaseAncienneEssai>(0, &couple.Invocateurs, &perso,
                                                            TypeModesNetBase{}, couple.BaseXi.get());
        couple.Creer(nom);
        couple.AjouterValide(u"journalisee", 7);
        avecJournal = LireTout(ToUtf8(nom));
        ComPtr<IResultat> resultat;
        couple.Net->Ecrire(nullptr, nullptr, resultat);
        EcrireTout(Sortie, LireTout(ToUtf8(nom)));
    }
    ASSERT_NE(avecJournal, LireTout(Sortie));
    EcrireTout(ToUtf8(nom), avecJournal);

    TPersonnalisationEssai perso;
    TCoupleEssai couple(&perso);
    couple.Net->SetCompactage(
        ComPtr<ICompactageNetBase>(new TCompactageNetBase(FromUtf8(Bibliotheques))).get());
    couple.Lire(nom);
    EXPECT_EQ(couple.BaseXi->Articles->Noms(), std::vector<String>{u"journalisee"});
    EXPECT_EQ(LireTout(ToUtf8(nom)), LireTout(Sortie));
    EXPECT_EQ(LireTout(Dossier.Chemin + "/Lycee_CMD.bak"), avecJournal);
}

// A child compacts a file and is killed at random moments of the conversion (measured once
// uninterrupted): the file is always the whole former content or the whole compacted one.
TEST_F(CompactageNetBase, AKilledConversionLeavesTheOldFileOrTheNewOne) {
    Installer("A", "ConvBaseA.so");
    ::unsetenv("TLX_CONVBASE_TRACE");
    const std::string ancienne(1024 * 1024, 'a');
    const std::string nouvelle(768 * 1024 + 17, 'n');
    EcrireTout(Sortie, nouvelle);
    const std::string base = Base("Lycee.tlx", ancienne);
    // One conversion in a child; killed after ADelai microseconds unless it is negative.
    auto tour = [&](int64_t ADelai) {
        int tube[2];
        if (::pipe(tube) != 0) return false;
        const pid_t enfant = ::fork();
        if (enfant < 0) return false;
        if (enfant == 0) {
            ::close(tube[0]);
            const char pret = 1;
            if (::write(tube[1], &pret, 1) != 1) ::_exit(4);
            try {
                Compacter(base);
            } catch (...) {
                ::_exit(3);
            }
            ::_exit(0);
        }
        ::close(tube[1]);
        char pret = 0;
        const bool lu = ::read(tube[0], &pret, 1) == 1;
        ::close(tube[0]);
        if (lu && ADelai >= 0) {
            ::usleep(useconds_t(ADelai));
            ::kill(enfant, SIGKILL);
        }
        int statut = 0;
        ::waitpid(enfant, &statut, 0);
        return lu && (ADelai >= 0 || (WIFEXITED(statut) && WEXITSTATUS(statut) == 0));
    };
    auto remettre = [&] {
        EcrireTout(base, ancienne);
        // The backups, and the temporary files of killed rounds.
        for (const auto& e : fs::directory_iterator(Dossier.Chemin))
            if (e.path().filename() != "Lycee.tlx" && e.path() != Sortie && e.path() != Bibliotheques)
                fs::remove(e.path());
    };
    const auto debut = std::chrono::steady_clock::now();
    ASSERT_TRUE(tour(-1));
    const int64_t duree =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - debut)
            .count();
    ASSERT_EQ(LireTout(base), nouvelle);
    remettre();
    std::mt19937 alea(20240611);
    int anciennes = 0, nouvelles = 0;
    for (int n = 0; n < 24; ++n) {
        SCOPED_TRACE(n);
        ASSERT_TRUE(tour(int64_t(alea() % uint64_t(duree + duree / 4 + 1))));
        const std::string lue = LireTout(base);
        ASSERT_TRUE(lue == ancienne || lue == nouvelle) << "a mix of " << lue.size() << " bytes";
        (lue == ancienne ? anciennes : nouvelles)++;
        remettre();
    }
    RecordProperty("duree", std::to_string(duree));
    RecordProperty("anciennes", anciennes);
    RecordProperty("nouvelles", nouvelles);
}

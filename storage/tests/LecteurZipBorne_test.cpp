// The bounded zip reader: archives of the project's writer read back and extracted privately;
// hostile archives refused, with nothing written outside the destination and no more than a
// bounded amount inflated; existing files and planted links never followed.

#include "data/persistence/CompresseurZip.h"
#include "foundation/files/NomsFichiers.h"
#include "foundation/rtl/Streams.h"
#include "storage/LecteurZipBorne.h"
#include "storage/tests/ZipEssai.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

struct TDossierZip {
    TDossierZip() {
        std::string modele = (fs::temp_directory_path() / "tlx-zip-XXXXXX").string();
        Chemin = ::mkdtemp(modele.data());
    }
    ~TDossierZip() {
        std::error_code e;
        fs::remove_all(Chemin, e);
    }
    std::string Sous(const std::string& ANom) const { return Chemin + "/" + ANom; }
    std::string Chemin;
};

void Ecrire(const std::string& AChemin, const std::string& AOctets) {
    std::ofstream(AChemin, std::ios::binary) << AOctets;
}
void Ecrire(const std::string& AChemin, const std::vector<uint8_t>& AOctets) {
    std::ofstream(AChemin, std::ios::binary)
        .write(reinterpret_cast<const char*>(AOctets.data()), std::streamsize(AOctets.size()));
}
std::string Lire(const std::string& AChemin) {
    std::ifstream f(AChemin, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}
unsigned Mode(const std::string& AChemin) {
    struct stat st {};
    ::lstat(AChemin.c_str(), &st);
    return st.st_mode & 07777;
}
// Every path below the folder, relative to it.
std::vector<std::string> Contenu(const std::string& ADossier) {
    std::vector<std::string> noms;
    for (const auto& e : fs::recursive_directory_iterator(ADossier))
        noms.push_back(fs::relative(e.path(), ADossier).string());
    std::sort(noms.begin(), noms.end());
    return noms;
}

// Every entry extracted under its own name.
void ToutExtraire(TLecteurZipBorne& ALecteur, const std::string& ADossier) {
    for (int32_t i = 0; i < ALecteur.NombreEntrees(); ++i)
        ALecteur.Extraire(i, FromUtf8(ADossier), ALecteur.Entree(i).Nom);
}

} // namespace

TEST(LecteurZipBorne, AnArchiveOfTheProjectsWriterReadsBackAndExtractsPrivately) {
    TDossierZip d;
    Ecrire(d.Sous("Lycee.tlx"), std::string(300000, 'b') + "fin");
    fs::create_directories(d.Sous("Lycee/UTILISATEURS"));
    Ecrire(d.Sous("Lycee/UTILISATEURS/01.util"), "reglages");
    {
        TCompresseurZipStandard zip(FromUtf8(d.Sous("a.zip")), false);
        ASSERT_TRUE(zip.AjouterFichier(FromUtf8(d.Sous("Lycee.tlx")), false));
        ASSERT_TRUE(zip.AjouterFichier(FromUtf8(d.Sous("Lycee/UTILISATEURS/01.util")), true));
    }
    TLecteurZipBorne lecteur(FromUtf8(d.Sous("a.zip")));
    ASSERT_EQ(lecteur.NombreEntrees(), 2);
    EXPECT_EQ(lecteur.Entree(0).Nom, u"Lycee.tlx");
    EXPECT_EQ(lecteur.Entree(1).Nom, u"UTILISATEURS/01.util");
    EXPECT_EQ(lecteur.ChercherExtension(u".TLX"), 0);
    EXPECT_EQ(lecteur.ChercherExtension(u".zip"), -1);

    fs::create_directory(d.Sous("dest"));
    ToutExtraire(lecteur, d.Sous("dest"));
    EXPECT_EQ(Lire(d.Sous("dest/Lycee.tlx")), Lire(d.Sous("Lycee.tlx")));
    EXPECT_EQ(Lire(d.Sous("dest/UTILISATEURS/01.util")), "reglages");
    EXPECT_EQ(Mode(d.Sous("dest/Lycee.tlx")), 0600u);
    EXPECT_EQ(Mode(d.Sous("dest/UTILISATEURS")), 0700u);
    EXPECT_EQ(lecteur.OctetsLus(), 300003 + 8);

    // Read again, into a stream.
    TMemoryStream flux;
    lecteur.LireDansFlux(1, &flux);
    EXPECT_EQ(std::string(static_cast<const char*>(flux.Memory()), size_t(flux.Size())), "reglages");
}

TEST(LecteurZipBorne, NamesAreNormalisedOrRefused) {
    struct Cas {
        std::string Brut;
        const char16_t* Nom; // nullptr: refused
        bool Dossier = false;
    };
    const Cas cas[] = {
        {"a.txt", u"a.txt"},
        {"dossier\\a.txt", u"dossier/a.txt"},
        {"./a//b/./c", u"a/b/c"},
        {"d/", u"d", true},
        {"\xC3\xA9l\xC3\xA8ve.txt", u"élève.txt"},
        {"..a/b..", u"..a/b.."},
        {"../x", nullptr},
        {"a/../../x", nullptr},
        {"a\\..\\x", nullptr},
        {"/etc/x", nullptr},
        {"\\etc\\x", nullptr},
        {"C:\\x", nullptr},
        {"c:x", nullptr},
        {std::string("a\0b", 3), nullptr},
        {"", nullptr},
        {"./", nullptr},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Brut);
        String nom;
        bool dossier = false;
        EXPECT_EQ(NormaliserNomEntreeZip(c.Brut, nom, dossier), c.Nom != nullptr);
        if (c.Nom) {
            EXPECT_EQ(nom, c.Nom);
            EXPECT_EQ(dossier, c.Dossier);
        }
    }
}

// Each hostile archive is refused, on opening or while inflating; nothing appears outside the
// destination, the destination holds no partial file, and little was inflated.
TEST(LecteurZipBorne, HostileArchivesAreRefused) {
    using namespace zip_essai;
    std::vector<TEntree> beaucoup;
    for (int i = 0; i <= 10000; ++i) beaucoup.push_back(Fichier("f" + std::to_string(i), ""));
    struct Cas {
        const char* Libelle;
        std::vector<TEntree> Entrees;
    };
    const Cas cas[] = {
        {"../x", {Fichier("ok.txt", "bien"), Fichier("../x", "dehors")}},
        {"/etc/x", {Fichier("/etc/x", "dehors")}},
        {"C:\\x", {Fichier("C:\\x", "dehors")}},
        {"NUL in a name", {Fichier(std::string("a\0/../../x", 10), "dehors")}},
        {"a link entry", {Fichier("lien", "/etc/passwd", 0120777)}},
        {"a device entry", {Fichier("disque", "", 0060600)}},
        {"1 GiB of zeros", {Zeros("zeros.bin", 1024)}},
        {"a ratio bomb announcing 1000 bytes", {Zeros("bombe.bin", 1024, 1000)}},
        {"too many entries", beaucoup},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        TDossierZip d;
        Ecrire(d.Sous("a.zip"), Archive(c.Entrees));
        fs::create_directories(d.Sous("dest/sous"));
        int64_t inflates = 0;
        try {
            TLecteurZipBorne lecteur(FromUtf8(d.Sous("a.zip")));
            for (int32_t i = 0; i < lecteur.NombreEntrees(); ++i) {
                lecteur.Extraire(i, FromUtf8(d.Sous("dest/sous")), lecteur.Entree(i).Nom);
                inflates = lecteur.OctetsLus();
            }
            ADD_FAILURE() << "accepted";
        } catch (const EExceptionZipInvalide& e) {
            EXPECT_EQ(e.Message().rfind(u"Fichier archive invalide", 0), 0u) << ToUtf8(e.Message());
        }
        EXPECT_EQ(Contenu(d.Chemin), (std::vector<std::string>{"a.zip", "dest", "dest/sous"}));
        EXPECT_LE(inflates, 4 * 1024 * 1024);
    }
}

// The limits of the settings: what the archive announces and what it inflates.
TEST(LecteurZipBorne, LimitsAreCheckedWhileInflating) {
    using namespace zip_essai;
    TypeLimitesZip limites;
    limites.TailleMaxEntree = 3 * 1024 * 1024;
    limites.TailleMaxArchive = 5 * 1024 * 1024;
    limites.NombreMaxEntrees = 3;
    limites.TauxMaxCompression = 2000;
    auto lire = [&](const std::vector<TEntree>& AEntrees) {
        TLecteurZipBorne lecteur(Archive(AEntrees), limites);
        int64_t recus = 0;
        for (int32_t i = 0; i < lecteur.NombreEntrees(); ++i)
            lecteur.Lire(i, [&](const uint8_t*, size_t n) {
                recus += int64_t(n);
                EXPECT_LE(n, 64u * 1024);
            });
        return recus;
    };
    EXPECT_EQ(lire({Zeros("a", 3), Zeros("b", 2)}), 5 * 1024 * 1024);
    EXPECT_THROW(lire({Zeros("a", 4)}), EExceptionZipInvalide);
    EXPECT_THROW(lire({Zeros("a", 3), Zeros("b", 3)}), EExceptionZipInvalide);
    EXPECT_THROW(lire({Zeros("a", 1), Zeros("b", 1), Zeros("c", 1), Zeros("d", 1)}), EExceptionZipInvalide);
    // An entry that announces less than it holds stops at what it announced.
    EXPECT_THROW(lire({Zeros("a", 2, 100)}), EExceptionZipInvalide);
    // Reading the same entry again counts again.
    TLecteurZipBorne lecteur(Archive({Zeros("a", 3)}), limites);
    lecteur.Lire(0, [](const uint8_t*, size_t) {});
    EXPECT_THROW(lecteur.Lire(0, [](const uint8_t*, size_t) {}), EExceptionZipInvalide);
    // The ratio: zeros inflate a thousand times over.
    limites.TauxMaxCompression = 100;
    EXPECT_THROW(lire({Zeros("a", 2)}), EExceptionZipInvalide);
    std::string brouillon(2 * 1024 * 1024, '\0');
    uint32_t x = 1;
    for (char& c : brouillon) c = char((x = x * 1103515245 + 12345) >> 24);
    EXPECT_EQ(lire({Fichier("brouillon", brouillon)}), 2 * 1024 * 1024);
}

TEST(LecteurZipBorne, ExtractionNeverEmptiesAFileNorFollowsALink) {
    using namespace zip_essai;
    TDossierZip d;
    Ecrire(d.Sous("a.zip"), Archive({Fichier("garde.txt", "nouveau"), Fichier("lien/x.txt", "dehors")}));
    fs::create_directories(d.Sous("dest"));
    fs::create_directories(d.Sous("ailleurs"));
    Ecrire(d.Sous("dest/garde.txt"), "ancien");
    fs::create_directory_symlink(d.Sous("ailleurs"), d.Sous("dest/lien"));
    TLecteurZipBorne lecteur(FromUtf8(d.Sous("a.zip")));
    EXPECT_THROW(lecteur.Extraire(0, FromUtf8(d.Sous("dest")), u"garde.txt"), EFCreateError);
    EXPECT_EQ(Lire(d.Sous("dest/garde.txt")), "ancien");
    EXPECT_THROW(lecteur.Extraire(1, FromUtf8(d.Sous("dest")), u"lien/x.txt"), EFCreateError);
    EXPECT_TRUE(fs::is_empty(d.Sous("ailleurs")));
    // A name given by the caller is held to the same rule.
    EXPECT_THROW(lecteur.Extraire(0, FromUtf8(d.Sous("dest")), u"../garde.txt"), EFCreateError);
    EXPECT_FALSE(fs::exists(d.Sous("garde.txt")));
    // A damaged entry leaves no partial file.
    std::vector<uint8_t> octets = Archive({Fichier("abime.txt", std::string(100000, 'z'))});
    octets[60] ^= 0xFF;
    Ecrire(d.Sous("b.zip"), octets);
    TLecteurZipBorne abime(FromUtf8(d.Sous("b.zip")));
    EXPECT_THROW(abime.Extraire(0, FromUtf8(d.Sous("dest")), u"abime.txt"), EExceptionZipInvalide);
    EXPECT_FALSE(fs::exists(d.Sous("dest/abime.txt")));
}

TEST(LecteurZipBorne, WhatIsNoArchiveIsRefused) {
    TDossierZip d;
    Ecrire(d.Sous("vide.zip"), "");
    Ecrire(d.Sous("texte.zip"), std::string(5000, 'P'));
    EXPECT_THROW(TLecteurZipBorne(FromUtf8(d.Sous("vide.zip"))), EExceptionZipInvalide);
    EXPECT_THROW(TLecteurZipBorne(FromUtf8(d.Sous("texte.zip"))), EExceptionZipInvalide);
    EXPECT_THROW(TLecteurZipBorne(FromUtf8(d.Sous("absent.zip"))), EExceptionZipInvalide);
    EXPECT_THROW(TLecteurZipBorne(FromUtf8(d.Chemin)), EExceptionZipInvalide);
}

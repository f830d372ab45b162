#include "data/persistence/ActionPostLectureArticle.h"
#include "data/persistence/DictionnaireConvertisseurs.h"
#include "data/persistence/PersistanceBidonPourIdentsAuto.h"
#include "data/persistence/ResultatBase.h"
#include "data/persistence/tests/NetEssai.h"
#include "data/xi/BaseXi.h"
#include "foundation/rtl/Encoding.h"
#include "foundation/rtl/TexteCompact.h"
#include "foundation/serialisation/BinaryFormatter.h"

#include <gtest/gtest.h>

TLX_CLASS_IMPL(TXiPupilles)
TLX_CLASS_IMPL(TNetBaseEssai)
TLX_CLASS_IMPL(TNetXiPupilles)
TLX_CLASS_IMPL(TNetFormatterEssai)
TLX_CLASS_IMPL(TNetFormatterAncien)
TLX_CLASS_IMPL(TListeFormatsEssai)

TLX_CLASS_IMPL(TNetXiPupillesEnPlace)

// Pupils whose texts are compact, stored as they are in memory.
struct TypePupilleCompacte {
    uint32_t Ident;
    TTexteCompact Nom;
    TTexteCompact Note;
    int32_t Age;
};
TLX_RECORD(TypePupilleCompacte, Ident, Nom, Note, Age)

class TXiPupillesCompactes : public TXiClientServeur<TypePupilleCompacte> {
    TLX_CLASS(TXiPupillesCompactes, TXiClientServeur<TypePupilleCompacte>)
public:
    TXiPupillesCompactes() { DeclarerIndex(true, {u"Nom"}); }
    const TypePupilleCompacte& Lire(uint32_t ANumero) const { return GetArticleExistant(ANumero)->Contenu(); }
};
TLX_CLASS_IMPL(TXiPupillesCompactes)

class TNetXiPupillesCompactes : public TNetXi {
    TLX_CLASS(TNetXiPupillesCompactes, TNetXi)
public:
    using TNetXi::TNetXi;
    static void CreerSerialisateurArticle(TClasseNetTable, const TypeOptionsArticles&,
                                          std::unique_ptr<TSerialiseurParametre>& ASerialiseur) {
        ASerialiseur = CreerSerialiseurParametre<TypePupilleCompacte>();
    }
    bool ConversionIdentique() const override { return true; }
    void StockeVersMemoire(const void* AStocke, void* AMemoire, ComPtr<IResultat>&, int32_t) override {
        *static_cast<TypePupilleCompacte*>(AMemoire) = *static_cast<const TypePupilleCompacte*>(AStocke);
    }
    void MemoireVersStocke(const void* AMemoire, void* AStocke, ComPtr<IResultat>&, uint32_t, int32_t) override {
        *static_cast<TypePupilleCompacte*>(AStocke) = *static_cast<const TypePupilleCompacte*>(AMemoire);
    }
    void EnregistrerModification(int32_t, uint32_t) override {}
};
TLX_CLASS_IMPL(TNetXiPupillesCompactes)

namespace {

using namespace net_essai;

const TypeClasseFormatSerialisation kComplet = &TFSComplet::ClassInfo;
constexpr std::string_view kLea = "L\xC3\xA9"
                                  "a"; // "Léa" in UTF-8

// What a block's read raises: its class and report tree, or its message; "nil" when nothing.
String RapportLecture(TNetXi& ANet, TBinaryFormatter& AFormateur) {
    try {
        ANet.Deserialiser(&AFormateur, kComplet);
    } catch (const EResultat& e) {
        return e.ClassName() + u": " + ArbreException(e);
    } catch (const Exception& e) {
        return e.ClassName() + u": " + e.Message();
    }
    return u"nil";
}

class TNotificationEssai : public TObjetInterfacable, public virtual INotificationModificationBase {
    TLX_CLASS(TNotificationEssai, TObjetInterfacable)
    TLX_INTERFACES(INotificationModificationBase)
public:
    TNotificationEssai() : TObjetInterfacable(false) {}
    void NotifierModification() override { ++Nombre; }
    int32_t Nombre = 0;
};
TLX_CLASS_IMPL(TNotificationEssai)

class NetXi : public ::testing::Test {
protected:
    TNetBaseEssai Base;
    TNotificationEssai Notification;
    TCouple Source{&Base, &Notification};
};

TEST_F(NetXi, EmptyTableIsItsHeaderAlone) {
    Source.Table->SetCompteurIdent(17);
    EXPECT_EQ(Source.Ecrire(), TBytes(Octets().U32(17).I32(0)));
}

TEST_F(NetXi, WritesArticlesInIdentOrderAndReadsThemBack) {
    const uint32_t lea = Source.Table->Ajouter(u"Léa", 12);
    Source.Table->Ajouter(u"Max", 9);
    Source.Table->Ajouter(u"Zoé", 11);
    Source.Table->Supprimer(lea);
    EXPECT_EQ(Source.Table->Ajouter(u"Noé", 10), lea); // number 1 again, ident 4
    Octets attendu;
    attendu.U32(4).I32(3);
    Entree(attendu, 2, "Max", 9);
    Entree(attendu, 3, "Zo\xC3\xA9", 11);
    Entree(attendu, 4, "No\xC3\xA9", 10);
    EXPECT_EQ(Source.Ecrire(), TBytes(attendu));
    EXPECT_EQ(Source.Net->NombreArticlesEntete(), 3);

    TCouple copie(&Base);
    const int32_t defauts = copie.Table->NombreDefauts;
    copie.Lire(attendu);
    EXPECT_EQ(copie.Table->NombreDefauts - defauts, 1) << "the defaults are filled once for the block";
    EXPECT_EQ(copie.Noms(), (std::vector<String>{u"Max", u"Zoé", u"Noé"}));
    EXPECT_EQ(copie.Table->CompteurIdent(), 4u);
    const TypePupille& noe = copie.Table->Lire(copie.Table->NumeroDeIdent(4));
    EXPECT_EQ(noe.Age, 10);
    EXPECT_TRUE(noe.Actif); // the table's default for what the stored record lacks
}

// Reading: each case is a block's articles after the header; the report is that of the
// exception the block raises at the end, "nil" when it raises none.
TEST_F(NetXi, ReadsEachArticleOnItsOwnAndReportsTheBadOnes) {
    struct TCas {
        const char* Nom;
        uint32_t Compteur;
        std::vector<std::tuple<uint32_t, std::string_view, int32_t>> Articles; // ident 0: "AnEc"
        std::vector<String> Noms;
        uint32_t CompteurFinal;
        String Rapport;
    };
    const String lireDonnee =
        u"Erreur de désérialisation NetDonnee ELEVES{LireDonnee ELEVES : Erreur chargement{";
    const String creation =
        u"LireArticle ELEVES : Erreur de création - " + TXiPupilles().IndexNom->ToString();
    const TCas cas[] = {
        {"counter below the idents read", 1, {{5, "Max", 9}, {3, "Zoe", 8}}, {u"Max", u"Zoe"}, 5, u"nil"},
        {"unwritten entry",
         2,
         {{0, "", 0}, {2, "Max", 9}},
         {u"Max"},
         2,
         lireDonnee + u"ELEVES - Article non écrit}}"},
        {"skipped on purpose", 2, {{1, "ABANDON", 0}, {2, "Max", 9}}, {u"Max"}, 2, u"nil"},
        {"ident 0",
         2,
         {{0x100, "", 0}},
         {},
         2,
         lireDonnee + u"LireArticle ELEVES : Erreur de convertion{LireArticle ELEVES : Ident = 0}}}"},
        {"refused by an index",
         2,
         {{1, "Max", 9}, {2, "Max", 10}},
         {u"Max"},
         2,
         lireDonnee + creation + u"{" + creation + u"}}}"},
        {"converted with a warning",
         1,
         {{1, "Max", -1}},
         {u"Max"},
         1,
         lireDonnee + u"LireArticle ELEVES : Erreur de convertion{Age négatif}}}"},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Octets octets;
        octets.U32(c.Compteur).I32(int32_t(c.Articles.size()));
        for (const auto& [ident, nom, age] : c.Articles) {
            if (ident == 0)
                octets.U32(TNetXi::CanariNonEcrit);
            else if (ident == 0x100)
                Entree(octets, 0, "Sans ident", 1);
            else
                Entree(octets, ident, nom, age);
        }
        TCouple lecture(&Base);
        String rapport = u"nil";
        try {
            lecture.Lire(octets);
        } catch (const EExceptionDeserializationNetDonnee& e) {
            rapport = ArbreException(e);
        }
        EXPECT_EQ(rapport, c.Rapport);
        EXPECT_EQ(lecture.Noms(), c.Noms);
        EXPECT_EQ(lecture.Table->CompteurIdent(), c.CompteurFinal);
    }
}

// A block read straight into its rows is read ahead on a helper thread once it holds enough
// articles: the rows, their numbers, the report, the exception and the stream's position after it
// are those of the article-by-article read, across the lots the helper hands over.
TEST_F(NetXi, ABlockReadAheadIsReadAsArticleByArticle) {
    // A block of a little under six lots, so that the helper goes round its four lots.
    constexpr uint32_t L = TNetXi::ArticlesParLotEnAvance, N = 5 * L + L * 7 / 8;
    struct TCas {
        const char* Nom;
        // Entries replaced in a block of N pupils "P<i>" (ident i + 1).
        std::vector<std::pair<uint32_t, std::string_view>> Changes;
        size_t Lignes;          // rows read
        std::u16string_view Fin; // how the report starts
    };
    // "lea": a name of other characters than ASCII (read through the formatter); "noecrit": an
    // unwritten entry; "zero": ident 0; "double": P0's name again (refused by the unique index);
    // "canari": a bad canary and "coupe": a record cut short, both stop the read.
    const TCas cas[] = {
        {"plain", {}, N, u"nil"},
        {"reports at lot edges",
         {{0, "lea"}, {L - 1, "noecrit"}, {L, "zero"}, {2 * L - 1, "double"}, {4 * L, "lea"}, {N - 1, "noecrit"}},
         N - 4,
         u"EExceptionDeserializationNetDonnee: Erreur de désérialisation NetDonnee ELEVES{LireDonnee ELEVES : "
         u"Erreur chargement{ELEVES - Article non écrit, LireArticle ELEVES : Erreur de convertion{LireArticle "
         u"ELEVES : Ident = 0}, LireArticle ELEVES : Erreur de création - TIndexComparaison_ [Nom]{LireArticle "
         u"ELEVES : Erreur de création - TIndexComparaison_ [Nom]}, ELEVES - Article non écrit}}"},
        {"bad canary in the third lot", {{3, "lea"}, {2 * L + L / 3, "canari"}}, 2 * L + L / 3,
         u"EExceptionLectureFichier: "},
        {"record cut short at the end", {{3 * L - 5, "double"}, {N - 1, "coupe"}}, N - 2,
         u"EExceptionLectureFichier: "},
    };
    const uint32_t seuil = TNetXi::SeuilLectureEnAvance;
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Octets octets;
        octets.U32(0).I32(int32_t(N));
        for (uint32_t i = 0; i < N; ++i) {
            const std::string nom = "P" + std::to_string(i);
            std::string_view genre;
            for (const auto& [rang, g] : c.Changes)
                if (rang == i) genre = g;
            if (genre == "noecrit") {
                octets.U32(TNetXi::CanariNonEcrit);
            } else if (genre == "canari") {
                octets.U32(0x12345678);
            } else if (genre == "coupe") {
                octets.U32(TNetXi::CanariArticle).U32(i + 1).I32(50).Texte("P");
            } else {
                const std::string_view texte = genre == "lea" ? kLea : genre == "double" ? "P0" : std::string_view(nom);
                octets.U32(TNetXi::CanariArticle).U32(genre == "zero" ? 0 : i + 1).Chaine(texte).I32(int32_t(i % 90));
                octets.U8(i % 3 != 0);
            }
        }
        octets.U32(0xCAFE); // what follows the block
        struct TLu {
            String Rapport = u"nil";
            std::vector<std::tuple<uint32_t, uint32_t, String, int32_t, bool>> Lignes;
            uint32_t Compteur = 0;
            int64_t Position = 0;
            uint64_t EnAvance = 0;
        };
        auto lire = [&](uint32_t ASeuil) {
            TNetXi::SeuilLectureEnAvance = ASeuil;
            auto table = std::make_unique<TXiPupilles>();
            TNetXiPupillesEnPlace net(&Base, TypeVersion{1, 0}, nullptr, u"ELEVES", table.get(), nullptr);
            TPointerStream flux(octets.B.data(), int64_t(octets.B.size()));
            TBinaryFormatter f(TEncoding::UTF8(), true, &flux, false);
            TLu lu;
            const uint64_t avant = TNetXi::ArticlesLusEnAvance;
            lu.Rapport = RapportLecture(net, f);
            lu.EnAvance = TNetXi::ArticlesLusEnAvance - avant;
            for (uint32_t n : *table) {
                const TypePupille& p = table->Lire(n);
                lu.Lignes.emplace_back(n, p.Ident, p.Nom, p.Age, p.Actif);
            }
            lu.Compteur = table->CompteurIdent();
            lu.Position = flux.Position();
            return lu;
        };
        const TLu avance = lire(1), seul = lire(0);
        TNetXi::SeuilLectureEnAvance = seuil;
        EXPECT_GT(avance.EnAvance, 0u);
        EXPECT_EQ(seul.EnAvance, 0u);
        EXPECT_EQ(avance.Rapport, seul.Rapport);
        EXPECT_EQ(avance.Lignes, seul.Lignes);
        EXPECT_EQ(avance.Compteur, seul.Compteur);
        EXPECT_EQ(avance.Position, seul.Position);
        EXPECT_EQ(avance.Lignes.size(), c.Lignes);
        EXPECT_TRUE(avance.Rapport.starts_with(c.Fin)) << ToUtf8(avance.Rapport);
        if (c.Changes.empty()) {
            EXPECT_EQ(avance.Position, int64_t(octets.B.size()) - 4);
        }
    }
}

// The read ahead reads a record into the buffer of the row its four lots before, as that row's
// insertion left it: its texts moved into the table, or still held when the row was refused. Each
// row's texts are its own whatever the buffer held: empty, short, past the one-byte header, past
// the pool's blocks, of other characters than ASCII, or the same size.
TEST_F(NetXi, ARecordReadAheadTakesNothingFromTheRowReadBefore) {
    constexpr uint32_t L = TNetXi::ArticlesParLotEnAvance, N = 4 * L + L / 2;
    const std::string longue(70, 'l'), tresLongue(300, 't');
    const std::string_view notes[] = {"", "court", longue, tresLongue, kLea, "COURT"};
    Octets octets;
    octets.U32(0).I32(int32_t(N));
    std::vector<std::tuple<uint32_t, String, String, int32_t>> attendus;
    for (uint32_t i = 0; i < N; ++i) {
        // Every 7th row takes row 0's name, refused by the unique index, its buffer left holding
        // its texts for the row four lots after.
        const bool refuse = i % 7 == 3;
        const std::string nom = refuse ? "N0" : "N" + std::to_string(i);
        const std::string_view note = notes[(i / 7 + i % 7) % std::size(notes)];
        octets.U32(TNetXi::CanariArticle).U32(i + 1).Chaine(nom).Chaine(note).I32(int32_t(i));
        if (!refuse) attendus.emplace_back(i + 1, FromUtf8(nom), FromUtf8(note), int32_t(i));
    }
    const uint32_t seuil = TNetXi::SeuilLectureEnAvance;
    for (const uint32_t s : {1u, 0u}) {
        SCOPED_TRACE(s ? "read ahead" : "article by article");
        TNetXi::SeuilLectureEnAvance = s;
        auto table = std::make_unique<TXiPupillesCompactes>();
        TNetXiPupillesCompactes net(&Base, TypeVersion{1, 0}, nullptr, u"ELEVES", table.get(), nullptr);
        TPointerStream flux(octets.B.data(), int64_t(octets.B.size()));
        TBinaryFormatter f(TEncoding::UTF8(), true, &flux, false);
        const uint64_t avant = TNetXi::ArticlesLusEnAvance;
        EXPECT_THROW(net.Deserialiser(&f, kComplet), EResultat); // the refused rows are reported
        EXPECT_EQ(TNetXi::ArticlesLusEnAvance - avant, s ? N : 0u);
        std::vector<std::tuple<uint32_t, String, String, int32_t>> lus;
        for (uint32_t n : *table) {
            const TypePupilleCompacte& p = table->Lire(n);
            lus.emplace_back(p.Ident, p.Nom.Texte(), p.Note.Texte(), p.Age);
        }
        EXPECT_EQ(lus, attendus);
    }
    TNetXi::SeuilLectureEnAvance = seuil;
}

// Two threads read a block ahead, each finding the next one's lot by stepping over its own: the
// rows, report, exception, stream position and text bytes counted are those of one thread and of
// the article-by-article read, whichever thread's lot a lot edge or a fault falls in (lot 1 is the
// second thread's, lot 2 the first's), for texts of every size.
TEST_F(NetXi, ABlockReadAheadOnTwoThreadsIsReadAsOnOne) {
    constexpr uint32_t L = TNetXi::ArticlesParLotEnAvance;
    const std::string longue(70, 'l'), tresLongue(300, 't');
    const std::string_view notes[] = {"", "court", longue, tresLongue, kLea};
    struct TCas {
        const char* Nom;
        uint32_t N;
        // Entries replaced: "double" takes N0's name (refused by the unique index), "zero" has no
        // ident (reported and left out), "noecrit" is not written, "canari" a bad canary, "long" a
        // text longer than the block, "coupe" the block cut in a text; the last three stop the read.
        std::vector<std::pair<uint32_t, std::string_view>> Changes;
        uint64_t Sautes; // lots found by stepping over the one before
    };
    const TCas cas[] = {
        {"one lot", L, {{L / 2, "double"}}, 0},
        {"two lots", 2 * L, {}, 1},
        {"lot edges on a refused row and an unwritten entry",
         2 * L + L / 2,
         {{L - 1, "double"}, {L, "noecrit"}, {2 * L - 1, "noecrit"}, {2 * L, "double"}},
         2},
        {"bad canary in the second thread's lot", 3 * L, {{L + 7, "canari"}}, 1},
        {"bad canary first in the second thread's lot", 3 * L, {{L, "canari"}}, 1},
        {"bad canary in the first thread's lot", 4 * L, {{2 * L + 7, "canari"}}, 2},
        {"text past the end in the second thread's lot", 3 * L, {{L + 9, "long"}}, 1},
        {"text past the end in the first thread's lot", 4 * L, {{2 * L + 9, "long"}}, 2},
        {"block cut in a text in the last lot", 2 * L + L / 2, {{2 * L + L / 2 - 1, "coupe"}}, 2},
        {"entries without their ident amid the runs", 2 * L, {{1, "zero"}, {L / 2, "zero"}, {L + 3, "zero"}}, 1},
    };
    struct TLu {
        String Rapport = u"nil";
        std::vector<std::tuple<uint32_t, uint32_t, String, String, int32_t>> Lignes;
        int64_t Position = 0;
        uint64_t OctetsTextes = 0;
        uint64_t Sautes = 0;
        bool operator==(const TLu& A) const {
            return Rapport == A.Rapport && Lignes == A.Lignes && Position == A.Position &&
                   OctetsTextes == A.OctetsTextes;
        }
    };
    const uint32_t seuil = TNetXi::SeuilLectureEnAvance, fils = TNetXi::FilsLectureEnAvance;
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Octets octets;
        octets.U32(0).I32(int32_t(c.N));
        for (uint32_t i = 0; i < c.N; ++i) {
            std::string_view genre;
            for (const auto& [rang, g] : c.Changes)
                if (rang == i) genre = g;
            const std::string nom = genre == "double" ? "N0" : "N" + std::to_string(i);
            if (genre == "noecrit") {
                octets.U32(TNetXi::CanariNonEcrit);
            } else if (genre == "canari") {
                octets.U32(0x12345678);
            } else if (genre == "long") {
                octets.U32(TNetXi::CanariArticle).U32(i + 1).I32(0x7FFFFFF0).Texte("N");
            } else if (genre == "coupe") {
                octets.U32(TNetXi::CanariArticle).U32(i + 1).Chaine(nom).I32(40).Texte("court");
            } else {
                octets.U32(TNetXi::CanariArticle).U32(genre == "zero" ? 0 : i + 1).Chaine(nom);
                octets.Chaine(notes[i % std::size(notes)]).I32(int32_t(i));
            }
        }
        if (c.Changes.empty() || c.Changes.back().second != "coupe") octets.U32(0xCAFE); // what follows
        auto lire = [&](uint32_t ASeuil, uint32_t AFils) {
            TNetXi::SeuilLectureEnAvance = ASeuil;
            TNetXi::FilsLectureEnAvance = AFils;
            auto table = std::make_unique<TXiPupillesCompactes>();
            TNetXiPupillesCompactes net(&Base, TypeVersion{1, 0}, nullptr, u"ELEVES", table.get(), nullptr);
            TPointerStream flux(octets.B.data(), int64_t(octets.B.size()));
            TBinaryFormatter f(TEncoding::UTF8(), true, &flux, false);
            TLu lu;
            const uint64_t sautes = TNetXi::LotsSautesEnAvance;
            lu.Rapport = RapportLecture(net, f);
            lu.Sautes = TNetXi::LotsSautesEnAvance - sautes;
            for (uint32_t n : *table) {
                const TypePupilleCompacte& p = table->Lire(n);
                lu.Lignes.emplace_back(n, p.Ident, p.Nom.Texte(), p.Note.Texte(), p.Age);
            }
            lu.Position = flux.Position();
            lu.OctetsTextes = f.OctetsTextesLus();
            return lu;
        };
        const TLu deux = lire(1, 2), un = lire(1, 1), seul = lire(0, 2);
        TNetXi::SeuilLectureEnAvance = seuil;
        TNetXi::FilsLectureEnAvance = fils;
        EXPECT_EQ(deux.Rapport, seul.Rapport);
        EXPECT_EQ(deux.Lignes, seul.Lignes);
        EXPECT_EQ(deux.Position, seul.Position);
        EXPECT_EQ(deux.OctetsTextes, seul.OctetsTextes);
        EXPECT_TRUE(un == seul);
        EXPECT_EQ(deux.Sautes, c.Sautes);
        EXPECT_EQ(un.Sautes, 0u);
        EXPECT_GT(deux.Lignes.size(), size_t(L / 2));
    }
}

TEST_F(NetXi, ReadsTablesWrittenWithoutCanariesOnlyWhenToldSo) {
    const TBytes sansCanaris = Octets().U32(2).I32(2).U32(1).Chaine("Max").I32(9).U32(2).Chaine("Zoe").I32(8);
    TCouple avec(&Base);
    try {
        avec.Lire(sansCanaris);
        FAIL() << "read a block without canaries as if it had some";
    } catch (const EExceptionLectureFichier& e) {
        EXPECT_EQ(e.Message(), u"ELEVES - Canary article non vérifié (décalage ?)");
    }

    TCouple sans(&Base);
    sans.Net->OptionsArticles().AvecCanaris = false;
    sans.Lire(sansCanaris);
    EXPECT_EQ(sans.Noms(), (std::vector<String>{u"Max", u"Zoe"}));
}

TEST_F(NetXi, BrokenHeaderOrRecordStopsTheRead) {
    TCouple lecture(&Base);
    try {
        lecture.Lire(Octets().U32(2).U8(1));
        FAIL();
    } catch (const EExceptionLectureStream& e) {
        EXPECT_EQ(e.Message(), u"ELEVES : Erreur lecture entête");
    }
    // A stored record cut short.
    const TBytes coupe = Octets().U32(1).I32(1).U32(TNetXi::CanariArticle).U32(1).I32(50).Texte("Max");
    EXPECT_THROW(lecture.Lire(coupe), EExceptionLectureFichier);
    EXPECT_EQ(lecture.Table->NombreArticles(), 0u);
    // A negative count is a corrupt header, not an empty table.
    try {
        lecture.Lire(TBytes{0x05, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF});
        FAIL();
    } catch (const EExceptionLectureFichier& e) {
        EXPECT_EQ(e.Message(), u"ELEVES : Entête corrompu, nombre d'articles négatif (-1)");
    }
    EXPECT_NE(lecture.Table->CompteurIdent(), 5u) << "nothing of the corrupt header is taken";
}

TEST_F(NetXi, AStreamThatRefusesWritesIsAFileWriteError) {
    TPointerStream lectureSeule(nullptr, 0);
    TBinaryFormatter f(TEncoding::UTF8(), true, &lectureSeule, false);
    try {
        Source.Net->Serialiser(&f, kComplet);
        FAIL();
    } catch (const EExceptionEcritureFichier& e) {
        EXPECT_EQ(e.Message(), u"ELEVES : Erreur écriture entête");
    }
}

TEST_F(NetXi, AnArticleThatCannotBeStoredIsWrittenAsAnUnwrittenEntry) {
    Source.Table->Ajouter(u"INCONVERTIBLE", 1);
    Source.Table->Ajouter(u"Max", 9);
    TMemoryStream flux;
    TBinaryFormatter f(TEncoding::UTF8(), true, &flux, false);
    try {
        Source.Net->Serialiser(&f, kComplet);
        FAIL();
    } catch (const EExceptionSerializationNetDonnee& e) {
        EXPECT_EQ(ArbreException(e),
                  u"Erreur de sérialisation NetDonnee ELEVES{Erreur écriture données de la "
                  u"table ELEVES{Inconvertible}}");
    }
    Octets attendu;
    attendu.U32(2).I32(2).U32(TNetXi::CanariNonEcrit);
    Entree(attendu, 2, "Max", 9);
    EXPECT_EQ(Contenu(flux), TBytes(attendu));
}

TEST_F(NetXi, PartialSendingWritesTheChosenIdentsOnly) {
    Source.Table->Ajouter(u"Léa", 12);
    Source.Table->Ajouter(u"Max", 9);
    Source.Table->Ajouter(u"Zoé", 11);
    Source.Net->EnsembleEnvoi().Add(2u);
    Source.Net->SetEnvoiPartiel(true); // starts with an empty set
    EXPECT_EQ(Source.Net->EnsembleEnvoi().Count(), 0);
    Source.Net->EnsembleEnvoi().Add({3u, 1u});
    Octets attendu;
    attendu.U32(3).I32(2);
    Entree(attendu, 1, kLea, 12);
    Entree(attendu, 3, "Zo\xC3\xA9", 11);
    EXPECT_EQ(Source.Ecrire(), TBytes(attendu));
    Source.Net->SetEnvoiPartiel(false);
    EXPECT_EQ(Source.Net->EnsembleEnvoi().Count(), 0);
    EXPECT_EQ(Source.Ecrire().size(), 8u + 3 * 16 + kLea.size() + 3 + 4); // every article
}

TEST_F(NetXi, ChangesGoThroughThePersistenceHandler) {
    ComPtr<IPersistanceXi> gestionnaire;
    Source.Table->GetGestionnaireOperations(gestionnaire);
    EXPECT_EQ(gestionnaire.get(), static_cast<IPersistanceXi*>(Source.Net.get()));
    EXPECT_EQ(gestionnaire->GetNom(), u"ELEVES");
    gestionnaire = nullptr;

    TypePupille lea{0, u"Léa", 12, false};
    const uint32_t n = Source.Table->CreerArticle(lea);
    EXPECT_EQ(lea.Ident, 1u); // the caller sees what the table holds
    TypePupille modifie = Source.Table->Lire(n);
    modifie.Age = 13;
    Source.Table->ModifierArticle(n, modifie);
    Source.Table->Supprimer(n);
    EXPECT_EQ(
        Source.Net->Journal,
        (std::vector<String>{u"AvantOperation 0 0", u"EnregistrerModification 0 1", u"ApresOperation 0 1",
                             u"AvantOperation 1 1", u"EnregistrerModification 1 1", u"ApresOperation 1 1",
                             u"AvantOperation 2 1", u"EnregistrerModification 2 1", u"ApresOperation 2 1"}));
    EXPECT_EQ(Notification.Nombre, 3);
}

// A hook that completes an article after its modification, through the table itself.
class TNetXiPupillesCompletees : public TNetXiPupilles {
public:
    using TNetXiPupilles::TNetXiPupilles;
    void ApresOperation(int32_t AGenre, uint32_t ANumero) override {
        if (AGenre != 1) return;
        TypePupille p = static_cast<TXiPupilles*>(Table())->Lire(ANumero);
        p.Actif = false;
        Table()->Remplacer(ANumero, &p);
    }
};

TEST_F(NetXi, ModificationGivesTheCallerWhatTheTableHolds) {
    TXiPupilles table;
    TNetXiPupillesCompletees net(&Base, TypeVersion{1, 0}, nullptr, u"ELEVES", &table, nullptr);
    const uint32_t n = table.Ajouter(u"Léa", 12);
    TypePupille lea = table.Lire(n);
    lea.Age = 13;
    table.ModifierArticle(n, lea);
    EXPECT_EQ(lea.Age, 13);
    EXPECT_FALSE(lea.Actif); // the hook's change reached the caller
    EXPECT_FALSE(table.Lire(n).Actif);
}

// A table whose idents are not indexed has none: its articles are written in number order
// and read back in that order.
TEST_F(NetXi, TableWithoutIndexedIdentsReadsBackWhatWasWritten) {
    TXiClientServeur<TypePupille> source(modeNonIndexe), copie(modeNonIndexe);
    TNetXiPupilles netSource(&Base, TypeVersion{1, 0}, nullptr, u"ELEVES", &source, nullptr);
    TNetXiPupilles netCopie(&Base, TypeVersion{1, 0}, nullptr, u"ELEVES", &copie, nullptr);
    for (auto [nom, age] : {std::pair{u"Léa", 12}, {u"Max", 9}, {u"Zoé", 11}}) {
        TypePupille p{0, nom, age, true};
        source.CreerArticle(p);
    }
    source.Supprimer(2);
    Octets attendu;
    attendu.U32(3).I32(2);
    Entree(attendu, 0, kLea, 12);
    Entree(attendu, 0, "Zo\xC3\xA9", 11);
    TMemoryStream flux;
    {
        TBinaryFormatter f(TEncoding::UTF8(), true, &flux, false);
        netSource.Serialiser(&f, kComplet);
    }
    ASSERT_EQ(Contenu(flux), TBytes(attendu));

    flux.SetPosition(0);
    TBinaryFormatter f(TEncoding::UTF8(), true, &flux, false);
    netCopie.Deserialiser(&f, kComplet);
    std::vector<std::pair<String, int32_t>> lus;
    for (uint32_t n : copie)
        lus.emplace_back(copie.GetArticleExistant(n)->Contenu().Nom,
                         copie.GetArticleExistant(n)->Contenu().Age);
    EXPECT_EQ(lus, (std::vector<std::pair<String, int32_t>>{{u"Léa", 12}, {u"Zoé", 11}}));
    EXPECT_EQ(copie.CompteurIdent(), 3u);
}

TEST_F(NetXi, RefusalsAreRaisedAsBaseResults) {
    Source.Table->Ajouter(u"Léa", 12);
    const uint32_t max = Source.Table->Ajouter(u"Max", 9);
    Source.Net->Journal.clear();
    try {
        Source.Table->Ajouter(u"Léa", 7);
        FAIL();
    } catch (const EResultatAnnulation& e) {
        auto* refus = ObjetDe<TResultatBaseCreationImpossible>(e.Resultat());
        ASSERT_NE(refus, nullptr);
        EXPECT_EQ(refus->InfosIndex(), Source.Table->IndexNom->ToString());
        EXPECT_EQ(refus->NetTable(), Source.Net.get());
    }
    EXPECT_EQ(Source.Table->CompteurIdent(), 2u); // no ident used up

    TypePupille doublon = Source.Table->Lire(max);
    doublon.Nom = u"Léa";
    EXPECT_THROW(Source.Table->ModifierArticle(max, doublon), EResultatAnnulation);

    // A deletion the table refuses still leaves its journal entry.
    Source.Net->Journal.clear();
    try {
        Source.Table->Supprimer(99);
        FAIL();
    } catch (const EResultatAnnulation&) {
        FAIL() << "a deletion is no cancellation";
    } catch (const EResultat& e) {
        EXPECT_EQ(e.Message(), u"Suppression impossible");
    }
    EXPECT_EQ(Source.Net->Journal,
              (std::vector<String>{u"AvantOperation 2 99", u"EnregistrerModification 2 99"}));
    EXPECT_EQ(Notification.Nombre, 2);
}

TEST_F(NetXi, HandlerIsInstalledUnlessTheBaseHasNoPersistence) {
    {
        TCouple couple(&Base);
        couple.Net.reset();
        ComPtr<IPersistanceXi> gestionnaire;
        couple.Table->GetGestionnaireOperations(gestionnaire);
        EXPECT_EQ(gestionnaire, nullptr); // removed with the net table
    }
    Base.Inclure(etats_netbase::SansPersistance);
    // Installed before, removed all the same.
    Source.Net.reset();
    ComPtr<IPersistanceXi> gestionnaire;
    Source.Table->GetGestionnaireOperations(gestionnaire);
    EXPECT_EQ(gestionnaire, nullptr);

    TCouple couple(&Base);
    couple.Table->GetGestionnaireOperations(gestionnaire);
    EXPECT_EQ(gestionnaire, nullptr);
    EXPECT_EQ(couple.Table->Ajouter(u"Max", 9), 1u); // the table's own path
    EXPECT_TRUE(couple.Net->Journal.empty());
}

TEST_F(NetXi, ReplaysArticleCommandsAsLiveChangesOrAsLoading) {
    auto stocke = [](uint32_t AIdent, const String& ANom, int32_t AAge) {
        return TypePupilleStocke{AIdent, ANom, AAge};
    };
    TXiPupilles& table = *Source.Table;
    TNetXiPupilles& net = *Source.Net;
    ComPtr<IResultat> resultat;

    TypePupilleStocke max = stocke(7, u"Max", 9);
    net.AppliquerCommande(&max, 0, resultat, 7);
    EXPECT_EQ(resultat, nullptr);
    EXPECT_EQ(table.CompteurIdent(), 7u);
    const uint32_t n = table.NumeroDeIdent(7);
    EXPECT_EQ(net.Journal,
              (std::vector<String>{u"AvantModification 0 0", u"StockeVersMemoire 0", u"AvantOperation 0 0",
                                   u"ApresOperation 0 1", u"ApresModification 0 1"}));

    // An identifier that no longer exists: nothing, no report.
    net.Journal.clear();
    TypePupilleStocke absent = stocke(40, u"Absent", 1);
    net.AppliquerCommande(&absent, 1, resultat, 40);
    net.AppliquerCommande(&absent, 2, resultat, 40);
    EXPECT_EQ(resultat, nullptr);
    EXPECT_TRUE(net.Journal.empty());

    // While the file is read, replays are loads.
    Base.Inclure(etats_netbase::LectureDonnees);
    TypePupilleStocke zoe = stocke(9, u"Zoé", 8);
    net.AppliquerCommande(&zoe, 0, resultat, 9);
    max.Age = 10;
    net.AppliquerCommande(&max, 1, resultat, 7);
    EXPECT_EQ(net.Journal, (std::vector<String>{u"StockeVersMemoire 0", u"ApresLectureArticle 2",
                                                u"StockeVersMemoire 1", u"ApresLectureArticle 1"}));
    EXPECT_EQ(table.Lire(n).Age, 10);
    Base.Exclure(etats_netbase::LectureDonnees);

    // A refused replay reports the table's failure code and skips ApresModification.
    net.Journal.clear();
    TypePupilleStocke doublon = stocke(7, u"Zoé", 10);
    net.AppliquerCommande(&doublon, 1, resultat, 7);
    EXPECT_EQ(Arbre(resultat.get()), u"Impossible de modifier unarticle (ELEVES) - Erreur = 5");
    EXPECT_EQ(net.Journal.back(), u"AvantOperation 1 1");

    net.Journal.clear();
    net.AppliquerCommande(nullptr, 2, resultat, 7);
    EXPECT_EQ(resultat, nullptr);
    EXPECT_FALSE(table.Existe(n));
    EXPECT_EQ(net.Journal, (std::vector<String>{u"AvantModification 2 1", u"AvantOperation 2 1",
                                                u"ApresOperation 2 0", u"ApresModification 2 1"}));
}

// A base of tables of one pupil table, whose initial-articles manager notes its calls.
class TBasePupilles : public TBaseXi {
    TLX_CLASS(TBasePupilles, TBaseXi)
public:
    TBasePupilles() : TBaseXi(0) {}
    void CreerTables() override { AjouterTable(Eleves = new TXiPupilles); }
    TXiPupilles* Eleves = nullptr;
};
TLX_CLASS_IMPL(TBasePupilles)

std::vector<String> g_appelsNetXi;

class TArticlesInitiauxEssai : public TGestionnaireArticlesInitiaux {
public:
    void Preparer(bool ARechercheSeule) override {
        g_appelsNetXi.push_back(Format(u"Preparer %d", int32_t(ARechercheSeule)));
    }
};

class TConvertisseurTableEssai : public TObjetInterfacable, public virtual IConvertisseurPostTable {
    TLX_CLASS(TConvertisseurTableEssai, TObjetInterfacable)
    TLX_INTERFACES(IConvertisseurPostTable)
public:
    TConvertisseurTableEssai() : TObjetInterfacable(false) {}
    void TraiterPostTable(TClass AClasseXi) override {
        g_appelsNetXi.push_back(u"Converti " + AClasseXi->ClassName());
    }
};
TLX_CLASS_IMPL(TConvertisseurTableEssai)

TEST_F(NetXi, AfterReadingInitialArticlesThenPostTableConvertersRun) {
    g_appelsNetXi.clear();
    auto base = TBaseXi::Creer<TBasePupilles>();
    base->DeclarerGestionnaireArticlesInitiaux(ClassOf<TXiPupilles>(), new TArticlesInitiauxEssai);
    TDictionnaireConvertisseurs convertisseurs;
    convertisseurs.AjouterConvertisseurPostTable(u"C", new TConvertisseurTableEssai,
                                                 {ClassOf<TXiPupilles>()});
    TNetXiPupilles net(&Base, TypeVersion{1}, nullptr, u"ELEVES", base->Eleves, base.get());
    const TBytes vide = Octets().U32(0).I32(0);
    auto lire = [&] {
        TPointerStream flux(vide.data(), int64_t(vide.size()));
        TBinaryFormatter f(TEncoding::UTF8(), true, &flux, false);
        net.Deserialiser(&f, kComplet);
    };

    Base.CreerArticlesInitiaux = true;
    lire();
    net.SetDictionnaireConvertisseurs(&convertisseurs);
    Base.CreerArticlesInitiaux = false;
    lire();
    Base.Inclure(etats_netbase::SansArticlesInitiaux);
    lire();
    EXPECT_EQ(g_appelsNetXi, (std::vector<String>{u"Preparer 1", u"Preparer 0", u"Converti TXiPupilles",
                                             u"Converti TXiPupilles"}));
}

// Notes the numbers it runs for; armed for pupils older than 10; fails for "Boum".
class TActionAines : public TActionPostLectureArticle {
public:
    using TActionPostLectureArticle::TActionPostLectureArticle;
    std::vector<uint32_t> Numeros;
    TXiPupilles* Table = nullptr;

protected:
    void Executer(uint32_t ANumero, ComPtr<IResultat>&) override {
        if (Table->Lire(ANumero).Nom == u"Boum") throw Exception(u" : boum");
        Numeros.push_back(ANumero);
    }
};

class TNetXiAvecAction : public TNetXiPupilles {
public:
    using TNetXiPupilles::TNetXiPupilles;
    TActionPostLectureArticle* Action = nullptr;
    void StockeVersMemoire(const void* AStocke, void* AMemoire, ComPtr<IResultat>& AResultat,
                           int32_t AGenre) override {
        TNetXiPupilles::StockeVersMemoire(AStocke, AMemoire, AResultat, AGenre);
        if (static_cast<const TypePupilleStocke*>(AStocke)->Age > 10) Action->Activer();
    }
};

TEST_F(NetXi, PostReadActionsRunForTheArticlesThatArmThem) {
    auto table = std::make_unique<TXiPupilles>();
    TNetXiAvecAction net(&Base, TypeVersion{1}, nullptr, u"ELEVES", table.get(), nullptr);
    auto* action = new TActionAines(nullptr);
    action->Table = table.get();
    net.Action = action;
    net.AjouterActionPostLecture(action);
    Octets octets;
    octets.U32(0).I32(4);
    Entree(octets, 1, "Max", 12);
    Entree(octets, 2, "Zoe", 9);
    Entree(octets, 3, "Boum", 11);
    Entree(octets, 4, "Eva", 14);
    TPointerStream flux(octets.B.data(), int64_t(octets.B.size()));
    TBinaryFormatter f(TEncoding::UTF8(), true, &flux, false);
    try {
        net.Deserialiser(&f, kComplet);
        FAIL();
    } catch (const EExceptionDeserializationNetDonnee& e) {
        EXPECT_EQ(ArbreException(e), u"Erreur de désérialisation NetDonnee ELEVES{LireDonnee ELEVES : Erreur "
                                     u"chargement{LireArticle ELEVES : Erreur de convertion{Exception "
                                     u"TActionPostLectureArticle.DoExecuter : boum}}}");
    }
    EXPECT_EQ(action->Numeros, (std::vector<uint32_t>{1, 4}));
    EXPECT_EQ(table->NombreArticles(), 4u);
}

TEST_F(NetXi, SingleRecordsAndTheVirtualConstructor) {
    TMemoryStream flux;
    TBinaryFormatter f(TEncoding::UTF8(), true, &flux, false);
    const TypePupille eva{5, u"Eva", 14, true};
    Source.Net->EcrireArticleDepuisRecord(&eva, &f);
    EXPECT_EQ(Contenu(flux), TBytes(Octets().U32(5).Chaine("Eva").I32(14)));
    flux.SetPosition(0);
    TypePupille relu{};
    Source.Net->LireArticleDansRecord(&relu, &f);
    EXPECT_EQ(relu.Ident, 5u);
    EXPECT_EQ(relu.Nom, u"Eva");

    auto table = std::make_unique<TXiPupilles>();
    std::unique_ptr<TNetXi> net(TNetXiPupilles::ClassInfo.Construire(&Base, TypeVersion{2, 1}, nullptr,
                                                                     u"AUTRES", table.get(), nullptr));
    ASSERT_TRUE(Is<TNetXiPupilles>(net.get()));
    EXPECT_EQ(net->NomDonnee(), u"AUTRES");
    EXPECT_EQ(net->Version(), (TypeVersion{2, 1}));
    EXPECT_EQ(net->GetNomDeLaClasse(), u"TXiPupilles");
    String texte;
    net->MessageArticleInexistant(texte);
    EXPECT_EQ(texte, u"Article inexistant AUTRES (TNetXiPupilles)");
    EXPECT_EQ(TNetXi::ClassInfo.Construire(&Base, TypeVersion{}, nullptr, u"", table.get(), nullptr),
              nullptr);
}

TEST(PersistanceBidonPourIdentsAuto, GivesIdentsAndRaisesTheTableExceptions) {
    TXiPupilles table;
    ComPtr<IPersistanceXi> bidon(new TPersistanceBidonPourIdentsAuto(&table));
    table.SetGestionnaireOperations(bidon.get());
    EXPECT_EQ(bidon->GetNom(), u"TXiPupilles_tmp");
    table.Ajouter(u"Max", 9);
    const uint32_t zoe = table.Ajouter(u"Zoé", 8);
    EXPECT_EQ(table.Lire(zoe).Ident, 2u);
    EXPECT_THROW(table.Ajouter(u"Max", 3), EExceptionCreationImpossible);
    EXPECT_EQ(table.CompteurIdent(), 2u);
    TypePupille doublon = table.Lire(zoe);
    doublon.Nom = u"Max";
    EXPECT_THROW(table.ModifierArticle(zoe, doublon), EExceptionModificationImpossible);
    EXPECT_THROW(table.Supprimer(99), EExceptionArticleInexistant);
    table.SetGestionnaireOperations(nullptr);
}

// A hook that raises when a record of a given name is inserted.
class THookBoum : public THookXi {
public:
    using THookXi::THookXi;
    bool AvantInsertion(uint32_t, const void* ARecord) override {
        if (static_cast<const TypePupille*>(ARecord)->Nom == u"Boum") throw Exception(u"boum");
        return true;
    }
    THookXi* DebutNiveau() override { return nullptr; }
    void AnnulerNiveau(THookXi*) override {}
    void ValiderNiveau(THookXi*) override {}
};

TEST(PersistanceBidonPourIdentsAuto, CreationThatDoesNotStayGivesItsIdentBack) {
    TXiPupilles table;
    table.AjouterHook(new THookBoum(&table)); // the table owns its hooks
    ComPtr<IPersistanceXi> bidon(new TPersistanceBidonPourIdentsAuto(&table));
    table.SetGestionnaireOperations(bidon.get());
    table.Ajouter(u"Max", 9);

    table.OuvrirTransaction();
    table.Ajouter(u"Zoé", 8);
    EXPECT_EQ(table.CompteurIdent(), 2u);
    table.AnnulerTransaction();
    EXPECT_EQ(table.CompteurIdent(), 1u);

    EXPECT_THROW(table.Ajouter(u"Boum", 3), Exception);
    EXPECT_EQ(table.CompteurIdent(), 1u);
    EXPECT_EQ(table.Lire(table.Ajouter(u"Zoé", 8)).Ident, 2u);
    table.SetGestionnaireOperations(nullptr);
}

} // namespace

#include "foundation/diagnostics/CustomTracable.h"
#include "foundation/diagnostics/CustomTraceur.h"
#include "foundation/rtl/DateTime.h"
#include "foundation/rtl/Streams.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

const std::string BOM = "\xEF\xBB\xBF";

TDateTime HorlogeFixe() {
    return EncodeDateTime(2024, 3, 5, 14, 7, 9, 0);
}

std::string Contenu(TStream& AStream) {
    std::string octets(size_t(AStream.Size()), '\0');
    const int64_t position = AStream.Position();
    AStream.SetPosition(0);
    AStream.ReadBuffer(octets.data(), int32_t(octets.size()));
    AStream.SetPosition(position);
    return octets;
}

std::string ContenuFichier(const fs::path& AChemin) {
    std::ifstream f(AChemin, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

class Traceur : public ::testing::Test {
protected:
    void SetUp() override {
        DefinirHorloge(&HorlogeFixe);
        FDossier =
            fs::temp_directory_path() / ("tlx_traceur_" + std::to_string(::getpid()) + "_" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(FDossier);
        fs::create_directories(FDossier);
    }
    void TearDown() override {
        DefinirHorloge(nullptr);
        fs::remove_all(FDossier);
    }
    String Fichier(const char* ANom) const { return FromUtf8((FDossier / ANom).string()); }

    fs::path FDossier;
};

TEST_F(Traceur, NumberedDatedIndentedLinesByteForByte) {
    TCustomTraceur t;
    t.SetAvecNumerosDeLigne(true);
    t.SetAvecDateEtHeure(true);
    t.SetIndentation(2);
    t.SetTailleIndent(3);

    const String premiere = t.TracerChaine(u"a\r\nb");
    EXPECT_EQ(premiere, u"[     1 ] 05/03/24 14:07:09 |       a\r\n      b\r\n");

    t.SetIndentation(0);
    t.SetAvecDateEtHeure(false);
    EXPECT_EQ(t.TracerChaine(u"Élève"), u"[     2 ] Élève\r\n");
    EXPECT_EQ(t.LigneCourante(), 2);

    EXPECT_EQ(Contenu(*t.Stream()), BOM + "[     1 ] 05/03/24 14:07:09 |       a\r\n      b\r\n"
                                          "[     2 ] \xC3\x89l\xC3\xA8ve\r\n");
}

TEST_F(Traceur, EntryAndExitLinesAroundIndentedWork) {
    TCustomTraceur t;
    t.TracerChaine(u"TCommunicationIp(%x %s).Activer () --->", {0x1A2B, u"tcp"});
    t.SetIndentation(t.Indentation() + 1);
    t.TracerAttribut(u"Actif", u"Vrai");
    t.SetIndentation(t.Indentation() - 1);
    t.TracerChaine(u"TCommunicationIp(%x %s).Activer () <---", {0x1A2B, u"tcp"});
    EXPECT_EQ(Contenu(*t.Stream()), BOM + "TCommunicationIp(1A2B tcp).Activer () --->\r\n"
                                          "  Actif = Vrai\r\n"
                                          "TCommunicationIp(1A2B tcp).Activer () <---\r\n");
}

TEST_F(Traceur, NewFileGetsAByteOrderMarkAndAnExistingOneIsAppendedTo) {
    const String nom = Fichier("trace.txt");
    {
        TCustomTraceur t(nom);
        EXPECT_NE(dynamic_cast<TFileStream*>(t.Stream()), nullptr);
        t.TracerChaine(u"un");
    }
    EXPECT_EQ(ContenuFichier(ToUtf8(nom)), BOM + "un\r\n");
    {
        TCustomTraceur t(nom);
        t.SetAvecNumerosDeLigne(true);
        t.TracerChaine(u"deux");
    }
    EXPECT_EQ(ContenuFichier(ToUtf8(nom)), BOM + "un\r\n[     1 ] deux\r\n");

    const String vide = Fichier("vide.txt");
    std::ofstream(ToUtf8(vide)).close();
    {
        TCustomTraceur t(vide);
        t.TracerChaine(u"x");
    }
    EXPECT_EQ(ContenuFichier(ToUtf8(vide)), BOM + "x\r\n");
}

TEST_F(Traceur, FileIsKeptFromOtherWriters) {
    const String nom = Fichier("garde.txt");
    TCustomTraceur t(nom);
    t.TracerChaine(u"premier");
    EXPECT_THROW(TFileStream(nom, fmOpenWrite | fmShareDenyNone), EFOpenError);
    EXPECT_NO_THROW(TFileStream(nom, fmOpenRead | fmShareDenyNone));

    TCustomTraceur second(nom); // cannot write there: traces to memory
    EXPECT_NE(dynamic_cast<TMemoryStream*>(second.Stream()), nullptr);
    second.TracerChaine(u"second");
    EXPECT_EQ(ContenuFichier(ToUtf8(nom)), BOM + "premier\r\n");
}

TEST_F(Traceur, UnusableFileNameFallsBackToMemory) {
    TCustomTraceur t(Fichier("absent/trace.txt"));
    EXPECT_NE(dynamic_cast<TMemoryStream*>(t.Stream()), nullptr);
    EXPECT_EQ(t.TracerChaine(u"x"), u"x\r\n");
}

TEST_F(Traceur, NothingTracedForEmptyTextOrInactiveTracer) {
    TCustomTraceur t;
    int evenements = 0;
    t.SetOnTraceChangeEvent([&](TCustomTraceur*, const String&) { ++evenements; });
    EXPECT_EQ(t.TracerChaine(u""), u"");
    t.SetActif(false);
    EXPECT_EQ(t.TracerChaine(u"x"), u"");
    EXPECT_EQ(t.TracerAttribut(u"a", u"b"), u"");
    EXPECT_EQ(t.LigneCourante(), 0);
    EXPECT_EQ(t.Stream()->Size(), 0);
    EXPECT_EQ(evenements, 0);
}

TEST_F(Traceur, ChangeEventReceivesTheTracedText) {
    TCustomTraceur t;
    TCustomTraceur* emetteur = nullptr;
    String recu;
    t.SetOnTraceChangeEvent([&](TCustomTraceur* ASender, const String& AChaine) {
        emetteur = ASender;
        recu = AChaine;
    });
    t.SetIndentation(1);
    t.TracerChaine(u"x");
    EXPECT_EQ(emetteur, &t);
    EXPECT_EQ(recu, u"  x\r\n");
}

TEST_F(Traceur, SettersClampTheirOwnFieldOnly) {
    struct Cas {
        int32_t Indentation, Taille, IndentationAttendue, TailleAttendue;
    };
    const Cas cas[] = {{-3, 2, 0, 2}, {4, 0, 4, 1}, {1, 12, 1, 8}, {0, 8, 0, 8}, {2, 1, 2, 1}};
    for (const auto& c : cas) {
        SCOPED_TRACE(std::to_string(c.Indentation) + "/" + std::to_string(c.Taille));
        TCustomTraceur t;
        t.SetIndentation(c.Indentation);
        EXPECT_EQ(t.TailleIndent(), 2);
        t.SetTailleIndent(c.Taille);
        EXPECT_EQ(t.Indentation(), c.IndentationAttendue);
        EXPECT_EQ(t.TailleIndent(), c.TailleAttendue);
    }
}

TEST_F(Traceur, ClearingRestartsTheDestinationButNotTheNumbering) {
    const String nom = Fichier("efface.txt");
    TCustomTraceur fichier(nom);
    TCustomTraceur memoire;
    for (TCustomTraceur* t : {&fichier, &memoire}) {
        t->SetAvecNumerosDeLigne(true);
        t->TracerChaine(u"avant");
        t->Effacer();
        t->TracerChaine(u"après");
        EXPECT_EQ(Contenu(*t->Stream()), BOM + "[     2 ] apr\xC3\xA8s\r\n");
    }
    EXPECT_EQ(ContenuFichier(ToUtf8(nom)), BOM + "[     2 ] apr\xC3\xA8s\r\n");
}

TEST_F(Traceur, AssignedStreamBecomesTheDestinationAndThePreviousIsHandedBack) {
    TCustomTraceur t;
    TStream* premier = t.Stream();
    auto nouveau = std::make_unique<TMemoryStream>();
    TStream* attendu = nouveau.get();
    std::unique_ptr<TStream> rendu = t.SetStream(std::move(nouveau));
    EXPECT_EQ(rendu.get(), premier);
    EXPECT_EQ(t.Stream(), attendu);

    t.SetStream(nullptr);
    EXPECT_EQ(t.TracerChaine(u"sans destination"), u"sans destination\r\n");
}

TEST_F(Traceur, TextTracerIndentsParagraphContent) {
    TTraceurTexte t;
    String texte = t.TracerDebutParagraphe(u"table", u"Cours");
    texte += t.TracerAttribut(u"Nombre", u"3");
    texte += t.TracerFinParagraphe(u"table");
    texte += t.TracerChaine(u"fin");
    EXPECT_EQ(texte, u"Cours\r\n  Nombre = 3\r\nfin\r\n");
    EXPECT_EQ(t.Indentation(), 0);
}

class TTracableTest : public TCustomTracable {
    TLX_CLASS(TTracableTest, TCustomTracable)
public:
    String TracerAttributs(TCustomTraceur* ATraceur) override {
        return ATraceur->TracerAttribut(u"Nom", u"6e A");
    }
    String TracerElements(bool AComplet, TCustomTraceur* ATraceur) override {
        return AComplet ? ATraceur->TracerChaine(u"élément") : String();
    }
};
TLX_CLASS_IMPL(TTracableTest)

TEST_F(Traceur, TraceableObjectParagraph) {
    TTraceurTexte texte;
    TTracableTest objet;
    EXPECT_EQ(objet.Tracer(true, &texte), u"TTracableTest\r\n    Nom = 6e A\r\n    élément\r\n");
    EXPECT_EQ(texte.Indentation(), 0);

    TCustomTraceur simple;
    EXPECT_EQ(objet.Tracer(false, &simple), u"TTracableTest\r\n  Nom = 6e A\r\n");

    ComPtr<ITracable> i = SupportsObjet<ITracable>(&objet);
    ASSERT_TRUE(i);
    i->SetTracageActif(false);
    EXPECT_EQ(objet.Tracer(true, &simple), u"");
    EXPECT_EQ(simple.LigneCourante(), 2);
}

TEST_F(Traceur, DefaultTracerWhenNoneIsGiven) {
    TCustomTraceur* defaut = TTraceurParDefaut::TraceurParDefaut();
    EXPECT_EQ(TTraceurParDefaut::TraceurParDefaut(), defaut);
    const int32_t avant = defaut->LigneCourante();
    TTracableTest objet;
    EXPECT_FALSE(objet.Tracer(false, nullptr).empty());
    EXPECT_EQ(defaut->LigneCourante(), avant + 2);
}

} // namespace

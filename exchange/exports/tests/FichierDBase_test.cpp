#include "exchange/exports/FichierDBase.h"

#include "exchange/exports/tests/TablesExportEssai.h"
#include "foundation/objects/DictionnaireExtensions.h"
#include "foundation/objects/GestionMessageSimple.h"
#include "foundation/rtl/DateTime.h"

#include <gtest/gtest.h>

using namespace essai_tables_export;

namespace {

// Header (count, header length, record length), then the descriptors in order.
std::string Entete(uint32_t ANombre, uint16_t AEntete, uint16_t AEnregistrement) {
    std::string e = "\x03\x5F\x04\x1C";
    for (int i = 0; i < 4; ++i) e += char(ANombre >> (8 * i));
    e += char(AEntete & 0xFF);
    e += char(AEntete >> 8);
    e += char(AEnregistrement & 0xFF);
    e += char(AEnregistrement >> 8);
    return e + Zeros(20);
}

std::string Descripteur(const std::string& ANom, char ALettre, uint8_t ALargeur, uint8_t ADecimales) {
    return ANom + Zeros(11 - ANom.size()) + ALettre + Zeros(4) + char(ALargeur) + char(ADecimales) + Zeros(14);
}

const std::string cTerminateur("\x0D\x00", 2);

// IDENT N 10,0 and CODE C 16.
struct TTableIdentCode {
    ComPtr<IExportTable> Table = CreerExportDBase(u"TLX_MATIERE.DBF");
    ComPtr<IChampExportNum> Ident;
    ComPtr<IChampExportChaine> Code;
    TTableIdentCode() {
        Table->AjouterChampNum(u"IDENT", 10, Ident, u"Identifiant", 0);
        Table->AjouterChampChaine(u"CODE", 16, Code, u"Code de la matière");
    }
    void Ecrire(double AIdent, const String& ACode) {
        Table->NouvelEnregistrement();
        Ident->SetValeur(AIdent);
        Code->SetValeur(ACode, true);
        Table->EcrireEnregistrement();
    }
    ComPtr<IFluxImportExport> Terminer() {
        ComPtr<IFluxImportExport> flux;
        Table->Terminer(flux);
        return flux;
    }
};

const std::string cDescripteursIdentCode = Descripteur("IDENT", 'N', 10, 0) + Descripteur("CODE", 'C', 16, 0);

} // namespace

TEST(FichierDBase, EmptyTableIsHeaderDescriptorsTerminatorAndEndMark) {
    TTableIdentCode t;
    t.Table->DebuterEcriture();
    const auto flux = t.Terminer();
    EXPECT_EQ(Octets(flux.get()), Entete(0, 98, 27) + cDescripteursIdentCode + cTerminateur + "\x1A");
    EXPECT_EQ(flux->GetNom(), u"TLX_MATIERE.DBF");
    EXPECT_EQ(flux->GetDate().Valeur, 0.0);
    EXPECT_EQ(flux->GetFlux()->Position(), 32);
    EXPECT_EQ(flux->GetDescription(), u"MATIERE; Nom; Genre; Description\r\n"
                                      u"; IDENT; Numérique; Identifiant\r\n"
                                      u"; CODE; Chaîne de Caractère; Code de la matière\r\n");
}

TEST(FichierDBase, TableWithoutFieldsStartsByItself) {
    ComPtr<IExportTable> table = CreerExportDBase(u"TLX_VIDE.DBF");
    ComPtr<IFluxImportExport> flux;
    table->Terminer(flux);
    EXPECT_EQ(Octets(flux.get()), Entete(0, 34, 1) + cTerminateur + "\x1A");
}

TEST(FichierDBase, RecordsFollowTheHeaderAndTheFinalCountIsWritten) {
    TTableIdentCode t;
    t.Ecrire(12, u"MATHS");      // started by the first record
    t.Ecrire(7, u"ÉDUCATION PHYSIQUE ET SPORTIVE"); // cut to 16, in code page 850
    const auto flux = t.Terminer();
    EXPECT_EQ(Octets(flux.get()), Entete(2, 98, 27) + cDescripteursIdentCode + cTerminateur +
                                      "         12MATHS           " + "          7\x90" "DUCATION PHYSIQ" + "\x1A");
}

namespace {

// One field added to a table and, in its only record, given a value.
struct TCasValeur {
    std::function<void(IExportTable&)> Ecrire;
    std::string Attendu;
};

TCasValeur Num(int32_t ALargeur, int32_t ADecimales, double AValeur, std::string AAttendu) {
    return {[=](IExportTable& t) {
                ComPtr<IChampExportNum> c;
                t.AjouterChampNum(u"N", ALargeur, c, u"", ADecimales);
                t.NouvelEnregistrement();
                c->SetValeur(AValeur);
            },
            std::move(AAttendu)};
}

TCasValeur Chaine(int32_t ALargeur, String AValeur, bool AConversion, std::string AAttendu) {
    return {[=](IExportTable& t) {
                ComPtr<IChampExportChaine> c;
                t.AjouterChampChaine(u"C", ALargeur, c, u"");
                t.NouvelEnregistrement();
                c->SetValeur(AValeur, AConversion);
            },
            std::move(AAttendu)};
}

TCasValeur Date(int32_t ALargeur, TDateTime AValeur, bool AHeure, std::string AAttendu) {
    return {[=](IExportTable& t) {
                ComPtr<IChampExportDate> c;
                t.AjouterChampDate(u"D", ALargeur, c, u"");
                t.NouvelEnregistrement();
                AHeure ? c->SetDateHeure(AValeur) : c->SetDate(AValeur);
            },
            std::move(AAttendu)};
}

TCasValeur Logique(bool AValeur, std::string AAttendu) {
    return {[=](IExportTable& t) {
                ComPtr<IChampExportBool> c;
                t.AjouterChampBool(u"L", 1, c, u"");
                t.NouvelEnregistrement();
                c->SetValeur(AValeur);
            },
            std::move(AAttendu)};
}

} // namespace

TEST(FichierDBase, ValuesAreWrittenInTheirFieldsTextForm) {
    const TDateTime instant = EncodeDateTime(2024, 7, 14, 8, 30, 5, 123);
    const TCasValeur cas[] = {
        Num(10, 0, 12, "        12"),
        Num(17, 2, 3.5, std::string(13, ' ') + "3.50"),
        Num(6, 1, -2.25, "  -2.3"),
        Num(3, 0, 12345, "123"), // too long: its first characters
        // Whole numbers, on both sides of 15 digits and of zero.
        Num(4, 0, 0.0, "   0"),
        Num(4, 0, -0.0, "   0"),
        Num(4, 0, -7, "  -7"),
        Num(16, 0, 999999999999999.0, " 999999999999999"),
        Num(16, 0, -999999999999999.0, "-999999999999999"),
        Num(16, 0, 1e15, "1000000000000000"),
        Num(6, 2, 4.0, "  4.00"),
        Num(4, 0, 2.5, "   3"),
        Date(8, 0.0, false, "        "),
        Date(8, -3.0, false, "        "),
        Date(8, EncodeDate(2024, 7, 14), false, "20240714"),
        Date(17, instant, true, "20240714083005123"),
        Date(8, instant, true, "20240714"),
        Chaine(5, u"ABCDEFG", false, "ABCDE"),
        Chaine(5, u"AB", false, "AB   "),
        Chaine(3, u"été", true, "\x82t\x82"),
        Chaine(3, u"été", false, "\xE9t\xE9"),
        Logique(true, "T"),
        Logique(false, "F"),
    };
    for (const TCasValeur& c : cas) {
        ComPtr<IExportTable> table = CreerExportDBase(u"TLX_CAS.DBF");
        c.Ecrire(*table);
        table->EcrireEnregistrement();
        ComPtr<IFluxImportExport> flux;
        table->Terminer(flux);
        const std::string octets = Octets(flux.get());
        ASSERT_EQ(octets.size(), 66 + 1 + c.Attendu.size() + 1);
        EXPECT_EQ(octets.substr(66, octets.size() - 67), " " + c.Attendu);
    }
}

TEST(FichierDBase, AValueItsCodePageCannotHoldIsWrittenWithQuestionMarksAndReported) {
    TTableIdentCode t;
    t.Ecrire(1, u"Zoé");            // code page 850 holds it
    t.Ecrire(2, u"Ωmega");          // it has no Greek capital omega
    t.Ecrire(3, u"Bravo \U0001F600");
    for (int i = 0; i < 20; ++i) t.Ecrire(4 + i, u"Ω");
    const auto flux = t.Terminer();
    const std::string octets = Octets(flux.get());
    EXPECT_NE(octets.find("         1Zo\x82             "), std::string::npos);
    EXPECT_NE(octets.find("         2?mega           "), std::string::npos);
    ComPtr<ICollectionFluxImportExport> collection(new TCollectionFluxImportExport);
    collection->Ajouter(flux.get());
    String attendu = u"TLX_MATIERE.DBF : 22 valeur(s) contiennent des caractères que sa page de codes ne peut pas "
                     u"contenir, écrits \"?\" :\r\n\tCODE = \"Ωmega\"\r\n\tCODE = \"Bravo \U0001F600\"";
    for (int i = 0; i < 18; ++i) attendu += u"\r\n\tCODE = \"Ω\"";
    EXPECT_EQ(RapportPertesDBase(*collection), attendu + u"\r\n\t...");
    ComPtr<ICollectionFluxImportExport> sansPerte(new TCollectionFluxImportExport);
    TTableIdentCode u;
    u.Ecrire(1, u"Zoé");
    sansPerte->Ajouter(u.Terminer().get());
    EXPECT_EQ(RapportPertesDBase(*sansPerte), u"");
}

TEST(FichierDBase, UnsetFieldsOfARecordAreSpacesAndLongNamesAreCut) {
    ComPtr<IExportTable> table = CreerExportDBase(u"TLX_NOMS.DBF");
    ComPtr<IChampExportChaine> longue;
    ComPtr<IChampExportBool> actif;
    table->AjouterChampChaine(u"DESIGNATION_LONGUE", 4, longue, u"");
    table->AjouterChampBool(u"ACTIF", 1, actif, u"");
    table->NouvelEnregistrement();
    longue->SetValeur(u"ABCD", false);
    actif->SetValeur(true);
    table->EcrireEnregistrement();
    table->NouvelEnregistrement(); // nothing set: blank, not the previous values
    table->EcrireEnregistrement();
    ComPtr<IFluxImportExport> flux;
    table->Terminer(flux);
    EXPECT_EQ(Octets(flux.get()), Entete(2, 98, 6) + Descripteur("DESIGNATIO", 'C', 4, 0) +
                                      Descripteur("ACTIF", 'L', 1, 0) + cTerminateur + " ABCDT" + "      " + "\x1A");
}

TEST(FichierDBase, AnIndependentReaderReadsTheWrittenFile) {
    if (access("/usr/bin/python3", X_OK) != 0) GTEST_SKIP() << "/usr/bin/python3 is missing";
    TTableIdentCode t;
    t.Ecrire(12, u"MATHS");
    t.Ecrire(-4, u"Français");
    t.Ecrire(3, u"");
    const auto flux = t.Terminer();
    TDossierEssai dossier("tlx-dbase-");
    const std::string chemin = dossier.Ecrire("TLX_MATIERE.DBF", Octets(flux.get()));
    int statut = -1;
    const std::string sortie =
        Sortie("/usr/bin/python3 " TLX_TEST_DATA "/exports/tests/data/lire_dbf.py " + chemin, statut);
    EXPECT_EQ(statut, 0) << sortie;
    EXPECT_EQ(sortie, "IDENT=12|CODE=MATHS\nIDENT=-4|CODE=Français\nIDENT=3|CODE=\n");
}

// ---------------------------------------------------------------------------------------------
// Reading

namespace {

std::vector<String> g_messagesDBase;
void NoterMessageDBase(const String& AMessage, const String&, TypeGenreMessageSimple) {
    g_messagesDBase.push_back(AMessage);
}
int32_t RepondreMessageDBase(const String& AMessage, const String& ATitre, TypeGenreMessageSimple AGenre) {
    NoterMessageDBase(AMessage, ATitre, AGenre);
    return cReponseMessageSimpleOui;
}

class LectureDBase : public ::testing::Test {
protected:
    void SetUp() override {
        g_messagesDBase.clear();
        FPile = new TPileGestionMessageSimple(
            ComPtr<IGestionMessageSimple>(
                new TGestionMessageSimpleCallback(&RepondreMessageDBase, false, &NoterMessageDBase))
                .get());
        TSingletonDictionnaireExtensions::AjouterExtension(IPileGestionMessageSimple::IID, FPile.get());
    }
    void TearDown() override { TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID); }

    // MAT C 6, NUM N 3,0, COURT C 4; records: MATHS, (deleted) HISTOI, FRANC.
    static std::string Fichier(uint32_t ANombreAnnonce = 3) {
        return Entete(ANombreAnnonce, 130, 14) + Descripteur("MAT", 'C', 6, 0) + Descripteur("NUM", 'N', 3, 0) +
               Descripteur("COURT", 'C', 4, 0) + cTerminateur + " MATHS   1 MA " + "*HISTOI  2HIST" +
               "  FRAN\x80 12FR  " + "\x1A";
    }
    // Every live record's MAT and COURT, until AArret.
    std::vector<String> Lire(const std::string& AChemin, const String& AArret = u"") {
        std::vector<String> lus;
        LireFichierDBase(FromUtf8(AChemin), [&](TFichierDBase& f) {
            lus.push_back(GetValeurChaine(f, u"MAT", true) + u"/" + GetValeurChaine(f, u"COURT", true));
            return lus.back() == AArret;
        });
        return lus;
    }

    TDossierEssai FDossier{"tlx-lecture-dbase-"};
    ComPtr<IPileGestionMessageSimple> FPile;
};

} // namespace

TEST_F(LectureDBase, LiveRecordsAreVisitedTrimmedAndDeletedOnesSkipped) {
    const std::string chemin = FDossier.Ecrire("Matieres.dbf", Fichier());
    EXPECT_EQ(Lire(chemin), (std::vector<String>{u"MATHS/MA", u"FRANÇ/FR"}));
    EXPECT_EQ(Lire(chemin, u"MATHS/MA"), (std::vector<String>{u"MATHS/MA"})); // the visitor stops
    EXPECT_TRUE(g_messagesDBase.empty());
}

TEST_F(LectureDBase, ClaimsOfTheHeaderAreBoundedByTheFile) {
    // More records announced than there are: the whole ones are read.
    std::string court = Fichier(1000);
    court.resize(court.size() - 6);
    EXPECT_EQ(Lire(FDossier.Ecrire("court.dbf", court)), (std::vector<String>{u"MATHS/MA"}));
    // A header length past the end: no record.
    std::string entete = Fichier();
    entete[8] = char(0xFF);
    entete[9] = char(0x7F);
    EXPECT_TRUE(Lire(FDossier.Ecrire("entete.dbf", entete)).empty());
    // A field of width 0 and an unknown type letter keep the others at their places.
    const std::string bizarre = Entete(1, 130, 8) + Descripteur("VIDE", 'C', 0, 0) + Descripteur("X", '?', 3, 0) +
                                Descripteur("MAT", 'C', 4, 0) + cTerminateur + " xyzABCD" + "\x1A";
    EXPECT_EQ(Lire(FDossier.Ecrire("bizarre.dbf", bizarre)), (std::vector<String>{u"ABCD/"}));
    // A truncated header.
    EXPECT_TRUE(Lire(FDossier.Ecrire("tronque.dbf", Fichier().substr(0, 40))).empty());
    EXPECT_TRUE(g_messagesDBase.empty());
}

TEST_F(LectureDBase, ANumberReadAsTextIsShownAndEndsTheVisit) {
    const std::string chemin = FDossier.Ecrire("Matieres.dbf", Fichier());
    int visites = 0;
    EXPECT_FALSE(LireFichierDBase(FromUtf8(chemin), [&](TFichierDBase& f) {
        ++visites;
        EXPECT_EQ(GetValeurChaine(f, u"ABSENT", true), u"");
        GetValeurChaine(f, u"NUM", true);
        return false;
    }));
    EXPECT_EQ(visites, 1);
    EXPECT_EQ(g_messagesDBase, (std::vector<String>{u"Conversion en chaîne impossible.\r\nFichier : " +
                                                    FromUtf8(chemin) + u"; Champ = \"NUM\""}));
}

TEST_F(LectureDBase, AFileThatCannotBeOpenedIsShownAndNotVisited) {
    const String absent = FromUtf8((FDossier.Chemin() / "absent.dbf").string());
    bool visite = false;
    EXPECT_FALSE(LireFichierDBase(absent, [&](TFichierDBase&) { return visite = true; }));
    EXPECT_FALSE(visite);
    EXPECT_EQ(g_messagesDBase, (std::vector<String>{u"Impossible d'ouvrir le fichier " + absent +
                                                    u". Le fichier est peut être utilisé par une autre application."}));
}

TEST_F(LectureDBase, AWrittenTableReadsBack) {
    TTableIdentCode t;
    t.Ecrire(1, u"  Sciences ");
    const std::string chemin = FDossier.Ecrire("TLX_MATIERE.DBF", Octets(t.Terminer().get()));
    std::vector<String> codes;
    EXPECT_TRUE(LireFichierDBase(FromUtf8(chemin), [&](TFichierDBase& f) {
        codes.push_back(GetValeurChaine(f, u"CODE", true));
        return false;
    }));
    EXPECT_EQ(codes, (std::vector<String>{u"Sciences"}));
}

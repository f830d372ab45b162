#include "exchange/framework/SourcesCiblesTexte.h"

#include "exchange/framework/tests/ImportExportEssai.h"
#include "foundation/rtl/Encoding.h"
#include "foundation/rtl/Streams.h"

#include <gtest/gtest.h>

TLX_CLASS_IMPL(TImportEssai)
TLX_CLASS_IMPL(TExportEssai)

namespace {

std::string Octets(TMemoryStream& AFlux) {
    return std::string(static_cast<const char*>(AFlux.Memory()), size_t(AFlux.Size()));
}

void Ecrire(TMemoryStream& AFlux, const std::string& AOctets) {
    AFlux.Clear();
    if (!AOctets.empty()) AFlux.WriteBuffer(AOctets.data(), int32_t(AOctets.size()));
    AFlux.SetPosition(0);
}

TOptionsFormatImportExport OptionsListes() {
    TOptionsFormatImportExport o;
    o.FSeparateurListe = u',';
    o.FOptionListe = tfelEnListe;
    return o;
}

// Exports the tuples (with a header) into the stream.
void Exporter(const std::vector<TupleEssai>& ATuples, TMemoryStream& AFlux, TEncoding* AEncodage,
              TOptionsFormatImportExport& AOptions) {
    auto exportation = TImportExport::Creer<TExportEssai>();
    exportation->Donnees = ATuples;
    exportation->FNombreTuple = -1;
    TCorrespondanceExport correspondance(u"Essai");
    for (int32_t i = 0; i < exportation->GetNbChamps(); ++i)
        correspondance.AjouterChampAExporter(exportation->GetChampExport(i));
    TCibleExportTxt cible(&AFlux, AEncodage, u';', &AOptions);
    cible.FAvecEntete = true;
    EXPECT_EQ(exportation->LancerExport(&cible, &correspondance, nullptr, nullptr), int32_t(ATuples.size()));
}

// Imports the stream, columns in the export's order; the tuples accepted, the errors reported.
struct TResultatImport {
    std::vector<TupleEssai> Tuples;
    std::vector<std::pair<int32_t, String>> Erreurs; // code, message
    int32_t Acceptes = 0;
};
TResultatImport Importer(TStream& AFlux, TOptionsFormatImportExport& AOptions, bool AAutoCorrection = false,
                         int32_t AEntetes = 1) {
    auto import = TImportExport::Creer<TImportEssai>();
    TSourceImportTxt source(&AFlux, u';', AEntetes, &AOptions, nullptr);
    TCorrespondanceImport* c = nullptr;
    source.InitialiserCorrespondance(c);
    std::unique_ptr<TCorrespondanceImport> correspondance(c ? c : new TCorrespondanceImport(false));
    correspondance->SetAutoCorrection(AAutoCorrection);
    for (int32_t i = 0; i < import->GetNbChamps(); ++i)
        correspondance->Associer(IntToStr(i + 1), import->GetChamp(i));
    TResultatImport r;
    r.Acceptes = import->LancerImport(&source, correspondance.get(),
                                      [&](int32_t ACode, TObject*, EExceptionImportExport* e, int32_t, const auto&) {
                                          r.Erreurs.emplace_back(ACode, e ? e->Message() : String());
                                      });
    r.Tuples = import->Tuples;
    return r;
}

std::vector<TupleEssai> TuplesEssai() {
    TupleEssai a{u"Dupont; \"Jean\" é", 42, 1.75, EncodeDate(2024, 12, 25), TypeDuree(75.0 / 1440), true, true,
                 u"+33123456789", u"Rouge",
                 {u"Maths", u"Histoire, géographie", u"\"Arts\" plastiques", u"", u"Anglais", u" espace", u"fin "},
                 {u"Sport, danse", u"Chant"}, u"<Bâtiment A> Salle 12", u"abc/de"};
    TupleEssai b{u"=cmd|' /C calc'!A0", 0, 0, TDateTime(0), TypeDuree(-30.0 / 1440), false, false, u"", u"Vert",
                 {}, {}, u"Salle 3", u"x/y"};
    TupleEssai c{u"'-quote", 150, 0.5, EncodeDate(2000, 1, 31), TypeDuree(0), true, false, u"01", u"Vert",
                 {u"Physique"}, {u"Latin"}, u"Gymnase", u"abc/defgh"};
    return {a, b, c};
}

// The rows a text source reads: the values of each tuple, in order.
std::vector<std::vector<String>> LignesLuesSourceTexte(TStream& AFlux, int32_t AEntetes) {
    TOptionsFormatImportExport options;
    TSourceImportTxt source(&AFlux, u';', AEntetes, &options, nullptr);
    TCorrespondanceImport* c = nullptr;
    source.InitialiserCorrespondance(c);
    std::unique_ptr<TCorrespondanceImport> correspondance(c ? c : new TCorrespondanceImport(false));
    source.InitialiserSource();
    std::vector<std::vector<String>> lignes;
    while (source.ProchainTupleImport()) {
        lignes.push_back(source.EntreeCourante());
        source.ImporterTuple(correspondance.get());
    }
    return lignes;
}

} // namespace

TEST(TexteImportExport, AllerRetourDeChaqueTypeDeChampDansLesTroisEncodages) {
    struct Cas {
        const char* Nom;
        TEncoding* Encodage;
        std::string Debut; // the first bytes of the file
    } cas[] = {{"UTF-8 avec BOM", TEncoding::UTF8(), "\xEF\xBB\xBFNom;Age"},
               {"UTF-16 LE", TEncoding::Unicode(), std::string("\xFF\xFEN\0o\0m\0", 8)},
               {"Windows-1252", TEncoding::Default(), "Nom;Age"}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TOptionsFormatImportExport options = OptionsListes();
        TMemoryStream flux;
        Exporter(TuplesEssai(), flux, c.Encodage, options);
        EXPECT_EQ(Octets(flux).substr(0, c.Debut.size()), c.Debut);
        flux.SetPosition(0);
        const TResultatImport r = Importer(flux, options);
        EXPECT_TRUE(r.Erreurs.empty()) << (r.Erreurs.empty() ? "" : ToUtf8(r.Erreurs[0].second));
        EXPECT_EQ(r.Acceptes, 3);
        ASSERT_EQ(r.Tuples.size(), 3u);
        const std::vector<TupleEssai> attendus = TuplesEssai();
        for (size_t i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(r.Tuples[i].Nom, attendus[i].Nom);
            EXPECT_TRUE(r.Tuples[i] == attendus[i]);
        }
    }
}

TEST(TexteImportExport, OctetsExactsDUneLigneAvecSeparateurEtGuillemet) {
    TOptionsFormatImportExport options;
    auto exportation = TImportExport::Creer<TExportEssai>();
    exportation->Donnees = {TupleNomAge(u"Dupont; \"Jean\"", 42), TupleNomAge(u"", 7)};
    exportation->FNombreTuple = -1;
    TCorrespondanceExport correspondance(u"Essai");
    correspondance.AjouterChampAExporter(exportation->Nom);
    correspondance.AjouterChampAExporter(exportation->Age);
    {
        TMemoryStream flux;
        TCibleExportTxt cible(&flux, TEncoding::UTF8(), u';', &options);
        cible.FAvecEntete = true;
        exportation->LancerExport(&cible, &correspondance, nullptr, nullptr);
        EXPECT_EQ(Octets(flux), "\xEF\xBB\xBFNom;Age\r\n\"Dupont; \"\"Jean\"\"\";42\r\n;7\r\n");
    }
    {
        // One empty value alone on its line is written as two quotes.
        TCorrespondanceExport seul(u"Essai");
        seul.AjouterChampAExporter(exportation->Nom);
        TMemoryStream flux;
        TCibleExportTxt cible(&flux, TEncoding::Default(), u';', &options);
        exportation->LancerExport(&cible, &seul, nullptr, nullptr);
        EXPECT_EQ(Octets(flux), "\"Dupont; \"\"Jean\"\"\"\r\n\"\"\r\n");
    }
    {
        TCorrespondanceExport seul(u"Essai");
        seul.AjouterChampAExporter(exportation->Nom);
        exportation->FNombreTuple = 1;
        TMemoryStream flux;
        TCibleExportTxt cible(&flux, TEncoding::Unicode(), u';', &options);
        exportation->LancerExport(&cible, &seul, nullptr, nullptr);
        const char attendu[] = "\xFF\xFE\"\0D\0u\0p\0o\0n\0t\0;\0 \0\"\0\"\0J\0e\0a\0n\0\"\0\"\0\"\0\r\0\n\0";
        EXPECT_EQ(Octets(flux), std::string(attendu, sizeof attendu - 1));
    }
}

// A value holding a line break (CR, LF, CR LF), a quote or the separator is written between
// quotes and reads back as one value of its own tuple, in each encoding of the exports.
TEST(TexteImportExport, UneValeurAvecSautDeLigneRevientDansSaLigne) {
    const std::vector<String> valeurs = {u"a\rb", u"a\nb", u"a\r\nb", u"\r\n", u"\rdébut", u"fin\n",
                                         u"\"cité\"\r\n;x", u"a;b", u"\"", u"", u"deux\n\nvides\r\r", u"simple"};
    TOptionsFormatImportExport options;
    auto exportation = TImportExport::Creer<TExportEssai>();
    for (size_t i = 0; i < valeurs.size(); ++i) exportation->Donnees.push_back(TupleNomAge(valeurs[i], int32_t(i)));
    exportation->FNombreTuple = -1;
    TCorrespondanceExport correspondance(u"Essai");
    correspondance.AjouterChampAExporter(exportation->Nom);
    correspondance.AjouterChampAExporter(exportation->Age);
    for (TEncoding* encodage : {TEncoding::UTF8(), TEncoding::Unicode(), TEncoding::Default()}) {
        SCOPED_TRACE(encodage->CodePage());
        TMemoryStream flux;
        {
            TCibleExportTxt cible(&flux, encodage, u';', &options);
            cible.FAvecEntete = true;
            exportation->LancerExport(&cible, &correspondance, nullptr, nullptr);
        }
        flux.SetPosition(0);
        const auto lignes = LignesLuesSourceTexte(flux, 1);
        ASSERT_EQ(lignes.size(), valeurs.size());
        for (size_t i = 0; i < valeurs.size(); ++i)
            EXPECT_EQ(lignes[i], (std::vector<String>{valeurs[i], IntToStr(int32_t(i))})) << i;
    }

    exportation->Donnees = {TupleNomAge(u"a\r\nb", 1), TupleNomAge(u"c\nd", 2)};
    TMemoryStream flux;
    {
        TCibleExportTxt cible(&flux, TEncoding::Default(), u';', &options);
        exportation->LancerExport(&cible, &correspondance, nullptr, nullptr);
    }
    EXPECT_EQ(Octets(flux), "\"a\r\nb\";1\r\n\"c\nd\";2\r\n");
    // Without quotes a line break cannot stay in its value: it becomes a space (the spaces, the
    // quote character of that form, doubled), and the file keeps one line per tuple.
    TMemoryStream sansQuote;
    {
        TCibleExportTxt cible(&sansQuote, TEncoding::Default(), u';', &options);
        cible.FSupprimeQuoteChar = true;
        exportation->LancerExport(&cible, &correspondance, nullptr, nullptr);
    }
    EXPECT_EQ(Octets(sansQuote), " a  b ;1\r\n c  d ;2\r\n");
}

// A quoted value runs over line breaks only where a value begins (a line's start, after a
// separator); a quote that never closes ends at its line, and so does every line after it.
TEST(TexteImportExport, UneValeurEntreGuillemetsCouvrePlusieursLignes) {
    struct Cas {
        const char* Texte;
        std::vector<std::vector<String>> Lignes;
    } cas[] = {
        {"x;\"y\r\nz\";w\r\nsuite", {{u"x", u"y\r\nz", u"w"}, {u"suite"}}},
        {"\"a\"\"\r\n\"\"b\"\n\"\rc\"", {{u"a\"\r\n\"b"}, {u"\rc"}}},
        {"a\"b;c\r\nd\"", {{u"a\"b", u"c"}, {u"d\""}}},
        {"\"a\r\nb\";1\r\n\"c;2\r\nd;3", {{u"a\r\nb", u"1"}, {u"c;2"}, {u"d", u"3"}}},
        {"\"\"\r\n\"\"", {{u""}, {u""}}},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Texte);
        TMemoryStream flux;
        Ecrire(flux, k.Texte);
        EXPECT_EQ(LignesLuesSourceTexte(flux, 0), k.Lignes);
    }
}

// The end-of-file character (Ctrl-Z) a DOS-era tool writes after the last line, or right after
// its last value, or as padding, ends the text; one inside a value stays the value's.
TEST(TexteImportExport, LaFinDeFichierDOSNEstPasUneLigne) {
    struct Cas {
        const char* Texte;
        std::vector<std::vector<String>> Lignes;
    } cas[] = {
        {"Durand;Luc\r\nMartin;Eve\r\n\x1A", {{u"Durand", u"Luc"}, {u"Martin", u"Eve"}}},
        {"Durand;12\x1A", {{u"Durand", u"12"}}},
        {"Durand;Luc\r\x1A\x1A\x1A\x1A", {{u"Durand", u"Luc"}}},
        {"\x1A", {}},
        {"Du\x1Arand;Luc\n", {{u"Du\x1Arand", u"Luc"}}},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Texte);
        TMemoryStream flux;
        Ecrire(flux, k.Texte);
        EXPECT_EQ(LignesLuesSourceTexte(flux, 0), k.Lignes);
    }
}

// A CSV written for a spreadsheet may begin with the line naming its separator ("sep=;"),
// which the spreadsheet takes for no row: neither the header nor a tuple. Elsewhere, or with
// more after it, it is a line of the text.
TEST(TexteImportExport, LaLigneDuSeparateurNEstNiEnteteNiTuple) {
    struct Cas {
        const char* Texte;
        int32_t Entetes;
        std::vector<std::vector<String>> Lignes;
    } cas[] = {
        {"sep=;\r\nNom;Pr\xC3\xA9nom\r\nDurand;Luc\r\n", 1, {{u"Durand", u"Luc"}}},
        {"\xEF\xBB\xBFSEP=,\nDurand;Luc", 0, {{u"Durand", u"Luc"}}},
        {"sep=;x\r\nDurand\r\n", 0, {{u"sep=", u"x"}, {u"Durand"}}},
        {"Durand;Luc\r\nsep=;\r\n", 0, {{u"Durand", u"Luc"}, {u"sep=", u""}}},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Texte);
        TMemoryStream flux;
        Ecrire(flux, k.Texte);
        EXPECT_EQ(LignesLuesSourceTexte(flux, k.Entetes), k.Lignes);
    }
    // Written first, a row that would read so has its first value quoted, and reads back.
    EXPECT_EQ(EcrireTexteDelimite({u"sep=", u""}, u';'), u"\"sep=\";");
    EXPECT_EQ(EcrireTexteDelimite({u"Sep=x"}, u';'), u"\"Sep=x\"");
    EXPECT_EQ(EcrireTexteDelimite({u"sep=", u"x"}, u';'), u"sep=;x");
    TMemoryStream flux;
    Ecrire(flux, ToUtf8(EcrireTexteDelimite({u"sep=", u""}, u';')) + "\r\nDurand;Luc\r\n");
    EXPECT_EQ(LignesLuesSourceTexte(flux, 0), (std::vector<std::vector<String>>{{u"sep=", u""}, {u"Durand", u"Luc"}}));
}

TEST(TexteImportExport, LaProtectionDesFormulesSeDesactiveEtNeTouchePasAuxNombres) {
    TOptionsFormatImportExport options;
    auto exportation = TImportExport::Creer<TExportEssai>();
    exportation->Donnees = {TupleNomAge(u"=1+2", -5), TupleNomAge(u"'@x", 1), TupleNomAge(u"'x", 2)};
    exportation->FNombreTuple = -1;
    TCorrespondanceExport correspondance(u"Essai");
    correspondance.AjouterChampAExporter(exportation->Nom);
    correspondance.AjouterChampAExporter(exportation->Age);
    for (bool proteger : {true, false}) {
        TMemoryStream flux;
        TCibleExportTxt cible(&flux, TEncoding::Default(), u';', &options);
        cible.FProtegerFormules = proteger;
        exportation->LancerExport(&cible, &correspondance, nullptr, nullptr);
        EXPECT_EQ(Octets(flux), proteger ? "'=1+2;-5\r\n''@x;1\r\n'x;2\r\n" : "=1+2;-5\r\n'@x;1\r\n'x;2\r\n");
    }
}

TEST(TexteImportExport, LignesDEnteteLignesCourtesEtLimiteDeTuples) {
    TOptionsFormatImportExport options;
    TMemoryStream flux;
    // Three lines, two header lines asked, then ten: never more than the text holds.
    Ecrire(flux, "a;b\r\nc;d\ne;f");
    EXPECT_EQ(TSourceImportTxt(&flux, u';', 2, &options, nullptr).NbLignesIgnorees(), 2);
    EXPECT_EQ(TSourceImportTxt(&flux, u';', 10, &options, nullptr).NbLignesIgnorees(), 3);
    EXPECT_EQ(TSourceImportTxt(&flux, u';', -1, &options, nullptr).NbLignesIgnorees(), 0);
    Ecrire(flux, "");
    EXPECT_EQ(TSourceImportTxt(&flux, u';', 1, &options, nullptr).NbLignesIgnorees(), 0);

    // An export of no tuple is its header line alone, and reads back as no tuple.
    TOptionsFormatImportExport listes = OptionsListes();
    TMemoryStream vide;
    Exporter({}, vide, TEncoding::Default(), listes);
    EXPECT_EQ(Octets(vide), "Nom;Age;Taille;Naissance;Dur\xE9" "e;Actif;Sexe;T\xE9l.;Couleur;Mati\xE8res;Familles;Salle;Code\r\n");
    vide.SetPosition(0);
    const TResultatImport relu = Importer(vide, listes);
    EXPECT_EQ(relu.Tuples.size(), 0u);
    EXPECT_EQ(relu.Acceptes, 0);

    // A line with fewer values than the correspondence's entries gives empty texts to the rest.
    Ecrire(flux, "Durand;3\r\nMartin\r\n");
    TResultatImport r = Importer(flux, options, false, 0);
    ASSERT_EQ(r.Tuples.size(), 2u);
    EXPECT_EQ(r.Tuples[0].Age, 3);
    EXPECT_EQ(r.Tuples[1].Nom, u"Martin");
    EXPECT_EQ(r.Tuples[1].Age, 0);
    // A first tuple that leaves out its last empty values, as some tools write them, hides no
    // column the header line names: the later lines' values are read.
    Ecrire(flux, "Nom;Age\r\nMartin\r\nDurand;3\r\n");
    r = Importer(flux, options, false, 1);
    ASSERT_EQ(r.Tuples.size(), 2u);
    EXPECT_EQ(r.Tuples[0].Age, 0);
    EXPECT_EQ(r.Tuples[1].Nom, u"Durand");
    EXPECT_EQ(r.Tuples[1].Age, 3);
    EXPECT_EQ(TSourceImportTxt(&flux, u';', 1, &options, nullptr).NbLignesIgnorees(), 1);
    // Without a header line, a later line's columns are offered too; a separator inside quotes
    // or past the cap of columns makes none.
    Ecrire(flux, "Martin\r\n\"Petit; Lou\"\r\nDurand;3\r\n");
    r = Importer(flux, options, false, 0);
    ASSERT_EQ(r.Tuples.size(), 3u);
    EXPECT_EQ(r.Tuples[1].Nom, u"Petit; Lou");
    EXPECT_EQ(r.Tuples[2].Age, 3);
    TSourceImportTxt sansEntete(&flux, u';', 0, &options, nullptr);
    TCorrespondanceImport* colonnes = nullptr;
    sansEntete.InitialiserCorrespondance(colonnes);
    ASSERT_TRUE(colonnes);
    EXPECT_EQ(colonnes->NbChampsSources(), 2);
    delete colonnes;

    // A limit of 10 lets 11 tuples through.
    std::string texte;
    for (int i = 0; i < 20; ++i) texte += "N" + std::to_string(i) + "\r\n";
    Ecrire(flux, texte);
    auto import = TImportExport::Creer<TImportEssai>();
    TSourceImportTxt source(&flux, u';', 0, &options, nullptr);
    source.SetNombreTuplesAImporter(10);
    TCorrespondanceImport correspondance(true);
    TCorrespondanceImport* c = &correspondance;
    source.InitialiserCorrespondance(c);
    correspondance.Associer(u"1", import->Nom);
    EXPECT_EQ(import->LancerImport(&source, &correspondance, nullptr), 11);
}

TEST(TexteImportExport, LeMemeTexteAvecOuSansBOMDonneLesMemesLignes) {
    TMemoryStream flux;
    Ecrire(flux, "\xEF\xBB\xBFun;deux\r\ntrois\r\n");
    TTextStreamReader avec(&flux, nullptr);
    TMemoryStream sans;
    Ecrire(sans, "un;deux\r\ntrois");
    TTextStreamReader lecteur(&sans, nullptr);
    ASSERT_EQ(avec.GetNbLignes(), 2);
    ASSERT_EQ(lecteur.GetNbLignes(), 2);
    EXPECT_EQ(avec.ReadLine(), lecteur.ReadLine());
    EXPECT_EQ(avec.ReadLine(), lecteur.ReadLine());
    EXPECT_TRUE(avec.Eof());
    EXPECT_EQ(avec.ReadLine(), u"");
}

// Without a mark: bytes beyond ASCII that are valid UTF-8 read as UTF-8, others in the
// default code page; a UTF-16 default reads a UTF-16 text. The encoding used is named.
// A chosen encoding (a non-null default) reads its own mark alone.
TEST(TexteImportExport, UnTexteSansMarqueEstLuEnUtf8QuandIlEnEst) {
    struct Cas {
        const char* Nom;
        std::string Octets;
        TEncoding* Defaut;
        String Ligne;
        const char16_t* Encodage;
    } cas[] = {
        {"UTF-8", "M\xC3\xBCller;\xE2\x82\xAC;\xF0\x9F\x98\x80", nullptr, u"Müller;€;\U0001F600", u"UTF-8"},
        {"Windows-1252", "M\xFCller;\x80", nullptr, u"Müller;€", u"Windows-1252"},
        // A Windows-1252 text whose accents do not form UTF-8 ("Ã" then a space).
        {"Windows-1252 looking like UTF-8 but for one byte", "\xC3\xA9t\xC3 ", nullptr, u"Ã©tÃ ", u"Windows-1252"},
        {"ASCII", "Muller", nullptr, u"Muller", u"Windows-1252"},
        // Lines ended by CR alone: a Macintosh text, in Mac Roman unless its bytes are UTF-8 or
        // an encoding was chosen.
        {"Mac Roman", "H" "\x8E" "l" "\x8F" "ne;Fran" "\x8D" "oise;" "\x9F\x88\x99" "\r" "Zo" "\x91" "\r", nullptr,
         u"Hélène;Françoise;üàô", u"Mac Roman"},
        {"UTF-8, lines ended by CR alone", "H\xC3\xA9l\xC3\xA8ne\r", nullptr, u"Hélène", u"UTF-8"},
        {"Windows-1252, lines ended by CR LF", "H\xE9l\xE8ne\r\nZo\xEB\r\n", nullptr, u"Hélène", u"Windows-1252"},
        // A spreadsheet's "CSV (MS-DOS)": the DOS code page, where "é" is 0x82 and "è" 0x8A, read
        // as such; Windows-1252 text, its quotes, ellipsis and "œ" among the same bytes, stays.
        {"MS-DOS 850", "H\x82l\x8Ane;Fran\x87oise;J\x82r\x93me;\xD4VE\r\nZo\x89\r\n", nullptr,
         u"Hélène;Françoise;Jérôme;ÈVE", u"MS-DOS 850"},
        {"MS-DOS 850 in capitals", "H\x90L\xD4NE;\x90MILE\r\n", nullptr, u"HÉLÈNE;ÉMILE", u"MS-DOS 850"},
        {"Windows-1252 punctuation", "\x93Jo\x94;\x85;c\x9Cur;l\x92\xE9t\xE9\r\n", nullptr, u"“Jo”;…;cœur;l’été",
         u"Windows-1252"},
        {"Windows-1252 quotes alone", "\x93Jo\x94 \x85\r\n", nullptr, u"“Jo” …", u"Windows-1252"},
        {"Windows-1252 chosen, lines ended by CR alone", "H\xE9l\xE8ne\r", TEncoding::Default(), u"Hélène",
         u"Windows-1252"},
        {"UTF-16 default", std::string("M\0\xFC\0", 4), TEncoding::Unicode(), u"Mü", u"UTF-16"},
        {"mark first", "\xEF\xBB\xBF\x4D", nullptr, u"M", u"UTF-8"},
        // A mark is looked for only where the encoding can carry one: any of them when none was
        // chosen, else the chosen one's own; the bytes are then read in the encoding chosen.
        {"Windows-1252 chosen, \"ÿþ\" first", "\xFF\xFE" "ab;\xE9t\xE9", TEncoding::Default(), u"\u00FF\u00FEab;\u00E9t\u00E9",
         u"Windows-1252"},
        {"Windows-1252 chosen, \"ï»¿\" first", "\xEF\xBB\xBFx", TEncoding::Default(), u"\u00EF\u00BB\u00BFx",
         u"Windows-1252"},
        {"Windows-1252 chosen, valid UTF-8", "\xC3\xA9t\xC3\xA9", TEncoding::Default(), u"\u00C3\u00A9t\u00C3\u00A9",
         u"Windows-1252"},
        {"none chosen, \"ÿþ\" before an odd count", "\xFF\xFE" "abc", nullptr, u"\u00FF\u00FEabc", u"Windows-1252"},
        {"none chosen, a UTF-16 mark", std::string("\xFF\xFE" "a\0b\0", 6), nullptr, u"ab", u"UTF-16"},
        {"none chosen, a UTF-8 mark", "\xEF\xBB\xBF\xC3\xA9", nullptr, u"\u00E9", u"UTF-8"},
        {"UTF-8 chosen, its mark", "\xEF\xBB\xBF\xC3\xA9", TEncoding::UTF8(), u"\u00E9", u"UTF-8"},
        {"UTF-16 chosen, a UTF-8 mark's bytes", std::string("\xEF\xBB\xBF\0", 4), TEncoding::Unicode(),
         u"\uBBEF\u00BF", u"UTF-16"},
        {"UTF-16 chosen, its mark", std::string("\xFF\xFE" "a\0", 4), TEncoding::Unicode(), u"a", u"UTF-16"},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Nom);
        TMemoryStream flux;
        Ecrire(flux, k.Octets);
        TTextStreamReader lecteur(&flux, k.Defaut);
        EXPECT_EQ(lecteur.ReadLine(), k.Ligne);
        EXPECT_EQ(lecteur.NomEncodageLu(), k.Encodage);
    }
}

// A spreadsheet's "Unicode text" without its mark: the zero bytes of UTF-16, every other byte,
// tell it and where they fall its byte order. Read as such when nothing was chosen; a chosen
// encoding that plainly does not fit is refused, naming the one the text seems to be in.
TEST(TexteImportExport, UnTexteUtf16SansMarqueEstReconnu) {
    const auto Utf16 = [](const String& ATexte, bool APoidsFort) {
        const TBytes octets = (APoidsFort ? TEncoding::BigEndianUnicode() : TEncoding::Unicode())->GetBytes(ATexte);
        return std::string(octets.begin(), octets.end());
    };
    const String texte = u"Nom;Prénom\r\nMüller;Zoé\r\n";
    struct Cas {
        const char* Nom;
        std::string Octets;
        TEncoding* Choisi;
        const char16_t* Encodage; // read in it, or the message of the refusal
    } cas[] = {
        {"LE, none chosen", Utf16(texte, false), nullptr, u"UTF-16"},
        {"BE, none chosen", Utf16(texte, true), nullptr, u"UTF-16 BE"},
        {"LE, LE chosen", Utf16(texte, false), TEncoding::Unicode(), u"UTF-16"},
        {"LE, Windows-1252 chosen", Utf16(texte, false), TEncoding::Default(),
         u"Le texte ne peut pas être lu dans l'encodage choisi (Windows-1252) : il semble écrit en UTF-16."},
        {"BE, UTF-8 chosen", Utf16(texte, true), TEncoding::UTF8(),
         u"Le texte ne peut pas être lu dans l'encodage choisi (UTF-8) : il semble écrit en UTF-16 BE."},
        {"LE, BE chosen", Utf16(texte, false), TEncoding::BigEndianUnicode(),
         u"Le texte ne peut pas être lu dans l'encodage choisi (UTF-16 BE) : il semble écrit en UTF-16."},
        {"Windows-1252, LE chosen", "Nom;Pr\xE9nom\r\nM\xFCller;Zo\xE9\r\n", TEncoding::Unicode(),
         u"Le texte ne peut pas être lu dans l'encodage choisi (UTF-16) : il semble écrit en Windows-1252."},
        {"UTF-8, LE chosen", "Nom;Pr\xC3\xA9nom\r\nZo\xC3\xA9\r\n", TEncoding::Unicode(),
         u"Le texte ne peut pas être lu dans l'encodage choisi (UTF-16) : il semble écrit en UTF-8."},
        {"LE and a stray byte, none chosen", Utf16(texte, false) + "x", nullptr,
         u"Le texte ne peut pas être lu en UTF-16 : il compte un nombre impair d'octets."},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Nom);
        TMemoryStream flux;
        Ecrire(flux, k.Octets);
        TTextStreamReader lecteur(&flux, k.Choisi);
        try {
            EXPECT_EQ(lecteur.NomEncodageLu(), k.Encodage);
            ASSERT_EQ(lecteur.GetNbLignes(), 2);
            EXPECT_EQ(lecteur.ReadLine(), u"Nom;Prénom");
            EXPECT_EQ(lecteur.ReadLine(), u"Müller;Zoé");
        } catch (const EExceptionImportExport& e) {
            EXPECT_EQ(e.Message(), k.Encodage);
        }
    }
    // A text of a single-byte encoding with a zero byte or two stays in it.
    TMemoryStream flux;
    const char avecZero[] = "Nom;Pr\xE9nom\r\nM\0ller;Zo\xE9\r\n";
    Ecrire(flux, std::string(avecZero, sizeof avecZero - 1));
    TTextStreamReader lecteur(&flux, nullptr);
    EXPECT_EQ(lecteur.NomEncodageLu(), u"Windows-1252");
    // So does one whose values hold zero characters at every other place, as UTF-16 would: its
    // line ends in the bytes CR LF side by side, which UTF-16 never writes.
    for (TEncoding* choisi : {TEncoding::Default(), static_cast<TEncoding*>(nullptr)}) {
        SCOPED_TRACE(choisi ? "Windows-1252 chosen" : "none chosen");
        TMemoryStream zeros;
        const char octets[] = "\0a\0b\0c\r\n";
        Ecrire(zeros, std::string(octets, sizeof octets - 1));
        TTextStreamReader lecteurZeros(&zeros, choisi);
        EXPECT_EQ(lecteurZeros.ReadLine(), String(u"\0a\0b\0c", 6));
        EXPECT_EQ(lecteurZeros.NomEncodageLu(), u"Windows-1252");
    }
}

// UTF-16 is read strictly with its mark and without it (a UTF-16 default): a half pair of
// surrogates refuses the text alike, the message naming its line; the clipboard's text too.
TEST(TexteImportExport, UneDemiPaireUtf16EstRefuseeAvecOuSansMarque) {
    const auto Utf16 = [](const String& ATexte, bool APoidsFort) {
        std::string octets;
        for (char16_t c : ATexte) {
            const char fort = char(c >> 8), faible = char(c & 0xFF);
            octets += APoidsFort ? fort : faible;
            octets += APoidsFort ? faible : fort;
        }
        return octets;
    };
    const String demiPaire = u"Nom;1\r\nDu\xD83Dpont;2\r\n";
    const String demiPaireBasse = u"Nom;1\nDu\xDE00pont;2";
    const String demiPaireFinale = u"Nom;1\r\rDupont;2\xD83D";
    const std::string ligne2 = "sa ligne 2 contient", ligne3 = "sa ligne 3 contient";
    struct Cas {
        const char* Nom;
        std::string Octets;
        TEncoding* Defaut;
        std::string Message; // a part of it; empty: read
    } cas[] = {
        {"LE avec marque", "\xFF\xFE" + Utf16(demiPaire, false), nullptr, "en UTF-16 : " + ligne2},
        {"LE sans marque", Utf16(demiPaire, false), TEncoding::Unicode(), "en UTF-16 : " + ligne2},
        {"BE avec marque", "\xFE\xFF" + Utf16(demiPaire, true), nullptr, "en UTF-16 BE : " + ligne2},
        {"BE sans marque", Utf16(demiPaire, true), TEncoding::BigEndianUnicode(), "en UTF-16 BE : " + ligne2},
        {"demi-paire basse avec marque", "\xFF\xFE" + Utf16(demiPaireBasse, false), nullptr, ligne2},
        {"demi-paire basse sans marque", Utf16(demiPaireBasse, false), TEncoding::Unicode(), ligne2},
        {"demi-paire finale avec marque", "\xFF\xFE" + Utf16(demiPaireFinale, false), nullptr, ligne3},
        {"demi-paire finale sans marque", Utf16(demiPaireFinale, false), TEncoding::Unicode(), ligne3},
        {"impair sans marque", Utf16(u"ab", false) + "c", TEncoding::Unicode(), "nombre impair d'octets"},
        {"paire entière sans marque", Utf16(u"\U0001F600;1", false), TEncoding::Unicode(), ""},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Nom);
        TMemoryStream flux;
        Ecrire(flux, k.Octets);
        TTextStreamReader lecteur(&flux, k.Defaut);
        if (k.Message.empty()) {
            EXPECT_EQ(lecteur.ReadLine(), u"\U0001F600;1");
            continue;
        }
        try {
            lecteur.GetNbLignes();
            ADD_FAILURE() << "lu";
        } catch (const EExceptionImportExport& e) {
            EXPECT_NE(ToUtf8(e.Message()).find(k.Message), std::string::npos) << ToUtf8(e.Message());
        }
    }
    TOptionsFormatImportExport options;
    EXPECT_THROW(TSourceImportClipboard(demiPaire, u';', 0, &options), EExceptionImportExport);
}

// The clipboard's text is its own, whatever its first characters.
TEST(TexteImportExport, LePressePapiersNaPasDeMarque) {
    TOptionsFormatImportExport options;
    TSourceImportClipboard presse(u"\uBBEF\u00BF;x\r\n\u00FF\u00FE;y", u';', 0, &options);
    presse.InitialiserSource();
    EXPECT_EQ(presse.GetEntreeCourante(), (std::vector<String>{u"\uBBEF\u00BF", u"x"}));
}

// The formula protection looks at what the file holds: an invisible first character Windows-1252
// cannot hold is written "?", as any other it cannot hold, never dropped to uncover a formula.
TEST(TexteImportExport, LaProtectionDesFormulesPorteSurCeQuiEstEcrit) {
    const struct {
        const char* Nom;
        TEncoding* Encodage;
        String Valeur;
        std::string Octets;
    } cas[] = {
        {"Windows-1252, U+FEFF first", TEncoding::Default(), u"\uFEFF=1+1", "?=1+1\r\n"},
        {"Windows-1252, U+200B first", TEncoding::Default(), u"\u200B@SUM(A1)", "?@SUM(A1)\r\n"},
        {"Windows-1252, a formula", TEncoding::Default(), u"=1+1", "'=1+1\r\n"},
        {"Windows-1252, a letter it holds", TEncoding::Default(), u"\u00E9=1", "\xE9=1\r\n"},
        {"Windows-1252, a letter it does not hold", TEncoding::Default(), u"\u4E2D=1", "?=1\r\n"},
        {"UTF-16, U+FEFF kept", TEncoding::Unicode(), u"\uFEFF=1", std::string("\xFF\xFE\xFF\xFE=\0" "1\0\r\0\n\0", 12)},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        TOptionsFormatImportExport options;
        auto exportation = TImportExport::Creer<TExportEssai>();
        TupleEssai t;
        t.Nom = c.Valeur;
        exportation->Donnees = {t};
        exportation->FNombreTuple = -1;
        TCorrespondanceExport correspondance(u"Essai");
        correspondance.AjouterChampAExporter(exportation->GetChampExport(0));
        TMemoryStream flux;
        TCibleExportTxt cible(&flux, c.Encodage, u';', &options);
        exportation->LancerExport(&cible, &correspondance, nullptr, nullptr);
        EXPECT_EQ(Octets(flux), c.Octets);
    }
}

TEST(TexteImportExport, LePressePapiersVideNaNiLigneNiColonne) {
    TOptionsFormatImportExport options;
    TSourceImportClipboard vide(u"", u';', 1, &options);
    TCorrespondanceImport* c = nullptr;
    vide.InitialiserCorrespondance(c);
    EXPECT_EQ(c, nullptr);
    EXPECT_EQ(vide.GetNbChampsSources(), 0);
    vide.InitialiserSource();
    EXPECT_FALSE(vide.ProchainTupleImport());

    TSourceImportClipboard texte(u"x\ty\r\nz\tw", u'\t', 0, &options);
    vide.InitialiserCorrespondance(c);
    texte.InitialiserCorrespondance(c);
    std::unique_ptr<TCorrespondanceImport> possede(c);
    EXPECT_EQ(texte.GetNbChampsSources(), 2);
    EXPECT_EQ(texte.GetChampSource(1), u"2");
    texte.InitialiserSource();
    EXPECT_EQ(texte.GetEntreeCourante(), (std::vector<String>{u"x", u"y"}));
}

// Hostile inputs: each refused or neutralised, memory bounded, nothing taken from a refused
// source.
TEST(TexteImportExport, EntreesHostiles) {
    const int64_t tailleAvant = TTextStreamReader::TailleMaximale;
    TTextStreamReader::TailleMaximale = 1 << 20;
    struct Cas {
        const char* Nom;
        std::string Octets;
        int32_t Acceptes;                    // -1: the source itself is refused
        std::vector<int32_t> Codes;          // the codes reported
        String Nom0;                         // the first tuple's name
    };
    std::string grand(size_t(1 << 20) + 1, 'a');
    std::string champ1Mo = "Long;" + std::string(size_t(1 << 20) - 100, 'b');
    std::string separateurs = "Sep" + std::string(100000, ';');
    const std::vector<Cas> cas = {
        {"UTF-8 invalide après une BOM", "\xEF\xBB\xBFok\r\n\xC3\x28", -1, {}, u""},
        {"UTF-8 surlong après une BOM", "\xEF\xBB\xBF\xC0\xAF", -1, {}, u""},
        {"UTF-8 de deux, trois et quatre octets", "\xEF\xBB\xBF\xC3\xA9\xE2\x82\xAC\xF0\x9D\x84\x9Ez;1", 1, {},
         u"\u00E9\u20AC\U0001D11Ez"},
        {"UTF-8 coupé en fin", "\xEF\xBB\xBFok\xE2\x82", -1, {}, u""},
        {"UTF-8 d'une demi-paire", "\xEF\xBB\xBF\xED\xA0\x80", -1, {}, u""},
        {"UTF-8 au-delà de U+10FFFF", "\xEF\xBB\xBF\xF4\x90\x80\x80", -1, {}, u""},
        // No UTF-16 text has an odd count of bytes: the "mark" is Windows-1252's "ÿþ".
        {"marque UTF-16 avant un nombre impair d'octets", "\xFF\xFEo\0k\0!", 1, {}, u"\u00FF\u00FEo"},
        {"UTF-16 demi-paire", std::string("\xFF\xFE\x00\xD8", 4), -1, {}, u""},
        {"fichier au-delà du plafond", grand, -1, {}, u""},
        {"champ de plus de la longueur admise", champ1Mo, 0, {21}, u""},
        {"guillemet final non fermé", "\"Dupont;42\r\nMartin;7", 2, {}, u"Dupont;42"},
        {"octets nuls", std::string("Du\0pont;4\0", 10), 1, {}, u"Dupont"},
        {"100 000 séparateurs", separateurs, 1, {}, u"Sep"},
        {"formule", "'=cmd|' /C calc'!A0;1", 1, {}, u"=cmd|' /C calc'!A0"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TOptionsFormatImportExport options;
        TMemoryStream flux;
        Ecrire(flux, c.Octets);
        if (c.Acceptes < 0) {
            EXPECT_THROW(Importer(flux, options, true, 0), EExceptionImportExport);
            continue;
        }
        const TResultatImport r = Importer(flux, options, true, 0);
        EXPECT_EQ(r.Acceptes, c.Acceptes);
        std::vector<int32_t> codes;
        for (const auto& e : r.Erreurs) codes.push_back(e.first);
        EXPECT_EQ(codes, c.Codes);
        if (!r.Tuples.empty()) {
            EXPECT_EQ(r.Tuples[0].Nom, c.Nom0);
        }
    }
    TTextStreamReader::TailleMaximale = tailleAvant;
}

// The spreadsheet's own file chosen instead of its text export, or another document: refused
// whatever the encoding, the message saying what the file is; a text that merely starts with
// the same letters stays a text.
TEST(TexteImportExport, UnFichierQuiNEstPasUnTexteEstRefuseEnLeNommant) {
    struct Cas {
        const char* Nom;
        std::string Octets;
        const char16_t* Nature; // nil: read as text
    } cas[] = {
        {"xlsx", std::string("PK\x03\x04\x14\0\x06\0", 8) + "[Content_Types].xml",
         u"un classeur ou une archive compressée (ZIP)"},
        {"empty zip", std::string("PK\x05\x06", 4) + std::string(18, '\0'),
         u"un classeur ou une archive compressée (ZIP)"},
        {"xls", std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + "Feuil1",
         u"un classeur ou un document Office 97-2003"},
        {"pdf", "%PDF-1.7\n%\xE2\xE3\xCF\xD3\n1 0 obj\n", u"un document PDF"},
        {"png", "\x89PNG\r\n\x1A\n", u"une image"},
        {"jpeg", "\xFF\xD8\xFF\xE0", u"une image"},
        {"rtf", "{\\rtf1\\ansi\\deff0 {\\fonttbl}\r\n", u"un document RTF de traitement de texte"},
        {"xml spreadsheet", "\xEF\xBB\xBF<?xml version=\"1.0\"?>\r\n<Workbook>", u"un document XML"},
        {"web page", "\r\n  <!DOCTYPE HTML>\r\n<html><body><table>", u"une page web (HTML)"},
        {"text starting with PK", "PKU;Paul\r\n", nullptr},
        {"text starting with a tag-like value", "<6A>;Paul\r\n", nullptr},
        {"text starting with %PDF", "%PDF;Paul\r\n", nullptr},
    };
    for (TEncoding* choisi : {static_cast<TEncoding*>(nullptr), TEncoding::Default(), TEncoding::UTF8()}) {
        for (const Cas& k : cas) {
            SCOPED_TRACE(k.Nom);
            TMemoryStream flux;
            Ecrire(flux, k.Octets);
            TTextStreamReader lecteur(&flux, choisi);
            if (!k.Nature) {
                EXPECT_NO_THROW(lecteur.GetNbLignes());
                continue;
            }
            try {
                lecteur.GetNbLignes();
                ADD_FAILURE() << "read as text";
            } catch (const EExceptionImportExport& e) {
                EXPECT_EQ(
                    e.Message(),
                    u"Le fichier n'est pas un texte : c'est " + String(k.Nature) +
                        u". Enregistrez-le au format texte (CSV ou texte Unicode) avant de l'importer.");
            }
        }
    }
}

// A Windows-1252 text holding values in UTF-8 (two files put end to end, a column pasted from
// another program): each value is read in the encoding it is in, and the report says both; a
// value whose bytes beyond ASCII are not all UTF-8 stays Windows-1252.
TEST(TexteImportExport, DesValeursUtf8DansUnTexteWindows1252SontLuesEnUtf8) {
    struct Cas {
        const char* Nom;
        std::string Octets;
        char16_t Separateur;
        std::vector<String> Lignes;
        const char16_t* Encodage;
    } cas[] = {
        {"a UTF-8 column beside a Windows-1252 one",
         "Fran\xE7ois;H\xC3\xA9l\xC3\xA8ne;\xE2\x82\xAC\r\nZo\xEB"
         ";L\xC3\xA9"
         "a;\x80\r\n",
         u';',
         {u"François;Hélène;€", u"Zoë;Léa;€"},
         u"Windows-1252 et UTF-8"},
        {"a UTF-8 file put after a Windows-1252 one",
         "Nom\tPr\xE9nom\r\nB\xC3\xA9rard\tH\xC3\xA9l\xC3\xA8ne\r\n",
         u'\t',
         {u"Nom\tPrénom", u"Bérard\tHélène"},
         u"Windows-1252 et UTF-8"},
        {"no separator: a line is the value",
         "Fran\xE7ois;L\xC3\xA9"
         "a\r\nL\xC3\xA9"
         "a;Zo\xC3\xAB\r\n",
         0,
         {u"François;LÃ©a", u"Léa;Zoë"},
         u"Windows-1252 et UTF-8"},
        // "É", a no-break space, "»": the first two would be UTF-8, not the third.
        {"Windows-1252 whose pair of bytes is UTF-8",
         "CIT\xC9\xA0\xBB;Zo\xEB\r\n",
         u';',
         {u"CITÉ\u00A0»;Zoë"},
         u"Windows-1252"},
        {"a quoted value over the separator",
         "\"Fran\xE7ois;H\xC3\xA9l\xC3\xA8ne\";x\r\n",
         u';',
         {u"\"François;Hélène\";x"},
         u"Windows-1252 et UTF-8"},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Nom);
        TMemoryStream flux;
        Ecrire(flux, k.Octets);
        TTextStreamReader lecteur(&flux, nullptr, k.Separateur);
        std::vector<String> lignes;
        while (!lecteur.Eof()) lignes.push_back(lecteur.ReadLine());
        EXPECT_EQ(lignes, k.Lignes);
        EXPECT_EQ(lecteur.NomEncodageLu(), k.Encodage);
    }
    // A chosen encoding reads every value in it.
    TMemoryStream flux;
    Ecrire(flux, "Fran\xE7ois;H\xC3\xA9l\xC3\xA8ne\r\n");
    TTextStreamReader choisi(&flux, TEncoding::Default(), u';');
    EXPECT_EQ(choisi.ReadLine(), u"François;HÃ©lÃ¨ne");
}

// A Mac spreadsheet ends its rows by CR and writes a line break inside a cell as LF: still its
// Mac Roman text. A LF outside quotes, or a quote that never closes, makes it no Mac text.
TEST(TexteImportExport, UnSautDeLigneDansUneCelluleDUnCsvDuMac) {
    struct Cas {
        const char* Nom;
        std::string Octets;
        std::vector<String> Lignes;
        const char16_t* Encodage;
    } cas[] = {
        {"LF inside quotes",
         "Zo\x8E;\"a\nb\x8F\"\rL\x8E"
         "a;c\r",
         {u"Zoé;\"a\nbè\"", u"Léa;c"},
         u"Mac Roman"},
        {"doubled quotes inside", "\"x\"\"\n\x8E\";y\r", {u"\"x\"\"\né\";y"}, u"Mac Roman"},
        {"LF outside quotes", "Zo\x8E;a\nb\rc\r", {u"ZoŽ;a", u"b", u"c"}, u"Windows-1252"},
        {"quote never closed", "\"Zo\x8E;a\nb\r", {u"\"ZoŽ;a", u"b"}, u"Windows-1252"},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Nom);
        TMemoryStream flux;
        Ecrire(flux, k.Octets);
        TTextStreamReader lecteur(&flux, nullptr, u';');
        std::vector<String> lignes;
        while (!lecteur.Eof()) lignes.push_back(lecteur.ReadLine());
        EXPECT_EQ(lignes, k.Lignes);
        EXPECT_EQ(lecteur.NomEncodageLu(), k.Encodage);
    }
}

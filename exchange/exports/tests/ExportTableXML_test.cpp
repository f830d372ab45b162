#include "exchange/exports/ExportTableXML.h"

#include "exchange/exports/FluxImportExport.h"
#include "exchange/exports/tests/TablesExportEssai.h"

#include <gtest/gtest.h>

using namespace essai_tables_export;

namespace {

const std::string cDebut = "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n";

// CODE (string), DATEN (date), ACTIF (logical), NOTE (2 decimals).
struct TTableEleve {
    ComPtr<IExportTable> Table;
    ComPtr<IChampExportChaine> Code;
    ComPtr<IChampExportDate> DateN;
    ComPtr<IChampExportBool> Actif;
    ComPtr<IChampExportNum> Note;
    explicit TTableEleve(const String& ANom = u"TLX_ELEVE.XML") : Table(CreerExportTableXML(ANom)) {
        Table->AjouterChampChaine(u"CODE", 16, Code, u"Code");
        Table->AjouterChampDate(u"DATEN", 8, DateN, u"Naissance");
        Table->AjouterChampBool(u"ACTIF", 1, Actif, u"Actif");
        Table->AjouterChampNum(u"NOTE", 17, Note, u"Note", 2);
    }
    ComPtr<IFluxImportExport> Terminer() {
        ComPtr<IFluxImportExport> flux;
        Table->Terminer(flux);
        return flux;
    }
};

} // namespace

TEST(ExportTableXML, ATableWithoutRecordsIsTheDeclarationAndTheTableElement) {
    TTableEleve t;
    t.Table->DebuterEcriture();
    const auto flux = t.Terminer();
    EXPECT_EQ(Octets(flux.get()), cDebut + "<TABLE nom=\"TLX_ELEVE\">\r\n</TABLE>\r\n");
    EXPECT_EQ(flux->GetNom(), u"TLX_ELEVE.XML");
    EXPECT_EQ(flux->GetFlux()->Position(), flux->GetFlux()->Size());
    EXPECT_EQ(flux->GetDescription(), u"ELEVE; Nom; Genre; Description\r\n"
                                      u"; CODE; Chaîne de Caractère; Code\r\n"
                                      u"; DATEN; Date; Naissance\r\n"
                                      u"; ACTIF; Boolean; Actif\r\n"
                                      u"; NOTE; Numérique; Note\r\n");
}

TEST(ExportTableXML, RecordsAreNumberedEscapedAndStartEmpty) {
    TTableEleve t;
    t.Table->NouvelEnregistrement(); // starts the table by itself
    t.Code->SetValeur(u"A & B <C> \"é\"", false);
    t.DateN->SetDate(0.0);
    t.Actif->SetValeur(true);
    t.Note->SetValeur(3.5);
    t.Table->EcrireEnregistrement();
    t.Table->NouvelEnregistrement();
    t.DateN->SetDate(EncodeDate(2024, 7, 14));
    t.Actif->SetValeur(false);
    t.Table->EcrireEnregistrement();
    EXPECT_EQ(Octets(t.Terminer().get()), cDebut + "<TABLE nom=\"TLX_ELEVE\">\r\n"
                                                   "<TLX_ELEVE numero=\"1\">\r\n"
                                                   "<CODE>A &amp; B &lt;C&gt; \"\xC3\xA9\"</CODE>\r\n"
                                                   "<DATEN/>\r\n"
                                                   "<ACTIF>1</ACTIF>\r\n"
                                                   "<NOTE>3.50</NOTE>\r\n"
                                                   "</TLX_ELEVE>\r\n"
                                                   "<TLX_ELEVE numero=\"2\">\r\n"
                                                   "<CODE/>\r\n"
                                                   "<DATEN>20240714</DATEN>\r\n"
                                                   "<ACTIF>0</ACTIF>\r\n"
                                                   "<NOTE/>\r\n"
                                                   "</TLX_ELEVE>\r\n"
                                                   "</TABLE>\r\n");
}

TEST(ExportTableXML, ValuesAreNeitherPaddedNorCut) {
    ComPtr<IExportTable> table = CreerExportTableXML(u"TLX_T.XML");
    ComPtr<IChampExportNum> grand;
    ComPtr<IChampExportChaine> texte;
    ComPtr<IChampExportDate> instant;
    table->AjouterChampNum(u"N", 3, grand, u"", 0);
    table->AjouterChampChaine(u"C", 2, texte, u"");
    table->AjouterChampDate(u"H", 8, instant, u"");
    grand->SetValeur(123456);
    texte->SetValeur(u"longue", true);
    instant->SetDateHeure(EncodeDateTime(2024, 7, 14, 8, 30, 5, 123));
    table->EcrireEnregistrement();
    ComPtr<IFluxImportExport> flux;
    table->Terminer(flux);
    EXPECT_EQ(Octets(flux.get()), cDebut + "<TABLE nom=\"TLX_T\">\r\n<TLX_T numero=\"1\">\r\n<N>123456</N>\r\n"
                                           "<C>longue</C>\r\n<H>20240714083005123</H>\r\n</TLX_T>\r\n</TABLE>\r\n");
}

// A memo pasted from a word processor carries its manual line breaks (vertical tabs), page breaks
// and stray controls: XML holds none of them, even as a reference, and a partner's parser would
// refuse the whole file. Each is a blank; tab, line ends and whole surrogate pairs stay.
TEST(ExportTableXML, CharactersXmlCannotHoldAreBlanks) {
    ComPtr<IExportTable> table = CreerExportTableXML(u"TLX_MEMO.XML");
    ComPtr<IChampExportChaine> texte;
    table->AjouterChampChaine(u"TEXTE", 255, texte, u"");
    const char16_t valeur[] = {u'a', 0x0B, u'b', 0x0C, 0x01, u'\t', u'c', u'\r', u'\n', 0xD83D, 0xDE00, 0xDC00,
                               0xD800, u'd', 0xFFFE, 0xFFFF, 0x7F, 0};
    texte->SetValeur(valeur, false);
    table->EcrireEnregistrement();
    ComPtr<IFluxImportExport> flux;
    table->Terminer(flux);
    EXPECT_EQ(Octets(flux.get()), cDebut + "<TABLE nom=\"TLX_MEMO\">\r\n<TLX_MEMO numero=\"1\">\r\n"
                                           "<TEXTE>a b  \tc\r\n\xF0\x9F\x98\x80  d  \x7F</TEXTE>\r\n</TLX_MEMO>\r\n"
                                           "</TABLE>\r\n");
}

TEST(ExportTableXML, NamesWithSpacesParenthesesAndAccentsAreReduced) {
    ComPtr<IExportTable> table = CreerExportTableXML(u"TLX_COURS (ANNEE) 2.XML");
    ComPtr<IChampExportChaine> champ;
    table->AjouterChampChaine(u"CODE (É) X", 4, champ, u"");
    champ->SetValeur(u"v", false);
    table->EcrireEnregistrement();
    ComPtr<IFluxImportExport> flux;
    table->Terminer(flux);
    EXPECT_EQ(Octets(flux.get()), cDebut + "<TABLE nom=\"TLX_COURS_(ANNEE)_2\">\r\n<TLX_COURS_ANNEE_2 numero=\"1\">\r\n"
                                           "<CODE_?_X>v</CODE_?_X>\r\n</TLX_COURS_ANNEE_2>\r\n</TABLE>\r\n");
}

TEST(ExportTableXML, MarkupInNamesIsEscapedInTheAttributeAndLeftOutOfElements) {
    ComPtr<IExportTable> table = CreerExportTableXML(u"A<B&C\"D/E.XML");
    ComPtr<IChampExportChaine> champ;
    table->AjouterChampChaine(u"X>Y'Z", 4, champ, u"");
    champ->SetValeur(u"v", false);
    table->EcrireEnregistrement();
    ComPtr<IFluxImportExport> flux;
    table->Terminer(flux);
    EXPECT_EQ(Octets(flux.get()), cDebut + "<TABLE nom=\"A&lt;B&amp;C&quot;D/E\">\r\n<A_B_C_D_E numero=\"1\">\r\n"
                                           "<X_Y_Z>v</X_Y_Z>\r\n</A_B_C_D_E>\r\n</TABLE>\r\n");
}

TEST(ExportTableXML, AnIndependentParserReadsTheWrittenFile) {
    int statut = -1;
    Sortie("command -v xmllint >/dev/null", statut);
    if (statut != 0) GTEST_SKIP() << "xmllint is missing: install libxml2-utils (scripts/setup)";
    TTableEleve t;
    t.Code->SetValeur(u"R&D <1> \"é\"", false);
    t.Note->SetValeur(-12.125);
    t.Table->EcrireEnregistrement();
    TDossierEssai dossier("tlx-xml-");
    const std::string chemin = dossier.Ecrire("TLX_ELEVE.XML", Octets(t.Terminer().get()));
    const std::string sortie =
        Sortie("xmllint --noout " + chemin + " 2>&1 && xmllint --xpath 'string(//CODE)' " + chemin +
                   " && xmllint --xpath 'concat(//TLX_ELEVE/@numero, \"|\", //NOTE, \"|\", count(//DATEN/node()))' " +
                   chemin,
               statut);
    EXPECT_EQ(statut, 0) << sortie;
    EXPECT_EQ(sortie, "R&D <1> \"\xC3\xA9\"\n1|-12.13|0\n");
}

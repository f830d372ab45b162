#include "foundation/rtl/DateTime.h"
#include "foundation/rtl/Encoding.h"
#include "foundation/rtl/Streams.h"
#include "host/CarteIdentiteBrv.h"
#include "host/FormateurXml.h"

#include <gtest/gtest.h>
#include <string>

namespace {

TCarteIdentiteBrv* NouvelleCarteEssai() {
    auto* c = new TCarteIdentiteBrv;
    for (uint8_t i = 0; i < CCI_Nombre; ++i) c->Comptes[i] = i + 1u;
    c->Comptes[CCI_Cours] = 2147483647u;
    c->DateConstruction = EncodeDateTime(2012, 3, 4, 10, 11, 12, 0);
    c->DateEcriture = EncodeDateTime(2026, 12, 14, 20, 30, 0, 0);
    c->NomBaseOriginal = u"Lycée \"A\" & <B>";
    return c;
}

} // namespace

TEST(CarteIdentiteBrv, TheTextIsOneLineOfElementsAfterTheMarkAndTheDeclaration) {
    ComPtr<TCarteIdentiteBrv> carte(new TCarteIdentiteBrv);
    carte->Comptes[CCI_Matieres] = 12;
    carte->NomBaseOriginal = u"a&b";
    TMemoryStream flux;
    {
        TFormateurXml f(&flux);
        carte->EcrireElements(&f);
    }
    std::string octets(size_t(flux.Size()), '\0');
    flux.SetPosition(0);
    flux.ReadBuffer(octets.data(), int32_t(octets.size()));
    std::string attendu = "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?><CARTEIDENTITE><VERSION>BRIVEL20</VERSION>"
                          "<NBMATIERES>12</NBMATIERES>";
    for (uint8_t i = 1; i < CCI_Nombre; ++i) {
        std::string nom = ToUtf8(TCarteIdentiteBrv::NomElement(TypeCompteCarteIdentite(i)));
        attendu += "<" + nom + ">0</" + nom + ">";
    }
    attendu += "<DATECONSTRUCTION>1899-12-30T00:00:00</DATECONSTRUCTION><DATEECRITURE>1899-12-30T00:00:00"
               "</DATEECRITURE><NOMBASEORIGINAL>a&amp;b</NOMBASEORIGINAL></CARTEIDENTITE>";
    EXPECT_EQ(octets, attendu);
    // The text form drops the mark.
    EXPECT_EQ(ToUtf8(carte->Xml(TEncoding::UTF8())), attendu.substr(3));
}

TEST(CarteIdentiteBrv, WhatIsWrittenReadsBack) {
    ComPtr<TCarteIdentiteBrv> source(NouvelleCarteEssai());
    const String texte = source->Xml(TEncoding::UTF8());
    EXPECT_NE(texte.find(u"<NOMBASEORIGINAL>Lycée \"A\" &amp; &lt;B&gt;</NOMBASEORIGINAL>"), String::npos);
    ComPtr<TCarteIdentiteBrv> lue(new TCarteIdentiteBrv);
    lue->LireXml(texte);
    EXPECT_EQ(lue->Comptes, source->Comptes);
    EXPECT_DOUBLE_EQ(lue->DateConstruction, source->DateConstruction);
    EXPECT_DOUBLE_EQ(lue->DateEcriture, source->DateEcriture);
    EXPECT_EQ(lue->NomBaseOriginal, source->NomBaseOriginal);
}

TEST(CarteIdentiteBrv, OlderLayoutsAndFaultyTexts) {
    struct Cas {
        const char16_t* texte;
        TypeCompteCarteIdentite compte;
        uint32_t valeur;
        TypeCompteCarteIdentite inchange; // keeps 99
    };
    const Cas cas[] = {
        // no VERSION: the VA12 layout, its NBABSENCES are pupils' absences
        {u"<CARTEIDENTITE><NBABSENCES>5</NBABSENCES><NBPROF>3</NBPROF><NBSITES>9</NBSITES></CARTEIDENTITE>",
         CCI_AbsencesEleves, 5, CCI_Sites},
        // TLX16: its NBABSENCES are resources' absences, and its spelling of the forecasts
        {u"<CARTEIDENTITETLX><NBABSENCES>6</NBABSENCES><NBSERVICEPREISIONNELS>7</NBSERVICEPREISIONNELS>"
         u"</CARTEIDENTITETLX>",
         CCI_AbsencesRessources, 6, CCI_AbsencesEleves},
        {u"<CARTEIDENTITETLX><NBSERVICEPREISIONNELS>7</NBSERVICEPREISIONNELS></CARTEIDENTITETLX>",
         CCI_ServicePrevisionnels, 7, CCI_Devoirs},
        // a VERSION of tlx16 in any case under the current root
        {u"<CARTEIDENTITE><VERSION>tlx16</VERSION><NBABSENCES>8</NBABSENCES></CARTEIDENTITE>",
         CCI_AbsencesRessources, 8, CCI_AbsencesEleves},
        // a count that is no integer stops the reading there: NBMATIERES read, NBPROFS and later kept
        {u"<CARTEIDENTITE><VERSION>BRIVEL20</VERSION><NBMATIERES>4</NBMATIERES><NBPROFS>abc</NBPROFS>"
         u"<NBCLASSES>2</NBCLASSES></CARTEIDENTITE>",
         CCI_Matieres, 4, CCI_Classes},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(ToUtf8(c.texte));
        ComPtr<TCarteIdentiteBrv> carte(new TCarteIdentiteBrv);
        carte->Comptes.fill(99);
        carte->LireXml(c.texte);
        EXPECT_EQ(carte->Comptes[c.compte], c.valeur);
        EXPECT_EQ(carte->Comptes[c.inchange], 99u);
    }
    // Malformed text or an unknown root: nothing changes, nothing is raised.
    for (const char16_t* t : {u"<CARTEIDENTITE><NBPROF>", u"<AUTRE><NBMATIERES>1</NBMATIERES></AUTRE>"}) {
        ComPtr<TCarteIdentiteBrv> carte(NouvelleCarteEssai());
        carte->LireXml(t);
        EXPECT_EQ(carte->Comptes[CCI_Matieres], 1u);
    }
}

TEST(CarteIdentiteBrv, DatesReadWithABlankOrAloneAndZeroDatesReadAsZero) {
    ComPtr<TCarteIdentiteBrv> carte(new TCarteIdentiteBrv);
    carte->LireXml(u"<CARTEIDENTITE><VERSION>BRIVEL20</VERSION><DATECONSTRUCTION>2012-03-04 10:11:12"
                   u"</DATECONSTRUCTION><DATEECRITURE>2012-03-05</DATEECRITURE></CARTEIDENTITE>");
    EXPECT_DOUBLE_EQ(carte->DateConstruction, EncodeDateTime(2012, 3, 4, 10, 11, 12, 0));
    EXPECT_DOUBLE_EQ(carte->DateEcriture, EncodeDate(2012, 3, 5));
    carte->LireXml(u"<CARTEIDENTITE><VERSION>BRIVEL20</VERSION><DATECONSTRUCTION>1899-12-30T00:00:00"
                   u"</DATECONSTRUCTION><DATEECRITURE>n'importe</DATEECRITURE></CARTEIDENTITE>");
    EXPECT_EQ(carte->DateConstruction, 0);
    EXPECT_EQ(carte->DateEcriture, 0);
}

TEST(FormateurXml, ClosingWithNoOpenElementAndReadingTheWrongElementRaise) {
    TMemoryStream flux;
    TFormateurXml f(&flux);
    try {
        f.EndWriteSection();
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"Des balises XML ouvrantes et fermantes ne concordent pas.");
    }
    f.BeginWriteSection(u"A");
    f.WriteLongWord(7);
    f.EndWriteSection();
    flux.SetPosition(0);
    TFormateurXml l(&flux);
    EXPECT_THROW(l.BeginReadSection(u"B"), Exception);
    flux.SetPosition(0);
    TFormateurXml l2(&flux);
    l2.BeginReadSection(u"A");
    uint32_t v = 0;
    l2.ReadLongWord(v);
    EXPECT_EQ(v, 7u);
    String vide;
    l2.ReadString(vide); // no node left: empty
    EXPECT_TRUE(vide.empty());
}

// Counts are written unsigned and read as written, to 4294967295; a base name with a control
// character, a CR or blanks alone comes back as it was, and the rest of the card with it.
TEST(CarteIdentiteBrv, EveryCountAndNameReadsBackAsWritten) {
    for (const String& nom : {String(u"a\x01" u"b"), String(u"lb\nBaseLB"), String(u"x\rx"), String(u"\uFFFE"),
                              String(u"  ")}) {
        SCOPED_TRACE(ToUtf8(nom));
        ComPtr<TCarteIdentiteBrv> source(NouvelleCarteEssai());
        source->Comptes[CCI_Matieres] = 2147483648u;
        source->Comptes[CCI_Eleves] = 4294967295u;
        source->NomBaseOriginal = nom;
        ComPtr<TCarteIdentiteBrv> lue(new TCarteIdentiteBrv);
        lue->LireXml(source->Xml(TEncoding::UTF8()));
        EXPECT_EQ(lue->Comptes, source->Comptes);
        EXPECT_DOUBLE_EQ(lue->DateEcriture, source->DateEcriture);
        EXPECT_EQ(lue->NomBaseOriginal, nom);
    }
    // A negative count keeps its 32 bits, as a signed writer meant them; past 32 bits the
    // reading stops there.
    ComPtr<TCarteIdentiteBrv> carte(new TCarteIdentiteBrv);
    carte->Comptes.fill(99);
    carte->LireXml(u"<CARTEIDENTITE><VERSION>BRIVEL20</VERSION><NBMATIERES>-1</NBMATIERES>"
                   u"<NBPROFS>4294967296</NBPROFS><NBCLASSES>2</NBCLASSES></CARTEIDENTITE>");
    EXPECT_EQ(carte->Comptes[CCI_Matieres], 4294967295u);
    EXPECT_EQ(carte->Comptes[CCI_Profs], 99u);
    EXPECT_EQ(carte->Comptes[CCI_Classes], 99u);
}

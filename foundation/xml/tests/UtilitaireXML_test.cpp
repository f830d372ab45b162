#include "foundation/diagnostics/CustomTraceur.h"
#include "foundation/rtl/Streams.h"
#include "foundation/xml/UtilitaireXML.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

String Libelle(const ComPtr<IErreurStatut>& AErreur) {
    String r;
    if (AErreur) AErreur->GetLibelle(r);
    return r;
}

uint8_t Statut(const ComPtr<IErreurStatut>& AErreur) {
    return AErreur ? ObjetDe<TErreurStatut>(AErreur)->Statut() : 0;
}

// What the tracer wrote, without its byte-order mark.
String Traces(TCustomTraceur& ATraceur) {
    auto* flux = static_cast<TMemoryStream*>(ATraceur.Stream());
    const std::string octets(static_cast<const char*>(flux->Memory()), size_t(flux->Size()));
    return FromUtf8(octets.size() >= 3 ? octets.substr(3) : octets);
}

class UtilitaireXML : public ::testing::Test {
protected:
    void SetUp() override {
        FDossier = fs::temp_directory_path() / ("tlx_utilxml_" + std::to_string(getpid()));
        fs::create_directories(FDossier);
    }
    void TearDown() override { fs::remove_all(FDossier); }
    String Ecrire(const char* ANom, const std::string& AContenu) const {
        std::ofstream(FDossier / ANom, std::ios::binary) << AContenu;
        return Chemin(ANom);
    }
    String Chemin(const char* ANom) const { return FromUtf8((FDossier / ANom).string()); }
    fs::path FDossier;
};

TEST_F(UtilitaireXML, ChargerXMLReportsTheFileAndTheParseErrors) {
    TCustomTraceur traceur;
    TDocumentXML doc = TDocumentXML::Creer();
    ComPtr<IErreurStatut> e = TUtilitaireXML::ChargerXML(Chemin("absent.xml"), doc, &traceur);
    EXPECT_EQ(Libelle(e), u"Le fichier " + Chemin("absent.xml") +
                              u" n'existe pas ou ne se trouve pas dans ce répertoire.");
    EXPECT_EQ(Statut(e), 132);
    EXPECT_EQ(Traces(traceur), Libelle(e) + u"\r\nL'initialisation du document a échoué\r\n");

    TCustomTraceur traceur2;
    e = TUtilitaireXML::ChargerXML(Ecrire("faux.xml", "<a>\n<b>\n</a>"), doc, &traceur2);
    const TErreurAnalyseXML& analyse = doc.ParseError();
    EXPECT_EQ(Libelle(e), u"Erreur lors du chargement du fichier : " + analyse.Raison + u" à la ligne 3");
    EXPECT_EQ(Statut(e), 132);
    EXPECT_EQ(Traces(traceur2), u"ErreurStatut ligne 3\r\nRaison " + analyse.Raison + u"\r\nCode " +
                                    IntToStr(analyse.Code) + u" \r\n");

    e = TUtilitaireXML::ChargerXML(Ecrire("bon.xml", "<a>\n  <b/>\n</a>"), doc, nullptr);
    EXPECT_FALSE(e);
    EXPECT_EQ(doc.DocumentElement().ChildCount(), 1);
    EXPECT_EQ(Statut(TUtilitaireXML::ChargerXML(Chemin("bon.xml"), TDocumentXML(), nullptr)), 68);
}

TEST_F(UtilitaireXML, ValiderXMLDeclaresTheSchemaAndReportsTheFirstFault) {
    const String schema = Ecrire("ecole.xsd", R"(<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema"
    targetNamespace="urn:ecole" elementFormDefault="qualified">
  <xs:element name="a"><xs:complexType><xs:sequence>
    <xs:element name="n" type="xs:int" maxOccurs="unbounded"/>
  </xs:sequence></xs:complexType></xs:element>
</xs:schema>)");
    TDocumentXML doc = TDocumentXML::Creer();
    ASSERT_TRUE(doc.LoadXML(u"<a><n>1</n></a>"));
    TCustomTraceur traceur;
    EXPECT_FALSE(TUtilitaireXML::ValiderXML(doc, schema, &traceur));
    EXPECT_EQ(Traces(traceur),
              u"Validé par le schéma : urn:ecole " + TUtilitaireXML::Fichier2Url(schema) + u"\r\n");
    EXPECT_FALSE(doc.DocumentElement().HasAttribute(u"xmlns")); // the document itself is left alone

    ASSERT_TRUE(doc.LoadXML(u"<a>\n<n>1</n>\n<n>x</n></a>"));
    TCustomTraceur traceur2;
    ComPtr<IErreurStatut> e = TUtilitaireXML::ValiderXML(doc, schema, &traceur2);
    EXPECT_EQ(Statut(e), 132);
    EXPECT_EQ(Libelle(e).rfind(u"Le fichier n'est pas valide : ", 0), 0u);
    // The line is that of the copy's text, written without the blank text that was dropped.
    EXPECT_NE(Libelle(e).find(u"à la ligne 1"), String::npos);
    EXPECT_EQ(Traces(traceur2).rfind(u"Erreur ligne 1\r\nRaison ", 0), 0u);

    // Without a target namespace the schema is declared by its file name.
    const String simple = Ecrire("simple.xsd", R"(<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema">
  <xs:element name="a"/></xs:schema>)");
    TCustomTraceur traceur3;
    EXPECT_FALSE(TUtilitaireXML::ValiderXML(doc, simple, &traceur3));
    EXPECT_EQ(Traces(traceur3), u"Validé par le schéma : " + simple + u"\r\n");

    e = TUtilitaireXML::ValiderXML(doc, Chemin("absent.xsd"), nullptr);
    EXPECT_EQ(Statut(e), 132);
    e = TUtilitaireXML::ValiderXML(doc, Ecrire("casse.xsd", "<pas un schema"), nullptr);
    EXPECT_EQ(Libelle(e), u"Statut dans l'ajout du schema : EDOMException");
    EXPECT_EQ(Statut(e), 68);
}

TEST(UtilitaireXMLUrl, Fichier2Url) {
    EXPECT_EQ(TUtilitaireXML::Fichier2Url(u"C:\\Mes Documents\\schémas\\export.v2.xsd"),
              u"file:///C:/Mes%20Documents/sch%C3%A9mas/export.v2.xsd");
    EXPECT_EQ(TUtilitaireXML::Fichier2Url(u"/srv/a b/100%/s.xsd"), u"file:///srv/a%20b/100%25/s.xsd");
    EXPECT_EQ(TUtilitaireXML::Fichier2Url(u"/srv/v1.0/schema"), u"file:///srv/v1.0/schema");
}

TEST(UtilitaireXMLDocument, CreationHeaderAndNodeOperations) {
    TDocumentXML doc;
    EXPECT_FALSE(TUtilitaireXML::GetXMLDocument(doc, u"", true));
    EXPECT_TRUE(doc);
    EXPECT_EQ(TUtilitaireXML::ClassesMSXML().size(), 3u);
    EXPECT_EQ(TUtilitaireXML::ClassesMSXML()[0], TGUID::Parse("{88D96A05-F192-11D4-A65F-0040963251E5}"));
    TDocumentXML aucun;
    ComPtr<IErreurStatut> e = TUtilitaireXML::GetXMLDocument(aucun, u"Xerces", false);
    EXPECT_EQ(Libelle(e), u"Impossible de créer un objet IXMLDocument");
    EXPECT_EQ(Statut(e), 68);
    EXPECT_FALSE(aucun);

    const TNoeudXML racine =
        TUtilitaireXML::InitialiserEnteteFichierExport(doc, u"EXPORT", u"UTF-8", u"1.0", u"yes");
    TNoeudXML n;
    EXPECT_FALSE(TUtilitaireXML::AjouterXMLNode(racine, u"COURS", n));
    EXPECT_FALSE(TUtilitaireXML::AjouterXMLNodeAttribut(n, u"Ident", u"12"));
    EXPECT_FALSE(TUtilitaireXML::AjouterXMLNodeElement(n, u"Libelle", u"Maths"));
    EXPECT_FALSE(TUtilitaireXML::AjouterXMLNodeElement(n, u"Vide", u""));
    EXPECT_EQ(doc.Xml(), u"<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
                         u"<EXPORT><COURS Ident=\"12\"><Libelle>Maths</Libelle><Vide/></COURS></EXPORT>\r\n");
    EXPECT_EQ(TUtilitaireXML::GetXMLAttributValue(n, u"Ident"), u"12");
    EXPECT_EQ(TUtilitaireXML::GetXMLAttributValue(n, u"Absent"), u"");

    int32_t total = 1;
    EXPECT_FALSE(TUtilitaireXML::GetNombreTotalNoeudFils(racine, total));
    EXPECT_EQ(total, 1 + 1 + 1 + 2 + 0); // COURS, its attribute, its two children (the text counts not)

    e = TUtilitaireXML::AjouterXMLNode(racine, u"1 mauvais", n);
    EXPECT_EQ(Libelle(e), u"L'ajout du noeud 1 mauvais à échoué");
    EXPECT_EQ(Statut(e), 68);
    EXPECT_FALSE(n);
    EXPECT_EQ(Libelle(TUtilitaireXML::AjouterXMLNodeAttribut(racine, u"a b", u"")),
              u"L'ajout de l'attribut a b à échoué");
    EXPECT_EQ(Libelle(TUtilitaireXML::AjouterXMLNodeElement(racine, u"", u"")),
              u"L'ajout de l'element  à échoué");
    const TNoeudXML cours = racine.FirstChild();
    EXPECT_FALSE(TUtilitaireXML::SupprimerNode(cours));
    EXPECT_EQ(Libelle(TUtilitaireXML::SupprimerNode(cours)), u"La suppression de l'element COURS à échoué");
    EXPECT_EQ(TUtilitaireXML::VerifierExistanceFichier(u"/nulle/part.xml")->EstStatutBit7(), true);
}

} // namespace

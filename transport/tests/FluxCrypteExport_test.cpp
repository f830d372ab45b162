#include "transport/FluxCrypteExport.h"

#include "foundation/crypto/Empreintes.h"
#include "foundation/rtl/DateTime.h"
#include "foundation/rtl/Streams.h"
#include "foundation/xml/DocumentXML.h"
#include "transport/ChiffreurAES128.h"
#include "transport/tests/FluxCrypteEssai.h"

#include <gtest/gtest.h>

#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>

#include <cstring>
#include <memory>

namespace {

using namespace essai_flux_crypte;

TDateTime HorlogeEssai() {
    return EncodeDateTime(2024, 5, 17, 14, 30, 5, 0);
}

// The envelope produced from AContenu, read back as a document.
struct TEnveloppe {
    TDocumentXML Document;
    std::string Octets;
    TNoeudXML Element(const String& ANom) const { return Document.DocumentElement().SelectSingleNode(ANom); }
    String Texte(const String& ANom) const { return Element(ANom) ? Element(ANom).Text() : String(u"<absent>"); }
};

TFluxCrypteExport Export(TypeSchemaEnveloppeImportExport ASchema) {
    return TFluxCrypteExport(ASchema, u"C-1234", u"durand", u"0751234A", u"MACHINE-7", u"Lycée Renoir", u"75011 Paris");
}

TEnveloppe Produire(TFluxCrypteExport& AExport, TMemoryStream& AContenu) {
    AExport.FBlob = &AContenu;
    TMemoryStream sortie;
    DefinirHorloge(HorlogeEssai);
    AExport.ProduireDansStreamXML(sortie);
    DefinirHorloge(nullptr);
    TEnveloppe e;
    e.Octets.assign(static_cast<const char*>(sortie.Memory()), size_t(sortie.Size()));
    e.Document = TDocumentXML::Creer();
    EXPECT_TRUE(e.Document.LoadOctets(e.Octets));
    return e;
}

TMemoryStream* Contenu(const std::string& AOctets, TMemoryStream& AFlux) {
    AFlux.Clear();
    AFlux.WriteBuffer(AOctets.data(), int32_t(AOctets.size()));
    return &AFlux;
}

String Verification(const std::string& AContenu) {
    TypeEmpreinteSha256 empreinte;
    Sha256DeTampon(AContenu.data(), AContenu.size(), empreinte);
    return Base64AvecLignes(empreinte.data(), empreinte.size());
}

TEST(Base64AvecLignes, BreaksEvery76Characters) {
    struct Cas {
        size_t Taille;
        std::string Attendu;
    } cas[] = {
        {0, ""},
        {1, "AA=="},
        {2, "AAA="},
        {54, std::string(72, 'A')},
        {56, std::string(75, 'A') + "=\r\n"}, // a padded last group that fills the line
        {57, std::string(76, 'A') + "\r\n"}, // also after the last line when it is full
        {58, std::string(76, 'A') + "\r\nAA=="},
        {114, std::string(76, 'A') + "\r\n" + std::string(76, 'A') + "\r\n"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Taille);
        const std::vector<uint8_t> zeros(c.Taille, 0);
        EXPECT_EQ(ToUtf8(Base64AvecLignes(zeros.data(), zeros.size())), c.Attendu);
        // As bytes after what the body already holds.
        std::vector<uint8_t> corps{'<', '>'};
        AjouterBase64AvecLignes(corps, zeros.data(), zeros.size());
        EXPECT_EQ(std::string(corps.begin(), corps.end()), "<>" + c.Attendu);
    }
    const uint8_t octets[] = {0xFB, 0xFF, 0xBF, 0x4D, 0x61};
    EXPECT_EQ(Base64AvecLignes(octets, sizeof octets), u"+/+/TWE=");
}

TEST(ChiffrerRsaPkcs1, TheRecipientsPrivateKeyDeciphers) {
    const uint8_t bloc[48] = {1, 2, 3, 0, 0, 4};
    const std::vector<uint8_t> a = ChiffrerRsaPkcs1(Cle().Publique, bloc, sizeof bloc);
    const std::vector<uint8_t> b = ChiffrerRsaPkcs1(Cle().Publique, bloc, sizeof bloc);
    ASSERT_EQ(a.size(), 256u);
    EXPECT_NE(a, b) << "random padding";
    EXPECT_EQ(Cle().Dechiffrer(a), std::vector<uint8_t>(bloc, bloc + sizeof bloc));
    EXPECT_EQ(Cle().Dechiffrer(b), std::vector<uint8_t>(bloc, bloc + sizeof bloc));
}

TEST(ChiffrerRsaPkcs1, RefusesDataLongerThanTheModulusLess11AndBadKeys) {
    const std::vector<uint8_t> trop(246, 7);
    try {
        ChiffrerRsaPkcs1(Cle().Publique, trop.data(), trop.size());
        FAIL() << "no error";
    } catch (const EExceptionChiffrement&) {
        FAIL() << "not a cipher failure";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), SDonneeTropGrande);
    }
    EXPECT_EQ(ChiffrerRsaPkcs1(Cle().Publique, trop.data(), 245).size(), 256u);
    TypeInfosDestinataireExport nulle;
    EXPECT_THROW(ChiffrerRsaPkcs1(nulle, trop.data(), 48), Exception);
}

TEST(FluxCrypteExport, Version1DeciphersWithTheRecipientsKey) {
    TFluxCrypteExport export1 = Export(SEEIE_ExportENTV1);
    export1.AjouterDestinataireExport(Cle().Publique);
    TypeInfosDestinataireExport second = Cle().Publique;
    second.Nom = u"SECOND";
    export1.AjouterDestinataireExport(second);
    const std::string contenu(1000, 'z');
    TMemoryStream flux;
    const TEnveloppe e = Produire(export1, *Contenu(contenu, flux));

    EXPECT_EQ(e.Octets.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>", 0), 0u);
    const TNoeudXML racine = e.Document.DocumentElement();
    EXPECT_EQ(racine.NodeName(), u"EXPORT_VELTRANE");
    std::vector<String> noms;
    for (const TNoeudXML& n : racine.ChildNodes()) noms.push_back(n.NodeName());
    const std::vector<String> ordre = {u"VERSION", u"CLES", u"VERIFICATION", u"LONGUEUR", u"CONTENU", u"DATEHEURE",
                                       u"UTILISATEUR", u"RNE", u"IDENTIFIANTMACHINE", u"NOMETABLISSEMENT",
                                       u"CODEPOSTALVILLE", u"IDENTIFIANTCLIENT"};
    EXPECT_EQ(noms, ordre) << "no LOGICIEL without application information";
    EXPECT_EQ(e.Texte(u"VERSION"), u"1.0");

    const TListeNoeudsXML cles = e.Element(u"CLES").ChildNodes();
    ASSERT_EQ(cles.size(), 2u);
    EXPECT_EQ(cles[0].NodeName(), u"ENT");
    EXPECT_EQ(cles[1].NodeName(), u"SECOND");
    const TCleAES cle = OuvrirBlocCle(cles[0].Text());
    const TCleAES cle2 = OuvrirBlocCle(cles[1].Text());
    EXPECT_EQ(0, std::memcmp(&cle, &cle2, sizeof cle)) << "one key for every recipient";

    EXPECT_EQ(Dechiffrer(cle, e.Texte(u"CONTENU")), contenu);
    EXPECT_EQ(e.Texte(u"VERIFICATION"), Verification(contenu));
    EXPECT_EQ(Dechiffrer(cle, e.Texte(u"LONGUEUR")), "1000");
    EXPECT_EQ(Dechiffrer(cle, e.Texte(u"DATEHEURE")), "17/05/24 14:30");
    EXPECT_EQ(Dechiffrer(cle, e.Texte(u"UTILISATEUR")), "durand");
    EXPECT_EQ(Dechiffrer(cle, e.Texte(u"RNE")), "0751234A");
    EXPECT_EQ(Dechiffrer(cle, e.Texte(u"NOMETABLISSEMENT")), "Lycée Renoir");
    EXPECT_EQ(Dechiffrer(cle, e.Texte(u"CODEPOSTALVILLE")), "75011 Paris");
    const String sel = TypeReglagesConteneurExport::ParDefaut().Sel;
    TypeEmpreinteSha256 machine;
    Sha256DeTexte(sel + u"MACHINE-7", machine);
    EXPECT_EQ(e.Texte(u"IDENTIFIANTMACHINE"), EmpreinteSha256EnHexa(machine));
    EXPECT_EQ(e.Texte(u"IDENTIFIANTCLIENT"), IdentifiantHache(sel, u"C-1234"));
    EXPECT_EQ(e.Texte(u"IDENTIFIANTCLIENT").size(), 64u);
}

TEST(FluxCrypteExport, Version2IsQualifiedAndInClear) {
    TFluxCrypteExport export2 = Export(SEEIE_ExportENTV2);
    export2.AjouterDestinataireExport(Cle().Publique);
    const std::string contenu = "PK\x03\x04 une archive";
    TMemoryStream flux;
    const TEnveloppe e = Produire(export2, *Contenu(contenu, flux));

    const TNoeudXML racine = e.Document.DocumentElement();
    const TypeReglagesConteneurExport reglages = TypeReglagesConteneurExport::ParDefaut();
    EXPECT_EQ(racine.GetAttribute(u"xmlns"), reglages.EspaceDeNoms);
    EXPECT_EQ(racine.GetAttribute(u"xsi:schemaLocation"), reglages.EspaceDeNoms + u" " + reglages.EmplacementSchema);
    EXPECT_NE(e.Octets.find("xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\""), std::string::npos);
    EXPECT_TRUE(reglages.EspaceDeNoms.ends_with(u"conteneurexportchiffre"));
    EXPECT_TRUE(reglages.EmplacementSchema.ends_with(u"/export/ConteneurExportChiffre.xsd"));

    std::vector<String> noms;
    for (const TNoeudXML& n : racine.ChildNodes()) noms.push_back(n.LocalName());
    const std::vector<String> ordre = {u"VERSION", u"CLES", u"CONTENU", u"VERIFICATION", u"DATEHEURE",
                                       u"UAI", u"NOMETABLISSEMENT", u"CODEPOSTALVILLE"};
    EXPECT_EQ(noms, ordre);
    const TNoeudXML partenaire = racine.ChildNodes()[1].FirstChild();
    EXPECT_EQ(partenaire.NodeName(), u"PARTENAIRE");
    EXPECT_EQ(partenaire.GetAttribute(u"NOM"), u"ENT");
    const TCleAES cle = OuvrirBlocCle(partenaire.Text());
    EXPECT_EQ(Dechiffrer(cle, racine.ChildNodes()[2].Text()), contenu);
    EXPECT_EQ(racine.ChildNodes()[3].Text(), Verification(contenu));
    EXPECT_EQ(racine.ChildNodes()[4].Text().substr(0, 19), u"2024-05-17T14:30:05");
    EXPECT_EQ(racine.ChildNodes()[5].Text(), u"0751234A");
    EXPECT_EQ(racine.ChildNodes()[6].Text(), u"Lycée Renoir");
}

TEST(FluxCrypteExport, FreshKeyEveryTimeAndTheEmptyCases) {
    // No recipient: an empty CLES; an empty content: one padded block.
    TFluxCrypteExport vide = Export(SEEIE_ExportENTV1);
    TMemoryStream flux;
    const TEnveloppe e = Produire(vide, *Contenu("", flux));
    ASSERT_TRUE(e.Element(u"CLES"));
    EXPECT_FALSE(e.Element(u"CLES").HasChildNodes());
    EXPECT_EQ(e.Texte(u"CONTENU").size(), 24u);
    EXPECT_EQ(e.Texte(u"VERIFICATION"), u"47DEQpj8HBSa+/TImW+5JCeuQeRkm5NMpJWZG3hSuFU=");

    TFluxCrypteExport a = Export(SEEIE_ExportENTV1), b = Export(SEEIE_ExportENTV1);
    a.AjouterDestinataireExport(Cle().Publique);
    b.AjouterDestinataireExport(Cle().Publique);
    TMemoryStream fa, fb;
    const TEnveloppe ea = Produire(a, *Contenu("même contenu", fa));
    const TEnveloppe eb = Produire(b, *Contenu("même contenu", fb));
    EXPECT_NE(ea.Texte(u"CONTENU"), eb.Texte(u"CONTENU"));
    EXPECT_NE(ea.Texte(u"CLES/ENT"), eb.Texte(u"CLES/ENT"));
    EXPECT_EQ(ea.Texte(u"VERIFICATION"), eb.Texte(u"VERIFICATION"));
}

TEST(FluxCrypteExport, FailureLeavesTheStreamEmpty) {
    struct Cas {
        const char* Nom;
        TypeSchemaEnveloppeImportExport Schema;
        String NomDestinataire;
        String Sel;
    } cas[] = {
        {"recipient name that is no XML name", SEEIE_ExportENTV1, u"1 partenaire", {}},
        {"salt that is no 40 hexadecimal digits", SEEIE_ExportENTV1, u"ENT", u"sel"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TFluxCrypteExport x = Export(c.Schema);
        TypeInfosDestinataireExport d = Cle().Publique;
        d.Nom = c.NomDestinataire;
        x.AjouterDestinataireExport(d);
        if (!c.Sel.empty()) x.FReglages.Sel = c.Sel;
        TMemoryStream contenu, sortie;
        x.FBlob = Contenu("abc", contenu);
        sortie.WriteBuffer("ancien", 6);
        EXPECT_THROW(x.ProduireDansStreamXML(sortie), Exception);
        EXPECT_EQ(sortie.Size(), 0);
    }
}

} // namespace

// The viewer of the exchanged documents: an import and an export document give their menu and
// data pages holding their values (the export's subjects and teachers named from an associated
// import document), written 0600 in a 0700 folder, the menu page opened; a document with a
// document type (an external entity) and a style sheet reading or including another file are
// refused; a cancelled choice opens nothing.

#include "exchange/echangenational/VisionneurSTS.h"

#include "exchange/echangenational/TypesSTS.h"
#include "exchange/echangenational/tests/DocumentsSTSEssai.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/stat.h>

namespace {

using namespace echange_national;
namespace d = documents_sts_essai;

const std::string cExport = R"(<?xml version="1.0" encoding="ISO-8859-15"?>
<TLX_STS><PARAMETRES><UAJ>0750001A</UAJ><ANNEE_SCOLAIRE>2024</ANNEE_SCOLAIRE>
<APPLICATION_SOURCE>EDITEUR_PRIVE</APPLICATION_SOURCE></PARAMETRES><DONNEES><HORAIRES/><ALTERNANCES/><INDIVIDUS/>
<STRUCTURE><DIVISIONS><DIVISION CODE="3A"><SERVICES><SERVICE CODE_MATIERE="020700" CODE_MOD_COURS="CG">
<HEURES_STRUCTURE>2.5</HEURES_STRUCTURE><CO_ENS>false</CO_ENS><ENSEIGNANTS><ENSEIGNANT TYPE="epp" ID="1001">
<HEURES_AGENT>2.5</HEURES_AGENT></ENSEIGNANT></ENSEIGNANTS></SERVICE></SERVICES></DIVISION></DIVISIONS><GROUPES/>
</STRUCTURE></DONNEES></TLX_STS>)";

std::string Lire(const String& AChemin) {
    std::ifstream f(ToUtf8(AChemin), std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

uint32_t Droits(const String& AChemin) {
    struct stat s{};
    ::stat(ToUtf8(AChemin).c_str(), &s);
    return s.st_mode & 0777;
}

struct TVisionneurEssai {
    TVisionneurEssai() {
        TVisionneurSTSWeb::DossierStyles = FromUtf8(TLX_TEST_DATA "/echangenational/xslt");
        V.DossierPages = FromUtf8(Dossier.Chemin + "/pages");
        V.OuvrirDansNavigateur = [this](const String& APage) {
            Ouvertes.push_back(APage);
            return true;
        };
    }
    ~TVisionneurEssai() { TVisionneurSTSWeb::DossierStyles.clear(); }
    String Ecrire(const char* ANom, const std::string& AOctets) { return FromUtf8(Dossier.Ecrire(ANom, AOctets)); }
    TVisionneurSTSWeb V;
    d::TDossierEssai Dossier;
    std::vector<String> Ouvertes;
};

TEST(VisionneurSTS, AnImportDocumentGivesItsMenuAndDataPages) {
    TVisionneurEssai e;
    const String document = e.Ecrire("sts_emp.xml", d::Document(d::EcoleEssai()));
    ASSERT_TRUE(TVisionneurSTSWeb::isFichierImport(document));
    e.V.FIsFichierImport = true;
    ComPtr<IErreurStatut> erreur;
    e.V.Visionner(document, erreur);
    ASSERT_EQ(erreur, nullptr) << ToUtf8(MessageSTS(erreur.get()));
    EXPECT_EQ(e.Ouvertes, std::vector<String>{e.V.PageMenu()});
    const std::string menu = Lire(e.V.PageMenu()), donnees = Lire(e.V.PageDonnees());
    EXPECT_NE(menu.find("COLLEGE VICTOR HUGO (0750001A)"), std::string::npos) << menu;
    EXPECT_NE(menu.find("<a href=\"donnees.html#division-3A\">3A</a>"), std::string::npos) << menu;
    EXPECT_NE(menu.find("<a href=\"donnees.html#groupe-ANG1\">ANG1</a>"), std::string::npos);
    EXPECT_NE(donnees.find("id=\"division-3B\""), std::string::npos);
    EXPECT_NE(donnees.find("MATHEMATIQUES"), std::string::npos) << donnees;
    EXPECT_NE(donnees.find("DUPONT (2.5)"), std::string::npos) << donnees;
    EXPECT_EQ(Droits(e.V.DossierPages), 0700u);
    EXPECT_EQ(Droits(e.V.PageMenu()), 0600u);
    EXPECT_EQ(Droits(e.V.PageDonnees()), 0600u);
}

TEST(VisionneurSTS, AnExportDocumentIsNamedFromItsAssociatedImportDocument) {
    TVisionneurEssai e;
    const String document = e.Ecrire("tlx.xml", cExport);
    EXPECT_FALSE(TVisionneurSTSWeb::isFichierImport(document));
    ComPtr<IErreurStatut> erreur;
    e.V.Visionner(document, erreur);
    ASSERT_EQ(erreur, nullptr) << ToUtf8(MessageSTS(erreur.get()));
    std::string donnees = Lire(e.V.PageDonnees());
    EXPECT_NE(Lire(e.V.PageMenu()).find("Etablissement 0750001A - année 2024"), std::string::npos);
    EXPECT_NE(donnees.find("1001\n"), std::string::npos) << donnees;
    EXPECT_EQ(donnees.find("DUPONT"), std::string::npos);

    e.V.FFichierImportAssocie = e.Ecrire("sts_emp.xml", d::Document(d::EcoleEssai()));
    e.V.Visionner(document, erreur);
    ASSERT_EQ(erreur, nullptr) << ToUtf8(MessageSTS(erreur.get()));
    donnees = Lire(e.V.PageDonnees());
    EXPECT_NE(donnees.find("020700 - MATHEMATIQUES"), std::string::npos) << donnees;
    EXPECT_NE(donnees.find("1001 DUPONT"), std::string::npos) << donnees;
}

TEST(VisionneurSTS, HostileDocumentsAndStyleSheetsAreRefused) {
    TVisionneurEssai e;
    const std::string secret = e.Dossier.Ecrire("secret.xml", "<STS_TLX><SECRET>confidentiel</SECRET></STS_TLX>");
    // A document with an external entity: not read at all.
    const String entite = e.Ecrire(
        "entite.xml", "<?xml version=\"1.0\"?><!DOCTYPE TLX_STS [<!ENTITY s SYSTEM \"file://" + secret +
                          "\">]><TLX_STS><PARAMETRES><UAJ>&s;</UAJ></PARAMETRES></TLX_STS>");
    ComPtr<IErreurStatut> erreur;
    e.V.Visionner(entite, erreur);
    ASSERT_NE(erreur, nullptr);
    EXPECT_EQ(StatutSTS(erreur.get()), statut_sts::ErreurAffichee);
    EXPECT_TRUE(MessageSTS(erreur.get()).starts_with(u"La transformation avec exportDonnees.xslt a engendrer l'erreur"));
    EXPECT_TRUE(e.Ouvertes.empty());
    ComPtr<IErreurStatut> chargement;
    EXPECT_FALSE(TVisionneurSTSWeb::isFichierImport(entite, &chargement));
    EXPECT_NE(chargement, nullptr);

    // Style sheets of their own that read or include another file, or write one.
    const String document = e.Ecrire("tlx.xml", cExport);
    const std::string debut = "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\" "
                              "xmlns:exsl=\"http://exslt.org/common\" extension-element-prefixes=\"exsl\">";
    const struct {
        const char* Cas;
        std::string Feuille;
    } cas[] = {
        {"document()", debut + "<xsl:template match=\"/\"><p><xsl:value-of select=\"document('file://" + secret +
                           "')\"/></p></xsl:template></xsl:stylesheet>"},
        {"xsl:include", debut + "<xsl:include href=\"file://" + secret + "\"/></xsl:stylesheet>"},
        {"exsl:document", debut + "<xsl:template match=\"/\"><exsl:document href=\"" + e.Dossier.Chemin +
                              "/ecrit.html\"><p>x</p></exsl:document></xsl:template></xsl:stylesheet>"},
    };
    for (const auto& c : cas) {
        const String feuille = e.Ecrire("hostile.xslt", c.Feuille);
        String texte;
        e.V.Transformer(document, feuille, texte, erreur);
        EXPECT_NE(erreur, nullptr) << c.Cas << ": " << ToUtf8(texte);
        EXPECT_EQ(ToUtf8(texte).find("confidentiel"), std::string::npos) << c.Cas;
    }
    EXPECT_FALSE(std::filesystem::exists(e.Dossier.Chemin + "/ecrit.html"));
}

TEST(VisionneurSTS, ACancelledChoiceOpensNothing) {
    TVisionneurEssai e;
    e.V.ChoisirDocument = [](TVisionneurSTSWeb&) { return false; };
    ComPtr<IErreurStatut> erreur;
    e.V.VisionnerDocumentSTSWeb(erreur);
    ASSERT_NE(erreur, nullptr);
    EXPECT_EQ(MessageSTS(erreur.get()), u"Erreur dans la boite de dialogue visionneur STSWEB");
    EXPECT_EQ(StatutSTS(erreur.get()), statut_sts::ErreurJournalisee);
    EXPECT_TRUE(e.Ouvertes.empty());
    // Without a browser the pages are written, the error returned.
    const String document = e.Ecrire("tlx.xml", cExport);
    e.V.ChoisirDocument = [&](TVisionneurSTSWeb& AV) {
        AV.FFichierAVisionner = document;
        return true;
    };
    e.V.OuvrirDansNavigateur = [](const String&) { return false; };
    e.V.VisionnerDocumentSTSWeb(erreur);
    ASSERT_NE(erreur, nullptr);
    EXPECT_EQ(MessageSTS(erreur.get()), u"Il n'y a pas d'explorateur Web Par Défaut");
    EXPECT_TRUE(std::filesystem::exists(ToUtf8(e.V.PageMenu())));
}

} // namespace

// Import reports: each stored as "<label>.xml" among the external files of kind 8, changed and
// deleted with its file; a label that would leave the folder, or a second report of a label,
// changes nothing.

#include "services/documents/tests/DocumentsEssai.h"
#include "server/results/ResultatsStandards.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

class ServiceRapportDImport : public ::testing::Test {
protected:
    uint32_t Creer(const String& ALibelle, const std::string& AContenu, TDateTime ADate = 1.0) {
        uint32_t n = 0;
        B.Rapports->Creer(ALibelle, ADate, 5, FluxDocumentsEssai(AContenu).get(), {PVQ_TLX}, n);
        return n;
    }
    std::string Lire(uint32_t ANumero) {
        TFluxSerialisable* flux = nullptr;
        B.Rapports->RecupererStreamFichier(ANumero, flux);
        std::unique_ptr<TFluxSerialisable> garde(flux);
        return ContenuDocumentsEssai(*flux);
    }
    TXiRapportDImport* Table() const { return B.Couple.BaseXi->XiRapportDImport(); }

    TBaseDocumentsEssai B;
};

} // namespace

TEST_F(ServiceRapportDImport, AReportIsItsLabelsXmlFileOfKindEight) {
    const uint32_t n = Creer(u"Import élèves", "<rapport/>");
    EXPECT_EQ(LireFichierDocumentsEssai(B.Racine(8) / "Import élèves.xml"), "<rapport/>");
    EXPECT_EQ(Lire(n), "<rapport/>");
    EXPECT_TRUE(Table()->FichierDuRapportPresent(n));
    TypeRapportDImport r;
    Table()->LireArticle(n, r);
    EXPECT_EQ(r.Createur, 5u);
    EXPECT_TRUE(r.ProduitsUtilisateurs.Contains(PVQ_TLX));

    B.Rapports->Modifier(n, 3.0, 6, FluxDocumentsEssai("<v2/>").get());
    EXPECT_EQ(Lire(n), "<v2/>");
    Table()->LireArticle(n, r);
    EXPECT_EQ(r.Date, 3.0);
    EXPECT_EQ(r.Libelle, u"Import élèves");
    EXPECT_TRUE(EstContexteIncorrectDocumentsEssai([&] { B.Rapports->Modifier(n, 3.0, 6, nullptr); }));

    B.Rapports->Supprimer(n);
    EXPECT_EQ(Table()->NombreArticles(), 0u);
    EXPECT_EQ(B.Fichiers()->NombreArticles(), 0u);
    EXPECT_FALSE(fs::exists(B.Racine(8) / "Import élèves.xml"));
}

TEST_F(ServiceRapportDImport, ASecondReportOfALabelIsRefusedWhole) {
    Creer(u"Import", "premier", 1.0);
    EXPECT_THROW(Creer(u"Import", "second", 2.0), Exception);
    EXPECT_EQ(Table()->NombreArticles(), 1u);
    EXPECT_EQ(B.Fichiers()->NombreArticles(), 1u);
    EXPECT_EQ(LireFichierDocumentsEssai(B.Racine(8) / "Import.xml"), "premier");
}

TEST_F(ServiceRapportDImport, HostileOrMissingLabelsAndMissingStreamsChangeNothing) {
    const fs::path dehors = fs::path(B.Dossier.Chemin) / "dehors.xml";
    for (const String& libelle : {String(u"../../dehors"), String(u"a/b"), String(u"..\\x"), String(u"/etc/passwd"),
                                  String(u""), String(u".."), String(u"c:x"), String(u"a\0b", 3)}) {
        SCOPED_TRACE(ToUtf8(libelle));
        EXPECT_TRUE(EstContexteIncorrectDocumentsEssai([&] { Creer(libelle, "x"); }));
    }
    uint32_t n = 0;
    EXPECT_TRUE(EstContexteIncorrectDocumentsEssai([&] { B.Rapports->Creer(u"Import", 1.0, 5, nullptr, {}, n); }));
    EXPECT_EQ(Table()->NombreArticles(), 0u);
    EXPECT_EQ(B.Fichiers()->NombreArticles(), 0u);
    EXPECT_FALSE(fs::exists(dehors));
    EXPECT_FALSE(fs::exists(B.Racine(8)));
}

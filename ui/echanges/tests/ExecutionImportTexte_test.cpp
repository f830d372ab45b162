// The text import's run apart from its window: a source without any column imports nothing and
// logs nothing; a run that raises gives its message back (the window shows it) and logs the
// import as failed, as one that takes no line.

#include "exchange/framework/ChampsStandards.h"
#include "services/tests/BaseEcoleServicesEssai.h"
#include "tables/remaining/TableBrv_InformationBase.h"
#include "ui/echanges/importtexte/ExecutionImportTexte.h"
#include "ui/echanges/importtexte/ViewImportBaseTlx.h"

#include <gtest/gtest.h>

namespace {

// One mandatory name; the transfer at the end raises, as a full disk would.
class TImportQuiLeveEssai : public TImport {
    TLX_CLASS(TImportQuiLeveEssai, TImport)
public:
    void DeclarerChamps() override { AjouterChamp(new TChampImportString(u"NOM", true)); }
    void InitialiserImport(TCorrespondanceImport*) override {}
    bool ValiderTuple(int32_t, TCorrespondanceImport*, const TypeHandlerImportExport&) override { return Accepter; }
    void ValiderEtTransfererImport(const TypeHandlerImportExport&, TCorrespondanceImport*) override {
        if (Lever) throw Exception(u"Le disque est plein");
    }
    static inline bool Lever = true;
    static inline bool Accepter = true;
};
TLX_CLASS_IMPL(TImportQuiLeveEssai)

class TCatalogueQuiLeveEssai : public TViewImportBaseTlx {
public:
    using TViewImportBaseTlx::TViewImportBaseTlx;
    void DeclarerTables() override {
        AjouterTable(u"Essai", u"Essais", ClassOf<TImportQuiLeveEssai>(),
                     std::vector<TypeViewImportExportChamp>{{u"NOM", u"Nom", 10}}, String());
    }
};

std::vector<TypeInfoBaseResultatOperation> Journal(TBaseXiBrv* ABase) {
    std::vector<TypeInfoBaseResultatOperation> r;
    for (uint32_t n : *ABase->XiInformationBase()) {
        TypeInformationBase i{};
        ABase->XiInformationBase()->LireArticle(n, i);
        r.push_back(i.ResultatOperation);
    }
    return r;
}

struct TRunEssai {
    TBaseEcoleServicesEssai B;
    std::unique_ptr<TCatalogueQuiLeveEssai> Catalogue =
        TViewImportExportBase::Creer<TCatalogueQuiLeveEssai>(tsiClipboard, B.Base(), [](uint8_t) { return true; });
    TViewImportSimulationTlx Vue{tsiClipboard};
    TCorrespondanceImport Correspondance{true};

    TRunEssai() {
        Catalogue->SetTableActive(0);
        Correspondance.Associer(u"1", Catalogue->GetTable()->ChercherChampParNom(u"NOM"));
    }
    // The source's first line is its header, as the view reads by default.
    TResultatImportTexte Executer(const String& ATexte) {
        return ExecuterImportTexte(&Vue, Catalogue.get(), &Correspondance, ATexte);
    }
};

TEST(ExecutionImportTexte, AnEmptySourceImportsAndLogsNothing) {
    TRunEssai e;
    const TResultatImportTexte r = e.Executer(u"");
    EXPECT_TRUE(r.SourceVide);
    EXPECT_FALSE(r.Lance);
    EXPECT_TRUE(Journal(e.B.Base()).empty());
}

TEST(ExecutionImportTexte, ARunThatRaisesGivesItsMessageAndIsLoggedFailed) {
    TRunEssai e;
    TImportQuiLeveEssai::Lever = true;
    const TResultatImportTexte r = e.Executer(u"Nom\r\nDupont\r\n");
    EXPECT_TRUE(r.Lance);
    EXPECT_FALSE(r.SourceVide);
    EXPECT_EQ(r.Erreur, u"Le disque est plein");
    EXPECT_EQ(Journal(e.B.Base()), std::vector<TypeInfoBaseResultatOperation>{IBR_Echec});

    // No line taken: failed as well; one taken: done.
    TImportQuiLeveEssai::Lever = false;
    TImportQuiLeveEssai::Accepter = false;
    EXPECT_TRUE(e.Executer(u"Nom\r\nDupont\r\n").Erreur.empty());
    TImportQuiLeveEssai::Accepter = true;
    EXPECT_EQ(e.Executer(u"Nom\r\nDupont\r\n").LignesImportees, 1);
    EXPECT_EQ(Journal(e.B.Base()), (std::vector<TypeInfoBaseResultatOperation>{IBR_Echec, IBR_Echec, IBR_Ok}));
}

} // namespace

#include "exchange/framework/ImportExport.h"

#include "exchange/framework/ChampsStandards.h"
#include "foundation/properties/Proprietes.h"

#include <gtest/gtest.h>

namespace {

std::vector<String> g_JournalRun;

// A source of given lines, one value each, noting its calls.
class TSourceEssaiRun : public TSourceImport {
public:
    explicit TSourceEssaiRun(std::vector<String> ALignes) : FLignes(std::move(ALignes)) { FChampSource = {u"1"}; }
    void InitialiserSource() override {
        g_JournalRun.push_back(u"InitialiserSource");
        FPosition = 0;
    }
    bool ProchainTupleImport() override { return FPosition < FLignes.size(); }
    void ImporterTuple(TCorrespondanceImport* ACorresp) override {
        ACorresp->NotifierDonneeImport(u"1", nullptr, FLignes[FPosition++]);
    }
    void FinaliserSource() override { g_JournalRun.push_back(u"FinaliserSource"); }
    void InitialiserCorrespondance(TCorrespondanceImport*&) override {}
    std::vector<String> GetEntreeCourante() override { return {}; }
    int32_t GetNumeroEntreeCourante() override { return int32_t(FPosition); }

private:
    std::vector<String> FLignes;
    size_t FPosition = 0;
};

class TImportRun : public TImport {
public:
    void DeclarerChamps() override {
        AjouterChamp(Age = new TChampImportInteger(u"Age", true, 0, 99));
        AjouterChamp(new TChampImportExport(u"Groupe", false, {new TChampImportString(u"Sous", false)}));
    }
    void InitialiserImport(TCorrespondanceImport*) override { g_JournalRun.push_back(u"InitialiserImport"); }
    void ValiderEtTransfererImport(const TypeHandlerImportExport&, TCorrespondanceImport*) override {
        g_JournalRun.push_back(u"ValiderEtTransfererImport");
    }
    void FinaliserImport() override { g_JournalRun.push_back(u"FinaliserImport"); }
    bool ValiderTuple(int32_t, TCorrespondanceImport*, const TypeHandlerImportExport&) override {
        return Age->FVal != 13;
    }
    TChampImportInteger* Age;
};

class TExportRun : public TExport {
public:
    void DeclarerChamps() override { AjouterChamp(Valeur = new TChampExportInteger(u"Valeur", u"V", false)); }
    void InitialiserExport(TCibleExport*) override { FCompte = 0; }
    bool ProchainTupleExport(TCibleExport*, TCorrespondanceExport*) override {
        if (FCompte >= Nombre) return false;
        Valeur->FVal = ++FCompte;
        return true;
    }
    TChampExportInteger* Valeur;
    int32_t Nombre = 25;

private:
    int32_t FCompte = 0;
};

class TCibleRun : public TCibleExport {
public:
    void InitialiserCible(TCorrespondanceExport*) override { Lignes.push_back(u"entête"); }
    void ExporterTuple(TCorrespondanceExport* ACorresp) override {
        ACorresp->InitialiserParcoursArbre();
        TChampExport* champ = nullptr;
        String valeur;
        ACorresp->GetNextDonneeExport(&FOptions, champ, valeur);
        Lignes.push_back(valeur);
    }
    TOptionsFormatImportExport* GetOptionsFormat() override { return &FOptions; }
    std::vector<String> Lignes;

private:
    TOptionsFormatImportExport FOptions;
};

} // namespace

TEST(RunsImportExport, UnImportSansTupleAppelleChaqueEtapeUneFois) {
    g_JournalRun.clear();
    auto import = TImportExport::Creer<TImportRun>();
    TSourceEssaiRun source({});
    TCorrespondanceImport correspondance(false);
    EXPECT_EQ(import->LancerImport(&source, &correspondance, nullptr), 0);
    EXPECT_EQ(g_JournalRun, (std::vector<String>{u"InitialiserImport", u"InitialiserSource", u"ValiderEtTransfererImport",
                                                 u"FinaliserSource", u"FinaliserImport"}));
}

TEST(RunsImportExport, LesTuplesRefusesSontSignalesEtLImportContinue) {
    auto import = TImportExport::Creer<TImportRun>();
    TSourceEssaiRun source({u"12", u"x", u"", u"13", u"5"});
    TCorrespondanceImport correspondance(false);
    correspondance.Associer(u"1", import->Age);
    std::vector<std::pair<int32_t, int32_t>> codes; // code, tuple
    EXPECT_EQ(import->LancerImport(&source, &correspondance,
                                   [&](int32_t c, TObject*, EExceptionImportExport*, int32_t t, const auto&) {
                                       codes.emplace_back(c, t);
                                   }),
              2);
    // "x" refused (21), "" a strictly mandatory value with no remedy (21), 13 refused by the import (32).
    EXPECT_EQ(codes, (std::vector<std::pair<int32_t, int32_t>>{{21, 2}, {21, 3}, {32, 4}}));
    // Without a callback the same run goes on silently.
    TSourceEssaiRun encore({u"12", u"x", u"5"});
    EXPECT_EQ(import->LancerImport(&encore, &correspondance, nullptr), 2);
}

TEST(RunsImportExport, LimitesDeLExport) {
    auto exportation = TImportExport::Creer<TExportRun>();
    TCorrespondanceExport correspondance(u"T");
    correspondance.AjouterChampAExporter(exportation->Valeur);
    struct Cas {
        int32_t Limite;
        size_t Lignes; // the header included
    } cas[] = {{0, 1}, {10, 11}, {-1, 26}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Limite);
        exportation->FNombreTuple = c.Limite;
        TCibleRun cible;
        EXPECT_EQ(exportation->LancerExport(&cible, &correspondance, nullptr, nullptr), int32_t(c.Lignes - 1));
        EXPECT_EQ(cible.Lignes.size(), c.Lignes);
    }
}

TEST(RunsImportExport, RechercheDesChampsEtChargementDUneCorrespondance) {
    auto import = TImportExport::Creer<TImportRun>();
    EXPECT_EQ(import->GetPathChampParNomRef(u"sous"), u"Groupe~Sous");
    EXPECT_EQ(import->GetPathChampParNomRef(u""), u"");
    EXPECT_EQ(import->ChercherChampParPath(u"Sous"), nullptr); // a head that is no top-level field
    EXPECT_NE(import->ChercherChampParPath(u"groupe~sous"), nullptr);
    EXPECT_EQ(import->GetNbChampsEtSousChamps(), 2);
    TProprietes p;
    p.Ajouter(u"1", u"Age");
    p.Ajouter(u"2", u"Inconnu");
    p.Ajouter(u"3", int32_t(4)); // not a string: skipped
    TCorrespondanceImport c(false);
    import->ChargerCorrespondance(&c, &p);
    EXPECT_EQ(c.NbChampsSources(), 2);
    EXPECT_EQ(c.GetAssocie(u"1"), import->Age);
    EXPECT_EQ(c.GetAssocie(u"2"), nullptr);
    // The correspondence lacks no mandatory field; without "1" it lacks Age (code 11).
    EXPECT_TRUE(import->ValiderCorrespondance(&c, nullptr));
    TCorrespondanceImport vide(false);
    std::vector<int32_t> codes;
    EXPECT_FALSE(import->ValiderCorrespondance(&vide, [&](int32_t code, auto...) { codes.push_back(code); }));
    EXPECT_EQ(codes, (std::vector<int32_t>{1, 11}));
}

#include "foundation/objects/DictionnaireExtensions.h"
#include "foundation/objects/InformationApplication.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "data/persistence/SerialiseurParametre.h"
#include "foundation/rtl/Encoding.h"
#include "foundation/rtl/Streams.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "tables/remaining/TableBrv_InformationBase.h"

#include <gtest/gtest.h>

namespace {

TDateTime Maintenant() {
    return TDateTime(45000.25);
}

// Only what the log reads answers something.
class TInformationEssai : public TObjetInterfacable, public virtual IInformationApplication {
    TLX_CLASS(TInformationEssai, TObjetInterfacable)
    TLX_INTERFACES(IInformationApplication)
public:
    explicit TInformationEssai(uint8_t AGenre) : TObjetInterfacable(true), FGenre(AGenre) {}
    TypeInfoBaseTypeApplication GetGenreProgramme() override { return TypeInfoBaseTypeApplication(FGenre); }
    TypeVersion GetVersion() override { return TypeVersion({25, 1}, u"TLX"); }
    String GetNomProduitCourt() override { return u"TLX"; }
    String GetTexteVersion(int32_t ANombre, uint32_t AFlags) override {
        return u"TLX " + IntToStr(ANombre) + u"/" + IntToStr(int32_t(AFlags));
    }
    String GetNomProduitLong() override { return {}; }
    String GetTitre() override { return {}; }
    String TexteVersion(const TypeVersion&, int32_t, uint32_t) override { return {}; }
    String TexteVersionProduit(const TypeVersion&, int32_t, TypeInfoBaseTypeApplication, TypeProduitVeltrane,
                               uint32_t) override {
        return {};
    }
    int32_t VersionMajeureVoisine(TypeProduitVeltrane, int32_t, int32_t) override { return 0; }
    String GetNomApplication() override { return {}; }
    String GetSousRepertoire() override { return {}; }
    String GetAnnee() override { return {}; }
    String GetCodeLangue() override { return {}; }
    TypeProduitVeltrane GetProduit() override { return {}; }
    bool GetDrapeau() override { return false; }
    void GetRepertoire(int32_t, int32_t, String&, bool) override {}

private:
    uint8_t FGenre;
};
TLX_CLASS_IMPL(TInformationEssai)

struct THorlogeEssai {
    THorlogeEssai() { DefinirHorloge(&Maintenant); }
    ~THorlogeEssai() { DefinirHorloge(nullptr); }
};

uint32_t AjouterInformation(TXiInformationBase& ATable, double ADate, TypeInfoBaseOperation AOperation) {
    TypeInformationBase r{};
    ATable.RemplirArticleDefaut(r);
    r.Date = TDateTime(ADate);
    r.Operation = AOperation;
    return ATable.CreerArticle(r);
}

TEST(InformationBase, TheOldestEntryDatesTheBaseAndTheIndexListsNewestFirst) {
    TXiInformationBase table;
    EXPECT_EQ(double(table.DateDeConstruction()), 0.0);
    TypeInformationBase r{};
    EXPECT_EQ(table.ArticleALaPosition(1, r), 0u);

    const uint32_t conversion = AjouterInformation(table, 200, IBO_Conversion);
    const uint32_t creation = AjouterInformation(table, 100, IBO_Creation);
    const uint32_t calcul = AjouterInformation(table, 200, IBO_CalculCours);
    const uint32_t ancienne = AjouterInformation(table, 100, IBO_CreationDepuisAncienneBase);

    // Equal dates by operation; among the oldest, the largest operation is the last.
    EXPECT_EQ(table.ArticleALaPosition(1, r), conversion);
    EXPECT_EQ(r.Operation, IBO_Conversion);
    EXPECT_EQ(table.ArticleALaPosition(2, r), calcul);
    EXPECT_EQ(table.ArticleALaPosition(3, r), creation);
    EXPECT_EQ(table.ArticleALaPosition(4, r), ancienne);
    EXPECT_EQ(double(table.DateDeConstruction()), 100.0);

    r.Operation = IBO_Fusion;
    EXPECT_EQ(table.ArticleALaPosition(5, r), 0u);
    EXPECT_EQ(r.Operation, IBO_NonDefini); // the default record
    EXPECT_EQ(table.ArticleALaPosition(0, r), 0u);
}

// The oldest date wherever its entry lies, and once it is deleted the next oldest; an entry
// added after the index was read counts as well.
TEST(InformationBase, TheConstructionDateIsTheOldestEntryLeft) {
    TXiInformationBase table;
    AjouterInformation(table, 300, IBO_Conversion);
    const uint32_t ancienne = AjouterInformation(table, 50, IBO_Creation);
    AjouterInformation(table, 120, IBO_CalculCours);
    EXPECT_EQ(double(table.DateDeConstruction()), 50.0);
    table.Supprimer(ancienne);
    EXPECT_EQ(double(table.DateDeConstruction()), 120.0);
    TypeInformationBase r{};
    EXPECT_EQ(table.ArticleALaPosition(2, r), table.IndexDate->NumeroDeRang(2));
    EXPECT_EQ(double(r.Date), 120.0);
    AjouterInformation(table, 80, IBO_Creation);
    EXPECT_EQ(double(table.DateDeConstruction()), 80.0);
}

TEST(InformationBase, ANewEntryNamesTheApplicationThatWritesIt) {
    THorlogeEssai horloge;
    TXiInformationBase table;
    TypeInformationBase r{};
    table.RemplirArticleDefaut(r);
    EXPECT_EQ(double(r.Date), 45000.25);
    EXPECT_EQ(r.ResultatOperation, IBR_Ok);
    EXPECT_EQ(r.ApplicationInfo->TypeAppli, IBTA_NonDefini);
    EXPECT_EQ(r.ApplicationInfo->Version, TypeInfoBaseVersion{});
    EXPECT_EQ(r.ApplicationInfo->PaysDistribution, IBP_PAYSBAS); // this build's country

    for (auto [genre, attendu] :
         {std::pair{uint8_t(IBTA_Serveur), IBTA_Serveur}, std::pair{uint8_t(12), IBTA_NonDefini}}) {
        ComPtr<IInformationApplication> info(new TInformationEssai(genre));
        TSingletonDictionnaireExtensions::AjouterExtension(IInformationApplication::IID, info.get());
        table.RemplirArticleDefaut(r);
        TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
        EXPECT_EQ(r.ApplicationInfo->TypeAppli, attendu);
        EXPECT_EQ(r.ApplicationInfo->Version, (TypeInfoBaseVersion{u"TLX", 25, 1, 0, 0}));
        EXPECT_EQ(r.ApplicationInfo->IDNomProduit, u"TLX");
        EXPECT_EQ(r.ApplicationInfo->TitreApplication, u"TLX 4/14");
    }
}

TEST(InformationBase, VersionsKindsAndCountriesConvert) {
    const TypeInfoBaseVersion deux = TypeInfoBaseVersion::DepuisVersion(TypeVersion({7, 3}, u"TLX"));
    EXPECT_EQ(deux, (TypeInfoBaseVersion{u"TLX", 7, 3, 0, 0}));
    EXPECT_EQ(TypeInfoBaseVersion::DepuisVersion(TypeVersion({1, 2, 3, 4, 5})),
              (TypeInfoBaseVersion{u"", 1, 2, 3, 4}));
    const TypeVersion retour(TypeInfoBaseVersion{u"X", 256, 257, 2, 3});
    EXPECT_EQ(retour.Numeros, (std::vector<uint8_t>{0, 1, 2, 3}));
    EXPECT_EQ(retour.NomApplication, u"X");

    EXPECT_EQ(InfoBaseTypeApplicationDe(0), IBTA_Monoposte);
    EXPECT_EQ(InfoBaseTypeApplicationDe(8), IBTA_Kelvora);
    EXPECT_EQ(InfoBaseTypeApplicationDe(9), IBTA_NonDefini);
    EXPECT_EQ(InfoBaseTypeApplicationDe(200), IBTA_NonDefini);
    EXPECT_EQ(InfoBasePaysDistributionDe(0), IBP_FRANCE);
    EXPECT_EQ(InfoBasePaysDistributionDe(1), IBP_ITALIE);
    EXPECT_EQ(InfoBasePaysDistributionDe(7), IBP_MAROC);
    EXPECT_EQ(InfoBasePaysDistributionDe(8), IBP_FRANCE);

    TypeInformationBase r{};
    for (TypeInfoBaseOperation o : {IBO_ImportTLXAuto, IBO_ImportSTVAuto}) {
        r.Operation = o;
        EXPECT_TRUE(TXiInformationBase::EstImportAutomatique(r));
    }
    r.Operation = IBO_ImportTLX;
    EXPECT_FALSE(TXiInformationBase::EstImportAutomatique(r));
}

// A row whose every field holds a value of its own.
TypeInformationBase LigneInformationDistincte() {
    TypeInformationBase r{};
    r.Ident = 0x01020304;
    r.Date = TDateTime(1.5);
    r.Operation = IBO_Conversion;
    r.ResultatOperation = IBR_Echec;
    r.ComplementInfo = u"ab";
    r.ApplicationInfo = TypeInfoBaseApplication{{u"N", 5, 6, 7, 8}, u"P", u"T", IBTA_Serveur, IBP_SUISSE};
    r.BaseInfo = {u"", 9, 10, 11, 12};
    return r;
}

void ExpectLignesInformationEgales(const TypeInformationBase& A, const TypeInformationBase& B) {
    EXPECT_EQ(A.Ident, B.Ident);
    EXPECT_EQ(A.Date, B.Date);
    EXPECT_EQ(A.Operation, B.Operation);
    EXPECT_EQ(A.ResultatOperation, B.ResultatOperation);
    EXPECT_EQ(A.ComplementInfo, B.ComplementInfo);
    EXPECT_TRUE(A.ApplicationInfo == B.ApplicationInfo);
    EXPECT_TRUE(A.BaseInfo == B.BaseInfo);
}

// The application and the version are shared by the rows that hold equal ones: the row's own
// fields survive every assignment of them, and each row reads back its own values.
TEST(InformationBase, AssigningTheApplicationLeavesTheRowsOwnFields) {
    TypeInformationBase r = LigneInformationDistincte();
    const TypeInformationBase attendu = r;
    TypeInfoBaseApplication autre = r.ApplicationInfo;
    r.ApplicationInfo = TypeInfoBaseApplication{};
    EXPECT_EQ(r.Ident, 0x01020304u);
    EXPECT_EQ(r.Operation, IBO_Conversion);
    EXPECT_EQ(r.ResultatOperation, IBR_Echec);
    r.ApplicationInfo = autre;
    ExpectLignesInformationEgales(r, attendu);
    r.ApplicationInfo = std::move(autre);
    ExpectLignesInformationEgales(r, attendu);
    TypeInformationBase copie(r);
    ExpectLignesInformationEgales(copie, attendu);

    TypeInformationBase autreLigne = LigneInformationDistincte();
    EXPECT_EQ(std::memcmp(&autreLigne.ApplicationInfo, &r.ApplicationInfo, sizeof r.ApplicationInfo), 0);
    autreLigne.ApplicationInfo.Modifier([](TypeInfoBaseApplication& AApplication) { AApplication.TitreApplication = u"U"; });
    autreLigne.BaseInfo = TypeInfoBaseVersion{u"", 9, 10, 11, 13};
    EXPECT_EQ(autreLigne.ApplicationInfo->TitreApplication, u"U");
    EXPECT_EQ(autreLigne.BaseInfo->NoSousRelease, 13u);
    EXPECT_EQ(r.ApplicationInfo->TitreApplication, u"T");
    EXPECT_EQ(r.BaseInfo->NoSousRelease, 12u);
    EXPECT_FALSE(autreLigne.ApplicationInfo == r.ApplicationInfo);
}

// Files and messages hold the fields in the declared order, whatever their order in memory:
// field by field and through the direct streams alike, and both read back the same row.
TEST(InformationBase, ARowWritesItsFieldsInTheDeclaredOrder) {
    const TBytes attendu = {
        0x04, 0x03, 0x02, 0x01,                         // Ident
        0, 0, 0, 0, 0, 0, 0xF8, 0x3F,                   // Date
        3, 1,                                           // Operation, ResultatOperation
        2, 0, 0, 0, 'a', 'b',                           // ComplementInfo
        1, 0, 0, 0, 'N', 5, 0, 0, 0, 6, 0, 0, 0, 7, 0, 0, 0, 8, 0, 0, 0, // ApplicationInfo.Version
        1, 0, 0, 0, 'P',                                // IDNomProduit
        2, 3,                                           // TypeAppli, PaysDistribution
        1, 0, 0, 0, 'T',                                // TitreApplication
        0, 0, 0, 0, 9, 0, 0, 0, 10, 0, 0, 0, 11, 0, 0, 0, 12, 0, 0, 0, // BaseInfo
    };
    const TypeInformationBase ligne = LigneInformationDistincte();
    TSerialiseurParametreRecord serialiseur(TypeInfo<TypeInformationBase>(),
                                            TOperationsValeur::De<TypeInformationBase>());
    for (const bool direct : {false, true}) {
        SCOPED_TRACE(direct ? "direct streams" : "field by field");
        TMemoryStream flux;
        {
            TBinaryFormatter f(TEncoding::UTF8(), true, &flux, false);
            if (direct)
                serialiseur.Ecrire(&ligne, TFluxEnPlace(&f));
            else
                serialiseur.Ecrire(&ligne, &f);
        }
        const auto* octets = static_cast<const uint8_t*>(flux.Memory());
        ASSERT_EQ(TBytes(octets, octets + flux.Size()), attendu);
        flux.SetPosition(0);
        TBinaryFormatter f(TEncoding::UTF8(), true, &flux, false);
        TypeInformationBase lu{};
        if (direct)
            serialiseur.Lire(&lu, TFluxEnPlace(&f));
        else
            serialiseur.Lire(&lu, &f);
        ExpectLignesInformationEgales(lu, ligne);
    }
}

} // namespace

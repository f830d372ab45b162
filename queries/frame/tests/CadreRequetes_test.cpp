#include "foundation/calendar/Domaine.h"
#include "queries/frame/CadreRequetes.h"
#include "tables/remaining/TableBrv_InformationBase.h"

#include <gtest/gtest.h>

namespace {

// A query object of the log: the entries of one instant by a key walk, and the count of the
// automatic imports, cached.
class TRequetesInformationBaseEssai : public TRequetesXi {
    TLX_CLASS(TRequetesInformationBaseEssai, TRequetesXi)
public:
    explicit TRequetesInformationBaseEssai(TXiInformationBase* AInformationBase)
        : FInformationBase(AInformationBase) {}

    // In index order: by operation, then result.
    std::vector<TypeInfoBaseOperation> OperationsDuMoment(TDateTime ADate) {
        TypeInformationBase cle{};
        cle.Date = ADate;
        std::vector<TypeInfoBaseOperation> operations;
        TypeInformationBase r;
        for (TParcoursCle<TypeInformationBase> p(FInformationBase->IndexDate, cle, 1); p.SuivantEtLire(r);)
            operations.push_back(r.Operation);
        return operations;
    }
    int32_t NombreImportsAutomatiques() {
        return FImports.Valeur([this] {
            ++Calculs;
            int32_t n = 0;
            for (auto p = FInformationBase->GetEnumerator(); p.Suivant();)
                n += TXiInformationBase::EstImportAutomatique(p.Article());
            return n;
        });
    }
    bool InvaliderImports() { return FImports.Invalider(); }

    int32_t Calculs = 0;

private:
    TXiInformationBase* FInformationBase;
    TCacheRequete<int32_t> FImports;
};
TLX_CLASS_IMPL(TRequetesInformationBaseEssai)

void AjouterInformation(TXiInformationBase& ATable, double ADate, TypeInfoBaseOperation AOperation) {
    TypeInformationBase r{};
    r.Date = TDateTime(ADate);
    r.Operation = AOperation;
    ATable.CreerArticle(r);
}

TEST(CadreRequetes, AQueryObjectOnAnEmptyTableAnswersNothingAndRaisesNothing) {
    TXiInformationBase table;
    TRequetesInformationBaseEssai requetes(&table);
    EXPECT_TRUE(requetes.OperationsDuMoment(TDateTime(10)).empty());
    EXPECT_EQ(requetes.NombreImportsAutomatiques(), 0);
}

TEST(CadreRequetes, TheKeyWalkStopsAtTheFirstArticleOfAnotherKey) {
    TXiInformationBase table;
    AjouterInformation(table, 30, IBO_Fusion);
    AjouterInformation(table, 20, IBO_CalculCours);
    AjouterInformation(table, 20, IBO_Conversion);
    AjouterInformation(table, 10, IBO_Creation);
    TRequetesInformationBaseEssai requetes(&table);
    EXPECT_EQ(requetes.OperationsDuMoment(TDateTime(20)),
              (std::vector<TypeInfoBaseOperation>{IBO_Conversion, IBO_CalculCours}));
    EXPECT_EQ(requetes.OperationsDuMoment(TDateTime(10)), (std::vector<TypeInfoBaseOperation>{IBO_Creation}));
    EXPECT_TRUE(requetes.OperationsDuMoment(TDateTime(15)).empty());
    EXPECT_TRUE(requetes.OperationsDuMoment(TDateTime(5)).empty());
}

TEST(CadreRequetes, ACacheIsComputedOnFirstUseAndKeptUntilInvalidated) {
    TXiInformationBase table;
    AjouterInformation(table, 1, IBO_ImportTLXAuto);
    TRequetesInformationBaseEssai requetes(&table);
    EXPECT_EQ(requetes.Calculs, 0); // the constructor computes nothing
    EXPECT_EQ(requetes.NombreImportsAutomatiques(), 1);
    AjouterInformation(table, 2, IBO_ImportSTVAuto);
    EXPECT_EQ(requetes.NombreImportsAutomatiques(), 1); // no listening to the table
    EXPECT_EQ(requetes.Calculs, 1);
    EXPECT_TRUE(requetes.InvaliderImports());
    EXPECT_FALSE(requetes.InvaliderImports());
    EXPECT_EQ(requetes.NombreImportsAutomatiques(), 2);
    EXPECT_EQ(requetes.Calculs, 2);
}

TEST(CadreRequetes, ACacheKeepsItsValueAndTellsWhetherItIsComputed) {
    TCacheRequete<TypeDomaine> cache;
    EXPECT_FALSE(cache.EstCalcule());
    EXPECT_EQ(cache.ValeurTenue(), TypeDomaine());
    TypeDomaine semaines;
    semaines.AjouterSemaine(3);
    cache.Definir(semaines);
    EXPECT_TRUE(cache.EstCalcule());
    EXPECT_EQ(cache.Valeur([] { return TypeDomaine(); }), semaines);
    EXPECT_TRUE(cache.Invalider());
    EXPECT_EQ(cache.ValeurTenue(), semaines);
}

} // namespace

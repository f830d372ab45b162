// The complex-course service's automatic partition when the partition service keeps refusing:
// each failure is tried again under the next free name, a bounded number of times, then the
// failure is reported and nothing is left.

#include "declarations/classes/ServicesClasses.h"
#include "foundation/rtl/Exceptions.h"
#include "services/courses/ServiceCoursComplexe.h"
#include "services/courses/tests/CoursEssai.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Partition.h"

#include <gtest/gtest.h>

namespace {

TEST(PartitionAutomatique, APartitionCreationThatKeepsFailingIsReportedAfterBoundedRetries) {
    TBaseCoursEssai B;
    TBaseXiBrv* b = B.Base();
    TServiceCoursComplexe* service = TServiceInvocable::Creer<TServiceCoursComplexe>(B.Liste.get(), b);
    TRemplacantEssai& partitions = B.Remplacer<IServicePartition>();
    std::vector<String> noms;
    partitions.Actions[IServicePartition::kNumero_Creer] = [&](TCadreAppel c) {
        noms.push_back(*static_cast<const String*>(c[1]));
        throw EArgumentInvalide(u"partition refusée");
    };
    TypeClasse classe{};
    b->XiClasse()->RemplirArticleDefaut(classe);
    classe.Nom = u"5E";
    classe.Ident = b->XiClasse()->ProchainIdent();
    const uint32_t k = b->XiClasse()->CreerArticleSansControle(classe);

    EXPECT_THROW(service->CreerPartitionAutomatique(k, GAPFillesGarcons), EArgumentInvalide);
    ASSERT_EQ(noms.size(), size_t(TServiceCoursComplexe::CEssaisCreationPartition));
    EXPECT_NE(noms[0], noms[1]) << "each try under the next name";
    EXPECT_EQ(b->XiPartition()->NombreArticles(), 0u);
    EXPECT_FALSE(b->EnTransaction());
}

} // namespace

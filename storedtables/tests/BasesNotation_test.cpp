// Older bases of the tables of marks: each section is read by the layout its product and
// version choose, and each makes its row (the rows they name are missing, so the reads may
// report them).

#include "storedtables/tests/BasesNotationEssai.h"

#include <gtest/gtest.h>

TEST(BasesNotation, EachSectionIsReadByItsOlderLayout) {
    for (const anciennes_essai::TypeBaseAncienne& base : anciennes_essai::BasesNotationAnciennes()) {
        SCOPED_TRACE(base.Nom);
        TCoupleBrvEssai c;
        stockees_essai::VersionEssai(c, base.Produit,
                                     TypeVersion({uint8_t(base.Version[0]), uint8_t(base.Version[1]),
                                                  uint8_t(base.Version[2]), uint8_t(base.Version[3])}));
        for (const anciennes_essai::TypeSectionAncienne& s : base.Sections) {
            SCOPED_TRACE(s.Nom);
            const String nom = FromUtf8(s.Nom);
            TNetXi* net = c.Net->GetNetTableParNom(nom);
            ASSERT_NE(net, nullptr);
            EXPECT_EQ(ToUtf8(net->ClassName()), s.Classe);
            stockees_essai::LireSection(c, nom, s.Contenu);
            EXPECT_EQ(net->Table()->NombreArticles(), 1u);
        }
    }
}

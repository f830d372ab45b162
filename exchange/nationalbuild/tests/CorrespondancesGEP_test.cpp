// The links of an existing base to the mirror re-established: kept while they match, moved to
// the matching mirror row, removed when none matches; a second run changes nothing.

#include "declarations/classes/ServicesClasses.h"
#include "declarations/subjects/ServicesMatieres.h"
#include "exchange/nationalbuild/CorrespondancesGEP.h"
#include "exchange/nationalbuild/tests/MiroirsGEPEssai.h"
#include "tables/references/TableBrv_Discipline.h"
#include "tables/references/TableBrv_MEF.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

TEST(CorrespondancesGEP, DisciplinesAndMEFFollowTheMirrorAndTwiceChangesNothing) {
    TBaseMiroirsEssai B;
    TBaseXiBrv* b = B.Base();
    const uint32_t maths = B.Discipline(u"L1300"), lettres = B.Discipline(u"L0202");
    const auto discipline = [&](const char16_t* ANom, uint32_t AMiroir) {
        uint32_t n = 0;
        B.Service<IServiceDiscipline>()->Creer(ANom, ANom, n);
        if (AMiroir) B.Service<IServiceDiscipline>()->ModifierDisciplineGEP(n, AMiroir);
        return n;
    };
    const uint32_t gardee = discipline(u"L1300", maths);
    const uint32_t deplacee = discipline(u"l0202", maths); // linked to a mirror of another name
    const uint32_t sansMiroir = discipline(u"L7777", lettres);

    const uint32_t mef3 = B.MEF(u"10310019110", 0), mef4 = B.MEF(u"10210019110", 0);
    const auto mef = [&](const char16_t* ACode, uint32_t AMiroir) {
        TypeMEF m;
        b->XiMEF()->RemplirArticleDefaut(m);
        m.Code = m.Matricule = ACode;
        m.Libelle = ACode;
        uint32_t n = 0;
        B.Service<IServiceMEF>()->CreerSurModele(m, n);
        if (AMiroir) B.Service<IServiceMEF>()->ModifierMEFGEP(n, AMiroir);
        return n;
    };
    const uint32_t mefGarde = mef(u"10310019110", mef3);
    const uint32_t mefLie = mef(u"10210019110", 0);
    const uint32_t mefPerdu = mef(u"99999999999", mef4);

    const auto liens = [&] {
        std::vector<uint32_t> l;
        for (const uint32_t d : {gardee, deplacee, sansMiroir})
            l.push_back(b->XiDiscipline()->GetArticleExistant(d)->Contenu().NumeroDisciplineGEP);
        for (const uint32_t m : {mefGarde, mefLie, mefPerdu})
            l.push_back(b->XiMEF()->GetArticleExistant(m)->Contenu().NumeroMEFGEP);
        return l;
    };
    CorrespondancesDisciplines(b);
    CorrespondancesMEF(b);
    const std::vector<uint32_t> premiers = liens();
    EXPECT_EQ(premiers, (std::vector<uint32_t>{maths, lettres, 0, mef3, mef4, 0}));

    CorrespondancesDisciplines(b);
    CorrespondancesMEF(b);
    EXPECT_EQ(liens(), premiers);
    EXPECT_FALSE(b->EnTransaction());
}

} // namespace

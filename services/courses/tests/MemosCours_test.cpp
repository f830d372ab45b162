// The memos of a course: a text set on weeks takes them from the other memos and merges with its
// equal text; removals, the course's lost weeks, transfers, copies and replacements.

#include "queries/schema/BaseXiBrv.h"
#include "services/courses/ServiceMemoCours.h"
#include "services/courses/tests/CoursEssai.h"
#include "tables/common/ExceptionsServices.h"
#include "tables/timetable/TableBrv_MemoCours.h"

#include <gtest/gtest.h>

namespace {

using TMemosCoursEssai = std::vector<std::pair<String, TypeDomaine>>;

class MemosCours : public ::testing::Test {
protected:
    void SetUp() override {
        TServiceInvocable::Creer<TServiceMemoCours>(B.Liste.get(), B.Base());
        GetServiceDeListe(B.Liste.get(), Service);
        A = B.NouveauCoursPlace(S(1, 52));
        C = B.NouveauCoursPlace(S(1, 52));
    }
    static TypeDomaine S(uint32_t ADebut, uint32_t AFin) { return TBaseCoursEssai::Semaines(ADebut, AFin); }
    static TypeDomaine U(const TypeDomaine& X, const TypeDomaine& Y) { return X + Y; }
    // The course's memos by text then first week.
    TMemosCoursEssai Memos(uint32_t ACours) const {
        TXiMemoCours* t = B.Base()->XiMemoCours();
        TMemosCoursEssai r;
        for (uint32_t n : t->MemosDeCours(ACours)) {
            TypeMemoCours m;
            t->LireArticle(n, m);
            r.emplace_back(m.Libelle, m.Domaine);
        }
        std::sort(r.begin(), r.end(), [](const auto& X, const auto& Y) {
            return std::make_pair(X.first, X.second.Bits()) < std::make_pair(Y.first, Y.second.Bits());
        });
        return r;
    }

    TBaseCoursEssai B;
    ComPtr<IServiceMemoCours> Service;
    uint32_t A = 0, C = 0;
};

} // namespace

TEST_F(MemosCours, ATextSetOnWeeksTakesThemFromTheOthersAndMergesWithItsEqual) {
    Service->Affecter(A, S(10, 12), u"A");
    Service->Affecter(A, S(1, 4), u"A");
    EXPECT_EQ(Memos(A), (TMemosCoursEssai{{u"A", U(S(1, 4), S(10, 12))}}));
    Service->Affecter(A, S(3, 4), u"B");
    EXPECT_EQ(Memos(A), (TMemosCoursEssai{{u"A", U(S(1, 2), S(10, 12))}, {u"B", S(3, 4)}}));
    Service->Enlever(A, S(3, 4));
    Service->Enlever(A, S(12, 20));
    EXPECT_EQ(Memos(A), (TMemosCoursEssai{{u"A", U(S(1, 2), S(10, 11))}}));

    // The course loses weeks 1 to 10.
    TypeCours k = B.Cours(A);
    k.DomaineCours = S(11, 52);
    B.Base()->XiCours()->ModifierArticle(A, k);
    Service->Affecter(A, S(5, 6), u"C");
    Service->CorrigerDomainesPourCours(A);
    EXPECT_EQ(Memos(A), (TMemosCoursEssai{{u"A", S(11, 11)}}));
    Service->SupprimerDeCours(A);
    EXPECT_TRUE(Memos(A).empty());
}

TEST_F(MemosCours, TransfersCopiesAndReplacementsTakeTheMemosWeeksWithoutMerging) {
    Service->Affecter(A, S(1, 20), u"A");
    Service->TransfererDeCoursEtDomaineSurCoursPourDomaineSansVerificationDomaine(A, S(1, 10), C, S(5, 10));
    EXPECT_EQ(Memos(A), (TMemosCoursEssai{{u"A", S(11, 20)}}));
    EXPECT_EQ(Memos(C), (TMemosCoursEssai{{u"A", S(5, 10)}}));
    Service->CopierDeCoursEtDomaineSurCoursPourDomaineSansVerificationDomaine(A, S(11, 20), C, S(15, 16));
    EXPECT_EQ(Memos(A), (TMemosCoursEssai{{u"A", S(11, 20)}}));
    EXPECT_EQ(Memos(C), (TMemosCoursEssai{{u"A", S(5, 10)}, {u"A", S(15, 16)}})) << "not merged";
    Service->TransfererDeCoursEtDomaineSurCoursPourDomaineSansVerificationDomaine(A, S(1, 52), C, S(30, 31));
    EXPECT_TRUE(Memos(A).empty()) << "every week moved: deleted";

    EXPECT_THROW(Service->Remplacer(C, S(1, 52), {u"X", u"Y"}, {S(40, 41)}), EArgumentInvalide);
    Service->Remplacer(C, S(1, 45), {u"X", u"Y"}, {S(40, 41), S(46, 47)});
    EXPECT_EQ(Memos(C), (TMemosCoursEssai{{u"A", S(5, 10)}, {u"A", S(15, 16)}, {u"X", S(40, 41)}}));
    // A second memo on exactly the same weeks is refused whole.
    EXPECT_ANY_THROW(Service->Remplacer(C, S(1, 52), {u"Z", u"W"}, {S(42, 42), S(40, 41)}));
    EXPECT_EQ(Memos(C).size(), 3u);
    EXPECT_FALSE(B.Base()->EnTransaction());
}

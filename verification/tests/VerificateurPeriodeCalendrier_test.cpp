// Calendar periods, their links to calendars through alternations, and violation links verified
// over a base with its services.

#include "verification/tables/VerificateurPeriodeCalendrier.h"
#include "verification/tables/VerificateurRelationAlternancePeriodeCalendrierCalendrier.h"
#include "verification/tables/VerificateurRelationViolationCours.h"
#include "verification/tests/BaseServicesEssai.h"

#include "foundation/rtl/Format.h"
#include "tables/timetable/TableBrv_Alternance.h"
#include "tables/timetable/TableBrv_PeriodeCalendrier.h"
#include "tables/timetable/TableBrv_RelationAlternancePeriodeCalendrierCalendrier.h"

#include <gtest/gtest.h>

namespace {

class VerificateurPeriodes : public ::testing::Test {
protected:
    // A period over the weeks, linked to no calendar.
    uint32_t Periode(std::initializer_list<uint32_t> ASemaines) {
        TXiPeriodeCalendrier* t = B.Base()->XiPeriodeCalendrier();
        TypePeriodeCalendrier p{};
        t->RemplirArticleDefaut(p);
        uint64_t bits = 0;
        for (uint32_t s : ASemaines) bits |= uint64_t(1) << s;
        p.DomainePeriode = TypeDomaine::DepuisBits(bits);
        p.Libelle = u"P" + IntToStr(int32_t(t->NombreArticles()));
        return t->CreerArticle(p);
    }
    TXiRelationAlternancePeriodeCalendrierCalendrier* Liens() const {
        return B.Base()->XiRelationAlternancePeriodeCalendrierCalendrier();
    }
    uint32_t Lien(uint32_t AAlternance, uint32_t APeriode, uint32_t ACalendrier) {
        TypeRelationAlternancePeriodeCalendrierCalendrier r{};
        Liens()->RemplirArticleDefaut(r);
        r.NumeroAlternance = AAlternance;
        r.NumeroPeriodeCalendrier = APeriode;
        r.NumeroCalendrier = ACalendrier;
        return Liens()->CreerArticle(r);
    }
    uint32_t Alternance(TypeOrigineCreationAlternance AOrigine) const {
        return B.Base()->XiAlternance()->NumeroAlternancePredefinie(AOrigine);
    }

    TBaseServicesEssai B;
};

} // namespace

// A period in no calendar is deleted; the whole-year period is never tested. (The year's own
// weeks cover every week a period can hold, so the second rule finds nothing in a base of today.)
TEST_F(VerificateurPeriodes, APeriodInNoCalendarIsDeleted) {
    const uint32_t seule = Periode({2, 3});
    const uint32_t liee = Periode({4, 5});
    Lien(Alternance(OCA_Vide), liee, 0);
    TXiPeriodeCalendrier* t = B.Base()->XiPeriodeCalendrier();
    EXPECT_EQ(B.Verifier<TVerificateurPeriodeCalendrier>(t, false),
              u"Aucun calendrier n'existe pour le Periode numéro " + IntToStr(int32_t(seule)));
    B.Verifier<TVerificateurPeriodeCalendrier>(t, true);
    EXPECT_FALSE(t->Existe(seule));
    EXPECT_TRUE(t->Existe(liee));
    EXPECT_TRUE(t->Existe(t->NumeroPeriodeAnneeComplete()));
}

// A pair linked through another alternation only gets its link through the empty one.
TEST_F(VerificateurPeriodes, APeriodAndCalendarAreAlsoLinkedThroughTheEmptyAlternation) {
    const uint32_t periode = Periode({2, 3});
    const uint32_t lien = Lien(Alternance(OCA_Pre_Q1), periode, 0);
    EXPECT_EQ(B.Verifier<TVerificateurRelationAlternancePeriodeCalendrierCalendrier>(Liens(), false),
              Format(u"La période calendrier%dn'est pas liée au calendrier0par l'alternance par défaut ", periode));
    const String correction = B.Verifier<TVerificateurRelationAlternancePeriodeCalendrierCalendrier>(Liens(), true);
    EXPECT_NE(correction.find(Format(u"Correction standard pour le RelationAlternancePeriodeCalendrier numéro %d", lien)),
              String::npos)
        << ToUtf8(correction);
    const uint32_t cree = Liens()->ChercherRelationAPCC(Alternance(OCA_Vide), 0, periode);
    ASSERT_NE(cree, 0u);
    EXPECT_EQ(B.Lire<TypeRelationAlternancePeriodeCalendrierCalendrier>(Liens(), cree).OrigineCreation,
              OCRAPCC_Pre_AltVidePeriode);
    EXPECT_EQ(B.Verifier<TVerificateurRelationAlternancePeriodeCalendrierCalendrier>(Liens(), false), u"");
}

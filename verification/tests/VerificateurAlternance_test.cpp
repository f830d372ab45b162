// The week alternations verified over a base with its services: the count of weeks, the weeks of
// the linked periods and the frequency choice of the predefined fortnights.

#include "verification/tables/VerificateurAlternance.h"
#include "verification/tests/BaseServicesEssai.h"

#include "data/settings/ParametresBrv_Annee.h"
#include "declarations/calendar/ServicesCalendrier.h"
#include "tables/timetable/TableBrv_Alternance.h"
#include "tables/timetable/TableBrv_PeriodeCalendrier.h"
#include "tables/timetable/TableBrv_RelationAlternancePeriodeCalendrierCalendrier.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

struct TBaseAlternancesEssai : TBaseServicesEssai {
    TXiAlternance* Table() const { return Base()->XiAlternance(); }
    uint32_t Predefinie(TypeOrigineCreationAlternance AOrigine) const { return Table()->NumeroAlternancePredefinie(AOrigine); }
    void Abimer(uint32_t N, const std::function<void(TypeAlternance&)>& ADegat) {
        TBaseServicesEssai::Abimer<TypeAlternance>(Table(), N, ADegat);
    }
    TypeAlternance Lire(uint32_t N) const { return TBaseServicesEssai::Lire<TypeAlternance>(Table(), N); }
    String Verifier(bool ACorriger) { return TBaseServicesEssai::Verifier<TVerificateurAlternance>(Table(), ACorriger); }
};

} // namespace

// A new base's predefined alternations (H, Q, Q1, Q2 linked to the whole year) pass; each case
// damages one, is reported check-only without a byte written, then repaired and passes.
TEST(VerificateurAlternance, EachFaultIsReportedThenRepaired) {
    struct Cas {
        const char* Nom;
        std::function<uint32_t(TBaseAlternancesEssai&)> Preparer;
        std::function<String(uint32_t)> Message;
        std::function<void(const TypeAlternance&, TBaseAlternancesEssai&)> Apres;
    };
    const std::vector<Cas> cas = {
        {"more weeks counted than the year has",
         [](TBaseAlternancesEssai& b) {
             const uint32_t n = b.Predefinie(OCA_Pre_H);
             b.Abimer(n, [&](TypeAlternance& a) { a.Numerateur = uint32_t(b.Base()->ParametresAnnee()->NombreSemaines()) + 3; });
             return n;
         },
         [](uint32_t n) { return u"Numérateur incorrect pour l'alternance numéro " + IntToStr(int32_t(n)); },
         [](const TypeAlternance& a, TBaseAlternancesEssai& b) {
             EXPECT_EQ(int64_t(a.Numerateur), b.Base()->ParametresAnnee()->NombreSemaines());
         }},
        {"weeks without a code",
         [](TBaseAlternancesEssai& b) {
             const uint32_t n = b.Predefinie(OCA_Vide);
             b.Abimer(n, [](TypeAlternance& a) { a.DomaineAlternance = TypeDomaine::DepuisBits(0b1100); });
             return n;
         },
         [](uint32_t n) { return Format(u"Domaine incorrect pour l'alternance %d\r\ncode : , dom : [2..3], domaine attendu : []", n); },
         [](const TypeAlternance& a, auto&) { EXPECT_EQ(a.DomaineAlternance.Bits(), 0u); }},
        // Its last link gone through the service, it has no weeks left either.
        {"a fortnight no longer linked to the whole year",
         [](TBaseAlternancesEssai& b) {
             const uint32_t n = b.Predefinie(OCA_Pre_Q);
             auto* liens = b.Base()->XiRelationAlternancePeriodeCalendrierCalendrier();
             b.Service<IServiceRelationAlternancePeriodeCalendrierCalendrier>()->Supprimer(
                 liens->ChercherRelationAPCC(n, 0, b.Base()->XiPeriodeCalendrier()->NumeroPeriodeAnneeComplete()));
             return n;
         },
         [](uint32_t n) {
             return Format(u"Frequence incorrecte pour l'alternance %d\r\n  code : Q, choixfrequence : [Qz1,Qz2] - choix calculé : [H]", n);
         },
         [](const TypeAlternance& a, auto&) {
             EXPECT_EQ(a.ChoixFrequence, TypeChoixFrequencePlace{H});
             EXPECT_TRUE(a.DomaineAlternance.EstVide());
         }},
        {"a user's alternation on the first fortnight",
         [](TBaseAlternancesEssai& b) {
             uint32_t n = 0;
             b.Service<IServiceAlternance>()->Creer(OCA_Utilisateur, u"Z", 10, TypeChoixFrequencePlace{QZ1}, CDomaineVide, n);
             return n;
         },
         [](uint32_t n) {
             return Format(u"Frequence incorrecte pour l'alternance %d\r\n  code : Z, choixfrequence : [Qz1] - choix calculé : [H]", n);
         },
         [](const TypeAlternance& a, auto&) { EXPECT_EQ(a.ChoixFrequence, TypeChoixFrequencePlace{H}); }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TBaseAlternancesEssai b;
        EXPECT_EQ(ToUtf8(b.Verifier(false)), "");
        const uint32_t n = c.Preparer(b);
        const std::string octets = b.OctetsFichier();
        EXPECT_EQ(ToUtf8(b.Verifier(false)), ToUtf8(c.Message(n)));
        EXPECT_EQ(b.OctetsFichier(), octets) << "a check writes nothing";
        b.Verifier(true);
        c.Apres(b.Lire(n), b);
        EXPECT_EQ(ToUtf8(b.Verifier(false)), "");
    }
}

// The repair goes through the table's checked modification: the base read again from its file
// has the predefined fortnight's new choice, and its sibling unchanged.
TEST(VerificateurAlternance, TheRepairIsJournaled) {
    TBaseAlternancesEssai b;
    const uint32_t q1 = b.Predefinie(OCA_Pre_Q1), q2 = b.Predefinie(OCA_Pre_Q2);
    uint32_t n = 0;
    b.Service<IServiceAlternance>()->Creer(OCA_Utilisateur, u"Z", 10, TypeChoixFrequencePlace{QZ2}, CDomaineVide, n);
    EXPECT_EQ(ToUtf8(b.Verifier(true)),
              ToUtf8(Format(u"Frequence incorrecte pour l'alternance %d\r\n  code : Z, choixfrequence : [Qz2] - choix calculé : [H]"
                            u"\r\nModification article effectuée",
                            n)));
    auto relue = b.Relire();
    TypeAlternance a{};
    ASSERT_TRUE(relue->BaseXi->XiAlternance()->TryLireArticle(n, a));
    EXPECT_EQ(a.ChoixFrequence, TypeChoixFrequencePlace{H});
    ASSERT_TRUE(relue->BaseXi->XiAlternance()->TryLireArticle(q1, a));
    EXPECT_EQ(a.ChoixFrequence, TypeChoixFrequencePlace{QZ1});
    ASSERT_TRUE(relue->BaseXi->XiAlternance()->TryLireArticle(q2, a));
    EXPECT_EQ(a.ChoixFrequence, TypeChoixFrequencePlace{QZ2});
}

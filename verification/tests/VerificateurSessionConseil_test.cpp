// Verifiers that only mind their table's references: a row naming a missing article is deleted,
// or has the reference reset (to none, the official whole-year marking period or the whole-year
// calendar period); the sound row beside it is unchanged.

#include "verification/tables/VerificateurSessionConseil.h"
#include "verification/tables/VerificateurSessionRencontre.h"
#include "verification/tables/VerificateurSimulation.h"
#include "verification/tables/VerificateurVille.h"
#include "verification/tests/BaseServicesEssai.h"

#include "declarations/staff/ServicesPersonnesEtablissement.h"
#include "tables/marks/TableBrv_PeriodeNotation.h"
#include "tables/marks/TableBrv_SessionConseil.h"
#include "tables/meetings/TableBrv_SessionRencontre.h"
#include "tables/references/TableBrv_Ville.h"
#include "tables/timetable/TableBrv_PeriodeCalendrier.h"
#include "tables/timetable/TableBrv_Simulation.h"

#include <gtest/gtest.h>

#include <functional>

namespace verificateur_session_conseil_test {

constexpr uint32_t Absent = 999;

template <class T, class X>
uint32_t Ecrire(X* ATable, const std::function<void(T&)>& ARemplir) {
    T r{};
    ATable->RemplirArticleDefaut(r);
    ARemplir(r);
    r.Ident = ATable->ProchainIdent();
    const uint32_t n = ATable->CreerArticleSansControle(r);
    EXPECT_NE(n, 0u);
    return n;
}


TEST(VerificateursDeReferencesSeules, ARowNamingAMissingArticleIsDeletedOrGetsItsReplacement) {
    int sessions = 0;
    const std::vector<TCasReferenceEssai<>> cas = {
        {"council session of a missing marking period", [](auto& b) { return b.Base()->XiSessionConseil(); },
         [&](auto& b, bool absent) {
             return Ecrire<TypeSessionConseil>(b.Base()->XiSessionConseil(), [&](TypeSessionConseil& s) {
                 s.Libelle = u"S" + IntToStr(++sessions);
                 if (absent) s.NumeroPeriodeNotation = Absent;
             });
         },
         [](auto& b, bool c) { return b.template Verifier<TVerificateurSessionConseil>(b.Base()->XiSessionConseil(), c); },
         [](auto& b, uint32_t n) {
             return std::pair(b.template Lire<TypeSessionConseil>(b.Base()->XiSessionConseil(), n).NumeroPeriodeNotation,
                              b.Base()->XiPeriodeNotation()->GetPeriodeOfficielle(PeriodeContinue));
         }},
        {"meeting session of a missing calendar period", [](auto& b) { return b.Base()->XiSessionRencontre(); },
         [&](auto& b, bool absent) {
             return Ecrire<TypeSessionRencontre>(b.Base()->XiSessionRencontre(), [&](TypeSessionRencontre& s) {
                 s.Libelle = u"R" + IntToStr(++sessions);
                 if (absent) s.NumeroPeriodeCalendrier = Absent;
             });
         },
         [](auto& b, bool c) { return b.template Verifier<TVerificateurSessionRencontre>(b.Base()->XiSessionRencontre(), c); },
         [](auto& b, uint32_t n) {
             return std::pair(b.template Lire<TypeSessionRencontre>(b.Base()->XiSessionRencontre(), n).NumeroPeriodeCalendrier,
                              b.Base()->XiPeriodeCalendrier()->NumeroPeriodeAnneeComplete());
         }},
        {"town of a missing department", [](auto& b) { return b.Base()->XiVille(); },
         [&](auto& b, bool absent) {
             return Ecrire<TypeVille>(b.Base()->XiVille(), [&](TypeVille& v) {
                 v.Libelle = u"V" + IntToStr(++sessions);
                 if (absent) v.NumeroDepartement = Absent;
             });
         },
         [](auto& b, bool c) { return b.template Verifier<TVerificateurVille>(b.Base()->XiVille(), c); },
         [](auto& b, uint32_t n) {
             return std::pair(b.template Lire<TypeVille>(b.Base()->XiVille(), n).NumeroDepartement, 0u);
         }},
        {"simulation of a missing teacher", [](auto& b) { return b.Base()->XiSimulation(); },
         [&](auto& b, bool absent) {
             uint32_t professeur = Absent;
             if (!absent) b.template Service<IServiceProfesseur>()->Creer(u"Durand", u"Paul", professeur);
             return Ecrire<TypeSimulation>(b.Base()->XiSimulation(), [&](TypeSimulation& s) {
                 s.Libelle = u"Essai " + IntToStr(++sessions);
                 s.NumeroProfesseur = professeur;
             });
         },
         [](auto& b, bool c) { return b.template Verifier<TVerificateurSimulation>(b.Base()->XiSimulation(), c); },
         nullptr},
    };
    VerifierCasReferencesEssai(cas, Absent);
}

} // namespace verificateur_session_conseil_test

// The verifiers whose job is their table's references (council records, lesson books and
// contents, meeting availabilities, replacement requests): a row naming a missing article is
// deleted, or loses an optional reference; the sound row beside it is unchanged. Replacement
// requests also keep to the weeks of their cancellation.

#include "verification/tables/VerificateurCahierDeTexte.h"
#include "verification/tables/VerificateurConseilDeClasse.h"
#include "verification/tables/VerificateurContenuDeCours.h"
#include "verification/tables/VerificateurDatesSession.h"
#include "verification/tables/VerificateurDisponibiliteRencontre.h"
#include "verification/tables/VerificateurHoraireSession.h"
#include "verification/tables/VerificateurInfosDemandeRemplacement.h"
#include "verification/tests/BaseServicesEssai.h"

#include "declarations/staff/ServicesPersonnesEtablissement.h"
#include "foundation/rtl/Format.h"
#include "tables/homework/TableBrv_CahierDeTexte.h"
#include "tables/homework/TableBrv_CategorieCahierDeTexte.h"
#include "tables/homework/TableBrv_ContenuDeCours.h"
#include "tables/internships/TableBrv_DatesSession.h"
#include "tables/internships/TableBrv_SessionDeStage.h"
#include "tables/marks/TableBrv_ConseilDeClasse.h"
#include "tables/marks/TableBrv_HoraireSession.h"
#include "tables/marks/TableBrv_SessionConseil.h"
#include "tables/meetings/TableBrv_DisponibiliteRencontre.h"
#include "tables/meetings/TableBrv_SessionRencontre.h"
#include "tables/timetable/TableBrv_AnnulationCours.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_InfosDemandeRemplacement.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

constexpr uint32_t Absent = 999;

struct TBaseReferencesEssai : TBaseServicesEssai {
    template <class T, class X>
    uint32_t Ecrire(X* ATable, T ARecord) {
        ARecord.Ident = ATable->ProchainIdent();
        const uint32_t n = ATable->CreerArticleSansControle(ARecord);
        EXPECT_NE(n, 0u);
        return n;
    }
    template <class T, class X>
    uint32_t EcrireDefaut(X* ATable, const std::function<void(T&)>& ARemplir) {
        T r{};
        ATable->RemplirArticleDefaut(r);
        ARemplir(r);
        return Ecrire(ATable, r);
    }
    uint32_t Cours() {
        return EcrireDefaut<TypeCours>(Base()->XiCours(), [](TypeCours&) {});
    }
    uint32_t SessionConseil() {
        return EcrireDefaut<TypeSessionConseil>(Base()->XiSessionConseil(), [&](TypeSessionConseil& s) {
            s.Libelle = u"T" + IntToStr(int32_t(Base()->XiSessionConseil()->NombreArticles() + 1));
        });
    }
    uint32_t Professeur() {
        uint32_t n = 0;
        Service<IServiceProfesseur>()->Creer(u"Durand" + IntToStr(++FProfesseurs), u"Paul", n);
        return n;
    }
    // A request for the week of a teacher's cancelled course over weeks 3 to 5.
    uint32_t Demande(uint32_t ASemaine, uint32_t ALettre = 0) {
        if (!FAnnulation) {
            TypeDomaine semaines;
            semaines.AjouterIntervalle(3, 5);
            FAnnulation = Ecrire(Base()->XiAnnulationCours(), TypeAnnulationCours{0, Cours(), {}, 0, semaines});
            FProfesseur = Professeur();
        }
        return Ecrire(Base()->XiInfosDemandeRemplacement(),
                      TypeInfosDemandeRemplacement{0, FAnnulation, ASemaine, FProfesseur, false, ALettre});
    }

private:
    uint32_t FAnnulation = 0, FProfesseur = 0;
    int32_t FProfesseurs = 0;
};

} // namespace

TEST(VerificateursDeReferences, ARowNamingAMissingArticleIsDeletedOrLosesTheReference) {
    const std::vector<TCasReferenceEssai<TBaseReferencesEssai>> cas = {
        {"council of a missing session", [](auto& b) { return b.Base()->XiConseilDeClasse(); },
         [](auto& b, bool absent) {
             return b.template EcrireDefaut<TypeConseilDeClasse>(b.Base()->XiConseilDeClasse(), [&](TypeConseilDeClasse& c) {
                 c.NumeroSession = absent ? Absent : b.SessionConseil();
                 c.NumeroCours = b.Cours();
             });
         },
         [](auto& b, bool c) { return b.template Verifier<TVerificateurConseilDeClasse>(b.Base()->XiConseilDeClasse(), c); },
         nullptr},
        {"dates of a missing session", [](auto& b) { return b.Base()->XiDatesSession(); },
         [](auto& b, bool absent) {
             uint32_t session = Absent;
             if (!absent) session = b.template EcrireDefaut<TypeSessionDeStage>(b.Base()->XiSessionDeStage(), [](auto&) {});
             return b.Ecrire(b.Base()->XiDatesSession(), TypeDatesSession{0, session, TDateTime(45000), TDateTime(45010)});
         },
         [](auto& b, bool c) { return b.template Verifier<TVerificateurDatesSession>(b.Base()->XiDatesSession(), c); },
         nullptr},
        {"hours of a missing session", [](auto& b) { return b.Base()->XiHoraireSession(); },
         [](auto& b, bool absent) {
             return b.template EcrireDefaut<TypeHoraireSession>(b.Base()->XiHoraireSession(), [&](TypeHoraireSession& h) {
                 h.NumeroSession = absent ? Absent : b.SessionConseil();
             });
         },
         [](auto& b, bool c) { return b.template Verifier<TVerificateurHoraireSession>(b.Base()->XiHoraireSession(), c); },
         nullptr},
        {"lesson book of a missing course", [](auto& b) { return b.Base()->XiCahierDeTexte(); },
         [](auto& b, bool absent) {
             TypeCahierDeTexte c{};
             c.NumeroCours = absent ? Absent : b.Cours();
             return b.Ecrire(b.Base()->XiCahierDeTexte(), c);
         },
         [](auto& b, bool c) { return b.template Verifier<TVerificateurCahierDeTexte>(b.Base()->XiCahierDeTexte(), c); },
         nullptr},
        {"meeting availability of a missing session", [](auto& b) { return b.Base()->XiDisponibiliteRencontre(); },
         [](auto& b, bool absent) {
             TypeDisponibiliteRencontre d{};
             d.NumeroSessionRencontre =
                 absent ? Absent : b.template EcrireDefaut<TypeSessionRencontre>(b.Base()->XiSessionRencontre(), [](auto&) {});
             d.GenreElement = GR_Professeur;
             d.NumeroElement = b.Professeur();
             return b.Ecrire(b.Base()->XiDisponibiliteRencontre(), d);
         },
         [](auto& b, bool c) {
             return b.template Verifier<TVerificateurDisponibiliteRencontre>(b.Base()->XiDisponibiliteRencontre(), c);
         },
         nullptr},
        {"lesson content of a missing category", [](auto& b) { return b.Base()->XiContenuDeCours(); },
         [](auto& b, bool absent) {
             uint32_t categorie = Absent;
             if (!absent)
                 categorie = b.template EcrireDefaut<TypeCategorieCahierDeTexte>(
                     b.Base()->XiCategorieCahierDeTexte(), [](TypeCategorieCahierDeTexte& c) { c.Libelle = u"Essai de catégorie"; });
             return b.Ecrire(b.Base()->XiContenuDeCours(), TypeContenuDeCours{0, categorie, u"Titre", u"Texte"});
         },
         [](auto& b, bool c) { return b.template Verifier<TVerificateurContenuDeCours>(b.Base()->XiContenuDeCours(), c); },
         [](auto& b, uint32_t n) {
             return std::pair(b.template Lire<TypeContenuDeCours>(b.Base()->XiContenuDeCours(), n).NumeroCategorie, 0u);
         }},
        {"replacement request of a missing letter", [](auto& b) { return b.Base()->XiInfosDemandeRemplacement(); },
         [](auto& b, bool absent) { return b.Demande(absent ? 4 : 3, absent ? Absent : 0); },
         [](auto& b, bool c) {
             return b.template Verifier<TVerificateurInfosDemandeRemplacement>(b.Base()->XiInfosDemandeRemplacement(), c);
         },
         [](auto& b, uint32_t n) {
             return std::pair(
                 b.template Lire<TypeInfosDemandeRemplacement>(b.Base()->XiInfosDemandeRemplacement(), n).NumeroLettreEnvoyee, 0u);
         }},
    };
    VerifierCasReferencesEssai(cas, Absent);
}

// A request for a week the cancellation does not cover, or for no week of the year, is deleted.
TEST(VerificateurInfosDemandeRemplacement, ARequestOutsideItsCancellationsWeeksIsDeleted) {
    TBaseReferencesEssai b;
    const uint32_t dans = b.Demande(5), avant = b.Demande(2), hors = b.Demande(53), zero = b.Demande(0);
    TXiInfosDemandeRemplacement* t = b.Base()->XiInfosDemandeRemplacement();
    String attendu;
    for (uint32_t n : {avant, hors, zero})
        attendu += Format(u"Semaine de demande de remplacement hors domaine d'annulation du cours ! (Table "
                          u"TXiInfosDemandeRemplacement ArticleNumero %d)\r\n",
                          n);
    attendu.resize(attendu.size() - 2);
    EXPECT_EQ(ToUtf8(b.Verifier<TVerificateurInfosDemandeRemplacement>(t, false)), ToUtf8(attendu));
    b.Verifier<TVerificateurInfosDemandeRemplacement>(t, true);
    EXPECT_TRUE(t->Existe(dans));
    for (uint32_t n : {avant, hors, zero}) EXPECT_FALSE(t->Existe(n)) << n;
}

// Session times, week preselections and optimisation preferences: the keys their tables keep
// unique, the rewrite by resource, and the refusals of missing rows and unknown references.

#include "queries/schema/BaseXiBrv.h"
#include "services/courses/ServiceHoraireSession.h"
#include "services/courses/ServicePrefsOptim.h"
#include "services/courses/ServicePreselectionSemaine.h"
#include "services/courses/tests/CoursEssai.h"
#include "tables/marks/TableBrv_HoraireSession.h"
#include "tables/marks/TableBrv_SessionConseil.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_PrefsOptim.h"
#include "tables/timetable/TableBrv_PreselectionSemaine.h"

#include <gtest/gtest.h>

namespace {

class HorairesPreselectionsPrefs : public ::testing::Test {
protected:
    void SetUp() override {
        TServiceInvocable::Creer<TServiceHoraireSession>(B.Liste.get(), B.Base());
        TServiceInvocable::Creer<TServicePreselectionSemaine>(B.Liste.get(), B.Base());
        TServiceInvocable::Creer<TServicePrefsOptim>(B.Liste.get(), B.Base());
        GetServiceDeListe(B.Liste.get(), Horaires);
        GetServiceDeListe(B.Liste.get(), Preselections);
        GetServiceDeListe(B.Liste.get(), Prefs);
        TXiSessionConseil* sessions = B.Base()->XiSessionConseil();
        TypeSessionConseil s{};
        sessions->RemplirArticleDefaut(s);
        s.Libelle = u"Trimestre 1";
        s.Ident = sessions->ProchainIdent();
        Session = sessions->CreerArticleSansControle(s);
        TypeClasse c{};
        B.Base()->XiClasse()->RemplirArticleDefaut(c);
        c.Nom = u"3A";
        c.Ident = B.Base()->XiClasse()->ProchainIdent();
        Classe3A = B.Base()->XiClasse()->CreerArticleSansControle(c);
    }
    TypePrefsOptim PrefsClasse(TypePrefAmenagementOptim APreference, int32_t ANbTrous) const {
        TypePrefsOptim p{};
        B.Base()->XiPrefsOptim()->RemplirArticleDefaut(p);
        p.GenreRessource = TypeGenreRessource::Classe;
        p.NumeroRessource = Classe3A;
        p.Preference = APreference;
        p.NbTrous = ANbTrous;
        return p;
    }

    TBaseCoursEssai B;
    ComPtr<IServiceHoraireSession> Horaires;
    ComPtr<IServicePreselectionSemaine> Preselections;
    ComPtr<IServicePrefsOptim> Prefs;
    uint32_t Session = 0, Classe3A = 0;
};

} // namespace

TEST_F(HorairesPreselectionsPrefs, ASessionTimeIsUniquePerSessionPlaceAndPosition) {
    TXiHoraireSession* t = B.Base()->XiHoraireSession();
    uint32_t debut = 0, fin = 0, autre = 0;
    Horaires->Creer(Session, 2, H_Debut, TDateTime(8.0 / 24), debut);
    Horaires->Creer(Session, 2, H_Fin, TDateTime(9.0 / 24), fin);
    EXPECT_ANY_THROW(Horaires->Creer(Session, 2, H_Debut, TDateTime(10.0 / 24), autre));
    EXPECT_ANY_THROW(Horaires->Creer(Session + 1, 0, H_Debut, TDateTime(8.0 / 24), autre)) << "unknown session";
    EXPECT_EQ(t->HorairesDeLaSession(Session), (std::vector<uint32_t>{debut, fin}));

    Horaires->ModifierHoraire(debut, TDateTime(8.5 / 24));
    TypeHoraireSession h;
    t->LireArticle(debut, h);
    EXPECT_EQ(h.Horaire, TDateTime(8.5 / 24));
    EXPECT_EQ(h.PlaceDansJour, 2u);

    Horaires->Supprimer(debut);
    EXPECT_THROW(Horaires->Supprimer(debut), EExceptionArticleInexistant);
    EXPECT_THROW(Horaires->ModifierHoraire(debut, TDateTime(0)), EExceptionArticleInexistant);
    // The array form goes on past a missing row and reports it.
    const std::vector<uint32_t> tableau{debut, fin};
    EXPECT_TRUE(Horaires->SupprimerTableau(tableau, OOT_ContinuerSiErreur));
    EXPECT_TRUE(t->HorairesDeLaSession(Session).empty());
}

TEST_F(HorairesPreselectionsPrefs, TwoPreselectionsMayShareWeeksButNotAName) {
    TXiPreselectionSemaine* t = B.Base()->XiPreselectionSemaine();
    const TypeDomaine semaines = TBaseCoursEssai::Semaines(1, 10);
    uint32_t a = 0, b = 0, c = 0;
    Preselections->Creer(u"Premier trimestre", semaines, a);
    Preselections->Creer(u"Début d'année", semaines, b);
    EXPECT_ANY_THROW(Preselections->Creer(u"Premier trimestre", TBaseCoursEssai::Semaines(20, 30), c));
    EXPECT_ANY_THROW(Preselections->ModifierLibelle(b, u"Premier trimestre"));
    EXPECT_EQ(t->NombreArticles(), 2u);

    Preselections->ModifierDomaine(b, TBaseCoursEssai::Semaines(3, 4));
    Preselections->ModifierLibelle(b, u"Rentrée");
    TypePreselectionSemaine p;
    t->LireArticle(b, p);
    EXPECT_EQ(p.Libelle, u"Rentrée");
    EXPECT_EQ(p.Domaine, TBaseCoursEssai::Semaines(3, 4));

    Preselections->Supprimer(a);
    EXPECT_THROW(Preselections->Supprimer(a), EExceptionArticleInexistant);
    EXPECT_THROW(Preselections->ModifierLibelle(a, u"X"), EExceptionArticleInexistant);
}

TEST_F(HorairesPreselectionsPrefs, CreerOuModifierKeepsOneRowPerResourceWithTheLastPreference) {
    TXiPrefsOptim* t = B.Base()->XiPrefsOptim();
    TypePrefsOptim p = PrefsClasse(paoMatin, 1);
    Prefs->CreerOuModifier(p);
    p = PrefsClasse(paoCondenser, 3);
    Prefs->CreerOuModifier(p);
    const std::vector<uint32_t> lignes = t->PrefsDeRessource(Classe3A, TypeGenreRessource::Classe);
    ASSERT_EQ(lignes.size(), 1u);
    TypePrefsOptim lue;
    t->LireArticle(lignes[0], lue);
    EXPECT_EQ(lue.Preference, paoCondenser);
    EXPECT_EQ(lue.NbTrous, 3);

    // A second row for the same class, a resource missing from its table, a missing row.
    uint32_t n = 0;
    TypePrefsOptim double_ = PrefsClasse(paoAprem, 0);
    EXPECT_ANY_THROW(Prefs->Creer(double_, n));
    TypePrefsOptim inconnue = PrefsClasse(paoAprem, 0);
    inconnue.NumeroRessource = Classe3A + 100;
    EXPECT_ANY_THROW(Prefs->Creer(inconnue, n));
    EXPECT_EQ(t->NombreArticles(), 1u);

    // Modifier keeps the row's ident whatever the record carries.
    const uint32_t ident = lue.Ident;
    TypePrefsOptim m = PrefsClasse(paoRepartir, 4);
    m.Ident = ident + 999;
    Prefs->Modifier(lignes[0], m);
    t->LireArticle(lignes[0], lue);
    EXPECT_EQ(lue.Ident, ident);
    EXPECT_EQ(lue.Preference, paoRepartir);

    Prefs->Supprimer(lignes[0]);
    EXPECT_THROW(Prefs->Supprimer(lignes[0]), EExceptionArticleInexistant);
    EXPECT_THROW(Prefs->Modifier(lignes[0], m), EExceptionArticleInexistant);
}

// The calendar-period service behind the data server, called by logged-in clients over real
// loopback connections: the trimester set of a calendar and a moved period boundary each commit
// once, reach the other logged-in client, tell the caches, and are read back from the base
// file's journal; bad parameters and a consulting user are refused with the base unchanged.

#include "declarations/NotifieurCSCache.h"
#include "services/calendar/ServiceCalendrier.h"
#include "services/calendar/tests/CoursCalendrierEssai.h"
#include "services/calendar/tests/PeriodesEssai.h"
#include "services/tests/ServeurServicesEssai.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace essai_serveur;

// Counts what the caches of the base are told.
class TCachesPeriodesEssai : public TObjetInterfacable, public virtual INotifieurCSCache {
public:
    TCachesPeriodesEssai() : TObjetInterfacable(false) {}
    bool ChercherInterface(const TGUID& IID, void** Obj) override {
        return InterfacesDe<INotifieurCSCache>(this, IID, Obj) || TObjetInterfacable::ChercherInterface(IID, Obj);
    }
    void ApresChamboulementBase() override {}
    void ApresModificationPeriodes() override { ++Periodes; }
    int Periodes = 0;
};

class ServicePeriodeCalendrierServeur : public essai_services::TServeurBaseEssai<TBasePeriodesEssai> {
protected:
    void SetUp() override {
        TServeurBaseEssai::SetUp();
        AbonnerNotifieurCSCache(B.Base(), &Caches, true);
    }
    void TearDown() override {
        AbonnerNotifieurCSCache(B.Base(), &Caches, false);
        TServeurBaseEssai::TearDown();
    }
    TCachesPeriodesEssai Caches;
};

// With the calendar service and the course API over the direct course service.
class AnneeSansPeriodesServeur : public ServicePeriodeCalendrierServeur {
protected:
    void SetUp() override {
        ServicePeriodeCalendrierServeur::SetUp();
        TServiceInvocable::Creer<TServiceCalendrier>(B.Liste.get(), B.Base());
        Direct = ServirCoursCalendrierEssai(B);
    }
    uint32_t NouveauCours(uint32_t ACalendrier) {
        TypeCours c;
        B.Base()->XiCours()->RemplirArticleDefaut(c);
        c.NumeroSite = B.Base()->XiSite()->NumeroSitePrincipal();
        c.NumeroCalendrier = ACalendrier;
        return B.Base()->XiCours()->CreerArticle(c);
    }
    uint32_t CalendrierDuCours(uint32_t ACours) const {
        return B.Base()->XiCours()->GetArticleExistant(ACours)->Contenu().NumeroCalendrier;
    }
    TCoursDirectRefusCalendrierEssai* Direct = nullptr;
};

} // namespace

// A new year without its periods: every calendar is deleted, its courses passing to the next one
// and then to none, in one commit; a course that refuses its move keeps every calendar.
TEST_F(AnneeSansPeriodesServeur, ANewYearWithoutPeriodsLeavesNoCourseOnACalendar) {
    const uint32_t trimestres = B.NouveauCalendrier(u"Trimestres", TypeModeleCalendrier::Trimestriel, 1);
    const uint32_t semestres = B.NouveauCalendrier(u"Semestres", TypeModeleCalendrier::Semestriel, 2);
    const uint32_t premier = NouveauCours(trimestres), second = NouveauCours(semestres), sans = NouveauCours(0);
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ComPtr<IServicePeriodeCalendrier> periodes = Distant<IServicePeriodeCalendrier>(auteur);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(autre);
    const TParametresAnnee* annee = B.Base()->ParametresAnnee();
    auto nouvelleAnnee = [&] {
        periodes->MettreAJourSurChangementAnneeScolaire(false, 38, 38, annee->PremiereDate(), annee->DerniereDate(), {});
    };

    Direct->Refuses = {premier};
    EXPECT_NE(MessageDuRefus(nouvelleAnnee).find(u"suppression"), String::npos);
    essaitcp::Traiter(50);
    EXPECT_EQ(Notifications(autre), vues) << "nothing committed";
    EXPECT_TRUE(B.Base()->XiCalendrier()->Existe(trimestres) && B.Base()->XiCalendrier()->Existe(semestres));
    EXPECT_EQ(CalendrierDuCours(premier), trimestres);
    EXPECT_EQ(CalendrierDuCours(second), semestres);
    EXPECT_FALSE(B.Base()->EnTransaction());

    Direct->Refuses.clear();
    nouvelleAnnee();
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 1; })) << "one commit";
    EXPECT_FALSE(B.Base()->XiCalendrier()->ExisteCalendrier());
    for (uint32_t c : {premier, second, sans}) EXPECT_EQ(CalendrierDuCours(c), 0u);
}

TEST_F(ServicePeriodeCalendrierServeur, TheTrimesterSetAndAMovedBoundaryAreCommittedBroadcastAndReplayed) {
    const uint32_t cal = B.NouveauCalendrier(u"Trimestres", TypeModeleCalendrier::Trimestriel, 1);
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ComPtr<IServicePeriodeCalendrier> periodes = Distant<IServicePeriodeCalendrier>(auteur);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(autre);
    const TParametresAnnee* annee = B.Base()->ParametresAnnee();

    periodes->CreerPourCalendrier(TypeModeleCalendrier::Trimestriel, cal, annee->PremiereDate(), annee->DerniereDate(), {});
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 1; })) << "the whole set is one commit";
    EXPECT_EQ(Caches.Periodes, 1) << "the caches told once";
    const uint32_t t1 = B.PeriodeDeLibelle(u"Trimestre 1"), t2 = B.PeriodeDeLibelle(u"Trimestre 2");
    ASSERT_NE(t1, 0u);
    ASSERT_NE(t2, 0u);
    const uint32_t a1 = B.Relations()->AlternanceDeLaPeriode(t1, cal);
    const TypeDomaine d1 = B.Periode(t1).DomainePeriode;
    const uint32_t fin = d1.DerniereSemaine();

    // The boundary between the first two trimesters one week earlier: T1's alternation follows.
    TypeDomaine nouveau = d1;
    nouveau.EnleverSemaine(fin);
    // Week 54, which a client may send, is not kept.
    periodes->ModifierDomaineAvecModificationAlternances(t1, TypeDomaine::DepuisBits(nouveau.Bits() | uint64_t(1) << 54));
    TypeDomaine d2 = B.Periode(t2).DomainePeriode;
    d2.AjouterSemaine(fin);
    periodes->ModifierDomaineAvecModificationAlternances(t2, d2);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 3; }));
    EXPECT_EQ(Caches.Periodes, 3);
    EXPECT_EQ(B.Alternance(a1).DomaineAlternance, nouveau);
    EXPECT_EQ(B.Periode(t1).DomainePeriode.Bits(), nouveau.Bits());
    EXPECT_FALSE(B.Base()->EnTransaction());

    const std::string copie = B.Dossier.Chemin + "/copie.tlx";
    std::filesystem::copy_file(B.Dossier.Chemin + "/ecole.tlx", copie);
    TCoupleBrvEssai relue;
    relue.Lire(FromUtf8(copie));
    TXiPeriodeCalendrier* p = relue.BaseXi->XiPeriodeCalendrier();
    const uint32_t r1 = p->NumeroDeIdent(B.Base()->XiPeriodeCalendrier()->IdentDeNumero(t1));
    const uint32_t r2 = p->NumeroDeIdent(B.Base()->XiPeriodeCalendrier()->IdentDeNumero(t2));
    ASSERT_NE(r1, 0u);
    EXPECT_EQ(p->GetArticleExistant(r1)->Contenu().DomainePeriode, nouveau);
    EXPECT_EQ(p->GetArticleExistant(r2)->Contenu().DomainePeriode, d2);
    EXPECT_EQ(relue.BaseXi->XiRelationAlternancePeriodeCalendrierCalendrier()->NombreArticles(), B.Relations()->NombreArticles());
}

TEST_F(ServicePeriodeCalendrierServeur, RefusalsChangeNothing) {
    const uint32_t cal = B.NouveauCalendrier(u"Trimestres", TypeModeleCalendrier::Trimestriel, 1);
    uint32_t supprimee = 0, gardee = 0;
    B.Service<IServicePeriodeCalendrier>()->Creer(OCPC_Utilisateur, u"Gardee", TBasePeriodesEssai::Semaines(1, 4), cal, gardee);
    B.Service<IServicePeriodeCalendrier>()->Creer(OCPC_Utilisateur, u"Partie", TBasePeriodesEssai::Semaines(5, 8), 0, supprimee);
    const uint32_t identSupprimee = B.Base()->XiPeriodeCalendrier()->IdentDeNumero(supprimee);
    B.Base()->XiPeriodeCalendrier()->Supprimer(supprimee);
    const uint32_t identAlternance =
        B.Base()->XiAlternance()->IdentDeNumero(B.Base()->XiAlternance()->NumeroAlternancePredefinie(OCA_Pre_Q1));

    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& lecteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(lecteur.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ComPtr<IServicePeriodeCalendrier> service = Distant<IServicePeriodeCalendrier>(auteur);
    ComPtr<IServicePeriodeCalendrier> brut = Distant<IServicePeriodeCalendrier>(auteur, true);
    ComPtr<IServicePeriodeCalendrier> consultant = Distant<IServicePeriodeCalendrier>(lecteur);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(autre);
    const uintmax_t taille = TailleBase();
    const uint32_t periodes = B.Base()->XiPeriodeCalendrier()->NombreArticles();
    const uint32_t lignes = B.Relations()->NombreArticles();
    const TParametresAnnee* annee = B.Base()->ParametresAnnee();
    const TDateTime debut = annee->PremiereDate(), fin = annee->DerniereDate();

    const struct {
        const char* Libelle;
        std::function<void()> Appel;
    } cas[] = {
        {"an unknown calendar", [&] { brut->CreerPourCalendrier(TypeModeleCalendrier::Trimestriel, 999999, debut, fin, {}); }},
        {"a model beyond its enumeration",
         [&] { service->CreerPourCalendrier(TypeModeleCalendrier(9), cal, debut, fin, {}); }},
        {"an alternation's ident as a period", [&] { brut->ModifierLibelle(identAlternance, u"X"); }},
        {"a deleted period", [&] { brut->Supprimer(identSupprimee); }},
        {"a consulting user's set",
         [&] { consultant->CreerPourCalendrier(TypeModeleCalendrier::Trimestriel, cal, debut, fin, {}); }},
        {"a consulting user's label", [&] { consultant->ModifierLibelle(gardee, u"Autre"); }},
        {"a consulting user's deletion", [&] { consultant->Supprimer(gardee); }},
        {"the whole-year period",
         [&] { service->Supprimer(B.Base()->XiPeriodeCalendrier()->NumeroPeriodeAnneeComplete()); }},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Libelle);
        EXPECT_FALSE(MessageDuRefus(c.Appel).empty());
    }
    essaitcp::Traiter(50);
    EXPECT_EQ(Notifications(autre), vues) << "nothing committed";
    EXPECT_EQ(TailleBase(), taille) << "nothing journaled";
    EXPECT_EQ(B.Base()->XiPeriodeCalendrier()->NombreArticles(), periodes);
    EXPECT_EQ(B.Relations()->NombreArticles(), lignes);
    EXPECT_EQ(B.Periode(gardee).Libelle, u"Gardee");
    EXPECT_EQ(Caches.Periodes, 0);
    EXPECT_FALSE(B.Base()->EnTransaction());
}

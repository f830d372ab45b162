// One school base with every service of a loaded base, behind the data server, taken through a
// whole school year by a logged-in administrator: the trimesters of a calendar, a moved period
// boundary, a holiday closing a week, the year's first date moved, then the change of school year.
// Another logged-in client receives each commit and the cache notifications that follow it, the
// caches are told, and a copy of the base file replays the lot from its journal. The change of
// year making fathers simple also takes away the generated structures nothing uses any more.

#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Configuration.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "declarations/NotifieurCSCache.h"
#include "declarations/ServicesEnProcessus.h"
#include "declarations/calendar/ServiceChangementAnneeScolaire.h"
#include "declarations/calendar/ServicesCalendrier.h"
#include "declarations/classes/ServicesClasses.h"
#include "declarations/classes/ServicesGroupes.h"
#include "declarations/courses/ServicesCours.h"
#include "queries/calendrier/RequetesDomaines.h"
#include "server/donnees/InstanciateurBaseServeur.h"
#include "server/core/InterlocuteurDiffusionTCP.h"
#include "services/tests/ServeurServicesEssai.h"
#include "tables/timetable/TableBrv_Alternance.h"
#include "tables/timetable/TableBrv_Calendrier.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_JourFerie.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_Partition.h"
#include "tables/timetable/TableBrv_PeriodeCalendrier.h"
#include "tables/timetable/TableBrv_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_RelationRessourceEleve.h"
#include "transport/invocation/InvocateursMultiplesCS.h"
#include "transport/invocation/NotificationsReseau.h"
#include "transport/invocation/ProxyServiceInvocable.h"

#include <gtest/gtest.h>

namespace {

using namespace essai_serveur;

// The year runs from Monday 1 September 2025 (week 1) to Friday 3 July 2026, with the default
// fortnights.
struct TBaseAnneeCompleteEssai : TBasePersonnesEssai {
    TBaseAnneeCompleteEssai() {
        Liste->Vider();
        TRegistreServicesBase::CreerServices(Liste.get(), Couple.Net.get(), Base(), false);
        Base()->Grille->SetPremierJourSemaine(2);
        Base()->Annee->SetPremiereEtDerniereDate(true, EncodeDate(2026, 7, 3), EncodeDate(2025, 9, 1));
        TypeDomainesFrequences d{};
        TParametresAnnee::FrequencesParDefaut(Base()->RequetesDomaines()->DomaineAnneeScolaire(), d);
        for (TypeFrequencePlace f : {H, QZ1, QZ2}) Base()->Annee->SetDomaineFrequence(f, d[f]);
    }
    static TypeDomaine Semaines(uint32_t ADebut, uint32_t AFin) {
        TypeDomaine d;
        d.AjouterIntervalle(ADebut, AFin);
        return d;
    }
    TypeCours Cours(uint32_t ACours) const {
        TypeCours c{};
        Base()->XiCours()->LireArticle(ACours, c);
        return c;
    }
    // A simple course placed at the start of the week on its weeks.
    uint32_t NouveauCours(const TypeDomaine& ASemaines, uint32_t ACalendrier = 0, uint32_t AAlternance = 0) {
        TypeCours c;
        Base()->XiCours()->RemplirArticleDefaut(c);
        c.NumeroSite = Base()->XiSite()->NumeroSitePrincipal();
        c.NumeroCalendrier = ACalendrier;
        if (AAlternance) c.NumeroAlternance = AAlternance;
        c.Etat = Pose;
        c.Place = 0;
        c.Duree = 2;
        c.DomaineCours = c.DomainePotentiel = ASemaines;
        const uint32_t n = Base()->XiCours()->CreerArticle(c);
        c.NumeroCoursPere = n;
        Base()->XiCours()->ModifierArticle(n, c);
        return n;
    }
    void Lier(uint32_t ACours, uint32_t ARessource, TypeGenreRessource AGenre) {
        TypeRelationCoursRessource r{};
        Base()->XiRelationCoursRessource()->RemplirArticleDefaut(r);
        r.NumeroCours = ACours;
        r.NumeroRessource = ARessource;
        r.GenreRessource = AGenre;
        r.DomaineRelation = CDomainePlein;
        Base()->XiRelationCoursRessource()->CreerArticle(r);
    }
    uint32_t PeriodeDeLibelle(const String& ALibelle) const {
        for (uint32_t p : Base()->XiPeriodeCalendrier()->TousLesNumeros())
            if (Base()->XiPeriodeCalendrier()->GetArticleExistant(p)->Contenu().Libelle == ALibelle) return p;
        return 0;
    }
    TypeDomaine DomainePeriode(uint32_t APeriode) const {
        return Base()->XiPeriodeCalendrier()->GetArticleExistant(APeriode)->Contenu().DomainePeriode;
    }
};

// Counts what the base's caches are told.
class TCachesAnneeEssai : public TObjetInterfacable, public virtual INotifieurCSCache {
public:
    TCachesAnneeEssai() : TObjetInterfacable(false) {}
    bool ChercherInterface(const TGUID& IID, void** Obj) override {
        return InterfacesDe<INotifieurCSCache>(this, IID, Obj) || TObjetInterfacable::ChercherInterface(IID, Obj);
    }
    void ApresChamboulementBase() override { ++Chamboulements; }
    void ApresModificationPeriodes() override { ++Periodes; }
    int32_t Chamboulements = 0, Periodes = 0;
};

// Hands what is committed to the logged-in clients, counting the commits (batches that write to
// the file) and the commands meant for the clients only (the cache notifications).
class TNotifiantTemoinEssai : public TObjetInterfacable, public virtual INotifiantCommandes {
public:
    TNotifiantTemoinEssai() : TObjetInterfacable(true), FReseau(new TNetNotifiantReseau(EnvoiATousLesLogues)) {}
    bool ChercherInterface(const TGUID& IID, void** Obj) override {
        return InterfacesDe<INotifiantCommandes>(this, IID, Obj) || TObjetInterfacable::ChercherInterface(IID, Obj);
    }
    void NotifierCommandes(std::span<const TypeCommandeSerialisee> ACommandes) override {
        ++Envois;
        bool ecrit = false;
        for (const TypeCommandeSerialisee& c : ACommandes)
            if (c.Actions.Contains(ACS_EcritureDansFichier)) ecrit = true;
            else ++Notifications;
        if (ecrit) ++Commits;
        FReseau->NotifierCommandes(ACommandes);
    }
    int32_t Envois = 0, Commits = 0, Notifications = 0;

private:
    ComPtr<INotifiantCommandes> FReseau;
};

class AnneeScolaireBaseCompleteServeur : public essai_services::TServeurBaseEssai<TBaseAnneeCompleteEssai> {
protected:
    void SetUp() override {
        TServeurBaseEssai::SetUp();
        AbonnerNotifieurCSCache(B.Base(), &Caches, true);
        // As for the published base: the cache notifications travel to the clients.
        Gestionnaire = dynamic_cast<TGestionnaireInvocateursMultiplesCS*>(B.Base()->GestionnaireInvocateursMultiplesCS());
        ASSERT_TRUE(Gestionnaire);
        ComPtr<IInfoServiceInvocable> info(new TInfoServiceInvocableAuto(INotifieurCSCache::Declaration()));
        ComPtr<IProxyServiceInvocable> proxy(new TProxyGeneriqueServiceInvocable(info.get(), true, 10));
        proxy->SetInvocateur(ComPtr<IInvocateurService>(new TNetInvocateurNotifications(B.Couple.Net.get(), 10)).get());
        Gestionnaire->AjouterProxy(proxy.get(), apiInvocateurDelencheProxy);
        Notifiant = new TNotifiantTemoinEssai;
        B.Couple.Net->SetNotifiant(ComPtr<INotifiantCommandes>(Notifiant).get());
    }
    void TearDown() override {
        B.Couple.Net->SetNotifiant(nullptr);
        if (Gestionnaire) Gestionnaire->ViderListeProxies();
        AbonnerNotifieurCSCache(B.Base(), &Caches, false);
        TServeurBaseEssai::TearDown();
    }
    // Runs AAppel and checks that it is one commit, which the witness receives with every
    // notification of the caches it caused (they follow the commit, so that the client's caches
    // rebuild from the committed rows).
    void UnCommit(TClientServeurEssai& ATemoin, const char* ALibelle, const std::function<void()>& AAppel) {
        SCOPED_TRACE(ALibelle);
        essaitcp::Traiter(20);
        const size_t vues = Notifications(ATemoin);
        const int32_t envois = Notifiant->Envois, commits = Notifiant->Commits, notifications = Notifiant->Notifications;
        const int32_t dites = Caches.Periodes + Caches.Chamboulements;
        AAppel();
        const size_t attendues = vues + size_t(Notifiant->Envois - envois);
        EXPECT_TRUE(essaitcp::Attendre([&] { return Notifications(ATemoin) >= attendues; })) << "the witness is told";
        essaitcp::Traiter(20);
        EXPECT_EQ(Notifications(ATemoin), attendues);
        EXPECT_EQ(Notifiant->Commits - commits, 1) << "one commit";
        EXPECT_EQ(Notifiant->Notifications - notifications, Caches.Periodes + Caches.Chamboulements - dites)
            << "every notification of the caches goes to the clients";
        EXPECT_FALSE(B.Base()->EnTransaction());
    }
    static TypeChangementAnneeScolaire OptionsConservant(TDateTime ADebut) {
        TypeChangementAnneeScolaire o;
        o.DateDebut = ADebut;
        o.ForcerDateFin = true;
        o.ConserverLesCours = o.ConserverLesPeriodes = true;
        o.ConserverContraintesMatieres = o.ConserverLesSalles = true;
        o.ConserverLesContraintesDesProfesseurs = o.ConserverLesContraintesDesClasses = true;
        o.ConserverLettresEnvoyes = o.ConserverSMSEnvoyes = true;
        return o;
    }

    TCachesAnneeEssai Caches;
    TGestionnaireInvocateursMultiplesCS* Gestionnaire = nullptr;
    TNotifiantTemoinEssai* Notifiant = nullptr;
};

} // namespace

TEST_F(AnneeScolaireBaseCompleteServeur, AWholeYearIsCommittedBroadcastAndReplayed) {
    TClientServeurEssai& admin = NouveauClient();
    TClientServeurEssai& temoin = NouveauClient();
    ASSERT_EQ(admin.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ASSERT_EQ(temoin.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    TBaseXiBrvEssai* b = B.Base();
    const TDateTime p0 = b->Annee->PremiereDate();
    // The caches are told of each change of the periods or fortnights, and of the base turned over.
    int32_t periodes = 0;
    const auto periodesChangees = [&](const char* ALibelle) {
        SCOPED_TRACE(ALibelle);
        EXPECT_GT(Caches.Periodes, periodes);
        EXPECT_EQ(Caches.Chamboulements, 0);
        periodes = Caches.Periodes;
    };

    uint32_t calendrier = 0;
    UnCommit(temoin, "a calendar", [&] {
        Distant<IServiceCalendrier>(admin)->Creer(u"Trimestres", TypeModeleCalendrier::Personnalise, 1, calendrier);
    });
    ASSERT_TRUE(b->XiCalendrier()->Existe(calendrier));
    UnCommit(temoin, "its trimesters", [&] {
        Distant<IServicePeriodeCalendrier>(admin)->CreerPourCalendrier(TypeModeleCalendrier::Trimestriel, calendrier, p0,
                                                                       b->Annee->DerniereDate(), {});
    });
    periodesChangees("trimesters");
    const uint32_t t1 = B.PeriodeDeLibelle(u"Trimestre 1"), t2 = B.PeriodeDeLibelle(u"Trimestre 2");
    ASSERT_NE(t1, 0u);
    ASSERT_NE(t2, 0u);
    const uint32_t a1 = b->XiRelationAlternancePeriodeCalendrierCalendrier()->AlternanceDeLaPeriode(t1, calendrier);
    const TypeDomaine d1 = B.DomainePeriode(t1);
    const uint32_t fin = d1.DerniereSemaine();
    // A course of the first trimester, on its alternation.
    const uint32_t cours = B.NouveauCours(d1, calendrier, a1);

    // The boundary between the first two trimesters one week earlier: the first trimester's
    // alternation, which its courses follow, loses the week.
    TypeDomaine court = d1;
    court.EnleverSemaine(fin);
    UnCommit(temoin, "the first trimester shortened", [&] {
        Distant<IServicePeriodeCalendrier>(admin)->ModifierDomaineAvecModificationAlternances(t1, court);
    });
    periodesChangees("first trimester");
    UnCommit(temoin, "the second trimester lengthened", [&] {
        Distant<IServicePeriodeCalendrier>(admin)->ModifierDomaineAvecModificationAlternances(t2, B.DomainePeriode(t2) + B.Semaines(fin, fin));
    });
    periodesChangees("second trimester");
    EXPECT_EQ(b->XiAlternance()->GetArticleExistant(a1)->Contenu().DomaineAlternance, court);
    EXPECT_EQ(B.Cours(cours).NumeroAlternance, a1);

    // A holiday closing week 19 (5 to 11 January 2026): the fortnights alternate again after it.
    bool depositionnes = true;
    UnCommit(temoin, "a holiday", [&] {
        Distant<IServiceJourFerie>(admin)->AjouterUnFerie(EncodeDate(2026, 1, 5), EncodeDate(2026, 1, 11), true, false,
                                                          depositionnes);
    });
    periodesChangees("holiday");
    EXPECT_FALSE(b->Annee->DomainesFrequences()[H].Contient(19));
    EXPECT_TRUE(b->Annee->DomainesFrequences()[QZ1].Contient(20)) << "re-alternated after the closed week";

    // A substitute course of week 12, which no substitution links.
    const uint32_t substitut = B.NouveauCours(B.Semaines(12, 12));
    TypeCours sc = B.Cours(substitut);
    sc.StatutCours = EnseignementRemplacement;
    b->XiCours()->ModifierArticle(substitut, sc);

    // The year starts two weeks later: the courses' weeks move two earlier.
    UnCommit(temoin, "the first date moved", [&] {
        Distant<IServiceParametresAnnee>(admin)->AffecterPremiereDate(p0 + 14, false, false, false, false, false);
    });
    periodesChangees("first date");
    EXPECT_EQ(b->Annee->PremiereDate(), p0 + 14);
    TypeDomaine decale;
    for (uint32_t s = 3; s <= fin; ++s)
        if (d1.Contient(s)) decale.AjouterSemaine(s - 2);
    EXPECT_EQ(B.Cours(cours).DomainePotentiel, decale);
    EXPECT_EQ(B.Cours(substitut).DomaineCours, B.Semaines(10, 10));
    EXPECT_EQ(B.Cours(substitut).DomainePotentiel, B.Semaines(10, 10));

    // The change of school year, keeping courses and periods.
    const TypeChangementAnneeScolaire options = OptionsConservant(EncodeDate(2026, 8, 31));
    UnCommit(temoin, "the change of school year", [&] {
        Distant<IServiceGestionChangementAnneeScolaire>(admin)->MettreAJourLaBaseSurChangementAnneeScolaire(options);
    });
    EXPECT_EQ(Caches.Chamboulements, 1);
    EXPECT_EQ(b->Annee->PremiereDate(), options.DateDebut);
    EXPECT_EQ(b->XiJourFerie()->NombreArticles(), 0u);
    ASSERT_TRUE(b->XiCours()->Existe(cours));
    EXPECT_TRUE(b->XiPeriodeCalendrier()->Existe(t1));

    // A restart replays the whole year from the journal.
    auto relue = Relue("copie.tlx");
    TBaseXiBrv* r = relue->BaseXi.get();
    EXPECT_EQ(r->ParametresAnnee()->PremiereDate(), options.DateDebut);
    EXPECT_EQ(r->ParametresAnnee()->DerniereDate(), b->Annee->DerniereDate());
    for (TypeFrequencePlace f : {H, QZ1, QZ2})
        EXPECT_EQ(r->ParametresAnnee()->DomainesFrequences()[f], b->Annee->DomainesFrequences()[f]);
    EXPECT_EQ(r->XiJourFerie()->NombreArticles(), 0u);
    for (uint32_t p : {t1, t2}) {
        const uint32_t rp = r->XiPeriodeCalendrier()->NumeroDeIdent(b->XiPeriodeCalendrier()->IdentDeNumero(p));
        ASSERT_NE(rp, 0u);
        EXPECT_EQ(r->XiPeriodeCalendrier()->GetArticleExistant(rp)->Contenu().DomainePeriode, B.DomainePeriode(p));
    }
    const uint32_t rc = r->XiCours()->NumeroDeIdent(b->XiCours()->IdentDeNumero(cours));
    ASSERT_NE(rc, 0u);
    EXPECT_EQ(r->XiCours()->GetArticleExistant(rc)->Contenu().DomainePotentiel, B.Cours(cours).DomainePotentiel);
    EXPECT_EQ(r->XiAlternance()->GetArticleExistant(r->XiAlternance()->NumeroDeIdent(b->XiAlternance()->IdentDeNumero(a1)))
                  ->Contenu()
                  .DomaineAlternance,
              b->XiAlternance()->GetArticleExistant(a1)->Contenu().DomaineAlternance);
}

// Fathers made simple by a change of year leave the groups of their distribution, the class parts
// generated for them and the partitions of those parts unused: they go in the same commit, while
// a distribution group another course uses, a group made by hand, and a generated part that has
// a pupil (with its partition) stay.
TEST_F(AnneeScolaireBaseCompleteServeur, FathersMadeSimpleLeaveNoUnusedGeneratedStructure) {
    TBaseXiBrvEssai* b = B.Base();
    const auto groupe = [&](const String& ANom, bool AParRepartition) {
        uint32_t n = 0;
        if (AParRepartition) B.Service<IServiceGroupe>()->CreerParRepartition(ANom, n);
        else B.Service<IServiceGroupe>()->Creer(ANom, true, false, n);
        return n;
    };
    const uint32_t inutile = groupe(u"Rep 1", true), utilise = groupe(u"Rep 2", true), mainGroupe = groupe(u"Main", false);
    uint32_t classe = 0;
    B.Service<IServiceClasse>()->Creer(u"6A", false, classe);
    // A partition holding one part generated for a subject.
    const auto partieGeneree = [&](const String& ANom, uint32_t& APartition) {
        B.Service<IServicePartition>()->Creer(ANom, classe, GAPMatiere, false, APartition);
        uint32_t partie = 0;
        B.Service<IServicePartieDeClasse>()->Creer(ANom + u" 1", classe, APartition, false, partie);
        TypePartieDeClasse p{};
        b->XiPartieDeClasse()->LireArticle(partie, p);
        p.GenerationAutomatique = GAPMatiere;
        b->XiPartieDeClasse()->ModifierArticleSansControle(partie, p);
        return partie;
    };
    uint32_t partitionInutile = 0, partitionAvecEleve = 0;
    const uint32_t partieInutile = partieGeneree(u"Options", partitionInutile);
    const uint32_t partieAvecEleve = partieGeneree(u"Langues", partitionAvecEleve);
    TypeEleve e{};
    b->XiEleve()->RemplirArticleDefaut(e);
    e.Nom = u"Durand";
    e.Ident = b->XiEleve()->ProchainIdent();
    TypeRelationRessourceEleve membre{};
    b->XiRelationRessourceEleve()->RemplirArticleDefaut(membre);
    membre.GenreRessource = PartieDivision;
    membre.NumeroRessource = partieAvecEleve;
    membre.NumeroEleve = b->XiEleve()->CreerArticleSansControle(e);
    membre.DateDebut = EncodeDate(2025, 9, 1);
    membre.DateFin = EncodeDate(2027, 7, 2);
    b->XiRelationRessourceEleve()->CreerArticleSansControle(membre);

    // A father whose one session takes the distribution group and the generated part.
    const uint32_t pere = B.NouveauCours(B.Semaines(1, 30));
    TypeCours c = B.Cours(pere);
    c.Etat = APoser;
    b->XiCours()->ModifierArticleSansControle(pere, c);
    ComPtr<IServiceCours> api;
    GetServiceCours(B.Liste.get(), api);
    const uint32_t fils = api->CreerFils(pere, SemaineAB, 1, 1, 0, 0, 0);
    ASSERT_EQ(B.Cours(pere).Parente, CoursPere);
    B.Lier(fils, inutile, Groupe);
    B.Lier(fils, partieInutile, PartieDivision);
    B.Lier(B.NouveauCours(B.Semaines(1, 30)), utilise, Groupe);

    using TTable = std::function<TXiClientServeur_*(TBaseXiBrv*)>;
    const TTable groupes = [](TBaseXiBrv* AB) { return AB->XiGroupe(); };
    const TTable parties = [](TBaseXiBrv* AB) { return AB->XiPartieDeClasse(); };
    const TTable partitions = [](TBaseXiBrv* AB) { return AB->XiPartition(); };
    const TTable classes = [](TBaseXiBrv* AB) { return AB->XiClasse(); };
    struct TCas {
        const char* Libelle;
        TTable Table;
        uint32_t Numero;
        bool Garde;
        uint32_t Ident = 0;
    };
    TCas cas[] = {
        {"the unused distribution group", groupes, inutile, false},
        {"the unused generated part", parties, partieInutile, false},
        {"its partition", partitions, partitionInutile, false},
        {"a distribution group a course uses", groupes, utilise, true},
        {"a group made by hand", groupes, mainGroupe, true},
        {"a generated part with a pupil", parties, partieAvecEleve, true},
        {"its partition", partitions, partitionAvecEleve, true},
        {"the class", classes, classe, true},
    };
    for (TCas& x : cas) x.Ident = x.Table(b)->IdentDeNumero(x.Numero);

    TClientServeurEssai& admin = NouveauClient();
    TClientServeurEssai& temoin = NouveauClient();
    ASSERT_EQ(admin.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ASSERT_EQ(temoin.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    TypeChangementAnneeScolaire options = OptionsConservant(EncodeDate(2026, 8, 31));
    options.DepersonnaliserCoursComplexes = options.ConserverLesEleves = true;
    UnCommit(temoin, "the change of school year", [&] {
        Distant<IServiceGestionChangementAnneeScolaire>(admin)->MettreAJourLaBaseSurChangementAnneeScolaire(options);
    });
    EXPECT_EQ(B.Cours(pere).Parente, CoursSimple);
    EXPECT_FALSE(b->XiCours()->Existe(fils));

    auto relue = Relue("copie.tlx");
    for (const TCas& x : cas) {
        SCOPED_TRACE(x.Libelle);
        ASSERT_NE(x.Ident, 0u);
        EXPECT_EQ(x.Table(b)->Existe(x.Numero), x.Garde);
        EXPECT_EQ(x.Table(relue->BaseXi.get())->NumeroDeIdent(x.Ident) != 0, x.Garde) << "replayed";
    }
}

// Two calendars may each hold a period of the same name: ending a week apart, both are cut to the
// same weeks by a new year shorter than the old one. The change goes through, the period cut last
// taking a leading "_" as a forced change of weeks does.
TEST_F(AnneeScolaireBaseCompleteServeur, PeriodsOfTheSameNameCutToTheSameWeeksDoNotStopTheNewYear) {
    TClientServeurEssai& admin = NouveauClient();
    TClientServeurEssai& temoin = NouveauClient();
    ASSERT_EQ(admin.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ASSERT_EQ(temoin.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    uint32_t college = 0, lycee = 0, stageCollege = 0, stageLycee = 0;
    Distant<IServiceCalendrier>(admin)->Creer(u"Collège", TypeModeleCalendrier::Personnalise, 1, college);
    Distant<IServiceCalendrier>(admin)->Creer(u"Lycée", TypeModeleCalendrier::Personnalise, 2, lycee);
    Distant<IServicePeriodeCalendrier>(admin)->Creer(OCPC_Utilisateur, u"Stage d'observation", B.Semaines(40, 43), college,
                                                     stageCollege);
    Distant<IServicePeriodeCalendrier>(admin)->Creer(OCPC_Utilisateur, u"Stage d'observation", B.Semaines(40, 44), lycee,
                                                     stageLycee);
    ASSERT_NE(stageCollege, 0u);
    ASSERT_NE(stageLycee, 0u);
    // Each calendar holds more than that one period (one alone, it would leave its calendar).
    uint32_t rentree = 0;
    Distant<IServicePeriodeCalendrier>(admin)->Creer(OCPC_Utilisateur, u"Rentrée", B.Semaines(1, 3), college, rentree);
    Distant<IServicePeriodeCalendrier>(admin)->Creer(OCPC_Utilisateur, u"Accueil", B.Semaines(1, 2), lycee, rentree);

    // From Monday 31 August 2026 to Friday 25 June 2027: 43 weeks, where the old year had 44.
    TypeChangementAnneeScolaire options = OptionsConservant(EncodeDate(2026, 8, 31));
    options.ForcerDateFin = false;
    options.DateFin = EncodeDate(2027, 6, 25);
    UnCommit(temoin, "the change of school year", [&] {
        EXPECT_EQ(ToUtf8(MessageDuRefus([&] {
                      Distant<IServiceGestionChangementAnneeScolaire>(admin)->MettreAJourLaBaseSurChangementAnneeScolaire(options);
                  })),
                  "");
    });
    TBaseXiBrv* b = B.Base();
    EXPECT_EQ(b->ParametresAnnee()->PremiereDate(), options.DateDebut);
    const auto periode = [&](uint32_t N) { return b->XiPeriodeCalendrier()->GetArticleExistant(N)->Contenu(); };
    ASSERT_TRUE(b->XiPeriodeCalendrier()->Existe(stageCollege));
    ASSERT_TRUE(b->XiPeriodeCalendrier()->Existe(stageLycee));
    EXPECT_EQ(periode(stageCollege).Libelle, u"Stage d'observation");
    EXPECT_EQ(periode(stageCollege).DomainePeriode, B.Semaines(40, 43));
    EXPECT_EQ(periode(stageLycee).Libelle, u"_Stage d'observation");
    EXPECT_EQ(periode(stageLycee).DomainePeriode, B.Semaines(40, 43));
    auto relue = Relue("copie.tlx");
    const uint32_t relu =
        relue->BaseXi->XiPeriodeCalendrier()->NumeroDeIdent(b->XiPeriodeCalendrier()->IdentDeNumero(stageLycee));
    ASSERT_NE(relu, 0u);
    EXPECT_EQ(relue->BaseXi->XiPeriodeCalendrier()->GetArticleExistant(relu)->Contenu().Libelle, u"_Stage d'observation");
}

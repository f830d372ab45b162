// The calculation caches of a base: what they build and free, in which order, on which events
// of the net base, and the invalidations made on rollbacks and on course or link changes.

#include "engine/foundations/BrvCachesCalcul.h"

#include "declarations/NotifieurCSCache.h"
#include "declarations/calendar/ServicesCalendrier.h"
#include "queries/calendrier/RequetesDomaines.h"
#include "queries/occupation/RequetesCacheOccupation.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "data/xi/Publisher.h"
#include "engine/constraints/JeuContraintesCours.h"
#include "engine/constraints/Utilitaire_MAJRessource.h"
#include "engine/grid/Diagnostics.h"
#include "engine/grid/ValeursPlaces.h"
#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Configuration.h"
#include "engine/occupation/WinEffectif.h"
#include "engine/occupation/WinTauxOccupation.h"
#include "engine/tests/BaseMoteurEssai.h"
#include "engine/tests/TransactionOuverteEssai.h"
#include "engine/violations/AssouplissementsViolations.h"
#include "engine/grid/ValeursPlacesAssouplies.h"
#include "data/settings/ParametresBrv_Calculateur.h"
#include "host/InvocateurMultiple.h"
#include "storage/NetBaseTrans.h"
#include "storage/NetXiTrans.h"
#include "engine/violations/GestionViolationsBase.h"

#include <gtest/gtest.h>

namespace {

std::vector<String> g_Etapes;

void Noter(const char16_t* AEtape) {
    g_Etapes.emplace_back(AEtape);
}

// A rolled-back transaction, a simulation or not.
class TTransactionAnnuleeEssai : public TTransactionOuverteEssai {
public:
    TTransactionAnnuleeEssai(TBaseXi* ABase, bool ASimulation) : TTransactionOuverteEssai(ABase), FSimulation(ASimulation) {}
    bool EstSimulation() override { return FSimulation; }

private:
    bool FSimulation;
};

const std::vector<String> EtapesConstruction = {
    u"GetInfoGrilleCalcul",        u"JeuDeContraintesCours",    u"JeuDeContraintesSubstituts",
    u"DiagnosticsCours",           u"DiagnosticsInterdictions", u"CreerValeursPlacesAssouplies",
    u"CreerGestionViolations",     u"CreerCalculateurRencontres", u"CreerOccupationsRessources",
    u"CreerEffectifs",             u"CreerPoidsCours"};
const std::vector<String> EtapesLiberation = {
    u"LibererGestionViolations",      u"LibererValeursPlacesAssouplies",   u"LibererDiagnosticsCours",
    u"LibererDiagnosticsInterdictions", u"LibererJeuDeContraintesCours",   u"LibererJeuDeContraintesSubstituts",
    u"LibererCalculateurRencontres",  u"LibererOccupationsRessources",     u"LibererEffectifs",
    u"LibererPoidsCours"};
const std::vector<String> EtapesInvalidation = {u"ViderCacheOccupation", u"MajSuperpositionToutesRessources",
                                                u"InvaliderDomaineAnnee", u"RecalculerEffectifs"};

std::vector<String> Concat(std::initializer_list<std::vector<String>> AListes) {
    std::vector<String> r;
    for (const auto& l : AListes) r.insert(r.end(), l.begin(), l.end());
    return r;
}

class CachesCalculEssai : public BaseMoteurEssai {
protected:
    void SetUp() override {
        BaseMoteurEssai::SetUp();
        g_Etapes.clear();
        SetObservateurCachesCalcul(&Noter);
    }
    void TearDown() override {
        SetObservateurCachesCalcul(nullptr);
        if (Caches) Caches->LibererObjetsCalcul();
        Net.reset();
        BaseMoteurEssai::TearDown();
    }

    void Ouvrir(bool ARoleServeur, TypeModesNetBase AModes = {}) {
        Net = TNetBase::Creer<TNetBaseTrans>(NumeroBase, &Invocateurs, nullptr, AModes, nullptr);
        Caches = TBrvCachesCalcul::Creer(B);
        Caches->Abonner(Net.get(), ARoleServeur);
    }
    void Annuler(bool ASimulation) {
        TTransactionAnnuleeEssai trans(B, ASimulation);
        Net->GestionnaireEvenements()->Creer<TEvenementTransaction>().Invoquer(
            static_cast<ITransactionBase*>(&trans), evtTransactionRollback);
    }
    bool ObjetsPresents() const {
        return G_JeuDeContraintesCours && G_JeuDeContraintesSubstituts && G_DiagnosticsCours &&
               G_DiagnosticsInterdictions && TableOccupations();
    }

    TGestionnaireInvocateursMultiples Invocateurs;
    std::unique_ptr<TNetBase> Net;
    TBrvCachesCalcul* Caches = nullptr;
};

TEST_F(CachesCalculEssai, ConstruitEtLibereDansLOrdreSurLesEvenementsDeLaBase) {
    Ouvrir(true);
    EXPECT_EQ(GetCachesCalcul(B), Caches);
    TypeInfoGrilleCalcul info;
    B->ParametresGrille()->GetInfoGrilleCalcul(info);
    G_ValeursPlaces = std::make_unique<TValeursPlaces>(info);
    const TValeursPlaces* precedente = G_ValeursPlaces.get();

    Net->Declencher(evt_FinLectureDonnees);
    EXPECT_EQ(g_Etapes, EtapesConstruction);
    EXPECT_TRUE(ObjetsPresents());
    // The previous base's grid is replaced by the relaxed grid on the twelve relaxations.
    ASSERT_TRUE(G_ValeursPlaces && G_JeuDAssouplissements);
    EXPECT_NE(G_ValeursPlaces.get(), precedente);
    ASSERT_TRUE(G_ValeursPlaces->GrilleAssouplie());
    EXPECT_EQ(G_ValeursPlaces->GrilleAssouplie()->Assouplissements(), G_JeuDAssouplissements.get());
    EXPECT_EQ(G_JeuDAssouplissements->Count(), 12);
    // The violation manager, on the shared course set, answers the relaxed grid.
    ASSERT_TRUE(G_Violations);
    EXPECT_EQ(G_Violations->Contraintes(), G_JeuDeContraintesCours.get());
    EXPECT_EQ(G_ViolationsPourAssouplissement, G_Violations.get());

    // A second read rebuilds everything: freed first, then made anew.
    g_Etapes.clear();
    Net->Declencher(evt_AvantLectureDonnees);
    EXPECT_FALSE(G_ValeursPlaces || G_JeuDAssouplissements || G_Violations || G_ViolationsPourAssouplissement);
    Net->Declencher(evt_FinLectureDonnees);
    EXPECT_EQ(g_Etapes, Concat({EtapesLiberation, EtapesConstruction}));
    ASSERT_TRUE(G_ValeursPlaces && G_ValeursPlaces->GrilleAssouplie());
    EXPECT_EQ(G_ValeursPlaces->GrilleAssouplie()->Assouplissements(), G_JeuDAssouplissements.get());

    // Events that do not concern the caches.
    g_Etapes.clear();
    for (TypeEvenementNetBase e : {evt_NomBaseChange, evt_AvantEcritureBase, evt_FinEnregistrerSous})
        Net->Declencher(e);
    EXPECT_TRUE(g_Etapes.empty());

    // Closing frees the objects and ends the transaction subscription.
    Net->Declencher(evt_AvantFermetureBase);
    EXPECT_EQ(g_Etapes, EtapesLiberation);
    EXPECT_FALSE(G_JeuDeContraintesCours || G_JeuDeContraintesSubstituts || G_DiagnosticsCours ||
                 G_DiagnosticsInterdictions || TableOccupations() || G_JeuDAssouplissements || G_ValeursPlaces);
    g_Etapes.clear();
    Annuler(false);
    EXPECT_TRUE(g_Etapes.empty());
}

TEST_F(CachesCalculEssai, BaseInactiveLaisseeTranquille) {
    Ouvrir(false);
    for (TypeEvenementNetBase e : {evt_FinLectureDonnees, evt_FinLectureBase, evt_AvantFermetureBase})
        Net->Declencher(e);
    Annuler(false);
    EXPECT_TRUE(g_Etapes.empty());
    EXPECT_FALSE(G_JeuDeContraintesCours);
}

TEST_F(CachesCalculEssai, FinDeLectureSelonLOrigineDeLaBase) {
    struct TCas {
        const char* Nom;
        int32_t Etat; // -1: none
        std::vector<String> Etapes;
    };
    const std::vector<String> parametres = {u"CalculerParametresEvaluation"};
    const TCas cas[] = {
        {"fichier", -1,
         Concat({{u"MajFrequencesSemainesFeriees", u"CalculerParametresEvaluation", u"ApresChargementBase",
                  u"JeuActif"},
                 EtapesInvalidation})},
        {"flux", etats_netbase::LectureFlux,
         Concat({{u"InvaliderDomaineAnnee", u"CalculerParametresEvaluation", u"JeuActif"}, EtapesInvalidation})},
        {"creation", etats_netbase::CreationFichier, Concat({parametres, EtapesInvalidation})},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TypeModesNetBase modes;
        if (c.Etat >= 0) modes.Include(uint8_t(c.Etat));
        Ouvrir(true, modes);
        g_Etapes.clear();
        Net->Declencher(evt_FinLectureBase);
        EXPECT_EQ(g_Etapes, c.Etapes);
        Net.reset(); // the caches forget the net base as it goes
    }
}

// The frequencies' service as the base's list while it lives: it notes each update it is asked
// and, when told to, refuses it.
class TServiceFrequencesEssai : public TObjetInterfacable,
                                public virtual IServiceGestionFrequences,
                                public virtual IListeServicesInvocables {
public:
    explicit TServiceFrequencesEssai(TBaseXiBrv* ABase) : TObjetInterfacable(false), FBase(ABase) {
        FBase->SetListeServices(this);
    }
    ~TServiceFrequencesEssai() override { FBase->SetListeServices(nullptr); }
    bool ChercherInterface(const TGUID& IID, void** Obj) override {
        return InterfacesDe<IServiceGestionFrequences, IListeServicesInvocables>(this, IID, Obj) ||
               TObjetInterfacable::ChercherInterface(IID, Obj);
    }
    void GetService(const TGUID& AGuid, ComPtr<IInterface>& AService) override {
        AService = AGuid == IServiceGestionFrequences::IID
                       ? ComPtr<IInterface>(static_cast<IServiceGestionFrequences*>(this))
                       : nullptr;
    }
    void AffecterDomainesFrequences(const TypeDomainesFrequences&, bool, bool&) override { ADD_FAILURE(); }
    void MajDomainesFrequencesApresModifSemainesFeriees(const TypeDomaine& AAnciennes, const TypeDomaine& ANouvelles,
                                                        bool ARepercussion, bool ASupprimerCours,
                                                        bool& ADeposes) override {
        Appels.push_back({AAnciennes, ANouvelles, ARepercussion, ASupprimerCours});
        ADeposes = false;
        if (Refuser) throw Exception(u"refus");
    }

    struct TAppel {
        TypeDomaine Anciennes, Nouvelles;
        bool Repercussion, SupprimerCours;
    };
    std::vector<TAppel> Appels;
    bool Refuser = false;

private:
    TBaseXiBrv* FBase;
};

// A base read from its file has the weeks left without a working day, here a week of public
// holidays, taken out of the week frequencies that still hold one, as if they had just closed;
// a refusal does not stop the read, and frequencies without such a week are left alone.
TEST_F(CachesCalculEssai, LesSemainesSansJourOuvreQuittentLesFrequencesApresLecture) {
    const TDateTime lundi = B->ParametresAnnee()->DateDeSemaine(10);
    Ferie(lundi, lundi + 4);
    TypeDomaine toutes;
    toutes.AjouterIntervalle(1, 52);
    QuinzainesImpairesPaires();
    B->ParametresAnnee()->SetDomaineFrequence(H, toutes);
    TServiceFrequencesEssai service(B);
    struct TCas {
        const char* Nom;
        int32_t Etat; // -1: a file
        bool Refuser;
        size_t Appels;
    };
    for (const TCas& c : {TCas{"fichier", -1, false, 1}, TCas{"refus", -1, true, 1},
                          TCas{"flux", etats_netbase::LectureFlux, false, 0}}) {
        SCOPED_TRACE(c.Nom);
        service.Appels.clear();
        service.Refuser = c.Refuser;
        TypeModesNetBase modes;
        if (c.Etat >= 0) modes.Include(uint8_t(c.Etat));
        Ouvrir(true, modes);
        g_Etapes.clear();
        EXPECT_NO_THROW(Net->Declencher(evt_FinLectureBase));
        EXPECT_EQ(g_Etapes.back(), EtapesInvalidation.back()) << "the read goes on";
        ASSERT_EQ(service.Appels.size(), c.Appels);
        if (c.Appels) {
            const TServiceFrequencesEssai::TAppel& a = service.Appels[0];
            EXPECT_TRUE(a.Anciennes.EstVide());
            EXPECT_TRUE(a.Nouvelles.Contient(10));
            EXPECT_FALSE(a.Nouvelles.Contient(9) || a.Nouvelles.Contient(11));
            EXPECT_FALSE(a.Repercussion || a.SupprimerCours);
        }
        Net.reset();
    }

    // Frequencies already without those weeks need no update.
    const TypeDomaine feriees = B->RequetesDomaines()->DomaineAnneeScolaire();
    for (TypeFrequencePlace f : {H, QZ1, QZ2})
        B->ParametresAnnee()->SetDomaineFrequence(f, B->ParametresAnnee()->DomainesFrequences()[f] - feriees);
    service.Appels.clear();
    Ouvrir(true);
    Net->Declencher(evt_FinLectureBase);
    EXPECT_TRUE(service.Appels.empty());
}

// After a load, relaxing is allowed exactly when the base manages violations.
TEST_F(CachesCalculEssai, LeJeuDAssouplissementsSuitLaGestionDesViolations) {
    Ouvrir(true);
    Net->Declencher(evt_FinLectureDonnees);
    for (bool actives : {false, true, false}) {
        B->ParametresCalculateur()->SetViolationsActives(actives);
        Net->Declencher(evt_FinLectureBase);
        EXPECT_EQ(G_JeuDAssouplissements->JeuActif, actives);
    }
}

TEST_F(CachesCalculEssai, AnnulationInvalideLesCaches) {
    const uint32_t prof = Prof();
    Lien(UnCours(), Professeur, prof);
    Ouvrir(true);
    Net->Declencher(evt_FinLectureDonnees);
    ViderRessourcesAMettreAJour();

    g_Etapes.clear();
    Annuler(false);
    EXPECT_EQ(g_Etapes, EtapesInvalidation);
    EXPECT_TRUE(RessourceAMettreAJour(Professeur, prof));

    // A simulation's rollback leaves the head counts alone.
    g_Etapes.clear();
    Annuler(true);
    EXPECT_EQ(g_Etapes, std::vector<String>(EtapesInvalidation.begin(), EtapesInvalidation.end() - 1));

    // Start and commit change nothing.
    g_Etapes.clear();
    TTransactionAnnuleeEssai trans(B, false);
    for (TypeEvenementTransaction e : {evtTransactionDebut, evtTransactionCommit})
        Net->GestionnaireEvenements()->Creer<TEvenementTransaction>().Invoquer(static_cast<ITransactionBase*>(&trans), e);
    EXPECT_TRUE(g_Etapes.empty());
}

TEST_F(CachesCalculEssai, ChangementsDeCoursEtDeLiensQuiDeplacentLesOccupations) {
    const uint32_t prof = Prof(), salle = UneSalle();
    const uint32_t cours = UnCours();
    Lien(cours, Professeur, prof);
    const uint32_t lien = Lien(cours, Salle, salle);
    const uint32_t annule = UnCours();
    ModifierCours(annule, [](TypeCours& c) { c.StatutCours = EnseignementAnnule; });
    Lien(annule, Professeur, prof);
    Ouvrir(true);
    TPublisherBaseXi* publisher = B->Publisher();

    auto marques = [&](const std::function<void()>& AAction) {
        ViderRessourcesAMettreAJour();
        AAction();
        return std::pair{RessourceAMettreAJour(Professeur, prof), RessourceAMettreAJour(Salle, salle)};
    };
    auto modifierCours = [&](uint32_t ACours, const std::function<void(TypeCours&)>& AModif) {
        return marques([&] {
            TypeCours c;
            B->XiCours()->LireArticle(ACours, c);
            AModif(c);
            publisher->NotifierTable(B->XiCours(), cNotifAvantModification, &c, ACours);
        });
    };
    using P = std::pair<bool, bool>;
    EXPECT_EQ(modifierCours(cours, [](TypeCours& c) { c.NumeroMatiere = 7; c.NumeroLibelle = 2; }), P(false, false));
    EXPECT_EQ(modifierCours(cours, [](TypeCours& c) { c.Duree = 3; }), P(true, true));
    EXPECT_EQ(modifierCours(cours, [](TypeCours& c) { c.Periode = SemaineA; }), P(true, true));
    EXPECT_EQ(modifierCours(annule, [](TypeCours& c) { c.Duree = 3; }), P(false, false));
    // A course that becomes a normal one moves occupations.
    EXPECT_EQ(modifierCours(annule, [](TypeCours& c) { c.StatutCours = EnseignementNormal; c.Duree = 2; }),
              P(true, false));

    for (TypeOperationTable op : {cNotifApresCreation, cNotifAvantSuppression}) {
        SCOPED_TRACE(int(op));
        EXPECT_EQ(marques([&] { publisher->NotifierTable(B->XiCours(), op, nullptr, cours); }), P(true, true));
        EXPECT_EQ(marques([&] { publisher->NotifierTable(B->XiCours(), op, nullptr, annule); }), P(false, false));
        EXPECT_EQ(marques([&] { publisher->NotifierTable(B->XiRelationCoursRessource(), op, nullptr, lien); }),
                  P(false, true));
    }

    auto modifierLien = [&](const std::function<void(TypeRelationCoursRessource&)>& AModif) {
        return marques([&] {
            TypeRelationCoursRessource r;
            B->XiRelationCoursRessource()->LireArticle(lien, r);
            AModif(r);
            publisher->NotifierTable(B->XiRelationCoursRessource(), cNotifAvantModification, &r, lien);
        });
    };
    EXPECT_EQ(modifierLien([](TypeRelationCoursRessource& r) { r.RessourceObligatoire = !r.RessourceObligatoire; }),
              P(false, false));
    // The resource marked is the one the link had before the change.
    EXPECT_EQ(modifierLien([&](TypeRelationCoursRessource& r) { r.NumeroRessource = salle + 1; }), P(false, true));

    // Unsubscribed, nothing more.
    Caches->Desabonner();
    EXPECT_EQ(modifierCours(cours, [](TypeCours& c) { c.Duree = 5; }), P(false, false));
}

// The services tell the base's caches through the base's multicast notifier; the caches hear it
// from Abonner until Desabonner, and ignore it in the inactive role.
TEST_F(CachesCalculEssai, LesNotificationsDuClientServeurAtteignentLesCaches) {
    Ouvrir(false);
    NotifierApresChamboulementBase(B);
    GetNotifieurCSCache(B)->ApresModificationPeriodes();
    EXPECT_TRUE(g_Etapes.empty());
    Caches->Desabonner();

    Ouvrir(true);
    g_Etapes.clear();
    NotifierApresChamboulementBase(B);
    EXPECT_EQ(g_Etapes, EtapesInvalidation);
    g_Etapes.clear();
    GetNotifieurCSCache(B)->ApresModificationPeriodes();
    EXPECT_EQ(g_Etapes, std::vector<String>{u"CalculerParametresEvaluation"});

    // A second Abonner does not subscribe twice.
    Caches->Abonner(Net.get(), true);
    g_Etapes.clear();
    NotifierApresChamboulementBase(B);
    EXPECT_EQ(g_Etapes, EtapesInvalidation);

    Caches->Desabonner();
    g_Etapes.clear();
    NotifierApresChamboulementBase(B);
    GetNotifieurCSCache(B)->ApresModificationPeriodes();
    EXPECT_TRUE(g_Etapes.empty());
    // A base without manager is told nothing, and raises nothing.
    NotifierApresChamboulementBase(nullptr);
}

} // namespace

namespace {

// The head counts come with the caches, are recounted whole on a rollback that is not a
// simulation's, and go with them.
TEST_F(CachesCalculEssai, LesEffectifsSuiventLesCaches) {
    B->ParametresConfiguration()->SetGestionParEleves(true);
    const uint32_t k = UneClasse();
    Membre(Classe, k, UnEleve(), B->ParametresAnnee()->PremiereDate(), B->ParametresAnnee()->DerniereDate());
    Ouvrir(true);
    Net->Declencher(evt_FinLectureDonnees);
    ASSERT_NE(TableEffectifs(), nullptr);
    EXPECT_EQ(TableEffectifs()->NombreArticles(), 0);

    Annuler(true);
    EXPECT_EQ(TableEffectifs()->NombreArticles(), 0);
    Annuler(false);
    EXPECT_EQ(EffectifRessource(Classe, k, false, 0), 1);

    Net->Declencher(evt_AvantFermetureBase);
    EXPECT_EQ(TableEffectifs(), nullptr);
}

// Lunch from place 4 to 5 of ten places a day, one service on each.
void DeuxServicesDeDemiPension(TBaseXiBrv* ABase) {
    ABase->ParametresGrille()->ChargerDecoupage(5, 2);
    TypeDemiPension dp;
    dp.FActivation = dp.FActivationRepartition = true;
    dp.FDebutDemiPension = 4;
    dp.FFinDemiPension = 6;
    for (uint32_t k = 0; k < 2; ++k) {
        dp.FServices[k].FDebutService = 4 + k;
        dp.FServices[k].FFinService = 5 + k;
        dp.FServices[k].FServiceActif = true;
    }
    ABase->ParametresGrille()->ChargerDemiPension(dp);
}

// Weeks 1 to 4 of the lunch totals: the classes left only the second service on Mondays, and
// the sum of every count.
std::pair<uint32_t, uint32_t> TotauxDemiPension(TBaseXiBrv* ABase) {
    TypeDomaine semaines;
    semaines.AjouterIntervalle(1, 4);
    TypeTableauRemplissage t{};
    ABase->RequetesCacheOccupation()->CalculerRemplissage(semaines, t);
    uint32_t total = 0;
    for (const TypeRemplissage& service : t)
        for (const auto& semaine : service)
            for (uint32_t n : semaine) total += n;
    return {t[1][0][0], total};
}

// A base turned upside down (read again, a new year) frees the lunch occupation maps: the lunch
// totals asked next count the base as it is now, not as it was when they were last computed.
TEST_F(CachesCalculEssai, LesTotauxDeDemiPensionSuiventUnChamboulement) {
    DeuxServicesDeDemiPension(B);
    // The class eats during the first service on Mondays: only the second one is left it.
    const uint32_t k = UneClasse();
    const uint32_t cours = UnCours(CoursSimple, 0, 4, 1);
    ModifierCours(cours, [](TypeCours& c) { c.Etat = Pose; });
    Lien(cours, Classe, k);
    Ouvrir(true);
    using P = std::pair<uint32_t, uint32_t>;
    ASSERT_EQ(TotauxDemiPension(B), P(1, 4));

    // The course is no longer placed in the base read again.
    ModifierCours(cours, [](TypeCours& c) { c.Etat = APoser; });
    NotifierApresChamboulementBase(B);
    EXPECT_EQ(TotauxDemiPension(B), P(0, 0)) << "no class is left a single service";
}

// A class or a part added to, moved off or taken from a course placed over lunch: the lunch
// totals follow, as a rebuild from the links would count them.
TEST_F(CachesCalculEssai, LesTotauxDeDemiPensionSuiventLesLiensDesCoursPlaces) {
    DeuxServicesDeDemiPension(B);
    const uint32_t k = UneClasse(), autre = UneClasse(), q = Partie(autre);
    const uint32_t cours = UnCours(CoursSimple, 0, 4, 1);
    ModifierCours(cours, [](TypeCours& c) { c.Etat = Pose; });
    Ouvrir(true);
    using P = std::pair<uint32_t, uint32_t>;
    ASSERT_EQ(TotauxDemiPension(B), P(0, 0));

    // The writes tell the publisher as the server's tables do.
    TXiRelationCoursRessource* liens = B->XiRelationCoursRessource();
    TPublisherBaseXi* publisher = B->Publisher();
    const uint32_t lien = Lien(cours, Classe, k);
    publisher->NotifierTable(liens, cNotifApresCreation, nullptr, lien);
    EXPECT_EQ(TotauxDemiPension(B), P(1, 4)) << "the class added";
    TypeRelationCoursRessource r;
    liens->LireArticle(lien, r);
    r.GenreRessource = PartieDivision;
    r.NumeroRessource = q;
    publisher->NotifierTable(liens, cNotifAvantModification, &r, lien);
    liens->ModifierArticleSansControle(lien, r);
    publisher->NotifierTable(liens, cNotifApresModification, nullptr, lien);
    EXPECT_EQ(TotauxDemiPension(B), P(1, 4)) << "the other class's part instead";
    publisher->NotifierTable(liens, cNotifAvantSuppression, nullptr, lien);
    liens->Retirer(lien);
    publisher->NotifierTable(liens, cNotifApresSuppression, nullptr, 0);
    EXPECT_EQ(TotauxDemiPension(B), P(0, 0)) << "the part taken off";
}

} // namespace

// The server's school base: which file versions it accepts, the working copy after a write, and
// the processing subscriber's events.

#include "server/donnees/NetBaseServeur.h"

#include "data/persistence/Rapport.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "data/xi/Publisher.h"
#include "engine/tests/TraceCalculEssai.h"
#include "foundation/product/OptionsLibrairies.h"
#include "foundation/serialisation/Resultat.h"
#include "host/ApplicationVeltrane.h"
#include "host/InvocateurMultiple.h"
#include "queries/occupation/RequetesCacheOccupation.h"
#include "server/core/ModeExclusif.h"
#include "server/taches/TacheSauvegardeTlx.h"
#include "server/taches/TachesAuto.h"
#include "server/taches/tests/TachesEssai.h"
#include "storage/FormatteursAnciensBrv.h"
#include "storage/NetDatabaseFormatter.h"
#include "storedtables/tests/BaseBrvEssai.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "transport/EvenementsPointAcces.h"

#include <gtest/gtest.h>

namespace {

// The server's net base of a program of version 22.
class TNetBaseServeurEssai : public TWinNetBaseClientServeur {
public:
    using TWinNetBaseClientServeur::TWinNetBaseClientServeur;
    void GetVersionProgramme(TypeVersion& AVersion) override { AVersion = TypeVersion({22, 0, 1, 11}, u"TLX"); }
};

TEST(NetBaseServeur, VersionsAcceptees) {
    TPersonnalisationBrvEssai perso;
    TGestionnaireInvocateursMultiples invocateurs;
    auto base = TBaseXi::Creer<TBaseXiBrvEssai>();
    auto net = TNetBase::Creer<TNetBaseServeurEssai>(0, &invocateurs, &perso, TypeModesNetBase{}, base.get());
    struct TCas {
        int32_t Code;
        TypeProduitVeltrane Produit;
        TypeVersion Version;
        int32_t Reponse;
    };
    const TCas cas[] = {
        {1, PVQ_TLX, TypeVersion({14, 2}), -1}, {1, PVQ_TLX, TypeVersion({15}), 1},
        {1, PVQ_TLX, TypeVersion({22, 9}), 1},  {1, PVQ_TLX, TypeVersion({23}), 0},
        {1, PVQ_BRIVEL, TypeVersion({3}), 1},   {1, PVQ_VARENTA, TypeVersion({12}), 0},
        {0, PVQ_TLX, TypeVersion({14}), 0},
    };
    for (const TCas& c : cas) {
        ComPtr<IResultat> erreur;
        EXPECT_EQ(net->VerifierVersionLue(nullptr, c.Code, erreur, c.Produit, c.Version, nullptr), c.Reponse);
        EXPECT_EQ(bool(erreur), c.Reponse == -1);
        if (erreur) {
            EXPECT_NE(TexteResultats(erreur.get(), false, u"\n").find(u"convertir"), String::npos);
        }
    }
}

// A marks-product file: its multi-file layouts from version 11 and its single-file layout are
// read; older multi-file files are refused with the conversion message and the marks product's
// page of older versions; single-user backups before 2008 and aggregated files are refused with
// the evaluation version to convert them with; another layout is not this product's.
TEST(NetBaseServeur, VersionsAccepteesDuProduitDesNotes) {
    TPersonnalisationBrvEssai perso;
    TGestionnaireInvocateursMultiples invocateurs;
    auto base = TBaseXi::Creer<TBaseXiBrvEssai>();
    auto net = TNetBase::Creer<TNetBaseServeurEssai>(0, &invocateurs, &perso, TypeModesNetBase{}, base.get());
    struct TCas {
        const char* Nom;
        TClasseNetFormatter Classe;
        TypeVersion Version;
        int32_t Reponse;
        const char16_t* Texte; // a part of the refusal
    };
    const TCas cas[] = {
        {"multi-file 10", &TVrtFormatterFichierVrt::ClassInfo, TypeVersion({10, 3}), -1,
         u"varenta/anciennes-versions"},
        {"multi-file 11", &TVrtFormatterFichierVrt::ClassInfo, TypeVersion({11}), 1, nullptr},
        {"older multi-file 9", &TVrtFormatterFichierVrtAncien::ClassInfo, TypeVersion({9}), -1, u"convertir avec la version"},
        {"single file", &TVrtFormatterVRTMonoFichier::ClassInfo, TypeVersion({3}), 1, nullptr},
        {"single-user backup", &TVrtFormatterVarentaAncienMonoFichier::ClassInfo, TypeVersion({20}), -1,
         u"Base illisible\r\nLes sauvegardes d'une version monoposte inférieure à Varenta 2008 ne sont pas lisibles "
         u"par cette version.\r\nPour pouvoir ouvrir cette base, vous devez la convertir avec la version "
         u"d'évaluation de Varenta 2007,"},
        {"aggregated", &TVrtFormatterFichierVrtAgrege::ClassInfo, TypeVersion({20}), -1, u"Varenta 2008,"},
        {"this product's layout", &TWinFormatterTlx16::ClassInfo, TypeVersion({20}), 0, nullptr},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        ComPtr<IResultat> erreur;
        EXPECT_EQ(net->VerifierVersionLue(nullptr, 1, erreur, PVQ_VARENTA, c.Version, c.Classe), c.Reponse);
        ASSERT_EQ(bool(erreur), c.Texte != nullptr);
        if (erreur) {
            EXPECT_NE(TexteResultats(erreur.get(), false, u"\n").find(c.Texte), String::npos);
        }
    }
}

// A course moved in a transaction that is rolled back: the lunch-break occupation comes back
// with the course.
TEST(NetBaseServeur, UnDeplacementAnnuleRendLOccupation) {
    TPersonnalisationBrvEssai perso;
    TGestionnaireInvocateursMultiples invocateurs;
    auto base = TBaseXi::Creer<TBaseXiBrvEssai>();
    auto net = TNetBase::Creer<TNetBaseServeurEssai>(0, &invocateurs, &perso, TypeModesNetBase{}, base.get());
    TParametresGrille* g = base->ParametresGrille();
    g->ChargerPremierJourSemaine(2);
    g->ChargerDecoupage(10, 1);
    g->ChargerJoursOuvres({true, true, true, true, true, false, false});
    TypeDemiPension dp;
    dp.FDebutDemiPension = 4;
    dp.FFinDemiPension = 6;
    g->ChargerDemiPension(dp);
    TypeCours c;
    base->XiCours()->InitialiserArticle(&c);
    c.Ident = base->XiCours()->ProchainIdent();
    c.Place = 4;
    c.Duree = 1;
    c.Etat = Pose;
    c.DomaineCours = c.DomainePotentiel = CDomainePlein;
    const uint32_t cours = base->XiCours()->CreerArticleSansControle(c);
    TypeRelationCoursRessource l;
    base->XiRelationCoursRessource()->InitialiserArticle(&l);
    l.Ident = base->XiRelationCoursRessource()->ProchainIdent();
    l.NumeroCours = cours;
    l.GenreRessource = Classe;
    l.NumeroRessource = 77;
    base->XiRelationCoursRessource()->CreerArticleSansControle(l);
    TRequetesCacheOccupation* cache = base->RequetesCacheOccupation();
    cache->Initialiser(CDomainePlein);
    TypeGenreRessourceEtNumero classe;
    classe.Init(Classe, 77);
    ASSERT_EQ(cache->SemainesOccupees(4, classe, CDomainePlein), CDomainePlein);

    ComPtr<ITransactionBase> t;
    base->DebuterTransaction(false, t);
    cache->EnleverCours(cours, CDomainePlein);
    base->XiCours()->LireArticle(cours, c);
    c.Place = 14;
    base->XiCours()->ModifierArticleSansControle(cours, c);
    cache->AjouterCours(cours, CDomainePlein);
    EXPECT_TRUE(cache->SemainesOccupees(4, classe, CDomainePlein).EstVide());
    EXPECT_EQ(cache->SemainesOccupees(14, classe, CDomainePlein), CDomainePlein);
    t->Annuler();
    EXPECT_EQ(cache->SemainesOccupees(4, classe, CDomainePlein), CDomainePlein);
    EXPECT_TRUE(cache->SemainesOccupees(14, classe, CDomainePlein).EstVide());
}

// An application that notes what it is asked to show.
class TApplicationAffichageEssai : public TApplicationVeltrane {
public:
    void AfficherMessage(const String& ATitre, const String& ATexte) override { Affiches.push_back(ATitre + u"|" + ATexte); }
    std::vector<String> Affiches;
};

// A read or write error is shown to the administrator while the diagnostic trace is on, and only
// then; no error shows nothing.
TEST(NetBaseServeur, AnErrorIsShownWhileTheDiagnosticTraceIsOn) {
    TApplicationAffichageEssai application;
    DeclarerApplicationCourante(&application);
    const bool trace = OptionsLibrairies.netbase.affichageTrace;
    ComPtr<IResultat> erreur = NouvelleErreur(u"Fichier illisible");
    for (bool actif : {false, true}) {
        OptionsLibrairies.netbase.affichageTrace = actif;
        TNetBaseClientServeurBrv::SignalerErreur(erreur.get());
        TNetBaseClientServeurBrv::SignalerErreur(nullptr);
    }
    OptionsLibrairies.netbase.affichageTrace = trace;
    OublierApplicationCourante();
    EXPECT_EQ(application.Affiches, std::vector<String>{u"Erreur Base de données|Fichier illisible"});
}

// With the trace of the current course on, each transaction's start and end are traced.
TEST(NetBaseServeur, LaTraceSuitLesTransactions) {
    TPersonnalisationBrvEssai perso;
    TGestionnaireInvocateursMultiples invocateurs;
    auto base = TBaseXi::Creer<TBaseXiBrvEssai>();
    auto net = TNetBase::Creer<TNetBaseServeurEssai>(0, &invocateurs, &perso, TypeModesNetBase{}, base.get());
    {
        TTraceCalculEssai trace({tcEvaluationContraintes});
        ComPtr<ITransactionBase> t;
        base->DebuterTransaction(false, t);
        t->Annuler();
        EXPECT_TRUE(trace.Lignes().empty());
    }
    TTraceCalculEssai trace({tcPoserCoursCourant});
    ComPtr<ITransactionBase> t;
    base->DebuterTransaction(false, t);
    t->Annuler();
    t = nullptr;
    ASSERT_EQ(trace.Lignes().size(), 2u);
    EXPECT_EQ(trace.Lignes()[0].rfind("<Début transaction> ", 0), 0u);
    EXPECT_EQ(trace.Lignes()[1].rfind("<ROLLBACK transaction> ", 0), 0u);
}

// A working copy that notes what it was asked.
class TCopieTravailEssai : public TTacheSauvegarde, public virtual ITacheBackup {
public:
    TCopieTravailEssai() : TTacheSauvegarde(nullptr, false) {}
    void OublierCopie() override { ++Oublis; }
    bool PossedeSauvegardables() override { return TTacheSauvegarde::PossedeSauvegardables(); }
    void SetActive(bool AValeur) override {
        if (AValeur) ++Rearmements;
        TTacheSauvegarde::SetActive(AValeur);
    }
    int Oublis = 0;
    int Rearmements = 0;
};

class NetBaseServeurEcriture : public essaitaches::TachesEssai {
protected:
    void SetUp() override {
        TachesEssai::SetUp();
        Fabrique = TFabriqueTachesAutoTlx::Instance();
        TFabriqueTachesAutoTlx::Instance() = {};
        TFabriqueTachesAutoTlx::Instance().Copie = [this](TBaseXi*, TNetBase*, TGestionnaireInvocateursMultiples*,
                                                          int32_t) {
            auto copie = std::make_unique<TCopieTravailEssai>();
            Copie = copie.get();
            return std::unique_ptr<TTacheSauvegarde>(std::move(copie));
        };
        Base = TBaseXi::Creer<TBaseXiBrvEssai>();
        Net = TNetBase::Creer<TNetBaseServeurEssai>(0, &Invocateurs, &Perso, TypeModesNetBase{}, Base.get());
        TTachesAutoServeurTlx::Creer(&Invocateurs, Base.get(), Net.get(), nullptr);
    }
    void TearDown() override {
        Net->Fermer(false);
        Net.reset();
        Base.reset();
        TFabriqueTachesAutoTlx::Instance() = Fabrique;
        TachesEssai::TearDown();
    }
    TFabriqueTachesAutoTlx Fabrique;
    TPersonnalisationBrvEssai Perso;
    TGestionnaireInvocateursMultiples Invocateurs;
    std::unique_ptr<TBaseXiBrvEssai> Base;
    std::unique_ptr<TNetBaseServeurEssai> Net;
    TCopieTravailEssai* Copie = nullptr;
    TDossierBrvEssai Dossier;
};

TEST_F(NetBaseServeurEcriture, UneEcritureReussieRearmeLaCopieUnEchecLaGarde) {
    Net->InitialiserBaseVide({}, false);
    Net->CreerFichier(Dossier.Nom("College.tlx"), {2}, nullptr);
    ASSERT_TRUE(Copie);
    // Read: the copy runs. Inactive, a write changes nothing.
    EXPECT_TRUE(Copie->GetActive());
    Copie->SetActive(false);
    Copie->Rearmements = 0;
    Net->ActualiserTacheCopie(false);
    EXPECT_EQ(Copie->Rearmements, 0);
    Copie->SetActive(true);
    Copie->Rearmements = 0;
    ComPtr<IResultat> resultat;
    Net->Enregistrer(nullptr, resultat);
    EXPECT_EQ(Copie->Rearmements, 1);
    EXPECT_EQ(Copie->Oublis, 0);
    Net->ActualiserTacheCopie(true);
    EXPECT_EQ(Copie->Oublis, 1);
    EXPECT_EQ(Copie->Rearmements, 2);
}

class AbonneurTraitement : public ::testing::Test {
protected:
    void SetUp() override {
        Base = TBaseXi::Creer<TBaseXiBrvEssai>();
        Abonne = TAbonneurTraitement::Creer(Base.get(), &Client, cRoleInactif, &Application);
        Abonne->Evenements()->Creer<TypeProcDebutTraitement>().Ajouter(Methode<&AbonneurTraitement::Debut>(this));
        Abonne->Evenements()->Creer<TypeProcFinTraitement>().Ajouter(Methode<&AbonneurTraitement::Fin>(this));
    }
    void Debut(bool AEmetteur) { Journal.push_back(AEmetteur ? u"debut emetteur" : u"debut"); }
    void Fin(bool AEmetteur) { Journal.push_back(AEmetteur ? u"fin emetteur" : u"fin"); }

    TGestionnaireInvocateursMultiples Client, Application;
    std::unique_ptr<TBaseXiBrvEssai> Base;
    TAbonneurTraitement* Abonne = nullptr;
    std::vector<String> Journal;
};

TEST_F(AbonneurTraitement, RoleServeurSuitLeBlocageDeLApi) {
    Base->Publisher()->BloquerApi();
    Base->Publisher()->DebloquerApi();
    EXPECT_TRUE(Journal.empty());
    Abonne->DefinirRole(cRoleServeur);
    Base->Publisher()->BloquerApi();
    Base->Publisher()->BloquerApi();
    Base->Publisher()->DebloquerApi();
    Base->Publisher()->DebloquerApi();
    EXPECT_EQ(Journal, (std::vector<String>{u"debut emetteur", u"fin emetteur"}));
    EXPECT_EQ(Abonne->Imbrication(), 0);
}

TEST_F(AbonneurTraitement, RoleClientCompteLesRequetesImbriquees) {
    Abonne->DefinirRole(cRoleClient);
    Client.Creer<TEvenementAvantExecutionRequete>().Invoquer(5);
    Client.Creer<TEvenementAvantExecutionRequete>().Invoquer(5);
    Client.Creer<TEvenementApresExecutionRequete>().Invoquer(5);
    EXPECT_EQ(Abonne->Imbrication(), 1);
    Client.Creer<TEvenementApresExecutionRequete>().Invoquer(5);
    Client.Creer<TEvenementApresExecutionRequete>().Invoquer(5);
    EXPECT_EQ(Journal, (std::vector<String>{u"debut", u"fin"}));
    EXPECT_EQ(Abonne->Imbrication(), 0);
}

} // namespace

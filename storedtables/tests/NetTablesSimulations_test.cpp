// The stored simulations, optimisation preferences and entered precisions: a round trip by
// ident, the short label of the marks product's older bases, the resource kinds the
// preferences know, the layouts per product and broken sections.

#include "data/persistence/ExceptionNet.h"
#include "storedtables/tables/NetTableBrv_SaisiePrecision.h"
#include "storedtables/tables/NetTableBrv_Simulation.h"
#include "storedtables/tests/BasesRelationsRessourcesEssai.h"
#include "storedtables/tests/EnregistrementsStockesEssai.h"
#include "storedtables/tests/FichierBrvEssai.h"
#include "storedtables/tests/TablesStockeesEssai.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_ContraintesClasse.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_PrefsOptim.h"

#include <gtest/gtest.h>

namespace {

using namespace stockees_essai;
using net_essai::Arbre;

TEST(NetTablesSimulations, SimulationsRoundTripAndOlderLabelsAreRead) {
    TDossierBrvEssai dossier;
    const String nom = dossier.Nom("simulations.tlx");
    TCoupleBrvEssai a;
    a.Creer(nom);
    const uint32_t professeur = *a.BaseXi->XiProfesseur()->begin();
    TypeSimulation s1{0, u"Essai A", professeur};
    TypeSimulation s2{0, u"Essai B", 0};
    const uint32_t i1 = a.BaseXi->XiSimulation()->IdentDeNumero(a.BaseXi->XiSimulation()->CreerArticle(s1));
    const uint32_t i2 = a.BaseXi->XiSimulation()->IdentDeNumero(a.BaseXi->XiSimulation()->CreerArticle(s2));
    a.Enregistrer();
    const String copie = dossier.Nom("copie.tlx");
    EcrireFichierCatalogueEssai(copie, LireFichierCatalogueEssai(nom));
    {
        TCoupleBrvEssai b;
        EXPECT_EQ(Arbre(b.Lire(copie).get()), u"nil");
        TXiSimulation& simulations = *b.BaseXi->XiSimulation();
        const TypeSimulation lu1 = simulations.GetArticleExistant(simulations.NumeroDeIdent(i1))->Contenu();
        EXPECT_EQ(lu1.Libelle, u"Essai A");
        EXPECT_EQ(lu1.NumeroProfesseur,
                  b.BaseXi->XiProfesseur()->NumeroDeIdent(a.BaseXi->XiProfesseur()->IdentDeNumero(professeur)));
        EXPECT_EQ(simulations.GetArticleExistant(simulations.NumeroDeIdent(i2))->Contenu().NumeroProfesseur, 0u);
    }
    TCoupleBrvEssai c;
    VersionEssai(c, PVQ_VARENTA, {15, 0, 0, 0});
    Octets o;
    o.U32(5);
    ChaineCourte(o, 12, "Variante");
    o.U32(0);
    EXPECT_EQ(Arbre(LireSection(c, u"SIMULATION", Section({o}, true)).get()), u"nil");
    TXiSimulation& simulations = *c.BaseXi->XiSimulation();
    EXPECT_EQ(simulations.GetArticleExistant(simulations.NumeroDeIdent(5))->Contenu().Libelle, u"Variante");
    TCoupleBrvEssai d;
    VersionEssai(d, PVQ_VARENTA, {15, 0, 0, 0});
    EXPECT_THROW(LireSection(d, u"SIMULATION", Section({TBytes(o.B.begin(), o.B.end() - 1)}, true)), EExceptionNet);
    TCoupleBrvEssai e;
    VersionEssai(e, PVQ_BRIVEL, {22, 0, 0, 0});
    Octets courant;
    courant.U32(1).I32(0x7FFFFFF0).Texte("E");
    EXPECT_THROW(LireSection(e, u"SIMULATION", Section({courant}, true)), EExceptionNet);
}

TEST(NetTablesSimulations, FactoriesPickTheLayoutOfTheBaseRead) {
    struct Cas {
        TypeProduitVeltrane Produit;
        TypeVersion Version;
        const char* Classe;
    };
    const Cas cas[] = {
        {PVQ_VARENTA, {8, 0, 0, 0}, "TNetSimulationVRTAvantBrivel"},
        {PVQ_VARENTA, {20, 0, 0, 0}, "TNetSimulation"},
        {PVQ_TLX, {19, 0, 0, 0}, "-"},
        {PVQ_TLX, {20, 0, 0, 0}, "TNetSimulation"},
        {PVQ_BRIVEL, {19, 0, 0, 0}, "-"},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(ToUtf8(k.Version.EnChaine(u".")) + " " + std::to_string(k.Produit));
        EXPECT_EQ(ClasseLueEssai(k.Produit, k.Version, u"SIMULATION"), k.Classe);
    }
}

// A precision whose course's resource link points nowhere is reported and read without it;
// records cut short fail the read.
TEST(NetTablesSimulations, EnteredPrecisionsWithoutTheirLinkAreReportedAndBrokenSectionsFail) {
    Octets o;
    o.U32(1).U32(77).I32(0).U8(0).U32(0).I32(-1).U32(0).U32(0).U32(0).U64(0);
    ChaineCourte(o, 255, "G1");
    for (const TypeVersion& version : {TypeVersion{19, 0, 0, 0}, TypeVersion{22, 0, 0, 0}}) {
        SCOPED_TRACE(ToUtf8(version.EnChaine(u".")));
        TCoupleBrvEssai c;
        VersionEssai(c, PVQ_TLX, version);
        TNetXi* net = c.Net->GetNetTableParNom(u"SAISIEPRECISION");
        ASSERT_NE(net, nullptr);
        const bool avant20 = version < TypeVersion{20, 0, 0, 0};
        EXPECT_EQ(ToUtf8(net->ClassName()), avant20 ? "TNetSaisiePrecisionTlxAvantBrivel" : "TNetSaisiePrecision");
        EXPECT_NE(Arbre(LireSection(c, u"SAISIEPRECISION", Section({o}, true)).get()), u"nil");
        TXiSaisiePrecision& precisions = *c.BaseXi->XiSaisiePrecision();
        const uint32_t numero = precisions.NumeroDeIdent(1);
        ASSERT_NE(numero, 0u);
        const TypeSaisiePrecision lue = precisions.GetArticleExistant(numero)->Contenu();
        EXPECT_EQ(lue.NumeroRelationCoursRessource, 0u);
        EXPECT_EQ(lue.PartitionPredefinie, -1);
        EXPECT_EQ(lue.NomGroupePrecise, u"G1");
        TCoupleBrvEssai d;
        VersionEssai(d, PVQ_TLX, version);
        EXPECT_THROW(LireSection(d, u"SAISIEPRECISION", Section({TBytes(o.B.begin(), o.B.end() - 3)}, true)),
                     EExceptionNet);
    }
    TCoupleBrvEssai v;
    VersionEssai(v, PVQ_VARENTA, {19, 0, 0, 0});
    EXPECT_EQ(v.Net->GetNetTableParNom(u"SAISIEPRECISION"), nullptr);
}

// Optimisation preferences ----------------------------------------------------------------------

TEST(NetTablesSimulations, PreferencesOfTeachersAndClassesRoundTripByIdent) {
    TDossierBrvEssai dossier;
    const String nom = dossier.Nom("preferences.tlx");
    TCoupleBrvEssai a;
    a.Creer(nom);
    TBaseXiBrvEssai& A = *a.BaseXi;
    const auto [classe, professeur, matin, condenser] = relations_ressources_essai::RemplirPrefsOptimEssai(A);
    TXiPrefsOptim& prefs = *A.XiPrefsOptim();
    const uint32_t p1 = prefs.IdentDeNumero(matin);
    const uint32_t p2 = prefs.IdentDeNumero(condenser);
    a.Enregistrer();
    const TBytes premier = LireFichierCatalogueEssai(nom);
    const String copie = dossier.Nom("copie.tlx");
    EcrireFichierCatalogueEssai(copie, premier);

    TCoupleBrvEssai b;
    EXPECT_EQ(Arbre(b.Lire(copie).get()), u"nil");
    TXiPrefsOptim& lues = *b.BaseXi->XiPrefsOptim();
    const TypePrefsOptim l1 = lues.GetArticleExistant(lues.NumeroDeIdent(p1))->Contenu();
    EXPECT_EQ(l1.GenreRessource, Professeur);
    EXPECT_EQ(l1.NumeroRessource,
              b.BaseXi->XiProfesseur()->NumeroDeIdent(A.XiProfesseur()->IdentDeNumero(professeur)));
    EXPECT_EQ(l1.Preference, paoMatin);
    EXPECT_EQ(l1.NbTrous, 3);
    const TypePrefsOptim l2 = lues.GetArticleExistant(lues.NumeroDeIdent(p2))->Contenu();
    EXPECT_EQ(l2.GenreRessource, Classe);
    EXPECT_EQ(l2.NumeroRessource, b.BaseXi->XiClasse()->NumeroDeIdent(A.XiClasse()->IdentDeNumero(classe)));
    EXPECT_NE(l2.NumeroRessource, 0u);
    EXPECT_EQ(l2.Preference, paoCondenser);
    EXPECT_EQ(l2.NbTrous, -1);
    b.Enregistrer();
    EXPECT_EQ(TSqueletteEssai(LireFichierCatalogueEssai(copie)).Element(u"PREFSOPTIM"),
              TSqueletteEssai(premier).Element(u"PREFSOPTIM"));
}

// A group's preferences are reported both ways and their group converted all the same; the
// record field by field.
TEST(NetTablesSimulations, PreferencesOfOtherKindsAreReportedAndKept) {
    TCoupleBrvEssai c;
    c.Net->InitialiserBaseVide({}, false);
    const uint32_t groupe = c.BaseXi->XiGroupe()->NumeroGroupeVide();
    ASSERT_NE(groupe, 0u);
    const uint32_t identGroupe = c.BaseXi->XiGroupe()->IdentDeNumero(groupe);
    Octets o;
    o.U32(4).U8(Groupe).U32(identGroupe).U8(paoRepartir).I32(5);
    const ComPtr<IResultat> resultat = LireSection(c, u"PREFSOPTIM", Section({o}, true));
    EXPECT_NE(Arbre(resultat.get()).find(u"Préférences optimisation: genre ressource pas geree"), String::npos);
    TXiPrefsOptim& prefs = *c.BaseXi->XiPrefsOptim();
    const TypePrefsOptim lue = prefs.GetArticleExistant(prefs.NumeroDeIdent(4))->Contenu();
    EXPECT_EQ(lue.GenreRessource, Groupe);
    EXPECT_EQ(lue.NumeroRessource, groupe);
    EXPECT_EQ(lue.Preference, paoRepartir);
    EXPECT_EQ(lue.NbTrous, 5);

    auto& net = CoucheDe<TNetPrefsOptim>(*c.Net->GetNetTableParNom(u"PREFSOPTIM"));
    TypeNetPrefsOptim stocke;
    ComPtr<IResultat> erreur;
    net.ArticleVersStocke(lue, stocke, 1, prefs.NumeroDeIdent(4), erreur);
    EXPECT_NE(Arbre(erreur.get()).find(u"Préférences optimisation: genre ressource pas geree"), String::npos);
    EXPECT_EQ(stockes_essai::OctetsEnregistrement(stocke), TBytes(o));
}

TEST(NetTablesSimulations, PreferencesFromTwentyAndBrokenSectionsFail) {
    struct Cas {
        TypeProduitVeltrane Produit;
        TypeVersion Version;
        bool Stockee;
    };
    const Cas cas[] = {
        {PVQ_BRIVEL, {19, 0, 0, 0}, false}, {PVQ_BRIVEL, {20, 0, 0, 0}, true}, {PVQ_VARENTA, {19, 0, 0, 0}, false},
        {PVQ_VARENTA, {20, 0, 0, 0}, true}, {PVQ_TLX, {16, 0, 0, 0}, true},
    };
    for (const Cas& k : cas) {
        TCoupleBrvEssai c;
        VersionEssai(c, k.Produit, k.Version);
        EXPECT_EQ(c.Net->GetNetTableParNom(u"PREFSOPTIM") != nullptr, k.Stockee)
            << ToUtf8(k.Version.EnChaine(u".")) << " product " << int(k.Produit);
    }
    Octets o;
    o.U32(4).U8(Professeur).U32(1).U8(paoMatin).I32(2);
    TCoupleBrvEssai c;
    VersionEssai(c, PVQ_BRIVEL, {22, 0, 0, 0});
    EXPECT_THROW(LireSection(c, u"PREFSOPTIM", Section({TBytes(o.B.begin(), o.B.end() - 1)}, true)), EExceptionNet);
    for (int32_t nombre : {-1, 1000000}) {
        TCoupleBrvEssai d;
        VersionEssai(d, PVQ_BRIVEL, {22, 0, 0, 0});
        EXPECT_THROW(LireSection(d, u"PREFSOPTIM", stockes_essai::SectionCompteEssai(nombre, {o})), EExceptionNet)
            << nombre;
    }
}

} // namespace

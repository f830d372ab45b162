// The stored simulations and entered precisions: a round trip by ident, the short label of the
// marks product's older bases, the layouts per product and broken sections.

#include "data/persistence/ExceptionNet.h"
#include "storedtables/tables/NetTableBrv_SaisiePrecision.h"
#include "storedtables/tables/NetTableBrv_Simulation.h"
#include "storedtables/tests/FichierBrvEssai.h"
#include "storedtables/tests/TablesStockeesEssai.h"
#include "tables/people/TableBrv_Professeur.h"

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
        TCoupleBrvEssai c;
        VersionEssai(c, k.Produit, k.Version);
        TNetXi* net = c.Net->GetNetTableParNom(u"SIMULATION");
        EXPECT_EQ(net ? ToUtf8(net->ClassName()) : "-", k.Classe);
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

} // namespace

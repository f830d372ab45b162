// The stored access profiles of staff: the layouts chosen for older bases, the rubrics of older
// records brought to today's (the photo board), the origin from the oldest names, "Profil 1".

#include "data/persistence/SerialiseurParametre.h"
#include "storedtables/tables/NetTableBrv_AutorisationPersonnel.h"
#include "storedtables/tests/EnregistrementsStockesEssai.h"
#include "storedtables/tests/FichierBrvEssai.h"
#include "storedtables/tests/LecteursAnciensCassesEssai.h"
#include "storedtables/tests/TablesStockeesEssai.h"

#include <gtest/gtest.h>

namespace {

using namespace stockees_essai;
using net_essai::Arbre;
namespace AP = AutorisationsPersonnel;

TypeAutorisationPersonnel LuDroits(TXiAutorisationPersonnel& ATable, uint32_t AIdent) {
    const uint32_t numero = ATable.NumeroDeIdent(AIdent);
    if (numero == 0) throw Exception(u"Ident absent");
    return ATable.GetArticleExistant(numero)->Contenu();
}

} // namespace

TEST(NetTablesDroits, StaffProfilesOfOlderBasesAreRead) {
    struct Cas {
        TypeProduitVeltrane Produit;
        TypeVersion Version;
        const TClassInfo* Classe;
    };
    const Cas cas[] = {
        {PVQ_VARENTA, {10, 0, 0, 0}, nullptr},
        {PVQ_VARENTA, {11, 0, 0, 0}, &TNetAutorisationPersonnelBrvAvant2000::ClassInfo},
        {PVQ_TLX, {15, 0, 0, 0}, nullptr},
        {PVQ_TLX, {16, 0, 0, 0}, &TNetAutorisationPersonnelBrvAvant2000::ClassInfo},
        {PVQ_BRIVEL, {19, 0, 0, 0}, nullptr},
        {PVQ_BRIVEL, {20, 0, 0, 0}, &TNetAutorisationPersonnelBrvAvant2100::ClassInfo},
        {PVQ_TLX, {21, 0, 0, 0}, &TNetAutorisationPersonnelBrvAvant2200::ClassInfo},
        {PVQ_BRIVEL, {22, 0, 0, 0}, &TNetAutorisationPersonnel::ClassInfo},
    };
    for (const Cas& k : cas) {
        EXPECT_EQ(ClasseLueEssai(k.Produit, k.Version, u"AUTORISATIONPERSONNEL"),
                  k.Classe ? ToUtf8(k.Classe->Name) : "-")
            << ToUtf8(k.Version.EnChaine(u".")) << " " << int(k.Produit);
    }

    {
        SCOPED_TRACE("before the common format");
        TCoupleBrvEssai c;
        VersionEssai(c, PVQ_VARENTA, {15, 0, 0, 0});
        TypeNetAutorisationPersonnelBrvAvant2000 p{};
        p.Ident = 3;
        p.Libelle = TypeChaineCourte30(u"profil 1");
        p.Autorisations[0].SaisieAutorisee = true;
        p.Autorisations[0].AutAbsence.AutoriserEnvoi_SMS = true;
        p.Autorisations[1].AutVieEtablissement.ConsulterMenus = true;
        auto autre = p;
        autre.Ident = 4;
        autre.Libelle = TypeChaineCourte30(u"Profil 12");
        EXPECT_EQ(Arbre(LireSection(c, u"AUTORISATIONPERSONNEL", Section({stockes_essai::OctetsEnregistrement(p), stockes_essai::OctetsEnregistrement(autre)}, true))
                            .get()),
                  u"nil");
        const TypeAutorisationPersonnel lu = LuDroits(*c.BaseXi->XiAutorisationPersonnel(), 3);
        EXPECT_EQ(lu.OrigineCreation, OCAPe_Pre_Profil1);
        EXPECT_EQ(lu.Libelle, u"profil 1");
        EXPECT_TRUE(lu.Autorisations[MCP_Varenta].SaisieAutorisee);
        EXPECT_TRUE(lu.Autorisations[MCP_Varenta].AutAbsence.AutoriserEnvoi_SMS);
        EXPECT_FALSE(lu.Autorisations[MCP_Varenta].AutAbsence.ConsulterDispense);
        EXPECT_TRUE(lu.Autorisations[MCP_Net].AutVieEtablissement.ConsulterMenus);
        EXPECT_FALSE(lu.Autorisations[MCP_Net].AutCompetence.AccesCompetences);
        // The photo board as a new profile has it.
        TypeAutorisationPersonnel defaut{};
        c.BaseXi->XiAutorisationPersonnel()->RemplirArticleDefaut(defaut);
        EXPECT_EQ(lu.Autorisations[MCP_Varenta].AutEleve.ConsulterTrombinoscope,
                  defaut.Autorisations[MCP_Varenta].AutEleve.ConsulterTrombinoscope);
        EXPECT_EQ(LuDroits(*c.BaseXi->XiAutorisationPersonnel(), 4).OrigineCreation, OCAPe_Utilisateur);
    }
    {
        SCOPED_TRACE("21: the photo board opened, the rights kept");
        TCoupleBrvEssai c;
        VersionEssai(c, PVQ_BRIVEL, {21, 0, 0, 0});
        TypeNetAutorisationPersonnelBrvAvant2200 p{};
        p.Ident = 5;
        p.OrigineCreation = OCAPe_Utilisateur;
        p.Libelle = u"Surveillants";
        p.Autorisations[1].AutInfos.EstAutoriseATelechargerClient = true;
        p.Autorisations[1].AutCompetence.ValiderItems = true;
        EXPECT_EQ(Arbre(LireSection(c, u"AUTORISATIONPERSONNEL", Section({stockes_essai::OctetsEnregistrement(p)}, true)).get()), u"nil");
        const TypeAutorisationPersonnel lu = LuDroits(*c.BaseXi->XiAutorisationPersonnel(), 5);
        EXPECT_TRUE(lu.Autorisations[MCP_Net].AutEleve.ConsulterTrombinoscope);
        EXPECT_TRUE(lu.Autorisations[MCP_Net].AutInfos.EstAutoriseATelechargerClient);
        EXPECT_TRUE(lu.Autorisations[MCP_Net].AutCompetence.ValiderItems);
    }
}

// A new base has "Profil 1" as its default profile, read back by ident; broken older records
// fail the read.
TEST(NetTablesDroits, StaffProfilesRoundTripAndBrokenRecordsFail) {
    TDossierBrvEssai dossier;
    const String nom = dossier.Nom("profils.tlx");
    TCoupleBrvEssai a;
    a.Creer(nom);
    TXiAutorisationPersonnel& profils = *a.BaseXi->XiAutorisationPersonnel();
    ASSERT_NE(profils.NumeroProfilParDefaut(), 0u);
    TypeAutorisationPersonnel p;
    profils.RemplirArticleDefaut(p);
    p.Libelle = u"Infirmerie";
    p.Autorisations[MCP_Net].AutEleve.ConsulterTrombinoscope = true;
    p.Autorisations[MCP_Varenta].AutAbsence.ConsulterDispense = true;
    const uint32_t infirmerie = profils.CreerArticle(p);
    a.Enregistrer();
    const String copie = dossier.Nom("copie.tlx");
    EcrireFichierCatalogueEssai(copie, LireFichierCatalogueEssai(nom));
    TCoupleBrvEssai b;
    EXPECT_EQ(Arbre(b.Lire(copie).get()), u"nil");
    TXiAutorisationPersonnel& lus = *b.BaseXi->XiAutorisationPersonnel();
    const TypeAutorisationPersonnel lu = LuDroits(lus, profils.IdentDeNumero(infirmerie));
    EXPECT_TRUE(lu.Autorisations[MCP_Net].AutEleve.ConsulterTrombinoscope);
    EXPECT_TRUE(lu.Autorisations[MCP_Varenta].AutAbsence.ConsulterDispense);
    EXPECT_EQ(lus.NumeroProfilParDefaut(), lus.NumeroDeIdent(profils.IdentDeNumero(profils.NumeroProfilParDefaut())));

    TypeNetAutorisationPersonnelBrvAvant2000 p20{};
    p20.Libelle = TypeChaineCourte30(u"P");
    TypeNetAutorisationPersonnelBrvAvant2100 p21{};
    p21.Libelle = u"P";
    TypeNetAutorisationPersonnelBrvAvant2200 p22{};
    p22.Libelle = u"P";
    const std::tuple<const char*, TypeVersion, TBytes> lecteurs[] = {
        {"before 20", {16, 0, 0, 0}, stockes_essai::OctetsEnregistrement(p20)},
        {"before 21", {20, 0, 0, 0}, stockes_essai::OctetsEnregistrement(p21)},
        {"before 22", {21, 0, 0, 0}, stockes_essai::OctetsEnregistrement(p22)},
    };
    for (const auto& [nomLecteur, version, article] : lecteurs) {
        SCOPED_TRACE(nomLecteur);
        stockes_essai::VerifierLecteurCasseEssai(PVQ_TLX, version, u"AUTORISATIONPERSONNEL", article,
                                                 version < TypeVersion({20}) ? 4 : 5);
    }
}

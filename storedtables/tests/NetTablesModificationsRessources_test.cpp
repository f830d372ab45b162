// The stored modifications of resources: the resource read in the table of its kind, the 52
// dates bit for bit, the invalid kind, the kinds of older bases and broken sections. The
// replacement requests: their references by ident, the letter that may be none and the teacher
// that may not.

#include "data/persistence/ExceptionNet.h"
#include "storedtables/tables/NetTableBrv_ModificationRessource.h"
#include "storedtables/tests/BasesModificationsRessourcesEssai.h"
#include "storedtables/tests/EnregistrementsStockesEssai.h"
#include "storedtables/tests/FichierBrvEssai.h"
#include "storedtables/tests/TablesStockeesEssai.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/timetable/TableBrv_AnnulationCours.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_InfosDemandeRemplacement.h"
#include "tables/timetable/TableBrv_Salle.h"
#include "tables/timetable/TableBrv_Site.h"

#include <gtest/gtest.h>

namespace {

using namespace stockees_essai;
using net_essai::Arbre;

TEST(NetTablesModificationsRessources, ModificationsRoundTripWithTheirDatesBitForBit) {
    TDossierBrvEssai dossier;
    const String nom = dossier.Nom("modifs.tlx");
    TCoupleBrvEssai a;
    a.Creer(nom);
    TBaseXiBrvEssai& A = *a.BaseXi;
    const TypeModificationRessource modification = modifications_essai::RemplirModificationEssai(A);
    const uint32_t ident = modification.Ident;
    a.Enregistrer();
    const TBytes premier = LireFichierCatalogueEssai(nom);
    const String copie = dossier.Nom("copie.tlx");
    EcrireFichierCatalogueEssai(copie, premier);

    TCoupleBrvEssai b;
    EXPECT_EQ(Arbre(b.Lire(copie).get()), u"nil");
    TXiModificationRessource& modifications = *b.BaseXi->XiModificationRessource();
    const TypeModificationRessource lue = modifications.GetArticleExistant(modifications.NumeroDeIdent(ident))->Contenu();
    EXPECT_EQ(lue.GenreRessourceEx, ProfesseurEx);
    EXPECT_EQ(lue.GenreModification, gmrTlxActualise);
    EXPECT_EQ(lue.NumeroRessource,
              b.BaseXi->XiProfesseur()->NumeroDeIdent(A.XiProfesseur()->IdentDeNumero(modification.NumeroRessource)));
    for (uint32_t s = 1; s <= 52; ++s) EXPECT_EQ(double(lue.DateModification(s)), 46000.0 + s / 7.0) << s;
    b.Enregistrer();
    EXPECT_EQ(TSqueletteEssai(LireFichierCatalogueEssai(copie)).Element(u"MODIFICATIONRESSOURCE"),
              TSqueletteEssai(premier).Element(u"MODIFICATIONRESSOURCE"));
}

Octets ModificationEssai(uint32_t AIdent, uint8_t AGenre, uint32_t AIdentRessource) {
    Octets o;
    o.U32(AIdent).U8(AGenre).U32(AIdentRessource).U8(0);
    for (int i = 0; i < 52; ++i) o.F64(i);
    return o;
}

// The kinds of before 20 are today's first seven; any other, like today's invalid kind, is a
// row without resource and an error of that row, which is still read.
TEST(NetTablesModificationsRessources, KindsOfOlderBasesAndTheInvalidKind) {
    struct Cas {
        const char* Nom;
        TypeVersion Version;
        uint8_t Genre;
        TypeGenreRessourceEx Attendu;
        bool Erreur;
    };
    const Cas cas[] = {
        {"a room before 20", {19, 0, 0, 0}, 4, SalleEx, false},
        {"an unknown kind before 20", {19, 0, 0, 0}, 7, InvalideEx, true},
        {"the invalid kind", {22, 0, 0, 0}, 8, InvalideEx, true},
        {"a room", {22, 0, 0, 0}, 4, SalleEx, false},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Nom);
        TCoupleBrvEssai c;
        VersionEssai(c, PVQ_TLX, k.Version);
        TypeSite site;
        c.BaseXi->XiSite()->RemplirArticleDefaut(site);
        site.Nom = u"Nord";
        TypeSalle salle;
        c.BaseXi->XiSalle()->RemplirArticleDefaut(salle);
        salle.Nom = u"B12";
        salle.NumeroSite = c.BaseXi->XiSite()->CreerArticle(site);
        const uint32_t numero = c.BaseXi->XiSalle()->CreerArticle(salle);
        const uint32_t identSalle = c.BaseXi->XiSalle()->IdentDeNumero(numero);
        const ComPtr<IResultat> resultat =
            LireSection(c, u"MODIFICATIONRESSOURCE", Section({ModificationEssai(3, k.Genre, identSalle)}, true));
        EXPECT_EQ(resultat != nullptr, k.Erreur);
        if (k.Erreur) {
            EXPECT_NE(Arbre(resultat.get()).find(u"Ressource inexistante"), String::npos);
        }
        TXiModificationRessource& modifications = *c.BaseXi->XiModificationRessource();
        const TypeModificationRessource lue = modifications.GetArticleExistant(modifications.NumeroDeIdent(3))->Contenu();
        EXPECT_EQ(lue.GenreRessourceEx, k.Attendu);
        EXPECT_EQ(lue.NumeroRessource, k.Erreur ? 0u : numero);
        EXPECT_EQ(double(lue.DateModification(52)), 51.0);
    }
}

TEST(NetTablesModificationsRessources, BrokenSectionsFailTheRead) {
    const Octets o = ModificationEssai(3, 4, 1);
    for (const TypeVersion& version : {TypeVersion{19, 0, 0, 0}, TypeVersion{22, 0, 0, 0}}) {
        SCOPED_TRACE(ToUtf8(version.EnChaine(u".")));
        TCoupleBrvEssai c;
        VersionEssai(c, PVQ_TLX, version);
        EXPECT_THROW(LireSection(c, u"MODIFICATIONRESSOURCE", Section({TBytes(o.B.begin(), o.B.end() - 8)}, true)),
                     EExceptionNet);
        TCoupleBrvEssai d;
        VersionEssai(d, PVQ_TLX, version);
        EXPECT_THROW(LireSection(d, u"MODIFICATIONRESSOURCE", Section({o}, true, 0x7FFFFFFF)), EExceptionNet);
    }
}

// Replacement requests --------------------------------------------------------------------------

using modifications_essai::AnnulationDemandeEssai;

TNetInfosDemandeRemplacement& NetDemandesEssai(TCoupleBrvEssai& C) {
    return CoucheDe<TNetInfosDemandeRemplacement>(*C.Net->GetNetTableParNom(u"DEMANDEREMPLACEMENT"));
}

TEST(NetTablesModificationsRessources, ReplacementRequestsRoundTripByIdent) {
    TDossierBrvEssai dossier;
    const String nom = dossier.Nom("demandes.tlx");
    TCoupleBrvEssai a;
    a.Creer(nom);
    TBaseXiBrvEssai& A = *a.BaseXi;
    const modifications_essai::TypeDemandeEssai lignes = modifications_essai::RemplirDemandeEssai(A);
    const uint32_t annulation = lignes.Annulation, professeur = lignes.Professeur, ident = lignes.Ident;
    a.Enregistrer();
    const TBytes premier = LireFichierCatalogueEssai(nom);
    const String copie = dossier.Nom("copie.tlx");
    EcrireFichierCatalogueEssai(copie, premier);

    TCoupleBrvEssai b;
    EXPECT_EQ(Arbre(b.Lire(copie).get()), u"nil");
    TXiInfosDemandeRemplacement& demandes = *b.BaseXi->XiInfosDemandeRemplacement();
    const TypeInfosDemandeRemplacement lue = demandes.GetArticleExistant(demandes.NumeroDeIdent(ident))->Contenu();
    EXPECT_EQ(lue.NumeroAnnulation, b.BaseXi->XiAnnulationCours()->NumeroDeIdent(
                                        A.XiAnnulationCours()->IdentDeNumero(annulation)));
    EXPECT_NE(lue.NumeroAnnulation, 0u);
    EXPECT_EQ(lue.NumeroProfesseur,
              b.BaseXi->XiProfesseur()->NumeroDeIdent(A.XiProfesseur()->IdentDeNumero(professeur)));
    EXPECT_EQ(lue.SemaineRemplacement, 11u);
    EXPECT_TRUE(lue.EstProfesseurExclu);
    EXPECT_EQ(lue.NumeroLettreEnvoyee, 0u);
    b.Enregistrer();
    EXPECT_EQ(TSqueletteEssai(LireFichierCatalogueEssai(copie)).Element(u"DEMANDEREMPLACEMENT"),
              TSqueletteEssai(premier).Element(u"DEMANDEREMPLACEMENT"));
}

// The record field by field; no letter is the ident 0 without error, no teacher the ident 0
// reported; read back, a missing teacher is reported and the request kept.
TEST(NetTablesModificationsRessources, ReplacementRequestsHaveTheirExactBytesAndReportAMissingTeacher) {
    TCoupleBrvEssai c;
    c.Net->InitialiserBaseVide({}, false);
    TBaseXiBrvEssai& C = *c.BaseXi;
    const uint32_t annulation = AnnulationDemandeEssai(C);
    const uint32_t professeur = *C.XiProfesseur()->begin();
    const uint32_t identAnnulation = C.XiAnnulationCours()->IdentDeNumero(annulation);
    const uint32_t identProfesseur = C.XiProfesseur()->IdentDeNumero(professeur);
    TNetInfosDemandeRemplacement& net = NetDemandesEssai(c);
    struct Cas {
        const char* Nom;
        uint32_t Professeur;
        uint32_t IdentProfesseur;
        bool Erreur;
    };
    const Cas cas[] = {{"a teacher, no letter", professeur, identProfesseur, false}, {"no teacher", 0, 0, true}};
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Nom);
        const TypeInfosDemandeRemplacement demande{9, annulation, 52, k.Professeur, false, 0};
        TypeNetInfosDemandeRemplacement stocke;
        ComPtr<IResultat> erreur;
        net.ArticleVersStocke(demande, stocke, 1, 1, erreur);
        EXPECT_EQ(erreur != nullptr, k.Erreur);
        Octets attendu;
        attendu.U32(9).U32(identAnnulation).U32(52).U32(k.IdentProfesseur).U8(0).U32(0);
        EXPECT_EQ(stockes_essai::OctetsEnregistrement(stocke), TBytes(attendu));
    }
    Octets sans;
    sans.U32(9).U32(identAnnulation).U32(52).U32(0).U8(1).U32(0);
    Octets inconnu;
    inconnu.U32(10).U32(identAnnulation).U32(51).U32(identProfesseur + 500).U8(0).U32(0);
    TCoupleBrvEssai d;
    d.Net->InitialiserBaseVide({}, false);
    AnnulationDemandeEssai(*d.BaseXi);
    const ComPtr<IResultat> resultat = LireSection(d, u"DEMANDEREMPLACEMENT", Section({sans, inconnu}, true));
    EXPECT_NE(resultat, nullptr);
    TXiInfosDemandeRemplacement& demandes = *d.BaseXi->XiInfosDemandeRemplacement();
    ASSERT_EQ(demandes.NombreArticles(), 2u);
    for (uint32_t ident : {9u, 10u}) {
        const TypeInfosDemandeRemplacement lue = demandes.GetArticleExistant(demandes.NumeroDeIdent(ident))->Contenu();
        EXPECT_EQ(lue.NumeroProfesseur, 0u) << ident;
        EXPECT_NE(lue.NumeroAnnulation, 0u) << ident;
    }
}

TEST(NetTablesModificationsRessources, ReplacementRequestsFromTwentyForEveryProductAndBrokenSectionsFail) {
    struct Cas {
        TypeProduitVeltrane Produit;
        TypeVersion Version;
        bool Stockee;
    };
    const Cas cas[] = {
        {PVQ_TLX, {19, 9, 0, 0}, false},     {PVQ_TLX, {20, 0, 0, 0}, true},  {PVQ_VARENTA, {19, 0, 0, 0}, false},
        {PVQ_VARENTA, {21, 0, 0, 0}, true},  {PVQ_BRIVEL, {22, 0, 0, 0}, true},
        {PVQ_BASEUTILISATEUR, {19, 0, 0, 0}, false},
    };
    for (const Cas& k : cas) {
        TCoupleBrvEssai c;
        VersionEssai(c, k.Produit, k.Version);
        EXPECT_EQ(c.Net->GetNetTableParNom(u"DEMANDEREMPLACEMENT") != nullptr, k.Stockee)
            << ToUtf8(k.Version.EnChaine(u".")) << " product " << int(k.Produit);
    }
    Octets o;
    o.U32(9).U32(1).U32(52).U32(1).U8(0).U32(0);
    TCoupleBrvEssai c;
    VersionEssai(c, PVQ_TLX, {20, 0, 0, 0});
    EXPECT_THROW(LireSection(c, u"DEMANDEREMPLACEMENT", Section({TBytes(o.B.begin(), o.B.end() - 2)}, true)),
                 EExceptionNet);
    for (int32_t nombre : {-3, 0x7FFFFFFF}) {
        TCoupleBrvEssai d;
        VersionEssai(d, PVQ_TLX, {20, 0, 0, 0});
        EXPECT_THROW(LireSection(d, u"DEMANDEREMPLACEMENT", stockes_essai::SectionCompteEssai(nombre, {o})),
                     EExceptionNet)
            << nombre;
    }
}

} // namespace

// The courses' groups generated before an export, in a school base served by the data server: a
// course of two classes receives the group made of exactly those classes through the course
// service while the tables are written inside a simulation transaction; once it is cancelled the
// base, its journal and a logged-in client have seen nothing.

#include "exchange/exports/EnsembleTablesVarenta.h"
#include "exchange/exports/GenerationGroupesCours.h"
#include "exchange/exports/tests/TablesExportEssai.h"
#include "exchange/timetable/tests/ImportTlxEssai.h"
#include "declarations/ServicesEnProcessus.h"
#include "engine/client/AppelsServices.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_ContraintesClasse.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_RelationGroupeComposante.h"

#include <gtest/gtest.h>

namespace essai_generation_groupes {

class TGenerationGroupesEssai : public import_tlx_essai::TImportTlxEssai {
protected:
    void SetUp() override {
        TImportTlxEssai::SetUp();
        TBaseXiBrv* b = B.Base();
        ComPtr<ITransactionBase> t;
        b->DebuterTransaction(false, t);
        A = Classe(u"2A", 28);
        Bb = Classe(u"2B", 30);
        TypeGroupe g{};
        b->XiGroupe()->RemplirArticleDefaut(g);
        g.NomTlx = g.NomVarenta = u"2A2B";
        G = b->XiGroupe()->CreerArticle(g);
        for (uint32_t classe : {A, Bb}) {
            TypeRelationGroupeComposante composante{};
            b->XiRelationGroupeComposante()->RemplirArticleDefaut(composante);
            composante.NumeroGroupe = G;
            composante.NumeroComposante = classe;
            composante.GenreComposante = ::Classe;
            b->XiRelationGroupeComposante()->CreerArticle(composante);
        }
        t->Valider();
        Semaines.AjouterIntervalle(1, 40);
        const uint32_t classes[] = {A, Bb};
        Cours = ServiceBaseCourante<IServiceCours>()->CreerCoursSimple(
            SemaineAB, Semaines.FSemaines, 2, b->XiMatiere()->TousLesNumeros().front(), classes, ::Classe, 0, false, 0);
        ASSERT_NE(Cours, 0u);
        // Inside the weeks the export works on, as the marking of the current period leaves it.
        b->DebuterTransaction(false, t);
        TypeCours c{};
        b->XiCours()->LireArticle(Cours, c);
        c.DansDomaine = true;
        b->XiCours()->ModifierArticleSansControle(Cours, c);
        t->Valider();
    }

    uint32_t Classe(const char16_t* ANom, uint32_t AEffectif) {
        TBaseXiBrv* b = B.Base();
        TypeClasse k{};
        b->XiClasse()->RemplirArticleDefaut(k);
        k.Nom = ANom;
        k.Effectif = AEffectif;
        TypeContraintesClasse contraintes;
        b->XiContraintesClasse()->InitialiserArticle(&contraintes);
        k.NumeroContraintes = b->XiContraintesClasse()->CreerArticle(contraintes);
        return b->XiClasse()->CreerArticle(k);
    }

    uint32_t NombreGroupes() const {
        return B.Base()->XiRelationCoursRessource()->NombreRessourcesDuCoursParGenreSurDomaine(Cours, Groupe,
                                                                                                CDomainePlein);
    }
    uint32_t Ident(TXiClientServeur_* ATable, uint32_t ANumero) const { return ATable->IdentDeNumero(ANumero); }

    // A table of the collection as the dBase reader of the tests reads it back.
    static std::string Lire(ICollectionFluxImportExport& ACollection, const char16_t* ANom) {
        ComPtr<IFluxImportExport> flux;
        ACollection.Chercher(ANom, flux);
        EXPECT_TRUE(flux);
        if (!flux) return {};
        essai_tables_export::TDossierEssai dossier("tlx-generation-groupes-");
        const std::string chemin = dossier.Ecrire(ToUtf8(ANom), essai_tables_export::Octets(flux.get()));
        int statut = -1;
        const std::string lignes = essai_tables_export::Sortie(
            "/usr/bin/python3 " TLX_TEST_DATA "/exports/tests/data/lire_dbf.py " + chemin, statut);
        EXPECT_EQ(statut, 0) << lignes;
        return lignes;
    }

    uint32_t A = 0, Bb = 0, G = 0, Cours = 0;
    TypeDomaine Semaines;
};

} // namespace essai_generation_groupes

using GenerationGroupesCours = essai_generation_groupes::TGenerationGroupesEssai;

TEST_F(GenerationGroupesCours, TheExportedCourseHasItsGroupAndTheServedBaseSeesNothing) {
    if (access("/usr/bin/python3", X_OK) != 0) GTEST_SKIP() << "/usr/bin/python3 is missing";
    size_t vues = 0;
    essai_serveur::TClientServeurEssai& temoin = Temoin(vues);
    const uintmax_t taille = TailleBase();
    ASSERT_EQ(NombreGroupes(), 0u);

    ComPtr<ITransactionBase> simulation;
    B.Base()->DebuterTransaction(true, simulation);
    ComPtr<ICollectionFluxImportExport> collection;
    ConstruireTablesVarenta(false, 0, TSEP_Aucun, collection, nullptr, EncodeDate(2025, 1, 15));
    // Inside the run the course holds the group over its weeks.
    EXPECT_EQ(NombreGroupes(), 1u);
    simulation->Annuler();
    ASSERT_TRUE(collection);

    const std::string liens = Lire(*collection, u"TLX_RELATIONCOURS.DBF");
    const std::string lienGroupe = "|RESSOURCE=" + std::to_string(Ident(B.Base()->XiGroupe(), G)) +
                                   "|GENRE=Groupe|COURS=" + std::to_string(Ident(B.Base()->XiCours(), Cours)) + "|";
    EXPECT_NE(liens.find(lienGroupe), std::string::npos) << liens;
    // The group's head count is the engine's: the sum of its two classes.
    const std::string groupes = Lire(*collection, u"TLX_GROUPE.DBF");
    EXPECT_NE(groupes.find("|NOM=2A2B|NOMSTS=|EFFECTIF=58|"), std::string::npos) << groupes;

    EXPECT_EQ(NombreGroupes(), 0u);
    EXPECT_EQ(TailleBase(), taille);
    essaitcp::Traiter(50);
    EXPECT_EQ(Notifications(temoin), vues);
}

// A course already served by its group, and a course of one class that no group is made of, keep
// what they have.
TEST_F(GenerationGroupesCours, ACourseWithoutAMatchingGroupKeepsItsResources) {
    TBaseXiBrv* b = B.Base();
    const uint32_t seule[] = {A};
    TypeDomaine semaines;
    semaines.AjouterIntervalle(1, 40);
    const uint32_t cours2A = ServiceBaseCourante<IServiceCours>()->CreerCoursSimple(
        SemaineAB, semaines.FSemaines, 2, b->XiMatiere()->TousLesNumeros().front(), seule, ::Classe, 0, false, 0);
    ASSERT_NE(cours2A, 0u);
    ComPtr<ITransactionBase> simulation;
    b->DebuterTransaction(true, simulation);
    GenererGroupesDesCours(false, true, false);
    EXPECT_EQ(NombreGroupes(), 1u);
    EXPECT_EQ(b->XiRelationCoursRessource()->NombreRessourcesDuCoursParGenreSurDomaine(cours2A, Groupe, CDomainePlein),
              0u);
    // Run again, the course served by its one group is left as it is.
    GenererGroupesDesCours(false, true, false);
    EXPECT_EQ(NombreGroupes(), 1u);
    simulation->Annuler();
    EXPECT_EQ(NombreGroupes(), 0u);
}

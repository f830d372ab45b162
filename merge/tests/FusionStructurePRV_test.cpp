// Forecast structures carried from a source base into a destination: subject structures
// matched on their combination after the duration is fitted to the destination's places, class
// structures under the destination service of their first link, and the counts of classes and
// groups following the merged relations.

#include "merge/tests/FusionsPrevisionnelEssai.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/timetable/TableBrv_RelationDisciplineStructurePRV.h"
#include "tables/timetable/TableBrv_RelationStructureServiceClassePrev.h"
#include "tables/timetable/TableBrv_StructureClassePrev.h"
#include "tables/timetable/TableBrv_StructurePRV.h"

#include <gtest/gtest.h>

namespace essai_fusion_structure_prv {

class FusionStructurePRV : public ::testing::Test, protected TPrevisionnelEssai {
protected:
    void SetUp() override {
        Grille(Source, 60);
        Grille(Destination, 30);
        Matiere(Destination, u"Histoire");
        Maths = Matiere(Source, u"Maths");
        Physique = Matiere(Source, u"Physique");
        TypeServicePrevisionnel s{};
        Source.Base()->XiServicePrevisionnel()->RemplirArticleDefaut(s);
        Ponderation = s.NumeroPonderation;
    }
    uint32_t Structure(uint32_t ASousMatiere, uint32_t APonderation, int32_t AMinutes) {
        TXiStructurePRV* t = Source.Base()->XiStructurePRV();
        TypeStructurePRV s{};
        t->RemplirArticleDefaut(s);
        s.Ident = 1000 + t->NombreLogique();
        s.NumeroMatiere = Maths;
        s.NumeroSousMatiere = ASousMatiere;
        s.NumeroPonderation = APonderation;
        s.DureeMEF = Minutes(AMinutes);
        s.NombreClasses = 2;
        const uint32_t numero = t->CreerArticleSansControle(s);
        EXPECT_NE(numero, 0u);
        return numero;
    }
    void Position(uint32_t AStructure, uint32_t AIndice, TypeGenreStructure AGenre) {
        TXiRelationDisciplineStructurePRV* t = Source.Base()->XiRelationDisciplineStructurePRV();
        TypeRelationDisciplineStructurePRV r{};
        r.Ident = 1000 + t->NombreLogique();
        r.NumeroStructure = AStructure;
        r.IndiceStructure = AIndice;
        r.GenreStructure = AGenre;
        EXPECT_NE(t->CreerArticleSansControle(r), 0u);
    }
    static uint32_t StructureClasse(TBaseBrvFusionEssai& B, uint32_t AService, TypeGenreDureePrev AGenre) {
        TXiStructureClassePrev* t = B.Base()->XiStructureClassePrev();
        TypeStructureClassePrev s{};
        t->RemplirArticleDefaut(s);
        s.Ident = 1000 + t->NombreLogique();
        s.GenreDuree = AGenre;
        const uint32_t numero = t->CreerArticleSansControle(s);
        EXPECT_NE(numero, 0u);
        if (AService != 0) {
            TXiRelationStructureServiceClassePrev* liens = B.Base()->XiRelationStructureServiceClassePrev();
            TypeRelationStructureServiceClassePrev l{};
            l.Ident = 1000 + liens->NombreLogique();
            l.NumeroStructure = numero;
            l.NumeroService = AService;
            EXPECT_NE(liens->CreerArticleSansControle(l), 0u);
        }
        return numero;
    }

    TBaseBrvFusionEssai Source;
    TBaseBrvFusionEssai Destination;
    uint32_t Maths = 0;
    uint32_t Physique = 0;
    uint32_t Ponderation = 0;
};

TEST_F(FusionStructurePRV, StructuresAjusteesReunieesEtLesIncompletesLaissees) {
    const uint32_t s55 = Structure(Physique, Ponderation, 55);
    Structure(Physique, Ponderation, 45);
    Structure(0, Ponderation, 60);
    Structure(Physique, 0, 60);
    // Three class positions and a group one on the structure that counted two classes.
    for (uint32_t i = 1; i <= 3; ++i) Position(s55, i, GS_Classe);
    const uint32_t s60 = Structure(Physique, Ponderation, 60);
    Position(s60, 1, GS_Classe);
    Position(s60, 1, GS_Groupe);

    EXPECT_EQ(TexteFusionEssai(FusionnerPrevisionnel(Source, Destination)), "");

    TXiStructurePRV* t = Destination.Base()->XiStructurePRV();
    ASSERT_EQ(t->NombreArticles(), 2u) << "55 and 45 minutes both fit one 30-minute place";
    std::vector<std::string> lignes;
    for (uint32_t n : t->TousLesNumeros()) {
        const auto s = TBaseBrvFusionEssai::Lire<TypeStructurePRV>(t, n);
        lignes.push_back(std::to_string(DureeFoisEntierArrondi(s.DureeMEF, 1440)) + " classes " +
                         std::to_string(s.NombreClasses) + " groupes " + std::to_string(s.NombreGroupes));
    }
    // Each relation sets the count of its own kind to all the structure's relations so far,
    // whatever their kind: the class one counted one, the group one then two.
    EXPECT_EQ(lignes, (std::vector<std::string>{"30 classes 3 groupes 0", "60 classes 1 groupes 2"}));

    // A second run finds every structure and relation again.
    const uint32_t relations = Destination.Base()->XiRelationDisciplineStructurePRV()->NombreArticles();
    EXPECT_EQ(relations, 5u);
    EXPECT_EQ(TexteFusionEssai(FusionnerPrevisionnel(Source, Destination)), "");
    EXPECT_EQ(t->NombreArticles(), 2u);
    EXPECT_EQ(Destination.Base()->XiRelationDisciplineStructurePRV()->NombreArticles(), relations);
}

TEST_F(FusionStructurePRV, StructuresDeClasseSousLeServiceDeLeurPremierLien) {
    const uint32_t mathsD = Matiere(Destination, u"Maths");
    const uint32_t classeD = Classe(Destination, u"2A");
    const uint32_t avecStructure = Service(Destination, classeD, mathsD, 0, 120);
    const uint32_t existante = StructureClasse(Destination, avecStructure, gdpClasse);
    StructureClasse(Destination, avecStructure, gdpDedoublee);
    Service(Destination, classeD, mathsD, 0, 60);

    const uint32_t classe = Classe(Source, u"2A");
    const uint32_t s120 = Service(Source, classe, Maths, 0, 120);
    const uint32_t s60 = Service(Source, classe, Maths, 0, 60);
    const uint32_t sansHeures = Service(Source, classe, Maths, 0, 0);
    StructureClasse(Source, s120, gdpClasse);
    StructureClasse(Source, s120, gdpClasse);
    StructureClasse(Source, s60, gdpClasse);
    StructureClasse(Source, s60, gdpClasse);
    StructureClasse(Source, 0, gdpClasse);
    StructureClasse(Source, sansHeures, gdpClasse);
    const uint32_t avant = Destination.Base()->XiStructureClassePrev()->NombreArticles();

    EXPECT_EQ(TexteFusionEssai(FusionnerPrevisionnel(Source, Destination)), "");

    // Both structures of the service that had one meet it; the other service had none, so its
    // two come in as new ones; the unlinked one and the one of a service without hours do not.
    TBaseXiBrv* d = Destination.Base();
    EXPECT_EQ(d->XiStructureClassePrev()->NombreArticles(), avant + 2);
    const std::vector<uint32_t> structures = d->XiRelationStructureServiceClassePrev()->StructuresDuService(avecStructure);
    EXPECT_EQ(structures.size(), 2u) << "the links met the existing structure's";
    EXPECT_NE(std::find(structures.begin(), structures.end(), existante), structures.end());
}

} // namespace essai_fusion_structure_prv

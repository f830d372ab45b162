// Classes, partitions, class parts, groups and the subjects of a class carried from a source
// base into a destination holding rows of its own: rows matched by names, the empty class by
// its origin, a group whose name stands for another composition renamed, nothing added by a
// second run.

#include "merge/tests/FusionsClassesEssai.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace essai_fusion_classe {

class FusionClasse : public ::testing::Test, protected TClassesEssai {
protected:
    static ComPtr<IErreur> Fusionner(TBaseBrvFusionEssai& ASource, TBaseBrvFusionEssai& ADestination,
                                     TypeModeFusion AMode = MF_Fusion) {
        return FusionnerClassesEssai(ASource, ADestination, AMode);
    }
    ComPtr<IErreur> Fusionner(TypeModeFusion AMode = MF_Fusion) { return Fusionner(Source, Destination, AMode); }

    // A base's classes, partitions, parts, groups and class subjects, by names.
    static std::set<std::string> Lignes(TBaseXiBrv* B) {
        auto classe = [&](uint32_t n) {
            TypeClasse k{};
            return B->XiClasse()->TryLireArticle(n, k) ? ToUtf8(k.Nom) : std::string("-");
        };
        auto matiere = [&](uint32_t n) {
            TypeMatiere m{};
            return n && B->XiMatiere()->TryLireArticle(n, m) ? ToUtf8(m.Libelle) : std::string("-");
        };
        std::set<std::string> lignes;
        for (uint32_t n : *B->XiClasse()) lignes.insert("classe " + classe(n));
        for (uint32_t n : *B->XiPartition()) {
            TypePartition p{};
            B->XiPartition()->LireArticle(n, p);
            lignes.insert("partition " + classe(p.NumeroClasse) + " " + ToUtf8(p.Nom));
        }
        for (uint32_t n : *B->XiPartieDeClasse()) {
            TypePartieDeClasse p{};
            B->XiPartieDeClasse()->LireArticle(n, p);
            const std::string partition = p.NumeroPartition ? ToUtf8(B->XiPartition()->GetNom(p.NumeroPartition)) : "-";
            lignes.insert("partie " + classe(p.NumeroClasse) + "/" + partition + "/" + ToUtf8(p.Nom) + " " +
                          (p.GenerationAutomatique == GAPMatiere ? matiere(p.ValeurGeneration) : "-"));
        }
        for (uint32_t n : *B->XiGroupe()) {
            TypeGroupe g{};
            B->XiGroupe()->LireArticle(n, g);
            lignes.insert("groupe " + ToUtf8(g.NomTlx));
        }
        for (uint32_t n : *B->XiRelationClasseMatiere()) {
            TypeRelationClasseMatiere r{};
            B->XiRelationClasseMatiere()->LireArticle(n, r);
            lignes.insert("matiere " + classe(r.NumeroClasse) + " " + matiere(r.NumeroMatiere) + " " +
                          std::to_string(r.Poids));
        }
        return lignes;
    }

    TBaseBrvFusionEssai Source;
    TBaseBrvFusionEssai Destination;
};

TEST_F(FusionClasse, LaDestinationRecoitClassesPartitionsPartiesEtMatieresPuisRienDePlus) {
    // Rows of the destination's own first, so that no source number is its destination number.
    Partie(Destination, Partition(Destination, Classe(Destination, u"1B"), u"Langues"), u"Anglais");
    Matiere(Destination, u"Histoire");
    const uint32_t maths = Matiere(Source, u"Maths");
    const uint32_t troisA = Classe(Source, u"3A");
    const uint32_t groupes = Partition(Source, troisA, u"Groupes");
    Partie(Source, groupes, u"G1");
    Partie(Source, groupes, u"G2", maths);
    TypeRelationClasseMatiere lien{};
    Source.Base()->XiRelationClasseMatiere()->RemplirArticleDefaut(lien);
    lien.NumeroClasse = troisA;
    lien.NumeroMatiere = maths;
    lien.Poids = 3;
    Source.Base()->XiRelationClasseMatiere()->CreerArticle(lien);
    const std::set<std::string> avant = Lignes(Destination.Base());

    EXPECT_EQ(TexteFusionEssai(Fusionner()), "");
    const std::set<std::string> apres = Lignes(Destination.Base());
    const char* const attendues[] = {"classe 3A", "partition 3A Groupes", "partie 3A/Groupes/G1 -",
                                     "partie 3A/Groupes/G2 Maths", "matiere 3A Maths 3"};
    for (const char* l : attendues) EXPECT_TRUE(apres.count(l)) << l;
    for (const std::string& l : avant) EXPECT_TRUE(apres.count(l)) << l;
    EXPECT_EQ(apres.size(), avant.size() + std::size(attendues));
    TXiClasse* classes = Destination.Base()->XiClasse();
    EXPECT_TRUE(TBaseBrvFusionEssai::Lire<TypeClasse>(classes, classes->ChercherParNom(u"3A")).EstExtrait);
    EXPECT_EQ(classes->NombreClassesNonReservees(), 2u) << "the empty classes met";

    EXPECT_EQ(TexteFusionEssai(Fusionner()), "");
    EXPECT_EQ(Lignes(Destination.Base()), apres) << "merged again: nothing added";
}

TEST_F(FusionClasse, LaClasseVideDeLaSourceRejointCelleDeLaDestinationQuelQueSoitSonNom) {
    TXiClasse* classes = Destination.Base()->XiClasse();
    const uint32_t vide = classes->TrouverOuCreerClasseVide(false);
    TypeClasse k = TBaseBrvFusionEssai::Lire<TypeClasse>(classes, vide);
    k.Nom = u"Sans classe";
    classes->ModifierArticleSansControle(vide, k);
    ASSERT_NE(Source.Base()->XiClasse()->TrouverOuCreerClasseVide(false), 0u);
    const uint32_t avant = classes->NombreArticles();

    EXPECT_EQ(TexteFusionEssai(Fusionner()), "");
    EXPECT_EQ(classes->NombreArticles(), avant);
    EXPECT_EQ(classes->ChercherParNom(u""), 0u) << "no second empty class";
}

// A class or part whose administration division was not carried over keeps no link in a merge
// and is left out of a conversion, with the partition and part that hang on it.
TEST_F(FusionClasse, UnLienAUneDivisionSansTraductionTombeEnFusionEtEcarteEnConversion) {
    for (TypeModeFusion mode : {MF_Fusion, MF_Conversion}) {
        SCOPED_TRACE(ToUtf8(GetEnumName(mode)));
        TBaseBrvFusionEssai source, destination;
        const uint32_t classe = Classe(source, u"4C", Division(source, u"4C"));
        Partie(source, Partition(source, classe, u"Demi"), u"D1");
        EXPECT_EQ(TexteFusionEssai(Fusionner(source, destination, mode)), "");
        const uint32_t k = destination.Base()->XiClasse()->ChercherParNom(u"4C");
        const std::set<std::string> lignes = Lignes(destination.Base());
        if (mode == MF_Fusion) {
            ASSERT_NE(k, 0u);
            EXPECT_EQ(TBaseBrvFusionEssai::Lire<TypeClasse>(destination.Base()->XiClasse(), k).NumeroDivisionGEP, 0u);
            EXPECT_TRUE(lignes.count("partie 4C/Demi/D1 -"));
        } else {
            EXPECT_EQ(k, 0u);
            EXPECT_FALSE(lignes.count("partition 4C Demi"));
        }
    }
}

TEST_F(FusionClasse, UnGroupeDontLeNomDesigneUneAutreCompositionEstRenomme) {
    // In both bases: 3A and 3B, each split into halves.
    uint32_t parties[2][2][2] = {};
    TBaseBrvFusionEssai* bases[2] = {&Source, &Destination};
    for (int b = 0; b < 2; ++b)
        for (int k = 0; k < 2; ++k) {
            const uint32_t partition = Partition(*bases[b], Classe(*bases[b], k ? u"3B" : u"3A"), u"Demi");
            parties[b][k][0] = Partie(*bases[b], partition, u"D1");
            parties[b][k][1] = Partie(*bases[b], partition, u"D2");
        }
    Groupe(Destination, u"G1", {parties[1][1][0], parties[1][1][1]}); // 3B's halves
    Groupe(Destination, u"G1_1", {parties[1][1][0]});
    Groupe(Destination, u"Latin", {parties[1][0][0], parties[1][1][0]});
    Groupe(Destination, u"ABCDEFGHIJKLMNOPQRS", {parties[1][0][0]});
    Groupe(Source, u"G1", {parties[0][0][0], parties[0][0][1]});               // 3A's halves
    Groupe(Source, u"Latin", {parties[0][1][0], parties[0][0][0]});            // same parts, other order
    Groupe(Source, u"ABCDEFGHIJKLMNOPQRS", {parties[0][0][1]});                // cut to 17 characters
    const std::set<std::string> avant = Lignes(Destination.Base());

    EXPECT_EQ(TexteFusionEssai(Fusionner()), "");
    const std::set<std::string> apres = Lignes(Destination.Base());
    const std::set<std::string> nouveaux = [&] {
        std::set<std::string> n;
        for (const std::string& l : apres)
            if (!avant.count(l)) n.insert(l);
        return n;
    }();
    EXPECT_EQ(nouveaux, (std::set<std::string>{"groupe G1_1_2", "groupe ABCDEFGHIJKLMNOPQ_1"}));
    TXiGroupe* groupes = Destination.Base()->XiGroupe();
    auto* dest = Destination.Base();
    EXPECT_EQ(TFusionGroupe::Composition(dest, groupes->ChercherParNomTlx(u"G1_1_2")),
              TFusionGroupe::Composition(Source.Base(), Source.Base()->XiGroupe()->ChercherParNomTlx(u"G1")));
    for (uint32_t n : *groupes) {
        TypeGroupe g = TBaseBrvFusionEssai::Lire<TypeGroupe>(groupes, n);
        EXPECT_EQ(groupes->ChercherParNomVarenta(g.NomVarenta), n) << "marks names stay unique";
    }

    EXPECT_EQ(TexteFusionEssai(Fusionner()), "");
    EXPECT_EQ(Lignes(Destination.Base()), apres) << "merged again: the renamed groups met";
}

} // namespace essai_fusion_classe

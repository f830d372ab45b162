// Classes, partitions, class parts, groups and the subjects of a class carried from a source
// base into a destination holding rows of its own: rows matched by names, the empty class by
// its origin, a group whose name stands for another composition renamed, nothing added by a
// second run.

#include "merge/tables/FusionClasse.h"
#include "merge/tables/FusionGroupe.h"
#include "merge/tables/FusionMatiere.h"
#include "merge/tables/FusionPartieDeClasse.h"
#include "merge/tables/FusionPartition.h"
#include "merge/tables/FusionRelationClasseMatiere.h"
#include "merge/tests/FusionBasesBrvEssai.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"
#include "tables/marks/TableBrv_MaquetteReleve.h"
#include "tables/mirrors/TableBrv_DivisionGEP.h"
#include "tables/references/TableBrv_Contrat.h"
#include "tables/timetable/TableBrv_ContraintesClasse.h"
#include "tables/timetable/TableBrv_RelationGroupeComposante.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace essai_fusion_classe {

// The components of groups, whose own merger is not under test: both ends translated.
class TFusionComposantesEssai : public TFusionTable<TypeRelationGroupeComposante, TXiRelationGroupeComposante> {
public:
    TFusionComposantesEssai() : TFusionTable({MF_Fusion, MF_Conversion}) {}
    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeRelationGroupeComposante& AArticle,
                              ComPtr<IErreur>& AErreur) override {
        AErreur = nullptr;
        TypeRelationGroupeComposante r = AArticle;
        const TClassXiCS composante =
            r.GenreComposante == Classe ? ClassOf<TXiClasse>() : ClassOf<TXiPartieDeClasse>();
        if (!FusionBases()->TranslaterCle(ClassOf<TXiGroupe>(), r.NumeroGroupe, true) ||
            !FusionBases()->TranslaterCle(composante, r.NumeroComposante, true))
            return;
        TrouverOuCreer(FTableDestT->IndexGroupeComposante, ANumeroSrc, r, 0, AErreur);
    }
};

class FusionClasse : public ::testing::Test {
protected:
    static uint32_t Classe(TBaseBrvFusionEssai& B, const String& ANom, uint32_t ADivision = 0) {
        TBaseXiBrv* b = B.Base();
        TypeContraintesClasse contraintes;
        b->XiContraintesClasse()->RemplirArticleDefaut(contraintes);
        TypeClasse c;
        b->XiClasse()->RemplirArticleDefaut(c);
        c.Nom = ANom;
        c.NumeroDivisionGEP = ADivision;
        c.NumeroContraintes = b->XiContraintesClasse()->CreerArticle(contraintes);
        return b->XiClasse()->CreerArticle(c);
    }
    static uint32_t Partition(TBaseBrvFusionEssai& B, uint32_t AClasse, const String& ANom) {
        TypePartition p{};
        B.Base()->XiPartition()->RemplirArticleDefaut(p);
        p.Nom = ANom;
        p.NumeroClasse = AClasse;
        return B.Base()->XiPartition()->CreerArticle(p);
    }
    static uint32_t Partie(TBaseBrvFusionEssai& B, uint32_t APartition, const String& ANom, uint32_t AMatiere = 0) {
        TypePartieDeClasse p{};
        B.Base()->XiPartieDeClasse()->RemplirArticleDefaut(p);
        p.Nom = ANom;
        p.NumeroPartition = APartition;
        p.NumeroClasse = B.Base()->XiPartition()->GetNumeroClasse(APartition);
        if (AMatiere != 0) {
            p.GenerationAutomatique = GAPMatiere;
            p.ValeurGeneration = AMatiere;
        }
        return B.Base()->XiPartieDeClasse()->CreerArticle(p);
    }
    static uint32_t Matiere(TBaseBrvFusionEssai& B, const String& ALibelle) {
        TypeMatiere m{};
        B.Base()->XiMatiere()->RemplirArticleDefaut(m);
        m.Libelle = ALibelle;
        m.Code = ALibelle;
        return B.Base()->XiMatiere()->CreerArticle(m);
    }
    // A group of the class parts given.
    static uint32_t Groupe(TBaseBrvFusionEssai& B, const String& ANom, std::initializer_list<uint32_t> AParties) {
        TXiGroupe* groupes = B.Base()->XiGroupe();
        TypeGroupe g{};
        groupes->RemplirArticleDefaut(g);
        g.NomTlx = ANom;
        g.NomVarenta = groupes->NomVarentaLibre(ANom, 0);
        const uint32_t n = groupes->CreerArticle(g);
        for (uint32_t partie : AParties) {
            TypeRelationGroupeComposante r{0, n, partie, PartieDivision};
            B.Base()->XiRelationGroupeComposante()->CreerArticle(r);
        }
        return n;
    }
    static uint32_t Division(TBaseBrvFusionEssai& B, const String& ANom) {
        TypeDivisionGEP d{};
        B.Base()->XiDivisionGEP()->RemplirArticleDefaut(d);
        d.Nom = ANom;
        return B.Base()->XiDivisionGEP()->CreerArticle(d);
    }

    static ComPtr<IErreur> Fusionner(TBaseBrvFusionEssai& ASource, TBaseBrvFusionEssai& ADestination,
                                     TypeModeFusion AMode = MF_Fusion) {
        return FusionnerBasesEssai(ASource, ADestination, AMode, [](TFusionBases& f) {
            const TypeModesFusion modes{MF_Fusion, MF_Conversion};
            f.AjouterFusionTable(new TFusionAppuiEssai<TypeEtablissementBase, TXiEtablissementBase>(
                [](TXiEtablissementBase* t) { return t->IndexRang; }));
            f.AjouterFusionTable(new TFusionAppuiEssai<TypeMaquetteReleve, TXiMaquetteReleve>(
                [](TXiMaquetteReleve* t) { return t->IndexLibelle; }));
            f.AjouterFusionTable(new TFusionAppuiEssai<TypeContrat, TXiContrat>(
                [](TXiContrat* t) { return t->IndexCode; }));
            f.AjouterFusionTable(new TFusionAppuiEssai<TypeContraintesClasse, TXiContraintesClasse>({}));
            f.AjouterFusionTable(new TFusionMatiere(modes));
            f.AjouterFusionTable(new TFusionClasse(modes));
            f.AjouterFusionTable(new TFusionGroupe(modes));
            f.AjouterFusionTable(new TFusionPartition(modes));
            f.AjouterFusionTable(new TFusionPartieDeClasse(modes));
            f.AjouterFusionTable(new TFusionRelationClasseMatiere(modes));
            f.AjouterFusionTable(new TFusionComposantesEssai);
        });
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

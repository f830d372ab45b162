// The stored links of courses: the resources of a course in every layout, its substitutes,
// the layouts and first versions chosen by product and version, and broken sections.

#include "data/persistence/ExceptionNet.h"
#include "queries/schema/tests/SchemaEssai.h"
#include "storedtables/tables/NetTableBrv_RelationCours.h"
#include "storedtables/tests/BasesRelationsCoursEssai.h"
#include "storedtables/tests/FichierBrvEssai.h"
#include "storedtables/tests/TablesStockeesEssai.h"
#include "tables/people/TableBrv_PrecisionDroit.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/timetable/TableBrv_Alternance.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_Salle.h"

#include <gtest/gtest.h>

namespace {

using namespace stockees_essai;
using net_essai::Arbre;

using relations_cours_essai::CoursRelationEssai;

// The content of a DATA section of a file: what follows its name, class and size.
TBytes ContenuSectionEssai(const TBytes& AElement) {
    size_t position = 0;
    for (int i = 0; i < 3; ++i) {
        int32_t longueur = 0;
        std::memcpy(&longueur, AElement.data() + position, 4);
        position += 4 + size_t(longueur);
    }
    return TBytes(AElement.begin() + std::ptrdiff_t(position + 4), AElement.end());
}

TEST(NetTablesRelationsCours, FactoriesPickTheLayoutAndFirstVersion) {
    struct Cas {
        TypeProduitVeltrane Produit;
        TypeVersion Version;
        const TClassInfo* Ressource; // nil: not stored
        bool Substitut;
    };
    const Cas cas[] = {
        {PVQ_TLX, {15, 0, 0, 0}, &TNetRelationCoursRessourceTlxAvant16_0_3::ClassInfo, true},
        {PVQ_TLX, {16, 0, 2, 9}, &TNetRelationCoursRessourceTlxAvant16_0_3::ClassInfo, true},
        {PVQ_TLX, {16, 0, 3, 0}, &TNetRelationCoursRessourceTlxAvant20_0_0::ClassInfo, true},
        {PVQ_TLX, {20, 0, 0, 0}, &TNetRelationCoursRessource::ClassInfo, true},
        {PVQ_VARENTA, {8, 0, 0, 5}, nullptr, false},
        {PVQ_VARENTA, {8, 0, 1, 0}, nullptr, true},
        {PVQ_VARENTA, {9, 0, 0, 0}, &TNetRelationCoursProfesseurVRTAvant20_0_0::ClassInfo, true},
        {PVQ_VARENTA, {19, 5, 0, 0}, &TNetRelationCoursProfesseurVRTAvant20_0_0::ClassInfo, true},
        {PVQ_VARENTA, {20, 0, 0, 0}, &TNetRelationCoursRessource::ClassInfo, true},
        {PVQ_BRIVEL, {19, 9, 0, 0}, nullptr, false},
        {PVQ_BRIVEL, {20, 0, 0, 0}, &TNetRelationCoursRessource::ClassInfo, true},
    };
    TCoupleBrvEssai c;
    for (const Cas& k : cas) {
        SCOPED_TRACE(ToUtf8(k.Version.EnChaine(u".")) + " " + std::to_string(k.Produit));
        VersionEssai(c, k.Produit, k.Version);
        TNetXi* ressource = c.Net->GetNetTableParNom(u"RELATIONCOURSRESSOURCE");
        EXPECT_EQ(ressource ? ressource->ClassType() : nullptr, k.Ressource);
        EXPECT_EQ(c.Net->GetNetTableParNom(u"RELATIONCOURSSUBSTITUT") != nullptr, k.Substitut);
    }
}

// A base's links are written with the idents of what they name, in exact bytes for the
// substitutes, and read back into a base whose courses have the same idents.
TEST(NetTablesRelationsCours, LinksAreWrittenByIdentAndReadBack) {
    TDossierBrvEssai dossier;
    const String nom = dossier.Nom("cours.tlx");
    TCoupleBrvEssai a;
    a.Creer(nom);
    TBaseXiBrvEssai& A = *a.BaseXi;
    const relations_cours_essai::TypeRelationsCoursEssai liens = relations_cours_essai::RemplirRelationsCoursEssai(A);
    const uint32_t normal = liens.Normal, substitut = liens.Substitut;
    const TypeRelationCoursRessource& r = liens.Ressource;
    a.Enregistrer();

    const TSqueletteEssai fichier(LireFichierCatalogueEssai(nom));
    Octets substituts;
    substituts.U32(1).I32(1).U32(0x69547241).U32(1);
    substituts.U32(A.XiCours()->IdentDeNumero(normal)).U32(A.XiCours()->IdentDeNumero(substitut));
    substituts.U8(0x04).U8(0).U8(0).U8(0).U8(0).U8(0).U8(0).U8(0);
    EXPECT_EQ(fichier.Element(u"RELATIONCOURSSUBSTITUT"),
              TBytes(Octets()
                         .Chaine("DATA")
                         .Chaine("RELATIONCOURSSUBSTITUT")
                         .Chaine("TNetRelationCoursSubstitut")
                         .I32(int32_t(substituts.B.size()))
                         .Bloc(substituts)));

    TCoupleBrvEssai b;
    b.Creer(dossier.Nom("relue.tlx"));
    TBaseXiBrvEssai& B = *b.BaseXi;
    // Made in the same order: the same idents.
    const uint32_t normalB = CoursRelationEssai(B);
    const uint32_t substitutB = CoursRelationEssai(B);
    ASSERT_EQ(B.XiCours()->IdentDeNumero(substitutB), A.XiCours()->IdentDeNumero(substitut));
    for (const char16_t* table : {u"RELATIONCOURSRESSOURCE", u"RELATIONCOURSSUBSTITUT"})
        EXPECT_EQ(Arbre(LireSection(b, table, ContenuSectionEssai(fichier.Element(table))).get()), u"nil");
    ASSERT_EQ(B.XiRelationCoursRessource()->NombreArticles(), 1u);
    TypeRelationCoursRessource lue = B.XiRelationCoursRessource()->GetArticleExistant(
        B.XiRelationCoursRessource()->NumeroDeIdent(1))->Contenu();
    EXPECT_EQ(lue.NumeroCours, substitutB);
    lue.NumeroCours = r.NumeroCours;
    EXPECT_EQ(lue.NomGroupe, r.NomGroupe);
    EXPECT_EQ(lue.NumeroRessource, B.XiSalle()->NumeroSalleVide());
    EXPECT_TRUE(lue.DomaineRelation == r.DomaineRelation);
    EXPECT_EQ(lue.NumeroAlternance, r.NumeroAlternance);
    EXPECT_EQ(lue.NumeroMatiere, r.NumeroMatiere);
    EXPECT_TRUE(lue.RessourceObligatoire);
    const TypeRelationCoursSubstitut& su =
        B.XiRelationCoursSubstitut()->GetArticleExistant(B.XiRelationCoursSubstitut()->NumeroDeIdent(1))->Contenu();
    EXPECT_EQ(su.NumeroCoursNormal, normalB);
    EXPECT_EQ(su.NumeroCoursSubstitut, substitutB);
}

// The older layouts of this product and of the marks product.
TEST(NetTablesRelationsCours, OlderResourceLayoutsAreRead) {
    TCoupleBrvEssai c;
    TBaseXiBrvEssai& B = *c.BaseXi;
    const uint32_t cours = CoursRelationEssai(B);
    TypeRelationCoursRessource defaut;
    B.XiRelationCoursRessource()->InitialiserArticle(&defaut);
    const uint32_t numeroAlternance = defaut.NumeroAlternance;
    const uint32_t numeroMatiere = defaut.NumeroMatiere;
    const uint32_t identAlternance = B.XiAlternance()->IdentDeNumero(numeroAlternance);
    const uint32_t identMatiere = B.XiMatiere()->IdentDeNumero(numeroMatiere);
    const uint32_t identCours = B.XiCours()->IdentDeNumero(cours);
    std::vector<uint32_t> professeurs;
    B.XiProfesseur()->TousLesNumeros(professeurs);
    ASSERT_FALSE(professeurs.empty());
    const uint32_t prof = professeurs.front(); // a reserved teacher
    const uint32_t identProf = B.XiProfesseur()->IdentDeNumero(prof);

    auto ressource = [&](uint32_t AIdent, uint8_t AGenre, uint32_t ARessource, std::string_view AGroupe,
                         int32_t ALongueur, bool AProprietaire, uint32_t AIdentProprietaire) {
        Octets o;
        o.U32(AIdent).U32(identCours).U32(ARessource).U8(AGenre);
        ChaineCourte(o, 16, AGroupe, ALongueur);
        o.U8(0xFE).U8(0).U8(0).U8(0).U8(0).U8(0).U8(0).U8(0);
        o.U32(identAlternance).U32(0).U32(identMatiere).U8(1);
        if (AProprietaire) o.U32(AIdentProprietaire);
        return TBytes(o);
    };
    const std::string seize(16, 'g');

    // 16.0.2: a group name of exactly 16 characters reads whole.
    VersionEssai(c, PVQ_TLX, {16, 0, 2, 0});
    EXPECT_EQ(Arbre(LireSection(c, u"RELATIONCOURSRESSOURCE",
                                Section({ressource(1, Professeur, identProf, seize, -1, false, 0)}, true))
                        .get()),
              u"nil");
    const TypeRelationCoursRessource r1 = B.XiRelationCoursRessource()->GetArticleExistant(
        B.XiRelationCoursRessource()->NumeroDeIdent(1))->Contenu();
    EXPECT_EQ(r1.NomGroupe, String(16, u'g'));
    EXPECT_EQ(r1.NumeroCours, cours);
    EXPECT_EQ(r1.NumeroRessource, prof);
    EXPECT_EQ(r1.NumeroAlternance, numeroAlternance);
    EXPECT_EQ(r1.NumeroMatiere, numeroMatiere);
    EXPECT_EQ(r1.NumeroPonderation, 0u);
    EXPECT_TRUE(r1.RessourceObligatoire);

    // 16.0.3 to 19: the owner becomes his right to delete the course; an owner no teacher
    // has gives teacher 0, without error.
    VersionEssai(c, PVQ_TLX, {19, 0, 0, 0});
    EXPECT_EQ(Arbre(LireSection(c, u"RELATIONCOURSRESSOURCE",
                                Section({ressource(2, Professeur, identProf, "G1", -1, true, identProf),
                                         ressource(3, Professeur, identProf, "G2", -1, true, 999)},
                                        true))
                        .get()),
              u"nil");
    std::vector<uint32_t> numeros;
    B.XiPrecisionDroit()->TousLesNumeros(numeros);
    std::vector<TypePrecisionDroit> precisions;
    for (uint32_t n : numeros) precisions.push_back(B.XiPrecisionDroit()->GetArticleExistant(n)->Contenu());
    ASSERT_GE(precisions.size(), 1u);
    EXPECT_EQ(precisions[0].Genre, GPD_SuppressionCours);
    EXPECT_EQ(precisions[0].Pour.Genre, GPDP_Professeur);
    EXPECT_EQ(precisions[0].Pour.NumeroPour, prof);
    EXPECT_EQ(precisions[0].Sur.Genre, GPDS_Cours);
    EXPECT_EQ(precisions[0].Sur.NumeroSur, cours);
    EXPECT_NE(B.XiRelationCoursRessource()->NumeroDeIdent(3), 0u);

    // Marks product before 20: a course-teacher link is a teacher resource, nothing else set.
    TCoupleBrvEssai v;
    VersionEssai(v, PVQ_VARENTA, {19, 0, 0, 0});
    TBaseXiBrvEssai& V = *v.BaseXi;
    ASSERT_EQ(CoursRelationEssai(V), cours);
    Octets vrt;
    vrt.U32(4).U32(identCours).U32(identProf);
    EXPECT_EQ(Arbre(LireSection(v, u"RELATIONCOURSRESSOURCE", Section({vrt}, true)).get()), u"nil");
    const TypeRelationCoursRessource r4 = V.XiRelationCoursRessource()->GetArticleExistant(
        V.XiRelationCoursRessource()->NumeroDeIdent(4))->Contenu();
    EXPECT_EQ(r4.GenreRessource, Professeur);
    EXPECT_EQ(r4.NumeroRessource, prof);
    EXPECT_EQ(r4.NomGroupe, u"");
}

// A kind beyond the five is reported, the link kept without resource; a group name whose
// length word is above 16 is reported too.
TEST(NetTablesRelationsCours, BadKindsAndLengthsAreReportedAndTheLinkKept) {
    TCoupleBrvEssai c;
    TBaseXiBrvEssai& B = *c.BaseXi;
    const uint32_t cours = CoursRelationEssai(B);
    VersionEssai(c, PVQ_BRIVEL, {22, 0, 0, 0});
    TypeRelationCoursRessource defaut;
    B.XiRelationCoursRessource()->InitialiserArticle(&defaut);
    const uint32_t identAlternance = B.XiAlternance()->IdentDeNumero(defaut.NumeroAlternance);
    const uint32_t identMatiere = B.XiMatiere()->IdentDeNumero(defaut.NumeroMatiere);
    Octets o;
    o.U32(7).U32(B.XiCours()->IdentDeNumero(cours)).U32(1).U8(5).Chaine("");
    o.U8(0).U8(0).U8(0).U8(0).U8(0).U8(0).U8(0).U8(0).U32(identAlternance).U32(0).U32(identMatiere).U8(0);
    const String arbre = Arbre(LireSection(c, u"RELATIONCOURSRESSOURCE", Section({o}, true)).get());
    EXPECT_NE(arbre.find(u"Relation cours ressource: genre invalide"), String::npos) << ToUtf8(arbre);
    const uint32_t lien = B.XiRelationCoursRessource()->NumeroDeIdent(7);
    ASSERT_NE(lien, 0u);
    EXPECT_EQ(B.XiRelationCoursRessource()->GetArticleExistant(lien)->Contenu().NumeroRessource, 0u);

    VersionEssai(c, PVQ_TLX, {16, 0, 0, 0});
    Octets ancien;
    ancien.U32(8).U32(B.XiCours()->IdentDeNumero(cours)).U32(0).U8(Salle);
    ChaineCourte(ancien, 16, std::string(16, 'x'), 17);
    ancien.U8(0).U8(0).U8(0).U8(0).U8(0).U8(0).U8(0).U8(0).U32(identAlternance).U32(0).U32(identMatiere).U8(0);
    const String arbre2 = Arbre(LireSection(c, u"RELATIONCOURSRESSOURCE", Section({ancien}, true)).get());
    EXPECT_NE(arbre2.find(u"TypeChaineCourte16"), String::npos) << ToUtf8(arbre2);
}

// Records cut short, counts beyond the articles, lengths beyond the bytes: the read fails.
TEST(NetTablesRelationsCours, BrokenSectionsFailTheRead) {
    Octets actuel;
    actuel.U32(1).U32(1).U32(1).U8(0).Chaine("A").U32(0).U32(0).U32(0).U32(0).U32(0).U8(0);
    Octets ancien;
    ancien.U32(1).U32(1).U32(1).U8(0);
    ChaineCourte(ancien, 16, "A").U32(0).U32(0).U32(0).U32(0).U32(0).U8(0).U32(0);
    Octets geant;
    geant.U32(1).U32(1).U32(1).U8(0).I32(0x7FFFFFF0).Texte("A");
    Octets vrt;
    vrt.U32(1).U32(1).U32(1);
    struct Cas {
        const char* Nom;
        TypeProduitVeltrane Produit;
        TypeVersion Version;
        const char16_t* Table;
        TBytes Contenu;
    };
    const Cas cas[] = {
        {"current cut short", PVQ_BRIVEL, {22, 0, 0, 0}, u"RELATIONCOURSRESSOURCE",
         Section({TBytes(actuel.B.begin(), actuel.B.end() - 1)}, true)},
        {"older cut short", PVQ_TLX, {19, 0, 0, 0}, u"RELATIONCOURSRESSOURCE",
         Section({TBytes(ancien.B.begin(), ancien.B.end() - 3)}, true)},
        {"marks cut short", PVQ_VARENTA, {19, 0, 0, 0}, u"RELATIONCOURSRESSOURCE",
         Section({TBytes(vrt.B.begin(), vrt.B.end() - 2)}, true)},
        {"count beyond", PVQ_VARENTA, {19, 0, 0, 0}, u"RELATIONCOURSRESSOURCE", Section({vrt}, true, 0x7FFFFFFF)},
        {"string beyond the bytes", PVQ_BRIVEL, {22, 0, 0, 0}, u"RELATIONCOURSRESSOURCE", Section({geant}, true)},
        {"substitute cut short", PVQ_BRIVEL, {22, 0, 0, 0}, u"RELATIONCOURSSUBSTITUT",
         Section({TBytes(vrt.B.begin(), vrt.B.end())}, true)},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Nom);
        TCoupleBrvEssai c;
        VersionEssai(c, k.Produit, k.Version);
        EXPECT_THROW(LireSection(c, k.Table, k.Contenu), EExceptionNet);
    }
}

} // namespace

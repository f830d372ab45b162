// The stored forecast alignments, their subjects and the forecast courses: a round trip by
// ident, the exact bytes of the courses, and the two older layouts of this product.

#include "data/persistence/ExceptionNet.h"
#include "storedtables/tables/NetTableBrv_Previsionnel.h"
#include "storedtables/tests/BasesPrevisionnelEssai.h"
#include "storedtables/tests/FichierBrvEssai.h"
#include "storedtables/tests/TablesStockeesEssai.h"
#include "tables/references/TableBrv_Niveau.h"
#include "tables/timetable/TableBrv_Matiere.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using namespace stockees_essai;
using net_essai::Arbre;

std::vector<TypeCompositionCoursPrev> CompositionsPrev(const TypeCoursPrevisionnel& ACours) {
    return ACours.ListeCompositions.Items();
}

// Alignments, their subjects and courses read back through renumbered subjects and levels; a
// course without composition comes back with an empty list; the courses' section has its exact
// bytes, and a second save writes the same.
TEST(NetTablesPrevisionnel, ForecastTablesRoundTripWithExactCourseBytes) {
    TDossierBrvEssai dossier;
    const String nom = dossier.Nom("prev.tlx");
    TCoupleBrvEssai a;
    a.Creer(nom);
    TBaseXiBrvEssai& A = *a.BaseXi;
    const previsionnel_essai::TypePrevisionnelEssai r = previsionnel_essai::RemplirPrevisionnelEssai(A);
    const uint32_t anglais = r.Anglais, allemand = r.Allemand;
    const TypeCoursPrevisionnel& cours = r.LigneCours;
    const uint32_t identVide = A.XiCoursPrevisionnel()->IdentDeNumero(r.SansComposition);
    const uint32_t identNiveau =
        A.XiNiveau()->IdentDeNumero(ChercherParOrigine(A.XiNiveau()->IndexOrigine, OCN_Pre_2ND));
    a.Enregistrer();
    const TBytes premier = LireFichierCatalogueEssai(nom);

    const TSqueletteEssai s(premier);
    Octets contenu;
    contenu.U32(2).I32(2);
    contenu.U32(0x69547241).U32(1).U32(0).U32(0).U32(1).I32(2);
    contenu.U32(2).F64(1.5).U8(1).U8(0).U32(1).F64(1).U8(0).U8(1);
    contenu.U32(0x69547241).U32(2).U32(identNiveau).U32(0).U32(0).I32(0);
    EXPECT_EQ(s.Element(u"COURSPREVISIONNEL"), TBytes(Octets()
                                                          .Chaine("DATA")
                                                          .Chaine("COURSPREVISIONNEL")
                                                          .Chaine("TNetCoursPrevisionnel")
                                                          .I32(int32_t(contenu.B.size()))
                                                          .Bloc(contenu)));

    const String copie = dossier.Nom("copie.tlx");
    EcrireFichierCatalogueEssai(copie, premier);
    TCoupleBrvEssai b;
    EXPECT_EQ(Arbre(b.Lire(copie).get()), u"nil");
    TBaseXiBrvEssai& B = *b.BaseXi;
    auto dansB = [&](uint32_t ANumeroA) { return B.XiMatiere()->NumeroDeIdent(A.XiMatiere()->IdentDeNumero(ANumeroA)); };
    ASSERT_EQ(B.XiAlignementPrevisionnel()->NombreArticles(), 1u);
    const TypeAlignementPrevisionnel al =
        B.XiAlignementPrevisionnel()->GetArticleExistant(*B.XiAlignementPrevisionnel()->begin())->Contenu();
    EXPECT_EQ(al.NumeroMatiere, dansB(anglais));
    EXPECT_NE(al.NumeroMatiere, anglais);
    EXPECT_EQ(al.Couleur, 0x0000FF);
    ASSERT_EQ(B.XiAlignementMatierePrevisionnel()->NombreArticles(), 1u);
    const TypeAlignementMatierePrevisionnel lu =
        B.XiAlignementMatierePrevisionnel()->GetArticleExistant(*B.XiAlignementMatierePrevisionnel()->begin())->Contenu();
    EXPECT_EQ(lu.NumeroMatiere, dansB(allemand));
    EXPECT_EQ(lu.NumeroAlignementPrev, B.XiAlignementPrevisionnel()->NumeroDeIdent(al.Ident));
    TXiCoursPrevisionnel& coursB = *B.XiCoursPrevisionnel();
    const TypeCoursPrevisionnel c1 = coursB.GetArticleExistant(coursB.NumeroDeIdent(1))->Contenu();
    EXPECT_EQ(c1.NumeroAlignementPrev, B.XiAlignementPrevisionnel()->NumeroDeIdent(al.Ident));
    EXPECT_EQ(CompositionsPrev(c1), CompositionsPrev(cours));
    const TypeCoursPrevisionnel c2 = coursB.GetArticleExistant(coursB.NumeroDeIdent(identVide))->Contenu();
    EXPECT_EQ(c2.ListeCompositions.Count(), 0);
    EXPECT_EQ(c2.NumeroNiveau, ChercherParOrigine(B.XiNiveau()->IndexOrigine, OCN_Pre_2ND));

    b.Enregistrer();
    const TSqueletteEssai s2(LireFichierCatalogueEssai(copie));
    for (const char16_t* table : {u"ALIGNEMENTPREVISIONNEL", u"ALIGNEMENTMATIEREPREVISIONNEL", u"COURSPREVISIONNEL"})
        EXPECT_EQ(s.Element(table), s2.Element(table)) << ToUtf8(table);
}

TEST(NetTablesPrevisionnel, FactoriesPickTheLayoutOfTheBaseRead) {
    struct Cas {
        TypeProduitVeltrane Produit;
        TypeVersion Version;
        const TClassInfo* Cours;     // nil: not stored
        const TClassInfo* Alignement; // nil: not stored
    };
    const Cas cas[] = {
        {PVQ_TLX, {15, 0, 0, 0}, &TNetCoursPrevisionnelTlxAvant1600::ClassInfo, &TNetAlignementPrevisionnel::ClassInfo},
        {PVQ_TLX, {18, 0, 0, 0}, &TNetCoursPrevisionnelTlxAvant2000::ClassInfo, &TNetAlignementPrevisionnel::ClassInfo},
        {PVQ_TLX, {20, 0, 0, 0}, &TNetCoursPrevisionnel::ClassInfo, &TNetAlignementPrevisionnel::ClassInfo},
        {PVQ_VARENTA, {15, 0, 0, 0}, nullptr, nullptr},
        {PVQ_VARENTA, {20, 0, 0, 0}, &TNetCoursPrevisionnel::ClassInfo, &TNetAlignementPrevisionnel::ClassInfo},
        {PVQ_BRIVEL, {19, 0, 0, 0}, nullptr, nullptr},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(ToUtf8(k.Version.EnChaine(u".")) + " " + std::to_string(k.Produit));
        TCoupleBrvEssai c;
        VersionEssai(c, k.Produit, k.Version);
        auto classe = [&](const char16_t* ANom) {
            TNetXi* net = c.Net->GetNetTableParNom(ANom);
            return net ? ToUtf8(net->ClassName()) : std::string("-");
        };
        EXPECT_EQ(classe(u"COURSPREVISIONNEL"), k.Cours ? ToUtf8(k.Cours->Name) : "-");
        EXPECT_EQ(classe(u"ALIGNEMENTPREVISIONNEL"), k.Alignement ? ToUtf8(k.Alignement->Name) : "-");
        EXPECT_EQ(classe(u"ALIGNEMENTMATIEREPREVISIONNEL") != "-", k.Alignement != nullptr);
    }
}

// A course of this product 16 to 19: the count of compositions before the idents.
Octets CoursPrev18(uint32_t AIdent, uint32_t AIdentAlignement,
                   std::initializer_list<TypeCompositionCoursPrev> ACompositions,
                   std::optional<int32_t> ANombre = std::nullopt) {
    Octets o;
    o.I32(ANombre.value_or(int32_t(ACompositions.size()))).U32(AIdent).U32(0).U32(0).U32(AIdentAlignement);
    for (const TypeCompositionCoursPrev& c : ACompositions)
        o.U32(c.NombreCours).F64(double(c.DureeCours)).U8(c.Quinzaine).U8(c.Dedoublement);
    return o;
}

// A course of this product before 16: twelve slots.
struct TrancheCoursPrev15 {
    size_t Rang;
    uint32_t Nombre;
    double Duree;
    uint32_t Periode;
    uint32_t Genre;
};
Octets CoursPrev15(uint32_t AIdent, std::initializer_list<TrancheCoursPrev15> ATranches) {
    double durees[12]{};
    uint32_t nombres[12]{}, periodes[12]{}, genres[12]{};
    for (const TrancheCoursPrev15& t : ATranches) {
        durees[t.Rang] = t.Duree;
        nombres[t.Rang] = t.Nombre;
        periodes[t.Rang] = t.Periode;
        genres[t.Rang] = t.Genre;
    }
    Octets o;
    o.U32(AIdent).U32(0).U32(0).U32(0);
    for (double d : durees) o.F64(d);
    for (uint32_t n : nombres) o.U32(n);
    for (uint32_t p : periodes) o.U32(p);
    for (uint32_t g : genres) o.U32(g);
    return o;
}

TEST(NetTablesPrevisionnel, OlderForecastCoursesReadTheirCompositions) {
    struct Cas {
        const char* Nom;
        TypeVersion Version;
        bool Canaris;
        TBytes Article;
        std::vector<TypeCompositionCoursPrev> Attendues;
    };
    const Cas cas[] = {
        {"18: the count before the ident",
         {18, 0, 0, 0},
         true,
         CoursPrev18(7, 0, {{3, TypeDuree(1), false, false}, {1, TypeDuree(2), true, true}}),
         {{3, TypeDuree(1), false, false}, {1, TypeDuree(2), true, true}}},
        {"18: no composition", {18, 0, 0, 0}, true, CoursPrev18(7, 0, {}), {}},
        {"15: slots 0 and 5, a fortnight and a split",
         {15, 0, 0, 0},
         false,
         CoursPrev15(7, {{5, 1, 2.0, 3, 0}, {0, 2, 1.0, 1, 1}, {9, 0, 1.0, 3, 1}}),
         {{2, TypeDuree(1), false, true}, {1, TypeDuree(2), true, false}}},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Nom);
        TCoupleBrvEssai c;
        VersionEssai(c, PVQ_TLX, k.Version);
        EXPECT_EQ(Arbre(LireSection(c, u"COURSPREVISIONNEL", Section({k.Article}, k.Canaris)).get()), u"nil");
        TXiCoursPrevisionnel& cours = *c.BaseXi->XiCoursPrevisionnel();
        const uint32_t numero = cours.NumeroDeIdent(7);
        ASSERT_NE(numero, 0u);
        EXPECT_EQ(CompositionsPrev(cours.GetArticleExistant(numero)->Contenu()), k.Attendues);
    }
}

// Records cut short, negative counts and counts beyond the bytes left: an error, nothing
// reserved for what the section cannot hold.
TEST(NetTablesPrevisionnel, BrokenForecastSectionsFailTheRead) {
    const Octets cours18 = CoursPrev18(1, 0, {{1, TypeDuree(1), false, false}});
    const Octets cours15 = CoursPrev15(1, {{0, 1, 1.0, 1, 0}});
    Octets cours22;
    cours22.U32(1).U32(0).U32(0).U32(0).I32(0x7FFFFFFF);
    Octets negatif22;
    negatif22.U32(1).U32(0).U32(0).U32(0).I32(-1);
    Octets alignement;
    alignement.U32(1).U32(0);
    auto tronque = [](const Octets& O, size_t N) { return TBytes(O.B.begin(), O.B.end() - ptrdiff_t(N)); };
    struct Cas {
        const char* Nom;
        TypeVersion Version;
        const char16_t* Table;
        TBytes Contenu;
    };
    const Cas cas[] = {
        {"18: composition cut short", {18, 0, 0, 0}, u"COURSPREVISIONNEL", Section({tronque(cours18, 1)}, true)},
        {"18: idents cut short", {18, 0, 0, 0}, u"COURSPREVISIONNEL", Section({tronque(cours18, 20)}, true)},
        {"18: count beyond the bytes", {18, 0, 0, 0}, u"COURSPREVISIONNEL",
         Section({CoursPrev18(1, 0, {}, 0x10000000)}, true)},
        {"18: negative count", {18, 0, 0, 0}, u"COURSPREVISIONNEL", Section({CoursPrev18(1, 0, {}, -3)}, true)},
        {"18: courses counted beyond", {18, 0, 0, 0}, u"COURSPREVISIONNEL", Section({cours18}, true, 1000000)},
        {"15: slots cut short", {15, 0, 0, 0}, u"COURSPREVISIONNEL", Section({tronque(cours15, 4)}, false)},
        {"22: count beyond the bytes", {22, 0, 0, 0}, u"COURSPREVISIONNEL", Section({cours22}, true)},
        {"22: negative count", {22, 0, 0, 0}, u"COURSPREVISIONNEL", Section({negatif22}, true)},
        {"alignment cut short", {22, 0, 0, 0}, u"ALIGNEMENTPREVISIONNEL", Section({alignement}, true)},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Nom);
        TCoupleBrvEssai c;
        VersionEssai(c, PVQ_TLX, k.Version);
        EXPECT_THROW(LireSection(c, k.Table, k.Contenu), EExceptionNet);
    }
}

} // namespace

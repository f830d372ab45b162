// The stored families of elements and the generic families of comments: the layouts chosen by
// product and version, their bytes, a round trip through a real file by ident, the kinds and
// names of older families made unique, the teacher of an older generic family, broken sections.

#include "data/persistence/ExceptionNet.h"
#include "data/persistence/SerialiseurParametre.h"
#include "storedtables/tests/BasesConseilsEssai.h"

#include <gtest/gtest.h>

namespace {

using namespace stockees_essai;
using net_essai::Arbre;

const TClassInfo* ClasseFamilleElements(TCoupleBrvEssai& C, const char16_t* ATable) {
    TNetXi* net = C.Net->GetNetTableParNom(ATable);
    return net ? net->ClassType() : nullptr;
}

template <class T>
T LigneFamilleElements(TXiClientServeur<T>& ATable, uint32_t AIdent) {
    const uint32_t numero = ATable.NumeroDeIdent(AIdent);
    if (numero == 0) throw Exception(u"Ident absent");
    return ATable.GetArticleExistant(numero)->Contenu();
}

Octets FamilleAncienne(uint32_t AIdent, size_t ACapacite, std::string_view ANom, uint8_t AGenre) {
    Octets o;
    o.U32(AIdent);
    ChaineCourte(o, ACapacite, ANom).U8(AGenre);
    return o;
}

} // namespace

TEST(NetTablesFamillesElements, FactoriesPickTheLayoutOfTheBaseRead) {
    const struct {
        TypeProduitVeltrane Produit;
        TypeVersion Version;
        const TClassInfo* Famille;
        const TClassInfo* Generique;
    } cas[] = {
        {PVQ_BRIVEL, {22, 0, 1, 11}, &TNetFamille::ClassInfo, &TNetFamilleGenerique::ClassInfo},
        {PVQ_BRIVEL, {19, 0, 0, 0}, nullptr, nullptr},
        {PVQ_TLX, {19, 0, 0, 0}, &TNetFamilleTlxAvantBrivel::ClassInfo, nullptr},
        {PVQ_TLX, {15, 0, 0, 0}, &TNetFamilleTlxAvantBrivel::ClassInfo, nullptr},
        {PVQ_TLX, {20, 0, 0, 0}, &TNetFamille::ClassInfo, &TNetFamilleGenerique::ClassInfo},
        {PVQ_VARENTA,
         {19, 0, 0, 0},
         &TNetFamilleVRTAvantBrivel::ClassInfo,
         &TNetFamilleGeneriqueVRTAvantBrivel::ClassInfo},
        {PVQ_VARENTA,
         {11, 0, 0, 0},
         &TNetFamilleVRTAvantBrivel::ClassInfo,
         &TNetFamilleGeneriqueVRTAvantBrivel::ClassInfo},
        {PVQ_VARENTA, {20, 0, 0, 0}, &TNetFamille::ClassInfo, &TNetFamilleGenerique::ClassInfo},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(ToUtf8(k.Version.EnChaine(u".")) + " product " + std::to_string(int(k.Produit)));
        TCoupleBrvEssai c;
        VersionEssai(c, k.Produit, k.Version);
        EXPECT_EQ(ClasseFamilleElements(c, u"FAMILLE"), k.Famille);
        EXPECT_EQ(ClasseFamilleElements(c, u"FAMILLEGENERIQUE"), k.Generique);
    }
}

// The kinds as one byte, bit n for kind n; strings counted; the teacher as its ident.
TEST(NetTablesFamillesElements, CurrentRecordsHaveTheirExactBytes) {
    TypeNetFamille famille{7, u"Option", TypeGenresFamille{FAM_Matiere, FAM_Professeur}};
    EXPECT_EQ(anciennes_essai::RecordAncien(famille), TBytes(Octets().U32(7).Chaine("Option").U8(0x18)));
    TypeNetFamilleGenerique generique{9, TypeGenreFamilleGenerique::CPE, u"Vie scolaire", 4};
    EXPECT_EQ(anciennes_essai::RecordAncien(generique),
              TBytes(Octets().U32(9).U8(9).Chaine("Vie scolaire").U32(4)));
}

TEST(NetTablesFamillesElements, FamiliesRoundTripThroughAFileByIdent) {
    TDossierBrvEssai dossier;
    const String nom = dossier.Nom("familles.tlx");
    TCoupleBrvEssai a;
    a.Creer(nom);
    TBaseXiBrvEssai& A = *a.BaseXi;
    TypeFamille famille{0, u"Langues", TypeGenresFamille{FAM_Classe, FAM_Eleve, FAM_Cours}};
    const uint32_t langues = A.XiFamille()->CreerArticle(famille);
    famille = {0, u"Sans genre", TypeGenresFamille{}};
    const uint32_t sansGenre = A.XiFamille()->CreerArticle(famille);
    // The teacher's number and ident differ: one reserved teacher is gone.
    TXiProfesseur& professeurs = *A.XiProfesseur();
    const uint32_t professeur = professeurs.NumeroProfesseurNonDesigne();
    TypeFamilleGenerique generique{0, TypeGenreFamilleGenerique::Avis, professeur, u"Avis du professeur"};
    const uint32_t duProfesseur = A.XiFamilleGenerique()->CreerArticle(generique);
    generique = {0, TypeGenreFamilleGenerique::FG_Annuelle, 0, u"Annuelle"};
    const uint32_t commune = A.XiFamilleGenerique()->CreerArticle(generique);
    auto ident = [](auto& ATable, uint32_t ANumero) { return ATable.IdentDeNumero(ANumero); };
    const uint32_t identProfesseur = ident(professeurs, professeur);
    a.Enregistrer();
    const TBytes premier = LireFichierCatalogueEssai(nom);
    const String copie = dossier.Nom("copie.tlx");
    EcrireFichierCatalogueEssai(copie, premier);

    TCoupleBrvEssai b;
    EXPECT_EQ(Arbre(b.Lire(copie).get()), u"nil");
    TBaseXiBrvEssai& B = *b.BaseXi;
    const TypeFamille l = LigneFamilleElements(*B.XiFamille(), ident(*A.XiFamille(), langues));
    EXPECT_EQ(l.Nom, u"Langues");
    EXPECT_EQ(l.GenresFamille, (TypeGenresFamille{FAM_Classe, FAM_Eleve, FAM_Cours}));
    EXPECT_TRUE(LigneFamilleElements(*B.XiFamille(), ident(*A.XiFamille(), sansGenre)).GenresFamille.Empty());
    const TypeFamilleGenerique g =
        LigneFamilleElements(*B.XiFamilleGenerique(), ident(*A.XiFamilleGenerique(), duProfesseur));
    EXPECT_EQ(g.Genre, TypeGenreFamilleGenerique::Avis);
    EXPECT_EQ(g.Libelle, u"Avis du professeur");
    EXPECT_EQ(g.NumeroProfesseur, B.XiProfesseur()->NumeroDeIdent(identProfesseur));
    EXPECT_NE(g.NumeroProfesseur, 0u);
    EXPECT_EQ(LigneFamilleElements(*B.XiFamilleGenerique(), ident(*A.XiFamilleGenerique(), commune))
                  .NumeroProfesseur,
              0u);
    b.Enregistrer();
    const TSqueletteEssai avant(premier), apres(LireFichierCatalogueEssai(copie));
    for (const char16_t* table : {u"FAMILLE", u"FAMILLEGENERIQUE"}) {
        SCOPED_TRACE(ToUtf8(table));
        EXPECT_FALSE(avant.Element(table).empty());
        EXPECT_EQ(apres.Element(table), avant.Element(table));
    }
}

// The kinds of older families, each layout its own order; a name met again made unique with
// suffixes that accumulate, in the order the families are read.
TEST(NetTablesFamillesElements, OlderFamiliesTakeTheirKindAndAUniqueName) {
    const struct {
        const char* Nom;
        TypeProduitVeltrane Produit;
        size_t Capacite;
        std::vector<std::pair<std::string, uint8_t>> Familles;
        std::vector<std::pair<const char16_t*, TypeGenreFamille>> Attendues;
    } cas[] = {
        {"timetable 19: kind 4 is classes",
         PVQ_TLX,
         30,
         {{"Niveaux", 4}, {"Cours", 6}, {"Eleves", 7}, {"Aucun", 0}, {"Inconnu", 9}},
         {{u"Niveaux", FAM_Classe},
          {u"Cours", FAM_Cours},
          {u"Eleves", FAM_Eleve},
          {u"Aucun", FAM_Aucun},
          {u"Inconnu", FAM_Aucun}}},
        {"marks 19: kind 4 is subjects",
         PVQ_VARENTA,
         16,
         {{"Niveaux", 4}, {"Profs", 1}, {"Groupes", 5}, {"Inconnu", 6}},
         {{u"Niveaux", FAM_Matiere},
          {u"Profs", FAM_Professeur},
          {u"Groupes", FAM_Groupe},
          {u"Inconnu", FAM_Aucun}}},
        {"timetable 19: one name under three kinds",
         PVQ_TLX,
         30,
         {{"Option", 1}, {"Option", 2}, {"Option", 3}, {"Option_1", 5}},
         {{u"Option", FAM_Matiere},
          {u"Option_1", FAM_Professeur},
          {u"Option_1_2", FAM_Groupe},
          {u"Option_1_1", FAM_Salle}}},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(k.Nom);
        TCoupleBrvEssai c;
        VersionEssai(c, k.Produit, {19, 0, 0, 0});
        std::vector<TBytes> articles;
        uint32_t identFamille = 0;
        for (const auto& [nom, genre] : k.Familles)
            articles.push_back(FamilleAncienne(++identFamille, k.Capacite, nom, genre));
        EXPECT_EQ(Arbre(LireSection(c, u"FAMILLE", Section(articles, true)).get()), u"nil");
        TXiFamille& familles = *c.BaseXi->XiFamille();
        ASSERT_EQ(familles.NombreArticles(), k.Attendues.size());
        for (uint32_t i = 0; i < k.Attendues.size(); ++i) {
            const TypeFamille f = LigneFamilleElements(familles, i + 1);
            EXPECT_EQ(f.Nom, k.Attendues[i].first) << i;
            EXPECT_EQ(f.GenresFamille, TypeGenresFamille{k.Attendues[i].second}) << i;
        }
    }
}

// The marks product before 20: the label from its short string; a teacher that no longer
// exists is an error of the table, the family kept without teacher.
TEST(NetTablesFamillesElements, OlderGenericFamiliesKeepAKnownTeacherOnly) {
    TCoupleBrvEssai c;
    VersionEssai(c, PVQ_VARENTA, {19, 0, 0, 0});
    c.BaseXi->CreerArticlesInitiaux(nullptr, false);
    TXiProfesseur& professeurs = *c.BaseXi->XiProfesseur();
    const uint32_t professeur = professeurs.NumeroProfesseurNonDesigne();
    ASSERT_NE(professeur, 0u);
    auto generique = [](uint32_t AIdent, uint8_t AGenre, std::string_view ALibelle, uint32_t AProfesseur) {
        Octets o;
        o.U32(AIdent).U8(AGenre);
        return TBytes(ChaineCourte(o, 50, ALibelle).U32(AProfesseur));
    };
    const ComPtr<IResultat> resultat =
        LireSection(c, u"FAMILLEGENERIQUE",
                    Section({generique(1, 2, "Conseil", professeurs.IdentDeNumero(professeur)),
                             generique(2, 0, "Comportement", 0), generique(3, 7, "Avis", 9999)},
                            true));
    const String arbre = Arbre(resultat.get());
    EXPECT_NE(arbre.find(u"IDENT = 9999"), String::npos) << ToUtf8(arbre);
    EXPECT_EQ(arbre.find(u"IDENT = 0"), String::npos) << ToUtf8(arbre);
    TXiFamilleGenerique& familles = *c.BaseXi->XiFamilleGenerique();
    const TypeFamilleGenerique conseil = LigneFamilleElements(familles, 1);
    EXPECT_EQ(conseil.Genre, TypeGenreFamilleGenerique::Conseil);
    EXPECT_EQ(conseil.Libelle, u"Conseil");
    EXPECT_EQ(conseil.NumeroProfesseur, professeur);
    EXPECT_EQ(LigneFamilleElements(familles, 2).NumeroProfesseur, 0u);
    const TypeFamilleGenerique avis = LigneFamilleElements(familles, 3);
    EXPECT_EQ(avis.Libelle, u"Avis");
    EXPECT_EQ(avis.NumeroProfesseur, 0u);
}

// A record cut short, more records announced than the bytes hold, a string longer than the
// bytes left: the read fails without reserving what the counts announce.
TEST(NetTablesFamillesElements, BrokenSectionsFailTheRead) {
    const struct {
        const char* Nom;
        TypeProduitVeltrane Produit;
        TypeVersion Version;
        const char16_t* Table;
        TBytes Article;
    } cas[] = {
        {"family", PVQ_BRIVEL, {22, 0, 0, 0}, u"FAMILLE", Octets().U32(1).Chaine("Option").U8(8)},
        {"timetable 19 family", PVQ_TLX, {19, 0, 0, 0}, u"FAMILLE", FamilleAncienne(1, 30, "Option", 1)},
        {"marks 19 family", PVQ_VARENTA, {19, 0, 0, 0}, u"FAMILLE", FamilleAncienne(1, 16, "Option", 1)},
        {"generic family",
         PVQ_BRIVEL,
         {22, 0, 0, 0},
         u"FAMILLEGENERIQUE",
         Octets().U32(1).U8(1).Chaine("P").U32(0)},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(k.Nom);
        auto lire = [&](const TBytes& AContenu) {
            TCoupleBrvEssai c;
            VersionEssai(c, k.Produit, k.Version);
            return LireSection(c, k.Table, AContenu);
        };
        EXPECT_THROW(lire(Section({TBytes(k.Article.begin(), k.Article.end() - 1)}, true)), EExceptionNet);
        EXPECT_THROW(lire(Section({k.Article}, true, 0x7FFFFFFF)), EExceptionNet);
        Octets negatif;
        negatif.U32(100).I32(-2).U32(0x69547241).Bloc(k.Article);
        EXPECT_THROW(lire(negatif), EExceptionNet);
    }
    for (const char16_t* table : {u"FAMILLE", u"FAMILLEGENERIQUE"}) {
        TCoupleBrvEssai c;
        VersionEssai(c, PVQ_BRIVEL, {22, 0, 0, 0});
        const TBytes article = table == std::u16string_view(u"FAMILLE")
                                   ? TBytes(Octets().U32(1).I32(0x7FFFFFF0))
                                   : TBytes(Octets().U32(1).U8(1).I32(0x7FFFFFF0));
        EXPECT_THROW(LireSection(c, table, Section({article}, true)), EExceptionNet) << ToUtf8(table);
    }
}

// The older bases of the fuzz seeds: each section read by the layout its product and version
// choose, the rows it names missing at most.
TEST(NetTablesFamillesElements, TheOlderBasesOfTheSeedsRead) {
    for (const anciennes_essai::TypeBaseAncienne& base : anciennes_essai::BasesConseilsAnciennes()) {
        TCoupleBrvEssai c;
        VersionEssai(c, base.Produit,
                     TypeVersion({uint8_t(base.Version[0]), uint8_t(base.Version[1]),
                                  uint8_t(base.Version[2]), uint8_t(base.Version[3])}));
        for (const anciennes_essai::TypeSectionAncienne& section : base.Sections) {
            SCOPED_TRACE(base.Nom + " " + section.Nom);
            TNetXi* net = c.Net->GetNetTableParNom(FromUtf8(section.Nom));
            ASSERT_NE(net, nullptr);
            EXPECT_EQ(ToUtf8(net->ClassName()), section.Classe);
            EXPECT_NO_THROW(LireSection(c, FromUtf8(section.Nom), section.Contenu));
            EXPECT_GT(net->Table()->NombreArticles(), 0u);
        }
    }
}

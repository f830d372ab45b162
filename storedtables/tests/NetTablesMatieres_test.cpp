// The stored subjects and subject groups: layouts chosen by product and version, the older
// layouts read back with what they lack derived, their converters (the administration codes of
// older subjects linked once the base is read), and the predefined rows.

#include "data/persistence/DictionnaireConvertisseurs.h"
#include "data/persistence/ExceptionNet.h"
#include "storedtables/tables/NetTableBrv_Matiere.h"
#include "storedtables/tables/NetTableBrv_MetaMatiere.h"
#include "storedtables/tests/EnregistrementsStockesEssai.h"
#include "storedtables/tests/TablesStockeesEssai.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"
#include "tables/mirrors/TableBrv_MatiereGEP.h"
#include "tables/mirrors/TableBrv_RelationMatiereMatiereGEP.h"
#include "tables/pedagogy/TableBrv_PilierDeCompetence.h"
#include "tables/references/TableBrv_Discipline.h"

#include <gtest/gtest.h>

namespace {

using namespace stockees_essai;
using net_essai::Arbre;

TXiMatiere& MatieresEssai(TCoupleBrvEssai& C) {
    return *C.BaseXi->XiMatiere();
}
TXiMetaMatiere& GroupesEssai(TCoupleBrvEssai& C) {
    return *C.BaseXi->XiMetaMatiere();
}
TypeMatiere MatiereEssai(TCoupleBrvEssai& C, uint32_t AIdent) {
    return MatieresEssai(C).GetArticleExistant(MatieresEssai(C).NumeroDeIdent(AIdent))->Contenu();
}
TypeMetaMatiere GroupeEssai(TCoupleBrvEssai& C, uint32_t AIdent) {
    return GroupesEssai(C).GetArticleExistant(GroupesEssai(C).NumeroDeIdent(AIdent))->Contenu();
}

uint32_t PilierEssai(TCoupleBrvEssai& C, const String& ACode, int32_t AOrdre) {
    TypePilierDeCompetence pilier;
    C.BaseXi->XiPilierDeCompetence()->RemplirArticleDefaut(pilier);
    pilier.Code = ACode;
    pilier.Ordre = AOrdre;
    return C.BaseXi->XiPilierDeCompetence()->CreerArticle(pilier);
}

TEST(NetTablesMatieres, FactoriesPickTheLayoutAndTheConverters) {
    struct Cas {
        TypeProduitVeltrane Produit;
        TypeVersion Version;
        const TClassInfo* Matiere; // nil: not stored
        const TClassInfo* MetaMatiere;
        bool LibelleLong; // the converters registered
        bool Pilier;
    };
    const Cas cas[] = {
        {PVQ_TLX, {15, 9, 9, 9}, &TNetMatiereTlxAvant1600::ClassInfo, nullptr, false, false},
        {PVQ_TLX,
         {16, 0, 0, 0},
         &TNetMatiereTlxAvant2000::ClassInfo,
         &TNetMetaMatiereTlxAvant20_0_0::ClassInfo,
         false,
         false},
        {PVQ_TLX, {20, 0, 0, 0}, &TNetMatiere::ClassInfo, &TNetMetaMatiere::ClassInfo, false, false},
        {PVQ_BRIVEL, {19, 0, 0, 0}, nullptr, nullptr, false, false},
        {PVQ_BRIVEL, {21, 0, 0, 0}, &TNetMatiere::ClassInfo, &TNetMetaMatiere::ClassInfo, false, false},
        {PVQ_VARENTA,
         {11, 0, 0, 9},
         &TNetMatiereVRTAvant1200::ClassInfo,
         &TNetMetaMatiereVRTAvant12_0_0::ClassInfo,
         true,
         true},
        {PVQ_VARENTA,
         {11, 0, 1, 0},
         &TNetMatiereVRTAvant1200::ClassInfo,
         &TNetMetaMatiereVRTAvant12_0_0::ClassInfo,
         false,
         true},
        {PVQ_VARENTA,
         {12, 0, 0, 0},
         &TNetMatiere::ClassInfo,
         &TNetMetaMatiereVrtAvant2000::ClassInfo,
         false,
         false},
        {PVQ_VARENTA, {20, 0, 0, 0}, &TNetMatiere::ClassInfo, &TNetMetaMatiere::ClassInfo, false, false},
    };
    TCoupleBrvEssai c;
    for (const Cas& k : cas) {
        SCOPED_TRACE(ToUtf8(k.Version.EnChaine(u".")) + " " + std::to_string(k.Produit));
        VersionEssai(c, k.Produit, k.Version);
        TNetXi* matiere = c.Net->GetNetTableParNom(u"MATIERE");
        TNetXi* groupe = c.Net->GetNetTableParNom(u"METAMATIERE");
        EXPECT_EQ(matiere ? matiere->ClassType() : nullptr, k.Matiere);
        EXPECT_EQ(groupe ? groupe->ClassType() : nullptr, k.MetaMatiere);
        TDictionnaireConvertisseurs* dictionnaire = c.Net->DictionnaireConvertisseurs();
        ASSERT_NE(dictionnaire, nullptr);
        EXPECT_EQ(dictionnaire->ContainsKey(u"LibelleLongBrevet2009"), k.LibelleLong);
        EXPECT_EQ(dictionnaire->ContainsKey(u"AffectectationPilierDeCompetenceAvant12"), k.Pilier);
        EXPECT_EQ(dictionnaire->ContainsKey(u"GestionCodeSconetMatiereVRTAvantBrivel"),
                  k.Produit == PVQ_VARENTA && k.Version < TypeVersion{12});
    }
}

// Subjects of this product before 16: short strings, the nameless discipline is none, the
// hours and the weighting dropped.
TEST(NetTablesMatieres, OlderSubjectsOfThisProductAreRead) {
    TCoupleBrvEssai c;
    VersionEssai(c, PVQ_TLX, {15, 0, 0, 0});
    TXiDiscipline& disciplines = *c.BaseXi->XiDiscipline();
    TypeDiscipline discipline{0, u"", 0, u"Sans nom"};
    const uint32_t sansNom = disciplines.CreerArticle(discipline);
    discipline = {0, u"MATH", 0, u"Mathématiques"};
    const uint32_t maths = disciplines.CreerArticle(discipline);
    auto matiere = [](uint32_t AIdent, std::string_view ACode, std::string_view ALibelle,
                      uint32_t ADiscipline) {
        Octets o;
        o.U32(AIdent);
        ChaineCourte(o, 6, ACode);
        ChaineCourte(o, 30, ALibelle).I32(0x00FF00).U32(4).U32(ADiscipline).U32(24).U8(1);
        return TBytes(o);
    };
    EXPECT_EQ(
        Arbre(LireSection(c, u"MATIERE",
                          Section({matiere(1, "MATHS", "Mathematiques", disciplines.IdentDeNumero(maths)),
                                   matiere(2, "ALG", "Algebre", disciplines.IdentDeNumero(sansNom))},
                                  false))
                  .get()),
        u"nil");
    const TypeMatiere maths1 = MatiereEssai(c, 1);
    EXPECT_EQ(maths1.Code, u"MATHS");
    EXPECT_EQ(maths1.Libelle, u"Mathematiques");
    EXPECT_EQ(maths1.CouleurMatiere, 0x00FF00);
    EXPECT_EQ(maths1.EffectifParGroupe, 24u);
    EXPECT_EQ(maths1.NumeroDiscipline, maths);
    EXPECT_EQ(maths1.NumeroMetaMatiere, 0u);
    EXPECT_TRUE(maths1.LibelleLong.empty());
    EXPECT_EQ(MatiereEssai(c, 2).NumeroDiscipline, 0u);
}

// Subjects and groups of this product between 16 and 20: a subject is a foreign language when
// its group is "LV1", "LV2" or "LV3".
TEST(NetTablesMatieres, SubjectsOfLanguageGroupsAreForeignLanguagesBefore20) {
    TCoupleBrvEssai c;
    VersionEssai(c, PVQ_TLX, {19, 0, 0, 0});
    auto groupe = [](uint32_t AIdent, TypeOrigineCreationMetaMatiere AOrigine, std::string_view ALibelle) {
        Octets o;
        o.U32(AIdent).U8(AOrigine);
        ChaineCourte(o, 30, ALibelle);
        ChaineCourte(o, 50, "").I32(65535);
        return TBytes(o);
    };
    EXPECT_EQ(Arbre(LireSection(c, u"METAMATIERE",
                                Section({groupe(1, OCMM_Pre_LV2, "LV2"), groupe(2, OCMM_Utilisateur, "lv3"),
                                         groupe(3, OCMM_Pre_SVT, "SVT")},
                                        true))
                        .get()),
              u"nil");
    EXPECT_EQ(GroupeEssai(c, 1).OrigineCreation, OCMM_Pre_LV2);
    EXPECT_EQ(GroupeEssai(c, 3).NumeroPilierDeCompetence, 0u);
    auto matiere = [](uint32_t AIdent, std::string_view ACode, uint32_t AGroupe) {
        return TBytes(
            Octets().U32(AIdent).Chaine(ACode).Chaine(ACode).Chaine("").I32(0).U32(20).U32(AGroupe).U32(0));
    };
    EXPECT_EQ(Arbre(LireSection(c, u"MATIERE",
                                Section({matiere(1, "ALL", 1), matiere(2, "ESP", 2), matiere(3, "BIO", 3),
                                         matiere(4, "DIV", 0)},
                                        true))
                        .get()),
              u"nil");
    EXPECT_TRUE(MatiereEssai(c, 1).EstLVE);
    EXPECT_TRUE(MatiereEssai(c, 2).EstLVE);
    EXPECT_FALSE(MatiereEssai(c, 3).EstLVE);
    EXPECT_FALSE(MatiereEssai(c, 4).EstLVE);
    EXPECT_FALSE(MatiereEssai(c, 1).EstSpecialite);
    EXPECT_EQ(MatiereEssai(c, 3).NumeroMetaMatiere, GroupesEssai(c).NumeroDeIdent(3));
}

// Groups of the marks product below 12: the origin from "Supprimable" and the label, the long
// labels of the brevet of 2009 below 11.0.1.0.
TEST(NetTablesMatieres, OldMarksProductGroupsTakeTheirOriginAndLongLabel) {
    auto groupe = [](uint32_t AIdent, std::string_view ALibelle, std::string_view ALong, bool ASupprimable) {
        Octets o;
        o.U32(AIdent);
        ChaineCourte(o, 30, ALibelle);
        ChaineCourte(o, 50, ALong).U8(ASupprimable).I32(255);
        return TBytes(o);
    };
    struct Cas {
        TypeVersion Version;
        std::string_view Libelle;
        bool Supprimable;
        TypeOrigineCreationMetaMatiere Origine;
        const char16_t* LibelleLong;
    };
    const Cas cas[] = {
        {{11, 0, 0, 0}, "LV1", false, OCMM_Utilisateur, u"ancien"},
        {{11, 0, 0, 0}, "LV1", true, OCMM_Pre_LV1, u"ancien"},
        {{11, 0, 0, 0}, "Chant", true, OCMM_Utilisateur, u"ancien"},
        {{11, 0, 0, 0},
         "prevention sante environnement",
         true,
         OCMM_Pre_VieSocialeEtPprofessionnelle,
         u"PREVENTION SANTE ENVIRONNEMENT"},
        {{11, 0, 0, 0},
         "Niveau A2 en langue regionale",
         false,
         OCMM_Utilisateur,
         u"NIVEAU A2 EN LANGUE REGIONALE"},
        {{11, 5, 0, 0},
         "prevention sante environnement",
         true,
         OCMM_Pre_VieSocialeEtPprofessionnelle,
         u"ancien"},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(std::string(k.Libelle) + " " + ToUtf8(k.Version.EnChaine(u".")));
        TCoupleBrvEssai c;
        VersionEssai(c, PVQ_VARENTA, k.Version);
        EXPECT_EQ(Arbre(LireSection(c, u"METAMATIERE",
                                    Section({groupe(3, k.Libelle, "ancien", k.Supprimable)}, true))
                            .get()),
                  u"nil");
        const TypeMetaMatiere lu = GroupeEssai(c, 3);
        EXPECT_EQ(lu.OrigineCreation, k.Origine);
        EXPECT_EQ(lu.LibelleLong, k.LibelleLong);
        EXPECT_EQ(lu.CouleurMeta, 255);
    }
}

// After such a base is read, the groups of predefined labels get the pillar of their row.
TEST(NetTablesMatieres, OldMarksProductGroupsGetTheirCompetencePillar) {
    TCoupleBrvEssai c;
    VersionEssai(c, PVQ_VARENTA, {11, 5, 0, 0});
    const uint32_t math = PilierEssai(c, u"MATH", 1);
    PilierEssai(c, u"math ", 2);
    auto groupe = [](uint32_t AIdent, std::string_view ALibelle) {
        Octets o;
        o.U32(AIdent);
        ChaineCourte(o, 30, ALibelle);
        ChaineCourte(o, 50, "").U8(1).I32(0);
        return TBytes(o);
    };
    LireSection(c, u"METAMATIERE", Section({groupe(1, "svt"), groupe(2, "LV1"), groupe(3, "Chant")}, true));
    ComPtr<IConvertisseurPostLecture> convertisseur = SupportsObjet<IConvertisseurPostLecture>(
        c.Net->DictionnaireConvertisseurs()->Get(u"AffectectationPilierDeCompetenceAvant12"));
    ASSERT_TRUE(convertisseur);
    ComPtr<IResultat> resultat;
    convertisseur->TraiterPostLecture(resultat);
    EXPECT_EQ(GroupeEssai(c, 1).NumeroPilierDeCompetence, math); // the exact code
    EXPECT_EQ(GroupeEssai(c, 2).NumeroPilierDeCompetence, 0u);   // "LVE-A2": no such pillar
    EXPECT_EQ(GroupeEssai(c, 3).NumeroPilierDeCompetence, 0u);
}

// Subjects of the marks product below 12: short strings, no discipline, the group obligatory
// when a modification command carries a subject other than the empty one.
TEST(NetTablesMatieres, OldMarksProductSubjectsAreRead) {
    TCoupleBrvEssai c;
    VersionEssai(c, PVQ_VARENTA, {11, 0, 0, 0});
    TNetXi* net = c.Net->GetNetTableParNom(u"MATIERE");
    ASSERT_NE(net, nullptr);
    auto stocke = [](std::string_view ACode, std::string_view ALibelle) {
        TypeNetMatiereVRTAvant1200 s{};
        s.Ident = 8;
        s.Code = TypeChaineCourte16(FromUtf8(std::string(ACode)));
        s.Libelle = TypeChaineCourte30(FromUtf8(std::string(ALibelle)));
        s.LibelleLong = TypeChaineCourte65(u"Long");
        s.CodeSconet = TypeChaineCourte6(u"030201");
        return s;
    };
    struct Cas {
        std::string_view Code;
        uint8_t Action;
        bool Erreur;
    };
    for (const Cas& k : {Cas{"ANG", 0, false}, Cas{"ANG", 1, true}, Cas{"", 1, false}}) {
        SCOPED_TRACE(std::string(k.Code) + " " + std::to_string(k.Action));
        const TypeNetMatiereVRTAvant1200 s = stocke(k.Code, k.Code.empty() ? "" : "Anglais");
        TypeMatiere lue{};
        ComPtr<IResultat> erreur;
        net->StockeVersMemoire(&s, &lue, erreur, k.Action);
        EXPECT_EQ(erreur != nullptr, k.Erreur) << ToUtf8(Arbre(erreur.get()));
        EXPECT_EQ(lue.Code, FromUtf8(std::string(k.Code)));
        EXPECT_EQ(lue.LibelleLong, u"Long");
        EXPECT_EQ(lue.NumeroDiscipline, 0u);
        EXPECT_FALSE(lue.EstLVE);
    }
}

// The administration code of a marks-product subject below 12, once the base is read: linked to
// the principal establishment's administration subject of that code, made when none has it with
// the first free code among the subject code's six first characters and its four first followed
// by 0 to 97; none when the code is empty or every candidate is taken.
TEST(NetTablesMatieres, OldMarksProductSubjectsAreLinkedToTheirAdministrationSubject) {
    std::vector<String> tousPris{u"ANGLAI"};
    for (int i = 0; i <= 97; ++i) tousPris.push_back(u"ANGL" + IntToStr(i));
    const struct {
        const char* Nom;
        const char16_t* Code;
        const char16_t* CodeSconet;
        std::vector<String> Pris; // codes of the establishment's administration subjects
        const char16_t* Existante; // the code of the one of the subject's administration code
        const char16_t* Lie;       // the code linked, nullptr: no link
        bool Creee;
    } cas[] = {
        {"empty administration code", u"ANGLAIS1", u"", {}, nullptr, nullptr, false},
        {"administration subject found", u"ANGLAIS1", u"030201", {u"AGL"}, u"AGL", u"AGL", false},
        {"six characters", u"ANGLAIS1", u"030201", {}, nullptr, u"ANGLAI", true},
        {"six characters taken", u"ANGLAIS1", u"030201", {u"ANGLAI", u"ANGL0"}, nullptr, u"ANGL1", true},
        {"short code taken", u"AB", u"030201", {u"AB"}, nullptr, u"AB0", true},
        {"every candidate taken", u"ANGLAIS1", u"030201", tousPris, nullptr, nullptr, false},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(k.Nom);
        TCoupleBrvEssai c;
        VersionEssai(c, PVQ_VARENTA, {11, 0, 0, 0});
        TBaseXiBrvEssai& C = *c.BaseXi;
        C.CreerArticlesInitiaux(nullptr, false);
        TXiMatiereGEP& gep = *C.XiMatiereGEP();
        auto nationale = [&](const String& ACode, const String& AMatricule) {
            TypeMatiereGEP m;
            gep.RemplirArticleDefaut(m);
            m.Code = ACode;
            m.Matricule = AMatricule;
            return gep.CreerArticle(m);
        };
        for (size_t i = 0; i < k.Pris.size(); ++i) nationale(k.Pris[i], u"M" + IntToStr(int64_t(i)));
        uint32_t existante = 0;
        if (k.Existante) existante = gep.ChercherParEtablissementEtCode(
                             C.XiEtablissementBase()->NumeroEtablissementPrincipal(), k.Existante);
        if (existante) {
            TypeMatiereGEP m = gep.GetArticleExistant(existante)->Contenu();
            m.Matricule = k.CodeSconet;
            gep.ModifierArticle(existante, m);
        }
        const uint32_t avant = gep.NombreArticles();
        TypeNetMatiereVRTAvant1200 s{};
        s.Ident = 8;
        s.Code = TypeChaineCourte16(k.Code);
        s.Libelle = TypeChaineCourte30(u"Anglais");
        s.CodeSconet = TypeChaineCourte6(k.CodeSconet);
        EXPECT_EQ(Arbre(LireSection(c, u"MATIERE", Section({stockes_essai::OctetsEnregistrement(s)}, true)).get()), u"nil");
        ComPtr<IResultat> resultat;
        c.Net->DictionnaireConvertisseurs()->TraiterPostLecture(resultat);

        EXPECT_EQ(gep.NombreArticles(), avant + (k.Creee ? 1 : 0));
        TXiRelationMatiereMatiereGEP& liens = *C.XiRelationMatiereMatiereGEP();
        ASSERT_EQ(liens.NombreArticles(), k.Lie ? 1u : 0u);
        if (!k.Lie) continue;
        const TypeRelationMatiereMatiereGEP l = liens.GetArticleExistant(*liens.begin())->Contenu();
        EXPECT_EQ(l.NumeroMatiere, MatieresEssai(c).NumeroDeIdent(8));
        EXPECT_EQ(l.CodeMatiereGEP, k.Lie);
        EXPECT_EQ(l.MatriculeMatiereGEP, u"030201");
        const TypeMatiereGEP m = gep.GetArticleExistant(l.NumeroMatiereGEP)->Contenu();
        EXPECT_EQ(m.Code, k.Lie);
        EXPECT_EQ(m.Matricule, u"030201");
        EXPECT_EQ(m.NumeroEtablissementBase, C.XiEtablissementBase()->NumeroEtablissementPrincipal());
        if (k.Creee) {
            EXPECT_EQ(m.Libelle, u"Anglais");
        } else {
            EXPECT_EQ(l.NumeroMatiereGEP, existante);
        }
    }
}

TEST(NetTablesMatieres, BrokenSectionsFailTheRead) {
    Octets matiere15;
    matiere15.U32(1);
    ChaineCourte(matiere15, 6, "MA");
    ChaineCourte(matiere15, 30, "Maths").I32(0).U32(0).U32(0).U32(0).U8(0);
    Octets groupe11;
    groupe11.U32(1);
    ChaineCourte(groupe11, 30, "LV1");
    ChaineCourte(groupe11, 50, "").U8(1).I32(0);
    const TBytes matiere22 = Octets().U32(1).Chaine("MA").Chaine("Maths").I32(0x7FFFFFFF).Texte("x");
    struct Cas {
        const char* Nom;
        TypeProduitVeltrane Produit;
        TypeVersion Version;
        const char16_t* Table;
        TBytes Contenu;
    };
    auto tronque = [](const TBytes& A, size_t N) { return TBytes(A.begin(), A.end() - std::ptrdiff_t(N)); };
    const Cas cas[] = {
        {"subject cut short", PVQ_TLX, {15, 0, 0, 0}, u"MATIERE", Section({tronque(matiere15, 3)}, false)},
        {"subjects counted beyond", PVQ_TLX, {15, 0, 0, 0}, u"MATIERE", Section({matiere15}, false, 2)},
        {"group cut in its long label",
         PVQ_VARENTA,
         {11, 0, 0, 0},
         u"METAMATIERE",
         Section({tronque(groupe11, 40)}, true)},
        {"groups counted beyond",
         PVQ_VARENTA,
         {11, 0, 0, 0},
         u"METAMATIERE",
         Section({groupe11}, true, 9999)},
        {"a long label beyond the bytes", PVQ_BRIVEL, {22, 0, 0, 0}, u"MATIERE", Section({matiere22}, true)},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Nom);
        TCoupleBrvEssai c;
        VersionEssai(c, k.Produit, k.Version);
        EXPECT_THROW(LireSection(c, k.Table, k.Contenu), EExceptionNet);
    }
}

// A new base holds the empty subject and the 29 predefined groups with their pillars; a group
// of a predefined label found in a base takes its origin.
TEST(NetTablesMatieres, ANewBaseHoldsTheEmptySubjectAndThePredefinedGroups) {
    TCoupleBrvEssai c;
    c.Net->InitialiserBaseVide({}, false);
    TXiMetaMatiere& groupes = GroupesEssai(c);
    ASSERT_EQ(groupes.NombreArticles(), 29u);
    for (const TypeMetaMatierePredefinie& ligne : MetaMatieresPredefinies()) {
        const uint32_t numero = groupes.ChercherParOrigine(ligne.Origine);
        ASSERT_NE(numero, 0u) << ToUtf8(ligne.Libelle);
        EXPECT_EQ(groupes.GetArticleExistant(numero)->Contenu().Libelle, ligne.Libelle);
        EXPECT_EQ(groupes.GetArticleExistant(numero)->Contenu().LibelleLong, ligne.LibelleLong);
    }
    EXPECT_EQ(groupes.ChercherParOrigine(OCMM_Pre_HistoireDesArts), 0u);
    ASSERT_NE(MatieresEssai(c).NumeroMatiereVide(), 0u);
    EXPECT_TRUE(TXiMatiere::EstMatiereVide(
        MatieresEssai(c).GetArticleExistant(MatieresEssai(c).NumeroMatiereVide())->Contenu()));

    // Made again over pillars and a user's group "lv1": that group becomes the predefined one.
    groupes.Vider();
    const uint32_t pilier = PilierEssai(c, u"LVE-A2", 1);
    TypeMetaMatiere lv1;
    groupes.RemplirArticleDefaut(lv1);
    lv1.Libelle = u"lv1";
    const uint32_t numeroLv1 = groupes.CreerArticle(lv1);
    c.BaseXi->CreerArticlesInitiaux(ClassOf<TXiMetaMatiere>(), true); // only looking: found, given its origin
    EXPECT_EQ(groupes.NombreArticles(), 1u);
    EXPECT_EQ(groupes.ChercherParOrigine(OCMM_Pre_LV1), numeroLv1);
    c.BaseXi->CreerArticlesInitiaux(ClassOf<TXiMetaMatiere>(), false);
    EXPECT_EQ(groupes.NombreArticles(), 29u);
    EXPECT_EQ(groupes.GetArticleExistant(groupes.ChercherParOrigine(OCMM_Pre_LV2))
                  ->Contenu()
                  .NumeroPilierDeCompetence,
              pilier);
    EXPECT_EQ(groupes.GetArticleExistant(numeroLv1)->Contenu().Libelle, u"lv1");
}

} // namespace

// Levels, study codes, disciplines and the subject-MEF relations carried from a source base into
// the destination: predefined levels met by origin, mirror links cleared or leaving the row out,
// relations matched on content and standing, and the groups' components the destination's
// integrity check refuses left out.

#include "merge/ParametreTlxFusion.h"
#include "merge/tables/FusionDiscipline.h"
#include "merge/tables/FusionMEF.h"
#include "merge/tables/FusionNiveau.h"
#include "merge/tables/FusionPonderation.h"
#include "merge/tables/FusionRelationClasseMEF.h"
#include "merge/tables/FusionRelationGroupeComposante.h"
#include "merge/tables/FusionRelationMatiereMEF.h"
#include "merge/tables/FusionRelationRelationsMatiereMEF.h"
#include "merge/tests/FusionsClassesEssai.h"
#include "queries/partitions/RequetesPrecisions.h"
#include "tables/mirrors/TableBrv_MEFGEP.h"
#include "tables/references/TableBrv_Discipline.h"
#include "tables/references/TableBrv_MEF.h"
#include "tables/references/TableBrv_Niveau.h"
#include "tables/timetable/TableBrv_Ponderation.h"
#include "tables/timetable/TableBrv_RelationClasseMEF.h"
#include "tables/timetable/TableBrv_RelationMatiereMEF.h"
#include "tables/timetable/TableBrv_RelationRelationsMatiereMEF.h"
#include "tables/timetable/TableBrv_RelationStructureMatiereMEF.h"
#include "tables/timetable/TableBrv_StructurePRV.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace essai_fusion_mef {

using B = TBaseBrvFusionEssai;

struct Fabrique {
    static uint32_t Niveau(B& ABase, const String& ALibelle, uint32_t AOrigine = OCN_Utilisateur) {
        TypeNiveau n{};
        ABase.Base()->XiNiveau()->RemplirArticleDefaut(n);
        n.Libelle = ALibelle;
        n.OrigineCreation = TypeOrigineCreationNiveau(AOrigine);
        return ABase.Base()->XiNiveau()->CreerArticle(n);
    }
    // Renames a predefined level past the table's checks, as a user may have.
    static void Renommer(B& ABase, uint32_t AOrigine, const String& ALibelle) {
        TXiNiveau* niveaux = ABase.Base()->XiNiveau();
        const uint32_t n = niveaux->NiveauPredefini(TypeOrigineCreationNiveau(AOrigine));
        TypeNiveau r = B::Lire<TypeNiveau>(niveaux, n);
        r.Libelle = ALibelle;
        niveaux->ModifierArticleSansControle(n, r);
    }
    static uint32_t MEF(B& ABase, const String& ACode, uint32_t ANiveau = 0, uint32_t AMEFGEP = 0) {
        TypeMEF m{};
        ABase.Base()->XiMEF()->RemplirArticleDefaut(m);
        m.Code = ACode;
        m.Code2 = u"1";
        m.Libelle = ACode;
        m.NumeroNiveau = ANiveau;
        m.NumeroMEFGEP = AMEFGEP;
        return ABase.Base()->XiMEF()->CreerArticle(m);
    }
    static uint32_t MEFGEP(B& ABase, const String& ACode) {
        TypeMEFGEP m{};
        ABase.Base()->XiMEFGEP()->RemplirArticleDefaut(m);
        m.Code = ACode;
        m.Code2 = u"1";
        return ABase.Base()->XiMEFGEP()->CreerArticle(m);
    }
    // A root when AMere is 0, else a daughter of AMere; two hours a week in the establishment.
    static uint32_t Relation(B& ABase, uint32_t AMEF, uint32_t AMatiere, uint32_t AMere = 0,
                             bool ADesactivee = false) {
        TXiRelationMatiereMEF* relations = ABase.Base()->XiRelationMatiereMEF();
        TypeRelationMatiereMEF r{};
        relations->RemplirArticleDefaut(r);
        r.NumeroMEF = AMEF;
        r.NumeroMatiere = AMatiere;
        r.DureeClasseEtablissement = DureeDepuisEntierSurEntier(120, 1440);
        r.Desactivee = ADesactivee;
        r.NumeroRelationMere = AMere;
        const uint32_t n = relations->CreerArticle(r);
        if (AMere == 0) {
            r.NumeroRelationMere = n;
            relations->ModifierArticleSansControle(n, r);
        } else {
            TypeRelationRelationsMatiereMEF paire{0, AMere, n};
            ABase.Base()->XiRelationRelationsMatiereMEF()->CreerArticle(paire);
        }
        return n;
    }
};

// The mergers of the study codes with those of classes, groups and subjects; AMatiereIgnoree
// names a subject left out of the run.
inline ComPtr<IErreur> Fusionner(B& ASource, B& ADestination, TypeModeFusion AMode = MF_Fusion,
                                 const String& AMatiereIgnoree = {}) {
    TypeParametreTlxFusion parametre;
    const ComPtr<IErreur> resultat = FusionnerClassesEssai(
        ASource, ADestination, AMode,
        [&](TFusionBases& f) {
            const TypeModesFusion modes{MF_Fusion, MF_Conversion};
            if (!AMatiereIgnoree.empty())
                f.AjouterFusionTable(new TFusionAppuiEssai<TypeMatiere, TXiMatiere>(
                    [](TXiMatiere* t) { return t->IndexLibelleCode; },
                    [&](const TypeMatiere& m) { return m.Libelle == AMatiereIgnoree; }));
            f.AjouterFusionTable(new TFusionPonderation(modes));
            f.AjouterFusionTable(new TFusionNiveau(modes));
            f.AjouterFusionTable(new TFusionMEF(modes));
            f.AjouterFusionTable(new TFusionDiscipline(modes));
            f.AjouterFusionTable(new TFusionRelationClasseMEF(modes));
            f.AjouterFusionTable(new TFusionRelationGroupeComposante(modes));
            f.AjouterFusionTable(new TFusionRelationMatiereMEF(modes));
            f.AjouterFusionTable(new TFusionRelationRelationsMatiereMEF(modes));
        },
        &parametre);
    EXPECT_EQ(parametre.ParametreLocal, nullptr) << "the used relations are freed with the pass";
    return resultat;
}

// A base's rows of those tables by their keys, references named.
inline std::set<std::string> Lignes(TBaseXiBrv* ABase) {
    std::set<std::string> lignes;
    const auto niveau = [&](uint32_t n) {
        return n ? ToUtf8(B::Lire<TypeNiveau>(ABase->XiNiveau(), n).Libelle) : std::string("-");
    };
    const auto mef = [&](uint32_t n) { return ToUtf8(B::Lire<TypeMEF>(ABase->XiMEF(), n).Code); };
    const auto matiere = [&](uint32_t n) {
        return ToUtf8(B::Lire<TypeMatiere>(ABase->XiMatiere(), n).Libelle);
    };
    for (uint32_t n : *ABase->XiNiveau()) {
        const TypeNiveau r = B::Lire<TypeNiveau>(ABase->XiNiveau(), n);
        lignes.insert("niveau " + ToUtf8(r.Libelle) + " " + std::to_string(r.OrigineCreation));
    }
    for (uint32_t n : *ABase->XiMEF()) {
        const TypeMEF r = B::Lire<TypeMEF>(ABase->XiMEF(), n);
        lignes.insert("mef " + ToUtf8(r.Code) + " " + niveau(r.NumeroNiveau));
    }
    for (uint32_t n : *ABase->XiDiscipline())
        lignes.insert("discipline " + ToUtf8(B::Lire<TypeDiscipline>(ABase->XiDiscipline(), n).Nom));
    for (uint32_t n : *ABase->XiRelationClasseMEF()) {
        const TypeRelationClasseMEF r = B::Lire<TypeRelationClasseMEF>(ABase->XiRelationClasseMEF(), n);
        lignes.insert("classe-mef " + ToUtf8(B::Lire<TypeClasse>(ABase->XiClasse(), r.NumeroClasse).Nom) +
                      " " + mef(r.NumeroMEF));
    }
    TXiRelationMatiereMEF* relations = ABase->XiRelationMatiereMEF();
    for (uint32_t n : *relations) {
        const TypeRelationMatiereMEF r = B::Lire<TypeRelationMatiereMEF>(relations, n);
        const std::string mere =
            r.NumeroRelationMere == n ? "racine"
            : r.NumeroRelationMere
                ? "fille de " +
                      matiere(B::Lire<TypeRelationMatiereMEF>(relations, r.NumeroRelationMere).NumeroMatiere)
                : "sans mere";
        lignes.insert("relation " + mef(r.NumeroMEF) + " " + matiere(r.NumeroMatiere) + " " + mere +
                      (r.Desactivee ? " desactivee" : ""));
    }
    for (uint32_t n : *ABase->XiRelationRelationsMatiereMEF()) {
        const auto p = B::Lire<TypeRelationRelationsMatiereMEF>(ABase->XiRelationRelationsMatiereMEF(), n);
        lignes.insert(
            "paire " +
            matiere(B::Lire<TypeRelationMatiereMEF>(relations, p.NumeroRelationMere).NumeroMatiere) + " " +
            matiere(B::Lire<TypeRelationMatiereMEF>(relations, p.NumeroRelationFille).NumeroMatiere));
    }
    return lignes;
}

class FusionMEF : public ::testing::Test, protected Fabrique {
protected:
    B Source;
    B Destination;
};

// Rows with every reference merged into a destination with rows of its own; merged again, nothing
// is added.
TEST_F(FusionMEF, LesCodesEtLeursRelationsArriventTraduitsPuisRienDePlus) {
    TClassesEssai::Classe(Destination, u"4A");
    TClassesEssai::Matiere(Destination, u"Grec");
    const uint32_t seconde = Niveau(Source, u"Seconde pro");
    const uint32_t mef = MEF(Source, u"2PRO", seconde);
    const uint32_t francais = TClassesEssai::Matiere(Source, u"Français");
    const uint32_t lettres = TClassesEssai::Matiere(Source, u"Lettres");
    const uint32_t mere = Relation(Source, mef, lettres);
    Relation(Source, mef, francais, mere);
    TypeRelationClasseMEF lien{0, TClassesEssai::Classe(Source, u"2A"), mef};
    Source.Base()->XiRelationClasseMEF()->CreerArticle(lien);
    TypeDiscipline discipline{0, u"LET", 0, u"Lettres"};
    Source.Base()->XiDiscipline()->CreerArticle(discipline);
    std::set<std::string> attendu = Lignes(Source.Base());
    ASSERT_TRUE(attendu.count("paire Lettres Français"));
    attendu.merge(Lignes(Destination.Base()));

    EXPECT_EQ(TexteFusionEssai(Fusionner(Source, Destination)), "");
    EXPECT_EQ(Lignes(Destination.Base()), attendu);
    EXPECT_EQ(TexteFusionEssai(Fusionner(Source, Destination)), "");
    EXPECT_EQ(Lignes(Destination.Base()), attendu) << "merged again: nothing added";
}

// A predefined level meets the destination's of its origin whatever the labels; a user level
// meets one by label; an origin no predefined level has counts as a user's.
TEST_F(FusionMEF, UnNiveauPredefiniRejointCeluiDeSonOrigineUnAutreCeluiDeSonLibelle) {
    TXiNiveau* niveaux = Destination.Base()->XiNiveau();
    ASSERT_NE(niveaux->NiveauPredefini(OCN_Pre_6EME), 0u);
    Renommer(Destination, OCN_Pre_6EME, u"Sixième");
    const String cinquieme = B::Lire<TypeNiveau>(niveaux, niveaux->NiveauPredefini(OCN_Pre_5EME)).Libelle;
    Renommer(Source, OCN_Pre_5EME, u"Cinquième renommée");
    struct Cas {
        const char* Code;
        uint32_t NiveauSource;
        uint32_t NiveauDestination; // 0: a new level
    };
    const Cas cas[] = {
        {"6", Source.Base()->XiNiveau()->NiveauPredefini(OCN_Pre_6EME),
         niveaux->NiveauPredefini(OCN_Pre_6EME)},
        {"5", Source.Base()->XiNiveau()->NiveauPredefini(OCN_Pre_5EME),
         niveaux->NiveauPredefini(OCN_Pre_5EME)},
        {"5U", Niveau(Source, cinquieme), niveaux->NiveauPredefini(OCN_Pre_5EME)},
        {"8", Niveau(Source, u"Huitième", TXiNiveau::NombreNiveauxPredefinis + 1), 0},
    };
    for (const Cas& c : cas) MEF(Source, FromUtf8(c.Code), c.NiveauSource);
    const uint32_t avant = niveaux->NombreArticles();

    EXPECT_EQ(TexteFusionEssai(Fusionner(Source, Destination)), "");
    EXPECT_EQ(niveaux->NombreArticles(), avant + 1);
    EXPECT_EQ(B::Lire<TypeNiveau>(niveaux, niveaux->NiveauPredefini(OCN_Pre_6EME)).Libelle, u"Sixième");
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Code);
        TypeMEF cle{};
        cle.Code = FromUtf8(c.Code);
        cle.Code2 = u"1";
        const uint32_t mef = Destination.Base()->XiMEF()->IndexCodes->Chercher(&cle, 0);
        ASSERT_NE(mef, 0u);
        const uint32_t niveau = B::Lire<TypeMEF>(Destination.Base()->XiMEF(), mef).NumeroNiveau;
        if (c.NiveauDestination != 0)
            EXPECT_EQ(niveau, c.NiveauDestination);
        else
            EXPECT_EQ(B::Lire<TypeNiveau>(niveaux, niveau).Libelle, u"Huitième");
    }
}

// A study code whose national mirror was not carried over: merged without the link, or left out
// of a conversion.
TEST_F(FusionMEF, UnMiroirNonRepriseOteLeLienEnFusionEtLeCodeEnConversion) {
    const std::pair<TypeModeFusion, bool> cas[] = {{MF_Fusion, true}, {MF_Conversion, false}};
    for (const auto& [mode, repris] : cas) {
        SCOPED_TRACE(ToUtf8(GetEnumName(mode)));
        B source, destination;
        MEF(source, u"3PRO", 0, MEFGEP(source, u"3PRO"));

        EXPECT_EQ(TexteFusionEssai(Fusionner(source, destination, mode)), "");
        TypeMEF cle{};
        cle.Code = u"3PRO";
        cle.Code2 = u"1";
        const uint32_t mef = destination.Base()->XiMEF()->IndexCodes->Chercher(&cle, 0);
        EXPECT_EQ(mef != 0, repris);
        if (mef) {
            EXPECT_EQ(B::Lire<TypeMEF>(destination.Base()->XiMEF(), mef).NumeroMEFGEP, 0u);
        }
    }
}

// Two source relations alike but for their standing meet the destination's two of the same
// standing; an active one reactivates its match, an inactive one leaves it deactivated.
TEST_F(FusionMEF, LesRelationsSeRejoignentParContenuEtRangEtUneActiveReactive) {
    for (const bool desactiveeSource : {false, true}) {
        SCOPED_TRACE(desactiveeSource);
        B source, destination;
        const auto remplir = [&](B& ABase, bool ADesactivee) {
            const uint32_t mef = MEF(ABase, u"1STI");
            const uint32_t physique = TClassesEssai::Matiere(ABase, u"Physique");
            const uint32_t mere = Relation(ABase, mef, TClassesEssai::Matiere(ABase, u"Sciences"));
            const uint32_t racine = Relation(ABase, mef, physique, 0, ADesactivee);
            Relation(ABase, mef, physique, mere);
            return racine;
        };
        remplir(source, desactiveeSource);
        const uint32_t racine = remplir(destination, true);
        const std::set<std::string> avant = Lignes(destination.Base());
        TXiRelationMatiereMEF* relations = destination.Base()->XiRelationMatiereMEF();
        const uint32_t nombre = relations->NombreArticles();

        EXPECT_EQ(TexteFusionEssai(Fusionner(source, destination)), "");
        EXPECT_EQ(relations->NombreArticles(), nombre);
        EXPECT_EQ(destination.Base()->XiRelationRelationsMatiereMEF()->NombreArticles(), 1u);
        EXPECT_EQ(B::Lire<TypeRelationMatiereMEF>(relations, racine).Desactivee, desactiveeSource);
        if (desactiveeSource) {
            EXPECT_EQ(Lignes(destination.Base()), avant);
        }
    }
}

// A daughter whose mother was left out comes in without mother, and its pair stays out.
TEST_F(FusionMEF, UneFilleDontLaMereEstLaisseeArriveSansMere) {
    const uint32_t mef = MEF(Source, u"TSTI");
    const uint32_t mere = Relation(Source, mef, TClassesEssai::Matiere(Source, u"Ignorée"));
    Relation(Source, mef, TClassesEssai::Matiere(Source, u"Chimie"), mere);

    EXPECT_EQ(TexteFusionEssai(Fusionner(Source, Destination, MF_Fusion, u"Ignorée")), "");
    const std::set<std::string> lignes = Lignes(Destination.Base());
    EXPECT_TRUE(lignes.count("relation TSTI Chimie sans mere"));
    EXPECT_EQ(Destination.Base()->XiRelationMatiereMEF()->NombreArticles(), 1u);
    EXPECT_EQ(Destination.Base()->XiRelationRelationsMatiereMEF()->NombreArticles(), 0u);
}

// A group takes its parts of a fixed partition; a part of a variable-membership partition is
// refused by the destination's integrity check and left out, the run's errors naming it.
TEST_F(FusionMEF, UneComposanteQueLaDestinationRefuseEstLaissee) {
    const uint32_t a = TClassesEssai::Classe(Source, u"3A");
    const uint32_t b = TClassesEssai::Classe(Source, u"3B");
    const uint32_t fixe =
        TClassesEssai::Partie(Source, TClassesEssai::Partition(Source, a, u"Langues"), u"Allemand");
    const uint32_t variable =
        TClassesEssai::Partie(Source, TClassesEssai::Partition(Source, b, u"Soutien", true), u"Soutien");
    TClassesEssai::Groupe(Source, u"Mixte", {fixe, variable});

    EXPECT_EQ(TexteFusionEssai(Fusionner(Source, Destination)),
              "Erreur pendant la fusion\nArticle non fusionné, la composante <3B> <Soutien> Soutien du groupe Mixte : "
              "elle ne peut pas entrer dans ce groupe dans la base");
    TXiGroupe* groupes = Destination.Base()->XiGroupe();
    uint32_t mixte = 0;
    for (uint32_t n : *groupes)
        if (B::Lire<TypeGroupe>(groupes, n).NomTlx == u"Mixte") mixte = n;
    ASSERT_NE(mixte, 0u);
    const std::vector<uint32_t> composantes =
        Destination.Base()->XiRelationGroupeComposante()->NumerosRelationsDuGroupe(mixte);
    ASSERT_EQ(composantes.size(), 1u);
    const auto r = B::Lire<TypeRelationGroupeComposante>(Destination.Base()->XiRelationGroupeComposante(),
                                                         composantes[0]);
    EXPECT_EQ(B::Lire<TypePartieDeClasse>(Destination.Base()->XiPartieDeClasse(), r.NumeroComposante).Nom,
              u"Allemand");
}

// A destination relation that the merged pairs give a daughter is no longer fit for structures:
// its structure is detached; a relation still fit keeps its own.
TEST_F(FusionMEF, UneRelationDevenueMereEstDetacheeDeSaStructure) {
    const auto structure = [&](uint32_t ARelation) {
        TBaseXiBrv* b = Destination.Base();
        const TypeRelationMatiereMEF r =
            B::Lire<TypeRelationMatiereMEF>(b->XiRelationMatiereMEF(), ARelation);
        TypeStructurePRV s{};
        b->XiStructurePRV()->RemplirArticleDefaut(s);
        s.NumeroNiveau = B::Lire<TypeMEF>(b->XiMEF(), r.NumeroMEF).NumeroNiveau;
        s.NumeroMatiere = r.NumeroMatiere;
        s.NumeroSousMatiere = r.NumeroMatiere;
        s.NumeroPonderation = r.NumeroPonderation;
        TypeRelationStructureMatiereMEF lien{0, b->XiStructurePRV()->CreerArticle(s), ARelation};
        return b->XiRelationStructureMatiereMEF()->CreerArticle(lien);
    };
    const uint32_t niveau = Destination.Base()->XiNiveau()->NiveauPredefini(OCN_Pre_2ND);
    const uint32_t mefDest = MEF(Destination, u"2GT", niveau);
    const uint32_t lettres = Relation(Destination, mefDest, TClassesEssai::Matiere(Destination, u"Lettres"));
    const uint32_t histoire =
        Relation(Destination, mefDest, TClassesEssai::Matiere(Destination, u"Histoire"));
    structure(lettres);
    const uint32_t gardee = structure(histoire);
    ASSERT_TRUE(Destination.Base()->RequetesRelationMatiereMEF()->RelationMatiereMEFUtilisable(lettres));
    const uint32_t mef = MEF(Source, u"2GT", Source.Base()->XiNiveau()->NiveauPredefini(OCN_Pre_2ND));
    Relation(Source, mef, TClassesEssai::Matiere(Source, u"Français"),
             Relation(Source, mef, TClassesEssai::Matiere(Source, u"Lettres")));

    EXPECT_EQ(TexteFusionEssai(Fusionner(Source, Destination)), "");
    TXiRelationStructureMatiereMEF* liens = Destination.Base()->XiRelationStructureMatiereMEF();
    EXPECT_TRUE(liens->NumerosRelationsDeLaRelationMatiereMEF(lettres).empty());
    EXPECT_EQ(liens->NumerosRelationsDeLaRelationMatiereMEF(histoire), std::vector<uint32_t>{gardee});
}

} // namespace essai_fusion_mef

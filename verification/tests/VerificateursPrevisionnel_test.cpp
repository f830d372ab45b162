#include "verification/tests/BaseServicesEssai.h"

#include "tables/references/TableBrv_Discipline.h"
#include "tables/timetable/TableBrv_RelationDisciplineStructurePRV.h"
#include "tables/timetable/TableBrv_RelationServicePrevisionnelMatiereMEF.h"
#include "tables/timetable/TableBrv_RelationStructureMatiereMEF.h"
#include "tables/timetable/TableBrv_RelationStructureServiceClassePrev.h"
#include "tables/timetable/TableBrv_ServicePrevisionnel.h"
#include "tables/timetable/TableBrv_StructureClassePrev.h"
#include "tables/timetable/TableBrv_StructurePRV.h"
#include "verification/tables/VerificateurRelationMatiereMEF.h"
#include "verification/tables/VerificateurStructureClassePrev.h"
#include "verification/tables/VerificateurStructurePRV.h"

#include <gtest/gtest.h>

namespace {

using Lignes = std::vector<std::string>;

struct TBaseRelationsEssai : TBaseVerificationEssai {
    // A deactivated root relation: no rule but the one under test has anything to say of it.
    uint32_t Relation(const std::function<void(TypeRelationMatiereMEF&)>& AChangement = {}) {
        const uint32_t n = MatiereMEF(M, Mef, 1, 0, 0);
        TypeRelationMatiereMEF r = Lire(n);
        r.Desactivee = true;
        if (AChangement) AChangement(r);
        Base()->XiRelationMatiereMEF()->ModifierArticleSansControle(n, r);
        return n;
    }
    TypeRelationMatiereMEF Lire(uint32_t N) const {
        TypeRelationMatiereMEF r{};
        Base()->XiRelationMatiereMEF()->TryLireArticle(N, r);
        return r;
    }
    String Verifier(bool ACorriger) {
        return TBaseVerificationEssai::Verifier<TVerificateurRelationMatiereMEF>(Base()->XiRelationMatiereMEF(), ACorriger);
    }

    uint32_t M = Matiere(u"MATHS");
    uint32_t Mef = MEF(u"5G", 24);
};


} // namespace

// Each damaged relation: the check-only report (the relation left as it is), then the correcting
// run's report and what became of the relation.
TEST(VerificateurRelationMatiereMEF, DamagedRelationsAreReportedThenRepaired) {
    const TypeDuree heure(1.0 / 24);
    struct Cas {
        const char* Nom;
        std::function<uint32_t(TBaseRelationsEssai&)> Abimer;
        Lignes Verification;
        Lignes Correction;
        std::function<void(TBaseRelationsEssai&, uint32_t)> Apres;
    };
    const std::vector<Cas> cas = {
        {"a maximum of exactly three hours",
         [&](TBaseRelationsEssai& b) { return b.Relation([&](auto& r) { r.DureeMaximum = heure * 3; }); },
         {"Au moins une durée suspecte incorrecte pour la relationMatiereMEF numéro N"},
         {"Au moins une durée suspecte incorrecte pour la relationMatiereMEF numéro N",
          "Correction Duree pour le RelationMatiereMEF numéro N"},
         [](TBaseRelationsEssai& b, uint32_t n) {
             EXPECT_EQ(double(b.Lire(n).DureeMaximum), 0.0);
             EXPECT_TRUE(b.Lire(n).DureeClasseEtablissement > 0.0) << "an acceptable duration is kept";
         }},
        {"a negative minimum",
         [&](TBaseRelationsEssai& b) { return b.Relation([&](auto& r) { r.DureeMinimum = heure * -1; }); },
         {"Au moins une durée suspecte incorrecte pour la relationMatiereMEF numéro N"},
         {"Au moins une durée suspecte incorrecte pour la relationMatiereMEF numéro N",
          "Correction Duree pour le RelationMatiereMEF numéro N"},
         [](TBaseRelationsEssai& b, uint32_t n) { EXPECT_EQ(double(b.Lire(n).DureeMinimum), 0.0); }},
        {"a daughter without its mother-daughter link nor daughters",
         [](TBaseRelationsEssai& b) {
             const uint32_t mere = b.Relation();
             return b.Relation([&](auto& r) { r.NumeroRelationMere = mere; });
         },
         {"RelationMatiereMEF ni mère ni fille numéro N"},
         {"RelationMatiereMEF ni mère ni fille numéro N", "Correction RelationMere pour la RelationMatiereMEF numéro N"},
         [](TBaseRelationsEssai& b, uint32_t n) { EXPECT_EQ(b.Lire(n).NumeroRelationMere, n); }},
        {"a relation that cannot be used, with a forecast structure",
         [](TBaseRelationsEssai& b) {
             const uint32_t n = b.Relation();
             TypeStructurePRV s{};
             s.NumeroNiveau = b.Base()->XiNiveau()->Niveau5EME();
             s.NumeroMatiere = s.NumeroSousMatiere = b.M;
             s.NumeroPonderation = b.Lire(n).NumeroPonderation;
             const uint32_t structure = b.Ecrire(b.Base()->XiStructurePRV(), s);
             b.Ecrire(b.Base()->XiRelationStructureMatiereMEF(), TypeRelationStructureMatiereMEF{0, structure, n});
             return n;
         },
         {"Incohérence, RelationMatiereMEF avec RelationsStructureMatiereMEF pour la RelationMatiereMEF numéro N"},
         {"Incohérence, RelationMatiereMEF avec RelationsStructureMatiereMEF pour la RelationMatiereMEF numéro N",
          "Correction suppression RelationsStructureMatiereMEF pour la RelationMatiereMEF numéro N"},
         [](TBaseRelationsEssai& b, uint32_t n) {
             EXPECT_TRUE(b.Base()->XiRelationStructureMatiereMEF()->NumerosRelationsDeLaRelationMatiereMEF(n).empty());
         }},
        {"a deactivated relation with a forecast service",
         [](TBaseRelationsEssai& b) {
             const uint32_t n = b.Relation();
             TypeServicePrevisionnel service{};
             service.NumeroClassePrev = b.ClassePrev(u"5P");
             service.NumeroMatiere = b.M;
             service.EstPere = true;
             const uint32_t sp = b.Ecrire(b.Base()->XiServicePrevisionnel(), service);
             b.Ecrire(b.Base()->XiRelationServicePrevisionnelMatiereMEF(),
                      TypeRelationServicePrevisionnelMatiereMEF{0, sp, n});
             return n;
         },
         {"Incohérence, RelationMatiereMEF avec RelationsServiceMatiereMEF (et servicePrev) pour la RelationMatiereMEF "
          "numéro N"},
         {"Incohérence, RelationMatiereMEF avec RelationsServiceMatiereMEF (et servicePrev) pour la RelationMatiereMEF "
          "numéro N",
          "Correction suppression ServicePrevisionnel et RelationsServiceMatiereMEF pour la RelationMatiereMEF numéro N"},
         [](TBaseRelationsEssai& b, uint32_t) { EXPECT_EQ(b.Base()->XiServicePrevisionnel()->NombreArticles(), 0u); }},
        {"a mother that does not exist",
         [](TBaseRelationsEssai& b) { return b.Relation([](auto& r) { r.NumeroRelationMere = 999999; }); },
         {},
         {"Modification article effectuée (Table TXiRelationMatiereMEF ArticleNumero N)"},
         [](TBaseRelationsEssai& b, uint32_t n) { EXPECT_EQ(b.Lire(n).NumeroRelationMere, n); }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TBaseRelationsEssai b;
        const uint32_t n = c.Abimer(b);
        const TypeRelationMatiereMEF avant = b.Lire(n);
        Lignes verification, correction;
        for (const auto& l : c.Verification) verification.push_back(TBaseVerificationEssai::Numero(l, n));
        for (const auto& l : c.Correction) correction.push_back(TBaseVerificationEssai::Numero(l, n));
        const Lignes lues = TBaseVerificationEssai::Lignes(b.Verifier(false));
        // The reference phase's own lines come first; the rules' lines close the report.
        if (!verification.empty()) {
            const auto debut = lues.end() - long(std::min(lues.size(), verification.size()));
            EXPECT_EQ(Lignes(debut, lues.end()), verification);
        }
        EXPECT_EQ(b.Lire(n).NumeroRelationMere, avant.NumeroRelationMere);
        EXPECT_EQ(double(b.Lire(n).DureeMaximum), double(avant.DureeMaximum));
        const Lignes corrigees = TBaseVerificationEssai::Lignes(b.Verifier(true));
        // A reference's correction is reported after the field it corrects.
        for (const auto& l : correction)
            EXPECT_TRUE(std::any_of(corrigees.begin(), corrigees.end(),
                                    [&](const std::string& c) { return c.ends_with(l); }))
                << l << " in " << ::testing::PrintToString(corrigees);
        c.Apres(b, n);
        EXPECT_EQ(b.Verifier(false), u"") << "a second run finds nothing left";
    }
}

TEST(VerificateurRelationMatiereMEF, PlausibleDurationsAndRootsPass) {
    TBaseRelationsEssai b;
    b.Relation([](auto& r) { r.DureeMaximum = TypeDuree(2.5 / 24); });
    EXPECT_EQ(b.Verifier(true), u"");
}

namespace {

struct TBaseStructuresClasseEssai : TBaseVerificationEssai {
    uint32_t Structure(TypeGenreDureePrev AGenre, uint32_t ANombre, bool AAvecService) {
        TypeStructureClassePrev s{};
        Base()->XiStructureClassePrev()->RemplirArticleDefaut(s);
        s.GenreDuree = AGenre;
        s.NombreStructures = ANombre;
        const uint32_t n = Ecrire(Base()->XiStructureClassePrev(), s);
        if (AAvecService) {
            TypeServicePrevisionnel service{};
            service.NumeroClassePrev = ClassePrev(u"5" + IntToStr(n));
            service.NumeroMatiere = Matiere(u"M" + IntToStr(n));
            service.EstPere = true;
            const uint32_t sp = Ecrire(Base()->XiServicePrevisionnel(), service);
            Ecrire(Base()->XiRelationStructureServiceClassePrev(), 
                TypeRelationStructureServiceClassePrev{0, n, sp});
        }
        return n;
    }
    String Verifier(bool ACorriger) {
        return TBaseVerificationEssai::Verifier<TVerificateurStructureClassePrev>(Base()->XiStructureClassePrev(),
                                                                                  ACorriger);
    }
};

} // namespace

TEST(VerificateurStructureClassePrev, ASplitStructureGetsTwoStructuresAndOneWithoutServiceGoes) {
    TBaseStructuresClasseEssai b;
    const uint32_t dedoublee = b.Structure(gdpDedoublee, 1, true);
    const uint32_t seule = b.Structure(gdpClasse, 1, true);
    const uint32_t vide = b.Structure(gdpClasse, 1, false);
    const std::string D = std::to_string(dedoublee), V = std::to_string(vide);
    EXPECT_EQ(TBaseVerificationEssai::Lignes(b.Verifier(false)),
              (Lignes{"La structure dedoublée n'a pas 2 structures pour la StructureClassePrev  numéro " + D,
                      "Aucun service prev associé à la StructureClassePrev numéro " + V}));
    EXPECT_EQ(TBaseVerificationEssai::Lignes(b.Verifier(true)),
              (Lignes{"La structure dedoublée n'a pas 2 structures pour la StructureClassePrev  numéro " + D,
                      "Correction nb. strucures ded. pour la StructureClassePrev numéro " + D,
                      "Aucun service prev associé à la StructureClassePrev numéro " + V,
                      "Suppression article effectuée"}));
    EXPECT_EQ(b.Base()->XiStructureClassePrev()->GetArticleExistant(dedoublee)->Contenu().NombreStructures, 2u);
    EXPECT_TRUE(b.Base()->XiStructureClassePrev()->Existe(seule));
    EXPECT_FALSE(b.Base()->XiStructureClassePrev()->Existe(vide));

    b.Structure(gdpDedoublee, 3, true);
    ComPtr<IErreur> rapport;
    TVerificateurStructureClassePrev::VerifierNbStructuresDedStructureClassePrev(b.Base(), rapport);
    EXPECT_EQ(TBaseVerificationEssai::Lignes(rapport).size(), 3u) << "the title, the fault and its correction";
}

namespace {

struct TBaseStructuresEssai : TBaseVerificationEssai {
    // A structure of one class of the relation's level, subject and class duration, linked to it.
    uint32_t Structure(uint32_t ARelation, uint32_t ANombreClasses) {
        const TypeRelationMatiereMEF r = Base()->XiRelationMatiereMEF()->GetArticleExistant(ARelation)->Contenu();
        TypeStructurePRV s{};
        s.NumeroNiveau = Base()->XiNiveau()->Niveau5EME();
        s.NumeroMatiere = s.NumeroSousMatiere = r.NumeroMatiere;
        s.NumeroPonderation = r.NumeroPonderation;
        s.DureeMEF = r.DureeClasseEtablissement;
        s.GenreDuree = gdpClasse;
        s.NombreClasses = ANombreClasses;
        s.Modalite = r.ModaliteDElection;
        const uint32_t n = Ecrire(Base()->XiStructurePRV(), s);
        Ecrire(Base()->XiRelationStructureMatiereMEF(), TypeRelationStructureMatiereMEF{0, n, ARelation});
        return n;
    }
    void Liens(uint32_t AStructure, uint32_t ANombre) {
        for (uint32_t i = 1; i <= ANombre; ++i)
            Ecrire(Base()->XiRelationDisciplineStructurePRV(), 
                TypeRelationDisciplineStructurePRV{0, AStructure, i, 0, GS_Classe});
    }
    std::vector<uint32_t> IndicesEtDisciplines(uint32_t AStructure) {
        std::vector<uint32_t> v;
        for (uint32_t l : Base()->XiRelationDisciplineStructurePRV()->LiensDeStructureDeGenre(AStructure, GS_Classe)) {
            const auto& r = Base()->XiRelationDisciplineStructurePRV()->GetArticleExistant(l)->Contenu();
            v.push_back(r.IndiceStructure);
            v.push_back(r.NumeroDiscipline);
        }
        return v;
    }
    String Verifier(bool ACorriger) {
        return TBaseVerificationEssai::Verifier<TVerificateurStructurePRV>(Base()->XiStructurePRV(), ACorriger);
    }
};

} // namespace

// One discipline link per class: the missing ones are made with the first discipline of the
// structure's relations, the extra ones (the last in position order) deleted.
TEST(VerificateurStructurePRV, DisciplineLinksFollowTheNumberOfClasses) {
    TBaseStructuresEssai b;
    const uint32_t discipline = b.Discipline(u"Lettres");
    const uint32_t relation = b.MatiereMEF(b.Matiere(u"FR"), b.MEF(u"5G", 24), 2, 0, 0);
    TypeRelationMatiereMEF r = b.Base()->XiRelationMatiereMEF()->GetArticleExistant(relation)->Contenu();
    r.NumeroDiscipline = discipline;
    b.Base()->XiRelationMatiereMEF()->ModifierArticleSansControle(relation, r);
    const uint32_t autre = b.MatiereMEF(b.Matiere(u"HG"), b.MEF(u"5H", 24), 2, 0, 0);
    r = b.Base()->XiRelationMatiereMEF()->GetArticleExistant(autre)->Contenu();
    r.NumeroDiscipline = discipline;
    b.Base()->XiRelationMatiereMEF()->ModifierArticleSansControle(autre, r);
    const uint32_t manquants = b.Structure(relation, 3), enTrop = b.Structure(autre, 3);
    b.Liens(manquants, 1);
    b.Liens(enTrop, 5);
    const std::string texte = "Le nombre de Relations DisciplineStructurePRV n'est pas cohérent pour la StructurePRV numéro ";
    EXPECT_EQ(TBaseVerificationEssai::Lignes(b.Verifier(false)),
              (Lignes{texte + std::to_string(manquants), texte + std::to_string(enTrop)}));
    EXPECT_EQ(SansSuppressionsLieesEssai(TBaseVerificationEssai::Lignes(b.Verifier(true))),
              (Lignes{texte + std::to_string(manquants), texte + std::to_string(enTrop)}));
    EXPECT_EQ(b.IndicesEtDisciplines(manquants), (std::vector<uint32_t>{1, 0, 2, discipline, 3, discipline}));
    EXPECT_EQ(b.IndicesEtDisciplines(enTrop), (std::vector<uint32_t>{1, 0, 2, 0, 3, 0}));
    EXPECT_EQ(b.Verifier(false), u"");
}

// A structure of a level that none of its subject's study codes has goes at once; one without a
// relation gets the usable relations of its level, subject and modality; one whose relation
// teaches another subject loses that link.
TEST(VerificateurStructurePRV, LevelSubjectAndRelationFaultsAreRepaired) {
    struct Cas {
        const char* Nom;
        std::function<uint32_t(TBaseStructuresEssai&, uint32_t)> Abimer;
        std::string Message, Correction;
        std::function<void(TBaseStructuresEssai&, uint32_t, uint32_t)> Apres;
    };
    const std::vector<Cas> cas = {
        {"another level",
         [](TBaseStructuresEssai& b, uint32_t s) {
             TypeStructurePRV st = b.Base()->XiStructurePRV()->GetArticleExistant(s)->Contenu();
             st.NumeroNiveau = b.Base()->XiNiveau()->Niveau3EME();
             b.Base()->XiStructurePRV()->ModifierArticleSansControle(s, st);
             return s;
         },
         "Cohérence niveau incorrecte  pour la StructurePRV numéro N", "Suppression de la StructurePRV numéro N",
         [](TBaseStructuresEssai& b, uint32_t s, uint32_t) { EXPECT_FALSE(b.Base()->XiStructurePRV()->Existe(s)); }},
        {"no relation",
         [](TBaseStructuresEssai& b, uint32_t s) {
             for (uint32_t l : b.Base()->XiRelationStructureMatiereMEF()->NumerosRelationsDeLaStructure(s))
                 b.Base()->XiRelationStructureMatiereMEF()->Retirer(l);
             return s;
         },
         "Aucune RelationMatiereMEF n'est attachée à la structure prévisionnelle numéro N",
         "Création relation pour la StructurePRV numéro N",
         [](TBaseStructuresEssai& b, uint32_t s, uint32_t relation) {
             EXPECT_EQ(b.Base()->XiRelationStructureMatiereMEF()->RelationsMatiereMEFDeLaStructure(s),
                       std::vector<uint32_t>{relation});
         }},
        {"a relation of another subject",
         [](TBaseStructuresEssai& b, uint32_t s) {
             // The other subject is taught at the structure's level too, so only the subject differs.
             const uint32_t autre = b.Matiere(u"HG");
             b.MatiereMEF(autre, b.MEF(u"5H", 24), 2, 0, 0);
             TypeStructurePRV st = b.Base()->XiStructurePRV()->GetArticleExistant(s)->Contenu();
             st.NumeroMatiere = autre;
             b.Base()->XiStructurePRV()->ModifierArticleSansControle(s, st);
             return s;
         },
         "Matière incohérente avec MatiereMef pour la structurePRV N", "Detachement/Suppression de la StructurePRV N",
         [](TBaseStructuresEssai& b, uint32_t s, uint32_t relation) {
             const auto relations = b.Base()->XiRelationStructureMatiereMEF()->RelationsMatiereMEFDeLaStructure(s);
             EXPECT_EQ(std::count(relations.begin(), relations.end(), relation), 0);
         }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TBaseStructuresEssai b;
        const uint32_t relation = b.MatiereMEF(b.Matiere(u"FR"), b.MEF(u"5G", 24), 2, 0, 0);
        const uint32_t s = c.Abimer(b, b.Structure(relation, 0));
        const std::string message = TBaseVerificationEssai::Numero(c.Message, s);
        EXPECT_EQ(TBaseVerificationEssai::Lignes(b.Verifier(false)), Lignes{message});
        const Lignes corrigees = TBaseVerificationEssai::Lignes(b.Verifier(true));
        ASSERT_GE(corrigees.size(), 2u);
        EXPECT_EQ(Lignes(corrigees.begin(), corrigees.begin() + 2),
                  (Lignes{message, TBaseVerificationEssai::Numero(c.Correction, s)}));
        c.Apres(b, s, relation);
    }
}

// A structure whose relation's class duration differs from its MEF duration loses that link
// (and, having no other, gets the usable relations of its level, subject and modality again).
TEST(VerificateurStructurePRV, TheDurationOperationDetachesRelationsOfAnotherDuration) {
    TBaseStructuresEssai b;
    const uint32_t relation = b.MatiereMEF(b.Matiere(u"FR"), b.MEF(u"5G", 24), 2, 1, 0);
    const uint32_t s = b.Structure(relation, 0);
    TypeStructurePRV structure = b.Base()->XiStructurePRV()->GetArticleExistant(s)->Contenu();
    structure.DureeMEF = HeurePrevisionnel * 3;
    b.Base()->XiStructurePRV()->ModifierArticleSansControle(s, structure);
    EXPECT_EQ(TBaseVerificationEssai::Lignes(b.Verifier(false)),
              Lignes{"DureeMEF incohérente avec MatiereMef pour la structurePRV " + std::to_string(s)});
    ComPtr<IErreur> rapport;
    TVerificateurStructurePRV::VerifierCoherenceDureeDesStructuresPRV(b.Base(), rapport);
    EXPECT_EQ(SansSuppressionsLieesEssai(TBaseVerificationEssai::Lignes(rapport)),
              (Lignes{"RÉSUMÉ CORRECTIONS", "DureeMEF incohérente avec MatiereMef pour la structurePRV " + std::to_string(s),
                      "Detachement/Suppression de la StructurePRV " + std::to_string(s)}));
    EXPECT_TRUE(b.Base()->XiRelationStructureMatiereMEF()->NumerosRelationsDeLaStructure(s).empty());
}

// A missing sub-subject is reset to the "no sub-subject" value, not 0; the table's referential
// check refuses that value as a subject, so the structure is left as it is and the refusal is
// reported.
TEST(VerificateurStructurePRV, AMissingSubSubjectIsResetToTheNoSubSubjectValue) {
    TBaseStructuresEssai b;
    const uint32_t s = b.Structure(b.MatiereMEF(b.Matiere(u"FR"), b.MEF(u"5G", 24), 2, 0, 0), 0);
    TypeStructurePRV structure = b.Base()->XiStructurePRV()->GetArticleExistant(s)->Contenu();
    structure.NumeroSousMatiere = 999999;
    b.Base()->XiStructurePRV()->ModifierArticleSansControle(s, structure);
    auto verificateur = TVerificateurTable::Creer<TVerificateurStructurePRV>(b.Base(), true, b.Base()->XiStructurePRV());
    const TChampXi champ =
        FournisseurChampsXi().Champ(b.Base()->XiStructurePRV()->InfosArticle().TypeInfo, u"NumeroSousMatiere");
    auto* correcteur = dynamic_cast<TCorrecteurModification*>(verificateur->CorrecteurDeChamp(champ));
    ASSERT_TRUE(correcteur);
    EXPECT_EQ(correcteur->Valeur(), 4294967280u);
    const Lignes lignes = TBaseVerificationEssai::Lignes(b.Verifier(true));
    EXPECT_NE(std::find(lignes.begin(), lignes.end(),
                        "   TXiStructurePRV : NumeroSousMatiere -> TXiMatiere - Modification article impossible "
                        "(Erreur de référencement)"),
              lignes.end())
        << ::testing::PrintToString(lignes);
    EXPECT_TRUE(b.Base()->XiStructurePRV()->Existe(s));
}

// A structure grouping services of two subjects is no grouping: the first correction undoes it
// through the class-structure service. A structure of one service is never a grouping.
TEST(VerificateurStructureClassePrev, AnIncoherentGroupingIsUndone) {
    TBaseStructuresClasseEssai b;
    const uint32_t regroupement = b.Structure(gdpClasse, 1, true);
    b.Structure(gdpClasse, 1, true);
    TypeServicePrevisionnel autre{};
    autre.NumeroClassePrev = b.ClassePrev(u"5Z");
    autre.NumeroMatiere = b.Matiere(u"AUTRE");
    autre.EstPere = true;
    const uint32_t service = b.Ecrire(b.Base()->XiServicePrevisionnel(), autre);
    b.Ecrire(b.Base()->XiRelationStructureServiceClassePrev(),
             TypeRelationStructureServiceClassePrev{0, regroupement, service});
    const std::string R = std::to_string(regroupement);
    EXPECT_EQ(TBaseVerificationEssai::Lignes(b.Verifier(false)),
              Lignes{"Incohérence dans le regroupement pour la StructureClassePrev numéro " + R});
    const Lignes lignes = TBaseVerificationEssai::Lignes(b.Verifier(true));
    ASSERT_GE(lignes.size(), 2u);
    EXPECT_EQ(lignes[0], "Incohérence dans le regroupement pour la StructureClassePrev numéro " + R);
    EXPECT_EQ(lignes[1], "Suppression du regroupement pour la StructureClassePrev numéro  " + R);
    EXPECT_LE(b.Base()->XiRelationStructureServiceClassePrev()->NumerosServicesDeLaStructure(regroupement).size(), 1u);
}

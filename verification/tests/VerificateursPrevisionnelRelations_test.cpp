// Forecast teacher assignments, the subject-MEF and class-MEF links, the forecast structures'
// links and the subject groups by level and by teacher, verified over a base with its services:
// each damage's exact report on a check that leaves the base file as it was, then the repair.

#include "data/xi/TransactionBase.h"
#include "declarations/forecast/ServicesPrevisions.h"
#include "foundation/rtl/Format.h"
#include "queries/previsions/RequetesPrevisionnels.h"
#include "services/tests/ServeurServicesEssai.h"
#include "storage/tests/TailleJournalEssai.h"
#include "tables/marks/TableBrv_RelationNiveauMetaMatiere.h"
#include "tables/marks/TableBrv_RelationProfMetaMatiere.h"
#include "tables/mirrors/TableBrv_RelationMatiereMatiereGEP.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/timetable/TableBrv_CoursPrevisionnel.h"
#include "tables/timetable/TableBrv_MetaMatiere.h"
#include "tables/timetable/TableBrv_ProfesseurPrevisionnel.h"
#include "tables/timetable/TableBrv_RelationClassePrevMEF.h"
#include "tables/timetable/TableBrv_RelationDisciplineStructurePRV.h"
#include "tables/timetable/TableBrv_RelationProfesseurPrevisionnel.h"
#include "tables/timetable/TableBrv_RelationRelationsMatiereMEF.h"
#include "tables/timetable/TableBrv_RelationServicePrevisionnelMatiereMEF.h"
#include "tables/timetable/TableBrv_RelationStructureMatiereMEF.h"
#include "tables/timetable/TableBrv_RelationStructureServiceClassePrev.h"
#include "tables/timetable/TableBrv_Service.h"
#include "tables/timetable/TableBrv_StructurePRV.h"
#include "verification/tables/VerificateurProfesseurPrevisionnel.h"
#include "verification/tables/VerificateurRelationClasseMEF.h"
#include "verification/tables/VerificateurRelationClasseMatiere.h"
#include "verification/tables/VerificateurRelationClassePrevMEF.h"
#include "verification/tables/VerificateurRelationDisciplineStructurePRV.h"
#include "verification/tables/VerificateurRelationDivisionMEFGEP.h"
#include "verification/tables/VerificateurRelationMatiereMEFGEP.h"
#include "verification/tables/VerificateurRelationMatiereMatiereGEP.h"
#include "verification/tables/VerificateurRelationNiveauMetaMatiere.h"
#include "verification/tables/VerificateurRelationProfMetaMatiere.h"
#include "verification/tables/VerificateurRelationProfesseurPrevisionnel.h"
#include "verification/tables/VerificateurRelationRelationsMatiereMEF.h"
#include "verification/tables/VerificateurRelationServicePrevisionnelMatiereMEF.h"
#include "verification/tables/VerificateurRelationServicesPrevisionnels.h"
#include "verification/tables/VerificateurRelationStructureMatiereMEF.h"
#include "verification/tables/VerificateurRelationStructureServiceClassePrev.h"
#include "verification/tests/BaseServicesEssai.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace verificateurs_previsionnel_relations_test {

using ListeLignes = std::vector<std::string>;

// A forecast class of one MEF whose subject-MEF relation asks for two hours a week, its forecast
// generated through the services: a root service, its leaf with a subject alignment, the leaf's
// forecast course and its forecast teacher.
struct TBasePrevisionsEssai : TBaseVerificationEssai {
    TBasePrevisionsEssai() {
        Ecrire(Base()->XiRelationClassePrevMEF(), TypeRelationClassePrevMEF{0, C, Mef, 24});
        Racine = Servir(R);
        Feuille = Fils(Racine).at(0);
        Service<IServiceServicePrevisionnel>()->CreerAlignement(Feuille);
        Prof = ProfesseursDe(Feuille).at(0);
    }
    template <class I>
    ComPtr<I> Service() const {
        return Base()->GetService<I>();
    }
    // The forecast class's root service for the relation.
    uint32_t Servir(uint32_t ARelation) {
        uint32_t s = 0;
        Service<IServiceServicePrevisionnel>()->CreerSelonRelationMatiereMEFPourClassePrev(ARelation, C,
                                                                                           false, s);
        return s;
    }
    TypeProfesseurPrevisionnel Professeur(uint32_t N) const {
        TypeProfesseurPrevisionnel p{};
        Base()->XiProfesseurPrevisionnel()->TryLireArticle(N, p);
        return p;
    }
    void ModifierProfesseur(uint32_t N, const std::function<void(TypeProfesseurPrevisionnel&)>& AChangement) {
        TypeProfesseurPrevisionnel p = Professeur(N);
        AChangement(p);
        Base()->XiProfesseurPrevisionnel()->ModifierArticleSansControle(N, p);
    }
    // A father assignment over the children, holding ADuree.
    uint32_t Pere(std::initializer_list<uint32_t> AFils, TypeDuree ADuree) {
        TypeProfesseurPrevisionnel p{};
        Base()->XiProfesseurPrevisionnel()->RemplirArticleDefaut(p);
        p.Duree = ADuree;
        const uint32_t pere = Ecrire(Base()->XiProfesseurPrevisionnel(), p);
        for (uint32_t f : AFils)
            Ecrire(Base()->XiRelationProfesseurPrevisionnel(),
                   TypeRelationProfesseurPrevisionnel{0, pere, f});
        return pere;
    }
    TypeRelationMatiereMEF Relation(uint32_t N) const {
        TypeRelationMatiereMEF r{};
        Base()->XiRelationMatiereMEF()->TryLireArticle(N, r);
        return r;
    }
    void ModifierRelation(uint32_t N, const std::function<void(TypeRelationMatiereMEF&)>& AChangement) {
        TypeRelationMatiereMEF r = Relation(N);
        AChangement(r);
        Base()->XiRelationMatiereMEF()->ModifierArticleSansControle(N, r);
    }
    // A subject group holding the subject.
    uint32_t MetaMatiere() {
        TypeMetaMatiere m{};
        Base()->XiMetaMatiere()->RemplirArticleDefaut(m);
        m.Libelle = u"Sciences";
        const uint32_t meta = Ecrire(Base()->XiMetaMatiere(), m);
        TypeMatiere matiere{};
        Base()->XiMatiere()->LireArticle(M, matiere);
        matiere.NumeroMetaMatiere = meta;
        Base()->XiMatiere()->ModifierArticleSansControle(M, matiere);
        return meta;
    }
    // A teaching service of the subject in a class of 5th form, by the teacher.
    uint32_t ServiceDeNotation(uint32_t AProfesseur) {
        TypeClasse c{};
        Base()->XiClasse()->RemplirArticleDefaut(c);
        c.Nom = u"5B";
        c.NumeroNiveau = Base()->XiNiveau()->Niveau5EME();
        const uint32_t classe = Ecrire(Base()->XiClasse(), c);
        TypeService s{};
        Base()->XiService()->RemplirArticleDefaut(s);
        s.NumeroClasse = classe;
        s.NumeroMatiere = M;
        s.GenreService = GS_Matiere;
        s.NumeroProfesseur = AProfesseur;
        return Ecrire(Base()->XiService(), s);
    }
    uint32_t Enseignant(const String& ANom = u"Durand") {
        TypeProfesseur p{};
        Base()->XiProfesseur()->RemplirArticleDefaut(p);
        p.Nom = ANom;
        return Ecrire(Base()->XiProfesseur(), p);
    }
    // Another forecast teacher of the teacher's alignment and course, wishing that teacher.
    uint32_t Collegue(uint32_t ASouhaite) {
        uint32_t n = 0;
        Service<IServiceProfesseurPrevisionnel>()->Creer(
            Professeur(Prof).NumeroAlignementMatiere,
            Base()->RequetesPrevisionnels()->CoursPrevisionnelDuProfesseurPrevisionnel(Prof), ASouhaite, n);
        return n;
    }
    // A national forecast structure of the subject at 5th form.
    uint32_t StructurePRV() {
        TypeStructurePRV s{};
        s.NumeroNiveau = Base()->XiNiveau()->Niveau5EME();
        s.NumeroMatiere = s.NumeroSousMatiere = M;
        s.NumeroPonderation = Relation(R).NumeroPonderation;
        return Ecrire(Base()->XiStructurePRV(), s);
    }
    // The base file's bytes.
    std::string Octets() const { return OctetsJournal(ToUtf8(Dossier.Nom("ecole.tlx"))); }
    // The base as its file holds it now (journal replayed).
    std::unique_ptr<TCoupleBrvEssai> Relire() {
        Couple.Net->Fermer(false);
        auto relue = std::make_unique<TCoupleBrvEssai>();
        relue->Lire(Dossier.Nom("ecole.tlx"));
        return relue;
    }
    // Every verifier of these tables, check-only, each report's lines in turn.
    ListeLignes VerifierTout() {
        ListeLignes l;
        auto ajouter = [&](const String& ATexte) {
            for (auto& x : Lignes(ATexte)) l.push_back(x);
        };
        TBaseXiBrv* b = Base();
        ajouter(Verifier<TVerificateurProfesseurPrevisionnel>(b->XiProfesseurPrevisionnel(), false));
        ajouter(Verifier<TVerificateurRelationProfesseurPrevisionnel>(b->XiRelationProfesseurPrevisionnel(),
                                                                      false));
        ajouter(Verifier<TVerificateurRelationClassePrevMEF>(b->XiRelationClassePrevMEF(), false));
        ajouter(
            Verifier<TVerificateurRelationRelationsMatiereMEF>(b->XiRelationRelationsMatiereMEF(), false));
        ajouter(Verifier<TVerificateurRelationServicePrevisionnelMatiereMEF>(
            b->XiRelationServicePrevisionnelMatiereMEF(), false));
        ajouter(Verifier<TVerificateurRelationServicesPrevisionnels>(b->XiRelationServicesPrevisionnels(),
                                                                     false));
        ajouter(
            Verifier<TVerificateurRelationStructureMatiereMEF>(b->XiRelationStructureMatiereMEF(), false));
        ajouter(Verifier<TVerificateurRelationStructureServiceClassePrev>(
            b->XiRelationStructureServiceClassePrev(), false));
        ajouter(Verifier<TVerificateurRelationDisciplineStructurePRV>(b->XiRelationDisciplineStructurePRV(),
                                                                      false));
        ajouter(Verifier<TVerificateurRelationNiveauMetaMatiere>(b->XiRelationNiveauMetaMatiere(), false));
        ajouter(Verifier<TVerificateurRelationProfMetaMatiere>(b->XiRelationProfMetaMatiere(), false));
        return l;
    }

    uint32_t M = Matiere(u"MATHS");
    uint32_t Mef = MEF(u"5G", 24);
    uint32_t R = MatiereMEF(M, Mef, 2, 0, 0);
    uint32_t C = ClassePrev(u"5A");
    uint32_t Racine = 0, Feuille = 0, Prof = 0;
    // A second row a case names in its report ("#A").
    uint32_t Autre = 0;
};

using TVerification = std::function<String(TBasePrevisionsEssai&, bool)>;

// The verifier of class V on its table: the references, then the rules.
template <class V, class X>
TVerification Par(X* (TBaseXiBrv::*ATable)() const) {
    return [ATable](TBasePrevisionsEssai& b, bool ACorriger) {
        return b.Verifier<V>((b.Base()->*ATable)(), ACorriger);
    };
}
// Its rules alone, on every article.
template <class V, class X>
TVerification ReglesPar(X* (TBaseXiBrv::*ATable)() const) {
    return [ATable](TBasePrevisionsEssai& b, bool ACorriger) {
        return VerifierTableEssai<V>(b.Base(), (b.Base()->*ATable)(), ACorriger);
    };
}

// "#N" stands for the article's number, "#A" for the case's other row, "#C" for the forecast class.
ListeLignes Remplacer(const ListeLignes& ALignes, const TBasePrevisionsEssai& b, uint32_t N) {
    ListeLignes r;
    for (std::string l : ALignes) {
        for (const auto& [cle, valeur] : {std::pair{"#N", N}, std::pair{"#A", b.Autre}, std::pair{"#C", b.C}})
            for (size_t p; (p = l.find(cle)) != std::string::npos;) l.replace(p, 2, std::to_string(valeur));
        r.push_back(l);
    }
    return r;
}

} // namespace verificateurs_previsionnel_relations_test

using namespace verificateurs_previsionnel_relations_test;

// The forecast the services generate, with a father assignment over its teacher, a subject group
// taught at its level and its teacher's link to it: nothing to report.
TEST(VerificateursPrevisionnelRelations, AForecastMadeByTheServicesIsClean) {
    TBasePrevisionsEssai b;
    EXPECT_EQ(b.Professeur(b.Prof).Duree, HeurePrevisionnel * 2);
    b.Pere({b.Prof}, HeurePrevisionnel * 2);
    const uint32_t meta = b.MetaMatiere();
    const uint32_t prof = b.Enseignant();
    b.ServiceDeNotation(prof);
    const uint32_t niveau = b.Base()->XiNiveau()->Niveau5EME();
    b.Ecrire(b.Base()->XiRelationNiveauMetaMatiere(),
             TypeRelationNiveauMetaMatiere{0, niveau, meta, 0, true});
    TypeRelationProfMetaMatiere pm{};
    b.Base()->XiRelationProfMetaMatiere()->RemplirArticleDefaut(pm);
    pm.NumeroProfesseur = prof;
    pm.NumeroMetaMatiere = meta;
    pm.NumeroNiveau = niveau;
    b.Ecrire(b.Base()->XiRelationProfMetaMatiere(), pm);
    EXPECT_EQ(b.VerifierTout(), ListeLignes{});
}

// Each damage: the check-only report, the base file left byte for byte as it was, then the
// correcting run's report, what became of the rows, and nothing left for a second check.
TEST(VerificateursPrevisionnelRelations, DamagedRowsAreReportedThenRepaired) {
    const TypeDuree heure = HeurePrevisionnel;
    const std::string supprime = "Suppression article effectuée";
    struct Cas {
        const char* Nom;
        TVerification Verifier;
        std::function<uint32_t(TBasePrevisionsEssai&)> Abimer;
        ListeLignes Verification;
        ListeLignes Correction;
        std::function<void(TBasePrevisionsEssai&, uint32_t)> Apres;
    };
    auto professeurs = Par<TVerificateurProfesseurPrevisionnel>(&TBaseXiBrv::XiProfesseurPrevisionnel);
    auto liensMeres =
        Par<TVerificateurRelationRelationsMatiereMEF>(&TBaseXiBrv::XiRelationRelationsMatiereMEF);
    auto liensServices = Par<TVerificateurRelationServicePrevisionnelMatiereMEF>(
        &TBaseXiBrv::XiRelationServicePrevisionnelMatiereMEF);
    auto niveaux = Par<TVerificateurRelationNiveauMetaMatiere>(&TBaseXiBrv::XiRelationNiveauMetaMatiere);
    auto supprimee = [](auto ATable) {
        return
            [ATable](TBasePrevisionsEssai& b, uint32_t n) { EXPECT_FALSE((b.Base()->*ATable)()->Existe(n)); };
    };
    const std::vector<Cas> cas = {
        {"a father assignment without children: both rules report it, the first deletes it",
         professeurs,
         [](TBasePrevisionsEssai& b) { return b.Pere({}, TypeDuree()); },
         {"ProfesseurPrevisionnel père fantôme (utilisé dans aucune relation) numéro #N",
          "Pas de Fils pour le ProfesseurPrevisionnel père numéro #N"},
         {"ProfesseurPrevisionnel père fantôme (utilisé dans aucune relation) numéro #N", supprime},
         supprimee(&TBaseXiBrv::XiProfesseurPrevisionnel)},
        {"a father holding three hours over children of two hours each",
         professeurs,
         [&](TBasePrevisionsEssai& b) {
             return b.Pere({b.Prof, b.Collegue(0)}, heure * 3);
         },
         {"La durée ProfesseurPrevisionnel père ne correspond pas à la durée totale de ses fils numéro #N"},
         {"La durée ProfesseurPrevisionnel père ne correspond pas à la durée totale de ses fils numéro #N",
          "Correction durée du ProfesseurPrevisionnel père numéro #N"},
         [&](TBasePrevisionsEssai& b, uint32_t n) {
             EXPECT_EQ(b.Professeur(n).Duree, heure * 4);
             EXPECT_EQ(b.Professeur(b.Prof).Duree, heure * 2);
         }},
        {"an aligned assignment not lasting as long as its course",
         professeurs,
         [&](TBasePrevisionsEssai& b) {
             b.ModifierProfesseur(b.Prof, [&](auto& p) { p.Duree = heure * 5; });
             return b.Prof;
         },
         {"La durée ProfesseurPrevisionnel ne correspond pas à la durée de son CoursPrevisionnel numéro #N"},
         {"La durée ProfesseurPrevisionnel ne correspond pas à la durée de son CoursPrevisionnel numéro #N",
          "Correction durée du ProfesseurPrevisionnel numéro #N"},
         [&](TBasePrevisionsEssai& b, uint32_t n) { EXPECT_EQ(b.Professeur(n).Duree, heure * 2); }},
        {"an assignment whose course has a negative length: the service cannot give it, the second pass "
         "deletes it",
         professeurs,
         [&](TBasePrevisionsEssai& b) {
             TXiCoursPrevisionnel* cours = b.Base()->XiCoursPrevisionnel();
             const uint32_t c =
                 b.Base()->RequetesPrevisionnels()->CoursPrevisionnelDuProfesseurPrevisionnel(b.Prof);
             TypeCoursPrevisionnel x{};
             cours->LireArticle(c, x);
             TypeCompositionCoursPrev composition;
             composition.NombreCours = 1;
             composition.DureeCours = heure * -1;
             x.ListeCompositions.Assign({composition});
             cours->ModifierArticleSansControle(c, x);
             return b.Prof;
         },
         {"La durée ProfesseurPrevisionnel ne correspond pas à la durée de son CoursPrevisionnel numéro #N"},
         {"La durée ProfesseurPrevisionnel ne correspond pas à la durée de son CoursPrevisionnel numéro #N",
          "Correction durée du ProfesseurPrevisionnel numéro #N",
          "La durée ProfesseurPrevisionnel ne correspond pas à la durée de son CoursPrevisionnel numéro #N",
          "Suppression du ProfesseurPrevisionnel numéro #N"},
         supprimee(&TBaseXiBrv::XiProfesseurPrevisionnel)},
        {"two assignments of one alignment wishing the same teacher: the lower-numbered one goes",
         professeurs,
         [](TBasePrevisionsEssai& b) {
             const uint32_t t = b.Enseignant();
             b.ModifierProfesseur(b.Prof, [&](auto& p) { p.NumeroProfSouhaite = t; });
             b.Autre = b.Collegue(t);
             return b.Prof;
         },
         {"Doublon de professeur prévisionnel, prof souhaité (renseigné) déjà présent pour l'alignement "
          "matière numéro #N",
          "Doublon de professeur prévisionnel, prof souhaité (renseigné) déjà présent pour l'alignement "
          "matière numéro #A"},
         {"Doublon de professeur prévisionnel, prof souhaité (renseigné) déjà présent pour l'alignement "
          "matière numéro #N",
          supprime},
         [](TBasePrevisionsEssai& b, uint32_t n) {
             EXPECT_FALSE(b.Base()->XiProfesseurPrevisionnel()->Existe(n));
             EXPECT_TRUE(b.Base()->XiProfesseurPrevisionnel()->Existe(b.Autre));
         }},
        {"an MEF of three active leaf relations, two of them served (a deactivated one left out)",
         Par<TVerificateurRelationClassePrevMEF>(&TBaseXiBrv::XiRelationClassePrevMEF),
         [](TBasePrevisionsEssai& b) {
             b.Servir(b.MatiereMEF(b.Matiere(u"FR"), b.Mef, 3, 0, 0));
             b.Autre = b.MatiereMEF(b.Matiere(u"HG"), b.Mef, 1, 0, 0);
             b.ModifierRelation(b.MatiereMEF(b.Matiere(u"EPS"), b.Mef, 1, 0, 0),
                                [](auto& r) { r.Desactivee = true; });
             return b.Base()->XiRelationClassePrevMEF()->ChercherRelationClassePrevMEF(b.C, b.Mef);
         },
         {"Aucun service de la classe prev n°#C n'est rattaché à la RelationMatiereMef n°#A"},
         {"Aucun service de la classe prev n°#C n'est rattaché à la RelationMatiereMef n°#A",
          "Création service manquants pour la RelationClassePrevMef numéro #N"},
         [](TBasePrevisionsEssai& b, uint32_t) {
             const auto services = b.Base()
                                       ->XiRelationServicePrevisionnelMatiereMEF()
                                       ->NumerosServicesPrevDeLaRelationMatiereMEF(b.Autre);
             ASSERT_EQ(services.size(), 1u);
             EXPECT_EQ(b.ServicePrev(services[0]).NumeroClassePrev, b.C);
         }},
        {"a mother-daughter link whose mother is gone, the daughter naming another mother",
         ReglesPar<TVerificateurRelationRelationsMatiereMEF>(&TBaseXiBrv::XiRelationRelationsMatiereMEF),
         [](TBasePrevisionsEssai& b) {
             const uint32_t mef = b.MEF(u"5H", 20);
             b.Autre = b.MatiereMEF(b.Matiere(u"FR"), mef, 1, 0, 0);
             const uint32_t fille = b.MatiereMEF(b.Matiere(u"LATIN"), mef, 1, 0, 0);
             b.ModifierRelation(fille, [&](auto& r) { r.NumeroRelationMere = b.Autre; });
             return b.Ecrire(b.Base()->XiRelationRelationsMatiereMEF(),
                             TypeRelationRelationsMatiereMEF{0, 999999, fille});
         },
         {"NumeroRelationMere incorrect pour la RelationRelationsMatiereMEF numéro #N"},
         {"NumeroRelationMere incorrect pour la RelationRelationsMatiereMEF numéro #N",
          "Correction NumeroMatiereMere pour la RelationRelationsMatiereMEF #N"},
         [](TBasePrevisionsEssai& b, uint32_t) {
             // The new link may take the old one's number.
             TXiRelationRelationsMatiereMEF* liens = b.Base()->XiRelationRelationsMatiereMEF();
             ASSERT_EQ(liens->NombreArticles(), 1u);
             TypeRelationRelationsMatiereMEF lien{};
             ASSERT_TRUE(liens->TryLireArticle(liens->TousLesNumeros().at(0), lien));
             EXPECT_EQ(lien.NumeroRelationMere, b.Autre);
             EXPECT_NE(lien.NumeroRelationFille, b.Autre);
             EXPECT_EQ(b.Relation(lien.NumeroRelationFille).NumeroRelationMere, b.Autre);
         }},
        {"a mother-daughter link whose daughter records another mother",
         liensMeres,
         [](TBasePrevisionsEssai& b) {
             const uint32_t mef = b.MEF(u"5H", 20);
             const uint32_t mere = b.MatiereMEF(b.Matiere(u"FR"), mef, 1, 0, 0);
             const uint32_t autre = b.MatiereMEF(b.Matiere(u"HG"), mef, 1, 0, 0);
             b.Autre = b.MatiereMEF(b.Matiere(u"SVT"), mef, 1, 0, 0);
             b.ModifierRelation(b.Autre, [&](auto& r) { r.NumeroRelationMere = autre; });
             return b.Ecrire(b.Base()->XiRelationRelationsMatiereMEF(),
                             TypeRelationRelationsMatiereMEF{0, mere, b.Autre});
         },
         {"NumeroRelationMere incorrect pour la RelationRelationsMatiereMEF numéro #N"},
         {"NumeroRelationMere incorrect pour la RelationRelationsMatiereMEF numéro #N",
          "Suppression de la RelationRelationsMatiereMEF numéro #N"},
         [](TBasePrevisionsEssai& b, uint32_t n) {
             EXPECT_FALSE(b.Base()->XiRelationRelationsMatiereMEF()->Existe(n));
             EXPECT_EQ(b.Relation(b.Autre).NumeroRelationMere, b.Autre) << "the daughter is a root again";
         }},
        {"a relation linked as its own daughter",
         liensMeres,
         [](TBasePrevisionsEssai& b) {
             const uint32_t r = b.MatiereMEF(b.Matiere(u"FR"), b.MEF(u"5H", 20), 1, 0, 0);
             return b.Ecrire(b.Base()->XiRelationRelationsMatiereMEF(),
                             TypeRelationRelationsMatiereMEF{0, r, r});
         },
         {"NumeroRelationMere = NumeroRelationFille pour la RelationRelationsMatiereMEF numéro #N"},
         {"NumeroRelationMere = NumeroRelationFille pour la RelationRelationsMatiereMEF numéro #N", supprime},
         supprimee(&TBaseXiBrv::XiRelationRelationsMatiereMEF)},
        {"a subject-MEF relation linked to a leaf service",
         liensServices,
         [](TBasePrevisionsEssai& b) {
             return b.Ecrire(b.Base()->XiRelationServicePrevisionnelMatiereMEF(),
                             TypeRelationServicePrevisionnelMatiereMEF{0, b.Feuille, b.R});
         },
         {"ServicePrev incorrect (ne doit pas avoir de relations) pour la "
          "RelationServicePrevisionnelMatiereMef numéro #N"},
         {"ServicePrev incorrect (ne doit pas avoir de relations) pour la "
          "RelationServicePrevisionnelMatiereMef numéro #N",
          supprime},
         [](TBasePrevisionsEssai& b, uint32_t n) {
             EXPECT_FALSE(b.Base()->XiRelationServicePrevisionnelMatiereMEF()->Existe(n));
             EXPECT_EQ(
                 b.Base()->XiRelationServicePrevisionnelMatiereMEF()->NumerosRelationsMatiereMEFDuService(
                     b.Racine),
                 std::vector<uint32_t>{b.R});
         }},
        {"a service linked to a deactivated relation",
         liensServices,
         [](TBasePrevisionsEssai& b) {
             b.ModifierRelation(b.R, [](auto& r) { r.Desactivee = true; });
             return b.Base()
                 ->XiRelationServicePrevisionnelMatiereMEF()
                 ->NumerosLiensDuServicePrev(b.Racine)
                 .at(0);
         },
         {"RelationMatiereMEF incorrects pour la RelationServicePrevisionnelMatiereMef numéro #N"},
         {"RelationMatiereMEF incorrects pour la RelationServicePrevisionnelMatiereMef numéro #N", supprime},
         supprimee(&TBaseXiBrv::XiRelationServicePrevisionnelMatiereMEF)},
        {"a service linked to a relation of an MEF its class does not hold",
         liensServices,
         [](TBasePrevisionsEssai& b) {
             const uint32_t r = b.MatiereMEF(b.Matiere(u"FR"), b.MEF(u"5H", 20), 1, 0, 0);
             return b.Ecrire(b.Base()->XiRelationServicePrevisionnelMatiereMEF(),
                             TypeRelationServicePrevisionnelMatiereMEF{0, b.Racine, r});
         },
         {"RelationServicePrevisionnelMatiereMef non conforme au MEFs de la classePrev du ServicePrev numéro "
          "#N"},
         {"RelationServicePrevisionnelMatiereMef non conforme au MEFs de la classePrev du ServicePrev numéro "
          "#N",
          supprime},
         supprimee(&TBaseXiBrv::XiRelationServicePrevisionnelMatiereMEF)},
        {"a national structure linked to a deactivated relation",
         Par<TVerificateurRelationStructureMatiereMEF>(&TBaseXiBrv::XiRelationStructureMatiereMEF),
         [](TBasePrevisionsEssai& b) {
             const uint32_t r = b.MatiereMEF(b.Matiere(u"FR"), b.Mef, 1, 0, 0);
             b.ModifierRelation(r, [](auto& x) { x.Desactivee = true; });
             return b.Ecrire(b.Base()->XiRelationStructureMatiereMEF(),
                             TypeRelationStructureMatiereMEF{0, b.StructurePRV(), r});
         },
         {"La RelationMatiereMEF n'est pas active pour la RelationStructureMatiereMEF numéro #N"},
         {"La RelationMatiereMEF n'est pas active pour la RelationStructureMatiereMEF numéro #N", supprime},
         supprimee(&TBaseXiBrv::XiRelationStructureMatiereMEF)},
        {"a class structure linked to a leaf service",
         Par<TVerificateurRelationStructureServiceClassePrev>(
             &TBaseXiBrv::XiRelationStructureServiceClassePrev),
         [](TBasePrevisionsEssai& b) {
             b.Autre = b.StructureDuGenre(b.Racine, gdpClasse);
             EXPECT_NE(b.Autre, 0u);
             return b.Ecrire(b.Base()->XiRelationStructureServiceClassePrev(),
                             TypeRelationStructureServiceClassePrev{0, b.Autre, b.Feuille});
         },
         {"NumeroService incorrect pour le RelationStructureServiceClassePrev numéro #N"},
         {"NumeroService incorrect pour le RelationStructureServiceClassePrev numéro #N", supprime},
         [](TBasePrevisionsEssai& b, uint32_t n) {
             EXPECT_FALSE(b.Base()->XiRelationStructureServiceClassePrev()->Existe(n));
             EXPECT_EQ(b.StructureDuGenre(b.Racine, gdpClasse), b.Autre) << "the father's link stays";
         }},
        {"a subject group at the level without a label",
         niveaux,
         [](TBasePrevisionsEssai& b) {
             TypeNiveau n{};
             b.Base()->XiNiveau()->RemplirArticleDefaut(n);
             n.Libelle = u"";
             const uint32_t niveau = b.Ecrire(b.Base()->XiNiveau(), n);
             return b.Ecrire(b.Base()->XiRelationNiveauMetaMatiere(),
                             TypeRelationNiveauMetaMatiere{0, niveau, b.MetaMatiere(), 0, true});
         },
         {"Référénce NumeroNiveau Bidon (Table TXiRelationNiveauMetaMatiere ArticleNumero #N)",
          "RelationNiveauMetaMatiere sans service lié (Table TXiRelationNiveauMetaMatiere ArticleNumero #N)"},
         {"Référénce NumeroNiveau Bidon (Table TXiRelationNiveauMetaMatiere ArticleNumero #N)", supprime},
         supprimee(&TBaseXiBrv::XiRelationNiveauMetaMatiere)},
        {"a subject group no service teaches at the level",
         niveaux,
         [](TBasePrevisionsEssai& b) {
             return b.Ecrire(b.Base()->XiRelationNiveauMetaMatiere(),
                             TypeRelationNiveauMetaMatiere{0, b.Base()->XiNiveau()->Niveau5EME(),
                                                           b.MetaMatiere(), 0, true});
         },
         {"RelationNiveauMetaMatiere sans service lié (Table TXiRelationNiveauMetaMatiere ArticleNumero #N)"},
         {"RelationNiveauMetaMatiere sans service lié (Table TXiRelationNiveauMetaMatiere ArticleNumero #N)",
          supprime},
         supprimee(&TBaseXiBrv::XiRelationNiveauMetaMatiere)},
        {"a teacher linked to a subject group whose service at the level another teacher gives",
         Par<TVerificateurRelationProfMetaMatiere>(&TBaseXiBrv::XiRelationProfMetaMatiere),
         [](TBasePrevisionsEssai& b) {
             TypeRelationProfMetaMatiere pm{};
             b.Base()->XiRelationProfMetaMatiere()->RemplirArticleDefaut(pm);
             pm.NumeroMetaMatiere = b.MetaMatiere();
             b.ServiceDeNotation(b.Enseignant());
             pm.NumeroProfesseur = b.Enseignant(u"Martin");
             pm.NumeroNiveau = b.Base()->XiNiveau()->Niveau5EME();
             return b.Ecrire(b.Base()->XiRelationProfMetaMatiere(), pm);
         },
         {"Vérification : RelationProfMetaMatiere sans service lié numéro #N"},
         {"Vérification : RelationProfMetaMatiere sans service lié numéro #N", supprime},
         supprimee(&TBaseXiBrv::XiRelationProfMetaMatiere)},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TBasePrevisionsEssai b;
        const uint32_t n = c.Abimer(b);
        b.Couple.Enregistrer();
        const std::string octets = b.Octets();
        EXPECT_EQ(TBaseVerificationEssai::Lignes(c.Verifier(b, false)), Remplacer(c.Verification, b, n));
        EXPECT_EQ(b.Octets(), octets) << "a check writes nothing";
        EXPECT_EQ(TBaseVerificationEssai::Lignes(c.Verifier(b, true)), Remplacer(c.Correction, b, n));
        c.Apres(b, n);
        EXPECT_EQ(c.Verifier(b, false), u"") << "nothing left";
        EXPECT_EQ(b.VerifierTout(), ListeLignes{}) << "nor for the other verifiers";
    }
}

// A repair goes through the services' transactions: the base read back from its file holds it.
TEST(VerificateursPrevisionnelRelations, ARepairIsReadBackFromTheBaseFile) {
    TBasePrevisionsEssai b;
    const uint32_t pere = b.Pere({b.Prof, b.Collegue(0)}, HeurePrevisionnel * 3);
    b.Couple.Enregistrer();
    b.Verifier<TVerificateurProfesseurPrevisionnel>(b.Base()->XiProfesseurPrevisionnel(), true);
    std::unique_ptr<TCoupleBrvEssai> relue = b.Relire();
    TypeProfesseurPrevisionnel p{};
    ASSERT_TRUE(relue->BaseXi->XiProfesseurPrevisionnel()->TryLireArticle(pere, p));
    EXPECT_EQ(p.Duree, HeurePrevisionnel * 4);
}

namespace verificateurs_previsionnel_relations_test {

class VerificateursPrevisionnelRelationsServeur
    : public essai_services::TServeurBaseEssai<TBasePrevisionsEssai> {};

} // namespace verificateurs_previsionnel_relations_test

// On a base the data server serves, the services created for a forecast class's missing relation
// travel as the commit of the transaction the run is in, which a logged-in client receives.
TEST_F(VerificateursPrevisionnelRelationsServeur, TheRepairReachesAClientAndARestart) {
    TBaseXiBrv* base = B.Base();
    const uint32_t manquante = B.MatiereMEF(B.Matiere(u"FR"), B.Mef, 1, 0, 0);
    B.Couple.Enregistrer();
    essai_serveur::TClientServeurEssai& temoin = NouveauClient();
    ASSERT_EQ(temoin.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(temoin);

    ComPtr<ITransactionBase> transaction;
    base->DebuterTransaction(false, transaction);
    B.Verifier<TVerificateurRelationClassePrevMEF>(base->XiRelationClassePrevMEF(), true);
    transaction->Valider();
    ASSERT_EQ(base->XiRelationServicePrevisionnelMatiereMEF()
                  ->NumerosServicesPrevDeLaRelationMatiereMEF(manquante)
                  .size(),
              1u);

    EXPECT_TRUE(essaitcp::Attendre([&] { return Notifications(temoin) >= vues + 1; }))
        << "the client is told";
    essaitcp::Traiter(20);
    EXPECT_EQ(Notifications(temoin), vues + 1) << "one commit";
    std::unique_ptr<TCoupleBrvEssai> relue = Relue("relue.tlx");
    EXPECT_EQ(relue->BaseXi->XiRelationServicePrevisionnelMatiereMEF()
                  ->NumerosServicesPrevDeLaRelationMatiereMEF(manquante)
                  .size(),
              1u);
}

// A reference to a row that is gone: the link is deleted, or the field reset where the link
// still means something without it; a check alone changes nothing.
TEST(VerificateursPrevisionnelRelations, BrokenReferencesDeleteTheLinkOrResetTheField) {
    struct Cas {
        const char* Nom;
        TVerification Verifier;
        std::function<uint32_t(TBasePrevisionsEssai&)> Abimer;
        std::function<bool(TBasePrevisionsEssai&, uint32_t)> Existe;
        std::function<uint32_t(TBasePrevisionsEssai&, uint32_t)> Champ; // the field after the run
        bool Supprime;
    };
    auto professeur = [](TBasePrevisionsEssai& b, uint32_t n) {
        return b.Base()->XiProfesseurPrevisionnel()->Existe(n);
    };
    const std::vector<Cas> cas = {
        {"an assignment wishing a teacher that is gone",
         Par<TVerificateurProfesseurPrevisionnel>(&TBaseXiBrv::XiProfesseurPrevisionnel),
         [](TBasePrevisionsEssai& b) {
             b.ModifierProfesseur(b.Prof, [](auto& p) { p.NumeroProfSouhaite = 999999; });
             return b.Prof;
         },
         professeur, [](TBasePrevisionsEssai& b, uint32_t n) { return b.Professeur(n).NumeroProfSouhaite; },
         false},
        {"an assignment of an alignment that is gone",
         Par<TVerificateurProfesseurPrevisionnel>(&TBaseXiBrv::XiProfesseurPrevisionnel),
         [](TBasePrevisionsEssai& b) {
             b.ModifierProfesseur(b.Prof, [](auto& p) { p.NumeroAlignementMatiere = 999999; });
             return b.Prof;
         },
         professeur,
         [](TBasePrevisionsEssai& b, uint32_t n) { return b.Professeur(n).NumeroAlignementMatiere; }, true},
        {"a father-child assignment link whose child is gone",
         Par<TVerificateurRelationProfesseurPrevisionnel>(&TBaseXiBrv::XiRelationProfesseurPrevisionnel),
         [](TBasePrevisionsEssai& b) {
             return b.Ecrire(b.Base()->XiRelationProfesseurPrevisionnel(),
                             TypeRelationProfesseurPrevisionnel{0, b.Prof, 999999});
         },
         [](TBasePrevisionsEssai& b, uint32_t n) {
             return b.Base()->XiRelationProfesseurPrevisionnel()->Existe(n);
         },
         [](TBasePrevisionsEssai&, uint32_t) { return 0u; }, true},
        {"a structure's discipline that is gone",
         Par<TVerificateurRelationDisciplineStructurePRV>(&TBaseXiBrv::XiRelationDisciplineStructurePRV),
         [](TBasePrevisionsEssai& b) {
             return b.Ecrire(b.Base()->XiRelationDisciplineStructurePRV(),
                             TypeRelationDisciplineStructurePRV{0, b.StructurePRV(), 1, 999999, GS_Classe});
         },
         [](TBasePrevisionsEssai& b, uint32_t n) {
             return b.Base()->XiRelationDisciplineStructurePRV()->Existe(n);
         },
         [](TBasePrevisionsEssai& b, uint32_t n) {
             TypeRelationDisciplineStructurePRV r{};
             b.Base()->XiRelationDisciplineStructurePRV()->TryLireArticle(n, r);
             return r.NumeroDiscipline;
         },
         false},
        {"a link of a subject to a national-file subject that is gone",
         Par<TVerificateurRelationMatiereMatiereGEP>(&TBaseXiBrv::XiRelationMatiereMatiereGEP),
         [](TBasePrevisionsEssai& b) {
             TypeRelationMatiereMatiereGEP r{};
             b.Base()->XiRelationMatiereMatiereGEP()->RemplirArticleDefaut(r);
             r.NumeroMatiere = b.M;
             r.NumeroMatiereGEP = 999999;
             return b.Ecrire(b.Base()->XiRelationMatiereMatiereGEP(), r);
         },
         [](TBasePrevisionsEssai& b, uint32_t n) {
             return b.Base()->XiRelationMatiereMatiereGEP()->Existe(n);
         },
         [](TBasePrevisionsEssai&, uint32_t) { return 0u; }, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TBasePrevisionsEssai b;
        const uint32_t n = c.Abimer(b);
        EXPECT_NE(c.Verifier(b, false), u"");
        ASSERT_TRUE(c.Existe(b, n)) << "a check changes nothing";
        const uint32_t avant = c.Champ(b, n);
        c.Verifier(b, true);
        EXPECT_EQ(c.Existe(b, n), !c.Supprime);
        if (!c.Supprime) {
            EXPECT_NE(avant, 0u);
            EXPECT_EQ(c.Champ(b, n), 0u);
        }
        EXPECT_EQ(c.Verifier(b, false), u"");
    }
}

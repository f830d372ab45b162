// Next year's forecast carried from a source base into a destination: services matched on their
// content one for one, roots and sons rebuilt, courses fitted to the destination's places and
// met through their service or its alignment, subject-MEF links moved to roots, the alignments
// left without use cleaned up, and nothing gained by a second run.

#include "merge/tests/FusionsPrevisionnelEssai.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/timetable/TableBrv_RelationRelationsMatiereMEF.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace essai_fusion_service_previsionnel {

class FusionServicePrevisionnel : public ::testing::Test, protected TPrevisionnelEssai {
protected:
    void SetUp() override {
        Grille(Source, 60);
        Grille(Destination, 30);
    }
    ComPtr<IErreur> Fusionner(const std::function<bool(const TypeMatiere&)>& AIgnorer = {}) {
        return FusionnerPrevisionnel(Source, Destination, AIgnorer);
    }
    TXiServicePrevisionnel* ServicesDest() const { return Destination.Base()->XiServicePrevisionnel(); }
    TypeServicePrevisionnel ServiceDest(uint32_t ANumero) const {
        return TBaseBrvFusionEssai::Lire<TypeServicePrevisionnel>(ServicesDest(), ANumero);
    }
    // The destination's services other than the given ones.
    std::vector<uint32_t> NouveauxServices(std::initializer_list<uint32_t> AAnciens) const {
        std::vector<uint32_t> nouveaux;
        for (uint32_t n : ServicesDest()->TousLesNumeros())
            if (std::find(AAnciens.begin(), AAnciens.end(), n) == AAnciens.end()) nouveaux.push_back(n);
        return nouveaux;
    }

    TBaseBrvFusionEssai Source;
    TBaseBrvFusionEssai Destination;
};

TEST_F(FusionServicePrevisionnel, ServicesIdentiquesRacinesRegroupementsEtFilsDUnPereLaisse) {
    // The destination's own rows first, so that no number agrees by chance.
    Matiere(Destination, u"Histoire");
    const uint32_t mathsD = Matiere(Destination, u"Maths");
    Classe(Destination, u"1B");
    const uint32_t classeD = Classe(Destination, u"2A");
    const uint32_t existant = Service(Destination, classeD, mathsD, 0, 180, [](TypeServicePrevisionnel& s) {
        s.Effectif = 10;
    });

    const uint32_t maths = Matiere(Source, u"Maths");
    const uint32_t physique = Matiere(Source, u"Physique");
    const uint32_t classe = Classe(Source, u"2A");
    const uint32_t premier = Service(Source, classe, maths, 0, 180, [](TypeServicePrevisionnel& s) {
        s.Effectif = 25;
    });
    Service(Source, classe, maths, 0, 180);
    Service(Source, classe, maths, premier, 0, [](TypeServicePrevisionnel& s) {
        s.EstRegroupement = true;
        s.EstPere = true;
    });
    const uint32_t pereLaisse = Service(Source, classe, physique, 0, 120);
    Service(Source, classe, maths, pereLaisse, 60);
    Service(Source, classe, maths, premier, 60, [](TypeServicePrevisionnel& s) { s.Desactive = true; });

    EXPECT_EQ(TexteFusionEssai(Fusionner([](const TypeMatiere& m) { return m.Libelle == u"Physique"; })), "");

    // The first identical source service takes the destination's, left as it was but for its
    // son; the second is a new root; the grouping is its own root; Physique's son is left out.
    const TypeServicePrevisionnel e = ServiceDest(existant);
    EXPECT_EQ(e.Effectif, 10u);
    EXPECT_EQ(e.NombreDeFils, 1u);
    const std::vector<uint32_t> nouveaux = NouveauxServices({existant});
    ASSERT_EQ(nouveaux.size(), 3u);
    int racines = 0, regroupements = 0, fils = 0;
    for (uint32_t n : nouveaux) {
        const TypeServicePrevisionnel s = ServiceDest(n);
        EXPECT_EQ(s.NumeroClassePrev, classeD);
        EXPECT_EQ(s.NumeroMatiere, mathsD);
        if (s.EstRegroupement) {
            ++regroupements;
            EXPECT_EQ(s.NumeroServicePere, n);
        } else if (s.EstPere) {
            ++racines;
            EXPECT_EQ(s.NumeroServicePere, n);
            EXPECT_EQ(s.NombreDeFils, 0u);
        } else {
            ++fils;
            EXPECT_EQ(s.NumeroServicePere, existant);
            EXPECT_FALSE(s.Desactive) << "a son takes its father's state";
        }
    }
    EXPECT_EQ(racines, 1);
    EXPECT_EQ(regroupements, 1);
    EXPECT_EQ(fils, 1);
}

TEST_F(FusionServicePrevisionnel, CoursAjustesALaGrilleEtRetrouvesParLAlignement) {
    const uint32_t maths = Matiere(Source, u"Maths");
    const uint32_t classe = Classe(Source, u"2A");
    const uint32_t pere = Service(Source, classe, maths, 0, 240);
    const uint32_t feuille = Service(Source, classe, maths, pere, 240);
    const uint32_t vide = Service(Source, classe, maths, pere, 60, [](TypeServicePrevisionnel& s) {
        s.ModaliteDElection = Facultative;
    });
    const uint32_t alignement = Alignement(Source, maths);
    const uint32_t aligne = Service(Source, classe, maths, pere, 120, [&](TypeServicePrevisionnel& s) {
        s.NumeroAlignementMatiere = AlignementMatiere(Source, maths, alignement);
        s.ModaliteDElection = Obligatoire;
    });
    Cours(Source, 0, alignement, {{2, 60}});
    Cours(Source, feuille, 0, {{1, 55}, {2, 60}, {1, 45}, {3, 60, true}, {0, 90}});
    Cours(Source, pere, 0, {{2, 60}});
    Cours(Source, vide, 0, {{0, 60}, {2, 0}});
    Cours(Source, aligne, 0, {{1, 60}});

    EXPECT_EQ(TexteFusionEssai(Fusionner()), "");

    TXiCoursPrevisionnel* cours = Destination.Base()->XiCoursPrevisionnel();
    ASSERT_EQ(cours->NombreArticles(), 2u) << "the father's, the empty and the aligned service's are not new";
    std::vector<std::string> lignes;
    for (uint32_t n : cours->TousLesNumeros()) {
        const auto c = TBaseBrvFusionEssai::Lire<TypeCoursPrevisionnel>(cours, n);
        std::string ligne = c.NumeroServicePrev ? "service" : "alignement";
        for (const TypeCompositionCoursPrev& x : c.ListeCompositions)
            ligne += " " + std::to_string(x.NombreCours) + "x" +
                     std::to_string(DureeFoisEntierArrondi(x.DureeCours, 1440)) + (x.Quinzaine ? "q" : "");
        lignes.push_back(ligne);
    }
    // 55 and 45 minutes both fall to one 30-minute place and add up; 60 stays 60.
    EXPECT_EQ(lignes, (std::vector<std::string>{"alignement 2x60", "service 2x30 2x60 3x60q"}));
}

TEST_F(FusionServicePrevisionnel, LesLiensDUnFilsMontentASaRacine) {
    const uint32_t mathsD = Matiere(Destination, u"Maths");
    const uint32_t mef1D = Mef(Destination, u"M1");
    const uint32_t mef2D = Mef(Destination, u"M2");
    const uint32_t r1 = RelationMatiereMef(Destination, mathsD, mef1D);
    const uint32_t r2 = RelationMatiereMef(Destination, mathsD, mef2D);
    const uint32_t classeD = Classe(Destination, u"2A");
    const uint32_t racineD = Service(Destination, classeD, mathsD, 0, 120);
    // A service of the destination that stands alone until the source makes it a son.
    const uint32_t filsD = Service(Destination, classeD, mathsD, 0, 120, [](TypeServicePrevisionnel& s) {
        s.EstPere = false;
    });
    Lier(Destination, racineD, r1);
    Lier(Destination, filsD, r1);
    Lier(Destination, filsD, r2);

    const uint32_t maths = Matiere(Source, u"Maths");
    const uint32_t classe = Classe(Source, u"2A");
    const uint32_t racine = Service(Source, classe, maths, 0, 120);
    const uint32_t fils = Service(Source, classe, maths, 0, 120, [](TypeServicePrevisionnel& s) { s.EstPere = false; });
    TypeRelationServicesPrevisionnels relation{};
    relation.NumeroServicePere = racine;
    relation.NumeroServiceFils = fils;
    Source.Base()->XiRelationServicesPrevisionnels()->CreerArticle(relation);
    // A son's own link never comes in.
    Lier(Source, fils, RelationMatiereMef(Source, maths, Mef(Source, u"M1")));

    EXPECT_EQ(TexteFusionEssai(Fusionner()), "");

    EXPECT_EQ(ServiceDest(filsD).NumeroServicePere, racineD);
    EXPECT_EQ(ServiceDest(racineD).NombreDeFils, 1u);
    TXiRelationServicePrevisionnelMatiereMEF* liens = Destination.Base()->XiRelationServicePrevisionnelMatiereMEF();
    EXPECT_TRUE(liens->NumerosLiensDuServicePrev(filsD).empty());
    std::vector<uint32_t> relations;
    for (uint32_t n : liens->NumerosLiensDuServicePrev(racineD))
        relations.push_back(TBaseBrvFusionEssai::Lire<TypeRelationServicePrevisionnelMatiereMEF>(liens, n)
                                .NumeroRelationMatiereMEF);
    std::sort(relations.begin(), relations.end());
    EXPECT_EQ(relations, (std::vector<uint32_t>{r1, r2})) << "the duplicate link deleted, the other moved";
}

TEST_F(FusionServicePrevisionnel, AlignementsSansServiceSupprimesEtProfesseursSansAlignement) {
    const uint32_t maths = Matiere(Source, u"Maths");
    const uint32_t classe = Classe(Source, u"2A");
    const uint32_t sansService = Alignement(Source, maths);
    AlignementMatiere(Source, maths, sansService);
    const uint32_t utilise = Alignement(Source, maths);
    const uint32_t matiereUtilisee = AlignementMatiere(Source, maths, utilise);
    const uint32_t pere = Service(Source, classe, maths, 0, 120);
    Service(Source, classe, maths, pere, 120, [&](TypeServicePrevisionnel& s) {
        s.NumeroAlignementMatiere = matiereUtilisee;
    });
    Cours(Source, 0, utilise, {{2, 60}});
    const uint32_t chef = ProfesseurPrev(Source, matiereUtilisee);
    const uint32_t adjoint = ProfesseurPrev(Source, matiereUtilisee);
    ProfesseurPrev(Source, 0);
    TypeRelationProfesseurPrevisionnel r{};
    r.NumeroPere = chef;
    r.NumeroFils = adjoint;
    Source.Base()->XiRelationProfesseurPrevisionnel()->CreerArticle(r);

    EXPECT_EQ(TexteFusionEssai(Fusionner()), "");

    TBaseXiBrv* d = Destination.Base();
    ASSERT_EQ(d->XiAlignementPrevisionnel()->NombreArticles(), 1u);
    ASSERT_EQ(d->XiAlignementMatierePrevisionnel()->NombreArticles(), 1u);
    const uint32_t matiereD = d->XiAlignementMatierePrevisionnel()->TousLesNumeros().front();
    // The father is attached to no alignment but keeps its son; the lone one without
    // alignment is gone; the son has its course's duration.
    TXiProfesseurPrevisionnel* profs = d->XiProfesseurPrevisionnel();
    ASSERT_EQ(profs->NombreArticles(), 2u);
    int rattaches = 0;
    for (uint32_t n : profs->TousLesNumeros()) {
        const auto p = TBaseBrvFusionEssai::Lire<TypeProfesseurPrevisionnel>(profs, n);
        if (p.NumeroAlignementMatiere == 0) continue;
        ++rattaches;
        EXPECT_EQ(p.NumeroAlignementMatiere, matiereD);
        EXPECT_EQ(DureeFoisEntierArrondi(p.Duree, 1440), 120);
    }
    EXPECT_EQ(rattaches, 1);
}

TEST_F(FusionServicePrevisionnel, UneSecondeFusionNAjouteRien) {
    const uint32_t maths = Matiere(Source, u"Maths");
    const uint32_t classe = Classe(Source, u"2A");
    TypeRelationClassePrevMEF lien{};
    lien.NumeroClassePrev = classe;
    lien.NumeroMEF = Mef(Source, u"M1");
    lien.Effectif = 20;
    Source.Base()->XiRelationClassePrevMEF()->CreerArticle(lien);
    const uint32_t pere = Service(Source, classe, maths, 0, 120);
    const uint32_t fils = Service(Source, classe, maths, pere, 120);
    TypeRelationServicesPrevisionnels relation{};
    relation.NumeroServicePere = pere;
    relation.NumeroServiceFils = fils;
    Source.Base()->XiRelationServicesPrevisionnels()->CreerArticle(relation);
    Cours(Source, fils, 0, {{2, 60}});

    TBaseXiBrv* d = Destination.Base();
    const auto compter = [d] {
        return std::vector<uint32_t>{d->XiClassePrev()->NombreArticles(), d->XiRelationClassePrevMEF()->NombreArticles(),
                                     d->XiServicePrevisionnel()->NombreArticles(),
                                     d->XiRelationServicesPrevisionnels()->NombreArticles(),
                                     d->XiCoursPrevisionnel()->NombreArticles()};
    };
    const std::vector<uint32_t> avant = compter();
    EXPECT_EQ(TexteFusionEssai(Fusionner()), "");
    const std::vector<uint32_t> apres = compter();
    // The class, its MEF code, the father and the son, their relation, the son's course.
    const std::vector<uint32_t> ajoutes{1, 1, 2, 1, 1};
    for (size_t i = 0; i < ajoutes.size(); ++i) EXPECT_EQ(apres[i], avant[i] + ajoutes[i]) << i;
    const uint32_t pereD = d->XiServicePrevisionnel()->NumeroServiceRacine(d->XiServicePrevisionnel()->TousLesNumeros().back());
    EXPECT_EQ(TBaseBrvFusionEssai::Lire<TypeServicePrevisionnel>(d->XiServicePrevisionnel(), pereD).NombreDeFils, 1u);

    EXPECT_EQ(TexteFusionEssai(Fusionner()), "");
    EXPECT_EQ(compter(), apres);
    EXPECT_EQ(TBaseBrvFusionEssai::Lire<TypeServicePrevisionnel>(d->XiServicePrevisionnel(), pereD).NombreDeFils, 1u);
}

TEST_F(FusionServicePrevisionnel, RelationsNonFeuillesDetacheesEtServicesManquantsCrees) {
    Matiere(Destination, u"Histoire");
    const uint32_t mathsD = Matiere(Destination, u"Maths");
    const uint32_t physiqueD = Matiere(Destination, u"Physique");
    const uint32_t maths = Matiere(Source, u"Maths");
    const uint32_t physique = Matiere(Source, u"Physique");
    const uint32_t mef = Mef(Source, u"M1");
    const uint32_t desactivee = RelationMatiereMef(Source, maths, mef);
    {
        TypeRelationMatiereMEF r = TBaseBrvFusionEssai::Lire<TypeRelationMatiereMEF>(Source.Base()->XiRelationMatiereMEF(), desactivee);
        r.Desactivee = true;
        Source.Base()->XiRelationMatiereMEF()->ModifierArticleSansControle(desactivee, r);
    }
    RelationMatiereMef(Source, physique, mef);
    const uint32_t classe = Classe(Source, u"2A");
    TypeRelationClassePrevMEF lien{};
    lien.NumeroClassePrev = classe;
    lien.NumeroMEF = mef;
    Source.Base()->XiRelationClassePrevMEF()->CreerArticle(lien);
    Lier(Source, Service(Source, classe, maths, 0, 120), desactivee);

    EXPECT_EQ(TexteFusionEssai(Fusionner()), "");

    TBaseXiBrv* d = Destination.Base();
    // The deactivated relation gets a daughter that takes the service's link.
    TXiRelationRelationsMatiereMEF* paires = d->XiRelationRelationsMatiereMEF();
    ASSERT_EQ(paires->NombreArticles(), 1u);
    const auto paire = TBaseBrvFusionEssai::Lire<TypeRelationRelationsMatiereMEF>(paires, paires->TousLesNumeros().front());
    const auto fille = TBaseBrvFusionEssai::Lire<TypeRelationMatiereMEF>(d->XiRelationMatiereMEF(), paire.NumeroRelationFille);
    EXPECT_EQ(fille.NumeroRelationMere, paire.NumeroRelationMere);
    EXPECT_EQ(fille.NumeroMatiere, mathsD);
    TXiRelationServicePrevisionnelMatiereMEF* liens = d->XiRelationServicePrevisionnelMatiereMEF();
    ASSERT_EQ(liens->NombreArticles(), 2u);
    std::vector<uint32_t> matieres;
    for (uint32_t n : liens->TousLesNumeros()) {
        const auto l = TBaseBrvFusionEssai::Lire<TypeRelationServicePrevisionnelMatiereMEF>(liens, n);
        EXPECT_NE(l.NumeroRelationMatiereMEF, paire.NumeroRelationMere);
        matieres.push_back(TBaseBrvFusionEssai::Lire<TypeServicePrevisionnel>(d->XiServicePrevisionnel(), l.NumeroServicePrev).NumeroMatiere);
    }
    std::sort(matieres.begin(), matieres.end());
    // Physique, which no service of the class covered, has a service of its own now.
    EXPECT_EQ(matieres, (std::vector<uint32_t>{mathsD, physiqueD}));
}

} // namespace essai_fusion_service_previsionnel

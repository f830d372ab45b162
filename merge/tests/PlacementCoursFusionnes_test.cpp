// The merged courses placed again once the course mergers ran: on two school bases with every
// service, the destination being the engine's base, the courses go back to their source places
// through the destination's course and substitute services, or stay unplaced with the reason
// their case calls for. The destination has a teacher and a placed course of its own, so that a
// merged course may meet it.

#include "data/settings/ParametresBrv_Grille.h"
#include "engine/foundations/CompteursVerrouillagesBrivel.h"
#include "engine/foundations/GestionCompteurVerrouillage.h"
#include "host/InvocateurMultiple.h"
#include "host/Methode.h"
#include "merge/CustomFusionBasesTlx.h"
#include "merge/PlacementCoursFusionnes.h"
#include "merge/tables/FusionCours.h"
#include "merge/tables/FusionRelationCours.h"
#include "merge/tables/FusionRelationCoursRessource.h"
#include "merge/tables/FusionRelationCoursSubstitut.h"
#include "merge/tests/FusionBasesBrvEssai.h"
#include "storage/NetBaseTrans.h"
#include "tables/common/tests/BaseEnServiceEssai.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/timetable/TableBrv_Alternance.h"
#include "tables/timetable/TableBrv_EtiquetteCours.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_Modalite.h"
#include "tables/timetable/TableBrv_Ponderation.h"
#include "tables/timetable/TableBrv_RelationCours.h"
#include "tables/timetable/TableBrv_RelationCoursEtiquette.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_RelationCoursSubstitut.h"

#include <gtest/gtest.h>
#include <optional>

namespace placement_cours_fusionnes_test {

// Counts the destination's outermost commits, each one what other clients receive at once.
class TCommitsEssai {
public:
    explicit TCommitsEssai(TNetBase* ABase) : FEvenements(ABase->GestionnaireEvenements()) {
        FEvenements->Creer<TEvenementTransaction>().Ajouter(Methode<&TCommitsEssai::Sur>(this));
    }
    ~TCommitsEssai() { FEvenements->Creer<TEvenementTransaction>().Enlever(Methode<&TCommitsEssai::Sur>(this)); }
    int32_t Nombre = 0;

private:
    void Sur(ITransactionBase* ATransaction, TypeEvenementTransaction AEvenement) {
        if (AEvenement == evtTransactionCommit && ATransaction->GetNiveau() == 0) ++Nombre;
    }
    TGestionnaireInvocateursMultiples* FEvenements;
};

class TFusionPlacementEssai : public TCustomFusionBasesTlx {
public:
    using TCustomFusionBasesTlx::SetParametresFusion;
    using TCustomFusionBasesTlx::TCustomFusionBasesTlx;
    void InitialiserFusionsTables() override {
        const TypeModesFusion modes{MF_Fusion, MF_Conversion};
        AjouterFusionTable(new TFusionCours(modes));
        AjouterFusionTable(new TFusionRelationCours(modes));
        AjouterFusionTable(new TFusionRelationCoursRessource(modes));
    }
};

// Eight one-hour places a day; the source also works on Saturday, which the destination does not.
void Grille(TBaseXiBrv* ABase, bool ASamedi) {
    TParametresGrille* g = ABase->ParametresGrille();
    g->ChargerDecoupage(8, 1);
    g->ChargerDureeSequence(DureeDepuisEntierSurEntier(60, 1440));
    g->ChargerJoursOuvres({true, true, true, true, true, ASamedi, false});
}

constexpr uint32_t CSamedi = 5 * 8;

class PlacementCoursFusionnes : public ::testing::Test {
protected:
    void SetUp() override {
        Grille(Src.Base(), true);
        Grille(Dest.Base(), false);
        EnService.emplace(Dest.Base(), 3);
        // The lock counters the server gives every base it loads.
        TCompteursVerrouillagesBrivel::Creer(Dest.Base(), std::make_unique<TGestionCompteurVerrouillage>(),
                                             std::make_unique<TGestionCompteurVerrouillage>());
        Record.Initialiser();
        Fusion = TFusionBases::Creer<TFusionPlacementEssai>(Src.Couple.Net.get(), Dest.Couple.Net.get());
        Fusion->AjouterTranslation(ClassOf<TXiPonderation>(),
                                   Src.Base()->XiPonderation()->NumeroPonderationStandard(),
                                   Dest.Base()->XiPonderation()->NumeroPonderationStandard());
        Fusion->AjouterTranslation(ClassOf<TXiAlternance>(),
                                   Src.Base()->XiAlternance()->NumeroAlternancePredefinie(OCA_Vide),
                                   Dest.Base()->XiAlternance()->NumeroAlternancePredefinie(OCA_Vide));
        Fusion->AjouterTranslation(ClassOf<TXiModalite>(), Src.Base()->XiModalite()->NumeroModaliteCG(),
                                   Dest.Base()->XiModalite()->NumeroModaliteCG());
        MathsDest = MatiereDe(Dest);
        Maths = MatiereDe(Src);
        Fusion->AjouterTranslation(ClassOf<TXiMatiere>(), Maths, MathsDest);
        DurandDest = ProfesseurDe(Dest);
        Durand = ProfesseurDe(Src);
        Fusion->AjouterTranslation(ClassOf<TXiProfesseur>(), Durand, DurandDest);
    }
    void TearDown() override {
        Fusion->SetParametresFusion(nullptr);
        EnService.reset();
    }

    static TypeDomaine Annee() {
        TypeDomaine d;
        d.AjouterIntervalle(1, 52);
        return d;
    }
    static uint32_t MatiereDe(TBaseBrvFusionEssai& B) {
        TypeMatiere m{};
        m.Ident = B.Base()->XiMatiere()->ProchainIdent();
        B.Base()->XiMatiere()->RemplirArticleDefaut(m);
        m.Libelle = u"Mathématiques";
        m.Code = u"MAT";
        return B.Base()->XiMatiere()->CreerArticle(m);
    }
    static uint32_t ProfesseurDe(TBaseBrvFusionEssai& B) {
        TypeProfesseur p{};
        B.Base()->XiProfesseur()->RemplirArticleDefaut(p);
        p.Nom = u"Durand";
        p.Ident = B.Base()->XiProfesseur()->ProchainIdent();
        return B.Base()->XiProfesseur()->CreerArticleSansControle(p);
    }
    // A course of base B on its subject AMatiere, with the teacher AProf when not 0; one that
    // is not a child is its own father.
    static uint32_t Cours(TBaseBrvFusionEssai& B, uint32_t AMatiere, uint32_t AProf,
                          const std::function<void(TypeCours&)>& ARemplir) {
        TXiCours* t = B.Base()->XiCours();
        TypeCours c;
        t->RemplirArticleDefaut(c);
        c.DomainePotentiel = Annee();
        c.Duree = 1;
        c.Periode = SemaineAB;
        c.Place = B.Base()->ParametresGrille()->PlacesParSemaine();
        c.NumeroMatiere = AMatiere;
        c.IdentifiantCours = t->NouvelIdentifiantCours();
        c.Ident = t->ProchainIdent();
        ARemplir(c);
        if (c.Etat == Pose || c.Etat == Impose) c.DomaineCours = c.DomainePotentiel;
        const uint32_t n = t->CreerArticleSansControle(c);
        if (c.Parente != CoursFils) {
            c.NumeroCoursPere = n;
            t->ModifierArticleSansControle(n, c);
        } else {
            TypeRelationCours lien{B.Base()->XiRelationCours()->ProchainIdent(), c.NumeroCoursPere, n};
            B.Base()->XiRelationCours()->CreerArticleSansControle(lien);
        }
        if (AProf != 0) {
            TypeRelationCoursRessource r{};
            B.Base()->XiRelationCoursRessource()->RemplirArticleDefaut(r);
            r.NumeroCours = n;
            r.NumeroRessource = AProf;
            r.GenreRessource = Professeur;
            r.DomaineRelation = Annee();
            r.NumeroMatiere = AMatiere;
            r.Ident = B.Base()->XiRelationCoursRessource()->ProchainIdent();
            B.Base()->XiRelationCoursRessource()->CreerArticleSansControle(r);
        }
        return n;
    }
    uint32_t Source(TypeEtatCours AEtat, uint32_t APlace, uint32_t ADuree = 1,
                    TypeStatutCours AStatut = EnseignementNormal) {
        return Cours(Src, Maths, Durand, [&](TypeCours& c) {
            c.Etat = AEtat;
            c.Place = APlace;
            c.Duree = ADuree;
            c.StatutCours = AStatut;
            c.RaisonEchec = PasDePlace;
        });
    }

    // The course mergers, in one transaction of the destination.
    void Fusionner() {
        TOutilDuree::Installer();
        Parametres = std::make_unique<TNetParametresFusion>(MF_Fusion, &Record);
        ComPtr<IErreur> resultat;
        ComPtr<ITransactionBase> transaction;
        Dest.Base()->DebuterTransaction(false, transaction);
        Fusion->Fusionner(Parametres.get(), resultat);
        transaction->Valider();
        ASSERT_EQ(TexteFusionEssai(resultat), "");
    }
    // The placing as the run's end does it, each service call committing by itself.
    void Placer() {
        Fusion->SetParametresFusion(Parametres.get());
        PlacerCoursFusionnes(*Fusion);
        Fusion->SetParametresFusion(nullptr);
    }
    uint32_t Dans(uint32_t ACoursSrc) const {
        uint32_t n = ACoursSrc;
        EXPECT_TRUE(Fusion->TranslaterCle(ClassOf<TXiCours>(), n, true));
        return n;
    }
    TypeCours CoursDest(uint32_t ACoursSrc) const {
        return TBaseBrvFusionEssai::Lire<TypeCours>(Dest.Base()->XiCours(), Dans(ACoursSrc));
    }
    // A week label on the merged course.
    void Etiqueter(uint32_t ACoursSrc, uint32_t ASemaine) {
        TXiRelationCoursEtiquette* t = Dest.Base()->XiRelationCoursEtiquette();
        TypeRelationCoursEtiquette r{t->ProchainIdent(), Dans(ACoursSrc),
                                     Dest.Base()->XiEtiquetteCours()->GetNumeroStd(OCEC_Pre_AnnuleParConseil),
                                     ASemaine};
        ASSERT_NE(t->CreerArticleSansControle(r), 0u);
    }
    size_t NombreEtiquettes(uint32_t ACoursSrc) const {
        return Dest.Base()->XiRelationCoursEtiquette()->RelationsDuCours(Dans(ACoursSrc)).size();
    }

    TBaseBrvFusionEssai Src;
    TBaseBrvFusionEssai Dest;
    std::optional<TBaseEnServiceEssai> EnService;
    TypeParametreTlxFusion Record;
    std::unique_ptr<TNetParametresFusion> Parametres;
    std::unique_ptr<TFusionPlacementEssai> Fusion;
    uint32_t Maths = 0, MathsDest = 0, Durand = 0, DurandDest = 0;
};

} // namespace placement_cours_fusionnes_test

using placement_cours_fusionnes_test::CSamedi;
using placement_cours_fusionnes_test::TCommitsEssai;
using placement_cours_fusionnes_test::PlacementCoursFusionnes;

TEST_F(PlacementCoursFusionnes, PlacedCoursesEndAtTheirSourcePlacesImposedOnesStayImposed) {
    const uint32_t pose = Source(Pose, 10, 2);
    const uint32_t impose = Source(Impose, 20);
    const uint32_t quinzaine = Cours(Src, Maths, 0, [](TypeCours& c) {
        c.Etat = Pose;
        c.Place = 30;
        c.Periode = SemaineB;
    });
    Fusionner();
    ASSERT_EQ(CoursDest(pose).Etat, APoser) << "the merger takes placed courses out";
    Placer();

    const TypeCours p = CoursDest(pose);
    EXPECT_EQ(p.Etat, Pose);
    EXPECT_EQ(p.Place, 10u);
    EXPECT_EQ(p.Duree, 2u);
    EXPECT_EQ(p.DomaineCours, p.DomainePotentiel);
    EXPECT_TRUE(p.EstExtrait);
    const TypeCours i = CoursDest(impose);
    EXPECT_EQ(i.Etat, Impose);
    EXPECT_EQ(i.Place, 20u);
    const TypeCours q = CoursDest(quinzaine);
    EXPECT_EQ(q.Etat, Pose);
    EXPECT_EQ(q.Periode, SemaineB) << "the merger kept the week kind for the placing";
    EXPECT_FALSE(q.DomaineCours.EstVide());
    EXPECT_NE(q.DomaineCours, q.DomainePotentiel);
}

TEST_F(PlacementCoursFusionnes, CoursesWithoutTheirPlaceEndUnplacedWithTheReasonOfTheirCase) {
    // The destination's own course of the same teacher at place 12.
    const uint32_t propre = Cours(Dest, MathsDest, DurandDest, [](TypeCours& c) {
        c.Etat = Pose;
        c.Place = 12;
    });
    struct {
        const char* Cas;
        TypeEtatCours Etat;
        uint32_t Place, Duree;
        TypeEtatCours EtatAttendu;
        bool EtiquettesRetirees;
    } cas[] = {
        {"waiting to be placed", APoser, 0, 1, APoser, true},
        {"failed in the source", EnEchec, 0, 1, EnEchec, true},
        {"placed on a day the destination does not work", Pose, CSamedi + 2, 1, EnEchec, true},
        {"imposed on a day the destination does not work", Impose, CSamedi + 3, 1, EnEchec, true},
        {"in conflict with a destination course", Pose, 12, 1, EnEchec, true},
        {"running past the end of the day", Pose, 7, 2, EnEchec, false},
    };
    std::vector<uint32_t> cours;
    for (const auto& c : cas)
        cours.push_back(Source(c.Etat, c.Etat == Pose || c.Etat == Impose ? c.Place : 48, c.Duree));
    Fusionner();
    for (size_t i = 0; i < cours.size(); ++i)
        if (cas[i].EtiquettesRetirees) Etiqueter(cours[i], 12);
    Placer();

    for (size_t i = 0; i < cours.size(); ++i) {
        SCOPED_TRACE(cas[i].Cas);
        const TypeCours c = CoursDest(cours[i]);
        EXPECT_EQ(c.Etat, cas[i].EtatAttendu);
        EXPECT_EQ(c.RaisonEchec, Indetermine);
        EXPECT_TRUE(c.DomaineCours.EstVide());
        EXPECT_TRUE(c.EstExtrait);
        if (cas[i].EtiquettesRetirees) {
            EXPECT_EQ(NombreEtiquettes(cours[i]), 0u);
        }
    }
    const TypeCours p = TBaseBrvFusionEssai::Lire<TypeCours>(Dest.Base()->XiCours(), propre);
    EXPECT_EQ(p.Etat, Pose) << "the destination's own course keeps its place";
    EXPECT_EQ(p.Place, 12u);
}

TEST_F(PlacementCoursFusionnes, SubstituteCoursesArePlacedAnewAndTheirMergedModelsLeave) {
    struct {
        const char* Cas;
        TypeStatutCours Statut;
        uint32_t Place;
        bool SansDuree;
        bool AvecSubstitut;
    } cas[] = {
        {"replacement", EnseignementRemplacement, 11, false, true},
        {"permanence", EnseignementPermanence, 13, false, true},
        {"cancellation of no length", EnseignementAnnule, 14, true, false},
    };
    std::vector<uint32_t> cours;
    for (const auto& c : cas) cours.push_back(Source(Pose, c.Place, 1, c.Statut));
    Fusionner();
    std::vector<uint32_t> modeles;
    for (size_t i = 0; i < cours.size(); ++i) {
        modeles.push_back(Dans(cours[i]));
        if (!cas[i].SansDuree) continue;
        TypeCours vide = CoursDest(cours[i]);
        vide.Duree = 0;
        Dest.Base()->XiCours()->ModifierArticleSansControle(modeles.back(), vide);
    }
    Placer();

    TXiCours* t = Dest.Base()->XiCours();
    for (size_t i = 0; i < cours.size(); ++i) {
        SCOPED_TRACE(cas[i].Cas);
        EXPECT_FALSE(t->Existe(modeles[i])) << "the merged model gave up every week";
        std::vector<TypeCours> places;
        for (uint32_t n : *t) {
            const TypeCours c = TBaseBrvFusionEssai::Lire<TypeCours>(t, n);
            if (c.StatutCours == cas[i].Statut) places.push_back(c);
        }
        ASSERT_EQ(places.size(), cas[i].AvecSubstitut ? 1u : 0u);
        if (places.empty()) continue;
        EXPECT_EQ(places[0].Etat, Pose);
        EXPECT_EQ(places[0].Place, cas[i].Place);
        EXPECT_EQ(places[0].DomaineCours, Annee());
    }
}

TEST_F(PlacementCoursFusionnes, ASubstitutePlacedAnewKeepsTheSubjectItsTeacherLinkNamed) {
    // A replacement in sciences whose teacher teaches maths in it; its class takes the course's.
    const auto sciences = [](TBaseBrvFusionEssai& B) {
        TypeMatiere m{};
        m.Ident = B.Base()->XiMatiere()->ProchainIdent();
        B.Base()->XiMatiere()->RemplirArticleDefaut(m);
        m.Libelle = u"Sciences";
        m.Code = u"SCI";
        return B.Base()->XiMatiere()->CreerArticle(m);
    };
    const uint32_t sciencesSrc = sciences(Src);
    Fusion->AjouterTranslation(ClassOf<TXiMatiere>(), sciencesSrc, sciences(Dest));
    const uint32_t remplacement = Cours(Src, sciencesSrc, Durand, [](TypeCours& c) {
        c.Etat = Pose;
        c.Place = 11;
        c.StatutCours = EnseignementRemplacement;
    });
    TXiRelationCoursRessource* liensSrc = Src.Base()->XiRelationCoursRessource();
    for (uint32_t l : liensSrc->NumerosRelationsDuCours(remplacement)) {
        auto r = TBaseBrvFusionEssai::Lire<TypeRelationCoursRessource>(liensSrc, l);
        r.NumeroMatiere = Maths;
        liensSrc->ModifierArticleSansControle(l, r);
    }
    Fusionner();
    Placer();

    TXiCours* t = Dest.Base()->XiCours();
    uint32_t place = 0;
    for (uint32_t n : *t)
        if (TBaseBrvFusionEssai::Lire<TypeCours>(t, n).StatutCours == EnseignementRemplacement) place = n;
    ASSERT_NE(place, 0u);
    TXiRelationCoursRessource* liens = Dest.Base()->XiRelationCoursRessource();
    const std::vector<uint32_t> siens = liens->NumerosRelationsDuCours(place);
    ASSERT_EQ(siens.size(), 1u);
    const auto lien = TBaseBrvFusionEssai::Lire<TypeRelationCoursRessource>(liens, siens[0]);
    EXPECT_EQ(lien.NumeroRessource, DurandDest);
    EXPECT_EQ(lien.NumeroMatiere, MathsDest);
}

TEST_F(PlacementCoursFusionnes, AFatherKeepsItsVolatileChildrenUnlessTheyHaveTooManyArrangements) {
    struct {
        const char* Cas;
        uint32_t Place, Duree, NombreFils;
        bool VolatilesAttendus;
    } cas[] = {
        {"8 places for each of 3 children: 512 arrangements", 0, 8, 3, false},
        {"2 places for each of 2 children: 4 arrangements", 16, 2, 2, true},
    };
    std::vector<uint32_t> peres;
    for (const auto& k : cas) {
        const uint32_t pere = Cours(Src, Maths, 0, [&](TypeCours& c) {
            c.Parente = CoursPere;
            c.Etat = Pose;
            c.Place = k.Place;
            c.Duree = k.Duree;
            c.CoursFilsVolatiles = true;
        });
        for (uint32_t f = 0; f < k.NombreFils; ++f)
            Cours(Src, Maths, 0, [&](TypeCours& c) {
                c.Parente = CoursFils;
                c.NumeroCoursPere = pere;
                c.Etat = Pose;
                c.Place = f;
            });
        peres.push_back(pere);
    }
    Fusionner();
    Placer();

    for (size_t i = 0; i < peres.size(); ++i) {
        SCOPED_TRACE(cas[i].Cas);
        const TypeCours p = CoursDest(peres[i]);
        EXPECT_EQ(p.Etat, Pose);
        EXPECT_EQ(p.Place, cas[i].Place);
        EXPECT_EQ(p.CoursFilsVolatiles, cas[i].VolatilesAttendus);
        const std::vector<uint32_t> fils = Dest.Base()->XiCours()->NumerosCoursFils(Dans(peres[i]));
        EXPECT_EQ(fils.size(), cas[i].NombreFils);
        for (uint32_t f : fils)
            EXPECT_FALSE(
                TBaseBrvFusionEssai::Lire<TypeCours>(Dest.Base()->XiCours(), f).DomaineCours.EstVide())
                << "a child goes with its father";
    }
}

TEST_F(PlacementCoursFusionnes, ACourseInConflictTakesItsMergedSubstitutesAlongAndTheWalkGoesOn) {
    Cours(Dest, MathsDest, DurandDest, [](TypeCours& c) {
        c.Etat = Pose;
        c.Place = 12;
    });
    // The subject orders the walk: the normal course comes before its substitute.
    const uint32_t normal = Source(Pose, 12);
    const uint32_t substitut = Cours(Src, Maths, 0, [](TypeCours& c) {
        c.StatutCours = EnseignementRemplacement;
        c.Etat = Pose;
        c.Place = 20;
    });
    TypeDomaine semaines;
    semaines.AjouterIntervalle(3, 4);
    TypeRelationCoursSubstitut lien{1, normal, substitut, semaines};
    Src.Base()->XiRelationCoursSubstitut()->CreerArticleSansControle(lien);
    const uint32_t suivant = Source(Pose, 30);
    Fusion->AjouterFusionTable(new TFusionRelationCoursSubstitut({MF_Fusion}));
    Fusionner();
    const uint32_t modele = Dans(substitut);
    Placer();

    EXPECT_EQ(CoursDest(normal).Etat, EnEchec);
    EXPECT_FALSE(Dest.Base()->XiCours()->Existe(modele));
    EXPECT_EQ(CoursDest(suivant).Etat, Pose) << "the walk went on";
}

TEST_F(PlacementCoursFusionnes, AfterAnExceptionTheCourseIsRestoredAndTheSeriesAndLockClose) {
    // Weeks Q are no week kind a course is placed in: the placement raises.
    const uint32_t pere = Cours(Src, Maths, 0, [](TypeCours& c) {
        c.Parente = CoursPere;
        c.Etat = Pose;
        c.Place = 10;
        c.Periode = SemaineQ;
        c.CoursFilsVolatiles = true;
    });
    Fusionner();
    EXPECT_ANY_THROW(Placer());

    const TypeCours p = CoursDest(pere);
    EXPECT_TRUE(p.CoursFilsVolatiles);
    EXPECT_TRUE(p.EstExtrait);
    TCompteursVerrouillagesBrivel* compteurs = GetCompteursVerrouillages(Dest.Base());
    ASSERT_NE(compteurs, nullptr);
    EXPECT_FALSE(compteurs->FPourCompactageCours->EstVerrouille());
    EXPECT_FALSE(compteurs->FPourMajAnnulations->EstVerrouille());
}

TEST_F(PlacementCoursFusionnes, EachMergedCourseIsPlacedInOneCommit) {
    Cours(Dest, MathsDest, DurandDest, [](TypeCours& c) {
        c.Etat = Pose;
        c.Place = 12;
    });
    // Placed, imposed, in conflict, off the destination's week, waiting, and a substitute.
    Source(Pose, 10, 2);
    Source(Impose, 20);
    Source(Pose, 12);
    Source(Pose, CSamedi + 2);
    Source(APoser, 48);
    Source(Pose, 11, 1, EnseignementRemplacement);
    Fusionner();
    TCommitsEssai commits(Dest.Couple.Net.get());
    Placer();
    EXPECT_EQ(commits.Nombre, 6 + 2) << "one for each course, one each for opening and closing the series";
}

// A map of room replacements written into the base by a logged-in client over a real loopback
// connection, through the real course, placement and resources-of-courses services: the links
// change on whole periods of the course's calendar, a course in weeks A and B taking another
// room in each fortnight becomes two courses, and the courses are placed again; the whole
// application commits once and reaches the other client. A map that differs inside one
// fortnight of a period and a link change the course refuses come back as exceptions with the
// base unchanged.

#include "data/settings/ParametresBrv_Annee.h"
#include "declarations/ServicesEnProcessus.h"
#include "declarations/calendar/ServiceDisponibilite.h"
#include "declarations/courses/ServiceCoursGenantSession.h"
#include "declarations/courses/SubstitutionRessources.h"
#include "declarations/lessonbook/ServicesCahierDeTexte.h"
#include "declarations/mirrors/ServicesServicesGEP.h"
#include "declarations/staff/ServicesPersonnels.h"
#include "engine/foundations/CompteursVerrouillagesBrivel.h"
#include "engine/foundations/UtilitaireTraceCalcul.h"
#include "services/courses/APICoursNormal.h"
#include "services/courses/ApplicateurSubstitutionRessource.h"
#include "services/courses/ServiceCoursDirect.h"
#include "services/courses/ServiceMemoCours.h"
#include "services/courses/ServicePlacementCoursDirect.h"
#include "services/courses/ServiceRelationCoursEtiquette.h"
#include "services/courses/ServiceRelationCoursServiceGEP.h"
#include "services/courses/tests/CoursEssai.h"
#include "services/tests/ServeurServicesEssai.h"
#include "tables/common/ExceptionsServices.h"
#include "tables/timetable/TableBrv_Alternance.h"
#include "tables/timetable/TableBrv_Calendrier.h"
#include "tables/timetable/TableBrv_PeriodeCalendrier.h"
#include "tables/timetable/TableBrv_RelationAlternancePeriodeCalendrierCalendrier.h"

#include <gtest/gtest.h>

#include <map>
#include <tuple>

namespace {

using namespace essai_serveur;

TypeDomaine SemainesSubstitution(uint32_t ADebut, uint32_t AFin) { return TBaseCoursEssai::Semaines(ADebut, AFin); }

class SubstitutionRessourcesServeur : public essai_services::TServeurBaseEssai<TBaseCoursEssai> {
protected:
    void SetUp() override {
        TServeurBaseEssai::SetUp();
        TServiceInvocable::Creer<TServiceRelationCoursEtiquette>(B.Liste.get(), B.Base());
        TServiceInvocable::Creer<TServiceRelationCoursServiceGEP>(B.Liste.get(), B.Base());
        // What else a course write reaches beyond the course services: nothing of its kind here.
        B.Remplacer<IServiceCoursGenantSession>();
        B.Remplacer<IServiceDisponibilite>();
        B.Remplacer<IServiceCahierDeTexte>();
        B.Remplacer<IServicePrecisionDroit>();
        B.Remplacer<IServiceSaisiePrecision>();
        TGestionnaireInvocateursMultiples* connexions = Serveur->GetGestionnaireInvocateursMultiples();
        Compteurs = TCompteursVerrouillagesBrivel::Creer(
            B.Base(), std::make_unique<TGestionCompteurVerrouillageServeur>(connexions, nullptr),
            std::make_unique<TGestionCompteurVerrouillageServeur>(connexions, nullptr));
        TServiceInvocable::Creer<TServiceMemoCours>(B.Liste.get(), B.Base());
        TServiceInvocable::Creer<TServiceCoursDirect>(B.Liste.get(), B.Base());
        TServiceInvocable::Creer<TServicePlacementCoursDirect>(B.Liste.get(), B.Base());
        TServiceInvocable::Creer<TAPICoursNormal>(B.Liste.get(), B.Base());

        // Three terms (weeks 1-10, 11-26, 27-52); a teacher and three rooms; a course of every
        // week of the school year in weeks A and B, placed at the start of the week with the
        // teacher and room S1.
        Calendrier = NouveauCalendrier(u"Trimestres", 1);
        Periode(u"T1", 1, 10);
        Periode(u"T2", 11, 26);
        Troisieme = Periode(u"T3", 27, 52);
        Annee = B.Base()->ParametresAnnee()->DomaineAnnee() * CDomainePlein;
        Prof = B.NouveauProfesseur(u"Dupont");
        S1 = B.NouvelleSalle(u"S1", 5001);
        S2 = B.NouvelleSalle(u"S2", 5002);
        S3 = B.NouvelleSalle(u"S3", 5003);
        CoursDeLAnnee();
        QZ1Annee = B.Base()->ParametresAnnee()->DomainesFrequences()[QZ1];
        QZ2Annee = B.Base()->ParametresAnnee()->DomainesFrequences()[QZ2];
    }
    uint32_t NouveauCalendrier(const String& ANom, uint32_t ARang) {
        TypeCalendrier calendrier{};
        B.Base()->XiCalendrier()->RemplirArticleDefaut(calendrier);
        calendrier.Libelle = ANom;
        calendrier.Rang = ARang;
        return B.Base()->XiCalendrier()->CreerArticle(calendrier);
    }
    void TearDown() override {
        Compteurs->OublierServeur();
        TServeurBaseEssai::TearDown();
    }
    uint32_t Periode(const String& ANom, uint32_t ADebut, uint32_t AFin) { return Periode(Calendrier, ANom, ADebut, AFin); }
    uint32_t Periode(uint32_t ACalendrier, const String& ANom, uint32_t ADebut, uint32_t AFin) {
        TypePeriodeCalendrier p{};
        B.Base()->XiPeriodeCalendrier()->RemplirArticleDefaut(p);
        p.Libelle = p.Abreviation = ANom;
        p.DomainePeriode = SemainesSubstitution(ADebut, AFin);
        TypeRelationAlternancePeriodeCalendrierCalendrier r{};
        B.Base()->XiRelationAlternancePeriodeCalendrierCalendrier()->RemplirArticleDefaut(r);
        r.NumeroAlternance = B.Base()->XiAlternance()->NumeroAlternancePredefinie(OCA_Vide);
        r.NumeroPeriodeCalendrier = B.Base()->XiPeriodeCalendrier()->CreerArticle(p);
        r.NumeroCalendrier = ACalendrier;
        B.Base()->XiRelationAlternancePeriodeCalendrierCalendrier()->CreerArticle(r);
        return r.NumeroPeriodeCalendrier;
    }
    void CoursDeLAnnee() {
        Cours = NouveauCours(CoursSimple);
        B.Lier(Cours, Prof, Professeur, Annee);
        LienSalle = B.Lier(Cours, S1, Salle, Annee);
    }
    uint32_t NouveauCours(TypeParenteCours AParente) {
        const uint32_t n = B.NouveauCoursPlace(Annee);
        TypeCours c = B.Cours(n);
        // As a course placed in weeks A and B is written.
        c.Periode = SemaineAB;
        c.ChoixSemaine = TypeChoixSemaine{TypeSemaineFrequence::S1, TypeSemaineFrequence::S2};
        c.AlternanceAutomatique = true;
        c.NumeroCalendrier = Calendrier;
        c.Parente = AParente;
        c.IdentifiantCours = B.Base()->XiCours()->NouvelIdentifiantCours();
        B.Base()->XiCours()->ModifierArticleSansControle(n, c);
        return n;
    }
    // The map of the course's room link: each room on its weeks.
    std::unique_ptr<TSubstitutionRessources> Map(uint32_t ALien,
                                                 std::initializer_list<std::pair<uint32_t, TypeDomaine>> ASalles) {
        auto map = std::make_unique<TSubstitutionRessources>(B.Base(), CDomainePlein);
        auto v = std::make_unique<TVecteurSemaineCardinal>();
        for (const auto& [salle, semaines] : ASalles) v->SetValeurs(semaines, salle);
        map->Vecteurs()[ALien] = std::move(v);
        return map;
    }
    // Every course of the base with, for each, its week kind, its weeks of the school year,
    // whether it is placed at the start of the week and the weeks of each of its rooms.
    struct TEtatCours {
        TypeGenrePeriode Periode;
        TypeDomaine Semaines;
        bool Place;
        std::map<uint32_t, TypeDomaine> Salles;
        bool operator==(const TEtatCours&) const = default;
        friend void PrintTo(const TEtatCours& AEtat, std::ostream* AFlux) {
            *AFlux << "{" << ToUtf8(GenreSemaineEnChaine(AEtat.Periode)) << " "
                   << ToUtf8(AEtat.Semaines.ToString()) << (AEtat.Place ? " placed" : " unplaced");
            for (const auto& [salle, semaines] : AEtat.Salles)
                *AFlux << " room " << salle << ": " << ToUtf8(semaines.ToString());
            *AFlux << "}";
        }
    };
    TEtatCours EtatDuCours(uint32_t ACours) const {
        const TypeCours c = B.Cours(ACours);
        TEtatCours e{c.Periode, c.DomainePotentiel * Annee, (c.Etat == Pose || c.Etat == Impose) && c.Place == 0, {}};
        for (uint32_t l : B.Base()->XiRelationCoursRessource()->NumerosRelationsDuCoursParGenre(ACours, Salle)) {
            const TypeRelationCoursRessource lien = B.Lien(l);
            e.Salles[lien.NumeroRessource] = e.Salles[lien.NumeroRessource] + lien.DomaineRelation * Annee;
        }
        return e;
    }
    static bool AvantDansLAnnee(const TEtatCours& A, const TEtatCours& B) {
        return std::pair(A.Semaines.PremiereSemaine(), A.Periode) < std::pair(B.Semaines.PremiereSemaine(), B.Periode);
    }
    std::vector<TEtatCours> Etat() const {
        std::vector<TEtatCours> r;
        for (uint32_t n : B.Base()->XiCours()->TousLesNumeros()) r.push_back(EtatDuCours(n));
        std::sort(r.begin(), r.end(), AvantDansLAnnee);
        return r;
    }

    // The courses of a base by week kind and weeks, with the weeks of their room links: what a
    // base read back from its file must hold alike.
    static std::vector<std::tuple<TypeGenrePeriode, uint64_t, std::vector<uint64_t>>> CoursRelus(TBaseXiBrv* ABase) {
        std::vector<std::tuple<TypeGenrePeriode, uint64_t, std::vector<uint64_t>>> r;
        TXiRelationCoursRessource* liens = ABase->XiRelationCoursRessource();
        for (uint32_t n : ABase->XiCours()->TousLesNumeros()) {
            TypeCours c;
            ABase->XiCours()->LireArticle(n, c);
            std::vector<uint64_t> salles;
            for (uint32_t l : liens->NumerosRelationsDuCoursParGenre(n, Salle)) {
                TypeRelationCoursRessource lien;
                liens->LireArticle(l, lien);
                salles.push_back(lien.DomaineRelation.Semaines());
            }
            std::sort(salles.begin(), salles.end());
            r.emplace_back(c.Periode, c.DomainePotentiel.Semaines(), salles);
        }
        std::sort(r.begin(), r.end());
        return r;
    }

    TCompteursVerrouillagesBrivel* Compteurs = nullptr;
    uint32_t Calendrier = 0, Troisieme = 0, Prof = 0, S1 = 0, S2 = 0, S3 = 0, Cours = 0, LienSalle = 0;
    TypeDomaine Annee, QZ1Annee, QZ2Annee;
};

// One room over weeks of the map takes the link's place on the whole terms they meet, on the
// whole course when they cover it. The course comes off the grid on those terms and goes back
// to its place, its pieces merged again.
TEST_F(SubstitutionRessourcesServeur, AMapChangesTheRoomOnTheWholeTermsItMeetsInOneCommit) {
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ComPtr<IServiceRessourceCoursDirect> service = Distant<IServiceRessourceCoursDirect>(auteur);
    essaitcp::Traiter(50);

    const TypeDomaine t1 = SemainesSubstitution(1, 10), t2 = SemainesSubstitution(11, 26), t3 = Annee - t1 - t2;
    const auto semaine = [](uint32_t ASemaine) { return SemainesSubstitution(ASemaine, ASemaine); };
    using TSalles = std::vector<std::pair<int, TypeDomaine>>;
    const struct {
        const char* Cas;
        TSalles Map;
        // Each course left, by its first week: its weeks and its rooms (1 to 3: S1 to S3).
        std::vector<std::pair<TypeDomaine, TSalles>> Cours;
        bool Verrouille = false;
    } cas[] = {
        {"three weeks of one term", {{2, SemainesSubstitution(12, 14)}}, {{Annee, {{1, t1 + t3}, {2, t2}}}}},
        {"one week in two terms", {{2, semaine(5) + semaine(30)}}, {{Annee, {{1, t2}, {2, t1 + t3}}}}},
        {"a room per term", {{2, t1}, {3, t3}}, {{Annee, {{1, t2}, {2, t1}, {3, t3}}}}},
        {"every week", {{2, Annee}}, {{Annee, {{2, Annee}}}}},
        {"the link's own room", {{1, semaine(3)}}, {{Annee, {{1, Annee}}}}},
        {"a locked course", {{3, t2}}, {{Annee, {{1, t1 + t3}, {3, t2}}}}, true},
    };
    for (const auto& k : cas) {
        // Each case from one course with S1, as the fixture made it.
        TXiRelationCoursRessource* liens = B.Base()->XiRelationCoursRessource();
        for (uint32_t n : B.Base()->XiCours()->TousLesNumeros()) {
            for (uint32_t l : liens->NumerosRelationsDuCours(n)) liens->Supprimer(l);
            B.Base()->XiCours()->Supprimer(n);
        }
        CoursDeLAnnee();
        if (k.Verrouille) {
            TypeCours c = B.Cours(Cours);
            c.Etat = Impose;
            B.Base()->XiCours()->ModifierArticleSansControle(Cours, c);
        }
        const uint32_t salles[] = {0, S1, S2, S3};
        auto map = std::make_unique<TSubstitutionRessources>(B.Base(), CDomainePlein);
        auto v = std::make_unique<TVecteurSemaineCardinal>();
        for (const auto& [salle, semaines] : k.Map) v->SetValeurs(semaines, salles[salle]);
        map->Vecteurs()[LienSalle] = std::move(v);
        std::vector<TEtatCours> attendu;
        for (const auto& [semaines, sallesCours] : k.Cours) {
            TEtatCours e{SemaineAB, semaines, true, {}};
            for (const auto& [salle, semainesSalle] : sallesCours) e.Salles[salles[salle]] = semainesSalle;
            attendu.push_back(e);
        }
        essaitcp::Traiter(50);

        const size_t vues = Notifications(autre);
        service->AppliquerSubstitutionRessources(map.get());
        EXPECT_EQ(Etat(), attendu) << k.Cas;
        for (uint32_t n : B.Base()->XiCours()->TousLesNumeros())
            EXPECT_EQ(B.Cours(n).Etat, k.Verrouille ? Impose : Pose) << k.Cas << ": locked again when it was";
        EXPECT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 1; })) << k.Cas << ": one commit";
    }
    EXPECT_EQ(Compteurs->FPourCompactageCours->FCompteur, 0) << "the compaction hold given back";
}

// A course in weeks A and B whose term takes one room in its A weeks and another in its B weeks
// ends, on that term, as a course in weeks A and a copy in weeks B; the other terms keep it as
// it was.
TEST_F(SubstitutionRessourcesServeur, ACourseInBothFortnightsTakingTwoRoomsBecomesTwoCourses) {
    TClientServeurEssai& auteur = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ComPtr<IServiceRessourceCoursDirect> service = Distant<IServiceRessourceCoursDirect>(auteur);
    const TypeDomaine t2 = SemainesSubstitution(11, 26);
    auto map = Map(LienSalle, {{S2, t2 * QZ1Annee}, {S3, t2 * QZ2Annee}});

    service->AppliquerSubstitutionRessources(map.get());
    const std::vector<TEtatCours> attendu{
        {SemaineAB, Annee - t2, true, {{S1, Annee - t2}}},
        {SemaineA, t2, true, {{S2, t2}}},
        {SemaineB, t2, true, {{S3, t2}}},
    };
    EXPECT_EQ(Etat(), attendu);
    // The split and the copy are journaled as a restart replays them.
    std::unique_ptr<TCoupleBrvEssai> relue = Relue("copie-substitution.tlx");
    EXPECT_EQ(CoursRelus(relue->BaseXi.get()), CoursRelus(B.Base()));
}

// A course taught in co-teaching holds its resources on all its weeks: a room per term splits
// it into one course per term, each with its room and placed where it was.
TEST_F(SubstitutionRessourcesServeur, ACoTeachingCourseIsSplitIntoOneCoursePerRoom) {
    TypeCours c = B.Cours(Cours);
    c.CoEnseignement = true;
    B.Base()->XiCours()->ModifierArticleSansControle(Cours, c);
    TClientServeurEssai& auteur = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    const TypeDomaine t1 = SemainesSubstitution(1, 10), t2 = SemainesSubstitution(11, 26), t3 = Annee - t1 - t2;
    auto map = Map(LienSalle, {{S2, t1}, {S3, t3}});

    Distant<IServiceRessourceCoursDirect>(auteur)->AppliquerSubstitutionRessources(map.get());
    const std::vector<TEtatCours> attendu{
        {SemaineAB, t1, true, {{S2, t1}}},
        {SemaineAB, t2, true, {{S1, t2}}},
        {SemaineAB, t3, true, {{S3, t3}}},
    };
    EXPECT_EQ(Etat(), attendu);
}

// A child's room replaced on every week: the father comes off the grid with it, the child takes
// the new room and the father drops the old one no child uses any more; both go back in place.
TEST_F(SubstitutionRessourcesServeur, AChildsRoomIsReplacedWithItsFatherPlacedAgain) {
    const uint32_t pere = NouveauCours(CoursPere);
    B.Lier(pere, Prof, Professeur, Annee);
    B.Lier(pere, S1, Salle, Annee);
    const uint32_t fils = NouveauCours(CoursFils);
    TypeCours f = B.Cours(fils);
    f.NumeroCoursPere = pere;
    B.Base()->XiCours()->ModifierArticleSansControle(fils, f);
    B.Lier(fils, Prof, Professeur, Annee);
    const uint32_t lienFils = B.Lier(fils, S1, Salle, Annee);
    TClientServeurEssai& auteur = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    auto map = Map(lienFils, {{S2, Annee}});

    Distant<IServiceRessourceCoursDirect>(auteur)->AppliquerSubstitutionRessources(map.get());
    TXiRelationCoursRessource* liens = B.Base()->XiRelationCoursRessource();
    std::vector<uint32_t> sallesFils, sallesPere;
    for (uint32_t l : liens->NumerosRelationsDuCoursParGenre(fils, Salle)) sallesFils.push_back(B.Lien(l).NumeroRessource);
    for (uint32_t l : liens->NumerosRelationsDuCoursParGenre(pere, Salle)) sallesPere.push_back(B.Lien(l).NumeroRessource);
    std::sort(sallesPere.begin(), sallesPere.end());
    EXPECT_EQ(sallesFils, std::vector<uint32_t>{S2});
    EXPECT_EQ(sallesPere, std::vector<uint32_t>{S2});
    EXPECT_EQ(B.Cours(pere).Etat, Pose);
    EXPECT_EQ(B.Cours(pere).Place, 0u);
    EXPECT_EQ(B.Cours(fils).Etat, Pose);
}

// Fathers in weeks A and B with a child in weeks A and one in weeks B, on their own: the
// fixture's simple course would meet them at the same place.
class SubstitutionRessourcesPeres : public SubstitutionRessourcesServeur {
protected:
    void SetUp() override {
        SubstitutionRessourcesServeur::SetUp();
        TXiRelationCoursRessource* liens = B.Base()->XiRelationCoursRessource();
        for (uint32_t l : liens->NumerosRelationsDuCours(Cours)) liens->Supprimer(l);
        B.Base()->XiCours()->Supprimer(Cours);
    }
    // The father, with the teacher and room S1 on every week; its children with the teacher.
    uint32_t Famille(uint32_t ACalendrier, uint32_t& ALienSalle) {
        const uint32_t pere = NouveauCours(CoursPere);
        TypeCours c = B.Cours(pere);
        c.NumeroCalendrier = ACalendrier;
        B.Base()->XiCours()->ModifierArticleSansControle(pere, c);
        B.Lier(pere, Prof, Professeur, Annee);
        ALienSalle = B.Lier(pere, S1, Salle, Annee);
        for (TypeGenrePeriode p : {SemaineA, SemaineB}) {
            const uint32_t fils = NouveauCours(CoursFils);
            TypeCours f = B.Cours(fils);
            f.NumeroCoursPere = pere;
            f.NumeroCalendrier = ACalendrier;
            f.Periode = p;
            B.Base()->XiCours()->ModifierArticleSansControle(fils, f);
            B.Lier(fils, Prof, Professeur, Annee);
        }
        return pere;
    }
    // Each father: its week kind, its weeks, placed, its rooms, and its children's week kinds.
    struct TEtatFamille {
        TEtatCours Pere;
        std::vector<TypeGenrePeriode> Fils;
        bool operator==(const TEtatFamille&) const = default;
        friend void PrintTo(const TEtatFamille& AEtat, std::ostream* AFlux) {
            PrintTo(AEtat.Pere, AFlux);
            *AFlux << " children";
            for (TypeGenrePeriode p : AEtat.Fils) *AFlux << " " << ToUtf8(GenreSemaineEnChaine(p));
        }
    };
    std::vector<TEtatFamille> Familles() const {
        std::vector<TEtatFamille> r;
        TXiCours* cours = B.Base()->XiCours();
        for (uint32_t n : cours->TousLesNumeros()) {
            if (B.Cours(n).Parente != CoursPere) continue;
            TEtatFamille f{EtatDuCours(n), {}};
            for (uint32_t k : cours->NumerosCoursFils(n)) {
                if (k == n) continue;
                const TypeCours fils = B.Cours(k);
                f.Fils.push_back(fils.Periode);
                EXPECT_EQ(fils.DomainePotentiel * Annee, f.Pere.Semaines) << "a child on its father's weeks";
            }
            std::sort(f.Fils.begin(), f.Fils.end());
            r.push_back(f);
        }
        std::sort(r.begin(), r.end(),
                  [](const TEtatFamille& A, const TEtatFamille& B) { return AvantDansLAnnee(A.Pere, B.Pere); });
        return r;
    }
};

// GCC 12 at -O3 takes the cleanup of the expected families' list, were one of its rows to throw
// while built, for a read of the rooms of rows not yet built: a false alarm.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

// A father taking one room in its A weeks and another in its B weeks of a term becomes, there,
// a father in weeks A with the first room and a copy in weeks B with the second, each family
// in its fortnight; the other terms keep the family as it was.
TEST_F(SubstitutionRessourcesPeres, AFatherInBothFortnightsTakingTwoRoomsBecomesTwoFamilies) {
    uint32_t lienPere = 0;
    Famille(Calendrier, lienPere);
    TClientServeurEssai& auteur = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    const TypeDomaine t2 = SemainesSubstitution(11, 26);
    auto map = Map(lienPere, {{S2, t2 * QZ1Annee}, {S3, t2 * QZ2Annee}});

    Distant<IServiceRessourceCoursDirect>(auteur)->AppliquerSubstitutionRessources(map.get());
    const std::vector<TEtatFamille> attendu{
        {{SemaineAB, Annee - t2, true, {{S1, Annee - t2}}}, {SemaineA, SemaineB}},
        {{SemaineA, t2, true, {{S2, t2}}}, {SemaineA, SemaineA}},
        {{SemaineB, t2, true, {{S3, t2}}}, {SemaineB, SemaineB}},
    };
    EXPECT_EQ(Familles(), attendu);
    EXPECT_EQ(B.Base()->XiCours()->TousLesNumeros().size(), 9u) << "three fathers with two children each";
}

// A term of one week lies in one fortnight: a father taking another room there is split off
// on that week (a father holds its resources on all its weeks) and keeps only its child of that
// fortnight; the rest of the family keeps both.
TEST_F(SubstitutionRessourcesPeres, AFatherSplitOnAOneWeekTermLosesItsChildOfTheOtherFortnight) {
    const uint32_t calendrier = NouveauCalendrier(u"Semaine seule", 2);
    Periode(calendrier, u"P1", 1, 10);
    Periode(calendrier, u"P2", 11, 11);
    Periode(calendrier, u"P3", 12, 52);
    ASSERT_TRUE(QZ1Annee.Contient(11));
    uint32_t lienPere = 0;
    Famille(calendrier, lienPere);
    TClientServeurEssai& auteur = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    const TypeDomaine s11 = SemainesSubstitution(11, 11), p3 = Annee - SemainesSubstitution(1, 11);
    auto map = Map(lienPere, {{S2, s11}, {S3, p3}});

    Distant<IServiceRessourceCoursDirect>(auteur)->AppliquerSubstitutionRessources(map.get());
    const std::vector<TEtatFamille> attendu{
        {{SemaineAB, SemainesSubstitution(1, 10), true, {{S1, SemainesSubstitution(1, 10)}}}, {SemaineA, SemaineB}},
        {{SemaineAB, s11, true, {{S2, s11}}}, {SemaineA}},
        {{SemaineAB, p3, true, {{S3, p3}}}, {SemaineA, SemaineB}},
    };
    EXPECT_EQ(Familles(), attendu);
}

// A father whose children all meet in weeks B is of that fortnight: once its rooms changed, a
// room it holds only on a term of weeks A is dropped.
TEST_F(SubstitutionRessourcesPeres, AFatherOfChildrenInWeeksBDropsItsRoomOfWeeksA) {
    const uint32_t calendrier = NouveauCalendrier(u"Semaine seule", 2);
    Periode(calendrier, u"P1", 1, 10);
    Periode(calendrier, u"P2", 11, 11);
    Periode(calendrier, u"P3", 12, 52);
    ASSERT_TRUE(QZ1Annee.Contient(11));
    uint32_t lienPere = 0;
    const uint32_t pere = Famille(calendrier, lienPere);
    for (uint32_t k : B.Base()->XiCours()->NumerosCoursFils(pere)) {
        TypeCours f = B.Cours(k);
        if (k == pere) continue;
        f.Periode = SemaineB;
        B.Base()->XiCours()->ModifierArticleSansControle(k, f);
    }
    B.Lier(pere, S3, Salle, SemainesSubstitution(11, 11));
    TClientServeurEssai& auteur = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    auto map = Map(lienPere, {{S2, Annee}});

    Distant<IServiceRessourceCoursDirect>(auteur)->AppliquerSubstitutionRessources(map.get());
    const std::vector<TEtatFamille> attendu{{{SemaineAB, Annee, true, {{S2, Annee}}}, {SemaineB, SemaineB}}};
    EXPECT_EQ(Familles(), attendu);
}

#pragma GCC diagnostic pop

// Refusals leave the base as it was and commit nothing: a map that differs inside one fortnight
// of a term, a course that may not come off the grid on a closed term, and a consulting user.
TEST_F(SubstitutionRessourcesServeur, ARefusedApplicationLeavesTheBaseUnchanged) {
    TypePeriodeCalendrier troisieme;
    B.Base()->XiPeriodeCalendrier()->LireArticle(Troisieme, troisieme);
    troisieme.EstCloturee = true;
    B.Base()->XiPeriodeCalendrier()->ModifierArticle(Troisieme, troisieme);
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    TClientServeurEssai& lecteur = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ASSERT_EQ(lecteur.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
    ComPtr<IServiceRessourceCoursDirect> service = Distant<IServiceRessourceCoursDirect>(auteur);
    essaitcp::Traiter(50);
    const std::vector<TEtatCours> avant = Etat();
    const size_t vues = Notifications(autre);

    auto heterogene = Map(LienSalle, {{S2, SemainesSubstitution(12, 12)}, {S3, SemainesSubstitution(20, 20)}});
    try {
        service->AppliquerSubstitutionRessources(heterogene.get());
        ADD_FAILURE() << "a map differing inside a fortnight of a term";
    } catch (ESubstitutionInvalide& e) {
        EXPECT_EQ(e.Message(), u"Solution invalide : comporte des quinzaines hétérogènes");
    }
    auto close = Map(LienSalle, {{S2, SemainesSubstitution(30, 30)}});
    try {
        service->AppliquerSubstitutionRessources(close.get());
        ADD_FAILURE() << "a closed term";
    } catch (EEtapeRefusee& e) {
        EXPECT_EQ(e.Message(), u"Problème application de la substitution ressources");
    }
    auto saine = Map(LienSalle, {{S2, SemainesSubstitution(12, 14)}});
    EXPECT_THROW(Distant<IServiceRessourceCoursDirect>(lecteur)->AppliquerSubstitutionRessources(saine.get()),
                 Exception);
    EXPECT_EQ(Etat(), avant);
    essaitcp::Traiter(100);
    EXPECT_EQ(Notifications(autre), vues) << "nothing committed";
    EXPECT_EQ(Compteurs->FPourCompactageCours->FCompteur, 0);
}

// The trace line of a placement to restore names the course's state, as its other fields.
TEST(EmplacementCoursSubstitution, TheTraceLineNamesTheStateAndTheFate) {
    TEmplacementCours e;
    e.Place = 12;
    e.Etat = Impose;
    e.Periode = SemaineA;
    e.Domaine = SemainesSubstitution(3, 5);
    const String debut = u"info pose cours 7 : p 12 etat Impose sem A dom " + e.Domaine.ToString();
    EXPECT_EQ(e.Str(7), debut);
    e.FilsVolatils = true;
    e.Post = cFixSupprimer;
    EXPECT_EQ(e.Str(7), debut + u" *désancré* * NE SERA PAS CREE");
    e.FilsVolatils = false;
    e.Post = cFixEtendreAB;
    EXPECT_EQ(e.Str(7), debut + u" * a été étendu AB car jumeau non créable");
}

} // namespace

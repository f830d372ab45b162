// Absences of resources behind the data server, over the real substitute services: what an
// absence does to the courses and substitutes it hits, and what cutting or deleting it leaves.

#include "declarations/calendar/ServicesAbsencesRessources.h"
#include "declarations/courses/ServicesCours.h"
#include "services/courses/tests/SubstitutsServeurEssai.h"
#include "services/planning/ServicesRelationsRessources.h"
#include "tables/timetable/TableBrv_AbsenceRessource.h"
#include "tables/timetable/TableBrv_AnnulationCours.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_EtiquetteCours.h"
#include "tables/timetable/TableBrv_InfosDemandeRemplacement.h"
#include "tables/timetable/TableBrv_MotifAbsenceRessource.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_RelationAbsenceRessourceProf.h"
#include "tables/timetable/TableBrv_RelationCoursEtiquette.h"

#include <gtest/gtest.h>

using namespace essai_serveur;

namespace {

class AbsencesServeur : public SubstitutsDirectsServeur {
protected:
    void SetUp() override {
        SubstitutsDirectsServeur::SetUp();
        TypeMotifAbsenceRessource m{};
        B.Base()->XiMotifAbsenceRessource()->RemplirArticleDefaut(m);
        m.Libelle = u"Congé de formation";
        m.Ident = B.Base()->XiMotifAbsenceRessource()->ProchainIdent();
        Motif = B.Base()->XiMotifAbsenceRessource()->CreerArticle(m);
    }
    ComPtr<IServiceAbsenceRessource> Absences() { return Distant<IServiceAbsenceRessource>(*Auteur); }
    std::vector<uint32_t> AbsencesDe(uint32_t ARessource, TypeGenreRessource AGenre) const {
        return B.Base()->XiAbsenceRessource()->NumerosAbsencesDeLaRessourceParDebut(ARessource, AGenre);
    }
    TypeAbsenceRessource Absence(uint32_t A) const {
        return B.Base()->XiAbsenceRessource()->GetArticleExistant(A)->Contenu();
    }
    // The first absolute place of a week (a week counts its seven calendar days).
    int32_t DebutSemaine(uint32_t ASemaine) const { return int32_t((ASemaine - 1) * 7 * ParJour); }
    uint32_t Motif = 0;
};

} // namespace

// A class absent over the hour of a substitute that gathers both its halves with another class:
// the substitute left on that week holds neither half (each removal makes a new substitute, and
// the second half is taken out of that one), keeps the other class and its teacher, in one commit.
TEST_F(AbsencesServeur, AClassAbsentLeavesASubstituteWithNoneOfItsParts) {
    TBaseXiBrv* b = B.Base();
    const uint32_t classe = NouvelleClasse(u"4A");
    const uint32_t autre = NouvelleClasse(u"4B");
    const uint32_t moitie1 = NouvellePartie(classe, u"4A1");
    const uint32_t moitie2 = NouvellePartie(classe, u"4A2");
    const uint32_t substitut = CoursDuProf(Martin, 2, 1, EnseignementRemplacement, Semaine(5) + Semaine(6));
    for (const auto& [ressource, genre] : {std::pair{moitie1, PartieDivision}, {moitie2, PartieDivision}, {autre, Classe}})
        B.Lier(substitut, ressource, genre, Semaine(5) + Semaine(6));
    Connecter();

    Absences()->TraiterSaisieDeRessourceNumeroDuGenre(classe, Classe, Motif, 2, 2, Semaine(5), false, false, false);
    AttendreCommits(1);
    ASSERT_EQ(AbsencesDe(classe, Classe).size(), 1u);
    std::vector<uint32_t> semaine5;
    for (auto p = b->XiCours()->GetEnumerator(); p.Suivant();)
        if (p.Article().DomaineCours.Contient(5)) semaine5.push_back(p.Numero());
    ASSERT_EQ(semaine5.size(), 1u) << "one course holds the hour on week 5";
    EXPECT_NE(semaine5[0], substitut);
    const TypeTableauDeRessources r = b->XiRelationCoursRessource()->RessourcesDuCoursParGenre(semaine5[0], Semaine(5));
    EXPECT_TRUE(r[PartieDivision].Items().empty()) << "neither half of the absent class";
    EXPECT_EQ(r[Classe].Items(), std::vector<uint32_t>{autre});
    EXPECT_EQ(r[Professeur].Items(), std::vector<uint32_t>{Martin});
    ASSERT_TRUE(b->XiCours()->Existe(substitut));
    EXPECT_EQ(B.Cours(substitut).DomaineCours, Semaine(6)) << "the week without the absence is untouched";
    EXPECT_EQ(b->XiRelationCoursRessource()->RessourcesDuCoursParGenre(substitut, Semaine(6))[PartieDivision].Count(), 2u);
}

// A teacher ill from Monday of week 5 to Monday of week 6, the teachers asked to replace his
// Monday course named on both weeks and a label on week 5's: extending the illness to Tuesday
// (its absence made again under a new number) keeps them all, and a hole over week 6's Monday
// takes only that week's request, the course being no longer cancelled there.
TEST_F(AbsencesServeur, ChangingAnAbsenceKeepsTheRequestsAndLabelsOfTheWeeksStillCancelled) {
    TBaseXiBrv* b = B.Base();
    const uint32_t cours = CoursDuProf(Dupont, 1);
    const uint32_t durand = B.NouveauProfesseur(u"Durand");
    TypeEtiquetteCours tag{};
    b->XiEtiquetteCours()->RemplirArticleDefaut(tag);
    tag.Ident = b->XiEtiquetteCours()->ProchainIdent();
    tag.Raison = u"Remplacement à prévoir";
    const uint32_t etiquette = b->XiEtiquetteCours()->CreerArticleSansControle(tag);
    Connecter();
    TXiInfosDemandeRemplacement* demandes = b->XiInfosDemandeRemplacement();
    TXiRelationCoursEtiquette* etiquettes = b->XiRelationCoursEtiquette();
    // (week, teacher, excluded) of the requests on the course's absence cancellations.
    auto demandesDuCours = [&] {
        std::vector<std::tuple<uint32_t, uint32_t, bool>> r;
        for (uint32_t a : b->XiAnnulationCours()->NumerosAnnulationsDuCours(cours))
            for (uint32_t n : demandes->DemandesDeLAnnulation(a)) {
                const TypeInfosDemandeRemplacement& d = demandes->GetArticleExistant(n)->Contenu();
                r.emplace_back(d.SemaineRemplacement, d.NumeroProfesseur, d.EstProfesseurExclu);
            }
        std::sort(r.begin(), r.end());
        return r;
    };

    const uint32_t lundi5 = uint32_t(DebutSemaine(5)), lundi6 = uint32_t(DebutSemaine(6));
    uint32_t absence = 0;
    Absences()->Ajouter(TypeAbsenceRessource{0, lundi5, lundi6 + ParJour - 1, Motif, Professeur, Dupont, {}}, absence);
    AttendreCommits(1);
    ASSERT_EQ(Annule(cours, cacAbsence, absence), Semaine(5) + Semaine(6));
    const uint32_t annulation = b->XiAnnulationCours()->NumerosAnnulationsDeLAbsence(absence).at(0);
    uint32_t cree = 0;
    Distant<IServiceInfosDemandeRemplacement>(*Auteur)->Creer(annulation, 5, Martin, false, 0, cree);
    Distant<IServiceInfosDemandeRemplacement>(*Auteur)->Creer(annulation, 6, durand, true, 0, cree);
    Distant<IServiceRelationCoursEtiquette>(*Auteur)->Creer(cours, etiquette, 5, cree);
    AttendreCommits(3);
    const std::vector<std::tuple<uint32_t, uint32_t, bool>> nommees{{5, Martin, false}, {6, durand, true}};
    ASSERT_EQ(demandesDuCours(), nommees);
    ASSERT_EQ(etiquettes->EtiquetteDuCoursEnSemaine(cours, 5), etiquette);

    uint32_t mardi = 0;
    Absences()->Ajouter(TypeAbsenceRessource{0, lundi6 + ParJour, lundi6 + 2 * ParJour - 1, Motif, Professeur, Dupont, {}},
                        mardi);
    AttendreCommits(1);
    ASSERT_EQ(AbsencesDe(Dupont, Professeur), std::vector<uint32_t>{mardi}) << "one absence from week 5 to Tuesday";
    EXPECT_EQ(Annule(cours, cacAbsence, mardi), Semaine(5) + Semaine(6));
    EXPECT_EQ(demandesDuCours(), nommees) << "the teachers asked stay asked";
    EXPECT_EQ(etiquettes->EtiquetteDuCoursEnSemaine(cours, 5), etiquette);

    Absences()->Trouer(mardi, 0, ParJour - 1, TypeDomaineHebdomadaire{6}, false, false);
    AttendreCommits(1);
    EXPECT_EQ(demandesDuCours(), (std::vector<std::tuple<uint32_t, uint32_t, bool>>{{5, Martin, false}}));
    EXPECT_EQ(etiquettes->EtiquetteDuCoursEnSemaine(cours, 5), etiquette);
    {
        std::unique_ptr<TCoupleBrvEssai> relue = Relue("relue-demandes.tlx");
        EXPECT_EQ(relue->BaseXi->XiInfosDemandeRemplacement()->NombreArticles(), 1u);
        EXPECT_EQ(relue->BaseXi->XiRelationCoursEtiquette()->NombreArticles(), 1u);
    }

    // Deleted with its substitutes, the absence takes its requests and label along.
    const std::vector<uint32_t> restes = AbsencesDe(Dupont, Professeur);
    ASSERT_EQ(restes.size(), 2u);
    EXPECT_FALSE(Absences()->TraiterSuppressionTableau(restes, true, true, false, OOT_AnnulerSiErreur));
    AttendreCommits(1);
    EXPECT_TRUE(demandesDuCours().empty());
    EXPECT_EQ(etiquettes->RelationDuCoursEnSemaine(cours, 5), 0u);
}

// A class away for the whole of week 5, given up to its Sunday (a closed day), accompanied by its
// teacher: he is absent over the same places (his Monday course cancelled), so his absence
// accompanies the class's, and deleting the class's absence takes his along and gives him his
// course back.
TEST_F(AbsencesServeur, ATeacherAccompaniesAClassAwayUpToAClosedDay) {
    TBaseXiBrv* b = B.Base();
    TServiceInvocable::Creer<TServiceRelationAbsenceRessourceProf>(B.Liste.get(), b);
    TypeMotifAbsenceRessource m{};
    b->XiMotifAbsenceRessource()->RemplirArticleDefaut(m);
    m.Libelle = u"Voyage scolaire";
    m.Ident = b->XiMotifAbsenceRessource()->ProchainIdent();
    m.StatutMotif[Professeur] = Accompagnateur;
    const uint32_t voyage = b->XiMotifAbsenceRessource()->CreerArticle(m);
    const uint32_t classe = NouvelleClasse(u"4A");
    const uint32_t cours = CoursDuProf(Dupont, 1);
    Connecter();
    uint32_t semaine5 = 0;
    const TypeAbsenceRessource deLaClasse{0, uint32_t(DebutSemaine(5)), uint32_t(DebutSemaine(6)) - 1, voyage, Classe,
                                          classe, {}};
    Absences()->Ajouter(deLaClasse, semaine5);
    AttendreCommits(1);
    TCardinalDynArray modifies;
    Absences()->AffecterAccompagnateursANumero(semaine5, std::vector<uint32_t>{Dupont}, false, false, modifies);
    AttendreCommits(1);
    const std::vector<uint32_t> duProf = AbsencesDe(Dupont, Professeur);
    ASSERT_EQ(duProf.size(), 1u);
    EXPECT_EQ(Absence(duProf[0]).PlaceDebut, deLaClasse.PlaceDebut);
    EXPECT_EQ(Absence(duProf[0]).PlaceFin, deLaClasse.PlaceFin);
    EXPECT_EQ(Annule(cours, cacAbsence, duProf[0]), Semaine(5));
    EXPECT_NE(b->XiRelationAbsenceRessourceProf()->ChercherRelationAccompagnateur(semaine5, Dupont), 0u);

    Absences()->Supprimer(semaine5);
    AttendreCommits(1);
    EXPECT_TRUE(AbsencesDe(Dupont, Professeur).empty()) << "his absence went with the class's";
    EXPECT_TRUE(b->XiAnnulationCours()->NumerosAnnulationsDuCours(cours).empty());
}

// A teacher ill from Monday to Friday of week 5, back on Wednesday: the absence's end moved to
// Tuesday gives him his Thursday course back and keeps Monday's cancelled; moved on to Monday of
// week 6, it cancels that Monday's course too. Each change is one commit.
TEST_F(AbsencesServeur, MovingAnAbsencesEndCancelsExactlyTheCoursesItThenHits) {
    const uint32_t lundi = CoursDuProf(Dupont, 1);
    const uint32_t jeudi = CoursDuProf(Dupont, 3 * ParJour + 1);
    TypeMotifAbsenceRessource m{};
    B.Base()->XiMotifAbsenceRessource()->RemplirArticleDefaut(m);
    m.Libelle = u"Formation";
    m.Ident = B.Base()->XiMotifAbsenceRessource()->ProchainIdent();
    const uint32_t formation = B.Base()->XiMotifAbsenceRessource()->CreerArticle(m);
    Connecter();
    const uint32_t debut = uint32_t(DebutSemaine(5));
    uint32_t absence = 0;
    Absences()->Ajouter(TypeAbsenceRessource{0, debut, debut + 5 * ParJour - 1, Motif, Professeur, Dupont, {}}, absence);
    AttendreCommits(1);
    ASSERT_EQ(Annule(lundi, cacAbsence, absence), Semaine(5));
    ASSERT_EQ(Annule(jeudi, cacAbsence, absence), Semaine(5));

    Absences()->ModifierPlaceFin(absence, debut + 2 * ParJour - 1);
    AttendreCommits(1);
    ASSERT_EQ(AbsencesDe(Dupont, Professeur), std::vector<uint32_t>{absence});
    EXPECT_EQ(Absence(absence).PlaceFin, debut + 2 * ParJour - 1);
    EXPECT_EQ(Annule(lundi, cacAbsence, absence), Semaine(5));
    EXPECT_TRUE(Annule(jeudi, cacAbsence, absence).EstVide()) << "he is back on Thursday";

    const uint32_t lundi6 = uint32_t(DebutSemaine(6));
    Absences()->ModifierPlaceFin(absence, lundi6 + ParJour - 1);
    AttendreCommits(1);
    EXPECT_EQ(Annule(lundi, cacAbsence, absence), Semaine(5) + Semaine(6));
    EXPECT_EQ(Annule(jeudi, cacAbsence, absence), Semaine(5));

    // Over a training day of his on Thursday of week 6, the illness takes its place; an end
    // before the start is refused with nothing written.
    uint32_t stage = 0;
    Absences()->Ajouter(
        TypeAbsenceRessource{0, lundi6 + 3 * ParJour, lundi6 + 4 * ParJour - 1, formation, Professeur, Dupont, {}}, stage);
    AttendreCommits(1);
    EXPECT_EQ(Annule(jeudi, cacAbsence, stage), Semaine(6));
    Absences()->ModifierPlaceFin(absence, lundi6 + 5 * ParJour - 1);
    AttendreCommits(1);
    EXPECT_EQ(AbsencesDe(Dupont, Professeur), std::vector<uint32_t>{absence}) << "no two absences on Thursday";
    EXPECT_EQ(Annule(jeudi, cacAbsence, absence), Semaine(5) + Semaine(6));
    EXPECT_FALSE(MessageDuRefus([&] { Absences()->ModifierPlaceFin(absence, debut - 1); }).empty());
    AucunCommit();
    EXPECT_EQ(Absence(absence).PlaceFin, lundi6 + 5 * ParJour - 1);
}

// Places given whole to an absence, its end before its start (a typing slip in the dates, or a
// peer's record): refused as the other ways of giving an absence its places refuse it, the absence
// kept as it was and nothing committed; given in order, the places are written.
TEST_F(AbsencesServeur, AnAbsenceGivenItsPlacesWholeRefusesAnEndBeforeItsStart) {
    const uint32_t debut = uint32_t(DebutSemaine(5)), fin = debut + 2 * ParJour - 1;
    Connecter();
    uint32_t absence = 0;
    Absences()->Ajouter(TypeAbsenceRessource{0, debut, fin, Motif, Professeur, Dupont, {}}, absence);
    AttendreCommits(1);

    EXPECT_FALSE(MessageDuRefus([&] {
                     Absences()->ModifierLesPlaces(absence, fin + ParJour, debut + ParJour);
                 }).empty());
    AucunCommit();
    EXPECT_EQ(Absence(absence).PlaceDebut, debut);
    EXPECT_EQ(Absence(absence).PlaceFin, fin);

    Absences()->ModifierLesPlaces(absence, debut + ParJour, fin + ParJour);
    AttendreCommits(1);
    EXPECT_EQ(Absence(absence).PlaceDebut, debut + ParJour);
    EXPECT_EQ(Absence(absence).PlaceFin, fin + ParJour);
}

// A teacher off for weeks 5 to 7, Martin replacing his Monday course of the 4B on each of them
// and his two-hour Tuesday course held in part (its first hour) by the absence's end: the
// absence brought to an end on Sunday of week 6 (he is back on week 7) gives him his courses of
// week 7 back and takes Martin's replacement and the automatic part off that week alone, so the
// class has one course at each hour; weeks 5 and 6 keep their cancellations and replacement.
TEST_F(AbsencesServeur, ShorteningAnAbsenceTakesTheReplacementsOffTheWeeksItLeaves) {
    TBaseXiBrv* b = B.Base();
    const uint32_t classe = NouvelleClasse(u"4B");
    const uint32_t lundi = CoursDuProf(Dupont, 1);
    B.Lier(lundi, classe, Classe, CDomainePlein);
    const uint32_t mardi = CoursDuProf(Dupont, ParJour + 2, 2);
    B.Lier(mardi, classe, Classe, CDomainePlein);
    Connecter();
    uint32_t absence = 0;
    // On the week: the courses holding the class at the place, not cancelled by the absence.
    auto coursDeLaClasse = [&](uint32_t APlace, uint32_t ASemaine) {
        std::vector<uint32_t> r;
        for (auto p = b->XiCours()->GetEnumerator(); p.Suivant();) {
            const TypeCours& c = p.Article();
            if (c.DomaineCours.Contient(ASemaine) && c.Place <= APlace && APlace < c.Place + c.Duree &&
                b->XiRelationCoursRessource()
                    ->RessourcesDuCoursParGenre(p.Numero(), Semaine(ASemaine))[Classe]
                    .Contains(classe) &&
                !Annule(p.Numero(), cacAbsence, absence).Contient(ASemaine))
                r.push_back(p.Numero());
        }
        return r;
    };
    // To Tuesday of week 7 after the first hour of his course.
    const uint32_t debut = uint32_t(DebutSemaine(5)), mardi7 = uint32_t(DebutSemaine(7)) + ParJour;
    Absences()->Ajouter(TypeAbsenceRessource{0, debut, mardi7 + 2, Motif, Professeur, Dupont, {}}, absence);
    AttendreCommits(1);
    ASSERT_EQ(Annule(lundi, cacAbsence, absence), Semaine(5) + Semaine(6) + Semaine(7));
    ASSERT_EQ(Annule(mardi, cacAbsence, absence), Semaine(5) + Semaine(6) + Semaine(7));
    ASSERT_EQ(coursDeLaClasse(ParJour + 3, 7).size(), 1u)
        << "the second hour of week 7 held by an automatic part";
    uint32_t remplacant = 0;
    for (uint32_t w : {5u, 6u, 7u}) {
        remplacant =
            Client->RemplacerRessource(lundi, Professeur, Dupont, GARPAucune, Martin, absence, Semaine(w),
                                       InitPlaceEtDuree(1, 1, SemaineAB, Semaine(w)), cRemplacerSansForcer);
        AttendreCommits(1);
    }
    ASSERT_EQ(B.Cours(remplacant).DomaineCours, Semaine(5) + Semaine(6) + Semaine(7));

    Absences()->ModifierPlaceFin(absence, uint32_t(DebutSemaine(7)) - 1);
    AttendreCommits(1);
    EXPECT_EQ(Annule(lundi, cacAbsence, absence), Semaine(5) + Semaine(6));
    EXPECT_EQ(Annule(mardi, cacAbsence, absence), Semaine(5) + Semaine(6));
    ASSERT_TRUE(b->XiCours()->Existe(remplacant));
    EXPECT_EQ(B.Cours(remplacant).DomaineCours, Semaine(5) + Semaine(6))
        << "Martin no longer replaces on week 7";
    EXPECT_EQ(coursDeLaClasse(1, 7), std::vector<uint32_t>{lundi});
    EXPECT_EQ(coursDeLaClasse(1, 6), std::vector<uint32_t>{remplacant});
    EXPECT_EQ(coursDeLaClasse(ParJour + 2, 7), std::vector<uint32_t>{mardi});
    EXPECT_EQ(coursDeLaClasse(ParJour + 3, 7), std::vector<uint32_t>{mardi})
        << "no part left beside the course";
    {
        std::unique_ptr<TCoupleBrvEssai> relue = Relue("relue-raccourcie.tlx");
        EXPECT_EQ(relue->BaseXi->XiCours()->NombreArticles(), b->XiCours()->NombreArticles());
    }
}

// The same teacher off for weeks 5 to 7 and replaced by Martin on each, back for Monday of week 6:
// a hole over that Monday taking the standard substitutes off takes Martin's replacement off
// week 6 alone; on weeks 5 and 7, where the course stays cancelled, the class keeps it.
TEST_F(AbsencesServeur, AHoleTakesOffOnlyTheReplacementsOfTheWeeksItFrees) {
    const uint32_t classe = NouvelleClasse(u"4B");
    const uint32_t lundi = CoursDuProf(Dupont, 1);
    B.Lier(lundi, classe, Classe, CDomainePlein);
    Connecter();
    uint32_t absence = 0;
    const uint32_t debut = uint32_t(DebutSemaine(5)), fin = uint32_t(DebutSemaine(8)) - 1;
    Absences()->Ajouter(TypeAbsenceRessource{0, debut, fin, Motif, Professeur, Dupont, {}}, absence);
    AttendreCommits(1);
    uint32_t remplacant = 0;
    for (uint32_t w : {5u, 6u, 7u}) {
        remplacant =
            Client->RemplacerRessource(lundi, Professeur, Dupont, GARPAucune, Martin, absence, Semaine(w),
                                       InitPlaceEtDuree(1, 1, SemaineAB, Semaine(w)), cRemplacerSansForcer);
        AttendreCommits(1);
    }
    ASSERT_EQ(B.Cours(remplacant).DomaineCours, Semaine(5) + Semaine(6) + Semaine(7));

    Absences()->Trouer(absence, 0, ParJour - 1, TypeDomaineHebdomadaire{6}, true, true);
    AttendreCommits(1);
    TypeDomaine annule;
    for (uint32_t a : AbsencesDe(Dupont, Professeur)) annule = annule + Annule(lundi, cacAbsence, a);
    EXPECT_EQ(annule, Semaine(5) + Semaine(7));
    ASSERT_TRUE(B.Base()->XiCours()->Existe(remplacant)) << "Martin still replaces on weeks 5 and 7";
    EXPECT_EQ(B.Cours(remplacant).DomaineCours, Semaine(5) + Semaine(7));
    EXPECT_EQ(Substituts(lundi), std::vector<uint32_t>{remplacant});
}

// A class away for week 5 with Dupont accompanying it, Martin replacing Dupont's Monday course of
// another class: the trip called off, its absence deleted with its substitutes, takes Dupont's
// absence along and Martin's replacement with it, so the other class has Dupont's course alone.
TEST_F(AbsencesServeur, ATripCalledOffTakesTheAccompanyingTeachersReplacementsAlong) {
    TBaseXiBrv* b = B.Base();
    TServiceInvocable::Creer<TServiceRelationAbsenceRessourceProf>(B.Liste.get(), b);
    TypeMotifAbsenceRessource m{};
    b->XiMotifAbsenceRessource()->RemplirArticleDefaut(m);
    m.Libelle = u"Voyage scolaire";
    m.Ident = b->XiMotifAbsenceRessource()->ProchainIdent();
    m.StatutMotif[Professeur] = Accompagnateur;
    const uint32_t voyage = b->XiMotifAbsenceRessource()->CreerArticle(m);
    const uint32_t classe = NouvelleClasse(u"4A");
    const uint32_t autre = NouvelleClasse(u"3ème C");
    const uint32_t cours = CoursDuProf(Dupont, 1);
    B.Lier(cours, autre, Classe, CDomainePlein);
    Connecter();
    uint32_t semaine5 = 0;
    const uint32_t debut = uint32_t(DebutSemaine(5)), fin = uint32_t(DebutSemaine(6)) - 1;
    Absences()->Ajouter(TypeAbsenceRessource{0, debut, fin, voyage, Classe, classe, {}}, semaine5);
    AttendreCommits(1);
    TCardinalDynArray modifies;
    Absences()->AffecterAccompagnateursANumero(semaine5, std::vector<uint32_t>{Dupont}, false, false,
                                               modifies);
    AttendreCommits(1);
    const std::vector<uint32_t> duProf = AbsencesDe(Dupont, Professeur);
    ASSERT_EQ(duProf.size(), 1u);
    ASSERT_EQ(Annule(cours, cacAbsence, duProf[0]), Semaine(5));
    const uint32_t remplacant =
        Client->RemplacerRessource(cours, Professeur, Dupont, GARPAucune, Martin, duProf[0], Semaine(5),
                                   InitPlaceEtDuree(1, 1, SemaineAB, Semaine(5)), cRemplacerSansForcer);
    AttendreCommits(1);
    ASSERT_NE(remplacant, 0u);

    Absences()->TraiterSuppression(semaine5, true, true, false);
    AttendreCommits(1);
    EXPECT_TRUE(AbsencesDe(Dupont, Professeur).empty());
    EXPECT_TRUE(b->XiAnnulationCours()->NumerosAnnulationsDuCours(cours).empty());
    EXPECT_FALSE(b->XiCours()->Existe(remplacant)) << "Martin no longer replaces Dupont, back from no trip";
    EXPECT_TRUE(Substituts(cours).empty());
}

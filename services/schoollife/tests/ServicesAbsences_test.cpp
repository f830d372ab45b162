// The absence, lateness, follow-up and reason services in process: the grid entries' cuts,
// changes, deletions and merges, counts and their recounts, the lateness entry's toggles.

#include "queries/absences/RequetesAbsenceEleve.h"
#include "services/calendar/ServiceJourFerie.h"
#include "services/schoollife/tests/VieScolaireServicesEssai.h"
#include "tables/schoollife/TableBrv_AbsenceInternat.h"
#include "tables/schoollife/TableBrv_ElementDossier.h"
#include "tables/schoollife/TableBrv_LettreType.h"
#include "tables/schoollife/TableBrv_Media.h"
#include "tables/schoollife/TableBrv_SMSType.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace {

using TAbsencesEssai = std::vector<std::tuple<uint32_t, uint32_t, uint32_t>>;

// The message of what the call raised; empty when it did not raise.
String MessageDuRefusEssaiVieScolaire(const std::function<void()>& AAppel) {
    try {
        AAppel();
    } catch (const Exception& e) {
        return e.Message();
    }
    return {};
}

class ServicesAbsences : public ::testing::Test {
protected:
    TBaseVieScolaireEssai B;
    ComPtr<IServiceAbsenceEleve> Absences = B.Service<IServiceAbsenceEleve>();
    ComPtr<IServiceRetard> Retards = B.Service<IServiceRetard>();
    static uint32_t Pl(uint32_t S, uint32_t J, uint32_t C) { return TBaseVieScolaireEssai::Place(S, J, C); }
};

TEST_F(ServicesAbsences, GridEntriesCutChangeDeleteAndCreateAroundTheSpan) {
    const uint32_t r = B.MotifAbsence(u"Malade"), s = B.MotifAbsence(u"Famille");
    struct Cas {
        const char* Libelle;
        // The pupil's absences before, the entry's span, reason and closing flag, the absences after.
        TAbsencesEssai Avant;
        uint32_t Debut, Fin;
        bool AvecS, Fermer;
        TAbsencesEssai Apres;
    };
    const Cas cas[] = {
        {"exactly on it, same reason: removed",
         {{Pl(3, 1, 0), Pl(3, 1, 3), r}},
         Pl(3, 1, 0),
         Pl(3, 1, 3),
         false,
         false,
         {}},
        {"exactly on it, another reason: changed",
         {{Pl(3, 1, 0), Pl(3, 1, 3), r}},
         Pl(3, 1, 0),
         Pl(3, 1, 3),
         true,
         false,
         {{Pl(3, 1, 0), Pl(3, 1, 3), s}}},
        {"inside an open one, closing it",
         {{Pl(3, 0, 0), PlaceFinOuverte, r}},
         Pl(3, 1, 0),
         Pl(3, 1, 3),
         true,
         true,
         {{Pl(3, 0, 0), Pl(3, 0, 9), r}, {Pl(3, 1, 0), Pl(3, 1, 3), s}}},
        {"inside an open one, cutting it",
         {{Pl(3, 0, 0), PlaceFinOuverte, r}},
         Pl(3, 1, 0),
         Pl(3, 1, 3),
         true,
         false,
         {{Pl(3, 0, 0), Pl(3, 0, 9), r}, {Pl(3, 1, 0), Pl(3, 1, 3), s}, {Pl(3, 1, 4), PlaceFinOuverte, r}}},
        // The grid's free Wednesday afternoon is not worked: the remainder starts on Thursday.
        {"inside an open one, before a free afternoon",
         {{Pl(3, 0, 0), PlaceFinOuverte, r}},
         Pl(3, 2, 0),
         Pl(3, 2, 3),
         true,
         false,
         {{Pl(3, 0, 0), Pl(3, 1, 9), r}, {Pl(3, 2, 0), Pl(3, 2, 3), s}, {Pl(3, 3, 0), PlaceFinOuverte, r}}},
        {"covering one",
         {{Pl(3, 1, 2), Pl(3, 1, 3), r}},
         Pl(3, 1, 0),
         Pl(3, 1, 5),
         true,
         false,
         {{Pl(3, 1, 0), Pl(3, 1, 5), s}}},
        {"inside a closed one, one place left after",
         {{Pl(3, 1, 0), Pl(3, 1, 5), r}},
         Pl(3, 1, 2),
         Pl(3, 1, 4),
         true,
         false,
         {{Pl(3, 1, 0), Pl(3, 1, 1), r}, {Pl(3, 1, 2), Pl(3, 1, 4), s}, {Pl(3, 1, 5), Pl(3, 1, 5), r}}},
        {"Friday afternoon then Monday morning, same reason: merged",
         {{Pl(3, 4, 5), Pl(3, 4, 9), r}},
         Pl(4, 0, 0),
         Pl(4, 0, 3),
         false,
         false,
         {{Pl(3, 4, 5), Pl(4, 0, 3), r}}},
        {"Friday afternoon then Monday morning, other reasons: apart",
         {{Pl(3, 4, 5), Pl(3, 4, 9), r}},
         Pl(4, 0, 0),
         Pl(4, 0, 3),
         true,
         false,
         {{Pl(3, 4, 5), Pl(3, 4, 9), r}, {Pl(4, 0, 0), Pl(4, 0, 3), s}}},
        {"a free pupil", {}, Pl(3, 1, 0), Pl(3, 1, 3), true, false, {{Pl(3, 1, 0), Pl(3, 1, 3), s}}},
    };
    int i = 0;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        const uint32_t eleve = B.NouvelEleve(u"E" + IntToStr(++i));
        for (const auto& [d, f, m] : c.Avant) B.Absence(eleve, d, f, m);
        const uint32_t eleves[] = {eleve};
        Absences->GererSaisiePourLesEleves(eleves, c.Debut, c.Fin, c.AvecS ? s : r, false, c.Fermer, 0);
        EXPECT_EQ(B.Absences(eleve), c.Apres);
        for (uint32_t n : B.Base()->XiAbsenceEleve()->AbsencesDEleve(eleve)) {
            const TypeAbsenceEleve a = B.LigneAbsence(n);
            const bool dejaLa = std::any_of(c.Avant.begin(), c.Avant.end(),
                                            [&](const auto& x) { return std::get<0>(x) == a.PlaceDebut; });
            if (!dejaLa) {
                EXPECT_EQ(B.SuivisDe(n, GAR_Absence), 1u) << "a new absence has its follow-up";
            }
        }
    }
    EXPECT_FALSE(B.Base()->EnTransaction());
}

TEST_F(ServicesAbsences, GridEntryOverSeveralPupils) {
    const uint32_t r = B.MotifAbsence(u"Malade"), s = B.MotifAbsence(u"Famille");
    const uint32_t a = B.NouvelEleve(u"A"), b = B.NouvelEleve(u"B");
    const uint32_t deux[] = {a, b};
    // Both on the same span with the same reason: typing it again removes both.
    B.Absence(a, Pl(3, 1, 0), Pl(3, 1, 3), r);
    B.Absence(b, Pl(3, 1, 0), Pl(3, 1, 3), r);
    Absences->GererSaisiePourLesEleves(deux, Pl(3, 1, 0), Pl(3, 1, 3), r, false, false, 0);
    EXPECT_TRUE(B.Absences(a).empty());
    EXPECT_TRUE(B.Absences(b).empty());
    // The first has that span with another reason: changed; the second gets it.
    B.Absence(a, Pl(3, 2, 0), Pl(3, 2, 3), r);
    Absences->GererSaisiePourLesEleves(deux, Pl(3, 2, 0), Pl(3, 2, 3), s, false, false, 0);
    EXPECT_EQ(B.Absences(a), (TAbsencesEssai{{Pl(3, 2, 0), Pl(3, 2, 3), s}}));
    EXPECT_EQ(B.Absences(b), (TAbsencesEssai{{Pl(3, 2, 0), Pl(3, 2, 3), s}}));
    // A pupil with a lateness in the span is refused by the analyser and left alone.
    const uint32_t c = B.NouvelEleve(u"C");
    B.Retard(c, Pl(3, 3, 1), 0, 5);
    const uint32_t trois[] = {c};
    Absences->GererSaisiePourLesEleves(trois, Pl(3, 3, 0), Pl(3, 3, 3), s, false, false, 0);
    EXPECT_TRUE(B.Absences(c).empty());
}

TEST_F(ServicesAbsences, CountsFollowTheReasonsExemption) {
    const uint32_t r = B.MotifAbsence(u"Malade"), dispense = B.MotifAbsence(u"Sport", true);
    const uint32_t eleve = B.NouvelEleve(u"A");
    TypeAbsenceEleve a{};
    B.Base()->XiAbsenceEleve()->RemplirArticleDefaut(a);
    a.NumeroEleve = eleve;
    a.PlaceDebut = Pl(3, 1, 0);
    a.PlaceFin = Pl(3, 1, 9);
    a.NumeroMotif = r;
    a.DemiJourneesBulletin = -1;
    uint32_t calculee = 0, donnee = 0;
    Absences->Creer(a, true, calculee);
    EXPECT_EQ(B.LigneAbsence(calculee).DemiJourneesBulletin, 200) << "a whole day, computed";
    EXPECT_EQ(B.SuivisDe(calculee, GAR_Absence), 1u);
    a.PlaceDebut = Pl(3, 3, 0);
    a.PlaceFin = Pl(3, 3, 9);
    a.DemiJourneesBulletin = 55;
    Absences->Creer(a, true, donnee);
    EXPECT_EQ(B.LigneAbsence(donnee).DemiJourneesBulletin, 55) << "a given count is kept";

    Absences->ModifierMotifAbsence(calculee, dispense, false);
    EXPECT_EQ(B.LigneAbsence(calculee).DemiJourneesBulletin, 0);
    Absences->ModifierMotifAbsence(calculee, r, false);
    EXPECT_EQ(B.LigneAbsence(calculee).DemiJourneesBulletin, 200);

    // The reason's exemption set and cleared recounts its absences; its deletion leaves them
    // without reason and with their counts.
    ComPtr<IServiceMotifAbsenceEleve> motifs = B.Service<IServiceMotifAbsenceEleve>();
    motifs->ModifierDispense(r, true);
    EXPECT_EQ(B.LigneAbsence(calculee).DemiJourneesBulletin, 0);
    EXPECT_EQ(B.LigneAbsence(donnee).DemiJourneesBulletin, 0);
    motifs->ModifierDispense(r, false);
    EXPECT_EQ(B.LigneAbsence(donnee).DemiJourneesBulletin, 200);
    motifs->Supprimer(r);
    EXPECT_EQ(B.LigneAbsence(calculee).NumeroMotif, 0u);
    EXPECT_EQ(B.LigneAbsence(calculee).DemiJourneesBulletin, 200);
    EXPECT_FALSE(B.Base()->XiMotifAbsenceEleve()->Existe(r));
}

TEST_F(ServicesAbsences, AnOpenAbsenceClosesAtTheLastWorkedPlaceBeforeNow) {
    const uint32_t eleve = B.NouvelEleve(u"A");
    const uint32_t n = B.Absence(eleve, Pl(6, 4, 0), PlaceFinOuverte);
    EXPECT_EQ(B.Base()->RequetesAbsenceEleve()->PlaceFinEffectiveAbsence(n), Pl(7, 2, 2));
    Absences->Fermer(n, 0);
    EXPECT_EQ(B.LigneAbsence(n).PlaceFin, Pl(7, 2, 2));
    Absences->Ouvrir(n);
    EXPECT_EQ(B.LigneAbsence(n).PlaceFin, PlaceFinOuverte);
    // Closing at the end of a day of the year; a date outside the year changes nothing.
    Absences->FermerOuvertesDeEleveNumeroALaDate(eleve, EncodeDate(2025, 10, 14));
    EXPECT_EQ(B.LigneAbsence(n).PlaceFin, Pl(7, 1, 9));
    Absences->Ouvrir(n);
    Absences->FermerOuvertesDeEleveNumeroALaDate(eleve, EncodeDate(2025, 10, 14));
    EXPECT_EQ(B.LigneAbsence(n).PlaceFin, Pl(7, 1, 9));
    Absences->Ouvrir(n);
    Absences->FermerOuvertesDeEleveNumeroALaDate(eleve, EncodeDate(2026, 8, 1));
    EXPECT_EQ(B.LigneAbsence(n).PlaceFin, PlaceFinOuverte);
    // An absence begun after that day (an exit set back before it) ends with its own first day,
    // never before its start, and counts that day.
    const uint32_t parti = B.NouvelEleve(u"B");
    const uint32_t apres = B.Absence(parti, Pl(7, 2, 0), PlaceFinOuverte);
    Absences->FermerOuvertesDeEleveNumeroALaDate(parti, EncodeDate(2025, 10, 14));
    EXPECT_EQ(B.LigneAbsence(apres).PlaceFin, Pl(7, 2, 9));
    EXPECT_GT(B.LigneAbsence(apres).DemiJourneesBulletin, 0);
}

TEST_F(ServicesAbsences, LatenessEntriesToggleChangeAndCreate) {
    const uint32_t r = B.MotifRetard(u"Bus"), autre = B.MotifRetard(u"Réveil");
    const uint32_t a = B.NouvelEleve(u"A"), b = B.NouvelEleve(u"B"), c = B.NouvelEleve(u"C");
    const uint32_t place = Pl(3, 1, 0);
    TXiRetard* t = B.Base()->XiRetard();
    const uint32_t deux[] = {a, b};
    Retards->GererPourLesEleves(deux, place, r, 10, 0);
    ASSERT_NE(t->RetardDEleveALaPlace(a, place), 0u);
    EXPECT_EQ(B.SuivisDe(t->RetardDEleveALaPlace(a, place), GAR_Retard), 1u);
    // The same again: both removed, with their follow-ups.
    const uint32_t ancien = t->RetardDEleveALaPlace(a, place);
    Retards->GererPourLesEleves(deux, place, r, 10, 0);
    EXPECT_EQ(t->RetardDEleveALaPlace(a, place), 0u);
    EXPECT_EQ(t->RetardDEleveALaPlace(b, place), 0u);
    EXPECT_EQ(B.SuivisDe(ancien, GAR_Retard), 0u);
    // Another delay changes both.
    Retards->GererPourLesEleves(deux, place, r, 10, 0);
    Retards->GererPourLesEleves(deux, place, r, 15, 0);
    EXPECT_EQ(t->DureeDuRetard(t->RetardDEleveALaPlace(a, place)), 15u);
    EXPECT_EQ(t->DureeDuRetard(t->RetardDEleveALaPlace(b, place)), 15u);
    // One pupil with a lateness there, one without: updated and created.
    const uint32_t ac[] = {a, c};
    Retards->GererPourLesEleves(ac, place, autre, 5, 0);
    EXPECT_EQ(t->MotifDuRetard(t->RetardDEleveALaPlace(a, place)), autre);
    EXPECT_EQ(t->DureeDuRetard(t->RetardDEleveALaPlace(c, place)), 5u);
    EXPECT_EQ(t->DureeDuRetard(t->RetardDEleveALaPlace(b, place)), 15u);
    // A pupil absent at the place is refused.
    const uint32_t d = B.NouvelEleve(u"D");
    B.Absence(d, Pl(3, 2, 0), Pl(3, 2, 9));
    const uint32_t absent[] = {d};
    Retards->GererPourLesEleves(absent, Pl(3, 2, 3), r, 10, 0);
    EXPECT_EQ(t->RetardDEleveALaPlace(d, Pl(3, 2, 3)), 0u);
    // A model's punishment is never kept.
    TypeRetard m{};
    t->RemplirArticleDefaut(m);
    m.NumeroEleve = d;
    m.Place = Pl(3, 3, 0);
    m.NumeroPunition = 77;
    uint32_t cree = 0;
    Retards->CreerSurModele(m, cree);
    EXPECT_EQ(t->GetArticleExistant(cree)->Contenu().NumeroPunition, 0u);
    // A lateness reason's exemption changes no lateness; its deletion leaves them without reason.
    ComPtr<IServiceMotifRetard> motifs = B.Service<IServiceMotifRetard>();
    motifs->ModifierDispense(autre, true);
    EXPECT_EQ(t->DureeDuRetard(t->RetardDEleveALaPlace(a, place)), 5u);
    motifs->Supprimer(autre);
    EXPECT_EQ(t->MotifDuRetard(t->RetardDEleveALaPlace(a, place)), 0u);
}

TEST_F(ServicesAbsences, FollowUpsWithContentAreCopied) {
    const uint32_t eleve = B.NouvelEleve(u"A");
    const uint32_t ancienne = B.Absence(eleve, Pl(3, 1, 0), Pl(3, 1, 3));
    const uint32_t nouvelle = B.Absence(eleve, Pl(3, 2, 0), Pl(3, 2, 3));
    ComPtr<IServiceSuiviAbsenceRetard> suivis = B.Service<IServiceSuiviAbsenceRetard>();
    TypeSuiviAbsenceRetard s{};
    B.Base()->XiSuiviAbsenceRetard()->RemplirArticleDefaut(s);
    s.GenreAbsenceRetard = GAR_Absence;
    s.NumeroElement = ancienne;
    s.Commentaire = u"appel";
    uint32_t n = 0;
    suivis->Creer(s, n);
    s.Commentaire.clear();
    s.Envoi.Date = EncodeDate(2025, 9, 20);
    suivis->Creer(s, n);
    EXPECT_FALSE(suivis->DupliquerFils(GAR_Absence, ancienne, nouvelle));
    EXPECT_EQ(B.SuivisDe(nouvelle, GAR_Absence), 0u) << "a comment or a date alone is not copied";
    TypeMedia media{};
    B.Base()->XiMedia()->RemplirArticleDefaut(media);
    media.Code = u"ZZ";
    media.Libelle = u"Pigeon voyageur";
    const uint32_t telephone = B.Base()->XiMedia()->CreerArticle(media);
    s.Envoi.Date = 0;
    s.Commentaire = u"lettre";
    suivis->Creer(s, n);
    suivis->ModifierMedia(n, telephone);
    suivis->DupliquerFils(GAR_Absence, ancienne, nouvelle);
    EXPECT_EQ(B.SuivisDe(nouvelle, GAR_Absence), 1u) << "one sent by a medium is copied";
    EXPECT_EQ(B.SuivisDe(ancienne, GAR_Absence), 3u) << "the old ones stay";
    EXPECT_THROW(suivis->ModifierLettreType(n, 999), EExceptionArticleInexistant);
}

TEST_F(ServicesAbsences, ANewHolidayMovesOrDeletesAbsencesAndLateness) {
    const uint32_t eleve = B.NouvelEleve(u"A");
    const uint32_t dansLaJournee = B.Absence(eleve, Pl(3, 1, 0), Pl(3, 1, 3));
    const uint32_t surDeuxJours = B.Absence(eleve, Pl(3, 1, 5), Pl(3, 2, 3));
    const uint32_t ouverteCeJour = B.Absence(B.NouvelEleve(u"B"), Pl(3, 1, 2), PlaceFinOuverte);
    const uint32_t a = B.NouvelEleve(u"C");
    uint32_t retard = 0;
    Retards->Creer(a, Pl(3, 1, 1), 0, 5, 0, retard);
    ASSERT_EQ(B.SuivisDe(retard, GAR_Retard), 1u);
    // Tuesday of week 3 becomes a holiday.
    TypeJourFerie f{};
    B.Base()->XiJourFerie()->RemplirArticleDefaut(f);
    f.DateDebut = EncodeDate(2025, 9, 16);
    f.DateFin = EncodeDate(2025, 9, 16);
    B.Base()->XiJourFerie()->CreerArticle(f);
    B.Base()->RequetesDomaines()->InvaliderDomaineAnnee();

    Absences->ConvertirSuivantJoursOuvresEtFeries(false);
    EXPECT_FALSE(B.Base()->XiAbsenceEleve()->Existe(dansLaJournee));
    EXPECT_EQ(B.LigneAbsence(surDeuxJours).PlaceDebut, Pl(3, 2, 0)) << "starts on the next day";
    EXPECT_EQ(B.LigneAbsence(surDeuxJours).PlaceFin, Pl(3, 2, 3));
    EXPECT_EQ(B.LigneAbsence(ouverteCeJour).PlaceDebut, Pl(3, 2, 0)) << "an open one moves too";
    EXPECT_EQ(B.LigneAbsence(ouverteCeJour).PlaceFin, PlaceFinOuverte);
    Retards->ConvertirSuivantJoursOuvresEtFeries();
    EXPECT_FALSE(B.Base()->XiRetard()->Existe(retard));
    EXPECT_EQ(B.SuivisDe(retard, GAR_Retard), 0u);
}

TEST_F(ServicesAbsences, AnEntryOfOnePlaceIsLeftOpenWhenAskedAndAllowed) {
    const uint32_t eleve = B.NouvelEleve(u"A");
    const uint32_t un[] = {eleve};
    Absences->GererSaisiePourLesEleves(un, Pl(5, 1, 2), Pl(5, 1, 2), 0, true, false, 0);
    EXPECT_EQ(B.Absences(eleve), (TAbsencesEssai{{Pl(5, 1, 2), Pl(5, 1, 2), 0}}))
        << "the settings do not allow it";
    TParametresAbsenceEleve::TValeurs v = B.Base()->ParametresAbsenceEleve()->Valeurs();
    v.SaisieAbsOuverteAutorisee = true;
    B.Base()->ParametresAbsenceEleve()->Charger(v);
    const uint32_t autre = B.NouvelEleve(u"B");
    const uint32_t seul[] = {autre};
    Absences->GererSaisiePourLesEleves(seul, Pl(5, 1, 2), Pl(5, 1, 2), 0, true, false, 0);
    EXPECT_EQ(B.Absences(autre), (TAbsencesEssai{{Pl(5, 1, 2), PlaceFinOuverte, 0}}));
    Absences->ModifierReglement(B.Base()->XiAbsenceEleve()->AbsencesDEleve(autre).front(), false);
    EXPECT_FALSE(B.LigneAbsence(B.Base()->XiAbsenceEleve()->AbsencesDEleve(autre).front()).VuVieScolaire);
}

TEST_F(ServicesAbsences, AProviderNotServedRefusesWholeWhenItHasSomethingToDo) {
    TBaseXiBrv* b = B.Base();
    const uint32_t eleve = B.NouvelEleve(u"A");
    const uint32_t absence = B.Absence(eleve, Pl(3, 1, 0), Pl(3, 1, 3));
    // An incident-file element naming the absence: its deletion is the file service's.
    TypeElementDossier e{};
    b->XiElementDossier()->RemplirArticleDefaut(e);
    e.Ident = b->XiElementDossier()->ProchainIdent();
    e.NumeroDossier = 1;
    e.GenreElement = GE_Absence;
    e.NumeroElement = absence;
    b->XiElementDossier()->CreerArticleSansControle(e);
    EXPECT_NE(
        MessageDuRefusEssaiVieScolaire([&] { Absences->Supprimer(absence); }).find(u"Service non recensé"),
        String::npos);
    EXPECT_TRUE(b->XiAbsenceEleve()->Existe(absence));
    EXPECT_FALSE(b->EnTransaction());
}

TEST_F(ServicesAbsences, WithoutAReasonTheSettingsTemplatesAreTaken) {
    TBaseXiBrv* b = B.Base();
    TypeLettreTypeCP l{};
    b->XiLettreType()->RemplirArticleDefaut(l);
    l.Libelle = u"Absence sans motif";
    l.Ident = b->XiLettreType()->ProchainIdent();
    const uint32_t lettre = b->XiLettreType()->CreerArticleSansControle(l);
    TypeSMSTypeCP m{};
    b->XiSMSType()->RemplirArticleDefaut(m);
    m.Libelle = u"Absence";
    m.Ident = b->XiSMSType()->ProchainIdent();
    const uint32_t sms = b->XiSMSType()->CreerArticleSansControle(m);
    const uint32_t eleve = B.NouvelEleve(u"A");
    struct Cas {
        const char* Libelle;
        uint32_t IdentLettre;
        uint32_t Lettre;
        double Echeance;
    } cas[] = {
        {"a template the settings name", l.Ident, lettre, 1.0},
        {"an ident no template holds", 999999, 0, 0.0},
        {"none", 0, 0, 0.0},
    };
    uint32_t jour = 0;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        TParametresAbsenceEleve::TValeurs v = b->ParametresAbsenceEleve()->Valeurs();
        v.ModelesMotifInconnu.LettreTypeAbsenceDeMotifInconnu = c.IdentLettre;
        v.ModelesMotifInconnu.LettreTypeRetardDeMotifInconnu = c.IdentLettre;
        v.ModelesMotifInconnu.SMSTypeAbsenceDeMotifInconnu = m.Ident;
        b->ParametresAbsenceEleve()->Charger(v);
        TypeAbsenceEleve a{};
        b->XiAbsenceEleve()->RemplirArticleDefaut(a);
        a.NumeroEleve = eleve;
        a.PlaceDebut = a.PlaceFin = Pl(3, jour, 0);
        uint32_t n = 0;
        Absences->Creer(a, false, n);
        EXPECT_EQ(B.LigneAbsence(n).NumeroLettreType, c.Lettre);
        EXPECT_EQ(double(B.LigneAbsence(n).DateEcheance), c.Echeance);
        EXPECT_EQ(B.LigneAbsence(n).NumeroSMSType, 0u) << "no guardian can be sent an SMS";
        uint32_t r = 0;
        Retards->Creer(eleve, Pl(4, jour, 0), 0, 5, 0, r);
        EXPECT_EQ(b->XiRetard()->GetArticleExistant(r)->Contenu().NumeroLettreType, c.Lettre);
        ++jour;
    }
    EXPECT_NE(sms, 0u);
}

TEST_F(ServicesAbsences, AHolidayAddedThroughItsServiceConvertsAbsencesAndLateness) {
    TServiceInvocable::Creer<TServiceJourFerie>(B.Liste.get(), B.Base());
    const uint32_t eleve = B.NouvelEleve(u"A");
    const uint32_t absence = B.Absence(eleve, Pl(3, 1, 0), Pl(3, 1, 3));
    uint32_t retard = 0, internat = 0;
    Retards->Creer(eleve, Pl(3, 1, 5), 0, 5, 0, retard);
    B.Service<IServiceAbsenceInternat>()->Creer(eleve, EncodeDate(2025, 9, 16), EncodeDate(2025, 9, 16), 0,
                                                internat);
    bool deposes = false;
    B.Service<IServiceJourFerie>()->AjouterUnFerie(EncodeDate(2025, 9, 16), EncodeDate(2025, 9, 16), false,
                                                   false, deposes);
    EXPECT_FALSE(B.Base()->XiAbsenceEleve()->Existe(absence));
    EXPECT_FALSE(B.Base()->XiRetard()->Existe(retard));
    EXPECT_FALSE(B.Base()->XiAbsenceInternat()->Existe(internat));
    EXPECT_FALSE(B.Base()->EnTransaction());
}

TEST_F(ServicesAbsences, AMergeKeepsTheFollowUpsWithContentOfTheAbsenceItTakes) {
    const uint32_t r = B.MotifAbsence(u"Malade");
    const uint32_t eleve = B.NouvelEleve(u"A"), prof = B.NouveauProfesseur(u"Martin");
    const uint32_t vendredi = B.Absence(eleve, Pl(3, 4, 5), Pl(3, 4, 9), r);
    const uint32_t lundi = B.Absence(eleve, Pl(4, 0, 0), Pl(4, 0, 3), r);
    TypeAbsenceEleve l = B.LigneAbsence(lundi);
    l.NumeroProfesseur = prof;
    Absences->Modifier(lundi, l);
    TypeMedia media{};
    B.Base()->XiMedia()->RemplirArticleDefaut(media);
    media.Code = u"ZZ";
    media.Libelle = u"Pigeon voyageur";
    TypeSuiviAbsenceRetard s{};
    B.Base()->XiSuiviAbsenceRetard()->RemplirArticleDefaut(s);
    s.GenreAbsenceRetard = GAR_Absence;
    s.NumeroElement = lundi;
    s.Envoi.NumeroMedia = B.Base()->XiMedia()->CreerArticle(media);
    uint32_t suivi = 0;
    B.Service<IServiceSuiviAbsenceRetard>()->Creer(s, suivi);

    EXPECT_FALSE(Absences->RegrouperContinues(eleve));
    EXPECT_EQ(B.Absences(eleve), (TAbsencesEssai{{Pl(3, 4, 5), Pl(4, 0, 3), r}}));
    EXPECT_FALSE(B.Base()->XiAbsenceEleve()->Existe(lundi));
    EXPECT_EQ(B.SuivisDe(vendredi, GAR_Absence), 1u) << "the follow-up with content moved over";
    EXPECT_EQ(B.LigneAbsence(vendredi).NumeroProfesseur, prof);
    EXPECT_EQ(B.LigneAbsence(vendredi).DemiJourneesBulletin, 183)
        << "recounted: 5 of 6 afternoon places, a morning";
}

} // namespace

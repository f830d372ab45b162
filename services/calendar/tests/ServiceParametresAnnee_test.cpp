// The year settings over a school base with courses: the dates moved by whole weeks carry the
// courses, their links, cancellations, memos, locked weeks and pupil absences; a refusal, of the
// service itself or of a service it calls, leaves every table and setting as before plus one
// error record; the grading dates keep their order; the grid's first-day change realigns the
// year.

#include "services/courses/ServicePlacementCoursDirect.h"
#include "services/calendar/ServiceParametresAnnee.h"

#include "services/calendar/MiseAJourCoursAnnee.h"
#include "services/courses/ServiceRelationCoursEtiquette.h"
#include "services/courses/ServiceRelationCoursServiceGEP.h"
#include "tables/timetable/TableBrv_Calendrier.h"

#include "data/settings/ParametresBrv_Configuration.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "foundation/calendar/MethodesCalendrier.h"
#include "foundation/rtl/Format.h"
#include "declarations/NotifieurCSCache.h"
#include "declarations/assessment/ServiceSessionConseil.h"
#include "declarations/studentlife/ServicesSessionsRencontre.h"
#include "declarations/calendar/ServiceDisponibilite.h"
#include "declarations/courses/ServiceCoursGenantSession.h"
#include "declarations/courses/ServicesCours.h"
#include "declarations/lessonbook/ServicesCahierDeTexte.h"
#include "declarations/mirrors/ServicesServicesGEP.h"
#include "declarations/studentlife/ServicesAbsencesPunitions.h"
#include "services/calendar/tests/CoursCalendrierEssai.h"
#include "services/courses/tests/CoursEssai.h"
#include "services/documents/ServiceInformationBase.h"
#include "services/settings/ServicesParametres.h"
#include "tables/common/ExceptionsServices.h"
#include "tables/marks/TableBrv_SessionConseil.h"
#include "tables/meetings/TableBrv_SessionRencontre.h"
#include "tables/remaining/TableBrv_InformationBase.h"
#include "tables/schoollife/TableBrv_AbsenceEleve.h"
#include "tables/timetable/TableBrv_AnnulationCours.h"
#include "tables/timetable/TableBrv_EtiquetteCours.h"
#include "tables/timetable/TableBrv_InfosDemandeRemplacement.h"
#include "tables/timetable/TableBrv_RelationCoursEtiquette.h"
#include "tables/timetable/TableBrv_MemoCours.h"

#include <gtest/gtest.h>

namespace {

class ParametresAnnee : public ::testing::Test {
protected:
    void SetUp() override {
        IListeServicesInvocables* liste = B.Liste.get();
        TServiceInvocable::Creer<TServiceParametresAnnee>(B.Liste.get(), B.Base());
        TServiceInvocable::Creer<TServiceParametresGrille>(B.Liste.get(), B.Base());
        if (!ServiceDeListe<IServiceParametresConfiguration>(liste))
            TServiceInvocable::Creer<TServiceParametresConfiguration>(B.Liste.get(), B.Base());
        if (!ServiceDeListe<IServiceInformationBase>(liste))
            TServiceInvocable::Creer<TServiceInformationBase>(B.Liste.get(), B.Base(), B.Base()->XiInformationBase());
        Feries = &B.Remplacer<IServiceJourFerie>();
        Periodes = &B.Remplacer<IServicePeriodeCalendrier>();
        Dispos = &B.Remplacer<IServiceDisponibilite>();
        // What a course's deletion hands its dependants to.
        TServiceInvocable::Creer<TServiceRelationCoursEtiquette>(B.Liste.get(), B.Base());
        TServiceInvocable::Creer<TServiceRelationCoursServiceGEP>(B.Liste.get(), B.Base());
        ServirCoursCalendrierEssai(B);
        // The course service deletes through the placement, which takes the course off first.
        if (!ServiceDeListe<IServicePlacementCoursDirect>(liste))
            TServiceInvocable::Creer<TServicePlacementCoursDirect>(B.Liste.get(), B.Base());
        B.Remplacer<IServiceCoursGenantSession>();
        B.Remplacer<IServiceCahierDeTexte>();
        GetServiceDeListe(liste, Service);
        B.Base()->Grille->SetPremierJourSemaine(2); // Monday
        B.Base()->Annee->SetPremiereEtDerniereDate(true, D0, P0);
    }
    static TypeDomaine S(uint32_t ADebut, uint32_t AFin) { return TBaseCoursEssai::Semaines(ADebut, AFin); }
    TParametresAnnee* Annee() const { return B.Base()->Annee; }
    // The operations logged, with their results.
    std::vector<std::pair<TypeInfoBaseOperation, TypeInfoBaseResultatOperation>> Journal() const {
        std::vector<std::pair<TypeInfoBaseOperation, TypeInfoBaseResultatOperation>> r;
        std::vector<uint32_t> numeros;
        B.Base()->XiInformationBase()->TousLesNumeros(numeros);
        for (uint32_t n : numeros) {
            TypeInformationBase i;
            B.Base()->XiInformationBase()->LireArticle(n, i);
            r.emplace_back(i.Operation, i.ResultatOperation);
        }
        return r;
    }
    size_t ErreursJournal() const {
        size_t n = 0;
        for (auto [op, res] : Journal()) n += op == IBO_ModificationAnneeScolaire && res == IBR_Echec;
        return n;
    }
    uint32_t NouvelleAbsence(uint32_t AEleve, uint32_t ADebut, uint32_t AFin) {
        TypeAbsenceEleve a{};
        B.Base()->XiAbsenceEleve()->RemplirArticleDefaut(a);
        a.Ident = B.Base()->XiAbsenceEleve()->ProchainIdent();
        a.NumeroEleve = AEleve;
        a.PlaceDebut = ADebut;
        a.PlaceFin = AFin;
        return B.Base()->XiAbsenceEleve()->CreerArticleSansControle(a);
    }
    TypeAbsenceEleve Absence(uint32_t ANumero) const {
        TypeAbsenceEleve a;
        B.Base()->XiAbsenceEleve()->LireArticle(ANumero, a);
        return a;
    }

    // Monday 2 September 2024 to Friday 4 July 2025: weeks 1 to 44.
    const TDateTime P0 = EncodeDate(2024, 9, 2), D0 = EncodeDate(2025, 7, 4);
    TBaseCoursEssai B;
    TRemplacantEssai* Feries = nullptr;
    TRemplacantEssai* Periodes = nullptr;
    TRemplacantEssai* Dispos = nullptr;
    ComPtr<IServiceParametresAnnee> Service;
};

// Counts what the caches are told.
class TCachesEssaiAnnee : public TObjetInterfacable, public virtual INotifieurCSCache {
public:
    TCachesEssaiAnnee() : TObjetInterfacable(true) {}
    bool ChercherInterface(const TGUID& IID, void** Obj) override {
        return InterfacesDe<INotifieurCSCache>(this, IID, Obj) || TObjetInterfacable::ChercherInterface(IID, Obj);
    }
    void ApresChamboulementBase() override { ++Chamboulements; }
    void ApresModificationPeriodes() override { ++Periodes; }
    int Chamboulements = 0, Periodes = 0;
};

} // namespace

TEST_F(ParametresAnnee, AYearStartingTwoWeeksLaterShiftsWhatHangsOnTheCourses) {
    const uint32_t k = B.NouveauCoursPlace(S(5, 20));
    TypeCours hebdo = B.Cours(k);
    hebdo.Periode = SemaineAB; // every week
    B.Base()->XiCours()->ModifierArticleSansControle(k, hebdo);
    const uint32_t prof = B.NouveauProfesseur(u"Lenoir");
    const uint32_t lien = B.Lier(k, prof, Professeur, S(5, 20));
    // Only weeks the new year drops: deleted, also when its father names no course.
    const uint32_t perdu = B.NouveauCoursPlace(S(1, 2));
    const uint32_t orphelin = B.NouveauCoursPlace(S(1, 2));
    TypeCours o = B.Cours(orphelin);
    o.NumeroCoursPere = 9999;
    B.Base()->XiCours()->ModifierArticleSansControle(orphelin, o);
    TypeAnnulationCours a{};
    a.NumeroCours = k;
    a.GenreCauseAnnulation = cacManuelle;
    a.DomaineAnnulation = S(6, 7);
    const uint32_t annulation = B.Base()->XiAnnulationCours()->CreerArticleSansControle(a);
    TypeMemoCours m{};
    m.Libelle = u"salle";
    m.NumeroCours = k;
    m.Domaine = S(10, 11);
    const uint32_t memo = B.Base()->XiMemoCours()->CreerArticleSansControle(m);
    TParametresConfiguration* configuration = B.Base()->Configuration;
    TypeParametresVerrouSemaines verrou = configuration->Valeurs().VerrouSemaines;
    verrou.FDomaineVerrouillage = S(3, 4);
    configuration->SetVerrouSemaines(verrou);

    ComPtr<TCachesEssaiAnnee> caches(new TCachesEssaiAnnee);
    AbonnerNotifieurCSCache(B.Base(), caches.get(), true);
    Service->AffecterPremiereDateEtDerniere(P0 + 14, D0 + 14, false, false, false, false);
    AbonnerNotifieurCSCache(B.Base(), caches.get(), false);
    EXPECT_GE(caches->Periodes, 1) << "the caches rebuild their periods";

    EXPECT_EQ(Annee()->PremiereDate(), P0 + 14);
    EXPECT_EQ(B.Cours(k).DomainePotentiel.ToString(), S(3, 18).ToString());
    EXPECT_EQ(B.Cours(k).DomaineCours.ToString(), S(3, 18).ToString());
    EXPECT_EQ(B.Lien(lien).DomaineRelation.ToString(), S(3, 18).ToString());
    TypeCours lu;
    EXPECT_FALSE(B.Base()->XiCours()->TryLireArticle(perdu, lu));
    EXPECT_FALSE(B.Base()->XiCours()->TryLireArticle(orphelin, lu));
    B.Base()->XiAnnulationCours()->LireArticle(annulation, a);
    EXPECT_EQ(a.DomaineAnnulation.ToString(), S(4, 5).ToString());
    B.Base()->XiMemoCours()->LireArticle(memo, m);
    EXPECT_EQ(m.Domaine.ToString(), S(8, 9).ToString());
    EXPECT_EQ(configuration->Valeurs().VerrouSemaines.FDomaineVerrouillage.ToString(), S(1, 2).ToString());
    // The grading dates follow the new first date.
    EXPECT_EQ(Annee()->DateNotationDebut(), P0 + 14);
    EXPECT_EQ(Annee()->GetDateFinPeriodeNotation(PeriodeContinue), D0 + 14);
    // The owners of the other dated records were told once.
    EXPECT_EQ(Feries->Nombre(IServiceJourFerie::kNumero_VerifierPourAnnee), 1u);
    EXPECT_EQ(Periodes->Nombre(IServicePeriodeCalendrier::kNumero_MettreAJourSurModificationAnneeScolaireEnCours), 1u);
    EXPECT_EQ(Dispos->Nombre(IServiceDisponibilite::kNumero_MAJDisposRessourcesSurModifAnneeScolaireEnCours), 1u);
    EXPECT_EQ(Journal().back(), std::make_pair(IBO_ModificationAnneeScolaire, IBR_Ok));
}

// Two weeks later: a course's tag moves with its week only where the course is cancelled that
// week, and a replacement request only while its week stays one of its cancellation's.
TEST_F(ParametresAnnee, TagsAndReplacementRequestsFollowTheirCancellations) {
    TBaseXiBrv* b = B.Base();
    const uint32_t k = B.NouveauCoursPlace(S(5, 20));
    TypeAnnulationCours a{};
    a.NumeroCours = k;
    a.GenreCauseAnnulation = cacManuelle;
    a.DomaineAnnulation = S(8, 9);
    const uint32_t annulation = b->XiAnnulationCours()->CreerArticleSansControle(a);
    TypeEtiquetteCours e{};
    b->XiEtiquetteCours()->RemplirArticleDefaut(e);
    e.Code = u"X";
    e.Ident = b->XiEtiquetteCours()->ProchainIdent();
    const uint32_t etiquette = b->XiEtiquetteCours()->CreerArticleSansControle(e);
    const auto tag = [&](uint32_t ASemaine, uint32_t ACours) {
        TypeRelationCoursEtiquette r{};
        r.NumeroCours = ACours;
        r.NumeroEtiquetteCours = etiquette;
        r.Semaine = ASemaine;
        r.Ident = b->XiRelationCoursEtiquette()->ProchainIdent();
        return b->XiRelationCoursEtiquette()->CreerArticleSansControle(r);
    };
    const auto demande = [&](uint32_t ASemaine) {
        TypeInfosDemandeRemplacement d{};
        d.NumeroAnnulation = annulation;
        d.SemaineRemplacement = ASemaine;
        d.Ident = b->XiInfosDemandeRemplacement()->ProchainIdent();
        return b->XiInfosDemandeRemplacement()->CreerArticleSansControle(d);
    };
    struct TCas {
        const char* Libelle;
        TXiClientServeur_* Table;
        uint32_t Numero;
        uint32_t Semaine; // 0: deleted
    };
    const TCas cas[] = {
        {"a tag of a cancelled week", b->XiRelationCoursEtiquette(), tag(9, k), 7},
        {"a tag of a week not cancelled", b->XiRelationCoursEtiquette(), tag(12, k), 0},
        {"a tag of a week the year drops", b->XiRelationCoursEtiquette(), tag(2, k), 0},
        {"a request of a cancelled week", b->XiInfosDemandeRemplacement(), demande(9), 7},
        {"a request of another week", b->XiInfosDemandeRemplacement(), demande(12), 0},
    };

    Service->AffecterPremiereDateEtDerniere(P0 + 14, D0 + 14, false, false, false, false);
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        ASSERT_EQ(c.Table->Existe(c.Numero), c.Semaine != 0);
        if (c.Semaine == 0) continue;
        if (c.Table == b->XiRelationCoursEtiquette())
            EXPECT_EQ(b->XiRelationCoursEtiquette()->GetArticleExistant(c.Numero)->Contenu().Semaine, c.Semaine);
        else
            EXPECT_EQ(b->XiInfosDemandeRemplacement()->GetArticleExistant(c.Numero)->Contenu().SemaineRemplacement,
                      c.Semaine);
    }
    EXPECT_EQ(Journal().back(), std::make_pair(IBO_ModificationAnneeScolaire, IBR_Ok));
}

// A council session overlapping one end of the moved year is fitted into it, one outside it
// deleted; a meeting session whose day is outside it deleted, one within it kept.
TEST_F(ParametresAnnee, CouncilAndMeetingSessionsFollowTheMovedYear) {
    TRemplacantEssai& conseils = B.Remplacer<IServiceSessionConseil>();
    TRemplacantEssai& rencontres = B.Remplacer<IServiceSessionRencontre>();
    struct TPlage {
        uint32_t Session;
        TDateTime Debut, Fin;
    };
    std::vector<TPlage> ajustees;
    std::vector<uint32_t> supprimees, rencontresSupprimees;
    TypeOptionOperationTableau option{};
    conseils.Actions[IServiceSessionConseil::kNumero_TraiterSurModificationPlageDates] = [&](TCadreAppel c) {
        ajustees.push_back({*static_cast<uint32_t*>(c[1]), *static_cast<TDateTime*>(c[2]), *static_cast<TDateTime*>(c[3])});
    };
    conseils.Actions[IServiceSessionConseil::kNumero_Supprimer] = [&](TCadreAppel c) {
        supprimees.push_back(*static_cast<uint32_t*>(c[1]));
    };
    rencontres.Actions[IServiceSessionRencontre::kNumero_SupprimerTableau] = [&](TCadreAppel c) {
        const auto& tableau = *static_cast<std::span<const uint32_t>*>(c[1]);
        rencontresSupprimees.assign(tableau.begin(), tableau.end());
        option = *static_cast<TypeOptionOperationTableau*>(c[2]);
    };
    auto conseil = [&](const char16_t* ALibelle, TDateTime ADebut, TDateTime AFin) {
        TypeSessionConseil s{};
        B.Base()->XiSessionConseil()->RemplirArticleDefaut(s);
        s.Libelle = ALibelle;
        s.DateDebut = ADebut;
        s.DateFin = AFin;
        return B.Base()->XiSessionConseil()->CreerArticle(s);
    };
    auto rencontre = [&](const char16_t* ALibelle, TDateTime AJour) {
        TypeSessionRencontre s{};
        B.Base()->XiSessionRencontre()->RemplirArticleDefaut(s);
        s.Libelle = ALibelle;
        s.Jour = AJour;
        return B.Base()->XiSessionRencontre()->CreerArticle(s);
    };
    const uint32_t debut = conseil(u"avant", P0 + 7, P0 + 21), avant = conseil(u"dehors", P0, P0 + 7),
                   dedans = conseil(u"dedans", P0 + 30, P0 + 40), fin = conseil(u"après", D0 + 10, D0 + 20);
    const uint32_t horsAnnee = rencontre(u"septembre", P0 + 3.5);
    rencontre(u"octobre", P0 + 40.5);

    Service->AffecterPremiereDateEtDerniere(P0 + 14, D0 + 14, false, false, false, false);

    ASSERT_EQ(ajustees.size(), 2u);
    EXPECT_EQ(ajustees[0].Session, debut);
    EXPECT_EQ(double(ajustees[0].Debut), double(P0 + 14));
    EXPECT_EQ(double(ajustees[0].Fin), double(P0 + 21));
    EXPECT_EQ(ajustees[1].Session, fin);
    EXPECT_EQ(double(ajustees[1].Debut), double(D0 + 10));
    EXPECT_EQ(double(ajustees[1].Fin), double(D0 + 14));
    EXPECT_EQ(supprimees, std::vector<uint32_t>{avant});
    EXPECT_NE(dedans, 0u);
    EXPECT_EQ(rencontresSupprimees, std::vector<uint32_t>{horsAnnee});
    EXPECT_EQ(option, OOT_ContinuerSiErreur);

    // A base built as an example touches no session.
    ajustees.clear();
    supprimees.clear();
    Service->AffecterPremiereDateEtDerniere(P0 + 28, D0 + 28, false, true, false, false);
    EXPECT_TRUE(ajustees.empty());
    EXPECT_TRUE(supprimees.empty());
}

TEST_F(ParametresAnnee, RefusedDatesChangeNothingAndLogTheFailedAttempt) {
    const uint32_t k = B.NouveauCoursPlace(S(5, 20));
    struct TCas {
        const char* Nom;
        TDateTime Premiere, Derniere;
        bool Refuse;
    };
    const TCas cas[] = {
        {"first date after the last", D0 + 1, D0, true},
        {"53 weeks", P0, P0 + 7 * 52, true},
        {"a year starting far earlier", P0 - 7 * 60, D0, true},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const size_t erreurs = ErreursJournal();
        EXPECT_THROW(Service->AffecterPremiereDateEtDerniere(c.Premiere, c.Derniere, false, false, false, false),
                     EOperationNonApplicable);
        EXPECT_EQ(Annee()->PremiereDate(), P0);
        EXPECT_EQ(Annee()->DerniereDate(), D0);
        EXPECT_EQ(B.Cours(k).DomainePotentiel.ToString(), S(5, 20).ToString());
        EXPECT_EQ(ErreursJournal(), erreurs + 1);
    }
    // Exactly 52 weeks pass.
    Service->AffecterPremiereDateEtDerniere(P0, P0 + 7 * 52 - 1, false, false, false, false);
    EXPECT_EQ(Annee()->DerniereDate(), P0 + 363);
}

TEST_F(ParametresAnnee, ARefusalOfACalledServiceRollsEverythingBack) {
    const uint32_t k = B.NouveauCoursPlace(S(5, 20));
    const TDateTime notation = Annee()->DateNotationDebut();
    Periodes->Actions[IServicePeriodeCalendrier::kNumero_MettreAJourSurModificationAnneeScolaireEnCours] =
        [](TCadreAppel) { throw EOperationNonApplicable(u"refusé"); };
    EXPECT_THROW(Service->AffecterPremiereDateEtDerniere(P0 + 14, D0 + 14, false, false, false, false),
                 EOperationNonApplicable);
    EXPECT_EQ(Annee()->PremiereDate(), P0);
    EXPECT_EQ(Annee()->DateNotationDebut(), notation);
    EXPECT_EQ(B.Cours(k).DomainePotentiel.ToString(), S(5, 20).ToString());
    EXPECT_EQ(Journal(), (std::vector{std::make_pair(IBO_ModificationAnneeScolaire, IBR_Echec)}));
}

TEST_F(ParametresAnnee, PupilAbsencesAreRetriedUntilAPassMakesNoProgress) {
    const int32_t ppj = int32_t(B.Base()->Grille->PlacesParJour());
    const uint32_t semaine = uint32_t(7 * ppj);
    const uint32_t a1 = NouvelleAbsence(1, 3 * semaine, 3 * semaine + 2);
    const uint32_t a2 = NouvelleAbsence(2, 4 * semaine, PlaceFinOuverte);
    ASSERT_NE(a1, 0u);
    ASSERT_NE(a2, 0u);
    TRemplacantEssai& absences = B.Remplacer<IServiceAbsenceEleve>();
    // The first modification of a1 is refused (it collides with a2 until a2 has moved).
    int refus = 1;
    bool toujours = false;
    absences.Actions[IServiceAbsenceEleve::kNumero_Modifier] = [&](TCadreAppel c) {
        const uint32_t n = *static_cast<const uint32_t*>(c[1]);
        if (toujours || (n == a1 && refus-- > 0)) throw EOperationNonApplicable(u"chevauchement");
        B.Base()->XiAbsenceEleve()->ModifierArticleSansControle(n, *static_cast<const TypeAbsenceEleve*>(c[2]));
    };
    Service->AffecterPremiereDateEtDerniere(P0 + 14, D0 + 14, false, false, false, false);
    EXPECT_EQ(Absence(a1).PlaceDebut, semaine);
    EXPECT_EQ(Absence(a1).PlaceFin, semaine + 2);
    EXPECT_EQ(Absence(a2).PlaceDebut, 2 * semaine);
    EXPECT_EQ(Absence(a2).PlaceFin, PlaceFinOuverte);

    // An absence that can never be moved: its error goes through, nothing is left shifted.
    toujours = true;
    EXPECT_THROW(Service->AffecterPremiereDateEtDerniere(P0, D0, false, false, false, false), EOperationNonApplicable);
    EXPECT_EQ(Annee()->PremiereDate(), P0 + 14);
    EXPECT_EQ(Absence(a1).PlaceDebut, semaine);
}

TEST_F(ParametresAnnee, GradingDatesKeepTheStartBeforeTheEnd) {
    struct TCas {
        const char* Nom;
        bool Debut;
        TDateTime Valeur, DebutAttendu, FinAttendue;
    };
    const TDateTime b = EncodeDate(2024, 10, 1), e = EncodeDate(2025, 5, 1);
    const TCas cas[] = {
        {"start inside", true, b + 10, b + 10, e},
        {"start after the end", true, e + 5, e, e + 5},
        {"end inside", false, e - 10, b, e - 10},
        {"end before the start", false, b - 5, b - 5, b},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Annee()->SetDateNotationDebut(b);
        Annee()->SetDateNotationFin(e);
        if (c.Debut) {
            Service->ModifierDateNotationDebut(c.Valeur);
        } else {
            Service->ModifierDateNotationFin(c.Valeur);
        }
        EXPECT_EQ(Annee()->DateNotationDebut(), c.DebutAttendu);
        EXPECT_EQ(Annee()->DateNotationFin(), c.FinAttendue);
    }
}

TEST_F(ParametresAnnee, TheGridsNewFirstDayRealignsTheYear) {
    ComPtr<IServiceParametresGrille> grille;
    GetServiceDeListe(B.Liste.get(), grille);
    grille->ModifierPremierJourSemaine(3, true);
    EXPECT_TRUE(Journal().empty()); // the year's first week still starts on the grid's first day
    B.Base()->Grille->SetPremierJourSemaine(1); // Sunday
    grille->ModifierPremierJourSemaine(1, false);
    EXPECT_TRUE(Journal().empty());
    grille->ModifierPremierJourSemaine(1, true);
    EXPECT_EQ(Annee()->DateDebutPremiereSemaine(), P0 - 1);
    EXPECT_EQ(Annee()->PremiereDate(), P0);
    EXPECT_EQ(Journal().back(), std::make_pair(IBO_ModificationAnneeScolaire, IBR_Ok));
}

TEST_F(ParametresAnnee, ANewYearApartFromTheOldOneFitsTheCoursesIntoItsWeeks) {
    const auto hebdomadaire = [&](const TypeDomaine& ASemaines) {
        const uint32_t n = B.NouveauCoursPlace(ASemaines);
        TypeCours c = B.Cours(n);
        c.Periode = SemaineAB;
        B.Base()->XiCours()->ModifierArticleSansControle(n, c);
        return n;
    };
    const uint32_t annee = hebdomadaire(S(1, 44));
    const uint32_t fin = hebdomadaire(S(30, 44));
    const uint32_t dehors = hebdomadaire(S(42, 44));
    const uint32_t milieu = hebdomadaire(S(5, 20));
    // A year later, four weeks shorter: weeks 1 to 40.
    Service->AffecterPremiereDateEtDerniere(P0 + 364, D0 + 364 - 28, false, false, false, false);
    EXPECT_EQ(B.Cours(annee).DomainePotentiel, CDomainePlein);
    EXPECT_EQ(B.Cours(fin).DomainePotentiel.ToString(), S(30, 40).ToString());
    EXPECT_EQ(B.Cours(milieu).DomainePotentiel.ToString(), S(5, 20).ToString());
    TypeCours lu;
    EXPECT_FALSE(B.Base()->XiCours()->TryLireArticle(dehors, lu));
    EXPECT_EQ(Periodes->Nombre(IServicePeriodeCalendrier::kNumero_MettreAJourSurChangementAnneeScolaire), 1u);
    EXPECT_EQ(Dispos->Nombre(IServiceDisponibilite::kNumero_MAJDisposRessourcesSurChangementAnneeScolaire), 1u);
    EXPECT_EQ(Annee()->AnneeScolaire(), TMethodesCalendrier::StrAnneeScolaire(P0 + 364));
}

TEST_F(ParametresAnnee, FortnightsTakeTheirWeeksAndBadValuesChangeNothing) {
    TypeDomaine qz1 = S(1, 10);
    for (uint32_t s : {53u, 54u, 55u}) qz1.AjouterSemaine(s);
    Service->ModifierDomainesFrequences(QZ1, qz1, false);
    EXPECT_EQ(Annee()->DomainesFrequences()[QZ1].Bits(), S(1, 10).Bits()) << "weeks past 52 dropped";

    const auto avant = Annee()->Valeurs();
    const std::function<void()> refus[] = {
        [&] { Service->ModifierDomainesFrequences(TypeFrequencePlace(3), S(1, 2), true); },
        [&] { Service->ModifierCouleursFrequences(TypeFrequencePlace(9), 5); },
        [&] { Service->ModifierDateFinPeriodeNotationOfficielle(TypePeriodeNotationOfficielle(6), P0); },
    };
    for (const auto& r : refus) EXPECT_THROW(r(), EOperationNonApplicable);
    EXPECT_EQ(Annee()->Valeurs(), avant);

    // With the courses: a placed weekly course keeps the weeks of the new domain it may use.
    const uint32_t k = B.NouveauCoursPlace(S(1, 20));
    TypeCours c = B.Cours(k);
    c.Periode = SemaineAB;
    B.Base()->XiCours()->ModifierArticleSansControle(k, c);
    Service->ModifierDomainesFrequences(H, S(5, 30), true);
    EXPECT_EQ(B.Cours(k).DomaineCours.ToString(), S(5, 20).ToString());
    Service->ModifierDomainesFrequences(H, S(30, 40), true);
    EXPECT_EQ(B.Cours(k).Etat, APoser);
}

TEST_F(ParametresAnnee, OneDateMovedKeepsTheOtherWhileTheYearFitsIn52Weeks) {
    struct TCas {
        const char* Nom;
        bool Derniere;
        TDateTime Valeur, PremiereAttendue, DerniereAttendue;
    };
    const TCas cas[] = {
        {"last date a week later", true, D0 + 7, P0, D0 + 7},
        // Ending in the week of Monday 8 September 2025: 52 weeks back from that week's end.
        {"last date too far", true, P0 + 7 * 53, EncodeDate(2024, 9, 16), P0 + 7 * 53},
        {"first date a week later", false, P0 + 7, P0 + 7, D0},
        {"first date after the last", false, D0 + 3, D0 + 3, D0 + 3 + 363},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Annee()->SetPremiereEtDerniereDate(true, D0, P0);
        if (c.Derniere) {
            EXPECT_FALSE(Service->AffecterDerniereDate(c.Valeur, false));
        } else {
            EXPECT_FALSE(Service->AffecterPremiereDate(c.Valeur, false, false, false, false, false));
        }
        EXPECT_EQ(Annee()->PremiereDate(), c.PremiereAttendue);
        EXPECT_EQ(Annee()->DerniereDate(), c.DerniereAttendue);
    }
}

// A change of year that does not keep the periods: the courses of the first two calendars are
// fitted to their reference weeks; one of a third calendar is left to the later passes.
TEST_F(ParametresAnnee, WithoutThePeriodsEachCalendarTakesItsReferenceWeeks) {
    TXiCalendrier* calendriers = B.Base()->XiCalendrier();
    std::vector<uint32_t> existants;
    calendriers->TousLesNumeros(existants);
    for (uint32_t n : existants) calendriers->Supprimer(n);
    uint32_t rangs[3] = {};
    for (uint32_t r = 1; r <= 3; ++r) {
        TypeCalendrier c{};
        c.Ident = calendriers->ProchainIdent();
        c.Libelle = Format(u"C%d", int(r));
        c.ModeleCalendrier = TypeModeleCalendrier::Personnalise;
        c.Rang = r;
        rangs[r - 1] = calendriers->CreerArticleSansControle(c);
        ASSERT_NE(rangs[r - 1], 0u);
    }
    const auto cours = [&](uint32_t ACalendrier, const TypeDomaine& ASemaines) {
        const uint32_t n = B.NouveauCoursPlace(ASemaines);
        TypeCours c = B.Cours(n);
        c.NumeroCalendrier = ACalendrier;
        c.Etat = APoser;
        B.Base()->XiCours()->ModifierArticleSansControle(n, c);
        return n;
    };
    const uint32_t horsReference = cours(rangs[0], S(20, 30));
    const uint32_t premier = cours(rangs[0], S(1, 30));
    const uint32_t second = cours(rangs[1], S(1, 30));
    const uint32_t troisieme = cours(rangs[2], S(40, 44));
    const uint32_t prof = B.NouveauProfesseur(u"Brun");
    const uint32_t lien = B.Lier(premier, prof, Professeur, S(5, 25));

    MettreAJourCoursSurChangementAnnee(B.Base(), true, false, false, false, false, false, S(1, 10), S(11, 20), 44, 44,
                                       Annee()->DomainesFrequences(), false);
    TypeCours lu;
    EXPECT_FALSE(B.Base()->XiCours()->TryLireArticle(horsReference, lu)) << "misses its reference weeks";
    EXPECT_TRUE(B.Base()->XiCours()->TryLireArticle(premier, lu));
    EXPECT_TRUE(B.Base()->XiCours()->TryLireArticle(second, lu));
    EXPECT_TRUE(B.Base()->XiCours()->TryLireArticle(troisieme, lu)) << "a third calendar's course is kept";
    // The link meets the first calendar's reference: it takes the course's weeks.
    EXPECT_EQ(B.Lien(lien).DomaineRelation, B.Cours(premier).DomainePotentiel);
}

// A course's memo for some weeks and its memo for one of them: the year ending earlier leaves the
// course only that week, and the two memos would be for the same weeks, which a course cannot
// have. The move goes through, the texts joined in one memo.
TEST_F(ParametresAnnee, MemosLeftOnTheSameWeeksByAnEarlierEndJoinTheirTexts) {
    const uint32_t k = B.NouveauCoursPlace(S(30, 44));
    const auto memo = [&](const TypeDomaine& D, const char16_t* L) {
        TypeMemoCours m{};
        m.Ident = B.Base()->XiMemoCours()->ProchainIdent();
        m.Libelle = L;
        m.NumeroCours = k;
        m.Domaine = D;
        return B.Base()->XiMemoCours()->CreerArticleSansControle(m);
    };
    const uint32_t sortie = memo(S(39, 39), u"Sortie au musée d'Orsay");
    TypeDomaine deuxSemaines = S(39, 39);
    deuxSemaines.AjouterSemaine(41);
    const uint32_t devoirs = memo(deuxSemaines, u"Devoirs à rendre");
    // The year now ends on Friday 6 June 2025, in week 40.
    String message;
    try {
        Service->AffecterDerniereDate(EncodeDate(2025, 6, 6), false);
    } catch (const Exception& e) {
        message = e.Message();
    }
    EXPECT_EQ(ToUtf8(message), "");
    EXPECT_EQ(Annee()->DerniereDate(), EncodeDate(2025, 6, 6));
    EXPECT_FALSE(B.Cours(k).DomaineCours.Contient(41));
    EXPECT_FALSE(B.Base()->XiMemoCours()->Existe(devoirs));
    ASSERT_TRUE(B.Base()->XiMemoCours()->Existe(sortie));
    const TypeMemoCours m = B.Base()->XiMemoCours()->GetArticleExistant(sortie)->Contenu();
    EXPECT_EQ(m.Domaine.ToString(), S(39, 39).ToString());
    EXPECT_EQ(ToUtf8(m.Libelle), "Sortie au musée d'Orsay\r\nDevoirs à rendre");
}

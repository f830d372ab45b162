// The new school year's window: the year's bounds kept within 21 to 363 days on whole weeks, the
// choices read from the controls into the change's record, and "Valider" applying them through
// the school-year change service to a school base: the rows after the change.

#include "ui/administration/ChangementAnneeScolaire.h"
#include "ui/administration/PersonnalisationCalendrierBrv.h"

#include "data/settings/ParametresBrv_Configuration.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "declarations/calendar/ServiceDisponibilite.h"
#include "declarations/courses/ServiceCoursGenantSession.h"
#include "declarations/lessonbook/ServicesCahierDeTexte.h"
#include "declarations/subjects/ServicesFamillesPeriodesNotation.h"
#include "services/calendar/ServiceGestionChangementAnneeScolaire.h"
#include "services/calendar/ServiceParametresAnnee.h"
#include "services/calendar/tests/CoursCalendrierEssai.h"
#include "services/courses/ServicePlacementCoursDirect.h"
#include "services/courses/ServiceRelationCoursEtiquette.h"
#include "services/courses/ServiceRelationCoursServiceGEP.h"
#include "services/courses/tests/CoursEssai.h"
#include "services/documents/ServiceInformationBase.h"
#include "services/settings/ServicesParametres.h"
#include "tables/timetable/TableBrv_Alternance.h"
#include "tables/timetable/TableBrv_Calendrier.h"
#include "tables/timetable/TableBrv_JourFerie.h"
#include "tables/timetable/TableBrv_PeriodeCalendrier.h"
#include "tables/timetable/TableBrv_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "ui/controls/VqbsSkinEdits.h"
#include "ui/administration/tests/ServeurAdministrationEssai.h"
#include "ui/controls/VqCustomCheckBox.h"
#include "ui/controls/VqRadioButton.h"
#include "ui/controls/VqSkinEditeurDomaine.h"
#include "ui/controls/VqbsSkinMonthCalendar.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

TEST(ChangementAnneeScolaireDates, TheYearSpansTwentyOneTo363DaysOnWholeWeeks) {
    const auto lundi = [](TDateTime D) { return TDateTime(std::floor(D.Valeur) - (DayOfWeek(D) + 5) % 7); };
    const auto dimanche = [](TDateTime D) { return TDateTime(std::floor(D.Valeur) + (8 - DayOfWeek(D)) % 7); };
    const TDateTime lundi1 = EncodeDate(2026, 8, 31), mercredi = EncodeDate(2026, 9, 2);
    const struct {
        TDateTime Debut, Fin;
        bool DebutChange;
        TDateTime DebutAttendu, FinAttendue;
    } cas[] = {
        {mercredi, EncodeDate(2027, 7, 2), true, lundi1, EncodeDate(2027, 7, 2)}, // back to Monday
        {mercredi, EncodeDate(2028, 1, 1), true, lundi1, lundi1 + 363},          // over a year
        {mercredi, EncodeDate(2026, 8, 1), true, lundi1, lundi1 + 363},          // before the start
        {mercredi, EncodeDate(2026, 9, 10), true, lundi1, lundi1 + 21},          // under three weeks
        {lundi1, EncodeDate(2027, 7, 2), false, lundi1, EncodeDate(2027, 7, 4)}, // forward to Sunday
        {EncodeDate(2027, 7, 1), EncodeDate(2027, 7, 2), false, EncodeDate(2027, 7, 4) - 21, EncodeDate(2027, 7, 4)},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(ToUtf8(DateToStr(c.Debut)) + " " + ToUtf8(DateToStr(c.Fin)));
        TDateTime debut = c.Debut, fin = c.Fin;
        changement_annee::AjusterDates(debut, fin, c.DebutChange, lundi, dimanche);
        EXPECT_EQ(debut.Valeur, c.DebutAttendu.Valeur);
        EXPECT_EQ(fin.Valeur, c.FinAttendue.Valeur);
    }
}

class ChangementAnneeScolaire : public ::testing::Test {
protected:
    void SetUp() override {
        IListeServicesInvocables* liste = B.Liste.get();
        TServiceInvocable::Creer<TServiceGestionChangementAnneeScolaire>(B.Liste.get(), B.Base());
        TServiceInvocable::Creer<TServiceParametresAnnee>(B.Liste.get(), B.Base());
        TServiceInvocable::Creer<TServiceParametresGrille>(B.Liste.get(), B.Base());
        if (!ServiceDeListe<IServiceParametresConfiguration>(liste))
            TServiceInvocable::Creer<TServiceParametresConfiguration>(B.Liste.get(), B.Base());
        if (!ServiceDeListe<IServiceInformationBase>(liste))
            TServiceInvocable::Creer<TServiceInformationBase>(B.Liste.get(), B.Base(), B.Base()->XiInformationBase());
        B.Remplacer<IServiceJourFerie>();
        B.Remplacer<IServicePeriodeCalendrier>();
        B.Remplacer<IServiceDisponibilite>();
        TServiceInvocable::Creer<TServiceRelationCoursEtiquette>(B.Liste.get(), B.Base());
        TServiceInvocable::Creer<TServiceRelationCoursServiceGEP>(B.Liste.get(), B.Base());
        TServiceInvocable::Creer<TServicePlacementCoursDirect>(B.Liste.get(), B.Base());
        ServirCoursCalendrierEssai(B);
        B.Remplacer<IServiceCoursGenantSession>();
        B.Remplacer<IServiceCahierDeTexte>();
        B.Remplacer<IServicePeriodeNotation>();
        GetServiceDeListe(liste, Service);
        B.Base()->Grille->SetPremierJourSemaine(2); // Monday
        B.Base()->Annee->SetPremiereEtDerniereDate(true, EncodeDate(2025, 7, 4), EncodeDate(2024, 9, 2));
        Depart.DateDebut = EncodeDate(2025, 9, 1);
        Depart.DateFin = EncodeDate(2026, 7, 3);
        Depart.ConserverLesCours = Depart.ConserverLesPeriodes = true;
        Depart.ConserverContraintesMatieres = Depart.ConserverLesSalles = true;
        Depart.ConserverLesContraintesDesProfesseurs = Depart.ConserverLesContraintesDesClasses = true;
        Depart.ConserverLettresEnvoyes = Depart.ConserverSMSEnvoyes = true;
        TSingletonDictionnaireExtensions::AjouterExtension(IAdministrationAuthentification::IID,
                                                           static_cast<IAdministrationAuthentification*>(&Auth));
    }
    void TearDown() override { TSingletonDictionnaireExtensions::SupprimerExtension(IAdministrationAuthentification::IID); }

    TBaseCoursEssai B;
    ComPtr<IServiceGestionChangementAnneeScolaire> Service;
    TypeChangementAnneeScolaire Depart;
    essai_administration::TAuthentificationEssai Auth;
};

TEST_F(ChangementAnneeScolaire, TheChoicesMadeInTheWindowAreWhatTheBaseBecomes) {
    const struct {
        const char* Cours;
        bool Depositionner;
        bool Existe, Place;
    } cas[] = {
        {"RBConserverCours", false, true, true},
        {"RBConserverCours", true, true, false},
        {"RBSupprimerCours", true, false, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(c.Cours) + (c.Depositionner ? " unplaced" : ""));
        const uint32_t cours = B.NouveauCoursPlace(TBaseCoursEssai::Semaines(5, 20));
        TFicheChangementAnneeScolaire fiche(Service.get(), Depart, u"Lycee.tlx", EncodeDate(2024, 9, 2),
                                            EncodeDate(2025, 7, 4));
        fiche.Radio(c.Cours)->SetChecked(true);
        if (c.Depositionner && std::string(c.Cours) == "RBConserverCours") fiche.Case("CBDepositionnerCours")->SetChecked(true);
        fiche.Radio("RBSupprimerIndisposProfs")->SetChecked(true);
        ASSERT_TRUE(fiche.Valider());
        EXPECT_EQ(fiche.Parametres().IndisponibilitesProfesseurs, dis_Supprimer);
        EXPECT_EQ(fiche.Parametres().ConserverLesCours, c.Existe);
        EXPECT_EQ(B.Base()->XiCours()->Existe(cours), c.Existe);
        if (c.Existe) {
            TypeCours lu;
            B.Base()->XiCours()->LireArticle(cours, lu);
            EXPECT_EQ(lu.Etat == Pose, c.Place);
        }
        EXPECT_EQ(fiche.Parametres().DateDebut.Valeur, Depart.DateDebut.Valeur);
    }
    // The teachers' standard grid from its button.
    {
        TFicheChangementAnneeScolaire fiche(Service.get(), Depart, u"Lycee.tlx", EncodeDate(2024, 9, 2),
                                            EncodeDate(2025, 7, 4));
        std::vector<TypeGenreArticleDispo> grilles;
        fiche.AfficherGrilleStandard = [&](TypeGenreArticleDispo AGenre) { grilles.push_back(AGenre); };
        fiche.Bouton("BtnShowGrilleProfs")->click();
        fiche.Bouton("BtnShowGrilleClasses")->click();
        EXPECT_EQ(grilles, (std::vector<TypeGenreArticleDispo>{GA_Professeur, GA_Classe}));
    }
    // Refused by the console's authentication: nothing applied.
    const uint32_t cours = B.NouveauCoursPlace(TBaseCoursEssai::Semaines(5, 20));
    TFicheChangementAnneeScolaire fiche(Service.get(), Depart, u"Lycee.tlx", EncodeDate(2024, 9, 2), EncodeDate(2025, 7, 4));
    fiche.Radio("RBSupprimerCours")->SetChecked(true);
    Auth.Accepter = false;
    EXPECT_FALSE(fiche.Valider());
    EXPECT_TRUE(B.Base()->XiCours()->Existe(cours));
}

// A change the service refuses still closes the window, without the refreshes that follow a
// change applied; "Uniquement les cours simples" takes the distribution mode's removal away.
TEST_F(ChangementAnneeScolaire, ARefusedChangeClosesWithoutRefreshesAndSimpleCoursesDropTheDistributionMode) {
    class TServiceRefus : public TObjetInterfacable, public virtual IServiceGestionChangementAnneeScolaire {
        using inherited = TObjetInterfacable;
        TLX_INTERFACES(IServiceGestionChangementAnneeScolaire)
    public:
        TServiceRefus() : TObjetInterfacable(false) {}
        void MettreAJourLaBaseSurChangementAnneeScolaire(const TypeChangementAnneeScolaire&) override {
            throw Exception(u"Changement refusé");
        }
    } refus;
    for (IServiceGestionChangementAnneeScolaire* service : {static_cast<IServiceGestionChangementAnneeScolaire*>(&refus),
                                                            Service.get()}) {
        const bool refuse = service == &refus;
        SCOPED_TRACE(refuse ? "refused" : "applied");
        TFicheChangementAnneeScolaire fiche(service, Depart, u"Lycee.tlx", EncodeDate(2024, 9, 2), EncodeDate(2025, 7, 4));
        int apres = 0;
        fiche.ApresChangement = [&] { ++apres; };
        EXPECT_TRUE(fiche.Valider());
        EXPECT_EQ(apres, refuse ? 0 : 1);
        EXPECT_EQ(ToUtf8(fiche.Erreur()), refuse ? "Changement refusé" : "") << "what the caller is told";
    }

    TFicheChangementAnneeScolaire fiche(Service.get(), Depart, u"Lycee.tlx", EncodeDate(2024, 9, 2), EncodeDate(2025, 7, 4));
    fiche.Case("CBDepersonnaliserCoursComplexe")->SetChecked(true);
    ASSERT_TRUE(fiche.Parametres().DepersonnaliserCoursComplexes);
    fiche.Case("CBConserverSltCoursSimples")->SetChecked(true);
    EXPECT_FALSE(fiche.Case("CBDepersonnaliserCoursComplexe")->Checked());
    EXPECT_FALSE(fiche.Case("CBDepersonnaliserCoursComplexe")->isEnabled());
    EXPECT_FALSE(fiche.Parametres().DepersonnaliserCoursComplexes);
}

// The base's school year on a calendar control: its bounds, the grid's days off and the public
// holidays forbidden.
TEST_F(ChangementAnneeScolaire, ACalendarControlTakesTheBasesSchoolYear) {
    B.Base()->Grille->SetJoursOuvres({true, true, true, true, true, false, false}); // Monday to Friday
    TypeJourFerie ferie{};
    ferie.Ident = B.Base()->XiJourFerie()->ProchainIdent();
    ferie.DateDebut = EncodeDate(2024, 12, 23);
    ferie.DateFin = EncodeDate(2024, 12, 27);
    ferie.Libelle = u"Noël";
    B.Base()->XiJourFerie()->CreerArticleSansControle(ferie);
    TVqbsSkinDateEdit edition;
    edition.SetPersonnalisation(std::make_shared<TPersonnalisationCalendrierBrv>(B.Base()));
    const struct {
        TDateTime Date;
        bool Interdite;
    } cas[] = {
        {EncodeDate(2024, 9, 2), false},  // the first day, a Monday
        {EncodeDate(2024, 8, 30), true},  // before the year
        {EncodeDate(2025, 7, 7), true},   // after it
        {EncodeDate(2024, 9, 7), true},   // a Saturday
        {EncodeDate(2024, 12, 24), true}, // a holiday
        {EncodeDate(2024, 12, 30), false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(ToUtf8(DateToStr(c.Date)));
        EXPECT_EQ(edition.EstDateInterdite(c.Date), c.Interdite);
    }
    TPersonnalisationCalendrierBrv sansFeries(B.Base(), TPersonnalisationCalendrierBrv::SansJoursFeries);
    TVqbsSkinDateEdit autre;
    sansFeries.Personnaliser(autre);
    EXPECT_FALSE(autre.EstDateInterdite(EncodeDate(2024, 12, 24)));

    // On the week-set editor: the school year's weeks, and the week of holidays marked (a single
    // holiday or the weekends mark none).
    ferie.Ident = B.Base()->XiJourFerie()->ProchainIdent();
    ferie.DateDebut = ferie.DateFin = EncodeDate(2024, 11, 11);
    ferie.Libelle = u"Armistice";
    B.Base()->XiJourFerie()->CreerArticleSansControle(ferie);
    TVqSkinCustomDomaine semaines;
    TPersonnalisationCalendrierBrv annee(B.Base());
    PersonnaliserEditeurDomaine(semaines, annee);
    EXPECT_EQ(semaines.PremierJour().Valeur, EncodeDate(2024, 9, 2).Valeur);
    EXPECT_EQ(semaines.NombreSemaines(), 44);
    TypeDomaine noel;
    noel.AjouterIntervalle(17, 17); // from Monday 23 December
    EXPECT_EQ(semaines.DomaineFeries.ToString(), noel.ToString());
    TVqSkinCustomDomaine sansMarque;
    PersonnaliserEditeurDomaine(sansMarque, sansFeries);
    EXPECT_TRUE(sansMarque.DomaineFeries.EstVide());
}

// A year starting on Tuesday 1 September 2026: the editor's weeks run Monday to Sunday from 31
// August, so both weeks of the Christmas holidays (Saturday 19 December to Sunday 3 January) are
// holiday weeks.
TEST_F(ChangementAnneeScolaire, TheWeekSetEditorCountsTheYearsWeeksFromItsFirstMonday) {
    B.Base()->Grille->SetJoursOuvres({true, true, true, true, true, false, false}); // Monday to Friday
    B.Base()->Annee->SetPremiereEtDerniereDate(true, EncodeDate(2027, 7, 2), EncodeDate(2026, 9, 1));
    TypeJourFerie ferie{};
    ferie.Ident = B.Base()->XiJourFerie()->ProchainIdent();
    ferie.DateDebut = EncodeDate(2026, 12, 19);
    ferie.DateFin = EncodeDate(2027, 1, 3);
    ferie.Libelle = u"Noël";
    B.Base()->XiJourFerie()->CreerArticleSansControle(ferie);
    TVqSkinCustomDomaine semaines;
    TPersonnalisationCalendrierBrv annee(B.Base());
    PersonnaliserEditeurDomaine(semaines, annee);
    EXPECT_EQ(semaines.PremierJour().Valeur, EncodeDate(2026, 8, 31).Valeur);
    EXPECT_EQ(semaines.NombreSemaines(), 44); // to Sunday 4 July
    EXPECT_EQ(semaines.DomaineFeries.ToString(), u"[17..18]");
}

// What the base holds decides the options offered.
TEST_F(ChangementAnneeScolaire, TheOptionsFollowWhatTheBaseHolds) {
    const auto cachee = [](const std::vector<QWidget*>& ASection) {
        return !ASection.empty() && std::all_of(ASection.begin(), ASection.end(), [](QWidget* W) { return W->isHidden(); });
    };
    const auto inactive = [](const std::vector<QWidget*>& ASection) {
        return !ASection.empty() && std::none_of(ASection.begin(), ASection.end(), [](QWidget* W) { return W->isEnabled(); });
    };
    TPeriodesChangementAnnee semestres{{u"S1", u"S2"}, {TBaseCoursEssai::Semaines(1, 26), TBaseCoursEssai::Semaines(27, 52)}, 1};
    TPeriodesChangementAnnee annee{{u"Année complète"}, {}, 0};
    const struct {
        const char* Cas;
        TContenuChangementAnnee Contenu;
        bool Cours, Conseils, Periodes, DeuxCombos, Profs, Classes;
    } cas[] = {
        {"an empty base", {}, false, false, false, false, false, false},
        {"courses, councils, one calendar, three teachers, one class",
         {true, true, 3, 1, 1, false, false, false, {semestres}}, true, true, true, false, true, false},
        {"two calendars, two teachers, two classes", {true, false, 2, 2, 1, false, false, false, {semestres, annee}},
         true, false, true, true, false, true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        TFicheChangementAnneeScolaire fiche(Service.get(), Depart, u"Lycee.tlx", EncodeDate(2024, 9, 2), EncodeDate(2025, 7, 4));
        fiche.SetContenuBase(c.Contenu);
        EXPECT_EQ(inactive(fiche.Section("Cours")), !c.Cours);
        EXPECT_EQ(cachee(fiche.Section("Conseils")), !c.Conseils);
        EXPECT_EQ(cachee(fiche.Section("Periodes")), !c.Periodes);
        EXPECT_EQ(fiche.ComboPeriode(2)->isHidden(), !c.DeuxCombos);
        EXPECT_EQ(inactive(fiche.Section("IndisposProfs")), !c.Profs);
        EXPECT_EQ(inactive(fiche.Section("IndisposClasses")), !c.Classes);
        EXPECT_TRUE(cachee(fiche.Section("Eleves")));
        EXPECT_TRUE(cachee(fiche.Section("Courriers")));
    }

    // Without the periods, each calendar's courses take the weeks of the period chosen, the
    // whole year for a calendar without periods of its own.
    TFicheChangementAnneeScolaire fiche(Service.get(), Depart, u"Lycee.tlx", EncodeDate(2024, 9, 2), EncodeDate(2025, 7, 4));
    fiche.SetContenuBase({true, false, 3, 2, 2, false, false, false, {semestres, annee}});
    EXPECT_EQ(fiche.ComboPeriode(1)->currentText(), QStringLiteral("S2")) << "the current period first";
    EXPECT_FALSE(fiche.ComboPeriode(1)->isEnabled());
    fiche.Radio("RBSupprimerPeriodes")->SetChecked(true);
    EXPECT_TRUE(fiche.ComboPeriode(1)->isEnabled());
    EXPECT_TRUE(fiche.ComboPeriode(2)->isEnabled());
    EXPECT_FALSE(fiche.Parametres().ConserverLesPeriodes);
    EXPECT_EQ(fiche.Parametres().DomaineReferenceCalendrier1.ToString(), TBaseCoursEssai::Semaines(27, 52).ToString());
    EXPECT_EQ(fiche.Parametres().DomaineReferenceCalendrier2.ToString(), TBaseCoursEssai::Semaines(1, 52).ToString());
    fiche.ComboPeriode(1)->setCurrentIndex(0);
    emit fiche.ComboPeriode(1)->activated(0);
    EXPECT_EQ(fiche.Parametres().DomaineReferenceCalendrier1.ToString(), TBaseCoursEssai::Semaines(1, 26).ToString());
}

// The caption names the base's file as it is, whatever its name holds, and its current year.
TEST_F(ChangementAnneeScolaire, TheCaptionNamesTheBaseAsItIs) {
    TFicheChangementAnneeScolaire fiche(Service.get(), Depart, u"Lycée d'Orléans 100%2 %1.tlx", EncodeDate(2024, 9, 2),
                                        EncodeDate(2025, 7, 4));
    auto* legende = fiche.DateDebut()->window()->findChild<QLabel*>(QStringLiteral("LabelCreationBaseChgtAnnee"));
    ASSERT_TRUE(legende);
    EXPECT_EQ(legende->text().toStdString(), "Une nouvelle base va être construite à partir de la base :\n"
                                             "Lycée d'Orléans 100%2 %1.tlx (année scolaire 2024/2025)");
}

// The base's content as the window reads it: its courses and councils, its calendars with their
// own periods, the current one first.
TEST_F(ChangementAnneeScolaire, TheBasesContentIsRead) {
    TBaseXiBrv* b = B.Base();
    EXPECT_FALSE(LireContenuChangementAnnee(b).CoursNormaux);
    B.NouveauCoursPlace(TBaseCoursEssai::Semaines(5, 20));
    TypeCalendrier calendrier{};
    b->XiCalendrier()->RemplirArticleDefaut(calendrier);
    calendrier.Libelle = u"Semestres";
    calendrier.Rang = 1;
    const uint32_t n = b->XiCalendrier()->CreerArticle(calendrier);
    std::vector<uint32_t> periodes;
    // Created out of their order: the combo lists them in the table's, by their weeks.
    for (auto [debut, fin] : {std::pair{27u, 52u}, std::pair{1u, 26u}}) {
        TypePeriodeCalendrier periode{};
        b->XiPeriodeCalendrier()->RemplirArticleDefaut(periode);
        periode.Libelle = periode.Abreviation = u"S" + UIntToStr(debut);
        periode.DomainePeriode = TBaseCoursEssai::Semaines(debut, fin);
        periodes.push_back(b->XiPeriodeCalendrier()->CreerArticle(periode));
        TypeRelationAlternancePeriodeCalendrierCalendrier r{};
        b->XiRelationAlternancePeriodeCalendrierCalendrier()->RemplirArticleDefaut(r);
        r.NumeroAlternance = b->XiAlternance()->NumeroAlternancePredefinie(OCA_Vide);
        r.NumeroPeriodeCalendrier = periodes.back();
        r.NumeroCalendrier = n;
        b->XiRelationAlternancePeriodeCalendrierCalendrier()->CreerArticle(r);
    }
    const TContenuChangementAnnee contenu = LireContenuChangementAnnee(b, periodes[0]);
    EXPECT_TRUE(contenu.CoursNormaux);
    EXPECT_FALSE(contenu.Conseils);
    ASSERT_EQ(contenu.Calendriers.size(), 1u);
    EXPECT_EQ(contenu.Calendriers[0].Libelles, (std::vector<String>{u"S1", u"S27"}));
    EXPECT_EQ(contenu.Calendriers[0].Courante, 1u);
    EXPECT_EQ(contenu.Calendriers[0].Domaines[1].ToString(), TBaseCoursEssai::Semaines(27, 52).ToString());
}

// The window over the base, as the main window opens it: the teachers' standard grid opened from
// its button and closed, then "Valider" applies the choices to the base through its service.
TEST_F(ChangementAnneeScolaire, TheWindowOverTheBaseOpensItsStandardGridAndApplies) {
    // Teachers of its own: their unavailabilities' options are offered.
    B.Base()->XiProfesseur()->TrouverOuCreerProfesseursReserves(false, true);
    B.NouveauProfesseur(u"Martin");
    const auto visible = [](const char* ANom) -> QWidget* {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String(ANom) && w->isVisible()) return w;
        return nullptr;
    };
    // One timer closes the grid once it shows (its loop runs inside the button's click); the
    // other clicks the button, then "Valider" once the grid was seen.
    bool grilleVue = false, boutonClique = false, dansClic = false;
    QTimer grille, fenetre;
    QObject::connect(&grille, &QTimer::timeout, [&] {
        if (QWidget* g = visible("FicheStandard")) {
            grilleVue = true;
            g->findChild<QAbstractButton*>(QStringLiteral("BtnFermer"))->click();
        }
    });
    QObject::connect(&fenetre, &QTimer::timeout, [&] {
        QWidget* f = visible("FicheChangementAnneeScolaire");
        if (!f || dansClic) return;
        if (!boutonClique) {
            boutonClique = dansClic = true;
            f->findChild<QAbstractButton*>(QStringLiteral("BtnShowGrilleProfs"))->click();
            dansClic = false;
        } else {
            fenetre.stop();
            f->findChild<QAbstractButton*>(QStringLiteral("BtnValider"))->click();
        }
    });
    grille.start(5);
    fenetre.start(7);
    TypeChangementAnneeScolaire parametres = Depart;
    EXPECT_EQ(AfficherChangementAnneeScolaire(B.Base(), u"/bases/Lycee.tlx", parametres, false, false), 1);
    EXPECT_TRUE(grilleVue);
    EXPECT_EQ(B.Base()->Annee->PremiereDate().Valeur, Depart.DateDebut.Valeur);
    EXPECT_EQ(parametres.DateDebut.Valeur, Depart.DateDebut.Valeur);
}

} // namespace

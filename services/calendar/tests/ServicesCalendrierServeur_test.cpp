// The calendar and holiday services behind the data server, called by logged-in clients over
// real loopback connections: a holiday closing a week commits once with the frequencies it
// re-alternates, reaches the other client, tells the caches and is read back from the journal;
// bad parameters and a consulting user are refused with nothing changed.

#include "declarations/NotifieurCSCache.h"
#include "services/calendar/tests/CalendrierEssai.h"
#include "services/calendar/tests/CoursCalendrierEssai.h"
#include "services/courses/ServiceMemoCours.h"
#include "services/courses/ServicePlacementCoursDirect.h"
#include "services/tests/ServeurServicesEssai.h"
#include "transport/invocation/NotificationsReseau.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

using namespace essai_serveur;

// Counts what the base's caches are told.
class TCachesCalendrierEssai : public TObjetInterfacable, public virtual INotifieurCSCache {
public:
    TCachesCalendrierEssai() : TObjetInterfacable(false) {}
    bool ChercherInterface(const TGUID& IID, void** Obj) override {
        return InterfacesDe<INotifieurCSCache>(this, IID, Obj) || TObjetInterfacable::ChercherInterface(IID, Obj);
    }
    void ApresChamboulementBase() override { ++Chamboulements; }
    void ApresModificationPeriodes() override { ++Periodes; }
    int32_t Chamboulements = 0, Periodes = 0;
};

class ServicesCalendrierServeur : public essai_services::TServeurBaseEssai<TBaseCalendrierEssai> {};

// The course API over the direct course service, as the base's wiring serves them.
class CoursCalendrierServeur : public ServicesCalendrierServeur {
protected:
    void SetUp() override {
        ServicesCalendrierServeur::SetUp();
        Direct = ServirCoursCalendrierEssai(B);
    }
    TypeCours Cours(uint32_t ACours) const {
        TypeCours c{};
        B.Base()->XiCours()->LireArticle(ACours, c);
        return c;
    }
    TCoursDirectRefusCalendrierEssai* Direct = nullptr;
};

} // namespace

TEST_F(ServicesCalendrierServeur, AHolidayClosingAWeekIsCommittedBroadcastAndReplayed) {
    TCachesCalendrierEssai caches;
    AbonnerNotifieurCSCache(B.Base(), &caches, true);
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(autre);
    const uintmax_t taille = TailleBase();
    ASSERT_TRUE(B.Frequences()[QZ2].Contient(20));

    bool depositionnes = true;
    Distant<IServiceJourFerie>(auteur)->AjouterUnFerie(EncodeDate(2026, 1, 5), EncodeDate(2026, 1, 11), true, false,
                                                       depositionnes);
    EXPECT_FALSE(depositionnes);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 1; })) << "one commit";
    EXPECT_GT(TailleBase(), taille) << "journaled";
    EXPECT_FALSE(B.Frequences()[H].Contient(19));
    EXPECT_TRUE(B.Frequences()[QZ1].Contient(20)) << "re-alternated after the closed week";
    EXPECT_GE(caches.Periodes, 1);

    uint32_t calendrier = 0;
    Distant<IServiceCalendrier>(auteur)->Creer(u"Semestres", TypeModeleCalendrier::Semestriel, 2, calendrier);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 2; }));
    Distant<IServiceCalendrier>(auteur)->ModifierLibelle(calendrier, u"Semestres 1 et 2");
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 3; }));
    EXPECT_FALSE(B.Base()->EnTransaction());

    const std::string copie = B.Dossier.Chemin + "/copie.tlx";
    std::filesystem::copy_file(B.Dossier.Chemin + "/ecole.tlx", copie);
    {
        TCoupleBrvEssai relue;
        relue.Lire(FromUtf8(copie));
        EXPECT_EQ(relue.BaseXi->XiJourFerie()->NombreArticles(), 1u);
        const uint32_t c = relue.BaseXi->XiCalendrier()->NumeroDeIdent(B.Base()->XiCalendrier()->IdentDeNumero(calendrier));
        ASSERT_NE(c, 0u);
        EXPECT_EQ(relue.BaseXi->XiCalendrier()->GetLibelleCalendrier(c), u"Semestres 1 et 2");
        for (TypeFrequencePlace f : {H, QZ1, QZ2})
            EXPECT_EQ(relue.BaseXi->ParametresAnnee()->DomainesFrequences()[f], B.Frequences()[f]);
    }
    AbonnerNotifieurCSCache(B.Base(), &caches, false);
}

TEST_F(ServicesCalendrierServeur, RefusalsComeBackAndChangeNothing) {
    const uint32_t calendrier = B.NouveauCalendrier(u"Trimestres", 1);
    const uint32_t supprime = B.NouveauCalendrier(u"Ancien", 2);
    const uint32_t identSupprime = B.Base()->XiCalendrier()->IdentDeNumero(supprime);
    B.Service<IServiceCalendrier>()->Supprimer(supprime);
    ASSERT_FALSE(B.Base()->XiCalendrier()->Existe(supprime));
    B.NouveauFerie(EncodeDate(2026, 3, 2), EncodeDate(2026, 3, 3));
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& lecteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(lecteur.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ComPtr<IServiceCalendrier> calendriers = Distant<IServiceCalendrier>(auteur);
    ComPtr<IServiceCalendrier> brut = Distant<IServiceCalendrier>(auteur, true);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(autre);
    const uintmax_t taille = TailleBase();
    const uint32_t alternance = B.Base()->XiAlternance()->NumeroAlternancePredefinie(OCA_Pre_H);
    bool sortie = false;
    uint32_t n = 0;
    struct Cas {
        const char* Libelle;
        std::function<void()> Appel;
        String Attendu; // within the message
    };
    const String inexistant = u"Article inexistant", droits = u"droits suffisants";
    const Cas cas[] = {
        {"an unknown calendar", [&] { brut->ModifierLibelle(999999, u"X"); }, inexistant},
        {"a deleted calendar's ident", [&] { brut->Supprimer(identSupprime); }, inexistant},
        {"an alternation's ident as a calendar",
         [&] { brut->ModifierRang(B.Base()->XiAlternance()->IdentDeNumero(alternance), 7); }, inexistant},
        {"a model beyond its enumeration", [&] { calendriers->Creer(u"X", TypeModeleCalendrier(9), 5, n); }, u"Modèle de calendrier inconnu"},
        {"a model without periods to rebuild",
         [&] { calendriers->ReinitialiserDeModele(TypeModeleCalendrier::Personnalise, 0, 0, {}); }, u"Modification impossible"},
        {"an empty split", [&] { calendriers->ScinderNouvellePeriode(calendrier, u"X", CDomaineVide, n); }, u"Le domaine spécifié est vide"},
        {"a consulting user's calendar", [&] { Distant<IServiceCalendrier>(lecteur)->Creer(u"Y", TypeModeleCalendrier::Personnalise, 6, n); }, droits},
        {"a consulting user's holiday",
         [&] { Distant<IServiceJourFerie>(lecteur)->AjouterUnFerie(EncodeDate(2026, 1, 5), EncodeDate(2026, 1, 11), true, false, sortie); }, droits},
        {"a consulting user's frequencies",
         [&] { Distant<IServiceGestionFrequences>(lecteur)->AffecterDomainesFrequences(TypeDomainesFrequences{}, false, sortie); }, droits},
        {"a consulting user's alternation", [&] { Distant<IServiceAlternance>(lecteur)->ModifierNumerateur(alternance, 3); }, droits},
        {"a predefined alternation deleted", [&] { Distant<IServiceAlternance>(auteur)->Supprimer(alternance); }, u"article par défaut"},
    };
    const uint32_t calendriersAvant = B.Base()->XiCalendrier()->NombreArticles();
    const TypeDomainesFrequences frequences = B.Frequences();
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        EXPECT_NE(MessageDuRefus(c.Appel).find(c.Attendu), String::npos);
    }
    essaitcp::Traiter(50);
    EXPECT_EQ(Notifications(autre), vues) << "nothing committed";
    EXPECT_EQ(TailleBase(), taille) << "nothing journaled";
    EXPECT_EQ(B.Base()->XiCalendrier()->NombreArticles(), calendriersAvant);
    EXPECT_EQ(B.Feries().size(), 1u);
    for (TypeFrequencePlace f : {H, QZ1, QZ2}) EXPECT_EQ(B.Frequences()[f], frequences[f]);
    EXPECT_TRUE(B.Base()->XiAlternance()->Existe(alternance));
    EXPECT_FALSE(B.Base()->EnTransaction());
}

// An alternation that courses follow: its deletion gives them the empty alternation through the
// course API in the same commit; a course that refuses keeps the deletion from happening.
TEST_F(CoursCalendrierServeur, AnAlternationDeletedLeavesItsCoursesOnTheEmptyOne) {
    const TypeDomaine annee = TBaseCoursEssai::Semaines(1, 52);
    uint32_t suivie = 0;
    B.Service<IServiceAlternance>()->Creer(OCA_Utilisateur, u"S", 2, TypeChoixFrequencePlace{H}, annee, suivie);
    std::vector<uint32_t> cours;
    for (int i = 0; i < 2; ++i) {
        TypeCours c = B.ModeleCours();
        c.NumeroAlternance = suivie;
        cours.push_back(B.Base()->XiCours()->CreerArticle(c));
    }
    const uint32_t vide = B.Base()->XiAlternance()->NumeroAlternancePredefinie(OCA_Vide);
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(autre);
    const uintmax_t taille = TailleBase();

    Direct->Refuses = {cours[1]};
    EXPECT_NE(MessageDuRefus([&] { Distant<IServiceAlternance>(auteur)->Supprimer(suivie); }).find(u"suppression"),
              String::npos);
    essaitcp::Traiter(50);
    EXPECT_EQ(Notifications(autre), vues) << "nothing committed";
    EXPECT_EQ(TailleBase(), taille);
    EXPECT_TRUE(B.Base()->XiAlternance()->Existe(suivie));
    for (uint32_t c : cours) EXPECT_EQ(Cours(c).NumeroAlternance, suivie);
    EXPECT_FALSE(B.Base()->EnTransaction());

    Direct->Refuses.clear();
    Distant<IServiceAlternance>(auteur)->Supprimer(suivie);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 1; })) << "one commit";
    EXPECT_FALSE(B.Base()->XiAlternance()->Existe(suivie));
    for (uint32_t c : cours) EXPECT_EQ(Cours(c).NumeroAlternance, vide);
}

// A calendar deleted moves its courses, children with their father, to the other calendar in
// the same commit; a course that refuses keeps the calendar and everything on it.
TEST_F(CoursCalendrierServeur, ACalendarDeletedMovesItsCoursesToTheOtherOne) {
    const uint32_t reste = B.NouveauCalendrier(u"Semaines", 1);
    const uint32_t supprime = B.NouveauCalendrier(u"Ancien", 2);
    const uint32_t remplacant = B.Base()->XiCalendrier()->AutreCalendrier(supprime);
    ASSERT_EQ(remplacant, reste);
    TypeCours modele = B.ModeleCours();
    modele.NumeroCalendrier = supprime;
    modele.Parente = CoursPere;
    const uint32_t pere = B.Base()->XiCours()->CreerArticle(modele);
    modele.Parente = CoursFils;
    modele.NumeroCoursPere = pere;
    const uint32_t fils = B.Base()->XiCours()->CreerArticle(modele);
    modele.Parente = CoursSimple;
    modele.NumeroCoursPere = 0;
    const uint32_t simple = B.Base()->XiCours()->CreerArticle(modele);
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(autre);
    const uintmax_t taille = TailleBase();

    Direct->Refuses = {simple};
    EXPECT_NE(MessageDuRefus([&] { Distant<IServiceCalendrier>(auteur)->Supprimer(supprime); }).find(u"suppression"),
              String::npos);
    essaitcp::Traiter(50);
    EXPECT_EQ(Notifications(autre), vues) << "nothing committed";
    EXPECT_EQ(TailleBase(), taille);
    EXPECT_TRUE(B.Base()->XiCalendrier()->Existe(supprime));
    for (uint32_t c : {pere, fils, simple}) EXPECT_EQ(Cours(c).NumeroCalendrier, supprime);

    Direct->Refuses.clear();
    Distant<IServiceCalendrier>(auteur)->Supprimer(supprime);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 1; })) << "one commit";
    EXPECT_FALSE(B.Base()->XiCalendrier()->Existe(supprime));
    for (uint32_t c : {pere, fils, simple}) EXPECT_EQ(Cours(c).NumeroCalendrier, remplacant);
}

// Fortnights swapped on weeks 10 to 19: a weekly course on the former weeks B of a period meets
// the weeks-A course of its teacher and goes, as asked, in the one commit of the change, read back
// from the journal; the same course with another teacher stays where it was.
// Asked to delete (true) or to unplace (false) the courses a fortnight change puts in the way.
class FrequencesCoursCalendrierServeur : public CoursCalendrierServeur, public ::testing::WithParamInterface<bool> {};

TEST_P(FrequencesCoursCalendrierServeur, AFortnightChangeDeletesOrUnplacesTheWeeklyCoursesNowInTheWay) {
    const bool supprimer = GetParam();
    TServiceInvocable::Creer<TServiceMemoCours>(B.Liste.get(), B.Base());
    TServiceInvocable::Creer<TServicePlacementCoursDirect>(B.Liste.get(), B.Base());
    const uint32_t calendrier = B.NouveauCalendrier(u"Semaines", 1);
    const TypeDomaine periode = TBaseCoursEssai::Semaines(10, 19);
    B.NouvellePeriode(calendrier, u"Automne", u"A", TBaseCoursEssai::Semaines(1, 9));
    B.NouvellePeriode(calendrier, u"Hiver", u"H", periode);
    B.NouvellePeriode(calendrier, u"Printemps", u"P", TBaseCoursEssai::Semaines(20, 52));
    // Beyond the period: a course made of whole periods is left to the periods' own updates.
    const TypeDomaine potentiel = TBaseCoursEssai::Semaines(9, 20);
    const TypeDomainesFrequences avant = B.Frequences();
    TypeDomainesFrequences apres = avant;
    apres[QZ1] = (avant[QZ1] - periode) + (avant[QZ2] * periode);
    apres[QZ2] = (avant[QZ2] - periode) + (avant[QZ1] * periode);
    const uint32_t prof = B.NouveauProfesseur(u"Martin"), autreProf = B.NouveauProfesseur(u"Petit");
    const auto nouveau = [&](TypeGenrePeriode APeriode, const TypeDomaine& ASemaines, uint32_t AProf) {
        TypeCours c = B.ModeleCours();
        c.NumeroCalendrier = calendrier;
        c.Etat = Pose;
        c.Place = 0;
        c.Duree = 1;
        c.Periode = APeriode;
        c.DomainePotentiel = potentiel;
        c.DomaineCours = ASemaines;
        const uint32_t n = B.Base()->XiCours()->CreerArticle(c);
        c.NumeroCoursPere = n;
        B.Base()->XiCours()->ModifierArticle(n, c);
        B.TBaseCoursEssai::Lier(n, AProf, Professeur, periode);
        return n;
    };
    const uint32_t quinzaine = nouveau(SemaineA, periode, prof);
    const uint32_t gene = nouveau(SemaineAB, avant[QZ2] * periode, prof);
    const uint32_t libre = nouveau(SemaineAB, avant[QZ2] * periode, autreProf);
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    // Unchanged fortnights put nothing in anyone's way.
    bool depositionnes = true;
    Distant<IServiceGestionFrequences>(auteur)->AffecterDomainesFrequences(avant, true, depositionnes);
    EXPECT_FALSE(depositionnes);
    ASSERT_TRUE(B.Base()->XiCours()->Existe(gene));
    essaitcp::Traiter(50);
    const size_t vues = Notifications(autre);

    Distant<IServiceGestionFrequences>(auteur)->AffecterDomainesFrequences(apres, supprimer, depositionnes);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 1; })) << "one commit";
    essaitcp::Traiter(50);
    EXPECT_EQ(Notifications(autre), vues + 1);
    EXPECT_TRUE(depositionnes);
    EXPECT_EQ(B.Frequences()[QZ1], apres[QZ1]);
    EXPECT_EQ(B.Base()->XiCours()->Existe(gene), !supprimer);
    if (!supprimer) {
        EXPECT_EQ(Cours(gene).Etat, APoser);
        EXPECT_EQ(Cours(gene).DomainePotentiel, potentiel) << "kept, only taken off its weeks";
    }
    for (uint32_t c : {quinzaine, libre}) {
        EXPECT_EQ(Cours(c).Etat, Pose);
        EXPECT_EQ(Cours(c).Place, 0u);
    }
    EXPECT_EQ(Cours(libre).DomaineCours, avant[QZ2] * periode);
    EXPECT_FALSE(B.Base()->EnTransaction());

    const std::string copie = B.Dossier.Chemin + "/copie.tlx";
    std::filesystem::copy_file(B.Dossier.Chemin + "/ecole.tlx", copie);
    TCoupleBrvEssai relue;
    relue.Lire(FromUtf8(copie));
    EXPECT_EQ(relue.BaseXi->ParametresAnnee()->DomainesFrequences()[QZ2], apres[QZ2]);
    EXPECT_EQ(relue.BaseXi->XiCours()->Existe(gene), !supprimer);
    EXPECT_TRUE(relue.BaseXi->XiCours()->Existe(libre));
}

INSTANTIATE_TEST_SUITE_P(SupprimerOuDeposer, FrequencesCoursCalendrierServeur, ::testing::Bool());

// The name a school gave its holidays stays on them as their dates are edited: a holiday
// lengthened by a span before it, or cut in two by a day given back to school, keeps its name
// on every part, and one unnamed holiday joining a named one takes that name.
TEST_F(ServicesCalendrierServeur, HolidaysKeepTheirNamesWhenTheirDatesAreEdited) {
    using I = TypeIntervalDateTime;
    const uint32_t toussaint = B.NouveauFerie(EncodeDate(2025, 10, 20), EncodeDate(2025, 10, 31));
    const uint32_t noel = B.NouveauFerie(EncodeDate(2025, 12, 20), EncodeDate(2026, 1, 4));
    B.NouveauFerie(EncodeDate(2026, 2, 16), EncodeDate(2026, 2, 20));
    const uint32_t hiver = B.NouveauFerie(EncodeDate(2026, 2, 21), EncodeDate(2026, 2, 27));
    TClientServeurEssai& auteur = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ComPtr<IServiceJourFerie> feries = Distant<IServiceJourFerie>(auteur);
    feries->ModifierLibelle(toussaint, u"Vacances de la Toussaint");
    feries->ModifierLibelle(noel, u"Noël");
    feries->ModifierLibelle(hiver, u"Vacances d'hiver");

    bool depositionnes = false;
    const I avant = InitIntervalDateTime(EncodeDate(2025, 10, 18), EncodeDate(2025, 10, 19));
    const I rentree = InitIntervalDateTime(EncodeDate(2025, 12, 29), EncodeDate(2025, 12, 29));
    const I ecole = InitIntervalDateTime(EncodeDate(2026, 3, 2), EncodeDate(2026, 3, 2));
    feries->ModifierLesDatesFeriees(std::span(&rentree, 1), std::span(&avant, 1), false, false, false, false,
                                    depositionnes);
    feries->ModifierLesDatesFeriees({}, std::span(&ecole, 1), false, false, false, false, depositionnes);
    feries->Regrouper();

    std::vector<std::pair<I, String>> lus;
    for (uint32_t n : B.Base()->XiJourFerie()->TousLesNumeros()) {
        TypeJourFerie j{};
        B.Base()->XiJourFerie()->LireArticle(n, j);
        lus.emplace_back(InitIntervalDateTime(j.DateDebut, j.DateFin), j.Libelle);
    }
    std::sort(lus.begin(), lus.end());
    const std::vector<std::pair<I, String>> attendus = {
        {InitIntervalDateTime(EncodeDate(2025, 10, 18), EncodeDate(2025, 10, 31)), u"Vacances de la Toussaint"},
        {InitIntervalDateTime(EncodeDate(2025, 12, 20), EncodeDate(2025, 12, 28)), u"Noël"},
        {InitIntervalDateTime(EncodeDate(2025, 12, 30), EncodeDate(2026, 1, 4)), u"Noël"},
        {InitIntervalDateTime(EncodeDate(2026, 2, 16), EncodeDate(2026, 2, 27)), u"Vacances d'hiver"},
        {InitIntervalDateTime(EncodeDate(2026, 3, 2), EncodeDate(2026, 3, 2)), String()},
    };
    EXPECT_EQ(lus, attendus);
}

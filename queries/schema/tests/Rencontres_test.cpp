// The tables of parents' meetings and council unavailabilities in a new base: the meeting
// genres, the defaults that name earlier rows, the integrity checks and the rules of hours,
// wishes and unavailable places.

#include "foundation/rtl/Format.h"
#include "queries/schema/CarteIdentiteBaseBrv.h"
#include "queries/schema/tests/SchemaEssai.h"
#include "tables/marks/TableBrv_ConseilDeClasse.h"
#include "tables/marks/TableBrv_SessionConseil.h"
#include "tables/meetings/TableBrv_DisponibiliteRencontre.h"
#include "tables/meetings/TableBrv_IndisponibiliteConseil.h"
#include "tables/meetings/TableBrv_RelationClasseSessionRencontre.h"
#include "tables/meetings/TableBrv_RelationRencontreResponsable.h"
#include "tables/meetings/TableBrv_Rencontre.h"
#include "tables/meetings/TableBrv_SessionRencontre.h"
#include "tables/people/TableBrv_Authentifiant.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_Responsable.h"
#include "tables/timetable/TableBrv_ContraintesClasse.h"
#include "tables/timetable/TableBrv_ContraintesProfesseur.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_PeriodeCalendrier.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using TNumerosRencontres = std::vector<uint32_t>;

class Rencontres : public ::testing::Test, public TSchemaEssai {
protected:
    Rencontres() : TSchemaEssai(u"rencontre") {}
    void SetUp() override { B->XiPeriodeCalendrier()->CreerPeriodeAnneeComplete(); }

    uint32_t Session(const String& ALibelle, TDateTime AJour = 0) {
        TypeSessionRencontre s;
        B->XiSessionRencontre()->InitialiserArticle(&s);
        s.Libelle = ALibelle;
        if (AJour != 0) s.Jour = AJour;
        return B->XiSessionRencontre()->CreerArticle(s);
    }
    TypeRencontre RencontreParDefaut(uint32_t ASession, uint32_t AEleve, uint32_t AProfesseur) {
        TypeRencontre r;
        B->XiRencontre()->InitialiserArticle(&r);
        r.NumeroSessionRencontre = ASession;
        r.NumeroEleve = AEleve;
        if (AProfesseur != 0) r.NumeroProfesseur = AProfesseur;
        return r;
    }
    uint32_t Rencontre(uint32_t ASession, uint32_t AEleve, uint32_t AProfesseur) {
        TypeRencontre r = RencontreParDefaut(ASession, AEleve, AProfesseur);
        return B->XiRencontre()->CreerArticle(r);
    }
    void ModifierRencontre(uint32_t ARencontre, const std::function<void(TypeRencontre&)>& AChanger) {
        TypeRencontre r;
        B->XiRencontre()->LireArticle(ARencontre, r);
        AChanger(r);
        B->XiRencontre()->ModifierArticle(ARencontre, r);
    }
};

TEST_F(Rencontres, MeetingGenresNameTheirTables) {
    struct {
        TypeGenreRencontre Genre;
        TXiClientServeur_* Attendue;
    } const cas[] = {
        {GR_Aucun, nullptr},
        {GR_Session, B->XiSessionRencontre()},
        {GR_Professeur, B->XiProfesseur()},
        {GR_Responsable, B->XiResponsable()},
        {GR_Rencontre, B->XiRencontre()},
        {TypeGenreRencontre(5), nullptr},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(int(c.Genre));
        EXPECT_EQ(B->GetTableRencontre(c.Genre), c.Attendue);
        EXPECT_EQ(TBaseXiBrv::ClasseTableRencontre(c.Genre), c.Attendue ? c.Attendue->ClassType() : nullptr);
    }
}

TEST_F(Rencontres, TheIdentityCardCountsIndispensableMeetings) {
    const uint32_t session = Session(u"Réunion 6e");
    const uint32_t eleve = Eleve(u"Martin");
    const uint32_t facultative = Rencontre(session, eleve, Professeur(u"Pascal"));
    Rencontre(session, eleve, Professeur(u"Fermat"));
    Rencontre(session, Eleve(u"Durand"), Professeur(u"Euler"));
    ModifierRencontre(facultative, [](TypeRencontre& r) { r.EstIndispensable = false; });

    EXPECT_EQ(B->XiRencontre()->NombreRencontresIndispensables(), 2u);
    ComPtr<TCarteIdentiteBaseBrv> carte(new TCarteIdentiteBaseBrv);
    carte->RemplirDepuisBase(B, u"", true);
    EXPECT_EQ(carte->Comptes[CCI_Rencontres], 2u);
}

TEST_F(Rencontres, ANewSessionLiesInTheYearOnTheWholeYearPeriod) {
    // Today brought into the year: the last date first, then the first date, which wins when
    // the two cross.
    struct {
        const char* Cas;
        double Jour, Premiere, Derniere, Attendu;
    } const cas[] = {
        {"inside", 45600, 45500, 45700, 45600},
        {"after the last date", 45800, 45500, 45700, 45700},
        {"before the first date", 45400, 45500, 45700, 45500},
        {"first date after the last", 45600, 45650, 45550, 45650},
        {"first date after the last, day past both", 45800, 45650, 45550, 45650},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        EXPECT_EQ(double(TXiSessionRencontre::JourDansLAnnee(c.Jour, c.Premiere, c.Derniere)), c.Attendu);
    }

    const TDateTime aujourdhui = DateOf(Now());
    TParametresAnnee* annee = B->ParametresAnnee();
    annee->SetPremiereEtDerniereDate(true, aujourdhui - 100, aujourdhui - 400);
    ASSERT_LT(double(annee->DerniereDate()), double(aujourdhui));
    TypeSessionRencontre s;
    B->XiSessionRencontre()->InitialiserArticle(&s);
    EXPECT_EQ(double(s.Jour), double(annee->DerniereDate()));
    annee->SetPremiereEtDerniereDate(true, aujourdhui + 400, aujourdhui + 100);
    ASSERT_GT(double(annee->PremiereDate()), double(aujourdhui));
    B->XiSessionRencontre()->InitialiserArticle(&s);
    EXPECT_EQ(double(s.Jour), double(annee->PremiereDate()));

    const uint32_t anneeComplete = B->XiPeriodeCalendrier()->NumeroPeriodeAnneeComplete();
    ASSERT_NE(anneeComplete, 0u);
    EXPECT_EQ(s.NumeroPeriodeCalendrier, anneeComplete);
    EXPECT_EQ(s.DebutSession, 1020u);
    EXPECT_EQ(s.Duree, 120u);
    EXPECT_EQ(s.DureeRencontreParDefaut, 5u);
    EXPECT_EQ(s.ChoixMatiereRencontre, GCMR_LaPlusEnseignee);
    EXPECT_EQ(s.ChoixClasseRencontre, GCCR_SelonContexte);
    const uint32_t session = B->XiSessionRencontre()->CreerArticle(s);
    EXPECT_EQ(B->XiSessionRencontre()->NumerosSessionsDeLaPeriode(anneeComplete),
              TNumerosRencontres{session});
    EXPECT_THROW(B->XiSessionRencontre()->JourDeLaSession(session + 1), EExceptionArticleInexistant);
}

TEST_F(Rencontres, SessionsOutsideAPeriodCompareWholeDays) {
    const uint32_t veille = Session(u"Veille", 45599.9);
    const uint32_t debut = Session(u"Début", 45600.75);
    const uint32_t fin = Session(u"Fin", 45610.99);
    const uint32_t lendemain = Session(u"Lendemain", 45611.0);
    Session(u"Milieu", 45605.5);
    Session(u"Milieu bis", 45605.5); // several sessions on one day
    EXPECT_EQ(B->XiSessionRencontre()->NumerosSessionsHorsPeriode(45600.5, 45610.2),
              (TNumerosRencontres{veille, lendemain}));
    (void)debut;
    (void)fin;
}

TEST_F(Rencontres, RowsAreRefusedOnTheirKeysAndTheReservedTeacher) {
    const uint32_t session = Session(u"Réunion 3e");
    const uint32_t eleve = Eleve(u"Martin");
    const uint32_t professeur = Professeur(u"Pascal");
    const uint32_t classe = Classe(u"3A");
    const uint32_t responsable = Responsable(u"Martin père");
    const uint32_t reserve = B->XiProfesseur()->NumeroProfesseurReserve();
    ASSERT_NE(reserve, 0u);
    uint32_t rencontre = 0;
    auto lienClasse = [&] {
        TypeRelationClasseSessionRencontre r{0, classe, session};
        return B->XiRelationClasseSessionRencontre()->CreerArticle(r);
    };
    auto presence = [&] {
        TypeRelationRencontreResponsable r{0, rencontre, responsable};
        return B->XiRelationRencontreResponsable()->CreerArticle(r);
    };
    auto disponibilite = [&](TypeGenreRencontre AGenre, uint32_t AElement) {
        TypeDisponibiliteRencontre d{};
        d.NumeroSessionRencontre = session;
        d.GenreElement = AGenre;
        d.NumeroElement = AElement;
        return B->XiDisponibiliteRencontre()->CreerArticle(d);
    };

    struct {
        const char* Cas;
        std::function<uint32_t()> Creer;
        bool Accepte;
    } const cas[] = {
        {"meeting with the default teacher", [&] { return Rencontre(session, eleve, 0); }, false},
        {"meeting with the reserved teacher", [&] { return Rencontre(session, eleve, reserve); }, false},
        {"meeting with a real teacher", [&] { return rencontre = Rencontre(session, eleve, professeur); },
         true},
        {"meeting without a session", [&] { return Rencontre(0, eleve, professeur); }, false},
        {"second session of one label", [&] { return Session(u"Réunion 3e"); }, false},
        {"class in the session", lienClasse, true},
        {"class twice in the session", lienClasse, false},
        {"guardian at the meeting", presence, true},
        {"guardian twice at the meeting", presence, false},
        {"teacher's unavailabilities", [&] { return disponibilite(GR_Professeur, professeur); }, true},
        {"teacher's second article in the session", [&] { return disponibilite(GR_Professeur, professeur); },
         false},
        {"guardian's unavailabilities", [&] { return disponibilite(GR_Responsable, responsable); }, true},
        {"session's unavailabilities", [&] { return disponibilite(GR_Session, session); }, true},
        {"missing meeting's unavailabilities", [&] { return disponibilite(GR_Rencontre, 999); }, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        if (c.Accepte)
            EXPECT_NE(c.Creer(), 0u);
        else
            EXPECT_ANY_THROW(c.Creer());
    }
    EXPECT_TRUE(B->XiRelationClasseSessionRencontre()->ExisteRelation(classe, session));
    EXPECT_EQ(B->XiRelationClasseSessionRencontre()->ClassesDeLaSession(session), TNumerosRencontres{classe});
    EXPECT_TRUE(B->XiRelationClasseSessionRencontre()->ClassesDeLaSession(Session(u"Vide")).empty());
    EXPECT_EQ(B->XiRelationRencontreResponsable()->RencontresDuResponsablePourEleveEnSession(responsable,
                                                                                             eleve, session),
              TNumerosRencontres{rencontre});
}

TEST_F(Rencontres, HoursWishesAndLookupsOfAMeeting) {
    const uint32_t session = Session(u"Réunion 5e");
    const uint32_t eleve = Eleve(u"Martin");
    const uint32_t pascal = Professeur(u"Pascal");
    const uint32_t fermat = Professeur(u"Fermat");
    const uint32_t rencontre = Rencontre(session, eleve, pascal);
    const uint32_t autre = Rencontre(session, eleve, fermat);
    TXiRencontre* rencontres = B->XiRencontre();
    EXPECT_EQ(rencontres->GetArticle(rencontre, 2)->Contenu().Place, PlaceRencontreNonPlacee);

    // Passing the hour: 17:50 for 10 minutes ends at 18:00.
    struct {
        uint32_t Place, Duree;
        TypeEtatCours Etat;
        bool DepasseLHeure, HorsPlage;
    } const heures[] = {
        {1070, 10, Pose, false, false}, // 17:50-18:00 within 17:00-18:00
        {1070, 11, Pose, true, true},   // ends at 18:01
        {1070, 11, Impose, true, true},
        {1070, 11, APoser, true, false}, // not placed: never outside the range
        {1070, 11, EnEchec, true, false},
        {1019, 5, Pose, true, true}, // 16:59-17:04 starts before the range
        {1020, 40, Pose, false, false},
    };
    for (const auto& h : heures) {
        SCOPED_TRACE(ToUtf8(Format(u"%d+%d state %d", int32_t(h.Place), int32_t(h.Duree), int32_t(h.Etat))));
        ModifierRencontre(rencontre, [&](TypeRencontre& r) {
            r.Place = h.Place;
            r.Duree = h.Duree;
            r.Etat = h.Etat;
        });
        EXPECT_EQ(rencontres->DepasseLHeure(rencontre), h.DepasseLHeure);
        EXPECT_EQ(rencontres->EstPlaceeHorsPlage(rencontre, 1020, 1080), h.HorsPlage);
    }
    EXPECT_FALSE(rencontres->DepasseLHeure(999));
    EXPECT_FALSE(rencontres->EstPlaceeHorsPlage(999, 1020, 1080));

    struct {
        TypeVoeuRencontre Professeur, Eleve;
        int32_t Rang;
        bool SansDemande;
    } const voeux[] = {
        {Indispensable, Indispensable, 0, false}, {Indispensable, Souhaite, 1, false},
        {Souhaite, Indispensable, 2, false},      {Indispensable, Facultatif, 3, false},
        {Facultatif, Indispensable, 4, false},    {Souhaite, Souhaite, 5, false},
        {Souhaite, Facultatif, 6, false},         {Facultatif, Souhaite, 7, false},
        {Facultatif, Facultatif, 7, true},        {PasRencontre, Indispensable, 7, true},
        {Indispensable, PasRencontre, 7, true},
    };
    for (const auto& v : voeux) {
        SCOPED_TRACE(ToUtf8(Format(u"teacher %d pupil %d", int32_t(v.Professeur), int32_t(v.Eleve))));
        ModifierRencontre(rencontre, [&](TypeRencontre& r) {
            r.VoeuProfesseur = v.Professeur;
            r.VoeuEleve = v.Eleve;
        });
        EXPECT_EQ(rencontres->PrioriteDesVoeux(rencontre), v.Rang);
        EXPECT_EQ(rencontres->EstSansDemande(rencontre), v.SansDemande);
    }
    EXPECT_THROW(rencontres->PrioriteDesVoeux(999), EExceptionArticleInexistant);
    EXPECT_THROW(rencontres->EstSansDemande(999), EExceptionArticleInexistant);
    EXPECT_EQ(double(rencontres->JourDeLaRencontre(rencontre)),
              double(B->XiSessionRencontre()->JourDeLaSession(session)));

    EXPECT_EQ(rencontres->NumerosRencontresDeSessionEleveProfesseur(session, eleve, 0),
              (TNumerosRencontres{rencontre, autre}));
    EXPECT_EQ(rencontres->NumerosRencontresDeSessionEleveProfesseur(session, eleve, fermat),
              TNumerosRencontres{autre});
    // Within a session the extraction comes first.
    ModifierRencontre(rencontre, [](TypeRencontre& r) { r.EstExtraite = false; });
    EXPECT_EQ(rencontres->NumerosRencontresDeLaSession(session), (TNumerosRencontres{autre, rencontre}));
}

TEST_F(Rencontres, UnavailablePlacesAreBitsOfFortyFiveWords) {
    struct {
        uint32_t Place;
        size_t Mot;
        uint32_t Bit;
    } const places[] = {{0, 0, 1u}, {31, 0, 1u << 31}, {32, 1, 1u}, {1439, 44, 1u << 31}};
    for (const auto& p : places) {
        SCOPED_TRACE(p.Place);
        TypeIndisponibiliteRencontre ensemble{};
        SetIndisponible(ensemble, p.Place, true);
        for (size_t mot = 0; mot < std::size(ensemble); ++mot)
            EXPECT_EQ(ensemble[mot], mot == p.Mot ? p.Bit : 0u);
        EXPECT_TRUE(EstIndisponible(ensemble, p.Place));
        SetIndisponible(ensemble, p.Place, false);
        EXPECT_FALSE(EstIndisponible(ensemble, p.Place));
    }
    // Places beyond the set are never unavailable, even with every bit set, and are not written.
    TypeIndisponibiliteRencontre pleine;
    for (uint32_t& mot : pleine) mot = 0xFFFFFFFFu;
    for (uint32_t place : {1440u, 1471u, 0xFFFFFFFFu}) {
        EXPECT_FALSE(EstIndisponible(pleine, place));
        TypeIndisponibiliteRencontre vide{};
        SetIndisponible(vide, place, true);
        for (uint32_t mot : vide) EXPECT_EQ(mot, 0u);
    }
}

TEST_F(Rencontres, AvailabilitiesAndCouncilSpansAreFoundByTheirOwners) {
    const uint32_t session = Session(u"Réunion 4e");
    const uint32_t autreSession = Session(u"Réunion 2nde");
    // A teacher and a guardian of one number.
    const uint32_t memeNumero = Professeur(u"Pascal");
    uint32_t responsable = 0;
    while (responsable < memeNumero) responsable = Responsable(Format(u"R%d", int32_t(responsable)));
    ASSERT_EQ(responsable, memeNumero);
    TXiDisponibiliteRencontre* dispos = B->XiDisponibiliteRencontre();
    auto dispo = [&](uint32_t ASession, TypeGenreRencontre AGenre, uint32_t AElement) {
        TypeDisponibiliteRencontre d{};
        d.NumeroSessionRencontre = ASession;
        d.GenreElement = AGenre;
        d.NumeroElement = AElement;
        SetIndisponible(d.Indisponibilites, 1020, true);
        return dispos->CreerArticle(d);
    };
    const uint32_t deLEnseignant = dispo(session, GR_Professeur, memeNumero);
    const uint32_t duResponsable = dispo(autreSession, GR_Responsable, memeNumero);
    const uint32_t duResponsable2 = dispo(session, GR_Responsable, memeNumero);
    EXPECT_EQ(dispos->DisponibilitesDuResponsable(memeNumero),
              (TNumerosRencontres{duResponsable, duResponsable2}));
    EXPECT_EQ(dispos->DisponibiliteDe(session, GR_Professeur, memeNumero), deLEnseignant);
    EXPECT_EQ(dispos->DisponibiliteDe(session, GR_Session, session), 0u);
    EXPECT_EQ(dispos->DisponibilitesDeLElement(memeNumero, GR_Responsable),
              (TNumerosRencontres{duResponsable2, duResponsable}));
    EXPECT_EQ(dispos->DisponibilitesDeLaSession(session),
              (TNumerosRencontres{deLEnseignant, duResponsable2}));
    EXPECT_TRUE(EstIndisponible(dispos->GetArticle(deLEnseignant, 2)->Contenu().Indisponibilites, 1020));

    auto sessionConseil = [&](const String& ALibelle) {
        TypeSessionConseil s;
        B->XiSessionConseil()->InitialiserArticle(&s);
        s.Libelle = ALibelle;
        return B->XiSessionConseil()->CreerArticle(s);
    };
    auto conseil = [&](uint32_t ASession) {
        TypeCours c;
        B->XiCours()->InitialiserArticle(&c);
        c.StatutCours = ConseilDeClasse;
        TypeConseilDeClasse k;
        B->XiConseilDeClasse()->InitialiserArticle(&k);
        k.NumeroSession = ASession;
        k.NumeroCours = B->XiCours()->CreerArticle(c);
        return B->XiConseilDeClasse()->CreerArticle(k);
    };
    const uint32_t t1 = sessionConseil(u"T1");
    const uint32_t conseilT1 = conseil(t1);
    const uint32_t conseilT2 = conseil(sessionConseil(u"T2"));
    TXiIndisponibiliteConseil* plages = B->XiIndisponibiliteConseil();
    auto plage = [&](uint32_t AConseil, uint32_t ADebut, uint32_t AFin) {
        TypeIndisponibiliteConseil p{0, AConseil, ADebut, AFin};
        return plages->CreerArticle(p);
    };
    const uint32_t tard = plage(conseilT1, 30, 40);
    const uint32_t tot = plage(conseilT1, 2, 5);
    plage(conseilT2, 2, 5);
    EXPECT_EQ(plages->IndisponibilitesDuConseil(conseilT1), (TNumerosRencontres{tot, tard}));
    EXPECT_EQ(plages->IndisponibilitesDeLaSession(t1), (TNumerosRencontres{tard, tot}));
    EXPECT_THROW(plage(999, 0, 1), EExceptionReferencementInvalide);
}

} // namespace

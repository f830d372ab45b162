// Exclusions from course, exclusions from the establishment, infirmary visits and parents'
// meetings, on a base whose pupil follows a two-place course on Monday at slots 2 and 3.

#include "queries/eleves/tests/VieScolaireEssai.h"
#include "queries/viescolaire/RequetesDetenteursVieScolaire.h"
#include "queries/viescolaire/RequetesPassageInfirmerie.h"
#include "queries/viescolaire/RequetesPunition.h"
#include "queries/viescolaire/RequetesRencontres.h"
#include "queries/viescolaire/RequetesSanction.h"
#include "tables/meetings/TableBrv_RelationClasseSessionRencontre.h"
#include "tables/meetings/TableBrv_RelationRencontreResponsable.h"
#include "tables/meetings/TableBrv_Rencontre.h"
#include "tables/meetings/TableBrv_SessionRencontre.h"
#include "tables/people/TableBrv_RelationEleveResponsable.h"
#include "tables/schoollife/TableBrv_NaturePunition.h"
#include "tables/schoollife/TableBrv_NatureSanction.h"
#include "tables/schoollife/TableBrv_PassageInfirmerie.h"
#include "tables/schoollife/TableBrv_Punition.h"
#include "tables/schoollife/TableBrv_RelationSanctionSanctionsPrecedentes.h"
#include "tables/schoollife/TableBrv_Sanction.h"

namespace {

class Discipline : public VieScolaireEssai {
protected:
    static constexpr uint32_t Eleve = 1, Prof = 5, Matiere = 4, Semaine = 3;

    void SetUp() override {
        VieScolaireEssai::SetUp();
        FClasse = UneClasse();
        Membre(Classe, FClasse, Eleve, B->ParametresAnnee()->PremiereDate(), B->ParametresAnnee()->DerniereDate());
        FCours = UnCours(PlaceCours(0, 2), 2, CDomainePlein, Matiere);
        LienRessource(FCours, Classe, FClasse);
        LienRessource(FCours, Professeur, Prof);
        TypeNaturePunition n{};
        n.OrigineCreation = OCNP_Pre_ExclusionCours;
        n.Libelle = u"Exclusion";
        FExclusion = Inserer(B->XiNaturePunition(), n);
    }
    uint32_t Punition(uint32_t AEleve, uint32_t APlace, uint32_t ADuree, uint32_t ANature = 0) {
        TypePunition p{};
        p.NumeroEleve = AEleve;
        p.NumeroNaturePunition = ANature ? ANature : FExclusion;
        p.PlaceDemandee = APlace;
        p.DateDemande = B->RequetesPlaces()->DateDeLaPlace(int32_t(APlace));
        p.DureePunition = ADuree;
        return Inserer(B->XiPunition(), p);
    }
    uint32_t FClasse = 0, FCours = 0, FExclusion = 0;
};

TEST_F(Discipline, CourseSubjectTeacherAndPlacesLeft) {
    struct Cas {
        const char* Nom;
        uint32_t Place;
        uint32_t Cours, Matiere, Prof;
        int32_t Restantes;
    } cas[] = {
        {"first place of the course", PlaceAnnee(Semaine, 0, 2), FCours, Matiere, Prof, 2},
        {"last place of the course", PlaceAnnee(Semaine, 0, 3), FCours, Matiere, Prof, 1},
        {"no course", PlaceAnnee(Semaine, 0, 5), 0, 0, 0, 1},
        {"a closed day", PlaceAnnee(Semaine, 5, 2), 0, 0, 0, 1},
    };
    TRequetesPunition* r = B->RequetesPunition();
    TRequetesPassageInfirmerie* infirmerie = B->RequetesPassageInfirmerie();
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        uint32_t matiere = 9, prof = 9, cours = 9;
        EXPECT_EQ(r->PlacesRestantesDuCoursDeLEleve(Eleve, int32_t(c.Place), matiere, prof, cours), c.Restantes);
        EXPECT_EQ(cours, c.Cours);
        EXPECT_EQ(matiere, c.Matiere);
        EXPECT_EQ(prof, c.Prof);
        int32_t restantes = 0;
        uint32_t semaine = 0;
        infirmerie->PlacesRestantesDuCoursDeLEleve(Eleve, int32_t(c.Place), restantes, cours, semaine);
        EXPECT_EQ(restantes, c.Restantes);
        EXPECT_EQ(cours, c.Cours);
        EXPECT_EQ(semaine, Semaine);
    }
}

TEST_F(Discipline, ExclusionsFromCourse) {
    const uint32_t pendant = Punition(Eleve, PlaceAnnee(Semaine, 0, 2), 1);
    const uint32_t exacte = Punition(Eleve, PlaceAnnee(Semaine, 0, 6), 1);
    const uint32_t couvre = Punition(Eleve, PlaceAnnee(Semaine, 0, 7), 2);
    Punition(Eleve, PlaceAnnee(Semaine, 1, 6), 1, FExclusion + 100); // another nature

    struct Cas {
        const char* Nom;
        uint32_t Eleve, Place;
        uint32_t Attendu;
        bool Exacte;
    } cas[] = {
        {"the course's place asked", Eleve, PlaceAnnee(Semaine, 0, 2), pendant, true},
        {"another place of the same course", Eleve, PlaceAnnee(Semaine, 0, 3), pendant, false},
        {"no course, asked at the place", Eleve, PlaceAnnee(Semaine, 0, 6), exacte, true},
        {"no course, same date and the duration covers it", Eleve, PlaceAnnee(Semaine, 0, 8), couvre, true},
        {"no course, past the duration", Eleve, PlaceAnnee(Semaine, 0, 9), 0, false},
        {"the course in another week", Eleve, PlaceAnnee(Semaine + 1, 0, 2), 0, false},
        {"a punishment of another nature", Eleve, PlaceAnnee(Semaine, 1, 6), 0, false},
        {"no pupil", 0, PlaceAnnee(Semaine, 0, 2), 0, false},
        {"a closed day", Eleve, PlaceAnnee(Semaine, 6, 0), 0, false},
    };
    TRequetesPunition* r = B->RequetesPunition();
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        bool exact = !c.Exacte;
        EXPECT_EQ(r->ExclusionDeCoursALaPlace(c.Eleve, int32_t(c.Place), exact), c.Attendu);
        EXPECT_EQ(exact, c.Exacte);
        const uint32_t eleves[] = {7, c.Eleve};
        EXPECT_EQ(r->UnEleveExcluDeCoursALaPlace(eleves, int32_t(c.Place), false), c.Attendu != 0);
        EXPECT_EQ(r->UnEleveExcluDeCoursALaPlace(eleves, int32_t(c.Place), true), c.Exacte);
    }
    EXPECT_EQ(r->ExclusionDeCoursPendantLeCours(Eleve, FCours, Semaine), pendant);
    EXPECT_EQ(r->ExclusionDeCoursPendantLeCours(Eleve, FCours, 0), 0u);
    EXPECT_EQ(r->ExclusionDeCoursPendantLeCours(Eleve, 0, Semaine), 0u);
    EXPECT_EQ(r->ExclusionDeCoursPendantLeCours(Eleve, 999, Semaine), 0u);
}

class Sanctions : public Discipline {
protected:
    uint32_t Nature(TypeGenreSanction AGenre) {
        TypeNatureSanction n{};
        n.Libelle = u"N" + IntToStr(++FCompteur);
        n.GenreSanction = AGenre;
        return Inserer(B->XiNatureSanction(), n);
    }
    uint32_t Sanction(uint32_t AEleve, TypeGenreSanction AGenre, TDateTime ADebut, TDateTime AFin, float AJours,
                      TypeDemiJournee ADemi, float ASursis = 0) {
        TypeSanction s{};
        s.NumeroEleve = AEleve;
        s.NumeroNatureSanction = Nature(AGenre);
        s.DateDebut = ADebut;
        s.DateFin = AFin;
        s.NombreDeJours = AJours;
        s.DemiJourneeDebut = ADemi;
        s.DureeSursis = ASursis;
        return Inserer(B->XiSanction(), s);
    }
};

TEST_F(Sanctions, ExcludedOverPlacesAsksOnlyTheHalfDaysCovered) {
    TRequetesSanction* r = B->RequetesSanction();
    EXPECT_EQ(r->DemiJourneeDeLaPlace(int32_t(PlaceAnnee(2, 1, M - 1))), Matin);
    EXPECT_EQ(r->DemiJourneeDeLaPlace(int32_t(PlaceAnnee(2, 1, M))), ApresMidi);

    // Half-day exclusions: pupil 2 on Monday afternoon, pupil 3 on Wednesday morning.
    Sanction(2, GS_ExclusionTemporaireEtablissement, Jour(Semaine, 0), Jour(Semaine, 0), 0.5f, ApresMidi);
    Sanction(3, GS_Autre_Exclusion, Jour(Semaine, 2), Jour(Semaine, 2), 0.5f, Matin);
    Sanction(4, GS_Avertissement, Jour(Semaine, 0), Jour(Semaine, 4), 5, Matin);
    struct Cas {
        const char* Nom;
        uint32_t Eleve, De, A;
        bool Attendu;
    } cas[] = {
        {"Monday morning only", 2, PlaceAnnee(Semaine, 0, 1), PlaceAnnee(Semaine, 0, 2), false},
        {"one Monday afternoon place", 2, PlaceAnnee(Semaine, 0, 6), PlaceAnnee(Semaine, 0, 6), true},
        {"Monday morning to Wednesday morning covers Monday afternoon", 2, PlaceAnnee(Semaine, 0, 1),
         PlaceAnnee(Semaine, 2, 1), true},
        {"the places in either order", 2, PlaceAnnee(Semaine, 2, 1), PlaceAnnee(Semaine, 0, 1), true},
        {"Monday morning to Wednesday morning ends on Wednesday morning", 3, PlaceAnnee(Semaine, 0, 1),
         PlaceAnnee(Semaine, 2, 1), true},
        {"up to Tuesday evening", 3, PlaceAnnee(Semaine, 0, 1), PlaceAnnee(Semaine, 1, 9), false},
        {"Wednesday afternoon only", 3, PlaceAnnee(Semaine, 2, 6), PlaceAnnee(Semaine, 2, 8), false},
        {"from Tuesday afternoon to Wednesday afternoon", 3, PlaceAnnee(Semaine, 1, 6), PlaceAnnee(Semaine, 2, 6),
         true},
        {"a warning is no exclusion", 4, PlaceAnnee(Semaine, 0, 0), PlaceAnnee(Semaine, 4, 9), false},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(r->EleveExcluSurLesPlaces(c.Eleve, int32_t(c.De), int32_t(c.A)), c.Attendu) << c.Nom;
}

TEST_F(Sanctions, EarlierSanctionsAndTheirSuspendedDurations) {
    const uint32_t s = Sanction(2, GS_Blame, Jour(3, 0), Jour(3, 0), 1, Matin);
    const uint32_t b = Sanction(2, GS_Blame, Jour(2, 0), Jour(2, 0), 1, Matin, 1.5f);
    const uint32_t a = Sanction(2, GS_Blame, Jour(1, 0), Jour(1, 0), 1, Matin, 2);
    for (uint32_t precedente : {b, 999u, a}) {
        TypeRelationSanctionSanctionsPrecedentes l{};
        l.NumeroSanction = s;
        l.NumeroSanctionPrecedente = precedente;
        Inserer(B->XiRelationSanctionSanctionsPrecedentes(), l);
    }
    float total = -1;
    std::vector<uint32_t> liste{42};
    B->RequetesSanction()->SanctionsPrecedentesDeLaSanction(s, total, liste);
    EXPECT_FLOAT_EQ(total, 3.5f);
    EXPECT_EQ(liste, (std::vector<uint32_t>{std::min(a, b), std::max(a, b)}));
    B->RequetesSanction()->SanctionsPrecedentesDeLaSanction(a, total, liste);
    EXPECT_EQ(total, 0.0f);
    EXPECT_TRUE(liste.empty());
}

TEST_F(Discipline, InfirmaryVisitDuringAPlace) {
    // Tuesday of week 3; slot s starts at 8 + s o'clock.
    const auto heure = [&](int32_t h, int32_t m) { return double(Jour(Semaine, 1)) + double(EncodeTime(h, m, 0, 0)); };
    const auto place = [&](uint32_t slot) { return int32_t(PlaceAnnee(Semaine, 1, slot)); };
    struct Cas {
        const char* Nom;
        double Depart, Retour;
        int32_t Place;
        bool Trouve;
    } cas[] = {
        {"leaves exactly when the place starts", heure(10, 0), heure(10, 0), place(2), true},
        {"10:00 to 10:00 before the place that ends at 10:00", heure(10, 0), heure(10, 0), place(1), false},
        {"10:00 to 10:00 and the next place", heure(10, 0), heure(10, 0), place(3), false},
        {"returns exactly when the place starts", heure(9, 30), heure(10, 0), place(2), false},
        {"returns within the place", heure(9, 30), heure(10, 30), place(2), true},
        {"leaves in the place", heure(9, 30), heure(10, 0), place(1), true},
        {"leaves the last second of the place", heure(10, 59) + 59.0 / 86400, heure(11, 30), place(2), true},
        {"another day", heure(10, 0) + 1, heure(10, 30) + 1, place(2), false},
    };
    uint32_t eleve = 10;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TypePassageInfirmerie p{};
        p.NumeroEleve = ++eleve;
        p.HeureDepart = c.Depart;
        p.HeureRetour = c.Retour;
        const uint32_t n = Inserer(B->XiPassageInfirmerie(), p);
        EXPECT_EQ(B->RequetesPassageInfirmerie()->PassageInfirmerieALaPlace(eleve, c.Place), c.Trouve ? n : 0);
        const uint32_t eleves[] = {3, eleve};
        EXPECT_EQ(B->RequetesPassageInfirmerie()->UnElevePasseALInfirmerieALaPlace(eleves, c.Place), c.Trouve);
    }
    EXPECT_EQ(B->RequetesPassageInfirmerie()->PassageInfirmerieALaPlace(0, place(2)), 0u);
}

class RequetesRencontres : public Discipline {
protected:
    uint32_t Session(TDateTime AJour, uint32_t APeriode, TypeGenreChoixClasseRencontre AChoix) {
        TypeSessionRencontre s{};
        s.Libelle = u"S" + IntToStr(++FCompteur);
        s.Jour = AJour;
        s.NumeroPeriodeCalendrier = APeriode;
        s.ChoixClasseRencontre = AChoix;
        return Inserer(B->XiSessionRencontre(), s);
    }
    uint32_t Rencontre(uint32_t ASession, uint32_t AEleve, std::initializer_list<uint32_t> AResponsables) {
        TypeRencontre r{};
        r.NumeroSessionRencontre = ASession;
        r.NumeroEleve = AEleve;
        r.NumeroProfesseur = Prof;
        const uint32_t n = Inserer(B->XiRencontre(), r);
        for (uint32_t resp : AResponsables) {
            TypeRelationRencontreResponsable l{};
            l.NumeroRencontre = n;
            l.NumeroResponsable = resp;
            Inserer(B->XiRelationRencontreResponsable(), l);
        }
        return n;
    }
    void Responsable(uint32_t AEleve, uint32_t AResponsable, uint32_t ALegal) {
        TypeRelationEleveResponsable l{};
        l.NumeroEleve = AEleve;
        l.NumeroResponsable = AResponsable;
        l.ResponsableLegal = ALegal;
        Inserer(B->XiRelationEleveResponsable(), l);
    }
    TRequetesRencontres* R() const { return B->RequetesRencontres(); }
};

TEST_F(RequetesRencontres, DomainAndClassChoiceOfASession) {
    const uint32_t annee = B->XiPeriodeCalendrier()->NumeroPeriodeAnneeComplete();
    const uint32_t trimestre = Periode(u"T1", 1, 15);
    const uint32_t s1 = Session(Jour(5, 0), annee, GCCR_SelonContexte);
    const uint32_t s2 = Session(Jour(5, 0), trimestre, GCCR_SelonContexte);
    const uint32_t s3 = Session(Jour(5, 0), trimestre, GCCR_ALaDateRencontre);
    const uint32_t s4 = Session(Jour(5, 0), 999, GCCR_Toutes);
    struct Cas {
        uint32_t Session;
        bool Resoudre;
        TypeGenreChoixClasseRencontre Attendu;
    } cas[] = {{s1, true, GCCR_ALaDateRencontre}, {s2, true, GCCR_Toutes},   {s2, false, GCCR_SelonContexte},
               {s3, true, GCCR_ALaDateRencontre}, {s4, true, GCCR_Toutes},  {999, true, GCCR_SelonContexte}};
    for (const Cas& c : cas) EXPECT_EQ(R()->ChoixClasseDeLaSession(c.Session, c.Resoudre), c.Attendu) << c.Session;

    EXPECT_EQ(R()->DomaineDeLaSession(s2), Semaines(1, 15));
    EXPECT_EQ(R()->DomaineDeLaSession(s4), CDomaineVide);
    EXPECT_EQ(R()->DomaineDeLaSession(999), CDomaineVide);

    EXPECT_EQ(R()->ElevesDeLaClassePourLaSession(FClasse, s2), (std::vector<uint32_t>{Eleve}));
    EXPECT_EQ(R()->ElevesDeLaClassePourLaSession(FClasse, s1), (std::vector<uint32_t>{Eleve}));
    EXPECT_TRUE(R()->ElevesDeLaClassePourLaSession(FClasse, 999).empty());
}

TEST_F(RequetesRencontres, SessionsToComeOfAPupil) {
    const uint32_t annee = B->XiPeriodeCalendrier()->NumeroPeriodeAnneeComplete();
    const TDateTime aujourdhui = double(Jour(10, 2)) + 0.75;
    const uint32_t hier = Session(Jour(10, 1), annee, GCCR_Toutes);
    const uint32_t ceJour = Session(Jour(10, 2), annee, GCCR_Toutes);
    const uint32_t demain = Session(Jour(10, 3), annee, GCCR_Toutes);
    Session(Jour(10, 4), annee, GCCR_Toutes); // neither linked to the class nor with a meeting
    Rencontre(hier, Eleve, {});
    Rencontre(ceJour, Eleve, {});
    TypeRelationClasseSessionRencontre l{};
    l.NumeroClasse = FClasse;
    l.NumeroSession = demain;
    Inserer(B->XiRelationClasseSessionRencontre(), l);
    EXPECT_EQ(R()->SessionsAVenirDeLEleve(Eleve, aujourdhui), (std::vector<uint32_t>{ceJour, demain}));
    EXPECT_TRUE(R()->SessionsAVenirDeLEleve(Eleve, Jour(10, 5)).empty());
}

TEST_F(RequetesRencontres, ResponsablesOfTheMeetings) {
    const uint32_t s = Session(Jour(5, 0), B->XiPeriodeCalendrier()->NumeroPeriodeAnneeComplete(), GCCR_Toutes);
    // Pupil 1: responsables 21 and 22; pupil 2: 21 (legal) and 23 (not legal); pupil 3: 22 and 24.
    Responsable(1, 21, 1);
    Responsable(1, 22, 2);
    Responsable(2, 21, 2);
    Responsable(2, 23, 0);
    Responsable(3, 22, 1);
    Responsable(3, 24, 2);
    Responsable(4, 23, 1);
    Rencontre(s, 2, {21});
    Rencontre(s, 3, {22, 24});
    Rencontre(s, 3, {22});

    struct CasAutre {
        uint32_t Responsable, Eleve;
        bool Attendu;
    } autres[] = {{21, 1, true}, {21, 2, false}, {22, 1, true}, {22, 3, false}, {23, 4, false}, {99, 1, false}};
    for (const CasAutre& c : autres)
        EXPECT_EQ(R()->AutreEnfantAvecRencontreDansLaSession(c.Responsable, c.Eleve, s), c.Attendu)
            << c.Responsable << " " << c.Eleve;

    struct CasResponsables {
        uint32_t Eleve;
        bool Deux, Un;
    } cas[] = {
        {3, true, true},   // one meeting with both, one with one
        {1, false, false}, // two legal responsables, no meeting: the walk finds nothing
        {2, false, false}, // a meeting with one responsable, but only one legal responsable
    };
    for (const CasResponsables& c : cas) {
        EXPECT_EQ(R()->RencontreAvecLesDeuxResponsables(c.Eleve, s), c.Deux) << c.Eleve;
        EXPECT_EQ(R()->RencontreAvecUnSeulResponsable(c.Eleve, s), c.Un) << c.Eleve;
    }
}

TEST_F(Discipline, HoldersKeepTheirTables) {
    EXPECT_EQ(B->RequetesRetard()->Retards(), B->XiRetard());
    EXPECT_EQ(B->RequetesDossierMedicalEleve()->Dossiers(), B->XiDossierMedical());
    EXPECT_EQ(B->RequetesElementDossier()->Elements(), B->XiElementDossier());
    EXPECT_EQ(B->RequetesConvocationVieScolaire()->Convocations(), B->XiConvocationVieScolaire());
    EXPECT_EQ(B->RequetesSuiviAbsenceRetard()->Suivis(), B->XiSuiviAbsenceRetard());
}

} // namespace

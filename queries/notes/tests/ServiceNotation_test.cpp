// Services a pupil is marked in, services in marking periods, locking of assignments, the
// period that stands for another or is current for a class, and the dates of a pupil's marks by
// group and resource.

#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Brevet.h"
#include "queries/notes/RequetesNotation.h"
#include "queries/notes/RequetesServiceNotation.h"
#include "queries/notes/tests/NotesEssai.h"
#include "tables/marks/TableBrv_RelationNiveauPeriodeNotation.h"
#include "tables/references/TableBrv_Niveau.h"
#include "tables/timetable/TableBrv_MetaMatiere.h"

namespace {

class ServiceNotation : public NotesEssai {
protected:
    void SetUp() override {
        NotesEssai::SetUp();
        TParametresAnnee* a = B->ParametresAnnee();
        a->SetDateFinPeriodeNotationOfficielle(PremierTrimestre, EncodeDate(2025, 12, 1));
        a->SetDateFinPeriodeNotationOfficielle(SecondTrimestre, EncodeDate(2026, 3, 1));
        a->SetDateFinPeriodeNotationOfficielle(TroisiemeTrimestre, EncodeDate(2026, 7, 3));
        a->SetDateFinPeriodeNotationOfficielle(PremierSemestre, EncodeDate(2026, 2, 1));
        a->SetDateFinPeriodeNotationOfficielle(SecondSemestre, EncodeDate(2026, 7, 3));
        a->SetDateFinPeriodeNotationOfficielle(PeriodeContinue, EncodeDate(2026, 7, 3));
    }
    TRequetesServiceNotation* R() const { return B->RequetesServiceNotation(); }
    TRequetesNotation* N() const { return B->RequetesNotation(); }

    uint32_t ClasseNotee(TypeGenreNotation AGenre) {
        TypeClasse c;
        B->XiClasse()->InitialiserArticle(&c);
        c.Nom = u"C" + IntToStr(++FCompteur);
        c.GenreNotation = AGenre;
        return Inserer(B->XiClasse(), c);
    }
};

// A pupil is marked through the service of his only class on the assignment's date; two classes
// that day, or none, give no service.
TEST_F(ServiceNotation, ServiceOfAnAssignmentForAPupil) {
    const uint32_t c1 = UneClasse(), c2 = UneClasse();
    const uint32_t s1 = Service(c1, 0, Matiere()), s2 = Service(c2, 0, Matiere());
    const TDateTime jour = Jour(3, 1);
    const uint32_t devoir = Devoir(jour);
    LienDevoir(devoir, s2);
    const uint32_t lien = LienDevoir(devoir, s1);
    const uint32_t seul = 1, deux = 2, aucun = 3;
    Membre(Classe, c1, seul, Jour(1, 0), Jour(30, 0));
    Membre(Classe, c1, deux, Jour(1, 0), Jour(30, 0));
    Membre(Classe, c2, deux, jour, jour);

    const struct {
        const char* Nom;
        uint32_t Eleve, Devoir, Service, Lien;
    } cas[] = {
        {"one class", seul, devoir, s1, lien},
        {"two classes that day", deux, devoir, 0, 0},
        {"no class", aucun, devoir, 0, 0},
        {"missing assignment", seul, 999, 0, 0},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        EXPECT_EQ(R()->ServiceDuDevoirPourLEleve(c.Eleve, c.Devoir), c.Service);
        EXPECT_EQ(R()->RelationDevoirPourLEleve(c.Eleve, c.Devoir), c.Lien);
    }
}

// The class's own services, then those of his groups in that class over the periods he was in it;
// a subject group created for history of arts is left out when the setting hides it.
TEST_F(ServiceNotation, ServicesOfAPupil) {
    const uint32_t classe = UneClasse(), autre = UneClasse();
    TypeMetaMatiere meta;
    B->XiMetaMatiere()->InitialiserArticle(&meta);
    meta.Libelle = u"Arts";
    meta.OrigineCreation = OCMM_Pre_HistoireDesArts;
    const uint32_t arts = Inserer(B->XiMetaMatiere(), meta);
    const uint32_t propre = Service(classe, 0, Matiere());
    const uint32_t sous = Service(classe, 0, Matiere(), propre, GS_SousMatiere);
    const uint32_t histoire = Service(classe, 0, Matiere(arts));
    const uint32_t groupe = UnGroupe(), groupeTardif = UnGroupe();
    const uint32_t pere = Service(0, groupe, Matiere());
    const uint32_t duGroupe = Service(classe, groupe, Matiere(), pere);
    Service(autre, groupe, Matiere(), pere); // another class's part of the group
    Service(classe, groupeTardif, Matiere());
    Service(autre, 0, Matiere());
    const uint32_t eleve = 7;
    // A pupil is in a group through a part of his class that the group holds.
    const uint32_t partie = Partie(classe), partieTardive = Partie(classe);
    Composante(groupe, PartieDivision, partie);
    Composante(groupeTardif, PartieDivision, partieTardive);
    Membre(Classe, classe, eleve, Jour(1, 0), Jour(10, 4));
    Membre(PartieDivision, partie, eleve, Jour(2, 0), Jour(5, 0));
    Membre(PartieDivision, partieTardive, eleve, Jour(12, 0), Jour(14, 0)); // after he left the class

    const TDateTime d1 = Jour(1, 0), d2 = Jour(30, 0);
    TypeEnsembleCardinal attendus;
    attendus.Add({propre, sous, histoire, duGroupe});
    EXPECT_EQ(R()->ServicesDeLEleve(eleve, true, d1, d2), attendus) << "the setting is off";
    B->ParametresBrevet()->SetMasquerMatiereHistoireDesArts(true);
    attendus.Remove(histoire);
    EXPECT_EQ(R()->ServicesDeLEleve(eleve, true, d1, d2), attendus);
    EXPECT_EQ(R()->ServicesMatiereDeLEleve(eleve), (std::vector<uint32_t>{propre, histoire, duGroupe}))
        << "subject services only, the flag not set";
}

TEST_F(ServiceNotation, ServiceMarkedInASelection) {
    const uint32_t t1 = Officielle(PremierTrimestre), s1 = Officielle(PremierSemestre),
                   s2 = Officielle(SecondSemestre);
    const uint32_t classe = UneClasse(), groupe = UnGroupe();
    const uint32_t sansLien = Service(classe, 0, Matiere());
    const uint32_t actif = Service(classe, 0, Matiere());
    LienPeriode(t1, actif, true);
    LienPeriode(s1, actif, false);
    const uint32_t pere = Service(0, groupe, Matiere());
    LienPeriode(s1, pere, false);
    const uint32_t fils = Service(classe, groupe, Matiere(), pere);
    using G = TypeGenreNotation;
    const struct {
        const char* Nom;
        uint32_t Service;
        TypeSelectionPeriode Selection;
        bool Attendu;
    } cas[] = {
        {"missing service", 999, {G::Trimestrielle, 0}, true},
        {"no kind", sansLien, {G::Aucun, 0}, true},
        {"yearly", sansLien, {G::Annuelle, 0}, true},
        {"trimesters, no active official link", sansLien, {G::Trimestrielle, 0}, false},
        {"trimesters, an active official link", actif, {G::Trimestrielle, 0}, true},
        {"semester without a link", sansLien, {G::Semestrielle, s1}, true},
        {"semester, inactive link", actif, {G::Semestrielle, s1}, false},
        {"semester, other period", actif, {G::Semestrielle, s2}, true},
        {"class-group service reads its father", fils, {G::Semestrielle, s1}, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        EXPECT_EQ(R()->ServiceNoteDansLaSelection(c.Service, c.Selection), c.Attendu);
    }
    const uint32_t sous = Service(classe, 0, Matiere(), actif, GS_SousMatiere);
    EXPECT_EQ(R()->SousServicesNotes(actif, {G::Trimestrielle, 0}), std::vector<uint32_t>{sous});
    EXPECT_EQ(R()->NombreSousServicesNotes(actif, {G::Semestrielle, s1}), 0u);
    EXPECT_TRUE(R()->ServiceActifDansLaPeriode(0, sansLien));
    EXPECT_TRUE(R()->ServiceActifDansLaPeriode(t1, actif));
    EXPECT_FALSE(R()->ServiceActifDansLaPeriode(s1, fils));
}

// Locked counts 1, a link in a period whose marks the class closed counts 2.
TEST_F(ServiceNotation, LockingOfAnAssignment) {
    const uint32_t t1 = Officielle(PremierTrimestre), t2 = Officielle(SecondTrimestre);
    const uint32_t classe = UneClasse();
    const uint32_t service = Service(classe, 0, Matiere());
    LienPeriode(t1, service, true);
    LienPeriode(t2, service, true);
    Cloturer(classe, t1);
    auto devoir = [&](bool AVerrouille, uint32_t APeriode) {
        const uint32_t d = Devoir(Jour(2, 0), AVerrouille);
        LienDevoir(d, service, APeriode);
        return d;
    };
    const struct {
        const char* Nom;
        uint32_t Devoir;
        uint8_t Etat;
    } cas[] = {
        {"open", devoir(false, t2), 0},
        {"locked", devoir(true, t2), 1},
        {"closed link", devoir(false, t1), 2},
        {"locked with a closed link", devoir(true, t1), 3},
        {"missing", 999, 0},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        EXPECT_EQ(R()->EtatVerrouillageDevoir(c.Devoir), c.Etat);
        EXPECT_EQ(R()->DevoirModifiable(c.Devoir), c.Etat == 0);
    }
    EXPECT_TRUE(R()->NotesClotureesDuService(t1, service));
    EXPECT_FALSE(R()->NotesClotureesDuService(t2, service));
    // A group service is closed when one of its classes is.
    const uint32_t groupe = UnGroupe();
    const uint32_t pere = Service(0, groupe, Matiere());
    LienPeriode(t1, pere, true);
    Service(classe, groupe, Matiere(), pere);
    EXPECT_TRUE(R()->NotesClotureesDuService(t1, pere));
    EXPECT_EQ(R()->RelationsPeriodeOuvertesDuService(service).size(), 1u);
}

TEST_F(ServiceNotation, EquivalentAndCurrentPeriods) {
    const uint32_t t1 = Officielle(PremierTrimestre), t2 = Officielle(SecondTrimestre),
                   t3 = Officielle(TroisiemeTrimestre), s1 = Officielle(PremierSemestre),
                   s2 = Officielle(SecondSemestre), an = Officielle(PeriodeContinue);
    using G = TypeGenreNotation;
    const struct {
        const char* Nom;
        uint32_t Periode;
        G Genre;
        TDateTime Date;
        bool Trouvee;
        uint32_t Attendue;
    } cas[] = {
        {"third trimester as semesters", t3, G::Semestrielle, 0, true, s2},
        {"second trimester as semesters", t2, G::Semestrielle, 0, true, s1},
        {"second semester as trimesters", s2, G::Trimestrielle, 0, true, t3},
        {"first semester as trimesters", s1, G::Trimestrielle, 0, true, t1},
        {"the year has none", an, G::Trimestrielle, 0, false, an},
        {"a date picks the period", t1, G::Semestrielle, EncodeDate(2026, 2, 1), true, s2},
        {"a date outside the year", t1, G::Semestrielle, EncodeDate(2026, 8, 1), true, s1},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        uint32_t p = c.Periode;
        EXPECT_EQ(R()->PeriodeEquivalente(p, c.Genre, c.Date), c.Trouvee);
        EXPECT_EQ(p, c.Attendue);
    }

    const uint32_t classe = ClasseNotee(G::Trimestrielle);
    EXPECT_EQ(R()->PeriodeCouranteDeLaClasse(classe, 0), t1) << "no date: the first to end";
    EXPECT_EQ(R()->PeriodeCouranteDeLaClasse(classe, EncodeDate(2026, 1, 5)), t2);
    Cloturer(classe, t2);
    EXPECT_EQ(R()->PeriodeCouranteDeLaClasse(classe, EncodeDate(2026, 1, 5)), t3) << "the next open one";
    Cloturer(classe, t3);
    EXPECT_EQ(R()->PeriodeCouranteDeLaClasse(classe, EncodeDate(2026, 1, 5)), t2) << "closed, but at the date";
    EXPECT_EQ(R()->PeriodeCouranteDeLaClasse(ClasseNotee(G::Semestrielle), EncodeDate(2026, 8, 1)), s1)
        << "nothing starts later: the kind's first";
}

TEST_F(ServiceNotation, LevelsOfAService) {
    TypeNiveau n{};
    n.Libelle = u"N1";
    const uint32_t niveau = Inserer(B->XiNiveau(), n);
    TypeClasse c;
    B->XiClasse()->InitialiserArticle(&c);
    c.Nom = u"Niv";
    c.NumeroNiveau = niveau;
    const uint32_t classe = Inserer(B->XiClasse(), c);
    const uint32_t groupe = UnGroupe();
    Composante(groupe, Classe, classe);
    TypeMetaMatiere meta;
    B->XiMetaMatiere()->InitialiserArticle(&meta);
    meta.Libelle = u"Langues";
    const uint32_t langues = Inserer(B->XiMetaMatiere(), meta);
    const uint32_t matiere = Matiere(langues);
    const uint32_t prof = 5;
    const uint32_t deClasse = Service(classe, 0, matiere, 0, GS_Matiere, prof);
    const uint32_t deGroupe = Service(0, groupe, Matiere());
    EXPECT_EQ(R()->NiveauDuService(deClasse), niveau);
    EXPECT_EQ(R()->NiveauDuService(deGroupe), 0u) << "no pupil in the group over the year";
    EXPECT_TRUE(R()->NiveauxDuService(deGroupe).Contains(niveau));
    EXPECT_EQ(R()->ServicesDuNiveauEtDeLaMetaMatiere(niveau, langues), std::vector<uint32_t>{deClasse});
    EXPECT_TRUE(R()->EnseigneLaMetaMatiereAuNiveau(prof, langues, niveau));
    EXPECT_FALSE(R()->EnseigneLaMetaMatiereAuNiveau(prof + 1, langues, niveau));
    bool plusieurs = true, sansLeSien = true;
    EXPECT_EQ(R()->ProfesseursDesSousServices(deClasse, plusieurs, sansLeSien).Count(), 0);
    EXPECT_FALSE(plusieurs);
    EXPECT_FALSE(sansLeSien);
    Service(classe, 0, Matiere(), deClasse, GS_SousMatiere, 8);
    Service(classe, 0, Matiere(), deClasse, GS_SousMatiere, 9);
    EXPECT_EQ(R()->ProfesseursDesSousServices(deClasse, plusieurs, sansLeSien).Count(), 2);
    EXPECT_TRUE(plusieurs);
    EXPECT_TRUE(sansLeSien);
}

// The dates of a pupil's marks through the service of his class for each assignment.
TEST_F(ServiceNotation, DatesOfMarksByGroup) {
    const uint32_t classe = UneClasse(), groupe = UnGroupe(), autreGroupe = UnGroupe();
    const uint32_t pere = Service(0, groupe, Matiere());
    const uint32_t duGroupe = Service(classe, groupe, Matiere(), pere);
    const uint32_t autre = Service(classe, autreGroupe, Matiere());
    const uint32_t propre = Service(classe, 0, Matiere());
    const uint32_t eleve = 4;
    Membre(Classe, classe, eleve, Jour(1, 0), Jour(40, 0));
    auto note = [&](uint32_t AService, TDateTime ADate, uint16_t AValeur = 1200) {
        const uint32_t d = Devoir(ADate);
        LienDevoir(d, AService);
        return Note(d, eleve, AValeur);
    };
    const uint32_t n1 = note(duGroupe, Jour(3, 1));
    const uint32_t n2 = note(duGroupe, Jour(5, 2));
    note(duGroupe, Jour(6, 2), NoteAbsent); // an absence gives no date
    const uint32_t n3 = note(autre, Jour(8, 0));
    const uint32_t n4 = note(propre, Jour(9, 0));
    const uint32_t groupes[] = {groupe};
    const TDateTime d1 = Jour(1, 0), d2 = Jour(40, 0);
    EXPECT_EQ(double(N()->DateDerniereNoteDansLesServicesDeGroupes(eleve, groupes, d1, d2)), double(Jour(5, 2)));
    EXPECT_EQ(N()->DatesNotesDansLesServicesDeGroupes(eleve, groupes, d1, d2).size(), 2u);
    EXPECT_EQ(double(N()->DateDerniereNoteDansLesServicesDeGroupes(eleve, groupes, d1, Jour(4, 0))),
              double(Jour(3, 1)));
    EXPECT_EQ(double(N()->DateDerniereNoteParSemaine(eleve, groupe, Semaines({3, 4}))), double(Jour(3, 1)));
    EXPECT_EQ(double(N()->DateDerniereNoteParSemaine(eleve, groupe, TypeDomaine())), 0.0);

    TypeEnsembleCardinal notes, attendues;
    N()->NotesDeLEleve(eleve, Groupe, groupes, d1, d2, notes);
    attendues.Add({n1, n2, n2 + 1});
    EXPECT_EQ(notes, attendues) << "an absence is a mark of the group";
    N()->NotesDeLEleveHorsRessources(eleve, Groupe, groupes, notes);
    attendues.Assign({n3, n4});
    EXPECT_EQ(notes, attendues);
    const uint32_t classes[] = {classe};
    N()->NotesDeLEleve(eleve, Classe, classes, d1, d2, notes);
    EXPECT_EQ(notes.Count(), 5);
    N()->NotesDeLEleve(eleve, Salle, classes, d1, d2, notes);
    EXPECT_EQ(notes.Count(), 0) << "no mark by room";
    EXPECT_EQ(double(N()->DateDerniereNoteHorsRessources(eleve, groupes, Groupe, d1, d2)), double(Jour(9, 0)));
}

// The period links of a service: a class-group service reads its group service's; appraisals
// close without the activity test; a level-period link closes the period to the class's level.
TEST_F(ServiceNotation, PeriodLinksOfAService) {
    const uint32_t t1 = Officielle(PremierTrimestre), t2 = Officielle(SecondTrimestre);
    using G = TypeGenreNotation;
    const uint32_t classe = UneClasse(), groupe = UnGroupe(), matiere = Matiere();
    const uint32_t pere = Service(0, groupe, matiere);
    const uint32_t fils = Service(classe, groupe, matiere, pere);
    const uint32_t lien = LienPeriode(t1, pere, false);
    TypeRelationPeriodeNotationService l;
    B->XiRelationPeriodeNotationService()->LireArticle(lien, l);
    l.UniquementNotesSupA10 = true;
    B->XiRelationPeriodeNotationService()->ModifierArticleSansControle(lien, l);
    const struct {
        const char* Nom;
        TypeSelectionPeriode Selection;
        uint32_t Service, Lien;
        bool SupA10;
    } cas[] = {
        {"group service", {G::Trimestrielle, t1}, pere, lien, true},
        {"class-group service", {G::Trimestrielle, t1}, fils, lien, true},
        {"no kind", {G::Aucun, t1}, fils, 0, false},
        {"no period", {G::Trimestrielle, 0}, fils, 0, false},
        {"no link", {G::Trimestrielle, t2}, fils, 0, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        EXPECT_EQ(R()->RelationPeriodeDuService(c.Selection, c.Service), c.Lien);
        EXPECT_EQ(R()->NotesSupA10DuService(c.Selection, c.Service), c.SupA10);
    }

    const uint32_t service = Service(classe, 0, Matiere());
    LienPeriode(t2, service, true);
    TypeRelationPeriodeNotationClasse cloture{};
    cloture.NumeroClasse = classe;
    cloture.NumeroPeriodeNotation = t1;
    cloture.AppCloturee = true;
    Inserer(B->XiRelationPeriodeNotationClasse(), cloture);
    EXPECT_FALSE(R()->NotesClotureesDuService(t1, service));
    EXPECT_TRUE(R()->AppreciationsClotureesDuService(t1, service)) << "no activity needed";
    EXPECT_TRUE(R()->ServiceCloture(t1, service));
    EXPECT_FALSE(R()->ServiceCloture(t2, service));
    bool tousActifs = true;
    EXPECT_FALSE(R()->ServicesActifsDansLaPeriode(t2, service, fils, false, tousActifs));
    EXPECT_FALSE(tousActifs);
    EXPECT_TRUE(R()->ServicesActifsDansLaPeriode(t2, service, fils, true, tousActifs));
    EXPECT_TRUE(R()->ServicesActifsDansLaPeriode(t2, service, service, false, tousActifs));
    EXPECT_TRUE(tousActifs);

    const uint32_t niveau = B->XiNiveau()->NiveauPredefini(OCN_Pre_3EME);
    TypeClasse c;
    B->XiClasse()->InitialiserArticle(&c);
    c.Nom = u"3A";
    c.NumeroNiveau = niveau;
    const uint32_t troisieme = Inserer(B->XiClasse(), c);
    TypeRelationNiveauPeriodeNotation np{};
    np.NumeroNiveau = niveau;
    np.NumeroPeriodeNotation = t2;
    Inserer(B->XiRelationNiveauPeriodeNotation(), np);
    EXPECT_TRUE(R()->PeriodeOuverteAuNiveauDeLaClasse(t1, troisieme));
    EXPECT_FALSE(R()->PeriodeOuverteAuNiveauDeLaClasse(t2, troisieme));
    EXPECT_TRUE(R()->PeriodeOuverteAuNiveauDeLaClasse(t2, classe));
    EXPECT_FALSE(R()->PeriodeOuverteAuNiveauDeLaClasse(999, classe));
}

TEST_F(ServiceNotation, ServiceWithMarks) {
    const uint32_t classe = UneClasse();
    const uint32_t note = Service(classe, 0, Matiere()), sansNote = Service(classe, 0, Matiere());
    const uint32_t d1 = Devoir(Jour(2, 0)), d2 = Devoir(Jour(3, 0));
    LienDevoir(d1, note);
    LienDevoir(d2, sansNote);
    Note(d1, 5);
    EXPECT_TRUE(R()->ServiceAvecNotes(note));
    EXPECT_FALSE(R()->ServiceAvecNotes(sansNote)) << "an assignment without marks";
    EXPECT_FALSE(R()->ServiceAvecNotes(999));
}

// Marks in the services without class of groups, and through the groups holding a class part.
TEST_F(ServiceNotation, DatesOfMarksInGroupsAndParts) {
    const uint32_t classe = UneClasse(), partie = Partie(classe), groupe = UnGroupe();
    Composante(groupe, PartieDivision, partie);
    const uint32_t duGroupe = Service(0, groupe, Matiere());
    const uint32_t eleve = 8;
    Membre(Classe, classe, eleve, Jour(1, 0), Jour(40, 0));
    auto note = [&](uint32_t AService, TDateTime ADate) {
        TypeDevoir d{};
        d.IdentifiantGUID.D1 = uint32_t(++FCompteur);
        d.NumeroService = AService;
        d.DateDevoir = ADate;
        const uint32_t devoir = Inserer(B->XiDevoir(), d);
        LienDevoir(devoir, AService == duGroupe ? Service(classe, groupe, Matiere(), duGroupe) : AService);
        return Note(devoir, eleve);
    };
    note(duGroupe, Jour(4, 2));
    note(duGroupe, Jour(7, 1));
    note(Service(classe, 0, Matiere()), Jour(9, 0));
    const uint32_t groupes[] = {groupe};
    EXPECT_EQ(double(N()->DateDerniereNoteDansLesGroupes(eleve, groupes, Jour(1, 0), Jour(40, 0))), double(Jour(7, 1)));
    EXPECT_EQ(double(N()->DateDerniereNoteDansLesGroupes(eleve, groupes, Jour(1, 0), Jour(5, 0))), double(Jour(4, 2)));
    EXPECT_EQ(double(N()->DateDerniereNoteDansLesParties(eleve, partie, Semaines(1, 5))), double(Jour(4, 2)));
    EXPECT_EQ(double(N()->DateDerniereNoteDansLesParties(eleve, Partie(classe), Semaines(1, 40))), 0.0)
        << "a part no group holds";
    TypeEnsembleCardinal notes;
    const uint32_t parties[] = {partie};
    N()->NotesDeLEleve(eleve, PartieDivision, parties, Jour(1, 0), Jour(40, 0), notes);
    EXPECT_EQ(notes.Count(), 2) << "a part stands for the groups that hold it";
}

} // namespace

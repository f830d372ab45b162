// The tables of marks, marking periods and class councils in a new base: the predefined rows
// and their protection, the integrity checks, the council genres and the lookups whose rules
// go beyond an index.

#include "foundation/rtl/Format.h"
#include "queries/schema/tests/SchemaEssai.h"
#include "tables/marks/TableBrv_Appreciation.h"
#include "tables/marks/TableBrv_CoefficientGeneral.h"
#include "tables/marks/TableBrv_ConseilDeClasse.h"
#include "tables/marks/TableBrv_ConvocationConseil.h"
#include "tables/marks/TableBrv_CoursGenantSession.h"
#include "tables/marks/TableBrv_Devoir.h"
#include "tables/marks/TableBrv_FamilleGenerique.h"
#include "tables/marks/TableBrv_HoraireSession.h"
#include "tables/marks/TableBrv_IndisponibiliteParticipantConseil.h"
#include "tables/marks/TableBrv_JeuCoefficient.h"
#include "tables/marks/TableBrv_MasqueNote.h"
#include "tables/marks/TableBrv_NoteDEleve.h"
#include "tables/marks/TableBrv_NoteExamen.h"
#include "tables/marks/TableBrv_RelationClasseMatiere.h"
#include "tables/marks/TableBrv_RelationDevoirService.h"
#include "tables/marks/TableBrv_RelationEleveJeuCoefficient.h"
#include "tables/marks/TableBrv_RelationExamenScolaireMetaMatiere.h"
#include "tables/marks/TableBrv_RelationMetaMatiereEleve.h"
#include "tables/marks/TableBrv_RelationNiveauMetaMatiere.h"
#include "tables/marks/TableBrv_RelationPeriodeNotationClasse.h"
#include "tables/marks/TableBrv_SessionConseil.h"
#include "tables/people/TableBrv_Authentifiant.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_Responsable.h"
#include "tables/timetable/TableBrv_ContraintesClasse.h"
#include "tables/timetable/TableBrv_ContraintesProfesseur.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_MetaMatiere.h"
#include "tables/timetable/TableBrv_Service.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using TNumerosNotes = std::vector<uint32_t>;

class Notes : public ::testing::Test, public TSchemaEssai {
protected:
    Notes() : TSchemaEssai(u"notes") {}
    void SetUp() override {
        FPersonnel = Personnel();
        ASSERT_NE(FPersonnel, 0u);
    }

    TypeClasse ClasseParDefaut(const String& ANom) {
        TypeClasse c;
        B->XiClasse()->InitialiserArticle(&c);
        c.Nom = ANom;
        TypeContraintesClasse contraintes;
        B->XiContraintesClasse()->InitialiserArticle(&contraintes);
        c.NumeroContraintes = B->XiContraintesClasse()->CreerArticle(contraintes);
        return c;
    }
    uint32_t Classe(const String& ANom, TypeGenreNotation AGenre = TypeGenreNotation::Trimestrielle) {
        TypeClasse c = ClasseParDefaut(ANom);
        c.GenreNotation = AGenre;
        return B->XiClasse()->CreerArticle(c);
    }
    uint32_t Matiere(const String& ALibelle) {
        TypeMatiere m;
        B->XiMatiere()->InitialiserArticle(&m);
        m.Libelle = ALibelle;
        m.Code = ALibelle;
        return B->XiMatiere()->CreerArticle(m);
    }
    uint32_t MetaMatiere(const String& ALibelle) {
        TypeMetaMatiere m;
        B->XiMetaMatiere()->InitialiserArticle(&m);
        m.Libelle = ALibelle;
        return B->XiMetaMatiere()->CreerArticle(m);
    }
    uint32_t Service(uint32_t AClasse, uint32_t AMatiere, uint32_t AProfesseur) {
        TypeService s;
        B->XiService()->InitialiserArticle(&s);
        s.NumeroClasse = AClasse;
        s.NumeroMatiere = AMatiere;
        s.NumeroProfesseur = AProfesseur;
        return B->XiService()->CreerArticle(s);
    }
    // A service of a class of its own, for the assignments.
    uint32_t ServiceEssai() {
        if (FService == 0) FService = Service(Classe(u"4B"), Matiere(u"Maths"), Professeur(u"Euler"));
        return FService;
    }
    uint32_t Devoir(TDateTime ADate, TDateTime ACreation = 0) {
        TypeDevoir d;
        B->XiDevoir()->InitialiserArticle(&d);
        d.NumeroService = ServiceEssai();
        d.DateDevoir = ADate;
        d.DateCreation = ACreation;
        return B->XiDevoir()->CreerArticle(d);
    }
    uint32_t Note(uint32_t ADevoir, uint32_t AEleve, uint16_t ANote) {
        TypeNoteDEleve n{0, ANote, AEleve, ADevoir};
        return B->XiNoteDEleve()->CreerArticle(n);
    }
    uint32_t Periode(const String& ALibelle, TDateTime ADebut = 0, TDateTime AFin = 0) {
        TypePeriodeNotation p;
        B->XiPeriodeNotation()->InitialiserArticle(&p);
        p.Libelle = ALibelle;
        p.DateDebut = ADebut;
        p.DateFin = AFin;
        return B->XiPeriodeNotation()->CreerArticle(p);
    }
    uint32_t Officielle(TypePeriodeNotationOfficielle APeriode) const {
        return B->XiPeriodeNotation()->GetPeriodeOfficielle(APeriode);
    }
    TDateTime FinOfficielle(TypePeriodeNotationOfficielle APeriode) const {
        return B->ParametresAnnee()->GetDateFinPeriodeNotation(APeriode);
    }
    uint32_t Cours(TypeStatutCours AStatut, TypeParenteCours AParente = CoursSimple) {
        TypeCours c;
        B->XiCours()->InitialiserArticle(&c);
        c.StatutCours = AStatut;
        c.Parente = AParente;
        return B->XiCours()->CreerArticle(c);
    }
    uint32_t Session(const String& ALibelle) {
        TypeSessionConseil s;
        B->XiSessionConseil()->InitialiserArticle(&s);
        s.Libelle = ALibelle;
        return B->XiSessionConseil()->CreerArticle(s);
    }
    uint32_t Conseil(uint32_t ASession, uint32_t ACours) {
        TypeConseilDeClasse c;
        B->XiConseilDeClasse()->InitialiserArticle(&c);
        c.NumeroSession = ASession;
        c.NumeroCours = ACours;
        return B->XiConseilDeClasse()->CreerArticle(c);
    }
    uint32_t Convocation(uint32_t AConseil, TypeGenreConvocationConseil AGenre, uint32_t APersonne) {
        TypeConvocationConseil c{0, AConseil, AGenre, APersonne, true};
        return B->XiConvocationConseil()->CreerArticle(c);
    }

    uint32_t FPersonnel = 0;
    uint32_t FService = 0;
};

TEST_F(Notes, CouncilGenresNameTheirTables) {
    struct {
        const char* Cas;
        TXiClientServeur_* Obtenue;
        TClass Classe;
        TXiClientServeur_* Attendue;
    } const cas[] = {
        {"participant teacher", B->GetTableParticipantConseil(PC_Professeur),
         TBaseXiBrv::ClasseTableParticipantConseil(PC_Professeur), B->XiProfesseur()},
        {"participant pupil", B->GetTableParticipantConseil(PC_Eleve),
         TBaseXiBrv::ClasseTableParticipantConseil(PC_Eleve), B->XiEleve()},
        {"participant guardian", B->GetTableParticipantConseil(PC_Responsable),
         TBaseXiBrv::ClasseTableParticipantConseil(PC_Responsable), B->XiResponsable()},
        {"participant staff", B->GetTableParticipantConseil(PC_Personnel),
         TBaseXiBrv::ClasseTableParticipantConseil(PC_Personnel), B->XiPersonnel()},
        {"chair", B->GetTableConvocationConseil(GCC_President),
         TBaseXiBrv::ClasseTableConvocationConseil(GCC_President), B->XiPersonnel()},
        {"summoned pupil", B->GetTableConvocationConseil(GCC_Eleve),
         TBaseXiBrv::ClasseTableConvocationConseil(GCC_Eleve), B->XiEleve()},
        {"summoned guardian", B->GetTableConvocationConseil(GCC_Responsable),
         TBaseXiBrv::ClasseTableConvocationConseil(GCC_Responsable), B->XiResponsable()},
        {"other staff", B->GetTableConvocationConseil(GCC_AutrePersonnel),
         TBaseXiBrv::ClasseTableConvocationConseil(GCC_AutrePersonnel), B->XiPersonnel()},
        {"participant beyond the enumeration", B->GetTableParticipantConseil(TypeParticipantConseil(4)),
         TBaseXiBrv::ClasseTableParticipantConseil(TypeParticipantConseil(4)), nullptr},
        {"summons beyond the enumeration", B->GetTableConvocationConseil(TypeGenreConvocationConseil(4)),
         TBaseXiBrv::ClasseTableConvocationConseil(TypeGenreConvocationConseil(4)), nullptr},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        EXPECT_EQ(c.Obtenue, c.Attendue);
        EXPECT_EQ(c.Classe, c.Attendue ? c.Attendue->ClassType() : nullptr);
    }
}

TEST_F(Notes, AClassTakesTheStandardTemplateAndNeedsOne) {
    const uint32_t standard = B->XiMaquetteReleve()->NumeroMaquetteStandard();
    ASSERT_NE(standard, 0u);
    const uint32_t classe = Classe(u"6A");
    EXPECT_EQ(B->XiClasse()->GetArticle(classe, 2)->Contenu().NumeroMaquetteReleve, standard);

    TypeClasse sansMaquette = ClasseParDefaut(u"6B");
    sansMaquette.NumeroMaquetteReleve = 0;
    EXPECT_THROW(B->XiClasse()->CreerArticle(sansMaquette), EOperationImpossibleCS);
    EXPECT_EQ(B->XiClasse()->NumerosClassesDeLaMaquetteReleve(standard),
              (TNumerosNotes{B->XiClasse()->NumeroClasseVide(), classe}));
}

TEST_F(Notes, PredefinedLayoutsAndOfficialPeriodsAreProtected) {
    TXiMaquetteReleve* maquettes = B->XiMaquetteReleve();
    TXiBulletin* bulletins = B->XiBulletin();
    TXiPeriodeNotation* periodes = B->XiPeriodeNotation();
    TypeMaquetteReleve m;
    maquettes->InitialiserArticle(&m);
    m.Libelle = u"Simple";
    const uint32_t maquette = maquettes->CreerArticle(m);
    TypeBulletin b;
    bulletins->InitialiserArticle(&b);
    b.Nom = u"Court";
    const uint32_t bulletin = bulletins->CreerArticle(b);
    const uint32_t absent = 999;

    struct {
        const char* Cas;
        TXiClientServeur_* Table;
        uint32_t Numero;
        bool Libre;
    } const cas[] = {
        {"standard template", maquettes, maquettes->NumeroMaquetteStandard(), false},
        {"user template", maquettes, maquette, true},
        {"missing template", maquettes, absent, false},
        {"standard layout", bulletins, bulletins->NumeroBulletinStandard(), false},
        {"user layout", bulletins, bulletin, true},
        {"trimester 1", periodes, Officielle(PremierTrimestre), false},
        {"trimester 2", periodes, Officielle(SecondTrimestre), false},
        {"trimester 3", periodes, Officielle(TroisiemeTrimestre), false},
        {"semester 1", periodes, Officielle(PremierSemestre), false},
        {"semester 2", periodes, Officielle(SecondSemestre), false},
        {"whole year", periodes, Officielle(PeriodeContinue), false},
        {"mock baccalaureate", periodes, periodes->PeriodeDOrigine(OCPN_Expl_BacBlanc), true},
        {"mock brevet", periodes, periodes->PeriodeDOrigine(OCPN_Expl_BrevetBlanc), true},
        {"outside any period", periodes, periodes->PeriodeDOrigine(OCPN_Expl_HorsPeriode), true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        ASSERT_NE(c.Numero, 0u);
        EXPECT_EQ(c.Table->EstModifiable(c.Numero), c.Libre);
        EXPECT_EQ(c.Table->EstSupprimable(c.Numero), c.Libre);
    }
    // The standard layout is the default of a class's marking period; a second predefined
    // layout is refused.
    TypeRelationPeriodeNotationClasse reglage;
    B->XiRelationPeriodeNotationClasse()->InitialiserArticle(&reglage);
    EXPECT_EQ(reglage.NumeroBulletin, bulletins->NumeroBulletinStandard());
    b.Nom = u"Autre";
    b.OrigineCreation = OCB_Pre_Standard;
    EXPECT_THROW(bulletins->CreerArticle(b), EOperationImpossibleCS);

    // Emptying forgets the registries: the rows made again are free until registered.
    const uint32_t trimestre1 = Officielle(PremierTrimestre);
    B->XiRelationPeriodeNotationClasse()->Vider();
    for (TXiClientServeur_* table :
         {static_cast<TXiClientServeur_*>(periodes), static_cast<TXiClientServeur_*>(bulletins),
          static_cast<TXiClientServeur_*>(maquettes)})
        table->Vider();
    EXPECT_EQ(bulletins->NumeroBulletinStandard(), 0u);
    EXPECT_EQ(maquettes->NumeroMaquetteStandard(), 0u);
    EXPECT_EQ(Officielle(PremierTrimestre), 0u);
    EXPECT_EQ(Periode(u"Trimestre 1"), trimestre1);
    EXPECT_TRUE(periodes->EstModifiable(trimestre1));
    EXPECT_FALSE(periodes->EstPeriodeOfficielle(trimestre1));
    EXPECT_EQ(periodes->GenrePeriode(trimestre1), pnAnnuelle);
}

TEST_F(Notes, ADefaultReportCardShowsTwoGeneralCommentsAndOneColumn) {
    TypeBulletin b;
    B->XiBulletin()->InitialiserArticle(&b);
    EXPECT_EQ(b.NombreAppreciations, 3u);
    EXPECT_EQ(b.NombreAppreciationsGenerales, 3u);
    std::vector<TypeAppreciationGenerale> affichees;
    for (TypeAppreciationGenerale g : {AG_Assiduite, AG_Autonomie, AG_Globale, AG_Commentaire1,
                                       AG_Commentaire2, AG_Commentaire3, AG_CPE, AG_Mention})
        if (b.AppreciationsGenerales[g].Affiche) affichees.push_back(g);
    EXPECT_EQ(affichees, (std::vector<TypeAppreciationGenerale>{AG_Globale, AG_CPE}));
    EXPECT_TRUE(b.Appreciations[0].Affiche);
    EXPECT_FALSE(b.Appreciations[1].Affiche || b.Appreciations[2].Affiche);
    EXPECT_EQ(b.NumeroEntete, B->XiEntete()->NumeroEntetePrincipal());

    EXPECT_TRUE(TXiMaquetteReleve::EstNomStandard(u" standard\t"));
    EXPECT_FALSE(TXiBulletin::EstNomStandard(u" standard\t"));
    EXPECT_TRUE(TXiBulletin::EstNomStandard(u"STANDARD"));
}

TEST_F(Notes, RowsAreRefusedOnTheirKeysAndReservedRows) {
    const uint32_t eleve = Eleve(u"Martin");
    const uint32_t classe = Classe(u"3A");
    const uint32_t maths = Matiere(u"Mathématiques");
    const uint32_t sciences = MetaMatiere(u"Sciences");
    const uint32_t trimestre1 = Officielle(PremierTrimestre);
    const uint32_t trimestre2 = Officielle(SecondTrimestre);
    auto jeu = [&](const String& ALibelle, uint32_t APeriode) {
        TypeJeuCoefficient j{0, classe, APeriode, ALibelle};
        return B->XiJeuCoefficient()->CreerArticle(j);
    };
    const uint32_t jeuA = jeu(u"A", trimestre1);
    const uint32_t jeuB = jeu(u"B", trimestre1);
    auto eleveJeu = [&](uint32_t AJeu, uint32_t APeriode) {
        TypeRelationEleveJeuCoefficient r{0, eleve, AJeu, APeriode};
        return B->XiRelationEleveJeuCoefficient()->CreerArticle(r);
    };
    auto poids = [&](uint32_t AClasse, uint32_t AMatiere) {
        TypeRelationClasseMatiere r;
        B->XiRelationClasseMatiere()->InitialiserArticle(&r);
        r.NumeroClasse = AClasse;
        r.NumeroMatiere = AMatiere;
        return B->XiRelationClasseMatiere()->CreerArticle(r);
    };
    auto noteExamen = [&](uint32_t APeriode) {
        TypeNoteExamen n{0, eleve, sciences, APeriode, 3072};
        return B->XiNoteExamen()->CreerArticle(n);
    };
    const uint32_t conseil = Conseil(Session(u"Conseils T1"), Cours(ConseilDeClasse));
    const uint32_t autrePersonnel = [&] {
        for (auto p = B->XiPersonnel()->GetEnumerator(); p.Suivant();)
            if (p.Numero() != FPersonnel) return p.Numero();
        return 0u;
    }();
    ASSERT_NE(autrePersonnel, 0u);

    struct {
        const char* Cas;
        std::function<uint32_t()> Creer;
        bool Accepte;
    } const cas[] = {
        {"chair of a council", [&] { return Convocation(conseil, GCC_President, FPersonnel); }, true},
        {"second chair of the council", [&] { return Convocation(conseil, GCC_President, autrePersonnel); },
         false},
        {"other staff beside the chair",
         [&] { return Convocation(conseil, GCC_AutrePersonnel, autrePersonnel); }, true},
        {"two pupils summoned", [&] { return Convocation(conseil, GCC_Eleve, eleve); }, true},
        {"a pupil summoned twice", [&] { return Convocation(conseil, GCC_Eleve, eleve); }, false},
        {"a missing guardian summoned", [&] { return Convocation(conseil, GCC_Responsable, 999); }, false},
        {"second council on one course",
         [&] {
             return Conseil(Session(u"Conseils T2"),
                            B->XiConseilDeClasse()->GetArticle(conseil, 2)->Contenu().NumeroCours);
         },
         false},
        {"pupil in a set", [&] { return eleveJeu(jeuA, trimestre1); }, true},
        {"pupil in a second set of the period", [&] { return eleveJeu(jeuB, trimestre1); }, false},
        {"pupil in a set of another period", [&] { return eleveJeu(jeuB, trimestre2); }, true},
        {"second set of one label", [&] { return jeu(u"A", trimestre1); }, false},
        {"weight of a subject", [&] { return poids(classe, maths); }, true},
        {"weight on the reserved subject", [&] { return poids(classe, B->XiMatiere()->NumeroMatiereVide()); },
         false},
        {"weight on the reserved class", [&] { return poids(B->XiClasse()->NumeroClasseVide(), maths); },
         false},
        {"exam mark", [&] { return noteExamen(trimestre1); }, true},
        {"exam mark of the subject group for another period", [&] { return noteExamen(trimestre2); }, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        if (c.Accepte)
            EXPECT_NE(c.Creer(), 0u);
        else
            EXPECT_THROW(c.Creer(), EOperationImpossibleCS);
    }
    TypeRelationClasseMatiere r;
    B->XiRelationClasseMatiere()->InitialiserArticle(&r);
    EXPECT_EQ(r.Poids, 1u);
    TypeCoefficientGeneral coefficient;
    B->XiCoefficientGeneral()->InitialiserArticle(&coefficient);
    EXPECT_EQ(coefficient.Coefficient, 256);
    EXPECT_EQ(coefficient.NumeroJeuCoefficient, 0u);
}

TEST_F(Notes, MarkingPeriodsKindsAndDates) {
    TXiPeriodeNotation* periodes = B->XiPeriodeNotation();
    const TDateTime debutAnnee = B->ParametresAnnee()->PremiereDate();
    const TDateTime finAnnee = B->ParametresAnnee()->DerniereDate();
    // The second semester's stored end before the end of the year.
    B->ParametresAnnee()->SetDateFinPeriodeNotationOfficielle(SecondSemestre, finAnnee - 10);
    const uint32_t utilisateur = Periode(u"Stage", 45600, 45610);
    const uint32_t sansDates = Periode(u"Projet");
    const uint32_t bac = periodes->PeriodeDOrigine(OCPN_Expl_BacBlanc);

    struct {
        const char* Cas;
        uint32_t Periode;
        TypeGenrePeriodeNotation Genre;
        double Debut;
        double Fin;
        uint8_t GenreBornes;
        double DebutBornes;
        double FinBornes;
    } const cas[] = {
        {"trimester 1", Officielle(PremierTrimestre), pnTrimestre1, debutAnnee,
         FinOfficielle(PremierTrimestre) - 1, 2, debutAnnee, FinOfficielle(PremierTrimestre) - 1},
        {"trimester 2", Officielle(SecondTrimestre), pnTrimestre2, FinOfficielle(PremierTrimestre),
         FinOfficielle(SecondTrimestre) - 1, 2, FinOfficielle(PremierTrimestre),
         FinOfficielle(SecondTrimestre) - 1},
        {"trimester 3", Officielle(TroisiemeTrimestre), pnTrimestre3, FinOfficielle(SecondTrimestre),
         FinOfficielle(TroisiemeTrimestre), 2, FinOfficielle(SecondTrimestre),
         FinOfficielle(TroisiemeTrimestre)},
        {"semester 1", Officielle(PremierSemestre), pnSemestre1, debutAnnee,
         FinOfficielle(PremierSemestre) - 1, 2, debutAnnee, FinOfficielle(PremierSemestre) - 1},
        // Its extent ends with the year whatever the stored end of the second semester.
        {"semester 2", Officielle(SecondSemestre), pnSemestre2, FinOfficielle(PremierSemestre),
         FinOfficielle(SecondSemestre), 2, FinOfficielle(PremierSemestre), finAnnee},
        {"whole year", Officielle(PeriodeContinue), pnAnnuelle, debutAnnee, FinOfficielle(PeriodeContinue), 2,
         debutAnnee, finAnnee},
        {"user period", utilisateur, pnAnnuelle, 45600, 45610, 4, 45600, 45610},
        {"user period without dates", sansDates, pnAnnuelle, 0, 0, 4, debutAnnee, finAnnee},
        {"mock baccalaureate", bac, pnAnnuelle, 0, 0, 4, debutAnnee, finAnnee},
        {"no period", 0, pnAnnuelle, 0, 0, 1, debutAnnee, finAnnee},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        EXPECT_EQ(periodes->GenrePeriode(c.Periode), c.Genre);
        EXPECT_EQ(double(periodes->DateDebutEffective(c.Periode)), c.Debut);
        EXPECT_EQ(double(periodes->DateFinEffective(c.Periode)), c.Fin);
        const TypeBornesPeriode bornes = periodes->BornesPeriode(2, c.Periode, 0, 0);
        EXPECT_EQ(bornes.Genre, c.GenreBornes);
        EXPECT_EQ(double(bornes.DateDebut), c.DebutBornes);
        EXPECT_EQ(double(bornes.DateFin), c.FinBornes);
    }
    const TypeBornesPeriode donnees = periodes->BornesPeriode(3, 0, 45000, 45001);
    EXPECT_EQ(double(donnees.DateDebut), 45000);
    EXPECT_EQ(double(donnees.DateFin), 45001);

    // The reference period of the official ones and of 0 is trimester 1; a user period keeps its own.
    for (uint32_t periode : {Officielle(TroisiemeTrimestre), 0u, utilisateur}) {
        uint32_t reference = periode;
        periodes->PeriodeDeReference(reference);
        EXPECT_EQ(reference, periode == utilisateur ? utilisateur : Officielle(PremierTrimestre));
    }
    EXPECT_EQ(periodes->IndicePeriodeOfficielle(999), 6u);
    EXPECT_EQ(periodes->PremierePeriodeOfficielleDuGenre(TypeGenreNotation::Semestrielle),
              Officielle(PremierSemestre));
    EXPECT_EQ(periodes->PeriodesOfficiellesDuGenre(TypeGenreNotation::Semestrielle),
              (TNumerosNotes{Officielle(PremierSemestre), Officielle(SecondSemestre)}));
    EXPECT_EQ(periodes->PeriodesNonOfficielles().size(), 5u);

    // A semester's layout for a class marked by trimesters is none, even with a relation.
    const uint32_t classe = Classe(u"5A", TypeGenreNotation::Trimestrielle);
    TXiRelationPeriodeNotationClasse* reglages = B->XiRelationPeriodeNotationClasse();
    for (uint32_t periode : {Officielle(PremierSemestre), Officielle(PremierTrimestre)}) {
        TypeRelationPeriodeNotationClasse r;
        reglages->InitialiserArticle(&r);
        r.NumeroClasse = classe;
        r.NumeroPeriodeNotation = periode;
        r.NoteCloturee = true;
        reglages->CreerArticle(r);
    }
    EXPECT_EQ(reglages->BulletinDeLaClasse(classe, Officielle(PremierSemestre)), 0u);
    EXPECT_EQ(reglages->BulletinDeLaClasse(classe, Officielle(PremierTrimestre)),
              B->XiBulletin()->NumeroBulletinStandard());
    EXPECT_TRUE(reglages->NotesCloturees(Officielle(PremierTrimestre), classe));
    EXPECT_FALSE(reglages->NotesCloturees(Officielle(SecondTrimestre), classe));
    EXPECT_FALSE(reglages->AppreciationsCloturees(Officielle(SecondTrimestre), classe));

    // A deleted official period is in no slot, though its number stays there.
    const uint32_t trimestre3 = Officielle(TroisiemeTrimestre);
    EXPECT_EQ(periodes->IndicePeriodeOfficielle(trimestre3), 2u);
    periodes->Supprimer(trimestre3);
    EXPECT_EQ(Officielle(TroisiemeTrimestre), trimestre3);
    EXPECT_EQ(periodes->IndicePeriodeOfficielle(trimestre3), 6u);
}

TEST_F(Notes, AssignmentsCreationDatesAndMarksBetweenDates) {
    TypeDevoir neuf;
    B->XiDevoir()->InitialiserArticle(&neuf);
    TypeDevoir autre;
    B->XiDevoir()->InitialiserArticle(&autre);
    EXPECT_NE(neuf.IdentifiantGUID, autre.IdentifiantGUID);
    EXPECT_EQ(neuf.Moyenne, 65534);
    TypeRelationDevoirService lien;
    B->XiRelationDevoirService()->InitialiserArticle(&lien);
    EXPECT_EQ(lien.NumeroPeriodeNotationPrincipale, Officielle(PremierTrimestre));

    // Two assignments made within one millisecond: the second takes the clock's next value.
    static double horloge;
    horloge = 45000.5;
    DefinirHorloge([] { return TDateTime(horloge += 1.0 / MSecsPerDay); });
    const TDateTime creation = 45000.25;
    const uint32_t premier = Devoir(45010, creation);
    TypeDevoir second;
    B->XiDevoir()->InitialiserArticle(&second);
    second.NumeroService = ServiceEssai();
    second.DateCreation = creation;
    B->XiDevoir()->RendreDateCreationUnique(second, 0);
    DefinirHorloge(nullptr);
    EXPECT_NE(double(second.DateCreation), double(creation));
    EXPECT_NE(B->XiDevoir()->CreerArticle(second), 0u);
    TypeDevoir lui = B->XiDevoir()->GetArticle(premier, 2)->Contenu();
    B->XiDevoir()->RendreDateCreationUnique(lui, premier);
    EXPECT_EQ(double(lui.DateCreation), double(creation));

    const uint32_t eleve = Eleve(u"Durand");
    const uint32_t d1 = Devoir(45020);
    const uint32_t d2 = Devoir(45030);
    const uint32_t n1 = Note(d1, eleve, 12 * 256);
    Note(d2, eleve, NoteAbsent);
    const uint32_t absentSeul = Eleve(u"Leroy");
    Note(d2, absentSeul, NoteAbsentZero);
    struct {
        const char* Cas;
        uint32_t Eleve;
        double Debut;
        double Fin;
        TNumerosNotes Notes;
        double Derniere;
        double Premiere;
    } const cas[] = {
        {"both dates", eleve, 45020, 45030, {n1, B->XiNoteDEleve()->NumeroDeNote(d2, eleve)}, 45020, 45020},
        {"end date 0", eleve, 0, 0, {}, 0, DatePremiereNoteAucune},
        {"only absences",
         absentSeul,
         45000,
         45100,
         {B->XiNoteDEleve()->NumeroDeNote(d2, absentSeul)},
         0,
         DatePremiereNoteAucune},
        {"before the marks", eleve, 45000, 45019, {}, 0, DatePremiereNoteAucune},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        EXPECT_EQ(B->XiNoteDEleve()->NotesDeLEleveEntreLesDates(c.Eleve, c.Debut, c.Fin), c.Notes);
        EXPECT_EQ(double(B->XiNoteDEleve()->DateDerniereNoteDeNotesSansAbsenceEntreLesDates(c.Eleve, c.Debut,
                                                                                            c.Fin)),
                  c.Derniere);
        EXPECT_EQ(double(B->XiNoteDEleve()->DatePremiereNoteDeNotesSansAbsenceEntreLesDates(c.Eleve, c.Debut,
                                                                                            c.Fin)),
                  c.Premiere);
    }
    EXPECT_EQ(double(B->XiNoteDEleve()->DateDernierDevoirAvant(eleve, 45025)), 45020);
    EXPECT_EQ(B->XiNoteDEleve()->NotesDeLEleveDuService(ServiceEssai(), eleve).Count(), 2);
}

TEST_F(Notes, CoefficientSetsAreLookedUpUnderTheirReferencePeriod) {
    const uint32_t classe = Classe(u"2A");
    const uint32_t utilisateur = Periode(u"Option");
    auto jeu = [&](const String& ALibelle, uint32_t APeriode) {
        TypeJeuCoefficient j{0, classe, APeriode, ALibelle};
        return B->XiJeuCoefficient()->CreerArticle(j);
    };
    const uint32_t duTrimestre = jeu(u"Général", Officielle(PremierTrimestre));
    const uint32_t propre = jeu(u"Option", utilisateur);
    struct {
        const char* Cas;
        uint32_t Periode;
        TNumerosNotes Jeux;
    } const cas[] = {
        {"trimester 1", Officielle(PremierTrimestre), {duTrimestre}},
        {"trimester 3", Officielle(TroisiemeTrimestre), {duTrimestre}},
        {"whole year", Officielle(PeriodeContinue), {duTrimestre}},
        {"no period", 0, {duTrimestre}},
        {"user period", utilisateur, {propre}},
        {"another user period", Periode(u"Vide"), {}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        EXPECT_EQ(B->XiJeuCoefficient()->JeuxDeLaClassePourPeriode(classe, c.Periode), c.Jeux);
    }
}

TEST_F(Notes, SessionsAndTheCoursesInTheirWay) {
    const TDateTime debutAnnee = B->ParametresAnnee()->PremiereDate();
    static TDateTime aujourdhui;
    aujourdhui = B->ParametresAnnee()->DerniereDate() + 30.5;
    DefinirHorloge([] { return aujourdhui; });
    TypeSessionConseil hors;
    B->XiSessionConseil()->InitialiserArticle(&hors);
    aujourdhui = debutAnnee + 10.75;
    TypeSessionConseil dedans;
    B->XiSessionConseil()->InitialiserArticle(&dedans);
    DefinirHorloge(nullptr);
    EXPECT_EQ(double(hors.DateDebut), double(debutAnnee));
    EXPECT_EQ(double(hors.DateFin), double(debutAnnee) + 7);
    EXPECT_EQ(double(dedans.DateDebut), double(debutAnnee) + 10);
    EXPECT_EQ(hors.NumeroPeriodeNotation, Officielle(PeriodeContinue));
    EXPECT_EQ(hors.DureeParJour, 2 * hors.PlacesParSequence);

    const uint32_t normal = Cours(EnseignementNormal);
    const uint32_t permanence = Cours(EnseignementPermanence);
    const uint32_t conseil = Cours(ConseilDeClasse);
    const uint32_t pere = Cours(EnseignementNormal, CoursPere);
    const uint32_t fils = Cours(EnseignementAnnule, CoursFils);
    const TNumerosNotes proposes = B->XiCoursGenantSession()->CoursPouvantGenerUneSession();
    for (uint32_t cours : {normal, permanence, fils})
        EXPECT_NE(std::find(proposes.begin(), proposes.end(), cours), proposes.end()) << cours;
    for (uint32_t cours : {conseil, pere})
        EXPECT_EQ(std::find(proposes.begin(), proposes.end(), cours), proposes.end()) << cours;

    const uint32_t session = Session(u"Conseils T1");
    TypeCoursGenantSession lien{0, session, normal, pcgNonObligatoire};
    B->XiCoursGenantSession()->CreerArticle(lien);
    EXPECT_EQ(B->XiCoursGenantSession()->PrioriteDuCours(normal, session), pcgNonObligatoire);
    EXPECT_EQ(B->XiCoursGenantSession()->PrioriteDuCours(permanence, session), pcgAnnule);
    EXPECT_EQ(B->XiCoursGenantSession()->CoursDeLaSession(session), TNumerosNotes{normal});

    TypeHoraireSession horaire;
    B->XiHoraireSession()->InitialiserArticle(&horaire);
    EXPECT_TRUE(horaire.AffichageHeure[Ecran] && horaire.AffichageHeure[Imprimante]);
    horaire.NumeroSession = session;
    horaire.PlaceDansJour = 1;
    EXPECT_NE(B->XiHoraireSession()->CreerArticle(horaire), 0u);
    EXPECT_THROW(B->XiHoraireSession()->CreerArticle(horaire), EOperationImpossibleCS);
    horaire.PositionPlage = H_Fin;
    EXPECT_NE(B->XiHoraireSession()->CreerArticle(horaire), 0u);
}

TEST_F(Notes, CouncilsSummonsesAndUnavailabilities) {
    const uint32_t session1 = Session(u"Conseils T1");
    const uint32_t session2 = Session(u"Conseils T2");
    const uint32_t conseil1 = Conseil(session1, Cours(ConseilDeClasse));
    const uint32_t conseil2 = Conseil(session2, Cours(ConseilDeClasse));
    const TypeConseilDeClasse& nouveau = B->XiConseilDeClasse()->GetArticle(conseil1, 2)->Contenu();
    EXPECT_TRUE(nouveau.EstExtrait);
    EXPECT_EQ(nouveau.CouleurConseil, CouleurFaceBouton);
    EXPECT_EQ(B->XiConseilDeClasse()->ConseilDuCours(nouveau.NumeroCours), conseil1);

    const uint32_t parent = Responsable(u"Bernard");
    const uint32_t c1 = Convocation(conseil1, GCC_Responsable, parent);
    const uint32_t c2 = Convocation(conseil2, GCC_Responsable, parent);
    EXPECT_EQ(B->XiConvocationConseil()->ConvocationsDeLaPersonne(parent, GCC_Responsable),
              (TNumerosNotes{c1, c2}));
    EXPECT_EQ(
        B->XiConvocationConseil()->ConvocationsDeLaPersonneDansLaSession(session2, parent, GCC_Responsable),
        TNumerosNotes{c2});
    uint32_t trouvee = 0;
    EXPECT_FALSE(B->XiConvocationConseil()->TrouverConvocation(GCC_Eleve, parent, conseil1, trouvee));
    EXPECT_EQ(trouvee, 0u);

    auto indisponible = [&](uint32_t ASession, uint32_t AFin) {
        TypeIndisponibiliteParticipantConseil i{0, ASession, 0, AFin, PC_Responsable, parent};
        return B->XiIndisponibiliteParticipantConseil()->CreerArticle(i);
    };
    const uint32_t i1 = indisponible(session1, 4);
    const uint32_t i2 = indisponible(session2, 2);
    TXiIndisponibiliteParticipantConseil* indispos = B->XiIndisponibiliteParticipantConseil();
    EXPECT_EQ(indispos->IndisponibilitesDuParticipantDansLaSession(parent, PC_Responsable, 0),
              (TNumerosNotes{i1, i2}));
    EXPECT_EQ(indispos->IndisponibilitesDuParticipantDansLaSession(parent, PC_Responsable, session2),
              TNumerosNotes{i2});
    EXPECT_TRUE(indispos->IndisponibilitesDuParticipantDansLaSession(parent, PC_Eleve, 0).empty());
    TypeIndisponibiliteParticipantConseil sansParticipant{0, session1, 0, 1, PC_Professeur, 999};
    EXPECT_THROW(indispos->CreerArticle(sansParticipant), EOperationImpossibleCS);
}

TEST_F(Notes, SubjectGroupLinksAndExams) {
    const uint32_t eleve = Eleve(u"Petit");
    const uint32_t groupe = MetaMatiere(u"Langues");
    const uint32_t anglais = Matiere(u"Anglais");
    const uint32_t allemand = Matiere(u"Allemand");
    TNumerosNotes liens;
    for (uint32_t matiere : {anglais, allemand, 0u}) {
        TypeRelationMetaMatiereEleve r{0, groupe, eleve, matiere};
        liens.push_back(B->XiRelationMetaMatiereEleve()->CreerArticle(r));
    }
    TNumerosNotes obtenus =
        B->XiRelationMetaMatiereEleve()->RelationsDeLEleveDansLaMetaMatiere(groupe, eleve);
    std::sort(obtenus.begin(), obtenus.end());
    EXPECT_EQ(obtenus, liens);

    // Equal places in a level's order go by persistent identifier.
    const uint32_t niveau = B->XiNiveau()->Niveau3EME();
    const uint32_t autreGroupe = MetaMatiere(u"Arts");
    TypeRelationNiveauMetaMatiere n;
    B->XiRelationNiveauMetaMatiere()->InitialiserArticle(&n);
    n.NumeroNiveau = niveau;
    n.Ordre = 2;
    n.NumeroMetaMatiere = groupe;
    const uint32_t premier = B->XiRelationNiveauMetaMatiere()->CreerArticle(n);
    n.NumeroMetaMatiere = autreGroupe;
    const uint32_t second = B->XiRelationNiveauMetaMatiere()->CreerArticle(n);
    const uint32_t identPremier = B->XiRelationNiveauMetaMatiere()->GetArticle(premier, 2)->Contenu().Ident;
    const uint32_t identSecond = B->XiRelationNiveauMetaMatiere()->GetArticle(second, 2)->Contenu().Ident;
    EXPECT_EQ(B->XiRelationNiveauMetaMatiere()->RelationsDuNiveau(niveau),
              identPremier < identSecond ? (TNumerosNotes{premier, second})
                                         : (TNumerosNotes{second, premier}));

    uint32_t examen = 0;
    for (auto p = B->XiExamenScolaire()->GetEnumerator(); p.Suivant();) {
        examen = p.Numero();
        break;
    }
    ASSERT_NE(examen, 0u);
    TXiRelationExamenScolaireMetaMatiere* epreuves = B->XiRelationExamenScolaireMetaMatiere();
    EXPECT_TRUE(epreuves->ExamensDeMetaMatiere(groupe).empty());
    TypeRelationExamenScolaireMetaMatiere e{0, examen, autreGroupe, 1, u"E1", 256, false, false};
    const uint32_t e1 = epreuves->CreerArticle(e);
    e.NumeroMetaMatiere = groupe;
    const uint32_t e2 = epreuves->CreerArticle(e);
    EXPECT_EQ(epreuves->LiensDExamen(examen), (TNumerosNotes{e1, e2}));
    EXPECT_EQ(epreuves->MetaMatieresDExamen(examen), (TNumerosNotes{groupe, autreGroupe}));
    EXPECT_EQ(epreuves->ExamensDeMetaMatiere(groupe), TNumerosNotes{examen});
    EXPECT_THROW(epreuves->CreerArticle(e), EOperationImpossibleCS);

    const uint32_t note = Note(Devoir(45010), eleve, 256);
    TypeMasqueNote masque{0, note, 0};
    const uint32_t m = B->XiMasqueNote()->CreerArticle(masque);
    EXPECT_EQ(B->XiMasqueNote()->MasqueDeArticle(m), 0);
    EXPECT_EQ(B->XiMasqueNote()->MasqueDeArticle(0), 0xFFFE);
    EXPECT_THROW(B->XiMasqueNote()->CreerArticle(masque), EOperationImpossibleCS);
}

TEST_F(Notes, ReportCardCommentsAndTheirBanks) {
    struct {
        const char16_t* Texte;
        Type_Evolution::TypeEvolution Evolution;
    } const signes[] = {
        {u"+", Type_Evolution::Hausse}, {u"-", Type_Evolution::Baisse}, {u"=", Type_Evolution::sTable},
        {u" +", Type_Evolution::Vide},  {u"", Type_Evolution::Vide},    {u"++", Type_Evolution::Vide},
    };
    for (const auto& s : signes)
        EXPECT_EQ(Type_Evolution::EvolutionDeTexte(s.Texte), s.Evolution) << ToUtf8(s.Texte);

    const uint32_t eleve = Eleve(u"Moreau");
    const uint32_t classe = Classe(u"1A");
    auto commentaire = [&](uint32_t ARang) {
        TypeAppreciation a{
            0, eleve, classe, 0, Officielle(PremierTrimestre), ARang, u"Bien", Type_Evolution::Hausse};
        return B->XiAppreciation()->CreerArticle(a);
    };
    EXPECT_NE(commentaire(0), 0u);
    EXPECT_NE(commentaire(1), 0u);
    EXPECT_THROW(commentaire(1), EOperationImpossibleCS);

    const uint32_t professeur = Professeur(u"Curie");
    auto famille = [&](uint32_t AProfesseur) {
        TypeFamilleGenerique f{0, TypeGenreFamilleGenerique::Conseil, AProfesseur, u"Encouragements"};
        return B->XiFamilleGenerique()->CreerArticle(f);
    };
    EXPECT_NE(famille(0), 0u);
    EXPECT_NE(famille(professeur), 0u);
    EXPECT_THROW(famille(0), EOperationImpossibleCS);
}

} // namespace

// Sequences and absence slots, and the exchange records of a base (import reports and sources,
// absences in the administration's format, correspondences with the marks product, previous
// years, activities outside teaching, teacher-side bases) in a school base.

#include "foundation/rtl/Format.h"
#include "queries/schema/tests/SchemaEssai.h"
#include "tables/establishment/TableCP_FichierExterne.h"
#include "tables/people/TableBrv_Authentifiant.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/remaining/TableBrv_AbsenceFormatGEP.h"
#include "tables/remaining/TableBrv_AHE.h"
#include "tables/remaining/TableBrv_AnneePrecedente.h"
#include "tables/remaining/TableBrv_BasesProfesseurs.h"
#include "tables/remaining/TableBrv_Correspondance.h"
#include "tables/remaining/TableCP_RapportDImport.h"
#include "tables/remaining/TableCP_SourceImportAuto.h"
#include "tables/schoollife/TableBrv_MotifAbsenceEleve.h"
#include "tables/schoollife/TableBrv_MotifRetard.h"
#include "tables/schoollife/TableBrv_SequenceAbsence.h"
#include "tables/timetable/TableBrv_ContraintesProfesseur.h"
#include "tables/timetable/TableBrv_Sequence.h"
#include "tables/timetable/TableBrv_SequenceGrille.h"

#include <gtest/gtest.h>

namespace {

using TNumerosEchanges = std::vector<uint32_t>;

class SequencesEtEchanges : public ::testing::Test, public TSchemaEssai {
protected:
    SequencesEtEchanges() : TSchemaEssai(u"echanges") {}

    uint32_t Slot(const String& ACode, TypeOrigineCreationSequenceAbsence AOrigine, const String& ADebut) {
        TypeSequenceAbsence s;
        B->XiSequenceAbsence()->InitialiserArticle(&s);
        s.CodeSequence = ACode;
        s.OrigineCreation = AOrigine;
        s.ChaineHeureDebut = ADebut;
        return B->XiSequenceAbsence()->CreerArticle(s);
    }

};

TEST(SequenceAbsence, TheOriginOfACode) {
    const struct {
        const char16_t* Code;
        TypeOrigineCreationSequenceAbsence Origine;
    } cas[] = {
        {u"M1", OCSA_Expl_M1},      {u" m3 ", OCSA_Expl_M3},     {u"\tS4\r\n", OCSA_Expl_S4},
        {u"s0", OCSA_Expl_S0},      {u"M5", OCSA_Expl_M5},       {u"M6", OCSA_Utilisateur},
        {u"", OCSA_Utilisateur},    {u"S 1", OCSA_Utilisateur},  {u"M1a", OCSA_Utilisateur},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(ToUtf8(c.Code));
        EXPECT_EQ(TXiSequenceAbsence::OrigineCreationDeCode(c.Code), c.Origine);
    }
}

TEST_F(SequencesEtEchanges, TheTenPredefinedSlotsAreMadeWhereTheirCodeIsMissing) {
    TXiSequenceAbsence& slots = *B->XiSequenceAbsence();
    ASSERT_EQ(slots.NombreArticles(), 10u);
    const uint32_t m3 = slots.SequenceDeCode(u"M3");
    TypeSequenceAbsence s;
    slots.LireArticle(m3, s);
    EXPECT_EQ(s.OrigineCreation, OCSA_Expl_M3);
    EXPECT_EQ(s.ChaineHeureDebut, u"10H00");
    EXPECT_EQ(s.ChaineHeureFin, u"11H00");
    EXPECT_DOUBLE_EQ(double(s.HeureDebutSequence), 10.0 / 24);
    EXPECT_EQ(s.GenreSequence, SeqMatin);
    slots.LireArticle(slots.SequenceDeCode(u"S0"), s);
    EXPECT_EQ(s.GenreSequence, SeqSoir);
    EXPECT_EQ(ChercherParOrigine(slots.IndexOrigine, OCSA_Expl_S4), slots.SequenceDeCode(u"S4"));

    // Complete: nothing is made. Without S4: S4 alone.
    const std::vector<uint32_t> avant = slots.TrouverOuCreerSequencesPredefinies(false);
    EXPECT_EQ(slots.NombreArticles(), 10u);
    slots.Supprimer(slots.SequenceDeCode(u"S4"));
    EXPECT_EQ(slots.TrouverOuCreerSequencesPredefinies(true).back(), 0u);
    const std::vector<uint32_t> apres = slots.TrouverOuCreerSequencesPredefinies(false);
    EXPECT_EQ(slots.NombreArticles(), 10u);
    EXPECT_TRUE(std::equal(avant.begin(), avant.end() - 1, apres.begin()));
    EXPECT_EQ(apres.back(), slots.SequenceDeCode(u"S4"));

    // A predefined slot renamed by its users still stands for its origin: no second slot of
    // that origin is attempted.
    slots.LireArticle(m3, s);
    s.CodeSequence = u"Matin 3";
    slots.ModifierArticle(m3, s);
    EXPECT_EQ(slots.TrouverOuCreerSequencesPredefinies(false)[2], m3);
    EXPECT_EQ(slots.NombreArticles(), 10u);
}

TEST_F(SequencesEtEchanges, SlotsAreUniqueByCodeAndByPredefinedOrigin) {
    EXPECT_NE(Slot(u"E1", OCSA_Utilisateur, u"18H00"), 0u);
    EXPECT_NE(Slot(u"E2", OCSA_Utilisateur, u"18H00"), 0u); // same start text
    EXPECT_ANY_THROW(Slot(u"E1", OCSA_Utilisateur, u"19H00"));
    EXPECT_ANY_THROW(Slot(u"E3", OCSA_Expl_S2, u"19H00"));

    TypeSequencePlaces sequence{0, u"MAT", 0, 4};
    B->XiSequence()->CreerArticle(sequence);
    EXPECT_ANY_THROW(B->XiSequence()->CreerArticle(sequence));
    EXPECT_NE(B->XiSequence()->SequenceDeCode(u"MAT"), 0u);
    TypeSequenceGrille grille{};
    grille.Nom = u"Matin";
    grille.AffichageSequence[PourImpression] = true;
    B->XiSequenceGrille()->CreerArticle(grille);
    EXPECT_NE(B->XiSequenceGrille()->CreerArticle(grille), 0u);
}

TEST_F(SequencesEtEchanges, TheKindsOfResourceAndOfAbsenceNameTheirTables) {
    const struct {
        const TTypeInfo* Genre;
        int64_t Valeur;
        TXiClientServeur_* Table;
    } cas[] = {
        {TypeInfo<TypeCorrespondanceRessourceTlx>(), MatiereTlx, B->XiMatiere()},
        {TypeInfo<TypeCorrespondanceRessourceTlx>(), ProfTlx, B->XiProfesseur()},
        {TypeInfo<TypeCorrespondanceRessourceTlx>(), ClasseTlx, B->XiClasse()},
        {TypeInfo<TypeCorrespondanceRessourceTlx>(), GroupeTlx, B->XiGroupe()},
        {TypeInfo<TypeGenreAbsence>(), T_Absence, B->XiMotifAbsenceEleve()},
        {TypeInfo<TypeGenreAbsence>(), T_Retard, B->XiMotifRetard()},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(ToUtf8(GetEnumName(c.Genre, c.Valeur)));
        ASSERT_NE(c.Table, nullptr);
        EXPECT_EQ(B->AssocGenre()->TableDuGenre(c.Genre, c.Valeur), c.Table);
    }
}

TEST_F(SequencesEtEchanges, AnAbsenceInTheAdministrationsFormatNamesAReasonOfItsKind) {
    const uint32_t eleve = Eleve(u"Durand");
    auto motifAbsence = [&](const String& ALibelle) {
        TypeMotifAbsenceEleve m;
        B->XiMotifAbsenceEleve()->InitialiserArticle(&m);
        m.Libelle = ALibelle;
        return B->XiMotifAbsenceEleve()->CreerArticle(m);
    };
    const uint32_t maladie = motifAbsence(u"Maladie");
    motifAbsence(u"Famille");
    const uint32_t sport = motifAbsence(u"Sport");
    TypeMotifRetard mr;
    B->XiMotifRetard()->InitialiserArticle(&mr);
    mr.Libelle = u"Transport";
    const uint32_t transport = B->XiMotifRetard()->CreerArticle(mr);
    ASSERT_EQ(transport, maladie); // one reason number in each kind's table
    ASSERT_FALSE(B->XiMotifRetard()->Existe(sport));

    TXiAbsenceFormatGEP& absences = *B->XiAbsenceFormatGEP();
    auto absence = [&](TypeGenreAbsence AGenre, uint32_t AMotif, double ADebut) {
        TypeAbsenceFormatGEP a{};
        a.NumeroEleve = eleve;
        a.Genre = AGenre;
        a.NumeroMotif = AMotif;
        a.DateHeureDebut = ADebut;
        return absences.CreerArticle(a);
    };
    // A lateness without reason, or with a lateness reason; never with a number only the
    // absence reasons hold.
    const uint32_t retardSans = absence(T_Retard, 0, 1);
    const uint32_t retard = absence(T_Retard, transport, 2);
    const uint32_t abs1 = absence(T_Absence, maladie, 3);
    const uint32_t abs2 = absence(T_Absence, maladie, 4);
    absence(T_Absence, sport, 5);
    EXPECT_THROW(absence(T_Retard, sport, 6), EExceptionReferencementInvalide);
    TypeAbsenceFormatGEP sansEleve{};
    EXPECT_THROW(absences.CreerArticle(sansEleve), EExceptionReferencementInvalide);

    EXPECT_EQ(absences.NombreAbsencesFormatGEP(), 3u);
    EXPECT_EQ(absences.AbsencesFormatGEPDeLEleve(eleve).size(), 5u);
    // The reason numbers of the two kinds are told apart by the kind.
    EXPECT_EQ(absences.AbsencesFormatGEPDuMotif(maladie, T_Absence), (TNumerosEchanges{abs1, abs2}));
    EXPECT_EQ(absences.AbsencesFormatGEPDuMotif(transport, T_Retard), (TNumerosEchanges{retard}));
    EXPECT_EQ(absences.AbsencesFormatGEPDuMotif(0, T_Retard), (TNumerosEchanges{retardSans}));
    EXPECT_TRUE(absences.AbsencesFormatGEPDuMotif(sport, T_Retard).empty());
}

TEST_F(SequencesEtEchanges, ACorrespondenceNamesAResourceByItsIdentifier) {
    const uint32_t professeur = Professeur(u"Martin");
    const uint32_t ident = B->XiProfesseur()->IdentDeNumero(professeur);
    TXiCorrespondance& correspondances = *B->XiCorrespondance();
    TypeCorrespondance c{0, ident, u"Martin", u"Paul", ProfTlx};
    const uint32_t prof = correspondances.CreerArticle(c);
    EXPECT_ANY_THROW(correspondances.CreerArticle(c));
    // The same labels for another kind: the identifier is then looked for among the subjects.
    c.Genre = MatiereTlx;
    c.IdentVRT = B->XiMatiere()->IdentDeNumero(B->XiMatiere()->NumeroMatiereVide());
    EXPECT_NE(correspondances.CreerArticle(c), 0u);
    c.Genre = ClasseTlx;
    c.IdentVRT = 999999;
    EXPECT_THROW(correspondances.CreerArticle(c), EExceptionReferencementInvalide);
    EXPECT_EQ(correspondances.CorrespondancesDeLaRessource(ProfTlx, ident), (TNumerosEchanges{prof}));
    EXPECT_TRUE(correspondances.CorrespondancesDeLaRessource(ClasseTlx, ident).empty());
}

TEST_F(SequencesEtEchanges, TeacherSideBasesAreKeyedOnTheirExportDate) {
    const uint32_t professeur = Professeur(u"Martin");
    TXiBasesProfesseurs& bases = *B->XiBasesProfesseurs();
    auto copie = [&](uint32_t AGeneration, double AExport, double AImport) {
        TypeBasesProfesseurs b{};
        b.NumeroProfesseur = professeur;
        b.NoGeneration = AGeneration;
        b.InfosRecuperees[ExportBaseProfesseur].Date = AExport;
        b.InfosRecuperees[ImportBaseProfesseur].Date = AImport;
        return bases.CreerArticle(b);
    };
    const uint32_t premiere = copie(1, 10, 20);
    EXPECT_ANY_THROW(copie(1, 10, 30));
    const uint32_t autreExport = copie(1, 11, 15);
    const uint32_t autreGeneration = copie(2, 10, 25);
    EXPECT_EQ(bases.BasesDuProfesseur(professeur).size(), 3u);
    // The latest import first.
    TypeBasesProfesseurs cle{};
    cle.NumeroProfesseur = professeur;
    EXPECT_EQ(bases.IndexProfesseurImportDecroissant->NumerosCorrespondants(cle, 1),
              (TNumerosEchanges{autreGeneration, premiere, autreExport}));
    TypeBasesProfesseurs sansProfesseur{};
    EXPECT_THROW(bases.CreerArticle(sansProfesseur), EExceptionReferencementInvalide);
}

TEST_F(SequencesEtEchanges, UniqueKeysOfTheExchangeRecords) {
    TypeAHE ahe{0, u"TUT", u"Tutorat", u"", Etablissement, false};
    const uint32_t tutorat = B->XiAHE()->CreerArticle(ahe);
    ahe.Genre = Academie;
    EXPECT_ANY_THROW(B->XiAHE()->CreerArticle(ahe));
    ahe.Code = u"TUT2";
    EXPECT_NE(B->XiAHE()->CreerArticle(ahe), 0u);
    EXPECT_EQ(B->XiAHE()->ChercherAHE(u"TUT", u"Tutorat"), tutorat);
    EXPECT_EQ(B->XiAHE()->ChercherAHE(u"TUT", u"Autre"), 0u);

    TypeAnneePrecedente annee{0, u"2025-2026", 1, 2};
    B->XiAnneePrecedente()->CreerArticle(annee);
    EXPECT_ANY_THROW(B->XiAnneePrecedente()->CreerArticle(annee));

    // Per kind of data, failures first, each group newest first; one import per kind,
    // outcome and instant.
    TXiSourceImportAuto& sources = *B->XiSourceImportAuto();
    auto source = [&](const String& AType, bool ASansErreur, double ADate) {
        TypeSourceImportAuto s{};
        s.TypeDonnees = AType;
        s.SansErreur = ASansErreur;
        s.DateDImport = ADate;
        return sources.CreerArticle(s);
    };
    const uint32_t ok1 = source(u"ELEVES", true, 1);
    const uint32_t echec1 = source(u"ELEVES", false, 1);
    const uint32_t ok2 = source(u"ELEVES", true, 2);
    const uint32_t echec2 = source(u"ELEVES", false, 2);
    source(u"PROFS", false, 3);
    EXPECT_ANY_THROW(source(u"ELEVES", true, 2));
    TypeSourceImportAuto cle{};
    cle.TypeDonnees = u"ELEVES";
    EXPECT_EQ(sources.IndexTypeSansErreurDate->NumerosCorrespondants(cle, 1),
              (TNumerosEchanges{echec2, echec1, ok2, ok1}));
}

// Whether a report's file is present follows the path rule of external files: a registered
// name that the rule refuses is no report file.
TEST_F(SequencesEtEchanges, AReportsFileIsPresentOnlyUnderTheNameRule) {
    TXiFichierExterne& fichiers = *B->XiFichierExterne();
    TXiRapportDImport& rapports = *B->XiRapportDImport();
    auto rapport = [&](const String& AChemin, uint32_t AGenre) {
        TypeFichierExterne f{0, AGenre, AChemin, 1, u""};
        TypeRapportDImport r{};
        r.Libelle = AChemin;
        r.NumeroFichierExterne = fichiers.CreerArticle(f);
        return rapports.CreerArticle(r);
    };
    const struct {
        const char16_t* Chemin;
        uint32_t Genre;
        bool Present;
    } cas[] = {
        {u"Import.xml", TXiRapportDImport::GenreFichierRapport, true},
        {u"..", TXiRapportDImport::GenreFichierRapport, false},
        {u"Import2.xml", 3, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(ToUtf8(c.Chemin));
        EXPECT_EQ(rapports.FichierDuRapportPresent(rapport(c.Chemin, c.Genre)), c.Present);
    }
}

} // namespace

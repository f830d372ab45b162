// The school-life tables of absences, lateness, punishments, sanctions, observations,
// summonses, follow-ups, exemptions and pupil files in a new base: protection of predefined
// rows, the label-to-origin recognisers, the integrity checks and the span queries.

#include "foundation/rtl/Format.h"
#include "queries/schema/tests/SchemaEssai.h"
#include "tables/people/TableBrv_Authentifiant.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/schoollife/TableBrv_AbsenceEleve.h"
#include "tables/schoollife/TableBrv_ActeurDossier.h"
#include "tables/schoollife/TableBrv_ConvocationVieScolaire.h"
#include "tables/schoollife/TableBrv_ConvocationVieScolaireEvenement.h"
#include "tables/schoollife/TableBrv_Dispense.h"
#include "tables/schoollife/TableBrv_Dossier.h"
#include "tables/schoollife/TableBrv_ElementDossier.h"
#include "tables/schoollife/TableBrv_LieuDossier.h"
#include "tables/schoollife/TableBrv_MotifAbsenceEleve.h"
#include "tables/schoollife/TableBrv_MotifRetard.h"
#include "tables/schoollife/TableBrv_NaturePunition.h"
#include "tables/schoollife/TableBrv_NatureSanction.h"
#include "tables/schoollife/TableBrv_ObjetDossier.h"
#include "tables/schoollife/TableBrv_Observation.h"
#include "tables/schoollife/TableBrv_ObservationProfesseurEleve.h"
#include "tables/schoollife/TableBrv_ProgrammationPunition.h"
#include "tables/schoollife/TableBrv_Punition.h"
#include "tables/schoollife/TableBrv_Retard.h"
#include "tables/schoollife/TableBrv_Sanction.h"
#include "tables/schoollife/TableBrv_SuiviAbsenceRetard.h"
#include "tables/timetable/TableBrv_Matiere.h"

#include <gtest/gtest.h>

namespace {

using TNumerosSuivi = std::vector<uint32_t>;

class SuiviEleves : public ::testing::Test {
protected:
    void SetUp() override {
        FBase = BaseInitialiseeEssai();
        B = FBase.get();
        for (auto p = B->XiPersonnel()->GetEnumerator(); p.Suivant();) {
            FPersonnel = p.Numero();
            break;
        }
        ASSERT_NE(FPersonnel, 0u);
    }

    uint32_t Eleve(const String& ANom) {
        TypeEleve e;
        B->XiEleve()->InitialiserArticle(&e);
        e.Nom = ANom;
        for (TypeGenreAuthentifiant genre : {GAut_Brivel, GAut_ENT}) {
            TypeAuthentifiant login = B->XiAuthentifiant()->InitialiserAuthentifiant(GConnex_Eleves, genre);
            login.Login.DeChaine(Format(u"suivi%d", int32_t(++FLogins)));
            (genre == GAut_Brivel ? e.NumeroAuthentifiant : e.NumeroAuthentifiantENT) =
                B->XiAuthentifiant()->CreerArticle(login);
        }
        return B->XiEleve()->CreerArticle(e);
    }
    uint32_t Absence(uint32_t AEleve, uint32_t ADebut, uint32_t AFin) {
        TypeAbsenceEleve a;
        B->XiAbsenceEleve()->InitialiserArticle(&a);
        a.NumeroEleve = AEleve;
        a.PlaceDebut = ADebut;
        a.PlaceFin = AFin;
        return B->XiAbsenceEleve()->CreerArticle(a);
    }
    uint32_t Objet(const String& ALibelle, TypeOrigineCreationObjetDossier AOrigine = OCOD_Utilisateur,
                   bool AExigeDossier = false) {
        TypeObjetDossier o;
        B->XiObjetDossier()->InitialiserArticle(&o);
        o.Libelle = ALibelle;
        o.OrigineCreation = AOrigine;
        o.DossierObligatoire = AExigeDossier;
        return B->XiObjetDossier()->CreerArticle(o);
    }
    uint32_t NaturePunition(const String& ALibelle, TypeOrigineCreationNaturePunition AOrigine,
                            TypeGenrePunition AGenre) {
        TypeNaturePunition n;
        B->XiNaturePunition()->InitialiserArticle(&n);
        n.Libelle = ALibelle;
        n.OrigineCreation = AOrigine;
        n.GenrePunition = AGenre;
        return B->XiNaturePunition()->CreerArticle(n);
    }
    uint32_t NatureSanction(const String& ALibelle, TypeOrigineCreationNatureSanction AOrigine,
                            TypeGenreSanction AGenre) {
        TypeNatureSanction n;
        B->XiNatureSanction()->InitialiserArticle(&n);
        n.Libelle = ALibelle;
        n.OrigineCreation = AOrigine;
        n.GenreSanction = AGenre;
        return B->XiNatureSanction()->CreerArticle(n);
    }
    TypePunition Punition(uint32_t AEleve, uint32_t ANature, uint32_t APlace = 0) {
        TypePunition p;
        B->XiPunition()->InitialiserArticle(&p);
        p.NumeroEleve = AEleve;
        p.NumeroNaturePunition = ANature;
        p.PlaceDemandee = APlace;
        return p;
    }
    TypeSanction Sanction(uint32_t AEleve, uint32_t ANature, uint32_t AObjet) {
        TypeSanction s;
        B->XiSanction()->InitialiserArticle(&s);
        s.NumeroEleve = AEleve;
        s.NumeroNatureSanction = ANature;
        s.NumeroObjetDossier = AObjet;
        return s;
    }

    uint32_t Matiere(const String& ALibelle) {
        TypeMatiere m;
        B->XiMatiere()->InitialiserArticle(&m);
        m.Libelle = ALibelle;
        m.Code = ALibelle;
        return B->XiMatiere()->CreerArticle(m);
    }
    uint32_t Dispense(uint32_t AEleve, uint32_t AMatiere, double ADebut, double AFin) {
        TypeDispense d{0, AEleve, AMatiere, ADebut, AFin, u""};
        return B->XiDispense()->CreerArticle(d);
    }
    uint32_t Suivi(TypeGenreAbsenceRetard AGenre, uint32_t AElement, const String& ACommentaire = u"") {
        TypeSuiviAbsenceRetard s;
        B->XiSuiviAbsenceRetard()->InitialiserArticle(&s);
        s.GenreAbsenceRetard = AGenre;
        s.NumeroElement = AElement;
        s.Commentaire = ACommentaire;
        return B->XiSuiviAbsenceRetard()->CreerArticle(s);
    }
    uint32_t Dossier(uint32_t AEleve, uint32_t AObjet, TypeGenreCategorieDossier ACategorie = CD_Comportement,
                     double ADate = 0) {
        TypeDossier d;
        B->XiDossier()->InitialiserArticle(&d);
        d.NumeroEleve = AEleve;
        d.NumeroObjetDossier = AObjet;
        d.GenreCategorieDossier = ACategorie;
        d.DateDossier = ADate;
        return B->XiDossier()->CreerArticle(d);
    }
    uint32_t Element(uint32_t ADossier, TypeGenreElementDossier AGenre, uint32_t AElement) {
        TypeElementDossier e{0, ADossier, AGenre, AElement, false};
        return B->XiElementDossier()->CreerArticle(e);
    }

    std::unique_ptr<TBaseXiTlx> FBase;
    TBaseXiTlx* B = nullptr;
    uint32_t FPersonnel = 0;
    int32_t FLogins = 0;
};

TEST(SuiviElevesLibelles, OldLabelsGiveTheirOrigins) {
    struct {
        const char16_t* Libelle;
        int32_t Attendu;
        int32_t Obtenu;
    } const cas[] = {
        {u"reunion fse", OCMAE_Expl_ReunionFSE,
         TXiMotifAbsenceEleve::OrigineDeLibelleMotifAbsence(u"reunion fse")},
        {u"CONVOCATION ADMINISTRATIVE (absence)", OCMAE_Utilisateur,
         TXiMotifAbsenceEleve::OrigineDeLibelleMotifAbsence(u"CONVOCATION ADMINISTRATIVE")},
        {u"Convocation administrativ", OCMAE_Expl_ConvocationAdministrative,
         TXiMotifAbsenceEleve::OrigineDeLibelleMotifAbsence(u"Convocation administrativ")},
        {u"RAISON FAMILIALE (absence)", OCMAE_Expl_RaisonFamilliale,
         TXiMotifAbsenceEleve::OrigineDeLibelleMotifAbsence(u"RAISON FAMILIALE")},
        {u"REUNION FSE ", OCMAE_Utilisateur,
         TXiMotifAbsenceEleve::OrigineDeLibelleMotifAbsence(u"REUNION FSE ")},
        {u"RAISONS FAMILIALES", OCMR_Expl_RaisonFamilliale,
         TXiMotifRetard::OrigineDeLibelleMotifRetard(u"RAISONS FAMILIALES")},
        {u"RAISON FAMILIALE (lateness)", OCMR_Utilisateur,
         TXiMotifRetard::OrigineDeLibelleMotifRetard(u"RAISON FAMILIALE")},
        {u"reunion delegue", OCMR_Expl_ReunionDelegues,
         TXiMotifRetard::OrigineDeLibelleMotifRetard(u"reunion delegue")},
        {u"REUNION DELEGUES (lateness)", OCMR_Utilisateur,
         TXiMotifRetard::OrigineDeLibelleMotifRetard(u"REUNION DELEGUES")},
        {u"CONVOCATION ADMINISTRATIVE (lateness)", OCMR_Expl_ConvocationAdministrative,
         TXiMotifRetard::OrigineDeLibelleMotifRetard(u"CONVOCATION ADMINISTRATIVE")},
        {u"tig", OCNP_Pre_TIG, TXiNaturePunition::OrigineDeLibelleNaturePunition(u"tig")},
        {u"DEVOIR SUPPLÉMENTAIRES", OCNP_Pre_DevoirsSupp,
         TXiNaturePunition::OrigineDeLibelleNaturePunition(u"DEVOIR SUPPLÉMENTAIRES")},
        {u"Devoirs supplémentaires", OCNP_Utilisateur,
         TXiNaturePunition::OrigineDeLibelleNaturePunition(u"Devoirs supplémentaires")},
        {u"BLÂME", int32_t(TypeOrigineCreationNatureSanction::OCNS_Pre_Blame),
         int32_t(TXiNatureSanction::OrigineDeLibelleNatureSanction(u"BLÂME"))},
        {u"exclusion dp", int32_t(TypeOrigineCreationNatureSanction::OCNS_Pre_ExclusionDP),
         int32_t(TXiNatureSanction::OrigineDeLibelleNatureSanction(u"exclusion dp"))},
        {u"Responsabilisation", int32_t(TypeOrigineCreationNatureSanction::OCNS_Utilisateur),
         int32_t(TXiNatureSanction::OrigineDeLibelleNatureSanction(u"Responsabilisation"))},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(ToUtf8(c.Libelle));
        EXPECT_EQ(c.Obtenu, c.Attendu);
    }
}

TEST_F(SuiviEleves, PredefinedRowsAreProtectedAndExamplesAndUserRowsFree) {
    const uint32_t courrier = Objet(u"Signalement à la famille", OCOD_Pre_Absenteisme_SignalementALaFamille);
    const uint32_t divorce = Objet(u"Divorce/Séparation", OCOD_Expl_Social_Divorce);
    const uint32_t retenue = NaturePunition(u"Retenue", OCNP_Pre_Retenue, GP_Retenues);
    const uint32_t lignes = NaturePunition(u"Lignes", OCNP_Utilisateur, GP_Autre);
    const uint32_t blame =
        NatureSanction(u"Blâme", TypeOrigineCreationNatureSanction::OCNS_Pre_Blame, GS_Blame);
    const uint32_t rappel =
        NatureSanction(u"Rappel", TypeOrigineCreationNatureSanction::OCNS_Utilisateur, GS_Autre_Sanction);
    TypeMotifRetard motif;
    B->XiMotifRetard()->InitialiserArticle(&motif);
    motif.Libelle = u"DIVERS";
    motif.OrigineCreation = OCMR_Expl_Divers;
    const uint32_t divers = B->XiMotifRetard()->CreerArticle(motif);
    TypeObservation carnet{0, u"Défauts de carnet", OCO_Pre_DefautDeCarnet, OVS_DefautCarnet};
    const uint32_t defaut = B->XiObservation()->CreerArticle(carnet);
    TypeObservation autre{0, u"Bavardages", OCO_Utilisateur, OVS_Autres};
    const uint32_t bavardages = B->XiObservation()->CreerArticle(autre);
    B->XiObservation()->ProtegerObservation(defaut);
    const uint32_t absent = 999;

    struct {
        const char* Cas;
        TXiClientServeur_* Table;
        uint32_t Numero;
        bool Libre;
    } const cas[] = {
        {"predefined object", B->XiObjetDossier(), courrier, false},
        {"example object", B->XiObjetDossier(), divorce, true},
        {"missing object", B->XiObjetDossier(), absent, true},
        {"predefined punishment nature", B->XiNaturePunition(), retenue, false},
        {"user punishment nature", B->XiNaturePunition(), lignes, true},
        {"missing punishment nature", B->XiNaturePunition(), absent, false},
        {"predefined sanction nature", B->XiNatureSanction(), blame, false},
        {"user sanction nature", B->XiNatureSanction(), rappel, true},
        {"example lateness reason", B->XiMotifRetard(), divers, true},
        {"missing lateness reason", B->XiMotifRetard(), absent, false},
        {"protected observation type", B->XiObservation(), defaut, false},
        {"user observation type", B->XiObservation(), bavardages, true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        EXPECT_EQ(c.Table->EstModifiable(c.Numero), c.Libre);
        EXPECT_EQ(c.Table->EstSupprimable(c.Numero), c.Libre);
    }
    EXPECT_EQ(B->XiObservation()->ObservationDefautDeCarnet(), defaut);
    EXPECT_EQ(B->XiObservation()->ObservationDOrigine(OCO_Utilisateur), 0u);
    EXPECT_EQ(B->XiNaturePunition()->NatureDOrigine(OCNP_Utilisateur), 0u);
    EXPECT_EQ(B->XiNaturePunition()->NatureDOrigine(OCNP_Pre_Retenue), retenue);

    // Emptying the table forgets the protected numbers.
    B->XiObservation()->Vider();
    const uint32_t nouveau = B->XiObservation()->CreerArticle(carnet);
    EXPECT_EQ(nouveau, defaut);
    EXPECT_TRUE(B->XiObservation()->ObservationEstLibre(nouveau));
}

TEST_F(SuiviEleves, RowsAreRefusedOnDuplicatesAndMissingRequiredReferences) {
    const uint32_t eleve = Eleve(u"Martin");
    const uint32_t objet = Objet(u"Insulte");
    const uint32_t retenue = NaturePunition(u"Retenue", OCNP_Pre_Retenue, GP_Retenues);
    const uint32_t avertissement = NatureSanction(
        u"Avertissement", TypeOrigineCreationNatureSanction::OCNS_Pre_Avertissement, GS_Avertissement);
    const uint32_t absence = Absence(eleve, 10, 12);
    const uint32_t maths = Matiere(u"Maths");
    const uint32_t dossier = Dossier(eleve, objet);
    const uint32_t convocation = [&] {
        TypeConvocationVieScolaire c;
        B->XiConvocationVieScolaire()->InitialiserArticle(&c);
        c.NumeroEleve = eleve;
        return B->XiConvocationVieScolaire()->CreerArticle(c);
    }();
    auto evenement = [&](TypeGenreConvocationVieScolaire AGenre, uint32_t ANumero) {
        TypeConvocationVieScolaireEvenement e{0, convocation, AGenre, ANumero};
        return B->XiConvocationVieScolaireEvenement()->CreerArticle(e);
    };

    struct {
        const char* Cas;
        std::function<uint32_t()> Creer;
        bool Accepte;
    } const cas[] = {
        {"second absence of a pupil at one start place", [&] { return Absence(eleve, 10, 20); }, false},
        {"absence of a pupil at another start place", [&] { return Absence(eleve, 11, 20); }, true},
        {"absence without pupil", [&] { return Absence(0, 30, 31); }, false},
        {"punishment without nature",
         [&] {
             TypePunition p = Punition(eleve, 0);
             return B->XiPunition()->CreerArticle(p);
         },
         false},
        {"punishment without pupil",
         [&] {
             TypePunition p = Punition(0, retenue);
             return B->XiPunition()->CreerArticle(p);
         },
         true},
        {"sanction without object of file",
         [&] {
             TypeSanction s = Sanction(eleve, avertissement, 0);
             return B->XiSanction()->CreerArticle(s);
         },
         false},
        {"sanction asked by a missing staff member",
         [&] {
             TypeSanction s = Sanction(eleve, avertissement, objet);
             s.GenreIndividu = tGI_Personnel;
             s.NumeroIndividu = 999;
             return B->XiSanction()->CreerArticle(s);
         },
         false},
        {"sanction asked by a staff member",
         [&] {
             TypeSanction s = Sanction(eleve, avertissement, objet);
             s.GenreIndividu = tGI_Personnel;
             s.NumeroIndividu = FPersonnel;
             return B->XiSanction()->CreerArticle(s);
         },
         true},
        {"event naming a missing lateness", [&] { return evenement(CVS_Retard, 1); }, false},
        {"event naming an absence", [&] { return evenement(CVS_Absence, 1); }, true},
        {"behaviour event naming no record", [&] { return evenement(CVS_Comportement, 0); }, true},
        {"second predefined nature of one origin",
         [&] { return NaturePunition(u"Colle", OCNP_Pre_Retenue, GP_Retenues); }, false},
        // A genre beyond its enumeration names no table: with a number it refers to nothing.
        {"event of a genre beyond the enumeration with a number",
         [&] { return evenement(TypeGenreConvocationVieScolaire(9), 1); }, false},
        {"event of a genre beyond the enumeration without number",
         [&] { return evenement(TypeGenreConvocationVieScolaire(9), 0); }, true},
        {"exemption without subject", [&] { return Dispense(eleve, 0, 1, 30); }, false},
        {"exemption without pupil", [&] { return Dispense(0, maths, 1, 30); }, false},
        {"exemption", [&] { return Dispense(eleve, maths, 1, 30); }, true},
        {"second exemption with the same dates", [&] { return Dispense(eleve, maths, 1, 30); }, false},
        {"follow-up naming a missing lateness of its genre", [&] { return Suivi(GAR_Retard, 1); }, false},
        {"follow-up without record", [&] { return Suivi(GAR_Absence, 0); }, false},
        {"follow-up of an absence", [&] { return Suivi(GAR_Absence, absence, u"Appel"); }, true},
        {"identical follow-up", [&] { return Suivi(GAR_Absence, absence, u"Appel"); }, false},
        {"follow-up differing by its comment", [&] { return Suivi(GAR_Absence, absence, u"Rappel"); }, true},
        {"file without object", [&] { return Dossier(eleve, 0); }, false},
        {"file without pupil", [&] { return Dossier(0, objet); }, false},
        {"element without file", [&] { return Element(0, GE_Absence, absence); }, false},
        {"element naming a missing sanction", [&] { return Element(dossier, GE_Sanction, 999); }, false},
        {"element of a genre beyond the enumeration",
         [&] { return Element(dossier, TypeGenreElementDossier(7), absence); }, false},
        {"element naming an absence", [&] { return Element(dossier, GE_Absence, absence); }, true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        if (c.Accepte)
            EXPECT_NE(c.Creer(), 0u);
        else
            EXPECT_THROW(c.Creer(), EOperationImpossibleCS);
    }
}

TEST_F(SuiviEleves, AbsencesMeetSpansComparedUnsigned) {
    const uint32_t eleve = Eleve(u"Durand");
    const uint32_t autre = Eleve(u"Petit");
    const uint32_t courte = Absence(eleve, 5, 8);
    const uint32_t ouverte = Absence(eleve, 10, PlaceFinOuverte);
    Absence(autre, 0, 100);

    struct {
        uint32_t De, A;
        TNumerosSuivi Attendues;
    } const cas[] = {
        {40, 50, {ouverte}},        {10, 10, {ouverte}}, {0, 9, {courte}},
        {8, 20, {courte, ouverte}}, {9, 9, {}},          {0, 0xFFFFFFFFu, {courte, ouverte}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << c.De << ".." << c.A);
        EXPECT_EQ(B->XiAbsenceEleve()->AbsencesDEleveSurIntervalle(eleve, c.De, c.A), c.Attendues);
    }
    EXPECT_EQ(B->XiAbsenceEleve()->DerniereAbsenceDEleve(eleve), ouverte);
    EXPECT_EQ(B->XiAbsenceEleve()->AbsenceOuverteDEleve(eleve), ouverte);
    EXPECT_TRUE(B->XiAbsenceEleve()->EstAbsenceOuverte(ouverte));
    const uint32_t sans = Eleve(u"Sans");
    EXPECT_EQ(B->XiAbsenceEleve()->DerniereAbsenceDEleve(sans), 0u);
    EXPECT_EQ(B->XiAbsenceEleve()->AbsenceOuverteDEleve(sans), 0u);
    EXPECT_EQ(B->XiAbsenceEleve()->NombreAbsencesDEleveSurIntervalle(sans, 0, 100), 0u);
    EXPECT_FALSE(B->XiAbsenceEleve()->MotifDAbsenceEstDispense(courte));
}

TEST_F(SuiviEleves, LatenessOfAGroupOfPupilsAtOnePlace) {
    const uint32_t eleves[] = {Eleve(u"A"), Eleve(u"B"), Eleve(u"C")};
    TypeMotifRetard motif;
    B->XiMotifRetard()->InitialiserArticle(&motif);
    motif.Libelle = u"Bus";
    const uint32_t bus = B->XiMotifRetard()->CreerArticle(motif);
    motif.Libelle = u"Infirmerie";
    motif.Dispense = true;
    const uint32_t infirmerie = B->XiMotifRetard()->CreerArticle(motif);
    auto retard = [&](uint32_t AEleve, uint32_t APlace, uint32_t AMotif) {
        TypeRetard r{};
        r.NumeroEleve = AEleve;
        r.Place = APlace;
        r.NumeroMotif = AMotif;
        r.Duree = 5;
        return B->XiRetard()->CreerArticle(r);
    };
    for (uint32_t e : eleves) retard(e, 12, bus);
    retard(eleves[0], 13, bus);
    const uint32_t dispense = retard(eleves[0], 14, infirmerie);
    const uint32_t sansMotif = retard(eleves[0], 15, 0);

    uint32_t valeur = 99;
    EXPECT_FALSE(B->XiRetard()->MotifCommunDesRetards({}, 12, valeur));
    EXPECT_EQ(valeur, 0u);
    EXPECT_TRUE(B->XiRetard()->MotifCommunDesRetards(eleves, 12, valeur));
    EXPECT_EQ(valeur, bus);
    EXPECT_FALSE(B->XiRetard()->MotifCommunDesRetards(eleves, 13, valeur));
    EXPECT_TRUE(B->XiRetard()->DureeCommuneDesRetards(eleves, 12, valeur));
    EXPECT_EQ(valeur, 5u);
    EXPECT_TRUE(B->XiRetard()->MotifCommunDesRetards(eleves, 40, valeur)); // nobody late
    EXPECT_EQ(valeur, 0u);
    const uint32_t deuxFois[] = {eleves[1], eleves[1]};
    EXPECT_EQ(B->XiRetard()->RetardsDElevesALaPlace(deuxFois, 12).size(), 1u);
    EXPECT_THROW(retard(eleves[1], 12, 0), EOperationImpossibleCS);

    const TNumerosSuivi tous = B->XiRetard()->RetardsDEleveSurIntervalle(eleves[0], 14, 15, false);
    EXPECT_EQ(tous, (TNumerosSuivi{dispense, sansMotif}));
    EXPECT_EQ(B->XiRetard()->RetardsDEleveSurIntervalle(eleves[0], 14, 15, true), TNumerosSuivi{sansMotif});
}

TEST_F(SuiviEleves, SanctionsInForceByDayAndHalfDay) {
    const uint32_t eleve = Eleve(u"Bernard");
    const uint32_t objet = Objet(u"Violence physique");
    const uint32_t temporaire = NatureSanction(
        u"Exclusion temporaire", TypeOrigineCreationNatureSanction::OCNS_Pre_ExclusionTemporaireEtablissement,
        GS_ExclusionTemporaireEtablissement);
    const uint32_t dp = NatureSanction(
        u"Exclusion DP", TypeOrigineCreationNatureSanction::OCNS_Pre_ExclusionDP, GS_ExclusionDP);
    const uint32_t definitive = NatureSanction(
        u"Exclusion définitive", TypeOrigineCreationNatureSanction::OCNS_Pre_ExclusionDefinitive,
        GS_ExclusionDefinitive);
    const uint32_t avertissement = NatureSanction(
        u"Avertissement", TypeOrigineCreationNatureSanction::OCNS_Pre_Avertissement, GS_Avertissement);
    const double jour = 46000;
    auto sanction = [&](uint32_t ANature, double ADebut, double AFin, float AJours, TypeDemiJournee ADemi) {
        TypeSanction s = Sanction(eleve, ANature, objet);
        s.DateDebut = ADebut;
        s.DateFin = AFin;
        s.NombreDeJours = AJours;
        s.DemiJourneeDebut = ADemi;
        return B->XiSanction()->CreerArticle(s);
    };
    const uint32_t apresMidi = sanction(temporaire, jour + 0.5, jour + 0.75, 0.5f, ApresMidi);
    const uint32_t matinDP = sanction(dp, jour, jour, 0.5f, Matin);
    const uint32_t sansDebut = sanction(definitive, 0, 0, 0, Matin);
    sanction(avertissement, jour, jour, 1, Matin);
    const TypeDemiJournees m{Matin}, am{ApresMidi}, journee{Matin, ApresMidi};

    struct {
        const char* Cas;
        TypeGenreSanction Genre;
        double Date;
        TypeDemiJournees Demi;
        uint32_t Attendue;
    } const cas[] = {
        {"half-day exclusion, its afternoon", GS_ExclusionTemporaireEtablissement, jour, am, apresMidi},
        {"half-day exclusion, the whole day", GS_ExclusionTemporaireEtablissement, jour, journee, apresMidi},
        {"half-day exclusion, the morning", GS_ExclusionTemporaireEtablissement, jour, m, 0},
        {"half-day exclusion, the next day", GS_ExclusionTemporaireEtablissement, jour + 1, journee, 0},
        {"half-board, the whole day", GS_ExclusionDP, jour, journee, matinDP},
        {"half-board, the morning", GS_ExclusionDP, jour, m, matinDP},
        {"half-board, the afternoon", GS_ExclusionDP, jour, am, 0},
        {"permanent without start", GS_ExclusionDefinitive, jour, journee, 0},
        {"warning", GS_Avertissement, jour, journee, 0},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        EXPECT_EQ(B->XiSanction()->SanctionEnVigueur(eleve, c.Genre, c.Date, c.Demi), c.Attendue);
    }
    TypeSanction s;
    B->XiSanction()->LireArticle(sansDebut, s);
    s.DateDebut = jour;
    B->XiSanction()->ModifierArticle(sansDebut, s);
    EXPECT_EQ(B->XiSanction()->SanctionEnVigueur(eleve, GS_ExclusionDefinitive, jour - 1, journee), 0u);
    EXPECT_EQ(B->XiSanction()->SanctionEnVigueur(eleve, GS_ExclusionDefinitive, jour, journee), sansDebut);
    EXPECT_EQ(B->XiSanction()->SanctionEnVigueur(eleve, GS_ExclusionDefinitive, jour + 400, m), sansDebut);
    EXPECT_TRUE(B->XiSanction()->SanctionEstExclusion(sansDebut, true));
    EXPECT_FALSE(B->XiSanction()->SanctionEstExclusion(sansDebut, false));
    EXPECT_EQ(TXiSanction::DureeEnJours(1, 2), 14.0f);
    EXPECT_EQ(TXiSanction::DureeEnJours(3, 2), 0.0f);
}

TEST_F(SuiviEleves, ObservationsByDayBounds) {
    const uint32_t eleve = Eleve(u"Roux");
    const uint32_t autre = Eleve(u"Blanc");
    TypeObservation carnet{0, u"Défauts de carnet", OCO_Pre_DefautDeCarnet, OVS_DefautCarnet};
    const uint32_t defaut = B->XiObservation()->CreerArticle(carnet);
    TypeObservation parents{0, u"Pour les parents", OCO_Utilisateur, OVS_ObservationParent};
    const uint32_t pourParents = B->XiObservation()->CreerArticle(parents);
    const double jour = 46000;
    auto observation = [&](uint32_t AEleve, uint32_t AType, double AQuand) {
        TypeObservationProfesseurEleve o{};
        o.NumeroEleve = AEleve;
        o.NumeroObservation = AType;
        o.DTObservation = AQuand;
        return B->XiObservationProfesseurEleve()->CreerArticle(o);
    };
    const uint32_t veille = observation(eleve, defaut, jour - 1 + 0.7);
    const uint32_t soir = observation(eleve, defaut, jour + 16.5 / 24);
    const uint32_t matin = observation(eleve, pourParents, jour + 0.3);
    observation(autre, defaut, jour + 0.4);
    const uint32_t lendemain = observation(eleve, defaut, jour + 1.2);

    EXPECT_EQ(B->XiObservationProfesseurEleve()->DefautDeCarnetDEleveLeJour(eleve, jour + 0.9), soir);
    EXPECT_EQ(B->XiObservationProfesseurEleve()->DefautDeCarnetDEleveLeJour(autre, jour - 1), 0u);
    EXPECT_EQ(B->XiObservationProfesseurEleve()->ObservationsDEleveEntre(eleve, jour, jour).GetItems(),
              (TNumerosSuivi{soir, matin}));
    EXPECT_EQ(
        B->XiObservationProfesseurEleve()->ObservationsDEleveEntre(eleve, jour - 1, jour + 1).GetItems(),
        (TNumerosSuivi{veille, soir, matin, lendemain}));
    EXPECT_EQ(B->XiObservationProfesseurEleve()
                  ->ObservationsDEleveDeGenreEntre(eleve, OVS_ObservationParent, jour - 1, jour + 1)
                  .GetItems(),
              TNumerosSuivi{matin});
}

// A staff member's summonses are those of his kind: a teacher of the same article number
// summons on his own account.
TEST_F(SuiviEleves, AStaffMembersSummonsesLeaveOutATeacherOfTheSameNumber) {
    ASSERT_TRUE(B->XiProfesseur()->Existe(FPersonnel));
    const uint32_t eleve = Eleve(u"Perrin");
    auto convocation = [&](TypeGenreIndividu AGenre) {
        TypeConvocationVieScolaire c;
        B->XiConvocationVieScolaire()->InitialiserArticle(&c);
        c.NumeroEleve = eleve;
        c.GenreIndividu = AGenre;
        c.NumeroIndividu = FPersonnel;
        return B->XiConvocationVieScolaire()->CreerArticle(c);
    };
    const uint32_t parLePersonnel = convocation(tGI_Personnel);
    const uint32_t parLeProfesseur = convocation(tGI_Professeur);
    EXPECT_EQ(B->XiConvocationVieScolaire()->ConvocationsDePersonnel(FPersonnel), TNumerosSuivi{parLePersonnel});
    EXPECT_EQ(B->XiConvocationVieScolaire()->ConvocationsDEleve(eleve),
              (TNumerosSuivi{parLePersonnel, parLeProfesseur}));
}

TEST_F(SuiviEleves, GenresNameTheSchoolLifeTables) {
    const TAssocParGenreValeurEtTable* assoc = B->AssocGenre();
    EXPECT_EQ(assoc->TableDuGenre(TypeInfo<TypeGenreConvocationVieScolaire>(), CVS_Retard), B->XiRetard());
    EXPECT_EQ(assoc->TableDuGenre(TypeInfo<TypeGenreConvocationVieScolaire>(), CVS_Absence),
              B->XiAbsenceEleve());
    EXPECT_EQ(assoc->TableDuGenre(TypeInfo<TypeGenreConvocationVieScolaire>(), CVS_Observation),
              B->XiObservationProfesseurEleve());
    EXPECT_EQ(assoc->TableDuGenre(TypeInfo<TypeGenreConvocationVieScolaire>(), CVS_Punition),
              B->XiPunition());
    EXPECT_EQ(assoc->TableDuGenre(TypeInfo<TypeGenreConvocationVieScolaire>(), CVS_Comportement), nullptr);
    EXPECT_EQ(assoc->TableDuGenre(TypeInfo<TypeGenreIndividu>(), tGI_Personnel), B->XiPersonnel());
    EXPECT_EQ(assoc->TableDuGenre(TypeInfo<TypeGenreIndividu>(), tGI_Administratif), nullptr);

    struct {
        const TTypeInfo* Genre;
        int64_t Valeur;
        const TXiClientServeur_* Table;
    } const cas[] = {
        {TypeInfo<TypeGenreElementDossier>(), GE_Absence, B->XiAbsenceEleve()},
        {TypeInfo<TypeGenreElementDossier>(), GE_Retard, B->XiRetard()},
        {TypeInfo<TypeGenreElementDossier>(), GE_Dispense, B->XiDispense()},
        {TypeInfo<TypeGenreElementDossier>(), GE_Punition, B->XiPunition()},
        {TypeInfo<TypeGenreElementDossier>(), GE_Sanction, B->XiSanction()},
        {TypeInfo<TypeGenreElementDossier>(), GE_ConvocationVS, B->XiConvocationVieScolaire()},
        {TypeInfo<TypeGenreElementDossier>(), 7, nullptr},
        {TypeInfo<TypeGenreAbsenceRetard>(), GAR_Absence, B->XiAbsenceEleve()},
        {TypeInfo<TypeGenreAbsenceRetard>(), GAR_Retard, B->XiRetard()},
        {TypeInfo<TypeGenreAbsenceRetard>(), 4, nullptr},
        {TypeInfo<TypeGenreConvocationVieScolaire>(), 9, nullptr},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << ToUtf8(String(c.Genre->Name)) << " " << c.Valeur);
        EXPECT_EQ(assoc->TableDuGenre(c.Genre, c.Valeur), c.Table);
    }
}

TEST_F(SuiviEleves, ExemptionsStartingOrEndingInASpan) {
    const uint32_t eleve = Eleve(u"Garnier");
    const uint32_t eps = Matiere(u"EPS");
    const double jour = 46000; // the 1st
    const uint32_t mois = Dispense(eleve, eps, jour, jour + 29);
    const uint32_t longue = Dispense(eleve, eps, jour - 10, jour + 60);
    struct {
        double De, A;
        TNumerosSuivi Attendues;
    } const cas[] = {
        {jour + 24, jour + 39, {mois}}, // ends inside
        {jour, jour, {mois}},           // starts on the only day
        {jour + 9, jour + 19, {}},      // both start before and end after
        {jour - 10, jour - 10, {longue}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << c.De - jour << ".." << c.A - jour);
        EXPECT_EQ(B->XiDispense()->DispensesCommencantOuFinissantEntre(c.De, c.A).GetItems(), c.Attendues);
    }
    EXPECT_EQ(B->XiDispense()->DispensesDEleve(eleve), (TNumerosSuivi{longue, mois}));
    EXPECT_EQ(B->XiDispense()->DispensesDeMatiere(eps).size(), 2u);
}

// Follow-ups found by record and by medium, outside a base: media are not checked.
TEST(SuiviAbsenceRetard, EntriesWithoutSendingMediumComeFirst) {
    TXiSuiviAbsenceRetard suivis(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    suivis.DeclarerReferencements();
    auto suivi = [&](TypeGenreAbsenceRetard AGenre, uint32_t AElement, uint32_t AMediaEnvoi,
                     uint32_t AMediaReponse) {
        TypeSuiviAbsenceRetard s;
        suivis.InitialiserArticle(&s);
        s.GenreAbsenceRetard = AGenre;
        s.NumeroElement = AElement;
        s.Envoi.NumeroMedia = AMediaEnvoi;
        s.Reponse.NumeroMedia = AMediaReponse;
        return suivis.CreerArticle(s);
    };
    const uint32_t courrier = suivi(GAR_Absence, 4, 2, 0);
    EXPECT_FALSE(suivis.ASuiviSansMediaEnvoi(3, GAR_Absence)); // no entry
    EXPECT_FALSE(suivis.ASuiviSansMediaEnvoi(4, GAR_Absence)); // only one sent by a medium
    const uint32_t retard = suivi(GAR_Retard, 4, 0, 2);
    EXPECT_FALSE(suivis.ASuiviSansMediaEnvoi(4, GAR_Absence)); // another genre's record
    EXPECT_TRUE(suivis.ASuiviSansMediaEnvoi(4, GAR_Retard));
    const uint32_t oral = suivi(GAR_Absence, 4, 0, 0);
    EXPECT_TRUE(suivis.ASuiviSansMediaEnvoi(4, GAR_Absence));

    EXPECT_EQ(suivis.SuivisDEnregistrement(4, GAR_Absence), (TNumerosSuivi{oral, courrier}));
    EXPECT_EQ(suivis.SuivisDeMediaEnvoi(2), TNumerosSuivi{courrier});
    EXPECT_EQ(suivis.SuivisDeMediaReponse(2), TNumerosSuivi{retard});
}

TEST_F(SuiviEleves, PupilFilesAndTheOnlyElementThatAgreesWithThem) {
    const uint32_t eleve = Eleve(u"Faure");
    const uint32_t insulte = Objet(u"Insulte");
    const uint32_t autreObjet = Objet(u"Dégradation");
    const uint32_t retenue = NaturePunition(u"Retenue", OCNP_Pre_Retenue, GP_Retenues);
    auto punition = [&](uint32_t AObjet) {
        TypePunition p = Punition(eleve, retenue);
        p.NumeroObjetDossier = AObjet;
        return B->XiPunition()->CreerArticle(p);
    };
    TypeRetard r{};
    r.NumeroEleve = eleve;
    r.Place = 3;
    const uint32_t retard = B->XiRetard()->CreerArticle(r);
    const uint32_t absence = Absence(eleve, 20, 22);

    TypeDossier defaut;
    B->XiDossier()->InitialiserArticle(&defaut);
    EXPECT_TRUE(defaut.EstExtrait);
    EXPECT_TRUE(defaut.Deploye);

    const uint32_t comportement = Dossier(eleve, insulte);
    const uint32_t seule = Element(comportement, GE_Punition, punition(insulte));
    const uint32_t avecRetard = Dossier(eleve, insulte);
    const uint32_t elementRetard = Element(avecRetard, GE_Retard, retard);
    const uint32_t autre = Dossier(eleve, insulte);
    const uint32_t autreObjetPunition = Element(autre, GE_Punition, punition(autreObjet));
    const uint32_t absenteisme = Dossier(eleve, insulte, CD_Absenteisme);
    const uint32_t elementAbsence = Element(absenteisme, GE_Absence, absence);
    const uint32_t retardAbsenteisme = Element(absenteisme, GE_Retard, retard);

    struct {
        const char* Cas;
        uint32_t Element;
        bool Seul;
    } const cas[] = {
        {"only element, a punishment of the file's object", seule, true},
        {"a lateness", elementRetard, false},
        {"a punishment of another object", autreObjetPunition, false},
        {"the absence of an absenteeism file beside a lateness", elementAbsence, true},
        {"the lateness of an absenteeism file", retardAbsenteisme, false},
        {"a missing element", 999, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        EXPECT_EQ(B->XiElementDossier()->EstSeulElementDuDossier(c.Element), c.Seul);
    }
    Element(comportement, GE_Absence, absence);
    EXPECT_FALSE(B->XiElementDossier()->EstSeulElementDuDossier(seule));

    EXPECT_EQ(B->XiElementDossier()->DossiersDEnregistrementAvecObjet(GE_Absence, absence, insulte),
              (TNumerosSuivi{absenteisme, comportement}));
    EXPECT_EQ(B->XiElementDossier()->ElementsDeGenreDansDossier(absenteisme, GE_Absence),
              TNumerosSuivi{elementAbsence});
    EXPECT_EQ(B->XiDossier()->DossiersDObjet(autreObjet), TNumerosSuivi{});
}

TEST_F(SuiviEleves, BehaviourFilesOlderThanAYear) {
    const uint32_t eleve = Eleve(u"Lucas");
    const uint32_t objet = Objet(u"Incivisme");
    const uint32_t ancien = Dossier(eleve, objet, CD_Comportement, EncodeDate(2020, 3, 15) + 0.4);
    Dossier(eleve, objet, CD_Social, EncodeDate(2019, 1, 1));
    const uint32_t finFevrier = Dossier(eleve, objet, CD_Comportement, EncodeDate(2020, 2, 29));
    struct {
        TDateTime Aujourdhui;
        TNumerosSuivi Attendus;
    } const cas[] = {
        {EncodeDate(2021, 2, 28), {}},
        {EncodeDate(2021, 3, 1), {finFevrier}}, // 29 February moved on is 28 February
        {EncodeDate(2021, 3, 15), {finFevrier}},
        {EncodeDate(2021, 3, 16), {ancien, finFevrier}},
    };
    static TDateTime aujourdhui;
    DefinirHorloge([] { return aujourdhui; });
    for (const auto& c : cas) {
        SCOPED_TRACE(ToUtf8(DateToStr(c.Aujourdhui)));
        aujourdhui = c.Aujourdhui;
        EXPECT_EQ(B->XiDossier()->DossiersComportementDePlusDUnAn().GetItems(), c.Attendus);
    }
    DefinirHorloge(nullptr);
}

} // namespace

// The stored attendance: pupils' absences, lateness, boarding and meal absences, canteen counts,
// exemptions, follow-ups and resource absences through a real file by ident, the bytes of the
// current records, the layouts chosen for older bases and what they make of their records,
// broken records.

#include "data/persistence/SerialiseurParametre.h"
#include "storedtables/tables/NetTableBrv_AbsenceFormatGEP.h"
#include "storedtables/tables/NetTableBrv_AbsencesVieScolaire.h"
#include "storedtables/tables/NetTableBrv_Sequences.h"
#include "storedtables/tests/BasesVieScolaireEssai.h"
#include "storedtables/tests/EnregistrementsStockesEssai.h"
#include "storedtables/tests/FichierBrvEssai.h"
#include "storedtables/tests/LecteursAnciensCassesEssai.h"
#include "storedtables/tests/TablesStockeesEssai.h"
#include "tables/people/TableBrv_Authentifiant.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/references/TableBrv_RegimeSortie.h"
#include "tables/schoollife/TableBrv_MotifAbsenceEleve.h"
#include "tables/schoollife/TableBrv_MotifRetard.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_MotifAbsenceRessource.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

using namespace stockees_essai;
using net_essai::Arbre;

template <class X>
auto LuAbsences(X& ATable, uint32_t AIdent) {
    const uint32_t numero = ATable.NumeroDeIdent(AIdent);
    if (numero == 0) throw Exception(u"Ident absent");
    return ATable.GetArticleExistant(numero)->Contenu();
}

uint32_t EleveAbsences(TBaseXiBrvEssai& B, const char16_t* ANom) {
    return liens_essai::EleveLiens(B, ANom);
}

// The base's second teacher (the first is the empty one).
uint32_t ProfesseurAbsences(TBaseXiBrvEssai& B) {
    auto professeur = B.XiProfesseur()->begin();
    return *++professeur;
}

uint32_t MotifEleveAbsences(TBaseXiBrvEssai& B, const char16_t* ALibelle) {
    TypeMotifAbsenceEleve motif;
    B.XiMotifAbsenceEleve()->RemplirArticleDefaut(motif);
    motif.Libelle = ALibelle;
    return B.XiMotifAbsenceEleve()->CreerArticle(motif);
}

uint32_t MotifRetardAbsences(TBaseXiBrvEssai& B, const char16_t* ALibelle) {
    TypeMotifRetard motif;
    B.XiMotifRetard()->RemplirArticleDefaut(motif);
    motif.Libelle = ALibelle;
    return B.XiMotifRetard()->CreerArticle(motif);
}

template <class TNet>
TNet* NetAbsences(TCoupleBrvEssai& C, const char16_t* ANom) {
    auto* net = CoucheDe<TNet>(C.Net->GetNetTableParNom(ANom));
    if (!net) throw Exception(u"Table non enregistrée");
    return net;
}

} // namespace

// Every table filled, a pupil and a reason deleted so that idents and numbers part; read
// back by ident and written again byte for byte.
TEST(NetTablesAbsencesVieScolaire, AttendanceRoundTripsThroughAFileByIdent) {
    TDossierBrvEssai dossier;
    const String nom = dossier.Nom("absences.tlx");
    TCoupleBrvEssai a;
    a.Creer(nom);
    TBaseXiBrvEssai& A = *a.BaseXi;
    const uint32_t parti = EleveAbsences(A, u"PARTI");
    const uint32_t eva = EleveAbsences(A, u"EVA");
    A.XiEleve()->Supprimer(parti);
    const uint32_t prof = ProfesseurAbsences(A);
    const uint32_t efface = MotifEleveAbsences(A, u"Effacé");
    const uint32_t tribunal = MotifEleveAbsences(A, u"Convocation au tribunal");
    A.XiMotifAbsenceEleve()->Supprimer(efface);
    const uint32_t reveil = MotifRetardAbsences(A, u"Réveil tardif");
    TypeMatiere matiere;
    A.XiMatiere()->RemplirArticleDefaut(matiere);
    matiere.Code = u"EPS";
    matiere.Libelle = u"Éducation physique";
    const uint32_t eps = A.XiMatiere()->CreerArticle(matiere);

    TypeAbsenceEleve absence;
    A.XiAbsenceEleve()->RemplirArticleDefaut(absence);
    absence.PlaceDebut = 10;
    absence.PlaceFin = PlaceFinOuverte;
    absence.NumeroEleve = eva;
    absence.NumeroMotif = tribunal;
    absence.DemiJourneesBulletin = -2;
    absence.VuVieScolaire = true;
    absence.NumeroProfesseur = prof;
    absence.StatutSignalement = SignalementAcademie;
    absence.DTSignalementAcademie = TDate(45100);
    absence.Justification = u"certificat";
    const uint32_t numeroAbsence = A.XiAbsenceEleve()->CreerArticle(absence);
    TypeRetard retard;
    A.XiRetard()->RemplirArticleDefaut(retard);
    retard.Place = 20;
    retard.NumeroEleve = eva;
    retard.NumeroMotif = reveil;
    retard.Duree = 15;
    retard.Justification = u"bus";
    const uint32_t numeroRetard = A.XiRetard()->CreerArticle(retard);
    TypeAbsenceInternat internat;
    A.XiAbsenceInternat()->RemplirArticleDefaut(internat);
    internat.NumeroEleve = eva;
    internat.NumeroMotif = tribunal;
    internat.DateDebut = TDateTime(45101.75);
    internat.DateFin = TDateTime(45102.25);
    const uint32_t numeroInternat = A.XiAbsenceInternat()->CreerArticle(internat);
    TypeAbsenceRepas repas;
    A.XiAbsenceRepas()->RemplirArticleDefaut(repas);
    repas.NumeroEleve = eva;
    repas.DateRepas = TDateTime(45103);
    repas.GenreAbsenceRepas[RepasMidi] = TypeSetEtatAbsenceRepas{EAR_Prevue, EAR_Validee};
    const uint32_t numeroRepas = A.XiAbsenceRepas()->CreerArticle(repas);
    TypeControleDemiPension controle;
    A.XiControleDemiPension()->RemplirArticleDefaut(controle);
    controle.Date = TDateTime(45103);
    controle.Verrouille[RepasSoir] = true;
    controle.NombreRepasServis[RepasMidi] = 312;
    A.XiControleDemiPension()->CreerArticle(controle);
    TypeDispense dispense;
    A.XiDispense()->RemplirArticleDefaut(dispense);
    dispense.NumeroEleve = eva;
    dispense.NumeroMatiere = eps;
    dispense.DateDebut = TDateTime(45000);
    dispense.DateFin = TDateTime(45030);
    dispense.Commentaire = u"genou";
    A.XiDispense()->CreerArticle(dispense);
    // One follow-up of each genre, each with its own sending date (the exchange is unique).
    const std::tuple<TypeGenreAbsenceRetard, uint32_t> suivis[] = {{GAR_Absence, numeroAbsence},
                                                                   {GAR_Retard, numeroRetard},
                                                                   {GAR_AbsenceRepas, numeroRepas},
                                                                   {GAR_AbsenceInternat, numeroInternat}};
    for (const auto& [genre, element] : suivis) {
        TypeSuiviAbsenceRetard suivi;
        A.XiSuiviAbsenceRetard()->RemplirArticleDefaut(suivi);
        suivi.GenreAbsenceRetard = genre;
        suivi.NumeroElement = element;
        suivi.Commentaire = u"appel";
        suivi.Envoi.Date = TDateTime(45104.5 + int(genre));
        suivi.Envoi.Interlocuteur = u"mère";
        A.XiSuiviAbsenceRetard()->CreerArticle(suivi);
    }
    TypeAbsenceRessource absent;
    A.XiAbsenceRessource()->RemplirArticleDefaut(absent);
    absent.PlaceDebut = 30;
    absent.PlaceFin = 40;
    absent.NumeroMotif = A.XiMotifAbsenceRessource()->GetMotifStandard(OCMAR_Pre_Examens);
    absent.GenreRessource = Professeur;
    absent.NumeroRessource = prof;
    absent.MemoAbsence = u"jury";
    A.XiAbsenceRessource()->CreerArticle(absent);
    ASSERT_NE(absent.NumeroMotif, 0u);
    a.Enregistrer();
    const TBytes premier = LireFichierCatalogueEssai(nom);
    const String copie = dossier.Nom("copie.tlx");
    EcrireFichierCatalogueEssai(copie, premier);

    TCoupleBrvEssai b;
    EXPECT_EQ(Arbre(b.Lire(copie).get()), u"nil");
    TBaseXiBrvEssai& B = *b.BaseXi;
    auto dansB = [](auto* ATableA, auto* ATableB, uint32_t ANumero) {
        return ATableB->NumeroDeIdent(ATableA->IdentDeNumero(ANumero));
    };
    const uint32_t evaB = dansB(A.XiEleve(), B.XiEleve(), eva);
    ASSERT_NE(evaB, 0u);
    ASSERT_NE(evaB, eva);
    const TypeAbsenceEleve absenceLue =
        LuAbsences(*B.XiAbsenceEleve(), A.XiAbsenceEleve()->IdentDeNumero(numeroAbsence));
    EXPECT_EQ(absenceLue.NumeroEleve, evaB);
    EXPECT_EQ(absenceLue.NumeroMotif, dansB(A.XiMotifAbsenceEleve(), B.XiMotifAbsenceEleve(), tribunal));
    EXPECT_NE(absenceLue.NumeroMotif, 0u);
    EXPECT_EQ(absenceLue.NumeroProfesseur, dansB(A.XiProfesseur(), B.XiProfesseur(), prof));
    EXPECT_EQ(absenceLue.PlaceFin, PlaceFinOuverte);
    EXPECT_EQ(absenceLue.DemiJourneesBulletin, -2);
    EXPECT_EQ(absenceLue.StatutSignalement, SignalementAcademie);
    EXPECT_EQ(absenceLue.DTSignalementAcademie, TDate(45100));
    EXPECT_EQ(absenceLue.Justification, u"certificat");
    EXPECT_TRUE(absenceLue.VuVieScolaire);
    const TypeRetard retardLu = LuAbsences(*B.XiRetard(), A.XiRetard()->IdentDeNumero(numeroRetard));
    EXPECT_EQ(retardLu.NumeroEleve, evaB);
    EXPECT_EQ(retardLu.NumeroMotif, dansB(A.XiMotifRetard(), B.XiMotifRetard(), reveil));
    EXPECT_EQ(retardLu.Duree, 15u);
    EXPECT_EQ(retardLu.Justification, u"bus");
    ASSERT_EQ(B.XiSuiviAbsenceRetard()->NombreArticles(), 4u);
    for (uint32_t n : *B.XiSuiviAbsenceRetard()) {
        const TypeSuiviAbsenceRetard s = B.XiSuiviAbsenceRetard()->GetArticleExistant(n)->Contenu();
        SCOPED_TRACE(int(s.GenreAbsenceRetard));
        switch (s.GenreAbsenceRetard) {
        case GAR_Absence:
            EXPECT_EQ(s.NumeroElement, dansB(A.XiAbsenceEleve(), B.XiAbsenceEleve(), numeroAbsence));
            break;
        case GAR_Retard:
            EXPECT_EQ(s.NumeroElement, dansB(A.XiRetard(), B.XiRetard(), numeroRetard));
            break;
        case GAR_AbsenceRepas:
            EXPECT_EQ(s.NumeroElement, dansB(A.XiAbsenceRepas(), B.XiAbsenceRepas(), numeroRepas));
            break;
        default:
            EXPECT_EQ(s.NumeroElement, dansB(A.XiAbsenceInternat(), B.XiAbsenceInternat(), numeroInternat));
        }
        EXPECT_NE(s.NumeroElement, 0u);
        EXPECT_EQ(s.Envoi.Interlocuteur, u"mère");
        EXPECT_EQ(s.Commentaire, u"appel");
    }
    const TypeAbsenceRepas repasLu = LuAbsences(*B.XiAbsenceRepas(), A.XiAbsenceRepas()->IdentDeNumero(numeroRepas));
    EXPECT_EQ(repasLu.GenreAbsenceRepas[RepasMidi], (TypeSetEtatAbsenceRepas{EAR_Prevue, EAR_Validee}));
    EXPECT_EQ(repasLu.NumeroEleve, evaB);
    ASSERT_EQ(B.XiControleDemiPension()->NombreArticles(), 1u);
    const TypeControleDemiPension controleLu =
        B.XiControleDemiPension()->GetArticleExistant(*B.XiControleDemiPension()->begin())->Contenu();
    EXPECT_TRUE(controleLu.Verrouille[RepasSoir]);
    EXPECT_FALSE(controleLu.Verrouille[RepasMidi]);
    EXPECT_EQ(controleLu.NombreRepasServis[RepasMidi], 312u);
    ASSERT_EQ(B.XiDispense()->NombreArticles(), 1u);
    const TypeDispense dispenseLue = B.XiDispense()->GetArticleExistant(*B.XiDispense()->begin())->Contenu();
    EXPECT_EQ(dispenseLue.NumeroEleve, evaB);
    EXPECT_EQ(dispenseLue.NumeroMatiere, dansB(A.XiMatiere(), B.XiMatiere(), eps));
    EXPECT_EQ(dispenseLue.Commentaire, u"genou");
    const TypeAbsenceInternat internatLu =
        LuAbsences(*B.XiAbsenceInternat(), A.XiAbsenceInternat()->IdentDeNumero(numeroInternat));
    EXPECT_EQ(internatLu.NumeroEleve, evaB);
    EXPECT_EQ(internatLu.DateFin, TDateTime(45102.25));
    ASSERT_EQ(B.XiAbsenceRessource()->NombreArticles(), 1u);
    const TypeAbsenceRessource absentLu =
        B.XiAbsenceRessource()->GetArticleExistant(*B.XiAbsenceRessource()->begin())->Contenu();
    EXPECT_EQ(absentLu.NumeroRessource, dansB(A.XiProfesseur(), B.XiProfesseur(), prof));
    EXPECT_EQ(absentLu.NumeroMotif, B.XiMotifAbsenceRessource()->GetMotifStandard(OCMAR_Pre_Examens));
    EXPECT_EQ(absentLu.MemoAbsence, u"jury");

    b.Enregistrer();
    const TSqueletteEssai s1(premier), s2(LireFichierCatalogueEssai(copie));
    ASSERT_EQ(s2.Noms(), SectionsBaseEssai());
    for (const char16_t* table : cSectionsTablesEssai) EXPECT_EQ(s1.Element(table), s2.Element(table)) << ToUtf8(table);
}

// The current records field by field: idents as u32, dates as reals, enumerations and booleans
// as one byte, sets as their byte, the canteen's arrays element by element without count.
TEST(NetTablesAbsencesVieScolaire, CurrentRecordsHaveTheirExactBytes) {
    TypeNetAbsenceEleve absence{};
    absence.Ident = 7;
    absence.PlaceDebut = 10;
    absence.PlaceFin = 0xFFFFFFFF;
    absence.IdentEleve = 3;
    absence.IdentMotif = 4;
    absence.DemiJourneesBulletin = -1;
    absence.Reglee = true;
    absence.VuVieScolaire = true;
    absence.DateEcheance = TDateTime(45000.5);
    absence.EnvoyerSMS = true;
    absence.StatutSignalement = SignalementFamille;
    absence.DTSignalementFamille = TDate(45001);
    absence.Justification = u"Né";
    Octets attendu;
    attendu.U32(7).U32(10).U32(0xFFFFFFFF).U32(3).U32(4).I32(-1).U8(0).U8(0).U8(0).U8(1).U8(1).U32(0).U32(0);
    attendu.F64(45000.5).U8(0).U8(0).U32(0).U8(1).U32(0).U8(1).F64(45001).F64(0).Chaine("N\xC3\xA9");
    EXPECT_EQ(stockes_essai::OctetsEnregistrement(absence), TBytes(attendu));

    TypeNetAbsenceRepas repas{};
    repas.Ident = 2;
    repas.IdentEleve = 3;
    repas.DateRepas = TDateTime(45002);
    repas.GenreAbsenceRepas[RepasMidi] = TypeSetEtatAbsenceRepas{EAR_Prevue, EAR_Validee};
    repas.GenreAbsenceRepas[RepasSoir] = TypeSetEtatAbsenceRepas{EAR_Effective};
    Octets attenduRepas;
    attenduRepas.U32(2).U32(3).F64(45002).U8(0b101).U8(0b010).U8(0).U32(0).F64(0).U8(0).U32(0).U8(0);
    EXPECT_EQ(stockes_essai::OctetsEnregistrement(repas), TBytes(attenduRepas));

    TypeNetControleDemiPension controle{};
    controle.Ident = 1;
    controle.Date = TDateTime(45003);
    controle.Verrouille[RepasSoir] = true;
    controle.NombreInscrits[RepasMidi] = 300;
    controle.NombreRepasServisSup[RepasSoir] = 9;
    Octets attenduControle;
    attenduControle.U32(1).F64(45003).F64(0).U8(0).U8(1).U32(300).U32(0);
    for (int i = 0; i < 4; ++i) attenduControle.U32(0).U32(0);
    attenduControle.U32(0).U32(9);
    EXPECT_EQ(stockes_essai::OctetsEnregistrement(controle), TBytes(attenduControle));

    TypeNetSuiviAbsenceRetard suivi{};
    suivi.Ident = 5;
    suivi.IdentRessource = 6;
    suivi.GenreAbsenceRetard = GAR_AbsenceInternat;
    suivi.Deploye = true;
    suivi.Envoi.IdentMedia = 8;
    suivi.Reponse.Interlocuteur = u"Père";
    Octets attenduSuivi;
    attenduSuivi.U32(5).U32(6).Chaine("").U32(0).U32(0).U16(3).Chaine("").U8(1).U8(0);
    attenduSuivi.U32(8).U32(0).F64(0).Chaine("").U32(0).U32(0).F64(0).Chaine("P\xC3\xA8re").Chaine("");
    EXPECT_EQ(stockes_essai::OctetsEnregistrement(suivi), TBytes(attenduSuivi));
}

TEST(NetTablesAbsencesVieScolaire, FactoriesPickTheLayoutOfTheBaseRead) {
    struct Cas {
        const char16_t* Table;
        TypeProduitVeltrane Produit;
        TypeVersion Version;
        const TClassInfo* Classe; // nil: not stored
    };
    const Cas cas[] = {
        {u"ABSENCEELEVE", PVQ_BRIVEL, {21, 0, 0, 0}, &TNetAbsenceEleve::ClassInfo},
        {u"ABSENCEELEVE", PVQ_TLX, {21, 5, 0, 0}, &TNetAbsenceEleve::ClassInfo},
        {u"ABSENCEELEVE", PVQ_VARENTA, {21, 0, 0, 0}, &TNetAbsenceEleveBrvAvant22_0_0::ClassInfo},
        {u"ABSENCEELEVE", PVQ_VARENTA, {19, 0, 0, 0}, &TNetAbsenceEleveVRTAvantBrivel::ClassInfo},
        {u"ABSENCEELEVE", PVQ_VARENTA, {22, 0, 0, 0}, &TNetAbsenceEleve::ClassInfo},
        {u"ABSENCEELEVE", PVQ_TLX, {19, 0, 0, 0}, nullptr},
        {u"RETARD", PVQ_BRIVEL, {21, 0, 0, 0}, &TNetRetardBrvAvant22_0_0::ClassInfo},
        {u"RETARD", PVQ_TLX, {21, 0, 0, 0}, &TNetRetardBrvAvant22_0_0::ClassInfo},
        {u"RETARD", PVQ_VARENTA, {21, 0, 0, 0}, &TNetRetardBrvAvant22_0_0::ClassInfo},
        {u"RETARD", PVQ_VARENTA, {19, 0, 0, 0}, &TNetRetardVRTAvantBrivel::ClassInfo},
        {u"RETARD", PVQ_TLX, {22, 0, 0, 0}, &TNetRetard::ClassInfo},
        {u"ABSENCERESSOURCE", PVQ_TLX, {15, 0, 0, 0}, &TNetAbsenceTlxAvant1600::ClassInfo},
        {u"ABSENCERESSOURCE", PVQ_TLX, {16, 0, 0, 0}, &TNetAbsenceRessource::ClassInfo},
        {u"ABSENCERESSOURCE", PVQ_VARENTA, {19, 0, 0, 0}, &TNetVrtAbsenceRessourceAvantBrivel::ClassInfo},
        {u"ABSENCERESSOURCE", PVQ_VARENTA, {20, 0, 0, 0}, &TNetAbsenceRessource::ClassInfo},
        {u"ABSENCERESSOURCE", PVQ_BRIVEL, {19, 0, 0, 0}, nullptr},
        {u"CONTROLEDEMIPENSION", PVQ_TLX, {15, 0, 0, 0}, nullptr},
        {u"CONTROLEDEMIPENSION", PVQ_TLX, {16, 0, 0, 0}, &TNetControleDemiPension::ClassInfo},
        {u"CONTROLEDEMIPENSION", PVQ_VARENTA, {9, 0, 0, 0}, nullptr},
        {u"CONTROLEDEMIPENSION", PVQ_VARENTA, {10, 0, 0, 0}, &TNetControleDemiPension::ClassInfo},
        {u"CONTROLEDEMIPENSION", PVQ_BRIVEL, {19, 0, 0, 0}, nullptr},
        {u"SUIVIABSENCERETARD", PVQ_VARENTA, {11, 0, 0, 0}, &TNetSuivisVRTAvant12_0_0::ClassInfo},
        {u"SUIVIABSENCERETARD", PVQ_VARENTA, {12, 0, 0, 0}, &TNetSuivisVRTAvantBrivel::ClassInfo},
        {u"SUIVIABSENCERETARD", PVQ_VARENTA, {20, 0, 0, 0}, &TNetSuiviAbsenceRetard::ClassInfo},
        {u"DISPENSE", PVQ_VARENTA, {19, 0, 0, 0}, &TNetDispenseVrtAvantBrivel::ClassInfo},
        {u"DISPENSE", PVQ_BRIVEL, {20, 0, 0, 0}, &TNetDispense::ClassInfo},
        {u"ABSENCEINTERNAT", PVQ_VARENTA, {11, 0, 0, 0}, &TNetAbsenceInternat::ClassInfo},
        {u"ABSENCEREPAS", PVQ_TLX, {19, 0, 0, 0}, nullptr},
        {u"ABSENCEREPAS", PVQ_TLX, {20, 0, 0, 0}, &TNetAbsenceRepas::ClassInfo},
        {u"ABSENCEFORMATGEP", PVQ_BRIVEL, {19, 0, 0, 0}, nullptr},
        {u"ABSENCEFORMATGEP", PVQ_BRIVEL, {22, 0, 0, 0}, &TNetAbsenceFormatGEP::ClassInfo},
        {u"ABSENCEFORMATGEP", PVQ_VARENTA, {11, 0, 0, 0}, &TNetAbsenceFormatGEPVRTAvant12_0_0::ClassInfo},
        {u"SEQUENCEABSENCE", PVQ_BRIVEL, {22, 0, 0, 0}, &TNetSequenceAbsence::ClassInfo},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(ToUtf8(String(k.Table)) + " " + ToUtf8(k.Version.EnChaine(u".")) + " " +
                     std::to_string(int(k.Produit)));
        TCoupleBrvEssai c;
        VersionEssai(c, k.Produit, k.Version);
        TNetXi* net = c.Net->GetNetTableParNom(k.Table);
        EXPECT_EQ(net ? net->ClassType() : nullptr, k.Classe);
    }
}

// Older pupils' absences and lateness of the marks product: a settled absence is seen by school
// life, the selected sendings are the ones to send, the reasons come by ident.
TEST(NetTablesAbsencesVieScolaire, OlderAbsencesAndLatenessAreConverted) {
    for (const TypeVersion& version : {TypeVersion{19, 0, 0, 0}, TypeVersion{21, 0, 0, 0}}) {
        SCOPED_TRACE(ToUtf8(version.EnChaine(u".")));
        TCoupleBrvEssai c;
        VersionEssai(c, PVQ_VARENTA, version);
        TBaseXiBrvEssai& B = *c.BaseXi;
        const uint32_t eleve = B.XiEleve()->IdentDeNumero(EleveAbsences(B, u"IDA"));
        const uint32_t motif = B.XiMotifAbsenceEleve()->IdentDeNumero(MotifEleveAbsences(B, u"Stage"));
        const uint32_t motifRetard = B.XiMotifRetard()->IdentDeNumero(MotifRetardAbsences(B, u"Train"));
        TBytes absence, retard;
        if (version < TypeVersion{20}) {
            TypeNetAbsenceEleveVRTAvantBrivel a{};
            a = {7, 3, 5, eleve, motif, 0xFFFFFFFE, true, true, false, true, 0, TDateTime(45000), true, 0, false,
                 {}, 0, 0, true};
            a.NumeroRNE = u"0590001A";
            absence = stockes_essai::OctetsEnregistrement(a);
            TypeNetRetardVRTAvantBrivel r{};
            r = {8, 9, eleve, motifRetard, true, 0, TDateTime(45001), false, 0, true, {}, 12, 0, 0, true};
            retard = stockes_essai::OctetsEnregistrement(r);
        } else {
            TypeNetAbsenceEleveBrvAvant22_0_0 a{7,    3, 5, eleve, motif, -2, true,  true, false,
                                                 true, 0, 0, TDateTime(45000), true, true, 0, false, 0};
            absence = stockes_essai::OctetsEnregistrement(a);
            TypeNetRetardBrvAvant22_0_0 r{8, 9, eleve, motifRetard, true, 0, TDateTime(45001), false, 0, true, 12, 0, 0,
                                          true};
            retard = stockes_essai::OctetsEnregistrement(r);
        }
        EXPECT_EQ(Arbre(LireSection(c, u"ABSENCEELEVE", Section({absence}, true)).get()), u"nil");
        EXPECT_EQ(Arbre(LireSection(c, u"RETARD", Section({retard}, true)).get()), u"nil");
        const TypeAbsenceEleve a = LuAbsences(*B.XiAbsenceEleve(), 7);
        EXPECT_TRUE(a.Reglee);
        EXPECT_TRUE(a.VuVieScolaire);
        EXPECT_TRUE(a.EnvoyerLettre);
        EXPECT_TRUE(a.EnvoyerLettreEntreprise);
        EXPECT_EQ(a.DemiJourneesBulletin, -2);
        EXPECT_EQ(a.NumeroEleve, B.XiEleve()->NumeroDeIdent(eleve));
        EXPECT_EQ(a.NumeroMotif, B.XiMotifAbsenceEleve()->NumeroDeIdent(motif));
        EXPECT_EQ(a.StatutSignalement, AucunSignalement);
        EXPECT_TRUE(a.Justification.empty());
        const TypeRetard r = LuAbsences(*B.XiRetard(), 8);
        EXPECT_TRUE(r.Regle);
        EXPECT_TRUE(r.EnvoyerSMS);
        EXPECT_FALSE(r.EnvoyerLettre);
        EXPECT_TRUE(r.EnvoyerLettreEntreprise);
        EXPECT_EQ(r.Duree, 12u);
        EXPECT_EQ(r.NumeroMotif, B.XiMotifRetard()->NumeroDeIdent(motifRetard));
        EXPECT_EQ(r.NumeroPunition, 0u);
    }
}

// The follow-up's genre: the marks product before 20 reads 1 lateness, 3 meal, 4 boarding and
// anything else (its low byte) an absence; today's genre beyond the four names no element,
// without error, and is written with ident 0.
TEST(NetTablesAbsencesVieScolaire, FollowUpsTakeTheirGenreAndElement) {
    struct Cas {
        TypeVersion Version;
        uint16_t Genre;
        uint32_t IdentElement;
        TypeGenreAbsenceRetard Attendu;
        bool AvecElement;
    };
    const Cas cas[] = {
        {{11, 0, 0, 0}, 2, 7, GAR_Absence, true},       {{15, 0, 0, 0}, 1, 8, GAR_Retard, true},
        {{19, 0, 0, 0}, 0x0103, 9, GAR_AbsenceRepas, true}, {{19, 0, 0, 0}, 4, 10, GAR_AbsenceInternat, true},
        {{19, 0, 0, 0}, 0x0100, 7, GAR_Absence, true},  {{22, 0, 0, 0}, 1, 8, GAR_Retard, true},
        {{22, 0, 0, 0}, 0x0102, 9, GAR_AbsenceRepas, true}, {{22, 0, 0, 0}, 9, 7, TypeGenreAbsenceRetard(9), false},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(ToUtf8(k.Version.EnChaine(u".")) + " genre " + std::to_string(k.Genre));
        TCoupleBrvEssai c;
        VersionEssai(c, PVQ_VARENTA, k.Version);
        TBaseXiBrvEssai& B = *c.BaseXi;
        const uint32_t eleve = EleveAbsences(B, u"IDA");
        TypeAbsenceEleve absence;
        B.XiAbsenceEleve()->RemplirArticleDefaut(absence);
        absence.NumeroEleve = eleve;
        B.XiAbsenceEleve()->SetCompteurIdent(6);
        ASSERT_EQ(B.XiAbsenceEleve()->IdentDeNumero(B.XiAbsenceEleve()->CreerArticle(absence)), 7u);
        TypeRetard retard;
        B.XiRetard()->RemplirArticleDefaut(retard);
        retard.NumeroEleve = eleve;
        B.XiRetard()->SetCompteurIdent(7);
        B.XiRetard()->CreerArticle(retard);
        TypeAbsenceRepas repas;
        B.XiAbsenceRepas()->RemplirArticleDefaut(repas);
        repas.NumeroEleve = eleve;
        B.XiAbsenceRepas()->SetCompteurIdent(8);
        B.XiAbsenceRepas()->CreerArticle(repas);
        TypeAbsenceInternat internat;
        B.XiAbsenceInternat()->RemplirArticleDefaut(internat);
        internat.NumeroEleve = eleve;
        B.XiAbsenceInternat()->SetCompteurIdent(9);
        B.XiAbsenceInternat()->CreerArticle(internat);
        TypeNetSuiviAbsenceRetard s{};
        s.Ident = 1;
        s.IdentRessource = k.IdentElement;
        s.NomModeleCourrier = u"modèle";
        s.GenreAbsenceRetard = k.Genre;
        s.Commentaire = u"vu";
        s.Envoi.Date = TDateTime(45002);
        s.NomFichier = u"lettre.rtf";
        EXPECT_EQ(Arbre(LireSection(c, u"SUIVIABSENCERETARD", Section({stockes_essai::OctetsEnregistrement(s)}, true)).get()), u"nil");
        const TypeSuiviAbsenceRetard lu = LuAbsences(*B.XiSuiviAbsenceRetard(), 1);
        EXPECT_EQ(lu.GenreAbsenceRetard, k.Attendu);
        EXPECT_EQ(lu.NumeroElement != 0, k.AvecElement);
        EXPECT_EQ(lu.Commentaire, u"vu");
        if (!k.AvecElement) {
            TypeNetSuiviAbsenceRetard ecrit{};
            ComPtr<IResultat> erreur;
            NetAbsences<TNetSuiviAbsenceRetard>(c, u"SUIVIABSENCERETARD")->ArticleVersStocke(lu, ecrit, 1, 0, erreur);
            EXPECT_EQ(erreur.get(), nullptr);
            EXPECT_EQ(ecrit.IdentRessource, 0u);
            EXPECT_EQ(ecrit.GenreAbsenceRetard, 9u);
            EXPECT_TRUE(ecrit.NomModeleCourrier.empty());
        }
    }
}

// Resource absences of the marks product before 20 are a teacher's; no reason gives the standard
// "other reasons" silently, an unknown one is reported and also gets it. A kind beyond rooms
// names no resource, reading and writing.
TEST(NetTablesAbsencesVieScolaire, ResourceAbsencesTakeTheirResourceAndReason) {
    TCoupleBrvEssai c;
    VersionEssai(c, PVQ_VARENTA, {19, 0, 0, 0});
    TBaseXiBrvEssai& B = *c.BaseXi;
    B.CreerArticlesInitiaux(nullptr, false);
    TXiMotifAbsenceRessource& motifs = *B.XiMotifAbsenceRessource();
    const uint32_t autres = motifs.GetMotifStandard(OCMAR_Pre_Autres);
    ASSERT_NE(autres, 0u);
    const uint32_t prof = B.XiProfesseur()->IdentDeNumero(ProfesseurAbsences(B));
    const uint32_t examens = motifs.IdentDeNumero(motifs.GetMotifStandard(OCMAR_Pre_Examens));
    EXPECT_EQ(Arbre(LireSection(c, u"ABSENCERESSOURCE",
                                Section({stockes_essai::OctetsEnregistrement(TypeNetVRTAbsenceRessourceAvantBrivel{1, 10, 11, 0, prof}),
                                         stockes_essai::OctetsEnregistrement(TypeNetVRTAbsenceRessourceAvantBrivel{2, 20, 21, examens, prof})},
                                        true))
                        .get()),
              u"nil");
    const TypeAbsenceRessource a1 = LuAbsences(*B.XiAbsenceRessource(), 1);
    EXPECT_EQ(a1.NumeroMotif, autres);
    EXPECT_EQ(a1.GenreRessource, Professeur);
    EXPECT_EQ(a1.NumeroRessource, B.XiProfesseur()->NumeroDeIdent(prof));
    EXPECT_TRUE(a1.MemoAbsence.empty());
    EXPECT_EQ(LuAbsences(*B.XiAbsenceRessource(), 2).NumeroMotif, motifs.NumeroDeIdent(examens));
    EXPECT_NE(Arbre(LireSection(c, u"ABSENCERESSOURCE",
                                Section({stockes_essai::OctetsEnregistrement(TypeNetVRTAbsenceRessourceAvantBrivel{3, 30, 31, 9999, prof})},
                                        true))
                        .get()),
              u"nil");
    EXPECT_EQ(LuAbsences(*B.XiAbsenceRessource(), 3).NumeroMotif, autres);

    for (const TypeVersion& version : {TypeVersion{15, 0, 0, 0}, TypeVersion{22, 0, 0, 0}}) {
        SCOPED_TRACE(ToUtf8(version.EnChaine(u".")));
        TCoupleBrvEssai d;
        VersionEssai(d, PVQ_TLX, version);
        d.BaseXi->CreerArticlesInitiaux(nullptr, false);
        TXiMotifAbsenceRessource& m = *d.BaseXi->XiMotifAbsenceRessource();
        const uint32_t maladie = m.IdentDeNumero(m.GetMotifStandard(OCMAR_Pre_Maladie));
        const bool avant16 = version < TypeVersion{16};
        const TBytes article = avant16 ? stockes_essai::OctetsEnregistrement(TypeNetAbsenceTlxAvant1600{5, 1, 2, maladie, 5, 1})
                                       : stockes_essai::OctetsEnregistrement(TypeNetAbsenceRessource{5, 1, 2, maladie, 5, 1, u"?"});
        const String erreur = Arbre(LireSection(d, u"ABSENCERESSOURCE", Section({article}, !avant16)).get());
        EXPECT_NE(ToUtf8(erreur).find("Ressource inexistante"), std::string::npos) << ToUtf8(erreur);
        const TypeAbsenceRessource lu = LuAbsences(*d.BaseXi->XiAbsenceRessource(), 5);
        EXPECT_EQ(lu.NumeroRessource, 0u);
        EXPECT_EQ(lu.NumeroMotif, m.GetMotifStandard(OCMAR_Pre_Maladie));
    }

    TCoupleBrvEssai e;
    VersionEssai(e, PVQ_BRIVEL, {22, 0, 0, 0});
    e.BaseXi->CreerArticlesInitiaux(nullptr, false);
    TypeAbsenceRessource article{};
    article.NumeroMotif = e.BaseXi->XiMotifAbsenceRessource()->GetMotifStandard(OCMAR_Pre_Maladie);
    article.GenreRessource = TypeGenreRessource(7);
    article.NumeroRessource = ProfesseurAbsences(*e.BaseXi);
    TypeNetAbsenceRessource stocke{};
    stocke.IdentRessource = 99;
    ComPtr<IResultat> erreur;
    NetAbsences<TNetAbsenceRessource>(e, u"ABSENCERESSOURCE")->ArticleVersStocke(article, stocke, 1, 0, erreur);
    EXPECT_NE(ToUtf8(Arbre(erreur.get())).find("Ressource inexistante"), std::string::npos);
    EXPECT_EQ(stocke.IdentRessource, 0u);
    EXPECT_EQ(stocke.GenreRessource, 7u);
}

// Each older reader with a record cut short, a count beyond the section and a length beyond its
// capacity or the bytes: the read fails or reports, nothing read or allocated past the section.
TEST(NetTablesAbsencesVieScolaire, BrokenOlderRecordsFailTheRead) {
    struct Lecteur {
        const char* Nom;
        const char16_t* Table;
        TypeProduitVeltrane Produit;
        TypeVersion Version;
        TBytes Article;
        size_t PlaceLongueur; // a length word to damage, 0 for none
    };
    TypeNetSuivisVRTAvantBrivel suivi{};
    suivi.Commentaire = u"x";
    TypeNetSuivisVRTAvant12_0_0 suivi11{};
    suivi11.Commentaire = u"x";
    const Lecteur lecteurs[] = {
        // The establishment number's length word after the fixed fields.
        {"pupil absences 19", u"ABSENCEELEVE", PVQ_VARENTA, {19, 0, 0, 0},
         stockes_essai::OctetsEnregistrement(TypeNetAbsenceEleveVRTAvantBrivel{}), 46},
        {"pupil absences 21", u"ABSENCEELEVE", PVQ_VARENTA, {21, 0, 0, 0},
         stockes_essai::OctetsEnregistrement(TypeNetAbsenceEleveBrvAvant22_0_0{}), 0},
        {"lateness 19", u"RETARD", PVQ_VARENTA, {19, 0, 0, 0}, stockes_essai::OctetsEnregistrement(TypeNetRetardVRTAvantBrivel{}), 35},
        {"lateness 21", u"RETARD", PVQ_BRIVEL, {21, 0, 0, 0}, stockes_essai::OctetsEnregistrement(TypeNetRetardBrvAvant22_0_0{}), 0},
        // The letter template's name is the first string.
        {"follow-ups 15", u"SUIVIABSENCERETARD", PVQ_VARENTA, {15, 0, 0, 0}, stockes_essai::OctetsEnregistrement(suivi), 8},
        {"follow-ups 11", u"SUIVIABSENCERETARD", PVQ_VARENTA, {11, 0, 0, 0}, stockes_essai::OctetsEnregistrement(suivi11), 8},
        {"exemptions 19", u"DISPENSE", PVQ_VARENTA, {19, 0, 0, 0}, stockes_essai::OctetsEnregistrement(TypeNetDispenseVrtAvantBrivel{}),
         28},
        {"resource absences 15", u"ABSENCERESSOURCE", PVQ_TLX, {15, 0, 0, 0},
         stockes_essai::OctetsEnregistrement(TypeNetAbsenceTlxAvant1600{}), 0},
        {"resource absences 19", u"ABSENCERESSOURCE", PVQ_VARENTA, {19, 0, 0, 0},
         stockes_essai::OctetsEnregistrement(TypeNetVRTAbsenceRessourceAvantBrivel{}), 0},
    };
    for (const Lecteur& l : lecteurs) {
        SCOPED_TRACE(l.Nom);
        stockes_essai::VerifierLecteurCasseEssai(l.Produit, l.Version, l.Table, l.Article, l.PlaceLongueur);
    }
}

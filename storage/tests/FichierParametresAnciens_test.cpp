// The parameter sections of bases of the timetabling product before 20, built byte by byte.

#include "foundation/properties/Proprietes.h"
#include "foundation/properties/SauvegardeurTLV.h"
#include "storage/FichierParametresAnciens.h"
#include "storage/parametres/MigrationIdentite.h"
#include "storage/tests/ParametresAnciensEssai.h"
#include "storage/tests/ParametresBrvEssai.h"

#include <bit>
#include <cmath>

using essai_anciens::EnregistrementAvant16Essai;
using OctetsAnciens = net_essai::Octets;

namespace {

// Blocks over the settings of the essay base: sites, contact and statistics, with the automatic
// tasks and resources that the raw record also reads through.
struct TBlocsAnciens {
    TBlocsAnciens(TBlocsEssai& E, bool AAvecTachesEtRessources) {
        Dictionnaire.AjouterNetParametresBase(new TNetParametresSite(E.Net.get(), E.Base.get(), E.Base->Site));
        Dictionnaire.AjouterNetParametresBase(new TNetParametresContact(E.Net.get(), E.Base.get(), E.Base->Contact));
        Dictionnaire.AjouterNetParametresBase(
            new TNetParametresStatistiques(E.Net.get(), E.Base.get(), E.Base->Statistiques));
        if (!AAvecTachesEtRessources) return;
        Dictionnaire.AjouterNetParametresBase(
            new TNetParametresTachesAuto(E.Net.get(), E.Base.get(), E.Base->TachesAuto));
        Dictionnaire.AjouterNetParametresBase(
            new TNetParametresRessources(E.Net.get(), E.Base.get(), E.Base->Ressources));
    }
    TDictionnaireNetParametresBase Dictionnaire;
};

// Reads the bytes with the older reader; the stream must end with them when they are read.
bool LireAnciens(TBlocsEssai& E, const TBytes& AOctets, TOldInfosBase* AInfos = nullptr) {
    TBlocsAnciens blocs(E, E.Net->GetVersion() < TypeVersion{16});
    TBinaryFormatter f(TEncoding::UTF8(), true, new TMemoryStream, true);
    f.WriteBuffer(AOctets.data(), int32_t(AOctets.size()));
    f.GetStream()->SetPosition(0);
    const bool lu = AInfos ? LireEnregistrementAvant16(E.Net.get(), blocs.Dictionnaire, &f, *AInfos)
                           : LireParametresAnciensTlx(E.Net.get(), blocs.Dictionnaire, &f);
    if (lu) {
        EXPECT_EQ(f.GetStream()->Position(), int64_t(AOctets.size()));
    }
    return lu;
}

// The raw record of a base of version 15, with the resources block of the essay base.
TBytes EnregistrementAvant16() {
    TBlocsEssai ressources;
    ressources.Base->Ressources->SetQuotiteProfesseurParDefaut(TypeDuree(0.5));
    return EnregistrementAvant16Essai(ressources.Ecrire<TNetParametresRessources>(ressources.Base->Ressources));
}

TEST(FichierParametresAnciens, TheRelaxationTableOfVersion15GoesToTheEntriesItsCodesName) {
    uint8_t v15[TOldParametresAssouplissements::TailleV15] = {};
    // Entry 0: code 54, variant 2 -> entry 10; the other entries have code 0 -> entry 0.
    v15[8] = 2;
    v15[9] = 54 | 0x80;
    v15[10] = 1;
    v15[11] = 3;
    v15[12] = 0xFE;
    v15[13] = 5;
    v15[204] = 9;
    TypeTableauAssouplissements tableau{};
    tableau[aspMaxHoraireProf] = {true, 1, 1, 1};
    uint32_t maximum = 0;
    TOldParametresAssouplissements::LireV15(v15, tableau, maximum);
    EXPECT_EQ(tableau[aspJoursEcourtesGarantisClasse], (TypeAssouplissement{true, 3, -2, 5}));
    EXPECT_EQ(tableau[aspMaxHoraireProf], TypeAssouplissement{});
    EXPECT_EQ(maximum, 9u);

    // Written, each entry has its fixed code and variant; read back, the table is the same.
    for (uint8_t g = 0; g < 11; ++g) tableau[TypeGenreAssouplissement(g)] = {g % 2 == 0, g, int8_t(-g), int8_t(g * 2)};
    uint8_t ecrit[TOldParametresAssouplissements::TailleV15];
    TOldParametresAssouplissements::EcrireV15(tableau, 12, ecrit);
    const uint8_t entree4[17] = {0, 0, 0, 0, 0, 0, 0, 0, 2, 13, 1, 4, 0xFC, 8, 0, 0, 0};
    EXPECT_TRUE(std::equal(entree4, entree4 + 17, ecrit + 4 * 17));
    TypeTableauAssouplissements relu{};
    TOldParametresAssouplissements::LireV15(ecrit, relu, maximum);
    EXPECT_EQ(relu, tableau);
    EXPECT_EQ(maximum, 12u);

    struct TCas {
        uint8_t Code;
        uint8_t Variante;
        int32_t Entree;
    };
    const TCas cas[] = {{4, 0, 0}, {4, 2, 1}, {12, 7, 2},   {13, 0, 3},  {13, 2, 4},  {13, 1, 0},  {14, 0, 5},
                        {15, 0, 6}, {21, 0, 7}, {33, 0, 8}, {54, 0, 9}, {54, 2, 10}, {54, 1, 0}, {99, 0, 0}};
    for (const TCas& c : cas) EXPECT_EQ(TOldParametresAssouplissements::EntreeDeCode(c.Code, c.Variante), c.Entree);
}

TEST(FichierParametresAnciens, TheRelaxationTableOfVersion14SkipsEmptyEntries) {
    uint8_t v14[TOldParametresAssouplissements::TailleV14] = {};
    v14[7] = 2; // entry 0: code 13, variant 2 -> entry 4
    v14[8] = 13;
    v14[9] = 1;
    v14[10] = 2;
    v14[16 + 8] = '0'; // entry 1: code '0', read as '/' -> entry 0
    v14[16 + 9] = 1;
    v14[16 + 10] = 7;
    v14[192] = 4;
    TypeTableauAssouplissements tableau{};
    tableau[aspSuccessionMatiere] = {true, 9, 9, 9};
    uint32_t maximum = 0;
    TOldParametresAssouplissements::LireV14(v14, tableau, maximum);
    EXPECT_EQ(tableau[aspDemiJourneesTravailleesClasse], (TypeAssouplissement{true, 2, 0, 0}));
    EXPECT_EQ(tableau[aspMaxHoraireProf], (TypeAssouplissement{true, 7, 0, 0}));
    EXPECT_EQ(tableau[aspSuccessionMatiere], (TypeAssouplissement{true, 9, 9, 9}));
    EXPECT_EQ(maximum, 4u);
}

TEST(FichierParametresAnciens, Versions16To19ReadTheirBlocksInTheirOwnOrder) {
    TBlocsEssai e(PVQ_TLX, {19, 0, 0, 0});
    // SIT, then CTCT, then STAT: the current order has CTCT first.
    const TBytes octets = OctetsAnciens()
                              .Chaine("SIT").U32(2).U8(1).U32(3).U8(0).U32(0).U8(0).U32(0).U32(4).U32(5)
                              .Chaine("CTCT").Chaine("+33")
                              .Chaine("STAT").U8(1).U8(1);
    ASSERT_TRUE(LireAnciens(e, octets));
    EXPECT_EQ(e.Base->Site->PositionPause(1), 3u);
    EXPECT_EQ(e.Base->Site->MaxChangementsEleves(), 5u);
    EXPECT_EQ(e.Base->Contact->IndicatifTelephonique(), u"+33");
    EXPECT_TRUE(e.Base->Statistiques->CompterTrousAutourDPClasse());
    const std::vector<String> ordre(OrdreParametresTlxAvant20().begin(), OrdreParametresTlxAvant20().end());
    EXPECT_EQ(ordre, (std::vector<String>{u"PROP", u"GRL", u"ANNEE", u"SIT", u"PRV", u"CTCT", u"PTA", u"PGEP", u"PCF",
                                          u"STAT", u"CALC", u"PID", u"LIBL", u"RESS"}));
}

TEST(FichierParametresAnciens, TheRawRecordOfVersion15GoesToTheSettings) {
    TBlocsEssai e(PVQ_TLX, {15, 0, 0, 0});
    TOldInfosBase infos;
    ASSERT_TRUE(LireAnciens(e, EnregistrementAvant16(), &infos));
    EXPECT_EQ(infos.OldDateDernierEnregistrement, 41000.25);
    EXPECT_EQ(infos.OldSequences.size(), 7u);

    TBlocsEssai b(PVQ_TLX, {15, 0, 0, 0});
    ASSERT_TRUE(LireAnciens(b, EnregistrementAvant16()));
    const TBaseXiParametresEssai& p = *b.Base;
    EXPECT_TRUE(p.Monoposte->MotDePasse(1).MemeValeurQue(u"MDP"));
    EXPECT_EQ(p.Monoposte->MotDePasse(2).FModeComparaison, 1u);
    EXPECT_EQ(p.Monoposte->Valeurs().FonctionnalitesConsultMode1.FNbSemainesAvant, 4u);
    EXPECT_TRUE(p.Monoposte->Valeurs().FonctionnalitesConsultMode1.FAvecBilanTlx);
    EXPECT_FALSE(p.Monoposte->Valeurs().FonctionnalitesConsultMode2.FAvecBilanTlx);
    EXPECT_EQ(p.Grille->SequencesParJour(), 7u);
    EXPECT_EQ(p.Grille->PlacesParSequence(), 2u);
    EXPECT_EQ(p.Grille->PremierJourSemaine(), 1u);
    EXPECT_TRUE(p.Grille->JourneeContinue());
    EXPECT_TRUE(p.Grille->AvecHeuresPleinesApresMidi());
    EXPECT_EQ(p.Annee->NombreSemaines(), 40);
    EXPECT_EQ(p.Annee->PremiereDate(), 46000);
    EXPECT_TRUE(p.Annee->FrequencesActives());
    EXPECT_TRUE(p.Site->ActivationPause(1));
    EXPECT_EQ(p.Site->MaxChangementsProfs(), 2u);
    EXPECT_TRUE(p.Calculateur->Valeurs().IndispANePasAppliquer.Contains(TypeDiagnostic(5)));
    EXPECT_TRUE(p.Calculateur->Valeurs().IndispANePasAppliquer.Contains(TypeDiagnostic(8)));
    EXPECT_FALSE(p.Calculateur->Valeurs().IndispANePasAppliquer.Contains(TypeDiagnostic(6)));
    EXPECT_EQ(p.Calculateur->Valeurs().Assouplissements[aspJoursEcourtesGarantisClasse],
              (TypeAssouplissement{true, 3, -2, 5}));
    EXPECT_EQ(p.Calculateur->Valeurs().MaxContraintesParRessource, 9u);
    EXPECT_TRUE(p.Statistiques->CompterTrousAutourDPProf());
    EXPECT_FALSE(p.Statistiques->CompterTrousAutourDPClasse());
    EXPECT_EQ(p.GEP->NumeroServiceGEPAGenerer(), 12u);
    EXPECT_EQ(p.Libelle->LibelleSemaineB(), u"Semaine B");
    EXPECT_NEAR(double(p.Libelle->GetHeureLibelleHoraire(H_Fin, 3)), 0.3 + 3 / 96.0 + 1 / 192.0, 1e-12);
    EXPECT_TRUE(p.Libelle->GetAffichageHeureLibelleHoraire(H_Debut, 3, Ecran));
    EXPECT_TRUE(p.Libelle->GetAffichageHeureLibelleHoraire(H_Fin, 2, Imprimante));
    EXPECT_FALSE(p.Libelle->GetAffichageHeureLibelleHoraire(H_Debut, 2, Imprimante));
    EXPECT_EQ(p.Libelle->Valeurs().Sequences.at(6).StrSequence, u"M7");
    EXPECT_EQ(p.TachesAuto->Valeurs().SauvegardeTlx[0].FrequenceSauvegarde, 6);
    EXPECT_EQ(p.TachesAuto->Valeurs().ArchivageTlx[1].NombreMax, 15u);
    EXPECT_EQ(p.TachesAuto->Valeurs().ExportVarenta[1].HeureExport, 600u);
    EXPECT_EQ(p.DEP->NbDemiJourneesOuvrees(), 180);
    EXPECT_EQ(p.DEP->GetSeuilDEP(), 0.25);
    EXPECT_TRUE(p.DEP->JoursFermeture().Dates(Matin).Contains(TDateTime(46010)));
    EXPECT_EQ(p.Ressources->Valeurs().QuotiteProfesseurParDefaut, TypeDuree(0.5));
    EXPECT_TRUE(p.Impression->Valeurs().ImpressionAlarmeSurNombrePages);
    EXPECT_EQ(p.Impression->Valeurs().ImpressionSeuilAlarmeSurNombrePages, 30u);
    // The letterhead goes to the principal one once the base is read, with the last logo.
    const TypeContenuIdentiteAncien* identite = ContenuIdentiteAncien(b.Net.get(), b.Base.get());
    ASSERT_TRUE(identite && identite->Entete);
    EXPECT_TRUE(identite->Entete->AfficherLeLogo);
    EXPECT_EQ(identite->Entete->TailleR, 10u);
    EXPECT_EQ(identite->Entete->TailleB, 20u);
    EXPECT_EQ(identite->Entete->Texte[4], u"ligne");
    EXPECT_EQ(identite->Entete->Police[1], u"Arial");
    EXPECT_EQ(identite->Entete->Logo, (TBytes{0xAA, 0xBB}));
}

TEST(FichierParametresAnciens, AShortRawRecordIsRefusedAtEveryCut) {
    const TBytes complet = EnregistrementAvant16();
    // Cuts inside fixed items and strings answer False; inside a block, its reader raises.
    for (size_t taille : {size_t(0), size_t(15), size_t(200), size_t(6000), complet.size() - 1}) {
        SCOPED_TRACE(taille);
        TBlocsEssai e(PVQ_TLX, {15, 0, 0, 0});
        TOldInfosBase infos;
        bool lu = true;
        try {
            lu = LireAnciens(e, TBytes(complet.begin(), complet.begin() + ptrdiff_t(taille)), &infos);
        } catch (const Exception&) {
            lu = false;
        }
        EXPECT_FALSE(lu);
    }
    // Sequences and places that no stream could hold are refused before anything is made.
    TBytes enorme = complet;
    const size_t sequences = 16 + 4 * 28 + 30;
    for (size_t i = 0; i < 4; ++i) enorme[sequences + i] = 0xFF;
    TBlocsEssai e(PVQ_TLX, {15, 0, 0, 0});
    TOldInfosBase infos;
    EXPECT_FALSE(LireAnciens(e, enorme, &infos));
    EXPECT_TRUE(infos.OldHeures[0].empty());
}

} // namespace

#include "storage/tests/ParametresBrvEssai.h"

#include <gtest/gtest.h>

#include "data/persistence/ExceptionNet.h"
#include "foundation/rtl/DateTime.h"
#include "storage/NetParametresBase.h"

#include <cmath>

TLX_CLASS_IMPL(TBaseXiParametresEssai)

using OctetsParametres = net_essai::Octets;

namespace {

constexpr uint32_t cCanaryEssai = 0xFFEFCDAB;

// The contact block's bytes: tag, then the prefix.
TBytes ContactEssai(std::string_view ATag, std::string_view AIndicatif) {
    return OctetsParametres().Chaine(ATag).Chaine(AIndicatif);
}

} // namespace

// Exact bytes ----------------------------------------------------------------------------------------

TEST(NetParametresBrv, SmallBlocksWriteTheirExactBytes) {
    TBlocsEssai e;
    e.Base->Statistiques->SetCompterTrousAutourDPProf(true);
    e.Base->Statistiques->SetCompterTrousAutourDPClasse(false);
    EXPECT_EQ((e.Ecrire<TNetParametresStatistiques>(e.Base->Statistiques)),
              TBytes(OctetsParametres().Chaine("STAT").U8(1).U8(0)));
    e.Base->Contact->SetIndicatifTelephonique(u"+31");
    EXPECT_EQ((e.Ecrire<TNetParametresContact>(e.Base->Contact)), ContactEssai("CTCT", "+31"));
    // An empty stamp: four zero bytes after the tag.
    EXPECT_EQ((e.Ecrire<TNetParametresIdentite>(e.Base->Identite)), TBytes(OctetsParametres().Chaine("PID").U32(0)));
}

TEST(NetParametresBrv, TheSitesBlockWritesItsBreaksAndMaxima) {
    TBlocsEssai e;
    TParametresSite& s = *e.Base->Site;
    s.SetGenreActivation(SurPauses);
    s.SetActivationPause(2, true);
    s.SetPositionPause(2, 5);
    s.SetMaxChangementsProfs(3);
    s.SetMaxChangementsEleves(4);
    const TBytes attendu = OctetsParametres()
                               .Chaine("SIT")
                               .U32(2)
                               .U8(s.ActivationPause(1)).U32(s.PositionPause(1))
                               .U8(1).U32(5)
                               .U8(s.ActivationPause(3)).U32(s.PositionPause(3))
                               .U32(3)
                               .U32(4);
    EXPECT_EQ((e.Ecrire<TNetParametresSite>(e.Base->Site)), attendu);
}

// Tags and canaries ------------------------------------------------------------------------------------

TEST(NetParametresBrv, TagsAreComparedIgnoringCaseAndOldTagsMapped) {
    {
        TBlocsEssai e;
        e.Lire<TNetParametresContact>(e.Base->Contact, ContactEssai("ctct", "+1"));
        EXPECT_EQ(e.Base->Contact->IndicatifTelephonique(), u"+1");
        EXPECT_THROW(e.Lire<TNetParametresContact>(e.Base->Contact, ContactEssai("CTC", "+1")), EExceptionLectureFichier);
    }
    TNetParametresBaseBrivel* bloc = nullptr;
    auto traduire = [&](TypeProduitVeltrane AProduit, TypeVersion AVersion, const String& ATag) {
        TBlocsEssai e(AProduit, AVersion);
        TNetParametresBaseBrivel b(e.Net.get(), e.Base.get(), u"X", nullptr);
        bloc = &b;
        return b.TraduireTag(ATag);
    };
    EXPECT_EQ(traduire(PVQ_VARENTA, {11, 9, 0, 0}, u"TPS"), u"ANNEE");
    EXPECT_EQ(traduire(PVQ_VARENTA, {12, 0, 0, 0}, u"TPS"), u"TPS");
    EXPECT_EQ(traduire(PVQ_TLX, {11, 0, 0, 0}, u"TPS"), u"TPS");
    EXPECT_EQ(traduire(PVQ_VARENTA, {19, 0, 0, 0}, u"LIBH"), u"LIBL");
    EXPECT_EQ(traduire(PVQ_VARENTA, {19, 0, 0, 0}, u"libh"), u"libh"); // old tags match exactly
    EXPECT_EQ(traduire(PVQ_VARENTA, {19, 0, 0, 0}, u"IDN"), u"PID");
    EXPECT_EQ(traduire(PVQ_VARENTA, {20, 0, 0, 0}, u"CFG"), u"CFG");
}

TEST(NetParametresBrv, AWrongCanaryOrAShortStreamFailsTheRead) {
    TBlocsEssai e;
    const TBytes bon = e.Ecrire<TNetParametresRessources>(e.Base->Ressources);
    TBytes mauvais = bon;
    // The first canary follows the naming of parts: change one of its bytes.
    const TBytes canari = OctetsParametres().U32(cCanaryEssai);
    auto position = std::search(mauvais.begin(), mauvais.end(), canari.begin(), canari.end());
    ASSERT_NE(position, mauvais.end());
    *position ^= 1;
    try {
        e.Lire<TNetParametresRessources>(e.Base->Ressources, mauvais);
        ADD_FAILURE();
    } catch (const EExceptionLectureFichier& ex) {
        EXPECT_EQ(net_essai::ArbreException(ex), u"Canary non vérifié (décalage ?)");
    }
    EXPECT_THROW(e.Lire<TNetParametresRessources>(e.Base->Ressources, TBytes(bon.begin(), bon.end() - 1)), EReadError);
    // A picture count beyond the bytes left is refused before anything is allocated.
    EXPECT_THROW(e.Lire<TNetParametresIdentite>(e.Base->Identite, OctetsParametres().Chaine("PID").U32(0xFFFFFFF0)), EReadError);
}

// Layouts of older bases ---------------------------------------------------------------------------

TEST(NetParametresBrv, AbsencesOfOlderBasesTakeTheDefaultThresholds) {
    auto debut = [] {
        return OctetsParametres().Chaine("ABS").U8(1).U8(1).U32(1).U32(2).U32(3).U32(4).U8(1).U8(1).U32(25).U8(1);
    };
    {
        TBlocsEssai e(PVQ_TLX, {20, 5, 0, 0});
        e.Base->AbsenceEleve->SetSeuilDJAlerteFamille(11);
        e.Lire<TNetParametresAbsenceEleve>(e.Base->AbsenceEleve, debut());
        const auto& v = e.Base->AbsenceEleve->Valeurs();
        EXPECT_EQ(v.DureeRetardDefaut, 25u);
        EXPECT_EQ(v.ModelesMotifInconnu.SMSTypeRetardDeMotifInconnu, 4u);
        EXPECT_EQ(v.SeuilDJAlerteFamille, 3);
        EXPECT_EQ(v.SeuilDJAlerteAcademie, 4);
    }
    {
        TBlocsEssai e(PVQ_BRIVEL, {21, 0, 0, 0});
        e.Lire<TNetParametresAbsenceEleve>(e.Base->AbsenceEleve, debut().U8(1).U8(1));
        EXPECT_TRUE(e.Base->AbsenceEleve->Valeurs().SaisieAbsDElevesEnStageAutorise);
        EXPECT_EQ(e.Base->AbsenceEleve->Valeurs().SeuilDJAlerteAcademie, 4);
    }
}

TEST(NetParametresBrv, PrefixesOfBasesBefore22AreEscapedAgain) {
    auto octets = [](std::string_view APrefixe, std::string_view ASuffixe) {
        OctetsParametres o;
        o.Chaine("RESS").U8(0).U8(1).Chaine(APrefixe).Chaine("");
        for (int i = 0; i < 8; ++i) o.Chaine("n");
        o.U8(0).Chaine(ASuffixe).U32(cCanaryEssai).U8(1).U8(2).U8(0).U8(0).Chaine("g").U32(cCanaryEssai).F64(0.5);
        return TBytes(o);
    };
    {
        TBlocsEssai e(PVQ_BRIVEL, {21, 0, 0, 0});
        e.Lire<TNetParametresRessources>(e.Base->Ressources, octets("Gr#", "A&"));
        EXPECT_EQ(e.Base->Ressources->NommagePartie().FPrefixeStd, u"Gr&#");
        EXPECT_EQ(e.Base->Ressources->NommagePartie().FSuffixePartiesDbl, u"A&&");
        EXPECT_EQ(e.Base->Ressources->NommageGroupe().PatternNom[1], eongClasse);
    }
    TBlocsEssai e(PVQ_BRIVEL, {22, 0, 0, 0});
    e.Lire<TNetParametresRessources>(e.Base->Ressources, octets("Gr#", "A&"));
    EXPECT_EQ(e.Base->Ressources->NommagePartie().FPrefixeStd, u"Gr#");
}

TEST(NetParametresBrv, SitesOfTheTimetablingProductBefore16AreFortyRawBytes) {
    TBlocsEssai e(PVQ_TLX, {15, 0, 0, 0});
    const TBytes brut = OctetsParametres().U8(1).Zeros(3).U8(1).Zeros(3).U32(4).U8(0).Zeros(3).U32(6).U8(1).Zeros(3).U32(7)
                            .U32(0xEEEEEEEE).U32(2).U32(3);
    ASSERT_EQ(brut.size(), 40u);
    e.Lire<TNetParametresSite>(e.Base->Site, brut);
    const TParametresSite& s = *e.Base->Site;
    EXPECT_EQ(s.GenreActivation(), ToutMoment);
    EXPECT_TRUE(s.ActivationPause(1));
    EXPECT_EQ(s.PositionPause(1), 4u);
    EXPECT_FALSE(s.ActivationPause(2));
    EXPECT_EQ(s.PositionPause(3), 7u);
    EXPECT_EQ(s.MaxChangementsProfs(), 2u);
    EXPECT_EQ(s.MaxChangementsEleves(), 3u);
}

TEST(NetParametresBrv, TheGridOfBasesBefore20TakesTheAbsenceBoundaryFromTheLunchBreak) {
    TBlocsEssai ecrivain;
    TParametresGrille& g = *ecrivain.Base->Grille;
    g.SetDemiPensionDebutFin(4, 6);
    g.SetPlaceDemiJourneeAbsence(9);
    TBytes octets = ecrivain.Ecrire<TNetParametresGrille>(&g);
    octets.resize(octets.size() - 8); // bases before 20 end with the grid-imposed flag
    TBlocsEssai e(PVQ_BRIVEL, {19, 0, 0, 0});
    e.Lire<TNetParametresGrille>(e.Base->Grille, octets);
    EXPECT_EQ(e.Base->Grille->PlaceDemiJourneeAbsence(), 6u);
    EXPECT_EQ(e.Base->Grille->DemiPension().FDebutDemiPension, 4u);
}

// The labels block sizes its hours by the grid read before it: a grid of a billion places a day
// once made the labels ask for 80 GB. The grid is refused as read, and left as it was.
TEST(NetParametresBrv, AGridOfMorePlacesThanMinutesInADayIsRefused) {
    TBlocsEssai ecrivain;
    TBytes octets = ecrivain.Ecrire<TNetParametresGrille>(ecrivain.Base->Grille);
    const size_t tag = 4 + 3;
    const TBytes grille = OctetsParametres().U32(0x12C00000).U32(1);
    std::copy(grille.begin(), grille.end(), octets.begin() + tag);
    TBlocsEssai e;
    const uint32_t places = e.Base->Grille->PlacesParJour();
    EXPECT_THROW(e.Lire<TNetParametresGrille>(e.Base->Grille, octets), ERangeError);
    EXPECT_EQ(e.Base->Grille->PlacesParJour(), places);
    const TBytes limite = OctetsParametres().U32(720).U32(2);
    std::copy(limite.begin(), limite.end(), octets.begin() + tag);
    e.Lire<TNetParametresGrille>(e.Base->Grille, octets);
    EXPECT_EQ(e.Base->Grille->PlacesParJour(), 1440u);
}

TEST(NetParametresBrv, TheYearKeepsWholeDaysAndItsFortnightsWhenHIsEmpty) {
    TBlocsEssai ecrivain;
    TParametresAnnee& a = *ecrivain.Base->Annee;
    a.SetPremiereEtDerniereDate(true, EncodeDate(2026, 7, 3) + 0.75, EncodeDate(2025, 9, 1) + 0.25);
    const TBytes octets = ecrivain.Ecrire<TNetParametresAnnee>(&a);
    TBlocsEssai e;
    e.Lire<TNetParametresAnnee>(e.Base->Annee, octets);
    EXPECT_EQ(double(e.Base->Annee->PremiereDate()), double(EncodeDate(2025, 9, 1)));
    EXPECT_EQ(double(e.Base->Annee->DerniereDate()), double(EncodeDate(2026, 7, 3)));

    // An empty H leaves the three fortnights as they are, whatever QZ1 and QZ2 hold.
    TBytes sansH = octets;
    const size_t domaines = 4 + 5 + 8 + 8 + 4 + 4; // tag, two dates, weeks, canary
    std::fill(sansH.begin() + domaines, sansH.begin() + domaines + 8, 0);
    std::fill(sansH.begin() + domaines + 8, sansH.begin() + domaines + 16, 0xFF);
    const TypeDomainesFrequences avant = e.Base->Annee->DomainesFrequences();
    e.Lire<TNetParametresAnnee>(e.Base->Annee, sansH);
    EXPECT_TRUE(e.Base->Annee->DomainesFrequences() == avant);

    // The timetabling product before 22: the stored end dates are not used.
    TBlocsEssai tlx(PVQ_TLX, {21, 0, 0, 0});
    TBytes dates = octets;
    const size_t fins = domaines + 24 + 4 + 16 + 4 + 1 + 4 + 4; // ... colours, active flag, canaries
    for (size_t i = 0; i < 6; ++i) {
        const TBytes d = OctetsParametres().F64(1.0);
        std::copy(d.begin(), d.end(), dates.begin() + fins + 8 * i);
    }
    tlx.Lire<TNetParametresAnnee>(tlx.Base->Annee, dates);
    EXPECT_EQ(double(tlx.Base->Annee->GetDateFinPeriodeNotation(PeriodeContinue)), double(EncodeDate(2026, 7, 3)));
    TBlocsEssai actuelle;
    actuelle.Lire<TNetParametresAnnee>(actuelle.Base->Annee, dates);
    EXPECT_EQ(double(actuelle.Base->Annee->GetDateFinPeriodeNotation(PeriodeContinue)), 1.0);
}

TEST(NetParametresBrv, LabelsReadAsManySequencesAsTheGridHas) {
    TBlocsEssai e;
    e.Base->Grille->ChargerSequencesParJour(0);
    e.Base->Grille->ChargerPlacesParSequence(1);
    const uint32_t places = e.Base->Grille->PlacesParJour();
    OctetsParametres o;
    o.Chaine("LIBL").Chaine("A").Chaine("B").U32(cCanaryEssai).I32(int32_t(places + 1));
    for (int position = 0; position < 2; ++position)
        for (uint32_t p = 0; p <= places; ++p) o.F64(0.25).U8(1).U8(0);
    o.U32(cCanaryEssai).U32(cCanaryEssai);
    e.Lire<TNetParametresLibelle>(e.Base->Libelle, o);
    EXPECT_EQ(e.Base->Libelle->LibelleSemaineB(), u"B");
    EXPECT_TRUE(e.Base->Libelle->Valeurs().Sequences.empty());
}

TEST(NetParametresBrv, LabelsWriteOneSequenceLabelPerSequenceOfTheGridAsItIsNow) {
    // Labels made for 4 sequences, then the grid cut to 2 or grown to 6: the block holds as
    // many sequence labels as the reader will read, the missing ones empty and hidden.
    for (const uint32_t sequences : {2u, 6u}) {
        SCOPED_TRACE(sequences);
        TBlocsEssai e;
        e.Base->Grille->ChargerDecoupage(4, 1);
        e.Base->Libelle->InitialiserValeurs();
        e.Base->Libelle->SetStrSequence(0, u"M1");
        e.Base->Libelle->SetAffichageSequence(1, Imprimante, false);
        e.Base->Grille->ChargerDecoupage(sequences, 1);
        const TParametresLibelle& l = *e.Base->Libelle;
        OctetsParametres o;
        o.Chaine("LIBL").Chaine("Q1").Chaine("Q2").U32(cCanaryEssai).I32(int32_t(sequences + 1));
        for (TypePositionPlage position : {H_Debut, H_Fin})
            for (uint32_t p = 0; p <= sequences; ++p)
                o.F64(double(l.GetHeureLibelleHoraire(position, p)))
                    .U8(l.GetAffichageHeureLibelleHoraire(position, p, Ecran))
                    .U8(l.GetAffichageHeureLibelleHoraire(position, p, Imprimante));
        o.U32(cCanaryEssai).Chaine("M1").U8(1).U8(1).Chaine("2").U8(1).U8(0);
        if (sequences == 6) o.Chaine("3").U8(1).U8(1).Chaine("4").U8(1).U8(1).Chaine("").U8(0).U8(0).Chaine("").U8(0).U8(0);
        o.U32(cCanaryEssai);
        const TBytes ecrits = e.Ecrire<TNetParametresLibelle>(e.Base->Libelle);
        EXPECT_EQ(ecrits, TBytes(o));

        TBlocsEssai relu;
        relu.Base->Grille->ChargerDecoupage(sequences, 1);
        relu.Lire<TNetParametresLibelle>(relu.Base->Libelle, ecrits);
        EXPECT_EQ(relu.Base->Libelle->GetStrSequence(0), u"M1");
        EXPECT_FALSE(relu.Base->Libelle->GetAffichageSequence(1, Imprimante));
    }
}

TEST(NetParametresBrv, TheConfigurationOfVersion21EndsAfterItsOldFlag) {
    TBlocsEssai ecrivain;
    ecrivain.Base->Configuration->SetGestionECTS(true);
    ecrivain.Base->Configuration->SetMiseAJourBrevet(true);
    const TBytes actuel = ecrivain.Ecrire<TNetParametresConfiguration>(ecrivain.Base->Configuration);
    // Version 21: after item 2 a Cardinal and an Integer, items 3 to 34, one more Boolean.
    const size_t tag = 4 + 3;
    TBytes v21(actuel.begin(), actuel.begin() + tag + 1);
    const TBytes insere = OctetsParametres().U32(7).I32(8);
    v21.insert(v21.end(), insere.begin(), insere.end());
    v21.insert(v21.end(), actuel.begin() + tag + 1, actuel.end() - 4 - 1); // up to item 34
    v21.push_back(1);
    TBlocsEssai e(PVQ_TLX, {21, 0, 0, 0});
    e.Base->Configuration->SetMiseAJourBrevet(true);
    e.Lire<TNetParametresConfiguration>(e.Base->Configuration, v21);
    EXPECT_TRUE(e.Base->Configuration->Valeurs().GestionECTS);
    EXPECT_FALSE(e.Base->Configuration->Valeurs().MiseAJourBrevet);
}

TEST(NetParametresBrv, AnEmptyStampReadLeavesTheStamp) {
    TBlocsEssai e;
    TJPEGImage cachet;
    cachet.Remplir(2, 2, 0xFF0000);
    e.Base->Identite->SetJPEGCachet(cachet);
    e.Lire<TNetParametresIdentite>(e.Base->Identite, OctetsParametres().Chaine("PID").U32(0));
    EXPECT_TRUE(e.Base->Identite->BitmapCachet().MemeImage(cachet));
    const TBytes ecrit = e.Ecrire<TNetParametresIdentite>(e.Base->Identite);
    TBlocsEssai autre;
    autre.Lire<TNetParametresIdentite>(autre.Base->Identite, ecrit);
    EXPECT_TRUE(autre.Base->Identite->BitmapCachet().MemeImage(cachet));
}

// The blocks of marks, exams, half-day counting and printing --------------------------------------

TEST(NetParametresBrv, ExamAndPrintingBlocksWriteTheirLayoutAndReadItBack) {
    TBlocsEssai a;
    a.Base->ExportNotanet->SetOptionExportMMNonCalculees(ExportSouple);
    a.Base->ExportNotanet->SetOptionExportMMFacultative(true);
    EXPECT_EQ((a.Ecrire<TNetParametresExportNotanet>(a.Base->ExportNotanet)),
              TBytes(OctetsParametres().Chaine("EXP").U32(2).U8(1)));
    a.Base->GEP->SetNumeroServiceGEPAGenerer(41);
    a.Base->GEP->SetBaseCreeeAPartirDePROECO(true);
    EXPECT_EQ((a.Ecrire<TNetParametresGEP>(a.Base->GEP)),
              TBytes(OctetsParametres().Chaine("PGEP").U8(a.Base->GEP->ConformiteMEFSDepuisGEP()).U32(41).U8(1)));
    a.Base->Brevet->SetSeuilAffectationMaitrise(Aff_Auto_Avis, 1234);
    a.Base->Brevet->SetMasquerMatiereHistoireDesArts(true);
    a.Base->DEP->SetSeuilDEP(0.75);
    a.Base->DEP->SetJourFermeture(ApresMidi, true, EncodeDate(2025, 12, 24));
    a.Base->DEP->SetNbDemiJourneesOuvrees(9);
    a.Base->Impression->SetImpressionSeuilAlarmeSurNombrePages(80);
    a.Base->Impression->SetParamImpBulletin(true, TypeOptionsImpressionServiceBulletin{OISB_SansAppreciation},
                                           TypeOptionsImpressionServiceBulletin{OISB_Absent});

    TBlocsEssai b;
    b.Lire<TNetParametresExportNotanet>(b.Base->ExportNotanet, a.Ecrire<TNetParametresExportNotanet>(a.Base->ExportNotanet));
    b.Lire<TNetParametresGEP>(b.Base->GEP, a.Ecrire<TNetParametresGEP>(a.Base->GEP));
    b.Lire<TNetParametresBrevet>(b.Base->Brevet, a.Ecrire<TNetParametresBrevet>(a.Base->Brevet));
    b.Lire<TNetParametresDEP>(b.Base->DEP, a.Ecrire<TNetParametresDEP>(a.Base->DEP));
    b.Lire<TNetParametresImpression>(b.Base->Impression, a.Ecrire<TNetParametresImpression>(a.Base->Impression));
    for (auto [x, y] : {std::pair<TParametresBrv*, TParametresBrv*>{a.Base->ExportNotanet, b.Base->ExportNotanet},
                        {a.Base->GEP, b.Base->GEP},
                        {a.Base->Brevet, b.Base->Brevet},
                        {a.Base->DEP, b.Base->DEP},
                        {a.Base->Impression, b.Base->Impression}})
        EXPECT_TRUE(x->MemesValeurs(*y)) << ToUtf8(x->Etiquette());

    // Older bases: "PGEP" before 22 has one more Cardinal; "DEP" before 20 only its tag.
    TBlocsEssai v21(PVQ_BRIVEL, {21, 0, 0, 0});
    v21.Lire<TNetParametresGEP>(v21.Base->GEP, OctetsParametres().Chaine("PGEP").U8(1).U32(7).U8(0).U32(99));
    EXPECT_EQ(v21.Base->GEP->NumeroServiceGEPAGenerer(), 7u);
    TBlocsEssai v19(PVQ_BRIVEL, {19, 0, 0, 0});
    v19.Lire<TNetParametresDEP>(v19.Base->DEP, OctetsParametres().Chaine("DEP"));
}

TEST(NetParametresBrv, OlderLayoutsHandTheirValuesToTheAreasNowHoldingThem) {
    // The year of a base before 20 holds the half-day counting values.
    TBlocsEssai ecrivain;
    TBytes annee = ecrivain.Ecrire<TNetParametresAnnee>(ecrivain.Base->Annee);
    const size_t apresActif = 4 + 5 + 8 + 8 + 4 + 4 + 24 + 4 + 16 + 4 + 1;
    const TBytes dep = OctetsParametres().U32(cCanaryEssai).I32(1).F64(45000).I32(0).U32(cCanaryEssai).I32(6);
    annee.insert(annee.begin() + apresActif, dep.begin(), dep.end());
    TBlocsEssai v19(PVQ_BRIVEL, {19, 0, 0, 0});
    v19.Lire<TNetParametresAnnee>(v19.Base->Annee, annee);
    EXPECT_EQ(v19.Base->DEP->NbDemiJourneesOuvrees(), 6);
    EXPECT_EQ(v19.Base->DEP->JoursFermeture().Dates(Matin).Count(), 1);

    // The configuration of the timetabling product before 20 ends with the printing alarm.
    TBlocsEssai tlx(PVQ_TLX, {19, 0, 0, 0});
    tlx.Lire<TNetParametresConfiguration>(tlx.Base->Configuration, OctetsParametres()
                                                                      .Chaine("PCF")
                                                                      .U8(1)
                                                                      .U32(0)
                                                                      .I32(0)
                                                                      .U8(1)
                                                                      .U8(0)
                                                                      .Chaine("Commentaire")
                                                                      .U8(1)
                                                                      .I32(55));
    EXPECT_TRUE(tlx.Base->Configuration->Valeurs().GestionParEleves);
    EXPECT_EQ(tlx.Base->Configuration->Valeurs().CommentaireBase, u"Commentaire");
    EXPECT_TRUE(tlx.Base->Impression->Valeurs().ImpressionAlarmeSurNombrePages);
    EXPECT_EQ(tlx.Base->Impression->Valeurs().ImpressionSeuilAlarmeSurNombrePages, 55u);
}

TEST(NetParametresBrv, MarksReadTheirLayoutByVersionAndALockDelayOf0IsOneDay) {
    TBlocsEssai a;
    a.Base->Notation->SetEcartHyperNoteHaut(3);
    TypeTaillesMaxAppreciation tailles{};
    tailles[GA_Releve_Generale] = 250;
    a.Base->Notation->SetTaillesMaxAppreciation(tailles);
    a.Base->Notation->SetVerrouValidationsAnneesEnCours(true);
    a.Base->Notation->SetVerrouApresNbJours(0);
    const TBytes octets = a.Ecrire<TNetParametresNotation>(a.Base->Notation);
    EXPECT_EQ(octets.size(), 7u + 4 * 4 + 2 + 4 + 7 * 12 + 5 + 4);
    TBlocsEssai b;
    b.Lire<TNetParametresNotation>(b.Base->Notation, octets);
    EXPECT_EQ(b.Base->Notation->GetTailleMaxAppreciation(GA_Releve_Generale), 250u);
    EXPECT_TRUE(b.Base->Notation->Valeurs().VerrouValidationsAnneesEnCours);
    EXPECT_EQ(b.Base->Notation->Valeurs().VerrouApresNbJours, 1);
    // A base of version 11 ends after the grouping result.
    TBlocsEssai v11(PVQ_VARENTA, {11, 0, 0, 0});
    v11.Lire<TNetParametresNotation>(v11.Base->Notation, TBytes(octets.begin(), octets.begin() + 7 + 16 + 2));
    EXPECT_EQ(v11.Base->Notation->Valeurs().EcartHyperNoteHaut, 3u);
}

TEST(NetParametresBrv, ConsultationModesKeepTheirPasswordsEnciphered) {
    TBlocsEssai a;
    TypeMotDePasseChiffre motDePasse;
    motDePasse.DeChaine(u"secret");
    a.Base->Monoposte->SetMotDePasse(motDePasse, 2);
    TypeAnciennesFonctionnalitesConsultTlx anciennes;
    anciennes.FDonneesPersonnellesProf = true;
    anciennes.FNbSemainesApres = 4;
    a.Base->Monoposte->SetAnciennesFonctionnalitesConsult(1, anciennes);
    TypeFonctionnalitesConsultTlx fonctionnalites;
    fonctionnalites.FAvecBilanTlx = true;
    a.Base->Monoposte->SetFonctionnalitesConsult(0, fonctionnalites);
    const TBytes octets = a.Ecrire<TNetParametresMonoposte>(a.Base->Monoposte);
    // The password travels as its enciphered text, never in the clear.
    const std::string clair = "secret";
    EXPECT_EQ(std::search(octets.begin(), octets.end(), clair.begin(), clair.end()), octets.end());
    // The last flag of a record A is written twice: 20 bytes per record, 22 per record B.
    const size_t motsDePasse = 4 + a.Base->Monoposte->MotDePasse(1).EnChaineHexa().size() + 16 + 4 +
                               a.Base->Monoposte->MotDePasse(2).EnChaineHexa().size() + 16;
    EXPECT_EQ(octets.size(), 7 + 1 + motsDePasse + 2 * 20 + 4 + 2 * 22);
    EXPECT_EQ(octets[7 + 1 + motsDePasse + 20 + 18], 1);
    EXPECT_EQ(octets[7 + 1 + motsDePasse + 20 + 19], 1);
    TBlocsEssai b;
    b.Lire<TNetParametresMonoposte>(b.Base->Monoposte, octets);
    EXPECT_TRUE(a.Base->Monoposte->MemesValeurs(*b.Base->Monoposte));
    EXPECT_TRUE(b.Base->Monoposte->MotDePasse(2).MemeValeurQue(u"secret"));
}

TEST(NetParametresBrv, TheCalculatorBlockHasItsFixedSizeAndReadsBack) {
    TBlocsEssai a;
    TParametresCalculateur& c = *a.Base->Calculateur;
    c.SetOptionCalcul(TrouQuinzaine, -7);
    c.SetOptionMultiCalcul(9, 1, 2, 30);
    c.SetMaxContraintesParRessource(12);
    c.SetAssouplissement(aspJoursEcourtesGarantisClasse, TypeAssouplissement{true, 3, -1, 4});
    c.SetPrioritesOptimisation(ttoClasses, TypeListePrioOptim{tcoIsoles, tcoTrous, tcoAucun});
    c.SetViolationsActives(true);
    const TBytes octets = a.Ecrire<TNetParametresCalculateur>(&c);
    EXPECT_EQ(octets.size(), 8u + 11 * 4 + 27 * 4 + 1 + 4 + 16 + 4 + 1 + 4 + 4 + 11 * 4 + 8 + 3 + 6);
    TBlocsEssai b;
    b.Lire<TNetParametresCalculateur>(b.Base->Calculateur, octets);
    EXPECT_TRUE(c.MemesValeurs(*b.Base->Calculateur));
}

TEST(NetParametresBrv, AutomaticTasksReadTheRecordsTheirVersionHolds) {
    TBlocsEssai a;
    TParametresTachesAuto& t = *a.Base->TachesAuto;
    TypeParametresSauvegarde sauvegarde = t.Valeurs().SauvegardeTlx[1];
    sauvegarde.RepertoireSauvegarde = u"/srv/sauvegardes";
    sauvegarde.FrequenceSauvegarde = 6;
    t.SetSauvegardeTlx(true, sauvegarde);
    TypeParametresSauvegarde varenta = t.Valeurs().SauvegardeVarenta;
    varenta.SauvegardeActive = false;
    varenta.RepertoireSauvegarde = u" /srv/notes ";
    t.SetSauvegardeVarenta(varenta);
    TypeParametresExportAutoICal ical = t.GetParametresExportAutoICal(teiCal_Salle);
    ical.HeureExport = 600;
    t.SetParametresExportAutoICal(teiCal_Salle, ical);
    TypeParametresLectureAutoTlx lecture = t.Valeurs().LectureAutoTlx;
    lecture.DateGenerationTlx[7] = 45001;
    lecture.IgnorerGAEV = true;
    t.SetLectureAutoTlx(lecture);
    const TBytes octets = a.Ecrire<TNetParametresTachesAuto>(&t);

    TBlocsEssai b;
    b.Lire<TNetParametresTachesAuto>(b.Base->TachesAuto, octets);
    const auto& v = b.Base->TachesAuto->Valeurs();
    EXPECT_EQ(v.SauvegardeTlx[1], t.Valeurs().SauvegardeTlx[1]);
    EXPECT_EQ(v.ExportsAutoICal, t.Valeurs().ExportsAutoICal);
    EXPECT_EQ(v.LectureAutoTlx, t.Valeurs().LectureAutoTlx);
    // The marks product's backup: its folder trimmed, active whatever was stored, kept aside.
    EXPECT_TRUE(v.SauvegardeVarenta.SauvegardeActive);
    EXPECT_EQ(v.SauvegardeVarenta.RepertoireSauvegarde, u"/srv/notes");
    EXPECT_EQ(v.SauvegardeVarentaLue, v.SauvegardeVarenta);
}

TEST(NetParametresBrv, AutomaticTasksOfVersion19HaveNeitherMarksRecordsNorReading) {
    TBlocsEssai a;
    const TBytes actuel = a.Ecrire<TNetParametresTachesAuto>(a.Base->TachesAuto);
    // Version 19 ends after the workspace exports and takes nothing of the marks product.
    const auto& v = a.Base->TachesAuto->Valeurs();
    auto longueurSauvegarde = [](const TypeParametresSauvegarde& S) {
        return 1 + 4 + 4 + ToUtf8(S.RepertoireSauvegarde).size() + 4 + 8;
    };
    size_t debut = 7 + 2 * (20 + 4);
    for (const auto& s : v.SauvegardeTlx) debut += longueurSauvegarde(s) + 4;
    for (const auto& x : v.ArchivageTlx) debut += 1 + 4 + 4 + 4 + ToUtf8(x.Repertoire).size() + 4 + 4;
    const size_t varenta = longueurSauvegarde(v.SauvegardeVarenta) + 4 + 1 + 8 + 4 + 4 +
                           ToUtf8(v.ArchivageVarenta.RepertoireArchivage).size() + 8 + 3 + 4;
    TBytes v19(actuel.begin(), actuel.begin() + debut);
    v19.insert(v19.end(), actuel.begin() + debut + varenta, actuel.begin() + debut + varenta + 2 * (20 + 4 + 4));
    TBlocsEssai b(PVQ_BRIVEL, {19, 0, 0, 0});
    b.Lire<TNetParametresTachesAuto>(b.Base->TachesAuto, v19);
    EXPECT_EQ(b.Base->TachesAuto->Valeurs().ExportSocleEnt, v.ExportSocleEnt);
    // 16.0.1: no workspace export is read, the default one is given.
    TBlocsEssai c(PVQ_TLX, {16, 0, 1, 0});
    c.Lire<TNetParametresTachesAuto>(c.Base->TachesAuto, TBytes(v19.begin(), v19.begin() + debut));
    EXPECT_EQ(c.Base->TachesAuto->Valeurs().ExportSocleEnt[0], TParametresTachesAuto::InitialiserExportSocleEnt());
}

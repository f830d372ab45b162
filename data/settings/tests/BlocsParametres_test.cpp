// Every settings block built so far, end to end: its defaults, the change records its setters
// publish, those records in their binary form (the settings-change command of the journal,
// exact bytes), and their replay on a second copy, which must end with the same settings. A
// block added later joins by adding its block to TCopieParametres and a line to the tables.

#include "data/persistence/CommandeModificationParametreBase.h"
#include "data/settings/tests/ParametresEssai.h"
#include "data/valuetypes/Temps.h"
#include "foundation/rtl/Encoding.h"
#include "foundation/rtl/Streams.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/FormatSerialisation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>

using namespace essai_parametres;

// The link shared by the settings tests.
TLX_CLASS_IMPL(essai_parametres::TLienEssai)

namespace {

TBytes Octets(const TEnregistrement& AEnregistrement) {
    TCommandeModificationParametreBase commande(nullptr, AEnregistrement.Parametres, AEnregistrement.Etiquette,
                                                int32_t(AEnregistrement.Operation));
    TMemoryStream flux;
    {
        TBinaryFormatter f(TEncoding::UTF8(), true, &flux, false);
        commande.Serialiser(&f, &TFSFichierCommandes::ClassInfo);
    }
    const auto* debut = static_cast<const uint8_t*>(flux.Memory());
    return TBytes(debut, debut + flux.Size());
}

// Reads a record back from its bytes and applies it to the block of its tag.
void Rejouer(const TBytes& AOctets, TCopieParametres& ACopie) {
    TPointerStream flux(AOctets.data(), int64_t(AOctets.size()));
    TBinaryFormatter f(TEncoding::UTF8(), true, &flux, false);
    TCommandeModificationParametreBase commande;
    commande.Deserialiser(&f, &TFSFichierCommandes::ClassInfo);
    ASSERT_EQ(flux.Position(), flux.Size());
    TParametresBrv* bloc = ACopie.Bloc(commande.Texte());
    ASSERT_NE(bloc, nullptr) << ToUtf8(commande.Texte());
    bloc->AppliquerModification(uint32_t(commande.Valeur()), commande.Parametres());
}

String Hexa(const TBytes& AOctets) {
    String texte;
    for (uint8_t o : AOctets) texte += IntToHex(o, 2);
    return texte;
}

String HexaTexte(StringView ATexte) {
    const std::string utf8 = ToUtf8(ATexte);
    return Hexa(TBytes(utf8.begin(), utf8.end()));
}

// A string as the binary formatter writes it: its UTF-8 length on 4 bytes, then its bytes.
String Chaine(StringView ATexte) {
    const std::string utf8 = ToUtf8(ATexte);
    const uint32_t n = uint32_t(utf8.size());
    return Hexa({uint8_t(n), uint8_t(n >> 8), uint8_t(n >> 16), uint8_t(n >> 24)}) + HexaTexte(ATexte);
}

// A real as its 8 bytes, little-endian.
String Reel(double AValeur) {
    uint8_t octets[8];
    std::memcpy(octets, &AValeur, 8);
    return Hexa(TBytes(octets, octets + 8));
}

String Entier(uint32_t AValeur) {
    return Hexa({uint8_t(AValeur), uint8_t(AValeur >> 8), uint8_t(AValeur >> 16), uint8_t(AValeur >> 24)});
}

struct TScenario {
    const char* Nom;
    std::function<void(TCopieParametres&)> Changements;
    // Blocks that publish changes another copy does not take: the copy keeps its defaults.
    std::vector<StringView> NonAppliques = {};
};

const TScenario Scenarios[] = {
    {"absences", [](TCopieParametres& c) {
         c.AbsenceEleve.SetSeuilDJAlerteFamille(5);
         c.AbsenceEleve.SetReglementAbsenceAuto(true);
         c.AbsenceEleve.SetModelesMotifInconnu({4, 0, 7, 0});
         c.AbsenceEleve.SetDureeRetardDefaut(10);
     }},
    {"grid", [](TCopieParametres& c) {
         c.Grille.SetSequencesParJour(9);
         c.Grille.SetDureeSequence(TypeDuree(55.0 / 1440));
         c.Grille.SetJoursOuvres({true, true, true, false, true, true, true});
         c.Grille.SetDemiPensionServiceRemplissage(2, 52, 6, 140);
         c.Grille.SetDemiPensionServiceDebutFin(1, 7, 9);
         c.Grille.SetDemiPensionActivations(true, false);
         c.Grille.SetInterClassePlace(2, 3);
         c.Grille.SetJoursLibres(Matin, 4, true);
         c.Grille.SetPlaceDemiJourneeAbsence(11);
         c.Grille.SetJourneeContinue(true);
     }},
    {"year", [](TCopieParametres& c) {
         c.Annee.SetPremiereEtDerniereDate(false, EncodeDate(2025, 7, 4), EncodeDate(2024, 9, 2));
         TypeDomaine a;
         a.AjouterIntervalle(1, 9);
         c.Annee.SetDomaineFrequence(QZ1, a);
         c.Annee.SetCouleurFrequence(QZ2, 255);
         c.Annee.SetFrequencesActives(false);
         c.Annee.SetDateFinPeriodeNotationOfficielle(SecondSemestre, EncodeDate(2025, 6, 20));
         c.Annee.SetAnneeScolaire(u"2024-2025");
     }},
    {"configuration", [](TCopieParametres& c) {
         c.Configuration.SetCommentaireBase(u"Lycée Émile");
         TypeParametresVerrouSemaines verrou;
         verrou.FClotureAutomatique = true;
         c.Configuration.SetVerrouSemaines(verrou);
         c.Configuration.MettreAJourSemainesClotureesSiClotureAutomatique();
         TypeCreneauxSuspensionImport creneaux = c.Configuration.Valeurs().CreneauxSuspensionImport;
         creneaux[1].Active = true;
         c.Configuration.SetSuspensionImport(EncodeDate(2025, 4, 1), creneaux);
         c.Configuration.SetActivationGestionRepas(RepasSoir, true);
         TypeParametresServiceParDefaut service;
         service.ProfSousMatiere = false;
         c.Configuration.SetParametresServiceParDefaut(service);
         c.Configuration.SetDeconnexionAutomatique(true, 900);
         c.Configuration.SetTailleMinMotDePasse(12);
     }},
    {"identity", [](TCopieParametres& c) {
         TBitmap signature;
         signature.Remplir(4, 3, 0x204080);
         c.Identite.SetBitmapSignature(signature);
         TBitmap cachet;
         cachet.Remplir(8, 8, 0xC00000);
         c.Identite.SetBitmapCachet(cachet);
     }},
    {"contact", [](TCopieParametres& c) { c.Contact.SetIndicatifTelephonique(u"+32"); }},
    {"labels", [](TCopieParametres& c) {
         c.Libelle.SetLibelleSemaineA(u"Sem. A");
         c.Libelle.RemplirLibelleHeures(3, H_Debut, TCustomTime::EncoderHeures(9, 45), true, true);
         c.Libelle.SetStrLibelleHoraire(H_Fin, 0, u"8 h 30");
         c.Libelle.SetAffichageHeureLibelleHoraire(H_Debut, 1, true, Imprimante);
         c.Libelle.SetStrSequence(2, u"M3");
         c.Libelle.SetAffichageSequence(4, Ecran, false);
     }},
    {"forecast", [](TCopieParametres& c) {
         TypePreferencesPrev p = c.Previsionnel.Preferences();
         p.ColsMasquees.Include(ColServiceME);
         c.Previsionnel.SetPreferences(p);
         c.Previsionnel.SetTotalDGH(TypeDuree(30.5 / 24));
         c.Previsionnel.SetNombreElevesParGroupeParDefaut(12);
     }},
    {"resources", [](TCopieParametres& c) {
         TypeNommagePartie parties = c.Ressources.NommagePartie();
         parties.FNomPartieFille = u"F";
         parties.FPrefixerPartiesDblAvecClasse = false;
         c.Ressources.SetNommageParties(parties);
         TypeNommageGroupe groupes = c.Ressources.NommageGroupe();
         groupes.PatternNom = {eongNiveau, eongSuff, eongNumABC, eongVide};
         c.Ressources.SetNommageGroupes(groupes);
         c.Ressources.SetQuotiteProfesseurParDefaut(TypeDuree(0.625));
     }},
    {"site", [](TCopieParametres& c) {
         c.Site.SetGenreActivation(SurPauses);
         c.Site.SetActivationPause(2, true);
         c.Site.SetPositionPause(3, 14);
         c.Site.SetMaxChangementsEleves(1);
     }},
    {"statistics", [](TCopieParametres& c) { c.Statistiques.SetCompterTrousAutourDPClasse(false); }},
    {"brevet", [](TCopieParametres& c) {
         c.Brevet.SetArrondiGeneral(Type_Arrondi::PointSuperieur);
         c.Brevet.SetSeuilAffectationMaitrise(Aff_Auto_Avis, 100 * 256);
         c.Brevet.SetMasquerMatiereHistoireDesArts(true);
     }},
    {"solver", [](TCopieParametres& c) {
         c.Calculateur.SetOptionCalcul(TrouProf, -40);
         c.Calculateur.SetOptionMultiCalcul(3, 1, 2, 9);
         c.Calculateur.SetRegrouperAutourDemiPension(true);
         c.Calculateur.SetOptionsCalculQuinzaines({oqMaxHoraireProfStrictChaqueQuinzaine});
         TypeInfosPoids poids = c.Calculateur.Valeurs().InfosPoids;
         poids.LimiteMatin = 4;
         c.Calculateur.SetInfosPoids(poids);
         c.Calculateur.SetJourneesAIgnorer(TypeJoursSemaine{0, 6});
         c.Calculateur.SetRepartitionServicesDP(false);
         c.Calculateur.SetRegroupementRencontres({rrProfs});
         c.Calculateur.SetMaxContraintesParRessource(4);
         c.Calculateur.SetIndispANePasAppliquer({DiagRecreation, DiagIndisponibiliteSoupleProf});
         c.Calculateur.SetAssouplissement(aspSuccessionMatiere, {true, 3, -5, 2});
         c.Calculateur.SetViolationsActives(true);
         c.Calculateur.SetEtalerCoursSurSemaineOptim(true);
         c.Calculateur.SetAutoriserDepassementSeuils(true);
         c.Calculateur.SetPrioritesOptimisation(ttoClasses, {tcoTrous, tcoAucun, tcoDJLibres});
     }},
    {"dep", [](TCopieParametres& c) {
         c.DEP.SetSeuilDEP(0.125);
         c.DEP.SetJourFermeture(Matin, true, EncodeDate(2025, 5, 2));
         c.DEP.SetJourFermeture(ApresMidi, true, EncodeDate(2025, 5, 2));
         c.DEP.SetJourFermeture(Matin, false, EncodeDate(2025, 5, 9));
         c.DEP.SetNbDemiJourneesOuvrees(310);
     }},
    {"gep", [](TCopieParametres& c) {
         c.GEP.SetConformiteMEFSDepuisGEP(true);
         c.GEP.SetNumeroServiceGEPAGenerer(12);
         c.GEP.SetBaseCreeeAPartirDePROECO(true);
     }},
    {"notanet", [](TCopieParametres& c) {
         c.ExportNotanet.SetOptionExportMMNonCalculees(ExportObligatoire);
         c.ExportNotanet.SetOptionExportMMFacultative(true);
     }},
    {"printing", [](TCopieParametres& c) {
         c.Impression.SetImprimerMoyenneGenerale(false);
         c.Impression.SetImpressionAlarmeSurNombrePages(true);
         c.Impression.SetImpressionSeuilAlarmeSurNombrePages(40);
         const auto& releve = c.Impression.Valeurs().ParamImpServicesReleve;
         c.Impression.SetParamImpServicesReleve(false, releve.OptionsService, {OISR_Absent, OISR_CoeffNul});
         c.Impression.SetParamImpBulletin(true, {OISB_SansAppreciation}, {});
     }},
    {"marks", [](TCopieParametres& c) {
         c.Notation.SetGenreHyperNoteParDefaut(SurUnNiveau);
         c.Notation.SetEcartHyperNoteBas(3);
         c.Notation.SetNotationParDefaut(TypeGenreNotation::Semestrielle);
         c.Notation.SetBaremeServiceNotation(10 * 256);
         TypeTaillesMaxAppreciation tailles = c.Notation.Valeurs().TailleMaxAppreciation;
         tailles[GA_Releve_Generale] = 400;
         tailles[GA_BilanAnnuel_Generale] = 1000;
         c.Notation.SetTaillesMaxAppreciation(tailles);
         c.Notation.SetVerrouValidationsAnneesEnCours(true);
         c.Notation.SetVerrouApresNbJours(-2);
     }},
    {"tasks", [](TCopieParametres& c) {
         TParametresTachesAuto& t = c.TachesAuto;
         TypeExportAutoVarenta export_ = t.Valeurs().ExportVarenta[1];
         export_.Activer = true;
         export_.TypeModif = {MEAVA_ABS};
         export_.PeriodeExport = TypeDuree(0.5);
         t.SetExportationVarenta(true, export_);
         TypeParametresSauvegarde sauvegarde = t.Valeurs().SauvegardeTlx[0];
         sauvegarde.RepertoireSauvegarde = u"/srv/sauvegardes";
         sauvegarde.DateDerniereSauvegarde = EncodeDate(2025, 2, 28);
         t.SetSauvegardeTlx(false, sauvegarde);
         t.SetCompteurSauvegardeTlx(true, 5);
         TypeArchivageAutomatiqueTlx archivage = t.Valeurs().ArchivageTlx[1];
         archivage.OptionsArchivage = {oaAChaqueOuverture, oaAPremiereOuverture};
         archivage.NombreMax = 3;
         t.SetArchivageTlx(true, archivage);
         TypeParametresArchivageVarenta archivageVA = t.Valeurs().ArchivageVarenta;
         archivageVA.AvecPhoto = true;
         archivageVA.HeureArchivage = TDateTime(0.75);
         t.SetArchivageVarenta(archivageVA);
         TypeParametresSauvegarde sauvegardeVA = t.Valeurs().SauvegardeVarenta;
         sauvegardeVA.FrequenceSauvegarde = 6;
         t.SetSauvegardeVarenta(sauvegardeVA);
         TypeExportAutoSocleEnt ent = t.Valeurs().ExportSocleEnt[0];
         ent.SocleEntPartenaire = TSEP_KOSMOS;
         ent.HeureFixe = false;
         t.SetExportationSocleEnt(false, ent);
         TypeParametresLectureAutoTlx lecture = t.Valeurs().LectureAutoTlx;
         lecture.FrequenceDActivation = FA_NHeure;
         lecture.DateGenerationTlx[6] = EncodeDate(2025, 1, 6);
         lecture.MessagesDAlerte = {MessageIA_PremierJourSemaine, MessageIA_NbrProf};
         t.SetLectureAutoTlx(lecture);
         t.SetInfoExportCasIdProduit({true, DEIP_Kosmos, u"RAP-1", u"https://export.example/", true});
         TypeParametresExportAutoICal ical = t.GetParametresExportAutoICal(teiCal_Salle);
         ical.Activer = true;
         ical.PeriodeExport = TypeDuree(7.0);
         t.SetParametresExportAutoICal(teiCal_Salle, ical);
     }},
    {"consultation", [](TCopieParametres& c) {
         TypeMotDePasseChiffre m;
         m.DeChaine(u"consultation");
         c.Monoposte.SetMotDePasse(m, 2);
         TypeFonctionnalitesConsultTlx f = c.Monoposte.Valeurs().FonctionnalitesConsultMode2;
         f.FImpression = true;
         c.Monoposte.SetFonctionnalitesConsult(1, f);
     }, {u"MON"}},
};

class BlocsParametres : public ::testing::Test {
protected:
    THorlogeFixe FHorloge;
};

TEST_F(BlocsParametres, TwoNewBasesHaveTheSameDefaults) {
    TCopieParametres a, b;
    a.Reinitialiser();
    b.Reinitialiser();
    for (TParametresBrv* bloc : a.Blocs()) {
        SCOPED_TRACE(ToUtf8(bloc->Etiquette()));
        EXPECT_TRUE(bloc->MemesValeurs(*b.Bloc(bloc->Etiquette())));
    }
    // A change is seen by the comparison.
    b.Site.SetMaxChangementsProfs(1);
    EXPECT_FALSE(a.Site.MemesValeurs(b.Site));
}

TEST_F(BlocsParametres, ChangesReplayedFromTheirBytesGiveTheSameSettings) {
    for (const TScenario& s : Scenarios) {
        SCOPED_TRACE(s.Nom);
        TCopieParametres source, copie;
        source.Reinitialiser();
        copie.Reinitialiser();
        std::vector<TEnregistrement> journal, journalCopie;
        source.Lier(journal);
        copie.Lier(journalCopie);
        s.Changements(source);
        ASSERT_FALSE(journal.empty());
        for (const TEnregistrement& e : journal) Rejouer(Octets(e), copie);
        TCopieParametres neuve;
        neuve.Reinitialiser();
        for (TParametresBrv* bloc : source.Blocs()) {
            SCOPED_TRACE(ToUtf8(bloc->Etiquette()));
            const bool applique = std::find(s.NonAppliques.begin(), s.NonAppliques.end(), bloc->Etiquette()) ==
                                  s.NonAppliques.end();
            TParametresBrv* recu = copie.Bloc(bloc->Etiquette());
            if (applique) {
                EXPECT_TRUE(bloc->MemesValeurs(*recu));
            } else {
                EXPECT_TRUE(neuve.Bloc(bloc->Etiquette())->MemesValeurs(*recu));
                EXPECT_FALSE(bloc->MemesValeurs(*recu));
            }
        }
        // The receiving copy journals the changes it takes again, as a server does for its
        // clients.
        const bool prisUn = std::any_of(journal.begin(), journal.end(), [&](const TEnregistrement& e) {
            return std::find(s.NonAppliques.begin(), s.NonAppliques.end(), e.Etiquette) == s.NonAppliques.end();
        });
        EXPECT_EQ(!journalCopie.empty(), prisUn);
    }
}

TEST_F(BlocsParametres, ChangeRecordsHaveTheirExactBytes) {
    TCopieParametres source;
    source.Reinitialiser();
    std::vector<TEnregistrement> journal;
    source.Lier(journal);
    // Empty block name (no net base here), tag, operation, count, then per value its key,
    // its class (its registry name) and the value alone.
    struct TCas {
        const char* Nom;
        std::function<void()> Changement;
        String Attendu;
    };
    const String vide = Entier(0);
    const TCas cas[] = {
        {"grid: one Cardinal under the empty key", [&] { source.Grille.SetPlacesParSequence(3); },
         vide + Chaine(u"GRL") + Entier(0) + Entier(1) + vide + Chaine(u"TPARAMETRECARDINAL") + Entier(3)},
        {"grid: a cell of a fill table", [&] { source.Grille.SetDemiPensionServiceRemplissage(1, 2, 3, 4); },
         vide + Chaine(u"GRL") + Entier(9) + Entier(4) + Chaine(u"NS") + Chaine(u"TPARAMETRECARDINAL") + Entier(1) +
             Chaine(u"SE") + Chaine(u"TPARAMETRECARDINAL") + Entier(2) + Chaine(u"JO") +
             Chaine(u"TPARAMETRECARDINAL") + Entier(3) + Chaine(u"VA") + Chaine(u"TPARAMETRECARDINAL") + Entier(4)},
        {"year: a Boolean under its key", [&] { source.Annee.SetFrequencesActives(false); },
         vide + Chaine(u"ANNEE") + Entier(4) + Entier(1) + Chaine(u"AC") + Chaine(u"TPARAMETREBOOLEEN") + u"00"},
        {"configuration: a string", [&] { source.Configuration.SetCommentaireBase(u"é"); },
         vide + Chaine(u"PCF") + Entier(6) + Entier(1) + vide + Chaine(u"TPARAMETRESTRING") + Chaine(u"é")},
        {"contact", [&] { source.Contact.SetIndicatifTelephonique(u"+32"); },
         vide + Chaine(u"CTCT") + Entier(0) + Entier(1) + vide + Chaine(u"TPARAMETRESTRING") + Chaine(u"+32")},
        {"labels: a sequence", [&] { source.Libelle.SetStrSequence(0, u"M"); },
         vide + Chaine(u"LIBL") + Entier(8) + Entier(2) + Chaine(u"PL") + Chaine(u"TPARAMETRECARDINAL") + Entier(0) +
             Chaine(u"ST") + Chaine(u"TPARAMETRESTRING") + Chaine(u"M")},
        {"forecast: a duration as its real", [&] { source.Previsionnel.SetTotalHS(TypeDuree(1.5)); },
         vide + Chaine(u"PRV") + Entier(4) + Entier(1) + vide + Chaine(u"TPARAMETREREAL") + u"000000000000F83F"},
        {"resources: the packed pattern", [&] {
             TypeNommageGroupe g = source.Ressources.NommageGroupe();
             g.PatternNom = {eongNiveau, eongSuff, eongNumABC, eongVide};
             source.Ressources.SetNommageGroupes(g);
         },
         vide + Chaine(u"RESS") + Entier(2) + Entier(1) + Chaine(u"PatternNom") + Chaine(u"TPARAMETRECARDINAL") +
             u"01040500"},
        {"site: the pupils' maximum", [&] { source.Site.SetMaxChangementsEleves(2); },
         vide + Chaine(u"SIT") + Entier(3) + Entier(2) + Chaine(u"GRES") + Chaine(u"TPARAMETRECARDINAL") +
             Entier(1) + Chaine(u"MAX") + Chaine(u"TPARAMETRECARDINAL") + Entier(2)},
        {"statistics", [&] { source.Statistiques.SetCompterTrousAutourDPProf(false); },
         vide + Chaine(u"STAT") + Entier(0) + Entier(1) + vide + Chaine(u"TPARAMETREBOOLEEN") + u"00"},
        {"absences: an Integer", [&] { source.AbsenceEleve.SetSeuilDJAlerteAcademie(-1); },
         vide + Chaine(u"ABS") + Entier(13) + Entier(1) + vide + Chaine(u"TPARAMETREINTEGER") + u"FFFFFFFF"},
        {"brevet: a threshold of a kind", [&] { source.Brevet.SetSeuilAffectationMaitrise(Aff_Auto_MaitriseA2, 2048); },
         vide + Chaine(u"BRE") + Entier(1) + Entier(2) + Chaine(u"GSAM") + Chaine(u"TPARAMETRECARDINAL") +
             Entier(0) + Chaine(u"SAM") + Chaine(u"TPARAMETRECARDINAL") + Entier(2048)},
        {"solver: the diagnostics travel as five bits",
         [&] { source.Calculateur.SetIndispANePasAppliquer({DiagRecreation, DiagOccupe}); },
         vide + Chaine(u"CALC") + Entier(10) + Entier(1) + vide + Chaine(u"TPARAMETREINT64") + u"1000000000000000"},
        {"dep: a closing afternoon", [&] { source.DEP.SetJourFermeture(ApresMidi, true, TDateTime(45000)); },
         vide + Chaine(u"DEP") + Entier(2) + Entier(3) + Chaine(u"DJ") + Chaine(u"TPARAMETRECARDINAL") + Entier(1) +
             Chaine(u"JO") + Chaine(u"TPARAMETREDATETIME") + Reel(45000) + Chaine(u"OA") +
             Chaine(u"TPARAMETREBOOLEEN") + u"01"},
        {"gep", [&] { source.GEP.SetNumeroServiceGEPAGenerer(7); },
         vide + Chaine(u"PGEP") + Entier(1) + Entier(1) + vide + Chaine(u"TPARAMETRECARDINAL") + Entier(7)},
        {"notanet", [&] { source.ExportNotanet.SetOptionExportMMNonCalculees(ExportSouple); },
         vide + Chaine(u"EXP") + Entier(0) + Entier(1) + vide + Chaine(u"TPARAMETRECARDINAL") + Entier(2)},
        {"printing: the changed set alone",
         [&] {
             const auto& b = source.Impression.Valeurs().ParamImpBulletin;
             source.Impression.SetParamImpBulletin(true, b.OptionsService, {OISB_NonNote});
         },
         vide + Chaine(u"IMP") + Entier(4) + Entier(1) + Chaine(u"BOISS") + Chaine(u"TPARAMETRECARDINAL") + Entier(2)},
        {"marks: one size of comment",
         [&] {
             TypeTaillesMaxAppreciation t = source.Notation.Valeurs().TailleMaxAppreciation;
             t[GA_Bulletin_CPE] = 500;
             source.Notation.SetTaillesMaxAppreciation(t);
         },
         vide + Chaine(u"NOT") + Entier(7) + Entier(1) + Chaine(u"App2") + Chaine(u"TPARAMETRECARDINAL") + Entier(500)},
        {"tasks: the backup counter of one use", [&] { source.TachesAuto.SetCompteurSauvegardeTlx(false, 5); },
         vide + Chaine(u"PTA") + Entier(3) + Entier(2) + Chaine(u"CS") + Chaine(u"TPARAMETREBOOLEEN") + u"00" +
             Chaine(u"CD") + Chaine(u"TPARAMETREINTEGER") + Entier(5)},
        {"consultation: a password in its enciphered text form",
         [&] {
             TypeMotDePasseChiffre m;
             m.DeChaineHexa(u"A1B2C3D401000000");
             source.Monoposte.SetMotDePasse(m, 1);
         },
         vide + Chaine(u"MON") + Entier(0) + Entier(1) + vide + Chaine(u"TPARAMETRESTRING") +
             Chaine(u"A1B2C3D401000000")},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        journal.clear();
        c.Changement();
        ASSERT_EQ(journal.size(), 1u);
        EXPECT_EQ(Hexa(Octets(journal[0])), c.Attendu);
    }
}

TEST_F(BlocsParametres, ApplyingIgnoresUnknownOperationsAndFailsOnMissingKeys) {
    TCopieParametres copie;
    copie.Reinitialiser();
    TCopieParametres temoin;
    temoin.Reinitialiser();
    TDictionnaireParametres vide;
    for (TParametresBrv* bloc : copie.Blocs()) {
        SCOPED_TRACE(ToUtf8(bloc->Etiquette()));
        bloc->AppliquerModification(99, vide);
        EXPECT_TRUE(bloc->MemesValeurs(*temoin.Bloc(bloc->Etiquette())));
    }
    // A required key missing: the dictionary's error, and the block is unchanged.
    try {
        copie.Grille.AppliquerModification(TParametresGrille::opSequencesParJour, vide);
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"Nom de paramètres inconnu");
    }
    EXPECT_TRUE(copie.Grille.MemesValeurs(temoin.Grille));
}

TEST_F(BlocsParametres, NothingIsPublishedWhileTheBaseIsLoadingOrWithoutALink) {
    TCopieParametres copie;
    copie.Reinitialiser();
    copie.Grille.SetSequencesParJour(8); // no link: the value changes only
    EXPECT_EQ(copie.Grille.SequencesParJour(), 8u);
    std::vector<TEnregistrement> journal;
    copie.Lier(journal);
    for (auto& lien : copie.FLiens) lien->Chargement = true;
    copie.Grille.SetSequencesParJour(7);
    copie.Identite.SetBitmapSignature(TBitmap());
    EXPECT_EQ(copie.Grille.SequencesParJour(), 7u);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(copie.Lien(u"GRL")->Sauvegardes, 1); // backed up all the same
}

} // namespace

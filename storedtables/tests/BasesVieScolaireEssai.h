#pragma once
// Older bases holding the tables of school life (reasons, discipline, pupil files, exchanges
// with families, attendance and health) in their older layouts, one base per product and
// version that chooses them, their sections in the catalogue's order. Their rows name the
// pupil, reasons and teachers of ident 1, which these bases do not hold: what matters is the
// layouts. Shared by their test and the fuzz targets of base files and
// stored tables, whose seeds they are.

#include "storedtables/tables/NetTableBrv_AbsencesVieScolaire.h"
#include "storedtables/tables/NetTableBrv_Communication.h"
#include "storedtables/tables/NetTableBrv_Dossier.h"
#include "storedtables/tables/NetTableBrv_MotifsVieScolaire.h"
#include "storedtables/tables/NetTableBrv_Punition.h"
#include "storedtables/tables/NetTableBrv_Sante.h"
#include "storedtables/tests/BasesAnciennesEssai.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace anciennes_essai {

// A record of that layout holding its ident alone.
template <class TypeNetX>
TBytes IdentSeulVieScolaire(uint32_t AIdent = 1) {
    TypeNetX r{};
    r.Ident = AIdent;
    return RecordAncien(r);
}

// The section of that layout holding one such record.
template <class TypeNetX>
TypeSectionAncienne SectionSimpleVieScolaire(const char* ANom, const char* AClasse) {
    return {ANom, AClasse, stockees_essai::Section({IdentSeulVieScolaire<TypeNetX>()}, true, -1, 1)};
}

// The sections in the order of the catalogue, as a base writes them.
inline void OrdonnerVieScolaire(TypeBaseAncienne& ABase) {
    std::vector<std::string> ordre;
    for (const auto& fabrique : TNetBaseBrv::CatalogueTables()) ordre.push_back(ToUtf8(fabrique.NomStocke));
    auto rang = [&](const TypeSectionAncienne& S) { return std::find(ordre.begin(), ordre.end(), S.Nom) - ordre.begin(); };
    std::stable_sort(ABase.Sections.begin(), ABase.Sections.end(),
                     [&](const TypeSectionAncienne& A, const TypeSectionAncienne& B) { return rang(A) < rang(B); });
}

inline std::vector<TypeBaseAncienne> BasesVieScolaireAnciennes() {
    using stockees_essai::Section;
    const TDateTime date(45200.375), retour(45200.4), fin(45230.375);

    // The marks product before 12.
    TypeBaseAncienne v11{"vie-scolaire-varenta-11", PVQ_VARENTA, TVrtFormatterVRTMonoFichier::SignatureFormat,
                         {11, 0, 0, 0}, {}, {}};
    {
        TypeNetActeMedicalBrvAvant20_0_0 acte{1, u"Pansement"};
        TypeNetControleDemiPension controle{};
        controle.Ident = 1;
        controle.Date = date;
        controle.NombreInscrits[RepasMidi] = 200;
        TypeNetDossierMedicalVRTAvant12_0_0 fiche{1, u"Dr Maes", u"0102030405", true, 3, 0};
        TypeNetInfoMedicaleVRTAvant12_0_0 info{1, u"hépatite B ", IFM_Vaccination, false};
        TypeNetSymptomeMedicalVRTAvantBrivel symptome{1, u"Fièvre"};
        TypeNetDispenseVrtAvantBrivel dispense{1, 1, 1, date, fin, u"genou"};
        TypeNetVRTAbsenceRessourceAvantBrivel absent{1, 10, 12, 0, 1};
        TypeNetPassageInfirmerieVRTAvant12_0_0 passage{1, 1, date, retour, 0, 4, true, 1, 1, TII_Breve,
                                                       III_RetourClasse};
        TypeNetAbsenceInternat internat{1, 1, 1, date, fin, false, 0, date, false, 0, false};
        TypeNetAbsenceEleveVRTAvantBrivel absence{1, 3, 5, 1, 1, 1, false, true, false, true, 0, date, true, 0, false,
                                                  u"0590001A", 1, 0, false};
        TypeNetRetardVRTAvantBrivel retard{1, 7, 1, 1, true, 0, date, false, 0, true, u"0590001A", 10, 1, 0, false};
        TypeNetSuivisVRTAvant12_0_0 suivi{};
        suivi.Ident = 1;
        suivi.IdentRessource = 1;
        suivi.NomModeleCourrier = u"Lettre";
        suivi.GenreSuivi = 2;
        suivi.Commentaire = u"Appel";
        suivi.Envoi.Date = date;
        suivi.Envoi.Interlocuteur = u"Mère";
        v11.Sections = {
            {"ACTEMEDICAL", "TNetActeMedicalBrvAvant20_0_0", Section({RecordAncien(acte)}, true, -1, 1)},
            {"CONTROLEDEMIPENSION", "TNetControleDemiPension", Section({RecordAncien(controle)}, true, -1, 1)},
            {"DOSSIERMEDICAL", "TNetDossierMedicalVRTAvant12_0_0", Section({RecordAncien(fiche)}, true, -1, 1)},
            {"INFOMEDICALE", "TNetInfoMedicaleVRTAvant12_0_0", Section({RecordAncien(info)}, true, -1, 1)},
            {"SYMPTOMEMEDICAL", "TNetSymptomeMedicalVRTAvantBrivel", Section({RecordAncien(symptome)}, true, -1, 1)},
            {"DISPENSE", "TNetDispenseVrtAvantBrivel", Section({RecordAncien(dispense)}, true, -1, 1)},
            {"ABSENCERESSOURCE", "TNetVrtAbsenceRessourceAvantBrivel", Section({RecordAncien(absent)}, true, -1, 1)},
            {"PASSAGEINFIRMERIE", "TNetPassageInfirmerieVRTAvant12_0_0",
             Section({RecordAncien(passage)}, true, -1, 1)},
            {"ABSENCEELEVE", "TNetAbsenceEleveVRTAvantBrivel", Section({RecordAncien(absence)}, true, -1, 1)},
            {"ABSENCEINTERNAT", "TNetAbsenceInternat", Section({RecordAncien(internat)}, true, -1, 1)},
            {"RETARD", "TNetRetardVRTAvantBrivel", Section({RecordAncien(retard)}, true, -1, 1)},
            {"SUIVIABSENCERETARD", "TNetSuivisVRTAvant12_0_0", Section({RecordAncien(suivi)}, true, -1, 1)},
        };
    }

    // The marks product from 12 to 19.
    TypeBaseAncienne v19{"vie-scolaire-varenta-19", PVQ_VARENTA, TVrtFormatterVRTMonoFichier::SignatureFormat,
                         {19, 0, 0, 0}, {}, {}};
    {
        TypeNetActeMedicalBrvAvant20_0_0 acte{1, u"Compresse"};
        TypeNetSymptomeMedicalVRTAvantBrivel symptome{1, u"maux de tête"};
        TypeNetPassageInfirmerieVRTAvantBrivel passage{1, 1, date, retour, 0, u"Chute", false, 1, 1, 0x0102, 3};
        TypeNetSuivisVRTAvantBrivel suivi{};
        suivi.Ident = 1;
        suivi.IdentRessource = 1;
        suivi.GenreSuivi = 1;
        suivi.Reponse.Date = date;
        suivi.NomFichier = u"lettre.rtf";
        v19.Sections = {
            {"ACTEMEDICAL", "TNetActeMedicalBrvAvant20_0_0", Section({RecordAncien(acte)}, true, -1, 1)},
            {"SYMPTOMEMEDICAL", "TNetSymptomeMedicalVRTAvantBrivel", Section({RecordAncien(symptome)}, true, -1, 1)},
            {"PASSAGEINFIRMERIE", "TNetPassageInfirmerieVRTAvantBrivel",
             Section({RecordAncien(passage)}, true, -1, 1)},
            {"SUIVIABSENCERETARD", "TNetSuivisVRTAvantBrivel", Section({RecordAncien(suivi)}, true, -1, 1)},
        };
    }

    // Every product from 20 to 21.
    TypeBaseAncienne v21{"vie-scolaire-varenta-21", PVQ_VARENTA, TVrtFormatterVRTMonoFichier::SignatureFormat,
                         {21, 0, 0, 0}, {}, {}};
    {
        TypeNetPassageInfirmerieVRTAvant22_0_0 passage{2, 1, date, retour, 1, u"Fièvre", true, 1, 0, 1, 2};
        TypeNetAbsenceEleveBrvAvant22_0_0 absence{2, 3, 5, 1, 1, -1, true, true, false, true, 0, 0, date, false, true,
                                                  0, false, 1};
        TypeNetRetardBrvAvant22_0_0 retard{2, 7, 1, 1, false, 0, date, true, 0, false, 5, 1, 0, false};
        v21.Sections = {
            {"PASSAGEINFIRMERIE", "TNetPassageInfirmerieVRTAvant22_0_0",
             Section({RecordAncien(passage)}, true, -1, 2)},
            {"ABSENCEELEVE", "TNetAbsenceEleveBrvAvant22_0_0", Section({RecordAncien(absence)}, true, -1, 2)},
            {"RETARD", "TNetRetardBrvAvant22_0_0", Section({RecordAncien(retard)}, true, -1, 2)},
        };
    }

    // This product before 16 (no canaries) and from 16 to 19.
    TypeBaseAncienne t15{"vie-scolaire-tlx-15", PVQ_TLX, TWinFormatterTlx16::SignatureFormat, {15, 0, 0, 0}, {}, {}};
    t15.Sections = {{"ABSENCERESSOURCE", "TNetAbsenceTlxAvant1600",
                     Section({RecordAncien(TypeNetAbsenceTlxAvant1600{1, 10, 12, 1, Salle, 1})}, false, -1, 1)}};
    TypeBaseAncienne t19{"vie-scolaire-tlx-19", PVQ_TLX, TWinFormatterTlx16::SignatureFormat, {19, 1, 0, 0}, {}, {}};
    t19.Sections = {
        {"ACTEMEDICAL", "TNetActeMedicalBrvAvant20_0_0",
         Section({RecordAncien(TypeNetActeMedicalBrvAvant20_0_0{1, u"Pansement"})}, true, -1, 1)},
    };
    // The reasons, discipline, pupil files and exchanges of the same bases.
    v11.Sections.insert(
        v11.Sections.end(),
        {SectionSimpleVieScolaire<TypeNetMotifAbsenceProfesseurVRTAvant12_0_0>(
             "MOTIFABSENCERESSOURCE", "TNetMotifAbsenceProfesseurVRTAvant12_0_0"),
         SectionSimpleVieScolaire<TypeNetMotifRetardVRTAvant12_0_0>("MOTIFRETARD", "TNetMotifRetardVRTAvant12_0_0"),
         SectionSimpleVieScolaire<TypeNetMotifAbsenceEleveVRTAvantBrivel>("MOTIFABSENCEELEVE",
                                                                          "TNetMotifAbsenceEleveVRTAvantBrivel"),
         SectionSimpleVieScolaire<TypeNetNaturePunitionVRTAvantBrivel>("NATUREPUNITION",
                                                                       "TNetNaturePunitionVRTAvantBrivel"),
         SectionSimpleVieScolaire<TypeNetNatureSanctionVRTAvantBrivel>("NATURESANCTION",
                                                                       "TNetNatureSanctionVRTAvantBrivel"),
         SectionSimpleVieScolaire<TypeNetPunitionVRTAvant12_0_0>("PUNITION", "TNetPunitionVRTAvant12_0_0"),
         SectionSimpleVieScolaire<TypeNetProgrammationPunitionVRTAvant12_0_0>(
             "PROGRAMMATIONPUNITION", "TNetProgrammationPunitionVRTAvant12_0_0"),
         SectionSimpleVieScolaire<TypeNetSanctionVRTAvant12_0_0>("SANCTION", "TNetSanctionVRTAvant12_0_0"),
         SectionSimpleVieScolaire<TypeNetCommunicationVRTAvant12_0_0>("COMMUNICATION",
                                                                      "TNetCommunicationVRTAvant12_0_0"),
         SectionSimpleVieScolaire<TypeNetDossierVRTAvant12_0_0>("DOSSIER", "TNetDossierVRTAvant12_0_0"),
         SectionSimpleVieScolaire<TypeNetObjetDossierVRTAvant12_0_0>("OBJETDOSSIER", "TNetObjetDossierVRTAvant12_0_0"),
         SectionSimpleVieScolaire<TypeNetLieuDossierVRTAvant12_0_0>("LIEUDOSSIER", "TNetLieuDossierVRTAvant12_0_0"),
         SectionSimpleVieScolaire<TypeNetActeurDossierVRTAvant12_0_0>("ACTEURDOSSIER",
                                                                      "TNetActeurDossierVRTAvant12_0_0")});
    v19.Sections.insert(
        v19.Sections.end(),
        {SectionSimpleVieScolaire<TypeNetMotifAbsenceRessourceVRTAvantBRIVEL>("MOTIFABSENCERESSOURCE",
                                                                              "TNetMotifAbsenceRessourceVRTAvantBRIVEL"),
         SectionSimpleVieScolaire<TypeNetMotifRetardVRTAvantBrivel>("MOTIFRETARD", "TNetMotifRetardVRTAvantBrivel"),
         SectionSimpleVieScolaire<TypeNetPunitionAvant22_0_0>("PUNITION", "TNetPunitionAvant22_0_0"),
         SectionSimpleVieScolaire<TypeNetSanctionVRTAvantBrivel>("SANCTION", "TNetSanctionVRTAvantBrivel"),
         SectionSimpleVieScolaire<TypeNetCommunicationVRTAvantBrivel>("COMMUNICATION",
                                                                      "TNetCommunicationVRTAvantBrivel"),
         SectionSimpleVieScolaire<TypeNetDossierVRTAvantBrivel>("DOSSIER", "TNetDossierVRTAvantBrivel"),
         SectionSimpleVieScolaire<TypeNetElementDossierVRTAvantBrivel>("ELEMENTDOSSIER",
                                                                       "TNetElementDossierVRTAvantBrivel")});
    v21.Sections.insert(
        v21.Sections.end(),
        {SectionSimpleVieScolaire<TypeNetNatureSanctionBrvAvant22_0_0>("NATURESANCTION",
                                                                       "TNetNatureSanctionBrvAvant22_0_0"),
         SectionSimpleVieScolaire<TypeNetPunitionAvant22_0_0>("PUNITION", "TNetPunitionAvant22_0_0"),
         SectionSimpleVieScolaire<TypeNetSanctionBrivelAvant22_0_0>("SANCTION", "TNetSanctionBrivelAvant22_0_0"),
         SectionSimpleVieScolaire<TypeNetObjetDossierVRTAvant22_0_0>("OBJETDOSSIER",
                                                                     "TNetObjetDossierVRTAvant22_0_0")});
    t19.Sections.push_back(SectionSimpleVieScolaire<TypeNetMotifAbsenceRessourceTlxAvantBrivel>(
        "MOTIFABSENCERESSOURCE", "TNetMotifAbsenceRessourceTlxAvantBrivel"));
    std::vector<TypeBaseAncienne> bases{v11, v19, v21, t15, t19};
    for (TypeBaseAncienne& base : bases) OrdonnerVieScolaire(base);
    return bases;
}

} // namespace anciennes_essai

// The current tables of school life, filled: shared by the whole base of the tests and the fuzz
// target of base files.
#include "storedtables/tests/BaseBrvEssai.h"
#include "storedtables/tests/BasesLiensEssai.h"
#include "tables/people/TableBrv_Authentifiant.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/references/TableBrv_RegimeSortie.h"
#include "tables/schoollife/TableBrv_MotifAbsenceEleve.h"
#include "tables/schoollife/TableBrv_MotifRetard.h"
#include "storedtables/tables/NetTableBrv_RelationsVieScolaire.h"
#include "tables/references/TableBrv_Profession.h"
#include "tables/references/TableBrv_Situation.h"
#include "tables/schoollife/TableBrv_ActeMedical.h"
#include "tables/schoollife/TableBrv_DossierMedical.h"
#include "tables/schoollife/TableBrv_InfoMedicale.h"
#include "tables/schoollife/TableBrv_PassageInfirmerie.h"
#include "tables/schoollife/TableBrv_Sanction.h"
#include "tables/schoollife/TableBrv_SymptomeMedical.h"
#include "tables/schoollife/TableBrv_ConvocationVieScolaire.h"
#include "tables/schoollife/TableBrv_NaturePunition.h"
#include "tables/schoollife/TableBrv_NatureSanction.h"
#include "tables/schoollife/TableBrv_ObjetDossier.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_MotifAbsenceRessource.h"

namespace vie_scolaire_essai {

// A pupil with its attendance, its follow-ups and its infirmary visit, a teacher's absence.
inline void RemplirVieScolaireEssai(TBaseXiBrvEssai& B) {
    const uint32_t e = liens_essai::EleveLiens(B, u"MARTENS");
    TypeMotifAbsenceEleve motif;
    B.XiMotifAbsenceEleve()->RemplirArticleDefaut(motif);
    motif.Libelle = u"Tribunal";
    const uint32_t m = B.XiMotifAbsenceEleve()->CreerArticle(motif);
    TypeMotifRetard motifRetard;
    B.XiMotifRetard()->RemplirArticleDefaut(motifRetard);
    motifRetard.Libelle = u"Train";
    const uint32_t mr = B.XiMotifRetard()->CreerArticle(motifRetard);
    TypeAbsenceEleve absence;
    B.XiAbsenceEleve()->RemplirArticleDefaut(absence);
    absence.PlaceDebut = 10;
    absence.PlaceFin = PlaceFinOuverte;
    absence.NumeroEleve = e;
    absence.NumeroMotif = m;
    absence.Justification = u"convocation";
    const uint32_t a = B.XiAbsenceEleve()->CreerArticle(absence);
    TypeRetard retard;
    B.XiRetard()->RemplirArticleDefaut(retard);
    retard.Place = 12;
    retard.NumeroEleve = e;
    retard.NumeroMotif = mr;
    retard.Duree = 10;
    const uint32_t r = B.XiRetard()->CreerArticle(retard);
    TypeAbsenceRepas repas;
    B.XiAbsenceRepas()->RemplirArticleDefaut(repas);
    repas.NumeroEleve = e;
    repas.DateRepas = EncodeDate(2025, 10, 6);
    repas.GenreAbsenceRepas[RepasMidi] = TypeSetEtatAbsenceRepas{EAR_Prevue};
    B.XiAbsenceRepas()->CreerArticle(repas);
    TypeAbsenceInternat internat;
    B.XiAbsenceInternat()->RemplirArticleDefaut(internat);
    internat.NumeroEleve = e;
    internat.DateDebut = EncodeDate(2025, 10, 6);
    internat.DateFin = EncodeDate(2025, 10, 7);
    B.XiAbsenceInternat()->CreerArticle(internat);
    TypeControleDemiPension controle;
    B.XiControleDemiPension()->RemplirArticleDefaut(controle);
    controle.Date = EncodeDate(2025, 10, 6);
    controle.NombreRepasServis[RepasMidi] = 180;
    B.XiControleDemiPension()->CreerArticle(controle);
    TypeDispense dispense{0, e, B.XiMatiere()->NumeroMatiereVide(), EncodeDate(2025, 9, 1), EncodeDate(2025, 12, 19),
                          u"genou"};
    if (dispense.NumeroMatiere != 0) B.XiDispense()->CreerArticle(dispense);
    for (auto [genre, element] : {std::pair{GAR_Absence, a}, std::pair{GAR_Retard, r}}) {
        TypeSuiviAbsenceRetard suivi;
        B.XiSuiviAbsenceRetard()->RemplirArticleDefaut(suivi);
        suivi.GenreAbsenceRetard = genre;
        suivi.NumeroElement = element;
        suivi.Envoi.Date = EncodeDate(2025, 10, 7 + genre);
        suivi.Envoi.Interlocuteur = u"Mère";
        B.XiSuiviAbsenceRetard()->CreerArticle(suivi);
    }
    TypeAbsenceRessource absent;
    B.XiAbsenceRessource()->RemplirArticleDefaut(absent);
    absent.PlaceDebut = 20;
    absent.PlaceFin = 24;
    absent.NumeroMotif = B.XiMotifAbsenceRessource()->GetMotifStandard(OCMAR_Pre_Autres);
    absent.GenreRessource = Professeur;
    absent.NumeroRessource = B.XiProfesseur()->NumeroProfesseurNonDesigne();
    absent.MemoAbsence = u"jury";
    if (absent.NumeroMotif != 0) B.XiAbsenceRessource()->CreerArticle(absent);
    TypeDossierMedical fiche{0, u"Dr Claes", u"0102030405", true, u"asthme", u""};
    B.XiDossierMedical()->CreerArticle(fiche);
    TypeInfoMedicale info{0, OCIFM_Utilisateur, u"Kiwi", IFM_Allergie, true};
    B.XiInfoMedicale()->CreerArticle(info);
    TypeActeMedical acte{0, u"Pansement"};
    B.XiActeMedical()->CreerArticle(acte);
    TypePassageInfirmerie passage;
    B.XiPassageInfirmerie()->RemplirArticleDefaut(passage);
    passage.NumeroEleve = e;
    passage.HeureDepart = TDateTime(double(EncodeDate(2025, 10, 8)) + 0.4);
    passage.Commentaire = u"chute";
    passage.TypeIntervention = TII_Breve;
    B.XiPassageInfirmerie()->CreerArticle(passage);
}

// The rows a discipline table refers to, made in a base.
struct TypeFondsDiscipline {
    uint32_t Eleve = 0, NaturePunition = 0, NatureSanction = 0, ObjetDossier = 0, Professeur = 0;

    explicit TypeFondsDiscipline(TBaseXiBrvEssai& B) {
        liens_essai::EleveLiens(B, u"AERTS"); // so that idents and article numbers part ways on reading
        Eleve = liens_essai::EleveLiens(B, u"JANSEN");
        TypeNaturePunition np;
        B.XiNaturePunition()->RemplirArticleDefaut(np);
        np.Libelle = u"Retenue du mercredi"; // not a predefined nature
        NaturePunition = B.XiNaturePunition()->CreerArticle(np);
        TypeNatureSanction ns;
        B.XiNatureSanction()->RemplirArticleDefaut(ns);
        ns.Libelle = u"Avertissement de conduite";
        NatureSanction = B.XiNatureSanction()->CreerArticle(ns);
        TypeObjetDossier objet;
        B.XiObjetDossier()->RemplirArticleDefaut(objet);
        objet.Libelle = u"Violence";
        ObjetDossier = B.XiObjetDossier()->CreerArticle(objet);
        auto professeur = B.XiProfesseur()->begin();
        Professeur = *++professeur;
    }
};

// A punishment with its session and postponement, a sanction, a convocation about the
// punishment, and the rows they name.
struct TypeDisciplineEssai {
    explicit TypeDisciplineEssai(TBaseXiBrvEssai& B) : Fonds(B) {}
    TypeFondsDiscipline Fonds;
    uint32_t Punition = 0, Report = 0, Seance = 0, Sanction = 0, Convocation = 0, Evenement = 0;
};

inline TypeDisciplineEssai RemplirDisciplineEssai(TBaseXiBrvEssai& B) {
    TypeDisciplineEssai d(B);

    TypePunition punition;
    B.XiPunition()->RemplirArticleDefaut(punition);
    punition.NumeroEleve = d.Fonds.Eleve;
    punition.NumeroNaturePunition = d.Fonds.NaturePunition;
    punition.DateDemande = TDateTime(46000.5);
    punition.PlaceDemandee = 12;
    punition.HorsCours = true;
    punition.NumeroProfesseurDemandeur = d.Fonds.Professeur;
    punition.Circonstance = u"Bavardage";
    punition.CommentaireDemande = u"";
    punition.DureePunition = 60;
    punition.RetenueMultiple = true;
    punition.PublicationWeb = true;
    d.Punition = B.XiPunition()->CreerArticle(punition);

    TypeReportPunition report;
    B.XiReportPunition()->RemplirArticleDefaut(report);
    report.DateReport = TDateTime(46010.0);
    report.PlaceReport = 30;
    report.NumeroProfesseurSurveillant = d.Fonds.Professeur;
    report.Etat = TE_Oui;
    d.Report = B.XiReportPunition()->CreerArticle(report);

    TypeProgrammationPunition seance;
    B.XiProgrammationPunition()->RemplirArticleDefaut(seance);
    seance.NumeroPunition = d.Punition;
    seance.DateExecution = TDateTime(46005.0);
    seance.PlaceExecution = 20;
    seance.DureeExecution = TypeDuree(1.5);
    seance.NumeroProfesseurSurveillant = d.Fonds.Professeur;
    seance.Etat = TE_Non;
    seance.Commentaire = u"Salle B";
    seance.NumeroReportPunition = d.Report;
    d.Seance = B.XiProgrammationPunition()->CreerArticle(seance);

    TypeSanction sanction;
    B.XiSanction()->RemplirArticleDefaut(sanction);
    sanction.DateDemande = TDateTime(46001.0);
    sanction.DateEffective = TDateTime(46002.0);
    sanction.GenreIndividu = tGI_Professeur;
    sanction.NumeroIndividu = d.Fonds.Professeur;
    sanction.NumeroObjetDossier = d.Fonds.ObjetDossier;
    sanction.NumeroNatureSanction = d.Fonds.NatureSanction;
    sanction.NumeroEleve = d.Fonds.Eleve;
    sanction.NombreDeJours = 2.5f;
    sanction.DemiJourneeDebut = ApresMidi;
    sanction.Sursis = GSU_SursisPartiel;
    sanction.DureeSursis = 1.0f;
    sanction.Circonstances = u"Cour";
    d.Sanction = B.XiSanction()->CreerArticle(sanction);

    TypeConvocationVieScolaire convocation;
    B.XiConvocationVieScolaire()->RemplirArticleDefaut(convocation);
    convocation.NumeroEleve = d.Fonds.Eleve;
    convocation.GenreIndividu = tGI_Professeur;
    convocation.NumeroIndividu = d.Fonds.Professeur;
    convocation.DTConvocation = TDateTime(46020.5);
    convocation.Commentaire = u"Rendez-vous";
    convocation.EstReglee = true;
    d.Convocation = B.XiConvocationVieScolaire()->CreerArticle(convocation);
    TypeConvocationVieScolaireEvenement evenement{0, d.Convocation, CVS_Punition, d.Punition};
    d.Evenement = B.XiConvocationVieScolaireEvenement()->CreerArticle(evenement);
    return d;
}

// A row made then one more, the first deleted: the second's article number and ident part ways
// in the base read back.
template <class X, class T>
inline uint32_t SecondeLigne(X& ATable, T ALigne, T ASeconde) {
    const uint32_t premiere = ATable.CreerArticle(ALigne);
    const uint32_t seconde = ATable.CreerArticle(ASeconde);
    ATable.Supprimer(premiere);
    return seconde;
}

// The links of school life, each between rows whose idents and article numbers part ways on
// reading: a profession and a situation, an infirmary visit with its act and symptom, a
// medical file with its information, a sanction with the one before.
struct TypeLiensVieScolaireEssai {
    uint32_t Profession = 0, Situation = 0, LienPs = 0, Eleve = 0, Visite = 0, Acte = 0, Symptome = 0, LienActe = 0, LienSymptome = 0, Fiche = 0, Info = 0, LienInfo = 0, Precedente = 0, Recente = 0, LienSanction = 0;
};

inline TypeLiensVieScolaireEssai RemplirLiensVieScolaireEssai(TBaseXiBrvEssai& B) {
    TypeLiensVieScolaireEssai l;
    l.Profession = SecondeLigne(*B.XiProfession(), TypeProfession{0, u"Boulanger", u"BOUL", u"91"},
                                             TypeProfession{0, u"Menuisier", u"MENU", u"92"});
    l.Situation = SecondeLigne(*B.XiSituation(), TypeSituation{0, u"Veuf", u"VEU", u"81"},
                                            TypeSituation{0, u"Pacsé", u"PAC", u"82"});
    TypeRelationProfessionSituation ps{0, l.Profession, l.Situation};
    l.LienPs = B.XiRelationProfessionSituation()->CreerArticle(ps);

    l.Eleve = liens_essai::EleveLiens(B, u"DEWIT");
    TypePassageInfirmerie passage;
    B.XiPassageInfirmerie()->RemplirArticleDefaut(passage);
    passage.NumeroEleve = l.Eleve;
    passage.HeureDepart = TDateTime(45100.4);
    TypePassageInfirmerie autre = passage;
    autre.HeureDepart = TDateTime(45101.4);
    l.Visite = SecondeLigne(*B.XiPassageInfirmerie(), passage, autre);
    l.Acte =
        SecondeLigne(*B.XiActeMedical(), TypeActeMedical{0, u"Attelle"}, TypeActeMedical{0, u"Bandage"});
    l.Symptome = SecondeLigne(*B.XiSymptomeMedical(), TypeSymptomeMedical{0, OCSM_Utilisateur, u"Toux"},
                                           TypeSymptomeMedical{0, OCSM_Utilisateur, u"Nausée"});
    TypeRelationActeMedicalPassageInfirmerie pa{0, l.Visite, l.Acte};
    l.LienActe = B.XiRelationActeMedicalPassageInfirmerie()->CreerArticle(pa);
    TypeRelationSymptomeMedicalPassageInfirmerie psy{0, l.Visite, l.Symptome};
    l.LienSymptome = B.XiRelationSymptomeMedicalPassageInfirmerie()->CreerArticle(psy);

    l.Fiche =
        SecondeLigne(*B.XiDossierMedical(), TypeDossierMedical{0, u"Dr A", u"", false, u"", u""},
                     TypeDossierMedical{0, u"Dr B", u"", true, u"", u""});
    l.Info = SecondeLigne(*B.XiInfoMedicale(), TypeInfoMedicale{0, OCIFM_Utilisateur, u"Latex", IFM_Allergie, true},
                                       TypeInfoMedicale{0, OCIFM_Utilisateur, u"Lactose", IFM_Allergie, true});
    TypeRelationDossierInfoMedical di{0, l.Fiche, l.Info, TDateTime(45200.0)};
    l.LienInfo = B.XiRelationDossierInfoMedical()->CreerArticle(di);

    TypeNatureSanction ns;
    B.XiNatureSanction()->RemplirArticleDefaut(ns);
    ns.Libelle = u"Avertissement de travail";
    TypeObjetDossier od;
    B.XiObjetDossier()->RemplirArticleDefaut(od);
    od.Libelle = u"Fraude";
    TypeSanction sanction;
    B.XiSanction()->RemplirArticleDefaut(sanction);
    sanction.NumeroNatureSanction = B.XiNatureSanction()->CreerArticle(ns);
    sanction.NumeroObjetDossier = B.XiObjetDossier()->CreerArticle(od);
    sanction.NumeroEleve = l.Eleve;
    sanction.DateDemande = TDateTime(46001.0);
    TypeSanction suivante = sanction;
    suivante.DateDemande = TDateTime(46002.0);
    TypeSanction derniere = sanction;
    derniere.DateDemande = TDateTime(46003.0);
    l.Precedente = SecondeLigne(*B.XiSanction(), sanction, suivante);
    l.Recente = B.XiSanction()->CreerArticle(derniere);
    TypeRelationSanctionSanctionsPrecedentes sp{0, l.Recente, l.Precedente};
    l.LienSanction = B.XiRelationSanctionSanctionsPrecedentes()->CreerArticle(sp);
    return l;
}

template <class X, class T>
inline uint32_t ParOrigine(X& ATable, T AOrigine) {
    for (uint32_t numero : ATable)
        if (ATable.GetArticleExistant(numero)->Contenu().OrigineCreation == AOrigine) return numero;
    return 0;
}

// A pupil's file naming predefined rows, with a convocation as its element.
struct TypeDossierEssai {
    uint32_t Professeur = 0, Objet = 0, Lieu = 0, Victime = 0, Dossier = 0, Convocation = 0, Element = 0;
};

inline TypeDossierEssai RemplirDossierEssai(TBaseXiBrvEssai& B, uint32_t AEleve) {
    TypeDossierEssai f;
    auto professeur = B.XiProfesseur()->begin();
    f.Professeur = *++professeur;
    f.Objet = ParOrigine(*B.XiObjetDossier(), OCOD_Expl_Comportement_Insulte);
    f.Lieu = ParOrigine(*B.XiLieuDossier(), OCLD_Expl_VieScolaire_Gymnase);
    f.Victime = ParOrigine(*B.XiActeurDossier(), OCAD_Expl_UnAutreEleve);
    TypeDossier dossier;
    B.XiDossier()->RemplirArticleDefaut(dossier);
    dossier.GenreCategorieDossier = CD_Comportement;
    dossier.NumeroEleve = AEleve;
    dossier.NumeroObjetDossier = f.Objet;
    dossier.NumeroProfesseur = f.Professeur;
    dossier.NumeroLieuDossier = f.Lieu;
    dossier.NumeroVictime = f.Victime;
    dossier.DateDossier = TDateTime(46030.25);
    dossier.Commentaire = u"Bagarre";
    dossier.Deploye = true;
    f.Dossier = B.XiDossier()->CreerArticle(dossier);
    TypeConvocationVieScolaire convocation;
    B.XiConvocationVieScolaire()->RemplirArticleDefaut(convocation);
    convocation.NumeroEleve = AEleve;
    f.Convocation = B.XiConvocationVieScolaire()->CreerArticle(convocation);
    TypeElementDossier elementA{0, f.Dossier, GE_ConvocationVS, f.Convocation, true};
    f.Element = B.XiElementDossier()->CreerArticle(elementA);
    return f;
}

// Two exchanges with families: one published, with its interlocutor, about the first pupil; a
// call about the second.
inline std::pair<uint32_t, uint32_t> RemplirCommunicationsEssai(TBaseXiBrvEssai& B, uint32_t AEleve, uint32_t ASecond) {
    TypeCommunication m{};
    m.NumeroEleve = AEleve;
    m.Date = TDateTime(45123.25);
    m.Interlocuteur = u"Le père";
    m.Commentaire = u"Absences répétées";
    m.PublicationWeb = true;
    const uint32_t premiere = B.XiCommunication()->CreerArticle(m);
    m.NumeroEleve = ASecond;
    m.Interlocuteur.clear();
    m.Commentaire = u"Appel";
    m.PublicationWeb = false;
    const uint32_t seconde = B.XiCommunication()->CreerArticle(m);
    return {premiere, seconde};
}

} // namespace vie_scolaire_essai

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

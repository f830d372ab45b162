#pragma once
// The activities outside teaching and their teachers, the teachers' copies of the base, the
// correspondences with the marks product, the pupils' ECTS credits, the absences in the
// administration's exchange format and the reports of imports: a base that holds each, and the older bases that read them
// in their older layouts (their rows name rows of ident 1 that these bases do not hold: what
// matters is the layouts). Shared by their test and the fuzz targets of base files and stored
// tables, whose seeds they are.

#include "storedtables/tables/NetTableBrv_AHE.h"
#include "storedtables/tables/NetTableBrv_AbsenceFormatGEP.h"
#include "storedtables/tables/NetTableBrv_CopieUtilisateur.h"
#include "storedtables/tables/NetTableBrv_Correspondance.h"
#include "storedtables/tables/NetTableBrv_ECTSEleve.h"
#include "storedtables/tables/NetTableBrv_RapportDImport.h"
#include "storedtables/tables/NetTableBrv_RelationsProfesseur.h"
#include "storedtables/tests/BasesAnciennesEssai.h"
#include "storedtables/tests/BasesLiensEssai.h"
#include "tables/marks/TableBrv_PeriodeNotation.h"
#include "tables/marks/TableBrv_RelationPeriodeNotationService.h"
#include "tables/schoollife/TableBrv_MotifAbsenceEleve.h"
#include "tables/schoollife/TableBrv_MotifRetard.h"
#include "tables/timetable/TableBrv_Service.h"

#include <bit>
#include <string_view>
#include <vector>

namespace anciennes_essai {

// An activity of the layout before 20: short strings of 4, 10 and 40.
inline TBytes AHEAvant20Essai(uint32_t AIdent, std::string_view ACode, std::string_view ALibelle,
                              std::string_view ALong, uint8_t AGenre, bool ADepuisGEP, int32_t ALongueurCode = -1) {
    Octets o;
    o.U32(AIdent);
    stockees_essai::ChaineCourte(o, 4, ACode, ALongueurCode);
    stockees_essai::ChaineCourte(o, 10, ALibelle);
    stockees_essai::ChaineCourte(o, 40, ALong);
    return o.U8(AGenre).U8(ADepuisGEP ? 1 : 0);
}

// A teacher's copy of the marks product before 20: each count block's executor in a short string
// of 30.
inline TBytes BaseProfesseurVRTAvantBrivelEssai(uint32_t AIdent, uint32_t AProfesseur) {
    Octets o;
    o.U32(AIdent).U32(AProfesseur).U32(4).U8(VBP_Disquette);
    o.U32(10).U32(11).U32(12).U32(13).F64(45000.25);
    stockees_essai::ChaineCourte(o, 30, "Import");
    o.U32(20).U32(21).U32(22).U32(23).F64(45001.75);
    stockees_essai::ChaineCourte(o, 30, "Export");
    return o;
}

// A correspondence of the marks product before 20: its labels in short strings of 25.
inline TBytes CorrespondanceVRTAvantBrivelEssai(uint32_t AIdent, uint32_t AIdentVRT, std::string_view ALibelle1,
                                                std::string_view ALibelle2, uint8_t AGenre) {
    Octets o;
    o.U32(AIdent).U32(AIdentVRT);
    stockees_essai::ChaineCourte(o, 25, ALibelle1);
    stockees_essai::ChaineCourte(o, 25, ALibelle2);
    return o.U8(AGenre);
}

// An exchange-format absence: the pair of its half-days and lateness count as given.
inline TBytes AbsenceFormatGEPEssai(uint32_t AIdent, uint32_t AEleve, uint32_t AMotif, uint8_t AGenre,
                                    uint32_t APremier, uint32_t ASecond) {
    return Octets().U32(AIdent).U32(AEleve).U32(AMotif).F64(46000.5).F64(46001.5).U8(AGenre).U32(APremier).U32(ASecond);
}

inline std::vector<TypeBaseAncienne> BasesRestantesAnciennes() {
    using stockees_essai::Section;
    // This product from 16 to 19: the activities' older layout.
    TypeBaseAncienne t19{"restantes-tlx-19", PVQ_TLX, TWinFormatterTlx16::SignatureFormat, {19, 0, 0, 0}, {}, {}};
    t19.Sections = {
        {"AHE", "TNetAHEBRVAvant20_0_0", Section({AHEAvant20Essai(3, "FORM", "Formation", "Formation continue", 1, true)}, true, -1, 3)},
    };
    // The marks product from 12 to 19: activities, teachers' copies and correspondences in their
    // older layouts; exchange-format absences in today's.
    TypeBaseAncienne v19{"restantes-varenta-19", PVQ_VARENTA, TVrtFormatterVRTMonoFichier::SignatureFormat,
                         {19, 0, 0, 0}, {}, {}};
    v19.Sections = {
        {"AHE", "TNetAHEBRVAvant20_0_0", Section({AHEAvant20Essai(2, "TUT", "Tutorat", "", 0, false)}, true, -1, 2)},
        {"BASESPROFESSEURS", "TNetBasesProfesseursVRTAvantBrivel",
         Section({BaseProfesseurVRTAvantBrivelEssai(1, 1)}, true, -1, 1)},
        {"CORRESPONDANCE", "TNetCorrespondanceVRTAvantBrivel",
         Section({CorrespondanceVRTAvantBrivelEssai(1, 1, "MATHS", "Mathematiques", MatiereTlx)}, true, -1, 1)},
        {"ABSENCEFORMATGEP", "TNetAbsenceFormatGEP",
         Section({AbsenceFormatGEPEssai(1, 1, 0, T_Absence, std::bit_cast<uint32_t>(1.5f), 0)}, true, -1, 1)},
    };
    // The marks product before 12: the absences' half-days and lateness count overlaid.
    TypeBaseAncienne v11{"restantes-varenta-11", PVQ_VARENTA, TVrtFormatterVRTMonoFichier::SignatureFormat,
                         {11, 0, 0, 0}, {}, {}};
    v11.Sections = {
        {"BASESPROFESSEURS", "TNetBasesProfesseursVRTAvantBrivel",
         Section({BaseProfesseurVRTAvantBrivelEssai(1, 1)}, true, -1, 1)},
        {"CORRESPONDANCE", "TNetCorrespondanceVRTAvantBrivel",
         Section({CorrespondanceVRTAvantBrivelEssai(1, 1, "4A", "4eme A", ClasseTlx)}, true, -1, 1)},
        {"ABSENCEFORMATGEP", "TNetAbsenceFormatGEPVRTAvant12_0_0",
         Section({AbsenceFormatGEPEssai(1, 1, 0, T_Retard, 0, 3), AbsenceFormatGEPEssai(2, 1, 0, T_Absence, 0,
                                                                                          std::bit_cast<uint32_t>(2.5f))},
                 true, -1, 2)},
    };
    // The common format before 22: copies of users without first name.
    TypeBaseAncienne b21{"restantes-brivel-21", PVQ_BRIVEL, TNetFormatterBrv22::SignatureFormat, {21, 0, 0, 0}, {}, {}};
    b21.Sections = {
        {"COPIEUTILISATEUR", "TNetCopieUtilisateurAvant22_0_0",
         Section({RecordAncien(TypeNetCopieUtilisateurAvant22_0_0{1, u"Verbeke", 1, 0})}, true, -1, 1)},
    };
    return {t19, v19, v11, b21};
}

} // namespace anciennes_essai

namespace restantes_essai {

// What a base filled by RemplirRestantesEssai holds, by article number.
struct TypeRestantesEssai {
    uint32_t Professeur = 0, AHE = 0, RelationProfAHE = 0, BaseProfesseur = 0, Matiere = 0, Correspondance = 0;
    uint32_t Eleve = 0, PeriodeService = 0, ECTS = 0, MotifAbsence = 0, MotifRetard = 0, Absence = 0, Retard = 0;
    uint32_t CopieGroupe = 0, CopieUtilisateur = 0;
};

// One row of each table, each naming rows made after a deleted one, so that numbers and idents no
// longer agree once the base is read back.
inline TypeRestantesEssai RemplirRestantesEssai(TBaseXiBrvEssai& B) {
    TypeRestantesEssai r;
    B.XiProfesseur()->Supprimer(liens_essai::ProfesseurLiens(B, u"Retire"));
    r.Professeur = liens_essai::ProfesseurLiens(B, u"Lambert");

    TXiAHE& activites = *B.XiAHE();
    TypeAHE ancienne{0, u"OLD", u"Ancienne", u"", Etablissement, false};
    activites.Supprimer(activites.CreerArticle(ancienne));
    TypeAHE activite{0, u"COORD", u"Coordination", u"Coordination de discipline", Academie, true};
    r.AHE = activites.CreerArticle(activite);
    TypeRelationProfAHE lien{0, r.AHE, r.Professeur, TypeDuree(1.5)};
    r.RelationProfAHE = B.XiRelationProfAHE()->CreerArticle(lien);

    TypeBasesProfesseurs copie{};
    copie.NumeroProfesseur = r.Professeur;
    copie.NoGeneration = 7;
    copie.Vecteur = VBP_Email;
    copie.InfosRecuperees[ImportBaseProfesseur] = {1, 2, 3, 4, TDateTime(46000.5), u"Secrétariat"};
    copie.InfosRecuperees[ExportBaseProfesseur] = {5, 6, 7, 8, TDateTime(45990.25), u"Direction"};
    r.BaseProfesseur = B.XiBasesProfesseurs()->CreerArticle(copie);

    B.XiMatiere()->Supprimer(liens_essai::MatiereLiens(B, u"EFF"));
    r.Matiere = liens_essai::MatiereLiens(B, u"MATHS");
    TypeCorrespondance correspondance{0, B.XiMatiere()->IdentDeNumero(r.Matiere), u"MATHS", u"Mathématiques",
                                      MatiereTlx};
    r.Correspondance = B.XiCorrespondance()->CreerArticle(correspondance);

    B.XiEleve()->Supprimer(liens_essai::EleveLiens(B, u"PARTI"));
    r.Eleve = liens_essai::EleveLiens(B, u"SIMONS");
    B.XiPeriodeNotation()->TrouverOuCreerPeriodesPredefinies(false);
    TypeService service;
    B.XiService()->RemplirArticleDefaut(service);
    service.NumeroMatiere = r.Matiere;
    service.NumeroProfesseur = r.Professeur;
    service.NumeroClasse = liens_essai::ClasseLiens(B, u"2B");
    const uint32_t numeroService = B.XiService()->CreerArticle(service);
    TypeRelationPeriodeNotationService periodeService;
    B.XiRelationPeriodeNotationService()->RemplirArticleDefaut(periodeService);
    periodeService.NumeroService = numeroService;
    periodeService.NumeroPeriodeNotation = *B.XiPeriodeNotation()->begin();
    r.PeriodeService = B.XiRelationPeriodeNotationService()->CreerArticle(periodeService);
    TypeECTSEleve ects{0, r.Eleve, r.PeriodeService, -3};
    r.ECTS = B.XiECTSEleve()->CreerArticle(ects);

    TypeMotifAbsenceEleve motif;
    B.XiMotifAbsenceEleve()->RemplirArticleDefaut(motif);
    motif.Libelle = u"Examen extérieur";
    r.MotifAbsence = B.XiMotifAbsenceEleve()->CreerArticle(motif);
    TypeMotifRetard motifRetard;
    B.XiMotifRetard()->RemplirArticleDefaut(motifRetard);
    motifRetard.Libelle = u"Bus en retard";
    r.MotifRetard = B.XiMotifRetard()->CreerArticle(motifRetard);
    TypeAbsenceFormatGEP absence{0, r.Eleve, r.MotifAbsence, TDateTime(46010.375), TDateTime(46011.5), T_Absence, 2.5f, 0};
    r.Absence = B.XiAbsenceFormatGEP()->CreerArticle(absence);
    TypeAbsenceFormatGEP retard{0, r.Eleve, r.MotifRetard, TDateTime(46012.3), TDateTime(46012.3), T_Retard, 0, 4};
    r.Retard = B.XiAbsenceFormatGEP()->CreerArticle(retard);

    // Copies of the user base's groups and users, without originals (no user base here).
    TypeCopieGroupeUtilisateur ancienGroupe{0, u"Anciens", 0};
    B.XiCopieGroupeUtilisateur()->Supprimer(B.XiCopieGroupeUtilisateur()->CreerArticle(ancienGroupe));
    TypeCopieGroupeUtilisateur groupe{0, u"Vie scolaire", 0};
    r.CopieGroupe = B.XiCopieGroupeUtilisateur()->CreerArticle(groupe);
    TypeCopieUtilisateur utilisateur{0, u"Verbeke", u"Anne", 0, r.CopieGroupe};
    r.CopieUtilisateur = B.XiCopieUtilisateur()->CreerArticle(utilisateur);
    return r;
}

// A report of an import of this product on the second of two external files, the first deleted
// so that the file's ident is not its number: the report's number.
inline uint32_t RemplirRapportDImportEssai(TBaseXiBrvEssai& B) {
    TypeFichierExterne f1{0, 8, u"a.xml", 1, u"0A"};
    TypeFichierExterne f2{0, 8, u"b.xml", 1, u"0B"};
    const uint32_t premier = B.FichiersExternes->CreerArticle(f1);
    const uint32_t fichier = B.FichiersExternes->CreerArticle(f2);
    B.FichiersExternes->Supprimer(premier);
    TypeRapportDImport r{};
    r.Libelle = u"Élèves";
    r.Date = 2.5;
    r.Createur = 7;
    r.NumeroFichierExterne = fichier;
    r.ProduitsUtilisateurs = {PVQ_TLX};
    return B.XiRapportDImport()->CreerArticle(r);
}

} // namespace restantes_essai

#pragma once
// Templates of work to do, week preselections, internship session dates, the subjects and
// teachers' rooms of parents' meetings, the national administration's subjects, services,
// modalities, MEF and MEFSTAT4 codes, and the links of its subjects, divisions, groups and pupils:
// a base that holds each (rows made and deleted first, so that numbers and idents part), and the
// sections of the older layouts. Shared by their tests and the fuzz targets of base files and
// stored tables, whose seeds they are.

#include "data/persistence/tests/OctetsEssai.h"
#include "storedtables/catalogue/NetBaseBrv.h"
#include "storedtables/tables/NetTableBrv_HorairesLiensRencontre.h"
#include "storedtables/tables/NetTableBrv_LiensGEP.h"
#include "storedtables/tables/NetTableBrv_MatiereGEP.h"
#include "storedtables/tables/NetTableBrv_ModeleTravailAFaire.h"
#include "storedtables/tables/NetTableBrv_Simulation.h"
#include "storedtables/tables/NetTableBrv_Stage.h"
#include "storedtables/tests/BasesAnciennesEssai.h"
#include "storedtables/tests/BasesRencontresEssai.h"
#include "tables/establishment/TableBrv_Etablissement.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"
#include "tables/mirrors/TableBrv_DivisionGEP.h"
#include "tables/mirrors/TableBrv_EleveGEP.h"
#include "tables/mirrors/TableBrv_GroupeGEP.h"
#include "tables/mirrors/TableBrv_MEFGEP.h"
#include "tables/mirrors/TableBrv_MEFStat4GEP.h"
#include "tables/mirrors/TableBrv_MatiereGEP.h"
#include "tables/mirrors/TableBrv_ModaliteGEP.h"
#include "tables/mirrors/TableBrv_RelationCoursServiceGEP.h"
#include "tables/mirrors/TableBrv_RelationGroupeDivisionGEP.h"
#include "tables/mirrors/TableBrv_RelationMatiereMEFGEP.h"
#include "tables/mirrors/TableBrv_ServiceGEP.h"
#include "tables/references/TableBrv_Contrat.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_Salle.h"

#include <vector>

namespace complementaires_essai {

// A row made and deleted first, then the row itself.
template <class T>
uint32_t CreerApresJetable(TXiClientServeur<T>& ATable, T ALigne) {
    T jetable = ALigne;
    ATable.Supprimer(ATable.CreerArticle(jetable));
    return ATable.CreerArticle(ALigne);
}

inline uint32_t MatiereComplementaire(TBaseXiBrvEssai& B, const String& ACode) {
    TypeMatiere m;
    B.XiMatiere()->RemplirArticleDefaut(m);
    m.Code = ACode;
    m.Libelle = u"Matière " + ACode;
    return CreerApresJetable(*B.XiMatiere(), m);
}

inline uint32_t MatiereGEPComplementaire(TBaseXiBrvEssai& B, const String& ACode) {
    TypeMatiereGEP m;
    B.XiMatiereGEP()->RemplirArticleDefaut(m);
    m.Matricule = u"0" + ACode;
    m.Code = ACode;
    m.Libelle = u"National " + ACode;
    return CreerApresJetable(*B.XiMatiereGEP(), m);
}

// What a filled base holds, by article number.
struct TypeComplementairesEssai {
    uint32_t Professeur = 0, Modele = 0, Preselection = 0, SessionStage = 0, Dates = 0, Rencontre = 0, Matiere = 0,
             Salle = 0, SessionRencontre = 0, RencontreMatiere = 0, ProfSalle = 0, MatiereGEP = 0,
             MatiereMatiereGEP = 0, Division = 0, MEFGEP = 0, DivisionMEF = 0, EleveGEP = 0, MatiereEleve = 0;
};

inline TypeComplementairesEssai RemplirComplementairesEssai(TBaseXiBrvEssai& B) {
    TypeComplementairesEssai r;
    r.Professeur = rencontres_essai::Professeur(B, u"Curie");
    TypeModeleTravailAFaire modele;
    B.XiModeleTravailAFaire()->RemplirArticleDefaut(modele);
    modele.NumeroProfesseur = r.Professeur;
    modele.Libelle = u"Fiche de lecture";
    modele.GenreTAF = G2_AFaire;
    r.Modele = CreerApresJetable(*B.XiModeleTravailAFaire(), modele);

    TypePreselectionSemaine preselection{0, u"Semaines paires", {}};
    preselection.Domaine.AjouterIntervalle(2, 2);
    preselection.Domaine.AjouterIntervalle(36, 38);
    r.Preselection = CreerApresJetable(*B.XiPreselectionSemaine(), preselection);

    TypeTypeDeStage typeDeStage{0, OCTDS_Utilisateur, u"Découverte"};
    const uint32_t genre = B.XiTypeDeStage()->CreerArticle(typeDeStage);
    r.SessionStage = CreerApresJetable(*B.XiSessionDeStage(), TypeSessionDeStage{0, u"Printemps", genre});
    r.Dates = CreerApresJetable(*B.XiDatesSession(),
                                TypeDatesSession{0, r.SessionStage, TDateTime(46100.0), TDateTime(46114.5)});

    r.SessionRencontre = rencontres_essai::SessionRencontre(B, u"Rencontres 2");
    r.Rencontre = rencontres_essai::Rencontre(B, r.SessionRencontre, conseils_essai::Eleve(B, u"Lambert"),
                                              r.Professeur, Souhaite);
    r.Matiere = MatiereComplementaire(B, u"PHYS");
    r.RencontreMatiere = CreerApresJetable(*B.XiRelationRencontreMatiere(),
                                           TypeRelationRencontreMatiere{0, r.Rencontre, r.Matiere, 0});
    TypeSalle salle;
    B.XiSalle()->RemplirArticleDefaut(salle);
    salle.Nom = u"B12";
    r.Salle = CreerApresJetable(*B.XiSalle(), salle);
    r.ProfSalle = CreerApresJetable(*B.XiRelationSessionRencontreProfSalle(),
                                    TypeRelationSessionRencontreProfSalle{0, r.Professeur, r.Salle, r.SessionRencontre});

    r.MatiereGEP = MatiereGEPComplementaire(B, u"0613");
    r.MatiereMatiereGEP = CreerApresJetable(*B.XiRelationMatiereMatiereGEP(),
                                            TypeRelationMatiereMatiereGEP{0, r.Matiere, r.MatiereGEP, u"0613", u"061300"});
    TypeDivisionGEP division;
    B.XiDivisionGEP()->RemplirArticleDefaut(division);
    division.Nom = u"2NDE1";
    r.Division = CreerApresJetable(*B.XiDivisionGEP(), division);
    TypeMEFGEP mef;
    B.XiMEFGEP()->RemplirArticleDefaut(mef);
    mef.Matricule = u"20010018110";
    mef.Code = u"2NDE";
    r.MEFGEP = CreerApresJetable(*B.XiMEFGEP(), mef);
    r.DivisionMEF = CreerApresJetable(*B.XiRelationDivisionMEFGEP(), TypeRelationDivisionMEFGEP{0, r.Division, r.MEFGEP});
    TypeEleveGEP eleve;
    B.XiEleveGEP()->RemplirArticleDefaut(eleve);
    eleve.Nom = u"Lambert";
    eleve.Prenom = u"Noor";
    r.EleveGEP = CreerApresJetable(*B.XiEleveGEP(), eleve);
    r.MatiereEleve = CreerApresJetable(*B.XiRelationMatiereEleveGEP(),
                                       TypeRelationMatiereEleveGEP{0, 3, r.EleveGEP, r.MatiereGEP, Facultative});
    return r;
}

// A second establishment of the base, made after one deleted so that its number and ident part.
inline uint32_t AnnexeGEPEssai(TBaseXiBrvEssai& B) {
    TXiEtablissementBase& bases = *B.XiEtablissementBase();
    TypeEtablissementBase annexe = bases.GetArticleExistant(bases.NumeroEtablissementPrincipal())->Contenu();
    TypeEtablissement fiche;
    B.XiEtablissement()->RemplirArticleDefaut(fiche);
    fiche.Nom = u"Annexe";
    annexe.Rang = Et_Secondaire;
    annexe.NumeroEtablissement = B.XiEtablissement()->CreerArticle(fiche);
    return CreerApresJetable(bases, annexe);
}

// What RemplirServicesGEPEssai makes, by article number, and the subjects' rows as made.
struct TypeServicesGEPEssai {
    uint32_t Annexe = 0, Modalite = 0, Division = 0, Service = 0, Cours = 0, Lien = 0;
    std::vector<TypeMatiereGEP> Lignes;
    std::vector<uint32_t> Matieres;
};

// Administration subjects of two establishments, a service teaching the annexe's to a division in
// a modality, and the course that realises it; each made after one deleted.
inline TypeServicesGEPEssai RemplirServicesGEPEssai(TBaseXiBrvEssai& B) {
    TypeServicesGEPEssai r;
    r.Annexe = AnnexeGEPEssai(B);
    const uint32_t principal = B.XiEtablissementBase()->NumeroEtablissementPrincipal();
    r.Lignes = {{0, u"061200", u"0612", u"Physique", u"Physique-chimie", true, false, principal},
                {0, u"030201", u"LV1", u"Anglais", u"", false, true, r.Annexe}};
    for (const TypeMatiereGEP& l : r.Lignes) r.Matieres.push_back(CreerApresJetable(*B.XiMatiereGEP(), l));
    r.Modalite = CreerApresJetable(*B.XiModaliteGEP(), TypeModaliteGEP{0, u"S", false, true});
    TypeDivisionGEP division;
    B.XiDivisionGEP()->RemplirArticleDefaut(division);
    division.Nom = u"2NDE2";
    r.Division = CreerApresJetable(*B.XiDivisionGEP(), division);
    TypeServiceGEP service{};
    service.GenreGroupe = EstUneDivisionGEP;
    service.Matricule = u"M0001";
    service.NumeroAgent = u"AG42";
    service.NumeroModalite = r.Modalite;
    service.NumeroMatiere = r.Matieres[1];
    service.NumeroGroupe = r.Division;
    service.DureeEnseignee = 30;
    service.ModaliteDElection = Obligatoire;
    service.NumeroEtablissement = r.Annexe;
    r.Service = CreerApresJetable(*B.XiServiceGEP(), service);
    TypeCours cours;
    B.XiCours()->RemplirArticleDefaut(cours);
    cours.Duree = 2;
    r.Cours = B.XiCours()->CreerArticle(cours);
    const TypeRelationCoursServiceGEP lien{0, r.Cours, r.Service};
    r.Lien = CreerApresJetable(*B.XiRelationCoursServiceGEP(), lien);
    return r;
}

// What RemplirGroupesDivisionsGEPEssai makes, by article number.
struct TypeGroupesDivisionsGEPEssai {
    uint32_t Division = 0, Partie = 0, Groupe = 0, LienPartie = 0, LienGroupe = 0;
};

// Divisions of a contract of the user (one deleted first), a part of one and a group of the
// administration, with the links of the part and of the group to the division.
inline TypeGroupesDivisionsGEPEssai RemplirGroupesDivisionsGEPEssai(TBaseXiBrvEssai& B) {
    TypeGroupesDivisionsGEPEssai r;
    TypeContrat contrat;
    B.XiContrat()->RemplirArticleDefaut(contrat);
    contrat.Code = u"SCO";
    const uint32_t scolaire = B.XiContrat()->CreerArticle(contrat);
    const uint32_t etablissement = B.XiEtablissementBase()->NumeroEtablissementPrincipal();
    TypeDivisionGEP division{0, u"2A", 30, false, 0, false, u"", etablissement, scolaire};
    const uint32_t effacee = B.XiDivisionGEP()->CreerArticle(division);
    division.Nom = u"2B";
    r.Division = B.XiDivisionGEP()->CreerArticle(division);
    division.Nom = u"2B-G1";
    division.Partie = true;
    r.Partie = B.XiDivisionGEP()->CreerArticle(division);
    B.XiDivisionGEP()->Supprimer(effacee);
    TypeGroupeGEP gep{0, u"LATIN", 12, false, u"", etablissement, scolaire};
    r.Groupe = B.XiGroupeGEP()->CreerArticle(gep);
    TypeRelationGroupeDivisionGEP lienPartie{0, tgr_ClassePartie, r.Division, r.Partie};
    TypeRelationGroupeDivisionGEP lienGroupe{0, tgr_GroupeComposante, r.Groupe, r.Division};
    r.LienPartie = B.XiRelationGroupeDivisionGEP()->CreerArticle(lienPartie);
    r.LienGroupe = B.XiRelationGroupeDivisionGEP()->CreerArticle(lienGroupe);
    return r;
}

// A MEFSTAT4 code with its allowance, a MEF of the administration under it, and a subject of the
// administration taught in that MEF.
inline void RemplirMEFGEPEssai(TBaseXiBrvEssai& B) {
    const uint32_t stat4 = CreerApresJetable(*B.XiMEFStat4GEP(), TypeMEFStat4GEP{0, u"2111", true});
    TypeMEFGEP mef;
    B.XiMEFGEP()->RemplirArticleDefaut(mef);
    mef.Matricule = u"21110010110";
    mef.Code = u"1ERE";
    mef.Libelle = u"1ERE GENERALE";
    mef.Effectif = 140;
    mef.NumeroMEFStat4 = stat4;
    const uint32_t numeroMEF = B.XiMEFGEP()->CreerArticle(mef);
    const uint32_t matiere = MatiereGEPComplementaire(B, u"0421");
    TypeRelationMatiereMEFGEP lien{0, matiere, numeroMEF, 4, 3, 5, 2, Facultative};
    CreerApresJetable(*B.XiRelationMatiereMEFGEP(), lien);
}

} // namespace complementaires_essai

namespace anciennes_essai {

// The older layouts: the templates of the marks product before 20 (their label gives their
// origin), the national subjects and the subjects' national subjects of any product before 20, in
// short strings (their rows name rows of ident 1 that these bases do not hold, and a template may
// name no teacher).
inline TBytes ModeleTravailAFaireAncienEssai(uint32_t AIdent, uint32_t AProfesseur, std::string_view ALibelle,
                                             uint8_t AGenre) {
    Octets o;
    o.U32(AIdent).U32(AProfesseur);
    ChaineCourte(o, 200, ALibelle);
    return o.U8(AGenre);
}

inline TBytes MatiereMatiereGEPAncienneEssai(uint32_t AIdent, uint32_t AMatiere, uint32_t AMatiereGEP,
                                             std::string_view ACode, std::string_view AMatricule) {
    Octets o;
    o.U32(AIdent).U32(AMatiere).U32(AMatiereGEP);
    ChaineCourte(o, 6, ACode);
    ChaineCourte(o, 6, AMatricule);
    return o;
}

// An administration subject of any product below 20: short strings of 6, 6, 25 and 40 (172 bytes).
inline TBytes MatiereGEPAncienneEssai(uint32_t AIdent, std::string_view AMatricule, std::string_view ACode,
                                      std::string_view ALibelle, std::string_view ALibelleLong, bool AETP,
                                      bool ATraite, uint32_t AEtablissement) {
    Octets o;
    o.U32(AIdent);
    ChaineCourte(o, 6, AMatricule);
    ChaineCourte(o, 6, ACode);
    ChaineCourte(o, 25, ALibelle);
    ChaineCourte(o, 40, ALibelleLong);
    return o.U8(AETP).U8(ATraite).U32(AEtablissement);
}

inline std::vector<TypeBaseAncienne> BasesComplementairesAnciennes() {
    using stockees_essai::Section;
    TypeBaseAncienne v19{"complementaires-varenta-19", PVQ_VARENTA, TVrtFormatterVRTMonoFichier::SignatureFormat,
                         {19, 0, 0, 0}, {}, {}};
    v19.Sections = {
        {"MODELETRAVAILAFAIRE", "TNetModeleTravailAFaireVRTAvantBrivel",
         Section({ModeleTravailAFaireAncienEssai(1, 0, "Chapitre", G1_AApprendre)}, true, -1, 1)},
        {"MATIEREGEP", "TNetMatiereGEPBrvAvant20_0_0",
         Section({MatiereGEPAncienneEssai(1, "061300", "0613", "Physique", "Physique-chimie", true, false, 1)}, true,
                 -1, 1)},
        {"RELATIONMATIEREMATIEREGEP", "TNetRelationMatiereMatiereGEPBrvAvant20_0_0",
         Section({MatiereMatiereGEPAncienneEssai(1, 1, 1, "0613", "061300")}, true, -1, 1)}};
    TypeBaseAncienne t15{"complementaires-tlx-15", PVQ_TLX, TWinFormatterTlx16::SignatureFormat, {15, 0, 0, 0}, {}, {}};
    t15.Sections = {{"MATIEREGEP", "TNetMatiereGEPTlxAvant1600",
                     Section({MatiereGEPAncienneEssai(1, "030201", "LV1", "Anglais", "", false, true, 1)}, false, -1,
                             1)},
                    {"RELATIONMATIEREMATIEREGEP", "TNetRelationMatiereMatiereGEPBrvAvant20_0_0",
                     Section({MatiereMatiereGEPAncienneEssai(1, 1, 1, "LV1", "030201")}, false, -1, 1)}};
    return {v19, t15};
}

} // namespace anciennes_essai

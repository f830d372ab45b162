#pragma once
// The competence reference and its links for the tests and the fuzz seeds: a base filled with
// stages, pillars, an element, a competence, sub-items, a level of the user's and the links of
// classes, stages, levels, teachers and staff, and the older bases holding these tables in their
// older layouts (their rows name rows that these bases may not hold: what matters is the
// layouts).

#include "storedtables/tables/NetTableBrv_Competence.h"
#include "storedtables/tables/NetTableBrv_RelationsCompetence.h"
#include "storedtables/tables/NetTableBrv_RelationsProfesseur.h"
#include "storedtables/tables/NetTableBrv_RelationsSousItem.h"
#include "storedtables/tests/BasesAnciennesEssai.h"
#include "storedtables/tests/BasesConseilsEssai.h"
#include "storedtables/tests/BasesLiensEssai.h"
#include "tables/mirrors/TableBrv_ProfesseurGEP.h"
#include "tables/references/TableBrv_Niveau.h"
#include "tables/references/TableBrv_PoleDisciplinaire.h"

#include <vector>

namespace competences_essai {

inline uint32_t Palier(TBaseXiBrvEssai& B, const String& ACode, int32_t AOrdre, const String& AIdLPC = {}) {
    TypePalier p;
    B.XiPalier()->RemplirArticleDefaut(p);
    p.Code = ACode;
    p.Libelle = u"Palier " + ACode;
    p.Ordre = AOrdre;
    p.EquivalenceCadreEuropeen = AOrdre == 2 ? u"A1" : u"A2";
    p.DepuisXML = true;
    p.IdLPC = AIdLPC;
    return B.XiPalier()->CreerArticle(p);
}

inline uint32_t Pilier(TBaseXiBrvEssai& B, const String& ACode, int32_t AOrdre, bool ADepuisXML = true) {
    TypePilierDeCompetence p;
    B.XiPilierDeCompetence()->RemplirArticleDefaut(p);
    p.OrigineCreation = TXiPilierDeCompetence::OrigineDeCode(ACode);
    p.Code = ACode;
    p.Libelle = u"Pilier " + ACode;
    p.LibelleCourt = ACode.substr(0, 3);
    p.Ordre = AOrdre;
    p.SousItemAutorise = true;
    p.DepuisXML = ADepuisXML;
    return B.XiPilierDeCompetence()->CreerArticle(p);
}

inline uint32_t Element(TBaseXiBrvEssai& B, uint32_t APilier, uint32_t APalier, int32_t AOrdre) {
    TypeElementPilierDeCompetence e;
    B.XiElementPilierDeCompetence()->RemplirArticleDefaut(e);
    e.NumeroPilierDeCompetence = APilier;
    e.NumeroPalier = APalier;
    e.Ordre = AOrdre;
    e.CodeReference = u"C" + IntToStr(AOrdre);
    e.Libelle = u"Élément " + IntToStr(AOrdre);
    e.DepuisXML = true;
    return B.XiElementPilierDeCompetence()->CreerArticle(e);
}

inline uint32_t Competence(TBaseXiBrvEssai& B, uint32_t AElement, int32_t AOrdre, const String& AId) {
    TypeCompetence c;
    B.XiCompetence()->RemplirArticleDefaut(c);
    c.NumeroElementPilierDeCompetence = AElement;
    c.Ordre = AOrdre;
    c.CodeReference = IntToStr(AOrdre);
    c.Libelle = u"Compétence " + AId;
    c.IdCompetence = AId;
    c.DepuisXML = true;
    c.IdLPC = u"LPC-" + AId;
    return B.XiCompetence()->CreerArticle(c);
}

inline uint32_t SousItem(TBaseXiBrvEssai& B, uint32_t ACompetence, const String& ALibelle, const String& ACode,
                         int32_t AOrdre) {
    TypeSousItem s;
    B.XiSousItem()->RemplirArticleDefaut(s);
    s.NumeroCompetence = ACompetence;
    s.Libelle = ALibelle;
    s.Code = ACode;
    s.NumeroProfesseur = 7;
    s.NumeroPersonnel = 9;
    s.EstReferenceParBO = true;
    s.Ordre = AOrdre;
    s.Optionnel = true;
    s.IdSousItem = u"SI-" + ALibelle;
    s.DepuisXML = true;
    return B.XiSousItem()->CreerArticle(s);
}

// The rows of the reference and its links; a pillar made and deleted first, so that numbers and
// idents of the pillars no longer agree.
inline void RemplirCompetencesEssai(TBaseXiBrvEssai& B) {
    B.XiPilierDeCompetence()->Supprimer(Pilier(B, u"ANCIEN", 99));
    const uint32_t p2 = Palier(B, u"P2", 2);
    const uint32_t p3 = Palier(B, u"P3", 3, u"LPC-P3");
    const uint32_t math = Pilier(B, u"MATH", 3);
    Pilier(B, u"CSCT", 8);
    Pilier(B, u"LIBRE", 20, false);
    const uint32_t element = Element(B, math, p3, 1);
    const uint32_t competence = Competence(B, element, 1, u"CMP1");
    SousItem(B, competence, u"Tracer", u"SI1", 1);
    SousItem(B, 0, u"Seul", String(), 1);

    TypeNiveauDAcquisition niveau;
    B.XiNiveauDAcquisition()->RemplirArticleDefaut(niveau);
    niveau.Ordre = 20;
    niveau.Abreviation = u"M";
    niveau.Libelle = u"Maîtrise";
    niveau.Couleur = 0x123456;
    niveau.ActifPour = TypeChoixValidationCompetence{tGVC_Item, tGVC_Competence};
    niveau.Modifiable = true;
    B.XiNiveauDAcquisition()->CreerArticle(niveau);

    const uint32_t classe = liens_essai::ClasseLiens(B, u"3C");
    TypeRelationClassePilierDeCompetence classePilier{0, classe, math, p2};
    B.XiRelationClassePilierDeCompetence()->CreerArticle(classePilier);
    TypeRelationPalierPilierDeCompetence palierPilier{0,    p3,   math, true,        true,  u"BO n°1",
                                                      true, true, 4,    u"LPC-MATH", u"N3"};
    B.XiRelationPalierPilierDeCompetence()->CreerArticle(palierPilier);

    uint32_t niveauScolaire = B.XiNiveau()->Niveau3EME();
    if (niveauScolaire == 0) {
        TypeNiveau n;
        B.XiNiveau()->RemplirArticleDefaut(n);
        n.Libelle = u"3E";
        niveauScolaire = B.XiNiveau()->CreerArticle(n);
    }
    TypeRelationItemNiveau itemNiveau{0, niveauScolaire, competence, liens_essai::MatiereLiens(B, u"ANG")};
    const uint32_t lien = B.XiRelationItemNiveau()->CreerArticle(itemNiveau);
    TypeRelationItemNiveauPersonnel personnel{0, conseils_essai::Personnel(B, u"Morel"), lien, classe};
    B.XiRelationItemNiveauPersonnel()->CreerArticle(personnel);
    TypeRelationItemNiveauProfesseur professeur{0, liens_essai::ProfesseurLiens(B, u"Pasteur"), lien, 0};
    B.XiRelationItemNiveauProfesseur()->CreerArticle(professeur);
}

// A row of every link of teachers and of sub-items at levels, in a base that holds a competence,
// a class and staff: a teacher deleted first, so that numbers and idents of teachers no longer
// agree.
inline void RemplirLiensProfesseursEssai(TBaseXiBrvEssai& A) {
    A.XiProfesseur()->Supprimer(liens_essai::ProfesseurLiens(A, u"Efface"));
    const uint32_t dupont = liens_essai::ProfesseurLiens(A, u"Dupont");
    const uint32_t durand = liens_essai::ProfesseurLiens(A, u"Durand");
    const uint32_t matiere = liens_essai::MatiereLiens(A, u"HG");
    const uint32_t niveau = *A.XiNiveau()->begin();
    TypePoleDisciplinaire pole;
    A.XiPoleDisciplinaire()->RemplirArticleDefaut(pole);
    pole.Libelle = u"Sciences";
    const uint32_t sciences = A.XiPoleDisciplinaire()->CreerArticle(pole);
    TypeProfesseurGEP gep;
    A.XiProfesseurGEP()->RemplirArticleDefaut(gep);
    gep.NumeroIndividu = u"0001234";
    gep.Nom = u"Dupont";
    const uint32_t national = A.XiProfesseurGEP()->CreerArticle(gep);

    TypeRelationProfMatiere profMatiere{0, dupont, matiere, true, false};
    A.XiRelationProfMatiere()->CreerArticle(profMatiere);
    TypeRelationProfNiveau profNiveau;
    A.XiRelationProfNiveau()->RemplirArticleDefaut(profNiveau);
    profNiveau.NumeroProf = durand;
    profNiveau.NumeroNiveau = niveau;
    profNiveau.Ordre = -3;
    profNiveau.NombreMaxClasses = 4;
    profNiveau.CreationManuelle = true;
    A.XiRelationProfNiveau()->CreerArticle(profNiveau);
    TypeRelationProfPoleDisciplinaire profPole{0, dupont, sciences};
    A.XiRelationProfPoleDisciplinaire()->CreerArticle(profPole);
    TypeRelationProfsIncompatibles paire{0, durand, dupont};
    A.XiRelationProfsIncompatibles()->CreerArticle(paire);
    TypeRelationProfesseurProfesseurGEP lienNational{0, dupont, national, u"0001234"};
    A.XiRelationProfesseurProfesseurGEP()->CreerArticle(lienNational);
    TypeRelationRemplacantMatiere remplacant{0, durand, matiere};
    A.XiRelationRemplacantMatiere()->CreerArticle(remplacant);

    TypeRelationSousItemNiveau sousItemNiveau{0, niveau, *A.XiCompetence()->begin()};
    const uint32_t lien = A.XiRelationSousItemNiveau()->CreerArticle(sousItemNiveau);
    TypeRelationSousItemNiveauPersonnel personnel{0, *A.XiPersonnel()->begin(), lien, *A.XiClasse()->begin()};
    A.XiRelationSousItemNiveauPersonnel()->CreerArticle(personnel);
    TypeRelationSousItemNiveauProfesseur professeur{0, durand, lien, 0};
    A.XiRelationSousItemNiveauProfesseur()->CreerArticle(professeur);
}

} // namespace competences_essai

namespace anciennes_essai {

// The marks product at 11: pillars in their 544 bytes ("INFCOM" and the two old computing
// pillars), an element of each old pillar, a competence and a class link.
inline TypeBaseAncienne BaseCompetencesVarenta11() {
    using stockees_essai::Section;
    TypeBaseAncienne b{"competences-varenta-11", PVQ_VARENTA, TVrtFormatterVRTMonoFichier::SignatureFormat,
                       {11, 2, 0, 0},           {},          {}};
    const TypeNetPilierDeCompetenceVRTAvant12_0_0 infcom{1, TypeChaineCourte11(u"INFCOM"),
                                                         TypeChaineCourte255(u"Informatique"), 4};
    const TypeNetPilierDeCompetenceVRTAvant12_0_0 college{2, TypeChaineCourte11(u"B2I Collège"),
                                                          TypeChaineCourte255(u"B2i collège"), 10};
    const TypeNetPilierDeCompetenceVRTAvant12_0_0 lycee{3, TypeChaineCourte11(u"B2I Lycée"),
                                                        TypeChaineCourte255(u"B2i lycée"), 11};
    const TypeNetElementPilierDeCompetenceVRTAvant12_0_0 e1{1, 2, 1, TypeChaineCourte10(u"B2I.1"), 0};
    const TypeNetElementPilierDeCompetenceVRTAvant12_0_0 e2{2, 3, 1, TypeChaineCourte10(u"B2I.2"), 0};
    const TypeNetCompetenceVRTAvant12_0_0 competence{1, 1, 1, u"1", u"Utiliser", u"CMP1", true};
    const TypeNetRelationClassePilierDeCompetenceVRTAvant12_0_0 lien{1, 1, 2};
    b.Sections = {
        {"PILIERDECOMPETENCE", "TNetPilierDeCompetenceVRTAvant12_0_0",
         Section({RecordAncien(infcom), RecordAncien(college), RecordAncien(lycee)}, true, -1, 3)},
        {"ELEMENTPILIERDECOMPETENCE", "TNetElementPilierDeCompetenceVRTAvant12_0_0",
         Section({RecordAncien(e1), RecordAncien(e2)}, true, -1, 2)},
        {"COMPETENCE", "TNetCompetenceVRTAvant12_0_0", Section({RecordAncien(competence)}, true, -1, 1)},
        {"RELATIONCLASSEPILIERDECOMPETENCE", "TNetRelationClassePilierDeCompetenceVRTAvant12_0_0",
         Section({RecordAncien(lien)}, true, -1, 1)},
    };
    return b;
}

// The marks product at 12.0: the layouts of the family before 20 and 21.
inline TypeBaseAncienne BaseCompetencesVarenta12() {
    using stockees_essai::Section;
    TypeBaseAncienne b{"competences-varenta-12", PVQ_VARENTA, TVrtFormatterVRTMonoFichier::SignatureFormat,
                       {12, 0, 0, 0},           {},          {}};
    const TypeNetPalierAvant21 palier{1, u"Palier 3", u"P3", 3, u"A2", true};
    const TypeNetPilierDeCompetenceVrtAvant20_0_0 pilier{1, 3, u"MATH", u"Mathématiques", u"Math", 3, true, true};
    const TypeNetElementPilierDeCompetence element{1, 1, 1, 1, u"C3.1", u"Nombres", true};
    const TypeNetCompetenceAvant21 competence{1, 1, 1, u"1", u"Calculer", u"CMP1", true};
    const TypeNetSousItem sousItem{1, 1, u"Poser", u"SI1", 0, 0, false, 1, false, u"SI-1", true};
    const TypeNetRelationPalierPilierDeCompetenceVRTAvantBrivel lien{1, 1, 1, true, false, true, u"BO", true};
    b.Sections = {
        {"PALIER", "TNetPalierAvant21", Section({RecordAncien(palier)}, true, -1, 1)},
        {"PILIERDECOMPETENCE", "TNetPilierDeCompetenceVrtAvant20_0_0", Section({RecordAncien(pilier)}, true, -1, 1)},
        {"ELEMENTPILIERDECOMPETENCE", "TNetElementPilierDeCompetence", Section({RecordAncien(element)}, true, -1, 1)},
        {"COMPETENCE", "TNetCompetenceAvant21", Section({RecordAncien(competence)}, true, -1, 1)},
        {"RELATIONPALIERPILIERDECOMPETENCE", "TNetRelationPalierPilierDeCompetenceVRTAvantBrivel",
         Section({RecordAncien(lien)}, true, -1, 1)},
        {"SOUSITEM", "TNetSousItem", Section({RecordAncien(sousItem)}, true, -1, 1)},
    };
    return b;
}

// This product at 16: five of the six tables, elements without stage, 12-byte stage links.
inline TypeBaseAncienne BaseCompetencesTlx16() {
    using stockees_essai::Section;
    TypeBaseAncienne b{"competences-tlx-16", PVQ_TLX, TWinFormatterTlx16::SignatureFormat, {16, 1, 0, 0}, {}, {}};
    const TypeNetPalierAvant21 palier{1, u"Palier 3", u"P3", 3, u"A2", true};
    const TypeNetPilierDeCompetenceTlxAvant20_0_0 pilier{1, 4, u"INFCOM", u"Informatique", u"Info", 4};
    const TypeNetElementPilierDeCompetenceTlxAvant20_0_0 element{1, 1, 1, u"C4.1", u"S'approprier"};
    const TypeNetCompetenceTlxAvant20_0_0 competence{1, 1, 1, 1, u"1", u"Connaître", u"CMP1"};
    const TypeNetSousItem sousItem{1, 1, u"Saisir", u"", 0, 0, false, 1, false, u"SI-1", true};
    const TypeNetRelationPalierPilierDeCompetenceTlxAvant20_0_0 lien{1, 1, 1};
    b.Sections = {
        {"PALIER", "TNetPalierAvant21", Section({RecordAncien(palier)}, true, -1, 1)},
        {"PILIERDECOMPETENCE", "TNetPilierDeCompetenceTlxAvant20_0_0", Section({RecordAncien(pilier)}, true, -1, 1)},
        {"ELEMENTPILIERDECOMPETENCE", "TNetElementPilierDeCompetenceTlxAvant20_0_0",
         Section({RecordAncien(element)}, true, -1, 1)},
        {"COMPETENCE", "TNetCompetenceTlxAvant20_0_0", Section({RecordAncien(competence)}, true, -1, 1)},
        {"RELATIONPALIERPILIERDECOMPETENCE", "TNetRelationPalierPilierDeCompetenceTlxAvant20_0_0",
         Section({RecordAncien(lien)}, true, -1, 1)},
        {"SOUSITEM", "TNetSousItem", Section({RecordAncien(sousItem)}, true, -1, 1)},
    };
    return b;
}

// The timetabling family at 20: stage links before 21, class links and acquisition levels of
// today.
inline TypeBaseAncienne BaseCompetencesBrivel20() {
    using stockees_essai::Section;
    TypeBaseAncienne b{"competences-brivel-20", PVQ_BRIVEL, TNetFormatterBrv22::SignatureFormat, {20, 1, 0, 0}, {}, {}};
    const TypeNetNiveauDAcquisition niveau{1, OCNDA_Utilisateur, 20, u"M", u"Maîtrise", 0x123456,
                                           TypeChoixValidationCompetence{tGVC_Item}, true};
    const TypeNetPalierAvant21 palier{1, u"Palier 2", u"P2", 2, u"A1", true};
    const TypeNetPilierDeCompetence pilier{1, OCPIL_MATH, u"MATH", u"Mathématiques", u"Math", 3, true, true};
    const TypeNetRelationPalierPilierDeCompetenceAvant21 lien{1, 1, 1, true, true, u"BO", false, true, 5};
    const TypeNetRelationClassePilierDeCompetence classe{1, 1, 1, 1};
    b.Sections = {
        {"NIVEAUDACQUISITION", "TNetNiveauDAcquisition", Section({RecordAncien(niveau)}, true, -1, 1)},
        {"PALIER", "TNetPalierAvant21", Section({RecordAncien(palier)}, true, -1, 1)},
        {"PILIERDECOMPETENCE", "TNetPilierDeCompetence", Section({RecordAncien(pilier)}, true, -1, 1)},
        {"RELATIONPALIERPILIERDECOMPETENCE", "TNetRelationPalierPilierDeCompetenceAvant21",
         Section({RecordAncien(lien)}, true, -1, 1)},
        {"RELATIONCLASSEPILIERDECOMPETENCE", "TNetRelationClassePilierDeCompetence",
         Section({RecordAncien(classe)}, true, -1, 1)},
    };
    return b;
}

inline std::vector<TypeBaseAncienne> BasesCompetencesAnciennes() {
    return {BaseCompetencesVarenta11(), BaseCompetencesVarenta12(), BaseCompetencesTlx16(), BaseCompetencesBrivel20()};
}

} // namespace anciennes_essai

#pragma once
// Course families, memos on courses, the classes of a simulation, the study codes of a class and
// the disciplines of forecast structure positions: a base that holds each (rows deleted first,
// so that numbers and idents differ), and the sections of the older layouts. Shared by their
// tests and the fuzz targets of base files and stored tables, whose seeds they are.

#include "data/persistence/tests/OctetsEssai.h"
#include "storedtables/tables/NetTableBrv_LibelleCours.h"
#include "storedtables/tables/NetTableBrv_RelationCours.h"
#include "storedtables/tables/NetTableBrv_RelationsClasses.h"
#include "storedtables/tests/BasesAnciennesEssai.h"
#include "storedtables/tests/BasesLiensEssai.h"
#include "tables/references/TableBrv_Discipline.h"
#include "tables/references/TableBrv_MEF.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_Ponderation.h"
#include "tables/timetable/TableBrv_Simulation.h"
#include "tables/timetable/TableBrv_StructurePRV.h"

namespace familles_essai {

inline uint32_t CoursFamille(TBaseXiBrvEssai& B, TypeParenteCours AParente) {
    TypeCours c;
    B.XiCours()->InitialiserArticle(&c);
    c.DomaineCours.AjouterIntervalle(1, 52);
    c.Parente = AParente;
    return B.XiCours()->CreerArticle(c);
}

inline uint32_t MEFFamille(TBaseXiBrvEssai& B, const String& ACode) {
    TypeMEF mef;
    B.XiMEF()->RemplirArticleDefaut(mef);
    mef.Matricule = ACode + u"0";
    mef.Code = ACode;
    mef.Libelle = u"MEF " + ACode;
    return B.XiMEF()->CreerArticle(mef);
}

// A structure of a subject and a weighting of its own.
inline uint32_t StructureFamille(TBaseXiBrvEssai& B) {
    TypeStructurePRV structure;
    B.XiStructurePRV()->InitialiserArticle(&structure);
    TypeMatiere matiere;
    B.XiMatiere()->RemplirArticleDefaut(matiere);
    matiere.Code = u"FAM" + IntToStr(int32_t(B.XiMatiere()->NombreArticles()));
    structure.NumeroMatiere = structure.NumeroSousMatiere = B.XiMatiere()->CreerArticle(matiere);
    TypePonderation ponderation{0, double(B.XiPonderation()->NombreArticles() + 7), 2, false};
    structure.NumeroPonderation = B.XiPonderation()->CreerArticle(ponderation);
    return B.XiStructurePRV()->CreerArticle(structure);
}

// One row of each table, and what they name.
inline void RemplirFamillesCoursEssai(TBaseXiBrvEssai& B) {
    B.XiCours()->Supprimer(CoursFamille(B, CoursSimple));
    const uint32_t pere = CoursFamille(B, CoursPere);
    const uint32_t fils = CoursFamille(B, CoursFils);
    TypeRelationCours lien{0, pere, fils};
    B.XiRelationCours()->CreerArticle(lien);
    TypeMemoCours memo;
    B.XiMemoCours()->InitialiserArticle(&memo);
    memo.Libelle = u"Apporter la calculatrice";
    memo.NumeroCours = pere;
    memo.Domaine.AjouterIntervalle(3, 7);
    B.XiMemoCours()->CreerArticle(memo);

    B.XiClasse()->Supprimer(liens_essai::ClasseLiens(B, u"X"));
    const uint32_t classe = liens_essai::ClasseLiens(B, u"4B");
    B.XiMEF()->Supprimer(MEFFamille(B, u"X"));
    TypeRelationClasseMEF classeMEF{0, classe, MEFFamille(B, u"2001")};
    B.XiRelationClasseMEF()->CreerArticle(classeMEF);
    TypeSimulation simulation{0, u"Essai", 0};
    TypeRelationClasseSimulation classeSimulation{0, B.XiSimulation()->CreerArticle(simulation), classe};
    B.XiRelationClasseSimulation()->CreerArticle(classeSimulation);

    B.XiStructurePRV()->Supprimer(StructureFamille(B));
    const uint32_t structure = StructureFamille(B);
    TypeDiscipline d{0, u"LETT", 0, u"Lettres"};
    TypeRelationDisciplineStructurePRV avec{0, structure, 2, B.XiDiscipline()->CreerArticle(d), GS_Groupe};
    TypeRelationDisciplineStructurePRV sans{0, structure, 1, 0, GS_Classe};
    B.XiRelationDisciplineStructurePRV()->CreerArticle(avec);
    B.XiRelationDisciplineStructurePRV()->CreerArticle(sans);
}

} // namespace familles_essai

namespace anciennes_essai {

// The sections of the older layouts (their rows name rows of ident 1 that these bases do not
// hold: what matters is the layouts).
inline std::vector<TypeBaseAncienne> BasesFamillesCoursAnciennes() {
    using stockees_essai::Section;
    net_essai::Octets discipline;
    discipline.U32(1).U32(1).U32(0).U32(1).U32(5).U8(GS_Groupe);
    net_essai::Octets mef;
    mef.U32(1).U32(1).U32(40);
    TypeBaseAncienne t15{"familles-tlx-15", PVQ_TLX, TWinFormatterTlx16::SignatureFormat, {15, 0, 0, 0}, {}, {}};
    t15.Sections = {{"RELATIONDISCIPLINESTRUCTUREPRV", "TNetRelationDisciplineStructurePRVTlxAvant1600",
                     Section({discipline}, false, -1, 1)}};
    TypeBaseAncienne v11{"familles-varenta-11", PVQ_VARENTA, TVrtFormatterVRTMonoFichier::SignatureFormat,
                         {11, 0, 0, 0}, {}, {}};
    v11.Sections = {{"RELATIONCLASSEMEF", "TNetRelationClasseMEFVRTAvant12_0_0", Section({mef}, true, -1, 1)}};
    return {t15, v11};
}

} // namespace anciennes_essai

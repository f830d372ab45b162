#pragma once
// Next year's forecast and the records of past years for the tests and the fuzz seeds: forecast
// alignments and courses, structures of levels and of forecast classes, forecast and past classes,
// past staff, teachers of the administration, of past years and of the forecast, and the links of
// forecast rows to the subjects' MEF. Rows are made after others deleted where a test needs
// numbers and idents to part.

#include "storedtables/tables/NetTableBrv_ClassePrev.h"
#include "storedtables/tables/NetTableBrv_PersonnelAnnexes.h"
#include "storedtables/tables/NetTableBrv_Previsionnel.h"
#include "storedtables/tables/NetTableBrv_ProfesseursAnnexes.h"
#include "storedtables/tables/NetTableBrv_RelationsRessources.h"
#include "storedtables/tables/NetTableBrv_RelationsStructures.h"
#include "storedtables/tables/NetTableBrv_StructuresPrev.h"
#include "storedtables/tests/BaseBrvEssai.h"
#include "storedtables/tests/BasesLiensEssai.h"
#include "storedtables/tests/BasesLiensNotationEssai.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"
#include "tables/mirrors/TableBrv_DisciplineGEP.h"
#include "tables/people/TableBrv_FonctionPersonnel.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/references/TableBrv_Discipline.h"
#include "tables/references/TableBrv_Niveau.h"
#include "tables/timetable/TableBrv_AlignementMatierePrevisionnel.h"
#include "tables/timetable/TableBrv_AlignementPrevisionnel.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_Ponderation.h"
#include "tables/timetable/TableBrv_StructureClassePrev.h"

namespace previsionnel_essai {

// The rows made by RemplirPrevisionnelEssai, by their numbers in the base.
struct TypePrevisionnelEssai {
    uint32_t Anglais = 0, Allemand = 0, Alignement = 0, Cours = 0, SansComposition = 0;
    TypeCoursPrevisionnel LigneCours{};
};

// An alignment of a subject made after one deleted, its other subject, a course of the alignment
// with two compositions and one of the second level without any.
inline TypePrevisionnelEssai RemplirPrevisionnelEssai(TBaseXiBrvEssai& B) {
    TypePrevisionnelEssai r;
    const uint32_t effacee = liens_essai::MatiereLiens(B, u"X");
    r.Anglais = liens_essai::MatiereLiens(B, u"ANGL");
    r.Allemand = liens_essai::MatiereLiens(B, u"ALL");
    B.XiMatiere()->Supprimer(effacee);
    TypeAlignementPrevisionnel alignement{0, r.Anglais, 0x0000FF};
    r.Alignement = B.XiAlignementPrevisionnel()->CreerArticle(alignement);
    TypeAlignementMatierePrevisionnel lien{0, r.Allemand, r.Alignement};
    B.XiAlignementMatierePrevisionnel()->CreerArticle(lien);
    TypeCoursPrevisionnel& cours = r.LigneCours;
    cours.NumeroAlignementPrev = r.Alignement;
    cours.ListeCompositions.Append(TypeCompositionCoursPrev{2, TypeDuree(1.5), true, false});
    cours.ListeCompositions.Append(TypeCompositionCoursPrev{1, TypeDuree(1), false, true});
    TypeCoursPrevisionnel copie = cours;
    r.Cours = B.XiCoursPrevisionnel()->CreerArticle(copie);
    TypeCoursPrevisionnel vide{};
    vide.NumeroNiveau = ChercherParOrigine(B.XiNiveau()->IndexOrigine, OCN_Pre_2ND);
    r.SansComposition = B.XiCoursPrevisionnel()->CreerArticle(vide);
    return r;
}

// The rows made by RemplirStructuresPrevEssai, by their numbers in the base.
struct TypeStructuresPrevEssai {
    uint32_t Lettres = 0, Francais = 0, TP = 0;
};

// A discipline made after one deleted, a structure of the second level naming it with its subject,
// sub-subject and weighting, and a split structure of forecast classes of the discipline.
inline TypeStructuresPrevEssai RemplirStructuresPrevEssai(TBaseXiBrvEssai& B) {
    TypeStructuresPrevEssai r;
    TypeDiscipline discipline{0, u"X", 0, u""};
    const uint32_t effacee = B.XiDiscipline()->CreerArticle(discipline);
    discipline.Nom = u"LETM";
    r.Lettres = B.XiDiscipline()->CreerArticle(discipline);
    B.XiDiscipline()->Supprimer(effacee);
    TypeMatiere matiere;
    B.XiMatiere()->RemplirArticleDefaut(matiere);
    matiere.Code = u"FRA";
    r.Francais = B.XiMatiere()->CreerArticle(matiere);
    matiere.Code = u"FRA-TP";
    r.TP = B.XiMatiere()->CreerArticle(matiere);
    const uint32_t niveau = ChercherParOrigine(B.XiNiveau()->IndexOrigine, OCN_Pre_2ND);
    const uint32_t poids = B.XiPonderation()->TrouverOuCreerPonderation({3, 2}, false);
    TypeStructurePRV structure{0,   niveau, r.Francais, r.TP,       r.Lettres,  poids, TypeDuree(4.5),
                               130, 4,      2,          gdpReduite, Facultative};
    B.XiStructurePRV()->CreerArticle(structure);
    TypeStructureClassePrev structureClasse{0, r.Lettres, -1, gdpDedoublee, 2};
    B.XiStructureClassePrev()->CreerArticle(structureClasse);
    return r;
}

// A forecast class and a class of a past year, both of the second level.
inline void RemplirClassesPrevEssai(TBaseXiBrvEssai& B) {
    const uint32_t seconde = ChercherParOrigine(B.XiNiveau()->IndexOrigine, OCN_Pre_2ND);
    TypeClassePrev prev{0, u"2nde A", seconde};
    B.XiClassePrev()->CreerArticle(prev);
    TypeClasseHistorique ancienne{0, u"2nde Z", seconde};
    B.XiClasseHistorique()->CreerArticle(ancienne);
}

// A staff member of a past year, a senior educational advisor.
inline void RemplirPersonnelHistoriqueEssai(TBaseXiBrvEssai& B) {
    const uint32_t cpe =
        B.XiFonctionPersonnel()->FonctionPredefinie(TypeOrigineCreationFonctionPersonnel::OCFP_CPE);
    TypePersonnelHistorique ancien{0, u"Morel", u"Lise", 0, cpe};
    B.XiPersonnelHistorique()->CreerArticle(ancien);
}

// The rows made by RemplirProfesseursAnnexesEssai, by their numbers in the base.
struct TypeProfesseursAnnexesEssai {
    uint32_t Philosophie = 0, ProfesseurGEP = 0, Discipline = 0, AlignementMatiere = 0, Professeur = 0,
             ProfesseurPrev = 0;
};

// A teacher of the administration of a discipline made after one deleted, a teacher of a past
// year, and a forecast slot of an alignment's subject wishing the base's first teacher.
inline TypeProfesseursAnnexesEssai RemplirProfesseursAnnexesEssai(TBaseXiBrvEssai& B) {
    TypeProfesseursAnnexesEssai r;
    TypeDisciplineGEP efface{0, u"X", u"X"};
    const uint32_t x = B.XiDisciplineGEP()->CreerArticle(efface);
    TypeDisciplineGEP philo{0, u"L0101", u"Philosophie"};
    r.Philosophie = B.XiDisciplineGEP()->CreerArticle(philo);
    B.XiDisciplineGEP()->Supprimer(x);
    const uint32_t etablissement = B.XiEtablissementBase()->NumeroEtablissementPrincipal();
    TypeProfesseurGEP gep{0, u"0005678", r.Philosophie, u"Durand", u"Anne", u"DUR",
                          2, true,       etablissement, RP_Local,  u"ENS"};
    r.ProfesseurGEP = B.XiProfesseurGEP()->CreerArticle(gep);
    TypeProfesseurHistorique ancien{0, u"Martin", u"Paul", 0};
    B.XiProfesseurHistorique()->CreerArticle(ancien);

    TypeDiscipline lettres{0, u"LETC", 0, u"Lettres"};
    r.Discipline = B.XiDiscipline()->CreerArticle(lettres);
    TypeMatiere matiere;
    B.XiMatiere()->RemplirArticleDefaut(matiere);
    matiere.Code = u"LITT";
    const uint32_t francais = B.XiMatiere()->CreerArticle(matiere);
    TypeAlignementPrevisionnel alignement{0, francais, 0};
    const uint32_t al = B.XiAlignementPrevisionnel()->CreerArticle(alignement);
    TypeAlignementMatierePrevisionnel lien{0, francais, al};
    r.AlignementMatiere = B.XiAlignementMatierePrevisionnel()->CreerArticle(lien);
    r.Professeur = *B.XiProfesseur()->begin();
    TypeProfesseurPrevisionnel prev{0,
                                    r.AlignementMatiere,
                                    r.Professeur,
                                    0,
                                    r.Discipline,
                                    true,
                                    TypeDuree(3.5),
                                    VerrouilleRepart,
                                    TypeCauseEchecRepart(4),
                                    true,
                                    false};
    r.ProfesseurPrev = B.XiProfesseurPrevisionnel()->CreerArticle(prev);
    return r;
}

// A forecast slot of the same subject as its father, and the link that makes it his son.
inline uint32_t LierProfesseurPrevEssai(TBaseXiBrvEssai& B, uint32_t APere) {
    TypeProfesseurPrevisionnel fils = B.XiProfesseurPrevisionnel()->GetArticleExistant(APere)->Contenu();
    fils.Duree = TypeDuree(1);
    fils.EstRattache = false;
    const uint32_t numeroFils = B.XiProfesseurPrevisionnel()->CreerArticle(fils);
    TypeRelationProfesseurPrevisionnel lien{0, APere, numeroFils};
    return B.XiRelationProfesseurPrevisionnel()->CreerArticle(lien);
}

// A subject taught in a MEF of its own (a lone relation, its own mother), and what the forecast
// links to it: the forecast class that plans pupils of the MEF, a forecast service and a structure
// of the second level that realise the relation.
inline void RemplirLiensMEFPrevEssai(TBaseXiBrvEssai& B) {
    const uint32_t matiere = liens_essai::MatiereLiens(B, u"PMEF");
    const uint32_t mef = liens_notation_essai::MEFNotation(B, u"2002");
    TXiRelationMatiereMEF& relations = *B.XiRelationMatiereMEF();
    TypeRelationMatiereMEF relation;
    relations.RemplirArticleDefaut(relation);
    relation.NumeroMatiere = matiere;
    relation.NumeroMEF = mef;
    relation.Effectif = 28;
    relation.ModaliteDElection = Obligatoire;
    const uint32_t numeroRelation = relations.CreerArticle(relation);
    relation = relations.GetArticleExistant(numeroRelation)->Contenu();
    relation.NumeroRelationMere = numeroRelation;
    relations.ModifierArticleSansControle(numeroRelation, relation);

    TypeClassePrev classe{0, u"2nde MEF", ChercherParOrigine(B.XiNiveau()->IndexOrigine, OCN_Pre_2ND)};
    TypeRelationClassePrevMEF effectif{0, B.XiClassePrev()->CreerArticle(classe), mef, 27};
    B.XiRelationClassePrevMEF()->CreerArticle(effectif);
    // The service teaches the relation's subject.
    TXiServicePrevisionnel& services = *B.XiServicePrevisionnel();
    const uint32_t service = liens_essai::ServiceLiens(B, false, 0);
    TypeServicePrevisionnel ligneService = services.GetArticleExistant(service)->Contenu();
    ligneService.NumeroMatiere = matiere;
    services.ModifierArticleSansControle(service, ligneService);
    TypeRelationServicePrevisionnelMatiereMEF realise{0, service, numeroRelation};
    B.XiRelationServicePrevisionnelMatiereMEF()->CreerArticle(realise);
    TypeStructurePRV structure;
    B.XiStructurePRV()->InitialiserArticle(&structure);
    structure.NumeroNiveau = ChercherParOrigine(B.XiNiveau()->IndexOrigine, OCN_Pre_2ND);
    structure.NumeroMatiere = structure.NumeroSousMatiere = matiere;
    structure.NumeroPonderation = B.XiPonderation()->TrouverOuCreerPonderation({1, 1}, false);
    TypeRelationStructureMatiereMEF origine{0, B.XiStructurePRV()->CreerArticle(structure), numeroRelation};
    B.XiRelationStructureMatiereMEF()->CreerArticle(origine);
}

} // namespace previsionnel_essai

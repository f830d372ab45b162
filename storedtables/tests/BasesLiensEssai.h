#pragma once
// Older bases holding the links of pupils, families, relaxations and the placement violations in
// their older layouts, one base per product and version that chooses them, their sections in the
// catalogue's order. Their rows name rows of ident 1 that these bases do not hold: what matters
// is the layouts. Shared by their test and the fuzz targets of base files and stored tables,
// whose seeds they are.

#include "storedtables/tables/NetTableBrv_RelationCours.h"
#include "storedtables/tables/NetTableBrv_RelationsEleves.h"
#include "storedtables/tables/NetTableBrv_RelationsRessources.h"
#include "storedtables/tables/NetTableBrv_RelationsStructures.h"
#include "storedtables/tables/NetTableBrv_Violation.h"
#include "storedtables/tests/BasesAnciennesEssai.h"
#include "tables/establishment/TableBrv_Etablissement.h"
#include "tables/people/TableBrv_Authentifiant.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/references/TableBrv_Famille.h"
#include "tables/references/TableBrv_Niveau.h"
#include "tables/references/TableBrv_RegimeSortie.h"
#include "tables/references/TableBrv_SousFamille.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_ClassePrev.h"
#include "tables/timetable/TableBrv_ContraintesClasse.h"
#include "tables/timetable/TableBrv_ContraintesProfesseur.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_EtiquetteCours.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_MetaMatiere.h"
#include "tables/timetable/TableBrv_ServicePrevisionnel.h"
#include "tables/timetable/TableBrv_StructureClassePrev.h"

#include <vector>

namespace anciennes_essai {

inline std::vector<TypeBaseAncienne> BasesLiensAnciennes() {
    using stockees_essai::Section;
    // This product before 16 (no canaries): the violations cleaned up after reading, the
    // elements of families without their kind.
    TypeBaseAncienne t15{"liens-tlx-15", PVQ_TLX, TWinFormatterTlx16::SignatureFormat, {15, 0, 0, 0}, {}, {}};
    TypeNetViolation violation{};
    violation.Ident = 1;
    violation.FNetIdentite = TypeNetIdentiteViolation{Groupe, 0, 0, 6, pvInvalide, DiagAucun, 0};
    violation.FDomaineViole.AjouterIntervalle(1, 52);
    t15.Sections = {
        {"RELATIONFAMILLE", "TNetRelationFamilleAvantBrivel",
         Section({RecordAncien(TypeNetRelationFamilleAvantBrivel{1, 1, 1, 1})}, false, -1, 1)},
        {"VIOLATION", "TNetViolationAvant1600", Section({RecordAncien(violation)}, false, -1, 1)},
    };
    // This product from 16 to 19: the relaxations without their origin.
    TypeBaseAncienne t19{"liens-tlx-19", PVQ_TLX, TWinFormatterTlx16::SignatureFormat, {19, 0, 0, 0}, {}, {}};
    t19.Sections = {
        {"RELATIONASSOUPLISSEMENTMATIERERESSOURCE", "TNetRelationAssouplissementMatiereRessourceTlxAvantBrivel",
         Section({RecordAncien(TypeNetRelationAssouplissementMatiereRessourceTlxAvantBrivel{2, DiagRecreation, Classe,
                                                                                           1, 1})},
                 true, -1, 2)},
    };
    // The marks product before 20: the pupils' subject groups that name past pupils.
    TypeBaseAncienne v19{"liens-varenta-19", PVQ_VARENTA, TVrtFormatterVRTMonoFichier::SignatureFormat,
                         {19, 0, 0, 0}, {}, {}};
    v19.Sections = {
        {"RELATIONMETAMATIEREELEVE", "TNetRelationMetaMatiereEleveVRTAvantBrivel",
         Section({RecordAncien(TypeNetRelationMetaMatiereEleveVRTAvantBrivel{1, 1, 1, 0})}, true, -1, 1)},
    };
    return {t15, t19, v19};
}

} // namespace anciennes_essai

// Rows of the tables these links name, and a base with the links filled.
namespace liens_essai {

inline uint32_t EleveLiens(TBaseXiBrvEssai& B, const char16_t* ANom) {
    auto login = [&](TypeGenreAuthentifiant AGenre) {
        TypeAuthentifiant l = B.XiAuthentifiant()->InitialiserAuthentifiant(GConnex_Eleves, AGenre);
        l.Login.DeChaine(ANom);
        return B.XiAuthentifiant()->CreerArticle(l);
    };
    B.XiRegimeSortie()->TrouverOuCreerRegimeSortieParDefaut(false);
    TypeEleve eleve;
    B.XiEleve()->RemplirArticleDefaut(eleve);
    eleve.Nom = ANom;
    eleve.NumeroAuthentifiant = login(GAut_Brivel);
    eleve.NumeroAuthentifiantENT = login(GAut_ENT);
    return B.XiEleve()->CreerArticle(eleve);
}

inline uint32_t ProfesseurLiens(TBaseXiBrvEssai& B, const char16_t* ANom) {
    TypeProfesseur professeur;
    B.XiProfesseur()->RemplirArticleDefaut(professeur);
    professeur.Nom = ANom;
    TypeContraintesProfesseur contrainte;
    B.XiContraintesProfesseur()->InitialiserArticle(&contrainte);
    professeur.NumeroContraintes = B.XiContraintesProfesseur()->CreerArticle(contrainte);
    for (auto [genre, champ] : {std::pair{GAut_Brivel, &TypeProfesseur::NumeroAuthentifiant},
                                std::pair{GAut_ENT, &TypeProfesseur::NumeroAuthentifiantENT},
                                std::pair{GAut_Kelvora, &TypeProfesseur::NumeroAuthentifiantKelvora}}) {
        TypeAuthentifiant login = B.XiAuthentifiant()->InitialiserAuthentifiant(GConnex_PersonnelProfs, genre);
        login.Login.DeChaine(ANom);
        professeur.*champ = B.XiAuthentifiant()->CreerArticle(login);
    }
    return B.XiProfesseur()->CreerArticle(professeur);
}

inline uint32_t ClasseLiens(TBaseXiBrvEssai& B, const char16_t* ANom) {
    TypeContraintesClasse contraintes;
    B.XiContraintesClasse()->RemplirArticleDefaut(contraintes);
    TypeClasse classe;
    B.XiClasse()->RemplirArticleDefaut(classe);
    classe.Nom = ANom;
    classe.NumeroContraintes = B.XiContraintesClasse()->CreerArticle(contraintes);
    return B.XiClasse()->CreerArticle(classe);
}

inline uint32_t MatiereLiens(TBaseXiBrvEssai& B, const char16_t* ACode) {
    TypeMatiere m;
    B.XiMatiere()->RemplirArticleDefaut(m);
    m.Code = ACode;
    m.Libelle = ACode;
    return B.XiMatiere()->CreerArticle(m);
}

// A forecast service as a base read from its file holds it: a root is a father and its own
// father; a child (APere not 0) names its father and is a father when it has children or its
// father groups others.
inline uint32_t ServiceLiens(TBaseXiBrvEssai& B, bool ARegroupement, uint32_t AFils, uint32_t APere = 0) {
    B.XiClassePrev()->TrouverOuCreerClassePrevVide(false);
    TXiServicePrevisionnel& services = *B.XiServicePrevisionnel();
    TypeServicePrevisionnel s;
    services.RemplirArticleDefaut(s);
    s.EstRegroupement = ARegroupement;
    s.NombreDeFils = AFils;
    s.NumeroClassePrev = B.XiClassePrev()->NumeroClassePrevVide();
    s.NumeroMatiere = B.XiMatiere()->NumeroMatiereVide();
    const uint32_t numero = services.CreerArticle(s);
    s = services.GetArticleExistant(numero)->Contenu();
    s.NumeroServicePere = APere != 0 ? APere : numero;
    s.EstPere = APere == 0 || AFils > 0 || services.GetArticleExistant(APere)->Contenu().EstRegroupement;
    services.ModifierArticleSansControle(numero, s);
    return numero;
}

// A pupil, a class, a subject, courses (one a child), a violation of the class with its
// courses, a relaxation and the links of the class's subject, the pupil's subject group and
// forecast services; the pupil's subject and his membership of the class for the school year;
// the class as an element of a sub-family of classes.
inline void RemplirLiensEssai(TBaseXiBrvEssai& B) {
    const uint32_t eleve = EleveLiens(B, u"LIENS");
    const uint32_t classe = ClasseLiens(B, u"5L");
    const uint32_t matiere = MatiereLiens(B, u"LI");
    TypeCours cours;
    B.XiCours()->RemplirArticleDefaut(cours);
    cours.Place = 30;
    cours.Duree = 2;
    const uint32_t pere = B.XiCours()->CreerArticle(cours);
    cours.Parente = CoursFils;
    cours.NumeroCoursPere = pere;
    const uint32_t fils = B.XiCours()->CreerArticle(cours);
    TypeViolation violation{};
    violation.FIdentite = TypeIdentiteViolation{Classe, classe, 0, 4, pvMatin, DiagRecreation, 0};
    violation.FDomaineViole.AjouterIntervalle(2, 9);
    violation.FQuantiteHebdo[3].SetPlaces(2);
    violation.FNbComplicesHebdo[3] = 1;
    TypeRelationViolationCours lien{};
    lien.FNumeroCours = fils;
    lien.FNumeroCoursPere = pere;
    lien.FNumeroViolation = B.XiViolation()->CreerArticle(violation);
    lien.FContribution.FNumeroCompliceEsclave = pere;
    lien.FContribution.FQuantiteContribuee.SetPlaces(1);
    B.XiRelationViolationCours()->CreerArticle(lien);
    TypeRelationAssouplissementMatiereRessource relaxation{0, OCRAMR_Utilisateur, DiagOrdreHebdo, Classe, classe,
                                                           matiere};
    B.XiRelationAssouplissementMatiereRessource()->CreerArticle(relaxation);
    TypeRelationClasseMatiere poids{0, classe, matiere, 2};
    B.XiRelationClasseMatiere()->CreerArticle(poids);
    TypeRelationMetaMatiereEleve choix{0, *B.XiMetaMatiere()->begin(), eleve, matiere};
    B.XiRelationMetaMatiereEleve()->CreerArticle(choix);
    const uint32_t pereService = ServiceLiens(B, true, 1);
    TypeRelationServicesPrevisionnels services{0, pereService, ServiceLiens(B, false, 0, pereService)};
    B.XiRelationServicesPrevisionnels()->CreerArticle(services);
    TypeRelationMatiereEleve option{0, matiere, eleve, 2, IA_EnCours, Facultative};
    B.XiRelationMatiereEleve()->CreerArticle(option);
    TypeRelationRessourceEleve membre{0, Classe, classe, eleve, TDateTime(45901), TDateTime(46206)};
    B.XiRelationRessourceEleve()->CreerArticle(membre);
    TypeFamille famille{0, u"Sections", TypeGenresFamille{FAM_Classe}};
    const uint32_t sections = B.XiFamille()->CreerArticle(famille);
    TypeSousFamille sousFamille{0, u"Européennes", sections};
    TypeRelationFamille element{0, classe, sections, B.XiSousFamille()->CreerArticle(sousFamille), FAM_Classe};
    B.XiRelationFamille()->CreerArticle(element);
}

// A row made, then the same once more and the first deleted: the second's number and ident part
// ways in the base read back.
template <class X, class F>
uint32_t SecondeLiens(X& ATable, F AFaire) {
    const uint32_t premiere = AFaire();
    const uint32_t seconde = AFaire();
    ATable.Supprimer(premiere);
    return seconde;
}

// The rows made by RemplirLiensParIdentEssai, by their numbers in the base: what the links name,
// then the links.
struct TypeLiensParIdentEssai {
    uint32_t Eleve = 0, Matiere = 0, Classe = 0, Prof = 0, Groupe = 0, Niveau = 0, Etiquette = 0, Cours = 0,
             Pere = 0, Fils = 0, StructureClasse = 0, Annexe = 0;
    uint32_t Mme = 0, Ce = 0, Cm = 0, Sp = 0, Ss = 0, Pm = 0, Pe = 0, Ar = 0;
};

// A pupil, a subject, a class and a teacher each made after a first one deleted, so that their
// numbers and idents part (their names are theirs in the whole base of the tests); a course, forecast services, a structure of a forecast class, an
// establishment; and the links of pupils, courses, classes, the forecast and teachers on them.
inline TypeLiensParIdentEssai RemplirLiensParIdentEssai(TBaseXiBrvEssai& A) {
    TypeLiensParIdentEssai r;
    int n = 0;
    r.Eleve = SecondeLiens(*A.XiEleve(), [&] { return EleveLiens(A, n++ ? u"EMMA" : u"ADA"); });
    r.Matiere = SecondeLiens(*A.XiMatiere(), [&] { return MatiereLiens(A, n++ % 2 ? u"MA" : u"FR"); });
    r.Classe = SecondeLiens(*A.XiClasse(), [&] { return ClasseLiens(A, n++ % 2 ? u"3D" : u"3B"); });
    r.Prof = SecondeLiens(*A.XiProfesseur(), [&] { return ProfesseurLiens(A, n++ % 2 ? u"PAUL" : u"ZOE"); });
    r.Groupe = *A.XiMetaMatiere()->begin();
    r.Niveau = *A.XiNiveau()->begin();
    r.Etiquette = *A.XiEtiquetteCours()->begin();
    // A course is its own father: it is never deleted while it stands.
    TypeCours cours;
    A.XiCours()->RemplirArticleDefaut(cours);
    cours.Duree = 2;
    cours.Place = 4;
    r.Cours = A.XiCours()->CreerArticle(cours);
    r.Pere = ServiceLiens(A, true, 1);
    r.Fils = ServiceLiens(A, false, 0, r.Pere);
    TypeStructureClassePrev structure{0, 0, -1, gdpDedoublee, 2};
    r.StructureClasse = A.XiStructureClassePrev()->CreerArticle(structure);
    TypeEtablissement fiche;
    A.XiEtablissement()->RemplirArticleDefaut(fiche);
    fiche.Nom = u"Annexe";
    r.Annexe = A.XiEtablissement()->CreerArticle(fiche);

    TypeRelationMetaMatiereEleve mme{0, r.Groupe, r.Eleve, r.Matiere};
    r.Mme = A.XiRelationMetaMatiereEleve()->CreerArticle(mme);
    TypeRelationCoursEtiquette ce{0, r.Cours, r.Etiquette, 12};
    r.Ce = A.XiRelationCoursEtiquette()->CreerArticle(ce);
    TypeRelationClasseMatiere cm{0, r.Classe, r.Matiere, 3};
    r.Cm = A.XiRelationClasseMatiere()->CreerArticle(cm);
    TypeRelationServicesPrevisionnels sp{0, r.Pere, r.Fils};
    r.Sp = A.XiRelationServicesPrevisionnels()->CreerArticle(sp);
    TypeRelationStructureServiceClassePrev ss{0, r.StructureClasse, r.Fils};
    r.Ss = A.XiRelationStructureServiceClassePrev()->CreerArticle(ss);
    TypeRelationProfMetaMatiere pm{0, r.Prof, r.Groupe, r.Niveau, 1, 2, 3, 0xFFFFFFFF};
    r.Pm = A.XiRelationProfMetaMatiere()->CreerArticle(pm);
    TypeRelationProfesseurEtablissementVS pe{0, r.Prof, r.Annexe};
    r.Pe = A.XiRelationProfesseurEtablissementVS()->CreerArticle(pe);
    TypeRelationAssouplissementMatiereRessource ar{0, OCRAMR_Utilisateur, DiagOrdreHebdo, Classe, r.Classe, r.Matiere};
    r.Ar = A.XiRelationAssouplissementMatiereRessource()->CreerArticle(ar);
    return r;
}

} // namespace liens_essai

#pragma once
// Older bases holding the links of pupils, families, relaxations and the placement violations in
// their older layouts, one base per product and version that chooses them, their sections in the
// catalogue's order. Their rows name rows of ident 1 that these bases do not hold: what matters
// is the layouts. Shared by their test and the fuzz targets of base files and stored tables,
// whose seeds they are.

#include "storedtables/tables/NetTableBrv_RelationsEleves.h"
#include "storedtables/tables/NetTableBrv_RelationsRessources.h"
#include "storedtables/tables/NetTableBrv_RelationsStructures.h"
#include "storedtables/tables/NetTableBrv_Violation.h"
#include "storedtables/tests/BasesAnciennesEssai.h"
#include "tables/people/TableBrv_Authentifiant.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/references/TableBrv_RegimeSortie.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_ClassePrev.h"
#include "tables/timetable/TableBrv_ContraintesClasse.h"
#include "tables/timetable/TableBrv_ContraintesProfesseur.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_MetaMatiere.h"
#include "tables/timetable/TableBrv_ServicePrevisionnel.h"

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
// forecast services.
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
}

} // namespace liens_essai

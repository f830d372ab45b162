#pragma once
// Older bases holding the competence evaluations, certificate records and pupils' results in
// their older layouts, one base per product and version that chooses them, their sections in
// the catalogue's order. Their rows name pupils, services and pillars these bases do not hold:
// what matters is the layouts. Shared by their test and the fuzz targets of base files and
// stored tables, whose seeds they are; with them, a small competence reference and a pupil for
// the tests that convert such a base's results.

#include "storedtables/tables/NetTableBrv_Brevet.h"
#include "storedtables/tables/NetTableBrv_Evaluation.h"
#include "storedtables/tables/NetTableBrv_EvaluationsEleves.h"
#include "storedtables/tests/BasesVieScolaireEssai.h"
#include "foundation/math/VqFactoryGUID.h"
#include "tables/competences/TableBrv_Competence.h"
#include "tables/competences/TableBrv_ElementPilierDeCompetence.h"
#include "tables/competences/TableBrv_NiveauDAcquisition.h"
#include "tables/competences/TableBrv_Palier.h"
#include "tables/competences/TableBrv_RelationEvaluationEleve.h"
#include "tables/competences/TableBrv_SousItem.h"
#include "tables/marks/TableBrv_AppreciationGenerique.h"
#include "tables/marks/TableBrv_FamilleGenerique.h"
#include "tables/marks/TableBrv_MaquetteReleve.h"
#include "tables/pedagogy/TableBrv_PilierDeCompetence.h"
#include "tables/people/TableBrv_Authentifiant.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_Personnel.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/references/TableBrv_Niveau.h"
#include "tables/references/TableBrv_RegimeSortie.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_ContraintesClasse.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_Service.h"

#include <vector>

namespace anciennes_essai {

inline std::vector<TypeBaseAncienne> BasesEvaluationsAnciennes() {
    using stockees_essai::Section;
    auto section = [](const char* ANom, const char* AClasse, const TBytes& ARecord) {
        return TypeSectionAncienne{ANom, AClasse, Section({ARecord}, true, -1, 1)};
    };
    const TDateTime date(45200.375);

    // The marks product before 12.
    TypeBaseAncienne v11{"evaluations-varenta-11", PVQ_VARENTA, TVrtFormatterVRTMonoFichier::SignatureFormat,
                         {11, 0, 0, 0}, {}, {}};
    {
        TypeNetInfosBrevetEleveVRTAvant12_0_0 brevet{1, 1, 1, 2, Avis_Favorable};
        TypeNetRelationElevePilierDeCompetenceVRTAvant12_0_0 validation{1, 1, 70, 0, TEC_Acquis, 0};
        TypeNetRelationEleveCompetenceVRTAvant12_0_0 resultat{1, 1, 1, 1, 1, 0, TEC_EnCoursAcquisition,
                                                               true, 0, date, 0, false};
        v11.Sections = {
            section("RELATIONELEVEPILIERDECOMPETENCE", "TNetRelationElevePilierDeCompetenceVRTAvant12_0_0",
                    RecordAncien(validation)),
            section("INFOSBREVETELEVE", "TNetInfosBrevetEleveVRTAvant12_0_0", RecordAncien(brevet)),
            section("RELATIONELEVECOMPETENCE", "TNetRelationEleveCompetenceVRTAvant12_0_0", RecordAncien(resultat)),
        };
    }

    // The marks product between 12 and 20.
    TypeBaseAncienne v19{"evaluations-varenta-19", PVQ_VARENTA, TVrtFormatterVRTMonoFichier::SignatureFormat,
                         {19, 0, 0, 0}, {}, {}};
    {
        TypeNetEvaluationAvantBrivel evaluation{1, 1, u"Calcul", u"Chapitre 2", date, true};
        TypeNetInfosBrevetEleveVRTAvantBrivel brevet{1, 1, 1, 0, Avis_Doit_Faire_Ses_Preuves, TEC_Acquis, date};
        TypeNetRelationElevePilierDeCompetenceAvantBrivel validation{1, 1, 1, 1, 0, TEC_Acquis, u"Bien", date};
        TypeNetRelationEleveCompetenceAvantBrivel resultat{1, 1, 1, 1, TEC_NonAcquis, date, false};
        TypeNetRelationEleveElementPilierAvantBrivel element{1, 1, 1, 1, TEC_PresqueAcquis, date, u"Progrès"};
        TypeNetRelationEleveSousItemAvantBrivel sousItem{1, 1, 1, 1, TEC_Absent, date};
        TypeNetRelationEvaluationSousItemAvantBrivel attache{1, 1, 1, 0};
        v19.Sections = {
            section("EVALUATION", "TNetEvaluationAvantBrivel", RecordAncien(evaluation)),
            section("RELATIONELEVEPILIERDECOMPETENCE", "TNetRelationElevePilierDeCompetenceAvantBrivel",
                    RecordAncien(validation)),
            section("INFOSBREVETELEVE", "TNetInfosBrevetEleveVRTAvantBrivel", RecordAncien(brevet)),
            section("RELATIONELEVECOMPETENCE", "TNetRelationEleveCompetenceAvantBrivel", RecordAncien(resultat)),
            section("RELATIONELEVEELEMENTPILIER", "TNetRelationEleveElementPilierAvantBrivel", RecordAncien(element)),
            section("RELATIONELEVESOUSITEM", "TNetRelationEleveSousItemAvantBrivel", RecordAncien(sousItem)),
            section("RELATIONEVALUATIONSOUSITEM", "TNetRelationEvaluationSousItemAvantBrivel", RecordAncien(attache)),
        };
    }

    // The marks product at 21.
    TypeBaseAncienne v21{"evaluations-varenta-21", PVQ_VARENTA, TVrtFormatterVRTMonoFichier::SignatureFormat,
                         {21, 0, 0, 0}, {}, {}};
    {
        TypeNetRelationEleveCompetenceVRTAvant22_0_0 resultat{1, 1, 1, 1, 1, date, true, tGI_Professeur, 1};
        TypeNetRelationEleveSousItemAvant22 sousItem{1, 1, 1, 1, 1, date, tGI_Personnel, 1};
        v21.Sections = {
            section("RELATIONELEVECOMPETENCE", "TNetRelationEleveCompetenceVRTAvant22_0_0", RecordAncien(resultat)),
            section("RELATIONELEVESOUSITEM", "TNetRelationEleveSousItemAvant22", RecordAncien(sousItem)),
        };
    }

    // The family's format at 20.
    TypeBaseAncienne b20{"evaluations-brivel-20", PVQ_BRIVEL, TNetFormatterBrv22::SignatureFormat,
                         {20, 0, 0, 0}, {}, {}};
    {
        TypeNetInfosBrevetEleveVRTAvant21_0_0 brevet{1, 1, 1, 1, 4, Avis_NonRempli, 1, date};
        b20.Sections = {section("INFOSBREVETELEVE", "TNetInfosBrevetEleveVRTAvant21_0_0", RecordAncien(brevet))};
    }
    std::vector<TypeBaseAncienne> bases{v11, v19, v21, b20};
    for (TypeBaseAncienne& base : bases) OrdonnerVieScolaire(base);
    return bases;
}

} // namespace anciennes_essai

namespace evaluations_essai {

// A pupil with his two logins.
inline uint32_t EleveEvaluation(TBaseXiBrvEssai& B, const char16_t* ANom) {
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

// A small competence reference: a stage, a pillar, an element, a competence and its sub-item
// of the same identifier, and the predefined acquisition levels.
struct TReferentielEvaluationsEssai {
    explicit TReferentielEvaluationsEssai(TBaseXiBrvEssai& B) {
        B.XiNiveauDAcquisition()->TrouverOuCreerNiveauxPredefinis(false);
        TypePalier palier{0, u"Palier 3", u"P3", 3, u"A2", false, u""};
        P3 = B.XiPalier()->CreerArticle(palier);
        TypePilierDeCompetence pilier{};
        B.XiPilierDeCompetence()->RemplirArticleDefaut(pilier);
        pilier.Code = u"MATH";
        pilier.Libelle = u"Mathématiques";
        pilier.Ordre = 3;
        Pilier = B.XiPilierDeCompetence()->CreerArticle(pilier);
        TypeElementPilierDeCompetence element{0, Pilier, P3, 1, u"E1", u"Nombres", false};
        Element = B.XiElementPilierDeCompetence()->CreerArticle(element);
        TypeCompetence competence{0, Element, 1, u"C1", u"Calculer", u"IC1", false, u""};
        Competence = B.XiCompetence()->CreerArticle(competence);
        TypeSousItem sousItem;
        B.XiSousItem()->RemplirArticleDefaut(sousItem);
        sousItem.NumeroCompetence = Competence;
        sousItem.Libelle = u"Calcul mental";
        sousItem.Code = u"C1.1";
        sousItem.IdSousItem = u"IC1";
        SousItem = B.XiSousItem()->CreerArticle(sousItem);
        Acquis = B.XiNiveauDAcquisition()->NiveauAcquis();
    }
    uint32_t P3, Pilier, Element, Competence, SousItem, Acquis;
};

// A new base given one row of each table of evaluations, comment banks, opinions, certificate
// records and pupils' results (an answer to an evaluation among them), with the pupil, class,
// service and small competence reference they name, whose codes are their own: the whole base
// of the tests holds the competences' fixture too.
inline void RemplirEvaluationsEssai(TBaseXiBrvEssai& B) {
    B.XiRegimeSortie()->TrouverOuCreerRegimeSortieParDefaut(false);
    TypeEleve eleve;
    B.XiEleve()->RemplirArticleDefaut(eleve);
    eleve.Nom = u"EVA";
    for (TypeGenreAuthentifiant genre : {GAut_Brivel, GAut_ENT}) {
        TypeAuthentifiant login = B.XiAuthentifiant()->InitialiserAuthentifiant(GConnex_Eleves, genre);
        login.Login.DeChaine(u"EVA");
        (genre == GAut_Brivel ? eleve.NumeroAuthentifiant : eleve.NumeroAuthentifiantENT) =
            B.XiAuthentifiant()->CreerArticle(login);
    }
    const uint32_t eva = B.XiEleve()->CreerArticle(eleve);
    TypeContraintesClasse contraintes;
    B.XiContraintesClasse()->RemplirArticleDefaut(contraintes);
    TypeClasse classe;
    B.XiClasse()->RemplirArticleDefaut(classe);
    classe.Nom = u"3A";
    classe.NumeroContraintes = B.XiContraintesClasse()->CreerArticle(contraintes);
    classe.NumeroMaquetteReleve = B.XiMaquetteReleve()->NumeroMaquetteStandard();
    const uint32_t troisA = B.XiClasse()->CreerArticle(classe);
    TypeMatiere matiere;
    B.XiMatiere()->RemplirArticleDefaut(matiere);
    matiere.Code = u"MATHEV";
    matiere.Libelle = u"Mathématiques";
    const uint32_t maths = B.XiMatiere()->CreerArticle(matiere);
    auto professeur = B.XiProfesseur()->begin();
    const uint32_t prof = *++professeur;
    TypeService service;
    B.XiService()->RemplirArticleDefaut(service);
    service.NumeroMatiere = maths;
    service.NumeroProfesseur = prof;
    service.NumeroClasse = troisA;
    const uint32_t cours = B.XiService()->CreerArticle(service);

    TypeEvaluation evaluation;
    B.XiEvaluation()->RemplirArticleDefaut(evaluation);
    evaluation.NumeroIndividu = prof;
    evaluation.NumeroService = cours;
    evaluation.Libelle = u"Fractions";
    evaluation.NumeroRessource = troisA;
    evaluation.NumeroMatiere = maths;
    evaluation.DateValidation = TDateTime(45250);
    const uint32_t fractions = B.XiEvaluation()->CreerArticle(evaluation);
    TypeEvaluationHistorique historique{0,     TVqFactoryGUID::CreateTGUID(), tGI_Personnel,
                                        *B.XiPersonnel()->begin(), u"Oral", u"", maths,
                                        ChercherParOrigine(B.XiNiveau()->IndexOrigine, OCN_Pre_3EME), 0,
                                        TDateTime(44900), false};
    B.XiEvaluationHistorique()->CreerArticle(historique);
    TypeFamilleGenerique famille{0, TypeGenreFamilleGenerique::Avis, prof, u"Avis"};
    TypeAppreciationGenerique texte{0, B.XiFamilleGenerique()->CreerArticle(famille), u"Bon travail", prof};
    B.XiAppreciationGenerique()->CreerArticle(texte);
    TypeAvisChefDEtablissement reserve{0, OCACDE_NonRempli, u"Réservé", 9, true};
    B.XiAvisChefDEtablissement()->CreerArticle(reserve);

    B.XiNiveauDAcquisition()->TrouverOuCreerNiveauxPredefinis(false);
    const uint32_t acquis = B.XiNiveauDAcquisition()->NiveauAcquis();
    TypePalier palier{0, u"Palier 4 évalué", u"P4EV", 4, u"A2", false, u""};
    const uint32_t p3 = B.XiPalier()->CreerArticle(palier);
    TypePilierDeCompetence pilier{};
    B.XiPilierDeCompetence()->RemplirArticleDefaut(pilier);
    pilier.Code = u"MATHEV";
    pilier.Libelle = u"Mathématiques évaluées";
    pilier.Ordre = 5;
    const uint32_t math = B.XiPilierDeCompetence()->CreerArticle(pilier);
    TypeElementPilierDeCompetence element{0, math, p3, 1, u"E1", u"Nombres", false};
    const uint32_t nombres = B.XiElementPilierDeCompetence()->CreerArticle(element);
    TypeCompetence competence{0, nombres, 1, u"C1", u"Calculer", u"IC1", false, u""};
    const uint32_t calculer = B.XiCompetence()->CreerArticle(competence);
    TypeSousItem sousItem;
    B.XiSousItem()->RemplirArticleDefaut(sousItem);
    sousItem.NumeroCompetence = calculer;
    sousItem.Libelle = u"Calcul mental";
    sousItem.IdSousItem = u"IC1";
    const uint32_t mental = B.XiSousItem()->CreerArticle(sousItem);
    TypeRelationElevePilierDeCompetence validation{0, eva, math, p3, cours, acquis, u"Bien", TDateTime(45300)};
    const uint32_t valide = B.XiRelationElevePilierDeCompetence()->CreerArticle(validation);
    TypeRelationEleveCompetence resultat{0,    eva,  calculer,       valide, acquis, TDateTime(45301),
                                         TDateTime(45302), false, tGI_Professeur, prof};
    B.XiRelationEleveCompetence()->CreerArticle(resultat);
    TypeRelationEleveElementPilier surElement{0, eva, nombres, valide, acquis, TDateTime(45303), u""};
    B.XiRelationEleveElementPilier()->CreerArticle(surElement);
    TypeRelationEleveSousItem surSousItem{0, eva, mental, valide, acquis, TDateTime(45304), TDateTime(45305),
                                          tGI_Administratif, 0};
    B.XiRelationEleveSousItem()->CreerArticle(surSousItem);
    TypeRelationEvaluationSousItem attache{0, tGE_Evaluation, fractions, mental, 0};
    const uint32_t evalue = B.XiRelationEvaluationSousItem()->CreerArticle(attache);
    TypeRelationEvaluationEleve reponse{0, evalue, eva, acquis, TDateTime(45306.5), u"Sûr de lui"};
    B.XiRelationEvaluationEleve()->CreerArticle(reponse);
    TypeInfosBrevetEleve brevet{0, eva, p3, valide, 1, B.XiAvisChefDEtablissement()->ChercherParLibelle(u"Favorable"),
                                acquis, TDateTime(45310)};
    B.XiInfosBrevetEleve()->CreerArticle(brevet);
}

} // namespace evaluations_essai

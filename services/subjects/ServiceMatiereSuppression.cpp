// The deletion of a subject: every dependant goes to its owner's service, in a fixed order, in
// one transaction. A step with nothing of its kind calls nobody; an owner this server does not
// serve yet refuses the whole deletion when it has something to do.

#include "declarations/ServicesEnProcessus.h"
#include "declarations/assessment/ServicesCoefficients.h"
#include "declarations/assessment/ServicesCompetences.h"
#include "declarations/assessment/ServicesHistoriques.h"
#include "declarations/classes/ServicesClasses.h"
#include "declarations/courses/ServicesContraintesMatieres.h"
#include "declarations/courses/ServicesPlacementCours.h"
#include "declarations/family/ServiceRessourceCoursDirect.h"
#include "declarations/forecast/ServicesPrevisions.h"
#include "declarations/lessonbook/ServicesContenusCahierDeTexte.h"
#include "declarations/mirrors/ServiceRelationMatiereMatiereGEP.h"
#include "declarations/staff/ServicesLiensProfesseurs.h"
#include "declarations/staff/ServicesPersonnesEtablissement.h"
#include "declarations/studentlife/ServiceRelationRencontreMatiere.h"
#include "declarations/studentlife/ServicesAbsencesPunitions.h"
#include "declarations/studentlife/ServiceDispense.h"
#include "declarations/subjects/ServicesFamillesPeriodesNotation.h"
#include "declarations/subjects/ServicesMatieres.h"
#include "declarations/subjects/ServicesMatieresEleves.h"
#include "declarations/subjects/ServicesMatieresMEF.h"
#include "foundation/serialisation/Resultat.h"
#include "queries/schema/BaseXiBrv.h"
#include "server/results/ResultatsStandards.h"
#include "services/letters/ServiceCorrespondance.h"
#include "services/people/ReferencantsPersonne.h"
#include "services/subjects/ServiceMatiere.h"
#include "tables/competences/TableBrv_Evaluation.h"
#include "tables/history/TableBrv_Historique.h"
#include "tables/marks/TableBrv_CoefficientGeneral.h"
#include "tables/marks/TableBrv_RelationMetaMatiereEleve.h"
#include "tables/people/TableBrv_RelationRemplacantMatiere.h"
#include "tables/references/TableBrv_RelationFamille.h"
#include "tables/remaining/TableBrv_Correspondance.h"
#include "tables/schoollife/TableBrv_Dispense.h"
#include "tables/schoollife/TableBrv_Punition.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_Service.h"
#include "tables/timetable/TableBrv_SousMatiere.h"

void TServiceMatiere::Supprimer(uint32_t ANumeroMatiere) {
    TBaseXiBrv* b = Base();
    TXiMatiere* matieres = b->XiMatiere();
    VerifierSuppressionAutorisee(matieres, ANumeroMatiere);
    const TypeMatiere matiere = Lire(ANumeroMatiere);
    const uint32_t vide = matieres->NumeroMatiereVide();
    auto de = [&](TXiClientServeur_* ATable, const char16_t* AChamp = nullptr) {
        return ReferencantsDeLaPersonne(matieres, ANumeroMatiere, ATable, AChamp);
    };
    auto tableau = [&]<class I>(TXiClientServeur_* ATable, auto&& AAppel, const char16_t* AChamp = nullptr) {
        const std::vector<uint32_t> n = de(ATable, AChamp);
        AppelerSiReferencants<I>(*this, n, [&](I* s) { AAppel(s, n); });
    };
    constexpr TypeOptionOperationTableau annuler = OOT_AnnulerSiErreur;
    EnTransaction([&] {
        tableau.template operator()<IServiceProfesseur>(b->XiProfesseur(), [&](auto* s, const auto& n) {
            s->ModifierMatierePrefTableau(n, vide, annuler);
        });
        tableau.template operator()<IServiceAlignementPrevisionnel>(b->XiAlignementPrevisionnel(), [&](auto* s, const auto& n) {
            s->ModifierMatiereTableau(n, vide, annuler);
        });
        const std::vector<uint32_t> familles = b->XiRelationFamille()->RelationsDeLElement(ANumeroMatiere, FAM_Matiere);
        AppelerSiReferencants<IServiceRelationFamille>(*this, familles, [&](auto* s) { s->SupprimerTableau(familles, annuler); });
        tableau.template operator()<IServiceRelationMatiereEleve>(b->XiRelationMatiereEleve(), [&](auto* s, const auto& n) {
            s->SupprimerTableau(n, annuler);
        });
        tableau.template operator()<IServiceRelationRencontreMatiere>(b->XiRelationRencontreMatiere(), [&](auto* s, const auto&) {
            s->NettoyerSurSuppressionMatiere(ANumeroMatiere);
        });
        tableau.template operator()<IServiceRessourceCoursDirect>(b->XiRelationCoursRessource(), [&](auto* s, const auto& n) {
            for (uint32_t lien : n)
                s->ModifierPrecisionDeRelation(lien, TypePrecisionsRelation{cccMatiereRelation}, vide, 0, 0, String());
        });
        // The courses take the default subject through the course service. A course still naming
        // the subject afterwards (refused, or kept on weeks the service leaves alone) would name a
        // deleted row: the deletion is then refused whole.
        tableau.template operator()<IServiceCours>(b->XiCours(), [&](auto* s, const auto& n) {
            s->ModifierMatiere(n, vide, SansModalite);
            if (!de(b->XiCours()).empty()) {
                ComPtr<IResultat> r(new TResultatBaseModificationElementImpossible);
                r->Declencher();
            }
        });
        const std::vector<uint32_t> parties = b->XiPartieDeClasse()->NumerosPartiesDeLaMatiere(ANumeroMatiere);
        AppelerSiReferencants<IServicePartieDeClasse>(*this, parties, [&](auto* s) {
            for (uint32_t p : parties) s->ModifierGenerationAutomatique(p, GAPAutre, 0);
        });
        tableau.template operator()<IServiceRelationMatiereMEF>(b->XiRelationMatiereMEF(), [&](auto* s, const auto& n) {
            s->SupprimerTableau(n, annuler);
        });
        tableau.template operator()<IServiceServicePrevisionnel>(b->XiServicePrevisionnel(), [&](auto* s, const auto& n) {
            s->SupprimerTableau(n, annuler);
        });
        tableau.template operator()<IServiceAlignementMatierePrevisionnel>(
            b->XiAlignementMatierePrevisionnel(), [&](auto* s, const auto& n) { s->SupprimerTableau(n, annuler); });
        tableau.template operator()<IServiceContrainteMatiereClasse>(b->XiContrainteMatiereClasse(), [&](auto* s, const auto& n) {
            s->SupprimerTableau(n, false, annuler);
        });
        tableau.template operator()<IServiceRelationClasseMatiere>(b->XiRelationClasseMatiere(), [&](auto* s, const auto& n) {
            s->SupprimerTableau(n, annuler);
        });
        tableau.template operator()<IServiceRelationProfMatiere>(b->XiRelationProfMatiere(), [&](auto* s, const auto& n) {
            s->SupprimerTableau(n, annuler);
        });
        tableau.template operator()<IServiceRelationAssouplissementMatiereRessource>(
            b->XiRelationAssouplissementMatiereRessource(), [&](auto* s, const auto& n) { s->SupprimerTableau(n, annuler); });
        tableau.template operator()<IServiceRelationRemplacantMatiere>(
            b->XiRelationRemplacantMatiere(),
            [&](auto* s, const auto& n) { s->SupprimerTableau(n, annuler); });
        for (const char16_t* champ : {u"NumeroMatiere", u"NumeroSousMatiere"})
            tableau.template operator()<IServiceStructurePRV>(
                b->XiStructurePRV(), [&](auto* s, const auto& n) { s->SupprimerTableau(n, annuler); }, champ);
        tableau.template operator()<IServiceRelationMatiereMatiereGEP>(b->XiRelationMatiereMatiereGEP(), [&](auto* s, const auto& n) {
            s->SupprimerTableau(n, annuler);
        });
        tableau.template operator()<IServiceSaisiePrecision>(b->XiSaisiePrecision(), [&](auto* s, const auto& n) {
            s->ModifierMatiereTableau(n, vide, annuler);
        });
        {
            const std::vector<uint32_t> sousMatieres = de(b->XiSousMatiere());
            AppelerSiReferencants<IServiceSousMatiere>(*this, sousMatieres, [&](IServiceSousMatiere* s) {
                for (uint32_t n : sousMatieres) s->Supprimer(n);
            });
        }
        tableau.template operator()<IServiceCoefficientGeneral>(b->XiCoefficientGeneral(), [&](auto* s, const auto& n) {
            for (uint32_t c : n) s->Supprimer(c);
        });
        tableau.template operator()<IServiceService>(b->XiService(), [&](auto* s, const auto& n) {
            s->SupprimerTableau(n, annuler);
        });
        tableau.template operator()<IServiceDispense>(b->XiDispense(), [&](auto* s, const auto& n) {
            s->SupprimerTableau(n, annuler);
        });
        tableau.template operator()<IServicePunition>(b->XiPunition(), [&](auto* s, const auto& n) {
            for (uint32_t p : n) {
                TypePunition punition{};
                b->XiPunition()->LireArticle(p, punition);
                punition.NumeroMatiere = 0;
                s->Modifier(p, punition);
            }
        });
        TServiceCorrespondance::SupprimerCorrespondancesDeLaRessource(*this, b->XiCorrespondance(), MatiereTlx,
                                                                      matiere.Ident, OOT_ContinuerSiErreur);
        tableau.template operator()<IServiceRelationMetaMatiereEleve>(b->XiRelationMetaMatiereEleve(), [&](auto* s, const auto& n) {
            s->SupprimerTableau(n, annuler);
        });
        tableau.template operator()<IServiceEvaluation>(b->XiEvaluation(), [&](auto* s, const auto& n) {
            s->SupprimerTableau(n, annuler);
        });
        for (const char16_t* champ : {u"NumeroMatiere", u"NumeroMatiereLVE"})
            tableau.template operator()<IServiceEvaluationHistorique>(
                b->XiEvaluationHistorique(), [&](auto* s, const auto& n) { s->SupprimerTableau(n, annuler); }, champ);
        tableau.template operator()<IServiceProgression>(b->XiProgression(), [&](auto* s, const auto& n) {
            s->SupprimerTableau(n, true, annuler);
        });
        // The father entries go with the entries under them; an entry of the subject under the
        // father of another subject of its group would still name the subject: it goes after
        // them, unless its father took it along.
        std::vector<uint32_t> historiques, fils;
        for (uint32_t h : b->XiHistorique()->NumerosHistoriquesDeLaMatiere(ANumeroMatiere)) {
            TypeHistorique historique{};
            b->XiHistorique()->LireArticle(h, historique);
            (historique.EstPere ? historiques : fils).push_back(h);
        }
        historiques.insert(historiques.end(), fils.begin(), fils.end());
        AppelerSiReferencants<IServiceHistorique>(*this, historiques, [&](auto* s) {
            for (uint32_t h : historiques)
                if (b->XiHistorique()->Existe(h)) s->Supprimer(h);
        });
        matieres->Supprimer(ANumeroMatiere);
    });
}

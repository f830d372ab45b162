#pragma once
// What the appraisal, orientation and history tests share: a base with those services, the
// services they hand work to and that hand work to them (specialities, orientation links,
// historical teachers and classes, families of ready-made texts; the pupils' diploma records
// stood in, deleted on the table), and rows written straight to the tables for the cases to
// build on.

#include "declarations/assessment/ServicesCompetences.h"
#include "services/appraisals/ServiceAppreciation.h"
#include "services/appraisals/ServiceAppreciationAnnuelle.h"
#include "services/appraisals/ServiceAppreciationGenerique.h"
#include "services/appraisals/ServiceAvisChefDEtablissement.h"
#include "services/appraisals/ServiceAvisOrientation.h"
#include "services/appraisals/ServiceCommentaireOrientation.h"
#include "services/appraisals/ServiceEvaluationHistorique.h"
#include "services/appraisals/ServiceHistorique.h"
#include "services/appraisals/ServiceModeleOrientation.h"
#include "services/appraisals/ServiceOrientation.h"
#include "services/appraisals/ServiceOrientationEleve.h"
#include "services/people/tests/PersonnesEssai.h"
#include "services/structure/ServiceClasseHistorique.h"
#include "services/subjects/ServicesFilieresOptions.h"
#include "services/teaching/ServicesEnseignementsOrientation.h"
#include "services/teaching/ServicesOffresEtablissements.h"
#include "services/teaching/ServicesProfesseursImportes.h"
#include "services/marks/ServiceInfosBrevetEleve.h"
#include "tables/competences/TableBrv_InfosBrevetEleve.h"
#include "tables/competences/TableBrv_Palier.h"
#include "tables/establishment/TableBrv_Etablissement.h"
#include "tables/history/TableBrv_ListesHistoriques.h"
#include "tables/marks/TableBrv_FamilleGenerique.h"
#include "tables/orientation/TableBrv_RelationOrientationEtablissement.h"
#include "tables/orientation/TableBrv_RelationOrientationNiveau.h"
#include "tables/orientation/TableBrv_Spe.h"
#include "tables/references/TableBrv_Niveau.h"
#include "tables/timetable/TableBrv_Classe.h"

struct TBaseAppreciationsEssai : TBasePersonnesEssai {
    TBaseAppreciationsEssai() {
        TListeProxiesServicesInvocables* l = Liste.get();
        TBaseXiBrvEssai* b = Base();
        TServiceInvocable::Creer<TServiceAppreciation>(l, b);
        TServiceInvocable::Creer<TServiceAppreciationAnnuelle>(l, b);
        TServiceInvocable::Creer<TServiceAppreciationGenerique>(l, b);
        TServiceInvocable::Creer<TServiceAvisChefDEtablissement>(l, b);
        TServiceInvocable::Creer<TServiceAvisOrientation>(l, b);
        TServiceInvocable::Creer<TServiceCommentaireOrientation>(l, b);
        TServiceInvocable::Creer<TServiceEvaluationHistorique>(l, b);
        TServiceInvocable::Creer<TServiceHistorique>(l, b);
        TServiceInvocable::Creer<TServiceModeleOrientation>(l, b);
        TServiceInvocable::Creer<TServiceOrientation>(l, b);
        TServiceInvocable::Creer<TServiceOrientationEleve>(l, b);
        TServiceInvocable::Creer<TServiceClasseHistorique>(l, b);
        TServiceInvocable::Creer<TServiceFamilleGenerique>(l, b);
        TServiceInvocable::Creer<TServiceProfesseurHistorique>(l, b);
        TServiceInvocable::Creer<TServiceSpecialite>(l, b);
        TServiceInvocable::Creer<TServiceRelationOrientationNiveau>(l, b);
        TServiceInvocable::Creer<TServiceRelationOrientationEtablissement>(l, b);
        TServiceInvocable::Creer<TServiceInfosBrevetEleve>(l, b);
    }

    // A row of the table written without the services' checks, as the fixture's data (not
    // journaled: a copy of the base file does not read it back).
    template <class T, class Table, class F>
    uint32_t Ligne(Table* ATable, F&& ARemplir) {
        T r{};
        ATable->InitialiserArticle(&r);
        ARemplir(r);
        r.Ident = ATable->ProchainIdent();
        return ATable->CreerArticleSansControle(r);
    }
    template <class T, class Table>
    T Lue(Table* ATable, uint32_t ANumero) const {
        T r{};
        ATable->LireArticle(ANumero, r);
        return r;
    }
    uint32_t NouvelleClasse(const String& ANom) {
        return Ligne<TypeClasse>(Base()->XiClasse(), [&](TypeClasse& c) { c.Nom = ANom; });
    }
    uint32_t NouvelEleve(const String& ANom) {
        return Ligne<TypeEleve>(Base()->XiEleve(), [&](TypeEleve& e) { e.Nom = ANom; });
    }
    // A teacher who left, under a name of his own.
    uint32_t NouveauProfesseurHistorique() {
        TXiProfesseurHistorique* t = Base()->XiProfesseurHistorique();
        return Ligne<TypeProfesseurHistorique>(
            t, [&](TypeProfesseurHistorique& p) { p.Nom = u"Ancien " + IntToStr(int32_t(t->NombreArticles())); });
    }
};

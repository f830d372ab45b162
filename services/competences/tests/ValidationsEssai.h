#pragma once
// What the competence tests share: the marks fixture (a class of three pupils with two teaching
// services) with the pupils' validation services and the evaluation services over it, the
// predefined acquisition levels, one stage, the pillars A, B and the modern-language pillar each
// linked to it with one element, competences and sub-items made on the tables' checked writes,
// and the services of the brevet records and of the classes' pillar links they call.

#include "services/competences/ServiceEvaluation.h"
#include "services/competences/ServiceRelationClassePilierDeCompetence.h"
#include "services/competences/ServiceRelationEleveCompetence.h"
#include "services/competences/ServiceRelationEleveElementPilier.h"
#include "services/competences/ServiceRelationElevePilierDeCompetence.h"
#include "services/competences/ServiceRelationEleveSousItem.h"
#include "services/competences/ServiceRelationEvaluationEleve.h"
#include "services/competences/ServiceRelationEvaluationSousItem.h"
#include "declarations/assessment/ServicesEvaluation.h"
#include "services/marks/ServiceInfosBrevetEleve.h"
#include "services/marks/tests/NotesEssai.h"
#include "tables/competences/TableBrv_Competence.h"
#include "tables/competences/TableBrv_ElementPilierDeCompetence.h"
#include "tables/competences/TableBrv_Evaluation.h"
#include "tables/competences/TableBrv_InfosBrevetEleve.h"
#include "tables/competences/TableBrv_NiveauDAcquisition.h"
#include "tables/competences/TableBrv_Palier.h"
#include "tables/competences/TableBrv_RelationClassePilierDeCompetence.h"
#include "tables/competences/TableBrv_RelationEleveCompetence.h"
#include "tables/competences/TableBrv_RelationEleveElementPilier.h"
#include "tables/competences/TableBrv_RelationElevePilierDeCompetence.h"
#include "tables/competences/TableBrv_RelationEleveSousItem.h"
#include "tables/competences/TableBrv_RelationEvaluationEleve.h"
#include "tables/competences/TableBrv_RelationEvaluationSousItem.h"
#include "tables/competences/TableBrv_RelationPalierPilierDeCompetence.h"
#include "tables/competences/TableBrv_SousItem.h"
#include "tables/pedagogy/TableBrv_PilierDeCompetence.h"

#include <vector>

struct TBaseValidationsEssai : TBaseNotesEssai {
    TBaseValidationsEssai() {
        TBaseXiBrv* b = Base();
        TServiceInvocable::Creer<TServiceRelationElevePilierDeCompetence>(Liste.get(), b);
        TServiceInvocable::Creer<TServiceRelationEleveElementPilier>(Liste.get(), b);
        TServiceInvocable::Creer<TServiceRelationEleveCompetence>(Liste.get(), b);
        TServiceInvocable::Creer<TServiceRelationEleveSousItem>(Liste.get(), b);
        TServiceInvocable::Creer<TServiceEvaluation>(Liste.get(), b);
        TServiceInvocable::Creer<TServiceRelationEvaluationSousItem>(Liste.get(), b);
        TServiceInvocable::Creer<TServiceRelationEvaluationEleve>(Liste.get(), b);
        TServiceInvocable::Creer<TServiceInfosBrevetEleve>(Liste.get(), b);
        TServiceInvocable::Creer<TServiceRelationClassePilierDeCompetence>(Liste.get(), b);
        Niveaux = b->XiNiveauDAcquisition()->TrouverOuCreerNiveauxPredefinis(false);
        Acquis = b->XiNiveauDAcquisition()->NiveauAcquis();
        Palier = NouveauPalier(u"Cycle 4", u"C4", 1);
        PilierA = NouveauPilier(u"MATH", 1);
        PilierB = NouveauPilier(u"SCI", 2);
        PilierLVE = NouveauPilier(u"LVE-A2", 3);
        ElementA = NouvelElement(PilierA, 1);
        ElementB = NouvelElement(PilierB, 1);
        ItemsA = {NouvelItem(ElementA, u"A1"), NouvelItem(ElementA, u"A2")};
        ItemB = NouvelItem(ElementB, u"B1");
        SousItemA = NouveauSousItem(ItemsA[0], u"A1.1");
    }

    uint32_t NouveauPalier(const String& ALibelle, const String& ACode, int32_t AOrdre) {
        TypePalier p{};
        Base()->XiPalier()->RemplirArticleDefaut(p);
        p.Libelle = ALibelle;
        p.Code = ACode;
        p.Ordre = AOrdre;
        return Base()->XiPalier()->CreerArticle(p);
    }
    // A pillar linked to the stage.
    uint32_t NouveauPilier(const String& ACode, int32_t AOrdre) {
        TBaseXiBrv* b = Base();
        TypePilierDeCompetence p{};
        b->XiPilierDeCompetence()->RemplirArticleDefaut(p);
        p.Code = ACode;
        p.Libelle = u"Pilier " + ACode;
        p.LibelleCourt = ACode;
        p.Ordre = AOrdre;
        p.SousItemAutorise = true;
        const uint32_t n = b->XiPilierDeCompetence()->CreerArticle(p);
        TypeRelationPalierPilierDeCompetence l{};
        b->XiRelationPalierPilierDeCompetence()->RemplirArticleDefaut(l);
        l.NumeroPalier = Palier;
        l.NumeroPilierDeCompetence = n;
        l.OrdreDansPalier = AOrdre;
        b->XiRelationPalierPilierDeCompetence()->CreerArticle(l);
        return n;
    }
    uint32_t NouvelElement(uint32_t APilier, int32_t AOrdre) {
        TypeElementPilierDeCompetence e{};
        Base()->XiElementPilierDeCompetence()->RemplirArticleDefaut(e);
        e.NumeroPilierDeCompetence = APilier;
        e.NumeroPalier = Palier;
        e.Ordre = AOrdre;
        e.Libelle = u"Domaine";
        return Base()->XiElementPilierDeCompetence()->CreerArticle(e);
    }
    uint32_t NouvelItem(uint32_t AElement, const String& ALibelle) {
        TypeCompetence c{};
        Base()->XiCompetence()->RemplirArticleDefaut(c);
        c.NumeroElementPilierDeCompetence = AElement;
        c.Libelle = ALibelle;
        c.Ordre = int32_t(Base()->XiCompetence()->NombreArticles()) + 1;
        c.IdCompetence = ALibelle;
        return Base()->XiCompetence()->CreerArticle(c);
    }
    uint32_t NouveauSousItem(uint32_t AItem, const String& ALibelle) {
        TypeSousItem s{};
        Base()->XiSousItem()->RemplirArticleDefaut(s);
        s.NumeroCompetence = AItem;
        s.Libelle = ALibelle;
        s.IdSousItem = ALibelle;
        return Base()->XiSousItem()->CreerArticle(s);
    }
    uint32_t LienClasse(uint32_t AClasse, uint32_t APilier, uint32_t APalier) {
        TypeRelationClassePilierDeCompetence l{};
        Base()->XiRelationClassePilierDeCompetence()->RemplirArticleDefaut(l);
        l.NumeroClasse = AClasse;
        l.NumeroPilierDeCompetence = APilier;
        l.NumeroPalier = APalier;
        return Base()->XiRelationClassePilierDeCompetence()->CreerArticle(l);
    }
    // A pupil's validation made on the table, without brevet record.
    uint32_t ValidationSurTable(uint32_t AEleve, uint32_t APilier, uint32_t AService = 0) {
        TypeRelationElevePilierDeCompetence v{};
        Base()->XiRelationElevePilierDeCompetence()->RemplirArticleDefaut(v);
        v.NumeroEleve = AEleve;
        v.NumeroPilierDeCompetence = APilier;
        v.NumeroPalier = Palier;
        v.NumeroService = AService;
        return Base()->XiRelationElevePilierDeCompetence()->CreerArticle(v);
    }
    // A pupil's competence result made on the table.
    uint32_t ResultatSurTable(uint32_t AEleve, uint32_t AItem, uint32_t AValidation) {
        TypeRelationEleveCompetence r{};
        Base()->XiRelationEleveCompetence()->RemplirArticleDefaut(r);
        r.NumeroEleve = AEleve;
        r.NumeroCompetence = AItem;
        r.NumeroRelationElevePilier = AValidation;
        return Base()->XiRelationEleveCompetence()->CreerArticle(r);
    }
    // A teacher's evaluation of the class's maths service, dated within the year.
    uint32_t EvaluationDeLaClasse(bool AAcquiseParDefaut) {
        TypeEvaluation e{};
        Base()->XiEvaluation()->RemplirArticleDefaut(e);
        e.GenreIndividu = tGI_Professeur;
        e.NumeroIndividu = Professeur;
        e.NumeroService = Maths;
        e.Libelle = u"Contrôle";
        e.DateValidation = Base()->ParametresAnnee()->PremiereDate();
        e.AcquiseParDefaut = AAcquiseParDefaut;
        return Base()->XiEvaluation()->CreerArticle(e);
    }

    template <class T, class Table>
    static T Lire(Table* ATable, uint32_t ANumero) {
        T r{};
        ATable->LireArticle(ANumero, r);
        return r;
    }
    TypeRelationElevePilierDeCompetence Validation(uint32_t ANumero) const {
        return Lire<TypeRelationElevePilierDeCompetence>(Base()->XiRelationElevePilierDeCompetence(), ANumero);
    }
    TypeInfosBrevetEleve Brevet(uint32_t AEleve) const {
        return Lire<TypeInfosBrevetEleve>(Base()->XiInfosBrevetEleve(),
                                          Base()->XiInfosBrevetEleve()->ChercherInfos(AEleve, Palier));
    }

    std::vector<uint32_t> Niveaux;
    uint32_t Acquis = 0, Palier = 0, PilierA = 0, PilierB = 0, PilierLVE = 0, ElementA = 0, ElementB = 0, ItemB = 0,
             SousItemA = 0;
    std::vector<uint32_t> ItemsA;
};

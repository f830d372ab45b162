#pragma once
// The marks fixture (a class of three pupils over the year, a teacher) with the server's whole
// list of services over it, and a competence framework: stages P3 and P4, pillars ranked 1 and
// 2 with their links to P3, an element of each pillar at P3, items and sub-items, and the
// predefined acquisition levels. The pupils' validations and brevet information go through the
// list's own services.

#include "declarations/assessment/ServicesCompetences.h"
#include "declarations/assessment/ServicesEvaluation.h"
#include "server/donnees/InstanciateurBaseServeur.h"
#include "services/marks/tests/NotesEssai.h"
#include "tables/competences/TableBrv_Competence.h"
#include "tables/competences/TableBrv_ElementPilierDeCompetence.h"
#include "tables/competences/TableBrv_InfosBrevetEleve.h"
#include "tables/competences/TableBrv_NiveauDAcquisition.h"
#include "tables/competences/TableBrv_Palier.h"
#include "tables/competences/TableBrv_RelationClassePilierDeCompetence.h"
#include "tables/competences/TableBrv_RelationEleveCompetence.h"
#include "tables/competences/TableBrv_RelationElevePilierDeCompetence.h"
#include "tables/competences/TableBrv_RelationEleveSousItem.h"
#include "tables/competences/TableBrv_RelationPalierPilierDeCompetence.h"
#include "tables/competences/TableBrv_SousItem.h"
#include "tables/pedagogy/TableBrv_PilierDeCompetence.h"

#include <vector>

struct TBaseReferentielEssai : TBaseNotesEssai {
    TBaseReferentielEssai() {
        Liste->Vider();
        TRegistreServicesBase::CreerServices(Liste.get(), Couple.Net.get(), Base(), false);
        TBaseXiBrv* b = Base();
        Niveaux = b->XiNiveauDAcquisition()->TrouverOuCreerNiveauxPredefinis(false);
        P3 = Palier(u"Palier 3", u"P3", 3);
        P4 = Palier(u"Palier 4", u"P4", 4);
        Maths = Pilier(u"MATH", 1);
        Francais = Pilier(u"LANGFRANC", 2);
        LienMaths = Lien(P3, Maths, 1);
        LienFrancais = Lien(P3, Francais, 2);
        ElementMaths = Element(Maths, P3, 1);
        ElementFrancais = Element(Francais, P3, 1);
        for (int32_t i = 1; i <= 4; ++i) Items.push_back(Item(ElementMaths, i));
        SousItems = {SousItem(Items[0], 1), SousItem(Items[0], 2)};
    }

    uint32_t NiveauAcquisition(TypeOrigineCreationNiveauDAcquisition AOrigine) const {
        return Niveaux[size_t(AOrigine) - 1];
    }

    uint32_t Palier(const String& ALibelle, const String& ACode, int32_t AOrdre) {
        TypePalier r{};
        Base()->XiPalier()->RemplirArticleDefaut(r);
        r.Libelle = ALibelle;
        r.Code = ACode;
        r.Ordre = AOrdre;
        return Base()->XiPalier()->CreerArticle(r);
    }
    uint32_t Pilier(const String& ACode, int32_t AOrdre) {
        TypePilierDeCompetence r{};
        Base()->XiPilierDeCompetence()->RemplirArticleDefaut(r);
        r.Code = ACode;
        r.Libelle = ACode;
        r.Ordre = AOrdre;
        return Base()->XiPilierDeCompetence()->CreerArticle(r);
    }
    uint32_t Lien(uint32_t APalier, uint32_t APilier, int32_t AOrdre) {
        TypeRelationPalierPilierDeCompetence r{};
        Base()->XiRelationPalierPilierDeCompetence()->RemplirArticleDefaut(r);
        r.NumeroPalier = APalier;
        r.NumeroPilierDeCompetence = APilier;
        r.OrdreDansPalier = AOrdre;
        r.AvecSousItems = true;
        return Base()->XiRelationPalierPilierDeCompetence()->CreerArticle(r);
    }
    uint32_t Element(uint32_t APilier, uint32_t APalier, int32_t AOrdre) {
        TypeElementPilierDeCompetence r{};
        Base()->XiElementPilierDeCompetence()->RemplirArticleDefaut(r);
        r.NumeroPilierDeCompetence = APilier;
        r.NumeroPalier = APalier;
        r.Ordre = AOrdre;
        r.Libelle = u"Domaine";
        return Base()->XiElementPilierDeCompetence()->CreerArticle(r);
    }
    uint32_t Item(uint32_t AElement, int32_t AOrdre) {
        TypeCompetence r{};
        Base()->XiCompetence()->RemplirArticleDefaut(r);
        r.NumeroElementPilierDeCompetence = AElement;
        r.Ordre = AOrdre;
        r.Libelle = u"Item";
        r.IdCompetence = String(u"ID-") + IntToStr(int32_t(Base()->XiCompetence()->NombreArticles()) + 1);
        return Base()->XiCompetence()->CreerArticle(r);
    }
    uint32_t SousItem(uint32_t AItem, int32_t AOrdre) {
        TypeSousItem r{};
        Base()->XiSousItem()->RemplirArticleDefaut(r);
        r.NumeroCompetence = AItem;
        r.Ordre = AOrdre;
        r.Libelle = String(u"Sous-item ") + IntToStr(AOrdre);
        r.IdSousItem = String(u"SI-") + IntToStr(int32_t(Base()->XiSousItem()->NombreArticles()) + 1);
        return Base()->XiSousItem()->CreerArticle(r);
    }
    uint32_t ValidationPilier(uint32_t AEleve, uint32_t APilier, uint32_t APalier, uint32_t ANiveau = 0) {
        TypeRelationElevePilierDeCompetence r{};
        Base()->XiRelationElevePilierDeCompetence()->RemplirArticleDefaut(r);
        r.NumeroEleve = AEleve;
        r.NumeroPilierDeCompetence = APilier;
        r.NumeroPalier = APalier;
        r.NumeroNiveauDAcquisition = ANiveau;
        return Base()->XiRelationElevePilierDeCompetence()->CreerArticle(r);
    }
    uint32_t ValidationItem(uint32_t AEleve, uint32_t AItem, uint32_t AValidation, uint32_t ANiveau = 0) {
        TypeRelationEleveCompetence r{};
        Base()->XiRelationEleveCompetence()->RemplirArticleDefaut(r);
        r.NumeroEleve = AEleve;
        r.NumeroCompetence = AItem;
        r.NumeroRelationElevePilier = AValidation;
        r.NumeroNiveauDAcquisition = ANiveau;
        return Base()->XiRelationEleveCompetence()->CreerArticle(r);
    }
    uint32_t ValidationSousItem(uint32_t AEleve, uint32_t ASousItem, uint32_t AValidation,
                                uint32_t ANiveau = 0) {
        TypeRelationEleveSousItem r{};
        Base()->XiRelationEleveSousItem()->RemplirArticleDefaut(r);
        r.NumeroEleve = AEleve;
        r.NumeroSousItem = ASousItem;
        r.NumeroRelationElevePilier = AValidation;
        r.NumeroNiveauDAcquisition = ANiveau;
        return Base()->XiRelationEleveSousItem()->CreerArticle(r);
    }
    uint32_t InfosBrevet(uint32_t AEleve, uint32_t APalier, uint32_t ANiveau = 0) {
        TypeInfosBrevetEleve r{};
        Base()->XiInfosBrevetEleve()->RemplirArticleDefaut(r);
        r.NumeroEleve = AEleve;
        r.NumeroPalier = APalier;
        r.NumeroNiveauDAcquisitionSocle = ANiveau;
        return Base()->XiInfosBrevetEleve()->CreerArticle(r);
    }
    int32_t Ordre(uint32_t APilier) const {
        return Base()->XiPilierDeCompetence()->GetArticleExistant(APilier)->Contenu().Ordre;
    }
    int32_t OrdreItem(uint32_t AItem) const {
        return Base()->XiCompetence()->GetArticleExistant(AItem)->Contenu().Ordre;
    }

    std::vector<uint32_t> Niveaux;
    uint32_t P3 = 0, P4 = 0, Maths = 0, Francais = 0, LienMaths = 0, LienFrancais = 0, ElementMaths = 0,
             ElementFrancais = 0;
    std::vector<uint32_t> Items, SousItems;
};

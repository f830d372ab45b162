#pragma once
// Next year's forecast in two school bases for the forecast mergers' tests: forecast classes,
// services, alignments, courses and teachers made through the tables, and a run of every
// forecast merger with stand-ins for the subjects, levels, MEF codes, weightings, disciplines,
// teachers and subject-MEF relations they refer to. The destination is the base in service
// during the run, as it is in a real merge.

#include "data/settings/ParametresBrv_Grille.h"
#include "merge/ParametreTlxFusion.h"
#include "merge/tables/FusionAlignementMatierePrevisionnel.h"
#include "merge/tables/FusionAlignementPrevisionnel.h"
#include "merge/tables/FusionClassePrev.h"
#include "merge/tables/FusionCoursPrevisionnel.h"
#include "merge/tables/FusionProfesseurPrevisionnel.h"
#include "merge/tables/FusionRelationClassePrevMef.h"
#include "merge/tables/FusionRelationProfesseurPrevisionnel.h"
#include "merge/tables/FusionRelationServicePrevisionnelMatiereMEF.h"
#include "merge/tables/FusionRelationServicesPrevisionnels.h"
#include "merge/tables/FusionServicePrevisionnel.h"
#include "merge/tables/FusionRelationDisciplineStructurePRV.h"
#include "merge/tables/FusionRelationStructureMatiereMEF.h"
#include "merge/tables/FusionRelationStructureServiceClassePrev.h"
#include "merge/tables/FusionStructureClassePrev.h"
#include "merge/tables/FusionStructurePRV.h"
#include "merge/tests/FusionBasesBrvEssai.h"
#include "tables/common/tests/BaseEnServiceEssai.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/references/TableBrv_Discipline.h"
#include "tables/references/TableBrv_MEF.h"
#include "tables/references/TableBrv_Niveau.h"
#include "tables/timetable/TableBrv_AlignementMatierePrevisionnel.h"
#include "tables/timetable/TableBrv_AlignementPrevisionnel.h"
#include "tables/timetable/TableBrv_ClassePrev.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_Ponderation.h"
#include "tables/timetable/TableBrv_ProfesseurPrevisionnel.h"
#include "tables/timetable/TableBrv_RelationClassePrevMEF.h"
#include "tables/timetable/TableBrv_RelationMatiereMEF.h"
#include "tables/timetable/TableBrv_RelationServicePrevisionnelMatiereMEF.h"
#include "tables/timetable/TableBrv_ServicePrevisionnel.h"

#include <functional>
#include <initializer_list>

// Subject-MEF relations carried as lone relations (their own mothers), subject and MEF code
// translated; their own merger is not under test.
class TFusionRelationMatiereMEFEssai : public TFusionTable<TypeRelationMatiereMEF, TXiRelationMatiereMEF> {
public:
    TFusionRelationMatiereMEFEssai() : TFusionTable({MF_Fusion, MF_Conversion}) {}
    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeRelationMatiereMEF& AArticle,
                              ComPtr<IErreur>& AErreur) override {
        AErreur = nullptr;
        TypeRelationMatiereMEF r = AArticle;
        if (!FusionBases()->TranslaterCle(ClassOf<TXiMatiere>(), r.NumeroMatiere, true) ||
            !FusionBases()->TranslaterCle(ClassOf<TXiMEF>(), r.NumeroMEF, true))
            return;
        r.Ident = 2000 + FTableDestT->NombreLogique();
        const uint32_t numero = FTableDestT->CreerArticleSansControle(r);
        r.NumeroRelationMere = numero;
        FTableDestT->ModifierArticleSansControle(numero, r);
        CreerTranslationIdent(ANumeroSrc, numero);
    }
};

struct TPrevisionnelEssai {
    // A duration of so many minutes.
    static TypeDuree Minutes(int32_t AMinutes) { return DureeDepuisEntierSurEntier(AMinutes, 1440); }
    // Places of so many minutes, eight hours a day, Monday to Friday.
    static void Grille(TBaseBrvFusionEssai& B, int32_t AMinutesPlace) {
        TParametresGrille* g = B.Base()->ParametresGrille();
        g->ChargerDecoupage(uint32_t(480 / AMinutesPlace), 1);
        g->ChargerDureeSequence(Minutes(AMinutesPlace));
        g->ChargerJoursOuvres({true, true, true, true, true, false, false});
    }
    static uint32_t Matiere(TBaseBrvFusionEssai& B, const String& ALibelle) {
        TypeMatiere m{};
        B.Base()->XiMatiere()->RemplirArticleDefaut(m);
        m.Libelle = ALibelle;
        m.Code = ALibelle.substr(0, 3);
        return B.Base()->XiMatiere()->CreerArticle(m);
    }
    static uint32_t Classe(TBaseBrvFusionEssai& B, const String& ANom) {
        TypeClassePrev c{};
        B.Base()->XiClassePrev()->RemplirArticleDefaut(c);
        c.Nom = ANom;
        return B.Base()->XiClassePrev()->CreerArticle(c);
    }
    // A root father when APere is 0 (made its own father), else a son without sons; AReglages
    // changes the record before it is written.
    static uint32_t Service(TBaseBrvFusionEssai& B, uint32_t AClasse, uint32_t AMatiere, uint32_t APere,
                            int32_t AMinutesClasse,
                            const std::function<void(TypeServicePrevisionnel&)>& AReglages = {}) {
        TXiServicePrevisionnel* t = B.Base()->XiServicePrevisionnel();
        TypeServicePrevisionnel s{};
        t->RemplirArticleDefaut(s);
        s.EstPere = APere == 0;
        s.NumeroClassePrev = AClasse;
        s.NumeroMatiere = AMatiere;
        s.DureeClasse = Minutes(AMinutesClasse);
        if (AReglages) AReglages(s);
        s.NumeroServicePere = APere;
        s.Ident = 1000 + t->NombreLogique();
        const uint32_t numero = t->CreerArticleSansControle(s);
        EXPECT_NE(numero, 0u);
        if (APere == 0) {
            s.NumeroServicePere = numero;
            t->ModifierArticleSansControle(numero, s);
        }
        return numero;
    }
    static uint32_t Alignement(TBaseBrvFusionEssai& B, uint32_t AMatiere) {
        TypeAlignementPrevisionnel a{};
        B.Base()->XiAlignementPrevisionnel()->RemplirArticleDefaut(a);
        a.NumeroMatiere = AMatiere;
        return B.Base()->XiAlignementPrevisionnel()->CreerArticle(a);
    }
    static uint32_t AlignementMatiere(TBaseBrvFusionEssai& B, uint32_t AMatiere, uint32_t AAlignement) {
        TypeAlignementMatierePrevisionnel a{};
        B.Base()->XiAlignementMatierePrevisionnel()->RemplirArticleDefaut(a);
        a.NumeroMatiere = AMatiere;
        a.NumeroAlignementPrev = AAlignement;
        return B.Base()->XiAlignementMatierePrevisionnel()->CreerArticle(a);
    }
    struct TypeComposition {
        uint32_t NombreCours;
        int32_t Minutes;
        bool Quinzaine = false;
    };
    static uint32_t Cours(TBaseBrvFusionEssai& B, uint32_t AService, uint32_t AAlignement,
                          std::initializer_list<TypeComposition> ACompositions) {
        TypeCoursPrevisionnel c{};
        B.Base()->XiCoursPrevisionnel()->RemplirArticleDefaut(c);
        c.NumeroServicePrev = AService;
        c.NumeroAlignementPrev = AAlignement;
        std::vector<TypeCompositionCoursPrev> liste;
        for (const TypeComposition& x : ACompositions) {
            TypeCompositionCoursPrev composition;
            composition.NombreCours = x.NombreCours;
            composition.DureeCours = Minutes(x.Minutes);
            composition.Quinzaine = x.Quinzaine;
            liste.push_back(composition);
        }
        c.ListeCompositions.Assign(std::span<const TypeCompositionCoursPrev>(liste));
        c.Ident = 1000 + B.Base()->XiCoursPrevisionnel()->NombreLogique();
        const uint32_t numero = B.Base()->XiCoursPrevisionnel()->CreerArticleSansControle(c);
        EXPECT_NE(numero, 0u);
        return numero;
    }
    static uint32_t Mef(TBaseBrvFusionEssai& B, const String& ACode) {
        TypeMEF m{};
        B.Base()->XiMEF()->RemplirArticleDefaut(m);
        m.Code = ACode;
        return B.Base()->XiMEF()->CreerArticle(m);
    }
    static uint32_t RelationMatiereMef(TBaseBrvFusionEssai& B, uint32_t AMatiere, uint32_t AMef) {
        TXiRelationMatiereMEF* t = B.Base()->XiRelationMatiereMEF();
        TypeRelationMatiereMEF r{};
        t->RemplirArticleDefaut(r);
        r.NumeroMatiere = AMatiere;
        r.NumeroMEF = AMef;
        r.Ident = 1000 + t->NombreLogique();
        const uint32_t numero = t->CreerArticleSansControle(r);
        EXPECT_NE(numero, 0u);
        r.NumeroRelationMere = numero;
        t->ModifierArticleSansControle(numero, r);
        return numero;
    }
    static uint32_t Lier(TBaseBrvFusionEssai& B, uint32_t AService, uint32_t ARelation) {
        TXiRelationServicePrevisionnelMatiereMEF* t = B.Base()->XiRelationServicePrevisionnelMatiereMEF();
        TypeRelationServicePrevisionnelMatiereMEF l{};
        l.Ident = 1000 + t->NombreLogique();
        l.NumeroServicePrev = AService;
        l.NumeroRelationMatiereMEF = ARelation;
        return t->CreerArticleSansControle(l);
    }
    static uint32_t ProfesseurPrev(TBaseBrvFusionEssai& B, uint32_t AAlignementMatiere) {
        TypeProfesseurPrevisionnel p{};
        B.Base()->XiProfesseurPrevisionnel()->RemplirArticleDefaut(p);
        p.NumeroAlignementMatiere = AAlignementMatiere;
        return B.Base()->XiProfesseurPrevisionnel()->CreerArticle(p);
    }

    // Every forecast and forecast-structure merger and the stand-ins; a subject that AIgnorerMatiere accepts is left
    // out. The destination is the base in service during the run.
    static ComPtr<IErreur> FusionnerPrevisionnel(TBaseBrvFusionEssai& ASource, TBaseBrvFusionEssai& ADestination,
                                                 const std::function<bool(const TypeMatiere&)>& AIgnorerMatiere = {}) {
        TypeParametreTlxFusion parametre;
        parametre.Initialiser();
        TBaseEnServiceEssai enService(ADestination.Base(), 3);
        return FusionnerBasesEssai(ASource, ADestination, MF_Fusion, [&](TFusionBases& f) {
            const TypeModesFusion modes{MF_Fusion, MF_Conversion};
            f.AjouterFusionTable(new TFusionAppuiEssai<TypeMatiere, TXiMatiere>(
                [](TXiMatiere* t) { return t->IndexLibelleCode; }, AIgnorerMatiere));
            f.AjouterFusionTable(new TFusionAppuiEssai<TypeNiveau, TXiNiveau>(
                [](TXiNiveau* t) { return t->IndexLibelle; }));
            f.AjouterFusionTable(new TFusionAppuiEssai<TypeMEF, TXiMEF>([](TXiMEF* t) { return t->IndexCodes; }));
            f.AjouterFusionTable(new TFusionAppuiEssai<TypePonderation, TXiPonderation>(
                [](TXiPonderation* t) { return t->IndexNumerateurDenominateur; }));
            f.AjouterFusionTable(new TFusionAppuiEssai<TypeDiscipline, TXiDiscipline>(
                [](TXiDiscipline* t) { return t->IndexNom; }));
            f.AjouterFusionTable(new TFusionAppuiEssai<TypeProfesseur, TXiProfesseur>(
                [](TXiProfesseur* t) { return t->IndexNomPrenom; }));
            f.AjouterFusionTable(new TFusionRelationMatiereMEFEssai);
            f.AjouterFusionTable(new TFusionClassePrev(modes));
            f.AjouterFusionTable(new TFusionRelationClassePrevMef(modes));
            f.AjouterFusionTable(new TFusionAlignementPrevisionnel(modes));
            f.AjouterFusionTable(new TFusionAlignementMatierePrevisionnel(modes));
            f.AjouterFusionTable(new TFusionServicePrevisionnel(modes));
            f.AjouterFusionTable(new TFusionRelationServicesPrevisionnels(modes));
            f.AjouterFusionTable(new TFusionRelationServicePrevisionnelMatiereMEF(modes));
            f.AjouterFusionTable(new TFusionCoursPrevisionnel(modes));
            f.AjouterFusionTable(new TFusionProfesseurPrevisionnel(modes));
            f.AjouterFusionTable(new TFusionRelationProfesseurPrevisionnel(modes));
            f.AjouterFusionTable(new TFusionStructurePRV(modes));
            f.AjouterFusionTable(new TFusionStructureClassePrev(modes));
            f.AjouterFusionTable(new TFusionRelationDisciplineStructurePRV(modes));
            f.AjouterFusionTable(new TFusionRelationStructureMatiereMEF(modes));
            f.AjouterFusionTable(new TFusionRelationStructureServiceClassePrev(modes));
        }, &parametre);
    }
};

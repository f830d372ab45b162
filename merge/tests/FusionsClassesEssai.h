#pragma once
// Classes, partitions, class parts and groups made in the mergers' test bases, and a run of
// their mergers with stand-ins for the tables they refer to (establishments, mark-sheet
// templates, contracts, constraints) and for the groups' components.

#include "merge/tables/FusionClasse.h"
#include "merge/tables/FusionGroupe.h"
#include "merge/tables/FusionMatiere.h"
#include "merge/tables/FusionPartieDeClasse.h"
#include "merge/tables/FusionPartition.h"
#include "merge/tables/FusionRelationClasseMatiere.h"
#include "merge/tests/FusionBasesBrvEssai.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"
#include "tables/marks/TableBrv_MaquetteReleve.h"
#include "tables/mirrors/TableBrv_DivisionGEP.h"
#include "tables/references/TableBrv_Contrat.h"
#include "tables/timetable/TableBrv_ContraintesClasse.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_RelationGroupeComposante.h"

// The components of groups, whose own merger is not under test: both ends translated.
class TFusionComposantesEssai : public TFusionTable<TypeRelationGroupeComposante, TXiRelationGroupeComposante> {
public:
    TFusionComposantesEssai() : TFusionTable({MF_Fusion, MF_Conversion}) {}
    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeRelationGroupeComposante& AArticle,
                              ComPtr<IErreur>& AErreur) override {
        AErreur = nullptr;
        TypeRelationGroupeComposante r = AArticle;
        if (!FusionBases()->TranslaterCle(ClassOf<TXiGroupe>(), r.NumeroGroupe, true) ||
            !FusionBases()->TranslaterCle(TBaseXiBrv::ClasseTableRessource(r.GenreComposante), r.NumeroComposante,
                                          true))
            return;
        TrouverOuCreer(FTableDestT->IndexGroupeComposante, ANumeroSrc, r, 0, AErreur);
    }
};

// Classes and what hangs on them, made in a test base.
struct TClassesEssai {
    static uint32_t Classe(TBaseBrvFusionEssai& B, const String& ANom, uint32_t ADivision = 0) {
        TBaseXiBrv* b = B.Base();
        TypeContraintesClasse contraintes;
        b->XiContraintesClasse()->RemplirArticleDefaut(contraintes);
        TypeClasse c;
        b->XiClasse()->RemplirArticleDefaut(c);
        c.Nom = ANom;
        c.NumeroDivisionGEP = ADivision;
        c.NumeroContraintes = b->XiContraintesClasse()->CreerArticle(contraintes);
        return b->XiClasse()->CreerArticle(c);
    }
    // AGaev: the parts' pupils change during the year.
    static uint32_t Partition(TBaseBrvFusionEssai& B, uint32_t AClasse, const String& ANom, bool AGaev = false) {
        TypePartition p{};
        B.Base()->XiPartition()->RemplirArticleDefaut(p);
        p.Nom = ANom;
        p.NumeroClasse = AClasse;
        p.Gaev = AGaev;
        return B.Base()->XiPartition()->CreerArticle(p);
    }
    static uint32_t Partie(TBaseBrvFusionEssai& B, uint32_t APartition, const String& ANom, uint32_t AMatiere = 0) {
        TypePartieDeClasse p{};
        B.Base()->XiPartieDeClasse()->RemplirArticleDefaut(p);
        p.Nom = ANom;
        p.NumeroPartition = APartition;
        p.NumeroClasse = B.Base()->XiPartition()->GetNumeroClasse(APartition);
        if (AMatiere != 0) {
            p.GenerationAutomatique = GAPMatiere;
            p.ValeurGeneration = AMatiere;
        }
        return B.Base()->XiPartieDeClasse()->CreerArticle(p);
    }
    static uint32_t Matiere(TBaseBrvFusionEssai& B, const String& ALibelle) {
        TypeMatiere m{};
        B.Base()->XiMatiere()->RemplirArticleDefaut(m);
        m.Libelle = ALibelle;
        m.Code = ALibelle;
        return B.Base()->XiMatiere()->CreerArticle(m);
    }
    // A group of the class parts given.
    static uint32_t Groupe(TBaseBrvFusionEssai& B, const String& ANom, std::initializer_list<uint32_t> AParties) {
        TXiGroupe* groupes = B.Base()->XiGroupe();
        TypeGroupe g{};
        groupes->RemplirArticleDefaut(g);
        g.NomTlx = ANom;
        g.NomVarenta = groupes->NomVarentaLibre(ANom, 0);
        const uint32_t n = groupes->CreerArticle(g);
        for (uint32_t partie : AParties) {
            TypeRelationGroupeComposante r{0, n, partie, PartieDivision};
            B.Base()->XiRelationGroupeComposante()->CreerArticle(r);
        }
        return n;
    }
    static uint32_t Division(TBaseBrvFusionEssai& B, const String& ANom) {
        TypeDivisionGEP d{};
        B.Base()->XiDivisionGEP()->RemplirArticleDefaut(d);
        d.Nom = ANom;
        return B.Base()->XiDivisionGEP()->CreerArticle(d);
    }
};

// The mergers of classes, groups, partitions, parts and class subjects, with stand-ins for the
// tables they refer to and the groups' components; AAutres registers more, AParametres is the
// run's record.
inline ComPtr<IErreur> FusionnerClassesEssai(TBaseBrvFusionEssai& ASource, TBaseBrvFusionEssai& ADestination,
                                             TypeModeFusion AMode = MF_Fusion,
                                             const std::function<void(TFusionBases&)>& AAutres = {},
                                             void* AParametres = nullptr) {
    return FusionnerBasesEssai(ASource, ADestination, AMode, [&](TFusionBases& f) {
        const TypeModesFusion modes{MF_Fusion, MF_Conversion};
        f.AjouterFusionTable(new TFusionAppuiEssai<TypeEtablissementBase, TXiEtablissementBase>(
            [](TXiEtablissementBase* t) { return t->IndexRang; }));
        f.AjouterFusionTable(new TFusionAppuiEssai<TypeMaquetteReleve, TXiMaquetteReleve>(
            [](TXiMaquetteReleve* t) { return t->IndexLibelle; }));
        f.AjouterFusionTable(new TFusionAppuiEssai<TypeContrat, TXiContrat>(
            [](TXiContrat* t) { return t->IndexCode; }));
        f.AjouterFusionTable(new TFusionAppuiEssai<TypeContraintesClasse, TXiContraintesClasse>({}));
        f.AjouterFusionTable(new TFusionMatiere(modes));
        f.AjouterFusionTable(new TFusionClasse(modes));
        f.AjouterFusionTable(new TFusionGroupe(modes));
        f.AjouterFusionTable(new TFusionPartition(modes));
        f.AjouterFusionTable(new TFusionPartieDeClasse(modes));
        f.AjouterFusionTable(new TFusionRelationClasseMatiere(modes));
        f.AjouterFusionTable(new TFusionComposantesEssai);
        if (AAutres) AAutres(f);
    }, AParametres);
}

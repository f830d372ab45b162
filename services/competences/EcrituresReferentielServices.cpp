#include "services/competences/EcrituresReferentielServices.h"

#include "data/xi/BaseXi.h"
#include "declarations/assessment/ServicesCompetences.h"
#include "declarations/assessment/ServicesEvaluation.h"

TEcrituresReferentiel TEcrituresReferentielServices::Ecritures() {
    TEcrituresReferentiel e;
    e.CreerPalier = [](TBaseXi* ABase, TypePalier& ALigne, uint32_t& ANumero) {
        const auto s = ABase->GetService<IServicePalier>();
        if (!s) return false;
        s->CreerSurModele(ALigne, ANumero);
        return true;
    };
    e.ModifierPalier = [](TBaseXi* ABase, uint32_t ANumero, TypePalier& ALigne) {
        const auto s = ABase->GetService<IServicePalier>();
        if (!s) return false;
        s->Modifier(ANumero, ALigne);
        return true;
    };
    e.CreerPilier = [](TBaseXi* ABase, TypePilierDeCompetence& ALigne, uint32_t& ANumero) {
        const auto s = ABase->GetService<IServicePilierDeCompetence>();
        if (!s) return false;
        s->CreerSurModele(ALigne, ANumero);
        return true;
    };
    // The importer changes a pillar's code, labels and rank, each through its setter.
    e.ModifierPilier = [](TBaseXi* ABase, uint32_t ANumero, const TypePilierDeCompetence& AAvant,
                          const TypePilierDeCompetence& AApres) {
        const auto s = ABase->GetService<IServicePilierDeCompetence>();
        if (!s || AAvant.OrigineCreation != AApres.OrigineCreation ||
            AAvant.SousItemAutorise != AApres.SousItemAutorise || AAvant.DepuisXML != AApres.DepuisXML)
            return false;
        if (AAvant.Ordre != AApres.Ordre) s->ModifierOrdre(ANumero, AApres.Ordre);
        if (AAvant.Code != AApres.Code) s->ModifierCode(ANumero, AApres.Code);
        if (AAvant.Libelle != AApres.Libelle) s->ModifierLibelle(ANumero, AApres.Libelle);
        if (AAvant.LibelleCourt != AApres.LibelleCourt) s->ModifierLibelleCourt(ANumero, AApres.LibelleCourt);
        return true;
    };
    e.CreerPlacement = [](TBaseXi* ABase, TypeRelationPalierPilierDeCompetence& ALigne, uint32_t& ANumero) {
        const auto s = ABase->GetService<IServiceRelationPalierPilierDeCompetence>();
        if (!s) return false;
        s->Creer(ALigne.NumeroPalier, ALigne.NumeroPilierDeCompetence, ALigne.LectureSeule,
                 ALigne.AvecSousItems, ALigne.AvecValidationDomaine, ALigne.ReferenceBO, ALigne.DepuisXML,
                 ALigne.IdLPC, ALigne.CodeNOTANET, ALigne.OrdreDansPalier, ANumero);
        return true;
    };
    e.ModifierPlacement = [](TBaseXi* ABase, uint32_t ANumero, TypeRelationPalierPilierDeCompetence& ALigne) {
        const auto s = ABase->GetService<IServiceRelationPalierPilierDeCompetence>();
        if (!s) return false;
        s->Modifier(ANumero, ALigne);
        return true;
    };
    return e;
}

#include "merge/tables/FusionRelationSalles.h"

#include "merge/CustomFusionBasesTlx.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_Disponibilite.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_Salle.h"

#include <vector>

TAssociationCardinalCardinal* TFusionRelationSalles::PrioritesMaximales() const {
    const TypeParametreTlxFusion* p =
        fusion_tlx::Fusion(FusionBases())->ParametreTlxFusion();
    return p ? static_cast<TAssociationCardinalCardinal*>(p->ParametreLocal) : nullptr;
}

void TFusionRelationSalles::PreparerFusion(ComPtr<IErreur>& AErreur) {
    TFusionTable::PreparerFusion(AErreur);
    if (AErreur) return;
    TypeParametreTlxFusion* p = fusion_tlx::Fusion(FusionBases())->ParametreTlxFusion();
    if (!p) return;
    auto* map = new TAssociationCardinalCardinal(0, false);
    for (uint32_t n : *FTableDestT) {
        TypeRelationSalles r{};
        FTableDestT->LireArticle(n, r);
        if (map->GetValeur(r.NumeroGroupe) < r.PrioriteSalle) map->SetValeur(r.NumeroGroupe, r.PrioriteSalle);
    }
    p->ParametreLocal = map;
}

void TFusionRelationSalles::TerminerFusion(ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TypeParametreTlxFusion* p = fusion_tlx::Fusion(FusionBases())->ParametreTlxFusion();
    if (!p) return;
    delete static_cast<TAssociationCardinalCardinal*>(p->ParametreLocal);
    p->ParametreLocal = nullptr;
}

bool TFusionRelationSalles::SalleAdmissibleDansGroupe(TBaseXiBrv* ABase, uint32_t ASalle, uint32_t AGroupe) {
    TXiSalle* salles = ABase->XiSalle();
    TXiRelationSalles* relations = ABase->XiRelationSalles();
    TypeSalle groupe{}, salle{};
    if (ASalle == 0 || ASalle == AGroupe || !salles->TryLireArticle(AGroupe, groupe) ||
        !salles->TryLireArticle(ASalle, salle))
        return false;
    if (salle.NumeroSite != 0 && salle.NumeroSite != groupe.NumeroSite) return false;
    if (salle.Capacite != 0 && salle.Capacite < groupe.Capacite) return false;
    if (relations->GroupeDeLaSalle(ASalle) != 0) return false;
    if (salle.NombreDOccurences > groupe.NombreDOccurences ||
        relations->NombreDOccurencesDuGroupe(AGroupe, SallesSimplesDuGroupe | SousGroupesDuGroupe) +
                salle.NombreDOccurences >
            groupe.NombreDOccurences)
        return false;
    if (salle.NombreDOccurences > 1 && relations->GroupeDeLaSalle(AGroupe) != 0) return false;
    if (!relations->NumerosSallesDuGroupe(ASalle, SousGroupesDuGroupe).empty()) return false;
    return !DisponibilitesEnConflit(ABase, ASalle, AGroupe) &&
           !OccupationDepassee(ABase, ASalle, AGroupe, salle.NombreDOccurences, groupe.NombreDOccurences);
}

std::map<std::pair<uint32_t, uint32_t>, int32_t>
TFusionRelationSalles::Occupation(TBaseXiBrv* ABase, const std::vector<uint32_t>& ASalles) {
    std::map<std::pair<uint32_t, uint32_t>, int32_t> r;
    TXiCours* cours = ABase->XiCours();
    TXiRelationCoursRessource* liens = ABase->XiRelationCoursRessource();
    for (uint32_t salle : ASalles)
        for (uint32_t n : liens->NumerosRelationsDeLaRessource(salle, ::Salle)) {
            TypeRelationCoursRessource l{};
            liens->LireArticle(n, l);
            TypeCours c{};
            if (!cours->TryLireArticle(l.NumeroCours, c) || c.StatutCours != EnseignementNormal ||
                (c.Etat != Impose && c.Etat != Pose) || c.Parente == CoursPere)
                continue;
            const uint64_t semaines = l.DomaineRelation.Bits() & c.DomaineCours.Bits();
            const uint32_t debut = cours->PlaceEffective(c);
            for (uint32_t s = 0; s < 64; ++s)
                if (semaines >> s & 1)
                    for (uint32_t p = debut; p < debut + c.Duree; ++p) ++r[{s, p}];
        }
    return r;
}

bool TFusionRelationSalles::OccupationDepassee(TBaseXiBrv* ABase, uint32_t ASalle, uint32_t AGroupe,
                                               int32_t AOccurrencesSalle, int32_t AOccurrencesGroupe) {
    std::vector<uint32_t> salles{ASalle};
    if (AOccurrencesSalle > 1)
        for (uint32_t s : ABase->XiRelationSalles()->NumerosSallesDuGroupe(
                 ASalle, SallesSimplesDuGroupe | SousGroupesDuGroupe | SallesSimplesDesSousGroupes))
            salles.push_back(s);
    const auto groupe = Occupation(ABase, {AGroupe});
    for (const auto& [semainePlace, nombre] : Occupation(ABase, salles)) {
        const auto g = groupe.find(semainePlace);
        const int32_t deLaSalle = AOccurrencesSalle > 1 ? nombre : 1;
        if ((g == groupe.end() ? 0 : g->second) + deLaSalle > AOccurrencesGroupe) return true;
    }
    return false;
}

bool TFusionRelationSalles::DisponibilitesEnConflit(TBaseXiBrv* ABase, uint32_t ASalle, uint32_t AGroupe) {
    TXiDisponibilite* dispos = ABase->XiDisponibilite();
    std::vector<TypeDisponibilite> indisponibilites;
    for (uint32_t n : dispos->NumerosDisponibilitesDeLArticle(AGroupe, GA_Salle)) {
        TypeDisponibilite d{};
        dispos->LireArticle(n, d);
        if (d.GenreDisponibilite == GD_IndisponibiliteSouple ||
            d.GenreDisponibilite == GD_IndisponibiliteDure)
            indisponibilites.push_back(d);
    }
    if (indisponibilites.empty()) return false;
    for (uint32_t n : dispos->NumerosDisponibilitesDeLArticle(ASalle, GA_Salle)) {
        TypeDisponibilite d{};
        dispos->LireArticle(n, d);
        if (d.GenreDisponibilite == GD_Voeu) continue;
        // Over all weeks at once: a place the group cannot use in some week refuses the room.
        for (const TypeDisponibilite& g : indisponibilites)
            if (d.PlaceDebut <= g.PlaceFin && g.PlaceDebut <= d.PlaceFin) return true;
    }
    return false;
}

void TFusionRelationSalles::ReporterDisponibilitesDuGroupe(uint32_t ASalleSrc, uint32_t ASalleDest) {
    auto* fusion = fusion_tlx::Fusion(FusionBases());
    TBaseXiBrv* src = fusion->BaseBrvSrc();
    const uint32_t groupe = src->XiRelationSalles()->GroupeRacineDeLaSalle(ASalleSrc);
    if (groupe == 0) return;
    TXiDisponibilite* dispos = src->XiDisponibilite();
    for (uint32_t n : dispos->NumerosDisponibilitesDeLArticle(groupe, GA_Salle)) {
        TypeDisponibilite d{};
        dispos->LireArticle(n, d);
        fusion->TtFusionDisponibilite(ASalleDest, GA_Salle, d);
    }
}

void TFusionRelationSalles::FusionnerArticleType(uint32_t ANumeroSrc, const TypeRelationSalles& AArticle,
                                                 ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TypeRelationSalles r = AArticle;
    const uint32_t salleSrc = r.NumeroSalle;
    if (!FusionBases()->TranslaterCle(ClassOf<TXiSalle>(), r.NumeroGroupe, true) ||
        !FusionBases()->TranslaterCle(ClassOf<TXiSalle>(), r.NumeroSalle, true))
        return;
    auto* fusion = fusion_tlx::Fusion(FusionBases());
    TBaseXiBrv* dest = fusion->BaseBrvDest();
    if (FTableDestT->ChercherRelation(r.NumeroGroupe, r.NumeroSalle) != 0 ||
        (dest->XiSalle()->EstMultiOccurrence(r.NumeroGroupe) &&
         SalleAdmissibleDansGroupe(dest, r.NumeroSalle, r.NumeroGroupe))) {
        if (TAssociationCardinalCardinal* map = PrioritesMaximales())
            if (const uint32_t p = map->GetValeur(r.NumeroGroupe); p != 0) r.PrioriteSalle += p + 1;
        TrouverOuCreer(FTableDestT->IndexGroupeSalle, ANumeroSrc, r, 0, AErreur);
        return;
    }
    if (TypeParametreTlxFusion* p = fusion->ParametreTlxFusion())
        p->ResultatsFusion.FusionRelationSallesEnErreur = true;
    ReporterDisponibilitesDuGroupe(salleSrc, r.NumeroSalle);
}

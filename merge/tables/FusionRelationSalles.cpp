#include "merge/tables/FusionRelationSalles.h"

#include "merge/CustomFusionBasesTlx.h"
#include "queries/cours/RequetesCoursDeRessource.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_Disponibilite.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_Salle.h"

#include <optional>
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
           !CoursEnConflit(ABase, ASalle, AGroupe, salle.NombreDOccurences, groupe.NombreDOccurences);
}

std::vector<TypeDisponibilite> TFusionRelationSalles::Indisponibilites(TBaseXiBrv* ABase, uint32_t ASalle) {
    TXiDisponibilite* dispos = ABase->XiDisponibilite();
    std::vector<TypeDisponibilite> r;
    for (uint32_t n : dispos->NumerosDisponibilitesDeLArticle(ASalle, GA_Salle)) {
        TypeDisponibilite d{};
        dispos->LireArticle(n, d);
        if (d.GenreDisponibilite == GD_IndisponibiliteSouple || d.GenreDisponibilite == GD_IndisponibiliteDure)
            r.push_back(d);
    }
    return r;
}

bool TFusionRelationSalles::CoursEnConflit(TBaseXiBrv* ABase, uint32_t ASalle, uint32_t AGroupe,
                                           int32_t AOccurrencesSalle, int32_t AOccurrencesGroupe) {
    TXiCours* cours = ABase->XiCours();
    TXiRelationCoursRessource* liens = ABase->XiRelationCoursRessource();
    TRequetesCoursDeRessource* requetes = ABase->RequetesCoursDeRessource();
    std::vector<uint32_t> salles{ASalle};
    if (AOccurrencesSalle > 1)
        for (uint32_t s : ABase->XiRelationSalles()->NumerosSallesDuGroupe(
                 ASalle, SallesSimplesDuGroupe | SousGroupesDuGroupe | SallesSimplesDesSousGroupes))
            salles.push_back(s);
    const std::vector<TypeDisponibilite> indisponibilites = Indisponibilites(ABase, AGroupe);
    // (week, place) -> placed courses of normal teaching, fathers aside.
    using TOccupation = std::map<std::pair<uint32_t, uint32_t>, int32_t>;
    const auto occupation = [&](const std::vector<uint32_t>& ASalles, bool ALiensDuGroupe) {
        TOccupation r;
        for (uint32_t salle : ASalles)
            for (uint32_t n : liens->NumerosRelationsDeLaRessource(salle, ::Salle)) {
                TypeRelationCoursRessource l{};
                liens->LireArticle(n, l);
                TypeCours c{};
                if (!cours->TryLireArticle(l.NumeroCours, c) || c.StatutCours != EnseignementNormal) continue;
                // A course the room shares with the group takes its occurrences whether placed or not.
                if (ALiensDuGroupe && requetes) {
                    const int32_t duGroupe =
                        requetes->NombreMaxCoursParSemaine(::Salle, AGroupe, l.NumeroCours, l.DomaineRelation, true);
                    const int32_t deLaSalle =
                        ABase->XiSalle()->EstMultiOccurrence(salle)
                            ? requetes->NombreMaxCoursParSemaine(::Salle, salle, l.NumeroCours, l.DomaineRelation,
                                                                 true)
                            : 1;
                    if (duGroupe + deLaSalle > AOccurrencesGroupe) return std::optional<TOccupation>();
                }
                if ((c.Etat != Impose && c.Etat != Pose) || c.Parente == CoursPere) continue;
                const TypeDomaine semaines = l.DomaineRelation * c.DomaineCours;
                const uint32_t debut = cours->PlaceEffective(c);
                for (uint32_t s = 0; s < 64; ++s) {
                    if (!semaines.Contient(s)) continue;
                    for (uint32_t p = debut; p < debut + c.Duree; ++p) {
                        if (ALiensDuGroupe)
                            for (const TypeDisponibilite& g : indisponibilites)
                                if (g.DomaineDisponibilite.Contient(s) && g.PlaceDebut <= p && p <= g.PlaceFin)
                                    return std::optional<TOccupation>();
                        ++r[{s, p}];
                    }
                }
            }
        return std::optional<TOccupation>(std::move(r));
    };
    const std::optional<TOccupation> duGroupe = occupation({AGroupe}, false);
    const std::optional<TOccupation> deLaSalle = occupation(salles, true);
    if (!deLaSalle) return true;
    for (const auto& [semainePlace, nombre] : *deLaSalle) {
        const auto g = duGroupe->find(semainePlace);
        const int32_t deLaSalleIci = AOccurrencesSalle > 1 ? nombre : 1;
        if ((g == duGroupe->end() ? 0 : g->second) + deLaSalleIci > AOccurrencesGroupe) return true;
    }
    return false;
}

bool TFusionRelationSalles::DisponibilitesEnConflit(TBaseXiBrv* ABase, uint32_t ASalle, uint32_t AGroupe) {
    const std::vector<TypeDisponibilite> indisponibilites = Indisponibilites(ABase, AGroupe);
    if (indisponibilites.empty()) return false;
    TXiDisponibilite* dispos = ABase->XiDisponibilite();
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

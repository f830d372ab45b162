#pragma once
// What the punishment tests share: the school-life base with the punishment, schedule,
// postponement and teacher-observation services, the incident-file service stood in (a file for an element made straight
// in the tables, its object changed, its deletion taking its elements), and the rows the cases
// build on written straight to the tables. The base has no lessons unless a case adds some.

#include "declarations/studentlife/ServicesDossiers.h"
#include "queries/calendrier/RequetesPlaces.h"
#include "services/schoollife/ServicePunition.h"
#include "services/schoollife/ServicesObservations.h"
#include "services/schoollife/ServicesProgrammationReportPunition.h"
#include "services/schoollife/tests/VieScolaireServicesEssai.h"
#include "tables/schoollife/TableBrv_Dossier.h"
#include "tables/schoollife/TableBrv_ElementDossier.h"
#include "tables/schoollife/TableBrv_NaturePunition.h"
#include "tables/schoollife/TableBrv_ObjetDossier.h"
#include "tables/schoollife/TableBrv_ProgrammationPunition.h"
#include "tables/schoollife/TableBrv_Punition.h"
#include "tables/schoollife/TableBrv_ReportPunition.h"

#include <vector>

struct TBasePunitionsEssai : TBaseVieScolaireEssai {
    TRemplacantEssai& Dossiers = Remplacer<IServiceDossier>();

    TBasePunitionsEssai() {
        TServiceInvocable::Creer<TServicePunition>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceProgrammationPunition>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceReportPunition>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceObservationProfesseurEleve>(Liste.get(), Base());
        Dossiers.Actions[IServiceDossier::kNumero_CreerPourElementDeGenre] = [this](TCadreAppel c) {
            *static_cast<uint32_t*>(c[5]) =
                DossierDeLElement(*static_cast<const TypeGenreElementDossier*>(c[1]),
                                  *static_cast<const uint32_t*>(c[2]), *static_cast<const uint32_t*>(c[3]));
        };
        Dossiers.Actions[IServiceDossier::kNumero_ModifierObjetDossierTableau] = [this](TCadreAppel c) {
            for (uint32_t d : *static_cast<const std::span<const uint32_t>*>(c[1])) {
                TypeDossier dossier{};
                Base()->XiDossier()->LireArticle(d, dossier);
                dossier.NumeroObjetDossier = *static_cast<const uint32_t*>(c[2]);
                Base()->XiDossier()->ModifierArticle(d, dossier);
            }
        };
        Dossiers.Actions[IServiceDossier::kNumero_Supprimer] = [this](TCadreAppel c) {
            SupprimerDossier(*static_cast<const uint32_t*>(c[1]));
        };
        Dossiers.Actions[IServiceDossier::kNumero_SupprimerTableau] = [this](TCadreAppel c) {
            for (uint32_t d : *static_cast<const std::span<const uint32_t>*>(c[1])) SupprimerDossier(d);
        };
    }

    uint32_t Nature(TypeOrigineCreationNaturePunition AOrigine) const {
        return Base()->XiNaturePunition()->NatureDOrigine(AOrigine);
    }
    uint32_t Objet(const String& ALibelle, bool ADossierObligatoire) {
        TypeObjetDossier o{};
        Base()->XiObjetDossier()->RemplirArticleDefaut(o);
        o.Libelle = ALibelle;
        o.DossierObligatoire = ADossierObligatoire;
        return Base()->XiObjetDossier()->CreerArticle(o);
    }
    uint32_t Punition(uint32_t AEleve, uint32_t ANature, uint32_t APlace, uint32_t ADuree,
                      uint32_t AObjet = 0) {
        TypePunition p{};
        Base()->XiPunition()->RemplirArticleDefaut(p);
        p.NumeroEleve = AEleve;
        p.NumeroNaturePunition = ANature;
        p.PlaceDemandee = APlace;
        p.DateDemande = Base()->RequetesPlaces()->DateDeLaPlace(int32_t(APlace));
        p.DureePunition = ADuree;
        p.NumeroObjetDossier = AObjet;
        return Base()->XiPunition()->CreerArticle(p);
    }
    uint32_t Exclusion(uint32_t AEleve, uint32_t APlace, uint32_t ADuree, uint32_t AObjet = 0) {
        return Punition(AEleve, Nature(OCNP_Pre_ExclusionCours), APlace, ADuree, AObjet);
    }
    uint32_t Programmation(uint32_t APunition, double ADuree = 0) {
        TypeProgrammationPunition s{};
        Base()->XiProgrammationPunition()->RemplirArticleDefaut(s);
        s.NumeroPunition = APunition;
        s.DureeExecution = TypeDuree(ADuree);
        return Base()->XiProgrammationPunition()->CreerArticle(s);
    }
    TypePunition LignePunition(uint32_t N) const {
        TypePunition p{};
        Base()->XiPunition()->LireArticle(N, p);
        return p;
    }
    TypeProgrammationPunition LigneProgrammation(uint32_t N) const {
        TypeProgrammationPunition s{};
        Base()->XiProgrammationPunition()->LireArticle(N, s);
        return s;
    }
    // The pupil's exclusions as (first place, length, object), by first place.
    std::vector<std::tuple<uint32_t, uint32_t, uint32_t>> Exclusions(uint32_t AEleve) const {
        std::vector<std::tuple<uint32_t, uint32_t, uint32_t>> r;
        const uint32_t nature = Nature(OCNP_Pre_ExclusionCours);
        for (uint32_t n : Base()->XiPunition()->PunitionsDEleve(AEleve)) {
            const TypePunition p = LignePunition(n);
            if (p.NumeroNaturePunition == nature)
                r.emplace_back(p.PlaceDemandee, p.DureePunition, p.NumeroObjetDossier);
        }
        return r;
    }
    std::vector<uint32_t> ElementsDePunition(uint32_t N) const {
        return Base()->XiElementDossier()->ElementsVersEnregistrement(GE_Punition, N);
    }

    // A file of the punishment's pupil with the object, holding the element.
    uint32_t DossierDeLElement(TypeGenreElementDossier AGenre, uint32_t AElement, uint32_t AObjet) {
        TypeDossier d{};
        Base()->XiDossier()->RemplirArticleDefaut(d);
        d.NumeroEleve = LignePunition(AElement).NumeroEleve;
        d.NumeroObjetDossier = AObjet;
        const uint32_t dossier = Base()->XiDossier()->CreerArticle(d);
        AjouterElement(dossier, AGenre, AElement);
        return dossier;
    }
    uint32_t AjouterElement(uint32_t ADossier, TypeGenreElementDossier AGenre, uint32_t AElement) {
        TypeElementDossier e{};
        Base()->XiElementDossier()->RemplirArticleDefaut(e);
        e.NumeroDossier = ADossier;
        e.GenreElement = AGenre;
        e.NumeroElement = AElement;
        return Base()->XiElementDossier()->CreerArticle(e);
    }
    void SupprimerDossier(uint32_t ADossier) {
        for (uint32_t e : Base()->XiElementDossier()->ElementsDeDossier(ADossier))
            Base()->XiElementDossier()->Supprimer(e);
        Base()->XiDossier()->Supprimer(ADossier);
    }
};

#pragma once
// What the punishment tests share: the school-life base with the punishment, schedule,
// postponement, teacher-observation, incident-file and file-element services, and the rows the
// cases build on written straight to the tables. The base has no lessons unless a case adds some.

#include "declarations/studentlife/ServicesDossiers.h"
#include "queries/calendrier/RequetesPlaces.h"
#include "services/schoollife/ServiceDossier.h"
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
    TBasePunitionsEssai() {
        TServiceInvocable::Creer<TServicePunition>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceProgrammationPunition>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceReportPunition>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceObservationProfesseurEleve>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceDossier>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceElementDossier>(Liste.get(), Base());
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
};

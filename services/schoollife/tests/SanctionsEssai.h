#pragma once
// What the nature and sanction tests share: the school-life base with the four nature services,
// the sanctions and their precedents, the orientation-level links, the punishments with their
// schedules and postponements, and the incident files: the real file and element services when
// asked for, else a stand-in where this server has no such service (its calls are noted), with the
// rows the cases build on.

#include "data/settings/ParametresBrv_Configuration.h"
#include "declarations/studentlife/ServicesDossiers.h"
#include "declarations/studentlife/ServicesRepasInternat.h"
#include "services/people/tests/PersonnesEssai.h"
#include "services/schoollife/ServiceDossier.h"
#include "services/schoollife/ServicePunition.h"
#include "services/schoollife/ServicesNatures.h"
#include "services/schoollife/ServicesProgrammationReportPunition.h"
#include "services/schoollife/ServicesSanctions.h"
#include "services/schoollife/tests/VieScolaireServicesEssai.h"
#include "services/teaching/ServicesOffresEtablissements.h"
#include "tables/references/TableBrv_RegimeEleve.h"
#include "tables/schoollife/TableBrv_ObjetDossier.h"
#include "tables/schoollife/TableBrv_Punition.h"
#include "tables/schoollife/TableBrv_Sanction.h"

#include <algorithm>
#include <tuple>
#include <vector>

struct TBaseSanctionsEssai : TBaseVieScolaireEssai {
    explicit TBaseSanctionsEssai(bool AAvecDossiers = false) {
        TServiceInvocable::Creer<TServiceNature>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceNaturePunition>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceNatureSanction>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceNatureSupport>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceSanction>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceRelationSanctionSanctionsPrecedentes>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceRelationOrientationNiveau>(Liste.get(), Base());
        TServiceInvocable::Creer<TServicePunition>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceProgrammationPunition>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceReportPunition>(Liste.get(), Base());
        if (AAvecDossiers) {
            TServiceInvocable::Creer<TServiceDossier>(Liste.get(), Base());
            TServiceInvocable::Creer<TServiceElementDossier>(Liste.get(), Base());
        } else if (!Liste->ProxyRecense(IServiceDossier::IID)) {
            Dossiers = &Remplacer<IServiceDossier>();
        }
        if (!Liste->ProxyRecense(IServiceAbsenceRepas::IID)) Repas = &Remplacer<IServiceAbsenceRepas>();
        ObjetDossier = NouvelObjetDossier(u"Bagarre");
    }

    uint32_t NouvelObjetDossier(const String& ALibelle, bool ADossierObligatoire = false) {
        TypeObjetDossier o{};
        Base()->XiObjetDossier()->RemplirArticleDefaut(o);
        o.Libelle = ALibelle;
        o.DossierObligatoire = ADossierObligatoire;
        return Base()->XiObjetDossier()->CreerArticle(o);
    }
    uint32_t NaturePunition(const String& ALibelle,
                            TypeOrigineCreationNaturePunition AOrigine = OCNP_Utilisateur) {
        TypeNaturePunition n{};
        Base()->XiNaturePunition()->RemplirArticleDefaut(n);
        n.Libelle = ALibelle;
        n.OrigineCreation = AOrigine;
        return Base()->XiNaturePunition()->CreerArticle(n);
    }
    uint32_t NatureSanction(
        const String& ALibelle, TypeGenreSanction AGenre,
        TypeOrigineCreationNatureSanction AOrigine = TypeOrigineCreationNatureSanction::OCNS_Utilisateur) {
        TypeNatureSanction n{};
        Base()->XiNatureSanction()->RemplirArticleDefaut(n);
        n.Libelle = ALibelle;
        n.GenreSanction = AGenre;
        n.OrigineCreation = AOrigine;
        return Base()->XiNatureSanction()->CreerArticle(n);
    }
    uint32_t Punition(uint32_t AEleve, uint32_t ANature) {
        TypePunition p{};
        Base()->XiPunition()->RemplirArticleDefaut(p);
        p.NumeroEleve = AEleve;
        p.NumeroNaturePunition = ANature;
        return Base()->XiPunition()->CreerArticle(p);
    }
    // A sanction written straight to its table over [ADebut, AFin] (days counted from the dates).
    uint32_t Sanction(uint32_t AEleve, uint32_t ANature, TDateTime ADebut, TDateTime AFin, float AJours = 0,
                      uint32_t AObjet = 0) {
        TypeSanction s{};
        Base()->XiSanction()->RemplirArticleDefaut(s);
        s.NumeroEleve = AEleve;
        s.NumeroNatureSanction = ANature;
        s.NumeroObjetDossier = AObjet ? AObjet : ObjetDossier;
        s.DateDebut = ADebut;
        s.DateFin = AFin;
        s.NombreDeJours = AJours ? AJours : float(double(AFin) - double(ADebut) + 1);
        return Base()->XiSanction()->CreerArticle(s);
    }
    TypeSanction LigneSanction(uint32_t ANumero) const {
        TypeSanction s{};
        Base()->XiSanction()->LireArticle(ANumero, s);
        return s;
    }
    // The pupil's sanctions as (first day, last day, days), by first day.
    std::vector<std::tuple<double, double, float>> Sanctions(uint32_t AEleve) const {
        std::vector<std::tuple<double, double, float>> r;
        for (uint32_t n : Base()->XiSanction()->SanctionsDEleve(AEleve)) {
            const TypeSanction s = LigneSanction(n);
            r.emplace_back(double(s.DateDebut), double(s.DateFin), s.NombreDeJours);
        }
        std::sort(r.begin(), r.end());
        return r;
    }

    // Meals managed, the pupil eating both meals every day.
    void MangeurDeToutRepas(uint32_t AEleve) {
        TBaseXiBrv* b = Base();
        b->ParametresConfiguration()->SetActivationGestionRepas(RepasMidi, true);
        b->ParametresConfiguration()->SetActivationGestionRepas(RepasSoir, true);
        if (!Regime) {
            TypeRegimeEleve r{};
            b->XiRegimeEleve()->RemplirArticleDefaut(r);
            r.LibelleLong = u"Demi-pension et dîner, essai";
            r.LibelleCourt = u"DPE";
            r.GenreRegime = TypeRepasEleve{RepasMidi, RepasSoir};
            Regime = b->XiRegimeEleve()->CreerArticle(r);
        }
        TypeEleve e = Eleve(AEleve);
        e.ScolariteActive.NumeroRegimeEleve = Regime;
        for (TypeRepasEleve& jour : e.RegimeHebdomadaire) jour = TypeRepasEleve{RepasMidi, RepasSoir};
        b->XiEleve()->ModifierArticleSansControle(AEleve, e);
    }

    uint32_t ObjetDossier = 0;
    uint32_t Regime = 0;
    TRemplacantEssai* Dossiers = nullptr;
    TRemplacantEssai* Repas = nullptr;
};

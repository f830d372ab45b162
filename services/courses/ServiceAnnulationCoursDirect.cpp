#include "services/courses/ServiceAnnulationCoursDirect.h"

#include "declarations/courses/ServicesCours.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/courses/DroitCours.h"
#include "tables/common/ExceptionsServices.h"
#include "tables/timetable/TableBrv_AbsenceRessource.h"
#include "tables/timetable/TableBrv_AnnulationCours.h"
#include "tables/timetable/TableBrv_InfosDemandeRemplacement.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_RelationCoursEtiquette.h"

#include <algorithm>

TLX_CLASS_IMPL(TServiceAnnulationCoursDirect)

void TServiceAnnulationCoursDirect::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiAnnulationCours* t = b->XiAnnulationCours();
    std::vector<TXiClientServeur_*> causes;
    if (const auto* tables = b->AssocGenre()->TablesDeGenre(TypeInfo<TypeCauseAnnulationCours>())) causes = *tables;
    constexpr int32_t typesDeClient = 10;
    EnregistrerService(IServiceAnnulationCoursDirect::Declaration(), typesDeClient,
                       {{u"Creer", u"ANumeroCours", b->XiCours()},
                        {u"Creer", u"ANumeroCauseAnnulation", nullptr, false, u"AGenreCauseAnnulation", causes},
                        {u"Creer", u"ANumeroCree", t},
                        {u"ModifierDomaine", u"ANumeroAnnulationCours", t},
                        {u"ModifierDomaineTableau", u"ATableauAnnulations.Elements", t},
                        {u"Supprimer", u"ANumeroAnnulationCours", t},
                        {u"SupprimerTableau", u"ATableauAnnulations.Elements", t}});
}

void TServiceAnnulationCoursDirect::Creer(uint32_t ANumeroCours, TypeCauseAnnulationCours AGenreCauseAnnulation,
                                          uint32_t ANumeroCauseAnnulation, const TypeDomaine& ADomaineAnnulation,
                                          uint32_t& ANumeroCree) {
    TBaseXiBrv* b = Base();
    VerifierReferenceArgument(b->XiCours(), ANumeroCours, false);
    if (AGenreCauseAnnulation == cacAbsence)
        VerifierReferenceArgument(b->XiAbsenceRessource(), ANumeroCauseAnnulation, false);
    else if (ANumeroCauseAnnulation != 0)
        throw EArgumentInvalide(u"Création annulation cours avec cause invalide");
    if ((ADomaineAnnulation * CDomainePlein).EstVide())
        throw EArgumentInvalide(u"Création annulation cours domaine vide");
    VerifierDroitCours(b, ANumeroCours, true);
    EnTransaction([&] {
        TypeAnnulationCours a{0, ANumeroCours, AGenreCauseAnnulation, ANumeroCauseAnnulation, ADomaineAnnulation};
        ANumeroCree = b->XiAnnulationCours()->CreerArticle(a);
        MajCours(ANumeroCours, ADomaineAnnulation);
        NotifierChangementTlx();
    });
}

void TServiceAnnulationCoursDirect::ModifierDomaine(uint32_t ANumeroAnnulationCours, const TypeDomaine& ADomaineEnleve,
                                                    const TypeDomaine& ADomaineAjoute) {
    TBaseXiBrv* b = Base();
    TXiAnnulationCours* t = b->XiAnnulationCours();
    t->VerifierArticle(ANumeroAnnulationCours, false);
    TypeAnnulationCours r;
    t->LireArticle(ANumeroAnnulationCours, r);
    const TypeDomaine ancien = r.DomaineAnnulation * CDomainePlein;
    const TypeDomaine nouveau = ((ancien - ADomaineEnleve) + ADomaineAjoute) * CDomainePlein;
    if (nouveau == ancien) return;
    VerifierDroitCours(b, r.NumeroCours, true);
    EnTransaction([&] {
        if (!ADomaineEnleve.EstVide()) SupprimerDemandes(ANumeroAnnulationCours, &ADomaineEnleve);
        ComPtr<IServiceRelationCoursEtiquette> etiquettes;
        GetServiceRelationCoursEtiquette(GetListeProxiesServices(), etiquettes);
        if (nouveau.EstVide()) {
            t->Supprimer(ANumeroAnnulationCours);
        } else {
            const uint32_t etiquette = ADomaineAjoute.EstVide() ? 0 : EtiquetteSurToutLeDomaine(r.NumeroCours, ancien);
            r.DomaineAnnulation = nouveau;
            t->ModifierArticle(ANumeroAnnulationCours, r);
            if (etiquette) etiquettes->PropagerEtiquetteDuCoursSurDomaine(r.NumeroCours, etiquette, ADomaineAjoute);
        }
        MajCours(r.NumeroCours, ADomaineEnleve + ADomaineAjoute);
        NotifierChangementTlx();
        etiquettes->SupprimerSiCoursNonAnnule(r.NumeroCours, ADomaineEnleve.FSemaines);
    });
}

ComPtr<IResultat> TServiceAnnulationCoursDirect::ModifierDomaineTableau(std::span<const uint32_t> ATableauAnnulations,
                                                                       const TypeDomaine& ADomaineEnleve,
                                                                       const TypeDomaine& ADomaineAjoute,
                                                                       TypeOptionOperationTableau AOption) {
    TXiAnnulationCours* t = Base()->XiAnnulationCours();
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(t, false, ATableauAnnulations, AOption, CT_ToutesExceptions, [&](uint32_t n) {
            if (!ADomaineEnleve.EstVide() && t->Existe(n) && t->GetArticleExistant(n)->Contenu().GenreCauseAnnulation == cacVarenta)
                throw EOperationNonApplicable(u"cacVarenta normalement pas enlevable avec cette méthode");
            ModifierDomaine(n, ADomaineEnleve, ADomaineAjoute);
        }, false);
    });
    return r;
}

void TServiceAnnulationCoursDirect::Supprimer(uint32_t ANumeroAnnulationCours) {
    TXiAnnulationCours* t = Base()->XiAnnulationCours();
    t->VerifierArticle(ANumeroAnnulationCours, false);
    TypeAnnulationCours r;
    t->LireArticle(ANumeroAnnulationCours, r);
    VerifierDroitCours(Base(), r.NumeroCours, true);
    EnTransaction([&] {
        SupprimerDemandes(ANumeroAnnulationCours, nullptr);
        t->Supprimer(ANumeroAnnulationCours);
        MajCours(r.NumeroCours, r.DomaineAnnulation);
        NotifierChangementTlx();
        ComPtr<IServiceRelationCoursEtiquette> etiquettes;
        GetServiceRelationCoursEtiquette(GetListeProxiesServices(), etiquettes);
        etiquettes->SupprimerSiCoursNonAnnule(r.NumeroCours, r.DomaineAnnulation.FSemaines);
    });
}

ComPtr<IResultat> TServiceAnnulationCoursDirect::SupprimerTableau(std::span<const uint32_t> ATableauAnnulations,
                                                                 TypeOptionOperationTableau AOption) {
    // The modification kind of result, as its callers read it.
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(Base()->XiAnnulationCours(), false, ATableauAnnulations, AOption, CT_ToutesExceptions,
                            [&](uint32_t n) { Supprimer(n); }, false);
    });
    return r;
}

void TServiceAnnulationCoursDirect::SupprimerDemandes(uint32_t AAnnulation, const TypeDomaine* ASemaines) {
    TXiInfosDemandeRemplacement* demandes = Base()->XiInfosDemandeRemplacement();
    std::vector<uint32_t> liste;
    for (uint32_t n : demandes->DemandesDeLAnnulation(AAnnulation)) {
        TypeInfosDemandeRemplacement d;
        demandes->LireArticle(n, d);
        if (!ASemaines || ASemaines->Contient(d.SemaineRemplacement)) liste.push_back(n);
    }
    if (liste.empty()) return;
    ComPtr<IServiceInfosDemandeRemplacement> service;
    GetServiceInfosDemandeRemplacement(GetListeProxiesServices(), service);
    service->SupprimerTableau(liste, OOT_ContinuerSiErreur);
}

uint32_t TServiceAnnulationCoursDirect::EtiquetteSurToutLeDomaine(uint32_t ACours, const TypeDomaine& ADomaine) {
    TXiRelationCoursEtiquette* liens = Base()->XiRelationCoursEtiquette();
    uint32_t etiquette = 0;
    for (uint32_t semaine = 1; semaine <= 52; ++semaine) {
        if (!ADomaine.Contient(semaine)) continue;
        const uint32_t e = liens->EtiquetteDuCoursEnSemaine(ACours, semaine);
        if (e == 0 || (etiquette != 0 && e != etiquette)) return 0;
        etiquette = e;
    }
    return etiquette;
}

// ---------------------------------------------------------------------------------------------
// The rules over the direct service

TLX_CLASS_IMPL(TServiceAnnulationCours)

void TServiceAnnulationCours::DeclarerProxies() {
    EnregistrerService(IServiceAnnulationCours::Declaration(), 10, {}, {}, true);
}

ComPtr<IServiceAnnulationCoursDirect> TServiceAnnulationCours::Direct() const {
    ComPtr<IServiceAnnulationCoursDirect> direct;
    GetServiceDeListe(GetListeProxiesServices(), direct);
    return direct;
}

void TServiceAnnulationCours::AjouterPourLeCours(uint32_t ANumeroCours, TypeCauseAnnulationCours AGenreCauseAnnulation,
                                                 uint32_t ANumeroCauseAnnulation, const TypeDomaine& ADomaineAnnulation) {
    if ((ADomaineAnnulation * CDomainePlein).EstVide()) return;
    if (const uint32_t a = Base()->XiAnnulationCours()->ChercherAnnulation(ANumeroCours, AGenreCauseAnnulation,
                                                                           ANumeroCauseAnnulation)) {
        Direct()->ModifierDomaine(a, CDomaineVide, ADomaineAnnulation);
    } else {
        uint32_t cree = 0;
        Direct()->Creer(ANumeroCours, AGenreCauseAnnulation, ANumeroCauseAnnulation, ADomaineAnnulation, cree);
    }
}

void TServiceAnnulationCours::EnleverPourLeCours(uint32_t ANumeroCours, TypeCauseAnnulationCours AGenreCauseAnnulation,
                                                 uint32_t ANumeroCauseAnnulation, const TypeDomaine& ADomaineAnnulation) {
    if (AGenreCauseAnnulation == cacVarenta) throw EArgumentInvalide(u"cause annulation cacVarenta non supprimable");
    if (const uint32_t a = Base()->XiAnnulationCours()->ChercherAnnulation(ANumeroCours, AGenreCauseAnnulation,
                                                                           ANumeroCauseAnnulation))
        Direct()->ModifierDomaine(a, ADomaineAnnulation, CDomaineVide);
}

void TServiceAnnulationCours::SetDomaineSpecialeVarenta(uint32_t ANumeroCours, const TypeDomaine& ADomaineAnnulation) {
    TypeCours c;
    if (!Base()->XiCours()->TryLireArticle(ANumeroCours, c))
        throw EReferenceInvalide(Base()->XiCours(), ANumeroCours, u"accès cours");
    if (c.StatutCours != EnseignementNormal)
        throw EArgumentInvalide(u"Annulations spéciales cacVarenta seulement sur cours normaux");
    if (const uint32_t a = Base()->XiAnnulationCours()->ChercherAnnulation(ANumeroCours, cacVarenta, 0)) {
        Direct()->ModifierDomaine(a, CDomainePlein, ADomaineAnnulation);
    } else {
        uint32_t cree = 0;
        Direct()->Creer(ANumeroCours, cacVarenta, 0, ADomaineAnnulation, cree);
    }
}

void TServiceAnnulationCours::SupprimerToutesSurDomaine(const TypeDomaine& ADomaine) {
    const std::vector<uint32_t> liste = Base()->XiAnnulationCours()->NumerosAnnulationsSurDomaine(ADomaine);
    Direct()->ModifierDomaineTableau(liste, ADomaine, CDomaineVide, OOT_AnnulerSiErreur);
}

void TServiceAnnulationCours::DeclarerPreventive(uint32_t ANumeroCours, const TypeDomaine& ADomaineAnnulation) {
    AjouterPourLeCours(ANumeroCours, cacTemporaire, 0, ADomaineAnnulation);
}

void TServiceAnnulationCours::SupprimerPreventives() {
    std::vector<uint32_t> liste;
    std::vector<uint32_t> cours;
    TypeDomaine semaines;
    for (auto p = Base()->XiAnnulationCours()->GetEnumerator(); p.Suivant();) {
        if (p.Article().GenreCauseAnnulation != cacTemporaire) continue;
        liste.push_back(p.Numero());
        cours.push_back(p.Article().NumeroCours);
        semaines.AjouterDomaine(p.Article().DomaineAnnulation);
    }
    std::sort(cours.begin(), cours.end());
    cours.erase(std::unique(cours.begin(), cours.end()), cours.end());
    EnTransaction([&] {
        Direct()->ModifierDomaineTableau(liste, CDomainePlein, CDomaineVide, OOT_AnnulerSiErreur);
        if (cours.empty()) return;
        ComPtr<IServiceRelationCoursEtiquette> etiquettes;
        GetServiceRelationCoursEtiquette(GetListeProxiesServices(), etiquettes);
        for (uint32_t c : cours) etiquettes->SupprimerSiCoursNonAnnule(c, semaines.FSemaines);
    });
}

void TServiceAnnulationCours::TransformerEnManuelLesDuesAuxAbsences() {
    TXiAnnulationCours* t = Base()->XiAnnulationCours();
    std::vector<uint32_t> toutes;
    for (auto p = t->GetEnumerator(); p.Suivant();) toutes.push_back(p.Numero());
    for (uint32_t n : toutes) {
        TypeAnnulationCours a;
        if (!t->TryLireArticle(n, a) || a.GenreCauseAnnulation != cacAbsence) continue;
        EnleverPourLeCours(a.NumeroCours, cacAbsence, a.NumeroCauseAnnulation, a.DomaineAnnulation);
        AjouterPourLeCours(a.NumeroCours, cacManuelle, 0, a.DomaineAnnulation);
    }
}

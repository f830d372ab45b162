#include "services/structure/ServiceGestionParties.h"

#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Configuration.h"
#include "data/xi/TransactionBase.h"
#include "declarations/ErreursLienParties.h"
#include "declarations/courses/ServiceSubstitut.h"
#include "engine/constraints/AnalyseurSuperposition.h"
#include "queries/cours/RequetesSubstituts.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/people/ServicesPersonnes.h"
#include "tables/timetable/TableBrv_AnnulationCours.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_RelationGroupeComposante.h"
#include "tables/timetable/TableBrv_RelationRessourceEleve.h"

#include <algorithm>
#include <map>
#include <set>

TLX_CLASS_IMPL(TServiceGestionParties)

namespace {

// Ends a simulation whatever it found: its temporary rows never remain.
struct TAnnulationSimulationParties {};

bool StatutSubstitutParties(TypeStatutCours AStatut) {
    return AStatut == EnseignementRemplacement || AStatut == EnseignementAnnule || AStatut == EnseignementPermanence;
}

std::set<uint32_t> GroupesContenantLaPartie(TBaseXiBrv* ABase, uint32_t APartie) {
    std::set<uint32_t> groupes;
    for (uint32_t l : ABase->XiRelationGroupeComposante()->NumerosRelationsDeLaComposante(PartieDivision, APartie)) {
        TypeRelationGroupeComposante r;
        ABase->XiRelationGroupeComposante()->LireArticle(l, r);
        groupes.insert(r.NumeroGroupe);
    }
    return groupes;
}

} // namespace

void TServiceGestionParties::DeclarerProxies() {
    TXiPartieDeClasse* t = Base()->XiPartieDeClasse();
    EnregistrerService(IServiceGestionParties::Declaration(), 10,
                       ParametresArticlesParNom(IServiceGestionParties::Declaration(),
                                                {{u"ANumeroPartie1", t},
                                                 {u"ANumeroPartie2", t},
                                                 {u"ANumeroPartie", t},
                                                 {u"ATableauPartiesDeClasse", t}},
                                                {}));
    EnregistrerServiceLocal(IServiceIntegriteGestionParties::IID);
}

bool TServiceGestionParties::ElevesCommuns(uint32_t AP1, uint32_t AP2) {
    TXiRelationRessourceEleve* r = Base()->XiRelationRessourceEleve();
    auto lignes = [&](uint32_t APartie) {
        std::vector<TypeRelationRessourceEleve> v;
        for (uint32_t l : r->NumerosRelationsDeLaRessource(APartie, PartieDivision)) {
            TypeRelationRessourceEleve x;
            r->LireArticle(l, x);
            v.push_back(x);
        }
        return v;
    };
    const auto a = lignes(AP1), b = lignes(AP2);
    for (const auto& x : a)
        for (const auto& y : b)
            if (x.NumeroEleve == y.NumeroEleve && !(double(x.DateFin) < double(y.DateDebut)) &&
                !(double(y.DateFin) < double(x.DateDebut)))
                return true;
    return false;
}

void TServiceGestionParties::VerifierLienParties(uint32_t AP1, uint32_t AP2, bool AAnalyse, bool AForcer) {
    TBaseXiBrv* b = Base();
    TXiPartieDeClasse* t = b->XiPartieDeClasse();
    TXiRelationPartiesDeClasse* liens = b->XiRelationPartiesDeClasse();
    if (liens->ChercherRelation(AP1, AP2) != 0 && liens->ChercherRelation(AP2, AP1) != 0) return;
    if (AP1 == AP2) throw EErreurLienPartiesMemePartie(t, AP1);
    if (t->GetNumeroClasse(AP1) != t->GetNumeroClasse(AP2)) throw EErreurLienPartiespasMemeClasse(t, AP1, AP2);
    if (t->PartitionEstGaev(AP1) && t->SontDeLaMemePartition(AP1, AP2)) throw EErreurLienPartiesGAEV(t, AP1, AP2);
    {
        const auto g1 = GroupesContenantLaPartie(b, AP1), g2 = GroupesContenantLaPartie(b, AP2);
        std::vector<uint32_t> communs;
        std::set_intersection(g1.begin(), g1.end(), g2.begin(), g2.end(), std::back_inserter(communs));
        if (!communs.empty()) throw EErreurLienPartiesGroupeCommun(t, b->XiGroupe(), AP1, AP2, communs);
    }

    // The courses of the second part, seen by the overlap analysis as if the two parts shared
    // their pupils: the link rows exist only in a simulation that is always undone.
    TXiRelationCoursRessource* relations = b->XiRelationCoursRessource();
    TypeDomaine plein;
    plein.AjouterIntervalle(1, 52);
    std::map<uint32_t, TypeDomaine> coursDeP2;
    for (uint32_t l : relations->NumerosRelationsDeLaRessourceSurDomaine(PartieDivision, AP2, plein)) {
        TypeRelationCoursRessource r;
        relations->LireArticle(l, r);
        coursDeP2[r.NumeroCours] = coursDeP2[r.NumeroCours] + r.DomaineRelation;
    }
    if (coursDeP2.empty()) return;

    std::set<uint32_t> normauxCommuns, normauxSimultanes, substitutsCommuns, substitutsSimultanes;
    std::map<uint32_t, TypeDomaine> aRetirer;
    const TypeDomaine actives = b->ParametresAnnee()->DomaineAnnee() * plein;
    ComPtr<ITransactionBase> simulation;
    CreerTransaction(simulation, true);
    try {
        TypeRelationPartiesDeClasse temporaire{};
        liens->RemplirArticleDefaut(temporaire);
        temporaire.Obligatoire = true;
        temporaire.NumeroPartie1 = AP2;
        temporaire.NumeroPartie2 = AP1;
        liens->CreerArticle(temporaire);
        temporaire.NumeroPartie1 = AP1;
        temporaire.NumeroPartie2 = AP2;
        liens->CreerArticle(temporaire);
        TAnalyseurSuperposition analyseur(b, cAnalyseAvecSubstitutsTlxAnnuel, cAnnulationsModeNormal);
        for (const auto& [k, semaines] : coursDeP2) {
            TypeCours cours;
            if (!b->XiCours()->TryLireArticle(k, cours) || cours.Parente == CoursPere) continue;
            // The course's weeks the link holds; those the marks product's variable groups
            // cancelled are no conflict.
            TypeDomaine d = semaines * cours.DomaineCours * actives;
            d = d - b->RequetesSubstituts()->DomaineCoursTouche(k, d, {cacVarenta, cacVarentaSuperposition});
            if (d.EstVide()) continue;
            const bool substitut = StatutSubstitutParties(cours.StatutCours);
            bool commun = false;
            for (uint32_t l : relations->NumerosRelationsDuCoursSurDomaine(k, d)) {
                TypeRelationCoursRessource r;
                relations->LireArticle(l, r);
                if (r.GenreRessource == PartieDivision && r.NumeroRessource == AP1 && !(r.DomaineRelation * d).EstVide())
                    commun = true;
            }
            // A common course is studied at its place as well: forced, what stands in its way
            // loses the same weeks.
            if (commun) {
                if (!substitut) normauxCommuns.insert(k);
                else if (AForcer) aRetirer[k] = aRetirer[k] + d;
                else substitutsCommuns.insert(k);
            }
            const bool place = cours.Etat == Impose || cours.Etat == Pose;
            if (!((cours.Parente == CoursSimple && place) || cours.Parente == CoursFils)) continue;
            TypePlaceEtDuree emplacement;
            emplacement.Place = cours.Place;
            if (cours.Parente == CoursFils) {
                analyseur.SetPereEnPersonnalisation(cours.NumeroCoursPere);
                TypeCours pere;
                if (b->XiCours()->TryLireArticle(cours.NumeroCoursPere, pere) && (pere.Etat == Impose || pere.Etat == Pose))
                    emplacement.Place = pere.Place + cours.Place;
            } else {
                analyseur.SetPereEnPersonnalisation(0);
            }
            emplacement.Duree = cours.Duree;
            emplacement.Periode = cours.Periode;
            emplacement.Domaine = cours.DomainePotentiel * d;
            if (emplacement.Domaine.EstVide()) continue;
            analyseur.ChercherGenants(k, emplacement, {});
            TypeEnsembleCardinal normaux, substituts, freres;
            analyseur.GetDetailGenantsSimples(normaux, substituts, freres);
            if (!substitut)
                for (uint32_t f : freres) normauxSimultanes.insert(f);
            std::vector<uint32_t> autresNormaux;
            for (uint32_t n : normaux)
                if (n != k) autresNormaux.push_back(n);
            if (!autresNormaux.empty()) {
                if (!substitut) {
                    normauxSimultanes.insert(autresNormaux.begin(), autresNormaux.end());
                    normauxSimultanes.insert(k);
                } else if (AForcer) {
                    aRetirer[k] = aRetirer[k] + d;
                } else {
                    substitutsSimultanes.insert(k);
                }
            }
            for (uint32_t s : substituts) {
                if (AForcer) aRetirer[s] = aRetirer[s] + d;
                else substitutsSimultanes.insert(s);
            }
        }
        throw TAnnulationSimulationParties{};
    } catch (const TAnnulationSimulationParties&) {
        simulation->Annuler();
    } catch (...) {
        simulation->Annuler();
        throw;
    }

    auto liste = [](const std::set<uint32_t>& s) { return std::vector<uint32_t>(s.begin(), s.end()); };
    if (!normauxCommuns.empty())
        throw EErreurLienPartiesCoursNormauxCommuns(t, b->XiCours(), AP1, AP2, liste(normauxCommuns));
    if (!normauxSimultanes.empty())
        throw EErreurLienPartiesCoursNormauxSimultannes(t, b->XiCours(), AP1, AP2, liste(normauxSimultanes));
    if (!substitutsCommuns.empty())
        throw EErreurLienPartiesCoursSubstitutsCommuns(t, b->XiCours(), AP1, AP2, liste(substitutsCommuns));
    if (!substitutsSimultanes.empty())
        throw EErreurLienPartiesCoursSubstitutsSimultannes(t, b->XiCours(), AP1, AP2, liste(substitutsSimultanes));
    if (AAnalyse || aRetirer.empty()) return;
    ComPtr<IServiceSubstitut> substituts;
    GetServiceDeListe(GetListeProxiesServices(), substituts);
    for (const auto& [k, semaines] : aRetirer) substituts->EnleverDomaineSubstitut(k, semaines * actives, k);
}

void TServiceGestionParties::VerifierSuppressionLien(uint32_t AP1, uint32_t AP2) {
    TXiPartieDeClasse* t = Base()->XiPartieDeClasse();
    const bool gaev = t->PartitionEstGaev(AP1) || t->PartitionEstGaev(AP2);
    if (gaev && !t->SontDeLaMemePartition(AP1, AP2)) throw EErreurSuppressionLienPartiesGAEV(t, AP1, AP2);
    if (Base()->ParametresConfiguration()->Valeurs().GestionParEleves && !gaev && ElevesCommuns(AP1, AP2))
        throw EErreurSuppressionLienPartiesElevesCommuns(t, AP1, AP2);
}

void TServiceGestionParties::VerifierObligatoire(uint32_t AP1, uint32_t AP2, bool AObligatoire) {
    if (!AObligatoire) return VerifierSuppressionLien(AP1, AP2);
    TXiPartieDeClasse* t = Base()->XiPartieDeClasse();
    if (t->PartitionEstGaev(AP1) || t->PartitionEstGaev(AP2)) return;
    if (!Base()->ParametresConfiguration()->Valeurs().GestionParEleves || !ElevesCommuns(AP1, AP2))
        throw EErreurLienPartiesObligatoireSansElevesCommuns(t, AP1, AP2);
}

std::vector<uint32_t> TServiceGestionParties::VerifierLienExiste(uint32_t AP1, uint32_t AP2) {
    TXiPartieDeClasse* t = Base()->XiPartieDeClasse();
    std::vector<uint32_t> lignes = Base()->XiRelationPartiesDeClasse()->RelationsEntreParties(AP1, AP2);
    if (lignes.empty()) throw EErreurLienPartiesInexistants(t, AP1, AP2);
    if (lignes.size() == 1) throw EErreurLienPartiesAsymetrique(t, AP1, AP2);
    if (lignes.size() > 2) throw EErreurLienPartiesTropLiens(t, AP1, AP2);
    return lignes;
}

// A link made by hand stays manual when the engine links the same parts again.
void TServiceGestionParties::EcrireLien(uint32_t AP1, uint32_t AP2, bool AObligatoire, bool AManuel) {
    TXiRelationPartiesDeClasse* liens = Base()->XiRelationPartiesDeClasse();
    ComPtr<IServiceRelationPartiesDeClasse> service;
    GetServiceDeListe(GetListeProxiesServices(), service);
    for (auto [a, b] : {std::pair{AP1, AP2}, std::pair{AP2, AP1}}) {
        if (uint32_t ligne = liens->ChercherRelation(a, b)) {
            // A flag that already holds its value is not written again (each write is a command
            // of the commit, for nothing).
            TypeRelationPartiesDeClasse lue{};
            liens->LireArticle(ligne, lue);
            if (lue.Obligatoire != AObligatoire) service->ModifierObligatoire(ligne, AObligatoire);
            if (AManuel && !lue.CreationManuelle) service->ModifierCreationManuelle(ligne, true);
            continue;
        }
        TypeRelationPartiesDeClasse r{};
        liens->RemplirArticleDefaut(r);
        r.NumeroPartie1 = a;
        r.NumeroPartie2 = b;
        r.Obligatoire = AObligatoire;
        r.CreationManuelle = AManuel;
        uint32_t cree = 0;
        service->CreerSurModele(r, cree);
    }
}

void TServiceGestionParties::LierLesParties(uint32_t ANumeroPartie1, uint32_t ANumeroPartie2, bool AObligatoire,
                                            bool ACreationManuelle, bool AForcerSuppressionSubstituts) {
    VerifierReferenceObligatoire(Base()->XiPartieDeClasse(), ANumeroPartie1);
    VerifierReferenceObligatoire(Base()->XiPartieDeClasse(), ANumeroPartie2);
    EnTransaction([&] {
        VerifierLienParties(ANumeroPartie1, ANumeroPartie2, false, AForcerSuppressionSubstituts);
        VerifierObligatoire(ANumeroPartie1, ANumeroPartie2, AObligatoire);
        EcrireLien(ANumeroPartie1, ANumeroPartie2, AObligatoire, ACreationManuelle);
    });
}

ComPtr<IResultat> TServiceGestionParties::LierLaPartieAuxParties(uint32_t ANumeroPartie,
                                                                 std::span<const uint32_t> ATableauPartiesDeClasse,
                                                                 bool AObligatoire, bool ACreationManuelle,
                                                                 bool AForcerSuppressionSubstituts,
                                                                 TypeOptionOperationTableau AOption) {
    ComPtr<IResultat> r;
    auto tableau = [&] {
        r = ExecuterTableau(Base()->XiPartieDeClasse(), false, ATableauPartiesDeClasse, AOption, CT_ToutesExceptions,
                            [&](uint32_t n) {
                                LierLesParties(ANumeroPartie, n, AObligatoire, ACreationManuelle,
                                               AForcerSuppressionSubstituts);
                            });
    };
    // One commit for a client's call whatever the option: each element still answers its own.
    EnTransaction(tableau);
    return r;
}

void TServiceGestionParties::DelierLesParties(uint32_t ANumeroPartie1, uint32_t ANumeroPartie2) {
    VerifierReferenceObligatoire(Base()->XiPartieDeClasse(), ANumeroPartie1);
    VerifierReferenceObligatoire(Base()->XiPartieDeClasse(), ANumeroPartie2);
    std::vector<uint32_t> lignes;
    try {
        lignes = VerifierLienExiste(ANumeroPartie1, ANumeroPartie2);
    } catch (const EErreurLienPartiesInexistants&) {
        return;
    }
    VerifierSuppressionLien(ANumeroPartie1, ANumeroPartie2);
    EnTransaction([&] {
        ComPtr<IServiceRelationPartiesDeClasse> service;
        GetServiceDeListe(GetListeProxiesServices(), service);
        service->SupprimerTableau(lignes, OOT_AnnulerSiErreur);
        ComPtr<IServiceSubstitut> substituts;
        GetServiceDeListe(GetListeProxiesServices(), substituts);
        TypeDomaine plein;
        plein.AjouterIntervalle(1, 52);
        substituts->MettreAJourAnnulationsPourFairePlace(plein);
    });
}

void TServiceGestionParties::RendreObligatoireOuPasLeLienEntreLesParties(uint32_t ANumeroPartie1, uint32_t ANumeroPartie2,
                                                                         bool AObligatoire) {
    VerifierReferenceObligatoire(Base()->XiPartieDeClasse(), ANumeroPartie1);
    VerifierReferenceObligatoire(Base()->XiPartieDeClasse(), ANumeroPartie2);
    EnTransaction([&] {
        const auto lignes = VerifierLienExiste(ANumeroPartie1, ANumeroPartie2);
        VerifierObligatoire(ANumeroPartie1, ANumeroPartie2, AObligatoire);
        ComPtr<IServiceRelationPartiesDeClasse> service;
        GetServiceDeListe(GetListeProxiesServices(), service);
        service->ModifierObligatoireTableau(lignes, AObligatoire, OOT_AnnulerSiErreur);
    });
}

// Run when pupils stop being managed one by one: no mandatory link is left between ordinary parts.
void TServiceGestionParties::TraiterDesactivationEleves() {
    TBaseXiBrv* b = Base();
    if (!b->XiEleve()) return;
    TXiRelationPartiesDeClasse* liens = b->XiRelationPartiesDeClasse();
    std::vector<uint32_t> toutes;
    liens->NumerosParIdent(toutes);
    std::sort(toutes.begin(), toutes.end());
    std::vector<uint32_t> ordinaires;
    for (uint32_t l : toutes) {
        TypeRelationPartiesDeClasse r;
        liens->LireArticle(l, r);
        if (!b->XiPartieDeClasse()->PartitionEstGaev(r.NumeroPartie1) && !b->XiPartieDeClasse()->PartitionEstGaev(r.NumeroPartie2))
            ordinaires.push_back(l);
    }
    if (ordinaires.empty()) return;
    ComPtr<IServiceRelationPartiesDeClasse> service;
    GetServiceDeListe(GetListeProxiesServices(), service);
    service->ModifierObligatoireTableau(ordinaires, false, OOT_ContinuerSiErreur);
}

// ---------------------------------------------------------------------------------------------
// Checks without effect

int32_t TServiceGestionParties::CodeDe(const std::function<void()>& AVerification) {
    // No transaction of its own: the checks run in analysis mode without forcing, which changes
    // nothing but the link rows of the course study, made in a simulation that is always undone.
    int32_t code = 0;
    try {
        AVerification();
    } catch (const EErreurLienPartiesMemePartie&) {
        code = 0x1;
    } catch (const EErreurLienPartiespasMemeClasse&) {
        code = 0x2;
    } catch (const EErreurLienPartiesGroupeCommun&) {
        code = 0x4;
    } catch (const EErreurLienPartiesGAEV&) {
        code = 0x8;
    } catch (const EErreurLienPartiesCoursNormauxCommuns&) {
        code = 0x10;
    } catch (const EErreurLienPartiesCoursNormauxSimultannes&) {
        code = 0x20;
    } catch (const EErreurLienPartiesCoursSubstitutsCommuns&) {
        code = 0x40;
    } catch (const EErreurLienPartiesCoursSubstitutsSimultannes&) {
        code = 0x40;
    } catch (...) {
        code = 0x400;
    }
    return code;
}

int32_t TServiceGestionParties::TesterLienParties(uint32_t ANumeroPartie1, uint32_t ANumeroPartie2,
                                                  TCardinalDynArray& AGroupesCommuns, TCardinalDynArray& ACoursNormauxCommuns,
                                                  TCardinalDynArray& ACoursNormauxSimultanes) {
    AGroupesCommuns.clear();
    ACoursNormauxCommuns.clear();
    ACoursNormauxSimultanes.clear();
    return CodeDe([&] {
        try {
            VerifierReferenceObligatoire(Base()->XiPartieDeClasse(), ANumeroPartie1);
            VerifierReferenceObligatoire(Base()->XiPartieDeClasse(), ANumeroPartie2);
            VerifierLienParties(ANumeroPartie1, ANumeroPartie2, true, false);
        } catch (const EErreurLienPartiesGroupeCommun& e) {
            AGroupesCommuns = e.GroupesGenants;
            throw;
        } catch (const EErreurLienPartiesCoursNormauxCommuns& e) {
            ACoursNormauxCommuns = e.CoursGenants;
            throw;
        } catch (const EErreurLienPartiesCoursNormauxSimultannes& e) {
            ACoursNormauxSimultanes = e.CoursGenants;
            throw;
        }
    });
}

uint16_t TServiceGestionParties::CodeErreurLienParties(uint32_t ANumeroPartie1, uint32_t ANumeroPartie2) {
    return uint16_t(CodeDe([&] {
        VerifierReferenceObligatoire(Base()->XiPartieDeClasse(), ANumeroPartie1);
        VerifierReferenceObligatoire(Base()->XiPartieDeClasse(), ANumeroPartie2);
        VerifierLienParties(ANumeroPartie1, ANumeroPartie2, true, false);
    }));
}

void TServiceGestionParties::PartiesNonLiables(uint32_t ANumeroPartie, TCardinalDynArray& AParties) {
    AParties.clear();
    TXiPartieDeClasse* t = Base()->XiPartieDeClasse();
    VerifierReferenceObligatoire(t, ANumeroPartie);
    for (uint32_t autre : t->NumerosPartiesDeLaClasse(t->GetNumeroClasse(ANumeroPartie)))
        if (autre != ANumeroPartie && CodeErreurLienParties(ANumeroPartie, autre) != 0) AParties.push_back(autre);
}

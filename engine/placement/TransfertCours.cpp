#include "engine/placement/TransfertCours.h"

#include "data/valuetypes/PlaceEtDuree.h"
#include "declarations/courses/ServicesPlacementCours.h"
#include "engine/placement/PlacementCours.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/homework/TableBrv_CahierDeTexte.h"
#include "tables/timetable/TableBrv_AnnulationCours.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_MemoCours.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_RelationCoursEtiquette.h"
#include "tables/timetable/TableBrv_RelationCoursSubstitut.h"

#include <array>
#include <vector>

void GetServiceAnnulationCoursDirect(TBaseXiBrv* ABase, ComPtr<IServiceAnnulationCoursDirect>& AService) {
    GetServiceDeListe(ABase->ListeServices(), AService);
}

void GetServiceMemoCours(TBaseXiBrv* ABase, ComPtr<IServiceMemoCours>& AService) {
    GetServiceDeListe(ABase->ListeServices(), AService);
}

void GetServiceCahierDeTexte(TBaseXiBrv* ABase, ComPtr<IServiceCahierDeTexte>& AService) {
    GetServiceDeListe(ABase->ListeServices(), AService);
}

void GetServiceRelationCoursEtiquette(TBaseXiBrv* ABase, ComPtr<IServiceRelationCoursEtiquette>& AService) {
    GetServiceDeListe(ABase->ListeServices(), AService);
}

bool EstStatutSubstitution(TypeStatutCours AStatut) {
    return TypeEnsembleStatut{EnseignementRemplacement, EnseignementAnnule, EnseignementPermanence}.Contains(AStatut);
}

uint32_t PremierProfesseurDuCours(TBaseXiBrv* ABase, uint32_t ACours) {
    TXiRelationCoursRessource* liens = ABase->XiRelationCoursRessource();
    for (uint32_t n : liens->NumerosRelationsDuCoursParGenre(ACours, Professeur)) {
        TypeRelationCoursRessource l;
        if (liens->TryLireArticle(n, l)) return l.NumeroRessource;
    }
    return 0;
}

std::vector<std::pair<uint32_t, uint32_t>> PairesSeancesTransfert(TBaseXiBrv* ABase, uint32_t APereSource,
                                                                  uint32_t APereCible,
                                                                  bool AAvecSeancesSansProfesseur) {
    TXiCours* cours = ABase->XiCours();
    // A session's place is read as stored, relative to its father: a piece left off the grid
    // keeps it.
    struct TSeance {
        uint32_t Numero, Prof, Place, Duree;
        TypeGenrePeriode Periode;
    };
    const auto lire = [&](uint32_t APere) {
        std::vector<TSeance> r;
        for (uint32_t f : cours->NumerosCoursFils(APere)) {
            const TypeCours& c = cours->GetArticleExistant(f)->Contenu();
            r.push_back({f, PremierProfesseurDuCours(ABase, f), c.Place, c.Duree, c.Periode});
        }
        return r;
    };
    const std::vector<TSeance> sources = lire(APereSource), cibles = lire(APereCible);
    std::vector<uint32_t> choix(sources.size(), 0);
    std::vector<bool> prise(cibles.size(), false);
    // First the sessions at the same place, then the others with what is left of their teacher's.
    for (const bool memePlace : {true, false})
        for (size_t i = 0; i < sources.size(); ++i) {
            const TSeance& s = sources[i];
            if (choix[i] != 0 || (s.Prof == 0 && !AAvecSeancesSansProfesseur)) continue;
            for (size_t j = 0; j < cibles.size(); ++j) {
                const TSeance& t = cibles[j];
                if (prise[j] || t.Prof != s.Prof) continue;
                if (memePlace && (t.Place != s.Place || t.Duree != s.Duree || t.Periode != s.Periode)) continue;
                choix[i] = t.Numero;
                prise[j] = true;
                break;
            }
        }
    std::vector<std::pair<uint32_t, uint32_t>> paires;
    for (size_t i = 0; i < sources.size(); ++i) {
        const TSeance& s = sources[i];
        if (choix[i] == 0 && (s.Prof != 0 || AAvecSeancesSansProfesseur))
            for (const TSeance& t : cibles)
                if (t.Prof == s.Prof) {
                    choix[i] = t.Numero;
                    break;
                }
        if (choix[i] != 0) paires.emplace_back(s.Numero, choix[i]);
    }
    return paires;
}

void TInfosTransfertCours::AjouterInfos(uint32_t ACoursSource, const TypeDomaine& ADomaineSource) {
    FStatutSource = FBase->XiCours()->GetStatutCours(ACoursSource);
    const bool substitution = EstStatutSubstitution(FStatutSource);

    // The label table counts weeks to 55; a week set never holds more than 52.
    std::array<uint32_t, TXiRelationCoursEtiquette::DerniereSemaine> etiquettes{};
    FBase->XiRelationCoursEtiquette()->EtiquettesParSemaine(etiquettes, ACoursSource, ADomaineSource);
    for (uint32_t w = TVecteurSemaineCardinal::kPremiereSemaine; w <= TVecteurSemaineCardinal::kDerniereSemaine; ++w)
        if (ADomaineSource.Contient(w)) FEtiquettes.SetValeur(TypeIntervalleDomaineHebdomadaire(w), etiquettes[w - 1]);

    // Every memo is read before the first is taken off the source, so that a removal cannot
    // change what is collected after it.
    std::vector<TypeMemoCours> memos;
    for (uint32_t n : FBase->XiMemoCours()->MemosDeCours(ACoursSource)) {
        TypeMemoCours m;
        FBase->XiMemoCours()->LireArticle(n, m);
        if (!(m.Domaine * ADomaineSource).EstVide() && !m.Libelle.empty()) memos.push_back(std::move(m));
    }
    ComPtr<IServiceMemoCours> serviceMemos;
    if (substitution && !memos.empty()) GetServiceMemoCours(FBase, serviceMemos);
    for (const TypeMemoCours& m : memos) {
        FLibellesMemos.Append(m.Libelle);
        FDomainesMemos.Append(m.Domaine);
        if (substitution) serviceMemos->Enlever(ACoursSource, m.Domaine * ADomaineSource);
    }

    FCahierDetache = 0;
    if (substitution)
        if (const uint32_t cahier = FBase->XiCahierDeTexte()->CahierDeTexteDuCoursSurDomaine(ACoursSource, ADomaineSource)) {
            ComPtr<IServiceCahierDeTexte> service;
            GetServiceCahierDeTexte(FBase, service);
            service->DetacherCoursTemporairement(cahier, ADomaineSource, FCahierDetache);
        }
}

void TInfosTransfertCours::EffectuerTransfert(uint32_t ACoursCible, const TypeDomaine& ADomaineCible) {
    const bool cibleSubstitution = EstStatutSubstitution(FBase->XiCours()->GetStatutCours(ACoursCible));

    if (cibleSubstitution == EstStatutSubstitution(FStatutSource)) {
        std::vector<uint32_t> semaines, etiquettes;
        for (uint32_t w = TVecteurSemaineCardinal::kPremiereSemaine; w <= TVecteurSemaineCardinal::kDerniereSemaine; ++w)
            if (const uint32_t e = FEtiquettes.GetValeur(TypeIntervalleDomaineHebdomadaire(w)); e > 0) {
                semaines.push_back(w);
                etiquettes.push_back(e);
            }
        if (!semaines.empty()) {
            ComPtr<IServiceRelationCoursEtiquette> service;
            GetServiceRelationCoursEtiquette(FBase, service);
            service->AffecterEtiquettesSemainesSurCours(ACoursCible, ADomaineCible, semaines, etiquettes);
        }
    }

    if (cibleSubstitution) {
        ComPtr<IServiceMemoCours> service;
        GetServiceMemoCours(FBase, service);
        service->Remplacer(ACoursCible, ADomaineCible, FLibellesMemos.Items(), FDomainesMemos.Items());
    }

    if (FCahierDetache != 0) {
        ComPtr<IServiceCahierDeTexte> service;
        GetServiceCahierDeTexte(FBase, service);
        service->RattacherCours(FCahierDetache, ACoursCible, ADomaineCible);
        FCahierDetache = 0;
    }
}

void TransfererAnnulationsCours(TBaseXiBrv* ABase, uint32_t ACoursSource, uint32_t ACoursCible,
                                bool ASupprimerSource, const TypeDomaine& ADomaine) {
    TXiAnnulationCours* table = ABase->XiAnnulationCours();
    // Read before the first addition, which may change the table's order when the target is
    // the source.
    const std::vector<uint32_t> numeros = table->NumerosAnnulationsDuCours(ACoursSource);
    std::vector<TypeAnnulationCours> annulations(numeros.size());
    for (size_t i = 0; i < numeros.size(); ++i) table->LireArticle(numeros[i], annulations[i]);

    bool absence = false;
    std::vector<uint32_t> aSupprimer;
    ComPtr<IServiceAnnulationCours> service;
    for (size_t i = 0; i < annulations.size(); ++i) {
        const TypeAnnulationCours& a = annulations[i];
        if (a.GenreCauseAnnulation == cacAbsence)
            absence = true;
        else if (const TypeDomaine communes = a.DomaineAnnulation * ADomaine; !communes.EstVide()) {
            if (!service) GetServiceAnnulationCours(ABase->ListeServices(), service);
            service->AjouterPourLeCours(ACoursCible, a.GenreCauseAnnulation, a.NumeroCauseAnnulation, communes);
        }
        if (ASupprimerSource) aSupprimer.push_back(numeros[i]);
    }

    if (!aSupprimer.empty()) {
        ComPtr<IServiceAnnulationCoursDirect> direct;
        GetServiceAnnulationCoursDirect(ABase, direct);
        direct->SupprimerTableau(aSupprimer, OOT_ContinuerSiErreur);
    }

    if (absence) {
        TypePlaceEtDuree placeEtDuree;
        ABase->XiCours()->GetPlaceEtDuree(ACoursCible, placeEtDuree);
        AnnulerPourAbsencesRessources(ABase, ACoursCible, placeEtDuree);
    }
}

void TransfererSubstitutionsCours(TBaseXiBrv* ABase, uint32_t ACoursSource, uint32_t ACoursCible) {
    TXiRelationCoursSubstitut* table = ABase->XiRelationCoursSubstitut();
    const std::vector<uint32_t> numeros = table->NumerosRelationsDuCoursNormal(ACoursSource);
    if (numeros.empty() || ACoursSource == ACoursCible) return;
    ComPtr<IServiceRelationCoursSubstitut> service;
    GetServiceRelationCoursSubstitut(ABase->ListeServices(), service);
    for (uint32_t n : numeros) {
        TypeRelationCoursSubstitut r;
        if (!table->TryLireArticle(n, r)) continue;
        service->Supprimer(n);
        uint32_t cree = 0;
        service->Creer(ACoursCible, r.NumeroCoursSubstitut, r.Domaine, cree);
    }
}

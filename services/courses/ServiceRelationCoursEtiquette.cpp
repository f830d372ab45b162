#include "services/courses/ServiceRelationCoursEtiquette.h"

#include "queries/cours/RequetesSubstituts.h"
#include "queries/schema/BaseXiBrv.h"
#include "queries/visu/RequetesVisuCours.h"
#include "services/courses/SignalChangementTlx.h"
#include "services/people/ServicesPersonnes.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_EtiquetteCours.h"
#include "tables/timetable/TableBrv_RelationCoursEtiquette.h"

TLX_CLASS_IMPL(TServiceRelationCoursEtiquette)

namespace {

constexpr uint32_t kDerniereSemaineEtiquette = TXiRelationCoursEtiquette::DerniereSemaine;

// The weeks 1 to 55 a set holds: a client's set may carry weeks 53 to 55 beyond the year's.
template <class F>
void PourChaqueSemaineEtiquette(const TypeDomaine& ADomaine, F&& AFaire) {
    for (uint32_t s = 1; s <= kDerniereSemaineEtiquette; ++s)
        if (ADomaine.Contient(s)) AFaire(s);
}

void NotifierChangementEtiquettes(TBaseXi* ABase) { SignalerChangementTlx(ABase, 0); }

} // namespace

void TServiceRelationCoursEtiquette::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiClientServeur_* t = b->XiRelationCoursEtiquette();
    EnregistrerService(IServiceRelationCoursEtiquette::Declaration(), 10,
                       ParametresArticlesParNom(IServiceRelationCoursEtiquette::Declaration(),
                                                {{u"ANumeroCours", b->XiCours()},
                                                 {u"ATableauCours", b->XiCours()},
                                                 {u"ANumeroEtiquette", b->XiEtiquetteCours()},
                                                 {u"ATableauEtiquettes", b->XiEtiquetteCours()},
                                                 {u"ANumeroCree", t},
                                                 {u"ANumeroRelationCoursEtiquette", t},
                                                 {u"ATableauRelationsCoursEtiquette", t}},
                                                {}));
}

void TServiceRelationCoursEtiquette::Creer(uint32_t ANumeroCours, uint32_t ANumeroEtiquette,
                                           uint32_t ASemaine, uint32_t& ANumeroCree) {
    TBaseXiBrv* b = Base();
    ANumeroCree = 0;
    TypeCours cours{};
    if (b->XiCours()->TryLireArticle(ANumeroCours, cours) && cours.StatutCours == EnseignementNormal) {
        // A normal course shows a label of its own only where something touches it.
        if (ASemaine > kDerniereSemaineEtiquette) return;
        if (!b->RequetesSubstituts()
                 ->DomaineCoursTouche(ANumeroCours, CDomainePlein, CToutesCausesAnnulation)
                 .Contient(ASemaine))
            return;
    }
    EnTransaction([&] {
        TypeRelationCoursEtiquette r{};
        b->XiRelationCoursEtiquette()->RemplirArticleDefaut(r);
        r.NumeroCours = ANumeroCours;
        r.NumeroEtiquetteCours = ANumeroEtiquette;
        r.Semaine = ASemaine;
        ANumeroCree = b->XiRelationCoursEtiquette()->CreerArticle(r);
        if (b->XiRelationCoursEtiquette()->Existe(ANumeroCree)) NotifierChangementEtiquettes(Base());
    });
}

void TServiceRelationCoursEtiquette::CreerParLeService(uint32_t ACours, uint32_t AEtiquette,
                                                       uint32_t ASemaine) {
    ComPtr<IServiceRelationCoursEtiquette> service;
    GetServiceDeListe(GetListeProxiesServices(), service);
    uint32_t cree = 0;
    service->Creer(ACours, AEtiquette, ASemaine, cree);
}

void TServiceRelationCoursEtiquette::AjouterDomaineEtiquetteSiPresenteSurToutAncienDomaine(
    uint32_t ANumeroCours, const TypeDomaine& AAncienDomaine, const TypeDomaine& ANouveauDomaine) {
    const TypeDomaine ajoute = ANouveauDomaine - AAncienDomaine;
    if (ajoute.EstVide()) return;
    uint32_t etiquette = 0;
    if (Base()->XiRelationCoursEtiquette()->EtiquetteUniqueSurDomaine(ANumeroCours, AAncienDomaine,
                                                                      etiquette))
        PropagerEtiquetteDuCoursSurDomaine(ANumeroCours, etiquette, ajoute);
}

void TServiceRelationCoursEtiquette::PropagerEtiquetteDuCoursSurDomaine(uint32_t ANumeroCours,
                                                                        uint32_t ANumeroEtiquette,
                                                                        const TypeDomaine& ADomaineAjoute) {
    TXiRelationCoursEtiquette* t = Base()->XiRelationCoursEtiquette();
    EnTransaction([&] {
        PourChaqueSemaineEtiquette(ADomaineAjoute, [&](uint32_t s) {
            if (t->RelationDuCoursEnSemaine(ANumeroCours, s) == 0)
                CreerParLeService(ANumeroCours, ANumeroEtiquette, s);
        });
    });
}

void TServiceRelationCoursEtiquette::ChangerEtiquetteDuCours(uint32_t ANumeroCours, uint32_t ANumeroEtiquette,
                                                             uint32_t ASemaine) {
    TBaseXiBrv* b = Base();
    EnTransaction([&] {
        b->XiCours()->VerifierArticle(ANumeroCours, false);
        b->XiEtiquetteCours()->VerifierArticle(ANumeroEtiquette, false);
        if (const uint32_t ancien =
                b->XiRelationCoursEtiquette()->RelationDuCoursEnSemaine(ANumeroCours, ASemaine))
            Supprimer(ancien);
        TypeDomaine semaine;
        semaine.AjouterSemaine(ASemaine);
        const String montre =
            b->RequetesVisuEtiquetteCours()->LibelleEtiquetteCours(ANumeroCours, semaine, false);
        if (b->XiEtiquetteCours()->GetArticleExistant(ANumeroEtiquette)->Contenu().Raison != montre) {
            uint32_t cree = 0;
            Creer(ANumeroCours, ANumeroEtiquette, ASemaine, cree);
        }
    });
}

void TServiceRelationCoursEtiquette::ChangerEtiquetteDesCours(std::span<const uint32_t> ATableauCours,
                                                              uint32_t ANumeroEtiquette, uint32_t ASemaine) {
    EnTransaction([&] {
        for (uint32_t c : ATableauCours) ChangerEtiquetteDuCours(c, ANumeroEtiquette, ASemaine);
    });
}

void TServiceRelationCoursEtiquette::AffecterEtiquettesSemainesSurCours(
    uint32_t ANumeroCours, const TypeDomaine& ADomaine, std::span<const uint32_t> ANumerosSemaines,
    std::span<const uint32_t> ATableauEtiquettes) {
    if (ANumerosSemaines.size() != ATableauEtiquettes.size())
        LeverModificationImpossible(Base()->XiRelationCoursEtiquette());
    if (!Base()->XiCours()->Existe(ANumeroCours) || ANumerosSemaines.empty()) return;
    EnTransaction([&] {
        for (size_t k = 0; k < ANumerosSemaines.size(); ++k) {
            const uint32_t s = ANumerosSemaines[k];
            if (s <= kDerniereSemaineEtiquette && ADomaine.Contient(s))
                ChangerEtiquetteDuCours(ANumeroCours, ATableauEtiquettes[k], s);
        }
    });
}

void TServiceRelationCoursEtiquette::SupprimerSiCoursNonAnnule(uint32_t ANumeroCours,
                                                               const TypeDomaineHebdomadaire& ADomaine) {
    TBaseXiBrv* b = Base();
    TypeCours cours{};
    if (!b->XiCours()->TryLireArticle(ANumeroCours, cours) || cours.StatutCours != EnseignementNormal) return;
    // A public holiday alone does not keep a label: the course is not cancelled there.
    TypeCausesAnnulationCours causes = CToutesCausesAnnulation;
    causes.Exclude(cacJourFerie);
    const TypeDomaine semaines = (cours.DomaineCours - b->RequetesSubstituts()->DomaineCoursTouche(
                                                           ANumeroCours, cours.DomaineCours, causes)) *
                                 TypeDomaine(ADomaine);
    const std::vector<uint32_t> liens =
        b->XiRelationCoursEtiquette()->RelationsDuCoursSurDomaine(ANumeroCours, semaines);
    if (!liens.empty()) SupprimerTableau(liens, OOT_AnnulerSiErreur);
}

void TServiceRelationCoursEtiquette::Supprimer(uint32_t ANumeroRelationCoursEtiquette) {
    TXiRelationCoursEtiquette* t = Base()->XiRelationCoursEtiquette();
    t->VerifierArticle(ANumeroRelationCoursEtiquette, false);
    EnTransaction([&] {
        t->Supprimer(ANumeroRelationCoursEtiquette);
        NotifierChangementEtiquettes(Base());
    });
}

ComPtr<IResultat>
TServiceRelationCoursEtiquette::SupprimerTableau(std::span<const uint32_t> ATableauRelationsCoursEtiquette,
                                                 TypeOptionOperationTableau AOption) {
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(Base()->XiRelationCoursEtiquette(), true, ATableauRelationsCoursEtiquette,
                            AOption, CT_ToutesExceptions, [&](uint32_t n) { Supprimer(n); });
    });
    return r;
}

void TServiceRelationCoursEtiquette::EtiqueterCoursPourConseilSiPasDeja(uint32_t ANumeroCours,
                                                                        const TypeDomaine& ADomaine) {
    TBaseXiBrv* b = Base();
    EnTransaction([&] {
        const uint32_t conseil = b->XiEtiquetteCours()->GetNumeroStd(OCEC_Pre_AnnuleParConseil);
        PourChaqueSemaineEtiquette(ADomaine, [&](uint32_t s) {
            if (b->XiRelationCoursEtiquette()->EtiquetteDuCoursEnSemaine(ANumeroCours, s) == 0) {
                uint32_t cree = 0;
                Creer(ANumeroCours, conseil, s, cree);
            }
        });
    });
}

#include "services/rooms/ServiceRelationSalles.h"

#include "declarations/calendar/ServiceDisponibilite.h"
#include "queries/disponibilite/RequetesDisponibilite.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/people/ReferencantsPersonne.h"
#include "tables/timetable/TableBrv_Disponibilite.h"

TLX_CLASS_IMPL(TServiceRelationSalles)

void TServiceRelationSalles::DeclarerProxies() {
    TXiClientServeur_* t = Base()->XiRelationSalles();
    TXiClientServeur_* salles = Base()->XiSalle();
    EnregistrerService(IServiceRelationSalles::Declaration(), 10,
                       {{u"CreerSurModele", u"ARelationSalles", t, true},
                        {u"CreerSurModele", u"ANumeroCree", t},
                        {u"Creer", u"ANumeroCree", t},
                        {u"Creer", u"ANumeroGroupe", salles},
                        {u"Creer", u"ANumeroSalle", salles},
                        {u"ModifierPrioriteSalle", u"ANumeroRelationSalles", t},
                        {u"MiseAJourPrioriteTableau", u"ATableauRelationSalles.Elements", t},
                        {u"RaccrochementGroupeTableau", u"ATableauRelationSalles.Elements", t},
                        {u"RaccrochementGroupeTableau", u"ANumeroGroupe", salles},
                        {u"Supprimer", u"ANumeroRelationSalles", t},
                        {u"SupprimerTableau", u"ATableauRelationsSalles.Elements", t}});
}

TypeRelationSalles TServiceRelationSalles::Lire(uint32_t ANumeroRelationSalles) const {
    TypeRelationSalles r{};
    if (!Base()->XiRelationSalles()->TryLireArticle(ANumeroRelationSalles, r)) LeverArticleInexistant(Base()->XiRelationSalles());
    return r;
}

void TServiceRelationSalles::CreerSurModele(TypeRelationSalles& ARelationSalles, uint32_t& ANumeroCree) {
    TBaseXiBrv* b = Base();
    EnTransaction([&] {
        ANumeroCree = b->XiRelationSalles()->CreerArticle(ARelationSalles);
        // The member's own availabilities give way to the group's.
        const std::vector<uint32_t> dispos = b->XiDisponibilite()->NumerosDisponibilitesDeLArticle(ARelationSalles.NumeroSalle, GA_Salle);
        AppelerSiReferencants<IServiceDisponibilite>(*this, dispos,
                                                     [&](auto* s) { s->SupprimerTableau(dispos, OOT_AnnulerSiErreur); });
    });
}

void TServiceRelationSalles::Creer(uint32_t ANumeroGroupe, uint32_t ANumeroSalle, uint32_t APriorite, uint32_t& ANumeroCree) {
    TypeRelationSalles r{};
    Base()->XiRelationSalles()->RemplirArticleDefaut(r);
    r.NumeroGroupe = ANumeroGroupe;
    r.NumeroSalle = ANumeroSalle;
    r.PrioriteSalle = APriorite;
    CreerSurModele(r, ANumeroCree);
}

void TServiceRelationSalles::ModifierPrioriteSalle(uint32_t ANumeroRelationSalles, uint32_t APriorite) {
    EnTransaction([&] {
        TypeRelationSalles r = Lire(ANumeroRelationSalles);
        r.PrioriteSalle = APriorite;
        Base()->XiRelationSalles()->ModifierArticle(ANumeroRelationSalles, r);
    });
}

ComPtr<IResultat> TServiceRelationSalles::MiseAJourPrioriteTableau(std::span<const uint32_t> ATableauRelationSalles,
                                                                   TypeOptionOperationTableau AOption) {
    ComPtr<IResultat> resultat;
    EnTransaction([&] {
        uint32_t rang = 0;
        resultat = ExecuterTableau(Base()->XiRelationSalles(), false, ATableauRelationSalles, AOption, CT_ToutesExceptions,
                                   [&](uint32_t l) {
                                       const uint32_t priorite = ++rang;
                                       if (Lire(l).PrioriteSalle != priorite) ModifierPrioriteSalle(l, priorite);
                                   });
    });
    return resultat;
}

ComPtr<IResultat> TServiceRelationSalles::RaccrochementGroupeTableau(std::span<const uint32_t> ATableauRelationSalles,
                                                                     uint32_t ANumeroGroupe, uint32_t APrioriteMax,
                                                                     TypeOptionOperationTableau AOption) {
    ComPtr<IResultat> resultat;
    EnTransaction([&] {
        uint32_t priorite = APrioriteMax;
        resultat = ExecuterTableau(Base()->XiRelationSalles(), false, ATableauRelationSalles, AOption, CT_ToutesExceptions,
                                   [&](uint32_t l) {
                                       const uint32_t salle = Lire(l).NumeroSalle;
                                       Supprimer(l);
                                       uint32_t cree = 0;
                                       Creer(ANumeroGroupe, salle, ++priorite, cree);
                                   });
    });
    return resultat;
}

void TServiceRelationSalles::Supprimer(uint32_t ANumeroRelationSalles) {
    TBaseXiBrv* b = Base();
    const TypeRelationSalles r = Lire(ANumeroRelationSalles);
    EnTransaction([&] {
        // The member leaves with a copy of the availabilities that applied to it: those of the
        // group's topmost group, a group inside a group keeping none of its own. A member that is
        // that topmost group itself (groups listing each other) already holds them.
        const uint32_t source = b->RequetesDisponibilite()->RessourceDeDisponibilite(Salle, r.NumeroGroupe);
        if (source != r.NumeroSalle &&
            !b->XiDisponibilite()->NumerosDisponibilitesDeLArticle(source, GA_Salle).empty()) {
            ComPtr<IServiceDisponibilite> dispos;
            GetServiceDisponibilite(GetListeProxiesServices(), dispos);
            dispos->CopierArticle(GA_Salle, source, r.NumeroSalle, OOT_ContinuerSiErreur);
        }
        b->XiRelationSalles()->Supprimer(ANumeroRelationSalles);
    });
}

ComPtr<IResultat> TServiceRelationSalles::SupprimerTableau(std::span<const uint32_t> ATableauRelationsSalles,
                                                           TypeOptionOperationTableau AOption) {
    ComPtr<IResultat> resultat;
    EnTransaction([&] {
        resultat = ExecuterTableau(Base()->XiRelationSalles(), true, ATableauRelationsSalles, AOption, CT_ToutesExceptions,
                                   [&](uint32_t l) { Supprimer(l); });
    });
    return resultat;
}

#include "services/courses/ServiceAlignementPrevisionnel.h"

#include "queries/schema/BaseXiBrv.h"
#include "services/courses/ServiceCoursPrevisionnel.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/timetable/TableBrv_Matiere.h"

#include <algorithm>
#include <set>

TLX_CLASS_IMPL(TServiceAlignementPrevisionnel)

void TServiceAlignementPrevisionnel::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiAlignementPrevisionnel* t = b->XiAlignementPrevisionnel();
    TXiMatiere* m = b->XiMatiere();
    EnregistrerService(IServiceAlignementPrevisionnel::Declaration(), 10,
                       {{u"CreerSurModele", u"AAlignementPrevisionnel", t, true},
                        {u"CreerSurModele", u"ANumeroCree", t},
                        {u"Creer", u"ANumeroCree", t},
                        {u"ModifierMatiere", u"ANumeroAlignementPrevisionnel", t},
                        {u"ModifierCouleur", u"ANumeroAlignementPrevisionnel", t},
                        {u"RegrouperAvecCible", u"ANumeroAlignementPrevisionnel", t},
                        {u"Supprimer", u"ANumeroAlignementPrevisionnel", t},
                        {u"RegrouperAvecCible", u"ANumeroAlignementsPrevisionnelCible", t},
                        {u"RegrouperTableauAvecCible", u"ANumeroAlignementPrevisionnelCible", t},
                        {u"ModifierMatiereTableau", u"ATableauAlignementsPrevisionnel.Elements", t},
                        {u"RegrouperTableauAvecCible", u"ATableauAlignementsPrevisionnel.Elements", t},
                        {u"SupprimerTableau", u"ATableauAlignementsPrevisionnel.Elements", t},
                        {u"Creer", u"ANumeroMatiere", m},
                        {u"ModifierMatiere", u"ANumeroMatiere", m},
                        {u"ModifierMatiereTableau", u"ANumeroMatiere", m},
                        {u"RegrouperAvecCible", u"ANumeroMatiere", m},
                        {u"RegrouperTableauAvecCible", u"ANumeroMatiere", m}});
}

void TServiceAlignementPrevisionnel::CreerSurModele(TypeAlignementPrevisionnel& AAlignementPrevisionnel,
                                                    uint32_t& ANumeroCree) {
    ANumeroCree = Base()->XiAlignementPrevisionnel()->CreerArticle(AAlignementPrevisionnel);
}

void TServiceAlignementPrevisionnel::Creer(uint32_t ANumeroMatiere, TColor ACouleur, uint32_t& ANumeroCree) {
    TXiAlignementPrevisionnel* t = Base()->XiAlignementPrevisionnel();
    TypeAlignementPrevisionnel a{};
    t->RemplirArticleDefaut(a);
    a.NumeroMatiere = ANumeroMatiere;
    a.Couleur = ACouleur;
    ANumeroCree = t->CreerArticle(a);
}

void TServiceAlignementPrevisionnel::ModifierMatiere(uint32_t ANumeroAlignementPrevisionnel,
                                                     uint32_t ANumeroMatiere) {
    Base()->XiMatiere()->VerifierArticle(ANumeroMatiere, false);
    TXiAlignementPrevisionnel* t = Base()->XiAlignementPrevisionnel();
    TypeAlignementPrevisionnel a;
    t->LireArticle(ANumeroAlignementPrevisionnel, a);
    a.NumeroMatiere = ANumeroMatiere;
    t->ModifierArticle(ANumeroAlignementPrevisionnel, a);
}

ComPtr<IResultat> TServiceAlignementPrevisionnel::ModifierMatiereTableau(
    std::span<const uint32_t> ATableauAlignementsPrevisionnel, uint32_t ANumeroMatiere,
    TypeOptionOperationTableau AOption) {
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(Base()->XiAlignementPrevisionnel(), false, ATableauAlignementsPrevisionnel, AOption,
                            CT_ToutesExceptions, [&](uint32_t n) { ModifierMatiere(n, ANumeroMatiere); }, false);
    });
    return r;
}

void TServiceAlignementPrevisionnel::ModifierCouleur(uint32_t ANumeroAlignementPrevisionnel, TColor ACouleur) {
    TXiAlignementPrevisionnel* t = Base()->XiAlignementPrevisionnel();
    TypeAlignementPrevisionnel a;
    t->LireArticle(ANumeroAlignementPrevisionnel, a);
    a.Couleur = ACouleur;
    t->ModifierArticle(ANumeroAlignementPrevisionnel, a);
}

void TServiceAlignementPrevisionnel::ReporterAlignementMatiere(uint32_t AAlignementMatiere, uint32_t ACible,
                                                               uint32_t ACoursCible) {
    TBaseXiBrv* b = Base();
    TXiAlignementMatierePrevisionnel* am = b->XiAlignementMatierePrevisionnel();
    TXiProfesseurPrevisionnel* pp = b->XiProfesseurPrevisionnel();
    TypeAlignementMatierePrevisionnel x;
    if (!am->TryLireArticle(AAlignementMatiere, x)) return;
    const std::vector<uint32_t> services =
        b->XiServicePrevisionnel()->NumerosServicesPrevDeLAlignementMatiere(AAlignementMatiere);
    uint32_t y = am->ChercherAlignementMatiere(x.NumeroMatiere, ACible);
    if (y == 0) {
        ComPtr<IServiceAlignementMatierePrevisionnel> sam;
        GetServiceAlignementMatierePrevisionnel(GetListeProxiesServices(), sam);
        sam->Creer(x.NumeroMatiere, ACible, y);
    }
    // Named teachers of both sides once each; as many unnamed ones as the side that had more.
    std::set<uint32_t> nommes;
    auto compter = [&](uint32_t AAlignement) {
        uint32_t anonymes = 0;
        TypeProfesseurPrevisionnel p;
        for (uint32_t n : pp->NumerosProfesseursDeLAlignement(AAlignement)) {
            if (!pp->TryLireArticle(n, p)) continue;
            if (p.NumeroProfSouhaite != 0 && b->XiProfesseur()->Existe(p.NumeroProfSouhaite))
                nommes.insert(p.NumeroProfSouhaite);
            else
                ++anonymes;
        }
        return anonymes;
    };
    const uint32_t i = compter(AAlignementMatiere);
    const uint32_t j = compter(y);
    ComPtr<IServiceProfesseurPrevisionnel> profs;
    GetServiceProfesseurPrevisionnel(GetListeProxiesServices(), profs);
    if (const std::vector<uint32_t> deY = pp->NumerosProfesseursDeLAlignement(y); !deY.empty())
        profs->SupprimerTableau(deY, OOT_AnnulerSiErreur);
    uint32_t cree = 0;
    for (uint32_t k = 0; k < std::max(i, j); ++k) profs->Creer(y, ACoursCible, 0, cree);
    for (uint32_t prof : nommes) profs->Creer(y, ACoursCible, prof, cree);
    if (!services.empty()) {
        ComPtr<IServiceServicePrevisionnel> sp;
        GetServiceServicePrevisionnel(GetListeProxiesServices(), sp);
        sp->ModifierAlignementMatierePrevisionnelTableau(services, y, OOT_AnnulerSiErreur);
    }
}

void TServiceAlignementPrevisionnel::RegrouperAvecCible(uint32_t ANumeroAlignementPrevisionnel,
                                                        uint32_t ANumeroAlignementsPrevisionnelCible,
                                                        uint32_t ANumeroMatiere, TColor ACouleur) {
    TBaseXiBrv* b = Base();
    TXiAlignementPrevisionnel* t = b->XiAlignementPrevisionnel();
    TXiCoursPrevisionnel* cours = b->XiCoursPrevisionnel();
    const uint32_t source = ANumeroAlignementPrevisionnel, cible = ANumeroAlignementsPrevisionnelCible;
    t->VerifierArticle(cible, true);
    b->XiMatiere()->VerifierArticle(ANumeroMatiere, false);
    TypeAlignementPrevisionnel a;
    t->LireArticle(source, a);
    const uint32_t coursCible = cours->NumeroCoursPrevDeLAlignement(cible);
    const uint32_t coursSource = cours->NumeroCoursPrevDeLAlignement(source);
    if (coursCible == 0 || coursSource == 0) LeverArticleInexistant(cours);
    EnTransaction([&] {
        for (uint32_t x : b->XiAlignementMatierePrevisionnel()->NumerosAlignementsMatiereDeLAlignement(source))
            ReporterAlignementMatiere(x, cible, coursCible);
        ComPtr<IServiceCoursPrevisionnel> sc;
        GetServiceCoursPrevisionnel(GetListeProxiesServices(), sc);
        sc->Supprimer(coursSource);
        Supprimer(source);
        sc->ModifierNiveau(coursCible, TServiceCoursPrevisionnel::NiveauCommunDeLAlignement(b, cible));
        TypeAlignementPrevisionnel c;
        t->LireArticle(cible, c);
        c.NumeroMatiere = ANumeroMatiere;
        c.Couleur = ACouleur;
        t->ModifierArticle(cible, c);
    });
}

ComPtr<IResultat> TServiceAlignementPrevisionnel::RegrouperTableauAvecCible(
    std::span<const uint32_t> ATableauAlignementsPrevisionnel, uint32_t ANumeroAlignementPrevisionnelCible,
    uint32_t ANumeroMatiere, TColor ACouleur, TypeOptionOperationTableau AOption) {
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(Base()->XiAlignementPrevisionnel(), false, ATableauAlignementsPrevisionnel, AOption,
                            CT_ToutesExceptions, [&](uint32_t n) {
                                RegrouperAvecCible(n, ANumeroAlignementPrevisionnelCible, ANumeroMatiere, ACouleur);
                            }, false);
    });
    return r;
}

void TServiceAlignementPrevisionnel::Supprimer(uint32_t ANumeroAlignementPrevisionnel) {
    EnTransaction([&] {
        TBaseXiBrv* b = Base();
        TXiAlignementPrevisionnel* t = b->XiAlignementPrevisionnel();
        t->VerifierArticle(ANumeroAlignementPrevisionnel, false);
        if (const std::vector<uint32_t> matieres =
                b->XiAlignementMatierePrevisionnel()->NumerosAlignementsMatiereDeLAlignement(
                    ANumeroAlignementPrevisionnel);
            !matieres.empty()) {
            ComPtr<IServiceAlignementMatierePrevisionnel> s;
            GetServiceAlignementMatierePrevisionnel(GetListeProxiesServices(), s);
            s->SupprimerTableau(matieres, OOT_AnnulerSiErreur);
        }
        if (const std::vector<uint32_t> cours =
                b->XiCoursPrevisionnel()->NumerosCoursPrevDeLAlignement(ANumeroAlignementPrevisionnel);
            !cours.empty()) {
            ComPtr<IServiceCoursPrevisionnel> s;
            GetServiceCoursPrevisionnel(GetListeProxiesServices(), s);
            s->SupprimerTableau(cours, OOT_AnnulerSiErreur);
        }
        t->Supprimer(ANumeroAlignementPrevisionnel);
    });
}

ComPtr<IResultat> TServiceAlignementPrevisionnel::SupprimerTableau(
    std::span<const uint32_t> ATableauAlignementsPrevisionnel, TypeOptionOperationTableau AOption) {
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(Base()->XiAlignementPrevisionnel(), true, ATableauAlignementsPrevisionnel, AOption,
                            CT_ToutesExceptions, [&](uint32_t n) { Supprimer(n); }, false);
    });
    return r;
}

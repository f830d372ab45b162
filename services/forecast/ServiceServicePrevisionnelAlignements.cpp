// The alignments of leaf forecast services: made for a leaf with duration, given up when the
// leaf leaves them (its course handed back or copied), and split when a leaf is detached.

#include "queries/previsions/RequetesPrevisionnels.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/forecast/ServiceServicePrevisionnel.h"
#include "tables/timetable/TableBrv_AlignementMatierePrevisionnel.h"
#include "tables/timetable/TableBrv_ClassePrev.h"

void TServiceServicePrevisionnel::CreerAlignement(uint32_t ANumeroServicePrevisionnel) {
    const TypeServicePrevisionnel s = Lire(ANumeroServicePrevisionnel);
    if (!TXiServicePrevisionnel::EstServicePrevisionnelFeuilleAvecDuree(s) || s.NumeroAlignementMatiere != 0)
        return;
    EnTransaction([&] {
        TBaseXiBrv* b = Base();
        uint32_t alignement = 0, alignementMatiere = 0;
        Fournisseur<IServiceAlignementPrevisionnel>()->Creer(
            s.NumeroMatiere, TXiAlignementPrevisionnel::CouleurAucune(), alignement);
        Fournisseur<IServiceAlignementMatierePrevisionnel>()->Creer(s.NumeroMatiere, alignement, alignementMatiere);
        uint32_t cours = CoursDuService(ANumeroServicePrevisionnel);
        TypeCoursPrevisionnel c;
        if (cours != 0 && b->XiCoursPrevisionnel()->TryLireArticle(cours, c)) {
            c.NumeroAlignementPrev = alignement;
            c.NumeroServicePrev = 0;
            Fournisseur<IServiceCoursPrevisionnel>()->ModifierSurModele(cours, c);
            ModifierAlignementMatierePrevisionnel(ANumeroServicePrevisionnel, alignementMatiere);
        } else {
            ModifierAlignementMatierePrevisionnel(ANumeroServicePrevisionnel, alignementMatiere);
            Fournisseur<IServiceCoursPrevisionnel>()->CreerPourService(ANumeroServicePrevisionnel, alignement,
                                                                 cours);
        }
        uint32_t prof = 0;
        Fournisseur<IServiceProfesseurPrevisionnel>()->Creer(alignementMatiere, cours, 0, prof);
    });
}

void TServiceServicePrevisionnel::SupprimerAlignement(uint32_t ANumeroServicePrevisionnel) {
    const TypeServicePrevisionnel s = Lire(ANumeroServicePrevisionnel);
    TBaseXiBrv* b = Base();
    TXiAlignementMatierePrevisionnel* ams = b->XiAlignementMatierePrevisionnel();
    if (s.NumeroAlignementMatiere == 0 || !ams->Existe(s.NumeroAlignementMatiere)) return;
    EnTransaction([&] {
        TXiServicePrevisionnel* t = b->XiServicePrevisionnel();
        const uint32_t alignement = t->NumeroAlignementPrevDuService(ANumeroServicePrevisionnel);
        const uint32_t nombre = t->NombreServicesDeLAlignement(alignement);
        const uint32_t cours = CoursDuService(ANumeroServicePrevisionnel);
        TypeCoursPrevisionnel c;
        const bool coursLu = cours != 0 && b->XiCoursPrevisionnel()->TryLireArticle(cours, c);
        auto rendre = [&](TypeCoursPrevisionnel& ACours) {
            ACours.NumeroAlignementPrev = 0;
            ACours.NumeroServicePrev = ANumeroServicePrevisionnel;
            ACours.NumeroNiveau = NiveauDeLaClasse(s.NumeroClassePrev);
        };
        if (nombre <= 1) {
            if (coursLu) {
                rendre(c);
                Fournisseur<IServiceCoursPrevisionnel>()->ModifierSurModele(cours, c);
            }
            if (alignement != 0 && b->XiAlignementPrevisionnel()->Existe(alignement)) {
                // The subject alignment goes with it; the service keeps no dangling number.
                ModifierAlignementMatierePrevisionnel(ANumeroServicePrevisionnel, 0);
                Fournisseur<IServiceAlignementPrevisionnel>()->Supprimer(alignement);
            }
        } else {
            if (s.DureeTotale() > 0.0 && coursLu) {
                rendre(c);
                uint32_t cree = 0;
                Fournisseur<IServiceCoursPrevisionnel>()->CreerSurModele(c, cree);
            }
            if (t->NombreServicesDeLAlignementMatiere(s.NumeroAlignementMatiere) <= 1) {
                ModifierAlignementMatierePrevisionnel(ANumeroServicePrevisionnel, 0);
                Fournisseur<IServiceAlignementMatierePrevisionnel>()->Supprimer(s.NumeroAlignementMatiere);
            }
        }
        if (t->Existe(ANumeroServicePrevisionnel) &&
            Lire(ANumeroServicePrevisionnel).NumeroAlignementMatiere != 0)
            ModifierAlignementMatierePrevisionnel(ANumeroServicePrevisionnel, 0);
        if (alignement != 0 && b->XiAlignementPrevisionnel()->Existe(alignement)) {
            const std::vector<uint32_t> restants = t->EnsembleServicesDeLAlignement(alignement).GetItems();
            if (restants.size() == 1) {
                Fournisseur<IServiceAlignementPrevisionnel>()->ModifierMatiere(alignement,
                                                                         Lire(restants[0]).NumeroMatiere);
                Fournisseur<IServiceAlignementPrevisionnel>()->ModifierCouleur(
                    alignement, TXiAlignementPrevisionnel::CouleurAucune());
            }
        }
    });
}

void TServiceServicePrevisionnel::DetacherDAlignement(uint32_t ANumeroServicePrevisionnel,
                                                      bool AConserverProfesseurs) {
    const TypeServicePrevisionnel s = Lire(ANumeroServicePrevisionnel);
    TBaseXiBrv* b = Base();
    TXiAlignementMatierePrevisionnel* ams = b->XiAlignementMatierePrevisionnel();
    const uint32_t am = s.NumeroAlignementMatiere;
    if (am == 0 || !ams->Existe(am)) return;
    EnTransaction([&] {
        TXiServicePrevisionnel* t = b->XiServicePrevisionnel();
        TXiAlignementPrevisionnel* alignements = b->XiAlignementPrevisionnel();
        const uint32_t cours = CoursDuService(ANumeroServicePrevisionnel);
        TypeCoursPrevisionnel c{};
        const bool coursLu = cours != 0 && b->XiCoursPrevisionnel()->TryLireArticle(cours, c);
        const uint32_t ancien = t->NumeroAlignementPrevDuService(ANumeroServicePrevisionnel);
        if (t->NombreServicesDeLAlignement(ancien) <= 1) {
            if (ancien != 0 && alignements->Existe(ancien)) {
                Fournisseur<IServiceAlignementPrevisionnel>()->ModifierMatiere(ancien, s.NumeroMatiere);
                Fournisseur<IServiceAlignementPrevisionnel>()->ModifierCouleur(
                    ancien, TXiAlignementPrevisionnel::CouleurAucune());
            }
            return;
        }
        const std::vector<uint32_t> profs =
            b->XiProfesseurPrevisionnel()->NumerosProfesseursDeLAlignement(am);
        const bool seulDeAM = t->NombreServicesDeLAlignementMatiere(am) <= 1;
        uint32_t a2 = 0, am2 = am, c2 = 0;
        Fournisseur<IServiceAlignementPrevisionnel>()->Creer(s.NumeroMatiere,
                                                       TXiAlignementPrevisionnel::CouleurAucune(), a2);
        if (seulDeAM) {
            TypeAlignementMatierePrevisionnel x;
            ams->LireArticle(am, x);
            x.NumeroAlignementPrev = a2;
            Fournisseur<IServiceAlignementMatierePrevisionnel>()->ModifierSurModele(am, x);
        } else {
            Fournisseur<IServiceAlignementMatierePrevisionnel>()->Creer(s.NumeroMatiere, a2, am2);
            ModifierAlignementMatierePrevisionnel(ANumeroServicePrevisionnel, am2);
        }
        TypeCoursPrevisionnel n = c;
        if (!coursLu) b->XiCoursPrevisionnel()->RemplirArticleDefaut(n);
        n.NumeroServicePrev = 0;
        n.NumeroAlignementPrev = a2;
        n.NumeroNiveau = NiveauDeLAlignement(a2);
        Fournisseur<IServiceCoursPrevisionnel>()->CreerSurModele(n, c2);
        if (ancien != 0 && alignements->Existe(ancien)) {
            const std::vector<uint32_t> restants = t->EnsembleServicesDeLAlignement(ancien).GetItems();
            if (restants.size() == 1) {
                Fournisseur<IServiceAlignementPrevisionnel>()->ModifierMatiere(ancien,
                                                                         Lire(restants[0]).NumeroMatiere);
                Fournisseur<IServiceAlignementPrevisionnel>()->ModifierCouleur(
                    ancien, TXiAlignementPrevisionnel::CouleurAucune());
                if (coursLu)
                    Fournisseur<IServiceCoursPrevisionnel>()->ModifierNiveau(cours, NiveauDeLAlignement(ancien));
            }
        }
        if (!AConserverProfesseurs) {
            if (const std::vector<uint32_t> actuels =
                    b->XiProfesseurPrevisionnel()->NumerosProfesseursDeLAlignement(am2);
                !actuels.empty())
                Fournisseur<IServiceProfesseurPrevisionnel>()->SupprimerTableau(actuels, OOT_AnnulerSiErreur);
            uint32_t prof = 0;
            Fournisseur<IServiceProfesseurPrevisionnel>()->Creer(am2, c2, 0, prof);
        } else if (!seulDeAM) {
            const TypeDuree duree = b->RequetesPrevisionnels()->DureeCoursPrevisionnel(c2, true);
            TypeProfesseurPrevisionnel p;
            for (uint32_t n : profs) {
                if (!b->XiProfesseurPrevisionnel()->TryLireArticle(n, p)) continue;
                p.NumeroAlignementMatiere = am2;
                p.Duree = duree;
                uint32_t cree = 0;
                Fournisseur<IServiceProfesseurPrevisionnel>()->CreerSurModele(p, cree);
            }
        }
    });
}

ComPtr<IResultat>
TServiceServicePrevisionnel::DetacherTableauDAlignement(std::span<const uint32_t> ATableauServices,
                                                        bool AConserverProfesseurs,
                                                        TypeOptionOperationTableau AOption) {
    return Tableau(ATableauServices, AOption, false,
                   [&](uint32_t n) { DetacherDAlignement(n, AConserverProfesseurs); });
}

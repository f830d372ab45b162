#include "services/forecast/ServicesProfesseursPrevisionnels.h"

#include "declarations/staff/ServicesLiensProfesseurs.h"
#include "queries/previsions/RequetesPrevisionnels.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/forecast/ParcoursPrevisionnel.h"
#include "services/people/ServicesPersonnes.h"
#include "services/teaching/LiensModifies.h"
#include "tables/common/ExceptionsServices.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/people/TableBrv_RelationProfMatiere.h"
#include "tables/people/TableBrv_RelationProfNiveau.h"
#include "tables/references/TableBrv_Discipline.h"
#include "tables/references/TableBrv_Niveau.h"
#include "tables/timetable/TableBrv_AlignementMatierePrevisionnel.h"
#include "tables/timetable/TableBrv_Matiere.h"

#include <algorithm>

TLX_CLASS_IMPL(TServiceProfesseurPrevisionnel)
TLX_CLASS_IMPL(TServiceRelationProfesseurPrevisionnel)

void TServiceProfesseurPrevisionnel::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiProfesseurPrevisionnel* t = b->XiProfesseurPrevisionnel();
    EnregistrerService(
        IServiceProfesseurPrevisionnel::Declaration(), 10,
        ParametresArticlesParNom(IServiceProfesseurPrevisionnel::Declaration(),
                                 {{u"ANumeroProfesseurPrevisionnel", t},
                                  {u"ANumeroProfesseurPrevARegrouper", t},
                                  {u"ANumeroCree", t},
                                  {u"ATableauArticles", t},
                                  {u"ANumeroAlignementMatiere", b->XiAlignementMatierePrevisionnel()},
                                  {u"ANumeroCoursPrevisionnel", b->XiCoursPrevisionnel()},
                                  {u"ANumeroProfSouhaite", b->XiProfesseur()},
                                  {u"ANumeroProfPropose", b->XiProfesseur()},
                                  {u"ANumeroDiscipline", b->XiDiscipline()}},
                                 {{u"AProfesseurPrevisionnel", t}}));
}

TypeProfesseurPrevisionnel TServiceProfesseurPrevisionnel::Lire(uint32_t AProfesseur) const {
    TypeProfesseurPrevisionnel p;
    Base()->XiProfesseurPrevisionnel()->LireArticle(AProfesseur, p);
    return p;
}

void TServiceProfesseurPrevisionnel::Ecrire(uint32_t AProfesseur, const TypeProfesseurPrevisionnel& AValeur) {
    TypeProfesseurPrevisionnel p = AValeur;
    Base()->XiProfesseurPrevisionnel()->ModifierArticle(AProfesseur, p);
}

uint32_t TServiceProfesseurPrevisionnel::Pere(uint32_t AProfesseur) {
    const uint32_t pere = Base()->XiRelationProfesseurPrevisionnel()->NumeroPereDuProfesseurPrev(AProfesseur);
    return pere == AProfesseur ? 0 : pere;
}

std::vector<uint32_t> TServiceProfesseurPrevisionnel::Fils(uint32_t AProfesseur) {
    TXiRelationProfesseurPrevisionnel* r = Base()->XiRelationProfesseurPrevisionnel();
    // The father's links through its index, taken in the order of their numbers (the order the
    // children are handed on in).
    std::vector<uint32_t> liens =
        NumerosParChamp(r->IndexPereFils, &TypeRelationProfesseurPrevisionnel::NumeroPere, AProfesseur);
    std::sort(liens.begin(), liens.end());
    std::vector<uint32_t> fils;
    for (uint32_t n : liens)
        if (const uint32_t f = r->GetArticleExistant(n)->Contenu().NumeroFils; f != AProfesseur) fils.push_back(f);
    return fils;
}

void TServiceProfesseurPrevisionnel::VerifierEnumerations(TypeEtatServiceRepart AEtat,
                                                          TypeCauseEchecRepart ACause) const {
    if (uint32_t(AEtat) > uint32_t(EnEchecRepart) ||
        uint32_t(ACause) > uint32_t(ceMaxClasseAtteintPourNiveau))
        throw EArgumentInvalide(u"Etat de répartition hors de son domaine");
}

ComPtr<IResultat> TServiceProfesseurPrevisionnel::Tableau(std::span<const uint32_t> ANumeros,
                                                          TypeOptionOperationTableau AOption,
                                                          bool ASuppression,
                                                          const std::function<void(uint32_t)>& AOperation) {
    return ExecuterTableauDeLiens(*this, Base()->XiProfesseurPrevisionnel(), ASuppression, ANumeros, AOption,
                                  false, AOperation);
}

void TServiceProfesseurPrevisionnel::CreerSurModele(TypeProfesseurPrevisionnel& AProfesseurPrevisionnel,
                                                    uint32_t& ANumeroCree) {
    VerifierEnumerations(AProfesseurPrevisionnel.EtatService, AProfesseurPrevisionnel.CauseEchec);
    ANumeroCree = Base()->XiProfesseurPrevisionnel()->CreerArticle(AProfesseurPrevisionnel);
}

void TServiceProfesseurPrevisionnel::Creer(uint32_t ANumeroAlignementMatiere,
                                           uint32_t ANumeroCoursPrevisionnel, uint32_t ANumeroProfSouhaite,
                                           uint32_t& ANumeroCree) {
    TBaseXiBrv* b = Base();
    TRequetesPrevisionnels* r = b->RequetesPrevisionnels();
    TXiProfesseurPrevisionnel* t = b->XiProfesseurPrevisionnel();
    TypeProfesseurPrevisionnel p{};
    t->RemplirArticleDefaut(p);
    p.NumeroAlignementMatiere = ANumeroAlignementMatiere;
    p.Duree = r->DureeCoursPrevisionnel(ANumeroCoursPrevisionnel, true);
    p.NumeroProfSouhaite = ANumeroProfSouhaite;
    p.NumeroDiscipline = r->DisciplineProfesseurPrevisionnel(ANumeroProfSouhaite, ANumeroAlignementMatiere);
    p.ProfDeLaDiscipline = p.NumeroDiscipline != 0;
    EnTransaction([&] {
        ANumeroCree = t->CreerArticle(p);
        if (ANumeroProfSouhaite == 0 || !b->XiProfesseur()->Existe(ANumeroProfSouhaite)) return;
        TXiRelationProfNiveau* niveaux = b->XiRelationProfNiveau();
        ComPtr<IServiceRelationProfNiveau> liensNiveau;
        TypeRelationProfNiveau lien;
        for (uint32_t niveau : r->NiveauxDuProfesseurPrevisionnel(ANumeroCree)) {
            if (!b->XiNiveau()->Existe(niveau)) continue;
            if (!liensNiveau) GetServiceDeListe(GetListeProxiesServices(), liensNiveau);
            const uint32_t existant = niveaux->RelationPourProfEtNiveau(ANumeroProfSouhaite, niveau);
            if (existant == 0) {
                uint32_t cree = 0;
                liensNiveau->Creer(ANumeroProfSouhaite, niveau, 1, false, cree);
            } else if (niveaux->TryLireArticle(existant, lien) && !lien.CreationManuelle) {
                liensNiveau->ModifierOrdre(existant, 1);
            }
        }
        const uint32_t matiere = t->NumeroMatiereDuProfesseurPrev(ANumeroCree);
        if (matiere != 0 && b->XiMatiere()->Existe(matiere) &&
            b->XiRelationProfMatiere()->RelationPourMatiereEtProf(ANumeroProfSouhaite, matiere) == 0) {
            ComPtr<IServiceRelationProfMatiere> liensMatiere;
            GetServiceDeListe(GetListeProxiesServices(), liensMatiere);
            uint32_t cree = 0;
            liensMatiere->Creer(ANumeroProfSouhaite, matiere, false, cree);
        }
    });
}

void TServiceProfesseurPrevisionnel::ModifierSurModele(uint32_t ANumeroProfesseurPrevisionnel,
                                                       TypeProfesseurPrevisionnel& AProfesseurPrevisionnel) {
    VerifierEnumerations(AProfesseurPrevisionnel.EtatService, AProfesseurPrevisionnel.CauseEchec);
    AProfesseurPrevisionnel.Ident = Lire(ANumeroProfesseurPrevisionnel).Ident;
    Ecrire(ANumeroProfesseurPrevisionnel, AProfesseurPrevisionnel);
}

void TServiceProfesseurPrevisionnel::ModifierEtatServiceEtProfs(uint32_t ANumeroProfesseurPrevisionnel,
                                                                TypeEtatServiceRepart AEtatService,
                                                                TypeCauseEchecRepart ACauseEchec,
                                                                uint32_t ANumeroProfSouhaite,
                                                                uint32_t ANumeroProfPropose) {
    VerifierEnumerations(AEtatService, ACauseEchec);
    Base()->XiProfesseur()->VerifierArticle(ANumeroProfSouhaite, true);
    Base()->XiProfesseur()->VerifierArticle(ANumeroProfPropose, true);
    TypeProfesseurPrevisionnel p = Lire(ANumeroProfesseurPrevisionnel);
    EnTransaction([&] {
        p.EtatService = AEtatService;
        p.CauseEchec = ACauseEchec;
        p.NumeroProfSouhaite = ANumeroProfSouhaite;
        Ecrire(ANumeroProfesseurPrevisionnel, p);
        ModifierProfPropose(ANumeroProfesseurPrevisionnel, ANumeroProfPropose);
    });
}

void TServiceProfesseurPrevisionnel::ModifierChangementEtatProfPrevisionnel(
    uint32_t ANumeroProfesseurPrevisionnel, bool AEstRattache, TypeEtatServiceRepart AEtatService,
    TypeCauseEchecRepart ACauseEchec, uint32_t ANumeroProfPropose) {
    VerifierEnumerations(AEtatService, ACauseEchec);
    Base()->XiProfesseur()->VerifierArticle(ANumeroProfPropose, true);
    TypeProfesseurPrevisionnel p = Lire(ANumeroProfesseurPrevisionnel);
    EnTransaction([&] {
        p.EstRattache = AEstRattache;
        p.EtatService = AEtatService;
        p.CauseEchec = ACauseEchec;
        Ecrire(ANumeroProfesseurPrevisionnel, p);
        ModifierProfPropose(ANumeroProfesseurPrevisionnel, ANumeroProfPropose);
    });
}

void TServiceProfesseurPrevisionnel::ModifierChangementEtatProfSouhaite(
    uint32_t ANumeroProfesseurPrevisionnel, bool AEstRattache, TypeEtatServiceRepart AEtatService,
    TypeCauseEchecRepart ACauseEchec, uint32_t ANumeroProfSouhaite) {
    VerifierEnumerations(AEtatService, ACauseEchec);
    Base()->XiProfesseur()->VerifierArticle(ANumeroProfSouhaite, true);
    TypeProfesseurPrevisionnel p = Lire(ANumeroProfesseurPrevisionnel);
    p.EstRattache = AEstRattache;
    p.EtatService = AEtatService;
    p.CauseEchec = ACauseEchec;
    p.NumeroProfSouhaite = ANumeroProfSouhaite;
    Ecrire(ANumeroProfesseurPrevisionnel, p);
}

void TServiceProfesseurPrevisionnel::ModifierProfDeLaDiscipline(uint32_t ANumeroProfesseurPrevisionnel,
                                                                bool AProfDeLaDiscipline) {
    ModifierLigneLue<TypeProfesseurPrevisionnel>(
        Base()->XiProfesseurPrevisionnel(), ANumeroProfesseurPrevisionnel,
        [&](auto& p) { p.ProfDeLaDiscipline = AProfDeLaDiscipline; });
}

void TServiceProfesseurPrevisionnel::ModifierDiscipline(uint32_t ANumeroProfesseurPrevisionnel,
                                                        uint32_t ANumeroDiscipline) {
    ModifierLigneLue<TypeProfesseurPrevisionnel>(Base()->XiProfesseurPrevisionnel(),
                                                 ANumeroProfesseurPrevisionnel,
                                                 [&](auto& p) { p.NumeroDiscipline = ANumeroDiscipline; });
}

void TServiceProfesseurPrevisionnel::ModifierProfPropose(uint32_t ANumeroProfesseurPrevisionnel,
                                                         uint32_t ANumeroProfPropose) {
    Base()->XiProfesseur()->VerifierArticle(ANumeroProfPropose, true);
    TypeProfesseurPrevisionnel p = Lire(ANumeroProfesseurPrevisionnel);
    TEntreeParcoursPrevisionnel entree(FParcoursPropose, ANumeroProfesseurPrevisionnel);
    if (!entree.Entre()) return;
    EnTransaction([&] {
        p.NumeroProfPropose = ANumeroProfPropose;
        Ecrire(ANumeroProfesseurPrevisionnel, p);
        if (!TXiProfesseurPrevisionnel::EstRegroupementDeProfesseurs(p)) return;
        if (const std::vector<uint32_t> fils = Fils(ANumeroProfesseurPrevisionnel); !fils.empty())
            ModifierProfProposeTableau(fils, ANumeroProfPropose, OOT_AnnulerSiErreur);
    });
}

void TServiceProfesseurPrevisionnel::ModifierProfSouhaite(uint32_t ANumeroProfesseurPrevisionnel,
                                                          uint32_t ANumeroProfSouhaite) {
    Base()->XiProfesseur()->VerifierArticle(ANumeroProfSouhaite, true);
    ModifierLigneLue<TypeProfesseurPrevisionnel>(
        Base()->XiProfesseurPrevisionnel(), ANumeroProfesseurPrevisionnel,
        [&](auto& p) { p.NumeroProfSouhaite = ANumeroProfSouhaite; });
}

void TServiceProfesseurPrevisionnel::ModifierDuree(uint32_t ANumeroProfesseurPrevisionnel,
                                                   const TypeDuree& ADuree) {
    TypeProfesseurPrevisionnel p = Lire(ANumeroProfesseurPrevisionnel);
    if (ADuree == 0.0) return;
    TEntreeParcoursPrevisionnel entree(FParcoursDuree, ANumeroProfesseurPrevisionnel);
    if (!entree.Entre()) return;
    EnTransaction([&] {
        // A cut below zero stops at zero, and the father loses only what the child did lose: it
        // carries the sum of its children, and the other children keep their hours.
        const TypeDuree somme = p.Duree + ADuree;
        const TypeDuree applique = somme < 0.0 ? -p.Duree : ADuree;
        if (const uint32_t pere = Pere(ANumeroProfesseurPrevisionnel); pere != 0 && applique != 0.0)
            ModifierDuree(pere, applique);
        p = Lire(ANumeroProfesseurPrevisionnel);
        p.Duree = somme < 0.0 ? TypeDuree() : somme;
        Ecrire(ANumeroProfesseurPrevisionnel, p);
        if (p.EtatService != VerrouilleRepart)
            ModifierChangementEtatProfPrevisionnel(ANumeroProfesseurPrevisionnel, false, NonAttribue,
                                                   p.CauseEchec, 0);
    });
}

void TServiceProfesseurPrevisionnel::InitialiserDuree(uint32_t ANumeroProfesseurPrevisionnel,
                                                      const TypeDuree& ADuree) {
    ModifierDuree(ANumeroProfesseurPrevisionnel, ADuree - Lire(ANumeroProfesseurPrevisionnel).Duree);
}

void TServiceProfesseurPrevisionnel::ModifierEstRattache(uint32_t ANumeroProfesseurPrevisionnel,
                                                         bool AEstRattache) {
    ModifierLigneLue<TypeProfesseurPrevisionnel>(Base()->XiProfesseurPrevisionnel(),
                                                 ANumeroProfesseurPrevisionnel,
                                                 [&](auto& p) { p.EstRattache = AEstRattache; });
}

void TServiceProfesseurPrevisionnel::Regroupement(uint32_t ANumeroProfesseurPrevisionnel,
                                                  uint32_t ANumeroProfesseurPrevARegrouper) {
    TBaseXiBrv* b = Base();
    b->XiProfesseurPrevisionnel()->VerifierArticle(ANumeroProfesseurPrevARegrouper, true);
    const uint32_t na = ANumeroProfesseurPrevisionnel, nb = ANumeroProfesseurPrevARegrouper;
    const TypeProfesseurPrevisionnel a = Lire(na);
    const TypeProfesseurPrevisionnel bb = Lire(nb);
    if (na == nb) return;
    EnTransaction([&] {
        if (TXiProfesseurPrevisionnel::EstRegroupementDeProfesseurs(a) ||
            TXiProfesseurPrevisionnel::EstRegroupementDeProfesseurs(bb)) {
            const bool aPere = TXiProfesseurPrevisionnel::EstRegroupementDeProfesseurs(a);
            const uint32_t pere = aPere ? na : nb, autre = aPere ? nb : na;
            const std::vector<uint32_t> fils = Fils(pere);
            Supprimer(pere);
            std::vector<uint32_t> restants;
            for (uint32_t f : fils)
                if (f != autre && b->XiProfesseurPrevisionnel()->Existe(f)) restants.push_back(f);
            // Grouped with another grouping, the children join it through one of its own children:
            // grouped with the grouping itself, the first would take it apart and the next find
            // it gone.
            uint32_t cible = autre;
            if (b->XiProfesseurPrevisionnel()->Existe(autre) &&
                TXiProfesseurPrevisionnel::EstRegroupementDeProfesseurs(Lire(autre)))
                if (const std::vector<uint32_t> siens = Fils(autre); !siens.empty()) cible = siens.front();
            if (!restants.empty() && b->XiProfesseurPrevisionnel()->Existe(cible))
                RegroupementTableau(restants, cible, OOT_AnnulerSiErreur);
            return;
        }
        ComPtr<IServiceRelationProfesseurPrevisionnel> liens;
        GetServiceDeListe(GetListeProxiesServices(), liens);
        const uint32_t fa = Pere(na), fb = Pere(nb);
        uint32_t cree = 0;
        auto rattacher = [&](uint32_t APere, uint32_t AFils, const TypeProfesseurPrevisionnel& AFilsLu) {
            liens->Creer(APere, AFils, cree);
            ModifierDuree(APere, AFilsLu.Duree);
            const TypeProfesseurPrevisionnel pere = Lire(APere);
            ModifierChangementEtatProfPrevisionnel(
                APere, false, NonAttribue, ceInconnu,
                pere.NumeroProfPropose == AFilsLu.NumeroProfPropose ? pere.NumeroProfPropose : 0);
        };
        if (fa != 0 && fa == fb) return;
        if (fa != 0 && fb == 0) {
            rattacher(fa, nb, bb);
        } else if (fb != 0 && fa == 0) {
            rattacher(fb, na, a);
        } else {
            if (fa != 0 && fb != 0) {
                TXiRelationProfesseurPrevisionnel* r = b->XiRelationProfesseurPrevisionnel();
                const uint32_t ra = r->NumeroRelationDuFils(na), rb = r->NumeroRelationDuFils(nb);
                if (ra != 0) liens->Supprimer(ra, true);
                if (rb != 0 && b->XiRelationProfesseurPrevisionnel()->Existe(rb)) liens->Supprimer(rb, true);
            }
            const TypeProfesseurPrevisionnel la = Lire(na), lb = Lire(nb);
            TypeProfesseurPrevisionnel pere{};
            b->XiProfesseurPrevisionnel()->RemplirArticleDefaut(pere);
            pere.Duree = la.Duree + lb.Duree;
            pere.NumeroProfSouhaite =
                la.NumeroProfSouhaite == lb.NumeroProfSouhaite ? la.NumeroProfSouhaite : 0;
            pere.NumeroDiscipline = la.NumeroDiscipline == lb.NumeroDiscipline ? la.NumeroDiscipline : 0;
            pere.ProfDeLaDiscipline = pere.NumeroDiscipline != 0;
            uint32_t nouveau = 0;
            CreerSurModele(pere, nouveau);
            liens->Creer(nouveau, na, cree);
            liens->Creer(nouveau, nb, cree);
            ModifierChangementEtatProfPrevisionnel(na, false, NonAttribue, ceInconnu, la.NumeroProfPropose);
            ModifierChangementEtatProfPrevisionnel(nb, false, NonAttribue, ceInconnu, lb.NumeroProfPropose);
        }
    });
}

ComPtr<IResultat>
TServiceProfesseurPrevisionnel::RegroupementTableau(std::span<const uint32_t> ATableauArticles,
                                                    uint32_t ANumeroProfesseurPrevARegrouper,
                                                    TypeOptionOperationTableau AOption) {
    return Tableau(ATableauArticles, AOption, false,
                   [&](uint32_t n) { Regroupement(n, ANumeroProfesseurPrevARegrouper); });
}

ComPtr<IResultat> TServiceProfesseurPrevisionnel::ModifierEtatServiceEtProfsTableau(
    std::span<const uint32_t> ATableauArticles, TypeEtatServiceRepart AEtatService,
    TypeCauseEchecRepart ACauseEchec, uint32_t ANumeroProfSouhaite, uint32_t ANumeroProfPropose,
    TypeOptionOperationTableau AOption) {
    return Tableau(ATableauArticles, AOption, false, [&](uint32_t n) {
        ModifierEtatServiceEtProfs(n, AEtatService, ACauseEchec, ANumeroProfSouhaite, ANumeroProfPropose);
    });
}

ComPtr<IResultat> TServiceProfesseurPrevisionnel::ModifierChangementEtatTableauProfPrevisionnel(
    std::span<const uint32_t> ATableauArticles, bool AEstRattache, TypeEtatServiceRepart AEtatService,
    TypeCauseEchecRepart ACauseEchec, uint32_t ANumeroProfPropose, TypeOptionOperationTableau AOption) {
    return Tableau(ATableauArticles, AOption, false, [&](uint32_t n) {
        ModifierChangementEtatProfPrevisionnel(n, AEstRattache, AEtatService, ACauseEchec,
                                               ANumeroProfPropose);
    });
}

ComPtr<IResultat> TServiceProfesseurPrevisionnel::ModifierChangementEtatTableauProfSouhaite(
    std::span<const uint32_t> ATableauArticles, bool AEstRattache, TypeEtatServiceRepart AEtatService,
    TypeCauseEchecRepart ACauseEchec, uint32_t ANumeroProfSouhaite, TypeOptionOperationTableau AOption) {
    return Tableau(ATableauArticles, AOption, false, [&](uint32_t n) {
        ModifierChangementEtatProfSouhaite(n, AEstRattache, AEtatService, ACauseEchec, ANumeroProfSouhaite);
    });
}

ComPtr<IResultat>
TServiceProfesseurPrevisionnel::ModifierDisciplineTableau(std::span<const uint32_t> ATableauArticles,
                                                          uint32_t ANumeroDiscipline,
                                                          TypeOptionOperationTableau AOption) {
    return Tableau(ATableauArticles, AOption, false,
                   [&](uint32_t n) { ModifierDiscipline(n, ANumeroDiscipline); });
}

ComPtr<IResultat>
TServiceProfesseurPrevisionnel::ModifierProfProposeTableau(std::span<const uint32_t> ATableauArticles,
                                                           uint32_t ANumeroProfPropose,
                                                           TypeOptionOperationTableau AOption) {
    return Tableau(ATableauArticles, AOption, false,
                   [&](uint32_t n) { ModifierProfPropose(n, ANumeroProfPropose); });
}

ComPtr<IResultat>
TServiceProfesseurPrevisionnel::ModifierProfSouhaiteTableau(std::span<const uint32_t> ATableauArticles,
                                                            uint32_t ANumeroProfSouhaite,
                                                            TypeOptionOperationTableau AOption) {
    return Tableau(ATableauArticles, AOption, false,
                   [&](uint32_t n) { ModifierProfSouhaite(n, ANumeroProfSouhaite); });
}

ComPtr<IResultat> TServiceProfesseurPrevisionnel::InitialiserDureeTableau(
    std::span<const uint32_t> ATableauArticles, const TypeDuree& ADuree, TypeOptionOperationTableau AOption) {
    return Tableau(ATableauArticles, AOption, false, [&](uint32_t n) { InitialiserDuree(n, ADuree); });
}

ComPtr<IResultat> TServiceProfesseurPrevisionnel::ModifierEstRattacheTableau(
    std::span<const uint32_t> ATableauArticles, bool AEstRattache, TypeOptionOperationTableau AOption) {
    return Tableau(ATableauArticles, AOption, false,
                   [&](uint32_t n) { ModifierEstRattache(n, AEstRattache); });
}

void TServiceProfesseurPrevisionnel::Supprimer(uint32_t ANumeroProfesseurPrevisionnel) {
    TBaseXiBrv* b = Base();
    TXiProfesseurPrevisionnel* t = b->XiProfesseurPrevisionnel();
    t->VerifierArticle(ANumeroProfesseurPrevisionnel, false);
    const TypeProfesseurPrevisionnel p = Lire(ANumeroProfesseurPrevisionnel);
    EnTransaction([&] {
        TXiRelationProfesseurPrevisionnel* r = b->XiRelationProfesseurPrevisionnel();
        std::vector<uint32_t> liens;
        const bool pere = TXiProfesseurPrevisionnel::EstRegroupementDeProfesseurs(p);
        if (pere) {
            TypeRelationProfesseurPrevisionnel x;
            for (uint32_t n : *r)
                if (r->TryLireArticle(n, x) && x.NumeroPere == ANumeroProfesseurPrevisionnel)
                    liens.push_back(n);
        } else if (const uint32_t lien = r->NumeroRelationDuFils(ANumeroProfesseurPrevisionnel)) {
            liens.push_back(lien);
        }
        if (!liens.empty()) {
            ComPtr<IServiceRelationProfesseurPrevisionnel> s;
            GetServiceDeListe(GetListeProxiesServices(), s);
            s->SupprimerTableau(liens, false, OOT_AnnulerSiErreur);
        }
        const uint32_t souhaite = p.NumeroProfSouhaite;
        TypeEnsembleCardinal niveaux;
        if (!pere && souhaite != 0 && b->XiProfesseur()->Existe(souhaite))
            niveaux =
                b->RequetesPrevisionnels()->NiveauxDuProfesseurPrevisionnel(ANumeroProfesseurPrevisionnel);
        t->Supprimer(ANumeroProfesseurPrevisionnel);
        TXiRelationProfNiveau* rn = b->XiRelationProfNiveau();
        TypeRelationProfNiveau lien;
        for (uint32_t niveau : niveaux) {
            const uint32_t n = rn->RelationPourProfEtNiveau(souhaite, niveau);
            if (n == 0 || !rn->TryLireArticle(n, lien) || lien.CreationManuelle || lien.Ordre == 2) continue;
            bool encore = false;
            for (uint32_t autre : r->NumerosProfesseursPrevSouhaites(souhaite, true))
                if (b->RequetesPrevisionnels()->NiveauxDuProfesseurPrevisionnel(autre).Contains(niveau))
                    encore = true;
            if (encore) continue;
            ComPtr<IServiceRelationProfNiveau> s;
            GetServiceDeListe(GetListeProxiesServices(), s);
            s->ModifierOrdre(n, 2);
        }
    });
}

ComPtr<IResultat> TServiceProfesseurPrevisionnel::SupprimerTableau(std::span<const uint32_t> ATableauArticles,
                                                                   TypeOptionOperationTableau AOption) {
    return Tableau(ATableauArticles, AOption, true, [&](uint32_t n) { Supprimer(n); });
}

// Links of forecast teachers -----------------------------------------------------------------

void TServiceRelationProfesseurPrevisionnel::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiRelationProfesseurPrevisionnel* t = b->XiRelationProfesseurPrevisionnel();
    EnregistrerService(IServiceRelationProfesseurPrevisionnel::Declaration(), 10,
                       ParametresArticlesParNom(IServiceRelationProfesseurPrevisionnel::Declaration(),
                                                {{u"ANumeroRelationProfesseurPrevisionnel", t},
                                                 {u"ANumeroCree", t},
                                                 {u"ATableauRelations", t},
                                                 {u"ANumeroPere", b->XiProfesseurPrevisionnel()},
                                                 {u"ANumeroFils", b->XiProfesseurPrevisionnel()}},
                                                {}));
}

void TServiceRelationProfesseurPrevisionnel::Creer(uint32_t ANumeroPere, uint32_t ANumeroFils,
                                                   uint32_t& ANumeroCree) {
    TBaseXiBrv* b = Base();
    TXiRelationProfesseurPrevisionnel* t = b->XiRelationProfesseurPrevisionnel();
    b->XiProfesseurPrevisionnel()->VerifierArticle(ANumeroPere, false);
    b->XiProfesseurPrevisionnel()->VerifierArticle(ANumeroFils, false);
    // A child that is the father or one of its ancestors would close a cycle.
    std::set<uint32_t> vus;
    for (uint32_t n = ANumeroPere; vus.insert(n).second;) {
        if (n == ANumeroFils) throw EArgumentInvalide(u"Ce regroupement fermerait un cycle");
        const uint32_t pere = t->NumeroPereDuProfesseurPrev(n);
        if (pere == n || pere == 0) break;
        n = pere;
    }
    TypeRelationProfesseurPrevisionnel r{};
    t->RemplirArticleDefaut(r);
    r.NumeroPere = ANumeroPere;
    r.NumeroFils = ANumeroFils;
    ANumeroCree = t->CreerArticle(r);
}

void TServiceRelationProfesseurPrevisionnel::Supprimer(uint32_t ANumeroRelationProfesseurPrevisionnel,
                                                       bool ASupprimerProfPereSiBesoin) {
    TBaseXiBrv* b = Base();
    TXiRelationProfesseurPrevisionnel* t = b->XiRelationProfesseurPrevisionnel();
    t->VerifierArticle(ANumeroRelationProfesseurPrevisionnel, false);
    TypeRelationProfesseurPrevisionnel r;
    t->LireArticle(ANumeroRelationProfesseurPrevisionnel, r);
    EnTransaction([&] {
        t->Supprimer(ANumeroRelationProfesseurPrevisionnel);
        TXiProfesseurPrevisionnel* profs = b->XiProfesseurPrevisionnel();
        TypeProfesseurPrevisionnel pere;
        if (!profs->TryLireArticle(r.NumeroPere, pere)) return;
        const TypeEnsembleCardinal descendants = t->NumerosDescendants(r.NumeroPere);
        ComPtr<IServiceProfesseurPrevisionnel> s;
        GetServiceDeListe(GetListeProxiesServices(), s);
        if (descendants.Count() != 0) {
            TypeDuree somme;
            TypeProfesseurPrevisionnel d;
            for (uint32_t n : descendants)
                if (n != r.NumeroPere && profs->TryLireArticle(n, d)) somme = somme + d.Duree;
            pere.Duree = somme;
            pere.NumeroProfPropose = 0;
            pere.EtatService = NonAttribue;
            pere.CauseEchec = ceInconnu;
            pere.EstRattache = false;
            s->ModifierSurModele(r.NumeroPere, pere);
        } else if (ASupprimerProfPereSiBesoin) {
            s->Supprimer(r.NumeroPere);
        }
    });
}

ComPtr<IResultat>
TServiceRelationProfesseurPrevisionnel::SupprimerTableau(std::span<const uint32_t> ATableauRelations,
                                                         bool ASupprimerProfPereSiBesoin,
                                                         TypeOptionOperationTableau AOption) {
    return ExecuterTableauDeLiens(*this, Base()->XiRelationProfesseurPrevisionnel(), true, ATableauRelations,
                                  AOption, false,
                                  [&](uint32_t n) { Supprimer(n, ASupprimerProfPereSiBesoin); });
}

#include "services/structure/ServiceClassePrev.h"

#include "declarations/forecast/ServicesPrevisions.h"
#include "queries/previsions/RequetesPrevisionnels.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/people/ReferencantsPersonne.h"
#include "tables/references/TableBrv_Niveau.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_ClassePrev.h"
#include "tables/timetable/TableBrv_CoursPrevisionnel.h"
#include "tables/timetable/TableBrv_RelationClasseMEF.h"
#include "tables/timetable/TableBrv_RelationClassePrevMEF.h"
#include "tables/timetable/TableBrv_ServicePrevisionnel.h"

TLX_CLASS_IMPL(TServiceClassePrev)

void TServiceClassePrev::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiClientServeur_* t = b->XiClassePrev();
    EnregistrerService(IServiceClassePrev::Declaration(), 10,
                       {{u"CreerSurModele", u"AClassePrev", t, true},
                        {u"CreerSurModele", u"ANumeroCree", t},
                        {u"Creer", u"ANumeroCree", t},
                        {u"ModifierNom", u"ANumeroClassePrev", t},
                        {u"ModifierNiveau", u"ANumeroClassePrev", t},
                        {u"ModifierNiveau", u"ANumeroNiveau", b->XiNiveau()},
                        {u"ModifierNiveauTableau", u"ATableauClassesPrev.Elements", t},
                        {u"ModifierNiveauTableau", u"ANumeroNiveau", b->XiNiveau()},
                        {u"Supprimer", u"ANumeroClassePrev", t},
                        {u"SupprimerTableau", u"ATableauClassesPrev.Elements", t}});
}

void TServiceClassePrev::CreerSurModele(TypeClassePrev& AClassePrev, uint32_t& ANumeroCree) {
    ANumeroCree = Base()->XiClassePrev()->CreerArticle(AClassePrev);
}

void TServiceClassePrev::Creer(const String& ANom, uint32_t& ANumeroCree) {
    TypeClassePrev c;
    Base()->XiClassePrev()->RemplirArticleDefaut(c);
    c.Nom = ANom;
    CreerSurModele(c, ANumeroCree);
}

void TServiceClassePrev::ModifierNom(uint32_t ANumeroClassePrev, const String& ANom) {
    TXiClassePrev* t = Base()->XiClassePrev();
    VerifierModificationAutorisee(t, ANumeroClassePrev);
    TypeClassePrev c;
    t->LireArticle(ANumeroClassePrev, c);
    c.Nom = ANom;
    t->ModifierArticle(ANumeroClassePrev, c);
}

void TServiceClassePrev::ModifierNiveau(uint32_t ANumeroClassePrev, uint32_t ANumeroNiveau) {
    TBaseXiBrv* b = Base();
    TXiClassePrev* t = b->XiClassePrev();
    b->XiNiveau()->VerifierArticle(ANumeroNiveau, true);
    VerifierModificationAutorisee(t, ANumeroClassePrev);
    TypeClassePrev c;
    t->LireArticle(ANumeroClassePrev, c);
    const uint32_t ancien = c.NumeroNiveau;
    c.NumeroNiveau = ANumeroNiveau;
    EnTransaction([&] {
        t->ModifierArticle(ANumeroClassePrev, c);
        if (ancien == ANumeroNiveau) return;
        const std::vector<uint32_t> services = b->XiServicePrevisionnel()->NumerosServicesPrevDeLaClassePrev(ANumeroClassePrev);
        if (services.empty()) return;
        ComPtr<IServiceServicePrevisionnel> servicesPrev;
        GetServiceServicePrevisionnel(GetListeProxiesServices(), servicesPrev);
        for (uint32_t s : services) {
            servicesPrev->DetacherDAlignement(s, false);
            const uint32_t cours = b->RequetesPrevisionnels()->CoursPrevisionnelsDuService(s);
            TypeCoursPrevisionnel leCours;
            if (cours == 0 || !b->XiCoursPrevisionnel()->TryLireArticle(cours, leCours) ||
                leCours.NumeroNiveau == ANumeroNiveau)
                continue;
            ComPtr<IServiceCoursPrevisionnel> coursPrev;
            GetServiceCoursPrevisionnel(GetListeProxiesServices(), coursPrev);
            coursPrev->ModifierNiveau(cours, ANumeroNiveau);
        }
    });
}

ComPtr<IResultat> TServiceClassePrev::ModifierNiveauTableau(std::span<const uint32_t> ATableauClassesPrev,
                                                            uint32_t ANumeroNiveau, TypeOptionOperationTableau AOption) {
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(Base()->XiClassePrev(), false, ATableauClassesPrev, AOption, CT_ToutesExceptions,
                            [&](uint32_t n) { ModifierNiveau(n, ANumeroNiveau); });
    });
    return r;
}

void TServiceClassePrev::CreerAPartirDesClasses() {
    TBaseXiBrv* b = Base();
    TXiClasse* classes = b->XiClasse();
    TXiClassePrev* t = b->XiClassePrev();
    EnTransaction([&] {
        std::vector<uint32_t> numeros;
        classes->TousLesNumeros(numeros);
        for (uint32_t n : numeros) {
            TypeClasse classe;
            if (n == classes->NumeroClasseVide() || !classes->TryLireArticle(n, classe)) continue;
            if (t->NumeroClassePrevDeNom(classe.Nom) != 0) continue;
            TypeClassePrev prev{};
            prev.Nom = classe.Nom;
            prev.NumeroNiveau = classe.NumeroNiveau;
            uint32_t cree = 0;
            CreerSurModele(prev, cree);
            // Each study code of the class receives its whole headcount (none when unset), through
            // the links' own service.
            const uint32_t effectif = classe.Effectif == 0xFFFFFFFFu ? 0 : classe.Effectif;
            const std::vector<uint32_t> liensClasse = b->XiRelationClasseMEF()->LiensDeClasseMEF(n);
            if (liensClasse.empty()) continue;
            ComPtr<IServiceRelationClassePrevMEF> liens = Fournisseur<IServiceRelationClassePrevMEF>();
            for (uint32_t l : liensClasse) {
                TypeRelationClasseMEF lien{};
                if (!b->XiRelationClasseMEF()->TryLireArticle(l, lien)) continue;
                if (const uint32_t r = b->XiRelationClassePrevMEF()->ChercherRelationClassePrevMEF(cree, lien.NumeroMEF))
                    liens->ModifierEffectif(r, effectif);
                else {
                    uint32_t numero = 0;
                    liens->Creer(cree, lien.NumeroMEF, effectif, numero);
                }
            }
        }
    });
}

void TServiceClassePrev::Supprimer(uint32_t ANumeroClassePrev) {
    TBaseXiBrv* b = Base();
    TXiClassePrev* t = b->XiClassePrev();
    VerifierSuppressionAutorisee(t, ANumeroClassePrev);
    EnTransaction([&] {
        const std::vector<uint32_t> liens = b->XiRelationClassePrevMEF()->NumerosRelationsClassePrevDeLaClasse(ANumeroClassePrev);
        AppelerSiReferencants<IServiceRelationClassePrevMEF>(
            *this, liens, [&](auto* s) { s->SupprimerTableau(liens, OOT_AnnulerSiErreur); });
        std::vector<uint32_t> racines;
        for (uint32_t s : b->XiServicePrevisionnel()->NumerosServicesPrevDeLaClassePrev(ANumeroClassePrev)) {
            const TypeServicePrevisionnel& service = b->XiServicePrevisionnel()->GetArticle(s, 1)->Contenu();
            if (service.EstPere && service.NumeroServicePere == s) racines.push_back(s);
        }
        AppelerSiReferencants<IServiceServicePrevisionnel>(*this, racines, [&](auto* s) {
            s->SupprimerTableau(racines, OOT_AnnulerSiErreur);
        });
        t->Supprimer(ANumeroClassePrev);
    });
}

ComPtr<IResultat> TServiceClassePrev::SupprimerTableau(std::span<const uint32_t> ATableauClassesPrev,
                                                       TypeOptionOperationTableau AOption) {
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(Base()->XiClassePrev(), true, ATableauClassesPrev, AOption, CT_ToutesExceptions,
                            [&](uint32_t n) { Supprimer(n); });
    });
    return r;
}

#include "services/courses/ServiceMemoCours.h"

#include "data/settings/ParametresBrv_Annee.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/common/ExceptionsServices.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_MemoCours.h"

TLX_CLASS_IMPL(TServiceMemoCours)

void TServiceMemoCours::DeclarerProxies() {
    TXiClientServeur_* cours = Base()->XiCours();
    std::vector<TParametreArticle> articles;
    for (const char16_t* o : {u"Affecter", u"Enlever", u"CorrigerDomainesPourCours", u"SupprimerDeCours"})
        articles.push_back({o, u"ANumeroCours", cours});
    for (const char16_t* o : {u"TransfererDeCoursEtDomaineSurCoursPourDomaineSansVerificationDomaine",
                              u"CopierDeCoursEtDomaineSurCoursPourDomaineSansVerificationDomaine"}) {
        articles.push_back({o, u"ANumeroCoursInitial", cours});
        articles.push_back({o, u"ANumeroCoursFinal", cours});
    }
    articles.push_back({u"Remplacer", u"ANumeroCoursFinal", cours});
    EnregistrerService(IServiceMemoCours::Declaration(), 10, articles);
}

TypeDomaine TServiceMemoCours::W() const {
    return Base()->ParametresAnnee()->DomaineAnnee();
}

uint32_t TServiceMemoCours::CreerMemo(const String& ALibelle, uint32_t ACours, const TypeDomaine& ADomaine) {
    TXiMemoCours* t = Base()->XiMemoCours();
    TypeMemoCours m{};
    t->RemplirArticleDefaut(m);
    m.Libelle = ALibelle;
    m.NumeroCours = ACours;
    m.Domaine = ADomaine;
    return t->CreerArticle(m);
}

void TServiceMemoCours::ModifierDomaineMemo(uint32_t AMemo, const TypeDomaine& ADomaine) {
    TXiMemoCours* t = Base()->XiMemoCours();
    VerifierModificationAutorisee(t, AMemo);
    TypeMemoCours m;
    t->LireArticle(AMemo, m);
    m.Domaine = ADomaine;
    t->ModifierArticle(AMemo, m);
}

void TServiceMemoCours::SupprimerMemo(uint32_t AMemo) {
    TXiMemoCours* t = Base()->XiMemoCours();
    VerifierSuppressionAutorisee(t, AMemo);
    t->Supprimer(AMemo);
}

void TServiceMemoCours::Affecter(uint32_t ANumeroCours, const TypeDomaine& ADomaine, const String& ALibelle) {
    // Weeks outside the base's hold no memo: one on none of its weeks would be stored empty, and
    // the next such text refused on the course's one memo per set of weeks.
    const TypeDomaine semaines = ADomaine * W();
    EnTransaction([&] {
        Enlever(ANumeroCours, ADomaine);
        if (semaines.EstVide()) return;
        CreerMemo(ALibelle, ANumeroCours, semaines);
        RegrouperMemosIdentiques(ANumeroCours);
    });
}

void TServiceMemoCours::Enlever(uint32_t ANumeroCours, const TypeDomaine& ADomaine) {
    if (ANumeroCours == 0) return;
    TXiMemoCours* t = Base()->XiMemoCours();
    const TypeDomaine w = W();
    EnTransaction([&] {
        for (uint32_t n : t->MemosDeCours(ANumeroCours)) {
            TypeMemoCours m;
            if (!t->TryLireArticle(n, m) || (m.Domaine * ADomaine).EstVide()) continue;
            const TypeDomaine i = m.Domaine * ADomaine * w;
            if (i == m.Domaine * w)
                SupprimerMemo(n);
            else
                ModifierDomaineMemo(n, (m.Domaine - i) * w);
        }
    });
}

void TServiceMemoCours::CorrigerDomainesPourCours(uint32_t ANumeroCours) {
    TXiMemoCours* t = Base()->XiMemoCours();
    TXiCours* cours = Base()->XiCours();
    const TypeDomaine w = W();
    const TypeDomaine domaineCours = cours->Existe(ANumeroCours) ? cours->GetDomaineCours(ANumeroCours) : TypeDomaine();
    EnTransaction([&] {
        for (uint32_t n : t->MemosDeCours(ANumeroCours)) {
            TypeMemoCours m;
            if (!t->TryLireArticle(n, m)) continue;
            const TypeDomaine i = m.Domaine * domaineCours * w;
            if (i.EstVide())
                SupprimerMemo(n);
            else if (i != m.Domaine * w)
                ModifierDomaineMemo(n, i);
        }
    });
}

void TServiceMemoCours::SupprimerDeCours(uint32_t ANumeroCours) {
    if (ANumeroCours == 0) return;
    EnTransaction([&] {
        for (uint32_t n : Base()->XiMemoCours()->MemosDeCours(ANumeroCours)) SupprimerMemo(n);
    });
}

void TServiceMemoCours::TransfererOuCopier(uint32_t ACoursInitial, const TypeDomaine& ADomaineInitial,
                                           uint32_t ACoursFinal, const TypeDomaine& ADomaineFinal, bool ATransfert) {
    TXiMemoCours* t = Base()->XiMemoCours();
    const TypeDomaine w = W();
    EnTransaction([&] {
        for (uint32_t n : t->MemosDeCours(ACoursInitial)) {
            TypeMemoCours m;
            if (!t->TryLireArticle(n, m) || (m.Domaine * ADomaineInitial).EstVide()) continue;
            const TypeDomaine i = m.Domaine * ADomaineInitial * w;
            const TypeDomaine f = m.Domaine * ADomaineFinal * w;
            if (ATransfert) {
                if (i == m.Domaine * w)
                    SupprimerMemo(n);
                else if (!i.EstVide())
                    ModifierDomaineMemo(n, (m.Domaine - i) * w);
            }
            if (!f.EstVide()) CreerMemo(m.Libelle, ACoursFinal, f);
        }
    });
}

void TServiceMemoCours::TransfererDeCoursEtDomaineSurCoursPourDomaineSansVerificationDomaine(
    uint32_t ANumeroCoursInitial, const TypeDomaine& ADomaineInitial, uint32_t ANumeroCoursFinal,
    const TypeDomaine& ADomaineFinal) {
    TransfererOuCopier(ANumeroCoursInitial, ADomaineInitial, ANumeroCoursFinal, ADomaineFinal, true);
}

void TServiceMemoCours::CopierDeCoursEtDomaineSurCoursPourDomaineSansVerificationDomaine(
    uint32_t ANumeroCoursInitial, const TypeDomaine& ADomaineInitial, uint32_t ANumeroCoursFinal,
    const TypeDomaine& ADomaineFinal) {
    TransfererOuCopier(ANumeroCoursInitial, ADomaineInitial, ANumeroCoursFinal, ADomaineFinal, false);
}

void TServiceMemoCours::Remplacer(uint32_t ANumeroCoursFinal, const TypeDomaine& ADomaineFinal,
                                  const TStringDynArray& ALibelles, const TDomaineDynArray& ADomaines) {
    if (ALibelles.size() != ADomaines.size()) throw EArgumentInvalide(u"Mémos incomplets à transférer");
    const TypeDomaine w = W();
    EnTransaction([&] {
        for (size_t i = 0; i < ALibelles.size(); ++i) {
            const TypeDomaine d = ADomaines[i] * ADomaineFinal * w;
            if (!d.EstVide()) CreerMemo(ALibelles[i], ANumeroCoursFinal, d);
        }
    });
}

void TServiceMemoCours::RegrouperMemosIdentiques(uint32_t ACours) {
    TXiMemoCours* t = Base()->XiMemoCours();
    const TypeDomaine w = W();
    for (uint32_t n : t->MemosDeCours(ACours)) {
        TypeMemoCours m;
        if (!t->TryLireArticle(n, m)) continue;
        TypeDomaine u;
        for (uint32_t q : t->MemosDeCours(ACours)) {
            TypeMemoCours mq;
            if (!t->TryLireArticle(q, mq) || mq.Libelle != m.Libelle) continue;
            u = (u + mq.Domaine) * w;
            if (q != n) SupprimerMemo(q);
        }
        ModifierDomaineMemo(n, u);
    }
}

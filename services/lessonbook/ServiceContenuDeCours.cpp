#include "services/lessonbook/ServiceContenuDeCours.h"

#include "declarations/lessonbook/ServicesTravailAFaire.h"
#include "queries/cahierdetexte/RequetesCahierDeTexte.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/lessonbook/ElementCahierDeTexte.h"
#include "services/people/ServicesPersonnes.h"
#include "tables/homework/TableBrv_CahierDeTexte.h"
#include "tables/homework/TableBrv_DossierProgression.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/timetable/TableBrv_Cours.h"

TLX_CLASS_IMPL(TServiceContenuDeCours)

void TServiceContenuDeCours::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiContenuDeCours* t = b->XiContenuDeCours();
    const TDeclarationService& d = IServiceContenuDeCours::Declaration();
    std::vector<TParametreArticle> articles =
        ParametresArticlesParNom(d,
                                 {{u"ANumeroContenuDeCours", t},
                                  {u"ATableauContenusDeCours", t},
                                  {u"ANumeroCree", t},
                                  {u"ANumeroContenu", t},
                                  {u"ANumeroElement", t},
                                  {u"ANumeroCategorie", b->XiCategorieCahierDeTexte()},
                                  {u"ANumeroCahierDeTexte", b->XiCahierDeTexte()},
                                  {u"ANumeroCahier", b->XiCahierDeTexte()},
                                  {u"ANumeroDossierProgression", b->XiDossierProgression()},
                                  {u"ANumeroProfesseur", b->XiProfesseur()}},
                                 {{u"AContenuDeCours", t}});
    articles.push_back({u"AffecterAuCoursEtDomaine", u"ATableauCoursDomaine.Cours.Elements", b->XiCours()});
    EnregistrerService(d, 10, articles);
}

void TServiceContenuDeCours::CreerSurModele(TypeContenuDeCours& AContenuDeCours, uint32_t& ANumeroCree) {
    ANumeroCree = Base()->XiContenuDeCours()->CreerArticle(AContenuDeCours);
}

void TServiceContenuDeCours::Creer(uint32_t ANumeroCategorie, const String& ATitre, const String& ALibelle,
                                   uint32_t& ANumeroCree) {
    TXiContenuDeCours* t = Base()->XiContenuDeCours();
    TypeContenuDeCours c{};
    t->RemplirArticleDefaut(c);
    c.NumeroCategorie = ANumeroCategorie;
    c.Titre = ATitre;
    c.Libelle = ALibelle;
    ANumeroCree = t->CreerArticle(c);
}

void TServiceContenuDeCours::CreerDeCahierDeTexte(uint32_t ANumeroCahierDeTexte, uint32_t ANumeroCategorie,
                                                  const String& ATitre, const String& ALibelle,
                                                  uint32_t& ANumeroCree) {
    EnTransaction([&] {
        Base()->XiCahierDeTexte()->VerifierArticle(ANumeroCahierDeTexte, false);
        Creer(ANumeroCategorie, ATitre, ALibelle, ANumeroCree);
        uint32_t lien = 0;
        Fournisseur<IServiceRelationCahierDeTexteElement>()->Creer(ANumeroCahierDeTexte, tGECDT_ContenuDeCours,
                                                                   ANumeroCree, lien);
    });
}

void TServiceContenuDeCours::CreerDeDossierProgression(uint32_t ANumeroDossierProgression, const String& ATitre,
                                                       uint32_t& ANumeroCree) {
    EnTransaction([&] {
        Base()->XiDossierProgression()->VerifierArticle(ANumeroDossierProgression, false);
        Creer(0, ATitre, String(), ANumeroCree);
        TElementCahierDeTexte::PlacerDansDossier(*this, ANumeroDossierProgression, tGECDT_ContenuDeCours, ANumeroCree);
    });
}

void TServiceContenuDeCours::CopierSurCahierDeTexte(uint32_t ANumeroContenu, uint32_t ANumeroCahier,
                                                    uint32_t& ANumeroCree) {
    EnTransaction([&] {
        TXiContenuDeCours* t = Base()->XiContenuDeCours();
        Base()->XiCahierDeTexte()->VerifierArticle(ANumeroCahier, false);
        TypeContenuDeCours c{};
        t->LireArticle(ANumeroContenu, c);
        ANumeroCree = 0;
        CreerDeCahierDeTexte(ANumeroCahier, c.NumeroCategorie, c.Titre, c.Libelle, ANumeroCree);
        if (ANumeroCree != 0)
            TElementCahierDeTexte::CopierDocuments(*this, Base(), tGECDT_ContenuDeCours, ANumeroContenu, ANumeroCree);
    });
}

void TServiceContenuDeCours::CopierSurDossierProgression(uint32_t ANumeroContenu, uint32_t ANumeroDossierProgression,
                                                         uint32_t& ANumeroCree) {
    EnTransaction([&] {
        TBaseXiBrv* b = Base();
        b->XiDossierProgression()->VerifierArticle(ANumeroDossierProgression, false);
        TypeContenuDeCours c{};
        b->XiContenuDeCours()->LireArticle(ANumeroContenu, c);
        ANumeroCree = 0;
        CreerDeDossierProgression(ANumeroDossierProgression, c.Titre, ANumeroCree);
        if (ANumeroCree == 0) return;
        ModifierCategorie(ANumeroCree, c.NumeroCategorie);
        ModifierLibelle(ANumeroCree, c.Libelle);
        TElementCahierDeTexte::CopierDocuments(*this, b, tGECDT_ContenuDeCours, ANumeroContenu, ANumeroCree);
    });
}

void TServiceContenuDeCours::AffecterAuCoursEtDomaine(uint32_t, uint32_t ANumeroElement,
                                                      TypeOptionTitreContenu AOptionTitre,
                                                      const TypeCoursDomaine& ATableauCoursDomaine) {
    VerifierEnumeration(AOptionTitre, tOTC_DossierSousDossierTitre);
    EnTransaction([&] {
        TypeContenuDeCours c{};
        Base()->XiContenuDeCours()->LireArticle(ANumeroElement, c);
        String titre;
        Base()->RequetesCahierDeTexte()->TitreDuContenuDeCours(ANumeroElement, int32_t(AOptionTitre), titre);
        TElementCahierDeTexte::AffecterAuCoursEtDomaine(
            *this, Base(), tGECDT_ContenuDeCours, ANumeroElement, ATableauCoursDomaine,
            [&](uint32_t ACahier, uint32_t, uint32_t) {
                uint32_t copie = 0;
                CreerDeCahierDeTexte(ACahier, c.NumeroCategorie, titre, c.Libelle, copie);
                return copie;
            });
    });
}

void TServiceContenuDeCours::ModifierSurModele(uint32_t ANumeroContenuDeCours, const TypeContenuDeCours& AContenuDeCours) {
    TXiContenuDeCours* t = Base()->XiContenuDeCours();
    VerifierModificationAutorisee(t, ANumeroContenuDeCours);
    t->ModifierArticle(ANumeroContenuDeCours, AContenuDeCours);
}

void TServiceContenuDeCours::ModifierTitre(uint32_t ANumeroContenuDeCours, const String& ATitre) {
    TXiContenuDeCours* t = Base()->XiContenuDeCours();
    VerifierModificationAutorisee(t, ANumeroContenuDeCours);
    ModifierLigneLue<TypeContenuDeCours>(t, ANumeroContenuDeCours, [&](TypeContenuDeCours& c) { c.Titre = ATitre; });
}

void TServiceContenuDeCours::ModifierLibelle(uint32_t ANumeroContenuDeCours, const String& ALibelle) {
    TXiContenuDeCours* t = Base()->XiContenuDeCours();
    VerifierModificationAutorisee(t, ANumeroContenuDeCours);
    ModifierLigneLue<TypeContenuDeCours>(t, ANumeroContenuDeCours,
                                         [&](TypeContenuDeCours& c) { c.Libelle = ALibelle; });
}

void TServiceContenuDeCours::ModifierCategorie(uint32_t ANumeroContenuDeCours, uint32_t ANumeroCategorie) {
    TXiContenuDeCours* t = Base()->XiContenuDeCours();
    VerifierModificationAutorisee(t, ANumeroContenuDeCours);
    ModifierLigneLue<TypeContenuDeCours>(t, ANumeroContenuDeCours,
                                         [&](TypeContenuDeCours& c) { c.NumeroCategorie = ANumeroCategorie; });
}

void TServiceContenuDeCours::Supprimer(uint32_t ANumeroContenuDeCours, bool ASuppressionFichierExterne) {
    EnTransaction([&] {
        TXiContenuDeCours* t = Base()->XiContenuDeCours();
        VerifierSuppressionAutorisee(t, ANumeroContenuDeCours);
        TElementCahierDeTexte::SupprimerDocuments(*this, Base(), tGECDT_ContenuDeCours, ANumeroContenuDeCours,
                                                  ASuppressionFichierExterne);
        TElementCahierDeTexte::RetirerDuCahierEtDesDossiers(*this, Base(), tGECDT_ContenuDeCours,
                                                            ANumeroContenuDeCours, ASuppressionFichierExterne);
        t->Supprimer(ANumeroContenuDeCours);
    });
}

ComPtr<IResultat> TServiceContenuDeCours::SupprimerTableau(std::span<const uint32_t> ATableauContenusDeCours,
                                                           bool ASuppressionFichierExterne,
                                                           TypeOptionOperationTableau AOption) {
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(Base()->XiContenuDeCours(), true, ATableauContenusDeCours, AOption, CT_ToutesExceptions,
                            [&](uint32_t n) { Supprimer(n, ASuppressionFichierExterne); });
    });
    return r;
}
